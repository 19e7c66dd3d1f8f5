import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Poker

// Reference pages of the poker screen over a scripted table (no game runs):
//   preflop   the player's turn before the flop, with the odds coach
//   showdown  a hand won at showdown, with the winner's celebration
//   end       the end of a sit-and-go the player won
//   bust      a player out in 4th place while the others play on
//   info      the tournament information sheet over the pre-flop table
//   help      the how-to-play sheet over the pre-flop table
Item {
    id: gallery

    property string scene: "preflop"

    readonly property var names: ["You", "Mara", "Otto", "Lin", "Beto", "Kasia"]
    readonly property var mode: ({ sitAndGo: { players: 6, structure: "standard", variant: "holdem" } })

    function card(rank, suit) { return { rank: rank, suit: suit } }
    function seat(i, extra) {
        const base = { id: i, name: names[i], stack: [1460, 1720, 1380, 1610, 1290, 1540][i], bet: 0,
                       inHand: true, hasCards: true, isBot: i !== 0 }
        return Object.assign(base, extra || {})
    }
    function table(extra) {
        const base = { mode: mode, mySeat: 0, handNumber: 6, smallBlind: 10, bigBlind: 20, handsUntilBlinds: 3,
                       button: 3, pot: 0, seats: [0, 1, 2, 3, 4, 5].map(i => seat(i)), timeBanksLeft: 2,
                       log: ["Hand 6 · blinds 10/20"] }
        return Object.assign(base, extra || {})
    }

    readonly property var preflop: table({
        pot: 30,
        phase: { myTurn: {} },
        seats: [seat(0, { cards: [card(14, 3), card(13, 1)] }), seat(1), seat(2), seat(3),
                seat(4, { bet: 10, stack: 1280, lastAction: "Call 10" }), seat(5, { bet: 20, stack: 1520 })],
        options: { canCheck: false, callAmount: 20, canRaise: true, minRaiseTo: 40, maxRaiseTo: 1460,
                   currentBet: 20, smallBlind: 10 },
        coach: { handName: "Ace-King suited", equity: 0.64, potOdds: 0.4,
                 suggestion: qsTr("Raise: a strong start. Make them pay to see the flop.") },
        turnSecondsLeft: 28
    })
    readonly property var board: [card(14, 2), card(13, 0), card(7, 0), card(7, 3), card(2, 2)]
    readonly property var river: table({
        pot: 820, board: board, phase: { waiting: { seat: 2 } },
        seats: [seat(0, { cards: [card(14, 3), card(13, 1)], stack: 1050 }), seat(1, { folded: true, hasCards: false }),
                seat(2, { stack: 980 }), seat(3, { folded: true, hasCards: false }),
                seat(4, { folded: true, hasCards: false }), seat(5, { folded: true, hasCards: false })]
    })
    readonly property var showdown: table({
        pot: 0, board: board, phase: { handOver: {} }, nextHandIn: 5,
        seats: [seat(0, { cards: [card(14, 3), card(13, 1)], stack: 1870, isWinner: true, won: 820 }),
                seat(1, { folded: true, hasCards: false }),
                seat(2, { stack: 980, cards: [card(12, 0), card(11, 1)] }),
                seat(3, { folded: true, hasCards: false }), seat(4, { folded: true, hasCards: false }),
                seat(5, { folded: true, hasCards: false })],
        myResult: { handNumber: 6, won: true, net: 410, pot: 820 },
        banner: ["You win 820", "Two Pair, Aces and Sevens"],
        log: ["Hand 6 · blinds 10/20", "You win 820 with Two Pair, Aces and Sevens"]
    })
    readonly property var finished: table({
        phase: { gameOver: {} }, myPlace: 1, handNumber: 41, smallBlind: 100, bigBlind: 200,
        seats: [0, 1, 2, 3, 4, 5].map(i => seat(i, i === 0 ? { stack: 9000, place: 1, hasCards: false, inHand: false }
                                                            : { stack: 0, out: true, place: i + 1, hasCards: false, inHand: false }))
    })
    readonly property var bust: table({
        phase: { waiting: { seat: 2 } }, myPlace: 4, handNumber: 27, smallBlind: 50, bigBlind: 100, pot: 300,
        seats: [seat(0, { stack: 0, out: true, place: 4, hasCards: false, inHand: false }), seat(1, { bet: 100, stack: 2900 }),
                seat(2, { stack: 2650 }), seat(3, { stack: 0, out: true, place: 5, hasCards: false, inHand: false }),
                seat(4, { bet: 200, stack: 3250 }), seat(5, { stack: 0, out: true, place: 6, hasCards: false, inHand: false })]
    })

    ScriptedTableDriver {
        id: driver
        objectName: "scriptedDriver"
        Component.onCompleted: {
            const first = { preflop: gallery.preflop, info: gallery.preflop, help: gallery.preflop,
                            showdown: gallery.river, end: gallery.finished, bust: gallery.bust }[gallery.scene]
            setStateJson(JSON.stringify(first || gallery.preflop))
        }
    }
    // The showdown comes a moment after the river, so the table celebrates it.
    Timer {
        running: gallery.scene === "showdown"
        interval: 400
        onTriggered: driver.setStateJson(JSON.stringify(gallery.showdown))
    }

    PokerTable {
        anchors.fill: parent
        driver: driver
        initialSheet: gallery.scene === "info" || gallery.scene === "help" ? gallery.scene : ""
    }
}
