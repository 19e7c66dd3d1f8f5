/*
 * Feeds a hand recorder table states one after another and checks the hand records that reach the
 * history store. The recorder compares each state with what it has seen, turns new deals, actions
 * and streets into captioned frames, and stores the record once a state carries a banner. Until
 * then the unfinished hand is held in current(). The states must therefore arrive in playing
 * order, beginning with the deal of the hand. Most tests call the recorder directly; one goes
 * through the controls model and a scripted driver, and one checks the captions alone.
 */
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
    // A single state is changed step by step and copied into the list, so each entry keeps all
    // that the earlier ones set, as a real table's states would.
    std::vector<TableState> states;
    TableState s = pokerState();
    s.handNumber = 3;
    s.seats[0].cards = std::vector<Card>{Card{14, Suit::spades}, Card{13, Suit::hearts}};
    s.phase = PhaseInfo::waiting(1);
    states.push_back(s);
    // The fields are a rising sequence number, the seat, the kind, the all-in flag, the amount and
    // the total raised to.
    s.action = ActedInfo{1, 1, ActedInfo::Kind::raise, false, 60, 60};
    s.phase = PhaseInfo::myTurn();
    states.push_back(s);
    s.action = ActedInfo{2, 0, ActedInfo::Kind::call, false, 60, 0};
    s.phase = PhaseInfo::waiting(1);
    states.push_back(s);
    s.board = {Card{2, Suit::clubs}, Card{7, Suit::diamonds}, Card{9, Suit::hearts}};
    // With no action in it, this state brings only the flop, so it adds a single frame.
    s.action.reset();
    states.push_back(s);
    s.action = ActedInfo{3, 0, ActedInfo::Kind::fold, false, 0, 0};
    s.seats[0].folded = true;
    states.push_back(s);
    // The banner is what ends the hand for the recorder. The pot of the record, 150, comes from
    // what seat 1 won here.
    s.banner = {"Bot 1 wins 150"};
    s.seats[1].isWinner = true;
    s.seats[1].won = 150;
    s.phase = PhaseInfo::handOver();
    states.push_back(s);
    return states;
}

// The store is declared after its folder and so is destroyed first, before the folder is deleted
// from the disk.
struct RecorderFixture : ::testing::Test {
    QTemporaryDir folder;
    HandHistoryStore store{folder.path()};
};

TEST_F(RecorderFixture, RecordsTheDealEveryActionTheFlopAndTheEnd) {
    // Time and id come in as functions, so the test can fix them; the 1000.0 returns as the date
    // of the record.
    HandRecorder recorder(store, true, [] { return 1000.0; }, [] { return std::string("00000000-0000-4000-8000-000000000001"); });
    for (const TableState& s : shortHand()) recorder.observe(s);
    // Once the banner has been seen, the hand has moved to the store and none is in progress.
    EXPECT_FALSE(recorder.current());
    ASSERT_EQ(store.records().size(), 1u);
    const HandRecord& r = store.records().front();
    std::vector<std::string> captions;
    for (const ReplayFrame& f : r.frames) captions.push_back(f.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Hand 3 · blinds 10/20. You are dealt A♠ K♥.", "Bot 1 raises to 60",
                                                  "You call 60", "Flop: 2♣ 7♦ 9♥", "You fold", "Bot 1 wins 150"}));
    // The player's call of 60 before the flop sets vpip, but the raise was Bot 1's, so pfr stays
    // false. The flop counts as seen because the fold came after it.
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
    // Both recorders write to the same store, so the one check at the end covers them both.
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
        // The same ace twice can't come from one deck. The hand is still recorded, but without
        // hole cards, and the big blind of -5 is stored as 0.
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
    // The model borrows the clock, the settings and the driver by pointer, so they are declared
    // before it and outlive it.
    ManualScheduler clock;
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    ui::ScriptedTableDriver driver{clock};
    ui::PokerControlsModel model{ui::PokerControlsServices{&clock, &settings, [](float) {}, &store}};
    model.setDriver(&driver);
    // Recording was off when the model was made, so turning it on now changes nothing for this
    // screen.
    settings.setRecordGames(true);
    for (const TableState& s : shortHand()) driver.setState(s);
    EXPECT_TRUE(store.records().empty());

    // Made while the setting is on, this model goes on recording after it is turned off. The first
    // model is still there, and the count of one shows that it adds no record.
    ui::PokerControlsModel recording{ui::PokerControlsServices{&clock, &settings, [](float) {}, &store}};
    recording.setDriver(&driver);
    settings.setRecordGames(false);
    // The driver still holds the end of hand 3 from the first loop, and the same hand is about to
    // be played again.
    driver.setState(pokerState());  // a state before the hand
    for (const TableState& s : shortHand()) driver.setState(s);
    EXPECT_EQ(store.records().size(), 1u);
}

