#include "PokerStates.h"
#include "../session/SessionFixture.h"

#include "holdem/session/SavedPokerGame.h"
#include "holdem/session/TableFXModel.h"
#include "holdem/view/PokerControlsModel.h"
#include "holdem/view/ScriptedTableDriver.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/SettingsStore.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace zv;
using zv::testing::myTurn;
using zv::testing::pokerState;
using zv::testing::raiseOptions;
using zv::ui::PokerControlsModel;
using zv::ui::ScriptedTableDriver;

// The controls model over a scripted table on a manual clock, with its own
// settings and a recorded tick sound.
struct ControlsFixture : ::testing::Test {
    ManualScheduler clock;
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    std::vector<float> ticks;
    ScriptedTableDriver driver{clock};
    TableFXModel fx{TableFXServices{&clock, [](SoundCue, float, double) {}, [](Haptics::Pattern) {}}};
    PokerControlsModel model{zv::ui::PokerControlsServices{&clock, &settings, [this](float v) { ticks.push_back(v); }}};

    ControlsFixture() {
        fx.setDriver(&driver);
        model.setFx(&fx);
        model.setDriver(&driver);
    }

    void show(const TableState& state) { driver.setState(state); }
    QStringList calls() const { return driver.calls(); }
    std::vector<std::string> selectedPresets() const {
        std::vector<std::string> out;
        for (const QVariant& p : model.presetList())
            if (p.toMap().value("selected").toBool()) out.push_back(p.toMap().value("key").toString().toStdString());
        return out;
    }
};

TEST_F(ControlsFixture, NewOptionsResetTheRaiseAndAbsentOptionsKeepIt) {
    show(myTurn(raiseOptions(40, 1000)));
    EXPECT_EQ(model.raiseAmount(), 40);
    model.stepUp();
    model.stepUp();
    EXPECT_EQ(model.raiseAmount(), 80);
    // The same options again (another field changed): the amount stays.
    TableState same = myTurn(raiseOptions(40, 1000));
    same.pot = 75;
    show(same);
    EXPECT_EQ(model.raiseAmount(), 80);
    // Another seat's turn: no options, the amount stays.
    TableState waiting = pokerState();
    waiting.phase = PhaseInfo::waiting(2);
    show(waiting);
    EXPECT_EQ(model.raiseAmount(), 80);
    // The next decision puts it back to its own minimum.
    show(myTurn(raiseOptions(120, 1000, 60, 60)));
    EXPECT_EQ(model.raiseAmount(), 120);
}

TEST_F(ControlsFixture, TheRaiseButtonSendsTheClampedAmount) {
    show(myTurn(raiseOptions(40, 1000)));
    model.setRaiseAmount(0);
    EXPECT_EQ(model.shownRaise(), 40);
    model.raise();
    model.setRaiseAmount(5000);
    EXPECT_EQ(model.amountText().toStdString(), "1,000");
    model.raise();
    EXPECT_EQ(calls(), (QStringList{"raise 40", "raise 1000"}));
}

TEST_F(ControlsFixture, SizerChipsStopAtTheEndsOfTheRange) {
    show(myTurn(raiseOptions(40, 1000)));
    model.stepDown();
    EXPECT_EQ(model.raiseAmount(), 40);
    model.setRaiseAmount(600);
    model.doubleUp();
    EXPECT_EQ(model.raiseAmount(), 1000);
    model.slide(533.9);
    EXPECT_EQ(model.raiseAmount(), 533);
    model.slide(-1e300);
    EXPECT_EQ(model.raiseAmount(), 40);
    // No sizer over an empty range; the presets stay.
    show(myTurn(raiseOptions(500, 500)));
    EXPECT_FALSE(model.showSizer());
    EXPECT_EQ(model.presetList().size(), 5);
}

