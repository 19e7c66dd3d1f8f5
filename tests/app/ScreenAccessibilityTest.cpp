// The screen tour's reading of a window through Qt's accessibility
// interface: elements a person acts on without a name, elements exposed
// that nobody sees, and the labels a screen promises.

#include "app/ScreenAccessibility.h"
#include "ui/kit/ZVAccessibility.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// These cases are about the reading itself, so they read what Qt Quick
// exposes by itself, without the kit's layer that keeps hidden items out
// and says which are disabled (other tests in this program install it).
class ScreenAccessibilityTest : public ::testing::Test {
protected:
    // gtest runs this pair around each TEST_F case, so a case starts on plain Qt Quick and the
    // layer is back before the next test, whichever suite that belongs to.
    void SetUp() override { zv::ui::removeAccessibility(); }
    void TearDown() override { zv::ui::installAccessibility(); }
};

// The tree of a 600 x 200 window holding `items` (Qt Quick and its
// controls imported).
std::vector<zv::AccessibleNode> treeOf(QQmlEngine& engine, const QString& items, std::unique_ptr<QObject>& holder) {
    // `holder` receives ownership of the window. The nodes returned refer to live items
    // (`node.item` is used further down), so the caller keeps `holder` alive for as long as it
    // reads the tree, and the engine alive longer than `holder`.
    QQmlComponent component(&engine);
    // The text is compiled from memory; the URL serves as the component's address in error
    // messages and as the base for relative ones. `%1` takes the items as they are, so
    // placeholders of the caller's own must be filled in beforehand.
    component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\n"
                                     "Window { width: 600; height: 200; visible: true\n%1\n}")
                          .arg(items)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/screen-accessibility-test/Case.qml")));
    // A QML error makes create() return null. The expectation then prints the compiler's message,
    // which is the quickest way to find a typo in a case's markup.
    holder.reset(component.create());
    EXPECT_TRUE(holder) << component.errorString().toStdString();
    // qobject_cast passes null through, so QML that failed to build ends in an empty tree instead
    // of a crash.
    auto* window = qobject_cast<QQuickWindow*>(holder.get());
    if (!window) return {};
    return zv::readAccessibilityTree(window);
}

// The findings with what they are about, for a failure's message.
std::string kinds(const std::vector<zv::ScreenFinding>& found) {
    // The separator is chosen before the kind is appended, so two findings read "invisible (...),
    // unnamed (...)" with no comma in front. No findings give "", which some tests compare against
    // directly.
    std::string out;
    for (const auto& f : found) out += (out.empty() ? "" : ", ") + f.kind.toStdString() + " (" + f.detail.toStdString() + ")";
    return out;
}

// `items` is not the same in both tables that use this type: the first holds whole QML items with
// placeholders, the one for disabled controls holds just the properties passed to button().
struct Case {
    const char* name;
    const char* items;
    const char* expected;  // the kinds found, in order, ", " between them; "" for none
};

// A drawn button exposed with its role, and with `more` (its name, where
// it lies, whether it shows).
QString button(const char* more) {
    // `more` lands inside the Rectangle's braces, so several properties are parted by semicolons,
    // and an empty string gives a button without a name. It must not set the width, height or role
    // again, since QML refuses a property assigned twice in one object.
    return QStringLiteral("Rectangle { width: 60; height: 30; Accessible.role: Accessible.Button; %1 }")
        .arg(QString::fromUtf8(more));
}

// The same joining as kinds() but without the details, so a table can state "invisible" without
// spelling out the path to the item.
std::string kindsOf(const std::vector<zv::ScreenFinding>& found) {
    std::string out;
    for (const auto& f : found) out += (out.empty() ? "" : ", ") + f.kind.toStdString();
    return out;
}

