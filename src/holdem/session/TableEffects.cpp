/*
 * Works out what is worth showing or sounding when one table state follows another, and how the
 * dealer reacts to it. FXEvent::diff compares two states and returns the events in a fixed order,
 * keeping nothing between calls, so the caller has to supply the previous state. Each event can
 * then be passed to dealerLineFor, dealerLineDelay and dealerMoodFor, which choose a line, its
 * delay and a mood, or no line or mood at all. The remaining functions give raw names and
 * localised texts.
 */
#include "holdem/session/TableEffects.h"

#include "platform/base/Saturating.h"
#include "platform/base/Text.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>

namespace zv {

namespace {

using PhaseKind = PhaseInfo::Kind;

// The position in the list is the enumeration value: rawValue indexes by it and caseFromRaw casts
// it back, so both lists must stay in case order.
constexpr std::array<std::string_view, 3> kMilestoneNames{"bubble", "inTheMoney", "headsUp"};
constexpr std::array<std::string_view, 2> kPreActionNames{"checkFold", "callAny"};
constexpr std::int64_t kBigPotBlinds = 25;
constexpr std::int64_t kBigJackpot = 25;
constexpr std::size_t kShortNameLength = 7;

// The case whose raw value is `raw`, for an enumeration whose raw values are `names` in case order.
template <class Case, std::size_t N>
std::optional<Case> caseFromRaw(const std::array<std::string_view, N>& names, std::string_view raw) noexcept {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == raw) return static_cast<Case>(i);
    return std::nullopt;
}

// A seat is alive until it has a finishing place, even with no chips in front of it.
std::int64_t aliveSeats(const TableState& state) {
    return std::count_if(state.seats.begin(), state.seats.end(), [](const SeatInfo& s) { return !s.place; });
}

bool isAllIn(const FXEvent& event) {
    const auto* action = event.as<FXEvent::Action>();
    return action && action->acted.allIn;
}

// The milestone when the alive seats fell to `alive` (at least 2) at a
// sit-and-go of `seatCount` seats.
std::optional<Milestone> milestoneAt(std::int64_t alive, std::int64_t seatCount,
                                     const std::optional<JackpotInfo>& jackpot) {
    if (alive == 2) return Milestone::headsUp;
    // With a jackpot the multiplier decides and the seat count is ignored; below kBigJackpot only
    // heads-up is announced. Without one, nine seats give the bubble at 4 alive and the money at
    // 3, while six seats give the bubble at 3 and nothing for the money.
    const bool wide = jackpot ? jackpot->multiplier >= kBigJackpot : seatCount >= 7;
    const bool middle = !jackpot && seatCount >= 4 && seatCount <= 6;
    if (wide && alive == 4) return Milestone::bubble;
    if (wide && alive == 3) return Milestone::inTheMoney;
    if (middle && alive == 3) return Milestone::bubble;
    return std::nullopt;
}

FXEvent::HandWon handWon(const TableState& next) {
    FXEvent::HandWon won;
    for (const SeatInfo& seat : next.seats) {
        if (seat.isWinner) won.seats.push_back(seat.id);
        // Saturates, since the amounts come from a state that may have been received, and an
        // overflowing sum would be undefined.
        won.total = saturatingAdd(won.total, seat.won);
    }
    // The seat number is checked against the list before it is used as an index; a viewer without
    // a seat leaves meWon at its default.
    if (next.mySeat && *next.mySeat >= 0 && static_cast<std::uint64_t>(*next.mySeat) < next.seats.size())
        won.meWon = next.seats[static_cast<std::size_t>(*next.mySeat)].isWinner;
    // With a big blind of 20 the pot is big from 500 chips. The floor of 1 keeps a zero blind from
    // making every pot big.
    won.big = won.total >= saturatingMul(kBigPotBlinds, std::max<std::int64_t>(next.bigBlind, 1));
    return won;
}

}  // namespace

std::string_view rawValue(Milestone milestone) noexcept { return kMilestoneNames[static_cast<std::size_t>(milestone)]; }

std::optional<Milestone> milestoneFromRaw(std::string_view raw) noexcept {
    return caseFromRaw<Milestone>(kMilestoneNames, raw);
}

