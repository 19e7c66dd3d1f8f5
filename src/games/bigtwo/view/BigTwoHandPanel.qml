import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.BigTwo

// The band under the felt: the status line, the turn clock, Hint, Clear,
// Pass and Play, and the person's fanned hand. The selection lives in the
// table model; the hand reads and writes it. Someone who is not seated (a
// watched table, a spectator of a hosted one) gets no buttons and a hand that
// does nothing; a spectator sees it as card backs, since the host sends only
// placeholders. The keyboard goes round the buttons and the hand with Tab;
// after a play or a pass it lands on the hand.
Item {
    id: panel

    property QtObject table: null
    property QtObject model: null
    property QtObject store: null

    readonly property var hand: table ? table.hand : []
    readonly property bool humanTurn: model ? model.humanTurn : false
    readonly property bool roundOver: model ? model.roundOver : false
    readonly property bool seated: model ? model.seated : false
    readonly property bool spectator: table ? table.isWatching : false
    readonly property bool hasLead: table ? table.lead.length > 0 : false
    readonly property bool anySelected: model ? model.selected.length > 0 : false
    readonly property alias handView: handView

    // Gives the keyboard to the hand (a seated person's), with its ring when
    // a key brought it here.
    function takeKeyboard(byKeyboard) {
        if (seated && handView.count > 0) {
            handView.takeFocus(byKeyboard)
            return true
        }
        return false
    }
    // The height the hand may take, and its largest card.
    property real handHeightBudget: 120
    property real largestCard: 58
    readonly property real handCardWidth: model ? model.handCardWidth(width, hand.length, handHeightBudget, largestCard)
                                                : 36
    // The panel's height without the hand.
    readonly property real fixedHeight: 8 + 12 + status.height + clockBar.height + buttonBand.height
                                        + 3 * controls.spacing

    implicitHeight: controls.implicitHeight + 8 + 12
    height: implicitHeight

    Column {
        id: controls
        y: 8
        width: panel.width
        spacing: 8

        StatusLine {
            id: status
            objectName: "statusLine"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, panel.width - 32)
            text: panel.model ? panel.model.statusText : ""
            warning: panel.model ? panel.model.statusWarning : false
        }

        TurnClockBar {
            id: clockBar
            objectName: "turnClock"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(320, panel.width - 32)
            clock: panel.table ? panel.table.clock : null
            ownExtend: true
            canExtend: panel.table ? panel.table.moreTimeOffered : false
            onExtendRequested: panel.model.requestMoreTime()
        }

        // The buttons and the hand hold still while the table waits: they
        // are drawn as one layer (with room around it for the cards' shadows
        // and lift and the focus rings), so the clock above redraws only
        // itself.
        StillLayer {
            objectName: "restingLayer"
            width: panel.width
            height: resting.height
            margin: Math.max(12, 0.5 * panel.handCardWidth)

            Column {
                id: resting
                width: panel.width
                spacing: controls.spacing

                Item {
                    id: buttonBand
                    objectName: "actionButtons"
                    width: panel.width
                    height: panel.seated ? buttons.implicitHeight : 0
                    opacity: panel.seated ? 1 : 0
                    visible: panel.seated

                    RowLayout {
                        id: buttons
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        spacing: 10

                        ActionButton {
                            objectName: "hintButton"
                            text: qsTr("Hint")
                            symbol: "lightbulb.fill"
                            shrink: 0.6
                            kind: PrimaryButton.Kind.Quiet
                            enabled: panel.humanTurn
                            onClicked: panel.model.hint()
                        }
                        ActionButton {
                            objectName: "clearButton"
                            text: qsTr("Clear")
                            kind: PrimaryButton.Kind.Quiet
                            enabled: panel.anySelected
                            dim: panel.anySelected ? 1 : 0.4
                            onClicked: panel.model.clear()
                        }
                        ActionButton {
                            objectName: "passButton"
                            text: qsTr("Pass")
                            kind: PrimaryButton.Kind.Fold
                            selected: panel.model ? panel.model.mustPass : false
                            enabled: panel.humanTurn && panel.hasLead && !panel.roundOver
                            dim: enabled ? 1 : 0.4
                            onClicked: panel.model.pass()
                        }
                        ActionButton {
                            objectName: "playButton"
                            text: qsTr("Play")
                            kind: PrimaryButton.Kind.Gold
                            enabled: panel.humanTurn && panel.anySelected
                            dim: panel.humanTurn && panel.model && panel.model.selectionPlayable ? 1 : 0.5
                            onClicked: panel.model.play()
                        }
                    }
                }


                HandView {
                    id: handView
                    objectName: "handView"
                    anchors.horizontalCenter: parent.horizontalCenter
                    availableWidth: panel.width - 24
                    cardWidth: panel.handCardWidth
                    cards: panel.hand
                    interactive: panel.seated && !panel.roundOver
                    faceDown: panel.spectator
                    // A watched hand is its player's.
                    owner: panel.seated ? "" : (panel.table && panel.table.names.length > 0 ? panel.table.names[0] : "")
                    store: panel.store
                    blocked: {
                        const flags = panel.model ? panel.model.blocked : []
                        const cards = panel.hand
                        const out = {}
                        for (let i = 0; i < cards.length; ++i) out[cards[i].rank + "-" + cards[i].suit] = !!flags[i]
                        return function (card) { return !!out[card.rank + "-" + card.suit] }
                    }
                    onSelectedChanged: {
                        if (panel.model && JSON.stringify(selected) !== JSON.stringify(panel.model.selected))
                            panel.model.selected = selected
                    }
                    Binding {
                        target: handView
                        property: "selected"
                        value: panel.model ? panel.model.selected : []
                    }
                }
            }
        }
    }
}
