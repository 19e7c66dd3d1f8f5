import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit
import ZanvikCards.Table

// One announcement of the poker table (blinds up, the bubble, heads-up…):
// a gold symbol, a caption and a line of text on a dark capsule with a gold
// edge and a soft gold glow below. Both texts are shown exactly as they
// arrive. Its size follows its content: the row plus 16 points each side
// and 9 above and below. `shown` moves it in from above while fading in, and
// out the same way; the screen places it at the top of the table.
Item {
    id: root

    // The effects model's banner: icon, title, subtitle.
    property var banner: ({})
    // How far above its place it starts and leaves to.
    property real travel: 60
    readonly property bool shown: banner && banner.title !== undefined && (banner.title !== "" || (banner.subtitle || "") !== "")

    // The banner on show, kept while it leaves.
    property var held: ({})
    onBannerChanged: if (shown) held = banner
    Component.onCompleted: if (shown) held = banner

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 18
    width: implicitWidth
    height: implicitHeight

    opacity: shown ? 1 : 0
    visible: opacity > 0
    transform: Translate { y: root.shown ? 0 : -root.travel - root.height; Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } } }
    Behavior on opacity { NumberAnimation { duration: 300 } }

    RectangularGlow {
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: -3
        glowRadius: 10
        spread: 0
        cornerRadius: height / 2 + glowRadius
        color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.3)
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.78)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            visible: (root.held.icon || "") !== "" && icon.registered
            KitSymbol {
                id: icon
                anchors.fill: parent
                name: root.held.icon || ""
                color: ZVPalette.gold
                visible: false
            }
            LinearGradient {
                anchors.fill: parent
                source: icon
                start: Qt.point(0, 0)
                end: Qt.point(0, height)
                gradient: Gradient {
                    GradientStop { position: 0; color: ZVPalette.goldLight }
                    GradientStop { position: 0.5; color: ZVPalette.gold }
                    GradientStop { position: 1; color: ZVPalette.goldDeep }
                }
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                text: root.held.title || ""
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 14
                font.letterSpacing: 1
                color: ZVPalette.goldLight
            }
            Text {
                text: root.held.subtitle || ""
                textFormat: Text.PlainText
                font.weight: Font.Medium
                font.pixelSize: 12
                color: Qt.rgba(1, 1, 1, 0.8)
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1.2
        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.7)
    }
}
