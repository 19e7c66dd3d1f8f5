import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table

// One table banner (blinds going up, heads-up, the bubble…): a gold symbol,
// a caption and a line on a dark capsule with a gold edge and a soft gold
// glow below it. The texts arrive ready to show and are drawn as they are.
Item {
    id: banner

    property string icon: ""
    property string title: ""
    property string subtitle: ""

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 18

    SoftShape {
        radius: height / 2
        blur: 10
        verticalOffset: 3
        color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.3)
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.78)
        border.width: 1.2
        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.7)
    }
    Row {
        id: row
        x: 16
        y: 9
        spacing: 10
        KitSymbol {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: banner.icon
            color: ZVPalette.gold
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                objectName: "bannerTitle"
                text: banner.title
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 14
                font.letterSpacing: 1
                color: ZVPalette.goldLight
            }
            Text {
                objectName: "bannerSubtitle"
                text: banner.subtitle
                textFormat: Text.PlainText
                font.weight: Font.Medium
                font.pixelSize: 12
                color: Qt.rgba(1, 1, 1, 0.8)
            }
        }
    }
}
