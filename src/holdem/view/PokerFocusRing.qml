import QtQuick
import ZanvikCards.Kit

// The keyboard focus ring of the poker screen's controls: the kit's ring,
// 4 points outside the control, shown while the control has the keyboard
// focus (also when the table put it there at the player's turn).
//   PrimaryButton { … PokerFocusRing {} }
FocusRing {
    readonly property Item control: parent
    objectName: "focusRing"
    gap: 4
    shown: control !== null && control.activeFocus
}