TEST_F(ControlsFixture, PresetsWithTheSameValueShowSelectedTogether) {
    TableState s = myTurn(raiseOptions(200, 1000, 20, 20));
    s.pot = 300;  // half pot: 20 + 160 = 180, below the minimum raise; ¾ pot 260
    show(s);
    EXPECT_EQ(selectedPresets(), (std::vector<std::string>{"min", "half"}));
    model.pickPreset(QStringLiteral("pot"));
    EXPECT_EQ(model.raiseAmount(), 340);
    EXPECT_EQ(selectedPresets(), (std::vector<std::string>{"pot"}));
    s.pot = 100;  // every pot share below the minimum
    show(s);
    model.pickPreset(QStringLiteral("min"));
    EXPECT_EQ(selectedPresets(), (std::vector<std::string>{"min", "half", "threeQuarters", "pot"}));
    model.pickPreset(QStringLiteral("allIn"));
    EXPECT_EQ(selectedPresets(), (std::vector<std::string>{"allIn"}));
    EXPECT_EQ(model.raiseText().toStdString(), "All-in 1,000");
}

TEST_F(ControlsFixture, KeysActLikeTheButtonsOnScreen) {
    show(myTurn(raiseOptions(40, 1000, 20, 20, false)));
    clock.advance(10.0);  // the cards of the hand have been dealt
    EXPECT_TRUE(model.key(QStringLiteral("c")));
    EXPECT_TRUE(model.key(QStringLiteral("R")));
    EXPECT_TRUE(model.key(QStringLiteral("f")));
    EXPECT_FALSE(model.key(QStringLiteral("x")));
    OptionsInfo noRaise = raiseOptions(40, 1000, 0, 0, true);
    noRaise.canRaise = false;
    show(myTurn(noRaise));
    EXPECT_FALSE(model.key(QStringLiteral("r")));
    EXPECT_TRUE(model.key(QStringLiteral("c")));
    // Return deals the next hand at a table of one person only.
    TableState between = pokerState();
    between.phase = PhaseInfo::handOver();
    between.nextHandIn = 5;
    show(between);
    EXPECT_FALSE(model.key(QStringLiteral("f")));
    EXPECT_TRUE(model.key(QStringLiteral("\r")));
    between.multiplayer = true;
    show(between);
    EXPECT_FALSE(model.key(QStringLiteral("\r")));
    EXPECT_EQ(calls(), (QStringList{"call", "raise 40", "fold", "check", "dealNow"}));
}

TEST_F(ControlsFixture, KeysDoNothingWhileTheCardsAreDealt) {
    // The first player to act before the flop: the turn comes with the deal.
    show(myTurn(raiseOptions(40, 1000, 20, 20, false)));
    ASSERT_TRUE(fx.dealing());
    for (const char* key : {"f", "c", "r", "F", "\r"}) EXPECT_FALSE(model.key(QString::fromLatin1(key))) << key;
    EXPECT_TRUE(calls().isEmpty());
    clock.advance(10.0);
    ASSERT_FALSE(fx.dealing());
    EXPECT_TRUE(model.key(QStringLiteral("c")));
    EXPECT_EQ(calls(), QStringList{"call"});
}

TEST_F(ControlsFixture, TheSameOptionsAfterAStateWithoutOptionsResetTheRaise) {
    // Both players check the flop; the turn brings back the very same options.
    const OptionsInfo open = raiseOptions(20, 1000, 0, 0, true);
    TableState flop = myTurn(open);
    flop.pot = 300;
    show(flop);
    model.pickPreset(QStringLiteral("pot"));
    EXPECT_EQ(model.raiseText().toStdString(), "Bet 300");
    TableState waiting = flop;
    waiting.phase = PhaseInfo::waiting(1);
    waiting.options.reset();
    show(waiting);
    EXPECT_EQ(model.raiseAmount(), 300);
    show(flop);
    EXPECT_EQ(model.raiseAmount(), 20);
    EXPECT_EQ(model.raiseText().toStdString(), "Bet 20");
}

