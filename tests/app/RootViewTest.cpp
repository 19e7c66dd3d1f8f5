// The root view's navigation on its own stores and a manual clock: rooms and
// exits, the replace warnings, resuming, watching, the delayed sheet
// actions, the demonstration replay, activation and the start-up task.

#include "app/Application.h"
#include "app/Games.h"
#include "app/RootView.h"
#include "games/bigtwo/BigTwoReplay.h"
#include "games/bigtwo/session/BigTwoReplayStore.h"
#include "games/bigtwo/session/BigTwoSession.h"
#include "games/chinesepoker/session/PineappleSession.h"
#include "games/chinesepoker/session/ThirteenSession.h"
#include "games/solitaire/session/SolitaireSession.h"
#include "games/doudizhu/session/DouDizhuSession.h"
#include "games/shengji/session/ShengjiSession.h"
#include "games/twentyone/BlackjackDemonstration.h"
#include "games/twentyone/session/BlackjackReplayStore.h"
#include "games/twentyone/session/BlackjackSession.h"
#include "holdem/session/OnlineModel.h"
#include "holdem/session/SavedPokerGame.h"
#include "holdem/session/TableSession.h"
#include "holdem/session/TableHost.h"
#include "net/CardTableHost.h"
#include "net/LoopbackHub.h"
#include "net/NearbyLinks.h"
#include "ui/lobby/JoinModel.h"
#include "net/CardTableGames.h"
#include "net/GameCenter.h"
#include "platform/AppData.h"
#include "platform/AppEvents.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "platform/SecretStore.h"
#include "platform/SoundOutput.h"
#include "records/ReplayStore.h"
#include "records/SavedCardGames.h"
#include "stores/CardGameStore.h"
#include "stores/MusicManager.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/SoundManager.h"
#include "stores/StatsStore.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace zv {
namespace {

using Screen = RootView::Screen;
using Sheet = RootView::MenuSheet;

// The tests make their RootView in the test body from services(), so it is destroyed before the
// stores it was given pointers to. The clock is declared first and so outlives the stores that
// refer to it. Nothing moves by itself: delayed work waits until a test advances the clock, and
// objects released with a deferred delete stay alive until a test sends that event.
struct RootViewTest : ::testing::Test {
    ManualScheduler clock;
    QTemporaryDir folder;
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    StatsStore stats{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    SavedGames saved{folder.filePath(QStringLiteral("saved-games.json")), clock};
    SavedPokerStore savedPoker{folder.filePath(QStringLiteral("saved-poker.json")), clock};
    ReplayStore replays{folder.filePath(QStringLiteral("Replays"))};
    // The state of the random source below. It starts at 1 in each test and runs on through all
    // the root views made within that test.
    std::uint64_t nextWord = 1;
    std::vector<ProgressToast::Kind> celebrations;

    RootViewTest() {
        // The shared scheduler is one pointer for the whole program, so code that asks for it gets
        // this clock instead of real time.
        Scheduler::setShared(&clock);
        // The replay store is given readers for Big Two and Twenty-One, the two games whose logs
        // the demonstration tests list from it.
        installBigTwoReplayReader(replays);
        twentyone::installBlackjackReplayReader(replays);
        settings.setPlayerName(QStringLiteral("Ann"));
        settings.setSoloClock(0);
    }
    // The clock goes with the fixture, so the shared pointer is cleared first and cannot be left
    // pointing at it.
    ~RootViewTest() override { Scheduler::setShared(nullptr); }

    // Gives a fresh set of services over the same stores, so two root views made from it behave
    // like two launches over the same data. The links, join models and online account are left
    // unset; tests that need them fill them in. Both lambdas capture the fixture and must not
    // outlive it.
    RootServices services() {
        RootServices s;
        s.settings = &settings;
        s.cardGames = &cardGames;
        s.progress = &progress;
        s.stats = &stats;
        s.savedGames = &saved;
        s.savedPoker = &savedPoker;
        s.replays = &replays;
        s.preferences = prefs.get();
        s.scheduler = &clock;
        // Each call replaces nextWord and returns the new value. The arithmetic is unsigned, so it
        // wraps at 64 bits without error. From the starting 1 the first word is
        // 6364136223846793005 + 1442695040888963407 = 7806831264735756412, the same in every run.
        s.random = [this] { return nextWord = nextWord * 6364136223846793005ULL + 1442695040888963407ULL; };
        s.celebrate = [this](ProgressToast::Kind kind) { celebrations.push_back(kind); };
        return s;
    }

    // A Big Two table that has saved itself into the saved games.
    void saveABigTwoGame() {
        BigTwoServices s;
        s.settings = &settings;
        s.cardGames = &cardGames;
        s.progress = &progress;
        s.savedGames = &saved;
        s.replays = &replays;
        s.scheduler = &clock;
        BigTwoOptions options;
        // A set seed gives the same deal each time, so the table reaches the same point before it
        // is stopped.
        options.seed = 11;
        BigTwoSession table(std::move(options), std::move(s));
        table.start();
        // Thirty seconds on the manual clock let the table get far enough to save itself. It is
        // stopped before it goes out of scope, and the save stays in the store.
        clock.advance(30);
        table.stop();
        ASSERT_TRUE(saved.game(CardGameKind::bigTwo).has_value());
    }

    // A poker save that can be resumed: sitAndGo(3) has three players and there are three seats,
    // holding 1400 + 1700 + 1400 = 4500 chips. Each call returns an equal value, so a test can
    // compare the store with a new copy, or change one field to get a hosted or a refused save.
    static SavedPokerGame pokerSave() {
        SavedPokerGame game;
        game.mode = GameMode::sitAndGo(3);
        game.seats = {{"Ann", SavedPokerSeat::Role::local, 1400, std::nullopt, 0, 0.5, 0.1, std::nullopt},
                      {"Bo", SavedPokerSeat::Role::bot, 1700, std::nullopt, 0.3, 0.5, 0.1, std::nullopt},
                      {"Cy", SavedPokerSeat::Role::bot, 1400, std::nullopt, 0.2, 0.6, 0.1, std::nullopt}};
        game.button = 1;
        game.handNumber = 4;
        return game;
    }
};

TEST_F(RootViewTest, StartsAtTheVenueAndEveryExitReturnsToTheRoomEnteredLast) {
    RootView root(services());
    EXPECT_EQ(root.screen(), Screen::menu);
    EXPECT_FALSE(root.lastRoom().has_value());
    EXPECT_FALSE(root.sheet().has_value());

    root.enterRoom(VenueRoom::cardRoom);
    EXPECT_EQ(root.screen(), Screen::room);
    EXPECT_EQ(root.room(), VenueRoom::cardRoom);
    EXPECT_EQ(root.lastRoom(), VenueRoom::cardRoom);

    // Every kind takes a goal argument because the call is shared with Shengji, whose tables are
    // set up with it.
    root.startCardGame(CardGameKind::bigTwo, ShengjiGoal::quick);
    EXPECT_EQ(root.screen(), Screen::cards);
    EXPECT_EQ(root.game(), "bigTwo");
    root.leave();
    EXPECT_EQ(root.screen(), Screen::room);
    EXPECT_EQ(root.room(), VenueRoom::cardRoom);

    // Leaving the room clears the last room, and that is what sends the watched game below back to
    // the venue rather than to the Card Room.
    root.leaveRoom();
    EXPECT_EQ(root.screen(), Screen::menu);
    EXPECT_FALSE(root.lastRoom().has_value());

    // A watched game picked from the venue returns to the venue.
    root.watchGame(QStringLiteral("bigTwo"));
    EXPECT_EQ(root.screen(), Screen::watching);
    root.leave();
    EXPECT_EQ(root.screen(), Screen::menu);
}

TEST_F(RootViewTest, TwentyOneOpensFromTheRoomAndTheWatchPickerAndItsWatchedTableStopsWhenLeft) {
    RootView root(services());
    EXPECT_TRUE(root.canStart(QStringLiteral("blackjack")));
    EXPECT_TRUE(root.watchable().contains(QStringLiteral("blackjack")));
    // The choice comes as a map of strings, as a view would pass it. The final false asks for a
    // table against the computer and not one that waits for players.
    EXPECT_TRUE(root.setUpTableFrom({{QStringLiteral("type"), QStringLiteral("cards")},
                                     {QStringLiteral("kind"), QStringLiteral("blackjack")}},
                                    false));
    EXPECT_EQ(root.screen(), Screen::cards);
    EXPECT_EQ(root.game(), "blackjack");

    root.watchGame(QStringLiteral("blackjack"));
    EXPECT_EQ(root.screen(), Screen::watching);
    // A QPointer turns null when its object is destroyed, so the test can tell a released table
    // from one that is only waiting to be deleted.
    QPointer<QObject> table = root.screenObject();
    auto* session = qobject_cast<BlackjackSession*>(table.data());
    ASSERT_NE(session, nullptr);
    EXPECT_NE(session->watch(), nullptr);
    session->start();
    root.leave();
    // Leaving may delete the table at once or later, and both are accepted. The raw session
    // pointer is used only when the QPointer shows that the object still exists.
    EXPECT_TRUE(table.isNull() || session->isStopped());
    // No event loop runs here, so a deferred deletion would wait for ever; sending the event by
    // hand carries it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(table.isNull());
}

TEST_F(RootViewTest, PineappleOpensFromItsTileAndTheWatchPickerAndItsWatchedTableStopsWhenLeft) {
    RootView root(services());
    EXPECT_TRUE(root.canStart(QStringLiteral("pineapple")));
    EXPECT_TRUE(root.watchable().contains(QStringLiteral("pineapple")));
    // The Card Room's tile: a new table that makes its own session.
    root.startCardGameNamed(QStringLiteral("pineapple"));
    EXPECT_EQ(root.screen(), Screen::cards);
    EXPECT_EQ(root.game(), "pineapple");
    EXPECT_EQ(root.view().value(QStringLiteral("screen")).toString(),
              QStringLiteral("qrc:/ZanvikCards/ChinesePoker/PineappleTable.qml"));
    // The view makes the session of a new table, so the root view holds no object for this screen,
    // unlike the watched table that follows.
    EXPECT_EQ(root.screenObject(), nullptr);

    // The watch button and the watch picker's row: a table of computer players.
    root.watchGame(QStringLiteral("pineapple"));
    EXPECT_EQ(root.screen(), Screen::watching);
    QPointer<QObject> table = root.screenObject();
    auto* session = qobject_cast<PineappleSession*>(table.data());
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->isWatchedTable());
    EXPECT_EQ(root.view().value(QStringLiteral("properties")).toMap().value(QStringLiteral("session")).value<QObject*>(),
              session);
    // Advancing leaves a task on the clock. Without one, the check after leaving would hold even
    // if leaving cancelled nothing.
    session->advance();
    EXPECT_TRUE(session->hasPendingTask());
    root.leave();
    EXPECT_TRUE(table.isNull() || !session->hasPendingTask());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(table.isNull());
}

TEST_F(RootViewTest, TheScreensObjectIsReleasedWhenTheScreenChanges) {
    RootView root(services());
    root.watchGame(QStringLiteral("bigTwo"));
    QPointer<QObject> table = root.screenObject();
    ASSERT_TRUE(table);
    EXPECT_NE(qobject_cast<BigTwoSession*>(table.data()), nullptr);
    root.leave();
    // The root view lets go of the object at once, while the object itself may live on until the
    // deferred deletion is sent. The two are checked apart for that reason.
    EXPECT_EQ(root.screenObject(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(table.isNull());
}

TEST_F(RootViewTest, ANewBigTwoGameWarnsBeforeReplacingTheSavedOneAndCancelKeepsIt) {
    saveABigTwoGame();
    RootView root(services());
    // Counts each opening and each closing of the replace question.
    QSignalSpy changes(&root, &RootView::replaceChanged);

    root.startCardGame(CardGameKind::bigTwo, ShengjiGoal::quick);
    EXPECT_TRUE(root.replacingGame());
    EXPECT_EQ(root.replaceKind(), CardGameKind::bigTwo);
    EXPECT_EQ(root.replaceGameMessage().toStdString(),
              "You have a saved Big Two game. A new one replaces it. To keep it, resume it from the Card Room instead.");
    // While the question is open nothing has been started, so the screen is still the one the
    // player was on.
    EXPECT_EQ(root.screen(), Screen::menu);

    root.answerReplaceGame(false);
    EXPECT_FALSE(root.replacingGame());
    EXPECT_TRUE(root.replaceGameMessage().isEmpty());
    EXPECT_EQ(root.screen(), Screen::menu);
    // Cancelling must leave the store as it was; the second attempt below asks again because the
    // save is still there.
    EXPECT_TRUE(saved.game(CardGameKind::bigTwo).has_value());

    root.startCardGame(CardGameKind::bigTwo, ShengjiGoal::quick);
    root.answerReplaceGame(true);
    EXPECT_FALSE(root.replacingGame());
    EXPECT_EQ(root.screen(), Screen::cards);
    // Four changes: asked, cancelled, asked again, confirmed. An extra signal, or one left out,
    // shows up here.
    EXPECT_EQ(changes.count(), 4);

    // A game of another kind replaces nothing, so it never asks.
    root.exitTable();
    // Saves are kept by kind, so a Big Two save is no reason to ask before a game of Thirteen.
    root.startCardGame(CardGameKind::thirteen, ShengjiGoal::quick);
    EXPECT_FALSE(root.replacingGame());
}

TEST_F(RootViewTest, ResumingPlaysOnWithTheSavedTableAndRefusesWhatCannotBeRestored) {
    saveABigTwoGame();
    const SavedCardGame save = *saved.game(CardGameKind::bigTwo);
    RootView root(services());
    root.enterRoom(VenueRoom::cardRoom);

    // Both altered saves are handed straight to resumeCardGame and never stored, so the good Big
    // Two save is still there for the resume further down. The first has a payload that is valid
    // JSON but no table.
    SavedCardGame broken = save;
    broken.payload = "{\"not\": \"a table\"}";
    root.resumeCardGame(broken);
    EXPECT_EQ(root.screen(), Screen::room);

    SavedCardGame douDizhu = save;
    // The payload is still a Big Two table, so the Dou Dizhu session refuses it: the kind chooses
    // the session that reads the payload.
    douDizhu.kind = CardGameKind::douDizhu;
    root.resumeCardGame(douDizhu);
    EXPECT_EQ(root.screen(), Screen::room);

    EXPECT_TRUE(root.hasSavedGame(QStringLiteral("bigTwo")));
    EXPECT_TRUE(root.resumeSavedGame(QStringLiteral("bigTwo")));
    // A resumed table has a screen of its own, apart from cards, since here the root view holds
    // the session.
    EXPECT_EQ(root.screen(), Screen::resumed);
    EXPECT_EQ(root.game(), "bigTwo");
    auto* table = qobject_cast<BigTwoSession*>(root.screenObject());
    ASSERT_NE(table, nullptr);
    // Compared before the table is started: restoring and saving again gives the same payload, so
    // nothing of the game is lost on the way.
    EXPECT_EQ(table->savedPayload().value_or(""), save.payload);

    // Leaving stops the table the root view held (its view only shows it).
    QPointer<BigTwoSession> left(table);
    // The table is started so that there is play for leaving to stop.
    table->start();
    root.leave();
    EXPECT_EQ(root.screen(), Screen::room);
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->isStopped());
}

TEST_F(RootViewTest, AWatchedCardTableStopsWhenAnyOtherScreenReplacesIt) {
    RootView root(services());
    root.watchGame(QStringLiteral("bigTwo"));
    QPointer<BigTwoSession> watched(qobject_cast<BigTwoSession*>(root.screenObject()));
    ASSERT_TRUE(watched);
    watched->start();
    clock.advance(3);
    // The table is replaced by entering a room instead of by leave(), so the stopping must belong
    // to the change of screen and not to one way out.
    root.enterRoom(VenueRoom::cardRoom);
    ASSERT_TRUE(watched);
    EXPECT_TRUE(watched->isStopped());
    // The table still exists, as no deferred deletion has been sent, so its plays can be counted
    // now and again after another minute on the clock.
    const auto plays = watched->game().plays;
    clock.advance(60);
    ASSERT_TRUE(watched);
    EXPECT_EQ(watched->game().plays, plays) << "no computer player moves once the screen has gone";
}

TEST_F(RootViewTest, SolitaireGamesOpenFromTheRoomAndWatchedOnesStopWithTheirScreen) {
    RootView root(services());
    // One root view goes through all three games, so each pass also starts from the room the pass
    // before ended in.
    for (const char* game : {"solitaire", "freecell", "spider"}) {
        const QString key = QString::fromLatin1(game);
        EXPECT_TRUE(root.canStart(key)) << game;
        root.startCardGameNamed(key);
        EXPECT_EQ(root.screen(), Screen::cards) << game;
        // The new table and the watched one go by the same key, which kindName() of the watched
        // session returns as well.
        EXPECT_EQ(root.gameName(), key) << game;

        root.watchGame(key);
        QPointer<SolitaireSession> watched(qobject_cast<SolitaireSession*>(root.screenObject()));
        ASSERT_TRUE(watched) << game;
        EXPECT_EQ(watched->kindName(), key);
        EXPECT_TRUE(watched->isWatching());
        EXPECT_EQ(watched->mode(), SolitaireMode::winnable);
        watched->start();
        clock.advance(3);
        root.enterRoom(VenueRoom::cardRoom);
        ASSERT_TRUE(watched);
        // The watched game has had three seconds to move. The count taken after the screen has
        // gone must be the same thirty seconds later.
        const qint64 moves = watched->moves();
        clock.advance(30);
        ASSERT_TRUE(watched);
        EXPECT_EQ(watched->moves(), moves) << game << ": no computer moves once the screen has gone";
        // Deletes this pass's table before the next game opens, so tables do not pile up over the
        // loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RootViewTest, APokerTableAsksBeforeReplacingTheSavedOneAndLeavingStopsIt) {
    savedPoker.save(pokerSave());
    ASSERT_TRUE(savedPoker.game().has_value());
    RootView root(services());

    // The saved table is a sit-and-go and this is a cash game, yet it asks: the poker store holds
    // one game, whatever its mode.
    root.startPoker(GameMode::cash(6));
    EXPECT_TRUE(root.replacingPoker());
    EXPECT_EQ(root.screen(), Screen::menu);
    root.answerReplacePoker(false);
    EXPECT_FALSE(root.replacingPoker());
    EXPECT_EQ(root.screen(), Screen::menu);
    // The whole save is compared, not just its presence, so a cancelled question may not alter any
    // part of it.
    EXPECT_EQ(savedPoker.game(), pokerSave());

    // Playing the computer now from the set-up asks in the same way.
    EXPECT_TRUE(root.setUpTable(TableChoice::poker(PokerVariant::holdem, true, TournamentStructure::turbo, 4), false));
    EXPECT_TRUE(root.replacingPoker());
    root.answerReplacePoker(true);
    EXPECT_EQ(root.screen(), Screen::solo);
    auto* table = qobject_cast<TableSession*>(root.screenObject());
    ASSERT_NE(table, nullptr);
    // The new table saves itself into the same store, which is how it comes to replace the old
    // save.
    EXPECT_EQ(table->autosaveStore(), &savedPoker);
    // The set-up's choice must arrive whole: a tournament of four seats with the turbo structure
    // becomes the matching sit-and-go mode.
    EXPECT_EQ(table->mode(), GameMode::sitAndGo(4, TournamentStructure::turbo));

    QPointer<TableSession> alive(table);
    table->start();
    clock.advance(2);
    root.leave();
    EXPECT_EQ(root.screen(), Screen::menu);
    // Stopped before the venue shows: no hand follows, however long the
    // clock runs while the table waits to be deleted.
    ASSERT_TRUE(alive);
    // The hand number is read from the stopped table and again after ten minutes on the clock; a
    // table still running would have dealt on.
    const int hand = alive->handNumber();
    clock.advance(600);
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->handNumber(), hand);
}

// A browser that never finds anything, for join models made without Avahi.
struct SilentBrowser : DnssdBrowser {
    void start(const std::string&) override {}
    void stop() override {}
};

TEST_F(RootViewTest, WaitingForPlayersHostsTheTableAndLeavingClosesItForEveryone) {
    auto hub = LoopbackHub::make(clock);
    int hosts = 0;
    RootServices s = services();
    // Each call gives a link with a new name, host1 and then host2, so the two tables opened in
    // this test are different hosts on the hub. The lambda refers to hub and hosts, which are
    // declared before the root view and so outlive it.
    s.hostLink = [&] { return std::static_pointer_cast<HostLink>(hub->addHost("host" + std::to_string(++hosts))); };
    // The blanks around the name are there to be trimmed: the host name checked below is plain
    // "Ann".
    settings.setMultiplayerName(QStringLiteral("  Ann  "));
    RootView root(s);
    root.enterRoom(VenueRoom::cardRoom);

    // The final true asks to wait for players, which opens a hosting screen where false would open
    // a solo table.
    ASSERT_TRUE(root.setUpTable(TableChoice::cards(CardGameKind::douDizhu, ShengjiGoal::quick), true));
    EXPECT_EQ(root.screen(), Screen::hostCards);
    EXPECT_EQ(root.game(), "douDizhu");
    QPointer<CardTableHost> cards(qobject_cast<CardTableHost*>(root.screenObject()));
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->kind(), CardGameKind::douDizhu);
    EXPECT_EQ(cards->hostName(), "Ann");
    root.leave();
    EXPECT_EQ(root.screen(), Screen::room);
    // Leaving closes the table but does not delete it at once, so closed() can still be asked of
    // the object.
    ASSERT_TRUE(cards);
    EXPECT_TRUE(cards->closed());
    clock.advance(1);

    ASSERT_TRUE(root.setUpTable(TableChoice::poker(PokerVariant::omaha, false, TournamentStructure::standard, 5), true));
    EXPECT_EQ(root.screen(), Screen::host);
    QPointer<TableHost> poker(qobject_cast<TableHost*>(root.screenObject()));
    ASSERT_TRUE(poker);
    // The false in the choice means no tournament, so a cash table of five seats is expected even
    // though a structure was passed along.
    EXPECT_FALSE(poker->tournament());
    EXPECT_EQ(poker->variant(), PokerVariant::omaha);
    EXPECT_EQ(poker->seatCount(), 5);
    root.enterRoom(VenueRoom::westernHall);  // any other screen closes the table too
    ASSERT_TRUE(poker);
    EXPECT_TRUE(poker->closed());
}

TEST_F(RootViewTest, AHostedSaveReopensAsANearbyTableWhoseGuestSeatWaitsForItsPeer) {
    // The table of registered games has to be filled first; it holds, for each kind, the functions
    // that make a host and a guest.
    registerGames();
    saveABigTwoGame();
    SavedCardGame hosted = *saved.game(CardGameKind::bigTwo);
    // This flag decides where the save reopens: on the hosting screen with a link, and not on the
    // screen for resumed solo tables.
    hosted.hosted = true;
    hosted.tableName = "Friday Night";
    hosted.hostName = "Annie";
    // The guest's name and the guest's device are stored apart, both under seat 1. The name alone
    // would not tell which device may take the seat back.
    hosted.humanSeats = {{1, "Bo"}};
    hosted.humanPeers = {{1, "nearby:bo"}};
    saved.save(hosted);

    auto hub = LoopbackHub::make(clock);
    RootServices s = services();
    s.hostLink = [&] { return std::static_pointer_cast<HostLink>(hub->addHost("host")); };
    RootView root(s);
    root.enterRoom(VenueRoom::cardRoom);
    EXPECT_TRUE(root.hasSavedGame(QStringLiteral("bigTwo")));
    ASSERT_TRUE(root.resumeSavedGame(QStringLiteral("bigTwo")));
    EXPECT_EQ(root.screen(), Screen::hostCards);
    auto* host = qobject_cast<CardTableHost*>(root.screenObject());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->hostName(), "Annie");
    EXPECT_EQ(host->tableName(), "Friday Night");
    ASSERT_NE(host->session(), nullptr);
    // Bo's seat is held for Bo's device, played by a computer meanwhile.
    EXPECT_TRUE(host->session()->net().seatIsBotFlags()[1]);
    // The seat is played by a computer and counts as vacated at the same time; the second part
    // keeps it open for Bo's return.
    EXPECT_EQ(host->session()->net().vacated().count(1), 1u);

