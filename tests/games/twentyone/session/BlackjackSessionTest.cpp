// A solo Twenty-One table and a watched one on the manual clock: the pace of
// a round at every speed, many rounds played by the advice with the chips,
// the record, the XP and the replay adding up, and a watched table that plays
// by itself on chips of its own.
#include "BlackjackFixture.h"

#include "games/twentyone/BlackjackRoundView.h"

#include <algorithm>
#include <cmath>

namespace zv::testing {
namespace {

using Stage = BlackjackSession::Stage;
using twentyone::BJAction;

// Slack around a due time. A pace check moves the clock to a hair before the moment, where nothing
// may have changed, and then to a hair after it, where the step must be done; landing exactly on
// the moment would leave the result to floating-point rounding.
constexpr double kTiny = 1e-4;

// Net of seat 1, the person's seat at a solo table. round() can be empty, as it is after takeSeat,
// so call this only once a round exists.
std::int64_t settledNet(const BlackjackSession& table) { return table.round()->seatNet(1); }

// ---- Solo -------------------------------------------------------------------

using SoloTable = BlackjackFixture;

TEST_F(SoloTable, CreationSeatsThePersonInTheMiddleBetweenTwoReadyComputerPlayers) {
    auto table = solo();
    EXPECT_EQ(table->names()[1], "Ann");
    EXPECT_EQ(table->seatIsBot(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(table->readyFlags(), (std::vector<bool>{true, false, true}));
    const auto& bots = table->botBets();
    // The two computer players draw from different stakes: seat 0 from 25, 50 and 100, seat 2 from
    // 10, 25 and 50.
    EXPECT_TRUE(bots[0] == 25 || bots[0] == 50 || bots[0] == 100) << bots[0];
    EXPECT_TRUE(bots[2] == 10 || bots[2] == 25 || bots[2] == 50) << bots[2];
    EXPECT_EQ(table->bets(), (std::vector<std::int64_t>{bots[0], 0, bots[2]}));
    EXPECT_EQ(table->bet(), 25);
    EXPECT_EQ(table->stage(), Stage::betting);
    EXPECT_EQ(table->cardsLeft(), 312);
    table->start();
    ASSERT_TRUE(table->dealerLine().has_value());
    EXPECT_EQ(*table->dealerLine(), "Place your bet.");
    clock.advance(BlackjackSession::kLineSeconds);
    EXPECT_FALSE(table->dealerLine().has_value());
}

// Every pause of the round, at each speed setting.
TEST_F(SoloTable, TheOpeningDealAndTheDealerKeepTheirPaceAtEverySpeed) {
    struct Case {
        SettingsStore::Speed speed;
        double factor;
    };
    // The factor stretches every wait below: a card takes 0.24 s at normal speed, 0.336 s at slow
    // and 0.132 s at fast.
    for (const Case c : {Case{SettingsStore::Speed::slow, 1.4}, Case{SettingsStore::Speed::normal, 1.0},
                         Case{SettingsStore::Speed::fast, 0.55}}) {
        SCOPED_TRACE(static_cast<int>(c.speed));
        me.settings.setSpeedValue(c.speed);
        me.settings.setSoloClock(0);
        auto table = solo(5);
        table->start();
        table->placeBet();
        ASSERT_EQ(table->stage(), Stage::dealing);
        EXPECT_EQ(table->staked(), 25);
        EXPECT_EQ(me.chips.chips(), 975);
        // Two passes over the three seats, with -1 for the dealer at the end of each.
        const auto& order = table->round()->dealOrder;
        ASSERT_EQ(order, (std::vector<std::int64_t>{0, 1, 2, -1, 0, 1, 2, -1}));
        const double card = 0.24 * c.factor;
        const double dealt = clock.now();
        // Card k lands k card times after the deal, measured from the start rather than from the
        // card before, so an error in one wait cannot hide in the next. At normal speed card 3 is
        // due at 0.72 s.
        for (std::int64_t k = 1; k <= 8; ++k) {
            advanceTo(dealt + static_cast<double>(k) * card - kTiny);
            EXPECT_EQ(table->dealt(), k - 1);
            advanceTo(dealt + static_cast<double>(k) * card + kTiny);
            EXPECT_EQ(table->dealt(), k);
        }
        // The eighth card is followed by one more wait of 0.3 s before the deal is over, 2.22 s in
        // all at normal speed.
        advanceTo(dealt + 8 * card + 0.3 * c.factor - kTiny);
        EXPECT_EQ(table->stage(), Stage::dealing);
        advanceTo(dealt + 8 * card + 0.3 * c.factor + kTiny);
        EXPECT_NE(table->stage(), Stage::dealing);
        // Stand through every turn of ours; the computer thinks 0.9 s.
        ASSERT_TRUE(runUntil([&] {
            if (table->insuranceOffered()) table->answerInsurance(false);
            if (table->isMyTurn()) {
                EXPECT_FALSE(table->humanAct(BJAction::stand).has_value());
            }
            // The dealer's stage is not certain: a round can settle without it, so the wait ends
            // on either and the dealer's pace is checked only if that stage came.
            return table->stage() == Stage::dealer || table->stage() == Stage::settled;
        }));
        if (table->stage() == Stage::dealer) {
            // The clock still stands at the moment the dealer's stage began, because the wait
            // above stopped as soon as it saw it. From there the hole card takes 0.5 s, a drawn
            // card 0.7 s and the final pause 0.5 s. With four cards at normal speed that is 0.5,
            // 1.2 and 1.9 s, then settled at 2.4 s.
            const double turned = clock.now() + 0.5 * c.factor;
            const std::size_t cards = table->round()->dealer.size();
            advanceTo(turned - kTiny);
            EXPECT_EQ(table->dealerShown(), 1);
            advanceTo(turned + kTiny);
            EXPECT_EQ(table->dealerShown(), 2);
            for (std::size_t shown = 3; shown <= cards; ++shown) {
                const double at = turned + 0.7 * c.factor * static_cast<double>(shown - 2);
                advanceTo(at - kTiny);
                EXPECT_EQ(table->dealerShown(), static_cast<std::int64_t>(shown - 1));
                advanceTo(at + kTiny);
                EXPECT_EQ(table->dealerShown(), static_cast<std::int64_t>(shown));
            }
            const double narrated = turned + 0.7 * c.factor * static_cast<double>(cards - 2) + 0.5 * c.factor;
            advanceTo(narrated - kTiny);
            EXPECT_EQ(table->stage(), Stage::dealer);
            advanceTo(narrated + kTiny);
        }
        EXPECT_EQ(table->stage(), Stage::settled);
        table->stop();
        // The chips go back to 1000 for the next speed, whose check of 975 depends on it.
        me.chips.reset();
    }
}

TEST_F(SoloTable, AComputerPlayerThinksNineTenthsOfASecondScaledByTheSpeed) {
    me.settings.setSpeedValue(SettingsStore::Speed::slow);
    // A fixed seed does not promise that seat 0 acts first: insurance or a natural can come before
    // it. Seeds are tried until one fits, and running out of them fails the test instead of
    // passing it unchecked.
    for (std::uint64_t seed = 1; seed < 60; ++seed) {
        auto table = solo(seed);
        table->start();
        table->placeBet();
        const double firstTurn = clock.now() + 8 * 0.24 * 1.4 + 0.3 * 1.4;
        advanceTo(firstTurn + kTiny);
        if (table->stage() != Stage::playing || table->round()->phase.seat != 0) {
            table->stop();
            me.chips.reset();
            continue;
        }
        const auto history = table->round()->history.size();
        // The thinking time is 0.9 x 1.4 = 1.26 s, and one single action must be in the history
        // after it.
        advanceTo(firstTurn + 0.9 * 1.4 - kTiny);
        EXPECT_EQ(table->round()->history.size(), history);
        advanceTo(firstTurn + 0.9 * 1.4 + kTiny);
        EXPECT_EQ(table->round()->history.size(), history + 1);
        return;
    }
    FAIL() << "no seed gave seat 0 the first turn";
}

TEST_F(SoloTable, TheStakeIsCappedByTheChipsAndTheTableLimit) {
    auto table = solo();
    table->start();
    // 25 + 480 would be 505; the table limit holds it at 500.
    table->addChips(480);
    EXPECT_EQ(table->bet(), 500);
    me.chips.setChips(30);
    table->clearBet();
    table->addChips(25);
    // The second 25 would make 50, but the chips allow 30.
    table->addChips(25);
    EXPECT_EQ(table->bet(), 30);
    table->clearBet();
    // A stake of 4 is too low to deal, so placeBet must leave both the stage and the chips as they
    // were.
    table->addChips(4);
    EXPECT_FALSE(table->canDeal());
    table->placeBet();
    EXPECT_EQ(table->stage(), Stage::betting);
    EXPECT_EQ(me.chips.chips(), 30);
    // With 4 chips left a refill is on offer; it brings back 1000 chips and the opening stake of
    // 25.
    me.chips.setChips(4);
    EXPECT_TRUE(table->canRefill());
    table->refillChips();
    EXPECT_EQ(me.chips.chips(), 1000);
    EXPECT_EQ(table->bet(), 25);
    EXPECT_FALSE(table->canRefill());
}

TEST_F(SoloTable, ManyRoundsByTheAdviceAddUpInChipsRecordXPAndOneReplay) {
    auto table = solo(3);
    table->start();
    std::int64_t rounds = 0;
    std::int64_t won = 0;
    std::int64_t points = 0;
    std::int64_t best = 0;
    std::int64_t chips = me.chips.chips();
    // Runs inside the signal, once the stake has been paid out: staked() is 0 and the person's
    // chips have already moved by the net. The running totals are kept here from the round alone,
    // to be compared later with what the record, the XP and the replay say.
    QObject::connect(table.get(), &BlackjackSession::roundSettled, [&](qint64) {
        const std::int64_t net = settledNet(*table);
        ++rounds;
        won += net > 0;
        points += net;
        best = std::max(best, net);
        chips += net;
        EXPECT_EQ(table->staked(), 0);
        EXPECT_EQ(me.chips.chips(), chips) << "round " << table->roundNumber();
        EXPECT_EQ(table->results(), table->round()->results(1));
    });
    bool insure = false;
    ASSERT_TRUE(runUntil([&] {
        if (table->insuranceOffered()) {
            insure = !insure;  // every other offer taken
            table->answerInsurance(insure);
        }
        if (table->canDeal()) {
            // addChips adds to the present stake, hence the clearBet before it. The stake runs
            // through 5, 15, 25 up to 65 and then starts over, capped if the chips are lower.
            table->clearBet();
            table->addChips(5 + 10 * (table->roundNumber() % 7));
            table->placeBet();
        }
        if (const auto advised = table->hint()) {
            // humanAct returns the reason when it refuses, for example a double or split the chips
            // cannot cover. Standing instead keeps the turn from hanging on advice that cannot be
            // followed.
            if (table->humanAct(*advised)) {
                EXPECT_FALSE(table->humanAct(BJAction::stand).has_value());
            }
        }
        // Checked last, so a bet may already be down for a further round; the totals below count
        // settled rounds.
        return rounds >= 60;
    }));
    const CardGameRecord record = me.record();
    EXPECT_EQ(record.played, 60);
    EXPECT_EQ(record.won, won);
    EXPECT_EQ(record.points, points);
    EXPECT_EQ(record.bestPoints, best);
    // A won round earns 10 XP and any other 3: with 25 wins of 60 that is 250 + 105 = 355, plus
    // the missions.
    EXPECT_EQ(me.progress.xp(), 10 * won + 3 * (60 - won) + me.missionXP());
    const auto logs = twentyone::listBlackjack(replays);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].rounds.size(), 60u);
}

TEST_F(SoloTable, ADoubleOrSplitTheChipsCannotCoverIsRefusedAndTheTurnGoesOn) {
    me.settings.setSoloClock(0);
    for (std::uint64_t seed = 1; seed < 400; ++seed) {
        auto table = solo(seed);
        table->start();
        table->placeBet();
        ASSERT_TRUE(runUntil([&] {
            if (table->insuranceOffered()) table->answerInsurance(false);
            return table->isMyTurn() || table->stage() == Stage::settled;
        }));
        const auto actions = table->myActions();
        if (!table->isMyTurn() || std::find(actions.begin(), actions.end(), BJAction::doubleDown) == actions.end()) {
            table->stop();
            me.chips.reset();
            continue;
        }
        // The 25 at stake is already taken from the chips, so doubling needs another 25: 20 is
        // short, 30 is enough and leaves 5.
        me.chips.setChips(20);
        EXPECT_EQ(table->humanAct(BJAction::doubleDown), std::optional<std::string>("Not enough chips to double."));
        EXPECT_EQ(table->notice(), std::optional<std::string>("Not enough chips to double."));
        EXPECT_TRUE(table->isMyTurn());
        EXPECT_EQ(table->staked(), 25);
        me.chips.setChips(30);
        EXPECT_FALSE(table->humanAct(BJAction::doubleDown).has_value());
        EXPECT_EQ(table->staked(), 50);
        EXPECT_EQ(me.chips.chips(), 5);
        // A doubled hand is finished. If the turn is still the person's, it must be on another
        // hand.
        EXPECT_FALSE(table->isMyTurn() && table->round()->phase.hand == 0);
        return;
    }
    FAIL() << "no seed offered a double";
}

TEST_F(SoloTable, ActionsOutOfTurnOrNotAllowedAreRefusedWithTheirReason) {
    auto table = solo();
    table->start();
    EXPECT_EQ(table->humanAct(BJAction::hit), std::optional<std::string>("Not your turn."));
    table->placeBet();
    ASSERT_TRUE(runUntil([&] {
        if (table->insuranceOffered()) table->answerInsurance(false);
        if (table->isMyTurn() && table->round()->seats[1].hands[0].cards.size() == 2) {
            EXPECT_FALSE(table->humanAct(BJAction::hit).has_value());
        }
        return (table->isMyTurn() && table->round()->seats[1].hands[0].cards.size() > 2) ||
               table->stage() == Stage::settled;
    }));
    // A natural, a bust or 21 can end the turn before this point, so the refusal is checked only
    // if the turn lasted.
    if (table->isMyTurn()) {
        EXPECT_EQ(table->humanAct(BJAction::surrender), std::optional<std::string>("That is not available now."));
    }
}

TEST_F(SoloTable, TheClockStandsForThePersonWithABanner) {
    me.settings.setSoloClock(5);
    for (std::uint64_t seed = 1; seed < 100; ++seed) {
        auto table = solo(seed);
        table->start();
        table->placeBet();
        ASSERT_TRUE(runUntil([&] { return table->isMyTurn() || table->stage() == Stage::settled; }));
        if (!table->isMyTurn()) {
            table->stop();
            me.chips.reset();
            continue;
        }
        ASSERT_TRUE(table->clock()->isRunning());
        // The size before the timeout is also the index of the next event, which must be a stand
        // of seat 1 on hand 0.
        const auto history = table->round()->history.size();
        const double started = clock.now();
        advanceTo(started + 5 - kTiny);
        EXPECT_TRUE(table->isMyTurn());
        advanceTo(started + 5 + kTiny);
        ASSERT_GT(table->round()->history.size(), history);
        EXPECT_EQ(table->round()->history[history], twentyone::BJEvent::act(1, 0, BJAction::stand));
        ASSERT_TRUE(table->banner().has_value());
        EXPECT_EQ(table->banner()->text, "Time's up · stand");
        return;
    }
    FAIL() << "no seed gave the person a turn";
}

// ---- Watched ----------------------------------------------------------------

using WatchedTable = BlackjackFixture;

TEST_F(WatchedTable, PlaysByItselfAtEachSpeedOnChipsOfItsOwn) {
    struct Case {
        WatchPlay::Speed speed;
        double factor;
    };
    me.chips.setChips(777);
    for (const Case c : {Case{WatchPlay::Speed::normal, 1}, Case{WatchPlay::Speed::fast, 2},
                         Case{WatchPlay::Speed::turbo, 4}}) {
        SCOPED_TRACE(static_cast<int>(c.speed));
        // What a previous watched table left behind is gone.
        watchPrefs->setInteger(QString::fromLatin1(CasinoStore::kChipsKey), 3);
        // The stored 3 chips are written before the table is made, so the 1000 read below shows
        // that creating it starts afresh.
        auto table = watched(static_cast<std::uint64_t>(c.factor));
        ASSERT_NE(table->watch(), nullptr);
        EXPECT_EQ(table->chips()->chips(), 1000);
        EXPECT_NE(table->chips(), &me.chips);
        EXPECT_EQ(table->seatIsBot(), (std::vector<bool>{true, true, true}));
        for (std::int64_t s = 0; s < 3; ++s) EXPECT_FALSE(table->isPersonSeat(s));
        table->watch()->setSpeed(c.speed);
        table->start();
        EXPECT_FALSE(table->dealerLine().has_value());
        // Here the factor divides: the first deal comes after 1.2 s at normal, 0.6 s at fast and
        // 0.3 s at turbo, and the first card 0.24, 0.12 or 0.06 s later.
        const double started = clock.now();
        advanceTo(started + 1.2 / c.factor - kTiny);
        EXPECT_EQ(table->roundNumber(), 0);
        advanceTo(started + 1.2 / c.factor + kTiny);
        ASSERT_EQ(table->roundNumber(), 1);
        EXPECT_EQ(table->stage(), Stage::dealing);
        advanceTo(started + (1.2 + 0.24) / c.factor - kTiny);
        EXPECT_EQ(table->dealt(), 0);
        advanceTo(started + (1.2 + 0.24) / c.factor + kTiny);
        EXPECT_EQ(table->dealt(), 1);
        for (std::int64_t number = 1; number <= 12; ++number) {
            ASSERT_TRUE(runUntil([&] { return table->roundNumber() == number && table->stage() == Stage::settled; }));
            for (std::int64_t s = 0; s < 3; ++s) {
                const std::int64_t bet = table->round()->wagers[static_cast<std::size_t>(s)];
                EXPECT_TRUE(bet == 10 || bet == 25 || bet == 50 || bet == 100) << bet;
            }
            EXPECT_FALSE(table->banner().has_value());  // nothing is won or lost here
            // The wait for the next deal is counted from the settlement, 6 s at normal speed and
            // 1.5 s at turbo.
            const double settledAt = clock.now();
            advanceTo(settledAt + 6.0 / c.factor - kTiny);
            EXPECT_EQ(table->roundNumber(), number);
            advanceTo(settledAt + 6.0 / c.factor + kTiny);
            EXPECT_EQ(table->roundNumber(), number + 1);
        }
        table->stop();
    }
    EXPECT_EQ(me.chips.chips(), 777);
    EXPECT_EQ(me.record(), CardGameRecord{});
    EXPECT_EQ(me.progress.xp(), 0);
    EXPECT_TRUE(twentyone::listBlackjack(replays).empty());
}

TEST_F(WatchedTable, PausingHoldsEveryStepAtItsNextPause) {
    auto table = watched();
    table->start();
    clock.advance(1.2);
    ASSERT_EQ(table->roundNumber(), 1);
    table->watch()->setPaused(true);
    // The card already on its way still lands; nothing after it.
    const std::int64_t dealt = table->dealt();
    clock.advance(30);
    EXPECT_LE(table->dealt(), dealt + 1);
    const std::int64_t held = table->dealt();
    clock.advance(30);
    EXPECT_EQ(table->dealt(), held);
    EXPECT_EQ(table->stage(), Stage::dealing);
    table->watch()->setPaused(false);
    clock.advance(1);
    EXPECT_GT(table->dealt(), held);
}

TEST_F(WatchedTable, TakingASeatTurnsItIntoASoloTableOnThePersonsOwnChips) {
    me.chips.setChips(20);
    auto table = watched();
    table->start();
    // Three seconds are past the first deal at 1.2 s, so there is a round for takeSeat to drop.
    clock.advance(3);
    ASSERT_EQ(table->roundNumber(), 1);
    table->takeSeat();
    EXPECT_EQ(table->watch(), nullptr);
    EXPECT_EQ(table->chips(), &me.chips);
    EXPECT_EQ(table->names()[1], "Ann");
    EXPECT_EQ(table->stage(), Stage::betting);
    EXPECT_FALSE(table->round().has_value());
    // The usual stake of 25 is cut to the 20 chips the person has.
    EXPECT_EQ(table->bet(), 20);
    EXPECT_EQ(table->seatIsBot(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(table->readyFlags()[1], false);
    clock.advance(60);
    EXPECT_EQ(table->stage(), Stage::betting);  // it waits for the person's stake
    table->placeBet();
    EXPECT_EQ(table->stage(), Stage::dealing);
    EXPECT_EQ(me.chips.chips(), 0);
    // Taking a seat anywhere else changes nothing.
    auto other = solo();
    other->takeSeat();
    EXPECT_EQ(other->names()[1], "Ann");
}

}  // namespace
}  // namespace zv::testing