TEST_F(ScreenAccessibilityTest, FindsUnnamedControlsAndWhatIsExposedUnseen) {
    // Expands to a complete Rectangle, closing brace included, so nothing can be added to it
    // afterwards; variants call button() again with more properties.
    const QString named = button("Accessible.name: \"Deal\"");
    const QString tip = button("Accessible.name: \"Tip\"; visible: false");
    // Words starting with % stand for buttons and are expanded in the loop below. The pairs set
    // limits: x 700 lies beyond the 600 wide window and is reported, and so is y 60 under a 40
    // high clip. In the Flickable, 12 buttons of 30 make a 360 high column in a 100 high view, so
    // those from y 120 on are out of sight, yet nothing is reported, as scrolling brings them
    // back. A hidden group with two buttons counts as one finding, not three.
    const Case cases[] = {
        {"a named button", "%named", ""},
        {"a button without a name", "%button", "unnamed"},
        {"a button named with spaces only", "%button { Accessible.name: \" \" }", "unnamed"},
        {"a slider without a name", "Item { width: 100; height: 20; Accessible.role: Accessible.Slider }", "unnamed"},
        {"a text field without a name",
         "TextInput { width: 100; height: 20; Accessible.role: Accessible.EditableText }", "unnamed"},
        {"a picture without a name is not acted on",
         "Rectangle { width: 40; height: 40; Accessible.role: Accessible.Graphic }", ""},
        {"a hidden button", "%tip", "invisible"},
        {"a hidden button kept out", "%tipIgnored", ""},
        {"a button in a hidden item", "Item { visible: false; %named }", "invisible"},
        {"a transparent button", "%named { opacity: 0 }", "invisible"},
        {"a button in a transparent item", "Item { opacity: 0; %named }", "invisible"},
        {"a button outside the window", "Item { x: 700; %named }", "invisible"},
        {"a button cut away by what clips it", "Item { width: 100; height: 40; clip: true; Item { y: 60; %named } }",
         "invisible"},
        {"a button clipped but in sight", "Item { width: 100; height: 40; clip: true; %named }", ""},
        {"buttons scrolled away in a list",
         "Flickable { width: 200; height: 100; clip: true; contentHeight: 600\n"
         "  Column { Repeater { model: 12; %named } } }",
         ""},
        {"a hidden unnamed button is reported hidden, not unnamed", "Item { visible: false; %button }", "invisible"},
        {"a hidden group and its buttons, once",
         "Item { visible: false; Accessible.role: Accessible.Grouping; Accessible.name: \"Reactions\"\n"
         "  %named %named }",
         "invisible"},
        {"a dialog without a name", "Item { width: 300; height: 100; Accessible.role: Accessible.Dialog }", "label"},
        {"a dialog named", "Item { width: 300; height: 100; Accessible.role: Accessible.Dialog; Accessible.name: \"Leave?\" }",
         ""},
        {"a turn clock read as seconds left",
         "Item { width: 100; height: 20; Accessible.role: Accessible.Slider; Accessible.name: \"Time left\"\n"
         "  property string value: \"12 seconds\" }",
         ""},
        {"a turn clock with the seconds only in its description",
         "Item { width: 100; height: 20; Accessible.role: Accessible.ProgressBar; Accessible.name: \"Time left\"\n"
         "  Accessible.description: \"12 seconds\" }",
         "label"},
        {"a turn clock whose parts are exposed",
         "Item { width: 200; height: 20; Accessible.role: Accessible.Slider; Accessible.name: \"Time left\"\n"
         "  property string value: \"12 seconds\"\n"
         "  Item { x: 120; %named } }",
         "label"},
    };
    // Shared by all cases; declared outside the loop so that each case's window is destroyed
    // before it.
    QQmlEngine engine;
    for (const Case& c : cases) {
        QString items = QString::fromUtf8(c.items);
        // The order matters, because replace() also matches the start of a longer word. The forms
        // with braces go first: once "%named" had become a whole Rectangle, a leftover "{ opacity:
        // 0 }" behind it would not be valid QML. Likewise "%tipIgnored" goes before "%tip", which
        // would otherwise leave "Ignored" behind in the markup.
        items.replace(QLatin1String("%named { opacity: 0 }"), button("Accessible.name: \"Deal\"; opacity: 0"))
            .replace(QLatin1String("%button { Accessible.name: \" \" }"), button("Accessible.name: \" \""))
            .replace(QLatin1String("%named"), named)
            .replace(QLatin1String("%tipIgnored"), button("Accessible.name: \"Tip\"; visible: false; Accessible.ignored: true"))
            .replace(QLatin1String("%tip"), tip)
            .replace(QLatin1String("%button"), button(""));
        std::unique_ptr<QObject> holder;
        const auto tree = treeOf(engine, items, holder);
        // An empty tree has nothing to find fault with and would satisfy the cases that expect "",
        // so it has to fail here. Being an ASSERT, it also ends the test, and the cases after it
        // are not run.
        ASSERT_FALSE(tree.empty()) << c.name;
        const auto found = zv::accessibilityFaults(tree);
        // On a mismatch the message carries the case, the findings with their details and the
        // whole tree, enough to see which element was read differently.
        EXPECT_EQ(kindsOf(found), c.expected) << c.name << ": " << kinds(found) << "\n"
                                              << zv::describeTree(tree).toStdString();
    }
}

