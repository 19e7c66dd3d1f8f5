// The Thirteen table screen in a real window over a seeded session on the
// manual clock: it loads at every size without a warning and keeps its parts
// inside the window, plays a round with the keyboard alone (the hand, the
// rows, the cards in the rows, the buttons, Next Round), names every control
// for a screen reader, leaves at once or asks first, shows a watched table
// without the person's controls, and draws nothing while nothing changes.

#include "ThirteenViewFixture.h"
#include "../../../support/AccessibleTree.h"
#include "../../../support/ViewEngine.h"

#include "core/Palette.h"
#include "games/chinesepoker/view/CPViews.h"
#include "games/chinesepoker/view/ThirteenLauncher.h"
#include "games/chinesepoker/view/ThirteenScreens.h"
#include "ui/kit/HandModel.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace zv::testing {
namespace thirteen_table_view_test {

using namespace thirteen_view_fixture;

// The application's menu bar takes this much of the window's height.
constexpr int kMenuBar = 30;
constexpr std::pair<int, int> kScreens[] = {{560, 720 - kMenuBar}, {1100, 780 - kMenuBar}, {1400, 900 - kMenuBar}};

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name && item->isVisible()) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

struct ThirteenTableView : ThirteenViewFixture, ViewEngine {
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* table = nullptr;

    ThirteenTableView() : ViewEngine(settings) {
        ui::registerKit();
        ui::registerTable();
        ui::registerChinesePoker();
    }
    ~ThirteenTableView() override { closeScreen(); }

    void closeScreen() {
        root.reset();
        window = nullptr;
        table = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The screen over a new table of `seed`, in a window of that size.
    void show(std::uint64_t seed, bool watch = false, int width = 1100, int height = 780 - kMenuBar) {
        closeScreen();
        close();
        ThirteenOptions options;
        options.seed = seed;
        options.watch = watch;
        session = std::make_unique<ThirteenSession>(options, services());
        engine.rootContext()->setContextProperty(QStringLiteral("testSession"), session.get());
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.ChinesePoker\n"
                                         "Window { width: %1; height: %2; visible: true\n"
                                         "  property alias table: t\n"
                                         "  ThirteenTable { id: t; anchors.fill: parent; session: testSession }\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/thirteen-test/Table.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->requestActivate();
        table = root->property("table").value<QQuickItem*>();
        ASSERT_TRUE(table);
        settle();
    }

    ThirteenTableModel* screenModel() const { return table->property("model").value<ThirteenTableModel*>(); }
    QQuickItem* item(const QString& name) const { return findItem(table, name); }
    QQuickItem* item(const char* name) const { return item(QString::fromLatin1(name)); }

    void settle() {
        clock.advance(0);
        QCoreApplication::processEvents();
    }
    void key(Qt::Key which) {
        QTest::keyClick(window, which);
        settle();
    }
    QString focusName() const {
        QQuickItem* focus = window->activeFocusItem();
        return focus ? focus->objectName() : QString();
    }
    std::string warningText() const { return warnings.join(QLatin1Char('\n')).toStdString(); }
};

struct ThirteenTableViewPlain : ThirteenTableView {
    std::uint64_t seed = seedWhere(plain);
};

TEST_F(ThirteenTableViewPlain, LoadsAtEverySizeKeepsItsPartsInTheWindowAndPlaysARound) {
    for (const auto& [width, height] : kScreens) {
        SCOPED_TRACE(width);
        warnings.clear();
        show(seed, false, width, height);
        ASSERT_TRUE(session->isStarted()) << "the screen starts its table";
        ASSERT_TRUE(runUntil([this] { return session->botsDone(); }));
        settle();
        const QRectF screen(0, 0, width, height);
        for (const char* name : {"topBar", "tableArea", "bottomPanel", "handView", "buttons", "row0", "row2",
                                 "seat1", "seat3", "statusLine", "turnClock"}) {
            QQuickItem* part = item(name);
            ASSERT_TRUE(part) << name;
            EXPECT_TRUE(screen.contains(part->mapRectToScene(part->boundingRect()).adjusted(1, 1, -1, -1)))
                << name << " " << part->mapRectToScene(part->boundingRect()).height();
        }
        // The three rows and the hand do not overlap the opponents or each other.
        const QRectF opponents = item("opponents")->mapRectToScene(item("opponents")->childrenRect());
        const QRectF rows = item("personRows")->mapRectToScene(item("personRows")->boundingRect());
        const QRectF hand = item("handView")->mapRectToScene(item("handView")->boundingRect());
        EXPECT_LE(opponents.bottom(), rows.top());
        EXPECT_LE(rows.bottom(), hand.top());
        // Everything on the felt lies on it: the drawing is made smaller where
        // the window is too low for it, never larger.
        const QRectF felt = item("tableArea")->mapRectToScene(item("tableArea")->boundingRect());
        EXPECT_TRUE(felt.contains(opponents.adjusted(1, 1, -1, -1)));
        EXPECT_TRUE(felt.contains(rows.adjusted(1, 1, -1, -1)));
        EXPECT_LE(item("feltContent")->property("fit").toDouble(), 1.0);
        auto* fan = item("handView")->property("model").value<ui::HandModel*>();
        ASSERT_TRUE(fan);
        EXPECT_EQ(fan->count(), 13);

        screenModel()->autoSet();
        ASSERT_TRUE(runUntil([this] { return CP::isComplete(session->rows()); }));
        settle();
        EXPECT_TRUE(item("confirmButton")->isEnabled());
        screenModel()->confirm();
        ASSERT_TRUE(resultsShown());
        settle();
        ASSERT_TRUE(item("nextRoundButton"));
        EXPECT_TRUE(item("handGap")) << "no hand after the confirm";
        EXPECT_TRUE(warnings.isEmpty()) << warningText();
    }
}

TEST_F(ThirteenTableViewPlain, ARoundPlayedWithTheKeyboardAlone) {
    show(seed);
    ASSERT_TRUE(runUntil([this] { return session->botsDone(); }));
    settle();
    // The screen gives the keyboard to the hand.
    QTRY_COMPARE(focusName(), QStringLiteral("handCard0"));

    // Space picks the card under the ring; the row takes it with Return.
    const Card first = session->hand().front();
    key(Qt::Key_Space);
    ASSERT_EQ(session->selected().size(), 1u);
    item("row2")->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    ASSERT_EQ(session->rows().back, std::vector<Card>{first});

    // The card in the row is the next stop; Space takes it back.
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("rowCard"));
    key(Qt::Key_Space);
    EXPECT_TRUE(session->rows().back.empty());
    EXPECT_EQ(session->hand().size(), 13u);
    EXPECT_EQ(focusName(), QStringLiteral("row2")) << "the keyboard stays on the row";

    // Tab goes round every control of the screen that can act now (Clear
    // once a card is picked; Confirm not before the rows are complete).
    pick({0});
    settle();
    QSet<QString> reached;
    for (int i = 0; i < 40; ++i) {
        key(Qt::Key_Tab);
        reached.insert(focusName());
    }
    for (const char* name : {"leaveButton", "helpButton", "row0", "row1", "row2", "clearButton", "autoButton"})
        EXPECT_TRUE(reached.contains(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(std::any_of(reached.begin(), reached.end(), [](const QString& n) { return n.startsWith("handCard"); }));

    // Auto with Space, then Confirm with Return.
    item("autoButton")->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    ASSERT_TRUE(runUntil([this] { return CP::isComplete(session->rows()); }));
    settle();
    item("confirmButton")->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    ASSERT_TRUE(resultsShown());
    settle();
    // The results take the keyboard: Next Round with Return.
    QTRY_COMPARE(focusName(), QStringLiteral("nextRoundButton"));
    key(Qt::Key_Return);
    EXPECT_EQ(session->round(), 2);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(ThirteenTableViewPlain, AScreenReaderFindsEveryControlNamed) {
    show(seed);
    ASSERT_TRUE(runUntil([this] { return session->botsDone(); }));
    pick({0, 1});
    settle();
    const auto nodes = readAccessibleTree(window);
    EXPECT_TRUE(accessibleProblems(nodes).empty()) << listed(accessibleProblems(nodes));
    for (const char* name : {"Clear", "Auto", "Confirm"})
        EXPECT_NE(findAccessible(nodes, QAccessible::Button, QString::fromLatin1(name)), nullptr) << name;
    // Each row is a button named by its caption and its places.
    int rows = 0;
    for (const AccessibleNode& node : nodes)
        if (node.role == QAccessible::Button && node.name.startsWith(QStringLiteral("FRONT"))) ++rows;
    EXPECT_EQ(rows, 1) << listed(nodes);
    // The opponents are named with their tag.
    const QString name1 = session->namesList().at(1);
    EXPECT_NE(findAccessible(nodes, QAccessible::Grouping, name1 + QStringLiteral(", Set")), nullptr) << listed(nodes);

    screenModel()->autoSet();
    ASSERT_TRUE(runUntil([this] { return CP::isComplete(session->rows()); }));
    screenModel()->confirm();
    ASSERT_TRUE(resultsShown());
    settle();
    const auto after = readAccessibleTree(window);
    EXPECT_NE(findAccessible(after, QAccessible::Dialog, screenModel()->resultsTitle()), nullptr) << listed(after);
    EXPECT_NE(findAccessible(after, QAccessible::Button, QStringLiteral("Next Round")), nullptr);
}

TEST_F(ThirteenTableViewPlain, LeavingAsksOnlyOnceCardsAreSet) {
    show(seed);
    QSignalSpy exits(table, SIGNAL(exitRequested()));
    QMetaObject::invokeMethod(table, "leave");
    EXPECT_EQ(exits.count(), 1) << "nothing set in the first round";
    EXPECT_FALSE(table->property("confirmExit").toBool());

    pick({0});
    screenModel()->tapRow(0);
    QMetaObject::invokeMethod(table, "leave");
    EXPECT_EQ(exits.count(), 1);
    EXPECT_TRUE(table->property("confirmExit").toBool());
    settle();
    QQuickItem* dialog = item("leaveDialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Leave this game?"));
    EXPECT_EQ(dialog->property("message").toString(), QStringLiteral("The running score will be lost."));
}

TEST_F(ThirteenTableViewPlain, AWatchedTableShowsSeatZerosBoardAndTheWatchControls) {
    show(seed, true);
    EXPECT_TRUE(item("seat0"));
    EXPECT_EQ(item("personRows"), nullptr);
    EXPECT_EQ(item("handView"), nullptr);
    EXPECT_EQ(item("turnClock"), nullptr);
    EXPECT_EQ(item("buttons"), nullptr);
    ASSERT_TRUE(item("handGap"));
    EXPECT_EQ(item("handGap")->height(), 6);
    ASSERT_TRUE(item("watchInset"));
    EXPECT_TRUE(item("watchInset")->property("shown").toBool());
    ASSERT_TRUE(resultsShown());
    settle();
    EXPECT_EQ(item("nextRoundButton"), nullptr);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(ThirteenTableViewPlain, TheBannerShowsWhatTheSessionAnnounces) {
    show(seed);
    session->showBanner(GameBanner::make("Home run! +36", "flame.fill", Palette::gold));
    settle();
    // It fades in: visible from the first frame of its animation.
    EXPECT_TRUE(QTest::qWaitFor([this] { return item("banner") != nullptr; }, 1000));
    QQuickItem* banner = item("banner");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->property("shown").toBool());
    EXPECT_EQ(banner->property("text").toString(), QStringLiteral("Home run! +36"));
    clock.advance(ThirteenSession::kBannerSeconds);
    settle();
    EXPECT_FALSE(banner->property("shown").toBool());
}

TEST_F(ThirteenTableViewPlain, AScreenAtRestDrawsNothing) {
    // Arranging without a turn clock (the setting off): cards picked, a row
    // highlighted, nothing moves.
    settings.setSoloClock(0);
    show(seed);
    ASSERT_TRUE(runUntil([this] { return session->botsDone(); }));
    pick({0, 1});
    settle();
    QTest::qWait(700);
    {
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        QTest::qWait(600);
        EXPECT_EQ(frames.count(), 0) << "arranging";
    }
    // The results up, the banner gone.
    screenModel()->autoSet();
    ASSERT_TRUE(runUntil([this] { return CP::isComplete(session->rows()); }));
    screenModel()->confirm();
    ASSERT_TRUE(resultsShown());
    ASSERT_TRUE(runUntil([this] { return !session->banner(); }));
    settle();
    // The results' entrance and the banner's exit end.
    QTest::qWait(700);
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    QTest::qWait(600);
    EXPECT_EQ(frames.count(), 0) << "at the results";
}

TEST(ThirteenScreens, TheTableIsRegisteredWithItsWatchedTableAndReferencePages) {
    ui::registerThirteenGame();
    const ui::TableGame* game = ui::registeredTableGame("thirteen");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->screen, QStringLiteral("qrc:/ZanvikCards/ChinesePoker/ThirteenTable.qml"));
    EXPECT_EQ(game->screenName, QStringLiteral("thirteen"));
    EXPECT_FALSE(game->resume);
    ASSERT_NE(ui::registeredReferencePage(QStringLiteral("thirteen-arranging")), nullptr);
    ASSERT_NE(ui::registeredReferencePage(QStringLiteral("thirteen-results")), nullptr);

    ManualScheduler clock;
    auto prefs = Preferences::temporary();
    SettingsStore settings(*prefs);
    CardTableServices services;
    services.settings = &settings;
    services.scheduler = &clock;
    std::unique_ptr<QObject> object = game->makeWatched(services);
    auto* watched = qobject_cast<ThirteenSession*>(object.get());
    ASSERT_NE(watched, nullptr);
    EXPECT_TRUE(watched->watched());
    EXPECT_TRUE(watched->autopilot());
    watched->startRound();
    game->stop(object.get());
    EXPECT_TRUE(watched->isStopped());
}

}  // namespace thirteen_table_view_test
}  // namespace zv::testing

namespace zv::testing {
namespace thirteen_reference_test {

TEST(ThirteenReference, TheReferenceTablesStandAtTheirScenes) {
    QObject owner;
    ThirteenSession* arranging = ui::newReferenceThirteen(&owner, "arranging");
    ASSERT_NE(arranging, nullptr);
    EXPECT_EQ(arranging->stage(), ThirteenSession::Stage::arranging);
    EXPECT_TRUE(arranging->botsDone());
    EXPECT_EQ(arranging->rows().back.size(), 5u);
    EXPECT_EQ(arranging->rows().middle.size(), 2u);
    EXPECT_EQ(arranging->selected().size(), 2u);
    EXPECT_TRUE(arranging->clock()->isRunning());

    ThirteenSession* results = ui::newReferenceThirteen(&owner, "results");
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->stage(), ThirteenSession::Stage::showdown);
    EXPECT_EQ(results->revealed().size(), 4u);
    EXPECT_FALSE(results->banner().has_value());
    ASSERT_TRUE(results->game().result);
    EXPECT_GT(results->game().result->net[0], 0);

    EXPECT_EQ(ui::newReferenceThirteen(&owner, "nowhere"), nullptr);
}

}  // namespace thirteen_reference_test
}  // namespace zv::testing

namespace zv::testing {
namespace thirteen_table_view_test {

TEST_F(ThirteenTableViewPlain, TheHandShowsTheTablesPicksAndATapChangesThem) {
    // A running table with two cards picked, shown by a new screen: the
    // screen keeps the picks (the reference pages show a table so).
    ThirteenOptions options;
    options.seed = seed;
    session = std::make_unique<ThirteenSession>(options, services());
    session->startRound();
    pick({1, 2});
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.ChinesePoker\n"
                      "Window { width: 1100; height: 750; visible: true\n"
                      "  property alias table: t\n"
                      "  property QtObject given\n"
                      "  ThirteenTable { id: t; anchors.fill: parent; session: given }\n"
                      "}",
                      QUrl(QStringLiteral("qrc:/thirteen-test/Given.qml")));
    root.reset(component.createWithInitialProperties({{"given", QVariant::fromValue<QObject*>(session.get())}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    table = root->property("table").value<QQuickItem*>();
    settle();
    EXPECT_EQ(session->selected().size(), 2u);
    QQuickItem* hand = item("handView");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->property("selected").toStringList().size(), 2);
    EXPECT_EQ(screenModel()->statusText(), QStringLiteral("Tap the row for the 2 selected cards."));

    // A tap (here the keyboard's pick) lets go of one.
    QMetaObject::invokeMethod(hand, "pick", Q_ARG(QVariant, 1));
    settle();
    EXPECT_EQ(session->selected().size(), 1u);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace thirteen_table_view_test
}  // namespace zv::testing
