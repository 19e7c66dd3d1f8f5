import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// One seat of a host's lobby, the same in every game: the seat's symbol, a
// small line over the name (where the seat is, or who sits there), then the
// seat's own buttons at the right. A taken seat sits on wood with a gold
// edge, an open one is dimmed with a faint edge.
//   LobbySeatRow { symbol: "cpu"; line: qsTr("Across from you"); name: qsTr("Computer player")
//                  ZVCapsuleButton { … } }
WoodPanel {
    id: row

    property string symbol: ""
    property string line: ""
    property string name: ""
    property bool open: false
    // The buttons at the right end of the row.
    default property alias controls: controlRow.data

    implicitHeight: Math.max(64, seatText.implicitHeight + 16)
    cornerRadius: 14
    stroke: open ? Qt.rgba(1, 1, 1, 0.10) : Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.30)

    Accessible.role: Accessible.ListItem
    Accessible.name: line !== "" ? line + ": " + name : name

    RowLayout {
        x: 12
        y: 8
        width: row.width - 24
        height: row.height - 16
        spacing: 12

        KitSymbol {
            Layout.preferredWidth: 26
            Layout.preferredHeight: 22
            name: row.symbol
            color: row.open ? Qt.rgba(1, 1, 1, 0.4) : ZVPalette.gold
        }
        Column {
            id: seatText
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "seatLine"
                visible: text !== ""
                width: parent.width
                text: row.line
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Qt.rgba(1, 1, 1, 0.55)
                font.pixelSize: 12
            }
            Text {
                objectName: "seatName"
                width: parent.width
                // A long name or wait line takes a second line in a narrow lobby.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: row.name
                color: row.open ? Qt.rgba(1, 1, 1, 0.55) : "white"
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
        }
        Row {
            id: controlRow
            spacing: 8
        }
    }
}
