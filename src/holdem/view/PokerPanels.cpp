/*
 * Turns a TableState, with its OptionsInfo or GameMode where needed, into the words, choices and
 * amounts the poker screen shows. The functions keep nothing between calls, so the same inputs,
 * locale and language give the same answer. The viewer's own stack is read through mySeatInfo,
 * which may find no seat, and its callers each have a fallback. Pot-sized raises pass through
 * truncated and clampRaise before they become presets, and the end panels start from an EndPanel
 * with its offers off and switch on what applies.
 */
#include "holdem/view/PokerPanels.h"

#include "holdem/HoldemHand.h"
#include "holdem/PokerVariant.h"
#include "platform/AppLanguage.h"
#include "platform/base/Saturating.h"
#include "platform/base/Text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv::poker {

namespace {

using PhaseKind = PhaseInfo::Kind;

QString chips(std::int64_t amount) { return QLocale().toString(static_cast<qint64>(amount)); }
QString number(std::int64_t value) { return QString::number(static_cast<qint64>(value)); }
QString fromStd(const std::string& text) { return QString::fromStdString(text); }
QString dot() { return QStringLiteral(" · "); }

// x as an integer, truncated towards zero and kept inside 64 bits.
std::int64_t truncated(double x) {
    // NaN and the infinities count as 0, since casting them to an integer is undefined behaviour
    // in C++.
    if (!std::isfinite(x)) return 0;
    // The limit sits just under 2^63 (about 9.223e18), so whatever reaches the cast below fits in
    // 64 bits.
    if (x >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (x <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(x);
}

}  // namespace

// ---- Top bar ---------------------------------------------------------------------

QString plaqueTitle(const QString& languageCode) {
    // A prefix test, so a code with a region such as "zh-Hans-CN" counts as Simplified too.
    return languageCode.startsWith(QLatin1String("zh-Hans")) ? QStringLiteral("德州扑克") : QStringLiteral("德州撲克");
}

QString modeLine(const TableState& state, bool jackpotSpinShowing) {
    QString title;
    if (!state.jackpot)
        title = fromStd(state.mode.title());
    else if (jackpotSpinShowing)
        title = localized("Jackpot");
    else
        title = localized("Jackpot ×%1").arg(number(state.jackpot->multiplier));
    return state.multiplayer ? localized("%1 · nearby").arg(title) : title;
}

QString blindsLine(const TableState& state) {
    // Both forms hand their values to one arg() call, which fills the places in a single pass;
    // number() keeps the digits free of group separators.
    QString line = state.ante > 0 ? localized("Blinds %1/%2 · Ante %3 · Hand %4")
                                        .arg(number(state.smallBlind), number(state.bigBlind), number(state.ante),
                                             number(state.handNumber))
                                  : localized("Blinds %1/%2 · Hand %3")
                                        .arg(number(state.smallBlind), number(state.bigBlind), number(state.handNumber));
    // Blinds have a countdown only outside cash games, so a cash table's line ends at the hand
    // number here.
    if (!state.mode.isCash()) line += dot() + localized("up in %1").arg(number(state.handsUntilBlinds));
    // The two additions exclude each other: a viewer without a seat gets the prefix and no count
    // of watchers.
    if (!state.mySeat)
        line = localized("Watching") + dot() + line;
    else if (state.spectators > 0)
        line += dot() + localizedPlural("%n watching", "1 watching", state.spectators);
    return line;
}

const SeatInfo* mySeatInfo(const TableState& state) {
    // Both ends are checked before indexing: with six seats 0 to 5 pass, while -1 and 6 give
    // nullptr.
    if (!state.mySeat || *state.mySeat < 0 || static_cast<std::uint64_t>(*state.mySeat) >= state.seats.size())
        return nullptr;
    return &state.seats[static_cast<std::size_t>(*state.mySeat)];
}

bool canTip(const TableState& state) {
    if (state.phase.kind != PhaseKind::handOver || !state.mySeat) return false;
    const SeatInfo* me = mySeatInfo(state);
    const std::int64_t stack = me ? me->stack : 0;
    // The comparison is strict: at a big blind of 20 a stack of 60 is refused and 61 passes.
    // Saturating keeps a huge blind from wrapping to a negative product that nearly every stack
    // would beat.
    return saturatingMul(3, state.bigBlind) < stack;
}

// ---- Status strip ----------------------------------------------------------------

QString statusLine(const TableState& state) {
    switch (state.phase.kind) {
    case PhaseKind::dealing: return localized("Dealing…");
    case PhaseKind::myTurn: return localized("Your turn");
    case PhaseKind::handOver: return localized("Hand complete");
    case PhaseKind::runout: return localized("Dealing the rest…");
    case PhaseKind::gameOver: return localized("Game over");
    case PhaseKind::waiting: break;
    }
    const std::int64_t seat = state.phase.seat;
    // The seat number comes with the state and may lie outside the list; the name then falls back
    // to "Someone".
    const bool known = seat >= 0 && static_cast<std::uint64_t>(seat) < state.seats.size();
    const QString name = known ? fromStd(state.seats[static_cast<std::size_t>(seat)].name) : localized("Someone");
    return localized("%1 is thinking…").arg(name);
}

std::int64_t secondsLeft(std::int64_t seconds, double receivedAt, double now) {
    // With 30 seconds received at 100.0 and now at 112.9, 12.9 is cut to 12 and 18 remain, so a
    // second is taken off only once it has fully passed.
    const std::int64_t elapsed = truncated(now - receivedAt);
    return std::max<std::int64_t>(0, saturatingSub(seconds, elapsed));
}

QString countdownText(const TableState& state, std::int64_t remaining) {
    // From 10 down the text names what happens at zero. Without options the player counts as
    // unable to check, so the fold wording is used.
    if (remaining > 10) return localized("%1s").arg(number(remaining));
    const bool canCheck = state.options && state.options->canCheck;
    return (canCheck ? localized("Auto-check in %1s") : localized("Auto-fold in %1s")).arg(number(remaining));
}

std::optional<float> tickVolume(std::int64_t remaining) {
    if (remaining >= 6 && remaining <= 10) return 0.6f;
    if (remaining >= 1 && remaining <= 5) return 1.0f;
    return std::nullopt;
}

QString timeBankLabel(std::int64_t banksLeft) {
    return localized("+%1s · %2").arg(number(kTimeBankSeconds), number(banksLeft));
}

QString percentText(double share) {
    // Clamping before the multiplication keeps the value within ±1e8, well inside the range of the
    // cast below; 0.125 becomes 12.5 and then 13.
    const double scaled = std::isfinite(share) ? std::clamp(share, -1e6, 1e6) * 100.0 : 0.0;
    const auto whole = static_cast<qint64>(std::round(scaled));  // half away from zero
    return QLocale().toString(whole) + QLocale().percent();
}

QString equityLevel(double equity) {
    // Both limits are exclusive: exactly 0.5 is "gold" and exactly 0.3 is "bad". NaN fails both
    // tests and is "bad" as well.
    if (equity > 0.5) return QStringLiteral("good");
    if (equity > 0.3) return QStringLiteral("gold");
    return QStringLiteral("bad");
}

// ---- Bottom controls ------------------------------------------------------------

const char* rawValue(Controls controls) {
    switch (controls) {
    case Controls::watch: return "watch";
    case Controls::spectator: return "spectator";
    case Controls::gameOver: return "gameOver";
    case Controls::busted: return "busted";
    case Controls::outOfChips: return "outOfChips";
    case Controls::action: return "action";
    case Controls::nextHand: return "nextHand";
    case Controls::preActions: return "preActions";
    case Controls::empty: return "empty";
    }
    // Reached only by a value outside the enumerators. With no default case above, a compiler can
    // warn when a new enumerator is not handled.
    return "empty";
}

Controls controlsFor(const TableState& state, bool watched, bool canPreAct) {
    // The tests run by priority and the first match wins, so their order matters: a finished
    // tournament shows the game-over panel even to a player who has a place, and a player already
    // out gets the busted panel rather than the next-hand bar. Pre-actions come last, when nothing
    // else claims the space.
    if (watched) return Controls::watch;
    if (!state.mySeat && !state.seats.empty()) return Controls::spectator;
    if (state.phase.kind == PhaseKind::gameOver) return Controls::gameOver;
    if (state.myPlace && !state.mode.isCash()) return Controls::busted;
    if (state.needsRebuy) return Controls::outOfChips;
    // The action area needs options to size its buttons, so a turn that arrives without them shows
    // nothing.
    if (state.phase.kind == PhaseKind::myTurn) return state.options ? Controls::action : Controls::empty;
    if (state.phase.kind == PhaseKind::handOver) return Controls::nextHand;
    if (canPreAct) return Controls::preActions;
    return Controls::empty;
}

// ---- Action area -----------------------------------------------------------------

std::int64_t clampRaise(std::int64_t x, const OptionsInfo& options) {
    // The upper bound is applied last and wins when the two cross: with a minimum of 200 and a
    // maximum of 150, any x gives 150. std::clamp would be undefined there.
    return std::min(options.maxRaiseTo, std::max(x, options.minRaiseTo));
}

std::int64_t potFractionRaiseTo(const TableState& state, const OptionsInfo& options, double fraction) {
    // With a pot of 300, 100 to call and a current bet of 100, half the pot is 0.5 × 400 = 200,
    // and the raise goes to 300 before clamping.
    const std::int64_t base = saturatingAdd(state.pot, options.callAmount);
    const std::int64_t x = truncated(fraction * static_cast<double>(base));
    return clampRaise(saturatingAdd(options.currentBet, x), options);
}

std::int64_t raiseStep(const TableState& state, const OptionsInfo& options) {
    // The 1 keeps the step above zero even when both blinds are 0.
    return std::max<std::int64_t>({1, state.bigBlind, options.smallBlind});
}

std::int64_t sliderIncrement(const OptionsInfo& options) {
    const std::int64_t span = saturatingSub(options.maxRaiseTo, options.minRaiseTo);
    if (span <= 0) return 1;
    // Capped at the span so that one step cannot overshoot the range: from 100 to 105 with a small
    // blind of 10 the increment is 5.
    return std::min(span, std::max<std::int64_t>(1, options.smallBlind));
}

QString callText(const TableState& state, const OptionsInfo& options) {
    const SeatInfo* me = mySeatInfo(state);
    const std::int64_t stack = me ? me->stack : 0;
    const QString amount = chips(options.callAmount);
    // A call that takes the whole stack or more reads as all-in, yet still shows the call amount.
    // Without a seat the stack counts as 0.
    return options.callAmount < stack ? localized("Call %1").arg(amount) : localized("All-in %1").arg(amount);
}

QString raiseText(const TableState& state, const OptionsInfo& options, std::int64_t clamped) {
    const SeatInfo* me = mySeatInfo(state);
    // Raise amounts are totals for the betting round, so chips already bet count too: a stack of
    // 900 behind a bet of 100 is all-in at 1,000.
    const std::int64_t everything = me ? saturatingAdd(me->stack, me->bet) : options.maxRaiseTo;
    const QString amount = chips(clamped);
    if (clamped >= everything) return localized("All-in %1").arg(amount);
    if (options.currentBet != 0) return localized("Raise %1").arg(amount);
    return localized("Bet %1").arg(amount);
}

std::vector<Preset> presets(const TableState& state, const OptionsInfo& options) {
    std::vector<Preset> out;
    // The chip keeps the nominal minimum as its value, while its target is capped to what the
    // player can reach: a minimum of 200 with a maximum of 150 sets 150.
    out.push_back({QStringLiteral("min"), localized("Min"), options.minRaiseTo,
                   std::min(options.minRaiseTo, options.maxRaiseTo)});
    const auto fraction = [&](const char* key, const char* label, double f) {
        // Already clamped, so value and target agree; on a short stack several chips can share one
        // amount.
        const std::int64_t value = potFractionRaiseTo(state, options, f);
        out.push_back({QString::fromLatin1(key), localized(label), value, value});
    };
    fraction("half", englishText("½ Pot"), 0.5);
    fraction("threeQuarters", englishText("¾ Pot"), 0.75);
    fraction("pot", englishText("Pot"), 1.0);
    if (state.mode.variant() != PokerVariant::omaha)
        out.push_back({QStringLiteral("allIn"), localized("All-in"), options.maxRaiseTo, options.maxRaiseTo});
    return out;
}

// ---- Next hand and the end panels ----------------------------------------------

QString nextHandText(std::int64_t remaining) {
    if (remaining < 1) return localized("Dealing…");
    return localized("Next hand in %1").arg(number(remaining));
}

std::int64_t rebuyChips(const GameMode& mode) {
    return mode.isCash() ? kCashStartingChips : mode.startingChips();
}

QString rebuyLabel(const GameMode& mode) { return localized("Rebuy %1").arg(chips(rebuyChips(mode))); }

EndPanel gameOverPanel(const TableState& state, bool isHost) {
    EndPanel panel;
    panel.leaveLabel = localized("Menu");
    // Cash games return from this branch, so they never offer a rematch or show the host note.
    if (state.mode.isCash()) {
        if (state.needsRebuy) {
            panel.title = localized("Out of chips");
            panel.subtitle = localized("Rebuy to keep playing, or head back to the menu.");
            panel.rebuy = true;
        } else {
            panel.title = localized("Waiting for a rebuy");
            panel.subtitle = localized("Play continues when a player buys back in or leaves.");
        }
        return panel;
    }
    const QString outOf =
        localizedPlural("Out of %n players.", "Out of 1 player.", static_cast<std::int64_t>(state.seats.size()));
    if (state.myPlace && *state.myPlace == 1) {
        panel.title = localized("You won the tournament!");
        panel.subtitle = localized("Well played.");
    } else if (state.myPlace) {
        panel.title = localized("You finished %1").arg(fromStd(ordinalPlace(*state.myPlace)));
        panel.subtitle = outOf;
    } else {
        // The viewer has no place here, so the title looks for the seat that finished first and
        // falls back to "Game over" if none did.
        const auto winner = std::find_if(state.seats.begin(), state.seats.end(),
                                         [](const SeatInfo& seat) { return seat.place && *seat.place == 1; });
        panel.title = winner != state.seats.end() ? localized("%1 won the tournament").arg(fromStd(winner->name))
                                                  : localized("Game over");
        panel.subtitle = outOf;
    }
    // A guest at a multiplayer table gets the note instead of the button; a viewer who is not host
    // of a single-player table gets neither.
    if (isHost) {
        panel.rematch = true;
        panel.rematchLabel = state.multiplayer ? localized("Rematch") : localized("Play Again");
    } else if (state.multiplayer) {
        panel.hostNote = true;
    }
    return panel;
}

EndPanel bustedPanel(std::int64_t place) {
    EndPanel panel;
    panel.title = localized("You finished %1").arg(fromStd(ordinalPlace(place)));
    panel.subtitle = localized("The game goes on without you. You can watch from here.");
    panel.leaveLabel = localized("Leave Table");
    return panel;
}

// The cash branch of gameOverPanel uses the same title; this panel has no subtitle and leaves the
// table rather than going to the menu.
EndPanel outOfChipsPanel(const TableState&) {
    EndPanel panel;
    panel.title = localized("Out of chips");
    panel.rebuy = true;
    panel.leaveLabel = localized("Leave Table");
    return panel;
}

}  // namespace zv::poker
