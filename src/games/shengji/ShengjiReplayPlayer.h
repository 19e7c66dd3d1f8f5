#pragma once
// Playing a Shengji replay log (ShengjiReplay.h) back as positions and frames.
//
// A position is a deal and the number of that deal's events applied (0 to the
// number of its events); its frame is the whole table at that moment. The
// positions of every deal, in log order, and the boundaries among them are
// fixed when the player is made: a boundary is a deal's first position (step
// 0), its last one, and every position right after a play that carries a
// trick winner (a position that is several of these is listed once).
//
// Frames are built one deal at a time, when the deal is first asked for, and
// kept:
// - A deal recorded with its deck (alone or hosting) is replayed through the
//   rules: the 108 cards are dealt again, then each event is applied. An
//   event the rules refuse leaves the game as it was, counts once in
//   `failures` (when the deal's frames are first built) and marks every
//   frame of the deal `damaged`. A declaration must be one the seat may make
//   now; a bury must be accepted; a play must come from the seat on turn
//   while playing and be accepted (a throw cut down to its forced part
//   counts as applied). Ending the declaring or naming the trump out of its
//   phase changes nothing and is not refused. An event naming a seat outside
//   0…3 is refused.
// - A deal without a usable deck (a guest's partial log; a deck that is not
//   the 108 cards with each card twice; a banker or fallback seat outside
//   0…3) is rebuilt from the log alone: only the recording seat's hand
//   (`myHand`, less the cards that seat played) is known, every seat counts
//   25 cards less what it played, and the trick, trump, banker, points and
//   bottom follow the events. An event naming a seat outside 0…3 is skipped.
//   Nothing on the table grows past what a deal holds, however long the
//   log: a recorded hand of more than 33 cards is not shown, a bury of more
//   than 8 cards shows no bottom, and a fifth play without a winner starts
//   the next trick.
//
// The log is outside data and is read defensively: levels that are not two
// of 2…14 count as 2 and 2, a fallback seat outside 0…3 as 0, a human seat
// outside 0…3 as none (the recording seat of a partial deal is then 0).
//
// Plain values, no Qt. The frame cache is not locked: one player is used by
// one thread at a time.

#include "core/Card.h"
#include "core/SoundCues.h"
#include "games/shengji/SJRules.h"
#include "games/shengji/ShengjiGame.h"
#include "games/shengji/ShengjiReplay.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zv::shengji {

// One position of a replay, seats as in the log (seat 0 the recording player).
struct SJReplayFrame {
    enum class Phase : std::uint8_t { declaring, choosingTrump, burying, playing, finished };

    std::int64_t dealIndex = 0;  // the deal's position in the log
    std::int64_t step = 0;       // events applied
    Phase phase = Phase::declaring;
    std::array<std::vector<Card>, 4> hands;  // an unknown hand is empty
    std::array<std::int64_t, 4> counts{};    // cards held
    std::array<bool, 4> known{};             // whether the hand's cards are known
    std::vector<SJRules::Play> trick;        // the plays on the table
    std::optional<std::int64_t> trickWinner; // when the trick on the table is complete
    std::int64_t trickPoints = 0;            // that trick's points; 0 otherwise
    std::optional<Suit> trump;               // none for no trump or not yet known
    std::int64_t level = kLowestLevel;       // the deal's level
    std::optional<std::int64_t> banker;
    std::optional<ShengjiDeclaration> declaration;  // the standing one
    std::int64_t attackerPoints = 0;
    std::int64_t tricksPlayed = 0;
    std::vector<Card> bottom;                 // as far as known
    std::optional<ShengjiOutcome> outcome;    // at the deal's end
    std::optional<ReplayEvent> last;          // the event that led here; none at step 0
    std::optional<std::int64_t> turn;         // the seat to act, when one is shown
    bool damaged = false;                     // the deal holds an event the rules refused

    friend bool operator==(const SJReplayFrame&, const SJReplayFrame&) = default;
};

class ReplayPlayer {
public:
    struct Position {
        std::int64_t deal = 0;  // the deal's position in the log
        std::int64_t step = 0;  // that deal's events applied

        friend bool operator==(const Position&, const Position&) = default;
    };

    // The game after dealing and after each event, and how many events the
    // rules refused.
    struct Simulation {
        std::vector<ShengjiGame> states;  // one more than the events
        std::int64_t refused = 0;
    };

    ReplayPlayer() = default;
    explicit ReplayPlayer(ShengjiReplay replay);

    const ShengjiReplay& replay() const noexcept { return replay_; }
    const std::vector<Position>& positions() const noexcept { return positions_; }
    const std::vector<std::size_t>& boundaries() const noexcept { return boundaries_; }
    // Each deal's first position, in log order.
    const std::vector<std::size_t>& dealStarts() const noexcept { return dealStarts_; }
    std::size_t positionCount() const noexcept { return positions_.size(); }
    bool empty() const noexcept { return positions_.empty(); }
    // The refused events of the deals built so far.
    std::int64_t failures() const noexcept { return failures_; }
    // The recording seat as the player reads it: the log's human seat when
    // it is 0…3, else none.
    std::optional<std::int64_t> humanSeat() const noexcept { return humanSeat_; }

    // The deal's frames, one per step, built now or from the cache. The deal
    // must be one of the log's.
    const std::vector<SJReplayFrame>& frames(std::size_t deal) const;
    // The frame of the position at `index`, lowered to the last position and
    // raised to 0. Needs a position.
    const SJReplayFrame& frame(std::int64_t index) const;
    // The first boundary after `index`; the last position's index when there
    // is none (0 without positions).
    std::size_t nextBoundary(std::int64_t index) const;
    // The deal's position in the log of the position at `index` (clamped);
    // 0 without positions.
    std::int64_t dealOfPosition(std::int64_t index) const;

    // The deal replayed through the rules; nothing when it has no deck of the
    // 108 cards with each card twice, or a banker or fallback seat outside 0…3.
    static std::optional<Simulation> simulate(const ReplayDeal& deal);
    // The frames of a deal from its simulated states.
    static std::vector<SJReplayFrame> framesFromStates(const ReplayDeal& deal, std::int64_t dealIndex,
                                                       const std::vector<ShengjiGame>& states, bool damaged);
    // The frames of a deal from the log alone; `recordingSeat` is the seat
    // whose hand `myHand` is.
    static std::vector<SJReplayFrame> partialFrames(const ReplayDeal& deal, std::int64_t dealIndex,
                                                    std::int64_t recordingSeat);

private:
    ShengjiReplay replay_;
    std::optional<std::int64_t> humanSeat_;
    std::vector<Position> positions_;
    std::vector<std::size_t> boundaries_;
    std::vector<std::size_t> dealStarts_;
    mutable std::map<std::size_t, std::vector<SJReplayFrame>> cache_;
    mutable std::int64_t failures_ = 0;
};

// A deal's team levels as the player reads them: two levels of 2…14, else 2 and 2.
std::array<std::int64_t, 2> replayTeamLevels(const ReplayDeal& deal) noexcept;

// The pause after a frame during playback at speed 1, in seconds: 3.0 after
// an outcome, 1.2 at a deal's start and after a declaration, 0.9 after the
// trump named, the bury or the end of declaring, 1.7 after a play that won a
// trick, 0.85 after any other play.
double replayStepDelay(const SJReplayFrame& frame) noexcept;

// The sound of a frame reached by one step forward: "win" on an outcome the
// first team won, "lose" on another outcome; none at a deal's start; "chip"
// for a declaration; "flip" for the trump named, the bury or the end of
// declaring; "chips" for a play that won a trick; "deal" for any other play.
std::optional<SoundCue> replayCue(const SJReplayFrame& frame) noexcept;

// A match of computer players (random legal moves) from `seed`, recorded as
// the host records it, or as a guest at seat 0 does when `partial`: `deals`
// deals (1…20) starting at levels 2 and 2, the last one finished. The same
// arguments always give the same log. For the gallery and the reference pages.
ShengjiReplay sampleReplay(std::uint64_t seed, int deals, bool partial);

}  // namespace zv::shengji
