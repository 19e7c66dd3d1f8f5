import QtQuick
import QtQuick.Templates as T
import ZanvikCards.Kit
import ZanvikCards.Table

// A row that opens one of the room's histories: a badge, a title over a
// count, a chevron, on a wood panel edged in the room's accent. A plain
// button: no press effect of its own.
//   RoomHistoryRow { accent: …; symbol: "clock.arrow.circlepath"; title: …; subtitle: …; onClicked: … }
T.AbstractButton {
    id: row

    property color accent: "white"
    property string symbol: ""
    property string title: ""
    property string subtitle: ""

    Accessible.name: title
    focusPolicy: Qt.TabFocus
    implicitWidth: 300
    implicitHeight: Math.max(48, texts.implicitHeight) + 28

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Item {
        WoodPanel {
            anchors.fill: parent
            cornerRadius: 16
            stroke: Qt.rgba(row.accent.r, row.accent.g, row.accent.b, 0.4)
        }
        RoomBadge {
            id: badge
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            accent: row.accent
            symbol: row.symbol
            symbolSize: 18
        }
        Column {
            id: texts
            x: badge.x + badge.width + 14
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(10, parent.width - x - 14 - 13 - 14)
            spacing: 3
            Text {
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 16
                color: "white"
            }
            Text {
                objectName: "subtitle"
                width: parent.width
                text: row.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                font.weight: Font.Medium
                color: Qt.rgba(1, 1, 1, 0.7)
            }
        }
        KitSymbol {
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 13
            height: 13
            name: "chevron.right"
            color: Qt.rgba(1, 1, 1, 0.5)
        }
    }
}
