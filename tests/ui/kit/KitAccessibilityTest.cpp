// What a keyboard and a screen reader meet in the kit: the states and names
// read through Qt's accessibility interface, the focus ring, Return, the
// dialog's hold on the keyboard, the hand's card cursor and the announcer.

#include "KitQmlFixture.h"
#include "../../support/AccessibleTree.h"
#include "../../support/SteppedAnimations.h"

#include "ui/kit/ZVAccessibility.h"
#include "ui/kit/ZVAnnouncer.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

QQuickItem* byName(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = byName(child, name)) return found;
    return nullptr;
}

QAccessibleInterface* access(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The accessible children of an item, as the bus lists them.
std::vector<QAccessibleInterface*> childrenOf(QObject* object) {
    std::vector<QAccessibleInterface*> out;
    QAccessibleInterface* parent = access(object);
    if (!parent) return out;
    for (int i = 0; i < parent->childCount(); ++i) out.push_back(parent->child(i));
    return out;
}

bool listsChild(QObject* parent, QObject* child) {
    for (QAccessibleInterface* iface : childrenOf(parent))
        if (iface && iface->object() == child) return true;
    return false;
}

struct KitAccess : KitQmlFixture {
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;

    // A window holding `body`, shown and with the keyboard.
    void show(const QString& body, int width = 500, int height = 500) {
        root = make(QStringLiteral("Window { width: %1; height: %2; visible: true\n%3\n}").arg(width).arg(height).arg(body));
        ASSERT_TRUE(root);
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QQuickItem* item(const char* name) const { return byName(window->contentItem(), QString::fromLatin1(name)); }
    QQuickItem* focused() const { return window->activeFocusItem(); }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window, static_cast<Qt::Key>(k), modifiers);
        QCoreApplication::processEvents();
    }
};

