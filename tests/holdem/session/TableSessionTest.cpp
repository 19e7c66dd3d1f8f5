// Lifecycle, play to the end, pacing, runout, settling, refills and rebuys.
#include "SessionFixture.h"

#include "holdem/session/TableEffects.h"
#include "platform/AppLanguage.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace zv::testing {
namespace {

// Adds up the stacks of the seats, not the chips bet in the running hand. These stacks keep their
// value from before the deal until a hand is settled, as the stopped runout below shows with 100
// for a player who is all-in.
std::int64_t chipsOnTable(const TableSession& table) {
    std::int64_t sum = 0;
    for (const Player& player : table.players()) sum += player.stack;
    return sum;
}

using TableSessionTest = SessionFixture;

// Plays a whole tournament on the fake clock with a local player who shoves each time. Chips must
// be conserved, and the statistics must be written once however long the finished table stays
// open.
TEST_F(TableSessionTest, SoloSitAndGoRunsToGameOverAndRecordsOnce) {
    auto table = TableSession::makeSolo(GameMode::sitAndGo(3, TournamentStructure::turbo), 5, services());
    ASSERT_EQ(table->localSeat(), 0);
    table->start();
    int localActions = 0;
    const std::int64_t startingChips = chipsOnTable(*table);
    // The condition also plays: each time it is asked on the local player's turn it acts first,
    // then reports whether the game is over. Without that the table would wait for the person for
    // ever.
    const bool over = runUntil([&] {
        if (table->phase().kind == PhaseKind::humanTurn) {
            // The local player shoves every hand.
            table->act(PokerAction::raise(1'000'000));
            ++localActions;
        }
        return table->phase().kind == PhaseKind::gameOver;
    });
    ASSERT_TRUE(over);
    EXPECT_GT(localActions, 0);
    const Player& me = table->players()[0];
    ASSERT_TRUE(me.place.has_value());
    // A placed player has either won or lost all chips; a place given to someone who still holds
    // chips without winning would be wrong.
    EXPECT_TRUE(*me.place == 1 || me.stack == 0);
    EXPECT_EQ(chipsOnTable(*table), startingChips);  // chips are conserved
    // Solo: the local player was dealt into every hand until the end.
    EXPECT_EQ(stats.stats().handsPlayed, table->handNumber());
    EXPECT_EQ(stats.stats().tournamentsPlayed, 1);
    // First place counts as a win, any other place only as a tournament played, so the expected
    // count depends on how this seed turns out.
    EXPECT_EQ(stats.stats().tournamentsWon, *me.place == 1 ? 1 : 0);
    EXPECT_GT(progress.xp(), 0);
    EXPECT_EQ(table->state().phase, PhaseInfo::gameOver());
    EXPECT_EQ(table->state().myPlace, me.place);

    // Nothing further happens and nothing is recorded twice.
    const int hands = table->handNumber();
    // Ten minutes would be enough for a forgotten timer to deal another hand or record the result
    // again.
    clock.advance(600);
    EXPECT_EQ(table->handNumber(), hands);
    EXPECT_EQ(stats.stats().tournamentsPlayed, 1);
    EXPECT_EQ(stats.stats().handsPlayed, hands);
}

// The lines the state carries follow the interface language at once, and the
// state put out again for a new language is no new step of the hand.
TEST_F(TableSessionTest, AnotherLanguageRedrawsTheHandNameAndWinnerLineAtOnce) {
    Localization& localization = Localization::shared();
    // The localization object is shared by the whole process. Resetting it in a destructor
    // restores English even when an ASSERT leaves the test early, so later tests still find the
    // texts they expect.
    struct Reset {
        ~Reset() { Localization::shared().apply(AppLanguage::en); }
    } reset;
    // The state carries coach advice only with this setting on, and the test needs both languages'
    // advice to compare.
    settings.setCoachOn(true);
    auto table = TableSession::makeSolo(GameMode::cash(6), 7, services());
    int announced = 0;
    QObject::connect(table.get(), &TableDriver::stateChanged, [&announced] { ++announced; });
    table->start();
    ASSERT_TRUE(runUntil([&] { return table->phase().kind == PhaseKind::humanTurn; }));
    const TableState english = table->state();
    ASSERT_FALSE(english.myHandName.empty());

    const int before = announced;
    localization.apply(AppLanguage::de);
    // Exactly one announcement per change: none would leave the old words on the screen, and more
    // would redraw the table needlessly.
    EXPECT_EQ(announced, before + 1);
    const TableState german = table->state();
    EXPECT_NE(german.myHandName, english.myHandName);
    // The effects are derived from the difference between two states. A change of words alone must
    // give no events, or cards and chips would be animated again.
    EXPECT_TRUE(FXEvent::diff(&english, german).empty());
    // The coach's advice keeps its figures and changes its words.
    ASSERT_TRUE(english.coach && german.coach);
    EXPECT_EQ(german.coach->equity, english.coach->equity);
    EXPECT_NE(german.coach->suggestion, english.coach->suggestion);
    EXPECT_NE(german.coach->handName, english.coach->handName);
    localization.apply(AppLanguage::en);
    // Back in English the lines must be equal to the first ones, the whole advice included, so
    // nothing may be lost or computed afresh with another result on the way.
    EXPECT_EQ(table->state().myHandName, english.myHandName);
    EXPECT_EQ(table->state().coach, english.coach);

    // The all-in is just a quick way to a finished hand, since the winner line in the banner stays
    // empty until then.
    table->act(PokerAction::raise(1'000'000));
    ASSERT_TRUE(runUntil([&] { return !table->state().banner.empty(); }));
    // A copy is taken because the table's own banner changes with the next call.
    const std::vector<std::string> banner = table->state().banner;
    localization.apply(AppLanguage::ja);
    EXPECT_NE(table->state().banner, banner);
    localization.apply(AppLanguage::en);
    EXPECT_EQ(table->state().banner, banner);
}

// Builds 320 tables, four dealer names times two sizes times 40 seeds, because the players are
// picked by chance and a clash could come up with only a few seeds.
TEST_F(TableSessionTest, ComputerPlayersAtANewTableLookDifferentAndAreNotNamedLikeTheDealer) {
    settings.setPlayerName(QStringLiteral("Rosa"));
    for (const char* dealer : {"Mei", "Wei", "Lan", "Bao"}) {
        for (int players : {6, 9}) {
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(::testing::Message() << dealer << ", " << players << " players, seed " << seed);
                TableServices s = services();
                s.dealerNames = {dealer};
                const auto table = TableSession::makeSolo(GameMode::sitAndGo(players), seed, s);
                ASSERT_EQ(table->players().size(), static_cast<std::size_t>(players));
                expectDistinctPlayers(table->players(), dealer);
                // Stops at the first failing table, so the trace names one dealer, size and seed.
                if (HasFailure()) return;
            }
        }
    }
}

