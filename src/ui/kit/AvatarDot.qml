import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// A player's round avatar. Another player's colour and symbol come from a
// stable hash of the name, so a name looks the same everywhere; the local
// player's follow the customisation (hue, symbol, or the initials of the
// display name). An optional ring glows around the disc.
Item {
    id: root

    property string name: ""
    property bool isMe: false
    property real size: 44
    // A ring colour; transparent draws no ring.
    property color ring: "transparent"
    property QtObject store: null

    readonly property QtObject prefs: store ? store : (typeof settings !== "undefined" ? settings : null)
    readonly property var stops: isMe ? SeatLook.gradientForHue(prefs ? prefs.avatarHue : 0) : SeatLook.gradientForName(name)
    readonly property string symbol: isMe ? (prefs ? prefs.avatarSymbol : "") : SeatLook.symbolForName(name)
    readonly property string initials: SeatLook.initials(prefs ? prefs.displayName : "")
    readonly property bool hasRing: ring.a > 0

    implicitWidth: size * 1.2
    implicitHeight: size * 1.2
    Accessible.role: Accessible.Graphic
    Accessible.name: name

    Rectangle {
        id: ringShape
        visible: root.hasRing
        anchors.centerIn: parent
        width: root.size * 1.2
        height: width
        radius: width / 2
        color: "transparent"
        border.width: root.size * 0.09
        border.color: root.ring
        layer.enabled: visible
        layer.effect: Glow {
            radius: Math.max(2, root.size * 0.12)
            samples: 17
            spread: 0.2
            color: Qt.rgba(root.ring.r, root.ring.g, root.ring.b, root.ring.a * 0.8)
        }
    }
    // Shadow.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.size * 0.05
        width: root.size
        height: width
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.5)
        layer.enabled: true
        layer.effect: FastBlur { radius: Math.max(1, root.size * 0.16) }
    }
    Rectangle {
        id: disc
        anchors.centerIn: parent
        width: root.size
        height: width
        radius: width / 2
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle { width: disc.width; height: disc.height; radius: disc.radius }
        }
        LinearGradient {
            anchors.fill: parent
            start: Qt.point(0, 0)
            end: Qt.point(width, height)
            gradient: Gradient {
                GradientStop { position: 0; color: root.stops[0] }
                GradientStop { position: 1; color: root.stops[1] }
            }
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.28) }
                GradientStop { position: 0.5; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.25) }
            }
        }
    }
    Rectangle {
        anchors.fill: disc
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.45)
    }
    KitIcon {
        visible: root.symbol !== ""
        anchors.centerIn: disc
        width: root.size * 0.5
        height: width
        name: root.symbol
        color: Qt.rgba(1, 1, 1, 0.95)
    }
    Text {
        visible: root.isMe && root.symbol === ""
        anchors.centerIn: disc
        text: root.initials
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.weight: Font.Black
        font.pixelSize: root.size * 0.42
        color: "white"
    }
}
