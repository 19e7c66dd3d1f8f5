#pragma once
// What a screen reader is told about the views, beyond what Qt Quick tells it.
//
// Qt Quick 6.4 describes an item to the accessibility bus from its
// `Accessible` attached properties alone: a disabled control reads as
// enabled, and an item that is hidden (not visible, or inside a transparent
// parent) stays among its parent's children. `installAccessibility()` puts a
// thin layer in front of Qt Quick's own descriptions of items and windows:
//   - an item that is not enabled, or whose QML property `unavailable` is
//     true (a card that cannot be played), reports the disabled state;
//   - an item that is not shown (itself or a parent not visible, nothing of
//     it drawn because it or a parent is fully transparent, or not in a
//     window) reports the invisible state and is left out of its parent's
//     children, with all it holds: hidden buttons and dialogs, the
//     turned-away side of a card, a play caught as its fade-in starts are
//     not read; what fades counts as shown while any of it is drawn, and a
//     transparent item that holds the keyboard (a dialog fading in with the
//     focus on its button) counts as shown;
//   - when an item's enabled state changes, the bus hears of it;
//   - a password field is read by the name it keeps in `accessibleName`
//     (Qt Quick reads none for it), and its value and text are the mask it
//     shows, never what was typed.
// Everything else (names, roles, actions, values, text) is Qt Quick's.

class QQuickItem;

namespace zv::ui {

// Installs the layer; safe to call more than once. The kit's registration
// (registerKit) calls it.
void installAccessibility();

// Takes the layer off again (items described after this get Qt Quick's
// descriptions alone), for tests of what Qt Quick by itself exposes.
void removeAccessibility();

// Whether the item is shown: it and every parent visible, in a window, and
// drawn (its opacity times its parents' not below what the scene graph
// draws, a parent that holds the keyboard counting as opaque).
bool isShownForAccessibility(const QQuickItem* item);

}  // namespace zv::ui
