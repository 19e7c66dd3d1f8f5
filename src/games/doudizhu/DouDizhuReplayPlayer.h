#pragma once
// Playing a Dou Dizhu replay log back: every position rebuilt with the rules.
//
// The player trusts nothing but the recorded deal and events. Each round is
// dealt again from its three hands and bottom with its first bidder, then its
// bids, plays and passes are applied one by one. Every step is a frame, but
// only every kSnapshotEvery-th position of a deal (its first included) is
// kept as a copy of the game: frameAt rebuilds any other from the copy before
// it, so an opened replay costs the log and one game per kSnapshotEvery
// frames, not one per event. The rules are deterministic, so a rebuilt frame
// is the same every time.
//
// - A round whose `dealt` does not hold three hands is skipped: no frame, no
//   failure, only a gap in the frames' round positions. So is a round whose
//   hands and bottom are not the 54 cards once each, or whose first bidder is
//   not a seat: the rules cannot deal it.
// - An event that does not fit the position (a bid out of phase, out of turn
//   or not allowed; a play out of phase, out of turn or refused; a pass out of
//   phase, out of turn or with nothing to pass on) counts as a failure; its
//   frame repeats the position before it with the event as `last`, and
//   replaying goes on from there.
// - `boundaries` holds each deal's first frame, each frame after a pass (made
//   or refused) that leaves the game in play with no lead standing, and each
//   frame whose game is finished; `roundStarts` each deal's first frame.
//
// Plain values, no Qt: usable from any thread.

#include "games/doudizhu/DouDizhuGame.h"
#include "games/doudizhu/DouDizhuReplay.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv::doudizhu {

struct ReplayFrame {
    // The deal's position in the log's `rounds`, from 0 (skipped deals keep
    // their positions).
    std::int64_t round = 0;
    // The game after this step (after the deal for a deal's first frame).
    DouDizhuGame game;
    // The event of this step, also when the rules refused it; none on a
    // deal's first frame.
    std::optional<ReplayEvent> last;
    // The deal's recorded outcome, only once `game` is finished.
    std::optional<Outcome> outcome;

    friend bool operator==(const ReplayFrame&, const ReplayFrame&) = default;
};

class ReplayPlayer {
public:
    // A deal keeps a copy of its game at every this many frames from its first.
    static constexpr std::size_t kSnapshotEvery = 16;

    ReplayPlayer() = default;
    explicit ReplayPlayer(Replay replay);

    const Replay& replay() const noexcept { return replay_; }
    std::int64_t failures() const noexcept { return failures_; }
    const std::vector<std::size_t>& boundaries() const noexcept { return boundaries_; }
    const std::vector<std::size_t>& roundStarts() const noexcept { return roundStarts_; }

    std::size_t frameCount() const noexcept { return frameCount_; }
    bool empty() const noexcept { return frameCount_ == 0; }
    // The frame at `index` clamped into the frames, rebuilt from the nearest
    // copy before it (at most kSnapshotEvery - 1 events). Needs a frame.
    ReplayFrame frameAt(std::int64_t index) const;
    // Its `round` alone, without rebuilding the game. Needs a frame.
    std::int64_t roundOfFrame(std::int64_t index) const;
    // How many copies of the game the player keeps.
    std::size_t snapshotCount() const noexcept { return snapshots_.size(); }

private:
    struct Snapshot {
        std::size_t frame = 0;
        DouDizhuGame game;
    };
    std::size_t clamped(std::int64_t index) const noexcept;
    // The position among roundStarts_ of the replayed deal holding `frame`.
    std::size_t replayedRoundOf(std::size_t frame) const;

    Replay replay_;
    std::size_t frameCount_ = 0;
    std::int64_t failures_ = 0;
    std::vector<std::size_t> boundaries_;
    std::vector<std::size_t> roundStarts_;
    std::vector<std::size_t> roundPositions_;  // each replayed deal's position in the log
    std::vector<Snapshot> snapshots_;          // ascending frames; one at each deal's first
};

// Applies one recorded event when it fits the game; false (the game
// unchanged) when it does not.
bool applyRecordedEvent(DouDizhuGame& game, const ReplayEvent& event);

// What keeps a log from being shown, the first that applies.
enum class ReplayDamage {
    none,
    humanSeatOutOfRange,  // the recorded seat is not 0…2
    badDeal,              // a round with three hands that are not 3 × 17 and a bottom of 3 of the 54 cards once each
    badOutcome,           // an outcome without one amount per seat, or naming no seat as winner or landlord
    noFrames,             // no round can be dealt again
};

ReplayDamage replayDamage(const Replay& replay);

// How long playback holds a frame at speed 1, in seconds: a finished deal
// with its outcome 3.0, a dealt position or a bid 1.0, a play 0.95, a pass 0.6.
double replayHoldSeconds(const ReplayFrame& frame) noexcept;

// A replay of `rounds` deals played by three computer players from decks
// shuffled with `seed`; the same seed always gives the same log. The
// recorded seat is 0. Used for the gallery and the reference pages.
Replay sampleReplay(std::uint64_t seed, std::int64_t rounds);

}  // namespace zv::doudizhu
