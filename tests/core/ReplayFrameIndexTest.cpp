#include "core/ReplayFrameIndex.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace zv {
namespace {

// A replay of counters: a round deals `start` and each event adds its value,
// or fails when it is negative. Kept as simple as a game can be, so that the
// index's bookkeeping is all that is under test.
struct Round {
    bool dealable = true;
    int start = 0;
    std::vector<int> events;
};

struct Log {
    std::vector<Round> rounds;
};

bool apply(int& game, int event) {
    if (event < 0) return false;
    game += event;
    return true;
}

class CounterPlayer : public ReplayLogPlayer<Log, int> {
public:
    explicit CounterPlayer(Log log) : ReplayLogPlayer(std::move(log)) {
        for (std::size_t position = 0; position < replay_.rounds.size(); ++position) {
            const Round& round = replay_.rounds[position];
            if (!round.dealable) continue;
            int game = round.start;
            addDeal(position, game);
            for (int event : round.events) {
                addEvent(game, apply(game, event));
                if (event == 0) markBoundary();
            }
        }
    }
    int valueAt(std::int64_t index) const {
        const ReplayFrameSpot spot = spotOf(index);
        return rebuilt(spot, replay_.rounds[spot.round].events, apply);
    }
};

std::vector<int> ones(int count) { return std::vector<int>(static_cast<std::size_t>(count), 1); }

TEST(ReplayFrameIndex, FramesRebuiltFromTheCopiesEqualTheGameAtEveryStep) {
    // 40 events: copies at the deal and at events 16 and 32 of the round.
    Log log{{Round{true, 100, ones(40)}, Round{false, 0, ones(3)}, Round{true, 7, {2, -1, 0, 3}}}};
    const CounterPlayer player(log);
    ASSERT_EQ(player.frameCount(), 41u + 5u);
    EXPECT_EQ(player.snapshotCount(), 3u + 1u);
    EXPECT_EQ(player.roundStarts(), (std::vector<std::size_t>{0, 41}));
    EXPECT_EQ(player.failures(), 1);
    for (int k = 0; k <= 40; ++k) EXPECT_EQ(player.valueAt(k), 100 + k) << k;
    const std::vector<int> second{7, 9, 9, 9, 12};
    for (std::size_t k = 0; k < second.size(); ++k)
        EXPECT_EQ(player.valueAt(static_cast<std::int64_t>(41 + k)), second[k]) << k;
}

TEST(ReplayFrameIndex, SpotsNameTheRoundTheCopyAndTheEventsToApply) {
    Log log{{Round{false, 0, ones(2)}, Round{true, 0, ones(20)}, Round{true, 0, {1}}}};
    const CounterPlayer player(log);
    struct Case {
        std::int64_t index;
        ReplayFrameSpot spot;
    };
    const Case cases[] = {
        {-5, {1, 0, 0, 0}},   // clamped to the first frame: the deal, no event
        {0, {1, 0, 0, 0}},
        {15, {1, 0, 0, 15}},  // the deal's copy with 15 events applied
        {16, {1, 1, 16, 16}}, // the copy at event 16 is the frame itself
        {20, {1, 1, 16, 20}},
        {21, {2, 2, 0, 0}},   // the next round's deal
        {22, {2, 2, 0, 1}},
        {99, {2, 2, 0, 1}},   // clamped to the last frame
    };
    for (const Case& c : cases) EXPECT_EQ(player.spotOf(c.index), c.spot) << c.index;
    EXPECT_EQ(player.roundOfFrame(3), 1);
    EXPECT_EQ(player.roundOfFrame(21), 2);
    EXPECT_EQ(player.firstFrameOfRound(0), std::nullopt) << "a skipped round has no frame";
    EXPECT_EQ(player.firstFrameOfRound(2), 21u);
    EXPECT_EQ(player.lastIndex(), 22u);
}

TEST(ReplayFrameIndex, BoundariesAreEachDealAndTheMarkedFramesInOrder) {
    Log log{{Round{true, 0, {1, 0, 1, 0}}, Round{true, 0, {0}}}};
    const CounterPlayer player(log);
    EXPECT_EQ(player.boundaries(), (std::vector<std::size_t>{0, 2, 4, 5, 6}));
    EXPECT_EQ(player.trickPosition(0), 0u);
    EXPECT_EQ(player.trickPosition(3), 1u);
    EXPECT_EQ(player.trickPosition(6), 4u);
}

TEST(ReplayFrameIndex, NoDealableRoundNoFrames) {
    const CounterPlayer player(Log{{Round{false, 0, ones(4)}}});
    EXPECT_TRUE(player.empty());
    EXPECT_EQ(player.lastIndex(), 0u);
    EXPECT_EQ(player.failures(), 0);
    EXPECT_TRUE(player.boundaries().empty());
}

}  // namespace
}  // namespace zv