// Each action's caption, for the player and for another seat.
TEST(RecorderCaptions, EveryKindForThePlayerAndAnotherSeat) {
    using K = ActedInfo::Kind;
    TableState s = pokerState();
    // The caption takes another seat's name from the state, while the player's own seat reads
    // "You".
    s.seats[2].name = "Mia";
    struct Case {
        std::int64_t seat;
        K kind;
        bool allIn;
        std::int64_t amount, to;
        const char* caption;
    };
    // A call shows its amount and a raise its target: amount 40 with target 60 reads "raises to
    // 60", and only a target of 0 falls back to the amount. The all-in flag changes calls and
    // raises but not a fold.
    const Case cases[] = {
        {0, K::fold, false, 0, 0, "You fold"},           {2, K::fold, true, 0, 0, "Mia folds"},
        {0, K::check, false, 0, 0, "You check"},         {2, K::check, false, 0, 0, "Mia checks"},
        {0, K::call, false, 20, 0, "You call 20"},       {2, K::call, false, 20, 0, "Mia calls 20"},
        {0, K::call, true, 35, 0, "You call all-in for 35"}, {2, K::call, true, 35, 0, "Mia calls all-in for 35"},
        {0, K::raise, false, 40, 60, "You raise to 60"}, {2, K::raise, false, 40, 60, "Mia raises to 60"},
        {0, K::raise, true, 40, 60, "You go all-in to 60"}, {2, K::raise, true, 60, 60, "Mia goes all-in to 60"},
        // A raise without a target shows its amount.
        {2, K::raise, false, 80, 0, "Mia raises to 80"},
        // A seat the table does not have.
        {9, K::check, false, 0, 0, "Someone checks"},    {-1, K::fold, false, 0, 0, "Someone folds"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HandRecorder::actionCaption(ActedInfo{1, c.seat, c.kind, c.allIn, c.amount, c.to}, s), c.caption)
            << c.caption;
}

// A longer hand: the player raises before the flop, raises twice and calls
// once after it, sees the turn and river, and wins at a showdown announced
// in two lines.
TEST_F(RecorderFixture, StreetsFiguresAndAShowdownWin) {
    HandRecorder recorder(store, true, [] { return 0.0; });
    TableState s = pokerState();
    s.handNumber = 7;
    s.seats[0].cards = std::vector<Card>{Card{14, Suit::spades}, Card{13, Suit::hearts}};
    recorder.observe(pokerState());  // the table before the hand
    recorder.observe(s);
    std::int64_t seq = 0;
    // Each action gets a new sequence number and stays in the state afterwards. When the turn, the
    // river or the banner is observed next, the old action is still there but gives no second
    // caption.
    const auto act = [&](std::int64_t seat, ActedInfo::Kind kind, std::int64_t amount, std::int64_t to = 0) {
        s.action = ActedInfo{++seq, seat, kind, false, amount, to};
        recorder.observe(s);
    };
    act(0, ActedInfo::Kind::raise, 60, 60);
    act(1, ActedInfo::Kind::call, 60);
    s.board = {Card{2, Suit::clubs}, Card{7, Suit::diamonds}, Card{9, Suit::hearts}};
    // The caption of the raise comes before that of the flop, yet the raise counts as one made
    // after the flop.
    act(0, ActedInfo::Kind::raise, 100, 100);  // the flop arrives with the raise
    act(1, ActedInfo::Kind::raise, 300, 300);
    act(0, ActedInfo::Kind::call, 200);
    s.board.push_back(Card{5, Suit::spades});
    recorder.observe(s);
    act(0, ActedInfo::Kind::check, 0);
    act(1, ActedInfo::Kind::call, 0);  // a call of nothing is no call
    s.board.push_back(Card{12, Suit::clubs});
    recorder.observe(s);
    act(0, ActedInfo::Kind::raise, 500, 500);
    // The two lines become one caption, joined by " · ".
    s.banner = {"You win 1,840", "Pair of aces"};
    // Names hand 7, a win, a net gain of 920 and a pot of 1840; the record takes its figures from
    // here, not from the seats.
    s.myResult = MyResult{7, true, 920, 1840, 12345u};
    s.myHandName = "Pair of Aces";
    recorder.observe(s);

    ASSERT_EQ(store.records().size(), 1u);
    const HandRecord& r = store.records().front();
    std::vector<std::string> captions;
    for (const ReplayFrame& f : r.frames) captions.push_back(f.caption);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Hand 7 · blinds 10/20. You are dealt A♠ K♥.", "You raise to 60", "Bot 1 calls 60",
                                        "You raise to 100", "Flop: 2♣ 7♦ 9♥", "Bot 1 raises to 300", "You call 200",
                                        "Turn: 5♠", "You check", "Bot 1 calls 0", "River: Q♣", "You raise to 500",
                                        "You win 1,840 · Pair of aces"}));
    EXPECT_TRUE(r.vpip);
    EXPECT_TRUE(r.pfr);
    EXPECT_TRUE(r.sawFlop);
    EXPECT_TRUE(r.showdown);
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.net, 920);
    EXPECT_EQ(r.pot, 1840);
    // Only the player's own actions count: the raises to 100 and 500, and the call of 200. Bot 1's
    // raise to 300 is left out, as is the player's raise before the flop.
    EXPECT_EQ(r.postflopRaises, 2);
    EXPECT_EQ(r.postflopCalls, 1);
    // The capital A shows that the summary is the player's hand name and not the second banner
    // line.
    EXPECT_EQ(r.summary, "Pair of Aces");
}

