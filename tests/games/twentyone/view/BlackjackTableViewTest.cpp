/*
 * Drives the Twenty-One table screen in a QML window and checks that its buttons, texts, layout
 * and keyboard focus agree with the session beneath it. The fixture owns the session and the QML
 * root, while window, table and model are borrowed from that root: open() sets them and close()
 * clears them. A typical test opens a seeded table, works controls found by objectName, runs the
 * manual clock until the person must answer, then compares session state with what the screen
 * shows. The screen has to go before its session, because the QML context holds a bare pointer to
 * it. The tests of totals and labels skip the screen and ask the model directly.
 */
#include "../session/BlackjackFixture.h"
#include "../../../support/ViewEngine.h"

#include "games/twentyone/view/BlackjackTableModel.h"
#include "games/twentyone/view/BlackjackViews.h"
#include "platform/AppLanguage.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "stores/PaletteObject.h"
#include "ui/kit/KitInfo.h"
#include "ui/progress/ProgressViews.h"
#include "ui/table/TableViews.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

using zv::BlackjackSession;
using zv::Card;
using zv::Suit;
using zv::twentyone::BJAction;
using zv::twentyone::BJResult;
using zv::ui::BlackjackTableModel;
using Stage = zv::twentyone::BlackjackStage;

// Searches depth first through the visual children, not the QObject children, and tests an item
// before its descendants. When several items share a name, the first in that order is returned; a
// null start or no match gives nullptr.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// Tells whether an action is among those offered; an empty list gives false.
bool has(const std::vector<BJAction>& actions, BJAction action) {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

// A Twenty-One table screen in a real window, over a seeded session whose
// every delay runs on the manual clock.
struct BlackjackTableView : zv::testing::BlackjackFixture, zv::testing::ViewEngine {
    // Declared before root, so that default destruction, which runs in reverse order, would also
    // take the screen down before the session it reads.
    std::unique_ptr<BlackjackSession> session;
    std::unique_ptr<QObject> root;
    // This pointer and the two below belong to the object tree under root. They are valid from a
    // successful open() until close(), and must not be deleted here.
    QQuickWindow* window = nullptr;
    QQuickItem* table = nullptr;
    BlackjackTableModel* model = nullptr;

    // BlackjackFixture is the first base and so is built first; that is why me.settings can
    // already be handed to ViewEngine. The register calls come before any QML is loaded, since
    // open() imports the module by name.
    BlackjackTableView() : ViewEngine(me.settings) {
        zv::ui::registerKit();
        zv::ui::registerTable();
        zv::ui::registerProgress();
        zv::ui::registerTwentyOne();
        me.settings.setSoloClock(0);
    }

    // Closes the screen while the session still exists, so that bindings and deferred deletions
    // run during teardown do not meet a dead session. The base classes, with the engine and the
    // clock, go after this body.
    ~BlackjackTableView() override {
        close();
        session.reset();
    }

    // Destroys the screen but keeps the session, so a test can still ask the session what the
    // closing did to it. It may be called with nothing open, as open() does on its first use.
    void close() {
        root.reset();
        window = nullptr;
        table = nullptr;
        model = nullptr;
        // Objects released with deleteLater wait for a DeferredDelete event, which processEvents()
        // does not by itself guarantee to deliver here. Sending those events explicitly finishes
        // the teardown before the next table is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Replaces whatever is shown with a table over the given session, taking ownership of it. The
    // fatal assertions return from this method only, so a caller that must not go on with null
    // pointers has to check HasFatalFailure(), as openWhere() does.
    void open(std::unique_ptr<BlackjackSession> made, int width = 1100, int height = 780) {
        close();
        // The assignment destroys the previous session, so close() has to come first: the old
        // screen is still bound to that session.
        session = std::move(made);
        // Set before the component is created, because the binding "session: testSession" looks
        // the name up during creation. The engine gets a plain pointer and the fixture stays the
        // owner.
        engine.rootContext()->setContextProperty(QStringLiteral("testSession"), session.get());
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.TwentyOne\n"
                                         "Window { width: %1; height: %2; visible: true\n"
                                         "  property alias table: t\n"
                                         "  BlackjackTable { id: t; anchors.fill: parent; session: testSession }\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/twentyone-test/Table.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        // Waits until the window is on screen, so that the layout and mouse positions used by the
        // tests refer to a window that is really shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        table = root->property("table").value<QQuickItem*>();
        ASSERT_TRUE(table);
        model = table->property("model").value<BlackjackTableModel*>();
        ASSERT_TRUE(model);
    }

    QQuickItem* item(const QString& name) const { return findItem(table, name); }

    // Moves the manual clock by zero, so no game time passes, then lets Qt deliver its queued
    // events. Checks after an action rely on this to see the updated screen.
    void settle() {
        clock.advance(0);
        QCoreApplication::processEvents();
    }

    // Presses a button as its click would.
    void press(const QString& name) {
        // Emitting the signal directly bypasses hit testing and would also work on a hidden or
        // disabled button. The three assertions stand in for the conditions a real click needs.
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        ASSERT_TRUE(target->isVisible()) << name.toStdString();
        ASSERT_TRUE(target->isEnabled()) << name.toStdString();
        QMetaObject::invokeMethod(target, "clicked");
        settle();
    }

    // Clicks a button with the mouse, at its centre.
    void click(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        // Scene coordinates are the window's coordinates, so the item's centre has to be mapped
        // out of its parents first. Unlike press(), this sends a real mouse event, so a button
        // that is covered, disabled or out of place fails to react and the checks that follow
        // notice it.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        settle();
    }

    QString statusText() const { return item(QStringLiteral("statusLine"))->property("text").toString(); }
    std::string warningText() const { return warnings.join(QLatin1Char('\n')).toStdString(); }

    // Runs the table until the person must answer or act, or the round settles.
    bool toPersonsMove() {
        // Settled is a stopping point too, because a round can end without the person getting a
        // turn. A true result therefore does not mean it is the person's move: callers still test
        // for insurance, turn or end.
        const bool reached = runUntil([this] {
            return session->insuranceOffered() || session->isMyTurn() || session->stage() == Stage::settled;
        });
        settle();
        return reached;
    }

    // A shown table whose first round, dealt on a 25 stake through the
    // buttons, lets the person `wanted` (seeds tried in order).
    bool openWhere(const std::function<bool(BlackjackSession&)>& wanted, int width = 1100, int height = 780) {
        // Seeds 1 to 599 are tried, and the table of the first match stays open for the test. The
        // predicate is asked once per deal, at the first stop, so a hand that would only fit later
        // in the round is passed over.
        for (std::uint64_t seed = 1; seed < 600; ++seed) {
            // Without this reset, losses from rejected seeds would carry over and change what
            // later deals can afford.
            me.chips.reset();
            open(solo(seed), width, height);
            if (::testing::Test::HasFatalFailure()) return false;
            settle();
            // Chips add to the bet, so a bet left at another amount has to be cleared first: with
            // 10 standing, chip25 alone would make 35.
            if (session->bet() != 25) {
                press(QStringLiteral("clearBetButton"));
                press(QStringLiteral("chip25"));
            }
            press(QStringLiteral("dealButton"));
            if (!toPersonsMove()) continue;
            if (wanted(*session)) return true;
        }
        return false;
    }
};

TEST_F(BlackjackTableView, ARoundIsBetAndPlayedThroughTheButtonsAtBothSizes) {
    // The second size is narrow, so the same round also proves that the buttons can be reached by
    // mouse in the tighter layout. Warnings and chips are reset so that each pass stands on its
    // own.
    for (const auto& size : {std::pair{1100, 780}, std::pair{560, 720}}) {
        warnings.clear();
        me.chips.reset();
        open(solo(7), size.first, size.second);
        settle();
        EXPECT_FALSE(session->isStopped());
        EXPECT_EQ(statusText(), QStringLiteral("Tap chips to bet, then Deal."));
        EXPECT_TRUE(item(QStringLiteral("bettingArea"))->isVisible());
        EXPECT_FALSE(item(QStringLiteral("playButtons"))->isVisible());

        // Clear, then 5 + 25 with the mouse; the bet display follows.
        if (session->bet() != 0) click(QStringLiteral("clearBetButton"));
        EXPECT_EQ(session->bet(), 0);
        EXPECT_FALSE(item(QStringLiteral("dealButton"))->isEnabled()) << "nothing to deal on";
        click(QStringLiteral("chip5"));
        click(QStringLiteral("chip25"));
        EXPECT_EQ(session->bet(), 30);
        click(QStringLiteral("dealButton"));
        EXPECT_NE(session->stage(), Stage::betting);
        // After dealing, the table either shows the play buttons or is held at the insurance
        // question, depending on the cards.
        EXPECT_TRUE(item(QStringLiteral("playButtons"))->isVisible() || session->stage() == Stage::insurance);

        // Play by the hint (shown as the notice) until the round settles.
        for (int moves = 0; moves < 12 && session->stage() != Stage::settled; ++moves) {
            ASSERT_TRUE(toPersonsMove());
            if (session->insuranceOffered()) {
                EXPECT_TRUE(item(QStringLiteral("insuranceRow"))->isVisible());
                press(QStringLiteral("noInsuranceButton"));
                continue;
            }
            // toPersonsMove() also returns true on a settled round, and then there is no status or
            // hint to check.
            if (!session->isMyTurn()) break;
            EXPECT_TRUE(statusText().startsWith(QStringLiteral("You have ")) ||
                        statusText().startsWith(QStringLiteral("Hand "))) << statusText().toStdString();
            press(QStringLiteral("hintButton"));
            EXPECT_TRUE(statusText().startsWith(QStringLiteral("Basic strategy says: "))) << statusText().toStdString();
            EXPECT_TRUE(item(QStringLiteral("statusLine"))->property("warning").toBool());
            const auto advice = session->hint();
            ASSERT_TRUE(advice);
            // The button's object name is the action's word followed by "Button", so the word
            // "split" would lead to "splitButton".
            const QString action = QString::fromStdString(std::string(zv::twentyone::actionText(*advice)));
            press(action == QLatin1String("double") ? QStringLiteral("doubleButton") : action + QStringLiteral("Button"));
        }
        ASSERT_TRUE(runUntil([this] { return session->stage() == Stage::settled; }));
        settle();
        // After a split there are several results, and the status line speaks of their sum. For
        // example, +50 and -25 give "You won 25 chips", while +25 and -25 give the push text. A
        // loss is negated because the sentence states a positive amount.
        std::int64_t net = 0;
        for (const BJResult& result : session->results()) net += result.net;
        const QString expected = net > 0   ? QStringLiteral("You won %1 chips. Deal again?").arg(net)
                                 : net < 0 ? QStringLiteral("You lost %1 chips. Deal again?").arg(-net)
                                           : QStringLiteral("Push. Deal again?");
        EXPECT_EQ(statusText(), expected);
        EXPECT_TRUE(item(QStringLiteral("handResult"))->isVisible()) << "the hand shows its result";
        EXPECT_TRUE(item(QStringLiteral("bettingArea"))->isVisible()) << "ready for the next bet";
        EXPECT_TRUE(warnings.isEmpty()) << size.first << "x" << size.second << ":\n" << warningText();
        close();
        // close() leaves the session alive, which is what makes this question possible after the
        // screen has gone.
        EXPECT_TRUE(session->isStopped()) << "the screen stops its table when it goes";
    }
}

// The house rules printed on the felt never lie over the dealer's cards or a
// seat: on a short felt they move down or give way.
TEST_F(BlackjackTableView, TheFeltTextsKeepClearOfTheDealerAndTheSeats) {
    for (const auto& size : {std::pair{1100, 780}, std::pair{1400, 870}, std::pair{560, 720}, std::pair{560, 600}}) {
        SCOPED_TRACE(size.first);
        SCOPED_TRACE(size.second);
        // Stopping at the person's turn gives a felt with cards dealt, so the dealer's and the
        // seats' boxes have their real extent.
        ASSERT_TRUE(openWhere([](BlackjackSession& s) { return s.isMyTurn(); }, size.first, size.second));
        QQuickItem* texts = item(QStringLiteral("feltTexts"));
        QQuickItem* dealer = item(QStringLiteral("dealerHand"));
        ASSERT_TRUE(texts && dealer);
        // The texts, the dealer's hand and the seats may have different parents, so their boxes
        // are compared in scene coordinates.
        const QRectF textBox = texts->mapRectToScene(texts->boundingRect());
        if (size.first >= 1100) {
            EXPECT_TRUE(texts->isVisible()) << "room enough on a large table";
        }
        // Hidden texts cannot overlap anything, so a narrow table that drops them passes. The next
        // open() closes this table.
        if (!texts->isVisible()) continue;
        EXPECT_GE(textBox.top(), dealer->mapRectToScene(dealer->boundingRect()).bottom());
        for (int seat = 0; seat < 3; ++seat) {
            QQuickItem* column = item(QStringLiteral("seat%1").arg(seat));
            ASSERT_TRUE(column);
            EXPECT_LE(textBox.bottom(), column->mapRectToScene(column->boundingRect()).top()) << seat;
        }
        close();
    }
}

// Each special action through its button, on a deal that allows it.
TEST_F(BlackjackTableView, SplitDoubleAndSurrenderReachTheSessionFromTheirButtons) {
    // Each row names a button, the action a deal must offer for it, and a check run after the
    // press. Seat 1 is the person's, and the checks compare the session's round with what the
    // model hands to QML.
    const struct {
        const char* button;
        BJAction action;
        std::function<void(BlackjackTableView&)> check;
    } cases[] = {
        {"splitButton", BJAction::split,
         [](BlackjackTableView& t) {
             ASSERT_GE(t.session->round()->seats[1].hands.size(), 2u);
             EXPECT_EQ(t.model->seats()[1].toMap()[QStringLiteral("hands")].toList().size(),
                       static_cast<qsizetype>(t.session->round()->seats[1].hands.size()));
             // The opening stake is 25 and the split hand is staked with another 25, which makes
             // 50.
             EXPECT_EQ(t.session->staked(), 50);
             // The turn may already have passed on after the split, and then the button's state
             // says nothing about the surrender rule.
             if (t.session->isMyTurn()) {
                 EXPECT_FALSE(t.item(QStringLiteral("surrenderButton"))->isEnabled()) << "no surrender after a split";
             }
         }},
        {"doubleButton", BJAction::doubleDown,
         [](BlackjackTableView& t) {
             EXPECT_TRUE(t.session->round()->seats[1].hands[0].doubled);
             EXPECT_EQ(t.model->seats()[1].toMap()[QStringLiteral("hands")].toList()[0].toMap()[QStringLiteral("tag")],
                       QStringLiteral("×2"));
         }},
        {"surrenderButton", BJAction::surrender,
         [](BlackjackTableView& t) {
             EXPECT_TRUE(t.session->round()->seats[1].hands[0].surrendered);
             EXPECT_EQ(t.model->seats()[1].toMap()[QStringLiteral("hands")].toList()[0].toMap()[QStringLiteral("tag")],
                       QStringLiteral("SURR"));
         }},
    };
    for (const auto& row : cases) {
        // The lambda keeps references to the row, which is fine because openWhere() uses it only
        // during the call. Each row gets a fresh table, since the previous press changed the
        // round.
        ASSERT_TRUE(openWhere([&](BlackjackSession& s) { return s.isMyTurn() && has(s.myActions(), row.action); }))
            << row.button;
        EXPECT_TRUE(item(QString::fromLatin1(row.button))->isEnabled()) << row.button;
        press(QString::fromLatin1(row.button));
        // A refused action leaves its reason as the session's notice, so an empty notice shows
        // that the press was accepted.
        EXPECT_FALSE(session->notice().has_value()) << row.button << ": " << session->notice().value_or("");
        row.check(*this);
        EXPECT_TRUE(warnings.isEmpty()) << row.button << ":\n" << warningText();
    }
}

TEST_F(BlackjackTableView, InsuranceIsBoughtFromItsRowAtHalfTheBet) {
    ASSERT_TRUE(openWhere([](BlackjackSession& s) { return s.insuranceOffered(); }));
    EXPECT_EQ(statusText(),
              QStringLiteral("The dealer shows an ace. Insurance costs half your bet and pays 2 to 1."));
    QQuickItem* insure = item(QStringLiteral("insureButton"));
    // Half of the 25 stake is 12.5, and the cost is the whole number below it, 12.
    EXPECT_EQ(insure->property("text").toString(), QStringLiteral("Insure for 12"));
    // The dealer's hole card stays down, and the total is the ace's alone.
    const QVariantMap dealer = model->dealer();
    ASSERT_EQ(dealer[QStringLiteral("cards")].toList().size(), 2);
    EXPECT_TRUE(dealer[QStringLiteral("cards")].toList()[1].toMap()[QStringLiteral("faceDown")].toBool());
    // The ace is counted as 1 or 11 and the hidden card adds nothing. A total that included the
    // hole card would give it away.
    EXPECT_EQ(dealer[QStringLiteral("total")], QStringLiteral("1/11"));
    EXPECT_TRUE(dealer[QStringLiteral("totalDim")].toBool());

    // Too few chips for the cost: the button is off.
    const auto chips = me.chips.chips();
    me.chips.setChips(11);
    settle();
    // The balance was changed behind the session's back, so its changed signal is emitted by hand
    // to make the screen look again. With 11 chips the cost of 12 is just out of reach.
    emit session->changed();
    EXPECT_FALSE(insure->isEnabled());
    // The chips go back before the press, because press() asserts that the button is enabled.
    me.chips.setChips(chips);
    emit session->changed();
    press(QStringLiteral("insureButton"));
    // Comparing with a filled optional also tells a bought insurance of 12 apart from a question
    // that was not answered.
    EXPECT_EQ(session->round()->seats[1].insurance, std::optional<std::int64_t>(12));
    EXPECT_FALSE(item(QStringLiteral("insuranceRow"))->isVisible());
}

TEST_F(BlackjackTableView, ARefusedActionShowsItsReasonAndLeavingMidRoundAsksFirst) {
    ASSERT_TRUE(openWhere([](BlackjackSession& s) { return s.isMyTurn() && has(s.myActions(), BJAction::doubleDown); }));
    // Doubling the 25 stake needs another 25, so 10 is too little. The chips are lowered after the
    // deal, and the button stays pressable so that the session can answer with a reason.
    me.chips.setChips(10);
    emit session->changed();
    press(QStringLiteral("doubleButton"));
    EXPECT_EQ(statusText(), QStringLiteral("Not enough chips to double."));
    EXPECT_TRUE(item(QStringLiteral("statusLine"))->property("warning").toBool());
    // A refusal must not use up the turn.
    EXPECT_TRUE(session->isMyTurn());

    QMetaObject::invokeMethod(table, "leave");
    settle();
    // In the middle of a round, leaving only raises the question; the round is still there for the
    // person to return to.
    EXPECT_TRUE(table->property("confirmExit").toBool());
    EXPECT_EQ(model->leaveMessage(), QStringLiteral("The chips on the table are lost."));
}

TEST_F(BlackjackTableView, AWatchedTableShowsOnlyTheStatusLineAndPlaysOn) {
    open(watched(5));
    ASSERT_TRUE(runUntil([this] { return session->stage() == Stage::playing; }));
    settle();
    EXPECT_TRUE(model->watched());
    // These are the parts meant for someone who plays, so a table that is only watched must hide
    // them all.
    for (const char* name : {"bettingArea", "playButtons", "insuranceRow", "turnClock", "waitingLine"})
        EXPECT_FALSE(item(QString::fromLatin1(name))->isVisible()) << name;
    EXPECT_TRUE(statusText().endsWith(QStringLiteral(" is deciding…"))) << statusText().toStdString();
    EXPECT_TRUE(model->subtitle().endsWith(QStringLiteral(" cards in the shoe")));
    EXPECT_FALSE(model->subtitle().contains(QStringLiteral("chips")));
    EXPECT_TRUE(item(QStringLiteral("watchInset"))->property("shown").toBool());
    QMetaObject::invokeMethod(table, "leave");
    EXPECT_FALSE(table->property("confirmExit").toBool()) << "a watched table is left at once";
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// A soft hand that can still change shows both its values; once it is done
// (the person stood, the dealer finished drawing) it shows the one total it
// ends on. Rounds where the person stands at once, until each case was seen.
TEST_F(BlackjackTableView, AFinishedSoftHandShowsItsOneTotal) {
    auto totalOf = [](const QVariantMap& hand) { return hand.value(QStringLiteral("total")).toString(); };
    bool sawOpen = false, sawStood = false, sawDealer = false;
    for (std::uint64_t seed = 1; seed < 600 && !(sawOpen && sawStood && sawDealer); ++seed) {
        me.chips.reset();
        // This local session hides the fixture's table item. No window is opened: the model is
        // attached straight to the session, which keeps a search over many seeds quick.
        auto table = solo(seed);
        // Declared after the session, so it is destroyed first at the end of each pass and does
        // not outlive what it points to.
        BlackjackTableModel view;
        view.setSession(table.get());
        table->start();
        table->placeBet();
        // Stays empty unless the person stood on a soft total below 21, so hard hands and rounds
        // without a turn skip the check after settling.
        std::optional<zv::twentyone::HandTotal> stood;
        const auto personOrEnd = [&] {
            return table->insuranceOffered() || table->isMyTurn() || table->stage() == Stage::settled;
        };
        // The run comes first and the stage is tested after it. If the clock run gives up, the
        // loop ends and the settled assertion below reports the seed.
        while (runUntil(personOrEnd) && table->stage() != Stage::settled) {
            if (table->insuranceOffered()) {
                table->answerInsurance(false);
                continue;
            }
            const auto& cards = table->round()->seats[1].hands[0].cards;
            const auto total = zv::twentyone::handTotal(cards);
            const QString shown = totalOf(view.seats()[1].toMap()[QStringLiteral("hands")].toList()[0].toMap());
            // A soft total counts one ace as 11, so the lower value is ten less: an ace and a 6
            // show "7/17". A soft 21 is excluded because it shows just "21".
            if (total.soft && total.total < 21) {
                sawOpen = true;
                EXPECT_EQ(shown, QStringLiteral("%1/%2").arg(total.total - 10).arg(total.total)) << seed;
                stood = total;
            }
            // humanAct() returns a reason when it refuses, so no value means that the stand was
            // taken.
            ASSERT_FALSE(table->humanAct(BJAction::stand).has_value());
        }
        ASSERT_EQ(table->stage(), Stage::settled) << seed;
        if (stood) {
            sawStood = true;
            // The hand that showed "7/17" before the stand must now show "17".
            EXPECT_EQ(totalOf(view.seats()[1].toMap()[QStringLiteral("hands")].toList()[0].toMap()),
                      QString::number(stood->total)) << seed;
        }
        const auto dealer = zv::twentyone::handTotal(table->round()->dealer);
        // The dealer's cards may not all have been turned when the round settles. The full total
        // is expected on screen only once the shown count has reached the number of cards.
        const bool allTurned = table->dealerShown() >= static_cast<std::int64_t>(table->round()->dealer.size());
        if (dealer.soft && dealer.total < 21 && allTurned) {
            sawDealer = true;
            EXPECT_EQ(totalOf(view.dealer()), QString::number(dealer.total)) << seed;
        }
        table->stop();
    }
    // Guards against a search that passes without having met the cases; the three printed flags
    // tell which one was missing.
    EXPECT_TRUE(sawOpen && sawStood && sawDealer) << sawOpen << sawStood << sawDealer;
}

// The reference pages stand at the person's turn: a hard hand, or a pair
// just split (the first of its two hands to play).
TEST_F(BlackjackTableView, TheReferencePagesStandAtThePersonsTurn) {
    for (const char* scene : {"midround", "split"}) {
        SCOPED_TRACE(scene);
        // This test builds its own root instead of using open(), so the previous page has to be
        // closed here before the pointers are set again.
        close();
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.TwentyOne\n"
                                         "Window { width: 560; height: 690; visible: true\n"
                                         "  property alias page: p\n"
                                         "  BlackjackTableGallery { id: p; anchors.fill: parent; scene: \"%1\" }\n"
                                         "}")
                              .arg(QString::fromLatin1(scene))
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/twentyone-test/Gallery.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
        table = root->property("page").value<QQuickItem*>()->property("table").value<QQuickItem*>();
        ASSERT_TRUE(table);
        // The page brings its own session, so the fixture's session stays out of this test and the
        // shown one is read from the table item.
        auto* shown = table->property("table").value<BlackjackSession*>();
        ASSERT_TRUE(shown);
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown->isMyTurn());
        EXPECT_TRUE(item(QStringLiteral("playButtons"))->isVisible());
        ASSERT_TRUE(shown->round() && shown->round()->seats.size() == 3);
        const auto& hands = shown->round()->seats[1].hands;
        // The string_view makes this a comparison of text; comparing the bare character pointers
        // would compare addresses.
        if (std::string_view(scene) == "split") {
            EXPECT_EQ(hands.size(), 2u);
            EXPECT_TRUE(statusText().startsWith(QStringLiteral("Hand 1: you have "))) << statusText().toStdString();
        } else {
            ASSERT_EQ(hands.size(), 1u);
            const auto total = zv::twentyone::handTotal(hands[0].cards);
            EXPECT_FALSE(total.soft);
            // A hard 12 to 16 is a hand that a ten would bust, since 12 and 10 make 22, so there
            // is a real decision to show.
            EXPECT_GE(total.total, 12);
            EXPECT_LE(total.total, 16);
            EXPECT_TRUE(statusText().startsWith(QStringLiteral("You have "))) << statusText().toStdString();
        }
        EXPECT_TRUE(warnings.isEmpty()) << warningText();
    }
}

// A reference page plays its table on settings of its own, but leaves the
// interface language as it found it.
TEST_F(BlackjackTableView, AReferencePageKeepsTheInterfaceLanguage) {
    // Localization is shared by the whole process. French is chosen because it differs from the
    // English that the other tests expect, so a page that reset the language would be noticed.
    zv::Localization::shared().apply(zv::AppLanguage::fr);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport ZanvikCards.TwentyOne\nBlackjackTableGallery { width: 560; height: 690 }",
                      QUrl(QStringLiteral("qrc:/twentyone-test/Page.qml")));
    std::unique_ptr<QObject> page(component.create());
    ASSERT_TRUE(page) << component.errorString().toStdString();
    EXPECT_EQ(zv::Localization::shared().currentLanguageCode(), QStringLiteral("fr"));
    page.reset();
    // Puts English back for the tests that follow, which compare English sentences.
    zv::Localization::shared().apply(zv::AppLanguage::en);
}

