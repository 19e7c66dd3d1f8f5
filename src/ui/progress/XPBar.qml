import QtQuick

// A thin capsule showing progress through the current level: a faint track
// and a fill that brightens towards its end, never shorter than a 6-point
// stub. The caller passes `into` no greater than `need`.
//   XPBar { width: 240; into: 40; need: 150; tint: theme.gold }
Item {
    id: root

    property real into: 0
    property real need: 1
    property color tint: "gold"

    implicitWidth: 200
    implicitHeight: 8

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.12)
    }
    Rectangle {
        objectName: "fill"
        width: Math.max(6, root.width * root.into / Math.max(root.need, 1))
        height: parent.height
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.7) }
            GradientStop { position: 1; color: root.tint }
        }
    }
}
