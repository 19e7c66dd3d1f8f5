/*
 * Turns a window's accessibility interfaces into a flat vector of nodes and then judges or prints
 * that vector. readAccessibilityTree records each element with its parent's index and, for Qt
 * Quick items, the reason it cannot be seen; the other passes build on both. Parents stand before
 * their children in the vector, which lets later passes carry facts downward in one forward loop.
 * The nodes keep plain pointers to the items, and the checks read live properties through them, so
 * the vector must be used while the window's items still exist.
 */
#include "app/ScreenAccessibility.h"

#include <QAccessibleInterface>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace zv {

namespace {

// A pixel of rounding is not a cut.
constexpr double kSlack = 1.0;
// Deeper than any screen's tree: a loop, not a screen.
constexpr int kMostDepth = 200;

// A role value without a key in Qt's enum is printed as its number, since valueToKey gives a null
// pointer for it.
QString roleName(QAccessible::Role role) {
    const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(int(role));
}

// An overlap of up to kSlack still counts as apart: a box ending at x = 101 and one starting at x
// = 100 are disjoint, because 101 <= 100 + 1.
bool disjoint(const QRectF& a, const QRectF& b) {
    return a.right() <= b.left() + kSlack || a.left() >= b.right() - kSlack || a.bottom() <= b.top() + kSlack ||
           a.top() >= b.bottom() - kSlack;
}

// Asks by class name because the class is private to Qt Quick; views derived from it, such as
// ListView, match too. `item` must not be null.
bool isFlickable(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }

// For a rotated or scaled item this is the upright box around it in scene coordinates, not its
// exact outline.
QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// Why a person looking at the window does not see `item`, or nothing.
// Inside a view that scrolls, what is scrolled away is still within reach
// (a screen reader scrolls to it): only the view itself is measured
// against the window.
QString unseenReason(const QQuickItem* item, const QAccessible::State& state, const QRectF& windowBox) {
    // isVisible() is already false when an ancestor is hidden, so this needs no walk up the
    // parents.
    if (state.invisible || !item->isVisible()) return QStringLiteral("hidden");
    // Opacity, unlike visibility, is not passed down to an item's own property, so every ancestor
    // has to be asked.
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (i->opacity() <= 0.0) return QStringLiteral("transparent");
    // Ends up as the outermost scrolling ancestor, as each one found further up replaces the last:
    // for an entry of a list inside a scrolling page, the page is measured. Without such an
    // ancestor it stays the item itself.
    const QQuickItem* measured = item;
    for (const QQuickItem* a = item->parentItem(); a; a = a->parentItem())
        if (isFlickable(a)) measured = a;
    // A box without size holds what is measured on its own.
    if (measured->width() <= 0.0 || measured->height() <= 0.0) return {};
    const QRectF shown = sceneRect(measured);
    // Only a box wholly outside is unseen; one that shows in part counts as seen.
    if (disjoint(shown, windowBox)) return QStringLiteral("outside the window");
    // Starts above what is measured, so a scrolling view's own clipping is never held against its
    // content.
    for (const QQuickItem* a = measured->parentItem(); a; a = a->parentItem())
        if (a->clip() && disjoint(shown, sceneRect(a)))
            return QStringLiteral("cut away by %1").arg(describeItem(a, false));
    return {};
}

// Prefers the text an element gives as its value and asks the numeric interface only when that is
// empty. With neither, the result is empty, which hasValue and readsSecondsLeft then report.
QString valueOf(QAccessibleInterface* iface) {
    QString value = iface->text(QAccessible::Value);
    if (value.isEmpty())
        if (QAccessibleValueInterface* values = iface->valueInterface()) {
            const QVariant current = values->currentValue();
            if (current.isValid() && !current.isNull()) value = current.toString();
        }
    return value;
}

// The element for a report: its role, its name, a note, and the item it
// is with the items it lies in.
QString describeNode(const AccessibleNode& node, const QString& note = {}) {
    QString out = roleName(node.role);
    // simplified() turns line breaks in a name into spaces, so a finding stays on one line.
    if (!node.name.isEmpty()) out += QStringLiteral(" \"%1\"").arg(node.name.simplified());
    if (!note.isEmpty()) out += QStringLiteral(" (%1)").arg(note);
    if (node.item) out += QStringLiteral(": ") + describeItem(node.item);
    return out;
}

// The turn clock's value: "N seconds".
bool readsSecondsLeft(const AccessibleNode& node) {
    // Anchored at both ends: "12 seconds" passes, while "12", "12 s" and an empty value do not.
    static const QRegularExpression seconds(QStringLiteral("^\\d+ seconds$"));
    return seconds.match(node.value).hasMatch();
}

// Whether a disabled element says so: in its state, or (where the platform
// passes no state on) in its name or description.
bool saysItIsDisabled(const AccessibleNode& node) {
    // The word boundaries keep longer words from counting: "Raise, unavailable" matches,
    // "undimmed" does not.
    static const QRegularExpression words(QStringLiteral("\\b(disabled|unavailable|not available|dimmed)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return node.state.disabled || words.match(node.name).hasMatch() || words.match(node.description).hasMatch();
}

// Looks at the QObject parent, not parentItem(): a Qt Quick Controls Dialog is a popup object
// rather than an item, and the item that draws it is its child object.
bool isDialogItem(const QQuickItem* item) {
    return item && item->parent() && item->parent()->inherits("QQuickDialog");
}

}  // namespace

bool isInteractive(QAccessible::Role role) {
    // Both the check for missing names and the one for disabled elements ask this list, so a role
    // left out of it escapes both.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::ListItem:
    case QAccessible::TreeItem:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::Link:
    case QAccessible::HotkeyField:
        return true;
    default:
        return false;
    }
}

// Gives an empty vector when there is no window or no valid interface for it.
std::vector<AccessibleNode> readAccessibilityTree(QQuickWindow* window) {
    std::vector<AccessibleNode> tree;
    if (!window) return tree;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root || !root->isValid()) return tree;
    // In scene coordinates, the same that sceneRect gives, so the two can be compared directly.
    const QRectF windowBox(0, 0, window->width(), window->height());
    QSet<const QObject*> seen;
    const std::function<void(QAccessibleInterface*, int, int)> read = [&](QAccessibleInterface* iface, int parent,
                                                                         int depth) {
        // An element refused here is left out with all that lies below it. Remembering the objects
        // ends loops and keeps one reached by two paths from being listed twice.
        if (!iface || !iface->isValid() || depth > kMostDepth || seen.contains(iface->object())) return;
        seen.insert(iface->object());
        AccessibleNode node;
        node.role = iface->role();
        node.name = iface->text(QAccessible::Name);
        node.description = iface->text(QAccessible::Description);
        node.value = valueOf(iface);
        node.state = iface->state();
        // Stays null for the window, which is no QQuickItem; the fault checks pass over such
        // nodes.
        node.item = qobject_cast<QQuickItem*>(iface->object());
        node.parent = parent;
        node.children = iface->childCount();
        if (node.item) node.unseen = unseenReason(node.item, node.state, windowBox);
        // The node goes in before its children are read, so a parent's index is always smaller
        // than theirs. The index and a copy of the count are kept instead of a reference, because
        // the recursion grows the vector and may move its elements.
        const int index = int(tree.size());
        tree.push_back(std::move(node));
        const int count = tree[index].children;
        for (int i = 0; i < count; ++i) read(iface->child(i), index, depth + 1);
    };
    read(root, -1, 0);
    return tree;
}

