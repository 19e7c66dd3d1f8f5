/*
 * Checks the functions that turn a poker table's state into what the panels show: status and
 * button texts, the choice of bottom controls, the turn clock, raise amounts and end-of-game
 * panels. Each test builds a table state or an options record from the shared builders, edits the
 * few fields that matter, and compares the result with an exact string, number or enum value.
 * Tests share no mutable state, so they can run in any order. Many cases sit on both sides of a
 * threshold or feed in out-of-range seats and extreme integers, so a changed comparison or an
 * unguarded sum shows up here.
 */
#include "PokerStates.h"

#include "holdem/view/PokerPanels.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace zv;
using namespace zv::poker;
using zv::testing::myTurn;
using zv::testing::pokerState;
using zv::testing::raiseOptions;

// The largest 64-bit value. Adding to it or multiplying it overflows, which is undefined for
// signed integers, so the tests use it to show that results saturate.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Converts to UTF-8 so results compare byte for byte with the literals below, including characters
// such as the ellipsis, the multiplication sign and the Chinese titles.
std::string text(const QString& s) { return s.toStdString(); }

TEST(PokerStatusLine, NamesWhatTheTableIsDoing) {
    struct Case {
        PhaseInfo phase;
        const char* expected;
    };
    const std::vector<Case> cases{
        {PhaseInfo::dealing(), "Dealing…"},
        {PhaseInfo::myTurn(), "Your turn"},
        {PhaseInfo::handOver(), "Hand complete"},
        {PhaseInfo::runout(), "Dealing the rest…"},
        {PhaseInfo::gameOver(), "Game over"},
        {PhaseInfo::waiting(2), "Bot 2 is thinking…"},
        // A seat outside the table is "Someone", never an index out of range.
        {PhaseInfo::waiting(6), "Someone is thinking…"},
        {PhaseInfo::waiting(-1), "Someone is thinking…"},
    };
    // A fresh state for each case leaves the phase as the only difference. The waiting cases also
    // depend on the seats: index 2 finds a name, while 6 is the first index past a table of six.
    for (const Case& c : cases) {
        TableState s = pokerState();
        s.phase = c.phase;
        EXPECT_EQ(text(statusLine(s)), c.expected);
    }
}

// Several states satisfy more than one rule on purpose, so the table pins the order of the rules
// as well as their results. Reordering the checks in controlsFor should fail a row here.
TEST(PokerBottomControls, FirstRuleThatAppliesDecides) {
    struct Case {
        const char* what;
        TableState state;
        bool watched;
        bool canPreAct;
        Controls expected;
    };
    TableState spectator = pokerState();
    spectator.mySeat.reset();
    spectator.phase = PhaseInfo::gameOver();
    TableState emptySpectator = TableState::initial(GameMode::sitAndGo(6));
    emptySpectator.phase = PhaseInfo::gameOver();
    TableState over = pokerState();
    // Game over, a finishing place and a rebuy request hold at once. The same state gives the
    // watch bar when watched and the game-over panel when not, which proves both come ahead of the
    // busted and rebuy panels.
    over.phase = PhaseInfo::gameOver();
    over.myPlace = 3;
    over.needsRebuy = true;
    TableState busted = pokerState();
    busted.phase = PhaseInfo::waiting(2);
    busted.myPlace = 4;
    TableState cashPlaced = pokerState(GameMode::cash(6));
    cashPlaced.phase = PhaseInfo::handOver();
    cashPlaced.myPlace = 4;
    TableState rebuy = pokerState(GameMode::cash(6));
    // The rebuy request is combined with the player's own turn, so the expected out-of-chips panel
    // shows which of the two rules is asked first.
    rebuy.needsRebuy = true;
    rebuy.phase = PhaseInfo::myTurn();
    TableState turnNoOptions = pokerState();
    turnNoOptions.phase = PhaseInfo::myTurn();
    TableState handOver = pokerState();
    handOver.phase = PhaseInfo::handOver();
    TableState waiting = pokerState();
    // Used twice: only the canPreAct argument separates the pre-action buttons from the empty
    // strip, as the phase and seats are the same.
    waiting.phase = PhaseInfo::waiting(3);
    const std::vector<Case> cases{
        {"a watched table shows only the watch bar", over, true, false, Controls::watch},
        {"a spectator sees the dock even at game over", spectator, false, false, Controls::spectator},
        {"a spectator of an empty table falls through", emptySpectator, false, false, Controls::gameOver},
        {"game over wins over busted and rebuy", over, false, false, Controls::gameOver},
        {"a placed tournament player is busted", busted, false, true, Controls::busted},
        {"a cash table never shows the busted panel", cashPlaced, false, false, Controls::nextHand},
        {"a rebuy comes before the turn", rebuy, false, false, Controls::outOfChips},
        {"a turn without options shows nothing", turnNoOptions, false, false, Controls::empty},
        {"the turn with options", myTurn(raiseOptions(40, 1000)), false, false, Controls::action},
        {"between hands", handOver, false, false, Controls::nextHand},
        {"pre-actions while another seat acts", waiting, false, true, Controls::preActions},
        {"folded: an empty strip", waiting, false, false, Controls::empty},
    };
    // The row's description is streamed into the failure message, since the loop reports the same
    // source line for every row.
    for (const Case& c : cases) EXPECT_EQ(controlsFor(c.state, c.watched, c.canPreAct), c.expected) << c.what;
}