// Every kit button says it is disabled while it is, and is out of the tree
// while it is hidden, also when a parent without a name of its own hides it.
TEST_F(KitAccess, EveryKitButtonReportsDisabledAndHiddenOnTheBus) {
    show(QStringLiteral(
        "property bool off: false\n"
        "property bool gone: false\n"
        "Column {\n"
        "  objectName: \"column\"\n"
        "  PrimaryButton { objectName: \"primary\"; text: \"Play\"; enabled: !off; visible: !gone }\n"
        "  ActionButton { objectName: \"action\"; text: \"Clear\"; enabled: !off; visible: !gone }\n"
        "  ZVCapsuleButton { objectName: \"capsule\"; text: \"Add Bot\"; enabled: !off; visible: !gone }\n"
        "  ZVGoldButton { objectName: \"gold\"; text: \"Take a seat\"; enabled: !off; visible: !gone }\n"
        "  ZVDialogButton { objectName: \"dialogButton\"; text: \"Sign In\"; enabled: !off; visible: !gone }\n"
        "  ZVRoundButton { objectName: \"round\"; label: \"Undo\"; glyph: \"U\"; enabled: !off; visible: !gone }\n"
        "  ZVSegmented { objectName: \"segmented\"; width: 200; label: \"Pace\"; enabled: !off; visible: !gone\n"
        "                options: [{value: 0, label: \"Slow\"}, {value: 1, label: \"Fast\"}]; selection: 0 }\n"
        "  Item { objectName: \"box\"; width: 10; height: 10; visible: !gone\n"
        "    PrimaryButton { objectName: \"inside\"; text: \"Split\"; enabled: !off } }\n"
        "}"));
    const char* names[] = {"primary", "action", "capsule", "gold", "dialogButton", "round", "segmented", "inside"};
    for (const char* name : names) {
        QAccessibleInterface* iface = access(item(name));
        ASSERT_TRUE(iface) << name;
        EXPECT_FALSE(iface->state().disabled) << name;
        EXPECT_FALSE(iface->state().invisible) << name;
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << name;
    }
    EXPECT_EQ(access(item("primary"))->role(), QAccessible::Button);
    EXPECT_EQ(access(item("round"))->text(QAccessible::Name), QStringLiteral("Undo"));
    EXPECT_EQ(access(item("segmented"))->text(QAccessible::Name), QStringLiteral("Pace"));
    EXPECT_TRUE(listsChild(window, item("primary")));
    EXPECT_TRUE(listsChild(window, item("inside")));

    root->setProperty("off", true);
    for (const char* name : names) EXPECT_TRUE(access(item(name))->state().disabled) << name;
    root->setProperty("off", false);
    for (const char* name : names) EXPECT_FALSE(access(item(name))->state().disabled) << name;

    root->setProperty("gone", true);
    for (const char* name : names) {
        EXPECT_TRUE(access(item(name))->state().invisible) << name;
        EXPECT_FALSE(listsChild(window, item(name))) << name;
    }
    EXPECT_TRUE(childrenOf(window).empty());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// What is drawn is read, and only that: a play whose fade-in has not drawn
// any of it yet, or that lies in something fully transparent, is out of the
// tree with its cards; once any of it is drawn, it is read card by card. A
// card turning over is not read while its turned-away side is towards the
// player.
TEST_F(KitAccess, AnItemIsReadOnlyWhileSomethingOfItIsDrawn) {
    show(QStringLiteral(
        "property real outer: 1\n"
        "property real inner: 1\n"
        "Item { objectName: \"felt\"; opacity: outer\n"
        "  Column { opacity: inner\n"
        "    MiniCards { objectName: \"play\"; cards: [{rank: 5, suit: 2}, {rank: 9, suit: 3}] } } }\n"
        "PrimaryButton { objectName: \"deal\"; y: 100; text: \"Deal\" }\n"
        "property real turn: 0\n"
        "FlipIn { x: 300; width: 40; height: 56; angle: turn; CardView { width: 40; rank: 12; suit: 0 } }\n"));
    const struct {
        double outer, inner;
        bool read;
    } rows[] = {
        {1, 1, true},       {0, 1, false},        {1, 0, false},    {0.3, 1, true},
        {1, 0.0005, false}, {0.02, 0.02, false},  {0.1, 0.5, true}, {1, 1, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "opacity " << row.outer << " of " << row.inner);
        root->setProperty("outer", row.outer);
        root->setProperty("inner", row.inner);
        const auto tree = zv::testing::readAccessibleTree(window);
        EXPECT_EQ(listsChild(window, item("play")), row.read);
        EXPECT_EQ(access(item("play"))->state().invisible, !row.read);
        EXPECT_EQ(zv::testing::findAccessible(tree, QAccessible::StaticText, QStringLiteral("5 of hearts")) != nullptr,
                  row.read);
        EXPECT_EQ(zv::testing::findAccessible(tree, QAccessible::StaticText, QStringLiteral("9 of spades")) != nullptr,
                  row.read);
        // What lies beside it is read all along.
        EXPECT_TRUE(zv::testing::findAccessible(tree, QAccessible::Button, QStringLiteral("Deal")));
        EXPECT_TRUE(zv::testing::accessibleProblems(tree).empty()) << zv::testing::listed(tree);
    }
    // A card turning over is read once its face is towards the player.
    for (const auto& [angle, read] : {std::pair{90.0, false}, std::pair{60.0, true}, std::pair{0.0, true}}) {
        SCOPED_TRACE(angle);
        root->setProperty("turn", angle);
        const auto tree = zv::testing::readAccessibleTree(window);
        EXPECT_EQ(zv::testing::findAccessible(tree, QAccessible::Graphic, QStringLiteral("Queen of clubs")) != nullptr,
                  read);
        EXPECT_TRUE(zv::testing::accessibleProblems(tree).empty()) << zv::testing::listed(tree);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// A dialog fades in with the keyboard already on its button: it is read as
// it comes, before any of it is drawn, so the focus is never on something
// the screen reader is told is not there.
TEST_F(KitAccess, ADialogFadingInWithTheKeyboardIsReadFromItsFirstFrame) {
    zv::testing::SteppedAnimations animations;
    show(QStringLiteral(
        "property bool asking: false\n"
        "PrimaryButton { objectName: \"leave\"; text: \"Leave\"; onClicked: asking = true }\n"
        "Item { objectName: \"notice\"; y: 60; width: 200; height: 40; opacity: asking ? 1 : 0\n"
        "  Behavior on opacity { NumberAnimation { duration: 150 } }\n"
        "  PrimaryButton { objectName: \"noticeButton\"; text: \"Notice\" } }\n"
        "ZVDialog { objectName: \"dialog\"; anchors.fill: parent; presented: asking; title: \"Leave this game?\"\n"
        "  onDismissRequested: asking = false\n"
        "  ZVDialogButton { objectName: \"keep\"; text: \"Keep Playing\"; role: \"cancel\" } }"));
    item("leave")->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    ASSERT_TRUE(root->property("asking").toBool());
    ASSERT_LT(item("dialog")->opacity(), 0.001) << "the fade has not begun";
    ASSERT_EQ(focused(), item("keep"));
    EXPECT_FALSE(access(item("dialog"))->state().invisible);
    EXPECT_TRUE(listsChild(window, item("dialog")));
    EXPECT_FALSE(access(item("keep"))->state().invisible);
    // Something else fading in at the same moment, without the keyboard,
    // is not read until it is drawn.
    EXPECT_TRUE(access(item("noticeButton"))->state().invisible);
    animations.step(48);
    EXPECT_FALSE(access(item("noticeButton"))->state().invisible);
    EXPECT_FALSE(access(item("dialog"))->state().invisible);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Tab reaches each kit button with its focus ring; Return presses it once,
// as Space does; a click leaves no ring.
TEST_F(KitAccess, TabShowsTheRingAndReturnPressesEveryKitButton) {
    show(QStringLiteral(
        "property var presses: ({})\n"
        "function count(name) { const p = presses; p[name] = (p[name] || 0) + 1; presses = p }\n"
        "Column {\n"
        "  spacing: 12; x: 12; y: 12\n"
        "  PrimaryButton { objectName: \"primary\"; text: \"Deal\"; onClicked: count(objectName) }\n"
        "  ZVCapsuleButton { objectName: \"capsule\"; text: \"Add Bot\"; onClicked: count(objectName) }\n"
        "  ZVGoldButton { objectName: \"gold\"; text: \"Take a seat\"; onClicked: count(objectName) }\n"
        "  ZVDialogButton { objectName: \"dialogButton\"; text: \"OK\"; onClicked: count(objectName) }\n"
        "  ZVRoundButton { objectName: \"round\"; label: \"Help\"; glyph: \"?\"; onClicked: count(objectName) }\n"
        "}"));
    const char* order[] = {"primary", "capsule", "gold", "dialogButton", "round"};
    auto ringOf = [](QQuickItem* control) -> QQuickItem* {
        for (QQuickItem* child : control->childItems())
            if (QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("FocusRing")))
                return child;
        return nullptr;
    };
    for (const char* name : order) {
        QQuickItem* control = item(name);
        ASSERT_TRUE(control) << name;
        ASSERT_TRUE(ringOf(control)) << name << " has no focus ring";
        EXPECT_FALSE(ringOf(control)->isVisible()) << name;
    }
    for (const char* name : order) {
        key(Qt::Key_Tab);
        QQuickItem* control = item(name);
        ASSERT_EQ(focused(), control) << name;
        EXPECT_TRUE(ringOf(control)->isVisible()) << name << ": no ring while the keyboard is on it";
        key(Qt::Key_Return);
        key(Qt::Key_Enter);
        EXPECT_EQ(root->property("presses").toMap().value(QString::fromLatin1(name)).toInt(), 2) << name;
        EXPECT_EQ(focused(), control) << name << " lost the keyboard";
    }
    // A click on a button gives no ring.
    QQuickItem* primary = item("primary");
    QTest::mouseClick(window, Qt::LeftButton, {}, primary->mapToScene({primary->width() / 2, primary->height() / 2}).toPoint());
    EXPECT_FALSE(ringOf(primary)->isVisible() && !primary->property("visualFocus").toBool());
    EXPECT_FALSE(primary->property("visualFocus").toBool());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// A segmented choice is one stop for Tab, lands on its chosen segment (a
// checked radio button) and changes with the arrow keys.
TEST_F(KitAccess, SegmentedChoicesAreReachedWithTabAndChangedWithTheArrows) {
    show(QStringLiteral(
        "property var chosen: []\n"
        "Column {\n"
        "  PrimaryButton { objectName: \"before\"; text: \"Before\" }\n"
        "  ZVSegmented { objectName: \"pace\"; width: 300; label: \"Pace\"; selection: 1\n"
        "    options: [{value: 0, label: \"Relaxed\"}, {value: 1, label: \"Normal\"}, {value: 2, label: \"Fast\"}]\n"
        "    onActivated: value => chosen = chosen.concat([value]) }\n"
        "  PrimaryButton { objectName: \"after\"; text: \"After\" }\n"
        "}"));
    QQuickItem* pace = item("pace");
    item("before")->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), item("segment1"));
    EXPECT_TRUE(pace->hasActiveFocus());
    QAccessibleInterface* segment = access(focused());
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->role(), QAccessible::RadioButton);
    EXPECT_EQ(segment->text(QAccessible::Name), QStringLiteral("Normal"));
    EXPECT_TRUE(segment->state().checked);

    key(Qt::Key_Right);
    EXPECT_EQ(pace->property("selection").toInt(), 2);
    EXPECT_EQ(focused(), item("segment2")) << "the keyboard follows the choice";
    key(Qt::Key_Right);
    EXPECT_EQ(pace->property("selection").toInt(), 2) << "stops at the end";
    key(Qt::Key_Home);
    EXPECT_EQ(pace->property("selection").toInt(), 0);
    key(Qt::Key_Down);
    EXPECT_EQ(pace->property("selection").toInt(), 1);
    EXPECT_EQ(root->property("chosen").toList(), (QVariantList{2, 2, 0, 1}));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), item("after")) << "one Tab leaves the whole choice";
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// The dialog is read as a dialog with its title and message; it takes the
// keyboard when it opens, keeps it among its buttons, answers Escape as
// Cancel does and gives the keyboard back when it closes.
TEST_F(KitAccess, TheDialogHoldsTheKeyboardAndGivesItBack) {
    show(QStringLiteral(
        "property bool asking: false\n"
        "property var log: []\n"
        "Column {\n"
        "  objectName: \"screen\"\n"
        "  PrimaryButton { objectName: \"leave\"; text: \"Leave\"; onClicked: asking = true }\n"
        "  PrimaryButton { objectName: \"other\"; text: \"Other\" }\n"
        "}\n"
        "ZVDialog { objectName: \"dialog\"; anchors.fill: parent; presented: asking\n"
        "  title: \"Leave this game?\"; message: \"The running score will be lost.\"\n"
        "  onDismissRequested: asking = false\n"
        "  ZVDialogButton { objectName: \"leaveGame\"; text: \"Leave Game\"; role: \"destructive\"; onClicked: log = log.concat([\"leave\"]) }\n"
        "  ZVDialogButton { objectName: \"keep\"; text: \"Keep Playing\"; role: \"cancel\"; onClicked: log = log.concat([\"keep\"]) }\n"
        "}"));
    QQuickItem* dialog = item("dialog");
    EXPECT_FALSE(listsChild(window, dialog)) << "a closed dialog is not exposed";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        item("leave")->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);
        ASSERT_TRUE(root->property("asking").toBool());
        QCoreApplication::processEvents();

        QAccessibleInterface* iface = access(dialog);
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->role(), QAccessible::Dialog);
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Leave this game?"));
        EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("The running score will be lost."));
        EXPECT_FALSE(iface->state().invisible);

        // The keyboard is on the cancelling button, with its ring.
        ASSERT_EQ(focused(), item("keep"));
        EXPECT_TRUE(item("keep")->property("visualFocus").toBool());
        // Tab and Shift+Tab go round the two buttons and never leave.
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), item("leaveGame"));
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), item("keep"));
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), item("leaveGame"));
        key(Qt::Key_Down);
        EXPECT_EQ(focused(), item("keep"));
        if (round == 0) {
            // Space presses Keep Playing: its answer, then the dialog closes.
            key(Qt::Key_Space);
            EXPECT_EQ(root->property("log").toStringList(), QStringList{QStringLiteral("keep")});
        } else {
            key(Qt::Key_Escape);
            EXPECT_EQ(root->property("log").toStringList(), (QStringList{QStringLiteral("keep"), QStringLiteral("keep")}))
                << "Escape answers as Keep Playing does";
        }
        EXPECT_FALSE(root->property("asking").toBool());
        EXPECT_EQ(focused(), item("leave")) << "the keyboard goes back where it was";
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// A dialog without a cancelling button: Escape just closes it; the keyboard
// starts on its first button.
TEST_F(KitAccess, EscapeClosesADialogWithoutCancel) {
    show(QStringLiteral(
        "property bool shown: true\n"
        "PrimaryButton { objectName: \"opener\"; text: \"Open\" }\n"
        "ZVDialog { objectName: \"dialog\"; anchors.fill: parent; presented: shown; title: \"Saved\"\n"
        "  onDismissRequested: shown = false\n"
        "  ZVDialogButton { objectName: \"ok\"; text: \"OK\" } }"));
    root->setProperty("shown", false);
    QCoreApplication::processEvents();
    item("opener")->forceActiveFocus(Qt::TabFocusReason);
    root->setProperty("shown", true);
    QCoreApplication::processEvents();
    EXPECT_EQ(focused(), item("ok"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(root->property("shown").toBool());
    EXPECT_EQ(focused(), item("opener"));
}

// A sheet is named by its chrome's title and gives the keyboard back.
TEST_F(KitAccess, ASheetIsADialogNamedByItsTitle) {
    show(QStringLiteral(
        "PrimaryButton { objectName: \"opener\"; text: \"Settings\" }\n"
        "property alias sheet: s\n"
        "ZVSheet { id: s; ZVSheetChrome { title: \"Settings\"\n"
        "  ZVTextField { objectName: \"nameField\"; label: \"Name\"; y: 20 } } }"),
         640, 700);
    QObject* sheet = root->property("sheet").value<QObject*>();
    item("opener")->forceActiveFocus(Qt::TabFocusReason);
    QMetaObject::invokeMethod(sheet, "open");
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QQuickItem* popupItem = sheet->property("background").value<QQuickItem*>()->parentItem();
    ASSERT_TRUE(popupItem);
    QAccessibleInterface* iface = access(popupItem);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::Dialog);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Settings"));
    QQuickItem* field = byName(popupItem, QStringLiteral("nameField"));
    ASSERT_TRUE(field);
    EXPECT_EQ(access(field)->text(QAccessible::Name), QStringLiteral("Name"));
    QMetaObject::invokeMethod(sheet, "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }, 2000));
    EXPECT_EQ(focused(), item("opener"));
}

// The hand: whose it is, every card by its full name, a blocked card says it
// cannot be played, the keyboard's card holds the focus (so the cursor is
// spoken as it moves), and the press action picks a card as a tap does.
TEST_F(KitAccess, TheHandNamesItsCardsAndTheCursorMovesTheFocus) {
    show(QStringLiteral(
        "property var picked: []\n"
        "HandView { objectName: \"hand\"; y: 100; availableWidth: 400; cardWidth: 50\n"
        "  cards: [{rank: 14, suit: 3}, {rank: 10, suit: 2}, {rank: 3, suit: 0}]\n"
        "  blocked: function (card) { return card.rank === 3 }\n"
        "  onSelectedChanged: picked = selected }\n"),
         500, 400);
    QQuickItem* hand = item("hand");
    QAccessibleInterface* list = access(hand);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Your hand"));
    hand->setProperty("owner", QStringLiteral("Mei"));
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Mei's hand"));

    const char* spoken[] = {"Ace of spades", "10 of hearts", "3 of clubs"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* card = access(item(QStringLiteral("handCard%1").arg(i).toLatin1().constData()));
        ASSERT_TRUE(card) << i;
        EXPECT_EQ(card->role(), QAccessible::CheckBox) << i;
        EXPECT_EQ(card->text(QAccessible::Name), QString::fromLatin1(spoken[i])) << i;
        EXPECT_EQ(card->state().disabled, i == 2) << i;
        EXPECT_EQ(card->text(QAccessible::Description), i == 2 ? QStringLiteral("Cannot be played") : QString()) << i;
        EXPECT_EQ(card->childCount(), 0) << i << ": the drawing inside is not read again";
    }

    hand->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_EQ(focused(), item("handCard0"));
    key(Qt::Key_Right);
    EXPECT_EQ(focused(), item("handCard1")) << "the cursor holds the focus, so a screen reader follows it";
    key(Qt::Key_Space);
    ASSERT_EQ(root->property("picked").toStringList().size(), 1);
    EXPECT_TRUE(access(item("handCard1"))->state().checked);

    // The press action picks the ace, as a tap would.
    QAccessibleInterface* ace = access(item("handCard0"));
    ASSERT_TRUE(ace->actionInterface());
    ace->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(root->property("picked").toStringList().size(), 2);
    EXPECT_TRUE(ace->state().checked);
    EXPECT_EQ(focused(), item("handCard0"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// A new status line is announced once it settles; a banner when it shows.
TEST_F(KitAccess, StatusLinesAndBannersAreAnnouncedAsAlerts) {
    show(QStringLiteral(
        "StatusLine { objectName: \"status\"; text: \"Your turn\" }\n"
        "BannerView { objectName: \"banner\"; y: 60; shown: false; text: \"Bomb!\" }\n"));
    auto* announcer = engine.singletonInstance<zv::ui::ZVAnnouncer*>(
        qmlTypeId("ZanvikCards.Kit", 1, 0, "ZVAnnouncer"));
    ASSERT_TRUE(announcer);
    const int before = announcer->count();
    item("status")->setProperty("text", QStringLiteral("Mei is thinking…"));
    item("status")->setProperty("text", QStringLiteral("Kai passes"));
    QCoreApplication::processEvents();
    EXPECT_EQ(announcer->count(), before + 1) << "one announcement for the settled line";
    EXPECT_EQ(announcer->lastText(), QStringLiteral("Kai passes"));
    EXPECT_EQ(access(item("status"))->role(), QAccessible::StaticText);
    EXPECT_EQ(access(item("status"))->text(QAccessible::Name), QStringLiteral("Kai passes"));

    item("banner")->setProperty("shown", true);
    QCoreApplication::processEvents();
    EXPECT_EQ(announcer->lastText(), QStringLiteral("Bomb!"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();

    // The screen reader is pointed at an alert named by the text, beside the
    // item that shows it.
    QAccessibleInterface* alert = access(announcer->announcement());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), QStringLiteral("Bomb!"));
    ASSERT_TRUE(alert->parent());
    EXPECT_EQ(alert->parent()->object(), item("banner"));
}

}  // namespace
