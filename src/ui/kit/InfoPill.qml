import QtQuick
import ZanvikCards.Kit

// A small tinted value on a dark capsule, with an optional symbol.
Item {
    id: root

    property string text: ""
    property string icon: ""
    property color tint: ZVPalette.goldLight

    implicitWidth: row.implicitWidth + 18
    implicitHeight: row.implicitHeight + 8
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.4)
        border.width: 1
        border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.25)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        KitIcon {
            visible: root.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            name: root.icon
            color: root.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Bold
            font.pixelSize: 11
            color: root.tint
        }
    }
}