// Arguments are the seconds allowed, the time the state was stamped and the time now. A started
// second counts as whole: 5 seconds less 2.6 elapsed leaves 2.4, shown as 3.
TEST(PokerTurnClock, CountsWholeSecondsAndNeverGoesNegative) {
    EXPECT_EQ(secondsLeft(5, 100.0, 102.6), 3);
    EXPECT_EQ(secondsLeft(5, 100.0, 105.0), 0);
    EXPECT_EQ(secondsLeft(5, 100.0, 1000.0), 0);
    // A state stamped in the future (clocks of host and guest differ).
    EXPECT_EQ(secondsLeft(20, 110.0, 100.0), 30);
    // Hostile numbers saturate instead of overflowing.
    EXPECT_EQ(secondsLeft(kMax, 1e30, -1e30), kMax);
    // Taking one elapsed second from the smallest integer would wrap round to a huge positive
    // count; the expected result is 0.
    EXPECT_EQ(secondsLeft(std::numeric_limits<std::int64_t>::min(), 0, 1), 0);
}

TEST(PokerTurnClock, WarnsInTheLastTenSecondsWithTicks) {
    TableState check = myTurn(raiseOptions(40, 1000, 0, 0, true));
    TableState call = myTurn(raiseOptions(40, 1000));
    // It is the player's turn but there are no options to read, so the countdown cannot promise a
    // check and falls back to the fold wording.
    TableState none = pokerState();
    none.phase = PhaseInfo::myTurn();
    // Eleven is the last value outside the warning: the text is a bare count and there is no tick.
    // From 10 down the text names what happens at zero.
    EXPECT_EQ(text(countdownText(call, 11)), "11s");
    EXPECT_EQ(tickVolume(11), std::nullopt);
    EXPECT_EQ(text(countdownText(check, 10)), "Auto-check in 10s");
    EXPECT_EQ(text(countdownText(call, 10)), "Auto-fold in 10s");
    EXPECT_EQ(text(countdownText(none, 3)), "Auto-fold in 3s");
    // Ticks play at 0.6 from 10 to 6 and at full volume from 5 to 1, and stop at 0. The values are
    // compared exactly, so the f suffix matters: a double 0.6 is not equal to the float.
    EXPECT_EQ(tickVolume(10), 0.6f);
    EXPECT_EQ(tickVolume(6), 0.6f);
    EXPECT_EQ(tickVolume(5), 1.0f);
    EXPECT_EQ(tickVolume(1), 1.0f);
    EXPECT_EQ(tickVolume(0), std::nullopt);
    EXPECT_EQ(text(countdownText(call, 0)), "Auto-fold in 0s");
    EXPECT_EQ(text(timeBankLabel(2)), "+20s · 2");
}

TEST(PokerCoach, PercentagesRoundHalfAwayAndColoursFollowTheEquity) {
    EXPECT_EQ(text(percentText(0.463)), "46%");
    EXPECT_EQ(text(percentText(0.467)), "47%");
    // 0.125 has an exact binary form, so this is a true tie at 12.5. Rounding half to even would
    // give 12.
    EXPECT_EQ(text(percentText(0.125)), "13%");
    // Both limits belong to the lower level: exactly 0.5 is still gold and exactly 0.3 is already
    // bad.
    EXPECT_EQ(text(equityLevel(0.51)), "good");
    EXPECT_EQ(text(equityLevel(0.5)), "gold");
    EXPECT_EQ(text(equityLevel(0.31)), "gold");
    EXPECT_EQ(text(equityLevel(0.3)), "bad");
}

