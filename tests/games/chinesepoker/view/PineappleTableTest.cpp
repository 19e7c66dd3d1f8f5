// The Pineapple table screen in a real window: the board stays on the felt
// and the tray in the window at every size (fourteen Fantasyland cards
// overlapped), taps and the keyboard alone play a turn, every control is
// named for a screen reader, the results panel takes the keyboard, and a
// screen that waits runs no animation.

#include "../../../support/ViewEngine.h"

#include "games/chinesepoker/view/CPViews.h"
#include "games/chinesepoker/view/PineappleLauncher.h"
#include "games/chinesepoker/view/PineappleTableModel.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace zv::testing {
namespace pineapple_table_test {

void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
    if (!item) return;
    if (item->objectName() == name && item->isVisible()) out << item;
    for (QQuickItem* child : item->childItems()) collect(child, name, out);
}

QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> out;
    collect(root, name, out);
    return out;
}

QQuickItem* itemNamed(QQuickItem* root, const QString& name) {
    const QList<QQuickItem*> found = itemsNamed(root, name);
    return found.isEmpty() ? nullptr : found.front();
}

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

bool within(const QRectF& outer, const QRectF& inner) { return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner); }

// Every animation under `object` that is running now.
int runningAnimations(QObject* object) {
    int running = 0;
    if (object->inherits("QQuickAbstractAnimation") && object->property("running").toBool()) ++running;
    for (QObject* child : object->children()) running += runningAnimations(child);
    return running;
}

struct Stores {
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    ManualScheduler clock;
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
};

struct PineappleTableTest : ::testing::Test, Stores, ViewEngine {
    QObject owner;
    PineappleSession* session = nullptr;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* table = nullptr;

    PineappleTableTest() : ViewEngine(settings) {
        ui::registerKit();
        ui::registerTable();
        ui::registerChinesePoker();
    }
    ~PineappleTableTest() override {
        root.reset();
        if (session) session->stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }

    // A solo table on the first street of its first hand.
    void openTable() {
        PineappleServices services;
        services.settings = &settings;
        services.cardGames = &cardGames;
        services.progress = &progress;
        services.scheduler = &clock;
        services.random = [n = std::uint64_t{1}]() mutable { return n++; };
        services.sound = [](SoundCue, float) {};
        services.haptic = [] {};
        PineappleOptions options;
        options.seed = 5;
        session = new PineappleSession(std::move(options), std::move(services), &owner);
    }
    // A reference table at a scene (PineappleLauncher).
    void openScene(const char* scene) {
        session = ui::newReferencePineapple(&owner, scene);
        ASSERT_TRUE(session) << scene;
    }

    void show(int width, int height) {
        engine.rootContext()->setContextProperty(QStringLiteral("testSession"), session);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.ChinesePoker\n"
                                         "Window { width: %1; height: %2; visible: true\n"
                                         "  property alias table: t\n"
                                         "  PineappleTable { id: t; anchors.fill: parent; session: testSession }\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/pineapple-test/Table.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        table = root->property("table").value<QQuickItem*>();
        ASSERT_TRUE(table);
        QCoreApplication::processEvents();
    }
    void activate() {
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::qWait(20);
    }

    QQuickItem* item(const QString& name) const { return itemNamed(table, name); }
    ui::PineappleTableModel* model() const {
        return qobject_cast<ui::PineappleTableModel*>(table->property("model").value<QObject*>());
    }
    QString spoken(QQuickItem* it) const {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(it);
        return reader ? reader->text(QAccessible::Name) : QString();
    }
    void click(QQuickItem* it) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneRect(it).center().toPoint());
        QCoreApplication::processEvents();
    }
    void key(Qt::Key k) {
        QTest::keyClick(window, k);
        QCoreApplication::processEvents();
    }
};

