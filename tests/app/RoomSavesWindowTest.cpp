// The rooms in the application window over saved games of the test's own: a
// save that cannot be resumed is said to be unreadable and kept aside, and
// its card offers New Game instead of Resume.

#include "app/AppInfo.h"
#include "app/Application.h"
#include "app/RootView.h"
#include "holdem/session/SavedPokerGame.h"
#include "platform/AppData.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "platform/Updater.h"
#include "records/ReplayStore.h"
#include "records/SavedCardGames.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/StatsStore.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace {

// expectRefusedCard compares this with the note's text property character by character, so a
// change to the wording the card shows has to be made here as well.
const QString kRefusedNote = QStringLiteral("This saved game could not be read. It was kept aside.");

// The shown item named `name` under `item`.
QQuickItem* shownItem(QQuickItem* item, const QString& name) {
    // Visibility is tested before the name, so a hidden item ends the search of its whole branch
    // even if it bears the name. A null item gives null too, which lets a failed lookup such as
    // screen() be passed straight in.
    if (!item || !item->isVisible()) return nullptr;
    if (item->objectName() == name) return item;
    // Depth first through the visual children; the first match in that order wins, so a name used
    // twice on a screen gives the earlier one.
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = shownItem(child, name)) return found;
    return nullptr;
}

// A test first puts its damaged save into saved or savedPoker, then calls load() and works on the
// real window. The member order matters: the stores refer to prefs and clock, and the engine is
// declared after rootView and the stores, so its QML objects are destroyed while those still
// exist. The window pointer is borrowed from the engine.
struct RoomSavesWindowTest : ::testing::Test {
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
    Updater updater;
    AppInfo appInfo{&updater};
    std::unique_ptr<RootView> rootView;
    QQmlApplicationEngine engine;
    QList<QQmlError> warnings;
    QQuickWindow* window = nullptr;

    void load() {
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
        rootView = std::make_unique<RootView>(std::move(s));
        // Connected before the load, so that warnings raised while the QML is being created are
        // collected as well as later ones.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& w) { warnings += w; });
        exposeToViews(engine, appInfo, *rootView, {});
        // The rooms show the saves of this test, as the root view sees them.
        engine.rootContext()->setContextProperty(QStringLiteral("savedGames"), &saved);
        engine.rootContext()->setContextProperty(QStringLiteral("savedPoker"), &savedPoker);
        // The context properties have to be in place by now, because loading creates the items and
        // evaluates their bindings.
        engine.load(rootViewUrl());
        // A failed assertion returns from load() alone, leaving window null. The tests therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE, which ends them before window is used.
        ASSERT_EQ(engine.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // The screen now shown, read from the "current" property of the item named "screens". It needs
    // a loaded window; without that item the result is null.
    QQuickItem* screen() const {
        auto* screens = window->findChild<QQuickItem*>(QStringLiteral("screens"));
        return screens ? screens->property("current").value<QQuickItem*>() : nullptr;
    }

    // Handling one event can post others, so the queues are emptied three times; the fixed number
    // keeps an endless animation from holding up the test.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
    }

    void click(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        // The centre is worked out in the item's own coordinates and then mapped to the scene,
        // since the item may be nested: an 80 by 40 button is clicked 40 across and 20 down from
        // its own corner.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        settle();
    }

    // Checks the card of a refused save: the note, New Game, no Resume.
    void expectRefusedCard(QQuickItem* card) {
        ASSERT_NE(card, nullptr);
        QQuickItem* note = shownItem(card, QStringLiteral("refusedNote"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->property("text").toString(), kRefusedNote);
        // Null here means absent or hidden, as shownItem does not tell the two apart; either is
        // right for a card without Resume.
        EXPECT_EQ(shownItem(card, QStringLiteral("resumeButton")), nullptr);
        EXPECT_EQ(shownItem(card, QStringLiteral("savedSubtitle")), nullptr);
        QQuickItem* newGame = shownItem(card, QStringLiteral("newGameButton"));
        ASSERT_NE(newGame, nullptr);
        EXPECT_TRUE(newGame->isEnabled());
        EXPECT_NE(shownItem(card, QStringLiteral("discardButton")), nullptr);
    }

    std::string warningText() const {
        std::string out;
        for (const QQmlError& e : warnings) out += e.toString().toStdString() + "\n";
        return out;
    }
};

TEST_F(RoomSavesWindowTest, AnUnreadableCardGameSaveIsToldAndNewGameStartsTheGame) {
    SavedCardGame game;
    game.kind = CardGameKind::bigTwo;
    game.goal = "quick";
    game.seatNames = {"Ann", "Mei", "Hao", "Lin"};
    game.payload = "{\"not\": \"a table\"}";  // a record the store reads, a payload Big Two refuses
    game.summary = "Round 2";
    saved.save(game);
    // The store writes with a delay, so the flush puts the save on disk now. The bytes read next
    // are what the copy set aside must equal.
    saved.flush();
    const auto bytes = appdata::readFile(saved.filePath());
    ASSERT_TRUE(bytes);

    ASSERT_NO_FATAL_FAILURE(load());
    // Entering the room is what makes the root view try the save and set it aside, before the card
    // is looked at.
    rootView->enterRoomNamed(QStringLiteral("cardRoom"));
    settle();
    QQuickItem* card = shownItem(screen(), QStringLiteral("savedCard-bigTwo"));
    ASSERT_NO_FATAL_FAILURE(expectRefusedCard(card));
    EXPECT_EQ(appdata::readFile(saved.filePath() + QStringLiteral(".unreadable")), bytes);

    click(shownItem(card, QStringLiteral("newGameButton")));
    // A refused save no longer counts as a saved game, so New Game opens the table without the
    // replace question.
    EXPECT_FALSE(rootView->replacingGame());
    EXPECT_EQ(rootView->screen(), RootView::Screen::cards);
    EXPECT_EQ(rootView->game(), "bigTwo");
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(RoomSavesWindowTest, AnUnreadablePokerSaveIsToldInsteadOfAGreyedResume) {
    SavedPokerGame game;
    game.mode = GameMode::sitAndGo(6);  // six players, three seats: readable, but it cannot be resumed
    game.seats = {{"Ann", SavedPokerSeat::Role::local, 1400, std::nullopt, 0, 0.5, 0.1, std::nullopt},
                  {"Bo", SavedPokerSeat::Role::bot, 1700, std::nullopt, 0.3, 0.5, 0.1, std::nullopt},
                  {"Cy", SavedPokerSeat::Role::bot, 1400, std::nullopt, 0.2, 0.6, 0.1, std::nullopt}};
    game.handNumber = 4;
    savedPoker.save(game);
    savedPoker.flush();
    const auto bytes = appdata::readFile(savedPoker.filePath());
    ASSERT_TRUE(bytes);

    ASSERT_NO_FATAL_FAILURE(load());
    rootView->enterRoomNamed(QStringLiteral("westernHall"));
    settle();
    QQuickItem* card = shownItem(screen(), QStringLiteral("savedPokerCard"));
    ASSERT_NO_FATAL_FAILURE(expectRefusedCard(card));
    // The copy holds the file as it was before the window opened, byte for byte, not a save
    // written out anew.
    EXPECT_EQ(appdata::readFile(savedPoker.filePath() + QStringLiteral(".unreadable")), bytes);

    click(shownItem(card, QStringLiteral("newGameButton")));
    EXPECT_FALSE(rootView->replacingPoker());
    EXPECT_EQ(rootView->screen(), RootView::Screen::solo);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace
}  // namespace zv
