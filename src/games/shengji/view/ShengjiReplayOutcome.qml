import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// A finished deal's outcome on the replay table, on a wood panel with a
// gold edge: which team won the deal, then the attackers' points (with what
// the bottom added), whether the banker side held on, and the two teams'
// levels now. Shown only on a deal's last position; a screen reader reads
// it as one text.
WoodPanel {
    id: panel

    property QtObject model: null

    readonly property bool shown: model !== null && model.outcomeShown
    readonly property var rows: model ? model.outcomeRows : []

    visible: shown
    cornerRadius: 14
    stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.35)
    implicitHeight: column.implicitHeight + 24
    Accessible.role: Accessible.StaticText
    Accessible.name: {
        if (!shown)
            return ""
        let out = model.outcomeTitle
        for (let i = 0; i < rows.length; ++i)
            out += ". " + rows[i].label + ": " + rows[i].value
        return out
    }
    Accessible.ignored: !shown

    Column {
        id: column
        x: 12
        y: 12
        width: panel.width - 24
        spacing: 4

        Text {
            objectName: "outcomeTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: panel.model ? panel.model.outcomeTitle : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 14
            color: ZVPalette.goldLight
            Accessible.ignored: true
        }
        Repeater {
            model: panel.rows
            delegate: RowLayout {
                required property var modelData
                required property int index
                objectName: "outcomeRow" + index
                width: column.width
                spacing: 12
                Text {
                    Layout.fillWidth: true
                    text: modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: "Noto Serif"
                    font.weight: Font.Medium
                    font.pixelSize: 12
                    color: Qt.rgba(1, 1, 1, 0.7)
                    Accessible.ignored: true
                }
                Text {
                    objectName: "outcomeValue"
                    text: modelData.value
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Bold
                    font.pixelSize: 13
                    color: "white"
                    Accessible.ignored: true
                }
            }
        }
    }
}
