import QtQuick
import ZanvikCards.Kit

// The keyboard's focus ring in the house style: a light gold line a little
// outside a control's edge, following its rounding (a capsule or a circle by
// default), with a dark hairline outside it so it reads on gold and on felt.
// Laid inside the control it rings; bind `shown` to the control's
// visualFocus (keyboard focus, not a click). It is drawn, never exposed.
//   FocusRing { shown: control.visualFocus }
//   FocusRing { shown: root.activeFocus; radius: 10 + gap }
Rectangle {
    id: ring

    property bool shown: false
    // How far outside the control's edge the line runs.
    property real gap: 3

    anchors.fill: parent
    anchors.margins: -gap
    visible: shown
    radius: height / 2
    color: "transparent"
    border.width: 2
    border.color: ZVPalette.goldLight
    antialiasing: true
    z: 100

    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        radius: ring.radius + 1
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.45)
        antialiasing: true
    }
}
