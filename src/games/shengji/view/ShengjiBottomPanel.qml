import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Shengji

// The band under the felt: during the last trick the other three hands, then
// the status line, the turn clock, the controls of the phase and the
// person's hand, its trumps marked, the cards that may not be played dimmed
// and the cards the person could declare with glowing. The selection lives
// in the table model; the hand reads and writes it. A spectator's hand is
// drawn face down and does nothing.
// The keyboard goes round the buttons and the hand with Tab; while the
// person may declare it lands on the first declare button, otherwise on the
// hand.
Item {
    id: panel

    property QtObject table: null
    property QtObject model: null
    property QtObject store: null

    readonly property var hand: model ? model.myHand : []
    // The width the hand spreads over: the column less 12 each side.
    readonly property real handWidth: width - 24

    // Gives the keyboard to the control the person uses next, with its ring
    // when a key brought it here.
    function takeKeyboard(byKeyboard) {
        if (!model || model.watched || model.handHidden)
            return false
        const button = controls.firstButton()
        if (button) {
            button.forceActiveFocus(byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
            return true
        }
        if (handView.count > 0 && model.handEnabled) {
            handView.takeFocus(byKeyboard)
            return true
        }
        return false
    }

    // A lookup of one flag per card of the hand, by the card (copies of a
    // card have the same flags).
    function byCard(flags) {
        const cards = panel.hand
        const out = {}
        for (let i = 0; i < cards.length; ++i)
            if (flags[i]) out[cards[i].rank + "-" + cards[i].suit] = true
        return function (card) { return !!out[card.rank + "-" + card.suit] }
    }

    implicitHeight: stack.implicitHeight + 8 + 12
    height: implicitHeight

    Column {
        id: stack
        y: 8
        width: panel.width
        spacing: 8

        // The last trick: every hand is shown.
        Item {
            id: openHands
            objectName: "openHands"
            visible: panel.model ? panel.model.lastTrick : false
            width: panel.width
            height: visible ? strip.height : 0

            Rectangle {
                id: strip
                x: 12
                width: parent.width - 24
                height: hands.implicitHeight + 12
                radius: 12
                color: Qt.rgba(0, 0, 0, 0.35)

                Row {
                    id: hands
                    x: 12
                    y: 6
                    width: strip.width - 24
                    spacing: 8
                    Repeater {
                        model: panel.model ? panel.model.openHands : []
                        delegate: Column {
                            required property var modelData
                            objectName: "openHand" + modelData.seat
                            width: (hands.width - 2 * hands.spacing) / 3
                            spacing: 3
                            Accessible.role: Accessible.List
                            Accessible.name: qsTr("%1's hand").arg(modelData.name)
                            Text {
                                width: parent.width
                                text: modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.family: "Noto Serif"
                                font.weight: Font.Bold
                                font.pixelSize: 11
                                color: Qt.rgba(1, 1, 1, 0.8)
                                Accessible.ignored: true
                            }
                            MiniCards {
                                cards: modelData.cards
                                cardWidth: 15
                                overlap: 0.55
                                store: panel.store
                            }
                        }
                    }
                }
            }
        }

        StatusLine {
            id: status
            objectName: "statusLine"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, panel.width - 32)
            text: panel.model ? panel.model.phasePrompt : ""
            warning: panel.model ? panel.model.statusWarning : false
            // An empty prompt (a finished trick on show) keeps its place.
            opacity: text !== "" ? 1 : 0
            Accessible.ignored: text === ""
        }

        TurnClockBar {
            id: clockBar
            objectName: "turnClock"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(320, panel.width - 32)
            clock: panel.table ? panel.table.clock : null
            ownExtend: true
            canExtend: panel.model ? panel.model.moreTimeOffered : false
            onExtendRequested: panel.model.moreTime()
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
                spacing: 4

                ShengjiControls {
                    id: controls
                    objectName: "controls"
                    width: panel.width
                    model: panel.model
                }

                HandView {
                    id: handView
                    objectName: "handView"
                    anchors.horizontalCenter: parent.horizontalCenter
                    availableWidth: panel.handWidth
                    cardWidth: panel.model ? panel.model.handCardWidth(panel.width, panel.hand.length) : 44
                    cards: panel.hand
                    interactive: panel.model ? panel.model.handEnabled : false
                    faceDown: panel.model ? panel.model.handHidden : false
                    // A watched or spectated hand is its player's.
                    owner: panel.model && (panel.model.watched || panel.model.handHidden)
                           ? (panel.table && panel.table.names.length > 0 ? panel.table.names[0] : "") : ""
                    store: panel.store
                    blocked: panel.byCard(panel.model ? panel.model.blocked : [])
                    mark: panel.byCard(panel.model ? panel.model.trumpMarks : [])
                    glow: panel.byCard(panel.model ? panel.model.declarableFlags : [])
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
