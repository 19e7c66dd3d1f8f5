/*
 * Loads the program's QML root view into an engine inside the test process and drives it two ways:
 * by calling the C++ root view, and by invoking signals and functions on items found by object
 * name. What the window then shows is read back through item properties and class names. The
 * shared fixture gathers QML warnings from before the load, so a broken binding fails a test even
 * when the screen looks right. Settings, preferences and the replay store are process-wide
 * singletons, so what a test needs there is put in place before the load, and stored replays are
 * mostly removed again at the end. The last tests need no window: they check the bundled pictures,
 * the icons and the QML modules by themselves.
 */
#include "app/AppInfo.h"
#include "app/Games.h"
#include "app/Application.h"
#include "app/RootView.h"
#include "core/Achievements.h"
#include "core/Missions.h"
#include "games/bigtwo/BigTwoReplay.h"
#include "games/bigtwo/session/BigTwoReplayStore.h"
#include "games/bigtwo/session/BigTwoSession.h"
#include "games/bigtwo/view/BigTwoReplayModel.h"
#include "games/doudizhu/DouDizhuReplayPlayer.h"
#include "games/doudizhu/session/DouDizhuReplayStore.h"
#include "games/doudizhu/session/DouDizhuSession.h"
#include "games/shengji/ShengjiReplayPlayer.h"
#include "games/shengji/session/ShengjiReplayStore.h"
#include "games/shengji/session/ShengjiSession.h"
#include "games/shengji/view/ShengjiReplayModel.h"
#include "games/doudizhu/view/DouDizhuReplayModel.h"
#include "games/twentyone/BlackjackDemonstration.h"
#include "games/twentyone/session/BlackjackReplayStore.h"
#include "games/twentyone/view/BlackjackReplayGame.h"
#include "games/twentyone/view/BlackjackReplayModel.h"
#include "holdem/session/TableSession.h"
#include "platform/AppLanguage.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "platform/Updater.h"
#include "records/ReplayStore.h"
#include "records/SavedCardGames.h"
#include "stores/SettingsStore.h"
#include "ui/kit/PictureProvider.h"
#include "ui/kit/SeatLook.h"
#include "ui/kit/TableGames.h"
#include "records/view/GameHistoryModel.h"
#include "records/view/ReplayGames.h"
#include "records/view/ReplayStoreObject.h"
#include "ui/lobby/LobbyGallery.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Walks the object tree below the root, which is where menus and their actions hang, and gives the
// first object whose text matches exactly. The root itself is not tested and visibility is
// ignored. An object without a text property reads as an empty string, so the text looked for must
// not be empty. Items that are only visual children, such as delegates, need the item tree walk of
// collectTexts or namedItem.
QObject* findByText(QObject* root, const QString& text) {
    for (QObject* child : root->findChildren<QObject*>())
        if (child->property("text").toString() == text) return child;
    return nullptr;
}

// The root view's own time (its delays and the tables it makes) runs on a
// manual clock; the views keep the real one.
zv::RootServices manualTime(zv::ManualScheduler& clock) {
    // Replaces the scheduler and leaves the other services at their defaults. The result holds the
    // address of the caller's clock, so the clock must outlive the root view built from it.
    zv::RootServices services;
    services.scheduler = &clock;
    return services;
}

// The order of the members is the order of their lifetimes: C++ destroys them from the last to the
// first, so the engine and the QML objects it owns go before the root view, the app info and the
// updater that the bindings read, and the clock goes after the root view that schedules on it. A
// new member that the views read belongs above the engine.
struct WindowTest : ::testing::Test {
    zv::ManualScheduler clock;
    zv::Updater updater;
    zv::AppInfo appInfo{&updater};
    zv::RootView rootView{manualTime(clock)};
    QQmlApplicationEngine engine;
    // Filled by the engine's signal from the moment load connects it. Tests look at it last, so
    // that warnings raised by closing a screen or a sheet count as well as those from loading.
    QList<QQmlError> warnings;
    // Points at the engine's root object and stays null until load has succeeded. The engine owns
    // it; the tests that delete the window early set this back to null so nothing uses it
    // afterwards.
    QQuickWindow* window = nullptr;

