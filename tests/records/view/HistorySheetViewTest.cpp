/*
 * Drives the hand history sheet in a QML window and reads back what is drawn. A test fills the
 * store `hands`, opens the sheet over it with openSheet, finds items by objectName through shown()
 * and one(), and sends clicks, keys or property changes, settling before it looks again. QML sees
 * the same store as testHands, so a change made on one side can be checked on the other. Each test
 * ends by requiring that the engine gave no warnings.
 */
#include "../../support/ViewEngine.h"
#include "HandRecords.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "records/view/HandReplayModel.h"
#include "records/view/RecordsViews.h"
#include "stores/SettingsStore.h"
#include "ui/kit/KitInfo.h"
#include "ui/progress/ProgressViews.h"
#include "ui/table/TableViews.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using zv::testing::handId;
using zv::testing::handRecord;

// Depth first, with an item ahead of its own children. It follows childItems, the visual tree,
// rather than QObject ownership, so delegates made by a view are found whatever their QObject
// parent is.
QList<QQuickItem*> allItems(QQuickItem* root) {
    QList<QQuickItem*> items;
    for (QQuickItem* child : root->childItems()) items << child << allItems(child);
    return items;
}

// Items named `name` that are drawn: visible all the way up.
QList<QQuickItem*> shown(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> out;
    for (QQuickItem* item : allItems(root))
        if (item->objectName() == name && item->isVisible()) out << item;
    return out;
}

// Null stands for both no match and several, so a test that goes on to use the item has also shown
// that it was the only one drawn.
QQuickItem* one(QQuickItem* root, const QString& name) {
    const auto items = shown(root, name);
    return items.size() == 1 ? items.front() : nullptr;
}

// A null item gives a marker text, so a comparison fails with a readable message instead of a
// crash.
QString text(QQuickItem* item) { return item ? item->property("text").toString() : QStringLiteral("<none>"); }

}  // namespace

namespace hand_sheet_test {

// The manual clock is the shared scheduler before any view exists.
struct ClockInstaller {
    zv::ManualScheduler scheduler;
    ClockInstaller() { zv::Scheduler::setShared(&scheduler); }
    // The shared pointer refers to a member of this object and must be dropped before that member
    // is destroyed.
    ~ClockInstaller() { zv::Scheduler::setShared(nullptr); }
};

struct Settings {
    // Declared before the store that is built on it: members are made in this order and destroyed
    // in reverse, so the preferences outlive the store.
    std::unique_ptr<zv::Preferences> prefs = zv::Preferences::temporary();
    zv::SettingsStore settings{*prefs};
};

// The order of the bases matters, as they are built from left to right: the manual clock is in
// place before the settings and the engine exist, and the settings are ready when ViewEngine takes
// them. Destruction runs the other way, so the clock goes last.
struct HistorySheetViewTest : ::testing::Test, ClockInstaller, Settings, zv::testing::ViewEngine {
    HistorySheetViewTest() : ViewEngine(settings) {
        // The QML modules must be registered before openSheet creates its component, whose imports
        // are resolved against them.
        zv::ui::registerKit();
        zv::ui::registerTable();
        zv::ui::registerProgress();
        zv::ui::registerRecords();
        engine.rootContext()->setContextProperty(QStringLiteral("testHands"), &hands);
    }
    ~HistorySheetViewTest() override {
        // The window goes while the store and the engine are still alive, since its bindings refer
        // to both. Objects released with deleteLater wait for an event loop that the test does not
        // run, so they are flushed here too.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens a hand history sheet over the test's store in a 1100 × 780
    // window, with the given log lines.
    QObject* openSheet(const QString& lines = QStringLiteral("[]")) {
        QQmlComponent component(&engine);
        // `lines` is pasted into the source in place of %1, so it must be a JavaScript array
        // literal such as ["a", "b"]. The alias makes the sheet reachable from C++ as a property
        // of the window.
        const QString source = QStringLiteral(
                                   "import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Records\n"
                                   "Window { width: 1100; height: 780; visible: true\n"
                                   "  property alias sheet: s\n"
                                   "  Item { id: holder; anchors.fill: parent }\n"
                                   "  HistorySheet { id: s; parent: holder; store: testHands; lines: %1 } }")
                                   .arg(lines);
        component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/hand-history-test/Sheet.qml")));
        window.reset(component.create());
        EXPECT_TRUE(window) << component.errorString().toStdString();
        // The EXPECT above only records the failure, and an ASSERT cannot be used in a function
        // that returns a value. The null tells the caller to stop, which the tests do with
        // ASSERT_NE.
        if (!window) return nullptr;
        QObject* sheet = window->property("sheet").value<QObject*>();
        QMetaObject::invokeMethod(sheet, "open");
        settle();
        return sheet;
    }
    // Needs the window that openSheet made; there is no check for a missing one.
    QQuickItem* root() const { return qobject_cast<QQuickWindow*>(window.get())->contentItem(); }

    void settle() {
        // One pass can post new work, such as bindings that create delegates or objects marked for
        // deletion, so a few passes run before the items are read.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // A list may put off making and removing its rows until the next frame. Forcing the layout
        // lets the tests count rows without waiting for one to be drawn.
        for (QQuickItem* list : shown(root(), QStringLiteral("handList"))) QMetaObject::invokeMethod(list, "forceLayout");
        QCoreApplication::processEvents();
    }
    // Emits the signal directly instead of sending a mouse event, so position, overlap and the
    // enabled state play no part. On a null item the ASSERT marks the test as failed but leaves
    // only this helper; the test itself runs on.
    void click(QQuickItem* button) {
        ASSERT_NE(button, nullptr);
        QMetaObject::invokeMethod(button, "clicked");
        settle();
    }
    std::string warningText() const { return warnings.join(QStringLiteral("\n")).toStdString(); }

    zv::HandHistoryStore hands{QString()};
    std::unique_ptr<QObject> window;
};

TEST_F(HistorySheetViewTest, OpensOnHandsWithTheRowsAndTheirStars) {
    zv::HandRecord noCards = handRecord(2, 3);
    noCards.holeCards = {};
    hands.setRecords({handRecord(3, 4, true), noCards});
    QObject* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->property("tab").toInt(), 0);
    EXPECT_FALSE(sheet->property("starredOnly").toBool());

    const auto rows = shown(root(), QStringLiteral("handRow"));
    ASSERT_EQ(rows.size(), 2);
    // Only the start of the title is compared; what comes after the last dot is left open.
    EXPECT_TRUE(text(one(rows[0], QStringLiteral("rowTitle"))).startsWith(QStringLiteral("Hand 3 · 5/10 · ")));
    EXPECT_EQ(text(one(rows[0], QStringLiteral("netText"))), QStringLiteral("+120"));
    EXPECT_EQ(shown(rows[0], QStringLiteral("holeCard")).size(), 2);
    // No hole cards: one card face down in their place.
    const auto back = shown(rows[1], QStringLiteral("holeCard"));
    ASSERT_EQ(back.size(), 1);
    EXPECT_TRUE(back[0]->property("faceDown").toBool());
    EXPECT_EQ(one(root(), QStringLiteral("emptyState")), nullptr);
    EXPECT_NE(one(root(), QStringLiteral("starredToggle")), nullptr);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(HistorySheetViewTest, TheRowStarTogglesTheStoreAndTheFilterHidesUnstarredHands) {
    hands.setRecords({handRecord(3, 4, true), handRecord(2, 3)});
    QObject* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    // With the filter on, just hand 3 is left, as hand 2 carries no star.
    click(one(root(), QStringLiteral("starredToggle")));
    EXPECT_TRUE(sheet->property("starredOnly").toBool());
    auto rows = shown(root(), QStringLiteral("handRow"));
    ASSERT_EQ(rows.size(), 1);
    // Unstarring the last starred hand brings up the starred empty state.
    click(one(rows[0], QStringLiteral("rowStar")));
    // The hand leaves the filtered list but not the store: its record is still there, only without
    // the star. The row items found before the click may be gone by now, so the rows are looked up
    // afresh.
    EXPECT_FALSE(hands.record(handId(3))->favorite);
    EXPECT_TRUE(shown(root(), QStringLiteral("handRow")).isEmpty());
    EXPECT_EQ(text(one(root(), QStringLiteral("emptyText"))),
              QStringLiteral("No starred hands yet. Open a hand and tap the star."));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(HistorySheetViewTest, TheLogTabShowsTheLinesWithoutTheFilterAndMarksHeadings) {
    hands.setRecords({handRecord(3, 4, true)});
    // The four lines try the heading rule from each side: dashes at both ends, plain text, a line
    // that starts with "Board ·", and a dash only in the middle. The first and third are headings,
    // the others are not.
    QObject* sheet = openSheet(QStringLiteral("[\"\u2014 Hand 4 \u2014\", \"Bo calls 10\", \"Board · 2♥ 9♣ J♦\", "
                                              "\"Ana \u2014 all in\"]"));
    ASSERT_NE(sheet, nullptr);
    // Turned on before the switch to the log, so the test can show that the tab hides the toggle
    // without changing its value, and that all four lines show in spite of it.
    sheet->setProperty("starredOnly", true);
    sheet->setProperty("tab", 1);
    settle();
    EXPECT_EQ(one(root(), QStringLiteral("starredToggle")), nullptr);
    const auto lines = shown(root(), QStringLiteral("logLine"));
    ASSERT_EQ(lines.size(), 4);
    // The heading colour is read from the first line instead of being written out here: it has to
    // differ from white, and the board line has to match it.
    const QColor gold = lines[0]->property("color").value<QColor>();
    EXPECT_NE(gold, QColor(Qt::white));
    EXPECT_EQ(lines[1]->property("color").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(lines[2]->property("color").value<QColor>(), gold);
    EXPECT_EQ(lines[3]->property("color").value<QColor>(), QColor(Qt::white));  // a dash inside alone
    // Back on Hands, the filter is as it was.
    sheet->setProperty("tab", 0);
    settle();
    EXPECT_NE(one(root(), QStringLiteral("starredToggle")), nullptr);
    EXPECT_TRUE(sheet->property("starredOnly").toBool());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(HistorySheetViewTest, ARowOpensItsReplayInPlaceOfTheSheetAndBackReturns) {
    hands.setRecords({handRecord(3, 6), handRecord(2, 3)});
    QObject* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    // value(0) gives null for an empty list where an index would be out of range, and click() then
    // reports the failure. The new path holds the id of the hand, not its row number.
    click(shown(root(), QStringLiteral("handRow")).value(0));
    EXPECT_EQ(sheet->property("path").toStringList(), QStringList{QString::fromStdString(handId(3))});
    EXPECT_EQ(one(root(), QStringLiteral("chrome")), nullptr);
    QQuickItem* replay = one(root(), QStringLiteral("handReplay"));
    ASSERT_NE(replay, nullptr);
    // The 6 given to handRecord comes back as the number of steps; the counter starts at 1.
    EXPECT_EQ(text(one(replay, QStringLiteral("counterText"))), QStringLiteral("1 / 6"));
    EXPECT_NE(one(replay, QStringLiteral("replayStage")), nullptr);
    EXPECT_NE(one(replay, QStringLiteral("stepSlider")), nullptr);
    EXPECT_EQ(shown(replay, QStringLiteral("replayTitle")).value(0)->property("text").toString(), QStringLiteral("Hand 3"));

    // The star of the replay is the store's.
    click(one(replay, QStringLiteral("replayStar")));
    EXPECT_TRUE(hands.record(handId(3))->favorite);
    click(one(replay, QStringLiteral("nextStep")));
    EXPECT_EQ(text(one(replay, QStringLiteral("counterText"))), QStringLiteral("2 / 6"));

    // The store drops the hand: the message, the header alone.
    hands.setRecords({handRecord(2, 3)});
    // The store was changed from C++, not through click(), so the view has to be given its turn
    // here. The same `replay` item is used before and after: losing its hand changes what it shows
    // but does not close it.
    settle();
    EXPECT_NE(one(replay, QStringLiteral("missingText")), nullptr);
    EXPECT_EQ(one(replay, QStringLiteral("replayStage")), nullptr);
    EXPECT_EQ(one(replay, QStringLiteral("replayStar")), nullptr);
    EXPECT_EQ(shown(replay, QStringLiteral("replayTitle")).value(0)->property("text").toString(),
              QStringLiteral("Hand History"));

    click(one(replay, QStringLiteral("backButton")));
    EXPECT_TRUE(sheet->property("path").toStringList().isEmpty());
    EXPECT_NE(one(root(), QStringLiteral("chrome")), nullptr);
    // One row, because the store now holds hand 2 alone.
    EXPECT_EQ(shown(root(), QStringLiteral("handRow")).size(), 1);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(HistorySheetViewTest, TheKeyboardOpensAReplayStepsAndComesBackWithEscape) {
    hands.setRecords({handRecord(3, 6)});
    QObject* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    auto* win = qobject_cast<QQuickWindow*>(window.get());
    // Keys go to the item with active focus, which exists only in an active window. Activation is
    // asynchronous, so the test waits for it and stops if it does not come.
    win->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win));
    QQuickItem* row = one(root(), QStringLiteral("handRow"));
    ASSERT_NE(row, nullptr);
    // Tab reaches the row.
    for (int i = 0; i < 8 && !row->hasActiveFocus(); ++i) QTest::keyClick(win, Qt::Key_Tab);
    // The loop allows up to eight Tabs, so the number of stops ahead of the row is not fixed; this
    // check tells a found row from a loop that ran out.
    ASSERT_TRUE(row->hasActiveFocus());
    QTest::keyClick(win, Qt::Key_Return);
    settle();
    QQuickItem* replay = one(root(), QStringLiteral("handReplay"));
    ASSERT_NE(replay, nullptr);
    // Reading the C++ model gives the step as a number. It counts from 0, so 1 after a single
    // Right is the step the counter would call 2.
    auto* model = qobject_cast<zv::ui::HandReplayModel*>(replay->property("model").value<QObject*>());
    ASSERT_NE(model, nullptr);
    QTest::keyClick(win, Qt::Key_Right);
    EXPECT_EQ(model->shown(), 1);
    // Escape leaves the replay first, then closes the sheet.
    QTest::keyClick(win, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(sheet->property("path").toStringList().isEmpty());
    EXPECT_TRUE(sheet->property("visible").toBool());
    QTest::keyClick(win, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(sheet->property("opened").toBool());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace hand_sheet_test
