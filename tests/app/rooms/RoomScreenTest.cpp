// The room screen in a real window: what each room shows, what its buttons
// hand to the shell, the saved-game cards and their discard dialogs, the
// history row and the set-up sheet.

#include "app/rooms/RoomCatalog.h"
#include "app/rooms/RoomHistory.h"
#include "app/rooms/RoomViews.h"
#include "app/venue/VenueViews.h"
#include "games/bigtwo/view/BigTwoViews.h"
#include "holdem/session/SavedPokerGame.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "platform/ManualScheduler.h"
#include "platform/base/Text.h"
#include "platform/Preferences.h"
#include "records/HandHistory.h"
#include "records/ReplayStore.h"
#include "records/SavedCardGames.h"
#include "records/view/RecordsViews.h"
#include "stores/CasinoStore.h"
#include "stores/PaletteObject.h"
#include "stores/SettingsStore.h"
#include "ui/kit/KitInfo.h"
#include "ui/progress/ProgressViews.h"
#include "ui/table/TableViews.h"

#include <QCoreApplication>
#include <QFont>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

// The root view as the room sees it: every call is written to `calls`; the
// games in `startable` have a table screen.
class FakeShell : public QObject {
    Q_OBJECT
public:
    // Tests compare the whole list, so an extra call or a wrong order fails as well as a missing
    // one. They clear it between steps.
    QStringList calls;
    QStringList startable;
    // Holds card game kinds, and "poker" for the saved poker table. The two resume questions below
    // read the same list.
    QStringList resumable;

    // This is a plain call without a change signal, so a view cannot learn that startable has
    // changed. Tests set the list before they open the room.
    Q_INVOKABLE bool canStart(const QString& game) const { return startable.contains(game); }
    Q_INVOKABLE void startCardGameNamed(const QString& kind, const QString& goal) {
        calls << QStringLiteral("start %1 %2").arg(kind, goal);
    }
    Q_INVOKABLE void watchGame(const QString& key) { calls << QStringLiteral("watch %1").arg(key); }
    Q_INVOKABLE void watchTable(const QVariantMap& choice) {
        QStringList parts;
        // A QVariantMap runs through its keys in sorted order, so the text is the same however the
        // choice was filled: "seats=6,structure=turbo,tournament=true,type=poker,variant=holdem".
        for (auto it = choice.cbegin(); it != choice.cend(); ++it) parts << it.key() + "=" + it.value().toString();
        calls << QStringLiteral("watchTable %1").arg(parts.join(','));
    }
    Q_INVOKABLE void leaveRoom() { calls << QStringLiteral("leave"); }
    Q_INVOKABLE bool hasSavedGame(const QString& kind) const { return resumable.contains(kind); }
    Q_INVOKABLE bool resumeSavedGame(const QString& kind) {
        // The attempt is recorded whether or not the kind is in resumable. A call in the list
        // therefore means that the view let the click through.
        calls << QStringLiteral("resume %1").arg(kind);
        return true;
    }
    Q_INVOKABLE bool canResumeSavedPoker() const { return resumable.contains(QStringLiteral("poker")); }
    Q_INVOKABLE bool resumeSavedPoker() {
        calls << QStringLiteral("resumePoker");
        return true;
    }
    Q_INVOKABLE void startNewGameFor(const QString& kind) { calls << QStringLiteral("newGame %1").arg(kind); }
    Q_INVOKABLE bool setUpTableFrom(const QVariantMap& choice, bool wait) {
        QStringList parts;
        for (auto it = choice.cbegin(); it != choice.cend(); ++it) parts << it.key() + "=" + it.value().toString();
        // The last word shows the second argument: "wait" for true, "now" for false.
        calls << QStringLiteral("setUp %1 %2").arg(parts.join(','), wait ? "wait" : "now");
        return true;
    }
};

// Opens a room and stops the test when it cannot be shown.
#define OPEN(...) ASSERT_NO_FATAL_FAILURE(open(__VA_ARGS__))

namespace {

// Searches the visual tree depth first and returns the first match, hidden items included. A null
// start gives null, so calls can be nested, and a missing outer item shows up as a missing inner
// one.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// Items named `name` that are shown (they and every parent visible).
QList<QQuickItem*> shownItems(QQuickItem* item, const QString& name) {
    QList<QQuickItem*> out;
    // A hidden item ends the search below it, so a whole hidden branch costs one check and adds
    // nothing.
    if (!item || !item->isVisible()) return out;
    if (item->objectName() == name) out << item;
    for (QQuickItem* child : item->childItems()) out += shownItems(child, name);
    return out;
}

std::string uuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString(); }

// The seat map is stored as given even when the game is not hosted. That lets a test show that the
// card goes by the hosted flag and not by the map.
zv::SavedCardGame savedGame(zv::CardGameKind kind, bool hosted, std::map<int, std::string> humans) {
    zv::SavedCardGame game;
    game.kind = kind;
    game.goal = kind == zv::CardGameKind::shengji ? "full" : "quick";
    game.hosted = hosted;
    game.seatNames = {"You", "Ana", "Bo", "Cy"};
    game.humanSeats = std::move(humans);
    game.payload = "x";
    game.summary = "Round 3";
    // The age is measured against scheduler.now(), so "just now" on the card holds as long as the
    // scheduler starts shortly after this time.
    game.savedAt = 788918400.0 - 30;
    return game;
}

