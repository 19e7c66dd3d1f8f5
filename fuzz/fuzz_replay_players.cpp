// Feeds arbitrary bytes to the three replay players as the replay screens
// use them: a log is read (Big Two, Dou Dizhu, Twenty-One), checked for the
// damage that keeps it off the screen, played back into frames, and stepped
// through from the first frame to the last and back, with the positions and
// hold times the screen asks for on the way. Nothing may crash, hang or
// leak, and every frame index the player hands out (round starts, trick
// boundaries) is one of its frames.
//
// Only the players' public face is used: reading, building, frame access.
// Playback turns a log into a frame per event, so tools/fuzz keeps the
// inputs of this target short.

#include "FuzzChecks.h"

#include "games/bigtwo/BigTwoReplay.h"
#include "games/bigtwo/view/BigTwoReplayPlayer.h"
#include "games/doudizhu/DouDizhuReplay.h"
#include "games/doudizhu/DouDizhuReplayPlayer.h"
#include "games/twentyone/BlackjackReplay.h"
#include "games/twentyone/BlackjackReplayPlayer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace {

void expectFrameIndices(const std::vector<std::size_t>& indices, std::size_t frames, const char* what) {
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= frames || (i > 0 && indices[i] <= indices[i - 1])) zv::fuzz::fail(what);
    }
}

// Forward through every frame, then back, then past both ends.
template <class Player, class Visit>
void stepThrough(const Player& player, Visit&& visit) {
    if (player.empty()) return;
    const auto count = static_cast<std::int64_t>(player.frameCount());
    for (std::int64_t index = 0; index < count; ++index) visit(index, player.frameAt(index));
    for (std::int64_t index = count - 1; index >= 0; --index) visit(index, player.frameAt(index));
    visit(-1, player.frameAt(-1));
    visit(count, player.frameAt(count));
}

void playBigTwo(std::string_view bytes) {
    using namespace zv::bigtwo;
    std::optional<Replay> log = Replay::fromText(bytes);
    if (!log) return;
    replayDamage(*log);
    const ReplayPlayer player(std::move(*log));
    const std::size_t frames = player.frameCount();
    expectFrameIndices(player.roundStarts(), frames, "a Big Two round starts at no frame");
    expectFrameIndices(player.boundaries(), frames, "a Big Two trick ends at no frame");
    player.failures();
    player.lastIndex();
    for (std::int64_t round = -1; round <= static_cast<std::int64_t>(player.replay().rounds.size()); ++round) {
        if (const auto first = player.firstFrameOfRound(round); first && *first >= frames)
            zv::fuzz::fail("a Big Two round's first frame is no frame");
    }
    stepThrough(player, [&](std::int64_t index, const ReplayFrame& frame) {
        replayHoldSeconds(frame);
        frame.game.legalPlays();
        if (player.trickPosition(index) >= std::max<std::size_t>(player.boundaries().size(), 1))
            zv::fuzz::fail("a Big Two trick position is past the tricks");
    });
}

void playDouDizhu(std::string_view bytes) {
    using namespace zv::doudizhu;
    std::optional<Replay> log = Replay::fromText(bytes);
    if (!log) return;
    replayDamage(*log);
    const ReplayPlayer player(std::move(*log));
    const std::size_t frames = player.frameCount();
    expectFrameIndices(player.roundStarts(), frames, "a Dou Dizhu deal starts at no frame");
    expectFrameIndices(player.boundaries(), frames, "a Dou Dizhu trick ends at no frame");
    player.failures();
    stepThrough(player, [](std::int64_t, const ReplayFrame& frame) {
        replayHoldSeconds(frame);
        frame.game.settlement();
        frame.game.multiplier();
    });
}

void playTwentyOne(std::string_view bytes) {
    using namespace zv::twentyone;
    std::optional<BJReplay> log = BJReplay::fromText(bytes);
    if (!log) return;
    replayDamage(*log);
    const BJReplayPlayer player(std::move(*log));
    const std::size_t frames = player.frameCount();
    expectFrameIndices(player.roundStarts(), frames, "a Twenty-One round starts at no frame");
    player.failures();
    stepThrough(player, [](std::int64_t, const BJFrame& frame) {
        replayHoldSeconds(frame);
        for (std::int64_t seat = 0; seat < kSeats; ++seat) frame.state.seatNet(seat);
        handTotal(frame.state.dealer);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    playBigTwo(bytes);
    playDouDizhu(bytes);
    playTwentyOne(bytes);
    return 0;
}