// The betting chips keep their round size of 42 in their row, the 5 as
// well, and each is named for what it adds.
TEST_F(BlackjackTableView, TheBettingChipsKeepTheirSize) {
    // The narrow window is where a row of four chips could be squeezed, and the wide one is where
    // it could be stretched. Width and height are both checked, because a chip with only one of
    // them changed would no longer be round.
    for (const auto& size : {std::pair{560, 690}, std::pair{1400, 870}}) {
        SCOPED_TRACE(size.first);
        open(solo(7), size.first, size.second);
        settle();
        ASSERT_TRUE(item(QStringLiteral("bettingArea"))->isVisible());
        for (const int value : {5, 25, 100, 500}) {
            QQuickItem* chip = item(QStringLiteral("chip%1").arg(value));
            ASSERT_TRUE(chip) << value;
            EXPECT_DOUBLE_EQ(chip->width(), 42) << value;
            EXPECT_DOUBLE_EQ(chip->height(), 42) << value;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(chip)->text(QAccessible::Name),
                      QStringLiteral("Add %1").arg(value));
        }
    }
}

// Calls the model's static functions with made-up values, so no session, engine or window is
// needed.
TEST(BlackjackTableTexts, TotalsAndResultLabels) {
    using zv::twentyone::HandTotal;
    // Both numbers appear only for a soft total below 21 that is not finished. Hard totals, a soft
    // 21 and a bust such as 24 show one number either way.
    const struct {
        HandTotal total;
        bool finished;
        const char* text;
    } totals[] = {
        {{17, true}, false, "7/17"},  // still open: either value may count
        {{17, true}, true, "17"},     // done: the total it ends on
        {{19, true}, true, "19"},
        {{21, true}, false, "21"},
        {{15, false}, false, "15"},
        {{15, false}, true, "15"},
        {{24, false}, true, "24"},
    };
    for (const auto& row : totals)
        EXPECT_EQ(BlackjackTableModel::totalText(row.total, row.finished), QString::fromLatin1(row.text))
            << row.total.total << " " << row.finished;
    // A label is the outcome's word followed by the signed net, with the plus written out for
    // gains; a push leaves its zero away.
    const struct {
        BJResult result;
        const char* text;
    } labels[] = {
        {{BJResult::Outcome::blackjack, 15}, "BLACKJACK +15"}, {{BJResult::Outcome::win, 10}, "WIN +10"},
        {{BJResult::Outcome::push, 0}, "PUSH"},                {{BJResult::Outcome::lose, -10}, "LOSE -10"},
        {{BJResult::Outcome::bust, -20}, "BUST -20"},          {{BJResult::Outcome::surrender, -5}, "SURRENDER -5"},
    };
    for (const auto& row : labels) EXPECT_EQ(BlackjackTableModel::resultLabel(row.result), QString::fromUtf8(row.text));
}

