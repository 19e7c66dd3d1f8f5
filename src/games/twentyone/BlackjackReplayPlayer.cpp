#include "games/twentyone/BlackjackReplayPlayer.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zv::twentyone {

bool applyRecordedEvent(BlackjackRound& round, const BJEvent& event) {
    if (event.type == BJEvent::Type::act) {
        const auto legal = round.legalActions(event.seat, event.hand);
        if (std::find(legal.begin(), legal.end(), event.action) == legal.end()) return false;
        round.apply(event.action, event.seat, event.hand);
        return true;
    }
    if (!round.phase.is(BlackjackRound::Phase::Kind::insurance)) return false;
    if (event.seat < 0 || event.seat >= static_cast<std::int64_t>(round.seats.size())) return false;
    if (round.seats[static_cast<std::size_t>(event.seat)].insurance.has_value()) return false;
    round.answerInsurance(event.seat, event.take);
    return true;
}

BJReplayPlayer::BJReplayPlayer(BJReplay replay) : replay_(std::move(replay)) {
    const BJShoe base(kDecks, kShoeSeed);
    const auto baseCards = base.cards();
    for (std::size_t position = 0; position < replay_.rounds.size(); ++position) {
        const BJRoundLog& log = replay_.rounds[position];
        roundStarts_.push_back(frameCount_);

        // The recorded top goes on the end of the list, last card first, so
        // that its first card is drawn first.
        std::vector<Card> cards;
        cards.reserve(baseCards.size() + log.shoeTop.size());
        cards.assign(baseCards.begin(), baseCards.end());
        cards.insert(cards.end(), log.shoeTop.rbegin(), log.shoeTop.rend());
        BlackjackRound round = BlackjackRound::start(log.wagers, BJShoe(std::move(cards), kDecks, base.rng()));
        const std::size_t start = frameCount_;
        snapshots_.push_back(Snapshot{start, round});
        ++frameCount_;

        for (const BJEvent& event : log.events) {
            if (!applyRecordedEvent(round, event)) ++failures_;
            const std::size_t frame = frameCount_++;
            if ((frame - start) % kSnapshotEvery == 0) snapshots_.push_back(Snapshot{frame, round});
        }
    }
}

std::size_t BJReplayPlayer::clamped(std::int64_t index) const noexcept {
    const auto last = frameCount_ == 0 ? std::int64_t{0} : static_cast<std::int64_t>(frameCount_ - 1);
    return static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, last));
}

std::size_t BJReplayPlayer::roundPositionOf(std::size_t frame) const {
    const auto after = std::upper_bound(roundStarts_.begin(), roundStarts_.end(), frame);
    return static_cast<std::size_t>(after - roundStarts_.begin()) - 1;
}

BJFrame BJReplayPlayer::frameAt(std::int64_t index) const {
    const std::size_t at = clamped(index);
    const std::size_t position = roundPositionOf(at);
    const std::size_t start = roundStarts_[position];
    const BJRoundLog& log = replay_.rounds[position];
    // The last copy at or before the frame; each round has one at its deal.
    const auto copy = std::prev(std::upper_bound(snapshots_.begin(), snapshots_.end(), at,
                                                 [](std::size_t frame, const Snapshot& s) { return frame < s.frame; }));
    BJFrame out{static_cast<std::int64_t>(position), copy->state, std::nullopt};
    for (std::size_t frame = copy->frame + 1; frame <= at; ++frame)
        applyRecordedEvent(out.state, log.events[frame - start - 1]);
    if (at > start) out.last = log.events[at - start - 1];
    return out;
}

std::int64_t BJReplayPlayer::roundOfFrame(std::int64_t index) const {
    return static_cast<std::int64_t>(roundPositionOf(clamped(index)));
}

BJReplayDamage replayDamage(const BJReplay& replay) noexcept {
    if (replay.rounds.empty()) return BJReplayDamage::noFrames;
    for (const BJRoundLog& round : replay.rounds) {
        if (round.wagers.size() != static_cast<std::size_t>(kSeats)) return BJReplayDamage::wagersNotThree;
    }
    if (replay.humanSeat < 0 || replay.humanSeat >= kSeats) return BJReplayDamage::humanSeatOutOfRange;
    return BJReplayDamage::none;
}

double replayHoldSeconds(const BJFrame& frame) noexcept {
    if (frame.state.phase.is(BlackjackRound::Phase::Kind::settled)) return 2.6;
    return frame.last ? 1.0 : 1.2;
}

}  // namespace zv::twentyone