// The ways a hand is not recorded, or recorded with fallbacks.
TEST_F(RecorderFixture, JoinedMidwayDroppedAndUnresolvedHands) {
    HandRecorder recorder(store, true, [] { return 0.0; });
    // Joined in the middle of hand 4: its first state gives no events.
    TableState s = pokerState();
    s.handNumber = 4;
    // Three cards on the board at the first sight of a hand tell the recorder that it missed the
    // deal, so even the banner stores nothing.
    s.board = {Card{2, Suit::clubs}, Card{7, Suit::diamonds}, Card{9, Suit::hearts}};
    recorder.observe(s);
    s.action = ActedInfo{1, 1, ActedInfo::Kind::check, false, 0, 0};
    recorder.observe(s);
    s.banner = {"Bot 1 wins 40"};
    recorder.observe(s);
    EXPECT_TRUE(store.records().empty());

    // Hand 5 starts but hand 6 follows before any banner: 5 is dropped.
    s = pokerState();
    s.handNumber = 5;
    recorder.observe(s);
    ASSERT_TRUE(recorder.current());
    s.action = ActedInfo{2, 1, ActedInfo::Kind::raise, false, 60, 60};
    recorder.observe(s);
    s = pokerState();
    s.handNumber = 6;
    recorder.observe(s);
    ASSERT_TRUE(recorder.current());
    EXPECT_EQ(recorder.current()->handNumber, 6);
    // The one frame is the deal of hand 6; the deal and the raise of hand 5 went with it.
    EXPECT_EQ(recorder.current()->frames.size(), 1u);

    // Hand 6 ends without a result for the player: nothing won, the pot is
    // what the seats won, and the summary the first banner line.
    s.seats[1].won = 70;
    s.seats[3].won = 30;
    s.banner = {"Bot 1 and Bot 3 split the pot", "Two pair"};
    recorder.observe(s);
    ASSERT_EQ(store.records().size(), 1u);
    const HandRecord& r = store.records().front();
    EXPECT_EQ(r.handNumber, 6);
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.net, 0);
    // 70 for seat 1 and 30 for seat 3 make 100.
    EXPECT_EQ(r.pot, 100);
    EXPECT_FALSE(r.showdown);
    EXPECT_EQ(r.summary, "Bot 1 and Bot 3 split the pot");
    EXPECT_EQ(r.frames.back().caption, "Bot 1 and Bot 3 split the pot · Two pair");

    // A hand the player is not dealt into, and a board dealt all at once.
    s = pokerState();
    s.handNumber = 7;
    s.seats[0].inHand = false;
    recorder.observe(s);
    EXPECT_FALSE(recorder.current());
    s = pokerState();
    s.handNumber = 8;
    // Being in the hand is enough to record it. With the cards unknown, the caption merely drops
    // its "You are dealt" part.
    s.seats[0].cards.reset();
    recorder.observe(s);
    ASSERT_TRUE(recorder.current());
    EXPECT_EQ(recorder.current()->frames.front().caption, "Hand 8 · blinds 10/20");
    // The board goes from none to five cards in one state. The last frame names the river by its
    // fifth card, and the flop doesn't count as seen although the player is still in.
    s.board = {Card{2, Suit::clubs}, Card{7, Suit::diamonds}, Card{9, Suit::hearts}, Card{5, Suit::spades},
               Card{12, Suit::clubs}};
    recorder.observe(s);
    EXPECT_EQ(recorder.current()->frames.back().caption, "River: Q♣");
    EXPECT_FALSE(recorder.current()->sawFlop);
}

}  // namespace
