#pragma once
// What a screen reader reads of a window: its accessibility tree, walked
// through Qt's accessibility interface (QAccessible) as the desktop's
// accessibility bus walks it, and the faults a person listening to it
// meets. The screen tour (ScreenTour.h) checks every screen with these.

#include "app/ScreenTour.h"

#include <QAccessible>
#include <QString>

#include <vector>

class QQuickItem;
class QQuickWindow;

namespace zv {

// One element of a window's accessibility tree.
struct AccessibleNode {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    // The value as read out: the value text, or else the current value of
    // a slider, spin box or progress bar.
    QString value;
    QAccessible::State state;
    QQuickItem* item = nullptr;  // nullptr for the window itself
    int parent = -1;             // the index of its parent element, -1 for the window
    int children = 0;            // its child elements
    // Why a person looking at the window does not see it (empty when it is
    // seen): "hidden", "transparent", "outside the window", "cut away".
    QString unseen;
};

// Reads the tree of `window` from the window down, parents before their
// children. Qt Quick's controls give their roles and names only while
// accessibility is on (QAccessible::isActive(): a bridge to the desktop's
// accessibility bus is up); items that set them with Accessible.role and
// Accessible.name give them always.
std::vector<AccessibleNode> readAccessibilityTree(QQuickWindow* window);

// Whether a person acts on an element of this role (presses, ticks, types
// in, picks, drags).
bool isInteractive(QAccessible::Role role);

// The faults of a tree:
//   unnamed    an element a person acts on, seen on the window, without a
//              name;
//   invisible  an element exposed that is not seen (reported once for the
//              outermost one, with the count of those inside it); an item
//              that is only decoration or out of sight is kept out with
//              Accessible.ignored (which leaves its children exposed) or by
//              not exposing it at all;
//   label      an element with the role Dialog without a name, a Dialog
//              control not exposed as a dialog named by its title, a turn
//              clock ("Time left") whose value is not "N seconds" or whose
//              parts are exposed on their own.
std::vector<ScreenFinding> accessibilityFaults(const std::vector<AccessibleNode>& tree);

// What a screen reader reads wrong that is checked in English, the language
// the labels are written in:
//   disabled   an element a person acts on, seen and disabled, that does not
//              say so: the state disabled, or (Qt 6.4 passes no such state on
//              for Qt Quick items) "disabled", "unavailable", "not available"
//              or "dimmed" in its name or description;
//   label      a label one of the main screens promises (`screen` is its
//              tour name: poker-preflop, blackjack, settings, about), missing
//              or wrong.
std::vector<ScreenFinding> labelFaults(const QString& screen, const std::vector<AccessibleNode>& tree);

// One line per element, indented by depth, for reading a tree by eye
// (ZVC_SCREEN_TOUR_TREE).
QString describeTree(const std::vector<AccessibleNode>& tree);

}  // namespace zv
