import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// What lies under the turn clock: while the person arranges, the cards not
// yet in a row as a fanned hand with Clear, Auto and Confirm under it;
// otherwise a gap (6 points on a watched table, 38 otherwise). The selection
// is the session's; the hand shows it, and the person's taps, keys and drags
// change it.
Item {
    id: panel

    property QtObject table: null
    property QtObject model: null
    property QtObject store: null

    readonly property var hand: table ? table.hand : []
    readonly property bool handShown: model ? model.handShown : false
    readonly property real handCard: model ? model.handCardWidth(width) : 40
    readonly property real handHeight: model ? model.handHeight(hand.length, width) : 60
    readonly property alias handView: handView
    readonly property alias clearButton: clearButton
    readonly property alias autoButton: autoButton
    readonly property alias confirmButton: confirmButton

    implicitHeight: handShown ? resting.height : gap.height
    height: implicitHeight

    // The hand and the buttons hold still while the person thinks: they are
    // drawn as one layer (with room around it for the cards' shadows and lift
    // and the focus rings), so the clock above redraws only itself.
    StillLayer {
        objectName: "restingLayer"
        visible: panel.handShown
        width: panel.width
        height: resting.height
        margin: Math.max(12, 0.5 * panel.handCard)

        Column {
            id: resting
            width: panel.width
            spacing: 8

            HandView {
                id: handView
                objectName: "handView"
                x: 16
                availableWidth: panel.width - 32
                cardWidth: panel.handCard
                height: panel.handHeight
                cards: panel.hand
                interactive: panel.handShown
                // An empty hand takes no keyboard.
                enabled: count > 0
                store: panel.store
                // Only the person's taps, keys and drags change the table's
                // selection; the hand's own updates never write back.
                onTapped: {
                    if (panel.table && JSON.stringify(selected) !== JSON.stringify(panel.table.selected))
                        panel.table.selected = selected
                }
                Binding {
                    target: handView
                    property: "selected"
                    value: panel.table ? panel.table.selected : []
                }
            }

            RowLayout {
                id: buttons
                objectName: "buttons"
                x: 16
                width: panel.width - 32
                spacing: 10

                ActionButton {
                    id: clearButton
                    objectName: "clearButton"
                    text: qsTr("Clear")
                    kind: PrimaryButton.Kind.Quiet
                    Layout.minimumHeight: 38
                    implicitHeight: 38
                    enabled: panel.model ? panel.model.clearEnabled : false
                    dim: enabled ? 1 : 0.4
                    onClicked: panel.model.clear()
                }
                ActionButton {
                    id: autoButton
                    objectName: "autoButton"
                    text: qsTr("Auto")
                    symbol: "wand.and.stars"
                    kind: PrimaryButton.Kind.Raise
                    Layout.minimumHeight: 38
                    implicitHeight: 38
                    enabled: panel.model ? panel.model.autoEnabled : false
                    onClicked: panel.model.autoSet()
                }
                ActionButton {
                    id: confirmButton
                    objectName: "confirmButton"
                    text: qsTr("Confirm")
                    kind: PrimaryButton.Kind.Gold
                    Layout.minimumHeight: 38
                    implicitHeight: 38
                    enabled: panel.model ? panel.model.confirmEnabled : false
                    dim: enabled ? 1 : 0.5
                    onClicked: panel.model.confirm()
                }
            }
        }
    }

    Item {
        id: gap
        objectName: "handGap"
        visible: !panel.handShown
        width: panel.width
        height: panel.model ? panel.model.handGap : 38
    }
}