std::string milestoneTitle(Milestone milestone) {
    switch (milestone) {
    case Milestone::bubble: return tr("BUBBLE");
    case Milestone::inTheMoney: return tr("IN THE MONEY");
    case Milestone::headsUp: return tr("HEADS-UP");
    }
    return {};
}

std::string milestoneSubtitle(Milestone milestone) {
    switch (milestone) {
    case Milestone::bubble: return tr("The next player out finishes without a prize.");
    case Milestone::inTheMoney: return tr("Everyone left has won something.");
    case Milestone::headsUp: return tr("Two players left.");
    }
    return {};
}

std::string_view rawValue(PreAction action) noexcept { return kPreActionNames[static_cast<std::size_t>(action)]; }

std::optional<PreAction> preActionFromRaw(std::string_view raw) noexcept {
    return caseFromRaw<PreAction>(kPreActionNames, raw);
}

std::string preActionLabel(PreAction action) {
    return action == PreAction::checkFold ? tr("Check / Fold") : tr("Call any");
}

std::string_view rawValue(DealerMood mood) noexcept {
    switch (mood) {
    case DealerMood::surprised: return "surprised";
    case DealerMood::happy: return "happy";
    case DealerMood::calm: break;
    }
    return "calm";
}

// Indexed by the variant's position, so the names must follow the order of Value's alternatives. A
// name left out would still compile and leave an empty text at the end.
std::string_view FXEvent::name() const noexcept {
    static constexpr std::array<std::string_view, std::variant_size_v<Value>> names{
        "action", "handWon", "emote",   "tip",    "milestone",    "blindsUp",
        "jackpot", "newHand", "myTurn", "busted", "tournamentWon"};
    return names[value.index()];
}

bool FXEvent::continues(const TableState* previous, const TableState& next) {
    if (!previous || previous->seats.empty()) return false;
    // After hand 7, a state of hand 7 or 8 continues; hand 9 or 6 does not, as the changes in
    // between are unknown.
    return next.handNumber == previous->handNumber || next.handNumber == saturatingAdd(previous->handNumber, 1);
}

std::vector<FXEvent> FXEvent::diff(const TableState* previous, const TableState& next) {
    std::vector<FXEvent> events;
    // From here on a null `p` means there is nothing to compare with, either because no state came
    // before or because the two do not connect.
    const TableState* p = continues(previous, next) ? previous : nullptr;

    // Stands before the early return so that a first state can announce the jackpot too, but only
    // while no hand has been dealt.
    if (next.jackpot && next.handNumber == 0 && (!p || !p->jackpot || p->jackpot->seq != next.jackpot->seq))
        events.push_back({Jackpot{*next.jackpot}});

    // Without a state to compare with, actions, wins and tips may be old news. The one event given
    // is a new hand, and only if it looks just dealt: no board, no action yet and not over.
    if (!p) {
        const bool acted = std::any_of(next.seats.begin(), next.seats.end(),
                                       [](const SeatInfo& s) { return s.lastAction.has_value(); });
        const bool over = next.phase.kind == PhaseKind::handOver || next.phase.kind == PhaseKind::gameOver;
        if (next.board.empty() && !acted && next.handNumber >= 1 && !over) events.push_back({NewHand{}});
        return events;
    }

    if (next.handNumber > 0 && next.handNumber != p->handNumber) events.push_back({NewHand{}});
    // Compared by sequence number, not content: a state sent again repeats nothing, while the same
    // action made twice counts twice. Emotes and tips work the same way.
    if (next.action && (!p->action || p->action->seq != next.action->seq)) events.push_back({Action{*next.action}});
    if (next.phase.kind == PhaseKind::myTurn && p->phase.kind != PhaseKind::myTurn) events.push_back({MyTurn{}});
    // The banner's appearance marks the win, so later states that still carry it do not announce
    // the hand again.
    if (p->banner.empty() && !next.banner.empty()) events.push_back({handWon(next)});
    // First place is not a bust; at a sit-and-go it is reported as TournamentWon below.
    if (!p->myPlace && next.myPlace && *next.myPlace != 1) events.push_back({Busted{}});
    if (next.emote && (!p->emote || p->emote->seq != next.emote->seq)) events.push_back({Emote{*next.emote}});
    if (next.tip && (!p->tip || p->tip->seq != next.tip->seq)) events.push_back({Tip{*next.tip}});

    const bool sitAndGo = next.mode.isSitAndGo();
    if (sitAndGo) {
        const std::int64_t before = aliveSeats(*p);
        const std::int64_t now = aliveSeats(next);
        // Only the count reached matters. If two players go out at once and nine seats fall from 5
        // to 3, the money is announced and the bubble is skipped.
        if (now < before && now >= 2) {
            if (const auto milestone = milestoneAt(now, static_cast<std::int64_t>(next.seats.size()), next.jackpot))
                events.push_back({MilestoneReached{*milestone}});
        }
        // A small blind of zero before means no level was set yet, so the first level is not
        // announced as a rise.
        if (p->smallBlind > 0 && p->smallBlind < next.smallBlind)
            events.push_back({BlindsUp{next.smallBlind, next.bigBlind}});
    }
    // Needs the step into gameOver, so further states of the finished game do not crown the winner
    // again.
    if (p->phase.kind != PhaseKind::gameOver && next.phase.kind == PhaseKind::gameOver && sitAndGo &&
        next.myPlace == 1)
        events.push_back({TournamentWon{}});
    return events;
}

