#pragma once
// The frames of a replay player, whatever the game, and where each stands.
//
// A game's player trusts nothing but the recorded deals and events. It deals
// each round of the log again with its rules and applies the round's events
// one by one: the deal is a frame, and so is every event after it. Only every
// kSnapshotEvery-th position of a round (its deal included) is kept as a copy
// of the game; a frame between copies is rebuilt from the copy before it
// (spotOf says which and how many events), so an opened replay costs the log
// and one game per kSnapshotEvery frames, not one per event. The rules are
// deterministic, so a rebuilt frame is the same every time.
//
// - A round the rules cannot deal again is skipped: no frame, no failure,
//   only a gap in the frames' round positions.
// - An event that does not fit the position counts as a failure; its frame
//   repeats the position before it with the event as the frame's event, and
//   replaying goes on from there.
// - `roundStarts` holds each replayed round's first frame; `boundaries` each
//   round's first frame and the frames the game marks as the end of a trick or
//   of the round.
//
// The index holds frame numbers only; ReplayLogPlayer adds the log and the
// copies of the game. A game's player derives from that, deals each round
// and applies its events in its constructor, and builds its own frame type
// in frameAt(index) (the frame at `index` clamped into the frames, rebuilt
// from the nearest copy before it; needs a frame). Plain values, no Qt:
// usable from any thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zv {

// Where a frame stands in the log, for rebuilding it.
struct ReplayFrameSpot {
    std::size_t round = 0;     // the round's position in the log's `rounds`, from 0
    std::size_t snapshot = 0;  // the copy of the game to start from, in the order the copies were kept
    std::size_t applied = 0;   // how many of the round's events that copy holds
    std::size_t events = 0;    // how many the frame holds: apply those from `applied` on; the frame's
                               // event is the last of them, none when 0 (the deal)

    friend bool operator==(const ReplayFrameSpot&, const ReplayFrameSpot&) = default;
};

class ReplayFrameIndex {
public:
    // A round keeps a copy of its game at every this many frames from its deal.
    static constexpr std::size_t kSnapshotEvery = 16;

    std::int64_t failures() const noexcept { return failures_; }
    const std::vector<std::size_t>& boundaries() const noexcept { return boundaries_; }
    const std::vector<std::size_t>& roundStarts() const noexcept { return roundStarts_; }

    std::size_t frameCount() const noexcept { return frameCount_; }
    bool empty() const noexcept { return frameCount_ == 0; }
    // The index of the last frame; 0 without frames.
    std::size_t lastIndex() const noexcept { return frameCount_ == 0 ? 0 : frameCount_ - 1; }
    // The log position of the round holding the frame at `index` clamped into
    // the frames, without rebuilding the game. Needs a frame.
    std::int64_t roundOfFrame(std::int64_t index) const;
    // How many copies of the game the player keeps.
    std::size_t snapshotCount() const noexcept { return snapshotFrames_.size(); }

    // The first frame of the log's round at position `round`; none for a
    // round that was skipped or does not exist.
    std::optional<std::size_t> firstFrameOfRound(std::int64_t round) const;

    // The position of the last boundary at or before `index`; 0 when there is
    // none.
    std::size_t trickPosition(std::int64_t index) const;

    // Where the frame at `index` clamped into the frames stands. Needs a frame.
    ReplayFrameSpot spotOf(std::int64_t index) const;

protected:
    // Building, round by round in log order. The deal of the round at
    // `position` in the log: a frame, a boundary and a snapshot (the player
    // keeps a copy of the dealt game).
    void addDealFrame(std::size_t position);
    // The frame of the round's next event; an event that did not fit counts
    // as a failure. True when the player keeps a copy of the game as it now is.
    bool addEventFrame(bool fitted);
    // The frame added last is a boundary.
    void markBoundary();

private:
    std::size_t clamped(std::int64_t index) const noexcept;
    // The position among roundStarts_ of the replayed round holding `frame`.
    std::size_t replayedRoundOf(std::size_t frame) const;

    std::size_t frameCount_ = 0;
    std::int64_t failures_ = 0;
    std::vector<std::size_t> boundaries_;
    std::vector<std::size_t> roundStarts_;
    std::vector<std::size_t> roundPositions_;  // each replayed round's position in the log
    std::vector<std::size_t> snapshotFrames_;  // ascending; one at each round's deal
};

// The frames with the log they play and the copies of the game they keep.
template <class Log, class Game>
class ReplayLogPlayer : public ReplayFrameIndex {
public:
    const Log& replay() const noexcept { return replay_; }

protected:
    ReplayLogPlayer() = default;
    explicit ReplayLogPlayer(Log replay) : replay_(std::move(replay)) {}

    // The deal of the round at `position` in the log, dealt as `game`.
    void addDeal(std::size_t position, const Game& game) {
        addDealFrame(position);
        snapshots_.push_back(game);
    }
    // The frame of the round's next event, which left the game as `game`
    // (unchanged when it did not fit).
    void addEvent(const Game& game, bool fitted) {
        if (addEventFrame(fitted)) snapshots_.push_back(game);
    }
    // The game of the frame at `spot`: the copy it starts from with the
    // round's `events` up to the frame applied by `apply(game, event)`.
    template <class Event, class Apply>
    Game rebuilt(const ReplayFrameSpot& spot, const std::vector<Event>& events, Apply apply) const {
        Game game = snapshots_[spot.snapshot];
        for (std::size_t event = spot.applied; event < spot.events; ++event) apply(game, events[event]);
        return game;
    }

    Log replay_;

private:
    std::vector<Game> snapshots_;  // one for each of the index's snapshots, in order
};

}  // namespace zv
