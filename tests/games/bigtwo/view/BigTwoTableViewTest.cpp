/*
 * Tests the Big Two table screen from the outside: a table is opened in a window over a session,
 * driven by clicks, keys and property writes, and what its items show is compared with the
 * session's state. Two kinds of time run side by side, since game delays pass only when a test
 * advances the manual clock, while window exposure and most animations take real time. A test
 * therefore opens the table, runs the clock to seat 0's turn, acts, and settles before it reads
 * anything. Items are found by object name, so those names in the QML are part of what the tests
 * rely on. Some checks need no window and ask the model directly.
 */
#include "../session/BigTwoFixture.h"
#include "../../../support/AccessibleTree.h"
#include "../../../support/RunningWork.h"
#include "../../../support/SteppedAnimations.h"
#include "../../../support/ViewEngine.h"

#include "games/bigtwo/view/BigTwoTableModel.h"
#include "games/bigtwo/view/BigTwoViews.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "ui/kit/PictureProvider.h"
#include "stores/PaletteObject.h"
#include "ui/kit/HandItem.h"
#include "ui/kit/HandModel.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QAccessible>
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

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

using zv::BigTwoSession;
using zv::Card;
using zv::ui::BigTwoTableModel;

// The application's menu bar takes this much of the window's height.
constexpr int kMenuBar = 30;
// What a table has of the smallest, the default and a large window.
constexpr std::pair<int, int> kScreens[] = {{560, 720 - kMenuBar}, {1100, 780 - kMenuBar}, {1400, 900 - kMenuBar}};

// Searches depth first through the visual children and returns the first match. A null start gives
// null, so a lookup can begin from the result of a failed cast. Objects that are not visual
// children, such as the rules sheet, have to be found with findChild instead.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// The ids are worked out within a hand, so pass the hand the screen is showing. The result is
// compared as a list, which makes its order count too.
QStringList idsOf(const std::vector<Card>& cards, const std::vector<Card>& hand) {
    QStringList out;
    for (const std::string& id : zv::ui::HandItem::idsForCards(cards, hand)) out.append(QString::fromStdString(id));
    return out;
}

// A Big Two table screen in a real window, over a seeded solo session whose
// every delay runs on the manual clock.
struct BigTwoTableView : zv::testing::BigTwoFixture, zv::testing::ViewEngine {
    // Owned here and not by the screen: close() leaves it alive, so a test can still question the
    // session after its window has gone.
    std::unique_ptr<BigTwoSession> session;
    // Owns the window and everything in it. The three raw pointers below point into that tree and
    // are valid only from open() to close().
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* table = nullptr;
    BigTwoTableModel* model = nullptr;

    // BigTwoFixture is the first base and so is built first, which is why settings can already be
    // handed to ViewEngine. The types have to be registered before open() loads QML that imports
    // them.
    BigTwoTableView() : ViewEngine(settings) {
        zv::ui::registerKit();
        zv::ui::registerTable();
        zv::ui::registerBigTwo();
    }

    // The screen goes before the session it is bound to, and both go before the fixture's own
    // members, such as the clock they run on.
    ~BigTwoTableView() override {
        close();
        session.reset();
    }

