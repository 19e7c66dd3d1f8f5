import QtQuick

import ZanvikCards.Kit
import ZanvikCards.Table

// Reference page of the poker table scene: the table stage with `seats`
// seats (2, 6 or 9) drawn from a fixed table state on the river, fitted to
// the window: the dealer and the felt, the seat plates with their cards,
// avatars, the turn ring, a fold, an all-in and the dealer button, the bets,
// the pot and the board, the dealer's line, an emote bubble and the
// viewer's big win celebrated at a fixed moment.
Item {
    id: gallery

    property int seats: 6

    // The fixed table: seat 0 is the local player.
    readonly property var names: ["You", "Mara", "Otto", "Lin", "Beto", "Kasia", "Ravi", "Noor", "Ugo"]
    readonly property var stacks: [1840, 2210, 960, 3050, 1275, 640, 2480, 0, 1120]
    readonly property var bots: [false, true, true, false, true, true, false, true, true]
    property var bets: seats === 2 ? [0, 80] : [0, 0, 80, 0, 80, 0, 0, 120, 0]
    readonly property var actions: ["", "Check", "Call 80", "Fold", "Raise to 80", "Check", "Call 80", "All-in 120", "Fold"]
    readonly property var board: [[14, 2], [13, 1], [7, 0], [7, 3], [2, 2]]
    readonly property var myCards: [[14, 3], [12, 0]]
    // Heads-up the viewer is to act; otherwise seat 2.
    readonly property int turnSeat: seats > 2 ? 2 : 0

    function card(c) { return { rank: c[0], suit: c[1] } }
    function betOf(k) { return k < bets.length ? bets[k] : 0 }

    readonly property var tableState: {
        const list = []
        for (let k = 0; k < seats; ++k) {
            const allIn = seats > 7 && k === 7
            const folded = (seats > 5 && k === 3) || (seats > 8 && k === 8)
            const seat = { id: k, name: names[k], stack: allIn ? 0 : stacks[k], bet: betOf(k),
                           inHand: !folded, folded: folded, allIn: allIn, isBot: bots[k], out: false,
                           hasCards: !folded, isWinner: false, won: 0 }
            if (k === 0) seat.cards = myCards.map(card)
            const action = seats === 2 && k === 1 ? "Raise to 80" : actions[k]
            if (action !== "" && !(k === turnSeat)) seat.lastAction = action
            list.push(seat)
        }
        return {
            mode: { cash: { players: seats, variant: "holdem" } },
            seats: list,
            mySeat: 0,
            board: board.map(card),
            pot: 1260,
            button: seats > 2 ? 4 % seats : 1,
            handNumber: 12,
            smallBlind: 20,
            bigBlind: 40,
            handsUntilBlinds: 0,
            phase: turnSeat === 0 ? { myTurn: {} } : { waiting: { seat: turnSeat } },
            banner: [],
            myHandName: "Two Pair, Aces and Sevens",
            turnSecondsLeft: 20,
            turnTotal: 30,
            multiplayer: false,
            log: [],
            timeBanksLeft: 0,
            spectators: 0,
            ante: 0
        }
    }

    // Seeded effects in the shape of the table effects model: the dealer's
    // line, an emote bubble and the local player's big win.
    property QtObject fx: QtObject {
        property var flights: []
        property int launched: 0
        property var unlocked: []
        property bool dealing: false
        property bool shuffling: false
        property int lastDealtSeat: 0
        property int shownBoard: 5
        property string dealerMood: "happy"
        property string dealerLine: "River card — good luck!"
        property int allInSeat: -1
        property int allInTick: 0
        property var tipFlights: []
        property var bubbles: ({ [String(gallery.seats === 9 ? 5 : gallery.seats - 1)]: 8 })
        property var celebration: ({ id: "gallery", seats: [0], meWon: true, big: true, start: 0 })
    }
    // Seconds after the win that the celebration shows; negative plays it live.
    property real celebrationTime: 1.1

    readonly property real u: stage.u

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1b1510" }
            GradientStop { position: 1; color: "#0b0806" }
        }
    }

    // The stage leaves a strip below it, as the poker screen leaves room
    // for its controls: the badges of the lowest plates reach past the seat
    // track.
    TableStage {
        id: stage
        anchors.fill: parent
        anchors.bottomMargin: 0.2 * Math.max(Math.min(gallery.width / 7.2, 92), 48)
        state: gallery.tableState
        fx: gallery.fx
        receivedAt: 0
        clockFrozen: true
        showDealer: true
        celebrationTime: gallery.celebrationTime
    }
}
