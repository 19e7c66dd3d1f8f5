import QtQuick
import QtQuick.Window
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// The person's three rows at full size, front, middle and back, and the
// line under them: the foul warning in coral, or the special hand's line in
// cream. While the person arranges, a tap on a row (or Space, Return or
// Enter on it) puts the picked cards there, and a tap on a card in a row
// takes it back to the hand.
Column {
    id: rows

    property QtObject model: null
    property real cardWidth: 40
    property QtObject store: null

    readonly property var entries: model && model.rows ? model.rows : []
    readonly property bool interactive: model ? model.rowsInteractive : false

    // The front row while the rows take taps.
    readonly property Item firstRow: interactive && repeater.count > 0 ? repeater.itemAt(0) : null

    spacing: 5

    Repeater {
        id: repeater
        model: 3
        delegate: CPRowView {
            id: rowView
            required property int index
            readonly property var entry: rows.entries.length > index ? rows.entries[index] : ({})
            objectName: "row" + index
            width: rows.width
            row: index
            cards: entry.cards || []
            cw: rows.cardWidth
            faceDown: false
            highlight: !!entry.highlight
            dim: !!entry.dim
            result: entry.result
            showName: true
            rowTappable: rows.interactive
            cardsTappable: rows.interactive
            store: rows.store
            onTapRow: rows.model.tapRow(index)
            onTapCard: card => {
                // The card leaves the row; the keyboard that was on it stays on the row.
                for (let item = rowView.Window.activeFocusItem; item; item = item.parent) {
                    if (item === rowView) {
                        if (!rowView.activeFocus)
                            rowView.forceActiveFocus(Qt.TabFocusReason)
                        break
                    }
                }
                rows.model.takeBack(card)
            }
        }
    }

    Text {
        objectName: "rulesLine"
        visible: text !== ""
        width: rows.width
        text: rows.model ? rows.model.rulesLine : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.DemiBold
        font.pixelSize: 11
        color: rows.model && rows.model.rulesWarning ? ZVPalette.bad : ZVPalette.goldLight
    }
}