TEST(PokerActionTexts, CallAndRaiseNameWhatTheChipsDo) {
    TableState s = myTurn(raiseOptions(40, 1000));
    // The player has 1,000 chips behind, so a call of 999 leaves one chip and stays a call, while
    // a call of 1,000 takes the whole stack and is named all-in.
    EXPECT_EQ(text(callText(s, raiseOptions(40, 1000, 20, 999))), "Call 999");
    EXPECT_EQ(text(callText(s, raiseOptions(40, 1000, 20, 1000))), "All-in 1,000");
    // Bet with nothing to match, raise over a bet, all-in at stack plus bet.
    EXPECT_EQ(text(raiseText(s, raiseOptions(40, 1000, 0), 40)), "Bet 40");
    EXPECT_EQ(text(raiseText(s, raiseOptions(40, 1000, 20), 60)), "Raise 60");
    // Raise amounts are totals for the street, so chips already bet count: 20 in front plus 980
    // behind makes a raise to 1,000 all-in, though the stack alone is smaller.
    s.seats[0].bet = 20;
    s.seats[0].stack = 980;
    EXPECT_EQ(text(raiseText(s, raiseOptions(40, 1000, 20), 1000)), "All-in 1,000");
    // With nothing to match this would read as a bet; the all-in wording takes precedence.
    EXPECT_EQ(text(raiseText(s, raiseOptions(40, 1000, 0), 1000)), "All-in 1,000");
    // A viewer whose seat index lies outside the seats: stack 0, raises compared with the maximum.
    TableState lost = s;
    lost.mySeat = 42;
    EXPECT_EQ(text(callText(lost, raiseOptions(40, 1000, 20, 20))), "All-in 20");
    // Measured against a stack of 0, any raise would look like all-in. Comparing with the maximum
    // keeps 999 a raise and makes only 1,000 all-in.
    EXPECT_EQ(text(raiseText(lost, raiseOptions(40, 1000, 20), 999)), "Raise 999");
    EXPECT_EQ(text(raiseText(lost, raiseOptions(40, 1000, 20), 1000)), "All-in 1,000");
}

TEST(PokerRaiseSizing, PotFractionsClampAndSaturate) {
    TableState s = pokerState();
    s.pot = 300;
    const OptionsInfo o = raiseOptions(200, 5000, 100, 100);
    // The fraction applies to the pot after calling, on top of the current bet: 100 + (300 + 100)
    // / 2 = 300, and for the full pot 100 + 400 = 500.
    EXPECT_EQ(potFractionRaiseTo(s, o, 0.5), 300);
    EXPECT_EQ(potFractionRaiseTo(s, o, 1.0), 500);
    EXPECT_EQ(potFractionRaiseTo(s, raiseOptions(400, 5000, 100, 100), 0.5), 400);
    EXPECT_EQ(potFractionRaiseTo(s, raiseOptions(100, 250, 100, 100), 1.0), 250);
    // A hostile pot cannot overflow pot + call or the bet on top.
    s.pot = kMax;
    EXPECT_EQ(potFractionRaiseTo(s, raiseOptions(10, kMax, kMax, kMax), 1.0), kMax);
    EXPECT_EQ(clampRaise(0, raiseOptions(40, 100)), 40);
    EXPECT_EQ(clampRaise(500, raiseOptions(40, 100)), 100);
    // An inverted range gives the maximum.
    EXPECT_EQ(clampRaise(70, raiseOptions(100, 40)), 40);
}

TEST(PokerRaiseSizing, StepAndSliderIncrementNeverFallBelowOne) {
    TableState s = pokerState();
    OptionsInfo o = raiseOptions(40, 1000);
    EXPECT_EQ(raiseStep(s, o), 20);
    EXPECT_EQ(sliderIncrement(o), 10);
    // Zero blinds would give a step of zero, and the buttons and slider could not move, so both
    // fall back to 1.
    s.bigBlind = 0;
    o.smallBlind = 0;
    EXPECT_EQ(raiseStep(s, o), 1);
    EXPECT_EQ(sliderIncrement(o), 1);
    o.smallBlind = 50;
    o.maxRaiseTo = 60;
    EXPECT_EQ(sliderIncrement(o), 20);  // never more than the range
    // Minimum and maximum are now equal. Capping the increment at the range would give 0, so the
    // floor of 1 must be applied after the cap.
    o.maxRaiseTo = 40;
    EXPECT_EQ(sliderIncrement(o), 1);
}

TEST(PokerRaiseSizing, PresetsLeaveAllInOutAtOmaha) {
    TableState s = pokerState();
    s.pot = 100;
    const OptionsInfo o = raiseOptions(40, 1000, 20, 20);
    std::vector<std::string> keys;
    for (const Preset& p : presets(s, o)) keys.push_back(text(p.key));
    // The order matters as well as the set, because the checks below pick presets by index.
    EXPECT_EQ(keys, (std::vector<std::string>{"min", "half", "threeQuarters", "pot", "allIn"}));
    const TableState omaha = pokerState(GameMode::cash(6, PokerVariant::omaha));
    EXPECT_EQ(presets(omaha, o).size(), 4u);
    EXPECT_EQ(presets(s, o)[1].value, 80);  // 20 + (100 + 20) / 2
    // The minimum preset also goes through the clamp, so with the range inverted its target is the
    // maximum, 40, not 100.
    EXPECT_EQ(presets(s, raiseOptions(100, 40))[0].target, 40);
}

TEST(PokerTopBar, BlindsLineInTheOrderOfItsParts) {
    TableState s = pokerState();
    s.ante = 10;
    s.smallBlind = 50;
    s.bigBlind = 100;
    s.handNumber = 7;
    s.handsUntilBlinds = 3;
    s.spectators = 2;
    EXPECT_EQ(text(blindsLine(s)), "Blinds 50/100 · Ante 10 · Hand 7 · up in 3 · 2 watching");
    // The cash state sets no ante and no hands until the next blinds, and those two parts
    // disappear along with their separators.
    TableState cash = pokerState(GameMode::cash(6));
    cash.smallBlind = 5;
    cash.bigBlind = 10;
    cash.handNumber = 7;
    cash.spectators = 2;
    EXPECT_EQ(text(blindsLine(cash)), "Blinds 5/10 · Hand 7 · 2 watching");
    // Without a seat the line opens with the viewer's own watching note and drops the count,
    // although spectators is still 2.
    cash.mySeat.reset();
    EXPECT_EQ(text(blindsLine(cash)), "Watching · Blinds 5/10 · Hand 7");
}

TEST(PokerTopBar, ModeLineShowsTheJackpotAndNearbyTables) {
    TableState s = pokerState(GameMode::sitAndGo(3, TournamentStructure::jackpot));
    s.jackpot = JackpotInfo{10, 1};
    // The flag hides the multiplier even though the jackpot is already set in the state.
    EXPECT_EQ(text(modeLine(s, true)), "Jackpot");
    EXPECT_EQ(text(modeLine(s, false)), "Jackpot ×10");
    s.multiplayer = true;
    EXPECT_EQ(text(modeLine(s, false)), "Jackpot ×10 · nearby");
    EXPECT_EQ(text(plaqueTitle(QStringLiteral("zh-Hans"))), "德州扑克");
    EXPECT_EQ(text(plaqueTitle(QStringLiteral("zh-Hant"))), "德州撲克");
    // Only the simplified Chinese tag selects the simplified title; other languages such as
    // English get the traditional one.
    EXPECT_EQ(text(plaqueTitle(QStringLiteral("en"))), "德州撲克");
}

TEST(PokerTopBar, TippingNeedsMoreThanThreeBigBlindsBetweenHands) {
    TableState s = pokerState();
    s.phase = PhaseInfo::handOver();
    s.bigBlind = 100;
    // The limit is strict: 3 × 100 = 300 is not enough, 301 is.
    s.seats[0].stack = 300;
    EXPECT_FALSE(canTip(s));
    s.seats[0].stack = 301;
    EXPECT_TRUE(canTip(s));
    s.phase = PhaseInfo::waiting(1);
    EXPECT_FALSE(canTip(s));
    s.phase = PhaseInfo::handOver();
    s.mySeat = 9;  // outside the seats: stack 0
    EXPECT_FALSE(canTip(s));
    s.mySeat.reset();
    EXPECT_FALSE(canTip(s));
    // A hostile big blind cannot overflow three times itself.
    s.mySeat = 0;
    s.bigBlind = kMax;
    EXPECT_FALSE(canTip(s));
}

