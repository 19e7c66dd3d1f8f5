import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit

// One switch of the sound menu: symbol, text and a gold check mark when on.
MenuItem {
    id: item

    property string iconName: ""

    checkable: true
    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12

    contentItem: Item {
        implicitWidth: 190
        implicitHeight: 24
        KitIcon {
            id: glyph
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            name: item.iconName
            color: ZVPalette.goldLight
        }
        Text {
            anchors.left: glyph.right
            anchors.leftMargin: 12
            anchors.right: mark.left
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            textFormat: Text.PlainText
            color: ZVPalette.cream
            font.family: "Noto Serif"
            font.weight: Font.DemiBold
            font.pixelSize: 15
            elide: Text.ElideRight
        }
        // The check mark, drawn so it needs no icon.
        Canvas {
            id: mark
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 14
            visible: item.checked
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = ZVPalette.gold
                ctx.lineWidth = 2.4
                ctx.lineCap = "round"
                ctx.lineJoin = "round"
                ctx.beginPath()
                ctx.moveTo(2, 7.5)
                ctx.lineTo(6.2, 11.5)
                ctx.lineTo(14, 2.5)
                ctx.stroke()
            }
        }
    }

    background: Rectangle {
        radius: 8
        color: item.highlighted ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
    }

    indicator: Item {}
}