    // A save that does not restore opens nothing.
    hosted.payload = "not a game";
    // Saving the same kind again replaces the entry, so the store now holds a hosted save whose
    // payload cannot be read.
    saved.save(hosted);
    // Going to the room closes the hosted table and shows the room again, so the failed resume
    // below can be seen to leave the screen alone.
    root.enterRoom(VenueRoom::cardRoom);
    EXPECT_FALSE(root.resumeSavedGame(QStringLiteral("bigTwo")));
    EXPECT_EQ(root.screen(), Screen::room);
    clock.advance(1);

    // A hosted poker save reopens under its own table name.
    SavedPokerGame poker = pokerSave();
    poker.hosted = true;
    poker.tableName = "Poker Night";
    poker.hostName = "Annie";
    savedPoker.save(poker);
    EXPECT_TRUE(root.canResumeSavedPoker());
    ASSERT_TRUE(root.resumeSavedPoker());
    EXPECT_EQ(root.screen(), Screen::host);
    auto* pokerHost = qobject_cast<TableHost*>(root.screenObject());
    ASSERT_NE(pokerHost, nullptr);
    EXPECT_EQ(pokerHost->tableName(), "Poker Night");
    EXPECT_NE(pokerHost->session(), nullptr);

    // The hosted card game kept itself in the program's shared store.
    root.enterRoom(VenueRoom::cardRoom);
    // The shared store belongs to the whole program and outlives this test, so the entry is
    // removed to keep it from turning up in another one.
    SavedGames::shared().remove(CardGameKind::bigTwo);
}

