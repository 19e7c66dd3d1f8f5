import QtQuick
import ZanvikCards.Kit

// The result of a board once the hand is settled, on a dark capsule:
// "Royalties 4" in cream for a board in order, "Foul" in coral for a fouled
// one.
Rectangle {
    id: root

    property string text: ""
    property bool foul: false

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.45)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label
        objectName: "capsuleText"
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.weight: Font.Black
        font.pixelSize: 10
        color: root.foul ? ZVPalette.bad : ZVPalette.goldLight
        Accessible.ignored: true
    }
}