TEST_F(ControlsFixture, TheTurnClockCountsDownAndTicksInTheLastTenSeconds) {
    TableState s = myTurn(raiseOptions(40, 1000, 0, 0, true));
    s.turnSecondsLeft = 12;
    s.timeBanksLeft = 0;
    show(s);
    EXPECT_TRUE(model.hasClock());
    EXPECT_EQ(model.clockText().toStdString(), "12s");
    EXPECT_EQ(model.clockSecondsText().toStdString(), "12 seconds");
    EXPECT_EQ(model.clockTotal(), 12);
    clock.advance(1.0);
    EXPECT_EQ(model.clockText().toStdString(), "11s");
    EXPECT_FALSE(model.clockUrgent());
    EXPECT_TRUE(ticks.empty());
    clock.advance(1.0);
    EXPECT_EQ(model.clockText().toStdString(), "Auto-check in 10s");
    EXPECT_TRUE(model.clockUrgent());
    clock.advance(9.0);
    EXPECT_EQ(model.clockSecondsText().toStdString(), "1 second");
    EXPECT_EQ(model.clockSeconds(), 1);
    clock.advance(3.0);
    EXPECT_EQ(model.clockText().toStdString(), "Auto-check in 0s");
    EXPECT_EQ(ticks, (std::vector<float>{0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}));
    // A time bank raises the seconds: the count starts again from the new state.
    s.turnSecondsLeft = 20;
    show(s);
    EXPECT_EQ(model.clockText().toStdString(), "20s");
    EXPECT_EQ(ticks.size(), 10u);
    // Another seat's turn: no clock, no more ticks.
    s.phase = PhaseInfo::waiting(1);
    s.options.reset();
    show(s);
    EXPECT_FALSE(model.hasClock());
    clock.advance(30.0);
    EXPECT_EQ(ticks.size(), 10u);
}

// The clock and the next-hand count ask for a redraw only when their whole
// seconds move on, counted from the moment the state arrived (where the
// turn ring steps too), and nothing once they reach 0.
TEST_F(ControlsFixture, CountsRedrawOnlyWhenTheirSecondsMoveOn) {
    clock.advance(0.37);  // the state arrives between two whole seconds of the clock
    TableState s = myTurn(raiseOptions(40, 1000, 0, 0, true));
    s.turnSecondsLeft = 5;
    show(s);
    const double arrived = clock.now();
    std::vector<double> redraws;
    const auto connection = QObject::connect(&model, &PokerControlsModel::clockChanged,
                                             [&] { redraws.push_back(clock.now() - arrived); });
    clock.advance(0.99);
    EXPECT_TRUE(redraws.empty());
    clock.advance(10);
    ASSERT_EQ(redraws.size(), 5u);  // 4, 3, 2, 1, 0
    for (std::size_t i = 0; i < redraws.size(); ++i) EXPECT_NEAR(redraws[i], double(i + 1), 0.005) << i;
    EXPECT_EQ(model.clockSeconds(), 0);

    s = pokerState();
    s.phase = PhaseInfo::handOver();
    s.nextHandIn = 3;
    show(s);
    const double between = clock.now();
    redraws.clear();
    clock.advance(10);
    QObject::disconnect(connection);
    ASSERT_EQ(redraws.size(), 3u);  // 2, 1, dealing
    for (std::size_t i = 0; i < redraws.size(); ++i) EXPECT_NEAR(redraws[i] + arrived - between, double(i + 1), 0.005) << i;
    EXPECT_EQ(model.nextHandText().toStdString(), "Dealing…");
}

// A screen reader hears whose turn it is as the turn moves on (the player's
// own once the cards are dealt), the result once the table shows it, and the
// end of the game; each text once, when it becomes the current one.
TEST_F(ControlsFixture, AnnouncesTurnsResultsAndTheEnd) {
    QStringList said;
    QObject::connect(&model, &PokerControlsModel::announce, [&](const QString& text) { said << text; });
    TableState s = myTurn(raiseOptions(40, 1000, 20, 20, false));
    show(s);
    ASSERT_TRUE(fx.dealing());
    EXPECT_TRUE(said.isEmpty());
    clock.advance(10.0);
    ASSERT_FALSE(fx.dealing());
    EXPECT_EQ(said, QStringList{"Your turn"});
    // The same turn with another pot says nothing new.
    s.pot = 75;
    show(s);
    EXPECT_EQ(said.size(), 1);
    s.options.reset();
    for (const int seat : {2, 3, 3}) {
        s.phase = PhaseInfo::waiting(seat);
        show(s);
    }
    EXPECT_EQ(said, (QStringList{"Your turn", "Bot 2 is thinking…", "Bot 3 is thinking…"}));
    // The hand is won: the result as the table shows it.
    s.phase = PhaseInfo::handOver();
    s.banner = {"You win 820 with Two Pair", "Bot 2 wins 410"};
    show(s);
    clock.advance(10.0);
    ASSERT_EQ(model.resultText().toStdString(), "You win 820 with Two Pair\nBot 2 wins 410");
    EXPECT_EQ(said.last(), model.resultText());
    const int afterResult = said.size();
    show(s);
    EXPECT_EQ(said.size(), afterResult);
    // The game is over: the end panel's words.
    s.phase = PhaseInfo::gameOver();
    s.banner.clear();
    s.myPlace = 1;
    show(s);
    clock.advance(10.0);
    ASSERT_EQ(model.controls().toStdString(), "gameOver");
    const QString title = model.endPanel().value("title").toString();
    ASSERT_FALSE(title.isEmpty());
    EXPECT_TRUE(said.last().startsWith(title)) << said.last().toStdString();
}