TEST(PokerNextHand, CountdownThenDealing) {
    EXPECT_EQ(text(nextHandText(3)), "Next hand in 3");
    EXPECT_EQ(text(nextHandText(0)), "Dealing…");
}

TEST(PokerEndPanels, TitlesAndButtonsByTableAndPlace) {
    struct Case {
        const char* what;
        TableState state;
        bool host;
        const char* title;
        const char* subtitle;
        bool rebuy, rematch, hostNote;
        const char* rematchLabel;
    };
    // The later states are copies, so each inherits what was set on its source before that point.
    // Moving an edit above or below a copy changes which cases it reaches.
    TableState won = pokerState();
    won.phase = PhaseInfo::gameOver();
    won.myPlace = 1;
    TableState third = won;
    third.myPlace = 3;
    TableState watcher = won;
    watcher.myPlace.reset();
    // The viewer has no place of their own, so the title must find the winner by looking for the
    // seat placed first.
    watcher.seats[4].place = 1;
    watcher.multiplayer = true;
    TableState nobody = watcher;
    nobody.seats[4].place.reset();
    TableState hosted = won;
    hosted.multiplayer = true;
    TableState cashRebuy = pokerState(GameMode::cash(6));
    cashRebuy.phase = PhaseInfo::gameOver();
    cashRebuy.needsRebuy = true;
    TableState cashWait = cashRebuy;
    cashWait.needsRebuy = false;
    const std::vector<Case> cases{
        {"a solo win", won, true, "You won the tournament!", "Well played.", false, true, false, "Play Again"},
        {"a hosted win", hosted, true, "You won the tournament!", "Well played.", false, true, false, "Rematch"},
        {"third place", third, true, "You finished 3rd", "Out of 6 players.", false, true, false, "Play Again"},
        {"a guest watching the winner", watcher, false, "Bot 4 won the tournament", "Out of 6 players.", false, false,
         true, ""},
        {"no winner known", nobody, false, "Game over", "Out of 6 players.", false, false, true, ""},
        {"not the host at a table of one person", won, false, "You won the tournament!", "Well played.", false, false,
         false, ""},
        {"cash, out of chips", cashRebuy, true, "Out of chips", "Rebuy to keep playing, or head back to the menu.", true,
         false, false, ""},
        {"cash, waiting", cashWait, true, "Waiting for a rebuy", "Play continues when a player buys back in or leaves.",
         false, false, false, ""},
    };
    // A rematch needs the host at a finished tournament, and its label depends on multiplayer. The
    // note about the host appears only for a guest at a multiplayer table, so a non-host at a solo
    // table gets neither.
    for (const Case& c : cases) {
        const EndPanel p = gameOverPanel(c.state, c.host);
        EXPECT_EQ(text(p.title), c.title) << c.what;
        EXPECT_EQ(text(p.subtitle), c.subtitle) << c.what;
        EXPECT_EQ(p.rebuy, c.rebuy) << c.what;
        EXPECT_EQ(p.rematch, c.rematch) << c.what;
        EXPECT_EQ(p.hostNote, c.hostNote) << c.what;
        EXPECT_EQ(text(p.rematchLabel), c.rematchLabel) << c.what;
        EXPECT_EQ(text(p.leaveLabel), "Menu") << c.what;
    }
    const EndPanel busted = bustedPanel(4);
    EXPECT_EQ(text(busted.title), "You finished 4th");
    EXPECT_EQ(text(busted.subtitle), "The game goes on without you. You can watch from here.");
    EXPECT_EQ(text(busted.leaveLabel), "Leave Table");
    EXPECT_EQ(text(rebuyLabel(GameMode::cash(6))), "Rebuy 1,000");
    // The amount follows the mode, 3,000 for the deep structure against 1,000 for cash, and is
    // grouped by thousands.
    EXPECT_EQ(text(rebuyLabel(GameMode::sitAndGo(6, TournamentStructure::deep))), "Rebuy 3,000");
}

}  // namespace
