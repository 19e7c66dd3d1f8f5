import QtQuick
import ZanvikCards.Kit

// The capsule over a table played by the computers: "WATCHING THE COMPUTERS".
Item {
    id: root

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 8
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.45)
        border.width: 1
        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.4)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        KitIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 13
            height: 10
            name: "eye.fill"
            color: ZVPalette.goldLight
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Watching the computers")
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 11
            font.letterSpacing: 0.8
            font.capitalization: Font.AllUppercase
            color: ZVPalette.goldLight
        }
    }
}
