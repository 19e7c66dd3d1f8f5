#pragma once
// Playing a Dou Dizhu replay log back on the shared frames
// (core/ReplayFrameIndex.h).
//
// - A deal is dealt again from its three recorded hands and bottom with its
//   first bidder; one whose `dealt` does not hold three hands, whose hands
//   and bottom are not the 54 cards once each, or whose first bidder is not
//   a seat is skipped. Its bids, plays and passes are then applied one by one.
// - An event fails when it comes out of phase or out of turn, or when the
//   rules do not allow the bid, refuse the play, or leave nothing to pass on.
// - Boundaries: besides each deal's first frame, each frame after a pass
//   (made or refused) that leaves the game in play with no lead standing, and
//   each frame whose game is finished.

#include "core/ReplayFrameIndex.h"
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

// The frames, boundaries, lookups and frameAt as ReplayLogPlayer describes them.
class ReplayPlayer : public ReplayLogPlayer<Replay, DouDizhuGame> {
public:
    ReplayPlayer() = default;
    explicit ReplayPlayer(Replay replay);
    ReplayFrame frameAt(std::int64_t index) const;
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