TEST_F(PineappleTableTest, TheBoardStaysOnTheFeltAndTheTrayInTheWindowAtEverySize) {
    const struct {
        int width;
        int height;
        std::optional<bool> sideBySide;  // either, where both layouts keep the cards about as large
    } sizes[] = {{560, 720, true}, {1100, 780, true}, {1400, 900, std::nullopt}, {760, 1100, false}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.width);
        root.reset();
        QCoreApplication::processEvents();
        openScene("midhand");
        show(size.width, size.height);
        const QRectF felt = sceneRect(item(QStringLiteral("tableArea")));
        const QRectF left = sceneRect(item(QStringLiteral("opponent1")));
        const QRectF right = sceneRect(item(QStringLiteral("opponent2")));
        const QRectF person = sceneRect(item(QStringLiteral("personArea")));
        for (const QRectF& part : {left, right, person}) EXPECT_TRUE(within(felt, part));
        EXPECT_FALSE(left.intersects(person));
        EXPECT_FALSE(right.intersects(person));
        EXPECT_LT(left.right(), right.left());
        // The boards' cards stay in their columns.
        for (QQuickItem* board : itemsNamed(table, QStringLiteral("opponentBoard")))
            EXPECT_TRUE(within(felt, sceneRect(board)));
        for (QQuickItem* row : itemsNamed(table, QStringLiteral("rowSlots"))) EXPECT_TRUE(within(person, sceneRect(row)));
        if (size.sideBySide) {
            EXPECT_EQ(model()->sideBySide(), *size.sideBySide);
        }

        const QRectF window(0, 0, size.width, size.height);
        const QRectF panel = sceneRect(item(QStringLiteral("bottomPanel")));
        EXPECT_TRUE(within(window, panel));
        const QList<QQuickItem*> tray = itemsNamed(table, QStringLiteral("trayCard"));
        ASSERT_EQ(tray.size(), 2);  // one of the three placed
        const QRectF throwAway = sceneRect(item(QStringLiteral("throwAwayButton")));
        for (QQuickItem* card : tray) {
            EXPECT_TRUE(within(panel, sceneRect(card)));
            EXPECT_FALSE(sceneRect(card).intersects(throwAway));
        }
        // The picked card stands 8 higher.
        const bool firstPicked = tray[0]->property("picked").toBool();
        EXPECT_NE(firstPicked, tray[1]->property("picked").toBool());
        EXPECT_TRUE(QTest::qWaitFor([&] { return runningAnimations(table) == 0; }, 1000));
        EXPECT_NEAR(sceneRect(tray[firstPicked ? 1 : 0]).top() - sceneRect(tray[firstPicked ? 0 : 1]).top(), 8, 0.5);
    }
    // A tall felt holds the cards at their full widths.
    EXPECT_DOUBLE_EQ(model()->miniCardWidth(), 0.062 * 736);
    EXPECT_DOUBLE_EQ(model()->rowCardWidth(), 0.082 * 736);
}

TEST_F(PineappleTableTest, FantasylandCardsOverlapWithinTheTray) {
    const std::pair<int, int> sizes[] = {{560, 720}, {1100, 780}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(width);
        root.reset();
        QCoreApplication::processEvents();
        openScene("fantasyland");
        show(width, height);
        EXPECT_EQ(model()->statusText(),
                  QStringLiteral("Fantasyland: set thirteen of your fourteen cards and throw one away."));
        const auto checkTray = [&](int count) {
            QList<QQuickItem*> tray = itemsNamed(table, QStringLiteral("trayCard"));
            ASSERT_EQ(tray.size(), count);
            std::sort(tray.begin(), tray.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
            const double card = model()->trayCardWidth();
            const double step = card + model()->traySpacing();
            EXPECT_DOUBLE_EQ(card, 48);
            // Each card shows 55 % of its width: they fit the column less 60.
            EXPECT_NEAR(step, 0.55 * card, 1e-9);
            for (int i = 1; i < tray.size(); ++i) EXPECT_NEAR(tray[i]->x() - tray[i - 1]->x(), step, 1e-6);
            const QRectF throwAway = sceneRect(item(QStringLiteral("throwAwayButton")));
            EXPECT_LT(sceneRect(tray.back()).right(), throwAway.left());
            EXPECT_GE(sceneRect(tray.front()).left(), 0);
        };
        // Five of the fourteen set at the back, nine in the tray; then all
        // fourteen back in the tray.
        checkTray(9);
        for (const Card& card : std::vector<Card>(session->game().seats[0].rows.back)) session->takeBack(card);
        QCoreApplication::processEvents();
        checkTray(14);
        // An opponent's board holds nothing yet: the person in Fantasyland goes first.
        EXPECT_TRUE(itemsNamed(table, QStringLiteral("miniCard")).isEmpty());
    }
}

TEST_F(PineappleTableTest, TapsPickACardPlaceItAndTakeItBack) {
    openTable();
    show(1100, 780);
    ASSERT_TRUE(session->isHumanTurn());
    QList<QQuickItem*> tray = itemsNamed(table, QStringLiteral("trayCard"));
    ASSERT_EQ(tray.size(), 5);
    const Card second = session->game().seats[0].pending[1];
    click(tray[1]);
    EXPECT_EQ(session->selected(), second);
    // The picked card rises, and comes to rest.
    EXPECT_GT(runningAnimations(table), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runningAnimations(table) == 0; }, 1000));
    click(tray[1]);
    EXPECT_FALSE(session->selected().has_value());
    click(tray[1]);
    click(item(QStringLiteral("personRow2")));
    EXPECT_EQ(session->game().seats[0].rows.back, std::vector<Card>{second});
    EXPECT_EQ(itemsNamed(table, QStringLiteral("trayCard")).size(), 4);
    // A tap on a row with nothing picked says why in the status line.
    click(item(QStringLiteral("personRow0")));
    EXPECT_TRUE(model()->statusWarning());
    EXPECT_EQ(item(QStringLiteral("statusLine"))->property("text").toString(), model()->statusText());
    // The card placed this turn comes back on a tap.
    QQuickItem* placed = itemNamed(item(QStringLiteral("personRow2")), QStringLiteral("rowCard"));
    ASSERT_TRUE(placed);
    click(placed);
    EXPECT_TRUE(session->game().seats[0].rows.back.empty());
    EXPECT_EQ(itemsNamed(table, QStringLiteral("trayCard")).size(), 5);
}

TEST_F(PineappleTableTest, TheKeyboardAlonePlaysATurnAndEveryControlIsNamed) {
    openTable();
    show(1100, 780);
    activate();
    // The keyboard starts on the tray.
    QQuickItem* tray = item(QStringLiteral("tray"));
    ASSERT_TRUE(tray);
    EXPECT_EQ(window->activeFocusItem(), tray);
    EXPECT_EQ(spoken(tray), QStringLiteral("Your hand"));
    const std::vector<Card> pending = session->game().seats[0].pending;
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    EXPECT_EQ(session->selected(), pending[2]);
    QList<QQuickItem*> cards = itemsNamed(table, QStringLiteral("trayCard"));
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(cards[2]);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->role(), QAccessible::CheckBox);
    EXPECT_TRUE(card->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(cards[1])->state().checked);
    EXPECT_FALSE(card->text(QAccessible::Name).isEmpty());
    key(Qt::Key_Return);
    EXPECT_FALSE(session->selected().has_value());
    key(Qt::Key_Enter);
    ASSERT_EQ(session->selected(), pending[2]);

    // Tab goes round every control; the rows are stops on the person's turn.
    QStringList stops;
    QQuickItem* middle = nullptr;
    for (int i = 0; i < 20; ++i) {
        key(Qt::Key_Tab);
        QQuickItem* focused = window->activeFocusItem();
        ASSERT_TRUE(focused);
        stops << focused->objectName();
        if (focused->objectName() == QStringLiteral("personRow1")) {
            middle = focused;
            break;
        }
    }
    ASSERT_TRUE(middle) << stops.join(QLatin1Char(' ')).toStdString();
    for (const char* name : {"autoButton", "hintButton", "personRow0"})
        EXPECT_TRUE(stops.contains(QLatin1String(name))) << name << " " << stops.join(QLatin1Char(' ')).toStdString();
    // Done waits for every card to be placed: no stop while it cannot act.
    EXPECT_FALSE(stops.contains(QStringLiteral("doneButton")));
    key(Qt::Key_Space);
    EXPECT_EQ(session->game().seats[0].rows.middle, std::vector<Card>{pending[2]});

    for (const auto& [name, text] : {std::pair{"autoButton", "Auto"}, std::pair{"hintButton", "Hint"},
                                     std::pair{"doneButton", "Done"}})
        EXPECT_EQ(spoken(item(QLatin1String(name))), QLatin1String(text)) << name;
    EXPECT_TRUE(spoken(middle).startsWith(QStringLiteral("MIDDLE")));
}

