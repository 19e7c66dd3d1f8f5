import QtQuick
import ZanvikCards.Table

// A winning chance as a horizontal gauge: a faint track and a fill of
// value × width (at least a 6-point stub), green above one half, gold above
// three tenths, coral below.
Item {
    id: root

    property real value: 0

    implicitWidth: 200
    implicitHeight: 8

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.15)
    }

    Rectangle {
        height: parent.height
        width: Math.max(6, root.value * root.width)
        radius: height / 2
        color: TableLook.equityColor(root.value)
    }
}
