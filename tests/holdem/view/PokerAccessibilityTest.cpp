#include "../../support/AccessibleTree.h"
#include "PokerScreenFixture.h"
#include "PokerStates.h"

#include "ui/kit/ZVAccessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

#include <gtest/gtest.h>

namespace {

using zv::TableSession;
using zv::testing::AccessibleNode;
using zv::testing::accessibleProblems;
using zv::testing::findAccessible;
using zv::testing::findNamed;
using zv::testing::listed;
using zv::testing::PokerScreen;
using zv::testing::readAccessibleTree;
using PhaseKind = TableSession::Phase::Kind;

// The player's turn at a six-seat table: raising allowed, 30 seconds on the
// clock and two time banks.
zv::TableState timedTurn() {
    zv::TableState state = zv::testing::myTurn(zv::testing::raiseOptions(40, 1000));
    state.turnSecondsLeft = 30;
    state.turnTotal = 30;
    state.timeBanksLeft = 2;
    return state;
}

int countNamed(const std::vector<AccessibleNode>& nodes, const QString& name) {
    int n = 0;
    for (const AccessibleNode& node : nodes) n += node.name == name ? 1 : 0;
    return n;
}

struct PokerAccessibility : PokerScreen {
    zv::ui::ScriptedTableDriver* scripted = nullptr;

    void openTurn(const zv::TableState& state) {
        scripted = new zv::ui::ScriptedTableDriver(clock);
        driver.reset(scripted);
        scripted->setState(state);
        open(scripted);
        ASSERT_TRUE(runTo([] { return true; }));
        // The seats' cards turn face up as they arrive; the side turned away
        // is not read, so read the table once they have turned.
        ASSERT_TRUE(QTest::qWaitFor([this] { return cardsTurned(table); }, 3000));
    }

    static bool cardsTurned(const QQuickItem* item) {
        if (item->objectName() == QLatin1String("fan") && item->property("flip").toDouble() != 0) return false;
        for (const QQuickItem* child : item->childItems())
            if (!cardsTurned(child)) return false;
        return true;
    }

    QString focused() const {
        QQuickItem* item = window->activeFocusItem();
        return item ? item->objectName() : QString();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window, key, modifiers);
        settle();
    }
};