TEST_F(RootViewTest, EachRoomKeepsAJoinModelThatTheJoinScreenTakesOver) {
    RootServices s = services();
    int made = 0;
    // Returns a plain pointer that the test never deletes: the root view takes the model over, and
    // the last check on the carried model shows that it is released.
    s.makeJoinModel = [&] {
        ++made;
        JoinModelServices join;
        join.scheduler = &clock;
        join.makeBrowser = [this] {
            return std::make_unique<MultipeerBrowser>(std::make_unique<SilentBrowser>(),
                                                      LocalPeer{"Me ~0001", std::string(32, '1')}, clock);
        };
        return new JoinModel(false, join);
    };
    RootView root(s);
    root.enterRoom(VenueRoom::cardRoom);
    QObject* cardRoom = root.nearbyModel(QStringLiteral("cardRoom"));
    ASSERT_NE(cardRoom, nullptr);
    // Asking again for the same room gives the same model, so a view may call this as often as it
    // likes without starting new searches.
    EXPECT_EQ(root.nearbyModel(QStringLiteral("cardRoom")), cardRoom);
    EXPECT_NE(root.nearbyModel(QStringLiteral("westernHall")), cardRoom);
    EXPECT_EQ(root.nearbyModel(QStringLiteral("lobby")), nullptr);
    // Two models for four requests: the repeated one reuses the Card Room's model, and an unknown
    // room name gets null without making any.
    EXPECT_EQ(made, 2);

    root.showJoin(QStringLiteral("cardRoom"));
    EXPECT_EQ(root.screen(), Screen::join);
    // The join screen gets the very model the room was using, so whatever it has found so far goes
    // along with it.
    EXPECT_EQ(root.screenObject(), cardRoom);
    // The room makes a new one while the join screen carries the old.
    EXPECT_NE(root.nearbyModel(QStringLiteral("cardRoom")), cardRoom);
    QPointer<QObject> carried(cardRoom);
    root.leave();
    EXPECT_EQ(root.screen(), Screen::room);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The carried model belongs to the join screen by now and is deleted with it; the newer one
    // made for the room is a different object.
    EXPECT_FALSE(carried);

    // The nearby switch goes on and off again, kept in the preferences.
    EXPECT_FALSE(root.nearbyOn());
    root.setNearbyOn(true);
    EXPECT_TRUE(prefs->boolean(QStringLiteral("zvc.nearbyOn")));
    root.setNearbyOn(false);
    // A second root view made from the same services reads the switch back, which shows that it
    // comes from the preferences and not from the first view's memory.
    EXPECT_FALSE(RootView(s).nearbyOn());
}

