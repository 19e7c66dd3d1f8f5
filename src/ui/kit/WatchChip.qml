import QtQuick
import ZanvikCards.Kit

// One round chip of the watch bar: a symbol and an optional value on a white
// capsule; highlighted chips are gold on a brighter capsule.
Item {
    id: root

    property string icon: ""
    property string value: ""
    property bool highlighted: false
    property string label: ""
    signal clicked()

    readonly property color content: highlighted ? ZVPalette.goldLight : Qt.rgba(1, 1, 1, 0.6)

    implicitWidth: row.implicitWidth + 22
    implicitHeight: Math.max(36, row.implicitHeight)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: clicked()
    Keys.onSpacePressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }
    Keys.onReturnPressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }
    Keys.onEnterPressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, (root.highlighted ? 0.12 : 0.06) + (area.containsMouse ? 0.05 : 0))
        border.width: root.activeFocus ? 1.5 : 0
        border.color: ZVPalette.goldLight
        scale: area.pressed ? 0.95 : 1
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        KitSymbol {
            anchors.verticalCenter: parent.verticalCenter
            width: 15
            height: 15
            name: root.icon
            color: root.content
        }
        Text {
            visible: root.value !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: root.value
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Bold
            font.pixelSize: 13
            color: root.content
        }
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