// A round played with the keyboard alone: the bet is cleared and made from
// the chips, Deal deals, the keyboard lands on the play buttons (showing its
// ring), Stand stands, and the settled round leaves it on Deal again. Clear
// bet says it is off while there is no bet.
TEST_F(BlackjackTableView, ARoundIsBetDealtAndStoodWithTheKeyboardAlone) {
    me.chips.reset();
    open(solo(7));
    // Qt Quick gives an item active focus only while its window has focus, so the window must be
    // active before any check of activeFocusItem.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    settle();
    auto key = [this](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window, k, modifiers);
        settle();
    };
    // Tab (or Shift+Tab) until the keyboard is on the named control.
    auto reach = [&](const char* name, bool forward) {
        QQuickItem* target = item(QString::fromLatin1(name));
        for (int i = 0; i < 16 && window->activeFocusItem() != target; ++i)
            key(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        return window->activeFocusItem() == target;
    };
    ASSERT_EQ(window->activeFocusItem(), item(QStringLiteral("dealButton"))) << "between rounds the keyboard is on Deal";

    if (session->bet() != 0) {
        ASSERT_TRUE(reach("clearBetButton", false));
        EXPECT_TRUE(item(QStringLiteral("clearBetButton"))->property("visualFocus").toBool());
        key(Qt::Key_Return);
    }
    EXPECT_EQ(session->bet(), 0);
    // The interface is kept and asked again after a bet is made, so the same object has to report
    // the disabled state going on and then off.
    QAccessibleInterface* clear = QAccessible::queryAccessibleInterface(item(QStringLiteral("clearBetButton")));
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->text(QAccessible::Name), QStringLiteral("Clear bet"));
    EXPECT_TRUE(clear->state().disabled) << "Clear bet says it is off";

    ASSERT_TRUE(reach("chip25", false));
    // Return and Space must both work a chip: each adds 25, which makes the 50 checked below.
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    EXPECT_EQ(session->bet(), 50);
    EXPECT_FALSE(clear->state().disabled);
    ASSERT_TRUE(reach("dealButton", true));
    key(Qt::Key_Return);
    EXPECT_NE(session->stage(), Stage::betting);

    bool stood = false;
    for (int moves = 0; moves < 6 && session->stage() != Stage::settled; ++moves) {
        ASSERT_TRUE(toPersonsMove());
        if (session->insuranceOffered()) {
            // When insurance is asked, the keyboard has to wait on the refusal, so Return declines
            // without spending chips.
            ASSERT_EQ(window->activeFocusItem(), item(QStringLiteral("noInsuranceButton")));
            key(Qt::Key_Return);
            continue;
        }
        if (!session->isMyTurn()) break;
        // After the deal the keyboard is on the first play button.
        EXPECT_EQ(window->activeFocusItem(), item(QStringLiteral("hitButton")));
        // Reached by Tab from Hit, so this also checks that Stand lies ahead in the tab order.
        ASSERT_TRUE(reach("standButton", true));
        EXPECT_TRUE(item(QStringLiteral("standButton"))->property("visualFocus").toBool()) << "Stand shows its ring";
        key(Qt::Key_Return);
        stood = true;
    }
    ASSERT_TRUE(runUntil([this] { return session->stage() == Stage::settled; }));
    settle();
    // A round can settle before the person gets a turn, and then nothing was stood on; the results
    // show that a round was played all the same.
    EXPECT_TRUE(stood || session->results().size() > 0);
    EXPECT_TRUE(statusText().endsWith(QStringLiteral("Deal again?"))) << statusText().toStdString();
    EXPECT_TRUE(item(QStringLiteral("handResult"))->isVisible());
    EXPECT_EQ(window->activeFocusItem(), item(QStringLiteral("dealButton"))) << "the keyboard is on Deal again";
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace
