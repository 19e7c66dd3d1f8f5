#pragma once
// Playing a Twenty-One replay log back: every position rebuilt with the rules.
//
// Each round log is dealt again from a fresh shoe (six decks shuffled from
// seed 1) with the recorded shoe top on it, first card drawn first, and its
// recorded events are applied one by one. Rounds therefore replay
// independently: a round that needed more cards than its recorded top gets
// them from the seed-1 shoe beneath it.
//
// The frames and their lookups come from ReplayFrameIndex
// (core/ReplayFrameIndex.h); the copies kept are of the whole round (the
// shoe's generator included).
//
// - Frames: for each round one deal frame (no event), then exactly one frame
//   per recorded event. No round is skipped: `roundStarts` holds each
//   round's first frame, and so do the boundaries.
// - An event that does not fit (an action that is not legal for that hand at
//   that moment; an insurance answer outside the insurance phase, for no seat
//   of the round or from a seat that answered already) counts as a failure;
//   its frame repeats the position before it with the event as `last`.
// - A round logged without stakes deals no seat in and settles at once, so
//   each of its events is a failure.
// - The copies share one copy of each round's shoe cards: a copy costs its
//   hands and lists, not 300-odd cards.
//
// Plain values, no Qt: usable from any thread.

#include "core/ReplayFrameIndex.h"
#include "games/twentyone/BlackjackReplay.h"
#include "games/twentyone/BlackjackRound.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv::twentyone {

struct BJFrame {
    std::int64_t round = 0;        // the round's position in the log's `rounds`, from 0
    BlackjackRound state;          // the round after this step
    std::optional<BJEvent> last;   // this step's event; none for the deal

    friend bool operator==(const BJFrame&, const BJFrame&) = default;
};

class BJReplayPlayer : public ReplayLogPlayer<BJReplay, BlackjackRound> {
public:
    // The seed of the shoe every replayed round is dealt from.
    static constexpr std::uint64_t kShoeSeed = 1;

    BJReplayPlayer() = default;
    explicit BJReplayPlayer(BJReplay replay);
    BJFrame frameAt(std::int64_t index) const;
};

// Applies one recorded event to the round when it fits; false (the round
// unchanged) when it does not.
bool applyRecordedEvent(BlackjackRound& round, const BJEvent& event);

// Why a log cannot be shown on the replay screen, checked before it is
// played back: it holds no round (so no frame), a round's stakes are not one
// per seat of the table (every frame's seat row reads three seats), or its
// player sits at no seat of the table.
enum class BJReplayDamage { none, noFrames, wagersNotThree, humanSeatOutOfRange };
BJReplayDamage replayDamage(const BJReplay& replay) noexcept;

// How long playback holds a frame at speed 1, in seconds: a settled round
// 2.6, a round's deal 1.2, any other step 1.0.
double replayHoldSeconds(const BJFrame& frame) noexcept;

}  // namespace zv::twentyone