TEST_F(ControlsFixture, TheNextHandCountMovesWithoutNewStates) {
    TableState s = pokerState();
    s.phase = PhaseInfo::handOver();
    s.nextHandIn = 5;
    show(s);
    EXPECT_EQ(model.controls().toStdString(), "nextHand");
    EXPECT_EQ(model.nextHandText().toStdString(), "Next hand in 5");
    clock.advance(2.6);
    EXPECT_EQ(model.nextHandText().toStdString(), "Next hand in 3");
    clock.advance(2.4);
    EXPECT_EQ(model.nextHandText().toStdString(), "Dealing…");
    EXPECT_TRUE(model.showDealNow());
    s.multiplayer = true;
    show(s);
    EXPECT_FALSE(model.showDealNow());
}

TEST_F(ControlsFixture, TheCoachShowsOnlyOnTheOwnTurnWithTheSettingOn) {
    TableState s = myTurn(raiseOptions(40, 1000));
    s.coach = CoachAdvice{"Pair of Aces", 0.467, 0.25, "Raise."};
    show(s);
    EXPECT_TRUE(model.showCoach());
    EXPECT_EQ(model.coachWinText().toStdString(), "47% to win");
    EXPECT_EQ(model.coachNeedText().toStdString(), "· need 25%");
    EXPECT_EQ(model.coachLevel().toStdString(), "gold");
    settings.setCoachOn(false);
    EXPECT_FALSE(model.showCoach());
    settings.setCoachOn(true);
    s.coach->potOdds = 0;
    show(s);
    EXPECT_EQ(model.coachNeedText().toStdString(), "");
    s.phase = PhaseInfo::waiting(3);
    s.options.reset();
    show(s);
    EXPECT_FALSE(model.showCoach());
    EXPECT_EQ(model.statusText().toStdString(), "Bot 3 is thinking…");
}

TEST_F(ControlsFixture, PreActionsArmToggleAndSwitch) {
    model.togglePreAction(QStringLiteral("checkFold"));
    EXPECT_EQ(fx.preActionText().toStdString(), "checkFold");
    model.togglePreAction(QStringLiteral("callAny"));
    EXPECT_EQ(fx.preActionText().toStdString(), "callAny");
    model.togglePreAction(QStringLiteral("callAny"));
    EXPECT_EQ(fx.preActionText().toStdString(), "");
    model.togglePreAction(QStringLiteral("nonsense"));
    EXPECT_EQ(fx.preActionText().toStdString(), "");
}

TEST_F(ControlsFixture, OnlyPeopleStillPlayingAreOfferedInTheAskMenu) {
    TableState s = pokerState();
    s.mySeat.reset();
    s.seats[0].isBot = false;
    s.seats[2].isBot = false;
    s.seats[3].isBot = false;
    s.seats[3].out = true;
    show(s);
    driver.setCanSitIn(true);
    EXPECT_EQ(model.controls().toStdString(), "spectator");
    EXPECT_TRUE(model.canSitIn());
    const QVariantList seats = model.askableSeats();
    ASSERT_EQ(seats.size(), 2);
    EXPECT_EQ(seats[0].toMap().value("title").toString().toStdString(), "Ask You for the seat");
    EXPECT_EQ(seats[1].toMap().value("id").toLongLong(), 2);
    driver.setPrompt(QStringLiteral("Mara"));
    EXPECT_EQ(model.seatPrompt().toStdString(), "Mara would like your seat.");
}

// The leave dialog's message over real tables of each kind, with the store
// that tables saving themselves write to.
struct LeaveWarning : zv::testing::SessionFixture {
    QTemporaryDir folder;
    SavedPokerStore store{folder.filePath(QStringLiteral("saved-poker.json")), clock};
    PokerControlsModel model{zv::ui::PokerControlsServices{&clock, &settings, [](float) {}}};

    std::string warning(TableDriver& table) {
        model.setDriver(&table);
        return model.leaveWarning().toStdString();
    }

    // Plays the current hand to its end, every person folding at their turn.
    void finishHand(TableSession& table) {
        const auto peopleToAct = [&] {
            const auto& hand = table.hand();
            if (!hand || !hand->toAct || hand->result) return false;
            return !table.players()[static_cast<std::size_t>(*hand->toAct)].kind.isBot();
        };
        for (int turn = 0; turn < 20 && table.phase().kind != zv::testing::PhaseKind::handOver; ++turn) {
            ASSERT_TRUE(runUntil([&] { return table.phase().kind == zv::testing::PhaseKind::handOver || peopleToAct(); }));
            if (peopleToAct()) table.applyAction(PokerAction::fold());
        }
        ASSERT_EQ(table.phase().kind, zv::testing::PhaseKind::handOver);
    }
};

TEST_F(LeaveWarning, SaysWhatLeavingDoesToEachKindOfTable) {
    const std::string lostBeforeFirstHand = "Your game will be lost: a table is saved once its first hand is over.";
    const std::string saved = "Your game is saved: resume it from the Poker Room.";
    const std::string closes = "The table closes for everyone. Players still at the table are sent back to the menu. ";

    // Alone: nothing is saved before the first hand is over, then the room
    // offers the table.
    auto solo = TableSession::makeSolo(GameMode::cash(3), 7, services());
    solo->setAutosaveStore(&store);
    solo->start();
    EXPECT_EQ(warning(*solo), lostBeforeFirstHand);
    finishHand(*solo);
    EXPECT_EQ(warning(*solo), saved);
    EXPECT_TRUE(store.game().has_value());
    solo->dealNow();  // during the second hand the saved game stays
    EXPECT_EQ(warning(*solo), saved);

    // A table that does not save itself.
    auto unsaved = TableSession::makeSolo(GameMode::cash(3), 7, services());
    unsaved->start();
    finishHand(*unsaved);
    EXPECT_EQ(warning(*unsaved), "Your game will be lost.");

    // Watched: never saved, store or not.
    auto watched = make(GameMode::cash(3), {bot(0), bot(1), bot(2)});
    watched->setWatch(new WatchPlay(watched.get()));
    watched->setAutosaveStore(&store);
    watched->start();
    EXPECT_EQ(warning(*watched), "A watched table is not saved.");

    // Hosted nearby: closes for everyone; saved once a hand is over.
    auto hosted = make(GameMode::cash(3), {local("Host"), remote("Ana", "pa"), bot(2)}, true);
    hosted->setAutosaveStore(&store);
    hosted->start();
    EXPECT_EQ(warning(*hosted), closes + "The game will be lost.");
    finishHand(*hosted);
    EXPECT_EQ(warning(*hosted), closes + "The game is saved: resume it from the Poker Room.");
    // Hosted online: never saved.
    auto online = make(GameMode::cash(3), {local("Host"), remote("Ana", "pa"), bot(2)}, true);
    online->start();
    finishHand(*online);
    EXPECT_EQ(warning(*online), closes + "The game will be lost.");

    // A guest at another device's table.
    zv::ui::ScriptedTableDriver guest(clock);
    guest.setHost(false);
    guest.setState(pokerState());
    EXPECT_EQ(warning(guest), "A bot takes your seat and the others keep playing.");
    model.setDriver(nullptr);
}

}  // namespace
