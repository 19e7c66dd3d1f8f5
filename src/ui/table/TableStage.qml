import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table

// One Hold'em table drawn to the stage's size: the dealer behind the table,
// the felt and rail, the banner or pot and the board in the middle, the
// seats round the rail, the bets and winnings in front of them, and the
// effects of the table effects model (cards flying to the seats, the all-in
// stamp, tips, emote bubbles, the winners' celebration). It keeps no state
// of its own: everything follows from the properties below.
//
// What the caller gives it:
//   state       the table as the viewer sees it, in its wire form (the
//               table driver's `state`): felt, middle, chips, seat list;
//   shown       the same as the effects model lets it be seen (the model's
//               `shown`), for the seat plates; empty: `state` itself;
//   fx          the table effects model (TableFXModel), or null: without it
//               the dealer is calm and silent, the whole board shows and
//               nothing flies, stamps, bubbles or celebrates;
//   receivedAt  Scheduler time at which `state` arrived (the driver's
//               `receivedAt`), for the turn ring's countdown;
//   largeCards  the viewer's seat drawn 1.15 times larger;
//   showDealer  draw the dealer character (else a deck pile while dealing).
// A replay passes one recorded state as `state`, no `shown`, fx null.
//   TableStage { anchors.fill: parent; state: driver.state; shown: fx.shown; fx: fx
//                receivedAt: driver.receivedAt; largeCards: settings.largeCards
//                showDealer: settings.showDealer }
Item {
    id: stage

    property var state: ({})
    property var shown: ({})
    property var fx: null
    property real receivedAt: 0
    property bool largeCards: false
    property bool showDealer: true
    // For still pictures: turn clocks show the moment the state arrived
    // and the celebration the given moment (seconds after its start; −1 live).
    property bool clockFrozen: false
    property real celebrationTime: -1

    // The geometry and the scene state, for callers that place things over the stage.
    readonly property var geo: TableSceneLayout.stage(width, height)
    // The table laid out: the seats, their bets, the board and the pot.
    readonly property var layout: TableSceneLayout.table(width, height, Math.max(seatCount, 1), mySeat,
                                                         sceneState.omaha, largeCards)
    readonly property real u: geo.unit
    readonly property real cx: width / 2
    readonly property real cy: height / 2
    readonly property alias scene: sceneState
    readonly property int seatCount: sceneState.seatCount
    readonly property int mySeat: sceneState.mySeat
    // The board cards picked out at the end of a hand ({rank, suit}).
    readonly property var highlightCards: sceneState.highlightCards

    function seatOf(k) { return layout.seats[k] || ({}) }
    function seatPoint(k) { const s = seatOf(k); return s.point !== undefined ? s.point : Qt.point(-1, -1) }
    function chipPoint(k) { const s = seatOf(k); return s.chip !== undefined ? s.chip : Qt.point(-1, -1) }
    function seatUnit(k) { return seatOf(k).unit || u }
    function chipSize(k) { return seatOf(k).chipSize || Math.max(0.23 * u, 12) }

    // The dealer and the effects are cut off at the stage's edges; the seat
    // plates are not, so the badges of the lowest seats stay whole where
    // the caller leaves room below the stage.

    TableSceneState {
        id: sceneState
        state: stage.state || ({})
        shown: stage.shown || ({})
        shownBoard: stage.fx ? stage.fx.shownBoard : -1
        turnLimit: 45
    }

    // 1. The dealer, behind the felt.
    Item {
        anchors.fill: parent
        clip: true
        Loader {
            id: dealer
            active: stage.showDealer
            readonly property real w: 1.3 * stage.u
            x: stage.cx - w / 2
            y: stage.cy - stage.geo.railHeight / 2 - 0.65 * stage.u - 0.48 * w
            source: "qrc:/ZanvikCards/Progress/DealerView.qml"
            onLoaded: {
                item.size = Qt.binding(() => dealer.w)
                item.mood = Qt.binding(() => stage.fx && stage.fx.dealerMood ? stage.fx.dealerMood : "calm")
                // The breathing keeps the turn ring's beat.
                item.beatOrigin = Qt.binding(() => stage.receivedAt)
            }
        }
    }

    // 2. The felt and rail.
    TableSurface {
        x: stage.cx - stage.geo.railWidth / 2 - margin
        y: stage.cy - stage.geo.railHeight / 2 - margin
        width: stage.geo.railWidth + 2 * margin
        height: stage.geo.railHeight + 2 * margin
        glow: sceneState.phase === "myTurn"
        feltStyle: typeof settings !== "undefined" && settings ? settings.feltStyle : "jade"
        picture: typeof images !== "undefined" ? images.source("TableJade") : ""
    }

    // 3. The dealer's hands at the dealer's point.
    Loader {
        id: hands
        active: stage.showDealer && stage.geo.dealerRoom
        x: stage.geo.dealerPoint.x - (item ? item.width : 0) / 2
        y: stage.geo.dealerPoint.y - (item ? item.height : 0) / 2
        source: "qrc:/ZanvikCards/Progress/DealerHands.qml"
        readonly property vector2d kick: {
            const s = stage.fx ? stage.fx.lastDealtSeat : 0
            if (s < 0 || s >= stage.seatCount) return Qt.vector2d(0, 0)
            const p = stage.seatPoint(s)
            const d = Qt.vector2d(p.x - stage.geo.dealerPoint.x, p.y - stage.geo.dealerPoint.y)
            return d.times(1 / Math.max(d.length(), 1))
        }
        onLoaded: {
            item.unit = Qt.binding(() => stage.u)
            item.shuffling = Qt.binding(() => !!stage.fx && !!stage.fx.shuffling)
            item.kickTick = Qt.binding(() => stage.fx ? stage.fx.launched : 0)
            item.kick = Qt.binding(() => hands.kick)
        }
    }

    // 5. The dealer's line, ending 0.68 u left of the dealer's centre line.
    Loader {
        id: speech
        active: stage.showDealer
        readonly property string line: stage.fx && stage.fx.dealerLine ? stage.fx.dealerLine : ""
        readonly property real estimate: (0.1 * line.length + 0.35) * stage.u
        x: stage.cx - 0.68 * stage.u - (item ? item.width : estimate)
        y: stage.cy - stage.geo.railHeight / 2 - 0.18 * stage.u - (item ? item.height : 0) / 2
        source: "qrc:/ZanvikCards/Progress/DealerSpeech.qml"
        onLoaded: {
            item.unit = Qt.binding(() => stage.u)
            item.text = Qt.binding(() => speech.line)
        }
    }

    // 6. The middle: the board, and over it the banner or the pot and its chips.
    TableCentre {
        id: middle
        anchors.fill: parent
        centre: sceneState.centre
        unit: stage.u
        boardRect: stage.layout.board
        potRect: stage.layout.potRow
        dealDx: stage.geo.dealerRoom ? stage.geo.dealerPoint.x - (boardRect.x + boardRect.width / 2) : 0
        dealDy: stage.geo.dealerRoom ? stage.geo.dealerPoint.y - (boardRect.y + boardRect.height / 2) : -stage.u
        meWon: stage.fx && stage.fx.celebration && stage.fx.celebration.id !== undefined
               ? !!stage.fx.celebration.meWon : undefined
    }

    // 7. Bets: in fading and growing at the seat; out sliding into the pot.
    // Each stands where the layout found room for it.
    Repeater {
        model: stage.seatCount
        Item {
            id: bet
            required property int index
            readonly property real amount: sceneState.bets[index] || 0
            readonly property point at: stage.chipPoint(index)
            property real held: 0
            property bool on: false
            // 0 at the seat, 1 in the pot.
            property real slide: 0
            x: at.x
            y: at.y
            opacity: on ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 450; easing.type: Easing.InOutQuad } }
            transform: Translate { x: (stage.layout.pot.x - bet.at.x) * bet.slide; y: (stage.layout.pot.y - bet.at.y) * bet.slide }
            function take() {
                if (amount > 0) {
                    held = amount
                    if (!on) {
                        // A new bet starts at its seat, not where the last
                        // one went: it fades in and grows there.
                        collect.stop()
                        slide = 0
                        grow.restart()
                    }
                    on = true
                } else if (on) {
                    on = false
                    collect.restart()
                }
            }
            onAmountChanged: take()
            Component.onCompleted: { if (amount > 0) { held = amount; on = true } }
            NumberAnimation { id: collect; target: bet; property: "slide"; from: 0; to: 1; duration: 450; easing.type: Easing.InOutQuad }
            NumberAnimation { id: grow; target: chips; property: "scale"; from: 0.4; to: 1; duration: 450; easing.type: Easing.InOutQuad }
            ChipStack {
                id: chips
                objectName: "bet"
                x: -width / 2
                y: -height / 2
                amount: bet.held
                size: stage.chipSize(bet.index)
                showAmount: true
            }
        }
    }

    // 8. Winnings: out of the pot to the seat; away fading.
    Repeater {
        model: stage.seatCount
        Item {
            id: won
            required property int index
            readonly property real amount: sceneState.winnings[index] || 0
            readonly property point at: stage.chipPoint(index)
            property real held: 0
            property bool on: false
            property real slide: 0
            x: at.x
            y: at.y
            opacity: on ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.OutQuad } }
            transform: Translate { x: (stage.layout.pot.x - won.at.x) * won.slide; y: (stage.layout.pot.y - won.at.y) * won.slide }
            NumberAnimation { id: arrive; target: won; property: "slide"; from: 1; to: 0; duration: 600; easing.type: Easing.OutQuad }
            function take() {
                if (amount > 0) {
                    held = amount
                    if (!on) arrive.restart()
                    on = true
                } else {
                    on = false
                }
            }
            onAmountChanged: take()
            Component.onCompleted: { if (amount > 0) { held = amount; on = true } }
            ChipStack {
                objectName: "winnings"
                x: -width / 2
                y: -height / 2
                amount: won.held
                size: stage.chipSize(won.index)
                showAmount: true
            }
        }
    }

    // 9. The seats: every seat's cards first, then the plates over them.
    Repeater {
        model: stage.seatCount
        SeatView {
            required property int index
            readonly property point at: stage.seatPoint(index)
            part: "cards"
            look: sceneState.seats[index] || ({})
            unit: stage.seatUnit(index)
            x: at.x - width / 2
            y: at.y - height / 2
        }
    }
    Repeater {
        model: stage.seatCount
        SeatView {
            required property int index
            readonly property point at: stage.seatPoint(index)
            part: "plate"
            look: sceneState.seats[index] || ({})
            unit: stage.seatUnit(index)
            receivedAt: stage.receivedAt
            clockFrozen: stage.clockFrozen
            x: at.x - width / 2
            y: at.y - height / 2
        }
    }

    // 4, 10–14. The deck pile, flights, stamp, tips, bubbles and celebration.
    Item {
        anchors.fill: parent
        clip: true
        TableEffectsLayer {
            anchors.fill: parent
            fx: stage.fx
            seatCount: stage.seatCount
            mySeat: stage.mySeat
            omaha: sceneState.omaha
            largeCards: stage.largeCards
            showDealer: stage.showDealer
            celebrationTime: stage.celebrationTime
        }
    }
}