TEST_F(PineappleTableTest, TheKeyboardComesBackToTheTrayWhenThePersonsTurnComesRound) {
    openTable();
    show(1100, 780);
    activate();
    ASSERT_EQ(window->activeFocusItem(), item(QStringLiteral("tray")));
    // Two cards in front, three in the middle.
    const std::vector<Card> pending = session->game().seats[0].pending;
    for (std::size_t i = 0; i < pending.size(); ++i)
        EXPECT_FALSE(session->tapRow(pending[i], i < 2 ? CP::Row::front : CP::Row::middle).has_value());
    QCoreApplication::processEvents();
    // Every card placed: the keyboard goes to Done.
    ASSERT_TRUE(session->canFinish());
    QTest::qWait(20);
    EXPECT_EQ(window->activeFocusItem(), item(QStringLiteral("doneButton")));
    key(Qt::Key_Space);
    ASSERT_FALSE(session->isHumanTurn());
    for (int step = 0; step < 500 && !session->isHumanTurn(); ++step) clock.runNext();
    ASSERT_TRUE(session->isHumanTurn());
    QTest::qWait(20);
    EXPECT_EQ(window->activeFocusItem(), item(QStringLiteral("tray")));
    // The opponents' tags are heard with their names.
    for (QQuickItem* plate : itemsNamed(table, QStringLiteral("opponentPlate"))) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(plate);
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->text(QAccessible::Description), plate->property("tag").toString());
    }
}

TEST_F(PineappleTableTest, ThrowAwayIsNamedAndTheResultsTakeTheKeyboard) {
    openScene("midhand");
    show(560, 720);
    QQuickItem* throwAway = item(QStringLiteral("throwAwayButton"));
    ASSERT_TRUE(throwAway);
    EXPECT_EQ(spoken(throwAway), QStringLiteral("Throw away"));
    EXPECT_TRUE(throwAway->isEnabled());  // a card is picked

    root.reset();
    QCoreApplication::processEvents();
    openScene("result");
    show(560, 720);
    activate();
    EXPECT_TRUE(item(QStringLiteral("resultsPanel"))->isVisible());
    QQuickItem* next = item(QStringLiteral("nextHandButton"));
    ASSERT_TRUE(next);
    EXPECT_EQ(window->activeFocusItem(), next);
    EXPECT_EQ(spoken(next), QStringLiteral("Next Hand"));
    EXPECT_EQ(item(QStringLiteral("resultsTitle"))->property("text").toString(), model()->resultsTitle());
    EXPECT_EQ(itemsNamed(table, QStringLiteral("capsuleText")).size(), 3);
    EXPECT_FALSE(item(QStringLiteral("tray")));
    // Once the panel has come, the waiting screen runs no animation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return runningAnimations(root.get()) == 0; }, 2000));
    key(Qt::Key_Space);
    EXPECT_EQ(session->hand(), 2);
}

}  // namespace pineapple_table_test
}  // namespace zv::testing
