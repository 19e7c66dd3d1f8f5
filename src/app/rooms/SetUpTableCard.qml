import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table

// The "Set up a table" card: one big button on a wood panel edged in the
// room's accent, with a plus badge and a chevron.
//   SetUpTableCard { accent: …; onClicked: … }
PressStyle {
    id: card

    property color accent: "white"

    Accessible.name: qsTr("Set up a table")

    contentItem: Item {
        implicitWidth: 300
        implicitHeight: Math.max(84, texts.implicitHeight + 28)

        WoodPanel {
            anchors.fill: parent
            cornerRadius: 16
            stroke: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.5)
        }
        RoomBadge {
            id: badge
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            accent: card.accent
            symbol: "plus"
            symbolSize: 20
        }
        Column {
            id: texts
            x: badge.x + badge.width + 14
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(10, parent.width - x - 14 - 22 - 14)
            spacing: 3
            Text {
                width: parent.width
                text: qsTr("Set up a table")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 16
                color: "white"
            }
            Text {
                width: parent.width
                text: qsTr("Play the computer now, or wait for friends nearby to join. Empty seats are played by the computer.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                font.weight: Font.Medium
                color: Qt.rgba(1, 1, 1, 0.65)
            }
        }
        KitSymbol {
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            name: "chevron.right.circle.fill"
            color: card.accent
        }
    }
}