    // With `firstFrame`, the views are told of the first frame by it, as
    // the program tells them; without, they take it as shown.
    void load(const QString& initialScreen = {}, zv::FirstFrameTasks* firstFrame = nullptr) {
        // Connected before anything is loaded, because many binding errors are reported while the
        // root view is being created. The signal can come more than once, each time with a list,
        // so the lists are appended.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& w) { warnings += w; });
        // Runs before the engine loads the root view: the bindings are evaluated during creation,
        // and a name that is exposed later would be undefined at that moment and leave a warning.
        zv::exposeToViews(engine, appInfo, rootView, initialScreen);
        if (firstFrame) zv::exposeFirstFrame(engine, *firstFrame);
        engine.load(zv::rootViewUrl());
        // When the QML does not compile, the engine reports warnings and leaves the list of root
        // objects empty, so the size is checked before first() is called on it. The ASSERT macros
        // return from the enclosing function, which is why load has to return void.
        ASSERT_EQ(engine.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        ASSERT_NE(window, nullptr);
    }
    // Joins the collected errors, one to a line with the file and position Qt puts in them, so
    // that a failed check for no warnings prints what went wrong and not just that the list was
    // not empty.
    std::string warningText() const {
        std::string out;
        for (const QQmlError& e : warnings) out += e.toString().toStdString() + "\n";
        return out;
    }
};

TEST_F(WindowTest, OneDarkWindowOfAtLeast560By720LoadsWithoutWarnings) {
    load();
    EXPECT_GE(window->minimumWidth(), 560);
    EXPECT_GE(window->minimumHeight(), 720);
    // Lightness runs from 0 for black to 1 for white, so any colour in the darkest fifth passes
    // and the exact shade can change without touching this test.
    EXPECT_LT(window->color().lightnessF(), 0.2);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(WindowTest, ApplicationMenuOffersAboutUpdatesAndQuitWithUpdatesDisabledWithoutAFeed) {
    load();
    QObject* about = findByText(window, QStringLiteral("About Zanvik Cards"));
    // The text must match character for character: the ending is the single ellipsis character,
    // not three full stops.
    QObject* updates = findByText(window, QStringLiteral("Check for Updates…"));
    QObject* quit = findByText(window, QStringLiteral("Quit Zanvik Cards"));
    ASSERT_NE(about, nullptr);
    ASSERT_NE(updates, nullptr);
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(about->property("enabled").toBool());
    EXPECT_FALSE(updates->property("enabled").toBool());
    // Checked at both ends: the menu item above is disabled, and the updater it stands for says
    // the same. A menu item disabled for some other reason would pass the first check but not this
    // one.
    EXPECT_FALSE(updater.canCheckForUpdates());
}

TEST_F(WindowTest, HelpMenuOpensTheRulesOfEveryGame) {
    load();
    QObject* help = nullptr;
    // The menu is found by its title among the plain objects, since a menu is not an item in the
    // window's item tree. The loop does not stop at a match, so the last object with that title is
    // the one used.
    for (QObject* child : window->findChildren<QObject*>())
        if (child->property("title").toString() == QStringLiteral("Help")) help = child;
    ASSERT_NE(help, nullptr);
    // Counts the entries of the whole menu, so adding or removing a rules entry means changing
    // this number, and the same number in the test of the first frame.
    EXPECT_EQ(help->property("count").toInt(), 9);
    QQuickItem* first = nullptr;
    QMetaObject::invokeMethod(help, "itemAt", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->property("text").toString(), QStringLiteral("Big Two Rules"));
    // Emits the item's own signal, as choosing it would, so the menu need not be opened and no
    // mouse position is involved.
    QMetaObject::invokeMethod(first, "triggered");
    QObject* sheet = nullptr;
    // Other objects may carry the same kind, so the sheet is told apart by also having an opened
    // property. isValid tests that the property exists, whatever its value, so a sheet that is
    // still closed would be found too and then fail the check below.
    for (QObject* child : window->findChildren<QObject*>())
        if (child->property("kind").toString() == QStringLiteral("bigTwo") && child->property("opened").isValid()) sheet = child;
    ASSERT_NE(sheet, nullptr);
    // A Qt Quick popup is visible from the start of its opening transition but counts as opened
    // only when the transition has ended. Either one is accepted because nothing here waits for
    // the animation.
    EXPECT_TRUE(sheet->property("opened").toBool() || sheet->property("visible").toBool());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// The window goes away while a dialog or sheet is open (the program quits):
// what their closing leaves for later finds them gone and does nothing.
struct OpenAtClose : WindowTest, ::testing::WithParamInterface<const char*> {};

// Runs once for each way of having something open. After the window is deleted, whatever the
// dialog or sheet left queued is made to run, and any QML error that it causes shows up in the
// warnings.
TEST_P(OpenAtClose, TheWindowClosesWithoutErrors) {
    const QString what = QString::fromLatin1(GetParam());
    // "about" and "watch" are names of start-up screens and go straight to load. "rules" is not
    // one: it loads the usual first screen and then opens a rules sheet through the Help menu
    // below.
    load(what == QLatin1String("rules") ? QString() : what);
    if (what == QLatin1String("rules")) {
        QObject* help = nullptr;
        for (QObject* child : window->findChildren<QObject*>())
            if (child->property("title").toString() == QStringLiteral("Help")) help = child;
        ASSERT_NE(help, nullptr);
        QQuickItem* first = nullptr;
        QMetaObject::invokeMethod(help, "itemAt", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
        ASSERT_NE(first, nullptr);
        QMetaObject::invokeMethod(first, "triggered");
    }
    // Runs what opening the dialog or sheet has queued, so that the window is deleted with it
    // really open and not still waiting to open.
    QCoreApplication::processEvents();
    delete window;
    window = nullptr;
    // Qt holds back objects marked with deleteLater until control returns to an event loop, and a
    // test body has none running around it, so processEvents alone would leave them alive. Asking
    // for this event type by name deletes them now. The call after it then runs what those
    // deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

INSTANTIATE_TEST_SUITE_P(DialogsAndSheets, OpenAtClose, ::testing::Values("about", "watch", "rules"));

// The menus' items, the dialogs and the pictures decoded in the background
// are not in the first frame: they are made (and decoded) once it has been
// shown, or after the fallback when no frame comes.
struct AfterTheFirstFrame : WindowTest, ::testing::WithParamInterface<bool> {};

// Runs once with a frame announced and once without. Both runs must reach the same end state, so
// the checks after the branch are shared and the branch holds only the way of getting there.
TEST_P(AfterTheFirstFrame, WhatTheFirstFrameDoesNotShowIsMadeAfterIt) {
    const bool frameComes = GetParam();
    // Uses the fixture's clock, so the fallback runs when the test advances that clock and not in
    // real time. It is local to this body and would be gone before the fixture's engine, which is
    // why the window is deleted by hand at the end.
    zv::FirstFrameTasks firstFrame(clock);
    load({}, &firstFrame);
    // Asks for a title and for a count property together, so that some other object with the same
    // title, such as a window, is not taken for the menu.
    auto menuTitled = [&](const QString& title) -> QObject* {
        for (QObject* child : window->findChildren<QObject*>())
            if (child->property("title").toString() == title && child->property("count").isValid()) return child;
        return nullptr;
    };
    QObject* help = menuTitled(QStringLiteral("Help"));
    QObject* app = menuTitled(QStringLiteral("Zanvik Cards"));
    ASSERT_TRUE(help && app);
    zv::ui::PictureProvider* pictures = zv::ui::installedPictures(engine);
    ASSERT_NE(pictures, nullptr);

    // The menus themselves exist already, which the lookup above needed, but they have no entries
    // yet. This is the state that the first frame is drawn from.
    EXPECT_EQ(help->property("count").toInt(), 0);
    EXPECT_EQ(app->property("count").toInt(), 0);
    EXPECT_EQ(window->findChild<QQuickItem*>(QStringLiteral("invitationDialog")), nullptr);
    EXPECT_EQ(window->findChild<QQuickItem*>(QStringLiteral("replaceGameDialog")), nullptr);
    // Held means that the provider is keeping back its background decoding. It is checked again
    // further down, where the same provider must have let go.
    EXPECT_TRUE(pictures->held());
    // The quit shortcut is there from the start.
    EXPECT_NE(findByText(window, QStringLiteral("Quit Zanvik Cards")), nullptr);

    if (frameComes) {
        firstFrame.frameShown();
    } else {
        // Tests the limit from both sides: a hundredth of a second before the fallback time the
        // menu must still be empty, and the last hundredth must fill it. A fallback that came too
        // early would fail the first check, one that came too late the count of 9 below.
        clock.advance(zv::FirstFrameTasks::kFallbackSeconds - 0.01);
        EXPECT_EQ(help->property("count").toInt(), 0);
        clock.advance(0.01);
    }
    // No events are processed between the branch above and these checks, so the deferred work has
    // to be finished when frameShown or the clock's advance returns. Moving it to a later event
    // would make these lines fail.
    EXPECT_EQ(help->property("count").toInt(), 9);
    EXPECT_EQ(app->property("count").toInt(), 4);  // about, updates, a line, quit
    EXPECT_NE(window->findChild<QQuickItem*>(QStringLiteral("invitationDialog")), nullptr);
    EXPECT_NE(window->findChild<QQuickItem*>(QStringLiteral("replaceGameDialog")), nullptr);
    EXPECT_NE(window->findChild<QQuickItem*>(QStringLiteral("replacePokerDialog")), nullptr);
    EXPECT_FALSE(pictures->held());
    QQuickItem* first = nullptr;
    QMetaObject::invokeMethod(help, "itemAt", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->property("text").toString(), QStringLiteral("Big Two Rules"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    // The window goes before what it reads.
    delete window;
    window = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Bool supplies false and true, so the test above runs twice: first by the fallback, then with the
// frame.
INSTANTIATE_TEST_SUITE_P(FrameOrFallback, AfterTheFirstFrame, ::testing::Bool());

TEST_F(WindowTest, MenuFollowsTheInterfaceLanguage) {
    zv::SettingsStore::shared().setAppLanguage(QStringLiteral("de"));
    load();
    EXPECT_NE(findByText(window, QStringLiteral("Über Zanvik Cards")), nullptr);
    // Changed while the window is open, so the menu has to write its texts anew without being
    // loaded again. It also leaves the process-wide settings on English, whose texts the other
    // tests look for.
    zv::SettingsStore::shared().setAppLanguage(QStringLiteral("en"));
    EXPECT_NE(findByText(window, QStringLiteral("About Zanvik Cards")), nullptr);
}

TEST_F(WindowTest, StoresAreReachableFromTheViewsAndASettingChangedThereIsWrittenAtOnce) {
    load();
    // Small QML objects built from a string let a test act as a view would. The component belongs
    // to the fixture's engine, so it sees the same singletons, modules and warning handler as the
    // real window.
    QQmlComponent component(&engine);
    // The handler for completion runs inside create, so both settings are already written when
    // create returns. The bindings compare with null because a name that was exposed without an
    // object behind it would still resolve.
    component.setData(R"(
        import QtQml
        QtObject {
            property bool ready: settings !== null && progress !== null && stats !== null
                                 && casino !== null && cardGames !== null && theme !== null
            Component.onCompleted: { settings.fourColor = true; settings.soloClock = 45 }
        }
    )", QUrl(QStringLiteral("qrc:/test/StoreUser.qml")));
    // Created in the engine's root context, where the names of the stores are looked up. An object
    // from create belongs to the caller, hence the unique_ptr, which deletes it before the engine
    // goes.
    std::unique_ptr<QObject> user(component.create(engine.rootContext()));
    ASSERT_TRUE(user) << component.errorString().toStdString();
    EXPECT_TRUE(user->property("ready").toBool());
    // A second Preferences object on the same file reads what is on disk, so a value that had only
    // reached the memory of the shared one would be missed here. That is what proves the setting
    // was written at once.
    zv::Preferences reread(zv::Preferences::standard().filePath());
    EXPECT_TRUE(reread.boolean(QStringLiteral("zvc.fourColor")));
    EXPECT_EQ(reread.integer(QStringLiteral("zvc.soloClock")), 45);
    EXPECT_TRUE(zv::SettingsStore::shared().fourColor());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Texts of every item drawn in the window (delegates are found through the
// item tree, not the object tree).
void collectTexts(QQuickItem* item, QSet<QString>& out) {
    // Items without a text property add an empty string, which does no harm in a set that is only
    // asked for particular names. Hidden items are included as well, since visibility is not
    // tested.
    out.insert(item->property("text").toString());
    for (QQuickItem* child : item->childItems()) collectTexts(child, out);
}

TEST_F(WindowTest, ContactSheetShowsEveryIconAndPictureWithItsName) {
    load(QStringLiteral("contact"));
    QSet<QString> texts;
    collectTexts(window->contentItem(), texts);
    // The names come from the registries, so a new icon or picture is covered without a change
    // here. The check goes one way: each registered name must appear on the sheet, while other
    // texts on the sheet are ignored.
    for (const QString& name : zv::IconRegistry::shared().names())
        EXPECT_TRUE(texts.contains(name)) << name.toStdString();
    for (const QString& name : zv::ImageCatalog::shared().names())
        EXPECT_TRUE(texts.contains(name)) << name.toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}


// The view drawn for the root view's current screen.
QQuickItem* currentScreen(QQuickWindow* window) {
    // Gives null when the holder is missing or its current property is not an item, and isA turns
    // that null into an ordinary failed check. The pointer is good only for the screen now shown,
    // so tests ask again after each step that changes the screen.
    auto* screens = window->findChild<QQuickItem*>(QStringLiteral("screens"));
    return screens ? screens->property("current").value<QQuickItem*>() : nullptr;
}

// The paragraphs of a replay screen's open help sheet, in order.
QStringList helpParagraphs(QQuickItem* screen) {
    // Goes from the loader to the sheet it made and on to the sheet's content. Each link may be
    // missing, and then the list comes back empty, which is the result while the help sheet has
    // not been made.
    QStringList out;
    auto* loader = screen->findChild<QQuickItem*>(QStringLiteral("helpLoader"));
    // Read as a plain object, because a Qt Quick popup is not an item. For the same reason the
    // walk starts from its content item: the content of a popup is not among the visual children
    // of the screen that opened it.
    auto* sheet = loader ? loader->property("item").value<QObject*>() : nullptr;
    auto* content = sheet ? sheet->property("contentItem").value<QQuickItem*>() : nullptr;
    // A std::function with a name, since a lambda cannot call itself otherwise. It goes through
    // the visual children in order, which keeps the paragraphs in the order the tests index them.
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == QStringLiteral("helpParagraph")) out << item->property("text").toString();
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    if (content) walk(content);
    return out;
}

// Qt adds a suffix to the class name of a type written in QML, such as "VenueScreen_QMLTYPE_12",
// and the number is not fixed, so only the start is compared. "BigTwoReplayScreen" therefore does
// not pass for "BigTwoTable", but a type whose name merely begins with the one given would. Null
// gives false.
bool isA(QObject* object, const char* type) {
    return object && QString::fromLatin1(object->metaObject()->className()).startsWith(QLatin1String(type));
}

TEST_F(WindowTest, ADoorLeadsIntoItsRoomAndATableLeftThereReturnsToThatRoom) {
    load();
    QQuickItem* venue = currentScreen(window);
    ASSERT_TRUE(isA(venue, "VenueScreen"));
    // Emits the signal that the venue's door would, with the room's name as its argument. The
    // handler is connected directly, so the root view has already changed when the next line asks
    // for its screen.
    QMetaObject::invokeMethod(venue, "enterRequested", Q_ARG(QString, QStringLiteral("cardRoom")));
    EXPECT_EQ(rootView.screen(), zv::RootView::Screen::room);
    QQuickItem* room = currentScreen(window);
    ASSERT_TRUE(isA(room, "RoomScreen"));
    EXPECT_EQ(room->property("room").toString(), QStringLiteral("cardRoom"));

    // Started while the card room is on show. That is what the table's exit is measured against
    // below: it must lead back to this room and not to the venue.
    rootView.startCardGameNamed(QStringLiteral("bigTwo"));
    QQuickItem* table = currentScreen(window);
    ASSERT_TRUE(isA(table, "BigTwoTable"));
    // The new game's table is the table's own.
    EXPECT_NE(table->property("table").value<QObject*>(), nullptr);

    QMetaObject::invokeMethod(table, "exitRequested");
    room = currentScreen(window);
    ASSERT_TRUE(isA(room, "RoomScreen"));
    EXPECT_EQ(room->property("room").toString(), QStringLiteral("cardRoom"));
    // Leaving the table ended in the room, so this is a second step back, and it is the one that
    // reaches the venue.
    rootView.leaveRoom();
    EXPECT_TRUE(isA(currentScreen(window), "VenueScreen"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Lets resizes, layouts and posted calls run.
void settleWindow(QQuickWindow* window) {
    // One pass is not enough, because a resize can ask for a layout and the layout can post a call
    // that asks for another. Four passes let such chains finish while keeping the work bounded. No
    // time passes here, so an animation on the real clock is not waited for.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        window->contentItem()->polish();
        QCoreApplication::sendPostedEvents();
    }
}

QQuickItem* namedItem(QQuickItem* item, const QString& name) {
    // Searches the visual tree depth first, the starting item included, and so reaches delegates
    // and the contents of open popups that findChild can miss. With a repeated name the first in
    // child order wins. A null start gives null, so the result of another lookup can be passed in
    // directly.
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = namedItem(child, name)) return found;
    return nullptr;
}

TEST_F(WindowTest, AtTheDefaultSizeEveryControlOfTheVenueIsInViewInEveryLanguage) {
    load();
    // The same window goes through the cases one after another, changing language and size while
    // it is open. A layout that was right only when freshly loaded would fail in a later case.
    const struct {
        QSize size;
        const char* language;
    } cases[] = {{{1100, 780}, "en"}, {{1100, 780}, "de"}, {{1100, 780}, "ja"}, {{1100, 780}, "fr"},
                 {{1100, 780}, "es"}, {{1400, 900}, "en"}, {{1400, 900}, "de"}};
    const QStringList controls = {"profileCard", "door_cardRoom", "door_westernHall", "tool_style", "tool_watch",
                                  "tool_stats", "tool_help", "tool_settings"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.size.width()));
        zv::SettingsStore::shared().setAppLanguage(QLatin1String(c.language));
        window->resize(c.size);
        settleWindow(window);
        QQuickItem* venue = currentScreen(window);
        ASSERT_TRUE(isA(venue, "VenueScreen"));
        QQuickItem* scroller = namedItem(venue, QStringLiteral("venueScroller"));
        ASSERT_NE(scroller, nullptr);
        // The content may be at most as high as the area it scrolls in. The half pixel allows for
        // fractional heights from text and layout, so a content height of 600.3 in an area of 600
        // still passes while 601 does not.
        EXPECT_LE(scroller->property("contentHeight").toDouble(), scroller->height() + 0.5) << "the venue scrolls";
        for (const QString& name : controls) {
            QQuickItem* control = namedItem(venue, name);
            ASSERT_NE(control, nullptr) << name.toStdString();
            // Maps the control's own rectangle into window coordinates, since its x and y are
            // relative to whatever row or column holds it and could not be compared with the
            // window's edges.
            const QRectF box = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
            EXPECT_GE(box.top(), 0) << name.toStdString();
            EXPECT_LE(box.bottom(), window->height() + 0.5) << name.toStdString();
            EXPECT_LE(box.right(), window->width() + 0.5) << name.toStdString();
        }
    }
    // The setting is process-wide and the last case leaves it on German, while other tests look
    // for English texts.
    zv::SettingsStore::shared().setAppLanguage(QStringLiteral("en"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// The text fields, choice boxes and buttons under `item` drawn in the
// platform's style rather than the kit's, and the kit's fields, boxes and
// small buttons that a screen reader could not name.
QStringList stockOrNamelessControls(QQuickItem* item) {
    QStringList out;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* at) {
        // isVisible takes the parents into account, and stopping here leaves out the whole
        // subtree, so forms that are loaded but not on show are not reported.
        if (!at->isVisible()) return;
        const QString type = QString::fromLatin1(at->metaObject()->className());
        const QString where = type + " " + at->objectName();
        // The kit's fields and the platform's share the same C++ base class, so inherits finds
        // both and the QML type name then separates them: one that does not start with ZVTextField
        // was used directly from the controls module. The line for boxes works the same way.
        if (at->inherits("QQuickTextField") && !type.startsWith(QLatin1String("ZVTextField"))) out << "field " + where;
        if (at->inherits("QQuickComboBox") && !type.startsWith(QLatin1String("ZVComboBox"))) out << "box " + where;
        // The panel is only a part inside a button, so the report names its parent, which is the
        // item to look for in the QML.
        if (type.startsWith(QLatin1String("ButtonPanel")))
            out << "platform button " + (at->parentItem() ? at->parentItem()->objectName() : QString());
        if (type.startsWith(QLatin1String("ZVTextField")) || type.startsWith(QLatin1String("ZVComboBox"))
            || type.startsWith(QLatin1String("ZVCapsuleButton"))) {
            // Accessible.name is an attached property and cannot be read with property(), so it is
            // evaluated as a QML expression with the item as its scope, in the item's own context.
            // An undefined result turns into an empty string and is reported as nameless, just as
            // an empty name is.
            QQmlExpression name(qmlContext(at), at, QStringLiteral("Accessible.name"));
            if (name.evaluate().toString().isEmpty()) out << "nameless " + where;
        }
        for (QQuickItem* child : at->childItems()) visit(child);
    };
    visit(item);
    return out;
}

struct WindowScreens : WindowTest, ::testing::WithParamInterface<const char*> {};

TEST_P(WindowScreens, TheFormsUseTheKitsFieldsBoxesAndButtonsNamedForAScreenReader) {
    load(QLatin1String(GetParam()));
    window->resize(1100, 780);
    settleWindow(window);
    // The walk runs a second time only when the check fails, because the streamed message is not
    // evaluated otherwise. It prints each offending control on a line of its own.
    EXPECT_TRUE(stockOrNamelessControls(window->contentItem()).isEmpty())
        << stockOrNamelessControls(window->contentItem()).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Each value is a start-up screen name, so a new form is covered by adding its name here. The last
// argument turns the value into the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Screens, WindowScreens,
                         ::testing::Values("settings", "about", "lobby-host", "lobby-poker-host", "lobby-join",
                                           "online-lobby", "online-failed", "matchmaker"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows only letters, digits and underscores in such
                             // names, so the hyphens are dropped: "lobby-poker-host" becomes
                             // "lobbypokerhost". Two values that differ only in their hyphens
                             // would clash.
                             return QString::fromLatin1(info.param).remove(QLatin1Char('-')).toStdString();
                         });

TEST_F(WindowTest, TheAboutBoxHasTheKeyboardOnItsOkWhichClosesIt) {
    load(QStringLiteral("about"));
    settleWindow(window);
    QObject* box = window->findChild<QObject*>(QStringLiteral("aboutBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->property("visible").toBool());
    // Found from the window's content item and not from the box: an open popup is shown in an
    // overlay inside the window's item tree, while the box itself is a plain object.
    QQuickItem* ok = namedItem(window->contentItem(), QStringLiteral("aboutOk"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(ok->hasActiveFocus());
    // Sent to the window and not to the button, so that the key arrives wherever the keyboard
    // focus really is. This also tests that Return presses the focused button.
    QTest::keyClick(window, Qt::Key_Return);
    settleWindow(window);
    // A popup stops counting as opened as soon as its closing transition begins, so this holds
    // without waiting for the animation, while visible could still be true.
    EXPECT_FALSE(box->property("opened").toBool());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(WindowTest, TheOnlineLobbyPageShowsItsHostAndFriendsSeated) {
    load(QStringLiteral("online-lobby"));
    settleWindow(window);
    QQuickItem* page = currentScreen(window);
    ASSERT_NE(page, nullptr);
    QQuickItem* heading = namedItem(page, QStringLiteral("seatsHeading"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->property("text").toString(), QStringLiteral("At the table (3 of 6)"));
    QStringList names;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* at) {
        // Hidden name labels are passed over, so what is collected is what a player would read, in
        // the order the rows are laid out.
        if (at->objectName() == QStringLiteral("seatName") && at->isVisible()) names << at->property("text").toString();
        for (QQuickItem* child : at->childItems()) collect(child);
    };
    collect(page);
    // Makes sure there are three names before the first three are compared. More may follow, since
    // the table has six seats and rows beyond the three players can show a name label too.
    ASSERT_GE(names.size(), 3);
    EXPECT_EQ(names.mid(0, 3), (QStringList{"Ann", "Bo", "Dana"}));
    // Friends online: no countdown.
    QQuickItem* countdown = namedItem(page, QStringLiteral("countdownLine"));
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->property("text").toString(), QStringLiteral("No timer. The game starts when you press Start."));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(WindowTest, TheCardAndPokerHostLobbiesShareOneLayout) {
    load();
    // The two galleries provide the host objects that the screens bind to. They are declared
    // before the QML root, so they are still alive when the root is torn down, also when a failed
    // ASSERT leaves the test early.
    zv::LobbyGallery cards(QStringLiteral("host"));
    zv::LobbyGallery poker(QStringLiteral("poker-host"));
    QQmlComponent component(&engine);
    // Puts both lobbies side by side in one item, each 1100 wide, so that they are laid out under
    // the same conditions. The aliases make the two screens reachable from C++, and the two
    // properties carry the hosts in.
    component.setData("import QtQuick\nimport ZanvikCards.Lobby\n"
                      "Item { width: 2200; height: 1600; property alias card: c; property alias poker: p\n"
                      "  property QtObject cardHost; property QtObject pokerHost\n"
                      "  CardHostScreen { id: c; width: 1100; height: 1600; host: cardHost; game: \"bigTwo\" }\n"
                      "  PokerHostScreen { id: p; x: 1100; width: 1100; height: 1600; host: pokerHost }\n"
                      "}",
                      QUrl(QStringLiteral("qrc:/test/Lobbies.qml")));
    // Creation is split in two so that the hosts can be set in between. With a plain create the
    // screens would be completed while their hosts were still null, and bindings that read through
    // them would leave warnings. completeCreate must follow before the object is used.
    std::unique_ptr<QObject> root(component.beginCreate(engine.rootContext()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setProperty("cardHost", QVariant::fromValue<QObject*>(cards.hostObject()));
    root->setProperty("pokerHost", QVariant::fromValue<QObject*>(poker.pokerHostObject()));
    component.completeCreate();
    auto* item = qobject_cast<QQuickItem*>(root.get());
    // Gives the item a place in the window, without which it would not be laid out and its
    // children would not count as shown. Ownership stays with the unique_ptr.
    item->setParentItem(window->contentItem());
    settleWindow(window);
    auto* card = root->property("card").value<QQuickItem*>();
    auto* table = root->property("poker").value<QQuickItem*>();
    ASSERT_TRUE(card && table);
    // The head of the page stands at the same place in both, with the game.
    for (const char* name : {"cancelButton", "lobbyTitle", "gameLine", "hostSubtitle"}) {
        QQuickItem* a = namedItem(card, QLatin1String(name));
        QQuickItem* b = namedItem(table, QLatin1String(name));
        ASSERT_TRUE(a && b) << name;
        EXPECT_TRUE(a->isVisible() && b->isVisible()) << name;
        // Each position is taken relative to its own page. The poker page starts at x 1100, so in
        // window coordinates two matching headings would always differ by 1100.
        EXPECT_EQ(a->mapToItem(card, {0, 0}), b->mapToItem(table, {0, 0})) << name;
        EXPECT_EQ(a->size(), b->size()) << name;
    }
    // Every seat is one kind of row: one height, one name size.
    QList<QQuickItem*> rows;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* at) {
        if (at->isVisible() && isA(at, "LobbySeatRow")) rows << at;
        for (QQuickItem* child : at->childItems()) collect(child);
    };
    collect(card);
    // Both screens are collected into one list. The length after the first one marks the border,
    // so the card rows are those before it and the poker rows the rest: at least 4 and at least 6.
    // Without these minimums a lobby with no rows would pass the loop below.
    const int cardRows = rows.size();
    collect(table);
    ASSERT_GE(cardRows, 4);
    ASSERT_GE(rows.size() - cardRows, 6);
    // Each row is compared with the first, which is a card row, so a difference between the two
    // lobbies shows up as well as one within a lobby.
    for (QQuickItem* row : rows) {
        EXPECT_DOUBLE_EQ(row->height(), rows.first()->height());
        QQuickItem* name = namedItem(row, QStringLiteral("seatName"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->property("font").value<QFont>().pixelSize(),
                  namedItem(rows.first(), QStringLiteral("seatName"))->property("font").value<QFont>().pixelSize());
    }
    // Destroyed before the warnings are read, so that errors raised while the screens are being
    // torn down are counted too.
    root.reset();
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Every picture item under `item` that has something to show.
void collectPictures(QQuickItem* item, QList<QQuickItem*>& out) {
    // Images without a source are left out, as they have nothing to decode. Hidden ones are kept,
    // because a hidden picture can be decoded all the same.
    if (item->inherits("QQuickImage") && !item->property("source").toUrl().isEmpty()) out << item;
    for (QQuickItem* child : item->childItems()) collectPictures(child, out);
}

TEST_F(WindowTest, EveryPictureOnTheVenueTheRoomsAndATableIsDecodedNearTheSizeItIsShown) {
    load();
    const struct {
        const char* what;
        std::function<void()> go;
    } rows[] = {
        {"the venue", [] {}},
        {"the card room", [&] { rootView.enterRoomNamed(QStringLiteral("cardRoom")); }},
        {"the western hall", [&] { rootView.enterRoomNamed(QStringLiteral("westernHall")); }},
        {"a Big Two table", [&] { rootView.startCardGameNamed(QStringLiteral("bigTwo")); }},
    };
    // The steps build on each other: the western hall is entered from the card room, and the table
    // is opened from the western hall. Reordering the rows changes which way each screen is
    // reached.
    for (const auto& row : rows) {
        row.go();
        QCoreApplication::processEvents();
        QList<QQuickItem*> pictures;
        collectPictures(currentScreen(window), pictures);
        // The checks below sit in a loop over the pictures found, and with none found they would
        // pass without testing anything.
        EXPECT_FALSE(pictures.isEmpty()) << row.what;
        for (QQuickItem* picture : pictures) {
            // At most twice the shown size (sharp on a 2x screen), plus the
            // steps by which pictures filling a box are rounded.
            const QSize decoded = picture->property("sourceSize").toSize();
            const std::string name = picture->property("source").toUrl().toString().toStdString();
            EXPECT_FALSE(decoded.isEmpty()) << row.what << ": " << name << " is decoded at the size of its file";
            // A picture shown 100 wide may be decoded up to 200 wide plus one decode step. One
            // decoded at the full width of a large file fails here, and that would cost memory for
            // pixels that are never seen.
            EXPECT_LE(decoded.width(), 2 * picture->width() + zv::ImageCatalog::kDecodeStep) << row.what << ": " << name;
            EXPECT_LE(decoded.height(), 2 * picture->height() + zv::ImageCatalog::kDecodeStep) << row.what << ": " << name;
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Every shown item under `item` that is drawn by an effect's shader or into a
// layer of its own.
void collectEffects(QQuickItem* item, QList<QQuickItem*>& out) {
    if (!item->isVisible()) return;
    // The layer of an item is a grouped property and is read as an object of its own. An enabled
    // layer makes Qt Quick draw the item into a texture first, even if no shader type appears
    // anywhere in the tree.
    auto* layer = item->property("layer").value<QObject*>();
    if (item->inherits("QQuickShaderEffect") || item->inherits("QQuickShaderEffectSource")
        || (layer && layer->property("enabled").toBool()))
        out << item;
    for (QQuickItem* child : item->childItems()) collectEffects(child, out);
}

// The screens shown first are drawn without effects: effects cost their
// shaders, layers and a shader compiler's memory before anything moves.
TEST_F(WindowTest, TheVenueAndTheRoomsAreDrawnWithoutEffects) {
    load();
    const struct {
        const char* what;
        std::function<void()> go;
    } rows[] = {
        {"the venue", [] {}},
        {"the card room", [&] { rootView.enterRoomNamed(QStringLiteral("cardRoom")); }},
        {"the western hall", [&] { rootView.enterRoomNamed(QStringLiteral("westernHall")); }},
    };
    for (const auto& row : rows) {
        row.go();
        QCoreApplication::processEvents();
        QQuickItem* screen = currentScreen(window);
        ASSERT_NE(screen, nullptr) << row.what;
        QList<QQuickItem*> effects;
        collectEffects(screen, effects);
        // Adds a failure for each effect and does not stop at the first, so one run lists them
        // all. The parent's type is printed because an effect's own class name seldom tells which
        // component it stands in.
        for (QQuickItem* effect : effects) {
            ADD_FAILURE() << row.what << ": " << effect->metaObject()->className() << " in "
                          << (effect->parentItem() ? effect->parentItem()->metaObject()->className() : "nothing");
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(WindowTest, AWatchedTableIsDrawnOverTheScreensSessionAndTheWatchSheetFollowsTheRootView) {
    load();
    rootView.openSheet(zv::RootView::MenuSheet::watch);
    QObject* picker = window->findChild<QObject*>(QStringLiteral("watchPicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->property("visible").toBool());
    // Closed from the view's side this time, as a player would close it. The root view must hear
    // of it, or it would go on believing the sheet is open.
    QMetaObject::invokeMethod(picker, "close");
    QCoreApplication::processEvents();
    EXPECT_FALSE(rootView.sheet().has_value());

    rootView.watchGame(QStringLiteral("bigTwo"));
    QQuickItem* table = currentScreen(window);
    ASSERT_TRUE(isA(table, "BigTwoTable"));
    // A watched table draws the session that the root view holds and must not make one of its own,
    // so the two pointers are compared.
    EXPECT_EQ(table->property("session").value<QObject*>(), rootView.screenObject());
    rootView.leave();
    EXPECT_TRUE(isA(currentScreen(window), "VenueScreen"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(WindowTest, TheWatchSheetIsMadeOnlyWhenAskedForAndLetGoOnceClosed) {
    load();
    EXPECT_EQ(window->findChild<QObject*>(QStringLiteral("watchPicker")), nullptr) << "made at start-up";
    rootView.openSheet(zv::RootView::MenuSheet::watch);
    // A QPointer becomes null by itself when the object is deleted, which is what the wait below
    // looks for. A plain pointer would be left dangling.
    QPointer<QObject> picker = window->findChild<QObject*>(QStringLiteral("watchPicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->property("visible").toBool());
    rootView.closeSheet();
    // Gone once its closing transition has run.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return picker.isNull();
    }));
    // The first sheet is gone, so opening again has to make a new one. This catches a root view or
    // a loader that still counts the old sheet as present.
    rootView.openSheet(zv::RootView::MenuSheet::watch);
    picker = window->findChild<QObject*>(QStringLiteral("watchPicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->property("visible").toBool()) << "opens again";
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Follows the system's languages for one test, then the system's English again.
struct SystemLanguages {
    // Sets the languages for the scope it lives in. The destructor puts English back even when an
    // ASSERT leaves the test early, so a failure does not spread to other tests through the shared
    // localization.
    explicit SystemLanguages(const QStringList& languages) { use(languages); }
    ~SystemLanguages() { use({QStringLiteral("en-US")}); }
    static void use(const QStringList& languages) {
        // The list alone is not enough: applying the system choice afterwards makes the
        // localization pick its language from the new list. The two calls therefore belong
        // together and in this order.
        zv::Localization::shared().setSystemLanguagesForTesting(languages);
        zv::Localization::shared().apply(zv::AppLanguage::system);
    }
};

TEST_F(WindowTest, WithTheSystemsLanguageTheWatchSheetWritesItsChineseForm) {
    // The system's languages count only while the setting says to follow the system, so this comes
    // before the window is loaded.
    zv::SettingsStore::shared().setAppLanguage(QStringLiteral("system"));
    SystemLanguages system({QStringLiteral("en-US")});
    load();
    rootView.openSheet(zv::RootView::MenuSheet::watch);
    QObject* picker = window->findChild<QObject*>(QStringLiteral("watchPicker"));
    ASSERT_NE(picker, nullptr);
    const struct {
        const char* system;
        // The two spellings differ in the second word: the simplified form for mainland China and
        // for the tag that names the simplified script, the traditional one for Taiwan. Japanese
        // is expected to give the traditional form too, so the row guards a language that is not
        // Chinese at all.
        const char* poker;
    } rows[] = {{"zh-CN", "德州扑克"}, {"zh-TW", "德州撲克"}, {"zh-Hans-SG", "德州扑克"}, {"ja-JP", "德州撲克"}};
    for (const auto& row : rows) {
        // Switches with the sheet already open, so the line has to be written again by its
        // binding. The helper is called directly because the guard object above restores English
        // at the end in any case.
        SystemLanguages::use({QString::fromLatin1(row.system)});
        EXPECT_EQ(picker->property("pokerLine").toString(), QString::fromUtf8(row.poker)) << row.system;
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Counts are written in the chosen language's digits, on the screen too, and
// written again when the language changes.
TEST_F(WindowTest, CountsOnTheScreenFollowTheChosenLanguage) {
    load();
    QQmlComponent component(&engine);
    // Three different ways of showing a count, all given the same 12345, so one expected text per
    // language serves for all of them. The view has no window: only the texts are read, and
    // bindings work without one.
    component.setData(R"(
        import QtQuick
        import ZanvikCards.Kit
        import ZanvikCards.Table
        Column {
            property alias score: score
            property alias counter: counter
            property alias chips: chips
            ScoreRow { id: score; width: 300; total: 12345 }
            CountingText { id: counter; value: 12345 }
            ChipStack { id: chips; amount: 12345; size: 30; showAmount: true }
        }
    )", QUrl(QStringLiteral("qrc:/test/Counts.qml")));
    std::unique_ptr<QObject> view(component.create(engine.rootContext()));
    ASSERT_TRUE(view) << component.errorString().toStdString();
    const struct {
        const char* language;
        // The expected texts differ only in the mark between the thousands: a full stop in German,
        // a narrow no-break space (U+202F) in French and a comma in English. An ordinary space
        // would look much the same but would not match. English comes last, so the shared setting
        // is left on it.
        const char* count;
    } rows[] = {{"de", "12.345"}, {"fr", "12\u202F345"}, {"en", "12,345"}};
    for (const auto& row : rows) {
        zv::SettingsStore::shared().setAppLanguage(QString::fromLatin1(row.language));
        const QString count = QString::fromUtf8(row.count);
        auto* score = view->property("score").value<QObject*>();
        EXPECT_NE(findByText(score, count), nullptr) << row.language << ": the score's total";
        EXPECT_EQ(view->property("counter").value<QObject*>()->property("text").toString(), count) << row.language;
        EXPECT_NE(findByText(view->property("chips").value<QObject*>(), count), nullptr) << row.language << ": the chips";
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(WindowTest, TheBigTwoDemonstrationOpensOnTheReplayScreen) {
    zv::installBigTwoReplayReader(zv::ReplayStore::shared());
    // The preference is read while the views load, and it is removed as soon as load returns. Were
    // it left in place, later tests in the same process would open on the replay instead of the
    // venue.
    zv::Preferences::standard().setString(QStringLiteral("zvc.btreplay"), QStringLiteral("demo"));
    load();
    zv::Preferences::standard().remove(QStringLiteral("zvc.btreplay"));
    QQuickItem* replay = currentScreen(window);
    ASSERT_TRUE(isA(replay, "BigTwoReplayScreen"));
    EXPECT_EQ(replay->property("replayId").toString().toStdString(), zv::bigtwo::kDemonstrationReplayId);
    auto* model = replay->property("model").value<QObject*>();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->property("loaded").toBool());
    // Emits the signal that asks for the screen to be closed. The replay was opened at start-up
    // with no room behind it, so the way back ends at the venue.
    QMetaObject::invokeMethod(replay, "closed");
    EXPECT_TRUE(isA(currentScreen(window), "VenueScreen"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(WindowTest, TheTwentyOneDemonstrationOpensOnItsReplayScreenWhoseControlsStepAndPeek) {
    zv::registerGames();
    // Set for the length of the load only, as start-up is the one moment when it decides the first
    // screen.
    zv::Preferences::standard().setString(QStringLiteral("zvc.bjreplay"), QStringLiteral("demo"));
    load();
    zv::Preferences::standard().remove(QStringLiteral("zvc.bjreplay"));
    QQuickItem* screen = currentScreen(window);
    ASSERT_TRUE(isA(screen, "BlackjackReplayScreen"));
    EXPECT_EQ(screen->property("replayId").toString().toStdString(), zv::twentyone::kDemonstrationReplayId);
    auto* model = qobject_cast<zv::ui::BlackjackReplayModel*>(screen->property("model").value<QObject*>());
    ASSERT_NE(model, nullptr);
    // The model's own account of the problem is printed, so a failure says why the log was refused
    // and not just that it was.
    ASSERT_TRUE(model->loaded()) << model->problem().toStdString();
    EXPECT_EQ(model->roundCount(), 4);

    auto* controls = screen->findChild<QQuickItem*>(QStringLiteral("replayControls"));
    ASSERT_NE(controls, nullptr);
    // Looks a control up by name and reports a missing one. EXPECT is used because the ASSERT
    // macros cannot be used in a function that returns a value.
    const auto button = [&](const char* name) {
        auto* item = controls->findChild<QQuickItem*>(QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        return item;
    };
    // Rounds, not tricks: no trick bar, and the outer buttons say so.
    EXPECT_FALSE(button("trickBar")->isVisible());
    EXPECT_EQ(button("nextTrick")->property("text").toString(), QStringLiteral("Next round"));
    QMetaObject::invokeMethod(button("nextTrick"), "clicked");
    // Rounds are counted from 0, so one step forward from the start of the replay lands on round
    // 1, the second of the four.
    EXPECT_EQ(model->currentRound(), 1);
    QMetaObject::invokeMethod(button("nextPlay"), "clicked");
    // The step to the next round stopped at that round's first position, and a single play goes
    // one further. If the second round started at position 12, the index would now be 13.
    EXPECT_EQ(model->index(), static_cast<int>(model->player()->roundStarts()[1]) + 1);
    auto* line = screen->findChild<QQuickItem*>(QStringLiteral("eventLine"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->property("text").toString(), model->eventLine());
    // The switch peeks at the hole card and says what it does next.
    QQuickItem* peek = button("faceUpSwitch");
    EXPECT_EQ(peek->property("text").toString(), QStringLiteral("Peek at the hole card"));
    // The label names what the next press will do and not the present state, so it changes
    // together with showAll.
    QMetaObject::invokeMethod(peek, "clicked");
    EXPECT_TRUE(model->showAll());
    EXPECT_EQ(peek->property("text").toString(), QStringLiteral("Hide the hole card"));
    // The help sheet explains a Twenty-One replay.
    screen->setProperty("showHelp", true);
    const QStringList help = helpParagraphs(screen);
    ASSERT_EQ(help.size(), 3);
    EXPECT_TRUE(help[2].startsWith(QStringLiteral("The dealer's hole card stays face down"))) << help[2].toStdString();
    screen->setProperty("showHelp", false);
    // Three seat panels, the recorded seat in the middle.
    const std::function<QQuickItem*(QQuickItem*)> panelIn = [&](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == QStringLiteral("seatPanel1")) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = panelIn(child)) return found;
        return nullptr;
    };
    QQuickItem* middle = panelIn(screen);
    ASSERT_NE(middle, nullptr);
    // A missing seat would read as 0 through toInt, so comparing with 1 also fails when the panel
    // was given no seat at all.
    EXPECT_EQ(middle->property("seat").toMap().value(QStringLiteral("seat")).toInt(), 1);

    QMetaObject::invokeMethod(screen, "leave");
    EXPECT_TRUE(isA(currentScreen(window), "VenueScreen"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    // The demonstration was put into the shared store by opening it. Removing it keeps it out of
    // the histories and the searches for the newest replay in later tests.
    zv::ReplayStore::shared().remove(zv::CardGameKind::blackjack, std::string(zv::twentyone::kDemonstrationReplayId));
}

TEST_F(WindowTest, ADamagedTwentyOneReplayIsRefusedWithADialogBeforeTheTableShows) {
    zv::registerGames();
    zv::twentyone::BJReplay log = zv::ui::blackjackSampleLog(1, 1.0);
    // Leaves two wagers in the last round where three are needed, and nothing else in the log is
    // changed. The expected problem below is therefore exactly that kind of damage.
    log.rounds.back().wagers = {25, 25};
    // Saving does not reject the log, so the damage is met only on opening it. That is the path
    // under test.
    zv::twentyone::saveBlackjack(zv::ReplayStore::shared(), log);
    load();
    rootView.showReplay(zv::CardGameKind::blackjack, log.id);
    QQuickItem* screen = currentScreen(window);
    ASSERT_TRUE(isA(screen, "BlackjackReplayScreen"));
    auto* model = qobject_cast<zv::ui::BlackjackReplayModel*>(screen->property("model").value<QObject*>());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->loaded());
    // Compared with the message the model itself makes for this kind of damage, so the wording can
    // change without breaking the test while a different diagnosis still fails.
    EXPECT_EQ(model->problem(),
              zv::ui::BlackjackReplayModel::damageMessage(zv::twentyone::BJReplayDamage::wagersNotThree));
    auto* dialog = screen->findChild<QQuickItem*>(QStringLiteral("problemDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->property("presented").toBool());
    // The dialog must not stand over a half-built table: with no loaded log there is no position
    // to draw.
    EXPECT_FALSE(screen->findChild<QQuickItem*>(QStringLiteral("replayTable"))->isVisible());
    QMetaObject::invokeMethod(screen, "leave");
    EXPECT_TRUE(isA(currentScreen(window), "VenueScreen"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    zv::ReplayStore::shared().remove(zv::CardGameKind::blackjack, log.id);
}

TEST_F(WindowTest, TheWesternHallsHistoryOpensATwentyOneReplayThatPlays) {
    zv::registerGames();
    const zv::twentyone::BJReplay log = zv::ui::blackjackSampleLog(0, 1.0);
    // Stored before the window is loaded, so the room can already count it in its history.
    zv::twentyone::saveBlackjack(zv::ReplayStore::shared(), log);
    load();
    rootView.enterRoomNamed(QStringLiteral("westernHall"));
    QQuickItem* room = currentScreen(window);
    ASSERT_TRUE(isA(room, "RoomScreen"));
    // At least one and not exactly one, because the shared store can hold logs from elsewhere.
    EXPECT_GE(room->property("historyCount").toInt(), 1);
    // The history page sits behind a loader, so its item does not exist until this property is
    // set, and it has to be looked up after that.
    room->setProperty("showHistory", true);
    auto* loader = room->findChild<QQuickItem*>(QStringLiteral("historyLoader"));
    ASSERT_NE(loader, nullptr);
    auto* history = loader->property("item").value<QQuickItem*>();
    ASSERT_NE(history, nullptr);
    // Parameters of a QML function without declared types are seen from C++ as QVariant, so the
    // arguments are wrapped as such. With a QString argument type the call would not find the
    // function.
    QMetaObject::invokeMethod(history, "open", Q_ARG(QVariant, QString::fromStdString(log.id)),
                              Q_ARG(QVariant, QStringLiteral("blackjack")));
    auto* screen = history->property("replayScreen").value<QQuickItem*>();
    ASSERT_TRUE(isA(screen, "BlackjackReplayScreen"));
    auto* model = qobject_cast<zv::ui::BlackjackReplayModel*>(screen->property("model").value<QObject*>());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->loaded()) << model->problem().toStdString();
    // Compares the whole log and not only its id, so a value lost or changed on the way through
    // the store would show.
    EXPECT_EQ(model->player()->replay(), log);

    // Play and pause from the gold button (the views keep the real clock,
    // so the steps themselves are the model's tests), then a step by hand.
    auto* controls = screen->findChild<QQuickItem*>(QStringLiteral("replayControls"));
    ASSERT_NE(controls, nullptr);
    QQuickItem* play = controls->findChild<QQuickItem*>(QStringLiteral("playPause"));
    ASSERT_NE(play, nullptr);
    // No events are processed between the two presses, so no timer can fire and move the replay.
    // That is why the step by hand below can expect to land on exactly 1.
    QMetaObject::invokeMethod(play, "clicked");
    EXPECT_TRUE(model->playing());
    EXPECT_EQ(play->property("text").toString(), QStringLiteral("Pause"));
    QMetaObject::invokeMethod(play, "clicked");
    EXPECT_FALSE(model->playing());
    QMetaObject::invokeMethod(controls->findChild<QQuickItem*>(QStringLiteral("nextPlay")), "clicked");
    EXPECT_EQ(model->index(), 1);
    auto* line = screen->findChild<QQuickItem*>(QStringLiteral("eventLine"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->property("text").toString(), model->eventLine());

    // Leaving returns to the history, still in the room.
    QMetaObject::invokeMethod(screen, "leave");
    // The replay screen is a part of the history page, which lets go of it on leaving. The root
    // view never changed its screen, so it still reports the room.
    EXPECT_EQ(history->property("replayScreen").value<QQuickItem*>(), nullptr);
    EXPECT_EQ(rootView.screen(), zv::RootView::Screen::room);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    zv::ReplayStore::shared().remove(zv::CardGameKind::blackjack, log.id);
}

TEST_F(WindowTest, TheCardRoomsHistoryOpensADouDizhuReplayThatSteps) {
    zv::registerGames();
    const zv::doudizhu::Replay log = zv::doudizhu::sampleReplay(5, 2);
    zv::saveDouDizhu(zv::ReplayStore::shared(), log);
    load();
    rootView.enterRoomNamed(QStringLiteral("cardRoom"));
    QQuickItem* room = currentScreen(window);
    ASSERT_TRUE(isA(room, "RoomScreen"));
    room->setProperty("showHistory", true);
    auto* loader = room->findChild<QQuickItem*>(QStringLiteral("historyLoader"));
    ASSERT_NE(loader, nullptr);
    auto* history = loader->property("item").value<QQuickItem*>();
    ASSERT_NE(history, nullptr);
    QMetaObject::invokeMethod(history, "open", Q_ARG(QVariant, QString::fromStdString(log.id)),
                              Q_ARG(QVariant, QStringLiteral("douDizhu")));
    auto* screen = history->property("replayScreen").value<QQuickItem*>();
    ASSERT_TRUE(isA(screen, "DouDizhuReplayScreen"));
    auto* model = qobject_cast<zv::ui::DouDizhuReplayModel*>(screen->property("model").value<QObject*>());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->loaded()) << model->problem().toStdString();
    // Checks the full round trip through the store: the log that was saved, read back and handed
    // to the player equals the one made above.
    EXPECT_EQ(model->player()->replay(), log);

    // The step buttons move the frame on show; the narration follows it.
    auto* controls = screen->findChild<QQuickItem*>(QStringLiteral("replayControls"));
    ASSERT_NE(controls, nullptr);
    auto* next = controls->findChild<QQuickItem*>(QStringLiteral("nextPlay"));
    ASSERT_NE(next, nullptr);
    QMetaObject::invokeMethod(next, "clicked");
    EXPECT_EQ(model->index(), 1);
    auto* line = screen->findChild<QQuickItem*>(QStringLiteral("eventLine"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->property("text").toString(), model->eventLine());
    // The index alone could move while the text stood still. This sentence belongs to the opening
    // position, so the narration must have changed with the step.
    EXPECT_NE(model->eventLine(), QStringLiteral("The cards are dealt. Everyone's hand is face up."));
    QMetaObject::invokeMethod(controls->findChild<QQuickItem*>(QStringLiteral("nextTrick")), "clicked");
    // How far a trick reaches depends on the plays in the log, so only the direction is tested:
    // from position 1 it must go further.
    EXPECT_GT(model->index(), 1);

    // Its help sheet keeps the trick games' paragraphs.
    screen->setProperty("showHelp", true);
    const QStringList paragraphs = helpParagraphs(screen);
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_TRUE(paragraphs[0].startsWith(QStringLiteral("A replay shows the whole game again")));
    screen->setProperty("showHelp", false);

    // Leaving the replay returns to the history, still in the room.
    QMetaObject::invokeMethod(screen, "leave");
    EXPECT_EQ(history->property("replayScreen").value<QQuickItem*>(), nullptr);
    EXPECT_EQ(rootView.screen(), zv::RootView::Screen::room);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    zv::ReplayStore::shared().remove(zv::CardGameKind::douDizhu, log.id);
}

// A recorded Shengji match and a guest's partial log of it, watched from the
// Card Room's history: each row can be watched, the screen opens on the log
// at its first position with its help closed, steps by play and by trick,
// and leaving returns to the history; the guest's log shows no hands switch
// and explains why in its help.
TEST_F(WindowTest, TheCardRoomsHistoryOpensShengjiReplaysWholeAndPartial) {
    zv::registerGames();
    // The two logs have different ids and are in the store together, so the loop below also shows
    // that each row opens its own log and not simply the newest.
    const zv::shengji::ShengjiReplay whole = zv::shengji::sampleReplay(11, 2, false);
    const zv::shengji::ShengjiReplay partial = zv::shengji::sampleReplay(12, 1, true);
    zv::saveShengji(zv::ReplayStore::shared(), whole);
    zv::saveShengji(zv::ReplayStore::shared(), partial);
    load();
    rootView.enterRoomNamed(QStringLiteral("cardRoom"));
    QQuickItem* room = currentScreen(window);
    ASSERT_TRUE(isA(room, "RoomScreen"));
    room->setProperty("showHistory", true);
    auto* loader = room->findChild<QQuickItem*>(QStringLiteral("historyLoader"));
    ASSERT_NE(loader, nullptr);
    auto* history = loader->property("item").value<QQuickItem*>();
    ASSERT_NE(history, nullptr);
    // Read as a general item model, which is enough here: the rows are looked at through the roles
    // that the QML delegates use.
    auto* rows = history->property("model").value<QAbstractItemModel*>();
    ASSERT_NE(rows, nullptr);
    QStringList watchable;
    // The list can hold other games and older logs, so the rows are filtered by kind and by
    // whether they can be watched, and the two ids are then looked for without minding their
    // position.
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex at = rows->index(row, 0);
        if (at.data(zv::ui::GameHistoryModel::kindRole).toString() == QStringLiteral("shengji") &&
            at.data(zv::ui::GameHistoryModel::canWatchRole).toBool())
            watchable << at.data(zv::ui::GameHistoryModel::replayIdRole).toString();
    }
    EXPECT_TRUE(watchable.contains(QString::fromStdString(whole.id)));
    EXPECT_TRUE(watchable.contains(QString::fromStdString(partial.id)));

    // The same history page opens both logs in turn, so the second pass also shows that leaving
    // the first replay left the page ready for another.
    for (const zv::shengji::ShengjiReplay* log : {&whole, &partial}) {
        SCOPED_TRACE(log->partial ? "partial" : "whole");
        QMetaObject::invokeMethod(history, "open", Q_ARG(QVariant, QString::fromStdString(log->id)),
                                  Q_ARG(QVariant, QStringLiteral("shengji")));
        auto* screen = history->property("replayScreen").value<QQuickItem*>();
        ASSERT_TRUE(isA(screen, "ShengjiReplayScreen"));
        auto* model = qobject_cast<zv::ui::ShengjiReplayModel*>(screen->property("model").value<QObject*>());
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(model->loaded()) << model->problem().toStdString();
        // The pointer is followed only after loaded has been asserted above, because a log that
        // could not be read leaves no replay to compare.
        EXPECT_EQ(*model->replay(), *log);
        EXPECT_EQ(model->index(), 0);
        EXPECT_FALSE(screen->property("showHelp").toBool());

        auto* controls = screen->findChild<QQuickItem*>(QStringLiteral("replayControls"));
        ASSERT_NE(controls, nullptr);
        QMetaObject::invokeMethod(controls->findChild<QQuickItem*>(QStringLiteral("nextPlay")), "clicked");
        EXPECT_EQ(model->index(), 1);
        QMetaObject::invokeMethod(controls->findChild<QQuickItem*>(QStringLiteral("nextTrick")), "clicked");
        EXPECT_GT(model->index(), 1);
        // The table is laid out once the window has drawn the screen.
        QQuickItem* narration = nullptr;
        // There can be several narration lines on the screen, and only a visible one is taken. The
        // table is laid out by a real frame, so the test waits for it and does not count event
        // passes. A time-out fails here, before the null pointer could be used.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QQuickItem* line : screen->findChildren<QQuickItem*>(QStringLiteral("narration")))
                if (line->isVisible()) narration = line;
            return narration != nullptr;
        }));
        EXPECT_EQ(narration->property("text").toString(), model->eventLine());
        // Turning the hands face up needs everyone's cards, which a guest's partial log does not
        // have, so the switch must be hidden for that log and shown for the whole one.
        EXPECT_EQ(controls->findChild<QQuickItem*>(QStringLiteral("faceUpSwitch"))->isVisible(), !log->partial);

        screen->setProperty("showHelp", true);
        const QStringList paragraphs = helpParagraphs(screen);
        // The partial log has one paragraph more than the usual three, the one that tells why the
        // hands cannot be shown.
        ASSERT_EQ(paragraphs.size(), log->partial ? 4 : 3);
        EXPECT_TRUE(paragraphs[0].startsWith(QStringLiteral("A replay shows the whole match again")));
        screen->setProperty("showHelp", false);

        QMetaObject::invokeMethod(screen, "leave");
        EXPECT_EQ(history->property("replayScreen").value<QQuickItem*>(), nullptr);
        EXPECT_EQ(rootView.screen(), zv::RootView::Screen::room);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    zv::ReplayStore::shared().remove(zv::CardGameKind::shengji, whole.id);
    zv::ReplayStore::shared().remove(zv::CardGameKind::shengji, partial.id);
}

// The game history page lists sample replays of all four games from a store
// of its own. Watch opens each in its game's replay screen on that very log,
// and leaving brings back the same list without reading the store again.
TEST_F(WindowTest, TheGameHistoryPageOpensEachOfTheFourGamesAndComesBackToTheSameList) {
    zv::registerGames();
    load(QStringLiteral("game-history"));
    auto* history = window->findChild<QQuickItem*>(QStringLiteral("galleryHistory"));
    ASSERT_NE(history, nullptr);
    auto* rows = qobject_cast<zv::ui::GameHistoryModel*>(history->property("model").value<QObject*>());
    ASSERT_NE(rows, nullptr);
    auto* store = qobject_cast<zv::ui::ReplayStoreObject*>(history->property("store").value<QObject*>());
    ASSERT_NE(store, nullptr);
    // The page fills a store of its own, so what this test saves below does not reach the shared
    // one and needs no cleaning up.
    EXPECT_FALSE(store->isShared());
    auto* column = history->findChild<QQuickItem*>(QStringLiteral("listColumn"));
    ASSERT_NE(column, nullptr);

    // Pairs each game's key with the screen that must open for it. The lookup by at() throws for a
    // key that is not here, so a fifth game in the list fails the test instead of being skipped.
    const std::map<QString, const char*> screens{{QStringLiteral("bigTwo"), "BigTwoReplayScreen"},
                                                 {QStringLiteral("blackjack"), "BlackjackReplayScreen"},
                                                 {QStringLiteral("douDizhu"), "DouDizhuReplayScreen"},
                                                 {QStringLiteral("shengji"), "ShengjiReplayScreen"}};
    // The id of the log a replay screen's model shows.
    const auto shownId = [](QObject* model) -> std::string {
        if (auto* m = qobject_cast<zv::ui::BigTwoReplayModel*>(model)) return m->player()->replay().id;
        if (auto* m = qobject_cast<zv::ui::BlackjackReplayModel*>(model)) return m->player()->replay().id;
        if (auto* m = qobject_cast<zv::ui::DouDizhuReplayModel*>(model)) return m->player()->replay().id;
        if (auto* m = qobject_cast<zv::ui::ShengjiReplayModel*>(model)) return m->replay() ? m->replay()->id : "";
        return "";
    };
    // Takes down the rows as pairs in the order shown, so comparing two results tests both the
    // content and the order of the list. It also requires each row to be watchable as it goes.
    const auto listed = [&] {
        std::vector<std::pair<QString, QString>> out;  // kind, id
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex at = rows->index(row, 0);
            EXPECT_TRUE(at.data(zv::ui::GameHistoryModel::canWatchRole).toBool()) << row;
            out.emplace_back(at.data(zv::ui::GameHistoryModel::kindRole).toString(),
                             at.data(zv::ui::GameHistoryModel::replayIdRole).toString());
        }
        return out;
    };
    const auto before = listed();
    std::map<QString, int> perGame;
    for (const auto& [kind, id] : before) ++perGame[kind];
    // Two logs for each of four games, so 8 rows in all. The comparison of whole maps also fails
    // if a further game turns up.
    EXPECT_EQ(perGame, (std::map<QString, int>{{QStringLiteral("bigTwo"), 2},
                                                {QStringLiteral("blackjack"), 2},
                                                {QStringLiteral("douDizhu"), 2},
                                                {QStringLiteral("shengji"), 2}}));

    for (const auto& [kind, id] : before) {
        SCOPED_TRACE(kind.toStdString());
        QMetaObject::invokeMethod(history, "open", Q_ARG(QVariant, id), Q_ARG(QVariant, kind));
        auto* screen = history->property("replayScreen").value<QQuickItem*>();
        ASSERT_TRUE(isA(screen, screens.at(kind)));
        // The list is hidden while a replay is open but not destroyed, which is how the same rows
        // can come back afterwards.
        EXPECT_FALSE(column->isVisible());
        EXPECT_FALSE(screen->property("showHelp").toBool());
        QObject* model = screen->property("model").value<QObject*>();
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(model->property("loaded").toBool()) << model->property("problem").toString().toStdString();
        EXPECT_EQ(model->property("index").toInt(), 0);
        // Checks the id on show, since two logs of the same game would open the same type of
        // screen and could be mixed up unnoticed.
        EXPECT_EQ(shownId(model), id.toStdString());

        // A replay stored meanwhile is not listed when the list comes back.
        zv::twentyone::saveBlackjack(store->store(), zv::ui::blackjackSampleLog(40, 0.1));
        QMetaObject::invokeMethod(screen, "leave");
        EXPECT_EQ(history->property("replayScreen").value<QQuickItem*>(), nullptr);
        EXPECT_TRUE(column->isVisible());
        EXPECT_EQ(listed(), before);
    }
    // The 8 sample logs and 1 more: the log saved on each of the 8 passes is the same one with the
    // same id, so saving it again replaces it. It proves that the store really had changed while
    // the list stayed as it was.
    EXPECT_EQ(store->store().allLocked().size(), 9u);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(WindowTest, DouDizhuTablesOpenAtStartUpNewAndWatched) {
    load(QStringLiteral("doudizhu"));
    EXPECT_TRUE(isA(currentScreen(window), "DouDizhuTable"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(WindowTest, AWatchedDouDizhuTableOpenedAtStartUpShowsTheRootViewsTable) {
    load(QStringLiteral("doudizhu-watch"));
    QQuickItem* table = currentScreen(window);
    ASSERT_TRUE(isA(table, "DouDizhuTable"));
    auto* session = qobject_cast<zv::DouDizhuSession*>(rootView.screenObject());
    ASSERT_NE(session, nullptr);
    // The table at start-up must be bound to the session that the root view made, not to one of
    // its own, or leaving through the root view would stop a game other than the one shown.
    EXPECT_EQ(table->property("session").value<QObject*>(), session);
    EXPECT_TRUE(session->isStarted());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(WindowTest, AWatchedTableOpenedAtStartUpIsBuiltOnceAndPlaysOn) {
    load(QStringLiteral("bigtwo-watch"));
    // Whatever the start-up threw away goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QQuickItem* table = currentScreen(window);
    ASSERT_TRUE(isA(table, "BigTwoTable"));
    auto* session = qobject_cast<zv::BigTwoSession*>(rootView.screenObject());
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(table->property("session").value<QObject*>(), session);
    int tables = 0;
    // Only the direct children of the screen holder are counted, which is where the tables for the
    // root view's screens are placed. Two of them would mean that the start-up built the table
    // twice.
    for (QQuickItem* child : window->findChild<QQuickItem*>(QStringLiteral("screens"))->childItems())
        if (isA(child, "BigTwoTable")) ++tables;
    EXPECT_EQ(tables, 1);
    EXPECT_TRUE(session->isStarted());
    EXPECT_FALSE(session->isStopped());
    const auto plays = session->game().plays;
    // Ten seconds on the manual clock, which pass at once. The session takes its turns from the
    // root view's scheduler, so the play count can grow only if that session is alive and is
    // connected to this clock.
    clock.advance(10);
    EXPECT_GT(session->game().plays, plays) << "the computer players play on";
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(WindowTest, EveryScreenTheRootViewReachesIsDrawnOrLeftThroughTheRootView) {
    zv::installBigTwoReplayReader(zv::ReplayStore::shared());
    zv::saveBigTwo(zv::ReplayStore::shared(), zv::bigtwo::demonstrationReplay(clock.now()));
    zv::registerGames();
    const zv::doudizhu::Replay douDizhuLog = zv::doudizhu::sampleReplay(5, 1);
    zv::saveDouDizhu(zv::ReplayStore::shared(), douDizhuLog);
    // A saved table on a fresh deal: resuming it saves nothing over the player's own.
    zv::BigTwoServices services;
    services.scheduler = &clock;
    zv::BigTwoOptions fresh;
    // A fixed seed, so the deal is the same in each run and a failure can be repeated.
    fresh.seed = 3;
    zv::SavedCardGame saved;
    saved.kind = zv::CardGameKind::bigTwo;
    saved.goal = "quick";
    saved.seatNames = {"Ann", "Mei", "Hao", "Lin"};
    // The session exists just long enough to write its state: it is a temporary that is gone at
    // the end of the line, while the payload taken out of it stays. From here on the saved game
    // stands by itself.
    saved.payload = *zv::BigTwoSession(std::move(fresh), services).savedPayload();
    load();

    // Every table the root view holds while its screen shows, in the order shown.
    std::vector<QPointer<QObject>> held;
    // Collects the objects as the root view announces them, including any that is shown only for a
    // moment on the way to the final screen. QPointer lets the list see which of them were deleted
    // since.
    QObject::connect(&rootView, &zv::RootView::screenChanged, [&] {
        if (rootView.screenObject()) held.emplace_back(rootView.screenObject());
    });
    // The rows run in this order in one window, and each starts from where the one before it
    // ended. They therefore test the changes from screen to screen as much as the screens
    // themselves, and the last one returns to the venue.
    const struct {
        const char* what;
        std::function<void()> go;
        zv::RootView::Screen screen;  // where the root view is afterwards
        const char* view;
    } rows[] = {
        {"a room", [&] { rootView.enterRoomNamed(QStringLiteral("cardRoom")); }, zv::RootView::Screen::room,
         "RoomScreen"},
        {"a new Big Two game", [&] { rootView.startCardGameNamed(QStringLiteral("bigTwo")); },
         zv::RootView::Screen::cards, "BigTwoTable"},
        {"a resumed Big Two game", [&] { rootView.resumeCardGame(saved); }, zv::RootView::Screen::resumed,
         "BigTwoTable"},
        {"a watched Big Two table", [&] { rootView.watchGame(QStringLiteral("bigTwo")); },
         zv::RootView::Screen::watching, "BigTwoTable"},
        {"a new Twenty-One game", [&] { rootView.startCardGameNamed(QStringLiteral("blackjack")); },
         zv::RootView::Screen::cards, "BlackjackTable"},
        {"a watched Twenty-One table", [&] { rootView.watchGame(QStringLiteral("blackjack")); },
         zv::RootView::Screen::watching, "BlackjackTable"},
        {"a stored replay",
         [&] { rootView.showReplay(zv::CardGameKind::bigTwo, std::string(zv::bigtwo::kDemonstrationReplayId)); },
         zv::RootView::Screen::replay, "BigTwoReplayScreen"},
        {"a stored Dou Dizhu replay",
         [&] { rootView.showReplay(QStringLiteral("douDizhu"), rootView.newestReplay(QStringLiteral("douDizhu"))); },
         zv::RootView::Screen::replay, "DouDizhuReplayScreen"},
        {"a stored Twenty-One replay",
         [&] { rootView.showReplay(QStringLiteral("blackjack"), rootView.newestReplay(QStringLiteral("blackjack"))); },
         zv::RootView::Screen::replay, "BlackjackReplayScreen"},
        {"a solo poker table", [&] { rootView.startSoloTable(zv::GameMode::cash(6)); }, zv::RootView::Screen::solo,
         "PokerTable"},
        {"a watched poker table", [&] { rootView.watchGame(QStringLiteral("cash")); }, zv::RootView::Screen::watching,
         "PokerTable"},
        {"the venue", [&] { rootView.leaveRoom(); }, zv::RootView::Screen::menu, "VenueScreen"},
    };
    for (const auto& row : rows) {
        // Emptied before each step, so the objects checked afterwards are those that this step
        // announced and a failure is reported under the right name.
        held.clear();
        row.go();
        EXPECT_EQ(rootView.screen(), row.screen) << row.what;
        EXPECT_TRUE(isA(currentScreen(window), row.view)) << row.what << ": "
                                                          << (currentScreen(window) ? currentScreen(window)->metaObject()->className() : "nothing");
        // Sessions that were let go are deleted first. Otherwise one that was properly released
        // but still waiting for its deletion would be reported as held.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto& table : held) {
            // A deleted object reads as null and the cast then fails, so what remains is a living
            // poker session other than the one on show.
            if (qobject_cast<zv::TableSession*>(table.data()) && table.data() != rootView.screenObject())
                ADD_FAILURE() << row.what << ": a poker table is still held";
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    zv::ReplayStore::shared().remove(zv::CardGameKind::douDizhu, douDizhuLog.id);
}

// The type name of the component a registration names by its URL ("…/BigTwoTable.qml": "BigTwoTable").
QByteArray componentType(const QString& url) {
    // Two cuts: the part after the last slash, then the part before the first full stop. The
    // result is a byte array that owns its text, so it has to live as long as the pointer that
    // constData gives to isA.
    return url.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0).toLatin1();
}

TEST_F(WindowTest, EveryRegisteredGameStartsResumesIsWatchedAndReplaysThroughTheGenericRoutes) {
    zv::registerGames();
    // A saved table of each game that resumes one, on a fresh deal.
    std::map<std::string, std::string> payloads;
    {
        zv::BigTwoOptions options;
        options.seed = 3;
        zv::BigTwoServices services;
        services.scheduler = &clock;
        // The session writes bytes, while a saved card game carries a string, so they are copied
        // over one by one. Nothing is decoded on the way.
        const zv::Bytes bytes = *zv::BigTwoSession(std::move(options), services).savedPayload();
        payloads["bigTwo"] = std::string(bytes.begin(), bytes.end());
    }
    {
        zv::DouDizhuServices services;
        services.scheduler = &clock;
        const zv::Bytes bytes = *zv::DouDizhuSession(zv::DouDizhuOptions{}, services).savedPayload();
        payloads["douDizhu"] = std::string(bytes.begin(), bytes.end());
    }
    {
        zv::ShengjiServices services;
        services.scheduler = &clock;
        const zv::Bytes bytes = *zv::ShengjiSession(zv::ShengjiOptions{}, services).savedPayload();
        payloads["shengji"] = std::string(bytes.begin(), bytes.end());
    }
    // A stored log of each game that keeps replays.
    std::vector<zv::StoredReplay> stored;
    for (const zv::ui::ReplayGame* game : zv::ui::registeredReplayGames()) {
        // The sample is an optional function of the registration, and it may also return nothing.
        // Both cases are passed over, and games without one get their logs from the lines below.
        if (!game->sample) continue;
        if (auto log = game->sample(0, 1.0)) {
            zv::ReplayStore::shared().save(*log, true);
            stored.push_back(*log);
        }
    }
    // Dou Dizhu and Shengji keep no sample log of their own.
    const zv::doudizhu::Replay douDizhuLog = zv::doudizhu::sampleReplay(7, 1);
    zv::saveDouDizhu(zv::ReplayStore::shared(), douDizhuLog);
    // Only the kind and the id are filled in, because this entry serves to remove the log at the
    // end. The log itself went into the store on the line above it.
    stored.push_back(zv::StoredReplay{zv::CardGameKind::douDizhu, douDizhuLog.id, 0, {}});
    const zv::shengji::ShengjiReplay shengjiLog = zv::shengji::sampleReplay(7, 1, false);
    zv::saveShengji(zv::ReplayStore::shared(), shengjiLog);
    stored.push_back(zv::StoredReplay{zv::CardGameKind::shengji, shengjiLog.id, 0, {}});
    load();

    int cardGames = 0;
    for (const zv::ui::TableGame* game : zv::ui::registeredTableGames()) {
        // Gives nothing for a key that is not a card game, and such a table is skipped before it
        // is counted or opened.
        const auto kind = zv::cardGameKindFromRaw(game->key);
        if (!kind) continue;  // poker has routes of its own
        ++cardGames;
        const QString key = QString::fromStdString(game->key);
        const QByteArray table = componentType(game->screen);
        SCOPED_TRACE(game->key);

        rootView.startCardGameNamed(key);
        EXPECT_EQ(rootView.screen(), zv::RootView::Screen::cards);
        QQuickItem* screen = currentScreen(window);
        ASSERT_TRUE(isA(screen, table.constData()));
        // A new table makes its own session and gets what every table of the game gets.
        for (auto it = game->properties.begin(); it != game->properties.end(); ++it)
            EXPECT_EQ(screen->property(it.key().toLatin1().constData()), it.value()) << it.key().toStdString();

        rootView.watchGame(key);
        EXPECT_EQ(rootView.screen(), zv::RootView::Screen::watching);
        screen = currentScreen(window);
        ASSERT_TRUE(isA(screen, table.constData()));
        // The name of the property that takes the session comes from the registration, so the test
        // does not need to know what a game's table calls it.
        EXPECT_EQ(screen->property(game->sessionProperty.toLatin1().constData()).value<QObject*>(), rootView.screenObject());

        if (game->resume) {
            const auto payload = payloads.find(game->key);
            // Stops with a plain message when someone registers a resumable game without adding a
            // payload above, and keeps the end iterator from being followed.
            ASSERT_NE(payload, payloads.end()) << "a resumable game needs a saved table in this test";
            zv::SavedCardGame saved;
            saved.kind = *kind;
            saved.goal = "quick";
            saved.payload = payload->second;
            rootView.resumeCardGame(saved);
            EXPECT_EQ(rootView.screen(), zv::RootView::Screen::resumed);
            screen = currentScreen(window);
            ASSERT_TRUE(isA(screen, table.constData()));
            EXPECT_EQ(screen->property(game->sessionProperty.toLatin1().constData()).value<QObject*>(),
                      rootView.screenObject());
        }

        // The lookup gives null for a game without replays, and the condition tests that before it
        // asks whether the replay can be watched. Games without a replay screen skip the block.
        if (const zv::ui::ReplayGame* replay = zv::ui::registeredReplayGame(*kind); replay && replay->watchable()) {
            const QString id = rootView.newestReplay(key);
            ASSERT_FALSE(id.isEmpty());
            rootView.showReplay(key, id);
            EXPECT_EQ(rootView.screen(), zv::RootView::Screen::replay);
            screen = currentScreen(window);
            ASSERT_TRUE(isA(screen, componentType(replay->screen).constData()));
            EXPECT_EQ(screen->property("replayId").toString(), id);
            // Its close leads back where tables lead.
            QMetaObject::invokeMethod(screen, "leave");
            // Where the way back ends depends on how the screen was reached, so the test asks only
            // that the replay is no longer the current screen.
            EXPECT_NE(rootView.screen(), zv::RootView::Screen::replay);
        }
        // Brings the root view back before the next game and clears out what the last one left, so
        // each game begins from the same place.
        rootView.leave();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The body of the loop runs only for registered card games. This lower limit fails the test if
    // the registry were empty or had lost some, where the loop alone would pass without a word.
    EXPECT_GE(cardGames, 6);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    // The store is shared by the whole process, so each log put there above is taken out again by
    // its kind and id.
    for (const zv::StoredReplay& log : stored) zv::ReplayStore::shared().remove(log.kind, log.id);
}

TEST(PictureSetTest, EveryPictureTheScreensNameIsBundledAndLoads) {
    QStringList names{QStringLiteral("AppLogo"),       QStringLiteral("BgTable"),    QStringLiteral("BgMenu"),
                      QStringLiteral("BgMacau"),       QStringLiteral("TableJade"),  QStringLiteral("StoreCardRoom"),
                      QStringLiteral("StoreMacau"),    QStringLiteral("CardBackDragon")};
    // Four dealers in four poses give 16 names, built as "Dealer_mei_calm" and so on. With the 8
    // listed above that makes 24 pictures.
    for (const char* dealer : {"mei", "wei", "lan", "bao"})
        for (const char* pose : {"calm", "pleased", "surprised", "blink"})
            names << QStringLiteral("Dealer_%1_%2").arg(QLatin1String(dealer), QLatin1String(pose));
    for (const QString& name : names) {
        const QUrl url = zv::ImageCatalog::shared().source(name);
        ASSERT_FALSE(url.isEmpty()) << name.toStdString();
        // The catalogue gives a URL for QML, but QImage opens files. A resource is opened by a
        // colon and its path, so "qrc:/zvc/images/StoreCardRoom.jpg" is read as
        // ":/zvc/images/StoreCardRoom.jpg".
        const QImage image(QLatin1Char(':') + url.path());
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }
    // Shop fronts are 1.55 : 1 and the card back has card proportions.
    const QImage shop(QStringLiteral(":/zvc/images/StoreCardRoom.jpg"));
    // The conversion to double keeps the division from being cut to a whole number. A front of 310
    // by 200 gives exactly 1.55; the margin of 0.01 allows for sizes rounded to whole pixels.
    EXPECT_NEAR(double(shop.width()) / shop.height(), 1.55, 0.01);
    const QImage back(QStringLiteral(":/zvc/images/CardBackDragon.png"));
    // Height over width here, the other way round from the shop front: a back 500 wide has to be
    // about 700 high.
    EXPECT_NEAR(double(back.height()) / back.width(), 1.4, 0.01);
}

// The symbol names written in the program's sources: every quoted dotted
// name ("eye.fill", "arrow.up.right.circle.fill") outside comments, other
// than preference keys ("zvc.…") and file names, and in QML every name given
// to a `symbol`, `icon`, `iconName` or `name` property ("xmark", "plus").
QSet<QString> symbolNamesInSources() {
    // The shortest match is taken, so two comments in one file do not swallow the code between
    // them, and the dot matches line ends so that a comment may run over several lines. The
    // expressions are static so that they are compiled once.
    static const QRegularExpression blockComment(QStringLiteral("/\\*.*?\\*/"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression lineComment(QStringLiteral("//[^\\n]*"));
    // Takes a quoted string only if the whole of it consists of two or more lower-case parts
    // joined by full stops. "eye.fill" matches; "plus" has just one part and "Eye.fill" has a
    // capital, so neither does.
    static const QRegularExpression dotted(QStringLiteral("[\"']([a-z0-9]+(?:\\.[a-z0-9]+)+)[\"']"));
    // Captures what follows the colon up to a comma, a semicolon, a closing brace or the line's
    // end. A choice such as icon: on ? "xmark" : "plus" is caught whole, and quotedName then picks
    // both names out of it.
    static const QRegularExpression property(QStringLiteral("\\b(?:symbol|icon|iconName|name)\\s*:\\s*([^,;}\\n]*)"));
    static const QRegularExpression quotedName(QStringLiteral("[\"']([a-z0-9]+(?:\\.[a-z0-9]+)*)[\"']"));
    static const QRegularExpression letter(QStringLiteral("[a-z]"));
    // A quoted file name looks just like a dotted symbol name, so a string whose last part is in
    // this list is not taken for a symbol. A symbol name ending in one of these words would be
    // passed over too.
    const QStringList fileExtensions{"json", "unreadable", "qml", "svg", "png", "jpg", "m4a", "wav", "qm", "txt"};

    QSet<QString> names;
    // Reads the source tree itself, at the path that the build passes in as a macro, so the test
    // needs the sources to be there when it runs.
    QDirIterator files(QStringLiteral(ZVC_SOURCE_DIR "/src"), {"*.qml", "*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        // A file that cannot be read is a failure, not a silent gap, since its names would
        // otherwise be missing from the check. The scan still goes on, so that one run reports all
        // such files.
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        QString text = QString::fromUtf8(file.readAll());
        // Comments are taken out before any name is looked for, so that examples in them do not
        // count as symbols in use.
        text.remove(blockComment);
        text.remove(lineComment);
        for (const QRegularExpressionMatch& m : dotted.globalMatch(text)) {
            const QString name = m.captured(1);
            // Leaves out preference keys, file names and strings without a letter: "1.0" fits the
            // dotted pattern but is a number.
            if (name.startsWith(QLatin1String("zvc.")) || fileExtensions.contains(name.section(QLatin1Char('.'), -1)) ||
                !name.contains(letter))
                continue;
            names.insert(name);
        }
        // The search by property applies to QML only. In C++ a single word in quotes could be
        // anything, so there only dotted names are taken.
        if (!path.endsWith(QLatin1String(".qml"))) continue;
        for (const QRegularExpressionMatch& m : property.globalMatch(text))
            for (const QRegularExpressionMatch& q : quotedName.globalMatch(m.captured(1))) names.insert(q.captured(1));
    }
    return names;
}

// Every symbol name the screens use (the sources' and the catalogues' that
// pick one by key) has a bundled icon, and every bundled icon is a square
// 24-unit drawing that leaves ink when drawn.
TEST(IconSetTest, EverySymbolInUseHasABundledIconThatDraws) {
    const zv::IconRegistry& registry = zv::IconRegistry::shared();
    QSet<QString> used = symbolNamesInSources();
    // The catalogues choose their icons through data and not through a symbol property, so a
    // single-word name in them would escape the scan. They are added from the lists themselves.
    for (const zv::Achievement& a : zv::Achievement::all()) used.insert(QString::fromStdString(a.icon));
    for (const zv::MissionTemplate& m : zv::MissionTemplate::all()) used.insert(QString::fromStdString(m.icon));
    for (const char* name : zv::ui::SeatLook::kSymbols) used.insert(QString::fromLatin1(name));
    // The scan itself finds names written each way.
    for (const char* name : {"eye.fill", "xmark", "plus", "arrow.up.right.circle.fill", "calendar"})
        ASSERT_TRUE(used.contains(QString::fromLatin1(name))) << name;

    // Adds the bundled icons that nothing was found to use, so that they are drawn and measured
    // too.
    QSet<QString> all = used;
    for (const QString& name : registry.names()) all.insert(name);
    QStringList sorted(all.begin(), all.end());
    // A set has no fixed order, so the names are sorted to make the order of checks, and with it
    // the first failure reported, the same in each run.
    sorted.sort();
    for (const QString& name : sorted) {
        SCOPED_TRACE(name.toStdString());
        // An ASSERT ends the whole test, so the first symbol without an icon is the last one
        // reported. The trace line above supplies its name.
        ASSERT_TRUE(registry.has(name)) << "no icon for a symbol in use";
        QSvgRenderer renderer(QStringLiteral(":/zvc/icons/") + name + QStringLiteral(".svg"));
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBoxF().size(), QSizeF(24, 24));
        // Twice the 24-unit size, so thin strokes still cover whole pixels. A new QImage holds
        // uninitialised memory, and the transparent fill that follows is what makes the count of
        // drawn pixels meaningful.
        QImage picture(48, 48, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter);
        // Ends the painting before the pixels are read, as the painter must be finished with the
        // image by then.
        painter.end();
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) inked += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
        // 48 times 48 is 2304, and divided by 50 in whole numbers that gives 46 pixels, about two
        // in a hundred. A faint pixel counts as much as a solid one, since any alpha above zero is
        // enough. An icon drawn outside its box or without a fill or stroke fails.
        EXPECT_GE(inked, 48 * 48 / 50) << "draws next to nothing";
    }
}

}  // namespace

namespace {

// Checks that the two view modules can be imported and a type from them created without loading
// the root view. It builds its own objects instead of using the fixture, and declares the engine
// last so that it is destroyed before the objects exposed to it. A missing module or type leaves
// the object null, and the component's error text then says which.
TEST(QmlModulesTest, ViewLibrariesAreImportable) {
    zv::Updater updater;
    zv::AppInfo appInfo{&updater};
    zv::RootView rootView;
    QQmlApplicationEngine engine;
    zv::exposeToViews(engine, appInfo, rootView);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport ZanvikCards.Kit\nimport ZanvikCards.Table\nItem { CardView {} Backdrop {} }", QUrl(QStringLiteral("qrc:/test/Probe.qml")));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
}

}  // namespace
