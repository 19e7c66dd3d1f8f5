#pragma once
// Playing a Big Two replay log back on the shared frames (core/ReplayFrameIndex.h).
//
// - A round is dealt again from its four recorded hands with BigTwoGame; one
//   whose `dealt` does not hold four hands, or whose hands are not one deck,
//   is skipped (the replay screen refuses such logs before they are shown,
//   see replayDamage). Its plays and passes are then applied one by one.
// - An event fails when the seat is not the one to act, the rules refuse the
//   cards, or a pass has nothing to pass on or comes after the round was won.
// - Boundaries: besides each round's first frame, every frame after whose
//   event the table is clear (at least one play made in the deal) or the
//   round has a winner.

#include "core/ReplayFrameIndex.h"
#include "games/bigtwo/BigTwoGame.h"
#include "games/bigtwo/BigTwoReplay.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv::bigtwo {

struct ReplayFrame {
    // The recorded round's position in the log's `rounds`, from 0 (skipped
    // rounds keep their number).
    std::int64_t round = 0;
    // The whole position after this frame's event (after the deal for a
    // round's first frame).
    BigTwoGame game;
    // The event this frame shows, also when the rules refused it; none on a
    // round's first frame.
    std::optional<ReplayEvent> last;
    // The round's recorded settlement, only once `game` has a winner.
    std::optional<std::vector<std::int64_t>> settlement;

    friend bool operator==(const ReplayFrame&, const ReplayFrame&) = default;
};

// Applies one recorded event to the game when it fits the position; false
// (the game unchanged) when the rules refuse it.
bool applyRecordedEvent(BigTwoGame& game, const ReplayEvent& event);

// How long playback holds a frame at speed 1, in seconds: a finished round
// 3.0, a dealt position 1.0, a play 0.95, a pass 0.6.
double replayHoldSeconds(const ReplayFrame& frame) noexcept;

// The frames, boundaries, lookups and frameAt as ReplayLogPlayer describes them.
class ReplayPlayer : public ReplayLogPlayer<Replay, BigTwoGame> {
public:
    ReplayPlayer() = default;
    explicit ReplayPlayer(Replay replay);
    ReplayFrame frameAt(std::int64_t index) const;
};

// What keeps a log from being shown, the first that applies.
enum class ReplayDamage {
    none,
    humanSeatOutOfRange,  // the recorded seat is not 0…3
    badHands,             // a round with four hands that are not 4 × 13 distinct deck cards
    badSettlement,        // a round's settlement does not hold one amount per seat
    noFrames,             // no round can be dealt again
};

ReplayDamage replayDamage(const Replay& replay);

// A replay of `rounds` rounds played by four computer players from decks
// shuffled with `seed`; the same seed always gives the same log. The
// recorded seat is 0. Used for the gallery and the demonstration replay.
Replay sampleReplay(std::uint64_t seed, std::int64_t rounds);

}  // namespace zv::bigtwo