// Takes two passes: an outermost unseen element comes before those inside it, so its count is
// complete only once the whole tree has been gone through.
std::vector<ScreenFinding> accessibilityFaults(const std::vector<AccessibleNode>& tree) {
    std::vector<ScreenFinding> out;
    // The outermost element not seen that each one lies in (itself when its
    // parent is seen), and how many lie in each outermost one.
    std::vector<int> outermost(tree.size(), -1);
    std::vector<int> inside(tree.size(), 0);
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const AccessibleNode& node = tree[i];
        if (!node.item || node.unseen.isEmpty()) continue;
        const int parent = node.parent;
        // Takes over the parent's outermost element, already settled as parents come first. With a
        // hidden panel at 3, a button in it at 4 and the button's label at 5, all three get 3 and
        // inside[3] becomes 2, reported once as "hidden, and 2 inside it".
        outermost[i] = parent >= 0 && outermost[std::size_t(parent)] >= 0 ? outermost[std::size_t(parent)] : int(i);
        if (outermost[i] != int(i)) ++inside[std::size_t(outermost[i])];
    }
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const AccessibleNode& node = tree[i];
        if (!node.item) continue;
        // Seen elements keep -1 and so never match their own index.
        if (outermost[i] == int(i)) {
            QString note = node.unseen;
            if (inside[i] > 0) note += QStringLiteral(", and %1 inside it").arg(inside[i]);
            out.push_back({QStringLiteral("invisible"), describeNode(node, note)});
        }
        // An unseen element is reported for that alone; its name, title and value are not judged.
        if (!node.unseen.isEmpty()) continue;
        // A name made only of spaces counts as none.
        if (isInteractive(node.role) && node.name.trimmed().isEmpty())
            out.push_back({QStringLiteral("unnamed"), describeNode(node)});
        if (isDialogItem(node.item)) {
            // The title belongs to the Dialog control, the item's QObject parent, while the role
            // and name come from the item. An untitled dialog passes here and is left to the check
            // for an empty name below.
            const QString title = node.item->parent()->property("title").toString();
            if (node.role != QAccessible::Dialog)
                out.push_back({QStringLiteral("label"), QStringLiteral("a dialog exposed as %1").arg(describeNode(node))});
            else if (!title.isEmpty() && node.name != title)
                out.push_back({QStringLiteral("label"),
                               QStringLiteral("a dialog not named by its title \"%1\": %2").arg(title, describeNode(node))});
        }
        if (node.role == QAccessible::Dialog && node.name.trimmed().isEmpty())
            out.push_back({QStringLiteral("label"), QStringLiteral("a dialog without a name: %1").arg(describeNode(node))});
        // Goes by the exact name, so a clock under another name gets neither of these two checks.
        if (node.name == QLatin1String("Time left")) {
            if (!readsSecondsLeft(node))
                out.push_back({QStringLiteral("label"), QStringLiteral("the turn clock's value is \"%1\", not \"N seconds\": %2")
                                                            .arg(node.value, describeNode(node))});
            if (node.children > 0)
                out.push_back({QStringLiteral("label"), QStringLiteral("the turn clock exposes %1 parts of its own: %2")
                                                            .arg(node.children)
                                                            .arg(describeNode(node))});
        }
    }
    return out;
}