// The seed alone must decide the players, the button and the shuffle. Seats and button are
// compared before the start, as they are fixed when the table is made; the cards exist only after
// it.
TEST_F(TableSessionTest, SameSeedGivesSameSeatsButtonAndDeal) {
    auto a = TableSession::makeSolo(GameMode::sitAndGo(6), 99, services());
    auto b = TableSession::makeSolo(GameMode::sitAndGo(6), 99, services());
    EXPECT_EQ(a->players(), b->players());
    EXPECT_EQ(a->button(), b->button());
    a->start();
    b->start();
    ASSERT_TRUE(a->hand() && b->hand());
    EXPECT_EQ(a->hand()->seats, b->hand()->seats);
    EXPECT_EQ(a->hand()->deck.cards, b->hand()->deck.cards);
}

TEST_F(TableSessionTest, StartTwiceDealsOnce) {
    auto table = TableSession::makeSolo(GameMode::cash(4), 3, services());
    table->start();
    ASSERT_TRUE(table->hand());
    // The deck is copied before the second start, so the comparison would notice a new shuffle
    // even if the hand number stayed at 1.
    const auto firstDeck = table->hand()->deck.cards;
    table->start();
    EXPECT_EQ(table->handNumber(), 1);
    EXPECT_EQ(table->hand()->deck.cards, firstDeck);
}

// The first deal waits 4.2 seconds for the spin. The table is left alone, stopped at 4.1 seconds
// just before the deal, or stopped at once; only the first of these may deal a hand.
TEST_F(TableSessionTest, FreshJackpotTableDealsAfterTheSpinUnlessStopped) {
    struct Case {
        double waitBeforeStop;  // negative: never stopped
        int handsAfter;
    };
    for (const Case& c : {Case{-1, 1}, Case{4.1, 0}, Case{0.0, 0}}) {
        SCOPED_TRACE(c.waitBeforeStop);
        auto table = TableSession::makeSolo(GameMode::sitAndGo(3, TournamentStructure::jackpot), 8, services());
        ASSERT_TRUE(table->jackpot());
        table->start();
        EXPECT_EQ(table->handNumber(), 0);
        EXPECT_EQ(table->state().jackpot, table->jackpot());  // the spin is shown first
        if (c.waitBeforeStop >= 0) {
            clock.advance(c.waitBeforeStop);
            table->stop();
        }
        // Brings the total to 4.2 seconds in every case: 0.1 more after a stop at 4.1, and the
        // full time when there was no wait. Taking the maximum with 0 keeps the −1 marker out of
        // the sum.
        clock.advance(4.2 - std::max(c.waitBeforeStop, 0.0));
        clock.advance(0.0);
        EXPECT_EQ(table->handNumber(), c.handsAfter);
    }
}

TEST_F(TableSessionTest, JackpotDrawUsesTheSystemSourceByCumulativeWeight) {
    struct Case {
        std::uint64_t word;
        int multiplier;
    };
    // A draw below 10,000 is the high 64 bits of word × 10,000 (words whose low
    // part would be rejected are avoided: a constant source would never end).
    for (const Case& c : {Case{1, 2}, Case{~std::uint64_t{0}, 1000}, Case{(std::uint64_t{1} << 63) + 1, 2},
                          Case{0xCCCCCCCCCCCCCCCDull, 3}, Case{0xE800000000000001ull, 5}}) {
        // The fixed word has to be in place before the table is made, since the multiplier is
        // already drawn when make returns.
        systemWord = c.word;
        auto table = make(GameMode::sitAndGo(3, TournamentStructure::jackpot), {bot(0), bot(1), bot(2)});
        ASSERT_TRUE(table->jackpot());
        EXPECT_EQ(table->jackpot()->multiplier, c.multiplier) << c.word;
        EXPECT_EQ(table->jackpot()->seq, 1);
    }
}

TEST_F(TableSessionTest, WatchedTableRestartsAfterGameOverAndWaitsWhilePaused) {
    WatchPlay watch;
    watch.setSpeed(WatchPlay::Speed::turbo);
    auto table = make(GameMode::sitAndGo(2, TournamentStructure::turbo), {bot(0, 300), bot(1, 300)});
    table->setWatch(&watch);
    table->start();
    ASSERT_TRUE(runUntil([&] { return table->phase().kind == PhaseKind::gameOver; }));
    EXPECT_TRUE(table->restartPending());
    const int hands = table->handNumber();
    ASSERT_GT(hands, 0);

    // The pause starts after the game is over but before the restart is due, so the pending
    // restart itself has to look at the pause.
    watch.setPaused(true);
    clock.advance(60);  // 8 s / 4 passed long ago, but the watch is paused
    EXPECT_EQ(table->phase().kind, PhaseKind::gameOver);
    EXPECT_EQ(table->handNumber(), hands);

    watch.setPaused(false);
    // A paused table looks again at intervals of this length, so one interval after the pause ends
    // is enough for the restart to happen.
    clock.advance(kPausePollSeconds);
    EXPECT_EQ(table->handNumber(), 1);  // a new game
    EXPECT_NE(table->phase().kind, PhaseKind::gameOver);
    // A new game must forget the places of the old one, or a busted seat would still count as out.
    for (const Player& player : table->players()) EXPECT_FALSE(player.place.has_value());
}

TEST_F(TableSessionTest, WatchedRestartComesAfterScaledEightSeconds) {
    WatchPlay watch;
    watch.setSpeed(WatchPlay::Speed::fast);
    auto table = make(GameMode::sitAndGo(2, TournamentStructure::turbo), {bot(0, 200), bot(1, 200)});
    table->setWatch(&watch);
    table->start();
    ASSERT_TRUE(runUntil([&] { return table->phase().kind == PhaseKind::gameOver; }));
    // At the fast speed, a factor of 2, the eight seconds become four: at 3.99 the old result
    // still stands, and at 4.01 the next game has begun.
    clock.advance(3.99);
    EXPECT_EQ(table->phase().kind, PhaseKind::gameOver);
    clock.advance(0.02);
    EXPECT_NE(table->phase().kind, PhaseKind::gameOver);
}

// Computers without chips are refilled before the deal, people are not. As the one person has
// nothing left, the table goes to game over with no hand dealt and asks for a rebuy.
TEST_F(TableSessionTest, CashTableRefillsComputersAndEndsWhenNoPersonHasChips) {
    auto table = make(GameMode::cash(3), {local("You", 0), bot(1, 1000), bot(2, 0)});
    table->start();
    EXPECT_EQ(table->phase().kind, PhaseKind::gameOver);
    EXPECT_EQ(table->handNumber(), 0);
    EXPECT_EQ(table->players()[2].stack, 1000);  // computer refilled
    EXPECT_EQ(table->players()[0].stack, 0);     // the person is not
    EXPECT_TRUE(table->state().needsRebuy);

    table->rebuy(1);  // a computer player never rebuys
    EXPECT_EQ(table->players()[1].stack, 1000);
    // Seat 7 does not exist at a table of three; the call has to be harmless and not reach past
    // the players.
    table->rebuy(7);  // no such seat
    table->rebuy(0);
    EXPECT_EQ(table->handNumber(), 1);  // the rebuy deals again at once
    EXPECT_EQ(table->log().front(), "You buys back in");
    EXPECT_FALSE(table->state().needsRebuy);
    // The new hand may already have taken a blind from the seat, so the chips it put in are added
    // back before comparing with the full 1,000.
    const std::int64_t inPlay = table->hand()->seats[0].stack + table->hand()->seats[0].committed;
    EXPECT_EQ(inPlay, 1000);
    table->rebuy(0);  // chips left: ignored
    EXPECT_EQ(table->hand()->seats[0].stack + table->hand()->seats[0].committed, 1000);
}

// The rule that ends a table without a person with chips must not apply to a watched table: both
// computers start with nothing, get refilled and play on.
TEST_F(TableSessionTest, WatchedCashTableNeverEndsForLackOfPeople) {
    WatchPlay watch;
    auto table = make(GameMode::cash(2), {bot(0, 0), bot(1, 0)});
    table->setWatch(&watch);
    table->start();
    EXPECT_EQ(table->handNumber(), 1);
    EXPECT_EQ(table->players()[0].stack, 1000);
}

// In a tournament a lost stack stays lost, so the call leaves the seat at 0.
TEST_F(TableSessionTest, RebuyIsOnlyForCashTables) {
    auto table = make(GameMode::sitAndGo(3), {local("You", 0), bot(1), bot(2)});
    table->rebuy(0);
    EXPECT_EQ(table->players()[0].stack, 0);
}

// Four people with 100, 200, 300 and 1,000 chips; the first three shove and
// the big stack calls: a main pot and two side pots.
TEST_F(TableSessionTest, ThreeAllInsMakeSidePotsAndRunOutPacedForPeople) {
    settings.setSpeedValue(SettingsStore::Speed::normal);
    auto table = make(GameMode::cash(4),
                      {remote("A", "pa", 100), remote("B", "pb", 200), remote("C", "pc", 300), remote("D", "pd", 1000)},
                      true);
    table->start();
    ASSERT_TRUE(table->hand());
    // Plays all decisions at once without the clock. The loop ends when nobody is left to act,
    // which here means the four are all-in or have called.
    while (table->hand()->toAct) {
        const int seat = *table->hand()->toAct;
        table->applyAction(seat == 3 ? PokerAction::call() : PokerAction::raise(1'000'000));
    }
    const HoldemHand& hand = *table->hand();
    ASSERT_TRUE(hand.result);
    ASSERT_EQ(hand.result->awards.size(), 3u);
    // Each pot takes an equal layer from those who reach it: 4 × 100 = 400, then 3 × 100 = 300
    // from the players with 200 or more, then 2 × 100 = 200 between C and D. D calls 300 and keeps
    // 700.
    EXPECT_EQ(hand.result->awards[0].amount, 400);
    EXPECT_EQ(hand.result->awards[1].amount, 300);
    EXPECT_EQ(hand.result->awards[2].amount, 200);
    EXPECT_EQ(hand.result->awards[0].eligible, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(hand.result->awards[2].eligible, (std::vector<int>{2, 3}));

    // The board is revealed street by street, 0.95 s apart, with people in the hand.
    EXPECT_EQ(table->phase().kind, PhaseKind::runout);
    EXPECT_TRUE(table->state().board.empty());
    EXPECT_TRUE(table->state().banner.empty());
    const std::vector<std::int64_t> startStacks{100, 200, 300, 1000};
    for (const SeatInfo& seat : table->state().seats) {
        const auto i = static_cast<std::size_t>(seat.id);
        // The hand already knows its result, but the stacks shown during the runout only have the
        // bets taken off. Paying the winners now would give away the outcome before the board is
        // complete.
        EXPECT_EQ(seat.stack, startStacks[i] - hand.seats[i].committed);
        EXPECT_FALSE(seat.isWinner);
    }
    const std::vector<std::size_t> boards{3, 4, 5};
    for (std::size_t shown : boards) {
        EXPECT_NEAR(clock.nextDueIn(), 0.95, 1e-6);
        clock.advance(0.95);
        // The fifth card also ends the hand, so the state then belongs to the finished hand and is
        // checked after the loop.
        if (shown < 5) {
            EXPECT_EQ(table->state().board.size(), shown);
        }
    }
    EXPECT_EQ(table->phase().kind, PhaseKind::handOver);
    EXPECT_EQ(table->state().board.size(), 5u);
    // 100 + 200 + 300 + 1,000 = 1,600: once the hand is settled the pots of 900 are back in the
    // stacks and no chip is lost or made.
    EXPECT_EQ(chipsOnTable(*table), 1600);
    std::int64_t won = 0;
    for (const auto& winner : table->winners()) won += winner.amount;
    EXPECT_EQ(won, 900);
    EXPECT_EQ(table->lastResults().size(), 4u);
    EXPECT_FALSE(table->state().banner.empty());
    EXPECT_EQ(table->state().nextHandIn, 5);
    // The log names each revealed street once, after the hand header and the actions.
    const auto streets = std::count_if(table->log().begin(), table->log().end(),
                                       [](const std::string& line) { return line.starts_with("\u2014 "); });
    EXPECT_EQ(streets, 3);
    const auto flop = std::find_if(table->log().begin(), table->log().end(),
                                   [](const std::string& line) { return line.starts_with("\u2014 "); });
    const auto& board = table->hand()->board;
    EXPECT_EQ(*flop, "\u2014 Flop: " + board[0].label() + " " + board[1].label() + " " + board[2].label());
    // With all bets done no action is logged between the streets, so flop, turn and river stand on
    // consecutive lines and the river is two after the flop. Each line lists the whole board up to
    // its street.
    EXPECT_EQ(*(flop + 2), "\u2014 River: " + board[0].label() + " " + board[1].label() + " " + board[2].label() +
                               " " + board[3].label() + " " + board[4].label());
}

// A stopped table must leave its runout where it is: no winners, no payout, and the 100 chips from
// before the hand still in the player's stack although all of them were bet.
TEST_F(TableSessionTest, StoppingDuringTheRunoutSettlesNothing) {
    auto table = make(GameMode::cash(2), {remote("A", "pa", 100), remote("B", "pb", 100)}, true);
    table->start();
    while (table->hand()->toAct) table->applyAction(PokerAction::raise(1'000'000));
    ASSERT_EQ(table->phase().kind, PhaseKind::runout);
    table->stop();
    clock.advance(30);
    EXPECT_EQ(table->phase().kind, PhaseKind::runout);
    EXPECT_TRUE(table->winners().empty());
    EXPECT_EQ(table->players()[0].stack, 100);
}

// Whoever hears the table may stop it while it is being published: the
// runout then settles nothing, and a finished hand deals no next one.
TEST_F(TableSessionTest, StoppingWhileTheTableIsPublishedEndsTheRunoutOrTheNextDeal) {
    // Each case names a moment at which a listener calls stop from inside the table's own
    // callback. The code that publishes then continues in a stopped table and has to notice that
    // before it schedules or settles anything.
    struct Case {
        const char* name;
        std::function<bool(const TableSession&)> stopWhen;
        bool settled;  // both go all-in and the runout stops, or the first to act folds
    };
    const std::vector<Case> cases{
        {"as the runout begins",
         [](const TableSession& t) { return t.phase().kind == PhaseKind::runout && t.state().board.empty(); }, false},
        {"at the last reveal", [](const TableSession& t) { return t.state().board.size() == 5; }, false},
        {"as a hand ends that leaves both with chips",
         [](const TableSession& t) { return t.phase().kind == PhaseKind::handOver; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = make(GameMode::cash(2), {remote("A", "pa", 100), remote("B", "pb", 100)}, true);
        TableSession* session = table.get();
        // The callback is stored in the session it stops, so it holds a plain pointer to it; the
        // table outlives each use because both belong to the same pass of the loop.
        session->onState = [session, &c](const std::string&, const TableState&) {
            if (c.stopWhen(*session)) session->stop();
        };
        table->start();
        // One fold ends a heads-up hand with chips left on both sides, so a next deal would
        // follow. Two shoves lead into a runout instead.
        while (table->hand()->toAct)
            table->applyAction(c.settled ? PokerAction::fold() : PokerAction::raise(1'000'000));
        clock.advance(60);
        EXPECT_EQ(table->handNumber(), 1);
        // The minute has passed without a second hand, and no task may remain that could wake the
        // stopped table later.
        EXPECT_FALSE(table->taskPending());
        EXPECT_EQ(table->winners().empty(), !c.settled);
        if (!c.settled) {
            EXPECT_EQ(table->phase().kind, PhaseKind::runout);
            EXPECT_EQ(table->players()[0].stack, 100);
            EXPECT_EQ(table->players()[1].stack, 100);
        }
    }
}

// The wait before a computer decision, by pace, watch speed and who is in the hand.
TEST_F(TableSessionTest, ComputerThinkTimeFollowsPaceWatchSpeedAndPeople) {
    struct Case {
        const char* name;
        SettingsStore::Speed speed;
        std::optional<WatchPlay::Speed> watch;
        PokerVariant variant;
        int players;
        // Dealing time is the number of hole cards times a time per card, plus a pause that
        // depends on the pace, plus 0.4. For six Hold'em seats at normal pace that is 12 × 0.07 +
        // 0.45 + 0.4 = 1.69 seconds.
        double dealWait;      // before the first decision
        double thinkingBase;  // × 0.8 … 1.25, ÷ the watch factor
        double factor;
    };
    const std::vector<Case> cases{
        {"watched normal", SettingsStore::Speed::normal, WatchPlay::Speed::normal, PokerVariant::holdem, 6,
         12 * 0.07 + 0.45 + 0.4, 0.85, 1},
        {"watched turbo slow", SettingsStore::Speed::slow, WatchPlay::Speed::turbo, PokerVariant::holdem, 6,
         12 * 0.1 + 0.6 + 0.4, 1.5, 4},
        {"omaha fast", SettingsStore::Speed::fast, WatchPlay::Speed::normal, PokerVariant::omaha, 4,
         16 * 0.035 + 0.2 + 0.4, 0.3, 1},
        {"fast watch", SettingsStore::Speed::fast, WatchPlay::Speed::fast, PokerVariant::holdem, 3,
         6 * 0.035 + 0.2 + 0.4, 0.3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setSpeedValue(c.speed);
        WatchPlay watch;
        watch.setSpeed(*c.watch);
        std::vector<Player> players;
        for (int i = 0; i < c.players; ++i) players.push_back(bot(i));
        auto table = make(GameMode::cash(c.players, c.variant), players);
        table->setWatch(&watch);
        table->start();
        const double first = clock.nextDueIn();
        // The watch factor divides the thinking time but not the dealing time. In the turbo case
        // the first decision comes after 2.2 + 1.5 × 0.8 / 4 = 2.5 seconds at the earliest and 2.2
        // + 1.5 × 1.25 / 4, about 2.67, at the latest.
        EXPECT_GE(first, c.dealWait + c.thinkingBase * 0.8 / c.factor - 1e-6);
        EXPECT_LE(first, c.dealWait + c.thinkingBase * 1.25 / c.factor + 1e-6);
        // Runs the first decision alone, so that the next wait is thinking time with nothing else
        // in it.
        clock.runNext();
        const double second = clock.nextDueIn();  // no deal wait any more
        EXPECT_GE(second, c.thinkingBase * 0.8 / c.factor - 1e-6);
        EXPECT_LE(second, c.thinkingBase * 1.25 / c.factor + 1e-6);
    }
}

TEST_F(TableSessionTest, UnpacedComputerDecisionsFollowAfterATenthAndAHalf) {
    // The slow pace is set on purpose: were it still used, the waits would be far longer than 0.12
    // seconds.
    settings.setSpeedValue(SettingsStore::Speed::slow);
    // No person at all (a hosted table whose guests all left, say): every
    // decision of the first hand, at least the three folds or calls before the
    // big blind's turn.
    auto table = make(GameMode::sitAndGo(4), {bot(0), bot(1), bot(2), bot(3)});
    table->start();
    int decisions = 0;
    // The hand number is part of the condition because the next hand might begin within the loop
    // and would be counted too.
    while (table->handNumber() == 1 && table->phase().kind == PhaseKind::waiting) {
        EXPECT_NEAR(clock.nextDueIn(), 0.12, 1e-6);
        ASSERT_TRUE(clock.runNext());
        ++decisions;
    }
    EXPECT_GE(decisions, 3);

    // A solo table once the local player folded before the flop with two
    // computer players still able to bet: the hand goes on at the quick pace.
    auto solo = TableSession::makeSolo(GameMode::cash(4), 21, services());
    solo->start();
    // Folds the local player's hands until one comes up where it is still before the flop and at
    // least two computers can bet. That turn is left open for the fold after the loop. Seat 0 is
    // the local player, so the count starts at the second seat.
    ASSERT_TRUE(runUntil([&] {
        if (solo->phase().kind != PhaseKind::humanTurn) return false;
        const HoldemHand& hand = *solo->hand();
        const auto others = std::count_if(hand.seats.begin() + 1, hand.seats.end(),
                                          [](const Seat& seat) { return seat.canAct(); });
        if (hand.street == Street::preflop && others >= 2) return true;
        solo->act(PokerAction::fold());
        return false;
    }));
    solo->act(PokerAction::fold());
    ASSERT_EQ(solo->phase().kind, PhaseKind::waiting);
    EXPECT_NEAR(clock.nextDueIn(), 0.12, 1e-6);
}

// The blinds rise every `handsPerLevel` hands at a sit-and-go; the count
// shown includes the hand being played.
TEST_F(TableSessionTest, HandsUntilTheBlindsRiseCountDownToOneThenTheLevelRises) {
    WatchPlay watch;
    watch.setSpeed(WatchPlay::Speed::turbo);
    auto table = make(GameMode::sitAndGo(6, TournamentStructure::turbo),
                      {bot(0), bot(1), bot(2), bot(3), bot(4), bot(5)});
    table->setWatch(&watch);
    table->start();
    std::map<int, int> shown;
    std::map<int, std::int64_t> bigBlinds;
    ASSERT_TRUE(runUntil([&] {
        // Each step overwrites the entry for the current hand, so the maps end up with one count
        // and one big blind per hand number, up to the first sight of hand 6.
        shown[table->handNumber()] = table->state().handsUntilBlinds;
        bigBlinds[table->handNumber()] = table->state().bigBlind;
        return table->handNumber() == 6;
    }));
    // A turbo level lasts five hands. Hand 1 shows 5 because it counts itself, hand 5 shows 1 as
    // the last at 10/20, and hand 6 opens the next level with 5 again.
    EXPECT_EQ(shown, (std::map<int, int>{{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}, {6, 5}}));
    EXPECT_EQ(bigBlinds[5], 20);
    EXPECT_EQ(bigBlinds[6], 30);

    // Every structure, from a table resumed after `saved` hands.
    struct Case {
        TournamentStructure structure;
        std::int64_t saved;
        int shows;
        std::int64_t small, big;
    };
    // The pairs sit on both sides of a rise. After 7 standard hands the eighth is the last of its
    // level and shows 1 at 10/20; after 8 hands the ninth starts a level of eight at 15/30. A
    // jackpot level lasts three hands, so after 5 the sixth ends the second level.
    const Case cases[] = {
        {TournamentStructure::standard, 7, 1, 10, 20},  {TournamentStructure::standard, 8, 8, 15, 30},
        {TournamentStructure::deep, 9, 1, 10, 20},      {TournamentStructure::deep, 10, 10, 15, 30},
        {TournamentStructure::jackpot, 5, 1, 15, 30},   {TournamentStructure::jackpot, 6, 3, 25, 50},
        {TournamentStructure::turbo, 14, 1, 25, 50},    {TournamentStructure::turbo, 15, 5, 50, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.structure)) + " after hand " + std::to_string(c.saved));
        SavedPokerGame game;
        game.mode = GameMode::sitAndGo(2, c.structure);
        game.seats = {SavedPokerSeat{"You", SavedPokerSeat::Role::local, 1000, std::nullopt, 0, 0.5, 0.1, std::nullopt},
                      SavedPokerSeat{"Mei", SavedPokerSeat::Role::bot, 1000, std::nullopt, 0, 0.5, 0.1, std::nullopt}};
        game.handNumber = c.saved;
        auto resumed = TableSession::resume(game, services());
        ASSERT_TRUE(resumed);
        resumed->start();
        EXPECT_EQ(resumed->state().handNumber, c.saved + 1);
        EXPECT_EQ(resumed->state().handsUntilBlinds, c.shows);
        EXPECT_EQ(resumed->state().smallBlind, c.small);
        EXPECT_EQ(resumed->state().bigBlind, c.big);
        // All tables here share the test's clock, so each one is stopped before the next case
        // starts.
        resumed->stop();
    }

    // A cash table shows no count.
    auto cash = make(GameMode::cash(3), {local(), bot(1), bot(2)});
    cash->start();
    // Cash blinds do not rise, and 0 stands for having no count to show.
    EXPECT_EQ(cash->state().handsUntilBlinds, 0);
}

// Seats without chips keep their places but never get the button.
TEST_F(TableSessionTest, TheButtonSkipsSeatsWithoutChips) {
    SavedPokerGame game;
    game.mode = GameMode::sitAndGo(6);
    const auto seat = [](const char* name, SavedPokerSeat::Role role, std::int64_t stack,
                         std::optional<std::int64_t> place) {
        return SavedPokerSeat{name, role, stack, place, 0, 0.5, 0.1, std::nullopt};
    };
    using Role = SavedPokerSeat::Role;
    // Only seats 0 and 3 still have chips, 4,500 each. The other four carry the places 6 to 3, and
    // the placed count of 4 set below has to agree with them.
    game.seats = {seat("You", Role::local, 4500, std::nullopt), seat("Ana", Role::bot, 0, 6),
                  seat("Bo", Role::bot, 0, 5),                  seat("Cy", Role::bot, 4500, std::nullopt),
                  seat("Di", Role::bot, 0, 4),                  seat("Ed", Role::bot, 0, 3)};
    game.placed = 4;
    game.button = 3;
    game.handNumber = 12;
    auto table = TableSession::resume(game, services());
    ASSERT_TRUE(table);
    table->start();
    ASSERT_TRUE(table->hand());
    // From seat 3 the button would come to 4 and then 5; both are out, so it goes round to 0. The
    // table, the hand and the published state must all name the same seat.
    EXPECT_EQ(table->button(), 0);
    EXPECT_EQ(table->hand()->button, 0);
    EXPECT_EQ(table->state().button, 0);
    EXPECT_EQ(table->hand()->smallBlindSeat, 0);  // heads-up the button posts the small blind

    ASSERT_TRUE(runUntil([&] {
        if (table->phase().kind == PhaseKind::humanTurn) table->act(PokerAction::fold());
        return table->phase().kind == PhaseKind::handOver;
    }));
    table->dealNow();
    // The saved game had 12 hands, the start dealt the 13th, and this is the 14th. The button now
    // passes over the empty seats 1 and 2 to seat 3.
    EXPECT_EQ(table->handNumber(), 14);
    EXPECT_EQ(table->hand()->button, 3);
    EXPECT_EQ(table->hand()->smallBlindSeat, 3);
}

// Short Deck takes an ante of the small blind from every seat dealt in;
// Hold'em and Omaha take none.
TEST_F(TableSessionTest, OnlyShortDeckTakesAnAnteOfTheSmallBlindFromEverySeatDealtIn) {
    struct Case {
        const char* name;
        GameMode mode;
        std::int64_t ante;
    };
    const Case cases[] = {
        {"short deck sit-and-go", GameMode::sitAndGo(4, TournamentStructure::standard, PokerVariant::shortDeck), 10},
        {"short deck cash", GameMode::cash(4, PokerVariant::shortDeck), 5},
        {"hold'em", GameMode::cash(4), 0},
        {"omaha", GameMode::sitAndGo(4, TournamentStructure::standard, PokerVariant::omaha), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A tournament seat begins with the stack its mode prescribes, a cash seat here with
        // 1,000.
        const std::int64_t stack = c.mode.isCash() ? 1000 : c.mode.startingChips();
        // Ana has no chips: she keeps her seat but is not dealt in.
        auto table = make(c.mode, {local("You", stack), remote("Ana", "pa", 0), bot(2, stack), bot(3, stack)}, true);
        table->start();
        ASSERT_TRUE(table->hand());
        const HoldemHand& hand = *table->hand();
        EXPECT_EQ(hand.ante, c.ante);
        EXPECT_EQ(table->state().ante, c.ante);
        EXPECT_EQ(hand.seats[1].committed, 0);
        std::int64_t pot = 0;
        for (int i : {0, 2, 3}) {
            const Seat& seat = hand.seats[static_cast<std::size_t>(i)];
            // The ante counts towards what a seat has put in but not towards its bet, so it does
            // not lower the price to call.
            EXPECT_EQ(seat.committed, c.ante + seat.bet) << "seat " << i;
            pot += seat.committed;
        }
        // Three seats are dealt in, so the Short Deck tournament starts with 3 × 10 + 10 + 20 = 60
        // in the pot. An ante taken from the seat without chips would show up as a surplus.
        EXPECT_EQ(pot, 3 * c.ante + hand.smallBlind + hand.bigBlind);
        table->stop();
    }
}

// A stacked deck deals its cards first: the hole cards round by round from
// the first seat after the button that is dealt in, then the board. Cards the
// deck lacks and repeats are skipped; the hand after is shuffled again.
TEST_F(TableSessionTest, AStackedDeckDealsItsCardsFirstForOneHand) {
    struct Case {
        const char* name;
        PokerVariant variant;
        const char* stacked;
        const char* dealt;  // the cards that are dealt first, in order
    };
    const Case cases[] = {
        {"hold'em, a repeat", PokerVariant::holdem, "As Kd Ah As Qc Jd 7h Ac Kc 7c 7s 2h",
         "As Kd Ah Qc Jd 7h Ac Kc 7c 7s 2h"},
        {"short deck, a two", PokerVariant::shortDeck, "As Kd 2h Ah Qc Jd 7h Ac Kc 7c 7s 6h",
         "As Kd Ah Qc Jd 7h Ac Kc 7c 7s 6h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bo has no chips: he is not dealt in.
        auto table = make(GameMode::cash(4, c.variant),
                          {remote("Al", "pa"), remote("Bo", "pb", 0), remote("Cy", "pc"), remote("Di", "pd")}, true);
        // The stacked cards apply to the next deal, so they have to be set before the start, which
        // deals the first hand.
        table->stackNextDeck(Card::parseList(c.stacked));
        table->start();
        ASSERT_TRUE(table->hand());
        // Everyone checks or calls to the showdown.
        while (table->hand() && !table->hand()->isOver()) table->applyAction(PokerAction::call());
        const HoldemHand& hand = *table->hand();
        std::vector<int> order;
        // Rebuilds the order of dealing from the button, whose seat is not fixed by the test. Seat
        // 1 has no chips and is passed over: with the button at 0 the order is 2, 3, 0.
        for (int step = 1; step <= 4; ++step) {
            const int seat = (hand.button + step) % 4;
            if (seat != 1) order.push_back(seat);
        }
        const std::vector<Card> dealt = Card::parseList(c.dealt);
        ASSERT_EQ(dealt.size(), 11u);
        for (std::size_t i = 0; i < order.size(); ++i) {
            const Seat& seat = hand.seats[static_cast<std::size_t>(order[i])];
            // Cards go round one at a time. With three seats, the one at position i gets card i in
            // the first round and card i + 3 in the second, so the first seat holds dealt cards 0
            // and 3.
            EXPECT_EQ(seat.hole, (std::vector<Card>{dealt[i], dealt[i + 3]})) << "seat " << order[i];
        }
        EXPECT_TRUE(hand.seats[1].hole.empty());
        EXPECT_EQ(hand.board, std::vector<Card>(dealt.begin() + 6, dealt.end()));
        // Six hole cards and five for the board are gone, 11 in all. The board follows the hole
        // cards directly, with no card burnt between the streets.
        EXPECT_EQ(hand.deck.cards.size(), variantDeck(c.variant).size() - 11);

        const auto holes = [&] {
            std::vector<Card> all;
            for (const Seat& seat : table->hand()->seats) all.insert(all.end(), seat.hole.begin(), seat.hole.end());
            // Sorting makes this a comparison of cards only. The button moves between hands, so
            // the same cards dealt again could lie at other seats and look new.
            std::sort(all.begin(), all.end(), [](const Card& a, const Card& b) { return a.label() < b.label(); });
            return all;
        };
        const std::vector<Card> first = holes();
        clock.advance(5.0);  // the next hand
        ASSERT_EQ(table->handNumber(), 2);
        EXPECT_NE(holes(), first);
        table->stop();
    }
}

TEST_F(TableSessionTest, LocalActionOutOfTurnChangesNothing) {
    auto table = make(GameMode::cash(3), {local(), remote("Ana", "pa"), bot(2)}, true);
    table->start();
    ASSERT_TRUE(runUntil([&] { return table->phase() == TableSession::Phase::waiting(1); }));
    // A full copy, because the hand inside the table is the very thing that must not change.
    const HoldemHand before = *table->hand();
    int published = 0;
    QObject::connect(table.get(), &TableSession::stateChanged, [&] { ++published; });
    table->act(PokerAction::raise(500));
    EXPECT_EQ(table->hand()->events, before.events);
    // Even a publication without a change would count as a reaction, so the refused action must
    // stay silent too.
    EXPECT_EQ(published, 0);
}

// Heads-up, the local player against a guest whose moves the test makes: the
// guest raises twice before the flop, the local player raises once and then
// calls, and both check the flop. Every decision shows advice for its own
// street and price, to the local player and to the guest alike.
TEST_F(TableSessionTest, TheCoachAdvisesAgainOnEachStreetAndAtEachPrice) {
    auto table = make(GameMode::cash(2), {local(), remote("Ana", "pa")}, true);
    // Keeps the latest state sent to each guest, so the test can read what the guest was shown and
    // not only the host's state.
    StateSink sink;
    sink.attach(*table);
    table->start();
    struct Decision {
        std::size_t board;
        std::int64_t toCall;
        CoachAdvice advice;
    };
    std::vector<Decision> mine;
    int guestRaises = 0;
    bool raised = false;
    // Covers the first hand only and a few local decisions; the check inside the loop leaves as
    // soon as a fourth board card is out.
    while (table->handNumber() == 1 && mine.size() < 4) {
        ASSERT_TRUE(runUntil([&] {
            return table->isSeatsTurn(0) || table->isSeatsTurn(1) || table->phase().kind == PhaseKind::handOver;
        }));
        if (table->phase().kind == PhaseKind::handOver || table->hand()->board.size() > 3) break;
        const HoldemHand& hand = *table->hand();
        const bool preflop = hand.board.empty();
        if (table->isSeatsTurn(1)) {
            const TableState& guest = sink.last["pa"];
            ASSERT_TRUE(guest.options && guest.coach);
            // The advice in the state must equal advice computed anew from the hand as it stands.
            // Advice kept from an earlier street or price would differ here.
            EXPECT_EQ(*guest.coach, CoachAdvice::forSeat(hand, 1));
            if (preflop && guestRaises < 2) {
                ++guestRaises;
                table->applyAction(PokerAction::raise(guest.options->minRaiseTo));
            } else {
                table->applyAction(guest.options->canCheck ? PokerAction::check() : PokerAction::call());
            }
            continue;
        }
        const TableState& s = table->state();
        ASSERT_TRUE(s.options && s.coach);
        EXPECT_EQ(*s.coach, CoachAdvice::forSeat(hand, 0)) << "decision " << mine.size();
        // The figures are copied before acting, since the action moves the hand on to its next
        // decision.
        mine.push_back({hand.board.size(), s.options->callAmount, *s.coach});
        // Whichever seat opens, the local player decides twice before the flop: a raise first,
        // then a call of the guest's reraise. That gives two decisions with different prices to
        // compare.
        if (preflop && !raised) {
            raised = true;
            table->act(PokerAction::raise(s.options->minRaiseTo));
        } else {
            table->act(s.options->canCheck ? PokerAction::check() : PokerAction::call());
        }
    }
    // Two prices before the flop, then a free check on it.
    ASSERT_GE(mine.size(), 3u);
    EXPECT_EQ(mine[0].board, 0u);
    EXPECT_EQ(mine[1].board, 0u);
    EXPECT_NE(mine[0].advice.potOdds, mine[1].advice.potOdds);
    const Decision& flop = mine.back();
    EXPECT_EQ(flop.board, 3u);
    EXPECT_EQ(flop.toCall, 0);
    // Nothing has to be paid to stay in, so the odds are 0 and the advice must not speak of
    // folding.
    EXPECT_EQ(flop.advice.potOdds, 0.0);
    EXPECT_NE(flop.advice.handName, mine[0].advice.handName);
    EXPECT_EQ(flop.advice.suggestion.find("Folding"), std::string::npos);
}

TEST_F(TableSessionTest, DealNowOnlyBetweenHands) {
    auto table = make(GameMode::cash(2), {remote("A", "pa"), remote("B", "pb")}, true);
    table->start();
    // A request during a hand would otherwise throw away the hand and its bets.
    table->dealNow();  // during a hand: ignored
    EXPECT_EQ(table->handNumber(), 1);
    table->applyAction(PokerAction::fold());
    ASSERT_EQ(table->phase().kind, PhaseKind::handOver);
    ASSERT_TRUE(table->nextDealAt());
    EXPECT_NEAR(*table->nextDealAt() - clock.now(), 5.0, 1e-6);
    table->dealNow();
    EXPECT_EQ(table->handNumber(), 2);
    // Dealing early has to cancel the timer set when the hand ended. If it stayed, it would fire
    // after these five seconds and deal over the hand in progress.
    clock.advance(5.0);  // the cancelled deal does not deal a third hand
    EXPECT_EQ(table->handNumber(), 2);
}

TEST_F(TableSessionTest, RematchGivesStartingStacksAndCountsFromOne) {
    auto table = make(GameMode::cash(2), {remote("A", "pa"), remote("B", "pb")}, true);
    table->start();
    table->applyAction(PokerAction::fold());
    table->dealNow();
    // Read after the second deal, so the check at the end shows that a rematch moves the button on
    // by one seat and does not set it back or draw it afresh.
    const int button = table->button();
    table->restartGame();
    EXPECT_EQ(table->handNumber(), 1);
    // The blinds are already posted, so stack and committed chips together must make up the
    // starting 1,000, whatever the two earlier hands cost.
    EXPECT_EQ(table->hand()->seats[0].stack + table->hand()->seats[0].committed, 1000);
    EXPECT_EQ(table->hand()->seats[1].stack + table->hand()->seats[1].committed, 1000);
    EXPECT_EQ(table->button(), (button + 1) % 2);
}

TEST_F(TableSessionTest, LogKeepsTwoHundredLinesAndStatesCarrySixty) {
    auto table = make(GameMode::cash(2), {remote("A", "pa"), remote("B", "pb")}, true);
    table->start();
    // Every fold ends a heads-up hand, and eighty hands write more lines than the log keeps, so
    // the oldest ones have to be dropped.
    for (int i = 0; i < 80; ++i) {
        table->applyAction(PokerAction::fold());
        table->dealNow();
    }
    EXPECT_EQ(table->log().size(), 200u);
    const auto& log = table->state().log;
    ASSERT_EQ(log.size(), 60u);
    EXPECT_EQ(log.back(), table->log().back());
    // The state carries the newest lines, not the oldest: the last 60 of 200 begin at index 140.
    EXPECT_EQ(log.front(), table->log()[140]);
}

}  // namespace
}  // namespace zv::testing

namespace zv::testing {
namespace {

using TableSettlementTest = SessionFixture;

// Three people all-in at a sit-and-go of three; seeds are tried until the big
// stack wins both others out in one hand.
TEST_F(TableSettlementTest, PlayersBustedInOneHandArePlacedByTheirStartingStacks) {
    bool seen = false;
    // The test cannot choose who wins, so it tries seeds and skips those with another outcome. The
    // flag makes sure that the checks ran at least once.
    for (std::uint64_t seed = 1; seed < 200 && !seen; ++seed) {
        auto table = make(GameMode::sitAndGo(3), {remote("A", "pa", 300), remote("B", "pb", 120), remote("C", "pc", 1000)},
                          true, seed);
        table->start();
        while (table->hand()->toAct) table->applyAction(PokerAction::raise(1'000'000));
        runUntil([&] { return table->phase().kind != PhaseKind::runout; });
        // 300 + 120 + 1,000 = 1,420: only when C holds all of it did both others go out in this
        // one hand.
        if (table->players()[2].stack != 1420) continue;
        seen = true;
        EXPECT_EQ(table->players()[1].place, 3);  // fewer chips at the start: worse place
        EXPECT_EQ(table->players()[0].place, 2);
        EXPECT_EQ(table->players()[2].place, 1);
        const auto& log = table->log();
        // Guards the index two from the end, which would wrap round with a shorter log.
        ASSERT_GE(log.size(), 2u);
        // The worse place is logged first, so the lines read in the order of finishing.
        EXPECT_EQ(log[log.size() - 2], "B finishes 3rd");
        EXPECT_EQ(log.back(), "A finishes 2nd");
        EXPECT_EQ(table->phase().kind, PhaseKind::gameOver);
        EXPECT_EQ(stats.stats().tournamentsPlayed, 0);  // no local player
    }
    EXPECT_TRUE(seen);
}

// The host busts while a guest still has chips: the game goes on, and the
// host's tournament is recorded once.
TEST_F(TableSettlementTest, MultiplayerSitAndGoGoesOnAfterTheHostBusts) {
    bool seen = false;
    for (std::uint64_t seed = 1; seed < 200 && !seen; ++seed) {
        auto table = make(GameMode::sitAndGo(3), {local("You", 100), remote("B", "pb", 1000), bot(2, 1000)}, true, seed);
        table->start();
        // The host shoves, the guest calls; the computer plays as it likes.
        runUntil([&] {
            if (table->phase().kind == PhaseKind::humanTurn) table->act(PokerAction::raise(1'000'000));
            if (table->phase() == TableSession::Phase::waiting(1)) table->applyAction(PokerAction::call());
            return table->phase().kind == PhaseKind::handOver || table->phase().kind == PhaseKind::gameOver;
        });
        // The host may win the all-in; such a seed says nothing about going on without the host
        // and is passed over.
        if (table->players()[0].stack != 0) continue;
        seen = true;
        EXPECT_EQ(table->players()[0].place, 3);
        // Between hands, not game over: with two players still holding chips the tournament
        // continues, although the local player's part in it is recorded.
        EXPECT_EQ(table->phase().kind, PhaseKind::handOver);
        EXPECT_EQ(stats.stats().tournamentsPlayed, 1);
        EXPECT_EQ(table->state().myPlace, 3);
        table->dealNow();
        EXPECT_EQ(table->hand()->seats[0].inHand, false);
        // Plays one more hand without the host, the guest folding at each turn, to show that its
        // end does not record the host's tournament a second time.
        runUntil([&] {
            if (table->phase() == TableSession::Phase::waiting(1)) table->applyAction(PokerAction::fold());
            return table->phase().kind == PhaseKind::handOver;
        });
        EXPECT_EQ(stats.stats().tournamentsPlayed, 1);
    }
    EXPECT_TRUE(seen);
}

TEST_F(TableSettlementTest, ComputerPlayersReactToBigPotsWithTheirCodes) {
    WatchPlay watch;
    watch.setSpeed(WatchPlay::Speed::turbo);
    auto table = make(GameMode::cash(4), {bot(0), bot(1), bot(2), bot(3)});
    table->setWatch(&watch);
    table->start();
    std::vector<std::int64_t> codes;
    std::int64_t lastSeq = 0;
    QObject::connect(table.get(), &TableSession::stateChanged, [&] {
        const auto& emote = table->state().emote;
        // The same reaction stays in the state over several publications. Its sequence number
        // tells a new one from a repeat, so each is collected once.
        if (emote && emote->seq != lastSeq) {
            lastSeq = emote->seq;
            codes.push_back(emote->code);
        }
    });
    runUntil([&] { return table->handNumber() > 60; }, 200000);
    // With no reaction at all the loop below would pass without checking anything.
    ASSERT_FALSE(codes.empty());
    for (std::int64_t code : codes) {
        // The accepted codes are 1 to 6, 8 and 10; any other number means that a computer player
        // sent a reaction outside its set.
        EXPECT_TRUE(code == 3 || code == 5 || code == 6 || code == 10 || code == 2 || code == 4 || code == 8 ||
                    code == 1)
            << code;
    }
}

}  // namespace
}  // namespace zv::testing
