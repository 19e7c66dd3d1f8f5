import QtQuick
import ZanvikCards.Kit

// A round 36-point table button with one symbol: a faint white disc with a
// fine rim. `glyph` stands in when the symbol registry has no such icon.
// Tab reaches it, Space or Return presses it, and the focus ring shows while
// the keyboard is on it (a click leaves the keyboard where it was).
Item {
    id: root

    property string icon: ""
    property string glyph: ""
    property real iconSize: 15
    property string label: ""
    signal clicked()

    implicitWidth: 36
    implicitHeight: 36
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: clicked()
    Keys.onSpacePressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }
    Keys.onReturnPressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }
    Keys.onEnterPressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }

    readonly property bool hasIcon: symbol.registered

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 1, 1, area.containsMouse ? 0.16 : 0.10)
        border.width: 1
        border.color: root.activeFocus ? ZVPalette.goldLight : Qt.rgba(1, 1, 1, 0.12)
        scale: area.pressed ? 0.94 : 1
    }
    KitSymbol {
        id: symbol
        visible: root.hasIcon
        anchors.centerIn: parent
        width: root.iconSize
        height: root.iconSize
        name: root.icon
        color: "white"
    }
    Text {
        visible: !root.hasIcon
        anchors.centerIn: parent
        text: root.glyph
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.weight: Font.Bold
        font.pixelSize: root.iconSize + 3
        color: "white"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
    FocusRing {
        shown: root.activeFocus
    }
}