TEST_F(RootViewTest, ResumingASavedPokerTableShowsItWithTheStoreAsAutosave) {
    RootView root(services());
    // With an empty store both calls just answer false, so a view may ask without looking for a
    // save first.
    EXPECT_FALSE(root.canResumeSavedPoker());
    EXPECT_FALSE(root.resumeSavedPoker());

    // (A hosted table reopens as a nearby table: see the hosted-save test.)
    savedPoker.save(pokerSave());
    EXPECT_TRUE(root.canResumeSavedPoker());
    EXPECT_TRUE(root.resumeSavedPoker());
    EXPECT_EQ(root.screen(), Screen::solo);
    auto* table = qobject_cast<TableSession*>(root.screenObject());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->resumed());
    // The resumed table goes on saving into the store it came from, so playing on updates the same
    // save.
    EXPECT_EQ(table->autosaveStore(), &savedPoker);
    EXPECT_EQ(table->players().size(), 3u);
}

// A save that cannot be resumed is found when the room shows: its file is
// kept aside as it is and the store sets it aside, so Resume is not offered;
// trying to resume it anyway changes nothing.
TEST_F(RootViewTest, ARefusedPokerSaveIsSetAsideWhenTheRoomShowsAndResumeDoesNothing) {
    // Each case changes one thing in a new copy of the good save, so a refusal can only come from
    // that change. The name goes into the trace, which tells the failing case apart.
    struct Case {
        const char* name;
        std::function<void(SavedPokerGame&)> change;
    };
    const std::vector<Case> cases{
        {"more players than seats", [](SavedPokerGame& g) { g.mode = GameMode::sitAndGo(6); }},
        {"a style out of range", [](SavedPokerGame& g) { g.seats[2].bluff = 3; }},
        {"a peer on a computer's seat at a hosted table",
         [](SavedPokerGame& g) {
             g.hosted = true;
             // The local player's seat becomes a computer's, and the peer is put on seat 1, which
             // is a computer's in the good save. A peer stands for a guest's device, so the two
             // contradict each other.
             g.seats[0].role = SavedPokerSeat::Role::bot;
             g.seats[1].peer = "peer-1";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedPokerGame bad = pokerSave();
        c.change(bad);
        savedPoker.save(bad);
        // The file must hold this case's save before its bytes are read, as an ordinary save is
        // written with a delay.
        savedPoker.flush();
        const auto bytes = appdata::readFile(savedPoker.filePath());
        ASSERT_TRUE(bytes);
        RootView root(services());
        root.enterRoom(VenueRoom::westernHall);
        EXPECT_FALSE(savedPoker.hasGame());
        // The store hands back the refused save unchanged. It is no longer offered for resuming,
        // but its mode is still there for New Game.
        EXPECT_EQ(savedPoker.refusedGame(), bad);
        EXPECT_EQ(appdata::readFile(savedPoker.filePath() + QStringLiteral(".unreadable")), bytes);
        EXPECT_FALSE(root.canResumeSavedPoker());
        EXPECT_FALSE(root.resumeSavedPoker());
        EXPECT_EQ(root.screen(), Screen::room);

        // New Game opens a table of the same mode without the replace warning.
        root.startNewGameFor(QStringLiteral("poker"));
        EXPECT_FALSE(root.replacingPoker());
        EXPECT_EQ(root.screen(), Screen::solo);
        auto* table = qobject_cast<TableSession*>(root.screenObject());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->mode(), bad.mode);
        // The solo table saves into this store, so it is left before the store is cleared.
        root.leave();
        savedPoker.clear();
        savedPoker.flush();
        // The copy set aside is removed as well, so the next case is compared with a copy of its
        // own and not with this one's.
        QFile::remove(savedPoker.filePath() + QStringLiteral(".unreadable"));
    }
}

// A saved card game whose payload its session refuses is set aside when the
// room shows, kept aside as the file has it; New Game replaces it without
// the warning, while a save that resumes still asks first.
TEST_F(RootViewTest, ARefusedCardGameSaveIsSetAsideWhenTheRoomShowsAndNewGameReplacesIt) {
    saveABigTwoGame();
    SavedCardGame douDizhu = *saved.game(CardGameKind::bigTwo);
    douDizhu.kind = CardGameKind::douDizhu;
    // The Big Two save names four players and Dou Dizhu seats three, so one name is dropped. That
    // leaves the payload as the part that is wrong.
    douDizhu.seatNames.pop_back();
    douDizhu.payload = "{\"not\": \"a table\"}";
    saved.save(douDizhu);
    saved.flush();
    // The file now holds both games, the good one and the bad one. The copy set aside must equal
    // all of it.
    const auto bytes = appdata::readFile(saved.filePath());
    ASSERT_TRUE(bytes);

    RootView root(services());
    root.enterRoom(VenueRoom::cardRoom);
    EXPECT_FALSE(saved.game(CardGameKind::douDizhu));
    EXPECT_EQ(saved.refusedGame(CardGameKind::douDizhu), douDizhu);
    EXPECT_TRUE(saved.game(CardGameKind::bigTwo)) << "the good save stays";
    EXPECT_EQ(appdata::readFile(saved.filePath() + QStringLiteral(".unreadable")), bytes);
    EXPECT_FALSE(root.hasSavedGame(QStringLiteral("douDizhu")));
    EXPECT_FALSE(root.resumeSavedGame(QStringLiteral("douDizhu")));
    // Setting a save aside changes the store in memory first; the file follows once the write
    // delay has passed.
    clock.advance(SavedGames::kWriteDelay);
    // A second store over the same path reads what is really on disk, independent of what the
    // first one holds in memory.
    EXPECT_EQ(SavedGames(saved.filePath(), clock).games().size(), 1u) << "the file keeps only the good save";

    root.startNewGameFor(QStringLiteral("douDizhu"));
    // The refused save does not count as a game to lose, so there is no question here, while the
    // Big Two save below still brings one up.
    EXPECT_FALSE(root.replacingGame());
    EXPECT_EQ(root.screen(), Screen::cards);
    EXPECT_EQ(root.game(), "douDizhu");

    root.exitTable();
    root.startNewGameFor(QStringLiteral("bigTwo"));
    EXPECT_TRUE(root.replacingGame());
    root.answerReplaceGame(false);
    EXPECT_EQ(root.screen(), Screen::room);
}

// Resuming a refused save straight away (without a room shown first) sets it
// aside the same way.
TEST_F(RootViewTest, AResumeThatFailsSetsTheSaveAside) {
    saveABigTwoGame();
    SavedCardGame broken = *saved.game(CardGameKind::bigTwo);
    broken.payload = "x";
    saved.save(broken);
    RootView root(services());
    // No room has been shown, so nothing has tried this save yet; the resume itself has to find
    // the fault, refuse and set it aside.
    EXPECT_FALSE(root.resumeSavedGame(QStringLiteral("bigTwo")));
    EXPECT_FALSE(saved.game(CardGameKind::bigTwo));
    EXPECT_EQ(saved.refusedGame(CardGameKind::bigTwo), broken);
    const auto kept = appdata::readFile(saved.filePath() + QStringLiteral(".unreadable"));
    ASSERT_TRUE(kept);
    // The copy is in the format of the saved games file, so another store can open it. It must
    // hold the broken save and nothing else.
    EXPECT_EQ(SavedGames(saved.filePath() + QStringLiteral(".unreadable"), clock).games(),
              std::vector<SavedCardGame>{broken});
}

TEST_F(RootViewTest, PickingAGameToWatchClosesTheSheetAtOnceAndShowsTheTable035sLater) {
    RootView root(services());
    root.openSheet(Sheet::watch);
    EXPECT_EQ(root.sheet(), Sheet::watch);
    // The spy is made after the sheet was first opened, so it counts what happens from here on.
    QSignalSpy sheetChanges(&root, &RootView::sheetChanged);
    root.openSheet(Sheet::watch);  // the same sheet again changes nothing
    EXPECT_EQ(sheetChanges.count(), 0);

    root.watchPickedGame(QStringLiteral("bigTwo"));
    EXPECT_FALSE(root.sheet().has_value());
    EXPECT_EQ(root.screen(), Screen::menu);
    // The two steps lie on either side of the delay of 0.35 seconds: at 0.34 the venue still
    // shows, at 0.36 the table does.
    clock.advance(0.34);
    EXPECT_EQ(root.screen(), Screen::menu);
    clock.advance(0.02);
    EXPECT_EQ(root.screen(), Screen::watching);
    auto* table = qobject_cast<BigTwoSession*>(root.screenObject());
    ASSERT_NE(table, nullptr);
    // A watched table has a watch object and nobody seated, which tells it apart from an ordinary
    // table of the same session type.
    EXPECT_NE(table->watch(), nullptr);
    EXPECT_FALSE(table->isSeated());

    // "Open Style" in the rewards sheet: the style sheet half a second later.
    root.openStyleLater();
    // The same method for the delay of half a second: 0.49 is too early, and 0.49 + 0.02 = 0.51 is
    // past it.
    clock.advance(0.49);
    EXPECT_FALSE(root.sheet().has_value());
    clock.advance(0.02);
    EXPECT_EQ(root.sheet(), Sheet::style);
}

TEST_F(RootViewTest, WatchKeysNameTheTablesOfTheWatchSheet) {
    // The key alone settles the whole choice, goal and seats included: Shengji is watched as a
    // full match, Big Two as a quick game.
    EXPECT_EQ(RootView::watchChoice("shengji"), TableChoice::cards(CardGameKind::shengji, ShengjiGoal::full));
    EXPECT_EQ(RootView::watchChoice("bigTwo"), TableChoice::cards(CardGameKind::bigTwo, ShengjiGoal::quick));
    EXPECT_EQ(RootView::watchChoice("sitAndGo"),
              TableChoice::poker(PokerVariant::holdem, true, TournamentStructure::standard, 6));
    EXPECT_EQ(RootView::watchChoice("cash"),
              TableChoice::poker(PokerVariant::holdem, false, TournamentStructure::standard, 6));
    // Keys are matched whole. A string that merely contains a known key, or an empty one, gives no
    // choice at all instead of a default.
    EXPECT_FALSE(RootView::watchChoice("../bigTwo").has_value());
    EXPECT_FALSE(RootView::watchChoice("").has_value());
}

TEST_F(RootViewTest, WatchedPokerTablesSeatOnlyComputersWithTheStructuresChipsAndDifferEachTime) {
    RootView root(services());
    struct Case {
        TableChoice choice;
        // The stack every player must hold before the first hand.
        std::int64_t chips;
    };
    // The deep tournament starts with 3000 chips and the jackpot one with 500. The third case is a
    // cash game: it starts with 1000 although it is also given the deep structure, so the
    // structure has no say there.
    const Case cases[] = {
        {TableChoice::poker(PokerVariant::holdem, true, TournamentStructure::deep, 6), 3000},
        {TableChoice::poker(PokerVariant::holdem, true, TournamentStructure::jackpot, 3), 500},
        {TableChoice::poker(PokerVariant::omaha, false, TournamentStructure::deep, 9), 1000},
    };
    for (const Case& c : cases) {
        root.watchBots(c.choice);
        ASSERT_EQ(root.screen(), Screen::watching);
        EXPECT_EQ(root.game(), "poker");
        auto* table = qobject_cast<TableSession*>(root.screenObject());
        ASSERT_NE(table, nullptr);
        EXPECT_NE(table->watch(), nullptr);
        EXPECT_EQ(table->players().size(), static_cast<std::size_t>(c.choice.pokerMode().players()));
        for (const auto& player : table->players()) {
            // Not one seat may be the local player's, as nobody sits at a watched table.
            EXPECT_FALSE(player.kind.isLocal());
            EXPECT_EQ(player.stack, c.chips);
        }
    }
    // Two tables one after the other draw different players.
    std::set<std::vector<std::string>> rosters;
    for (int i = 0; i < 4; ++i) {
        root.watchBots(TableChoice::poker(PokerVariant::holdem, false, TournamentStructure::standard, 6));
        std::vector<std::string> names;
        for (const auto& player : qobject_cast<TableSession*>(root.screenObject())->players()) names.push_back(player.name);
        rosters.insert(names);
    }
    EXPECT_GT(rosters.size(), 1u);

    // Leaving a watched poker table stops it before the venue shows.
    QPointer<TableSession> watched(qobject_cast<TableSession*>(root.screenObject()));
    // The last table of the loop is still on the screen; it is started so that leaving has play to
    // stop.
    watched->start();
    clock.advance(5);
    root.leave();
    EXPECT_EQ(root.screen(), Screen::menu);
    ASSERT_TRUE(watched);
    const int hand = watched->handNumber();
    clock.advance(600);
    EXPECT_EQ(watched->handNumber(), hand);
}

TEST_F(RootViewTest, PokerTablesArePlayedAndWatchedFromTheirChoices) {
    RootView root(services());
    EXPECT_TRUE(root.canStart(QStringLiteral("poker")));
    // A sit-and-go and a cash game are separate entries of the watch picker, though both open the
    // same kind of session.
    for (const char* key : {"sitAndGo", "cash"}) EXPECT_TRUE(root.watchable().contains(QLatin1String(key))) << key;
    EXPECT_TRUE(RootView::availableSheets().contains(QStringLiteral("help")));
    // A room tile's choice: a watched deep sit-and-go of nine computer players.
    root.watchTable({{QStringLiteral("type"), QStringLiteral("poker")},
                     {QStringLiteral("variant"), QStringLiteral("holdem")},
                     {QStringLiteral("tournament"), true},
                     {QStringLiteral("structure"), QStringLiteral("deep")},
                     {QStringLiteral("seats"), 9}});
    EXPECT_EQ(root.screen(), Screen::watching);
    auto* table = qobject_cast<TableSession*>(root.screenObject());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->mode(), GameMode::sitAndGo(9, TournamentStructure::deep));
    EXPECT_NE(table->watch(), nullptr);
    // A choice that cannot be read changes nothing.
    root.watchTable({{QStringLiteral("type"), QStringLiteral("poker")}, {QStringLiteral("seats"), 42}});
    EXPECT_EQ(root.screenObject(), table);
}

