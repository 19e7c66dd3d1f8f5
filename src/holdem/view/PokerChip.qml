import QtQuick
import ZanvikCards.Kit

// A chip of the raise panel: a capsule with a short title, gold while selected.
// Tapping it, or Space or Return while it has the focus, sends `clicked`; the
// panel decides what the chip does. A screen reader reads the title as its
// name and `description` as what it does (for titles such as "−").
Item {
    id: chip

    property string text: ""
    property string description: ""
    property bool selected: false
    signal clicked()

    implicitWidth: label.implicitWidth + 20
    implicitHeight: 30
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: description
    Accessible.onPressAction: clicked()
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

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
    PokerFocusRing {}
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.clicked()
    }
}