TEST_F(ScreenAccessibilityTest, NamesTheElementTheReasonAndWhatLiesInIt) {
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    // arg() fills both `%1` with the same button, which gives the tray the two elements that the
    // expected text counts as "2 inside it". The gear stands in a separate visible Row, so it is
    // judged for its missing name and not for being hidden.
    const auto tree = treeOf(engine,
                             QStringLiteral("Item { id: tray; objectName: \"emoteTray\"; visible: false\n"
                                            "  Accessible.role: Accessible.Grouping; Accessible.name: \"Reactions\"\n"
                                            "  %1 %1 }\n"
                                            "Row { x: 100; Rectangle { id: gear; width: 30; height: 30\n"
                                            "  Accessible.role: Accessible.Button } }")
                                 .arg(button("Accessible.name: \"Wave\"")),
                             holder);
    const auto found = zv::accessibilityFaults(tree);
    // Has to stop the test when it fails, since found[0] and found[1] are read next. The tray
    // comes first, as it does in the markup.
    ASSERT_EQ(found.size(), 2u) << kinds(found);
    const std::string hidden = found[0].detail.toStdString();
    EXPECT_EQ(found[0].kind.toStdString(), "invisible");
    // rfind(text, 0) == 0 means "starts with". The prefix fixes the role, name, reason and the
    // item as type#id[objectName]; the enclosing items named after " in " are left open, because
    // they depend on how Qt Quick nests the window's content.
    EXPECT_EQ(hidden.rfind("Grouping \"Reactions\" (hidden, and 2 inside it): Item#tray[emoteTray] in ", 0), 0u) << hidden;
    EXPECT_EQ(found[1].kind.toStdString(), "unnamed");
    // With no name there is no quoted part after the role, and with no objectName no brackets
    // after the id.
    EXPECT_EQ(found[1].detail.toStdString().rfind("Button: Rectangle#gear in Row < ", 0), 0u) << found[1].detail.toStdString();
}

TEST_F(ScreenAccessibilityTest, AMainScreenMissingALabelItPromisesIsReported) {
    // The settings sheet with its fields, the password field left unnamed
    // and so missing.
    const auto field = [](const char* name) {
        return QStringLiteral("TextInput { width: 100; height: 20; Accessible.role: Accessible.EditableText; "
                              "Accessible.name: \"%1\" }")
            .arg(QString::fromUtf8(name));
    };
    // Name and Address stay the same and the last field's name varies, so a difference between the
    // two blocks below can come from that name alone.
    const auto fields = [&](const char* password) {
        return QStringLiteral("Item { width: 500; height: 200; Accessible.role: Accessible.Dialog; "
                              "Accessible.name: \"Settings\"\n  Column { %1 %2 %3 } }")
            .arg(field("Name"), field("Address"), field(password));
    };
    QQmlEngine engine;
    {
        std::unique_ptr<QObject> holder;
        const auto tree = treeOf(engine, fields("Password"), holder);
        EXPECT_EQ(kinds(zv::labelFaults(QStringLiteral("settings"), tree)), "");
        // What is promised depends on the screen's name: the same tree read as "venue" has no
        // fault either, so the settings labels are not asked of other screens.
        EXPECT_EQ(kinds(zv::labelFaults(QStringLiteral("venue"), tree)), "");
    }
    {
        std::unique_ptr<QObject> holder;
        // The third field is still exposed, but as "Passwort". The promised "Password" is looked
        // for by name, so one differing letter is enough for it to count as not exposed.
        const auto tree = treeOf(engine, fields("Passwort"), holder);
        const auto found = zv::labelFaults(QStringLiteral("settings"), tree);
        ASSERT_EQ(found.size(), 1u) << kinds(found);
        EXPECT_EQ(found.front().kind.toStdString(), "label");
        EXPECT_EQ(found.front().detail.toStdString(), "the field \"Password\" is not exposed");
    }
}

// Here the state has to be readable in words, either in the description ("Unavailable") or in the
// name itself ("dimmed"). A control that is disabled and hidden is not reported by this check.
TEST_F(ScreenAccessibilityTest, ADisabledControlMustSaySo) {
    const Case cases[] = {
        {"enabled", "Accessible.name: \"Clear bet\"", ""},
        {"disabled, silent", "Accessible.name: \"Clear bet\"; enabled: false", "disabled"},
        {"disabled, said in its description",
         "Accessible.name: \"Clear bet\"; Accessible.description: \"Unavailable\"; enabled: false", ""},
        {"disabled, said in its name", "Accessible.name: \"Clear bet, dimmed\"; enabled: false", ""},
        {"disabled and hidden", "Accessible.name: \"Clear bet\"; enabled: false; visible: false", ""},
    };
    QQmlEngine engine;
    for (const Case& c : cases) {
        std::unique_ptr<QObject> holder;
        const auto tree = treeOf(engine, button(c.items), holder);
        // The finding comes from labelFaults(), not accessibilityFaults(). "venue" asks for no
        // further label of a lone button, as the enabled case shows, so "disabled" is the one kind
        // that can turn up in these cases.
        EXPECT_EQ(kindsOf(zv::labelFaults(QStringLiteral("venue"), tree)), c.expected) << c.name;
    }
}

}  // namespace

