import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// A rounded edge stroked in the gold gradient (pale at the top, deep at the
// bottom), drawn inside the item's bounds.
Item {
    id: root

    property real radius: 14
    property real lineWidth: 2

    Rectangle {
        id: fill
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: ZVPalette.goldLight }
            GradientStop { position: 0.5; color: ZVPalette.gold }
            GradientStop { position: 1; color: ZVPalette.goldDeep }
        }
        visible: false
    }
    Rectangle {
        id: ring
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: root.lineWidth
        border.color: "black"
        antialiasing: true
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: fill
        maskSource: ring
    }
}