TEST_F(RootViewTest, NoComputerPlayerAtAPokerTableIsNamedLikeItsDealer) {
    // Mei and Wei are both dealers and computer players. Solo and watched
    // tables keep the chosen dealer's name from their computer players.
    for (const char* dealer : {"mei", "wei"}) {
        // The dealer is set before the root view and its tables are made, so each table drawn in
        // this pass has this dealer.
        prefs->setString(QStringLiteral("zvc.dealerWho"), QString::fromLatin1(dealer));
        // The preference holds the name in small letters while players carry it with a capital, so
        // the form to compare is picked by the first letter.
        const std::string name = dealer[0] == 'm' ? "Mei" : "Wei";
        RootView root(services());
        // Players are drawn at random, so one table would prove little. Twelve are made for each
        // dealer, six watched and six played in turn.
        for (int table = 0; table < 12; ++table) {
            SCOPED_TRACE(::testing::Message() << name << ", table " << table);
            if (table % 2 == 0) {
                root.watchBots(TableChoice::poker(PokerVariant::holdem, false, TournamentStructure::standard, 9));
            } else {
                root.startPoker(GameMode::sitAndGo(9));
            }
            auto* session = qobject_cast<TableSession*>(root.screenObject());
            ASSERT_NE(session, nullptr);
            ASSERT_EQ(session->players().size(), 9u);
            std::set<std::string> names;
            for (const auto& player : session->players()) {
                EXPECT_NE(player.name, name);
                // insert() reports false for a name already in the set, so this also checks that
                // no two players at a table share a name.
                EXPECT_TRUE(names.insert(player.name).second) << player.name;
            }
            root.leave();
            clock.advance(1);
        }
    }

    // At a hosted table every guest sees the dealer they chose: no computer
    // player is named like any dealer.
    auto hub = LoopbackHub::make(clock);
    int hosts = 0;
    RootServices s = services();
    s.hostLink = [&] { return std::static_pointer_cast<HostLink>(hub->addHost("host" + std::to_string(++hosts))); };
    RootView root(s);
    for (int table = 0; table < 6; ++table) {
        SCOPED_TRACE(::testing::Message() << "hosted table " << table);
        ASSERT_TRUE(root.setUpTable(TableChoice::poker(PokerVariant::holdem, false, TournamentStructure::standard, 9), true));
        auto* host = qobject_cast<TableHost*>(root.screenObject());
        ASSERT_NE(host, nullptr);
        host->start(true);
        // The session appears only once the work due on the clock has run, so this comes between
        // start() and the check for the session.
        clock.runDue();
        ASSERT_NE(host->session(), nullptr);
        ASSERT_EQ(host->session()->players().size(), 9u);
        // Guests may each have chosen another dealer, so all four names are kept out here, not
        // just the one in the host's preferences.
        for (const auto& player : host->session()->players())
            for (const char* dealer : {"Mei", "Wei", "Lan", "Bao"}) EXPECT_NE(player.name, dealer);
        root.leave();
        clock.advance(1);
    }
}

