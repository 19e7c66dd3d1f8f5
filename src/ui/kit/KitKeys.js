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
