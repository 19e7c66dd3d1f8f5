/*
 * Loads the Dou Dizhu table and replay screens from QML into a real window and checks what they
 * show and how their buttons act on the session. open() builds a table over a session and show()
 * any other item of the module; tests then look items up by object name and read their properties.
 * Game delays run on the manual clock, while fades and entrances run in real time, so some checks
 * wait with qWaitFor. Tests that go through several window sizes call close() before the next one,
 * because the screen must be gone before its session is replaced.
 */
#include "../session/DouDizhuFixture.h"
#include "../../../support/RunningWork.h"
#include "../../../support/ViewEngine.h"

#include "games/doudizhu/view/DouDizhuReplayModel.h"
#include "games/doudizhu/view/DouDizhuTableModel.h"
#include "games/doudizhu/view/DouDizhuViews.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "stores/PaletteObject.h"
#include "ui/kit/HandItem.h"
#include "ui/kit/HandModel.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace {

using zv::Card;
using zv::DouDizhuSession;
using zv::doudizhu::Phase;
using zv::ui::DouDizhuTableModel;

// The application's menu bar takes this much of the window's height.
constexpr int kMenuBar = 30;
// What a table has of the smallest, the default and a large window.
constexpr std::pair<int, int> kScreens[] = {{560, 720 - kMenuBar}, {1100, 780 - kMenuBar}, {1400, 900 - kMenuBar}};

// Searches depth first through the visual children, starting with the item itself, and returns the
// first match. A name that occurs several times therefore has to be looked up from a narrower
// starting item. A null start gives null, so a failed lookup can be passed on to another.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// A Dou Dizhu table screen in a real window, over a seeded solo session whose
// every delay runs on the manual clock.
struct DouDizhuTableView : zv::testing::DouDizhuFixture, zv::testing::ViewEngine {
    std::unique_ptr<DouDizhuSession> session;
    // Owns the whole QML tree. The three pointers below only borrow from it and are valid until
    // close() clears them.
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* table = nullptr;
    DouDizhuTableModel* model = nullptr;

    // DouDizhuFixture stands first among the bases, so it is fully built before ViewEngine takes
    // the settings. The types must be registered before a test loads QML that imports the module.
    DouDizhuTableView() : ViewEngine(settings) {
        zv::ui::registerKit();
        zv::ui::registerTable();
        zv::ui::registerDouDizhu();
    }

    // The screen goes before the session, since its QML holds a plain pointer to it.
    ~DouDizhuTableView() override {
        close();
        if (session) session->stop();
        session.reset();
    }

    // Takes down the window but leaves the session running, so a test can still inspect it and has
    // to stop it itself. Deferred deletions are sent explicitly because processEvents() alone may
    // leave objects given to deleteLater() waiting, and they could then outlive the session they
    // use. Calling it with nothing open does no harm.
    void close() {
        root.reset();
        window = nullptr;
        table = nullptr;
        model = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // `body` (one item of the DouDizhu module) filling a shown window; it
    // becomes `table`.
    void show(const QString& body, int width = 1100, int height = 780) {
        QQmlComponent component(&engine);
        // The body is filled in last, so a percent marker inside it cannot be taken for the width
        // or height. The shown property picks the holder's first child, which is why the body
        // should be one item. The model field stays null here; replay tests read the model from
        // the item's own property.
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.DouDizhu\n"
                                         "Window { width: %1; height: %2; visible: true\n"
                                         "  property Item shown: holder.children[0]\n"
                                         "  Item { id: holder; anchors.fill: parent; %3 }\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .arg(body)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/doudizhu-test/Shown.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        table = root->property("shown").value<QQuickItem*>();
        ASSERT_TRUE(table);
    }

    // Takes ownership of the session and loads a table screen over it. The old session is
    // destroyed by the first assignment, so an earlier screen must have been closed by then. An
    // ASSERT that fails in here leaves only this function, and the calling test runs on.
    void open(std::unique_ptr<DouDizhuSession> made, int width = 1100, int height = 780) {
        session = std::move(made);
        // Must be set before create(), because the binding session: testSession is evaluated while
        // the table is being built. The engine does not take ownership of the session.
        engine.rootContext()->setContextProperty(QStringLiteral("testSession"), session.get());
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.DouDizhu\n"
                                         "Window { width: %1; height: %2; visible: true\n"
                                         "  property alias table: t\n"
                                         "  DouDizhuTable { id: t; anchors.fill: parent; session: testSession }\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/doudizhu-test/Table.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        table = root->property("table").value<QQuickItem*>();
        ASSERT_TRUE(table);
        model = table->property("model").value<DouDizhuTableModel*>();
        ASSERT_TRUE(model);
    }

    QQuickItem* item(const QString& name) const { return findItem(table, name); }

    // Advances the clock by zero, so no game time passes, and then lets Qt deliver its queued
    // events. Call it after changing the session or an item and before reading what the screen
    // shows.
    void settle() {
        clock.advance(0);
        QCoreApplication::processEvents();
    }

    bool toHumanTurn() {
        // A settled round also ends the wait, so a round that finishes without another turn for
        // the person is noticed at once; the function then returns false.
        const bool reached = runUntil([this] { return session->isHumanTurn() || session->settlement().has_value(); });
        settle();
        return reached && session->isHumanTurn();
    }

    // Presses a button as its click would.
    void press(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        // Invoking the signal directly skips the mouse handling that would ignore a disabled
        // button, so this has to be checked by hand.
        ASSERT_TRUE(target->isEnabled()) << name.toStdString();
        QMetaObject::invokeMethod(target, "clicked");
        settle();
    }

    // Reads the text from the item on the screen and not from the model, so the binding between
    // them is tested as well.
    QString statusText() const { return item(QStringLiteral("statusLine"))->property("text").toString(); }

    // A guest at seat 0 while the landlord on its left, under a long name,
    // shows a ten-card straight, and the table announces the landlord.
    std::unique_ptr<DouDizhuSession> guestBeforeALongPlay() {
        auto port = std::make_shared<zv::CardGuestPort>();
        // The guest has no host to talk to, so whatever it sends is dropped.
        port->sendAction = [](const zv::Bytes&) {};
        DouDizhuSession::Options options;
        options.port = port;
        auto made = make(std::move(options));
        const std::vector<Card> straight = zv::doudizhu::testing::cards("3c 4c 5c 6c 7c 8c 9c Tc Jc Qc");
        std::array<std::vector<Card>, 3> fixed;
        fixed[1] = straight;
        // Seat 1 is the first to bid, and its 3 is the highest bid there is, so it becomes
        // landlord at once and has the lead. That lets the straight, the ten cards from 3 to Q, be
        // its opening play.
        auto game = *zv::doudizhu::DouDizhuGame::deal(zv::testing::stackedDeck(fixed), 1);
        game.bid(3);
        EXPECT_EQ(game.landlord, 1);
        EXPECT_TRUE(std::holds_alternative<zv::doudizhu::Combo>(game.play(straight)));
        zv::doudizhu::DouDizhuSnapshot snapshot;
        // The snapshot holds the game as seat 0 may see it and goes through the same encoding a
        // guest receives. The session thus reaches this position without a single turn being
        // played on the clock.
        snapshot.game = game.maskedForSeat(0, false);
        snapshot.names = {"Ann", "Bartholomew", "Konstantinos"};
        snapshot.scores = {0, 0, 0};
        snapshot.banner = zv::BannerInfo{"Bartholomew is the landlord", "crown.fill", zv::BannerInfo::Tint::gold};
        made->applySnapshot(*zv::doudizhu::encodeSnapshot(snapshot));
        return made;
    }

    std::string warningText() const { return warnings.join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(DouDizhuTableView, BidsPlaysAndFinishesARoundThroughTheButtonsWithoutWarnings) {
    for (const auto& size : {std::pair{1100, 780}, std::pair{560, 720}}) {
        SCOPED_TRACE(size.first);
        warnings.clear();
        scriptedComputers = true;
        decks.push_back(zv::testing::quietDeck());
        open(solo(), size.first, size.second);
        ASSERT_TRUE(session->isStarted()) << "the screen starts its table";
        ASSERT_TRUE(toHumanTurn());
        ASSERT_EQ(session->game().phase, Phase::bidding);
        EXPECT_TRUE(item(QStringLiteral("bidButtons"))->isVisible());
        EXPECT_EQ(statusText(), QStringLiteral("Bid 1, 2 or 3 to be the landlord, or pass"));

        press(QStringLiteral("bidButton3"));
        ASSERT_EQ(session->game().landlord, 0);
        ASSERT_TRUE(toHumanTurn());
        EXPECT_TRUE(item(QStringLiteral("actionButtons"))->isVisible());
        EXPECT_EQ(item(QStringLiteral("handView"))->property("cards").toList().size(), 20);
        EXPECT_EQ(statusText(), QStringLiteral("Your lead. Play anything."));
        EXPECT_FALSE(item(QStringLiteral("playButton"))->isEnabled());

        // Pick the lowest card the way the hand does, then play it.
        const auto hand = session->game().hands[0];
        const std::string lowest = *zv::ui::HandItem::idsForCards(std::vector<Card>{hand.front()}, hand).begin();
        // Set on the hand item and not on the model, so the check below proves that a selection
        // made in the view reaches the model.
        item(QStringLiteral("handView"))->setProperty("selected", QStringList{QString::fromStdString(lowest)});
        settle();
        EXPECT_EQ(model->selected(), QStringList{QString::fromStdString(lowest)});
        press(QStringLiteral("playButton"));
        // The landlord held 17 + 3 = 20 cards, and the single leaves 19.
        EXPECT_EQ(session->game().hands[0].size(), 19u);
        EXPECT_TRUE(model->selected().isEmpty());

        playOutAsHuman(*session, true);
        settle();
        ASSERT_TRUE(session->settlement().has_value());
        EXPECT_TRUE(item(QStringLiteral("roundPanel"))->property("shown").toBool());
        EXPECT_EQ(statusText(), QStringLiteral("Round over"));
        // The button appears with the panel's entrance, which runs in real time and not on the
        // manual clock.
        EXPECT_TRUE(QTest::qWaitFor([this] { return item(QStringLiteral("nextRoundButton"))->isVisible(); }));
        EXPECT_TRUE(warnings.isEmpty()) << warningText();
        close();
        EXPECT_FALSE(session->isStopped()) << "a table given to the screen is its creator's to stop";
        session->stop();
    }
}

// The person's hand stands whole in the window in one row, bidding with 17
// cards and as the landlord with 20, from the smallest window up; a large
// window gets larger cards. The sizes are the windows' less their menu bar.
// A table waiting for the person to bid runs no timer and, once its
// entrances have played, no animation; its turn clock is redrawn at most
// three times a second, on its beat.
TEST_F(DouDizhuTableView, AWaitingTableRunsNothingButItsClockAndThatOnItsBeat) {
    settings.setSoloClock(30);
    open(solo());
    ASSERT_TRUE(toHumanTurn());
    // The entrances need real time to finish. The manual clock stands still meanwhile, so the
    // person's turn cannot run out during the wait.
    EXPECT_TRUE(QTest::qWaitFor([this] { return zv::testing::runningWork(table).isEmpty(); }, 5000))
        << zv::testing::runningWork(table).join(QLatin1Char('\n')).toStdString();
    auto* bar = item(QStringLiteral("turnClock"))->property("model").value<QObject*>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->property("active").toBool());
    // The clock's model is known here only as a QObject, so its signal has to be named by string.
    QSignalSpy redraws(bar, SIGNAL(frameChanged()));
    // 300 steps of 0.02 make 6 s. At no more than three redraws a second that allows 6 × 3 = 18,
    // plus one for a beat that falls on the edge. Redrawing on every step would give 300, and
    // fewer than 6 would mean the clock hardly moves.
    for (int step = 0; step < 300; ++step) clock.advance(0.02);  // 6 s of the turn
    EXPECT_LE(redraws.count(), 6 * 3 + 1);
    EXPECT_GE(redraws.count(), 6);
    EXPECT_TRUE(zv::testing::runningWork(table).isEmpty()) << zv::testing::runningWork(table).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(DouDizhuTableView, TheHandFitsTheWindowAndGrowsWithIt) {
    std::map<int, double> landlordCard;
    for (const auto& size : kScreens) {
        SCOPED_TRACE(size.first);
        scriptedComputers = true;
        decks.push_back(zv::testing::quietDeck());
        open(solo(), size.first, size.second);
        const QRectF screen(0, 0, size.first, size.second);
        // An ASSERT that fails inside the lambda leaves only the lambda, so the test still goes on
        // to the next step.
        auto checkHand = [&](int cards) {
            QQuickItem* hand = item(QStringLiteral("handView"));
            ASSERT_TRUE(hand);
            auto* fan = hand->property("model").value<zv::ui::HandModel*>();
            ASSERT_TRUE(fan);
            ASSERT_EQ(fan->count(), cards);
            EXPECT_TRUE(screen.contains(hand->mapRectToScene(hand->boundingRect())));
            for (int i = 0; i < cards; ++i) {
                // The resting place is where a card ends up, so the check does not depend on how
                // far an entrance animation has come.
                const QRectF card = fan->restingRect(i);
                EXPECT_TRUE(screen.contains(hand->mapRectToScene(card))) << i;
                EXPECT_DOUBLE_EQ(card.top(), fan->restingRect(0).top()) << "one row; card " << i;
            }
        };
        ASSERT_TRUE(toHumanTurn());
        ASSERT_EQ(session->game().phase, Phase::bidding);
        checkHand(17);
        press(QStringLiteral("bidButton3"));
        ASSERT_TRUE(toHumanTurn());
        checkHand(20);
        // Read while the 20-card hand is on the screen, since close() destroys the item. The
        // widths of all three windows are compared after the loop.
        landlordCard[size.first] = item(QStringLiteral("handView"))->property("cardWidth").toDouble();
        close();
        session->stop();
    }
    // Both steps must hold, so the largest window's cards are more than 1.2 × 1.1 = 1.32 times as
    // wide as the smallest window's.
    EXPECT_GT(landlordCard[1100], 1.2 * landlordCard[560]);
    EXPECT_GT(landlordCard[1400], 1.1 * landlordCard[1100]);
}

// Where an item lies on the screen, leaving out its own scale (a banner or a
// play growing in).
QRectF placeOf(QQuickItem* item) {
    // Position and size are given in the parent's coordinates, before the item's own scale is
    // applied; mapping from the item itself would include that scale. Scales of the ancestors
    // still count. The item must have a parent.
    return item->parentItem()->mapRectToScene(QRectF(item->position(), item->size()));
}

// A ten-card play beside the landlord's plate, and the banner, leave both side
// seats' plates (name, role and card count) uncovered on every window size.
TEST_F(DouDizhuTableView, ALongPlayAndTheBannerKeepOffTheSeatPlates) {
    for (const auto& size : kScreens) {
        SCOPED_TRACE(size.first);
        open(guestBeforeALongPlay(), size.first, size.second);
        settle();
        QQuickItem* play = item(QStringLiteral("playArea1"));
        QQuickItem* banner = item(QStringLiteral("banner"));
        ASSERT_TRUE(play && banner);
        // An item without width intersects nothing, so the overlap checks below would pass without
        // testing anything. The banner has to be shown for the same reason.
        ASSERT_GT(play->width(), 0);
        ASSERT_TRUE(banner->property("shown").toBool());
        for (int seat = 1; seat < 3; ++seat) {
            QQuickItem* plate = item(QStringLiteral("seatPlate%1").arg(seat));
            ASSERT_TRUE(plate) << seat;
            EXPECT_FALSE(placeOf(play).intersects(placeOf(plate))) << "the play over seat " << seat;
            EXPECT_FALSE(placeOf(banner).intersects(placeOf(plate))) << "the banner over seat " << seat;
        }
        // In the 560 window the play's right edge may reach 280 at most.
        EXPECT_LE(placeOf(play).right(), size.first / 2.0) << "the play keeps to its half";
        EXPECT_TRUE(warnings.isEmpty()) << warningText();
        close();
        session->stop();
    }
}

TEST_F(DouDizhuTableView, AWatchedTableHasNoButtonsAndOffersOnlyTheMenu) {
    open(watched(), 560, 720);
    settle();
    // The rows must give up their height as well, not just hide their buttons, so that no empty
    // strip is left.
    EXPECT_EQ(item(QStringLiteral("buttonRows"))->height(), 0);
    ASSERT_TRUE(runUntil([this] { return session->settlement().has_value(); }));
    settle();
    EXPECT_TRUE(item(QStringLiteral("roundPanel"))->property("shown").toBool());
    // The panel fades in.
    EXPECT_TRUE(QTest::qWaitFor([this] { return item(QStringLiteral("menuButton"))->isVisible(); }));
    // Checked only after the menu button has appeared. Before that, the button would also be
    // invisible simply because the panel was still fading in.
    EXPECT_FALSE(item(QStringLiteral("nextRoundButton"))->isVisible());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// ---- The replay screen

TEST_F(DouDizhuTableView, TheReplayScreenShowsAReplayAsItsModelReadsIt) {
    for (const QSize size : {QSize(1100, 780), QSize(560, 720)}) {
        warnings.clear();
        show(QStringLiteral("DouDizhuReplayGallery { anchors.fill: parent }"), size.width(), size.height());
        // The gallery wraps the replay screen, so the model is reached through its screen
        // property, while item() still searches from the gallery down.
        auto* screen = table->property("screen").value<QQuickItem*>();
        ASSERT_NE(screen, nullptr);
        auto* replay = qobject_cast<zv::ui::DouDizhuReplayModel*>(screen->property("model").value<QObject*>());
        ASSERT_NE(replay, nullptr);
        ASSERT_TRUE(replay->loaded()) << replay->problem().toStdString();
        EXPECT_TRUE(warnings.isEmpty()) << warningText();

        // The deal: everyone's hand, the bottom face up, the bidding pill.
        replay->setIndex(0);
        settle();
        EXPECT_TRUE(item(QStringLiteral("bidPill"))->isVisible());
        EXPECT_FALSE(item(QStringLiteral("landlordPill"))->isVisible());
        EXPECT_EQ(item(QStringLiteral("eventLine"))->property("text").toString(), replay->eventLine());
        EXPECT_FALSE(item(QStringLiteral("bottomCards"))->property("faceDown").toBool());
        EXPECT_EQ(item(QStringLiteral("humanHand"))->property("cards").toList().size(), 17);
        EXPECT_FALSE(item(QStringLiteral("roundSummary"))->isVisible());
        // Hidden hands: the sides and the bottom turn face down, the human's stays up.
        QMetaObject::invokeMethod(item(QStringLiteral("faceUpSwitch")), "clicked");
        settle();
        EXPECT_FALSE(replay->showAll());
        EXPECT_TRUE(item(QStringLiteral("bottomCards"))->property("faceDown").toBool());
        EXPECT_FALSE(item(QStringLiteral("humanHand"))->property("faceDown").toBool());
        // Searched from the left seat, so that a side hand elsewhere on the screen cannot be found
        // in its place.
        EXPECT_TRUE(findItem(item(QStringLiteral("leftSeat")), QStringLiteral("sideHand"))->property("faceDown").toBool());

        // The end of the first deal: the summary, the capsule and the landlord's pill.
        const zv::doudizhu::ReplayPlayer& player = *replay->player();
        const int frames = static_cast<int>(player.frameCount());
        // Looks for the first frame that carries an outcome. The bound is tested before frameAt(),
        // so the search never reads past the last frame, and the ASSERT after it catches a replay
        // in which no round ends.
        int end = 0;
        while (end < frames && !player.frameAt(end).outcome) ++end;
        ASSERT_LT(end, frames);
        replay->setIndex(end);
        settle();
        EXPECT_TRUE(item(QStringLiteral("roundSummary"))->isVisible());
        EXPECT_TRUE(item(QStringLiteral("winnerCapsule"))->isVisible());
        EXPECT_TRUE(item(QStringLiteral("landlordPill"))->isVisible());
        EXPECT_EQ(item(QStringLiteral("summaryTitle"))->property("text").toString(), replay->summaryTitle());
        EXPECT_TRUE(item(QStringLiteral("roundButtons"))->isVisible());
        EXPECT_TRUE(warnings.isEmpty()) << warningText();
        close();
    }
}

TEST_F(DouDizhuTableView, TheReplayScreenRefusesAMissingReplayAndLeavesWhilePlayingStopsIt) {
    show(QStringLiteral("DouDizhuReplayScreen { anchors.fill: parent; replayId: \"0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3\" }"));
    auto* replay = qobject_cast<zv::ui::DouDizhuReplayModel*>(table->property("model").value<QObject*>());
    ASSERT_NE(replay, nullptr);
    EXPECT_FALSE(replay->loaded());
    EXPECT_EQ(replay->problem(), QStringLiteral("This replay could not be found or read."));
    EXPECT_TRUE(item(QStringLiteral("problemDialog"))->property("presented").toBool());
    EXPECT_FALSE(item(QStringLiteral("replayControls"))->isVisible());

    // Switches the same screen from the failed id to the sample. The same model must then load it
    // and the dialog must go away, without the screen being built again.
    table->setProperty("sample", true);
    settle();
    ASSERT_TRUE(replay->loaded());
    EXPECT_FALSE(item(QStringLiteral("problemDialog"))->property("presented").toBool());
    replay->togglePlay();
    ASSERT_TRUE(replay->playing());
    // The signal is declared in QML, so the spy names it by string. It has to listen before leave
    // is invoked, which must stop the playback and emit closed exactly once.
    QSignalSpy closed(table, SIGNAL(closed()));
    QMetaObject::invokeMethod(table, "leave");
    EXPECT_FALSE(replay->playing());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace
