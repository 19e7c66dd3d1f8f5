/*
 * Loads the game history screens from QML into a real window and checks what they show and do,
 * using the production store and models over a temporary store. A test first saves logs, because
 * the list is read when the view is created, and then loads the view, finds items by objectName in
 * the visual tree and calls their signals or methods by name. After each step the fixture drains
 * Qt's event queue, so bindings, list changes and deletions have taken effect before the checks.
 * Timed behaviour runs on a manual scheduler, and QML warnings are gathered in a list that most
 * tests expect to stay empty.
 */
#include "records/view/GameHistoryModel.h"

#include "../UnremovableFile.h"
#include "HistoryFixture.h"
#include "games/bigtwo/view/BigTwoReplayModel.h"
#include "games/bigtwo/view/BigTwoViews.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "platform/ManualScheduler.h"
#include "records/view/RecordsViews.h"
#include "stores/PaletteObject.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using zv::testing::bigTwoLog;
using zv::testing::uuid;
using zv::ui::GameHistoryModel;

// Walks the visual tree depth first, with a parent ahead of its children. `root` itself is left
// out, and hidden items are included.
QList<QQuickItem*> allItems(QQuickItem* root) {
    QList<QQuickItem*> items;
    for (QQuickItem* child : root->childItems()) items << child << allItems(child);
    return items;
}

// Matches in tree order, hidden ones included. That order follows childItems(), which need not be
// the order of rows on screen.
QList<QQuickItem*> named(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> out;
    for (QQuickItem* item : allItems(root))
        if (item->objectName() == name) out << item;
    return out;
}

QQuickItem* one(QQuickItem* root, const QString& name) {
    const auto items = named(root, name);
    return items.size() == 1 ? items.front() : nullptr;
}

// Items named `name` that are drawn: visible all the way up to `root`.
QList<QQuickItem*> shown(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> out;
    for (QQuickItem* item : named(root, name))
        if (item->isVisible()) out << item;
    return out;
}

// Owns everything a loaded view refers to. Members are destroyed in reverse order, so the window
// and the engine go before the store object, icons, images and palette that the engine holds as
// bare pointers in its context.
class GameHistoryViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Shared before any view exists, so that timers started by the models run on the test's
        // clock.
        zv::Scheduler::setShared(&scheduler);
        zv::ui::registerKit();
        zv::ui::registerTable();
        zv::ui::registerBigTwo();
        zv::ui::registerRecords();
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.setOutputWarningsToStandardError(false);
        // The views look up `theme`, `images` and `icons` by these names in the root context. They
        // must be set before the first load, or the bindings that use them would raise warnings
        // and fail the warning checks.
        engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
        ASSERT_TRUE(emptyFolder.isValid());
        // The catalog reads a folder with nothing in it, so the views are tested without any image
        // files.
        images = std::make_unique<zv::ImageCatalog>(emptyFolder.path());
        engine.rootContext()->setContextProperty(QStringLiteral("images"), images.get());
        icons = std::make_unique<zv::IconRegistry>(QStringLiteral(ZVC_SOURCE_DIR "/resources/icons"));
        engine.rootContext()->setContextProperty(QStringLiteral("icons"), icons.get());
        // Collects binding and loading problems as text. They accumulate over a whole test unless
        // the test clears the list.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
    }
    void TearDown() override {
        // The window goes first: its models may still have timers on the scheduler, which is
        // withdrawn on the next line.
        window.reset();
        zv::Scheduler::setShared(nullptr);
    }

    // Loads `body` in a shown 1100 × 780 window and returns its item; the
    // temporary store is the context property `testStore`.
    QQuickItem* load(const QString& body) {
        engine.rootContext()->setContextProperty(QStringLiteral("testStore"), &storeObject);
        QQmlComponent component(&engine);
        const QString source = QStringLiteral(
                                   "import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Kit\n"
                                   "import ZanvikCards.Records\n"
                                   "Window { width: 1100; height: 780; visible: true\n"
                                   "  Item { objectName: \"holder\"; anchors.fill: parent; %1 } }")
                                   .arg(body);
        // The source is given a qrc address because the component needs a base for resolving
        // names; no file exists there.
        component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/history-test/Screen.qml")));
        // The new window is created before the old one is destroyed, so items returned by an
        // earlier load() are dangling from here on.
        window.reset(component.create());
        // EXPECT rather than ASSERT, since ASSERT can only be used in functions returning void.
        // Callers must check the returned item for null themselves.
        EXPECT_TRUE(window) << component.errorString().toStdString();
        if (!window) return nullptr;
        settle();
        auto* holder = window->findChild<QQuickItem*>(QStringLiteral("holder"));
        // `body` becomes the first child of the holder, which is how its item is found without
        // giving it a name.
        return holder && !holder->childItems().isEmpty() ? holder->childItems().front() : nullptr;
    }
    QQuickItem* loadHistory() { return load(QStringLiteral("GameHistoryView { anchors.fill: parent; store: testStore }")); }

    // Runs pending events, deferred deletes (removed list rows) included.
    static void settle() {
        // Handling one event often posts others, for example a model change that leads to new
        // delegates and then to deletions, so one pass is not enough.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            // processEvents() does not carry out deleteLater() when called outside a running event
            // loop. Without this line removed rows would stay in the tree and be counted by
            // named().
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Calls `clicked` by name instead of sending mouse events, so the button's position and size
    // play no part. A null button fails the test here, but the ASSERT leaves only this helper and
    // the test goes on.
    static void click(QQuickItem* button) {
        ASSERT_NE(button, nullptr);
        QMetaObject::invokeMethod(button, "clicked");
        settle();
    }
    // Null when the view has no `model` property or it holds another type.
    static GameHistoryModel* modelOf(QQuickItem* view) {
        return qobject_cast<GameHistoryModel*>(view->property("model").value<QObject*>());
    }
    static QString text(QQuickItem* item) { return item ? item->property("text").toString() : QStringLiteral("<none>"); }
    std::string warningText() const { return warnings.join(QStringLiteral("\n")).toStdString(); }

    zv::ManualScheduler scheduler;
    zv::PaletteObject palette;
    QTemporaryDir emptyFolder;
    std::unique_ptr<zv::ImageCatalog> images;
    std::unique_ptr<zv::IconRegistry> icons;
    zv::testing::TemporaryStore temp;
    zv::ui::ReplayStoreObject storeObject{*temp.store};
    QQmlEngine engine;
    QStringList warnings;
    std::unique_ptr<QObject> window;
};

TEST_F(GameHistoryViewTest, ViewsLoadWithoutWarnings) {
    zv::saveBigTwo(*temp.store, bigTwoLog(1));
    const char* views[] = {
        "GameHistoryView { anchors.fill: parent; store: testStore }",
        "GameHistoryView { anchors.fill: parent; store: testStore; kinds: [\"blackjack\"] }",
        "GameHistoryView { anchors.fill: parent; store: TemporaryReplayStore { samples: 4 } }",
        "RecordsGallery { anchors.fill: parent }",
        "RecordingNotice { count: 50; cap: 50; hands: true }",
    };
    for (const char* view : views) {
        // Cleared for each view so a warning is reported with the view that raised it. Since
        // load() also destroys the previous window, warnings from that teardown would count
        // towards the next view.
        warnings.clear();
        QQuickItem* item = load(QString::fromUtf8(view));
        ASSERT_NE(item, nullptr) << view;
        EXPECT_TRUE(warnings.isEmpty()) << view << ":\n" << warningText();
    }
}

TEST_F(GameHistoryViewTest, RowsShowTheModelsTexts) {
    zv::saveBigTwo(*temp.store, bigTwoLog(1));
    zv::saveBigTwo(*temp.store, bigTwoLog(2, 1, 0));
    QQuickItem* view = loadHistory();
    ASSERT_NE(view, nullptr);
    GameHistoryModel* model = modelOf(view);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->count(), 2);

    const auto rows = named(view, QStringLiteral("historyRow"));
    ASSERT_EQ(rows.size(), 2);
    // The tree order of the rows is not relied on: the row is picked by its id, and the other
    // checks look below that row only.
    QQuickItem* newest = rows[0]->property("replayId").toString() == QString::fromStdString(uuid(2)) ? rows[0] : rows[1];
    EXPECT_EQ(text(one(newest, QStringLiteral("resultText"))), QStringLiteral("Unfinished"));
    EXPECT_EQ(text(one(newest, QStringLiteral("summaryText"))), QStringLiteral("· 0 rounds"));
    EXPECT_EQ(text(one(newest, QStringLiteral("chineseTitle"))), QStringLiteral("大老二"));
    EXPECT_EQ(text(one(newest, QStringLiteral("playersText"))), QStringLiteral("Mara · Basil · Odette · Kenji"));
    EXPECT_EQ(text(one(view, QStringLiteral("recordingCount"))), QStringLiteral("2 of 20 games saved"));
    // Two recordings are below the cap of 20, so the warning stays hidden.
    EXPECT_FALSE(one(view, QStringLiteral("recordingFull"))->isVisible());
    EXPECT_FALSE(one(view, QStringLiteral("emptyText"))->isVisible());
    EXPECT_EQ(shown(view, QStringLiteral("watchButton")).size(), 2);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(GameHistoryViewTest, AnEmptyStoreShowsTheEmptyTextAndNoList) {
    QQuickItem* view = loadHistory();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(text(one(view, QStringLiteral("recordingCount"))), QStringLiteral("0 of 20 games saved"));
    EXPECT_TRUE(one(view, QStringLiteral("emptyText"))->isVisible());
    // The list item still exists and is merely hidden, which is why visibility is checked and not
    // absence.
    EXPECT_FALSE(one(view, QStringLiteral("historyList"))->isVisible());
    EXPECT_TRUE(one(view, QStringLiteral("titleText"))->isVisible());
}

TEST_F(GameHistoryViewTest, DeleteRemovesTheRowWithoutAsking) {
    zv::saveBigTwo(*temp.store, bigTwoLog(1));
    zv::saveBigTwo(*temp.store, bigTwoLog(2));
    QQuickItem* view = loadHistory();
    ASSERT_NE(view, nullptr);
    QQuickItem* list = one(view, QStringLiteral("historyList"));
    ASSERT_NE(list, nullptr);
    // value(0) gives null for an empty list, which click() reports as a failure, where operator[]
    // would be out of range. It does not matter which row is hit, as only the counts are compared.
    click(shown(view, QStringLiteral("deleteButton")).value(0));
    QMetaObject::invokeMethod(list, "forceLayout");  // the list lays out on the next frame otherwise
    settle();
    EXPECT_EQ(shown(view, QStringLiteral("historyRow")).size(), 1);
    EXPECT_EQ(text(one(view, QStringLiteral("recordingCount"))), QStringLiteral("1 of 20 games saved"));
    // The label and the store are checked separately: a row removed from the screen alone would
    // come back on the next load.
    EXPECT_EQ(temp.store->all().size(), 1u);
    click(shown(view, QStringLiteral("deleteButton")).value(0));
    EXPECT_TRUE(one(view, QStringLiteral("emptyText"))->isVisible());
    EXPECT_TRUE(temp.store->all().empty());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(GameHistoryViewTest, ADeleteThatFailsLeavesTheRowAndFlashesWhy) {
    zv::saveBigTwo(*temp.store, bigTwoLog(1));
    QQuickItem* view = loadHistory();
    ASSERT_NE(view, nullptr);
    const QString file = temp.fileFor("bigtwo-", uuid(1));
    // Held until the end of the test, so the store's attempt to remove the file fails. Where the
    // system offers no way to do that, the test is skipped, as the delete would then succeed.
    zv::testing::UnremovableFile stuck(file);
    if (!stuck.held()) GTEST_SKIP() << "no way here to keep a file from being removed";
    click(shown(view, QStringLiteral("deleteButton")).value(0));
    EXPECT_EQ(shown(view, QStringLiteral("historyRow")).size(), 1);
    EXPECT_EQ(text(one(view, QStringLiteral("recordingCount"))), QStringLiteral("1 of 20 games saved"));
    EXPECT_TRUE(QFile::exists(file));
    QQuickItem* notice = one(view, QStringLiteral("copiedNotice"));
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->childItems().size(), 1);
    EXPECT_EQ(text(notice->childItems().front()), QStringLiteral("The replay could not be deleted."));
    // The failure text travels through the same `copied` property and notice as "Log copied", so
    // one item shows both kinds of message.
    EXPECT_EQ(modelOf(view)->copied(), QStringLiteral("The replay could not be deleted."));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(GameHistoryViewTest, WatchShowsTheReplayOverTheListAndClosingKeepsTheList) {
    zv::saveBigTwo(*temp.store, bigTwoLog(1, 2, 2));
    QQuickItem* view = loadHistory();
    ASSERT_NE(view, nullptr);
    QQuickItem* column = one(view, QStringLiteral("listColumn"));
    ASSERT_NE(column, nullptr);

    click(named(view, QStringLiteral("watchButton")).value(0));
    // The column is hidden but kept alive while the replay is open; the checks after leaving use
    // the same pointer.
    EXPECT_FALSE(column->isVisible());
    auto* screen = view->property("replayScreen").value<QQuickItem*>();
    ASSERT_NE(screen, nullptr);
    auto* replay = qobject_cast<zv::ui::BigTwoReplayModel*>(screen->property("model").value<QObject*>());
    ASSERT_NE(replay, nullptr);
    ASSERT_TRUE(replay->loaded()) << replay->problem().toStdString();
    // Comparing with a freshly built log shows that nothing was lost on the way through the file
    // and back.
    EXPECT_EQ(replay->player()->replay(), bigTwoLog(1, 2, 2));

    // A replay stored meanwhile does not show when the list comes back.
    zv::saveBigTwo(*temp.store, bigTwoLog(5));
    QMetaObject::invokeMethod(screen, "leave");
    settle();
    EXPECT_TRUE(column->isVisible());
    EXPECT_EQ(view->property("replayScreen").value<QQuickItem*>(), nullptr);
    // The store holds two games by now, yet named() finds one row even though it counts hidden
    // items. Closing the replay therefore does not reload the list.
    EXPECT_EQ(named(view, QStringLiteral("historyRow")).size(), 1);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(GameHistoryViewTest, RowsOfGamesWithoutAReplayScreenHaveNoWatchButton) {
    temp.store->save(zv::testing::otherLog(zv::CardGameKind::blackjack, 3), true);
    zv::saveBigTwo(*temp.store, bigTwoLog(1));
    QQuickItem* view = loadHistory();
    ASSERT_NE(view, nullptr);
    GameHistoryModel* model = modelOf(view);
    // Replaces how blackjack logs become rows. The reader fills in just the id, the result and the
    // log text, and the last argument, false, is what leaves this row without a watch button.
    model->setRowReader(
        zv::CardGameKind::blackjack,
        [](const nlohmann::json& log) -> std::optional<zv::history::HistoryRow> {
            zv::history::HistoryRow row;
            row.id = log.value("id", "");
            row.result = zv::history::netResult(0, zv::history::ResultTone::even);
            row.logText = "{}";
            return row;
        },
        false);
    // The rows were built with the earlier reader when the view loaded, so they have to be read
    // again.
    model->reload();
    settle();
    EXPECT_EQ(named(view, QStringLiteral("historyRow")).size(), 2);
    // Counted with shown(), so a button that exists but is hidden does not count. Of the two rows
    // only the Big Two one can be watched, while both can be exported.
    EXPECT_EQ(shown(view, QStringLiteral("watchButton")).size(), 1);
    EXPECT_EQ(shown(view, QStringLiteral("exportButton")).size(), 2);
}

TEST_F(GameHistoryViewTest, BackAsksTheOpenerToClose) {
    QQuickItem* view = loadHistory();
    ASSERT_NE(view, nullptr);
    // The string form of the signal is needed because `closed` is looked up at run time on an item
    // known here only as a QQuickItem. The spy must exist before the click.
    QSignalSpy closed(view, SIGNAL(closed()));
    click(one(view, QStringLiteral("backButton")));
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(GameHistoryViewTest, CopyFlashesTheNotice) {
    zv::saveBigTwo(*temp.store, bigTwoLog(1));
    QQuickItem* view = loadHistory();
    ASSERT_NE(view, nullptr);
    QQuickItem* row = named(view, QStringLiteral("historyRow")).value(0);
    ASSERT_NE(row, nullptr);
    QMetaObject::invokeMethod(row, "copyLog");
    settle();
    QQuickItem* notice = one(view, QStringLiteral("copiedNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(modelOf(view)->copied(), QStringLiteral("Log copied"));
    // Moves the manual clock, so the test does not wait. After 1.7 seconds the message has been
    // cleared.
    scheduler.advance(1.7);
    settle();
    EXPECT_EQ(modelOf(view)->copied(), QString());
}

TEST_F(GameHistoryViewTest, RecordingNoticeWarnsFromTheCapOn) {
    // `hands` switches both the noun in the count line and the wording of the warning.
    struct Case {
        int count;
        int cap;
        bool hands;
        const char* line;
        const char* warning;  // nullptr: no warning shown
    };
    // The cases sit on both sides of the limit: 19 of 20 gives no warning, 20 of 20 does, and so
    // does 21 of 20, a count above the cap.
    const Case cases[] = {
        {3, 20, false, "3 of 20 games saved", nullptr},
        {19, 20, false, "19 of 20 games saved", nullptr},
        {20, 20, false, "20 of 20 games saved", "The history is full. The next recording replaces the oldest one."},
        {21, 20, false, "21 of 20 games saved", "The history is full. The next recording replaces the oldest one."},
        {49, 50, true, "49 of 50 hands saved", nullptr},
        {50, 50, true, "50 of 50 hands saved",
         "The hand history is full. The next hand replaces the oldest one (starred hands are kept)."},
    };
    for (const Case& c : cases) {
        QQuickItem* notice = load(QStringLiteral("RecordingNotice { width: 400; count: %1; cap: %2; hands: %3 }")
                                      .arg(c.count)
                                      .arg(c.cap)
                                      .arg(c.hands ? QStringLiteral("true") : QStringLiteral("false")));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(text(one(notice, QStringLiteral("recordingCount"))), QString::fromUtf8(c.line));
        QQuickItem* full = one(notice, QStringLiteral("recordingFull"));
        ASSERT_NE(full, nullptr);
        // `recordingFull` is looked up even when no warning is due: it must exist in both states
        // and differ only in visibility.
        EXPECT_EQ(full->isVisible(), c.warning != nullptr) << c.line;
        if (c.warning) {
            EXPECT_EQ(text(one(notice, QStringLiteral("recordingWarning"))), QString::fromUtf8(c.warning));
        }
        // The notice is given a width but no height, so it has to size itself from its content.
        EXPECT_GT(notice->height(), 0);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace
