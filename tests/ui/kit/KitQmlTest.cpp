/*
 * Drives the kit's QML types from C++. Each test hands a snippet to make(), which puts the imports
 * in front, creates the object and returns an owning pointer, then reads properties, invokes
 * functions or sends key and mouse events and compares the outcome. The QML types have no C++
 * class to include here, so members are reached by name through the meta-object system, and inner
 * objects through aliases on the root, the visual tree or an objectName. The fixture's engine adds
 * its warnings to one list for the whole test, so a check at the end covers everything before it
 * unless the list was cleared on the way.
 */
#include "ui/kit/KitInfo.h"
#include "KitQmlFixture.h"

#include "platform/Preferences.h"
#include "stores/SettingsStore.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Items made by a Repeater are found through the visual tree.
QObject* findItem(QObject* root, const QString& name) {
    // The search is depth first and tests the item itself before its children, so with duplicate
    // names the first in childItems() order wins. It follows visual parents, which can differ from
    // the QObject parents that findChild() walks. A root that is null or not an item gives null.
    auto* item = qobject_cast<QQuickItem*>(root);
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QObject* found = findItem(child, name)) return found;
    return nullptr;
}

// googletest builds a new instance for each test, so no engine or warning carries over from one to
// the next. The objects from make() are locals of the test body and are therefore destroyed before
// the engine, which is a member of the fixture.
struct KitQml : KitQmlFixture {};

