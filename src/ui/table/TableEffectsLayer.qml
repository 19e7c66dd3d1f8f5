import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table

// The effects of a hand over the poker table stage, from the table effects
// model `fx` (or any object with the same fields): the deck pile while the
// cards are dealt, the cards flying to the seats, the all-in stamp, tips
// flying to the dealer, emote bubbles and the winners' celebration. The
// layer fills the stage and places everything by the scene geometry; it
// reads the model's fields and makes or removes one item per effect, so
// an effect that stays is never replayed and nothing runs when nothing
// happens. Without a model it draws nothing.
Item {
    id: effects

    property var fx: null
    property int seatCount: 0
    // The viewer's seat, −1 for none.
    property int mySeat: -1
    property bool omaha: false
    // The viewer's seat is drawn large.
    property bool largeCards: false
    // The dealer character is drawn (and holds the deck): no deck pile then.
    property bool showDealer: false
    // For still pictures: the moment of the celebration to show, in seconds
    // after its start; negative for the live celebration.
    property real celebrationTime: -1

    readonly property var geo: TableSceneLayout.stage(width, height)
    readonly property real u: geo.unit

    readonly property var flightList: fx ? TableEffectsLayout.dealFlights(width, height, fx.flights, fx.launched, fx.unlocked,
                                                                          seatCount, mySeat, omaha, largeCards) : []
    readonly property var tipList: fx ? TableEffectsLayout.tipFlights(width, height, fx.tipFlights, seatCount, mySeat,
                                                                      omaha, largeCards) : []
    readonly property var bubbleList: fx && ZVLanguage.code ? TableEffectsLayout.bubbles(width, height, fx.bubbles, seatCount, mySeat,
                                                                      omaha, largeCards) : []
    readonly property var stamp: fx ? TableEffectsLayout.allInStamp(width, height, fx.allInSeat, seatCount, mySeat,
                                                                    omaha, largeCards) : ({})
    readonly property var stampList: stamp.centre !== undefined ? [Object.assign({ id: fx.allInTick + "-" + fx.allInSeat }, stamp)] : []
    readonly property var celebration: fx && fx.celebration && fx.celebration.id !== undefined ? fx.celebration : null

    // Live effect items by key, one table per kind.
    property var liveFlights: ({})
    property var liveTips: ({})
    property var liveBubbles: ({})
    property var liveStamps: ({})

    // Makes an item for each new entry of `list` (by the key `keyOf` gives),
    // updates the ones that stay, and lets the others leave.
    function sync(live, list, keyOf, make, update) {
        const seen = {}
        for (const entry of list) {
            const key = keyOf(entry)
            seen[key] = true
            if (live[key])
                update(live[key], entry)
            else
                live[key] = make(entry)
        }
        for (const key of Object.keys(live)) {
            if (!seen[key]) {
                const item = live[key]
                delete live[key]
                if (item) item.leave()
            }
        }
    }

    function syncFlights() {
        sync(liveFlights, flightList, e => String(e.id),
             e => flightCard.createObject(flightPlane, { cardWidth: e.width, origin: e.origin, target: e.target, angle: e.angle }),
             (item, e) => { item.cardWidth = e.width; item.origin = e.origin; item.target = e.target; item.angle = e.angle })
    }
    function syncTips() {
        sync(liveTips, tipList, e => e.id,
             e => tipFlight.createObject(tipPlane, { amount: e.amount, size: e.size, origin: e.origin, target: e.target }),
             (item, e) => { item.size = e.size; item.origin = e.origin; item.target = e.target })
    }
    function syncStamps() {
        sync(liveStamps, stampList, e => e.id,
             e => allInStamp.createObject(stampPlane, { x: e.centre.x, y: e.centre.y, size: e.size }),
             (item, e) => { item.x = e.centre.x; item.y = e.centre.y; item.size = e.size })
    }
    function syncBubbles() {
        sync(liveBubbles, bubbleList, e => e.seat + "-" + e.code,
             e => emoteBubble.createObject(bubblePlane, { centre: e.centre, text: e.text, phrase: e.phrase, seatOnLeft: e.seatOnLeft }),
             (item, e) => { item.centre = e.centre; item.seatOnLeft = e.seatOnLeft; item.text = e.text })
    }

    // Effects are made once the layer itself is complete.
    property bool ready: false
    onFlightListChanged: if (ready) syncFlights()
    onTipListChanged: if (ready) syncTips()
    onStampListChanged: if (ready) syncStamps()
    onBubbleListChanged: if (ready) syncBubbles()
    Component.onCompleted: {
        ready = true
        syncFlights()
        syncTips()
        syncStamps()
        syncBubbles()
    }

    Component.onDestruction: {
        liveFlights = {}
        liveTips = {}
        liveBubbles = {}
        liveStamps = {}
    }

    Component {
        id: flightCard
        DealFlightCard {}
    }
    Component {
        id: tipFlight
        TipChipFlight {}
    }
    Component {
        id: allInStamp
        AllInStamp {}
    }
    Component {
        id: emoteBubble
        Item {
            id: holder
            property point centre
            property alias text: bubble.text
            property alias phrase: bubble.phrase
            property alias seatOnLeft: bubble.seatOnLeft
            x: centre.x - bubble.width / 2
            y: centre.y - bubble.height / 2
            width: bubble.width
            height: bubble.height
            opacity: 0
            scale: 0.4
            function leave() { leaving.start() }
            EmoteBubble {
                id: bubble
                unit: effects.u
            }
            ParallelAnimation {
                running: true
                NumberAnimation { target: holder; property: "opacity"; to: 1; duration: 220; easing.type: Easing.OutCubic }
                NumberAnimation { target: holder; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
            }
            ParallelAnimation {
                id: leaving
                NumberAnimation { target: holder; property: "opacity"; to: 0; duration: 200 }
                NumberAnimation { target: holder; property: "scale"; to: 0.4; duration: 200 }
                onFinished: holder.destroy()
            }
        }
    }

    DeckPile {
        x: effects.geo.dealerPoint.x - width / 2
        y: effects.geo.dealerPoint.y - height / 2
        cardWidth: 0.4 * effects.u
        shown: !!effects.fx && effects.fx.dealing && !effects.showDealer && effects.geo.dealerRoom
    }
    Item { id: flightPlane; anchors.fill: parent }
    Item { id: stampPlane; anchors.fill: parent }
    Item { id: tipPlane; anchors.fill: parent }
    Item { id: bubblePlane; anchors.fill: parent }

    // The celebration, kept while it fades out.
    Item {
        id: celebrationPlane
        anchors.fill: parent
        property var held: null
        visible: opacity > 0
        opacity: effects.celebration ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        onOpacityChanged: if (opacity === 0 && !effects.celebration) held = null
        Connections {
            target: effects
            function onCelebrationChanged() { if (effects.celebration) celebrationPlane.held = effects.celebration }
        }
        Component.onCompleted: if (effects.celebration) held = effects.celebration

        CelebrationLayer {
            anchors.fill: parent
            visible: celebrationPlane.held !== null
            celebration: celebrationPlane.held || {}
            points: celebrationPlane.held ? TableEffectsLayout.celebrationPoints(effects.width, effects.height, celebrationPlane.held.seats,
                                                                                 effects.seatCount, effects.mySeat, effects.omaha,
                                                                                 effects.largeCards) : []
            unit: effects.u
            fixedTime: effects.celebrationTime
        }
    }
}