TEST_F(RootViewTest, TheBigTwoDemonstrationIsStoredOnceAndOpensOnlyFromTheVenue) {
    {
        // The value is compared with its case: "Demo" opens nothing and stores nothing.
        prefs->setString(QStringLiteral("zvc.btreplay"), QStringLiteral("Demo"));
        RootView root(services());
        root.demoReplayHook();
        EXPECT_EQ(root.screen(), Screen::menu);
        EXPECT_TRUE(listBigTwo(replays).empty());
    }
    // Both demonstrations are asked for at once, to show that the Big Two one goes first and the
    // other is then passed over.
    prefs->setString(QStringLiteral("zvc.btreplay"), QStringLiteral("demo"));
    prefs->setString(QStringLiteral("zvc.bjreplay"), QStringLiteral("demo"));
    // The second pass stands for a second launch over the same store. It opens the replay again,
    // and the list still has one log, so the replay was not stored twice.
    for (int launch = 0; launch < 2; ++launch) {
        RootView root(services());
        root.demoReplayHook();
        EXPECT_EQ(root.screen(), Screen::replay);
        EXPECT_EQ(root.game(), "bigTwo");
        EXPECT_EQ(root.replayId(), bigtwo::kDemonstrationReplayId);
        const auto logs = listBigTwo(replays);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs.front().names, (std::vector<std::string>{"You", "Mei", "Hao", "Lin"}));
        EXPECT_EQ(logs.front().finishedRoundCount(), 1);
        // Only one demonstration runs: the Twenty-One one is not even stored.
        EXPECT_TRUE(twentyone::listBlackjack(replays).empty());
    }
    // Not from a room.
    RootView root(services());
    // The preferences still ask for a demonstration, but the hook leaves a player who is already
    // in a room where they are.
    root.enterRoom(VenueRoom::westernHall);
    root.demoReplayHook();
    EXPECT_EQ(root.screen(), Screen::room);
}

TEST_F(RootViewTest, TheTwentyOneDemonstrationIsStoredOnceAndOpensOnlyFromTheVenue) {
    {
        prefs->setString(QStringLiteral("zvc.bjreplay"), QStringLiteral("DEMO"));
        RootView root(services());
        root.demoReplayHook();
        EXPECT_EQ(root.screen(), Screen::menu);
        EXPECT_TRUE(twentyone::listBlackjack(replays).empty());
    }
    // The Big Two preference is not set in this test, so the Twenty-One demonstration gets its
    // turn.
    prefs->setString(QStringLiteral("zvc.bjreplay"), QStringLiteral("demo"));
    for (int launch = 0; launch < 2; ++launch) {
        RootView root(services());
        root.demoReplayHook();
        EXPECT_EQ(root.screen(), Screen::replay);
        EXPECT_EQ(root.game(), "blackjack");
        EXPECT_EQ(root.replayId(), twentyone::kDemonstrationReplayId);
        // The newest Twenty-One replay is found by the game's key, and as the demonstration is the
        // only one stored, it must be that.
        EXPECT_EQ(root.newestReplay(QStringLiteral("blackjack")).toStdString(), twentyone::kDemonstrationReplayId);
        const auto logs = twentyone::listBlackjack(replays);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs.front().names, (std::vector<std::string>{"Mei", "You", "Hao"}));
        EXPECT_EQ(logs.front().rounds.size(), 4u);
        // Leaving the replay returns to the venue.
        root.leave();
        EXPECT_EQ(root.screen(), Screen::menu);
    }
    // Not from a room.
    RootView root(services());
    root.enterRoom(VenueRoom::westernHall);
    root.demoReplayHook();
    EXPECT_EQ(root.screen(), Screen::room);
}

TEST_F(RootViewTest, TheGamesScreenNamesComeFromTheirRegistrationsAndOpenThroughThem) {
    RootView root(services());
    // The names reference renderings take, as they always were.
    EXPECT_EQ(root.gameScreenNames(),
              (QStringList{"bigtwo", "bigtwo-watch", "bigtwo-replay", "doudizhu", "doudizhu-watch", "doudizhu-replay",
                           "shengji", "shengji-watch", "shengji-replay", "blackjack", "blackjack-watch", "blackjack-replay", "thirteen", "thirteen-watch", "pineapple", "pineapple-watch", "klondike", "klondike-watch", "freecell",
                           "freecell-watch", "spider", "spider-watch"}));
    // A screen's name need not be its game's key: "klondike-watch" opens the game "solitaire", and
    // "doudizhu" opens "douDizhu".
    const struct {
        const char* name;
        Screen screen;
        const char* game;
    } rows[] = {
        {"klondike-watch", Screen::watching, "solitaire"},
        {"doudizhu", Screen::cards, "douDizhu"},
        {"spider-watch", Screen::watching, "spider"},
        {"blackjack-replay", Screen::replay, "blackjack"},
        {"shengji-replay", Screen::replay, "shengji"},
    };
    for (const auto& row : rows) {
        // Back to the venue before each name, so that no row passes because of the screen the row
        // before left behind.
        root.leaveRoom();
        EXPECT_TRUE(root.openGameScreen(QString::fromLatin1(row.name))) << row.name;
        EXPECT_EQ(root.screen(), row.screen) << row.name;
        EXPECT_EQ(root.game(), row.game) << row.name;
    }
    root.leaveRoom();
    // None of these is a registered screen name: "bigTwo" is a game's key, whose screen is called
    // "bigtwo", and Spider has no replay screen. A refused name leaves the venue showing.
    for (const char* name : {"", "poker", "spider-replay", "bigTwo", "room-cardRoom"})
        EXPECT_FALSE(root.openGameScreen(QString::fromLatin1(name))) << name;
    EXPECT_EQ(root.screen(), Screen::menu);
}

TEST_F(RootViewTest, TheViewOfATableOrReplayIsTheOneItsGameRegisters) {
    RootView root(services());
    // The venue is not a table or a replay, so there is no view to describe.
    EXPECT_TRUE(root.view().isEmpty());
    root.watchGame(QStringLiteral("freecell"));
    QVariantMap view = root.view();
    EXPECT_EQ(view.value(QStringLiteral("route")).toString(), QStringLiteral("table"));
    EXPECT_TRUE(view.value(QStringLiteral("screen")).toString().endsWith(QStringLiteral("/SolitaireTable.qml")));
    QVariantMap properties = view.value(QStringLiteral("properties")).toMap();
    // The screen file is named for solitaire in general, so the kind is passed along to tell it
    // which game to lay out.
    EXPECT_EQ(properties.value(QStringLiteral("kind")).toString(), QStringLiteral("freecell"));
    // The view gets the object that the root view holds, so what is shown and what is stopped on
    // leaving are the same session.
    EXPECT_EQ(properties.value(QStringLiteral("session")).value<QObject*>(), root.screenObject());
    // A new table is given no session: it makes its own.
    root.startCardGameNamed(QStringLiteral("blackjack"));
    properties = root.view().value(QStringLiteral("properties")).toMap();
    EXPECT_FALSE(properties.contains(QStringLiteral("session")));
    // Poker's table takes its session as its driver.
    root.watchGame(QStringLiteral("cash"));
    properties = root.view().value(QStringLiteral("properties")).toMap();
    EXPECT_EQ(properties.value(QStringLiteral("driver")).value<QObject*>(), root.screenObject());
    root.leave();
    // No replay with this id has been stored. The root view passes the id on to the view and does
    // not look it up first.
    root.showReplay(QStringLiteral("douDizhu"), QStringLiteral("00000000-0000-0000-0000-000000000001"));
    view = root.view();
    EXPECT_EQ(view.value(QStringLiteral("route")).toString(), QStringLiteral("replay"));
    EXPECT_EQ(view.value(QStringLiteral("properties")).toMap().value(QStringLiteral("replayId")).toString(),
              QStringLiteral("00000000-0000-0000-0000-000000000001"));
    // A game that keeps no replays has no replay screen.
    root.leave();
    root.showReplay(QStringLiteral("spider"), QStringLiteral("00000000-0000-0000-0000-000000000001"));
    EXPECT_NE(root.screen(), Screen::replay);
}

TEST_F(RootViewTest, AppearingInstallsTheCelebrationFeedbackOfTheProgressStore) {
    RootView root(services());
    // With neither demonstration preference set the hook opens no replay, but the feedback for
    // celebrations must be in place once it has run.
    root.demoReplayHook();
    progress.pushToast(ProgressToast{QStringLiteral("A"), ProgressToast::Kind::level, {}, {}, {}});
    progress.pushToast(ProgressToast{QStringLiteral("B"), ProgressToast::Kind::mission, {}, {}, {}});
    // Each toast reaches the celebrate function once, with its own kind and in the order pushed.
    EXPECT_EQ(celebrations, (std::vector<ProgressToast::Kind>{ProgressToast::Kind::level, ProgressToast::Kind::mission}));
}

