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

// Scrolls `flickable` so that `item`, when it lies in its content, stands
// wholly in view (with a margin for its focus ring), as the keyboard reaches it.
function ensureVisible(flickable, item) {
    if (!flickable || !item)
        return
    let inside = false
    for (let at = item; at; at = at.parent)
        if (at === flickable.contentItem) { inside = true; break }
    if (!inside)
        return
    const margin = 12
    const top = item.mapToItem(flickable.contentItem, 0, 0).y - margin
    const bottom = top + item.height + 2 * margin
    const maxY = Math.max(0, flickable.contentHeight - flickable.height)
    if (top < flickable.contentY)
        flickable.contentY = Math.max(0, top)
    else if (bottom > flickable.contentY + flickable.height)
        flickable.contentY = Math.min(maxY, bottom - flickable.height)
}