std::optional<std::string> dealerLineFor(const FXEvent& event, std::int64_t handNumber) {
    if (isAllIn(event)) return tr("All in!");
    if (const auto* won = event.as<FXEvent::HandWon>(); won && won->big) return tr("What a pot!");
    if (const auto* reached = event.as<FXEvent::MilestoneReached>()) {
        switch (reached->milestone) {
        case Milestone::bubble: return tr("The bubble!");
        case Milestone::inTheMoney: return tr("In the money");
        case Milestone::headsUp: return tr("Heads-up!");
        }
    }
    if (event.is<FXEvent::BlindsUp>()) return tr("Blinds up!");
    if (const auto* jackpot = event.as<FXEvent::Jackpot>())
        return jackpot->info.multiplier < kBigJackpot ? tr("Good luck!") : tr("A big one!");
    // Hand 1 opens the game and every tenth hand gets a wish, such as hand 20; hand 7 falls
    // through to no line.
    if (event.is<FXEvent::NewHand>()) {
        if (handNumber == 1) return tr("Let's play!");
        if (handNumber % 10 == 0) return tr("Good luck!");
    }
    if (event.is<FXEvent::TournamentWon>()) return tr("Champion!");
    return std::nullopt;
}

double dealerLineDelay(const FXEvent& event) {
    if (event.is<FXEvent::NewHand>()) return 0.1;
    if (event.is<FXEvent::HandWon>()) return 0.6;
    return 0.15;
}

std::optional<DealerMood> dealerMoodFor(const FXEvent& event) {
    if (isAllIn(event)) return DealerMood::surprised;
    if (const auto* won = event.as<FXEvent::HandWon>()) {
        // The size of the pot comes before the winner: a big pot surprises the dealer even when
        // the viewer wins it. A smaller pot won by others changes no mood.
        if (won->big) return DealerMood::surprised;
        if (won->meWon) return DealerMood::happy;
        return std::nullopt;
    }
    if (event.is<FXEvent::Tip>() || event.is<FXEvent::TournamentWon>()) return DealerMood::happy;
    return std::nullopt;
}

std::optional<std::string> streetName(std::int64_t shownCards) {
    // Keyed by the number of board cards shown; an empty board or a count in between has no name.
    switch (shownCards) {
    case 3: return tr("Flop");
    case 4: return tr("Turn");
    case 5: return tr("River");
    default: return std::nullopt;
    }
}

std::string thanksLine(std::string_view name, bool own) {
    if (own) return tr("Thank you!");
    const QString whole = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const QStringList pieces = whole.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Leading spaces are skipped, so "  Anna Maria" gives "Anna". A name that is empty or all
    // spaces has no pieces and is used whole.
    const QString first = pieces.isEmpty() ? whole : pieces.front();
    // Seven characters, not UTF-16 units, so no character is cut in half.
    const QString shortName = QString::fromStdU32String(first.toStdU32String().substr(0, kShortNameLength));
    return fillIn(tr("Thanks, %1!"), {shortName.toStdString()});
}

}  // namespace zv