namespace {

// A label a named screen must expose: an element seen on the window with
// this role (NoRole: any) whose name matches, and what else it must be.
struct LabelRule {
    const char* screen;
    QAccessible::Role role;
    const char* name;  // a regular expression matched against the whole name
    const char* what;  // what is missing, for the report
    std::function<QString(const AccessibleNode&)> fault;  // what is wrong with a match, or nothing
};

// For rules where being exposed is enough. labelFaults calls `fault` without testing it, and an
// empty std::function would throw, so a rule without a further demand still needs this.
QString noFault(const AccessibleNode&) { return {}; }

QString secondsLeft(const AccessibleNode& node) {
    return readsSecondsLeft(node) ? QString() : QStringLiteral("its value is \"%1\"").arg(node.value);
}

// Only an empty string fails; a slider standing at "0" has a value.
QString hasValue(const AccessibleNode& node) {
    return node.value.isEmpty() ? QStringLiteral("it has no value") : QString();
}


QString chipSize(const AccessibleNode& node) {
    if (!node.item) return {};
    const double w = node.item->width();
    const double h = node.item->height();
    // Measures the item's own size, before any scaling, with a pixel of slack each way: 43 x 42
    // passes, 44 x 42 is reported.
    if (std::abs(w - 42.0) <= kSlack && std::abs(h - 42.0) <= kSlack) return {};
    return QStringLiteral("it draws %1 x %2, not 42 x 42").arg(w, 0, 'f', 0).arg(h, 0, 'f', 0);
}

// Each rule stands for itself and a screen may have several; a screen with none gets only the
// disabled check of labelFaults. The table is built on the first call and shared afterwards.
const std::vector<LabelRule>& labelRules() {
    static const std::vector<LabelRule> rules{
        {"poker-preflop", QAccessible::NoRole, "Time left", "the turn clock \"Time left\"", secondsLeft},
        {"poker-preflop", QAccessible::Slider, "Raise to", "the raise slider \"Raise to\"", hasValue},
        {"blackjack", QAccessible::Button, "Clear bet", "the button \"Clear bet\"", noFault},
        {"blackjack", QAccessible::Button, "Add \\d+", "the chip buttons \"Add N\"", chipSize},
        {"settings", QAccessible::Dialog, "Settings", "the settings sheet, a dialog named \"Settings\"", noFault},
        {"settings", QAccessible::EditableText, "Name", "the field \"Name\"", noFault},
        {"settings", QAccessible::EditableText, "Address", "the field \"Address\"", noFault},
        {"settings", QAccessible::EditableText, "Password", "the field \"Password\"", noFault},
        {"about", QAccessible::Dialog, "Zanvik Cards", "the About box, a dialog named by its title \"Zanvik Cards\"",
         [](const AccessibleNode& node) {
             return node.description.isEmpty() ? QStringLiteral("its message is not read") : QString();
         }},
    };
    return rules;
}

}  // namespace