// With the kit's layer installed, what is fully transparent (a card's side
// turned away, a play caught as its fade-in starts) is not exposed, so the
// tour finds nothing unseen; what fades is read while any of it is drawn.
TEST(ScreenAccessibilityKitLayerTest, WhatIsFullyTransparentIsNotExposed) {
    // A plain TEST, because the fixture above would take the layer away. Installing it here keeps
    // the result independent of which tests ran before.
    zv::ui::installAccessibility();
    // Opacity multiplies down the tree: 0.5 times 0 is 0, so the button in the faint item is left
    // out, while 0.2 times 1 is still drawn and must be exposed.
    const struct {
        const char* name;
        const char* around;  // %1: the button
        const char* button;  // the button's name and more
        bool exposed;
    } cases[] = {
        {"a transparent button", "%1", "Accessible.name: \"Deal\"; opacity: 0", false},
        {"a button in a transparent item", "Item { opacity: 0; %1 }", "Accessible.name: \"Deal\"", false},
        {"a button in a transparent item in a faint one", "Item { opacity: 0.5; Item { opacity: 0; %1 } }",
         "Accessible.name: \"Deal\"", false},
        {"a button fading in", "Item { opacity: 0.2; %1 }", "Accessible.name: \"Deal\"", true},
    };
    QQmlEngine engine;
    for (const auto& c : cases) {
        std::unique_ptr<QObject> holder;
        const auto tree = treeOf(engine, QString::fromUtf8(c.around).arg(button(c.button)), holder);
        EXPECT_EQ(kinds(zv::accessibilityFaults(tree)), "") << c.name << "\n" << zv::describeTree(tree).toStdString();
        // No findings are expected in any of these cases, so that check cannot tell a button left
        // out from one properly read; looking for its name in the tree does.
        bool deal = false;
        for (const auto& node : tree) deal = deal || node.name == QLatin1String("Deal");
        EXPECT_EQ(deal, c.exposed) << c.name;
    }
}

// Qt Quick keeps a password field's name to itself; with the kit's layer
// installed, the name the field keeps in `accessibleName` is read. (The
// field says it is a password edit itself: Qt Quick only says so while a
// screen reader listens.)
TEST(ScreenAccessibilityKitLayerTest, APasswordFieldIsReadByTheNameItDeclares) {
    zv::ui::installAccessibility();
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    const auto tree = treeOf(engine,
                             QStringLiteral("TextField { width: 200; height: 30; echoMode: TextInput.Password;"
                                            " text: \"secret\"; property string accessibleName: \"Password\";"
                                            " Accessible.name: accessibleName; Accessible.passwordEdit: true }"),
                             holder);
    EXPECT_EQ(kinds(zv::accessibilityFaults(tree)), "");
    bool named = false;
    // Role and name must match on the same node, so a label reading "Password" beside the field
    // would not do. This also makes sure that the loop below has a field to examine.
    for (const auto& node : tree) named = named || (node.role == QAccessible::EditableText && node.name == "Password");
    EXPECT_TRUE(named) << zv::describeTree(tree).toStdString();
    // What a screen reader can read of the field's text is the mask.
    for (const auto& node : tree) {
        if (node.role != QAccessible::EditableText) continue;
        // Asks Qt for the live interface, which is the way a screen reader gets at the text, so
        // the window in `holder` must still exist.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(node.item);
        ASSERT_TRUE(iface);
        // displayText is what the field draws: one mask character for each of the six letters of
        // "secret". Its length is therefore 6, and the value and text interfaces below must return
        // this same string.
        const QString mask = node.item->property("displayText").toString();
        EXPECT_EQ(mask.size(), 6);
        EXPECT_FALSE(mask.contains(QStringLiteral("secret")));
        EXPECT_EQ(iface->text(QAccessible::Value), mask);
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->characterCount(), 6);
        EXPECT_EQ(text->text(0, 6), mask);
        int start = 0, end = 0;
        // Offset 2 is the "c" of "secret", so a word taken from the real text would contain that
        // letter, while one taken from the mask does not. `start` and `end` are there because the
        // call requires them.
        EXPECT_FALSE(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end).contains(QLatin1Char('c')));
    }
}
