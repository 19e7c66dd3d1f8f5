import QtQuick
import ZanvikCards.Kit

// One group of a sheet's form: an optional header, the rows on dark wood and
// an optional footnote under them.
//   SheetSection { title: qsTr("Sound"); SheetToggle { … } }
// With `chinese` set the header is the Chinese name in gold, followed by the
// title when the two differ.
Column {
    id: root

    property string title: ""
    property string chinese: ""
    property string footnote: ""
    default property alias content: rows.data
    readonly property alias rowsColumn: rows

    width: parent ? parent.width : 400
    spacing: 6

    Row {
        visible: root.title !== "" || root.chinese !== ""
        leftPadding: 4
        spacing: 8

        Text {
            visible: root.chinese !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: root.chinese
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.pixelSize: 15
            font.weight: Font.Black
            color: ZVPalette.goldLight
        }
        Text {
            visible: root.title !== "" && root.title !== root.chinese
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.pixelSize: 12
            font.weight: Font.DemiBold
            font.letterSpacing: root.chinese !== "" ? 0 : 1
            font.capitalization: root.chinese !== "" ? Font.MixedCase : Font.AllUppercase
            color: root.chinese !== "" ? Qt.rgba(1, 1, 1, 0.8) : Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.9)
        }
    }

    Rectangle {
        width: parent.width
        height: rows.implicitHeight + 22
        radius: 10
        color: Qt.rgba(ZVPalette.woodDark.r, ZVPalette.woodDark.g, ZVPalette.woodDark.b, 0.85)
        border.width: 1
        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.18)

        Column {
            id: rows
            x: 14
            y: 11
            width: parent.width - 28
            spacing: 10
        }
    }

    Text {
        visible: root.footnote !== ""
        width: parent.width
        leftPadding: 4
        rightPadding: 4
        text: root.footnote
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 11
        color: Qt.rgba(1, 1, 1, 0.55)
    }
}