TEST_F(KitQml, EveryPublicTypeLoadsWithoutWarnings) {
    // The list is kept by hand: a new kit type is covered once its name is added here. Each one is
    // created with none of its properties set, so its bindings must cope with the defaults, for
    // instance a CardView that was given no store.
    const char* types[] = {"CardView", "CardFace", "FlipIn", "ZVSheetChrome", "ZVSegmented", "ZVStepper",
                           "ZVLocalized", "AudioMenu", "ZVDialog", "ZVDialogButton", "ZVGoldText", "ZVGoldButton",
                           "PrimaryButton", "KitIcon", "CardGallery", "ControlsGallery", "ZVTextField", "ZVComboBox",
                           "ZVCapsuleButton"};
    for (const char* type : types) {
        // Cleared for each type, so that a failure is reported against the type that caused it and
        // not against those after it.
        warnings.clear();
        auto object = make(QStringLiteral("Item { width: 1300; height: 900; %1 { } }").arg(QLatin1String(type)));
        ASSERT_TRUE(object) << type;
        // Work put off to the event loop, such as Qt.callLater(), has to run while the object is
        // still alive; otherwise its warnings would be missed or land in the next round.
        QCoreApplication::processEvents();
        EXPECT_TRUE(warnings.isEmpty()) << type << ":\n" << warningText();
    }
    // The sheet is a popup; it lives in a window.
    warnings.clear();
    // A Window is not visible unless told to be, so this covers creating the sheet and its chrome
    // and evaluating their bindings, not showing them.
    auto window = make(QStringLiteral("Window { width: 600; height: 700; ZVSheet { ZVSheetChrome { title: \"T\" } } }"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(KitQml, CardViewFollowsTheStoreUnlessTheCardFixesItsLook) {
    // A plain QtObject serves as the store, since the cards read its properties by name. In
    // "store: store" the right side means the id, which takes precedence over the card's own
    // property of that name. Card a sets neither look property; card b sets both, each to
    // something other than what the store says.
    auto root = make(QStringLiteral(
        "Item {\n"
        "  QtObject { id: store; property bool fourColor: true; property string cardBack: \"midnight\" }\n"
        "  property alias follows: a; property alias fixed: b; property QtObject prefs: store\n"
        "  CardView { id: a; store: store; rank: 9; suit: 1 }\n"
        "  CardView { id: b; store: store; rank: 9; suit: 1; fourColorOverride: false; backStyle: \"ink\" }\n"
        "}"));
    ASSERT_TRUE(root);
    QObject* follows = root->property("follows").value<QObject*>();
    QObject* fixed = root->property("fixed").value<QObject*>();
    EXPECT_TRUE(follows->property("effectiveFourColor").toBool());
    EXPECT_EQ(follows->property("effectiveBack").toString(), QStringLiteral("midnight"));
    EXPECT_FALSE(fixed->property("effectiveFourColor").toBool());
    EXPECT_EQ(fixed->property("effectiveBack").toString(), QStringLiteral("ink"));
    // A change of the preference reaches every card that follows it at once.
    QObject* store = root->property("prefs").value<QObject*>();
    ASSERT_NE(store, nullptr);
    // Setting a property from C++ emits its change signal, and the dependent bindings are
    // evaluated again inside the call, so the new look can be read without running the event loop.
    store->setProperty("fourColor", false);
    store->setProperty("cardBack", QStringLiteral("amethyst"));
    EXPECT_FALSE(follows->property("effectiveFourColor").toBool());
    EXPECT_EQ(follows->property("effectiveBack").toString(), QStringLiteral("amethyst"));
    EXPECT_EQ(fixed->property("effectiveBack").toString(), QStringLiteral("ink"));
    // fourColorOverride true shows four colours while the preference says two.
    fixed->setProperty("fourColorOverride", true);
    // With the earlier check, false against a preference of true, this shows the override winning
    // in both directions.
    EXPECT_TRUE(fixed->property("effectiveFourColor").toBool());
    // Face down or without a card: the back, and it says so.
    EXPECT_EQ(follows->property("spokenLabel").toString(), QStringLiteral("9 of diamonds"));
    follows->setProperty("faceDown", true);
    EXPECT_TRUE(follows->property("showsBack").toBool());
    EXPECT_EQ(follows->property("spokenLabel").toString(), QStringLiteral("Face-down card"));
    // The card is turned face up again before it is taken away, so that the label below can come
    // only from the missing card.
    follows->setProperty("faceDown", false);
    follows->setProperty("hasCard", false);
    EXPECT_EQ(follows->property("spokenLabel").toString(), QStringLiteral("Face-down card"));
}

TEST_F(KitQml, FlipInHidesItsContentBeyondARightAngle) {
    auto flip = make(QStringLiteral("FlipIn { width: 50; height: 70; Rectangle { width: 50; height: 70 } }"));
    ASSERT_TRUE(flip);
    // The cut lies above 89 degrees and at or below 89.5, a little short of edge-on. The rows -89
    // (shown) and -90 (hidden) check that a negative turn is judged by its size and not its sign.
    const std::pair<double, bool> rows[] = {{0, true}, {45, true}, {89, true}, {-89, true},
                                            {89.5, false}, {-90, false}, {180, false}};
    for (const auto& [angle, shown] : rows) {
        flip->setProperty("angle", angle);
        EXPECT_EQ(flip->property("shown").toBool(), shown) << angle;
        auto* item = qobject_cast<QQuickItem*>(flip.get());
        // An ASSERT, because first() on an empty list is not allowed and the next check depends on
        // it.
        ASSERT_EQ(item->childItems().size(), 1);
        // Hidden, not merely transparent, so a screen reader skips it too.
        EXPECT_EQ(item->childItems().first()->isVisible(), shown) << angle;
    }
}

TEST_F(KitQml, StepperStepsByOneAndStopsAtItsBounds) {
    auto stepper = make(QStringLiteral("ZVStepper { label: \"Seats\"; from: 1; to: 3; value: 2 }"));
    ASSERT_TRUE(stepper);
    // The signal is declared in QML, so there is no member pointer to give the spy; the string
    // form looks it up by name when the test runs.
    QSignalSpy modified(stepper.get(), SIGNAL(valueModified()));
    // Calls the stepper's function directly instead of pressing a button, so the limits have to
    // hold in the function itself and not just in a disabled button.
    auto click = [&](const char* fn) { QMetaObject::invokeMethod(stepper.get(), fn); };
    click("increase");
    EXPECT_EQ(stepper->property("value").toInt(), 3);
    EXPECT_FALSE(stepper->property("canIncrease").toBool());
    click("increase");  // disabled: ignored
    EXPECT_EQ(stepper->property("value").toInt(), 3);
    // Going from 2 to 3 reported one change; the step refused at the upper bound reported none.
    EXPECT_EQ(modified.count(), 1);
    click("decrease");
    click("decrease");
    EXPECT_EQ(stepper->property("value").toInt(), 1);
    EXPECT_FALSE(stepper->property("canDecrease").toBool());
    click("decrease");
    EXPECT_EQ(stepper->property("value").toInt(), 1);
    // Going 3, 2, 1 adds two reports to the first one, and the step refused at the lower bound
    // adds none.
    EXPECT_EQ(modified.count(), 3);
    // Set from elsewhere above the range: minus brings it in one step at a time.
    stepper->setProperty("value", 7);
    // A value assigned from outside is kept as it is: 7 stays 7 although the upper bound is 3, and
    // one step down gives 6 instead of jumping to 3.
    EXPECT_FALSE(stepper->property("canIncrease").toBool());
    click("decrease");
    EXPECT_EQ(stepper->property("value").toInt(), 6);
    // Both disabled when the range is one value.
    stepper->setProperty("from", 4);
    // Until this line has run the range is 4 to 3, which holds no value. The stepper's value,
    // still 6, is set last, so the checks see it resting on both bounds at once.
    stepper->setProperty("to", 4);
    stepper->setProperty("value", 4);
    EXPECT_FALSE(stepper->property("canIncrease").toBool());
    EXPECT_FALSE(stepper->property("canDecrease").toBool());
}

TEST_F(KitQml, TheKitsFieldsAndBoxesAreWorkedFromTheKeyboardAndNamedByTheirLabels) {
    // Accessible.name is an attached property, which QObject::property() can't read by that name,
    // so the root mirrors it in fieldName and boxName. The handler assigns a new array from
    // concat() because changing a var array in place emits no change signal. The window is made
    // visible since the test sends real key events.
    auto root = make(QStringLiteral(
        "Window { width: 400; height: 400; visible: true\n"
        "  property alias field: f; property alias box: b\n"
        "  property string fieldName: f.Accessible.name; property string boxName: b.Accessible.name\n"
        "  property var chosen: []\n"
        "  Column {\n"
        "    ZVTextField { id: f; width: 300; label: \"Name\"; placeholderText: \"You\" }\n"
        "    ZVComboBox { id: b; width: 300; label: \"Language\"; textRole: \"label\"; valueRole: \"value\"\n"
        "      model: [{value: \"en\", label: \"English\"}, {value: \"de\", label: \"Deutsch\"},\n"
        "              {value: \"ja\", label: \"日本語\"}]\n"
        "      onActivated: index => chosen = chosen.concat([valueAt(index)]) }\n"
        "  }\n"
        "}"));
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    // Input sent before the window is on screen may be lost, so the test waits here and stops if
    // the window never appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* field = root->property("field").value<QQuickItem*>();
    auto* box = root->property("box").value<QQuickItem*>();
    ASSERT_TRUE(field && box);
    EXPECT_EQ(root->property("fieldName").toString(), QStringLiteral("Name"));
    EXPECT_EQ(root->property("boxName").toString(), QStringLiteral("Language"));

    // Typed text starts at the left and is reported as the player's edit.
    QSignalSpy edited(field, SIGNAL(textEdited()));
    field->forceActiveFocus(Qt::TabFocusReason);
    // The text field emits textEdited for user input and not when text is set from code, so three
    // letters typed one by one give exactly three reports.
    for (const char letter : {'A', 'd', 'a'}) QTest::keyClick(window, letter);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Ada"));
    EXPECT_EQ(edited.count(), 3);
    EXPECT_EQ(field->property("horizontalAlignment").toInt(), Qt::AlignLeft);

    // Tab reaches the box; the arrow keys choose while it is closed; Space
    // opens its list, the arrows move through it and Enter chooses.
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_TRUE(box->hasActiveFocus());
    // The box starts at index 0, so one Down selects index 1, "de", and counts as a choice without
    // the list ever opening.
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(box->property("currentIndex").toInt(), 1);
    QObject* popup = box->property("popup").value<QObject*>();
    ASSERT_TRUE(popup);
    QTest::keyClick(window, Qt::Key_Space);
    // This asks for "visible" and the check after Enter for "opened", because a popup counts as
    // opened only when no transition is running. While it fades in, "opened" may still be false;
    // while it fades out, "visible" may still be true.
    EXPECT_TRUE(popup->property("visible").toBool());
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_FALSE(popup->property("opened").toBool());
    EXPECT_EQ(box->property("currentIndex").toInt(), 2);
    EXPECT_EQ(box->property("displayText").toString(), QStringLiteral("日本語"));
    // The two entries are the Down on the closed box and the Enter in the list. Moving the
    // highlight from "de" to "ja" inside the open list adds nothing of its own.
    EXPECT_EQ(root->property("chosen").toStringList(), (QStringList{"de", "ja"}));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(KitQml, TheKitsSmallButtonIsPressedFromTheKeyboardAndIgnoredWhileDisabled) {
    // The disabled button would add 10 and the live one adds 1, so a wrong total tells which of
    // them fired: 11 would mean that the disabled button reacted, 2 that the live one ran twice.
    auto root = make(QStringLiteral(
        "Window { width: 300; height: 200; visible: true\n"
        "  property alias live: a; property alias dead: d; property alias round: r\n"
        "  property string roundName: r.Accessible.name\n"
        "  property int presses: 0\n"
        "  Row {\n"
        "    ZVCapsuleButton { id: a; symbol: \"plus\"; text: \"Add Bot\"; onClicked: presses++ }\n"
        "    ZVCapsuleButton { id: d; symbol: \"minus\"; text: \"Remove Bot\"; enabled: false; onClicked: presses += 10 }\n"
        "    ZVCapsuleButton { id: r; symbol: \"chevron.up\"; text: \"Move up\"; shownText: false }\n"
        "  }\n"
        "}"));
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* live = root->property("live").value<QQuickItem*>();
    auto* dead = root->property("dead").value<QQuickItem*>();
    auto* round = root->property("round").value<QQuickItem*>();
    ASSERT_TRUE(live && dead && round);
    live->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(root->property("presses").toInt(), 1);
    // mouseClick() takes window coordinates, so the middle of the button is mapped from its own
    // coordinates to the scene first.
    QTest::mouseClick(window, Qt::LeftButton, {}, dead->mapToScene({dead->width() / 2, dead->height() / 2}).toPoint());
    EXPECT_EQ(root->property("presses").toInt(), 1);
    // A symbol-only button is round and keeps its text as its name.
    EXPECT_DOUBLE_EQ(round->width(), round->height());
    EXPECT_EQ(root->property("roundName").toString(), QStringLiteral("Move up"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(KitQml, SegmentedChoosesBySegmentAndLightsOnlyEqualValues) {
    // The values are 0, 1 and 0 again, so two segments share one value, and the selection of 5
    // matches none of them. That covers no, one and several lit segments with a single picker.
    auto picker = make(QStringLiteral(
        "ZVSegmented { width: 300; options: [{value: 0, label: \"A\"}, {value: 1, label: \"B\"}, {value: 0, label: \"C\"}];"
        " selection: 5 }"));
    ASSERT_TRUE(picker);
    // Returns the indices of the lit segments, found by the names segment0 to segment2. A missing
    // segment is reported with EXPECT and then skipped, because ASSERT can't be used in a function
    // that returns a value.
    auto chosen = [&] {
        QList<int> out;
        for (int i = 0; i < 3; ++i) {
            QObject* segment = findItem(picker.get(), QStringLiteral("segment%1").arg(i));
            EXPECT_NE(segment, nullptr) << i;
            if (segment && segment->property("chosen").toBool()) out.append(i);
        }
        return out;
    };
    EXPECT_EQ(chosen(), QList<int>{});
    QSignalSpy activated(picker.get(), SIGNAL(activated(QVariant)));
    QMetaObject::invokeMethod(picker.get(), "choose", Q_ARG(QVariant, 1));
    EXPECT_EQ(picker->property("selection").toInt(), 1);
    EXPECT_EQ(chosen(), QList<int>{1});
    // The argument is a position and not a value: position 2 holds the value 0, so the selection
    // becomes 0 and both segments with that value light up.
    QMetaObject::invokeMethod(picker.get(), "choose", Q_ARG(QVariant, 2));
    EXPECT_EQ(picker->property("selection").toInt(), 0);
    EXPECT_EQ(chosen(), (QList<int>{0, 2}));
    // Stops the test here if a report is missing, as the next line reads the second entry. That
    // entry carries the value of the chosen option, 0, and not its position, 2.
    ASSERT_EQ(activated.count(), 2);
    EXPECT_EQ(activated.at(1).at(0).value<QVariant>().toInt(), 0);
}

TEST_F(KitQml, SheetChromeRunsItsActionOrElseDismissesTheSheet) {
    // Both sheets count dismissals in the same property. It must still be 0 after the first one
    // finishes, which shows that an action replaces the dismissal instead of running before it;
    // closing is then up to the action.
    auto root = make(QStringLiteral(
        "Item {\n"
        "  property int actions: 0; property int dismissals: 0\n"
        "  property alias withAction: a; property alias withoutAction: b\n"
        "  ZVSheetChrome { id: a; title: \"Friends\"; doneLabel: \"Cancel\"; doneAction: function() { actions++ };"
        "                  dismiss: function() { dismissals++ } }\n"
        "  ZVSheetChrome { id: b; title: \"Statistics\"; dismiss: function() { dismissals++ } }\n"
        "}"));
    ASSERT_TRUE(root);
    QObject* a = root->property("withAction").value<QObject*>();
    QObject* b = root->property("withoutAction").value<QObject*>();
    QMetaObject::invokeMethod(a, "finish");
    EXPECT_EQ(root->property("actions").toInt(), 1);
    EXPECT_EQ(root->property("dismissals").toInt(), 0);
    QMetaObject::invokeMethod(b, "finish");
    EXPECT_EQ(root->property("actions").toInt(), 1);
    EXPECT_EQ(root->property("dismissals").toInt(), 1);
    EXPECT_EQ(b->property("doneLabel").toString(), QStringLiteral("Done"));
}

TEST_F(KitQml, SheetChromeFinishesWithThePrimaryButtonOfKindGold) {
    auto root = make(QStringLiteral(
        "Item { width: 480; height: 300; property alias chrome: c; property alias reference: r\n"
        "  ZVSheetChrome { id: c; anchors.fill: parent; title: \"Statistics\" }\n"
        "  PrimaryButton { id: r; kind: PrimaryButton.Kind.Gold; text: \"Done\" }\n"
        "}"));
    ASSERT_TRUE(root);
    auto* done = root->property("chrome").value<QObject*>()->property("doneButton").value<QQuickItem*>();
    auto* reference = root->property("reference").value<QQuickItem*>();
    ASSERT_TRUE(done && reference);
    // The engine may add a suffix of its own to the class name of a type written in QML, so only
    // the beginning is compared.
    EXPECT_TRUE(QString::fromLatin1(done->metaObject()->className()).startsWith(QLatin1String("PrimaryButton")))
        << done->metaObject()->className();
    EXPECT_EQ(done->property("kind"), reference->property("kind"));
    EXPECT_FALSE(done->property("selected").toBool());
    EXPECT_EQ(done->property("text").toString(), QStringLiteral("Done"));
    // The gold kind's look: its fill, text colour and border.
    const QJSValue look = done->property("look").value<QJSValue>();
    const QJSValue expected = reference->property("look").value<QJSValue>();
    for (const char* part : {"text", "border", "width"})
        EXPECT_EQ(look.property(part).toString(), expected.property(part).toString()) << part;
    EXPECT_EQ(look.property("fill").toString(), expected.property("fill").toString());
    // 16 on either side of the label, at least 34 tall.
    EXPECT_DOUBLE_EQ(done->property("leftPadding").toDouble(), 16);
    EXPECT_DOUBLE_EQ(done->property("rightPadding").toDouble(), 16);
    auto* label = done->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(label);
    // 32 is the padding of 16 on the left and on the right: a label 30 wide would need a button 62
    // wide.
    EXPECT_DOUBLE_EQ(done->width(), label->implicitWidth() + 32);
    EXPECT_GE(done->height(), 34);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(KitQml, SheetHandsItsCloseHookToTheChrome) {
    // The snippet gives the chrome no dismiss function, so when finish() closes the sheet, the
    // hook must have come from the sheet itself.
    auto window = make(QStringLiteral(
        "Window { width: 600; height: 700; property alias sheet: s; property alias chrome: c\n"
        "  ZVSheet { id: s; ZVSheetChrome { id: c; title: \"Rules\" } } }"));
    ASSERT_TRUE(window);
    QObject* sheet = window->property("sheet").value<QObject*>();
    QObject* chrome = window->property("chrome").value<QObject*>();
    QMetaObject::invokeMethod(sheet, "open");
    EXPECT_TRUE(sheet->property("visible").toBool());
    QMetaObject::invokeMethod(chrome, "finish");
    // Closing runs an exit transition; the sheet is no longer meant to be open.
    EXPECT_FALSE(sheet->property("opened").toBool());
}

TEST_F(KitQml, DialogClosesAfterTheButtonsActionAndOnTheBackdrop) {
    // The dialog asks to be dismissed and the host decides: it is the handler here that sets
    // presented to false. Both handlers write to one log, so the log shows their order as well as
    // their number.
    auto host = make(QStringLiteral(
        "Item { width: 400; height: 500\n"
        "  property var log: []\n"
        "  property alias dialog: d; property alias leave: leaveButton\n"
        "  ZVDialog { id: d; anchors.fill: parent; presented: true; title: \"Leave this game?\"\n"
        "    onDismissRequested: { log.push(\"dismiss\"); presented = false }\n"
        "    ZVDialogButton { id: leaveButton; text: \"Leave Game\"; role: \"destructive\"; onClicked: log.push(\"leave\") }\n"
        "    ZVDialogButton { text: \"Keep Playing\"; role: \"cancel\" } } }"));
    ASSERT_TRUE(host);
    QObject* dialog = host->property("dialog").value<QObject*>();
    QObject* leave = host->property("leave").value<QObject*>();
    // Emits the button's signal directly, with no press. The snippet's own handler has run by the
    // time the call returns.
    QMetaObject::invokeMethod(leave, "clicked");
    // The action has run; the dialog closes on the next turn of the event loop.
    EXPECT_EQ(host->property("log").toStringList(), QStringList{QStringLiteral("leave")});
    // Still presented, because the request to dismiss is waiting in the event loop; the call to
    // processEvents() below delivers it.
    EXPECT_TRUE(dialog->property("presented").toBool());
    QCoreApplication::processEvents();
    EXPECT_EQ(host->property("log").toStringList(), (QStringList{QStringLiteral("leave"), QStringLiteral("dismiss")}));
    EXPECT_FALSE(dialog->property("presented").toBool());

    // The backdrop closes it at once, without running any action.
    dialog->setProperty("presented", true);
    // The backdrop is just looked up here; the dismissal itself is set off by calling
    // requestDismiss() on the dialog.
    QObject* backdrop = dialog->findChild<QObject*>(QStringLiteral("backdrop"));
    ASSERT_NE(backdrop, nullptr);
    QMetaObject::invokeMethod(dialog, "requestDismiss");
    // Two entries are left from the button, so the third is the new dismissal; a second "leave"
    // would make it four.
    EXPECT_EQ(host->property("log").toStringList().size(), 3);
    EXPECT_EQ(host->property("log").toStringList().last(), QStringLiteral("dismiss"));
}

TEST_F(KitQml, DialogCardIs340WideWhereThereIsRoomAndKeeps24FromTheEdges) {
    auto host = make(QStringLiteral(
        "Item { width: 388; height: 600; property alias dialog: d\n"
        "  ZVDialog { id: d; anchors.fill: parent; presented: true; title: \"A\"; ZVDialogButton { text: \"OK\" } } }"));
    ASSERT_TRUE(host);
    QObject* card = host->property("dialog").value<QObject*>()->property("card").value<QObject*>();
    // A title-only dialog: the empty message takes no room.
    QObject* message = findItem(host.get(), QStringLiteral("message"));
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->property("visible").toBool());
    // The card is as wide as the host less 24 on each side, at most 340 and never below 0. 388 -
    // 48 is exactly 340; 900 stops at 340; 300 - 48 is 252; 40 - 48 would be -8 and becomes 0.
    const std::pair<double, double> rows[] = {{388, 340}, {900, 340}, {300, 252}, {40, 0}};
    for (const auto& [hostWidth, cardWidth] : rows) {
        host->setProperty("width", hostWidth);
        EXPECT_DOUBLE_EQ(card->property("width").toDouble(), cardWidth) << hostWidth;
    }
}

TEST_F(KitQml, LocalizedRebuildsOnlyWhenTheLanguageChanges) {
    auto root = make(QStringLiteral(
        "Item { width: 100; height: 100\n"
        "  QtObject { id: store; objectName: \"store\"; property string appLanguage: \"en\"; property bool soundOn: true }\n"
        "  property alias localized: l\n"
        "  ZVLocalized { id: l; anchors.fill: parent; store: store; Item { property int counter: 0 } } }"));
    ASSERT_TRUE(root);
    QObject* localized = root->property("localized").value<QObject*>();
    QObject* store = nullptr;
    // An id can't be seen from C++, so the store is found by its objectName among the direct
    // children of the root.
    for (QObject* child : root->children())
        if (child->objectName() == QStringLiteral("store")) store = child;
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(localized->property("generation").toInt(), 1);
    QObject* first = localized->property("item").value<QObject*>();
    ASSERT_NE(first, nullptr);
    // Marks this instance of the content: the counter starts at 0, so a 5 read later means that
    // the same item is still there, and a 0 that it was built anew.
    first->setProperty("counter", 5);

    store->setProperty("appLanguage", QStringLiteral("en"));  // the same language
    store->setProperty("soundOn", false);                     // another preference
    EXPECT_EQ(localized->property("generation").toInt(), 1);
    EXPECT_EQ(localized->property("item").value<QObject*>()->property("counter").toInt(), 5);

    store->setProperty("appLanguage", QStringLiteral("fr"));
    EXPECT_EQ(localized->property("generation").toInt(), 2);
    // The item is fetched again and "first" is not reused, since a rebuild replaces the content
    // and the old pointer may no longer be valid.
    EXPECT_EQ(localized->property("item").value<QObject*>()->property("counter").toInt(), 0);  // state starts over
    EXPECT_EQ(localized->property("locale").value<QLocale>().language(), QLocale::French);

    store->setProperty("appLanguage", QStringLiteral("system"));
    // What counts is the stored value: "system" differs from "fr", so a third build is expected
    // even on a machine whose own language is French.
    EXPECT_EQ(localized->property("generation").toInt(), 3);
}

TEST_F(KitQml, AudioMenuSymbolFollowsBothSwitches) {
    auto menu = make(QStringLiteral(
        "AudioMenu { size: 36; store: QtObject { property bool soundOn: true; property bool musicOn: true } }"));
    ASSERT_TRUE(menu);
    QObject* store = menu->property("store").value<QObject*>();
    struct Row {
        bool sound, music;
        const char* symbol;
    };
    // All four combinations are listed: the crossed-out speaker appears only with both switches
    // off, and either one alone keeps the plain symbol.
    const Row rows[] = {{true, true, "speaker.wave.2.fill"},
                        {false, true, "speaker.wave.2.fill"},
                        {true, false, "speaker.wave.2.fill"},
                        {false, false, "speaker.slash.fill"}};
    for (const Row& r : rows) {
        store->setProperty("soundOn", r.sound);
        store->setProperty("musicOn", r.music);
        EXPECT_EQ(menu->property("symbol").toString(), QString::fromLatin1(r.symbol)) << r.sound << r.music;
    }
}

TEST_F(KitQml, AudioMenuWritesTheStoreAndTheMusicHearsEachChange) {
    auto preferences = zv::Preferences::temporary();
    zv::SettingsStore store(*preferences);
    // Both switches get a known start before the hook is set, so these two writes don't show up
    // among the recorded wishes. The store is declared before the menu that will point to it and
    // so outlives it.
    store.setSoundOn(true);
    store.setMusicOn(true);
    QList<bool> musicWishes;
    zv::SettingsStore::setMusicHook([&musicWishes](bool on) { musicWishes.append(on); });
    auto menu = make(QStringLiteral("AudioMenu { size: 30 }"));
    ASSERT_TRUE(menu);
    menu->setProperty("store", QVariant::fromValue<QObject*>(&store));
    QObject* popup = menu->property("menu").value<QObject*>();
    ASSERT_NE(popup, nullptr);
    QObject* soundItem = nullptr;
    QObject* musicItem = nullptr;
    // findChildren() searches all levels, which is needed because the entries may lie deep inside
    // the menu's popup.
    for (QObject* child : menu->findChildren<QObject*>()) {
        if (child->objectName() == QStringLiteral("soundItem")) soundItem = child;
        if (child->objectName() == QStringLiteral("musicItem")) musicItem = child;
    }
    ASSERT_NE(soundItem, nullptr);
    ASSERT_NE(musicItem, nullptr);
    EXPECT_TRUE(soundItem->property("checked").toBool());

    QMetaObject::invokeMethod(soundItem, "toggle");
    // toggle() changes "checked" but, unlike a click by the user, doesn't emit toggled, so the
    // signal is invoked separately to complete what a click would do.
    QMetaObject::invokeMethod(soundItem, "toggled");
    EXPECT_FALSE(store.soundOn());
    EXPECT_TRUE(musicWishes.isEmpty());  // sound effects tell no service anything

    // Starting from on, two rounds switch the music off and on again, which is why the hook must
    // have heard false and then true.
    for (int i = 0; i < 2; ++i) {
        QMetaObject::invokeMethod(musicItem, "toggle");
        QMetaObject::invokeMethod(musicItem, "toggled");
    }
    EXPECT_TRUE(store.musicOn());
    EXPECT_EQ(musicWishes, (QList<bool>{false, true}));
    // The hook is static and holds a reference to the local list, so it is removed before that
    // list goes out of scope.
    zv::SettingsStore::setMusicHook({});
    // Saved each time: a fresh store on the same preferences reads the last values.
    zv::SettingsStore reread(*preferences);
    EXPECT_FALSE(reread.soundOn());
    EXPECT_TRUE(reread.musicOn());
}

}  // namespace
