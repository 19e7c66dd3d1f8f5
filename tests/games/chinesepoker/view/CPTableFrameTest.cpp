// The frame both Chinese-poker tables share, in a real window: never wider
// than 760, the felt never lower than 300, the leave question only when the
// table asks for it, the clock and the watch controls by whether the table
// is watched, the results panel over everything, and the keyboard given to
// the table's controls.

#include "../../../support/ViewEngine.h"

#include "games/chinesepoker/view/CPViews.h"
#include "platform/Preferences.h"
#include "stores/SettingsStore.h"
#include "stores/WatchPlay.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zv::testing {
namespace cp_table_frame_test {

// The tests put a table frame with one control button and one results button into a window, then
// change its properties or click, and read back geometry, visibility and keyboard focus. show()
// has to run first: it sets root, window and frame, and the helpers search below frame by
// objectName. The search returns the first match, parent before children, and unlike a search for
// visible items it also finds hidden ones. That lets a test ask whether the clock or the results
// panel is visible instead of getting null.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// Stands as a base so that the store exists when the ViewEngine base is built from it; prefs comes
// first because settings is initialised from it.
struct Settings {
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
};

// root owns the window and everything in it, while window and frame are plain pointers that each
// show() replaces.
struct CPTableFrameTest : ::testing::Test, Settings, ViewEngine {
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* frame = nullptr;

    // The types must be registered before show() compiles QML that imports their modules.
    CPTableFrameTest() : ViewEngine(settings) {
        ui::registerKit();
        ui::registerTable();
        ui::registerChinesePoker();
    }
    // Destroys the window and runs deferred deletions before the warnings are checked, so a
    // warning from teardown fails the test too.
    ~CPTableFrameTest() override {
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }

    // A frame with a Confirm button in its controls and a Next button in its
    // results, in a window of that size.
    void show(int width, int height, const QString& extra = QString()) {
        QQmlComponent component(&engine);
        // The text in extra lands inside the braces of the frame, so it can set the frame's own
        // properties. The two keyboard orders name the buttons by id, which is how the focus test
        // knows where the keyboard should go.
        component.setData(
            QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Kit\nimport ZanvikCards.ChinesePoker\n"
                           "Window { width: %1; height: %2; visible: true\n"
                           "  property alias frame: f\n"
                           "  CPTableFrame { id: f; anchors.fill: parent; title: \"Thirteen\"; chinese: \"十三水\"\n"
                           "    subtitle: \"Round 1\"; rulesKind: \"thirteen\"; statusText: \"Showdown\"\n"
                           "    keyboardOrder: [confirm]; resultsKeyboardOrder: [next]; %3\n"
                           "    Item { objectName: \"feltThing\"; anchors.fill: parent }\n"
                           "    controls: PrimaryButton { id: confirm; objectName: \"confirmButton\"; x: 16; width: 200; text: \"Confirm\" }\n"
                           "    results: PrimaryButton { id: next; objectName: \"nextButton\"; width: parent.width; text: \"Next Round\" }\n"
                           "  }\n"
                           "}")
                .arg(width)
                .arg(height)
                .arg(extra)
                .toUtf8(),
            QUrl(QStringLiteral("qrc:/cp-test/Frame.qml")));
        // A second show() in the same test destroys the earlier window, so items must be looked up
        // again afterwards.
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        frame = root->property("frame").value<QQuickItem*>();
        ASSERT_TRUE(frame);
        // Lets pending layout work finish before a test measures anything.
        QCoreApplication::processEvents();
    }

    QQuickItem* item(const QString& name) const { return findItem(frame, name); }
    // Gives the rectangle in scene coordinates, so that items with different parents can be
    // compared. The name must exist, as the item is used without a null check.
    QRectF place(const QString& name) const {
        QQuickItem* it = item(name);
        return it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
    }
    // Clicks the centre of the item's place in the window. An item lying above it gets the click
    // instead, which the results test relies on.
    void click(const QString& name) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, place(name).center().toPoint());
        QCoreApplication::processEvents();
    }
    bool presented() const { return item(QStringLiteral("leaveDialog"))->property("presented").toBool(); }
};

TEST_F(CPTableFrameTest, TheColumnIsAtMost760WideAndTheFeltAtLeast300High) {
    // One width below the limit of 760 and two above it, so both sides of the limit are tried.
    const std::pair<int, int> sizes[] = {{560, 690}, {1100, 750}, {1400, 870}};
    for (const auto& [width, height] : sizes) {
        show(width, height);
        const QRectF felt = place(QStringLiteral("tableArea"));
        const QRectF bottom = place(QStringLiteral("bottomPanel"));
        // At 560 the column takes the full width and the felt is 560 - 24 = 536 wide; at 1100 the
        // column stops at 760 and the felt at 736.
        const double column = std::min(760.0, double(width));
        EXPECT_NEAR(felt.width(), column - 24, 0.5) << width;
        EXPECT_NEAR(felt.center().x(), width / 2.0, 0.5) << width;
        EXPECT_GE(felt.height(), 300) << width;
        EXPECT_NEAR(frame->property("tableWidth").toDouble(), column - 24, 0.5);
        EXPECT_NEAR(frame->property("contentWidth").toDouble(), column, 0.5);
        // The felt's content fills the felt; the bottom panel follows it and stays in the window.
        EXPECT_EQ(place(QStringLiteral("feltThing")), felt);
        EXPECT_NEAR(bottom.top(), felt.bottom(), 0.5) << width;
        EXPECT_LE(bottom.bottom(), height + 0.5) << width;
        EXPECT_TRUE(place(QStringLiteral("controlsSlot")).contains(place(QStringLiteral("confirmButton"))));
    }
}

TEST_F(CPTableFrameTest, LeavingAsksOnlyWhenTheTableSaysSo) {
    show(1100, 750, QStringLiteral("leaveAsks: false"));
    // The spy counts over the whole test, so each later check compares with the running total.
    QSignalSpy exits(frame, SIGNAL(exitRequested()));
    click(QStringLiteral("leaveButton"));
    EXPECT_EQ(exits.size(), 1);
    EXPECT_FALSE(presented());

    frame->setProperty("leaveAsks", true);
    click(QStringLiteral("leaveButton"));
    EXPECT_TRUE(presented());
    // Still 1: asking the question must not leave the table by itself.
    EXPECT_EQ(exits.size(), 1);
    QQuickItem* dialog = item(QStringLiteral("leaveDialog"));
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Leave this game?"));
    EXPECT_EQ(dialog->property("message").toString(), QStringLiteral("The running score will be lost."));
    EXPECT_EQ(item(QStringLiteral("keepPlayingButton"))->property("text").toString(), QStringLiteral("Keep Playing"));

    // Keep Playing closes the question and changes nothing.
    click(QStringLiteral("keepPlayingButton"));
    // Closing may take a turn of the event loop, so the state is read a little later.
    QTest::qWait(20);
    EXPECT_FALSE(presented());
    EXPECT_EQ(exits.size(), 1);

    click(QStringLiteral("leaveButton"));
    ASSERT_TRUE(presented());
    EXPECT_EQ(item(QStringLiteral("leaveGameButton"))->property("text").toString(), QStringLiteral("Leave Game"));
    click(QStringLiteral("leaveGameButton"));
    // The second exit is sent only now, once the question has been answered with Leave Game.
    EXPECT_EQ(exits.size(), 2);
}

TEST_F(CPTableFrameTest, AWatchedTableHasTheWatchControlsAndNoClock) {
    // Created before show() and handed over as a context property, so the binding in the frame
    // finds it while the frame is built.
    WatchPlay watch;
    engine.rootContext()->setContextProperty(QStringLiteral("testWatch"), &watch);
    show(1100, 750, QStringLiteral("watch: testWatch"));
    EXPECT_FALSE(item(QStringLiteral("turnClock"))->isVisible());
    QQuickItem* inset = item(QStringLiteral("watchInset"));
    ASSERT_TRUE(inset->isVisible());
    // The column ends above the watch controls.
    EXPECT_LE(place(QStringLiteral("bottomPanel")).bottom(), place(QStringLiteral("watchInset")).top() + 0.5);

    // A typed null pointer clears an object property. The same frame then has to turn back into a
    // played table, with the clock shown and the watch controls hidden.
    frame->setProperty("watch", QVariant::fromValue<QObject*>(nullptr));
    QCoreApplication::processEvents();
    EXPECT_TRUE(item(QStringLiteral("turnClock"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("watchInset"))->isVisible());
}

TEST_F(CPTableFrameTest, TheResultsPanelTakesTheKeyboardAndGivesItBack) {
    show(560, 690);
    window->requestActivate();
    // An item has active focus only while its window is active, so the focus checks would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::qWait(20);
    // Nothing has the keyboard: it goes to the table's first control.
    EXPECT_EQ(window->activeFocusItem(), item(QStringLiteral("confirmButton")));

    frame->setProperty("resultsTitle", QStringLiteral("You win the round"));
    frame->setProperty("resultsShown", true);
    // Leaves the panel time to appear and to take the keyboard before both are checked.
    QTest::qWait(300);
    QQuickItem* panel = item(QStringLiteral("resultsPanel"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(item(QStringLiteral("resultsTitle"))->property("text").toString(), QStringLiteral("You win the round"));
    EXPECT_EQ(window->activeFocusItem(), item(QStringLiteral("nextButton")));
    // At most 360 wide, centred in the window.
    const QRectF next = place(QStringLiteral("nextButton"));
    // With a panel of at most 360, the button may take 320, which leaves 40 for the space at its
    // sides; the half pixel allows for rounding.
    EXPECT_LE(next.width(), 320.5);
    // The window is 560 wide, so its centre is at 280.
    EXPECT_NEAR(next.center().x(), 280, 0.5);

    // The table under the panel takes no clicks, the top bar above it does.
    click(QStringLiteral("confirmButton"));
    // The click at the place of the covered button must not close the panel.
    EXPECT_TRUE(panel->isVisible());
    click(QStringLiteral("leaveButton"));
    EXPECT_TRUE(presented());
    // Closes the question through its property instead of a button, so the rest of the test deals
    // with the results panel alone.
    frame->setProperty("confirmExit", false);
    QTest::qWait(300);

    frame->setProperty("resultsShown", false);
    QTest::qWait(300);
    EXPECT_FALSE(panel->isVisible());
    QTest::qWait(20);
    // With the panel gone, the keyboard is back on the control that had it before the results came
    // up.
    EXPECT_EQ(window->activeFocusItem(), item(QStringLiteral("confirmButton")));
}

}  // namespace cp_table_frame_test
}  // namespace zv::testing
