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
    id: layer

    property var fx: null
    property int seatCount: 0
    // The viewer's seat, −1 for none.
    property int mySeat: -1
    property bool omaha: false
    // The dealer character is drawn (and holds the deck): no deck pile then.
    property bool showDealer: false
    // For still pictures: the moment of the celebration to show, in seconds
    // after its start; negative for the live celebration.
    property real celebrationTime: -1

    readonly property var geo: TableSceneLayout.stage(width, height)
    readonly property real u: geo.unit

    readonly property var flightList: fx ? TableEffectsLayout.dealFlights(width, height, fx.flights, fx.launched, fx.unlocked,
                                                                          seatCount, mySeat, omaha) : []
    readonly property var tipList: fx ? TableEffectsLayout.tipFlights(width, height, fx.tipFlights, seatCount, mySeat) : []
    readonly property var bubbleList: fx ? TableEffectsLayout.bubbles(width, height, fx.bubbles, seatCount, mySeat) : []
    readonly property var stamp: fx ? TableEffectsLayout.allInStamp(width, height, fx.allInSeat, seatCount, mySeat) : ({})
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

    onFlightListChanged: sync(liveFlights, flightList, e => String(e.id),
                              e => flightCard.createObject(flightPlane, { cardWidth: e.width, origin: e.origin, target: e.target, angle: e.angle }),
                              (item, e) => { item.cardWidth = e.width; item.origin = e.origin; item.target = e.target; item.angle = e.angle })
    onTipListChanged: sync(liveTips, tipList, e => e.id,
                           e => tipFlight.createObject(tipPlane, { amount: e.amount, size: e.size, origin: e.origin, target: e.target }),
                           (item, e) => { item.size = e.size; item.origin = e.origin; item.target = e.target })
    onStampListChanged: sync(liveStamps, stampList, e => e.id,
                             e => allInStamp.createObject(stampPlane, { x: e.centre.x, y: e.centre.y, size: e.size }),
                             (item, e) => { item.x = e.centre.x; item.y = e.centre.y; item.size = e.size })
    onBubbleListChanged: sync(liveBubbles, bubbleList, e => e.seat + "-" + e.code,
                              e => emoteBubble.createObject(bubblePlane, { centre: e.centre, text: e.text, phrase: e.phrase, seatOnLeft: e.seatOnLeft }),
                              (item, e) => { item.centre = e.centre; item.seatOnLeft = e.seatOnLeft })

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
                unit: layer.u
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
        x: layer.geo.dealerPoint.x - width / 2
        y: layer.geo.dealerPoint.y - height / 2
        cardWidth: 0.4 * layer.u
        shown: !!layer.fx && layer.fx.dealing && !layer.showDealer && layer.geo.dealerRoom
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
        opacity: layer.celebration ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        onOpacityChanged: if (opacity === 0 && !layer.celebration) held = null
        Connections {
            target: layer
            function onCelebrationChanged() { if (layer.celebration) celebrationPlane.held = layer.celebration }
        }
        Component.onCompleted: if (layer.celebration) held = layer.celebration

        CelebrationLayer {
            anchors.fill: parent
            visible: celebrationPlane.held !== null
            celebration: celebrationPlane.held || {}
            points: celebrationPlane.held ? TableEffectsLayout.celebrationPoints(layer.width, layer.height, celebrationPlane.held.seats,
                                                                                 layer.seatCount, layer.mySeat) : []
            unit: layer.u
            fixedTime: layer.celebrationTime
        }
    }
}
