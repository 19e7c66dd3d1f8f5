// Turn clocks, time banks and time-outs.
#include "SessionFixture.h"

namespace zv::testing {
namespace {

using TableClockTest = SessionFixture;

// Compares whole lines, so a log line that merely contains the text does not count as a match.
bool logHas(const TableSession& table, const std::string& line) {
    return std::find(table.log().begin(), table.log().end(), line) != table.log().end();
}

// The last betting action of `seat` in the current hand.
std::optional<PokerAction> lastActionOf(const TableSession& table, int seat) {
    // Events run in play order and each match overwrites the one before, so the seat's latest
    // action is left. A seat that has not acted gives an empty result.
    std::optional<PokerAction> found;
    for (const HandEvent& event : table.hand()->events) {
        if (const auto* acted = event.get<HandEvent::Acted>(); acted && acted->seat == seat) found = acted->action;
    }
    return found;
}

// Each case opens a new table, runs it to the local player's turn and steps the clock to either
// side of the expected deadline. A hosted table gives 45 s whatever the solo setting says.
TEST_F(TableClockTest, TheTurnLastsByTableAndSeat) {
    struct Case {
        const char* name;
        bool multiplayer;
        int soloClock;
        int expected;  // 0: no clock and no time-out
    };
    const std::vector<Case> cases{
        {"solo, 30 s", false, 30, 30},
        {"solo, 12 s", false, 12, 12},
        {"solo, clock off", false, 0, 0},
        {"solo, negative clock", false, -5, 0},
        {"hosted: the host's own seat", true, 12, 45},
        {"hosted with the clock off", true, 0, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings store is shared by all cases, so the value is written again before each
        // table is made and started.
        settings.setSoloClock(c.soloClock);
        auto table = make(GameMode::cash(3), {local(), bot(1), bot(2)}, c.multiplayer);
        table->start();
        // runUntil tests its condition before every step, so it stops at the moment the turn
        // opens. The deadline can therefore be compared with clock.now() plus the full turn.
        ASSERT_TRUE(runUntil([&] { return table->phase().kind == PhaseKind::humanTurn; }));
        // turnSeconds hands back the solo setting as it is, so the negative case reads -5 here.
        // That such a turn has no clock shows only in the missing deadline below.
        EXPECT_EQ(table->turnSeconds(0), c.multiplayer ? 45 : c.soloClock);
        EXPECT_EQ(table->turnSeconds(1), c.multiplayer ? 45 : 0);
        if (c.expected == 0) {
            EXPECT_FALSE(table->turnDeadline());
            EXPECT_FALSE(table->timeoutPending());
            EXPECT_FALSE(table->state().turnSecondsLeft);
            EXPECT_FALSE(table->state().turnTotal);
            clock.advance(3600);
            EXPECT_EQ(table->phase().kind, PhaseKind::humanTurn);  // nobody acts for the player
            continue;
        }
        ASSERT_TRUE(table->turnDeadline());
        EXPECT_DOUBLE_EQ(*table->turnDeadline(), clock.now() + c.expected);
        EXPECT_EQ(table->state().turnSecondsLeft, c.expected);
        EXPECT_EQ(table->state().turnTotal, c.expected);
        // The two advances end 0.01 s before and 0.01 s after the deadline: for 30 s, at 29.99 and
        // 30.01.
        clock.advance(c.expected - 0.01);
        EXPECT_EQ(table->phase().kind, PhaseKind::humanTurn);
        EXPECT_FALSE(logHas(*table, "You ran out of time"));
        clock.advance(0.02);
        EXPECT_TRUE(logHas(*table, "You ran out of time"));
        EXPECT_NE(table->phase().kind, PhaseKind::humanTurn);
    }
}

// Hosted tables publish a deadline for a guest's turn but none for a computer player's, although
// both turns appear as a waiting phase.
TEST_F(TableClockTest, AGuestGetsFortyFiveSecondsAndAComputerNoClock) {
    auto table = make(GameMode::cash(3), {local("Host"), remote("Ana", "pa"), bot(2)}, true);
    StateSink sink;
    sink.attach(*table);
    table->start();
    ASSERT_TRUE(runUntil([&] { return table->phase() == TableSession::Phase::waiting(1); }));
    EXPECT_EQ(sink.last["pa"].turnSecondsLeft, 45);
    EXPECT_EQ(sink.last["pa"].turnTotal, 45);
    EXPECT_EQ(table->state().turnSecondsLeft, 45);  // the host sees the guest's clock too
    table->applyAction(PokerAction::call());
    ASSERT_TRUE(runUntil([&] { return table->phase() == TableSession::Phase::waiting(2); }));
    // turnSeconds gives 45 for a computer seat at a hosted table too, so the deadline is what
    // tells whether a clock runs.
    EXPECT_FALSE(table->turnDeadline());
    EXPECT_FALSE(table->state().turnSecondsLeft);
}

// Three guests whose every move the test makes: the time-out checks when the
// seat may check, and folds otherwise.
TEST_F(TableClockTest, ATimeOutChecksWhenItMayElseFolds) {
    struct Case {
        const char* name;
        bool othersCallFirst;  // everyone calls round to the big blind, who may then check
        PokerAction expected;
    };
    for (const Case& c : {Case{"facing the blind", false, PokerAction::fold()},
                          Case{"big blind after calls", true, PokerAction::check()}}) {
        SCOPED_TRACE(c.name);
        auto table = make(GameMode::cash(3), {remote("A", "pa"), remote("B", "pb"), remote("C", "pc")}, true);
        table->start();
        // start() deals at once: a seat is already to act before any scheduled step has run.
        ASSERT_TRUE(table->hand() && table->hand()->toAct);
        if (c.othersCallFirst) {
            // With three seats, two calls bring the turn to the big blind, who has nothing left to
            // pay and may check.
            for (int i = 0; i < 2; ++i) table->applyAction(PokerAction::call());
        }
        const int seat = *table->hand()->toAct;
        const std::string name = table->players()[static_cast<std::size_t>(seat)].name;
        // Confirms that the case was set up as meant; otherwise the expected fold or check would
        // be judged against the wrong situation.
        ASSERT_EQ(table->hand()->actionOptions()->canCheck, c.othersCallFirst);
        clock.advance(44.99);
        EXPECT_TRUE(table->isSeatsTurn(seat));
        clock.advance(0.02);
        EXPECT_FALSE(table->isSeatsTurn(seat));
        EXPECT_TRUE(logHas(*table, name + " ran out of time"));
        EXPECT_EQ(lastActionOf(*table, seat), c.expected);
        table->stop();
    }
}

// Spends all the banks within one turn, then checks that the longer deadline is the one that
// fires. The clock stands still during the loop, so every sum is exact.
TEST_F(TableClockTest, TimeBanksAddTwentySecondsUntilThreeAreSpent) {
    auto table = make(GameMode::cash(3), {remote("A", "pa"), remote("B", "pb"), remote("C", "pc")}, true);
    StateSink sink;
    sink.attach(*table);
    table->start();
    const int seat = *table->hand()->toAct;
    const int other = (seat + 1) % 3;
    const std::string peer = table->players()[static_cast<std::size_t>(seat)].kind.peer;

    clock.advance(33);  // 12 s left
    // A request counts only for the seat whose turn it is, so the other seat keeps all three
    // banks.
    table->useTimeBank(other);  // not that seat's turn
    EXPECT_EQ(table->timeBanksLeft(other), 3);

    struct Step {
        int banksLeft;
        int total;
        int secondsLeft;
    };
    // Each bank adds 20 s to whatever remains; a fourth request changes nothing.
    for (const Step& step : {Step{2, 65, 32}, Step{1, 85, 52}, Step{0, 105, 72}, Step{0, 105, 72}}) {
        // From 12 s left and a total of 45, the first bank gives 32 and 65, the second 52 and 85,
        // the third 72 and 105. The peer's published state has to follow without the clock moving.
        table->useTimeBank(seat);
        EXPECT_EQ(table->timeBanksLeft(seat), step.banksLeft);
        EXPECT_EQ(table->turnTotal(), step.total);
        EXPECT_DOUBLE_EQ(*table->turnDeadline(), clock.now() + step.secondsLeft);
        EXPECT_EQ(sink.last[peer].timeBanksLeft, step.banksLeft);
        EXPECT_EQ(sink.last[peer].turnTotal, step.total);
        EXPECT_EQ(sink.last[peer].turnSecondsLeft, step.secondsLeft);
    }
    clock.advance(71.99);
    EXPECT_TRUE(table->isSeatsTurn(seat));
    clock.advance(0.02);
    EXPECT_FALSE(table->isSeatsTurn(seat));

    // Banks are not refilled between hands; a new game empties the count.
    ASSERT_TRUE(runUntil([&] { return table->handNumber() == 2; }));
    // Nobody moves for the guests, so the first hand reached its end through time-outs alone.
    EXPECT_EQ(table->timeBanksLeft(seat), 0);
    table->restartGame();
    EXPECT_EQ(table->timeBanksLeft(seat), 3);
}

TEST_F(TableClockTest, NoBankWithoutARunningClock) {
    settings.setSoloClock(0);
    auto table = make(GameMode::cash(3), {local(), bot(1), bot(2)});
    table->start();
    ASSERT_TRUE(runUntil([&] { return table->phase().kind == PhaseKind::humanTurn; }));
    // With no deadline to extend, the request is dropped and the bank is not spent.
    table->useTimeBank(0);
    EXPECT_EQ(table->timeBanksLeft(0), 3);
    EXPECT_FALSE(table->turnDeadline());
}

TEST_F(TableClockTest, ActingJustBeforeTheTimeOutDisarmsIt) {
    auto table = make(GameMode::cash(3), {remote("A", "pa"), remote("B", "pb"), remote("C", "pc")}, true);
    table->start();
    const int seat = *table->hand()->toAct;
    // The token marks this one turn; a time-out carrying it must have no effect once the turn has
    // passed.
    const int token = table->turnToken();
    clock.advance(44);
    table->applyAction(PokerAction::call());
    // Both are copies, so they keep the state before the late time-outs for the comparison.
    const auto events = table->hand()->events;
    const auto lines = table->log();
    // A time-out that runs late anyway finds another turn and does nothing.
    table->timeOut(seat, token);
    // Here the seat is the one to act and only the token is stale, so a check of the seat alone
    // would not stop it.
    table->timeOut(*table->hand()->toAct, token);
    EXPECT_EQ(table->hand()->events, events);
    EXPECT_EQ(table->log(), lines);
    // The next seat's clock is a fresh 45 s.
    EXPECT_EQ(table->state().turnSecondsLeft, 45);
    // This also passes the first seat's old deadline, since 44 + 1.5 = 45.5, and the new seat
    // still has its turn afterwards.
    clock.advance(1.5);
    const TableState now = table->makeState(std::nullopt);
    EXPECT_EQ(now.turnSecondsLeft, 44);  // 43.5 rounds half away from zero
    EXPECT_EQ(now.turnTotal, 45);
}

}  // namespace
}  // namespace zv::testing
