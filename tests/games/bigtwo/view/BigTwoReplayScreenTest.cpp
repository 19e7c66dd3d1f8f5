/*
 * Loads the Big Two replay screen and its gallery in a real window and checks that what they show
 * matches the model behind them. A fixture sets up the engine, the context objects and a manual
 * clock; a test then loads a line of QML, finds items by object name, sends their signals and
 * reads their properties back. Playback moves when a test advances the clock, and posted events
 * are run after a change before the items are read. Engine warnings are collected along the way,
 * and a test expects none.
 */
#include "games/bigtwo/view/BigTwoReplayModel.h"
#include "games/bigtwo/view/BigTwoViews.h"
#include "records/ReplayStore.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "ui/kit/PictureProvider.h"
#include "platform/ManualScheduler.h"
#include "stores/PaletteObject.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QImage>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using zv::ui::BigTwoReplayModel;

// Every item below `root` in the visual tree.
QList<QQuickItem*> allItems(QQuickItem* root) {
    QList<QQuickItem*> items;
    // Each child comes before its own descendants: a root with children A and B, where A holds A1,
    // gives A, A1, B. The root itself is left out.
    for (QQuickItem* child : root->childItems()) items << child << allItems(child);
    return items;
}

QList<QQuickItem*> named(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> out;
    for (QQuickItem* item : allItems(root)) {
        if (item->objectName() == name) out << item;
    }
    return out;
}

// Null when the name is missing and also when it occurs twice, so a duplicate fails a test as
// surely as an absent item.
QQuickItem* one(QQuickItem* root, const QString& name) {
    const auto items = named(root, name);
    return items.size() == 1 ? items.front() : nullptr;
}

// The replay screen in a window, on a manual clock, with every engine
// warning collected.
class BigTwoReplayScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any screen is loaded, so that playback runs on the test's clock.
        zv::Scheduler::setShared(&scheduler);
        zv::ui::registerKit();
        zv::ui::registerTable();
        zv::ui::registerBigTwo();
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.setOutputWarningsToStandardError(false);
        // QML looks up theme, images and icons by these names, so they are set before anything is
        // loaded. The context does not own the objects; the fixture keeps them alive.
        engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
        ASSERT_TRUE(emptyFolder.isValid());
        // An empty folder gives the catalog no pictures, so these tests do not depend on the
        // project's own.
        images = std::make_unique<zv::ImageCatalog>(emptyFolder.path());
        engine.rootContext()->setContextProperty(QStringLiteral("images"), images.get());
        icons = std::make_unique<zv::IconRegistry>(QStringLiteral(ZVC_SOURCE_DIR "/resources/icons"));
        engine.rootContext()->setContextProperty(QStringLiteral("icons"), icons.get());
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
    }
    void TearDown() override {
        // The window goes first, so its items are gone before the shared scheduler is withdrawn;
        // that pointer must not outlive the fixture's own scheduler.
        window.reset();
        zv::Scheduler::setShared(nullptr);
    }

    // Loads `body` inside a shown 1100 × 780 window and returns its item.
    QQuickItem* load(const QString& body) {
        QQmlComponent component(&engine);
        const QString source = QStringLiteral(
                                   "import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.BigTwo\n"
                                   "Window { width: 1100; height: 780; visible: true\n"
                                   "  Item { objectName: \"holder\"; anchors.fill: parent; %1 } }")
                                   .arg(body);
        component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/replay-test/Screen.qml")));
        // A second load in one test destroys the window of the first, so pointers to its items and
        // model are no longer valid.
        window.reset(component.create());
        EXPECT_TRUE(window) << component.errorString().toStdString();
        if (!window) return nullptr;
        settle();
        auto* holder = window->findChild<QQuickItem*>(QStringLiteral("holder"));
        return holder && !holder->childItems().isEmpty() ? holder->childItems().front() : nullptr;
    }
    static void settle() {
        // One pass may post further events, such as deferred calls, so several are run.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    static BigTwoReplayModel* modelOf(QQuickItem* screen) {
        // Null when the screen has no such property or it holds another type. The gallery keeps
        // its screen in a property of its own and must be unwrapped first.
        return qobject_cast<BigTwoReplayModel*>(screen->property("model").value<QObject*>());
    }
    static void click(QQuickItem* button) {
        ASSERT_NE(button, nullptr);
        // Sends the button's signal directly, with no mouse event, so position and overlap play no
        // part.
        QMetaObject::invokeMethod(button, "clicked");
        settle();
    }
    std::string warningText() const { return warnings.join(QStringLiteral("\n")).toStdString(); }

    // Members are destroyed in reverse order, so the engine goes before the palette, pictures and
    // icons that its context points to.
    zv::ManualScheduler scheduler;
    zv::PaletteObject palette;
    QTemporaryDir emptyFolder;
    std::unique_ptr<zv::ImageCatalog> images;
    std::unique_ptr<zv::IconRegistry> icons;
    QQmlEngine engine;
    QStringList warnings;
    std::unique_ptr<QObject> window;
};

