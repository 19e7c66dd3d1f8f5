import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// The banner that announces an event over a table: a symbol and a line on a
// dark capsule edged and glowing in the banner's tint. The symbol is looked up
// by name in the icon registry only, never used as a path. It fades and
// scales in and out with `shown`. A screen reader hears its line when it
// appears or changes while shown (`live: false` keeps it quiet).
Item {
    id: root

    property string text: ""
    property string icon: ""
    property color tint: ZVPalette.goldLight
    property bool shown: true
    // The banner is never wider: its line shrinks, then is cut.
    property real maximumWidth: Infinity
    property bool live: true

    function speak() {
        if (live && shown && text !== "")
            ZVAnnouncer.announce(root, text)
    }
    onShownChanged: if (shown) Qt.callLater(speak)
    onTextChanged: if (shown) Qt.callLater(speak)

    implicitWidth: Math.min(row.implicitWidth + 36, maximumWidth)
    implicitHeight: row.implicitHeight + 18
    opacity: shown ? 1 : 0
    scale: shown ? 1 : 0.7
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    RectangularGlow {
        anchors.fill: capsule
        glowRadius: 12
        spread: 0.05
        cornerRadius: capsule.radius + glowRadius
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.5)
        opacity: 0.6
    }
    Rectangle {
        id: capsule
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.7)
        border.width: 1.5
        border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.6)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        KitIcon {
            visible: root.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            name: root.icon
            color: root.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.maximumWidth - 36 - (root.icon !== "" ? 26 : 0))
            text: root.text
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 17
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            elide: Text.ElideRight
            color: root.tint
        }
    }
}