std::vector<ScreenFinding> labelFaults(const QString& screen, const std::vector<AccessibleNode>& tree) {
    std::vector<ScreenFinding> out;
    // Runs for every screen, whatever its name. isEnabled() is also false when an ancestor is
    // disabled, so a control in a disabled group must say so too.
    for (const AccessibleNode& node : tree)
        if (node.item && node.unseen.isEmpty() && isInteractive(node.role) && !node.item->isEnabled() &&
            !saysItIsDisabled(node))
            out.push_back({QStringLiteral("disabled"), describeNode(node)});
    for (const LabelRule& rule : labelRules()) {
        if (screen != QLatin1String(rule.screen)) continue;
        // The pattern has to cover the whole name: "Add \\d+" accepts "Add 25" but not "Add 25
        // more".
        const QRegularExpression name(QRegularExpression::anchoredPattern(QString::fromUtf8(rule.name)));
        // Counts matches with a fault as well, so a label that is there but wrong is not also
        // reported as not exposed.
        int matched = 0;
        for (const AccessibleNode& node : tree) {
            // An unseen element cannot fulfil a rule: with its only "Password" field hidden, the
            // settings screen is told that the field is not exposed.
            if (!node.item || !node.unseen.isEmpty() || !name.match(node.name).hasMatch()) continue;
            if (rule.role != QAccessible::NoRole && node.role != rule.role) continue;
            ++matched;
            // Every match is judged, so each chip button of the wrong size gets a finding of its
            // own.
            if (const QString fault = rule.fault(node); !fault.isEmpty())
                out.push_back({QStringLiteral("label"),
                               QStringLiteral("%1: %2: %3").arg(QString::fromUtf8(rule.what), fault, describeNode(node))});
        }
        if (matched == 0)
            out.push_back({QStringLiteral("label"), QStringLiteral("%1 is not exposed").arg(QString::fromUtf8(rule.what))});
    }
    return out;
}

QString describeTree(const std::vector<AccessibleNode>& tree) {
    QStringList lines;
    // Filled from the parent's entry, which is ready because parents come first; the window stays
    // at 0.
    std::vector<int> depth(tree.size(), 0);
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const AccessibleNode& node = tree[i];
        if (node.parent >= 0) depth[i] = depth[std::size_t(node.parent)] + 1;
        QString line = QString(depth[i] * 2, QLatin1Char(' ')) + roleName(node.role);
        if (!node.name.isEmpty()) line += QStringLiteral(" \"%1\"").arg(node.name.simplified());
        if (!node.value.isEmpty()) line += QStringLiteral(" value \"%1\"").arg(node.value.simplified());
        if (!node.description.isEmpty()) line += QStringLiteral(" description \"%1\"").arg(node.description.simplified());
        // Goes by the state alone, unlike saysItIsDisabled: an element that says it only in its
        // name or description is still marked "not said" here.
        if (node.state.disabled) line += QStringLiteral(" [disabled]");
        else if (node.item && !node.item->isEnabled()) line += QStringLiteral(" [disabled, not said]");
        if (!node.unseen.isEmpty()) line += QStringLiteral(" [%1]").arg(node.unseen);
        // Asks for the item without its chain of parents, as the indentation already shows where
        // it lies.
        if (node.item) line += QStringLiteral(" <%1>").arg(describeItem(node.item, false));
        lines << line;
    }
    // No line break follows the last line, and an empty tree gives an empty string.
    return lines.join(QLatin1Char('\n'));
}

}  // namespace zv