TEST_F(BigTwoReplayScreenTest, TheSampleReplayLoadsWithoutWarnings) {
    const char* views[] = {
        "BigTwoReplayScreen { anchors.fill: parent; sample: true }",
        "BigTwoReplayScreen { anchors.fill: parent; sample: true; startFrame: 1000 }",
        "BigTwoReplayGallery { anchors.fill: parent }",
    };
    for (const char* view : views) {
        warnings.clear();
        QQuickItem* screen = load(QString::fromUtf8(view));
        ASSERT_NE(screen, nullptr) << view;
        EXPECT_TRUE(warnings.isEmpty()) << view << ":\n" << warningText();
    }
}

TEST_F(BigTwoReplayScreenTest, ShowsTheSampleAsTheModelReadsIt) {
    QQuickItem* screen = load(QStringLiteral("BigTwoReplayScreen { anchors.fill: parent; sample: true }"));
    ASSERT_NE(screen, nullptr);
    BigTwoReplayModel* model = modelOf(screen);
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->loaded());

    EXPECT_EQ(one(screen, QStringLiteral("replayTopBar"))->property("subtitle").toString(),
              QStringLiteral("Replay · Round 1 of 3"));
    const auto rounds = named(screen, QStringLiteral("roundButton"));
    ASSERT_EQ(rounds.size(), 3);
    EXPECT_EQ(rounds[0]->property("text").toString(), QStringLiteral("1"));
    EXPECT_TRUE(rounds[0]->property("selected").toBool());
    EXPECT_FALSE(rounds[2]->property("selected").toBool());
    QQuickItem* bar = one(screen, QStringLiteral("trickBar"));
    ASSERT_NE(bar, nullptr);
    // The bar counts trick boundaries from 0, so 30 of them give an upper end of 29.
    EXPECT_EQ(bar->property("to").toDouble(), model->boundaryCount() - 1);
    EXPECT_EQ(one(screen, QStringLiteral("eventLine"))->property("text").toString(), model->eventLine());
    EXPECT_EQ(named(screen, QStringLiteral("seatName")).size(), 4);

    // The third round's button shows its first deal; the subtitle follows.
    click(rounds[2]);
    EXPECT_EQ(model->index(), static_cast<int>(model->player()->roundStarts()[2]));
    EXPECT_TRUE(rounds[2]->property("selected").toBool());
    EXPECT_EQ(one(screen, QStringLiteral("replayTopBar"))->property("subtitle").toString(),
              QStringLiteral("Replay · Round 3 of 3"));

    // Play turns into pause; the loop runs on the scheduler.
    QQuickItem* play = one(screen, QStringLiteral("playPause"));
    EXPECT_EQ(play->property("text").toString(), QStringLiteral("Play"));
    click(play);
    EXPECT_TRUE(model->playing());
    EXPECT_EQ(play->property("text").toString(), QStringLiteral("Pause"));
    const int from = model->index();
    // The third round's deal is on show, and a deal is held for 1.0 second at speed 1×, so this
    // step brings exactly one new frame.
    scheduler.advance(1.0);
    settle();
    EXPECT_EQ(model->index(), from + 1);
    // Moving the trick bar stops playback.
    bar->setProperty("value", 2);
    QMetaObject::invokeMethod(bar, "moved");
    settle();
    EXPECT_FALSE(model->playing());
    // The bar's value is a place in the boundary list, not a frame number: 2 leads to the frame
    // stored there.
    EXPECT_EQ(model->index(), static_cast<int>(model->player()->boundaries()[2]));

    // Speed reads 1×, 2×, 4×, 1×.
    QQuickItem* speed = one(screen, QStringLiteral("speedButton"));
    QStringList readings;
    // The text is read before each click, so the fourth reading shows the wrap back to 1× and the
    // loop leaves the speed at 2×.
    for (int i = 0; i < 4; ++i) {
        readings << speed->property("text").toString();
        click(speed);
    }
    EXPECT_EQ(readings, (QStringList{QStringLiteral("1×"), QStringLiteral("2×"), QStringLiteral("4×"),
                                     QStringLiteral("1×")}));

    // The face-up switch hides the other hands and says so.
    QQuickItem* faceUp = one(screen, QStringLiteral("faceUpSwitch"));
    // The text names what a click would do, not the present state: all hands are showing now.
    EXPECT_EQ(faceUp->property("text").toString(), QStringLiteral("Hide other hands"));
    EXPECT_EQ(one(screen, QStringLiteral("faceUpSymbol"))->property("name").toString(),
              QStringLiteral("eye.slash.fill"));
    click(faceUp);
    EXPECT_FALSE(model->showAll());
    EXPECT_EQ(faceUp->property("text").toString(), QStringLiteral("Show all hands"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(BigTwoReplayScreenTest, FewRoundsAndTricksKeepTheBarsUsable) {
    QQuickItem* screen = load(QStringLiteral("BigTwoReplayScreen { anchors.fill: parent; sample: true }"));
    ASSERT_NE(screen, nullptr);
    BigTwoReplayModel* model = modelOf(screen);
    zv::bigtwo::Replay log = zv::bigtwo::sampleReplay(3, 1);
    log.rounds[0].events.resize(1);  // the opening play only
    log.rounds[0].winner.reset();
    log.rounds[0].settlement.reset();
    ASSERT_TRUE(model->open(log));
    settle();
    EXPECT_FALSE(one(screen, QStringLiteral("roundButtons"))->isVisible());
    // The deal is the only boundary, as an opening play clears no table and wins nothing. The
    // count less one would give the bar an upper end of 0, no range at all, so it is held at 1.
    EXPECT_EQ(model->boundaryCount(), 1);
    EXPECT_EQ(one(screen, QStringLiteral("trickBar"))->property("to").toDouble(), 1.0);
    EXPECT_FALSE(one(screen, QStringLiteral("settlementPanel"))->isVisible());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(BigTwoReplayScreenTest, AFinishedRoundShowsItsSettlementAndBanner) {
    QQuickItem* screen = load(QStringLiteral("BigTwoReplayScreen { anchors.fill: parent; sample: true }"));
    ASSERT_NE(screen, nullptr);
    BigTwoReplayModel* model = modelOf(screen);
    // The frame before the second round's start is the first round's winning frame, the one that
    // carries the settlement: a start of 41 gives index 40.
    model->setIndex(static_cast<int>(model->player()->roundStarts()[1]) - 1);
    settle();
    EXPECT_TRUE(one(screen, QStringLiteral("settlementPanel"))->isVisible());
    EXPECT_TRUE(one(screen, QStringLiteral("winnerBanner"))->isVisible());
    const auto amounts = named(screen, QStringLiteral("settlementAmount"));
    ASSERT_EQ(amounts.size(), 4);
    const QVariantList rows = model->settlement();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(amounts[i]->property("text").toString(), rows[i].toMap().value(QStringLiteral("text")).toString());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(BigTwoReplayScreenTest, ADamagedOrMissingReplayIsRefusedWithItsMessage) {
    QQuickItem* screen = load(QStringLiteral("BigTwoReplayScreen { anchors.fill: parent; sample: true }"));
    ASSERT_NE(screen, nullptr);
    BigTwoReplayModel* model = modelOf(screen);
    // The test holds the screen as a plain QQuickItem, which has no closed member to point at, so
    // the signal is named as a string.
    QSignalSpy closed(screen, SIGNAL(closed()));
    zv::bigtwo::Replay log = zv::bigtwo::sampleReplay(7, 2);
    log.rounds[1].dealt[0].pop_back();
    EXPECT_FALSE(model->open(log));
    settle();
    QQuickItem* dialog = one(screen, QStringLiteral("problemDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->property("presented").toBool());
    EXPECT_EQ(dialog->property("message").toString(),
              BigTwoReplayModel::damageMessage(zv::bigtwo::ReplayDamage::badHands));
    // The sample was loaded before, but a refused log leaves no table on view behind the message.
    EXPECT_FALSE(one(screen, QStringLiteral("replayTable"))->isVisible());
    QMetaObject::invokeMethod(dialog, "dismissRequested");
    EXPECT_EQ(closed.count(), 1);

    // An id that no stored replay has.
    QQuickItem* missing = load(QStringLiteral(
        "BigTwoReplayScreen { anchors.fill: parent; replayId: \"0F0E0D0C-0B0A-4908-8706-050403020100\" }"));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(one(missing, QStringLiteral("problemDialog"))->property("message").toString(),
              QStringLiteral("This replay could not be found or read."));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(BigTwoReplayScreenTest, AStoredLogTooLargeOrWithTooManyEventsIsRefusedAsUnreadable) {
    // Files left in the application's replay folder by other hands: one past
    // the largest file the store reads, one holding an event more than a log
    // may hold. The screen opens each by its id, as the game history does.
    zv::ReplayStore& store = zv::ReplayStore::shared();
    // With an empty folder the paths below would point at the root of the file system.
    ASSERT_FALSE(store.folder().isEmpty());
    zv::bigtwo::Replay tooLarge = zv::bigtwo::sampleReplay(7, 1);
    tooLarge.id = "1F0E0D0C-0B0A-4908-8706-050403020101";
    // This field alone is as long as the largest file, so the JSON around it takes the file past
    // the limit.
    tooLarge.app = std::string(static_cast<std::size_t>(zv::kReplayMaxFileBytes), 'x');
    zv::bigtwo::Replay tooLong = zv::bigtwo::sampleReplay(7, 1);
    tooLong.id = "1F0E0D0C-0B0A-4908-8706-050403020102";
    tooLong.rounds[0].events.resize(zv::kReplayMaxEvents + 1, zv::bigtwo::ReplayEvent::makePass(0));
    for (const zv::bigtwo::Replay* log : {&tooLarge, &tooLong}) {
        // The name must be the one the store looks for: prefix, id and extension.
        const QString path = store.folder() + QStringLiteral("/bigtwo-") + QString::fromStdString(log->id) +
                             QStringLiteral(".json");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(*log->exportJson(false)));
        // Closed before the load, so that no text is still buffered when the screen reads the
        // file.
        file.close();

        QQuickItem* screen = load(QStringLiteral("BigTwoReplayScreen { anchors.fill: parent; replayId: \"%1\" }")
                                      .arg(QString::fromStdString(log->id)));
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(modelOf(screen)->loaded());
        QQuickItem* dialog = one(screen, QStringLiteral("problemDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->property("presented").toBool());
        EXPECT_EQ(dialog->property("message").toString(), QStringLiteral("This replay could not be found or read."));
        EXPECT_FALSE(one(screen, QStringLiteral("replayTable"))->isVisible());
        // The folder belongs to the shared store, so the file is not left for later tests to find.
        EXPECT_TRUE(QFile::remove(path));
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(BigTwoReplayScreenTest, LeavingWhilePlayingStopsPlaybackFirst) {
    QQuickItem* screen = load(QStringLiteral("BigTwoReplayScreen { anchors.fill: parent; sample: true }"));
    ASSERT_NE(screen, nullptr);
    BigTwoReplayModel* model = modelOf(screen);
    // Starts as true, so only a change signal that finds playback stopped can make the check at
    // the end pass.
    bool playingWhenClosed = true;
    QSignalSpy closed(screen, SIGNAL(closed()));
    QObject::connect(model, &BigTwoReplayModel::playingChanged, [&] { playingWhenClosed = model->playing(); });
    click(one(screen, QStringLiteral("playPause")));
    ASSERT_TRUE(model->playing());
    // The help sheet opens and closes without stopping playback.
    screen->setProperty("showHelp", true);
    settle();
    EXPECT_TRUE(model->playing());
    screen->setProperty("showHelp", false);
    settle();
    EXPECT_TRUE(model->playing());
    click(one(screen, QStringLiteral("leaveButton")));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(model->playing());
    EXPECT_FALSE(playingWhenClosed);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// The gallery renders in a real window. With ZVC_REPLAY_SHOT set to a file
// name the picture is also saved there (the screen's reference picture).
TEST_F(BigTwoReplayScreenTest, TheGalleryRendersInAWindow) {
    // The project's own pictures, as the application shows them.
    images = std::make_unique<zv::ImageCatalog>(QStringLiteral(ZVC_SOURCE_DIR "/resources/images"));
    // The assignment destroyed the former catalog, so the context must be given the new one before
    // anything loads.
    engine.rootContext()->setContextProperty(QStringLiteral("images"), images.get());
    zv::ui::installPictures(engine, *images, *icons);
    QQuickItem* gallery = load(QStringLiteral("BigTwoReplayGallery { anchors.fill: parent }"));
    ASSERT_NE(gallery, nullptr);
    auto* quickWindow = qobject_cast<QQuickWindow*>(window.get());
    ASSERT_NE(quickWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quickWindow));
    // The narration line fades to its new text before the picture is taken.
    BigTwoReplayModel* model = modelOf(gallery->property("screen").value<QQuickItem*>());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->index(), 64);
    QQuickItem* narration = one(gallery, QStringLiteral("statusText"));
    ASSERT_NE(narration, nullptr);
    // Both conditions are needed: before the fade begins the opacity is already 1 with the old
    // text. Waiting also runs the events that drive the fade.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return narration->opacity() == 1.0 && narration->property("text").toString() == model->eventLine();
    }));
    const QImage picture = quickWindow->grabWindow();
    ASSERT_FALSE(picture.isNull());
    // A grab is measured in device pixels: at a ratio of 2 it is 2200 × 1560, which comes back to
    // 1100 × 780.
    EXPECT_EQ(picture.size() / picture.devicePixelRatio(), QSize(1100, 780));
    const QByteArray path = qgetenv("ZVC_REPLAY_SHOT");
    if (!path.isEmpty()) {
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(path)));
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace
