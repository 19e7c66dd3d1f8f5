/*
 * Builds a hand record by comparing each observed state with the one before. The differences
 * arrive as events: a new hand opens a record, actions and new streets add captioned frames and
 * update the player's figures, and a win closes the record and passes it to the store. States must
 * therefore be observed in order, since the last one seen is the base for the next comparison. At
 * most one record is open at a time, and the frames hold reduced copies of the states.
 */
#include "holdem/view/HandRecorder.h"

#include "holdem/session/TableEffects.h"
#include "platform/base/Saturating.h"
#include "platform/base/Text.h"
#include "platform/base/Uuid.h"

#include <algorithm>

namespace zv {

namespace {

const SeatInfo* seatAt(const TableState& state, std::optional<std::int64_t> index) {
    // The sign is tested before the cast, as a negative index would otherwise turn into a huge
    // unsigned one.
    if (!index || *index < 0 || static_cast<std::uint64_t>(*index) >= state.seats.size()) return nullptr;
    return &state.seats[static_cast<std::size_t>(*index)];
}

std::string cardsText(const std::vector<Card>& cards) {
    std::string out;
    for (const Card& card : cards) {
        if (!out.empty()) out += ' ';
        out += card.label();
    }
    return out;
}

// Cards a hand history file accepts back: ordinary ranks and no card twice.
std::vector<Card> recordable(const std::vector<Card>& cards) {
    // The check is all or nothing: too many cards, a rank outside 2 to 14 or a repeated card gives
    // an empty list, never a shortened one.
    if (cards.size() > kMaxRecordedHoleCards) return {};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].rank < 2 || cards[i].rank > 14) return {};
        for (std::size_t j = 0; j < i; ++j)
            if (cards[j] == cards[i]) return {};
    }
    return cards;
}

bool holds(const std::vector<FXEvent>& events, auto predicate) {
    return std::any_of(events.begin(), events.end(), predicate);
}

}  // namespace

HandRecorder::HandRecorder(HandHistoryStore& store, bool wantsRecording, std::function<double()> now,
                           std::function<std::string()> newId)
    : store_(store), wantsRecording_(wantsRecording), now_(std::move(now)), newId_(std::move(newId)) {
    if (!newId_) newId_ = [] { return newUuidText(); };
}

TableState HandRecorder::replaySnapshot(const TableState& state) {
    // Works on a copy because observe still needs the full state afterwards: finishRecord reads
    // its result, and it becomes the base of the next comparison.
    TableState s = state;
    s.options.reset();
    s.coach.reset();
    s.turnSecondsLeft.reset();
    s.myResult.reset();
    s.log.clear();
    s.action.reset();
    s.turnTotal.reset();
    s.timeBanksLeft = 0;
    s.emote.reset();
    return s;
}

std::string HandRecorder::actionCaption(const ActedInfo& a, const TableState& state) {
    const bool mine = state.mySeat && *state.mySeat == a.seat;
    const SeatInfo* seat = seatAt(state, a.seat);
    const std::string name = seat ? seat->name : tr("Someone");
    // Captions give the total raised to when there is one, otherwise the amount: to 120 with
    // amount 80 reads 120, to 0 with amount 40 reads 40.
    const std::int64_t raiseAmount = a.to < 1 ? a.amount : a.to;
    using K = ActedInfo::Kind;
    switch (a.kind) {
    case K::fold: return mine ? tr("You fold") : fillIn(tr("%1 folds"), {name});
    case K::check: return mine ? tr("You check") : fillIn(tr("%1 checks"), {name});
    case K::call: {
        const std::string amount = std::to_string(a.amount);
        if (a.allIn)
            return mine ? fillIn(tr("You call all-in for %1"), {amount}) : fillIn(tr("%1 calls all-in for %2"), {name, amount});
        return mine ? fillIn(tr("You call %1"), {amount}) : fillIn(tr("%1 calls %2"), {name, amount});
    }
    case K::raise: {
        const std::string amount = std::to_string(raiseAmount);
        if (a.allIn)
            return mine ? fillIn(tr("You go all-in to %1"), {amount}) : fillIn(tr("%1 goes all-in to %2"), {name, amount});
        return mine ? fillIn(tr("You raise to %1"), {amount}) : fillIn(tr("%1 raises to %2"), {name, amount});
    }
    }
    return {};
}

void HandRecorder::observe(const TableState& s) {
    if (!wantsRecording_) {
        last_ = s;
        return;
    }
    // Without a seat there is no player to record for, so an open record is dropped unsaved. The
    // state is still remembered for the next comparison.
    if (!s.mySeat || s.seats.empty()) {
        current_.reset();
        last_ = s;
        return;
    }
    const std::vector<FXEvent> events = FXEvent::diff(last_ ? &*last_ : nullptr, s);
    const bool newHand = holds(events, [](const FXEvent& e) { return e.is<FXEvent::NewHand>(); });
    // Opening the record comes before the actions are read, so that actions arriving in the same
    // state as the deal land in the new record.
    if (newHand) startRecord(s);
    if (current_) {
        HandRecord& r = *current_;
        for (const FXEvent& event : events) {
            const auto* action = event.as<FXEvent::Action>();
            if (!action) continue;
            const ActedInfo& a = action->acted;
            if (a.seat == *s.mySeat) {
                const bool postflop = (!r.frames.empty() && !r.frames.back().state.board.empty()) || !s.board.empty();
                if (postflop) {
                    if (a.kind == ActedInfo::Kind::raise) r.postflopRaises = saturatingAdd(r.postflopRaises, 1);
                    // A call that costs nothing is not counted.
                    if (a.kind == ActedInfo::Kind::call && a.amount > 0) r.postflopCalls = saturatingAdd(r.postflopCalls, 1);
                } else {
                    // A pre-flop raise also counts as putting chips in voluntarily, hence both
                    // flags; a call sets only vpip.
                    if (a.kind == ActedInfo::Kind::raise) r.pfr = r.vpip = true;
                    if (a.kind == ActedInfo::Kind::call && a.amount > 0) r.vpip = true;
                }
            }
            // The cap limits frames only. The figures above are updated first, so they go on
            // counting after the frames are full.
            if (r.frames.size() < kMaxReplayFrames) r.frames.push_back({replaySnapshot(s), actionCaption(a, s)});
        }
        const std::size_t board = s.board.size();
        // A street frame needs a board that has grown since the last state within the same hand.
        // Going from 3 cards to 4, for example, adds a "Turn" frame.
        if (last_ && board >= 3 && last_->board.size() < board && !newHand && r.frames.size() < kMaxReplayFrames) {
            const std::string label = board == 3 ? tr("Flop") : board == 4 ? tr("Turn") : tr("River");
            const std::vector<Card> shown =
                board == 3 ? std::vector<Card>(s.board.begin(), s.board.begin() + 3) : std::vector<Card>{s.board.back()};
            r.frames.push_back({replaySnapshot(s), label + ": " + cardsText(shown)});
            const SeatInfo* me = seatAt(s, s.mySeat);
            if (board == 3 && me && !me->folded) r.sawFlop = true;
        }
        if (holds(events, [](const FXEvent& e) { return e.is<FXEvent::HandWon>(); })) {
            finishRecord(r, s);
            // r refers into current_, so the record is moved out before the reset destroys it.
            // Resetting before the store is called also means current() is already empty while the
            // record is being added.
            HandRecord done = std::move(r);
            current_.reset();
            store_.add(std::move(done));
        }
    }
    last_ = s;
}

void HandRecorder::startRecord(const TableState& s) {
    const SeatInfo* me = seatAt(s, s.mySeat);
    // A player who is not dealt in gets no record, and one left open from an earlier hand is
    // discarded.
    if (!me || !me->inHand) {
        current_.reset();
        return;
    }
    HandRecord r;
    r.id = newId_();
    r.date = now_ ? now_() : 0;
    r.handNumber = s.handNumber;
    // Figures a hand history file would refuse (a host can send anything) are kept within its bounds.
    r.smallBlind = std::max<std::int64_t>(0, s.smallBlind);
    r.bigBlind = std::max<std::int64_t>(0, s.bigBlind);
    r.modeTitle = s.mode.title();
    // Cards that fail the check leave the list empty, and the caption below then omits the "You
    // are dealt" part.
    if (me->cards) r.holeCards = recordable(*me->cards);
    const std::string hole = cardsText(r.holeCards);
    const std::string hand = std::to_string(s.handNumber);
    const std::string small = std::to_string(s.smallBlind);
    const std::string big = std::to_string(s.bigBlind);
    const std::string caption = hole.empty() ? fillIn(tr("Hand %1 · blinds %2/%3"), {hand, small, big})
                                             : fillIn(tr("Hand %1 · blinds %2/%3. You are dealt %4."), {hand, small, big, hole});
    // The deal is the first frame of every record, placed before any action can be added.
    r.frames.push_back({replaySnapshot(s), caption});
    current_ = std::move(r);
}

void HandRecorder::finishRecord(HandRecord& r, const TableState& s) const {
    const SeatInfo* me = seatAt(s, s.mySeat);
    // Cards in the final state replace those from the deal only if they pass the check; otherwise
    // the earlier ones stay.
    if (me && me->cards && !recordable(*me->cards).empty()) r.holeCards = *me->cards;
    if (s.myResult) {
        r.won = s.myResult->won;
        r.net = s.myResult->net;
        // The pot is kept from going below zero, whereas net is copied as it is, since a lost hand
        // makes it negative.
        r.pot = std::max<std::int64_t>(0, s.myResult->pot);
        r.showdown = s.myResult->handScore.has_value();
    } else {
        r.won = false;
        r.net = 0;
        r.pot = 0;
        // With no result for the player, the pot is the sum of what the seats won, a negative
        // figure counting as 0: 300, 0 and 50 give 350.
        for (const SeatInfo& seat : s.seats) r.pot = saturatingAdd(r.pot, std::max<std::int64_t>(0, seat.won));
        r.showdown = false;
    }
    // The first that applies wins: folding, then the name of the player's hand, then the first
    // banner line. Folding comes first so that a folded hand is never summed up by its cards.
    if (me && me->folded)
        r.summary = tr("You folded");
    else if (!s.myHandName.empty())
        r.summary = s.myHandName;
    else if (!s.banner.empty())
        r.summary = s.banner.front();
    else
        r.summary.clear();
    std::string caption;
    for (const std::string& line : s.banner) {
        if (!caption.empty()) caption += " · ";
        caption += line;
    }
    // The closing frame carries all banner lines in one caption, so a split pot shows every
    // winner, and it obeys the same frame cap.
    if (r.frames.size() < kMaxReplayFrames) r.frames.push_back({replaySnapshot(s), caption});
}

}  // namespace zv