TEST_F(RootViewTest, BecomingActivePostsTheNoticeEveryTime) {
    RootView root(services());
    QSignalSpy active(&AppEvents::shared(), &AppEvents::appBecameActive);
    root.scenePhaseChanged(true);
    root.scenePhaseChanged(false);
    root.scenePhaseChanged(true);
    // Two of the three changes are to active, so two notices: going inactive posts none, and the
    // second return counts again.
    EXPECT_EQ(active.count(), 2);
}

TEST_F(RootViewTest, SheetsAndRoomsByName) {
    RootView root(services());
    root.setSheetName(QStringLiteral("watch"));
    EXPECT_EQ(root.sheetName(), QStringLiteral("watch"));
    // An unknown name leaves the open sheet as it is; closing it takes an empty name, as the next
    // step shows.
    root.setSheetName(QStringLiteral("nonsense"));
    EXPECT_EQ(root.sheetName(), QStringLiteral("watch"));
    root.setSheetName(QString());
    EXPECT_FALSE(root.sheet().has_value());
    root.enterRoomNamed(QStringLiteral("westernHall"));
    EXPECT_EQ(root.roomName(), QStringLiteral("westernHall"));
    root.enterRoomNamed(QStringLiteral("attic"));
    EXPECT_EQ(root.roomName(), QStringLiteral("westernHall"));
}

// ---- The start-up task ------------------------------------------------------------

class SilentOutput final : public SoundOutput {
public:
    bool available() const override { return true; }
    bool isRunning() const override { return running; }
    // Sets the flag and reports success in one step, so isRunning() is true from the first start
    // on.
    bool start() override { return running = true; }
    void play(int, SoundSamples, float) override {}
    bool running = false;
};

TEST_F(RootViewTest, StartUpPreparesTheCuesOnceAndSetsTheMusicFromTheSettings) {
    // Background work is held back, so the cues stay in preparation until the test releases them.
    // That makes the time between the two start-ups something the test can look at.
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    SilentOutput output;
    Haptics haptics;
    int renders = 0;
    // The last argument stands in for rendering a cue: it counts the call and returns four
    // samples, so the test can tell how often cues are rendered without making real sounds.
    SoundManager sound(output, clock, [] { return true; }, [] { return false; }, haptics, [&renders](SoundCue) {
        ++renders;
        return std::vector<float>(4, 0.1f);
    });
    MusicManager music(clock, {}, nullptr, systemRandomSource(), /*silent*/ true);

    settings.setMusicOn(false);
    startupTask(sound, music, settings);
    EXPECT_TRUE(sound.preparing());
    EXPECT_FALSE(music.wanted());
    // A second start-up while the cues are being prepared starts nothing.
    startupTask(sound, music, settings);
    clock.releaseBackground();
    // Releasing lets the background work finish; advancing by nothing then runs what is due on the
    // clock now, after which the cues are ready.
    clock.advance(0);
    EXPECT_TRUE(sound.ready());
    const int rendered = renders;
    // One rendering for each cue, though the start-up ran twice by now; a second preparation would
    // have doubled the number.
    EXPECT_EQ(rendered, static_cast<int>(kAllSoundCues.size()));

    settings.setMusicOn(true);
    startupTask(sound, music, settings);
    EXPECT_TRUE(music.wanted());
    // The third start-up finds the cues ready and renders nothing more, but it still takes up the
    // changed music setting.
    EXPECT_EQ(renders, rendered);
}

TEST(GamesTest, BigTwoIsRegisteredForHostedTables) {
    registerGames();
    const CardTableGame* bigTwo = registeredCardTableGame(CardGameKind::bigTwo);
    ASSERT_NE(bigTwo, nullptr);
    EXPECT_EQ(bigTwo->seats, 4);
    // A hosted table needs both functions: one makes the table on the host's device, the other the
    // view of it on a guest's.
    EXPECT_TRUE(bigTwo->makeHost && bigTwo->makeGuest);
}

TEST_F(RootViewTest, DouDizhuOpensNewWatchedAndResumedAndItsTableIsStoppedOnLeaving) {
    RootView root(services());
    root.enterRoom(VenueRoom::cardRoom);
    root.startCardGame(CardGameKind::douDizhu, ShengjiGoal::quick);
    EXPECT_EQ(root.screen(), Screen::cards);
    EXPECT_EQ(root.game(), "douDizhu");
    root.leave();

    root.watchGame(QStringLiteral("douDizhu"));
    EXPECT_EQ(root.screen(), Screen::watching);
    auto* watched = qobject_cast<DouDizhuSession*>(root.screenObject());
    ASSERT_NE(watched, nullptr);
    EXPECT_NE(watched->watch(), nullptr);
    root.leave();

    // A saved table of a solo game whose play has begun, stopped.
    {
        DouDizhuServices s;
        s.settings = &settings;
        s.cardGames = &cardGames;
        s.progress = &progress;
        s.savedGames = &saved;
        s.replays = &replays;
        s.scheduler = &clock;
        DouDizhuSession table({}, std::move(s));
        table.start();
        // A table in the bidding is not saved yet, so the loop gets it past that. On the player's
        // turn it bids 3, the highest bid; otherwise it runs the next task on the clock. The limit
        // of 100 steps ends the loop if bidding never does.
        for (int i = 0; i < 100 && table.game().phase == doudizhu::Phase::bidding; ++i) {
            if (table.isHumanTurn()) {
                table.humanBid(3);
            } else {
                clock.runNext();
            }
        }
        table.stop();
    }
    ASSERT_TRUE(saved.game(CardGameKind::douDizhu).has_value());
    // The root view was made before this save existed and still finds it, as it asks the store
    // each time.
    EXPECT_TRUE(root.hasSavedGame(QStringLiteral("douDizhu")));
    EXPECT_TRUE(root.resumeSavedGame(QStringLiteral("douDizhu")));
    EXPECT_EQ(root.game(), "douDizhu");
    auto* resumed = qobject_cast<DouDizhuSession*>(root.screenObject());
    ASSERT_NE(resumed, nullptr);
    // The resumed table would save the very payload it was restored from, checked before it is
    // started and can move on.
    EXPECT_EQ(resumed->savedPayload().value_or(""), saved.game(CardGameKind::douDizhu)->payload);
    QPointer<DouDizhuSession> left(resumed);
    resumed->start();
    root.leave();
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->isStopped());
}

TEST_F(RootViewTest, ShengjiTablesGetTheirGoalWatchedTablesPlayTheFullMatchAndASavedMatchResumesAtItsGoal) {
    RootView root(services());
    root.enterRoom(VenueRoom::cardRoom);
    // A new table makes its own match, to the goal chosen.
    for (const ShengjiGoal goal : {ShengjiGoal::full, ShengjiGoal::quick}) {
        root.startCardGame(CardGameKind::shengji, goal);
        EXPECT_EQ(root.screen(), Screen::cards);
        EXPECT_EQ(root.game(), "shengji");
        // A new Shengji table makes its own session, so the goal reaches it as text among the
        // view's properties, "full" or "quick".
        EXPECT_EQ(root.view().value(QStringLiteral("properties")).toMap().value(QStringLiteral("goal")).toString(),
                  QString::fromUtf8(rawValue(goal).data()));
        root.leave();
    }

    root.watchGame(QStringLiteral("shengji"));
    EXPECT_EQ(root.screen(), Screen::watching);
    auto* watched = qobject_cast<ShengjiSession*>(root.screenObject());
    ASSERT_NE(watched, nullptr);
    EXPECT_NE(watched->watch(), nullptr);
    // No goal was given for the watched table; the full match is what watching Shengji stands for.
    EXPECT_EQ(watched->goal(), ShengjiGoal::full);
    root.leave();

    // A solo full match that saved itself once its first deal was under way, stopped.
    {
        ShengjiServices s;
        s.settings = &settings;
        s.cardGames = &cardGames;
        s.progress = &progress;
        s.savedGames = &saved;
        s.replays = &replays;
        s.scheduler = &clock;
        ShengjiOptions options;
        options.goal = ShengjiGoal::full;
        ShengjiSession table(std::move(options), std::move(s));
        table.start();
        // Runs one task at a time until the table has saved itself, so it is stopped as early in
        // the match as a save exists. The limit of 200 keeps the loop from going on for ever; the
        // assertion below then reports that there is no save.
        for (int i = 0; i < 200 && !saved.game(CardGameKind::shengji); ++i) clock.runNext();
        table.stop();
    }
    ASSERT_TRUE(saved.game(CardGameKind::shengji).has_value());
    EXPECT_EQ(saved.game(CardGameKind::shengji)->goal, "full");
    EXPECT_TRUE(root.hasSavedGame(QStringLiteral("shengji")));
    EXPECT_TRUE(root.resumeSavedGame(QStringLiteral("shengji")));
    EXPECT_EQ(root.screen(), Screen::resumed);
    // The goal is kept with the save as text and has to reach both the root view and the session,
    // or a full match would go on as a quick one.
    EXPECT_EQ(root.goal(), ShengjiGoal::full);
    auto* resumed = qobject_cast<ShengjiSession*>(root.screenObject());
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->goal(), ShengjiGoal::full);
    QPointer<ShengjiSession> left(resumed);
    resumed->start();
    root.leave();
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->isStopped());
}

