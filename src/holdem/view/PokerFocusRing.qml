import QtQuick
import ZanvikCards.Kit

// The keyboard focus ring of the poker screen's controls, in the house
// style: a gold line 2 points wide just outside the control's edge, shown
// while the control has the keyboard focus. It sits inside the control and
// follows its shape (a capsule unless `radius` says otherwise).
//   PrimaryButton { … PokerFocusRing {} }
Rectangle {
    id: ring

    readonly property Item control: parent
    objectName: "focusRing"
    readonly property real gap: 4

    anchors.fill: parent
    anchors.margins: -gap
    z: 100
    visible: control !== null && control.activeFocus
    radius: height / 2
    color: "transparent"
    border.width: 2
    border.color: ZVPalette.goldLight
}
