#pragma once
// The accessibility tree of a window as a screen reader walks it: every
// element reachable from the window's interface through its children, with
// its role, name, value and state, and the Qt object behind it.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QObject>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QWindow>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace zv::testing {

struct AccessibleNode {
    QAccessibleInterface* iface = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString value;
    QAccessible::State state;
    QObject* object = nullptr;
    int depth = 0;

    QString objectName() const { return object ? object->objectName() : QString(); }
    // Controls a person acts on.
    bool interactive() const {
        switch (role) {
            case QAccessible::Button:
            case QAccessible::CheckBox:
            case QAccessible::RadioButton:
            case QAccessible::ComboBox:
            case QAccessible::Slider:
            case QAccessible::SpinBox:
            case QAccessible::EditableText:
            case QAccessible::Link:
            case QAccessible::ButtonMenu:
            case QAccessible::PageTab:
                return true;
            default:
                return false;
        }
    }
};

inline std::vector<AccessibleNode> accessibleTree(QWindow* window) {
    std::vector<AccessibleNode> nodes;
    QSet<QAccessibleInterface*> seen;
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* iface, int depth) {
        if (!iface || !iface->isValid() || seen.contains(iface) || depth > 64) return;
        seen.insert(iface);
        AccessibleNode node;
        node.iface = iface;
        node.role = iface->role();
        node.name = iface->text(QAccessible::Name);
        node.value = iface->text(QAccessible::Value);
        node.state = iface->state();
        node.object = iface->object();
        node.depth = depth;
        nodes.push_back(node);
        for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window), 0);
    return nodes;
}

// Qt Quick gives its controls their accessible roles when a screen reader
// turns accessibility on; the tests turn it on before each reading, so the
// controls made since are read as a reader would find them.
inline std::vector<AccessibleNode> readAccessibleTree(QWindow* window) {
    QAccessible::setActive(true);
    return accessibleTree(window);
}

// The first element with this role and name, or nullptr.
inline const AccessibleNode* findAccessible(const std::vector<AccessibleNode>& nodes, QAccessible::Role role,
                                            const QString& name) {
    for (const AccessibleNode& node : nodes)
        if (node.role == role && node.name == name) return &node;
    return nullptr;
}

// What a screen reader should never meet: an element it is told is not on
// screen, and a control on screen without a name.
inline std::vector<AccessibleNode> accessibleProblems(const std::vector<AccessibleNode>& nodes) {
    std::vector<AccessibleNode> out;
    for (const AccessibleNode& node : nodes) {
        if (node.role == QAccessible::Window) continue;
        if (node.state.invisible || (node.interactive() && node.name.trimmed().isEmpty())) out.push_back(node);
    }
    return out;
}

inline const char* roleName(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button: return "button";
        case QAccessible::StaticText: return "text";
        case QAccessible::Graphic: return "graphic";
        case QAccessible::Slider: return "slider";
        case QAccessible::ProgressBar: return "progress bar";
        case QAccessible::Grouping: return "group";
        case QAccessible::AlertMessage: return "alert";
        case QAccessible::Window: return "window";
        case QAccessible::Client: return "client";
        case QAccessible::Pane: return "pane";
        case QAccessible::Indicator: return "indicator";
        default: return "other";
    }
}

inline std::ostream& operator<<(std::ostream& out, const AccessibleNode& node);

// The elements one a line, for failure messages.
inline std::string listed(const std::vector<AccessibleNode>& nodes) {
    std::ostringstream out;
    for (const AccessibleNode& node : nodes) out << '\n' << node;
    return out.str();
}

inline std::ostream& operator<<(std::ostream& out, const AccessibleNode& node) {
    out << std::string(static_cast<std::size_t>(node.depth) * 2, ' ') << roleName(node.role) << '('
        << static_cast<int>(node.role) << ") \"" << node.name.toStdString() << '"';
    if (!node.value.isEmpty()) out << " = \"" << node.value.toStdString() << '"';
    if (node.state.invisible) out << " [invisible]";
    if (node.state.disabled) out << " [disabled]";
    if (node.state.focused) out << " [focused]";
    if (node.object)
        out << " <" << node.object->metaObject()->className() << ' ' << node.object->objectName().toStdString()
            << '>';
    return out;
}

}  // namespace zv::testing