// ---- Work after the first frame ----------------------------------------------------

TEST(FirstFrameTasksTest, WorkWaitsForTheFirstFrameThenRunsOnceInOrderAndLaterWorkRunsAtOnce) {
    ManualScheduler clock;
    FirstFrameTasks tasks(clock);
    std::vector<std::string> ran;
    tasks.add([&] { ran.push_back("sound and music"); });
    tasks.add([&] { ran.push_back("evaluator"); });
    // One second is short of the fallback time, so the work is still waiting for a frame.
    clock.advance(1);
    EXPECT_TRUE(ran.empty()) << "nothing before the first frame";
    // The first frame runs all the waiting work within this call, in the order it was added; the
    // clock does not have to move.
    tasks.frameShown();
    EXPECT_EQ(ran, (std::vector<std::string>{"sound and music", "evaluator"}));
    tasks.frameShown();
    // Neither another frame nor the fallback time passing may run the work again, so both are
    // tried before the count is checked.
    clock.advance(FirstFrameTasks::kFallbackSeconds);
    EXPECT_EQ(ran.size(), 2u) << "each runs once";
    // Once the first frame has been shown there is nothing left to wait for, so add() runs the
    // work before it returns.
    tasks.add([&] { ran.push_back("late"); });
    EXPECT_EQ(ran.back(), "late");
}

TEST(FirstFrameTasksTest, AWindowThatShowsNoFrameStillGetsItsWorkDoneAfterTheFallback) {
    ManualScheduler clock;
    FirstFrameTasks tasks(clock);
    int runs = 0;
    tasks.add([&] { ++runs; });
    // A hundredth of a second before the fallback nothing has run; the next step reaches it
    // exactly, and the work must run then without any frame.
    clock.advance(FirstFrameTasks::kFallbackSeconds - 0.01);
    EXPECT_EQ(runs, 0);
    clock.advance(0.01);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(tasks.started());
    // A frame that comes after the fallback finds the work done and runs nothing, so the count
    // stays at 1.
    tasks.frameShown();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// An online account that answers nothing by itself.
struct QuietAccount final : OnlineAccount {
    std::string me = "ann@example.org";
    std::vector<OnlineInvitation> accepted;
    // Connecting does nothing by itself. The test plays the server's part and calls the account's
    // callbacks when it wants an answer to arrive.
    void connect() override {}
    void drop() override {}
    void close() override {}
    void hostMatch(MatchReady) override {}
    void invite(const std::shared_ptr<OnlineMatch>&, const std::string&, const std::string&) override {}
    // Keeps the invitation, so the test can check that accepting one reached the account. The
    // callback for a ready match is never called, so no match begins.
    void accept(const OnlineInvitation& invitation, MatchReady) override { accepted.push_back(invitation); }
    void decline(const OnlineInvitation&, const std::string&) override {}
    const std::string& address() const override { return me; }
    int roomLimit() const override { return 0; }
};

TEST_F(RootViewTest, AnAcceptedInvitationOpensOnlinePlayOnlyFromTheVenueOrARoom) {
    MemorySecretStore secrets;
    // The password is stored under the same address that goes into the preferences next, so the
    // account's sign-in details can be found together.
    secrets.write("ann@example.org", "pw", nullptr);
    prefs->setString(GameCenter::kAddressKey, "ann@example.org");
    auto account = std::make_shared<QuietAccount>();
    GameCenterServices centerServices;
    centerServices.preferences = prefs.get();
    centerServices.secrets = &secrets;
    // Every request gets the one account the test holds, so callbacks made on it reach this game
    // centre.
    centerServices.makeAccount = [account](const XmppSettings&) { return account; };
    GameCenter center(centerServices);
    // Friends and connection are announced only now, after the game centre has been made and could
    // set its callbacks on the account.
    account->onFriends({"bo@example.org"});
    account->onConnected();
    RootServices s = services();
    s.online = &center;
    RootView root(s);

    const OnlineInvitation invitation{"zvc-1@rooms.example.org", "bo@example.org", "Join my Zanvik Cards poker table!"};
    // At a card table the invitation is dropped.
    root.startCardGame(CardGameKind::bigTwo, ShengjiGoal::quick);
    ASSERT_EQ(root.screen(), Screen::cards);
    account->onInvitation(invitation);
    center.acceptInvitation();
    EXPECT_EQ(root.screen(), Screen::cards);
    // The invitation was accepted but is not kept for later: after the card game it must not
    // suddenly open online play.
    EXPECT_FALSE(center.acceptedInvite());

    // In a room it opens online play as a guest of the inviter.
    root.enterRoom(VenueRoom::cardRoom);
    account->onInvitation(invitation);
    center.acceptInvitation();
    ASSERT_EQ(root.screen(), Screen::online);
    OnlineModel* model = root.onlineModel();
    ASSERT_NE(model, nullptr);
    // The player came by invitation, so the model is a guest's; inviting friends, further down,
    // makes a hosting one.
    EXPECT_FALSE(model->hosting());
    // The acceptance is sent as work on the clock and not while the screen opens, so the account
    // sees it after this call.
    clock.runDue();
    EXPECT_EQ(account->accepted, std::vector<OnlineInvitation>{invitation});
    EXPECT_TRUE(model->sheet());

    // Leaving returns to the room.
    root.leave();
    EXPECT_EQ(root.screen(), Screen::room);
    // The online model goes with its screen, so the plain pointer taken above must not be used
    // from here on.
    EXPECT_EQ(root.onlineModel(), nullptr);

    // Inviting friends from the venue hosts a table.
    root.leaveRoom();
    root.inviteFriends({QStringLiteral("bo@example.org")});
    ASSERT_EQ(root.screen(), Screen::online);
    EXPECT_TRUE(root.onlineModel()->hosting());
    // The friends picked at the venue are handed on to the model, so the player does not have to
    // choose them a second time.
    EXPECT_EQ(root.onlineModel()->recipients(), std::vector<std::string>{"bo@example.org"});
    root.leaveOnline();
    EXPECT_EQ(root.screen(), Screen::menu);
}

TEST_F(RootViewTest, ThirteenOpensFromItsTileAndTheWatchPickerAndItsWatchedTableStopsWhenLeft) {
    RootView root(services());
    EXPECT_TRUE(root.canStart(QStringLiteral("thirteen")));
    EXPECT_TRUE(root.watchable().contains(QStringLiteral("thirteen")));
    EXPECT_TRUE(root.gameReferencePages().contains(QStringLiteral("thirteen-arranging")));
    EXPECT_TRUE(root.gameReferencePages().contains(QStringLiteral("thirteen-results")));

    // The Card Room's tile: a table against the computer, which makes its own session.
    root.enterRoom(VenueRoom::cardRoom);
    root.startCardGame(CardGameKind::thirteen, ShengjiGoal::quick);
    EXPECT_EQ(root.screen(), Screen::cards);
    EXPECT_EQ(root.game(), "thirteen");
    QVariantMap view = root.view();
    EXPECT_EQ(view.value(QStringLiteral("screen")).toString(),
              QStringLiteral("qrc:/ZanvikCards/ChinesePoker/ThirteenTable.qml"));
    // No session is passed, which tells the table's screen to make its own; the watched table
    // below is given one.
    EXPECT_FALSE(view.value(QStringLiteral("properties")).toMap().contains(QStringLiteral("session")));
    root.leave();
    EXPECT_EQ(root.screen(), Screen::room);

    // The watch picker's row: computer players at a watched table, given to the screen.
    root.openSheet(Sheet::watch);
    root.watchPickedGame(QStringLiteral("thirteen"));
    // Just past the 0.35 seconds that a picked game waits for the sheet to close.
    clock.advance(0.36);
    EXPECT_EQ(root.screen(), Screen::watching);
    QPointer<QObject> table = root.screenObject();
    auto* session = qobject_cast<ThirteenSession*>(table.data());
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->watched());
    EXPECT_EQ(root.view().value(QStringLiteral("properties")).toMap().value(QStringLiteral("session")).value<QObject*>(),
              table.data());
    // A round is started so that leaving has play to stop; the check afterwards takes either a
    // table already deleted or a stopped one.
    session->startRound();
    root.leave();
    EXPECT_TRUE(table.isNull() || session->isStopped());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(table.isNull());

    // The reference renderings' names open the same two.
    EXPECT_TRUE(root.openGameScreen(QStringLiteral("thirteen-watch")));
    EXPECT_EQ(root.screen(), Screen::watching);
    EXPECT_NE(qobject_cast<ThirteenSession*>(root.screenObject()), nullptr);
}

}  // namespace
}  // namespace zv