// The table on the player's turn as a screen reader reads it: the clock as
// one element valued in seconds, the raise controls named, the status line
// as text, and nothing it cannot see.
TEST_F(PokerAccessibility, TheTableOnThePlayersTurnReadsAsItShows) {
    openTurn(timedTurn());
    const auto nodes = readAccessibleTree(window);
    EXPECT_TRUE(accessibleProblems(nodes).empty()) << listed(accessibleProblems(nodes)) << "\nin" << listed(nodes);

    // The turn clock: "Time left", valued in seconds, nothing inside it read;
    // the time bank a button of its own.
    const AccessibleNode* clockNode = findAccessible(nodes, QAccessible::ProgressBar, QStringLiteral("Time left"));
    ASSERT_TRUE(clockNode) << listed(nodes);
    const std::int64_t seconds = model->turnSecondsLeftNow();
    EXPECT_EQ(clockNode->value, QStringLiteral("%1 seconds").arg(seconds));
    EXPECT_EQ(clockNode->iface->childCount(), 0);
    ASSERT_TRUE(clockNode->iface->valueInterface());
    EXPECT_EQ(clockNode->iface->valueInterface()->currentValue().toLongLong(), seconds);
    EXPECT_EQ(clockNode->iface->valueInterface()->maximumValue().toInt(), 30);
    EXPECT_EQ(countNamed(nodes, QStringLiteral("Time left")), 1);
    EXPECT_TRUE(findAccessible(nodes, QAccessible::Button, QStringLiteral("Use a time bank: 20 more seconds, 2 left")));

    // The raise controls, named as they show, the sizer's chips saying what
    // they do, the slider valued at the amount it raises to.
    const AccessibleNode* slider = findAccessible(nodes, QAccessible::Slider, QStringLiteral("Raise to"));
    ASSERT_TRUE(slider) << listed(nodes);
    ASSERT_TRUE(slider->iface->valueInterface());
    EXPECT_EQ(slider->iface->valueInterface()->currentValue().toLongLong(), 40);
    EXPECT_EQ(slider->iface->valueInterface()->minimumValue().toLongLong(), 40);
    EXPECT_EQ(slider->iface->valueInterface()->maximumValue().toLongLong(), 1000);
    struct Chip {
        const char* name;
        const char* description;
    };
    for (const Chip chip : {Chip{"\u2212", "Lower the raise"}, Chip{"+", "Increase the raise"},
                            Chip{"2\u00D7", "Double the raise"}}) {
        const AccessibleNode* node = findAccessible(nodes, QAccessible::Button, QString::fromUtf8(chip.name));
        ASSERT_TRUE(node) << chip.name;
        EXPECT_EQ(node->iface->text(QAccessible::Description).toStdString(), chip.description);
    }
    for (const char* name : {"Fold", "Call 20", "Raise 40", "Min", "Pot", "All-in"})
        EXPECT_TRUE(findAccessible(nodes, QAccessible::Button, QString::fromUtf8(name))) << name;

    // What the table is doing, as text, and the top bar's controls.
    EXPECT_TRUE(findAccessible(nodes, QAccessible::StaticText, QStringLiteral("Your turn")));
    for (const char* name : {"Menu", "Game info: prizes, blinds and chip counts", "Reactions", "How to play",
                             "Hand history"})
        EXPECT_TRUE(findAccessible(nodes, QAccessible::Button, QString::fromUtf8(name))) << name;

    // The five other players' cards once each, and no emote while the tray
    // is closed.
    EXPECT_EQ(countNamed(nodes, QStringLiteral("Face-down card")), 10) << listed(nodes);
    EXPECT_EQ(countNamed(nodes, QStringLiteral("Send \U0001F44D")), 0);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// The emote tray opened from the keyboard shows its buttons to a screen
// reader with the focus on the first; Escape closes it. (Closed, it shows
// nothing: see the test above.)
TEST_F(PokerAccessibility, TheEmoteTrayIsReadOnlyWhileOpen) {
    zv::TableState state = zv::testing::pokerState();
    state.phase = zv::PhaseInfo::handOver();
    openTurn(state);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QQuickItem* reactions = item("reactionsButton");
    ASSERT_TRUE(reactions);
    reactions->forceActiveFocus();
    key(Qt::Key_Space);
    ASSERT_TRUE(table->property("showEmotes").toBool());
    // The tray opened from the keyboard takes the focus on its first emote.
    auto nodes = readAccessibleTree(window);
    const AccessibleNode* thumbs = findAccessible(nodes, QAccessible::Button, QStringLiteral("Send \U0001F44D"));
    ASSERT_TRUE(thumbs) << listed(nodes);
    EXPECT_TRUE(thumbs->state.focused);
    EXPECT_TRUE(findAccessible(nodes, QAccessible::Button, QStringLiteral("Good luck")));
    EXPECT_TRUE(accessibleProblems(nodes).empty()) << listed(accessibleProblems(nodes));
    // Escape closes it and gives the focus back to the reactions button.
    key(Qt::Key_Escape);
    EXPECT_FALSE(table->property("showEmotes").toBool());
    EXPECT_EQ(focused(), "reactionsButton");
}

// Tab goes through every control the mouse reaches, in reading order: the
// top bar left to right, the time bank, the raise panel, then the actions.
TEST_F(PokerAccessibility, TabReachesEveryControlInReadingOrder) {
    openTurn(timedTurn());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QStringList order;
    table->forceActiveFocus();
    for (int i = 0; i < 30; ++i) {
        key(Qt::Key_Tab);
        const QString name = focused();
        if (order.contains(name)) break;
        order << name;
    }
    EXPECT_EQ(order, (QStringList{"backButton", "titlePlaque", "reactionsButton", "audioMenu", "helpButton",
                                  "historyButton", "timeBankButton", "preset-min", "preset-half",
                                  "preset-threeQuarters", "preset-pot", "preset-allIn", "stepDown", "raiseSlider",
                                  "stepUp", "double", "foldButton", "checkCallButton", "raiseButton"}));
}

// Space and Return press the focused control; the plaque and the time bank
// answer the keyboard as they answer the mouse.
TEST_F(PokerAccessibility, ReturnAndSpacePressTheFocusedControl) {
    openTurn(timedTurn());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    item("stepUp")->forceActiveFocus();
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    EXPECT_EQ(model->raiseAmount(), 80);
    item("double")->forceActiveFocus();
    key(Qt::Key_Enter);
    EXPECT_EQ(model->raiseAmount(), 160);
    item("raiseSlider")->forceActiveFocus();
    key(Qt::Key_Right);
    EXPECT_GT(model->raiseAmount(), 160);
    const qint64 amount = model->raiseAmount();
    item("timeBankButton")->forceActiveFocus();
    key(Qt::Key_Return);
    item("raiseButton")->forceActiveFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(scripted->calls(), (QStringList{"start", "useTimeBank", QStringLiteral("raise %1").arg(amount)}));
    item("titlePlaque")->forceActiveFocus();
    key(Qt::Key_Return);
    EXPECT_TRUE(table->property("showInfo").toBool());
}

// A hand played with the keyboard alone: the focus is on check or call when
// the turn comes, Return plays it, and Return deals the next hand.
TEST_F(PokerAccessibility, AHandIsPlayedWithKeysAlone) {
    auto session = TableSession::makeSolo(zv::GameMode::cash(3), 7, services());
    TableSession* s = session.get();
    driver = std::move(session);
    open(s);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QObject* voice = table->findChild<QObject*>(QStringLiteral("announcer"));
    ASSERT_TRUE(voice);
    QSignalSpy said(voice, SIGNAL(announced(QString)));
    const int hand = s->handNumber();
    int turns = 0;
    auto turnOrOver = [&] { return s->phase().kind == PhaseKind::humanTurn || s->phase().kind == PhaseKind::handOver; };
    ASSERT_TRUE(runTo(turnOrOver));
    while (s->phase().kind == PhaseKind::humanTurn && turns < 10) {
        // The turn is announced, and the focus waits on check or call, ringed.
        EXPECT_EQ(focused(), "checkCallButton") << "turn " << turns;
        EXPECT_TRUE(findNamed(item("checkCallButton"), QStringLiteral("focusRing"))->isVisible());
        EXPECT_FALSE(findNamed(item("foldButton"), QStringLiteral("focusRing"))->isVisible());
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.last().at(0).toString(), "Your turn");
        const std::int64_t before = s->state().action ? s->state().action->seq : -1;
        key(Qt::Key_Return);
        ++turns;
        ASSERT_TRUE(s->state().action.has_value());
        EXPECT_GT(s->state().action->seq, before);
        EXPECT_EQ(s->state().action->seat, 0);
        EXPECT_NE(s->state().action->kind, zv::ActedInfo::Kind::fold);
        // The controls that went keep no focus away from the screen.
        QQuickItem* now = window->activeFocusItem();
        EXPECT_TRUE(now && now != window->contentItem()) << "turn " << turns;
        ASSERT_TRUE(runTo(turnOrOver));
    }
    EXPECT_GE(turns, 1);
    ASSERT_EQ(s->phase().kind, PhaseKind::handOver);
    EXPECT_EQ(s->handNumber(), hand);
    // The result is announced as the table shows it.
    ASSERT_TRUE(runUntil([&] { return !model->resultText().isEmpty(); }));
    settle();
    EXPECT_EQ(said.last().at(0).toString(), model->resultText());
    EXPECT_TRUE(model->resultText().contains("win")) << model->resultText().toStdString();

    // Return deals the next hand, and the focus comes to its first turn too.
    key(Qt::Key_Return);
    EXPECT_EQ(s->handNumber(), hand + 1);
    ASSERT_TRUE(runTo(turnOrOver));
    if (s->phase().kind == PhaseKind::humanTurn) {
        EXPECT_EQ(focused(), "checkCallButton");
        key(Qt::Key_F);
        EXPECT_TRUE(s->state().seats[0].folded);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

}  // namespace