    // Removes the screen and lets everything it left behind go first.
    void close() {
        // Harmless when nothing is open, so loops call it ahead of their first open() too. Objects
        // released with deleteLater get their DeferredDelete events sent explicitly, because
        // processEvents alone does not deliver them here.
        root.reset();
        window = nullptr;
        table = nullptr;
        model = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Without a session a seeded solo table is used. Call close() before opening again: the
    // assignment below destroys the previous session, and a screen still open would be bound to
    // it. The ASSERT macros need a void function, and a failure ends this helper only.
    void open(std::unique_ptr<BigTwoSession> made = nullptr, int width = 1100, int height = 780) {
        session = made ? std::move(made) : solo();
        engine.rootContext()->setContextProperty(QStringLiteral("testSession"), session.get());
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.BigTwo\n"
                                         "Window { width: %1; height: %2; visible: true\n"
                                         "  property alias table: t\n"
                                         "  BigTwoTable { id: t; anchors.fill: parent; session: testSession }\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/bigtwo-test/Table.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        // Positions and mouse events mean something only once the window is really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        table = root->property("table").value<QQuickItem*>();
        ASSERT_TRUE(table);
        model = table->property("model").value<BigTwoTableModel*>();
        ASSERT_TRUE(model);
    }

    QQuickItem* item(const char* name) const { return findItem(table, QString::fromLatin1(name)); }

    // Lets bindings and queued steps settle; the manual clock does not move.
    void settle() {
        // The order matters: steps due on the manual clock run first, then the events they posted
        // are delivered.
        clock.advance(0);
        QCoreApplication::processEvents();
    }

    // Sends a real mouse click to the centre of the item, so whatever lies on top there receives
    // it and a disabled button does not react. Use press() when the button may still be moving or
    // growing.
    void click(const char* name) {
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        settle();
    }

    // The end of the round stops the run as well, so a round that finishes before seat 0 acts
    // again gives false instead of running on.
    bool toHumanTurn() {
        const bool reached = runUntil([this] { return session->isHumanTurn() || session->settlement().has_value(); });
        settle();
        return reached && session->isHumanTurn();
    }

    // Presses a button as its click would, whatever its entrance animation is doing.
    void press(const char* name) {
        // The clicked signal is raised directly, without hit testing or the button's own enabled
        // check, so the enabled state is asserted here first.
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name;
        ASSERT_TRUE(target->isEnabled()) << name;
        QMetaObject::invokeMethod(target, "clicked");
        settle();
    }

    QString statusText() const { return item("statusLine")->property("text").toString(); }

    // A guest that mirrors a hosted table from one snapshot: seated at the
    // seat that leads the first play, or only watching. Its actions go to
    // `sent`.
    std::unique_ptr<BigTwoSession> guest(bool watching) {
        // The port captures the fixture, and each action the guest sends is appended to sent,
        // where a test can count it.
        auto port = std::make_shared<zv::CardGuestPort>();
        port->sendAction = [this](const zv::Bytes& bytes) { sent.push_back(bytes); };
        BigTwoSession::Options options;
        options.port = port;
        auto made = make(std::move(options));
        const auto table = solo();
        zv::bigtwo::BigTwoSnapshot snapshot;
        // A seated guest gets the view of the seat to move, so its turn is open straight away. The
        // solo table is only a source for this view and is dropped when the function returns.
        snapshot.game = watching ? table->game().guestView(0, true) : table->game().guestView(table->game().turn, false);
        snapshot.names = {"Ann", "Bo", "Cy", "Di"};
        snapshot.scores = {0, 0, 0, 0};
        snapshot.round = 1;
        if (watching) snapshot.watching = true;
        made->applySnapshot(*zv::bigtwo::encodeSnapshot(snapshot));
        return made;
    }
    // Collects over the whole test, so a test that opens several guests clears it in between. The
    // destructor's body drops the session before this member is destroyed, so the port never
    // writes to a dead vector.
    std::vector<zv::Bytes> sent;

    // A guest seated at seat 0 in the middle of a round: every other seat,
    // under a long name, shows a five-card play, and the table announces a
    // four of a kind.
    std::unique_ptr<BigTwoSession> busyGuest() {
        auto port = std::make_shared<zv::CardGuestPort>();
        port->sendAction = [this](const zv::Bytes& bytes) { sent.push_back(bytes); };
        BigTwoSession::Options options;
        options.port = port;
        auto made = make(std::move(options));
        zv::bigtwo::BigTwoSnapshot snapshot;
        snapshot.game = solo()->game().guestView(0, false);
        auto& game = snapshot.game;
        // Indexed by seat; seat 0 has no play, and the loop starts at 1. Each text must form a
        // valid five-card combination, because the result of combo() is dereferenced unchecked.
        // The cards are not taken out of any hand, as only the layout matters here.
        const char* plays[] = {nullptr, "3c 4d 5h 6s 7c", "9c 9d 9h 9s 4c", "Jh Qh Kh Ah 2h"};
        for (int seat = 1; seat < 4; ++seat) {
            std::vector<Card> cards;
            for (const QString& code : QString::fromLatin1(plays[seat]).split(QLatin1Char(' ')))
                cards.push_back(*Card::parse(code.toStdString()));
            game.shown[static_cast<std::size_t>(seat)] = *zv::bigtwo::combo(cards);
        }
        // These fields have to agree with each other: three plays were made, the last by seat 3,
        // so its play is the lead and the turn is back at seat 0.
        game.isFirstPlay = false;
        game.plays = 3;
        game.lead = game.shown[3];
        game.leadPlayer = 3;
        game.turn = 0;
        snapshot.names = {"Ann", "Bartholomew", "Maximiliane", "Konstantinos"};
        snapshot.scores = {0, 0, 0, 0};
        snapshot.round = 1;
        snapshot.banner = zv::BannerInfo{"Four of a kind!", "sparkles", zv::BannerInfo::Tint::gold};
        made->applySnapshot(*zv::bigtwo::encodeSnapshot(snapshot));
        return made;
    }

    std::string warningText() const { return warnings.join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(BigTwoTableView, LoadsAndPlaysARoundWithoutWarnings) {
    for (const auto& size : {std::pair{1100, 780}, std::pair{1400, 900}, std::pair{560, 720}}) {
        // Warnings pile up across the sizes, so they are emptied here to tie a failure to the size
        // it is reported with.
        warnings.clear();
        open(nullptr, size.first, size.second);
        ASSERT_TRUE(session->isStarted()) << "the screen starts its table";
        ASSERT_TRUE(toHumanTurn());
        EXPECT_TRUE(item("handView")->isVisible());
        EXPECT_EQ(item("handView")->property("cards").toList().size(),
                  static_cast<qsizetype>(session->game().hands[0].size()));
        playOutAsHuman(*session);
        settle();
        ASSERT_TRUE(session->settlement().has_value());
        EXPECT_TRUE(item("roundResult")->property("shown").toBool());
        EXPECT_TRUE(warnings.isEmpty()) << size.first << "x" << size.second << ":\n" << warningText();
        // Closing drops the screen but not the session, which makes the check after it meaningful.
        close();
        EXPECT_FALSE(session->isStopped()) << "a table given to the screen is its creator's to stop";
    }
}

// The person's hand of 13 stands whole in the window in one row from the
// smallest window up, and a large window gets larger cards. The sizes are
// the windows' less their menu bar.
TEST_F(BigTwoTableView, TheHandFitsTheWindowAndGrowsWithIt) {
    // Keyed by window width and filled in the loop, because the growth can be compared only after
    // every size has been opened.
    std::map<int, double> cardWidth;
    for (const auto& size : kScreens) {
        SCOPED_TRACE(size.first);
        close();
        open(nullptr, size.first, size.second);
        ASSERT_TRUE(toHumanTurn());
        QQuickItem* hand = item("handView");
        auto* fan = hand->property("model").value<zv::ui::HandModel*>();
        ASSERT_TRUE(fan);
        // Seat 0 has not played before its first turn, so the full 13 cards are there, the hardest
        // case for the width.
        ASSERT_EQ(fan->count(), 13);
        const QRectF screen(0, 0, size.first, size.second);
        // Both rectangles are in scene coordinates. Touching the window's edge still counts as
        // inside.
        EXPECT_TRUE(screen.contains(hand->mapRectToScene(hand->boundingRect())));
        for (int i = 0; i < fan->count(); ++i) {
            // Each card's slot is asked of the model and mapped to the scene. Comparing every top
            // with card 0's makes a hand that wraps into a second row fail, even if it still fits
            // the window.
            EXPECT_TRUE(screen.contains(hand->mapRectToScene(fan->restingRect(i)))) << i;
            EXPECT_DOUBLE_EQ(fan->restingRect(i).top(), fan->restingRect(0).top()) << "one row; card " << i;
        }
        cardWidth[size.first] = hand->property("cardWidth").toDouble();
    }
    // Growth has to be visible, not just more than zero: a card 70 wide at 560 needs more than
    // 73.5 at 1100, and one 80 wide there needs more than 92 at 1400.
    EXPECT_GT(cardWidth[1100], 1.05 * cardWidth[560]);
    EXPECT_GT(cardWidth[1400], 1.15 * cardWidth[1100]);
}

// Where an item lies on the screen, leaving out its own scale (a banner or a
// play growing in).
QRectF placeOf(QQuickItem* item) {
    // Maps the item's position and size through its parent, which skips the item's own scale but
    // keeps that of its ancestors. The item must have a parent.
    return item->parentItem()->mapRectToScene(QRectF(item->position(), item->size()));
}

// Five-card plays under long names and a banner, on every window size: no
// play and no banner lies over a seat's plate (its name and card count).
TEST_F(BigTwoTableView, PlaysAndTheBannerKeepOffTheSeatPlates) {
    for (const auto& size : kScreens) {
        SCOPED_TRACE(size.first);
        close();
        open(busyGuest(), size.first, size.second);
        settle();
        QQuickItem* banner = item("banner");
        ASSERT_TRUE(banner && banner->property("shown").toBool());
        for (int seat = 1; seat < 4; ++seat) {
            // Three plates are checked against three plays, nine pairs for each window, and a
            // seat's own play counts too: it may not cover its own plate either. Rectangles that
            // only share an edge do not intersect.
            QQuickItem* plate = item(QStringLiteral("seatPlate%1").arg(seat).toLatin1().constData());
            ASSERT_TRUE(plate) << seat;
            const QRectF plateBox = placeOf(plate);
            EXPECT_FALSE(placeOf(banner).intersects(plateBox)) << "banner over seat " << seat;
            for (int other = 1; other < 4; ++other) {
                QQuickItem* play = item(QStringLiteral("shownPlay%1").arg(other).toLatin1().constData());
                // An empty play would intersect nothing and let the check pass for no reason, so
                // each play must have a width first.
                ASSERT_TRUE(play && play->width() > 0) << other;
                EXPECT_FALSE(placeOf(play).intersects(plateBox)) << "play of seat " << other << " over seat " << seat;
            }
        }
        EXPECT_TRUE(warnings.isEmpty()) << warningText();
    }
}

// Goes through seat 0's first turn and then its next one: the card chosen by the guide, an emptied
// selection, two refusals, an accepted play and a hint. It depends on the deal, in which seat 0
// holds the 3 of clubs.
TEST_F(BigTwoTableView, SelectionAndTheActionBarReachTheSession) {
    open();
    ASSERT_TRUE(toHumanTurn());
    // A copy, not a reference: it is still the hand as dealt when its size is compared after the
    // play.
    const auto hand = session->game().hands[0];
    ASSERT_TRUE(session->game().isFirstPlay) << "seat 0 of this deal holds the 3 of clubs";
    const Card threeOfClubs{3, zv::Suit::clubs};
    const QString single = QString::fromStdString(zv::bigtwo::combo(std::vector<Card>{threeOfClubs})->describe());
    // The guide picks the card every first play must hold.
    EXPECT_EQ(model->selected(), idsOf({threeOfClubs}, hand));
    EXPECT_EQ(statusText(), single);
    EXPECT_FALSE(item("passButton")->isEnabled()) << "a leader cannot pass";
    click("clearButton");
    EXPECT_TRUE(model->selected().isEmpty());
    EXPECT_EQ(statusText(), QStringLiteral("These cards must be played. They are selected for you."));
    EXPECT_FALSE(item("playButton")->isEnabled()) << "nothing selected";
    EXPECT_DOUBLE_EQ(item("clearButton")->property("dim").toDouble(), 0.4);

    // Refused selections stay selected and show why, in the warning look.
    std::vector<Card> notThree;
    // Keeps the hand's order, so the rows below can take cards from its two ends.
    for (const Card& c : hand)
        if (!(c == threeOfClubs)) notThree.push_back(c);
    // The second row lacks the 3 of clubs as well, yet expects the message about the combination:
    // whether the cards make a play at all is judged before the rule for the first play.
    const struct {
        const char* what;
        std::vector<Card> cards;
        const char* reason;
    } refusals[] = {
        {"a single without the 3 of clubs", {notThree.back()}, "The first play must include the 3 of clubs."},
        {"no combination", {notThree[0], notThree[1], notThree.back()},
         "Those cards do not make a play. Try a single, pair, three, or five cards."},
    };
    for (const auto& row : refusals) {
        const QStringList ids = idsOf(row.cards, hand);
        // Written to the hand item and read back from the model, so this also checks that a
        // selection made in the hand reaches the model.
        item("handView")->setProperty("selected", ids);
        settle();
        EXPECT_EQ(model->selected(), ids) << row.what;
        // Play is disabled only for an empty selection. For cards that break a rule it stays
        // enabled and merely dimmed to 0.5, so that pressing it can show the reason.
        EXPECT_TRUE(item("playButton")->isEnabled()) << row.what;
        EXPECT_DOUBLE_EQ(item("playButton")->property("dim").toDouble(), 0.5) << row.what;
        click("playButton");
        EXPECT_EQ(statusText(), QString::fromLatin1(row.reason)) << row.what;
        EXPECT_TRUE(item("statusLine")->property("warning").toBool()) << row.what;
        EXPECT_EQ(model->selected(), ids) << row.what << ": the selection stays";
        EXPECT_EQ(session->game().plays, 0) << row.what;
    }

    // The 3 of clubs alone, picked through the hand and played with Play.
    item("handView")->setProperty("selected", idsOf({threeOfClubs}, hand));
    settle();
    EXPECT_TRUE(model->selectionPlayable()) << model->selected().join(QLatin1Char(' ')).toStdString();
    EXPECT_DOUBLE_EQ(item("playButton")->property("dim").toDouble(), 1.0);
    click("playButton");
    EXPECT_EQ(session->game().plays, 1);
    // One card fewer than the copy taken at the start: only the single left the hand.
    EXPECT_EQ(session->game().hands[0].size(), hand.size() - 1);
    ASSERT_TRUE(session->game().shown[0].has_value());
    EXPECT_EQ(session->game().shown[0]->cards, std::vector<Card>{threeOfClubs});
    EXPECT_TRUE(model->selected().isEmpty()) << "an accepted play empties the selection";
    EXPECT_FALSE(item("hintButton")->isEnabled()) << "the next seat is to act";

    // Hint picks a play the rules accept on the next turn of seat 0.
    ASSERT_TRUE(toHumanTurn());
    click("hintButton");
    const std::vector<Card> hinted = model->selectedCardList();
    // A hint may also advise passing and then selects nothing. Both outcomes are valid for the
    // deal, so each has its own check.
    if (hinted.empty()) {
        EXPECT_EQ(statusText(), QStringLiteral("A sharp player would pass here."));
        click("passButton");
        EXPECT_TRUE(session->game().passed[0]);
    } else {
        // Taken before the click as a plain count, because the game behind it changes with the
        // play.
        const auto plays = session->game().plays;
        click("playButton");
        EXPECT_EQ(session->game().plays, plays + 1);
    }
}

// A table waiting for the person runs no timer and, once its entrances have
// played, no animation; its turn clock is redrawn only when the bar, the
// seconds or the blink change, at most three times a second. While a
// computer player thinks, its seat's ring holds still too.
TEST_F(BigTwoTableView, AWaitingTableRunsNothingButItsClockAndThatOnItsBeat) {
    // Set before the table opens, so the first turn already has a clock of 30 seconds.
    settings.setSoloClock(30);
    open();
    ASSERT_TRUE(toHumanTurn());
    // The entrances run on the window's own clock.
    EXPECT_TRUE(QTest::qWaitFor([this] { return zv::testing::runningWork(table).isEmpty(); }, 5000))
        << zv::testing::runningWork(table).join(QLatin1Char('\n')).toStdString();

    auto* bar = item("turnClock")->property("model").value<QObject*>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->property("active").toBool());
    // The number of redraws depends on how long the bar is drawn, so a bar without a length would
    // make the counts below worthless.
    EXPECT_GT(bar->property("length").toDouble(), 100) << "the bar knows its drawn length";
    // The bar is known here only as a QObject, so the signal is named as text.
    QSignalSpy redraws(bar, SIGNAL(frameChanged()));
    // 300 steps of 0.02 s make 6 s. Steps this fine imitate frames: a clock redrawn on each of
    // them would reach 300 instead of the 19 allowed below.
    for (int step = 0; step < 300; ++step) clock.advance(0.02);  // 6 s of the turn
    // At most three redraws a second gives 6 * 3 = 18, plus one for a beat on the edge. The lower
    // bound of 6, one a second, makes sure the clock moves at all.
    EXPECT_LE(redraws.count(), 6 * 3 + 1);
    EXPECT_GE(redraws.count(), 6);
    EXPECT_TRUE(zv::testing::runningWork(table).isEmpty()) << zv::testing::runningWork(table).join(QLatin1Char('\n')).toStdString();

    // The person plays; the next seat, a computer player, thinks on the manual clock.
    const auto plays = session->game().legalPlays();
    ASSERT_FALSE(plays.empty());
    // playSelected returns a reason when it refuses, so an empty result means the play was
    // accepted.
    ASSERT_FALSE(session->playSelected(plays.back().cards).has_value());
    settle();
    const int thinking = session->game().turn;
    ASSERT_NE(thinking, 0);
    QQuickItem* plate = item(QStringLiteral("seatPlate%1").arg(thinking).toLatin1().constData());
    ASSERT_TRUE(plate);
    EXPECT_TRUE(plate->property("isTurn").toBool());
    // Timers must be gone at once, while animations started by the play get up to 5 s of real time
    // to finish.
    EXPECT_TRUE(zv::testing::runningTimers(table).isEmpty())
        << zv::testing::runningTimers(table).join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(bar->property("active").toBool());
    EXPECT_TRUE(QTest::qWaitFor([this] { return zv::testing::runningWork(table).isEmpty(); }, 5000))
        << zv::testing::runningWork(table).join(QLatin1Char('\n')).toStdString();
    // A ring that pulses would be caught at some partial opacity; full alpha shows that it holds
    // still.
    const QColor ring = findItem(plate, QStringLiteral("avatar"))->property("ring").value<QColor>();
    EXPECT_DOUBLE_EQ(ring.alphaF(), 1.0) << "the ring stands at full strength";
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Opens the dialog three times, leaves it in three ways and counts the exit requests. Only the
// leave button may raise one.
TEST_F(BigTwoTableView, LeaveDialogAsksFirstAndLeavesOnlyOnLeaveGame) {
    open();
    QSignalSpy exits(table, SIGNAL(exitRequested()));
    QQuickItem* dialog = item("leaveDialog");
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->property("presented").toBool());

    const struct {
        // A running total, since the spy is not emptied between rows: still 0 after the first two
        // ways out, and 1 after the last.
        const char* button;
        int exitsAfter;
    } rows[] = {{"keepPlayingButton", 0}, {"backdrop", 0}, {"leaveGameButton", 1}};
    for (const auto& row : rows) {
        click("leaveButton");
        ASSERT_TRUE(dialog->property("presented").toBool()) << row.button;
        EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Leave this game?"));
        EXPECT_EQ(dialog->property("message").toString(), QStringLiteral("The running score will be lost."));
        // The backdrop has no button to press, so the dialog is asked to dismiss itself.
        if (QString::fromLatin1(row.button) == QLatin1String("backdrop")) {
            QMetaObject::invokeMethod(dialog, "requestDismiss");
            settle();
        } else {
            press(row.button);
        }
        QCoreApplication::processEvents();
        // The flag has to fall back each time, or the next row's click on the leave button could
        // not present the dialog again.
        EXPECT_FALSE(table->property("confirmExit").toBool()) << row.button;
        EXPECT_EQ(exits.count(), row.exitsAfter) << row.button;
    }
    EXPECT_FALSE(session->isStopped()) << "the creator removes the screen; leaving alone stops nothing";
}

// The message depends on the kind of table, which the options decide: a table setup makes a host,
// a port makes a guest, and default options give a solo game. No window is opened; the model is
// asked directly.
TEST_F(BigTwoTableView, LeaveMessageNamesWhatLeavingDoes) {
    zv::CardTableSetup setup;
    setup.names = {"Ann", "Bo", "Cy", "Di"};
    setup.kinds = {zv::CardSeatKind::local(), zv::CardSeatKind::bot(), zv::CardSeatKind::bot(), zv::CardSeatKind::bot()};
    BigTwoSession::Options host;
    host.table = setup;
    BigTwoSession::Options guest;
    guest.port = std::make_shared<zv::CardGuestPort>();
    BigTwoSession::Options watch;
    watch.watch = true;
    const struct {
        const char* table;
        BigTwoSession::Options options;
        const char* message;
    } rows[] = {
        {"solo", {}, "The running score will be lost."},
        {"watched", watch, "The running score will be lost."},
        {"host", host, "The table closes for everyone."},
        {"guest", guest, "A computer player takes your seat."},
    };
    for (const auto& row : rows) {
        auto made = make(row.options);
        // Declared after the session, so the model is destroyed first and never outlives the
        // session it was given.
        BigTwoTableModel tableModel(clock);
        tableModel.setSession(made.get());
        EXPECT_EQ(tableModel.leaveMessage(), QString::fromLatin1(row.message)) << row.table;
    }
}

// Plays two rounds in one window. The first checks the result card against the session and goes on
// to a new deal; the second leaves from the result by the menu button.
TEST_F(BigTwoTableView, ResultCardShowsTheSettlementAndDealsOnNextRound) {
    open();
    playOutAsHuman(*session);
    settle();
    ASSERT_TRUE(session->settlement().has_value());
    QQuickItem* result = item("roundResult");
    ASSERT_TRUE(result->property("shown").toBool());
    EXPECT_EQ(statusText(), QStringLiteral("Round over"));
    EXPECT_FALSE(item("handView")->property("interactive").toBool());

    const auto& game = session->game();
    // Copied out, as is the text below, because the next round replaces the game's state. Who wins
    // depends on the deal, so both wordings are covered.
    const std::int64_t winner = *game.winner;
    const QString winnerLine = findItem(result, QStringLiteral("winnerLine"))->property("text").toString();
    if (winner == 0) {
        EXPECT_EQ(winnerLine, QStringLiteral("You went out first!"));
    } else {
        EXPECT_EQ(winnerLine, QString::fromStdString(session->names()[static_cast<std::size_t>(winner)]) +
                                  QStringLiteral(" went out first"));
    }
    for (int seat = 0; seat < 4; ++seat) {
        QQuickItem* row = findItem(result, QStringLiteral("scoreRow%1").arg(seat));
        ASSERT_TRUE(row) << seat;
        const auto s = static_cast<std::size_t>(seat);
        // The delta is the change from this round and the total is the running score after it, so
        // the two come from different places in the session.
        EXPECT_EQ(row->property("delta").toLongLong(), (*session->settlement())[s]) << seat;
        EXPECT_EQ(row->property("total").toLongLong(), session->scores()[s]) << seat;
        EXPECT_EQ(row->property("highlight").toBool(), seat == winner) << seat;
        // Built with the model's own label function, so the winner, with no cards left, must read
        // "out".
        EXPECT_EQ(row->property("detail").toString(),
                  BigTwoTableModel::cardsLeftLabel(static_cast<int>(game.hands[s].size())))
            << seat;
        EXPECT_EQ(row->property("name").toString(),
                  seat == 0 ? QStringLiteral("You") : QString::fromStdString(session->names()[s]))
            << seat;
    }
    // Dealing again has to clear the settlement, hide the card, count up to round 2 and fill the
    // hand to 13.
    press("nextRoundButton");
    EXPECT_FALSE(session->settlement().has_value());
    EXPECT_EQ(session->round(), 2);
    EXPECT_FALSE(result->property("shown").toBool());
    EXPECT_EQ(session->game().hands[0].size(), 13u);

    // "Menu" on a result leaves at once, without the dialog.
    playOutAsHuman(*session);
    settle();
    ASSERT_TRUE(result->property("shown").toBool());
    // Created only now, so it counts nothing but the exit asked for from this second result.
    QSignalSpy exits(table, SIGNAL(exitRequested()));
    press("menuButton");
    EXPECT_EQ(exits.count(), 1);
    EXPECT_FALSE(item("leaveDialog")->property("presented").toBool());
}

// First searches for a position in which seat 0 must pass, then checks both sides of the delay
// before the automatic pass.
TEST_F(BigTwoTableView, AutomaticPassComesOnceAfterTheDelay) {
    // Seat 0 plays its strongest legal play each turn until it faces a lead
    // it cannot beat; some deal among these gets there.
    bool found = false;
    // Up to 33 deals, seeds 7 to 39, are tried, each in a new window. The search stops at the
    // first that fits, and the assertion after it fails if none does.
    for (std::uint64_t seed = 7; seed < 40 && !found; ++seed) {
        close();
        open(solo(false, seed));
        for (int turn = 0; turn < 60; ++turn) {
            // False also means that the round ended before such a lead came up; the next seed is
            // then tried.
            if (!toHumanTurn()) break;
            if (model->mustPass()) {
                found = true;
                break;
            }
            const auto plays = session->game().legalPlays();
            ASSERT_FALSE(plays.empty());
            ASSERT_FALSE(session->playSelected(plays.back().cards).has_value());
        }
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(statusText(), QStringLiteral("No play beats that. Passing for you\u2026"));
    EXPECT_TRUE(item("passButton")->property("selected").toBool());
    // Noted before time moves on: if the count is the same afterwards, the turn ended by a pass
    // and not by a play.
    const auto plays = session->game().plays;
    ASSERT_TRUE(model->autoPassPending());
    // With a delay of 1.3 s this reaches 1.29 s, when the turn must still be open. The next step
    // of 0.02 s goes to 1.31 s, just past the limit.
    clock.advance(BigTwoTableModel::kAutoPassSeconds - 0.01);
    EXPECT_TRUE(session->isHumanTurn()) << "not before 1.3 s";
    clock.advance(0.02);
    // Passed: the turn went on without a play of seat 0, and once only.
    EXPECT_NE(session->game().turn, 0);
    EXPECT_EQ(session->game().plays, plays);
    // Nothing may remain pending, or a second pass could follow the first.
    EXPECT_FALSE(model->autoPassPending());
    EXPECT_TRUE(model->selected().isEmpty());
}

// Opens the sheet by its button and closes it from the sheet's side, so the link between the sheet
// and showHelp is checked in both directions.
TEST_F(BigTwoTableView, HelpOpensTheRulesOfBigTwo) {
    open();
    // Looked up among the table's QObject descendants, because item() walks visual children only.
    QObject* rules = table->findChild<QObject*>(QStringLiteral("rulesSheet"));
    ASSERT_TRUE(rules);
    EXPECT_FALSE(rules->property("visible").toBool());
    click("helpButton");
    EXPECT_TRUE(table->property("showHelp").toBool());
    EXPECT_TRUE(rules->property("visible").toBool());
    EXPECT_EQ(rules->property("kind").toString(), QStringLiteral("bigTwo"));
    // Closed from the sheet itself, so showHelp must follow. If it stayed true, setting it again
    // for the next click would be no change, and the sheet would not reopen.
    QMetaObject::invokeMethod(rules, "close");
    settle();
    EXPECT_FALSE(table->property("showHelp").toBool());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Starts as an onlooker at a table where a computer player has seat 0, then takes the seat in the
// same window and expects the buttons to appear.
TEST_F(BigTwoTableView, WatchedTableHidesTheButtonsUntilThePersonTakesASeat) {
    open(watched());
    ASSERT_TRUE(session->watch());
    QQuickItem* buttons = item("actionButtons");
    // Height is checked as well as visibility: hidden buttons must not leave an empty strip under
    // the hand.
    EXPECT_EQ(buttons->height(), 0);
    EXPECT_FALSE(buttons->isVisible());
    EXPECT_TRUE(item("watchInset")->isVisible());
    EXPECT_EQ(item("topBar")->property("subtitle").toString(), QStringLiteral("Round 1"));
    // The round may end before seat 0's turn comes, so the text is checked only if that turn was
    // reached.
    const bool reachedSeat0 = runUntil([this] { return session->game().turn == 0 && !session->game().winner; });
    settle();
    if (reachedSeat0) {
        EXPECT_EQ(statusText(), QString::fromStdString(session->names()[0]) + QStringLiteral(" is thinking\u2026"))
            << "the computer player of seat 0 plays a watched table";
    }

    QMetaObject::invokeMethod(item("watchInset"), "takeSeat");
    settle();
    EXPECT_FALSE(session->watch());
    EXPECT_TRUE(session->isSeated());
    EXPECT_GT(buttons->height(), 0);
    EXPECT_FALSE(item("watchInset")->isVisible());
    // The score shows only for someone who sits at the table. A new player starts with zero, which
    // is written "+0".
    EXPECT_EQ(item("topBar")->property("subtitle").toString(), QStringLiteral("Round %1 \u00b7 you +0").arg(session->round()));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Opens the same kind of hosted table twice, for a seated guest and for a spectator, and expects
// the buttons, the card faces and the selection to differ.
TEST_F(BigTwoTableView, OnlyASeatedPersonGetsTheButtonsAndAFaceUpHandThatSelects) {
    const struct {
        const char* who;
        bool watching;
    } rows[] = {{"seated guest", false}, {"spectator of a hosted table", true}};
    for (const auto& row : rows) {
        close();
        open(guest(row.watching));
        settle();
        const bool seated = !row.watching;
        ASSERT_EQ(session->isSeated(), seated) << row.who;
        QQuickItem* buttons = item("actionButtons");
        EXPECT_EQ(buttons->isVisible(), seated) << row.who;
        EXPECT_EQ(buttons->height() > 0, seated) << row.who;
        QQuickItem* hand = item("handView");
        // Both see 13 cards. A spectator's are placeholders, so the count alone does not tell the
        // two apart.
        EXPECT_EQ(hand->property("cards").toList().size(), 13) << row.who;
        EXPECT_EQ(hand->property("interactive").toBool(), seated) << row.who;
        QQuickItem* first = item("handCard0");
        ASSERT_TRUE(first) << row.who;
        // The card face is expected to be the first child of its slot. The validity check on
        // showsBack fails clearly if another item takes that place.
        QQuickItem* card = first->childItems().value(0);
        ASSERT_TRUE(card && card->property("showsBack").isValid()) << row.who;
        EXPECT_EQ(card->property("showsBack").toBool(), row.watching) << row.who << ": backs for placeholders";
        // The guide may have picked this card already, and a tap would then put it back. The test
        // therefore asks only whether the selection changed, not in which direction.
        const QStringList before = model->selected();
        click("handCard0");
        EXPECT_EQ(model->selected() != before, seated) << row.who << ": a tap picks a card only when seated";
        EXPECT_TRUE(warnings.isEmpty()) << row.who << ":\n" << warningText();
    }
}

// Asks for more time three times at a solo table and three times as a guest, and follows the
// deadline, the chip and the messages sent.
TEST_F(BigTwoTableView, MoreTimeIsOfferedForAsLongAsItIsGiven) {
    settings.setSoloClock(30);
    // Alone, the person may ask again and again; a guest's turn asks its host once.
    const struct {
        const char* table;
        bool guest;
        // How many requests are granted. 1000 is simply more than the three made here, so a solo
        // table never reaches it.
        int given;
    } rows[] = {{"solo", false, 1000}, {"guest", true, 1}};
    for (const auto& row : rows) {
        close();
        sent.clear();
        open(row.guest ? guest(false) : solo());
        ASSERT_TRUE(toHumanTurn()) << row.table;
        ASSERT_TRUE(session->clock()->isRunning()) << row.table;
        QQuickItem* chip = item("moreTime");
        ASSERT_TRUE(chip);
        ASSERT_TRUE(QTest::qWaitFor([chip] { return chip->isVisible(); }, 2000)) << row.table;
        auto* bar = item("turnClock")->property("model").value<QObject*>();
        ASSERT_TRUE(bar);
        // Copied before the first request; each later deadline is measured from this one and not
        // from the one before.
        const double deadline = *session->clock()->deadline();
        for (int ask = 1; ask <= 3; ++ask) {
            // Called on the bar's model and not through the chip, so a guest's second and third
            // requests are really made although the chip is hidden by then.
            QMetaObject::invokeMethod(bar, "moreTime");
            settle();
            // The smaller of the two counts. A solo deadline moves by 15, 30 and 45 s, while a
            // guest's moves by 15 s once and stays there.
            const int given = ask < row.given ? ask : row.given;
            EXPECT_DOUBLE_EQ(*session->clock()->deadline(), deadline + 15 * given) << row.table << " ask " << ask;
            EXPECT_EQ(chip->isVisible(), ask < row.given) << row.table << " ask " << ask
                                                          << ": the chip shows while asking still gives time";
        }
        // Only the granted request goes to the host; the two refused ones must send nothing. A
        // solo table has nobody to send to.
        EXPECT_EQ(sent.size(), row.guest ? 1u : 0u) << row.table;
    }
}

// Loads the gallery without handing it a session and reads the one it made from the table area's
// property. It must be a started solo game with the person seated, neither host nor guest.
TEST_F(BigTwoTableView, WithoutASessionTheScreenMakesASoloTable) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport ZanvikCards.BigTwo\nBigTwoGallery { width: 1100; height: 780 }",
                      QUrl(QStringLiteral("qrc:/bigtwo-test/Gallery.qml")));
    std::unique_ptr<QObject> gallery(component.create());
    ASSERT_TRUE(gallery) << component.errorString().toStdString();
    QQuickItem* screen = findItem(qobject_cast<QQuickItem*>(gallery.get()), QStringLiteral("handPanel"));
    ASSERT_TRUE(screen);
    auto* made = findItem(qobject_cast<QQuickItem*>(gallery.get()), QStringLiteral("tableArea"))
                     ->property("table").value<QObject*>();
    auto* solo = qobject_cast<BigTwoSession*>(made);
    ASSERT_TRUE(solo);
    EXPECT_TRUE(solo->isStarted());
    EXPECT_TRUE(solo->isSeated());
    EXPECT_FALSE(solo->isHost() || solo->isGuest());
    EXPECT_EQ(solo->game().hands[0].size(), 13u);
    QCoreApplication::processEvents();
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    // The gallery is a local that close() knows nothing of, so it is removed here, together with
    // its deferred deletions, while the fixture's clock and stores still exist.
    gallery.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Checks the size formulas and labels as plain functions, without a window, so their limits can be
// hit exactly.
TEST(BigTwoTableSizes, CardWidthsAndLabels) {
    constexpr double kFree = 1e9;  // no height limit
    // The expected widths fit this sum: the column less 24, divided by 1 plus a half for each card
    // after the first. For 560 and 13 cards that is 536 / 7, about 76.6. For 111 and two cards it
    // is 87 / 1.5 = 58. The largest size and the height left can lower the result, but never below
    // 36.
    const struct {
        double column;
        int cards;
        double budget;
        double largest;
        double width;
    } hands[] = {
        {560, 13, kFree, 69.2, 69.2},        // the largest card fits
        {560, 13, kFree, 100, 536.0 / 7},    // the column's width
        {560, 13, 87, 100, 50},              // the height left: 87 / 1.74
        {1046, 13, kFree, 87.2, 87.2},       // a large window's card
        {276, 13, kFree, 58, 36},            // never below 36: the hand wraps
        {276, 13, 20, 58, 36},
        {111, 2, kFree, 100, 58},            // two cards measure as two
        {99, 1, kFree, 100, 50},             // and so does one
    };
    for (const auto& row : hands)
        EXPECT_NEAR(BigTwoTableModel::handCardWidth(row.column, row.cards, row.budget, row.largest), row.width, 1e-9)
            << row.column << " " << row.cards << " " << row.budget;

    // At 878 x 407 the height decides: 12% of 407 is 48.84, and large cards are 1.2 times that,
    // 58.608. 12% of 506 would be 60.72 and is cut to 60. At 536 wide the width decides, 168 / 4.6
    // or about 36.5, so large cards change nothing there.
    const struct {
        double width;
        double height;
        bool large;
        double card;
    } small[] = {
        {536, 346, false, 168 / 4.6},    // 560 x 720: a side play beside the top one
        {536, 346, true, 168 / 4.6},
        {878, 407, false, 48.84},        // 1100 x 780: a share of the height
        {878, 407, true, 58.608},        // larger with large cards
        {1022, 506, false, 60},          // 1400 x 900: the largest
        {200, 300, false, 22},           // the smallest
        {800, 200, false, 22},
    };
    for (const auto& row : small)
        EXPECT_NEAR(BigTwoTableModel::smallCardWidth(row.width, row.height, row.large), row.card, 0.01)
            << row.width << " x " << row.height << " " << row.large;

    // Zero gets a plus sign too; only negative scores go without one.
    const struct {
        qlonglong score;
        const char* text;
    } scores[] = {{0, "+0"}, {12, "+12"}, {-5, "-5"}};
    for (const auto& row : scores) EXPECT_EQ(BigTwoTableModel::signedScore(row.score), QString::fromLatin1(row.text));

    // An empty hand has a word of its own, and one card takes the singular.
    const struct {
        int cards;
        const char* text;
    } left[] = {{0, "out"}, {1, "1 card left"}, {2, "2 cards left"}, {13, "13 cards left"}};
    for (const auto& row : left) EXPECT_EQ(BigTwoTableModel::cardsLeftLabel(row.cards), QString::fromLatin1(row.text));
}

// A play that lands on the felt fades in: a screen reader reads it as soon
// as any of it is drawn, card by card, and not a moment before; the play it
// replaces is gone with it. Nothing it reads is said to be unseen.
TEST_F(BigTwoTableView, APlayIsReadOnceItsFadeInShowsIt) {
    // Animations move only when this object is stepped. It is created before the component, so
    // even the first frame of a fade-in can be examined.
    zv::testing::SteppedAnimations animations;
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.BigTwo\n"
                                        "Window { width: 400; height: 300; visible: true\n"
                                        "  property alias play: p\n"
                                        "  BigTwoShownPlay { id: p; x: 150; y: 100; cardWidth: 28 }\n"
                                        "}"),
                      QUrl(QStringLiteral("qrc:/bigtwo-test/ShownPlay.qml")));
    // Stored in the fixture's root so that the destructor clears it away as usual. There is no
    // session and no table here, so the helpers that use them do not apply.
    root.reset(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    auto* play = root->property("play").value<QQuickItem*>();
    ASSERT_TRUE(play);
    QQuickItem* cards = findItem(play, QStringLiteral("playCards"));
    ASSERT_TRUE(cards);
    // Reads the whole accessible tree afresh on every call, checks it for problems as well, and
    // says whether a static text with exactly this name is in it.
    const auto reads = [&](const char* name) {
        const auto tree = zv::testing::readAccessibleTree(window);
        EXPECT_TRUE(zv::testing::accessibleProblems(tree).empty()) << zv::testing::listed(tree);
        return zv::testing::findAccessible(tree, QAccessible::StaticText, QString::fromLatin1(name)) != nullptr;
    };
    // Delivers events but steps no animation, so the new cards are in place while their fade-in
    // has not yet moved.
    const auto lay = [&](const QVariantList& shown) {
        play->setProperty("cards", shown);
        QCoreApplication::processEvents();
    };
    // The names expected below show the suit numbers: 0 clubs, 1 diamonds, 2 hearts, 3 spades.
    const auto card = [](int rank, int suit) { return QVariantMap{{"rank", rank}, {"suit", suit}}; };

    lay({card(5, 2), card(5, 3)});
    // The fade is on the parent of the cards, not on the cards, so that is where the opacity is
    // read. A value under 0.001 counts as not drawn.
    ASSERT_LT(cards->parentItem()->opacity(), 0.001) << "caught before its fade-in draws anything";
    EXPECT_FALSE(reads("5 of hearts"));
    EXPECT_FALSE(reads("5 of spades"));
    // 32 ms leaves the fade part of the way through: above 0.001 and below 1, the range in which
    // the cards must already be readable.
    animations.step(32);
    EXPECT_GT(cards->parentItem()->opacity(), 0.001);
    EXPECT_LT(cards->parentItem()->opacity(), 1.0);
    EXPECT_TRUE(reads("5 of hearts")) << "read while it fades in";
    EXPECT_TRUE(reads("5 of spades"));
    animations.step(300);
    EXPECT_TRUE(reads("5 of hearts"));

    // The next play replaces it and fades in the same way.
    lay({card(9, 0), card(9, 1)});
    // The old cards must go at once, before the new ones can be read, so for a moment neither play
    // is announced.
    EXPECT_FALSE(reads("5 of hearts"));
    EXPECT_FALSE(reads("9 of clubs"));
    animations.step(32);
    EXPECT_FALSE(reads("5 of hearts"));
    EXPECT_TRUE(reads("9 of clubs"));
    EXPECT_TRUE(reads("9 of diamonds"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// A round played with the keyboard alone: the hand has the keyboard when the
// person's turn comes, read as their hand of cards named in full; the arrow
// keys and Space pick the cards of a play, Shift+Tab reaches Play and Return
// plays them, after which the hand has the keyboard again; a pass is made
// from Pass the same way, and the status line's news is announced.
TEST_F(BigTwoTableView, ARoundIsPlayedWithTheKeyboardAlone) {
    // On each of seat 0's turns the loop chooses between a pass and a play, carries it out with
    // keys only, and then checks that the keyboard has returned to the hand. The session serves to
    // choose the play and to confirm it.
    open(nullptr, 1100, 780);
    window->requestActivate();
    // Key events and active focus need an active window, not just a visible one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QQuickItem* hand = item("handView");
    ASSERT_TRUE(hand);
    auto* fan = hand->property("model").value<zv::ui::HandModel*>();
    ASSERT_TRUE(fan);
    auto key = [this](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window, k, modifiers);
        settle();
    };
    // Shift+Tab from the hand until the keyboard is on the named button.
    auto backTo = [&](const char* name) {
        // Stops as soon as the button has the keyboard and gives up after eight steps, so a button
        // that cannot be reached makes a failure and not an endless loop.
        for (int i = 0; i < 8 && window->activeFocusItem() != item(name); ++i) key(Qt::Key_Backtab, Qt::ShiftModifier);
        return window->activeFocusItem() == item(name);
    };

    int plays = 0, passes = 0;
    // Ends once two plays and one pass have been made. The limit of 40 turns ends a run that never
    // gets there.
    for (int turn = 0; turn < 40 && (plays < 2 || passes < 1); ++turn) {
        ASSERT_TRUE(runUntil([this] { return session->isHumanTurn() || session->settlement().has_value(); }));
        settle();
        if (session->settlement()) break;
        SCOPED_TRACE(turn);
        // The hand has the keyboard at the person's turn.
        ASSERT_TRUE(hand->hasActiveFocus());
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(hand);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Your hand"));
        // The hand counts as having active focus when something inside it does. The item that
        // really holds the keyboard is a single card, and that card's name is what gets read out.
        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(window->activeFocusItem());
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->text(QAccessible::Name).contains(QLatin1String(" of ")) ||
                    card->text(QAccessible::Name).endsWith(QLatin1String("joker")))
            << card->text(QAccessible::Name).toStdString();

        const auto legal = session->game().legalPlays();
        // Passing needs a lead and at least one play before it. The first lead met after that is
        // passed even if it could be beaten, so the pass is exercised; from then on only a lead
        // with no answer is passed.
        const bool pass = session->game().lead && plays > 0 && (legal.empty() || passes == 0);
        const std::size_t before = session->game().hands[0].size();
        if (pass) {
            ASSERT_TRUE(backTo("passButton"));
            key(Qt::Key_Return);
            ++passes;
        } else {
            ASSERT_FALSE(legal.empty());
            // Taken from the fan in the order shown and not from the session's hand, because the
            // index of a card is used below to reach its item.
            std::vector<Card> shown;
            for (const auto& handItem : fan->items()) shown.push_back(handItem.card);
            const QStringList wanted = idsOf(legal.front().cards, shown);
            // Pick exactly the play's cards: Home, then right to each card
            // that is not as it should be, and Space.
            for (int i = 0; i < fan->count(); ++i) {
                // A card is touched only if its state is wrong. This also puts back a card the
                // guide picked that does not belong to the chosen play.
                if (fan->isPicked(i) == wanted.contains(fan->ids()[i])) continue;
                // Starting from Home makes the count independent of where the keyboard was: the
                // card at index 3 takes Home and three steps to the right.
                key(Qt::Key_Home);
                for (int step = 0; step < i; ++step) key(Qt::Key_Right);
                ASSERT_EQ(window->activeFocusItem(), item(QStringLiteral("handCard%1").arg(i).toLatin1().constData()));
                key(Qt::Key_Space);
            }
            ASSERT_TRUE(backTo("playButton"));
            // visualFocus is true only when the focus came from the keyboard, so this tells Tab
            // navigation apart from a click.
            EXPECT_TRUE(item("playButton")->property("visualFocus").toBool()) << "the ring shows on Play";
            key(Qt::Key_Return);
            EXPECT_EQ(session->game().hands[0].size(), before - legal.front().cards.size()) << "the play was made";
            ++plays;
        }
        settle();
        if (session->settlement()) break;
        // The keyboard is back on the hand, not lost with the button.
        EXPECT_TRUE(hand->hasActiveFocus());
    }
    // Lower than the loop's goal of two plays, because the round may end before a second one.
    EXPECT_GE(plays, 1);
    EXPECT_GE(passes, 1);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace
