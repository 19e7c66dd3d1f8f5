#include "PokerStates.h"

#include "holdem/view/HandRecorder.h"
#include "holdem/view/PokerControlsModel.h"
#include "holdem/view/ScriptedTableDriver.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "records/HandHistory.h"
#include "stores/SettingsStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zv;
using zv::testing::pokerState;

// One short hand seen from seat 0: the deal, a raise and a call, the flop,
// the player's fold and the end.
std::vector<TableState> shortHand() {
    std::vector<TableState> states;
    TableState s = pokerState();
    s.handNumber = 3;
    s.seats[0].cards = std::vector<Card>{Card{14, Suit::spades}, Card{13, Suit::hearts}};
    s.phase = PhaseInfo::waiting(1);
    states.push_back(s);
    s.action = ActedInfo{1, 1, ActedInfo::Kind::raise, false, 60, 60};
    s.phase = PhaseInfo::myTurn();
    states.push_back(s);
    s.action = ActedInfo{2, 0, ActedInfo::Kind::call, false, 60, 0};
    s.phase = PhaseInfo::waiting(1);
    states.push_back(s);
    s.board = {Card{2, Suit::clubs}, Card{7, Suit::diamonds}, Card{9, Suit::hearts}};
    s.action.reset();
    states.push_back(s);
    s.action = ActedInfo{3, 0, ActedInfo::Kind::fold, false, 0, 0};
    s.seats[0].folded = true;
    states.push_back(s);
    s.banner = {"Bot 1 wins 150"};
    s.seats[1].isWinner = true;
    s.seats[1].won = 150;
    s.phase = PhaseInfo::handOver();
    states.push_back(s);
    return states;
}

struct RecorderFixture : ::testing::Test {
    QTemporaryDir folder;
    HandHistoryStore store{folder.path()};
};

TEST_F(RecorderFixture, RecordsTheDealEveryActionTheFlopAndTheEnd) {
    HandRecorder recorder(store, true, [] { return 1000.0; }, [] { return std::string("00000000-0000-4000-8000-000000000001"); });
    for (const TableState& s : shortHand()) recorder.observe(s);
    EXPECT_FALSE(recorder.current());
    ASSERT_EQ(store.records().size(), 1u);
    const HandRecord& r = store.records().front();
    std::vector<std::string> captions;
    for (const ReplayFrame& f : r.frames) captions.push_back(f.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Hand 3 · blinds 10/20. You are dealt A♠ K♥.", "Bot 1 raises to 60",
                                                  "You call 60", "Flop: 2♣ 7♦ 9♥", "You fold", "Bot 1 wins 150"}));
    EXPECT_TRUE(r.vpip);
    EXPECT_FALSE(r.pfr);
    EXPECT_TRUE(r.sawFlop);
    EXPECT_EQ(r.summary, "You folded");
    EXPECT_EQ(r.pot, 150);
    EXPECT_EQ(r.date, 1000.0);
    // Frames keep no advice, options or log.
    for (const ReplayFrame& f : r.frames) {
        EXPECT_FALSE(f.state.options);
        EXPECT_TRUE(f.state.log.empty());
    }
}

TEST_F(RecorderFixture, RecordsNothingWhenOffOrForASpectator) {
    HandRecorder off(store, false, [] { return 0.0; });
    for (const TableState& s : shortHand()) off.observe(s);
    HandRecorder watcher(store, true, [] { return 0.0; });
    for (TableState s : shortHand()) {
        s.mySeat.reset();
        watcher.observe(s);
    }
    EXPECT_TRUE(store.records().empty());
}

TEST_F(RecorderFixture, HostileCardsAndAmountsStayReadable) {
    HandRecorder recorder(store, true, [] { return 0.0; });
    std::vector<TableState> states = shortHand();
    for (TableState& s : states) {
        s.seats[0].cards = std::vector<Card>{Card{14, Suit::spades}, Card{14, Suit::spades}};
        s.bigBlind = -5;
    }
    for (const TableState& s : states) recorder.observe(s);
    ASSERT_EQ(store.records().size(), 1u);
    EXPECT_TRUE(store.records().front().holeCards.empty());
    EXPECT_EQ(store.records().front().bigBlind, 0);
}

// The screen's recorder follows the setting as it was when the screen was made.
TEST_F(RecorderFixture, TheSettingIsReadOnceWhenTheScreenIsMade) {
    ManualScheduler clock;
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    ui::ScriptedTableDriver driver{clock};
    ui::PokerControlsModel model{ui::PokerControlsServices{&clock, &settings, [](float) {}, &store}};
    model.setDriver(&driver);
    settings.setRecordGames(true);
    for (const TableState& s : shortHand()) driver.setState(s);
    EXPECT_TRUE(store.records().empty());

    ui::PokerControlsModel recording{ui::PokerControlsServices{&clock, &settings, [](float) {}, &store}};
    recording.setDriver(&driver);
    settings.setRecordGames(false);
    driver.setState(pokerState());  // a state before the hand
    for (const TableState& s : shortHand()) driver.setState(s);
    EXPECT_EQ(store.records().size(), 1u);
}

}  // namespace
