.pragma library

// The keys every kit button shares. Return and Enter press a button as
// Space does (a held key presses it once).
//   Keys.onReturnPressed: event => KitKeys.press(control, event)
function press(button, event) {
    event.accepted = true
    if (event.isAutoRepeat || !button.enabled)
        return
    button.clicked()
}

// Whether the keyboard has been dropped on the screen `screen`: nothing has
// it, the item that has it is gone from sight or turned off, or only the
// screen itself (or what holds the screen) has it.
function dropped(screen, focusItem) {
    if (!focusItem || !focusItem.visible || !focusItem.enabled)
        return true
    for (let at = screen; at; at = at.parent)
        if (at === focusItem)
            return true
    return false
}

// Whether a key (not the pointer) put the keyboard on `item`: a control
// tells by its visualFocus; any other item takes the keyboard only from a
// key or from a screen.
function byKeyboard(item) {
    return !!item && (item.visualFocus !== undefined ? !!item.visualFocus : true)
}

// The focus reason that shows the ring when the keyboard is in use.
function reason(byKey) {
    return byKey ? Qt.TabFocusReason : Qt.OtherFocusReason
}
