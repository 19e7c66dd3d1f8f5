#pragma once
// Playing a Big Two replay log back: every position rebuilt with the rules.
//
// The player trusts nothing but the recorded deal and events. Each round with
// four dealt hands is dealt again with BigTwoGame, then its plays and passes
// are applied one by one. Every step is a frame, but only every
// kSnapshotEvery-th position of a round (its deal included) is kept as a
// copy of the game: frameAt rebuilds any other from the copy before it, so
// an opened replay costs the log and one game per kSnapshotEvery frames, not
// one per event. The rules are deterministic, so a rebuilt frame is the same
// every time.
//
// - A round whose `dealt` does not hold four hands is skipped: no frame, no
//   failure, only a gap in the frames' round numbers. So is a round whose
//   four hands are not one deck (the rules cannot deal them); the replay
//   screen refuses such logs before they are shown (replayDamage).
// - An event that does not fit the position (wrong seat, cards the rules
//   refuse, a pass with nothing to pass on or after the round was won) counts
//   as a failure; its frame repeats the position before it with the event as
//   `last`, and replaying goes on from there.
// - `boundaries` holds each round's first frame and every frame after whose
//   event the table is clear (at least one play made in the deal) or the round
//   has a winner; `roundStarts` each replayed round's first frame.
//
// Plain values, no Qt: usable from any thread.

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

class ReplayPlayer {
public:
    // A round keeps a copy of its game at every this many frames from its deal.
    static constexpr std::size_t kSnapshotEvery = 16;

    ReplayPlayer() = default;
    explicit ReplayPlayer(Replay replay);

    const Replay& replay() const noexcept { return replay_; }
    std::int64_t failures() const noexcept { return failures_; }
    const std::vector<std::size_t>& boundaries() const noexcept { return boundaries_; }
    const std::vector<std::size_t>& roundStarts() const noexcept { return roundStarts_; }

    std::size_t frameCount() const noexcept { return frameCount_; }
    bool empty() const noexcept { return frameCount_ == 0; }
    // The index of the last frame; 0 without frames.
    std::size_t lastIndex() const noexcept { return frameCount_ == 0 ? 0 : frameCount_ - 1; }
    // The frame at `index` clamped into the frames, rebuilt from the nearest
    // copy before it (at most kSnapshotEvery - 1 events). Needs a frame.
    ReplayFrame frameAt(std::int64_t index) const;
    // Its `round` alone, without rebuilding the game. Needs a frame.
    std::int64_t roundOfFrame(std::int64_t index) const;
    // How many copies of the game the player keeps.
    std::size_t snapshotCount() const noexcept { return snapshots_.size(); }

    // The first frame of the log's round at position `round`; none for a
    // round that was skipped or does not exist.
    std::optional<std::size_t> firstFrameOfRound(std::int64_t round) const;

    // The position of the last boundary at or before `index`; 0 when there is
    // none.
    std::size_t trickPosition(std::int64_t index) const;

private:
    struct Snapshot {
        std::size_t frame = 0;
        BigTwoGame game;
    };
    std::size_t clamped(std::int64_t index) const noexcept;
    // The position among roundStarts_ of the replayed round holding `frame`.
    std::size_t replayedRoundOf(std::size_t frame) const;

    Replay replay_;
    std::size_t frameCount_ = 0;
    std::int64_t failures_ = 0;
    std::vector<std::size_t> boundaries_;
    std::vector<std::size_t> roundStarts_;
    std::vector<std::size_t> roundPositions_;  // each replayed round's position in the log
    std::vector<Snapshot> snapshots_;          // ascending frames; one at each round's deal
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
