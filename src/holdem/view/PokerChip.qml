import QtQuick
import ZanvikCards.Kit

// A chip of the raise panel: a capsule with a short title, gold while selected.
// Tapping it sends `clicked`; the panel decides what the chip does.
Item {
    id: chip

    property string text: ""
    property bool selected: false
    signal clicked()

    implicitWidth: label.implicitWidth + 20
    implicitHeight: 30
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onSpacePressed: clicked()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: chip.selected ? ZVPalette.gold : Qt.rgba(1, 1, 1, 0.12)
        border.width: chip.selected ? 0 : 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
        scale: area.pressed ? 0.95 : 1
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: chip.text
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.weight: Font.Bold
        font.pixelSize: 12
        color: chip.selected ? "black" : "white"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.clicked()
    }
}