// Builds the real stores on temporary files and puts a recording shell in place of the root view.
// A test fills the stores, opens a room, clicks, and then reads the shell's calls, the screen's
// properties or the stores. The order of the members matters, because later ones use earlier ones.
struct RoomScreenView : ::testing::Test {
    // Declared first because the stores below take their paths from it, and so removed after they
    // are gone.
    QTemporaryDir folder;
    zv::ManualScheduler scheduler;
    // The settings and chip stores are built from this object, so it has to come before them and
    // outlive them.
    std::unique_ptr<zv::Preferences> preferences = zv::Preferences::temporary();
    zv::SettingsStore settings{*preferences};
    zv::CasinoStore chips{*preferences};
    zv::SavedGames saved{folder.path() + "/saved-games.json", scheduler};
    zv::SavedPokerStore savedPoker{folder.path() + "/saved-poker.json", scheduler};
    zv::ReplayStore replays{folder.path() + "/Replays"};
    zv::HandHistoryStore hands{QString()};
    zv::PaletteObject palette;
    // Nothing in this fixture creates that folder, so the room has to load without pictures.
    zv::ImageCatalog images{folder.path() + "/no-pictures"};
    zv::IconRegistry icons{QStringLiteral(ZVC_SOURCE_DIR "/resources/icons")};
    FakeShell shell;
    // The engine's context holds plain pointers to the objects above and does not own them.
    // Declared after them, the engine is destroyed before they are.
    QQmlEngine engine;
    QStringList warnings;
    std::unique_ptr<QObject> root;
    // Both pointers belong to the tree under root. They are replaced on each open and must not be
    // used once root is reset.
    QQuickWindow* window = nullptr;
    QQuickItem* screen = nullptr;

    // Everything the QML reads has to be in place before the first open: the registered types, the
    // default stores, the clock and the context properties.
    RoomScreenView() {
        zv::ui::registerKit();
        zv::ui::registerTable();
        zv::ui::registerProgress();
        zv::ui::registerBigTwo();
        zv::ui::registerRecords();
        zv::ui::registerVenue();
        zv::ui::registerRooms();
        // The defaults are static, so each RoomHistory that the QML creates finds the stores of
        // this test. The destructor has to take them back.
        zv::RoomHistory::setDefaultStoresForTesting(&replays, &hands);
        // Ages on the cards then follow the manual scheduler and do not move with real time. The
        // function captures this fixture, so it may not outlive it.
        zv::RoomCatalog::setNowForTesting([this] { return scheduler.now(); });
        engine.addImportPath(QStringLiteral("qrc:/"));
        // The warnings are collected in a list through the connection below, so a test can check
        // that there were none.
        engine.setOutputWarningsToStandardError(false);
        QQmlContext* context = engine.rootContext();
        context->setContextProperty(QStringLiteral("theme"), &palette);
        context->setContextProperty(QStringLiteral("images"), &images);
        context->setContextProperty(QStringLiteral("icons"), &icons);
        context->setContextProperty(QStringLiteral("settings"), &settings);
        context->setContextProperty(QStringLiteral("casino"), &chips);
        context->setContextProperty(QStringLiteral("savedGames"), &saved);
        context->setContextProperty(QStringLiteral("savedPoker"), &savedPoker);
        context->setContextProperty(QStringLiteral("shellUnderTest"), &shell);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
        // By default every game has a table screen. The entry "poker" stands for all the hold'em
        // tiles; tests that need a missing screen shorten the list.
        shell.startable = {"bigTwo", "douDizhu", "shengji", "blackjack", "thirteen", "pineapple",
                           "solitaire", "freecell", "spider", "poker"};
    }

    ~RoomScreenView() override {
        // The window goes first, while the engine, the stores and the shell that its bindings use
        // still exist.
        root.reset();
        // Objects handed to deleteLater go away when this event is delivered. It is sent here by
        // name, so that they are gone before the members are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // Both static hooks point into this fixture. Left in place, they would dangle for the next
        // test.
        zv::RoomHistory::setDefaultStoresForTesting(nullptr, nullptr);
        zv::RoomCatalog::setNowForTesting({});
    }

    // Loads a small window around the room and waits until it can take clicks. A test may call it
    // again to rebuild the screen from the present state of the stores. Every item pointer taken
    // earlier is then invalid and has to be looked up again.
    void open(const QString& room, int width = 1100, int height = 2400) {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Rooms\n"
                                         "Window { width: %1; height: %2; visible: true\n"
                                         "  property alias screen: s\n"
                                         "  RoomScreen { id: s; anchors.fill: parent; room: \"%3\"; shell: shellUnderTest }\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .arg(room)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/rooms-test/Room.qml")));
        // The new window is created before reset destroys the old one, so for a moment both exist.
        root.reset(component.create());
        // A failed load leaves root null. The component's error text then names the QML line at
        // fault.
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_NE(window, nullptr);
        // The alias in the inline window leads straight to the room, so the lookups below begin
        // there and not at the window.
        screen = root->property("screen").value<QQuickItem*>();
        ASSERT_NE(screen, nullptr);
        // Mouse events need a window that is really shown; a click before that could be lost.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        settle();
    }

    // Lets layouts and posted calls (one event-loop turn) run.
    void settle() {
        // One round can cause work for the next: a posted call changes a property, and that asks
        // for a new layout. Three rounds let such short chains finish without waiting for real
        // time.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            // There is no window before the first open.
            if (window) window->contentItem()->polish();
            QCoreApplication::sendPostedEvents();
        }
    }

    QQuickItem* item(const QString& name) const { return findItem(screen, name); }
    QQuickItem* tile(const QString& key) const { return item("tile-" + key); }
    // A missing tile gives null here as well, since findItem accepts a null start.
    QQuickItem* part(const QString& key, const QString& part) const { return findItem(tile(key), part); }

    void clickAt(QQuickItem* target, QPointF local) {
        ASSERT_NE(target, nullptr);
        // The mouse click takes window coordinates, and those are the scene coordinates of the
        // window's items. Because the click is a real one, stacking and mouse areas decide which
        // item receives it.
        const QPointF point = target->mapToScene(local);
        QTest::mouseClick(window, Qt::LeftButton, {}, point.toPoint());
        settle();
    }
    // A dialog fades in; its buttons are pressed through their signal.
    void press(QQuickItem* dialog, const char* button) {
        ASSERT_NE(dialog, nullptr);
        // A failed assertion leaves just this helper. The test itself runs on, with the failure
        // recorded.
        QQuickItem* target = findItem(dialog, button);
        ASSERT_NE(target, nullptr) << button;
        // The signal is raised by name, so neither the button's position nor its opacity during
        // the fade matters.
        QMetaObject::invokeMethod(target, "clicked");
        settle();
    }
    void click(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        // The click lands in the middle of the target, so an item lying on top of that point would
        // take it.
        clickAt(target, QPointF(target->width() / 2, target->height() / 2));
    }

    std::string warningText() const { return warnings.join('\n').toStdString(); }
};

TEST_F(RoomScreenView, BothRoomsLoadWithoutWarnings) {
    for (const char* room : {"cardRoom", "westernHall"}) {
        OPEN(room);
        // The list is not cleared between the rooms, so a warning from the first would show up in
        // the second round too.
        EXPECT_TRUE(warnings.isEmpty()) << room << "\n" << warningText();
        EXPECT_EQ(screen->property("historyCount").toInt(), 0);
        EXPECT_FALSE(screen->property("showSetup").toBool());
    }
}

TEST_F(RoomScreenView, CardRoomShowsItsEightGamesInOrder) {
    OPEN("cardRoom");
    const QStringList order{"shengji", "douDizhu", "bigTwo", "thirteen", "pineapple", "solitaire", "freecell", "spider"};
    // Starting left of and above the window lets the first tile pass the comparison.
    double lastY = -1, lastX = -1;
    for (const QString& kind : order) {
        QQuickItem* t = tile(kind);
        ASSERT_NE(t, nullptr) << kind.toStdString();
        EXPECT_TRUE(t->isVisible());
        const QPointF at = t->mapToScene({0, 0});
        // Reading order means further down, or on the same row and further right. This holds for
        // one column as well as for two.
        EXPECT_TRUE(at.y() > lastY || (at.y() == lastY && at.x() > lastX)) << kind.toStdString();
        lastY = at.y();
        lastX = at.x();
    }
    // Tiles of the other room are not created at all, which is a stronger check than being hidden.
    EXPECT_EQ(tile("blackjack"), nullptr);
    EXPECT_EQ(tile("sng6"), nullptr);
}

TEST_F(RoomScreenView, WesternHallShowsSixTablesThenTwentyOneWithTheChipCount) {
    // The chips are set before the room opens; the second half of the test changes them while it
    // is open.
    chips.setChips(12345);
    OPEN("westernHall");
    const QStringList modes{"sng6", "sng9", "sng6t", "sng6d", "sng2", "cash6"};
    for (const QString& mode : modes) EXPECT_NE(tile(mode), nullptr) << mode.toStdString();
    QQuickItem* twentyOne = tile("blackjack");
    ASSERT_NE(twentyOne, nullptr);
    EXPECT_GT(twentyOne->mapToScene({0, 0}).y(), tile("cash6")->mapToScene({0, 0}).y());
    const QString caption = twentyOne->property("caption").toString();
    EXPECT_TRUE(caption.endsWith(" chips")) << caption.toStdString();
    // Just the digits are compared, so the sign that groups the thousands does not matter.
    EXPECT_EQ(QString(caption).remove(QRegularExpression("[^0-9]")), "12345");
    // A tile with a caption shows no Chinese name.
    EXPECT_EQ(twentyOne->property("pill").toString(), "");
    EXPECT_EQ(tile("shengji"), nullptr);
    // The Twenty-One grid keeps the second cell empty.
    EXPECT_LT(twentyOne->width(), screen->property("columnWidth").toDouble() / 2);

    chips.setChips(700);
    // The room is not opened again here: the caption has to follow the chip store by itself.
    settle();
    EXPECT_EQ(QString(twentyOne->property("caption").toString()).remove(QRegularExpression("[^0-9]")), "700");
}

TEST_F(RoomScreenView, CardTilesShowTheirChineseNameOutsideAChineseInterface) {
    OPEN("cardRoom");
    EXPECT_EQ(tile("bigTwo")->property("pill").toString(), QString::fromUtf8("大老二"));
    QQuickItem* pill = part("bigTwo", "titlePill");
    ASSERT_NE(pill, nullptr);
    EXPECT_TRUE(pill->isVisible());
    EXPECT_FALSE(part("bigTwo", "captionPill")->isVisible());
}

// A tile has two targets. The eye must keep its click to itself, or watching would start a game as
// well, and the rest of the tile must play. The comparison with a list of one call checks both.
TEST_F(RoomScreenView, ATilePlaysItsGameAndItsEyeOnlyWatches) {
    OPEN("cardRoom");
    // The eye: watching only.
    click(part("shengji", "watchButton"));
    EXPECT_EQ(shell.calls, QStringList{"watch shengji"});
    shell.calls.clear();
    // Empty space of the tile, near its bottom-left corner, still plays.
    QQuickItem* shengji = tile("shengji");
    clickAt(shengji, QPointF(6, shengji->height() - 4));
    EXPECT_EQ(shell.calls, QStringList{"start shengji full"});
    shell.calls.clear();
    // The space between the eye and the play disc plays too.
    QQuickItem* bigTwo = tile("bigTwo");
    // The point 51 from the right edge falls between the two buttons at their present sizes. If
    // the eye, the disc or the margin changes, this number has to change with them.
    clickAt(bigTwo, QPointF(bigTwo->width() - 51, bigTwo->height() / 2));
    EXPECT_EQ(shell.calls, QStringList{"start bigTwo quick"});
}

TEST_F(RoomScreenView, GamesWithoutATableScreenAreDimmedAndInert) {
    // Set before the room opens, because the tiles ask canStart and get no word of later changes.
    shell.startable = {"bigTwo"};
    OPEN("cardRoom");
    QQuickItem* shengji = tile("shengji");
    click(shengji);
    click(part("shengji", "watchButton"));
    EXPECT_TRUE(shell.calls.isEmpty()) << shell.calls.join(", ").toStdString();
    // The dimming sits on the two buttons, not on the tile as a whole.
    EXPECT_NEAR(part("shengji", "playButton")->opacity(), 0.45, 1e-9);
    EXPECT_NEAR(part("shengji", "watchButton")->opacity(), 0.45, 1e-9);
    EXPECT_NEAR(part("bigTwo", "playButton")->opacity(), 1.0, 1e-9);
    // The one game left in the list still works, so the empty list of calls above is not the
    // result of clicks that missed.
    click(part("bigTwo", "watchButton"));
    EXPECT_EQ(shell.calls, QStringList{"watch bigTwo"});
}

TEST_F(RoomScreenView, PokerTilesStartAndWatchTheirTable) {
    OPEN("westernHall");
    click(tile("cash6"));
    // The choice is the tile's own map from the catalog. The word "now" at the end means that the
    // table is set up without waiting.
    EXPECT_EQ(shell.calls, QStringList{"setUp seats=6,structure=standard,tournament=false,type=poker,variant=holdem now"});
    shell.calls.clear();
    click(tile("sng6t"));
    EXPECT_EQ(shell.calls, QStringList{"setUp seats=6,structure=turbo,tournament=true,type=poker,variant=holdem now"});
    shell.calls.clear();
    EXPECT_NEAR(part("sng6", "watchButton")->opacity(), 1.0, 1e-9);
    click(part("sng6", "watchButton"));
    EXPECT_EQ(shell.calls, QStringList{"watchTable seats=6,structure=standard,tournament=true,type=poker,variant=holdem"});

    // Without a poker screen, nothing is started or watched.
    shell.calls.clear();
    shell.startable = {};
    // The room is built again so that its tiles ask the shell anew. All poker tiles depend on the
    // single entry "poker".
    OPEN("westernHall");
    click(tile("sng9"));
    click(part("sng9", "watchButton"));
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_NEAR(part("sng9", "watchButton")->opacity(), 0.45, 1e-9);
}

TEST_F(RoomScreenView, BackGoesToTheShell) {
    OPEN("westernHall");
    click(item("backButton"));
    EXPECT_EQ(shell.calls, QStringList{"leave"});
}

TEST_F(RoomScreenView, TwoColumnsWhereEachTileHasThreeHundredPointsAndOneBelow) {
    struct Case {
        int width;
        bool sameRow;
    };
    // The column is min(640, width - 40) wide; two tiles and 12 points between
    // them need 612.
    for (const Case c : {Case{560, false}, Case{651, false}, Case{652, true}, Case{1100, true}, Case{1400, true}}) {
        OPEN("cardRoom", c.width);
        QQuickItem* first = tile("shengji");
        QQuickItem* second = tile("douDizhu");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        const bool sameRow = first->mapToScene({0, 0}).y() == second->mapToScene({0, 0}).y();
        EXPECT_EQ(sameRow, c.sameRow) << c.width;
        // At 1400 the column stops at 640, so two tiles are (640 - 12) / 2 = 314 wide each.
        EXPECT_GE(first->width(), 300) << c.width;
        EXPECT_GE(first->height(), 84) << c.width;
        // Tiles never reach past the centred column of at most 640 points.
        EXPECT_LE(screen->property("columnWidth").toDouble(), 640);
        // The right edge of a centred column of 640 lies at half the window width plus 320, for
        // example at 870 in a window of 1100. The half point allows for rounding.
        EXPECT_LE(second->mapToScene({second->width(), 0}).x(), (c.width + 640) / 2.0 + 0.5);
    }
}

// One size has to suit the longest title of a room, so the tiles cannot each choose their own. The
// test opens both rooms at several widths with long and short titles and compares all tiles of a
// room with each other.
TEST_F(RoomScreenView, TheTilesOfARoomShareOneTitleSizeAndPillPlacingAndEveryTitleFits) {
    // Long titles as the Japanese interface has them, and the English ones.
    const std::map<std::string, std::string> japanese = {
        {"Sit & Go", "シット＆ゴー"}, {"Deep Stack", "ディープスタック"}, {"Turbo", "ターボ"},
        {"%1 · %n players", "%1 · %n人"}, {"Cash Table · %n seats", "キャッシュテーブル · %n席"},
        {"Heads-Up", "ヘッズアップ"}, {"Blackjack", "ブラックジャック"}, {"Solitaire", "ソリティア"},
        {"Big Two", "ビッグツー"}, {"Pineapple", "パイナップル"}, {"Thirteen", "十三張"}};
    // The lookups are shared by the whole process. The present ones are kept here and put back
    // after the loop, so later tests see English again.
    const zv::TextLookup english = zv::textLookup();
    const zv::PluralLookup englishCounts = zv::pluralLookup();
    struct Case {
        const char* room;
        int width;
        bool japanese;
    };
    const Case cases[] = {{"westernHall", 560, true}, {"westernHall", 700, true}, {"westernHall", 1100, true},
                          {"westernHall", 1100, false}, {"westernHall", 560, false}, {"cardRoom", 1100, false},
                          {"cardRoom", 1400, true}, {"cardRoom", 560, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + std::to_string(c.width) + (c.japanese ? " ja" : " en"));
        zv::setTextLookup(c.japanese ? zv::TextLookup([&](std::string_view text) {
            const auto found = japanese.find(std::string(text));
            // A text without an entry stays as it is, so the rest of the screen remains in
            // English.
            return found != japanese.end() ? found->second : std::string(text);
        })
                                     : english);
        // Stands in for the plural rules of a language with one form: the singular is ignored, and
        // the form for many serves every number. For six players "%1 · %n players" becomes "%1 ·
        // 6人"; the mark %1 is left in the text.
        const zv::PluralLookup japaneseCounts = [&](std::string_view other, std::string_view, std::int64_t n) {
            const auto found = japanese.find(std::string(other));
            if (found == japanese.end()) return std::string();
            std::string out = found->second;
            // A counted entry has to contain %n, because replace throws when find comes back
            // without a position.
            out.replace(out.find("%n"), 2, std::to_string(n));
            return out;
        };
        zv::setPluralLookup(c.japanese ? japaneseCounts : englishCounts);
        // Opened after the lookups are set, so the tiles are built and measured with the texts of
        // this case.
        OPEN(c.room, c.width);
        QList<QQuickItem*> titles = shownItems(screen, QStringLiteral("tileTitle"));
        // The Western Hall has seven tiles and the Card Room eight. The check also makes sure that
        // first() below has something to return.
        ASSERT_GE(titles.size(), 7);
        const double size = titles.first()->property("font").value<QFont>().pixelSize();
        for (QQuickItem* title : titles) {
            const QString text = title->property("text").toString();
            SCOPED_TRACE(text.toStdString());
            // The sizes are compared exactly, as all titles are meant to use one shared value and
            // not nearly equal ones.
            EXPECT_EQ(title->property("font").value<QFont>().pixelSize(), size);
            // Three checks together make a title fit: it is not cut off, it stays on one line, and
            // its text is no wider than its item.
            EXPECT_FALSE(title->property("truncated").toBool());
            EXPECT_EQ(title->property("lineCount").toInt(), 1);
            EXPECT_LE(title->property("contentWidth").toDouble(), title->width() + 0.5);
        }
        EXPECT_GE(size, 11);
        // The pills all stand beside their titles or all under them.
        QList<bool> beside;
        // A pill under its title begins at the left edge, at x = 0; one beside it begins further
        // right.
        for (QQuickItem* pill : shownItems(screen, QStringLiteral("titlePill"))) beside << (pill->x() > 0);
        ASSERT_FALSE(beside.isEmpty());
        // All pills agree if the placing of the first occurs as often as there are pills.
        EXPECT_EQ(beside.count(beside.first()), beside.size());
    }
    zv::setTextLookup(english);
    zv::setPluralLookup(englishCounts);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(RoomScreenView, TheShopFrontIsNeverWiderThan340Points) {
    OPEN("cardRoom", 2000, 1000);
    QQuickItem* front = item("storefront");
    ASSERT_NE(front, nullptr);
    // In this window the column is 640 wide, and 0.62 of that would be 396.8, so it is the limit
    // that decides the width.
    EXPECT_LE(front->width(), 340);
    OPEN("cardRoom", 560, 1000);
    // Here the column is 520 wide and the share gives 322.4, which is below the limit.
    EXPECT_NEAR(item("storefront")->width(), 0.62 * (560 - 40), 0.5);
}

TEST_F(RoomScreenView, HistoryRowCountsTheRoomsReplaysAndOpensTheHistory) {
    // Each replay gets a new id, so a second one of the same kind would not replace the first.
    const auto store = [this](zv::CardGameKind kind) {
        const std::string id = uuid();
        replays.save(zv::StoredReplay{kind, id, 0, {{"id", id}, {"updated", "2026-01-01T00:00:00Z"}}}, true);
    };
    store(zv::CardGameKind::blackjack);
    OPEN("cardRoom");
    QQuickItem* row = item("gameHistoryRow");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isVisible());  // a Twenty-One replay belongs to the other room

    store(zv::CardGameKind::bigTwo);
    // Saving a replay does not change an open room, because the count is read when asked for. The
    // test opens the room again and looks the row up again.
    OPEN("cardRoom");
    row = item("gameHistoryRow");
    EXPECT_TRUE(row->isVisible());
    // One and several replays have different sentences; the count of two below checks the other
    // one.
    EXPECT_EQ(findItem(row, "subtitle")->property("text").toString(), "1 saved game. Watch it again.");

    store(zv::CardGameKind::shengji);
    OPEN("cardRoom");
    row = item("gameHistoryRow");
    EXPECT_EQ(findItem(row, "subtitle")->property("text").toString(), "2 saved games. Watch them again.");

    click(row);
    EXPECT_TRUE(screen->property("showHistory").toBool());
    // The history takes the place of the scrolling content, which is hidden and comes back on
    // closing.
    EXPECT_FALSE(item("roomScroller")->isVisible());
    QQuickItem* history = item("historyLoader");
    ASSERT_NE(history, nullptr);
    // The loader item stays in the tree; the view itself is its "item" property and is not there
    // until something is loaded.
    QObject* view = history->property("item").value<QObject*>();
    ASSERT_NE(view, nullptr);
    // The view receives the room's own replay kinds, so the stored blackjack replay is not listed
    // in it.
    EXPECT_EQ(view->property("kinds").toStringList(), (QStringList{"shengji", "douDizhu", "bigTwo"}));

    // Replays deleted while the history is open lower the count on closing.
    for (const zv::StoredReplay& replay : replays.allLocked())
        if (replay.kind != zv::CardGameKind::blackjack) replays.remove(replay.kind, replay.id);
    // Raises the view's signal as its close button would. The room has to answer it by reading the
    // count again.
    QMetaObject::invokeMethod(view, "closed");
    settle();
    EXPECT_FALSE(screen->property("showHistory").toBool());
    EXPECT_TRUE(item("roomScroller")->isVisible());
    // The blackjack replay is still stored, so zero also shows that the new count goes by the
    // room.
    EXPECT_EQ(screen->property("historyCount").toInt(), 0);
    EXPECT_FALSE(item("gameHistoryRow")->isVisible());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(RoomScreenView, TheWesternHallsHandHistoryRowCountsTheHandsAndOpensTheSheet) {
    const auto record = [this] {
        zv::HandRecord hand;
        hand.id = uuid();
        hand.handNumber = 4;
        // One frame is enough for the store and the row; this test does not play the hand back.
        hand.frames = {{zv::TableState::initial(zv::GameMode::cash(6)), "Deal"}};
        hands.add(hand);
    };
    OPEN("westernHall");
    EXPECT_FALSE(item("handHistoryRow")->isVisible());  // no hands yet

    record();
    OPEN("westernHall");
    QQuickItem* row = item("handHistoryRow");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(findItem(row, "subtitle")->property("text").toString(), "1 saved Hold'em hand. Replay it.");
    // After the game history row.
    QQuickItem* games = item("gameHistoryRow");
    ASSERT_NE(games, nullptr);
    // The y values are relative to the parent, so the comparison means something as long as both
    // rows share one.
    EXPECT_GT(row->y(), games->y());

    record();
    OPEN("westernHall");
    row = item("handHistoryRow");
    EXPECT_EQ(findItem(row, "subtitle")->property("text").toString(), "2 saved Hold'em hands. Replay them.");
    click(row);
    EXPECT_TRUE(screen->property("showHands").toBool());
    QObject* sheet = nullptr;
    // The sheet is sought among the window's QObject children, because findItem walks visual items
    // alone.
    for (QObject* o : window->findChildren<QObject*>(QStringLiteral("handHistorySheet"))) sheet = o;
    ASSERT_NE(sheet, nullptr);
    // A Qt Quick popup is visible from the start of its opening but counts as opened when its
    // transition has ended, so either one will do.
    EXPECT_TRUE(sheet->property("opened").toBool() || sheet->property("visible").toBool());
    EXPECT_TRUE(sheet->property("lines").toList().isEmpty());  // the room has no table log
    QMetaObject::invokeMethod(sheet, "close");
    // Closing may take a transition, so the test waits in steps of 20 ms, at most 400 ms in all,
    // and stops as soon as the room has heard of it.
    for (int i = 0; i < 20 && screen->property("showHands").toBool(); ++i) QTest::qWait(20);
    EXPECT_FALSE(screen->property("showHands").toBool());

    // The Card Room has no hand history row.
    OPEN("cardRoom");
    // Two hands are stored at this point, so the row is hidden because of the room and not for
    // want of hands.
    EXPECT_FALSE(item("handHistoryRow")->isVisible());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(RoomScreenView, CardRoomShowsOneCardPerSavedGameAndWesternHallNone) {
    saved.save(savedGame(zv::CardGameKind::bigTwo, false, {{1, "Ana"}}));
    // Seat 3 is named before seat 1 here, and the text below still lists Ana first, since the
    // names follow the seat numbers.
    saved.save(savedGame(zv::CardGameKind::shengji, true, {{3, "Cy"}, {1, "Ana"}}));
    OPEN("cardRoom");
    QQuickItem* bigTwo = item("savedCard-bigTwo");
    QQuickItem* shengji = item("savedCard-shengji");
    ASSERT_NE(bigTwo, nullptr);
    ASSERT_NE(shengji, nullptr);
    // The store keeps the newest first.
    EXPECT_LT(shengji->mapToScene({0, 0}).y(), bigTwo->mapToScene({0, 0}).y());
    EXPECT_EQ(findItem(bigTwo, "savedTitle")->property("text").toString(), "Resume Big Two");
    EXPECT_EQ(findItem(bigTwo, "savedSubtitle")->property("text").toString(), QString::fromUtf8("Round 3 · just now"));
    // Not hosted: no kept seats, whatever the seat map holds.
    EXPECT_FALSE(findItem(bigTwo, "keptSeats")->isVisible());
    QQuickItem* kept = findItem(shengji, "keptSeats");
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(kept->property("text").toString(), "Their seats are kept: Ana, Cy");

    OPEN("westernHall");
    // Both games are still saved, yet the Western Hall creates no card for them.
    EXPECT_EQ(item("savedCard-bigTwo"), nullptr);
    EXPECT_EQ(item("savedCard-shengji"), nullptr);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(RoomScreenView, AHostedSaveWithoutKeptSeatsShowsTitleAndSubtitleOnly) {
    // The game is hosted but no person sat at the table, so there is no name to put in the line
    // about kept seats.
    saved.save(savedGame(zv::CardGameKind::douDizhu, true, {}));
    OPEN("cardRoom");
    QQuickItem* card = item("savedCard-douDizhu");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(findItem(card, "keptSeats")->isVisible());
}

TEST_F(RoomScreenView, ResumeGoesToTheShellOnlyForAGameItCanResume) {
    saved.save(savedGame(zv::CardGameKind::bigTwo, false, {}));
    saved.save(savedGame(zv::CardGameKind::shengji, false, {}));
    // Two saves but one resumable kind: the same click on both cards shows that each asks the
    // shell about its own game.
    shell.resumable = {"bigTwo"};
    OPEN("cardRoom");
    click(findItem(item("savedCard-shengji"), "resumeButton"));
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_NEAR(findItem(item("savedCard-shengji"), "resumeButton")->opacity(), 0.45, 1e-9);
    click(findItem(item("savedCard-bigTwo"), "resumeButton"));
    EXPECT_EQ(shell.calls, QStringList{"resume bigTwo"});
    // Resuming leaves the save where it is.
    EXPECT_TRUE(saved.game(zv::CardGameKind::bigTwo).has_value());
}

TEST_F(RoomScreenView, DiscardAsksFirstAndRemovesOnlyThatCardsGame) {
    saved.save(savedGame(zv::CardGameKind::bigTwo, false, {}));
    saved.save(savedGame(zv::CardGameKind::shengji, false, {}));
    OPEN("cardRoom");
    // One dialog serves all cards. The screen's "discarding" property names the kind in question,
    // and the dialog shows while that is not empty.
    QQuickItem* dialog = item("discardCardDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->property("presented").toBool());

    click(findItem(item("savedCard-shengji"), "discardButton"));
    EXPECT_EQ(screen->property("discarding").toString(), "shengji");
    EXPECT_TRUE(dialog->property("presented").toBool());

    // "Keep It" closes the dialog and keeps the save.
    press(dialog, "keepIt");
    EXPECT_EQ(screen->property("discarding").toString(), "");
    EXPECT_FALSE(dialog->property("presented").toBool());
    EXPECT_TRUE(saved.game(zv::CardGameKind::shengji).has_value());

    click(findItem(item("savedCard-shengji"), "discardButton"));
    press(dialog, "confirmDiscard");
    EXPECT_EQ(screen->property("discarding").toString(), "");
    // Both stores of evidence are checked, the saved games and the cards: the confirmed one must
    // be gone from each, and the other must remain. The room is not opened again in between.
    EXPECT_FALSE(saved.game(zv::CardGameKind::shengji).has_value());
    EXPECT_TRUE(saved.game(zv::CardGameKind::bigTwo).has_value());
    EXPECT_EQ(item("savedCard-shengji"), nullptr);
    EXPECT_NE(item("savedCard-bigTwo"), nullptr);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// A save set aside as unreadable keeps its card, which says so and offers
// New Game in place of Resume; Discard dismisses it.
TEST_F(RoomScreenView, ARefusedSaveSaysSoOffersNewGameAndCanBeDiscarded) {
    saved.save(savedGame(zv::CardGameKind::bigTwo, false, {}));
    saved.save(savedGame(zv::CardGameKind::douDizhu, true, {{1, "Ana"}}));
    // Has to follow the save of the same kind, since it is that save which is set aside. The Big
    // Two save stays readable and serves as the comparison.
    saved.refuse(zv::CardGameKind::douDizhu);
    shell.resumable = {"bigTwo"};
    OPEN("cardRoom");
    QQuickItem* refused = item("savedCard-douDizhu");
    ASSERT_NE(refused, nullptr);
    // The title is the bare name of the game, without the word "Resume", as there is nothing to
    // resume.
    EXPECT_EQ(findItem(refused, "savedTitle")->property("text").toString(), "Dou Dizhu");
    EXPECT_TRUE(findItem(refused, "refusedNote")->isVisible());
    EXPECT_FALSE(findItem(refused, "savedSubtitle")->isVisible());
    // The save was hosted and had Ana in seat 1, so the note hides names that would otherwise be
    // shown.
    EXPECT_FALSE(findItem(refused, "keptSeats")->isVisible());
    EXPECT_FALSE(findItem(refused, "resumeButton")->isVisible());
    EXPECT_FALSE(findItem(item("savedCard-bigTwo"), "refusedNote")->isVisible());
    EXPECT_FALSE(findItem(item("savedCard-bigTwo"), "newGameButton")->isVisible());

    click(findItem(refused, "newGameButton"));
    EXPECT_EQ(shell.calls, QStringList{"newGame douDizhu"});

    click(findItem(refused, "discardButton"));
    press(item("discardCardDialog"), "confirmDiscard");
    // Discard has to clear the refused entry too, or the card would stay.
    EXPECT_FALSE(saved.refusedGame(zv::CardGameKind::douDizhu).has_value());
    EXPECT_EQ(item("savedCard-douDizhu"), nullptr);
    EXPECT_NE(item("savedCard-bigTwo"), nullptr);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(RoomScreenView, ThePokerSaveHasItsCardAndDialogInTheWesternHallOnly) {
    zv::SavedPokerGame game;
    game.mode = zv::GameMode::sitAndGo(6, zv::TournamentStructure::turbo);
    game.hosted = true;
    for (const char* name : {"You", "Ana", "Bo", "Cy"}) {
        zv::SavedPokerSeat seat;
        seat.name = name;
        seat.stack = 1500;
        // You are the local player, Bo is a bot, and Ana and Cy are people. Kept seats are listed
        // for people alone, which is why the card names Ana and Cy.
        seat.role = std::string(name) == "You" ? zv::SavedPokerSeat::Role::local
                  : std::string(name) == "Bo"  ? zv::SavedPokerSeat::Role::bot
                                               : zv::SavedPokerSeat::Role::person;
        game.seats.push_back(seat);
    }
    game.summary = "Hand 12";
    // Taken from the same manual clock that the cards use, so the age is exactly three hours.
    game.savedAt = scheduler.now() - 3 * 3600;
    savedPoker.save(game);
    ASSERT_TRUE(savedPoker.hasGame());

    OPEN("cardRoom");
    // What counts is whether the card is shown, so a hidden one in the tree would be allowed here.
    EXPECT_TRUE(shownItems(screen, "savedPokerCard").isEmpty());

    OPEN("westernHall");
    const QList<QQuickItem*> cards = shownItems(screen, "savedPokerCard");
    ASSERT_EQ(cards.size(), 1);
    QQuickItem* card = cards.first();
    EXPECT_EQ(findItem(card, "savedTitle")->property("text").toString(),
              "Resume " + QString::fromStdString(game.mode.title()));
    EXPECT_EQ(findItem(card, "savedSubtitle")->property("text").toString(), QString::fromUtf8("Hand 12 · 3 hours ago"));
    EXPECT_EQ(findItem(card, "keptSeats")->property("text").toString(), "Their seats are kept: Ana, Cy");

    // Resume is live only while the shell can take the saved table up.
    QQuickItem* resume = findItem(card, "resumeButton");
    EXPECT_FALSE(resume->isEnabled());
    // A click on the disabled button must not reach the shell.
    click(resume);
    EXPECT_TRUE(shell.calls.isEmpty());
    // This assignment alone tells the card nothing. The save below brings the change that makes it
    // ask again.
    shell.resumable = {"poker"};
    game.summary = "Hand 13";
    savedPoker.save(game);  // the card reads the shell again when the saved table changes
    settle();
    EXPECT_TRUE(resume->isEnabled());
    click(resume);
    EXPECT_EQ(shell.calls, QStringList{"resumePoker"});

    QQuickItem* dialog = item("discardPokerDialog");
    click(findItem(card, "discardButton"));
    EXPECT_TRUE(screen->property("discardingPoker").toBool());
    press(dialog, "keepIt");
    EXPECT_FALSE(screen->property("discardingPoker").toBool());
    EXPECT_TRUE(savedPoker.hasGame());

    click(findItem(card, "discardButton"));
    press(dialog, "confirmDiscard");
    // Keeping the game and confirming both reset "discardingPoker"; the store shows which of the
    // two was chosen.
    EXPECT_FALSE(savedPoker.hasGame());
    EXPECT_FALSE(screen->property("discardingPoker").toBool());
    EXPECT_TRUE(shownItems(screen, "savedPokerCard").isEmpty());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(RoomScreenView, PlayNowClosesTheSheetBeforeTheTableIsSetUp) {
    OPEN("cardRoom");
    click(item("setUpCard"));
    EXPECT_TRUE(screen->property("showSetup").toBool());
    // The sheet is found as a QObject child of the screen, so it need not be part of the visual
    // tree.
    QObject* sheet = screen->findChild<QObject*>("setupSheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->property("opened").toBool() || sheet->property("visible").toBool());
    EXPECT_EQ(sheet->property("family").toString(), "cards");

    const QVariantMap choice{{"type", "cards"}, {"kind", "bigTwo"}, {"goal", "quick"}};
    // The signal is raised with a finished choice, as if the player had picked it. Its argument is
    // a QVariant holding the map, the type that QML uses for a value of any kind.
    QMetaObject::invokeMethod(sheet, "playNow", Q_ARG(QVariant, QVariant(choice)));
    // The sheet is closed at once; the table is set up one event-loop turn later.
    EXPECT_FALSE(screen->property("showSetup").toBool());
    // If the table were set up at once, the call would already be here. The order matters because
    // the sheet has to be closed before the shell brings up a table.
    EXPECT_TRUE(shell.calls.isEmpty());
    // Runs the posted call that hands the choice to the shell.
    settle();
    EXPECT_EQ(shell.calls, QStringList{"setUp goal=quick,kind=bigTwo,type=cards now"});
}

TEST_F(RoomScreenView, TheSetUpCardAndSheetOfferOnlyGamesThatHaveATable) {
    shell.startable = {"bigTwo"};
    // Big Two is the one playable game and does not belong to this room, so the whole card is
    // dimmed and the sheet stays closed.
    OPEN("westernHall");
    click(item("setUpCard"));
    EXPECT_FALSE(screen->property("showSetup").toBool());
    EXPECT_NEAR(item("setUpCard")->opacity(), 0.45, 1e-9);

    OPEN("cardRoom");
    click(item("setUpCard"));
    EXPECT_TRUE(screen->property("showSetup").toBool());
    QObject* sheet = screen->findChild<QObject*>("setupSheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->property("playable").toBool());  // Big Two is the first pick
    // Changes the pick directly on the sheet, to a game that has no table screen in this test.
    sheet->setProperty("cardKind", QStringLiteral("douDizhu"));
    EXPECT_FALSE(sheet->property("playable").toBool());
    // The start is asked for past any disabled button, so the sheet itself must refuse a pick that
    // cannot be played.
    QMetaObject::invokeMethod(sheet, "startNow");
    settle();
    EXPECT_TRUE(shell.calls.isEmpty()) << shell.calls.join(", ").toStdString();
}

TEST_F(RoomScreenView, CancellingTheSheetSetsNothingUp) {
    OPEN("westernHall");
    click(item("setUpCard"));
    QObject* sheet = screen->findChild<QObject*>("setupSheet");
    ASSERT_NE(sheet, nullptr);
    // The sheet opens with the games of the room it was called from; in the Card Room the same
    // property reads "cards".
    EXPECT_EQ(sheet->property("family").toString(), "western");
    QMetaObject::invokeMethod(sheet, "cancelled");
    // The posted calls are run before the check, so a set-up that was merely delayed would be
    // noticed.
    settle();
    EXPECT_FALSE(screen->property("showSetup").toBool());
    EXPECT_TRUE(shell.calls.isEmpty());
}

}  // namespace

#include "RoomScreenTest.moc"
