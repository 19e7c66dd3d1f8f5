import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.DouDizhu

// The band under the felt: the status line, the turn clock, the bid buttons
// while bidding and Hint, Clear, Pass and Play after it, and the person's
// fanned hand. The selection lives in the table model; the hand reads and
// writes it. A watched table gets no buttons (they take no space and no
// touches) and a hand that does nothing; a spectator sees card backs.
// The keyboard goes round the buttons and the hand with Tab; while bidding it
// lands on the first bid it may make, after a play or a pass on the hand.
Item {
    id: panel

    property QtObject table: null
    property QtObject model: null
    property QtObject store: null
    // The frame's width, which the hand's card size follows.
    property real frameWidth: width
    // The height the hand may take, and its largest card.
    property real handHeightBudget: 120
    property real largestCard: 56
    // The panel's height without the hand.
    readonly property real fixedHeight: 8 + 12 + status.height + clockBar.height + buttonRows.height
                                        + 3 * controls.spacing

    readonly property var hand: table ? table.hand : []
    readonly property bool humanTurn: model ? model.humanTurn : false
    readonly property bool roundOver: model ? model.roundOver : false
    readonly property bool bidding: model ? model.bidding : false
    readonly property bool watched: model ? model.watched : false
    readonly property bool spectator: table ? table.isWatching : false
    readonly property bool anySelected: model ? model.selected.length > 0 : false

    // Gives the keyboard to the control the person uses next, with its ring
    // when a key brought it here: a bid while bidding, else the hand.
    function takeKeyboard(byKeyboard) {
        if (watched || spectator)
            return false
        if (bidding) {
            for (let i = 0; i < bids.count; ++i) {
                const bid = bids.itemAt(i)
                if (bid && bid.enabled) {
                    bid.forceActiveFocus(byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
                    return true
                }
            }
        }
        if (handView.count > 0) {
            handView.takeFocus(byKeyboard)
            return true
        }
        return false
    }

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
            margin: Math.max(12, 0.5 * handView.cardWidth)

            Column {
                id: resting
                width: panel.width
                spacing: controls.spacing

                Item {
                    id: buttonRows
                    objectName: "buttonRows"
                    width: panel.width
                    height: panel.watched ? 0 : (panel.bidding ? bidRow.implicitHeight : actionRow.implicitHeight)
                    opacity: panel.watched ? 0 : 1
                    visible: !panel.watched

                    RowLayout {
                        id: bidRow
                        objectName: "bidButtons"
                        visible: panel.bidding
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        spacing: 10
                        Repeater {
                            id: bids
                            model: [0, 1, 2, 3]
                            delegate: ActionButton {
                                required property int modelData
                                objectName: "bidButton" + modelData
                                text: modelData === 0 ? qsTr("No bid") : String(modelData)
                                kind: modelData === 0 ? PrimaryButton.Kind.Fold
                                      : modelData === 3 ? PrimaryButton.Kind.Gold : PrimaryButton.Kind.Call
                                enabled: panel.model !== null && panel.humanTurn && panel.model.bidEnabled(modelData)
                                dim: enabled ? 1 : 0.35
                                onClicked: panel.model.bid(modelData)
                            }
                        }
                    }

                    RowLayout {
                        id: actionRow
                        objectName: "actionButtons"
                        visible: !panel.bidding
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
                            enabled: panel.model ? panel.model.passEnabled : false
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
                    availableWidth: panel.frameWidth - 24
                    cardWidth: panel.model ? panel.model.handCardWidth(panel.frameWidth, panel.hand.length,
                                                                       panel.handHeightBudget, panel.largestCard)
                                           : 44
                    cards: panel.hand
                    interactive: !panel.watched && !panel.spectator && !panel.roundOver
                    faceDown: panel.spectator
                    // A watched hand is its player's.
                    owner: panel.watched || panel.spectator ? (panel.table && panel.table.names.length > 0 ? panel.table.names[0] : "") : ""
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
