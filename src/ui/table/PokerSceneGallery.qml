import QtQuick

import ZanvikCards.Kit
import ZanvikCards.Table

// Reference page of the poker table scene: one table of `seats` seats (2, 6
// or 9) from a fixed table state, fitted to the window: the felt and rail,
// the seat plates with their avatars and the turn ring, hole cards, the
// board with the winner's cards picked out, bets, the pot, the dealer's
// line, an emote bubble and the winners' celebration.
Item {
    id: gallery

    property int seats: 6

    // A fixed table state: seat 0 is the local player.
    readonly property var names: ["You", "Mara", "Otto", "Lin", "Beto", "Kasia", "Ravi", "Noor", "Ugo"]
    readonly property var stacks: [1840, 2210, 960, 3050, 1275, 640, 2480, 1710, 1120]
    property var bets: [0, 0, 80, 0, 80, 0, 0, 120, 0]
    readonly property var board: [[14, 2], [13, 1], [7, 0], [7, 3], [2, 2]]
    readonly property var myCards: [[14, 3], [12, 0]]
    readonly property int turnSeat: seats > 2 ? 2 : 1
    readonly property int folded: seats > 5 ? 3 : -1
    readonly property int bubbleSeat: seats === 9 ? 5 : seats - 1
    readonly property var highlight: ["14-3", "14-2", "13-1", "7-0", "7-3"]

    readonly property var geo: TableSceneLayout.stage(width, height)
    readonly property real u: geo.unit
    readonly property point centre: Qt.point(width / 2, height / 2)

    function seatPoint(k) { return TableSceneLayout.seatPoint(width, height, k, seats, 0) }
    function chipPoint(k) { return TableSceneLayout.chipPoint(width, height, k, seats, 0) }
    function betOf(k) { return k < bets.length ? bets[k] : 0 }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1b1510" }
            GradientStop { position: 1; color: "#0b0806" }
        }
    }

    TableSurface {
        x: gallery.centre.x - gallery.geo.railWidth / 2 - margin
        y: gallery.centre.y - gallery.geo.railHeight / 2 - margin
        width: gallery.geo.railWidth + 2 * margin
        height: gallery.geo.railHeight + 2 * margin
        feltStyle: typeof settings !== "undefined" && settings ? settings.feltStyle : "jade"
        picture: typeof images !== "undefined" ? images.source("TableJade") : ""
    }

    // The deck pile at the dealer's place.
    Item {
        visible: gallery.geo.dealerRoom
        x: gallery.geo.dealerPoint.x - width / 2
        y: gallery.geo.dealerPoint.y - height / 2
        width: 0.4 * gallery.u
        height: 0.56 * gallery.u
        Repeater {
            model: 3
            CardView {
                required property int index
                x: index * 1.5
                y: -index * 1.5
                width: parent.width
                faceDown: true
            }
        }
    }

    // The dealer's line.
    Rectangle {
        id: speech
        readonly property string line: "Flop, turn, river — good luck!"
        // Ends 0.68 units left of the dealer's centre line, level with the rail's top.
        x: gallery.centre.x - 0.68 * gallery.u - width
        y: gallery.centre.y - gallery.geo.railHeight / 2 - 0.18 * gallery.u - height / 2
        width: speechText.implicitWidth + 20
        height: speechText.implicitHeight + 10
        radius: height / 2
        color: Qt.rgba(1, 0.98, 0.92, 0.94)
        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.8)
        Text {
            id: speechText
            anchors.centerIn: parent
            text: speech.line
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.italic: true
            font.pixelSize: Math.max(11, 0.15 * gallery.u)
            color: "#2a1d10"
        }
    }

    // The table's middle: the pot, the board and the pot's chips.
    Column {
        id: middle
        readonly property real cardWidth: gallery.geo.boardCardWidth
        x: gallery.geo.tableCentre.x - width / 2
        y: gallery.geo.tableCentre.y - height / 2
        spacing: 0.1 * gallery.u

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: potRow.implicitWidth + 24
            height: potRow.implicitHeight + 6
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.45)
            border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.3)
            Row {
                id: potRow
                anchors.centerIn: parent
                spacing: 5
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("POT")
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: Math.max(0.13 * gallery.u, 9)
                    font.letterSpacing: 1
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Number(1260).toLocaleString(Qt.locale(), "f", 0)
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: Math.max(0.21 * gallery.u, 13)
                    color: ZVPalette.goldLight
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0.12 * middle.cardWidth
            Repeater {
                model: gallery.board
                CardView {
                    required property var modelData
                    width: middle.cardWidth
                    rank: modelData[0]
                    suit: modelData[1]
                    highlighted: gallery.highlight.indexOf(modelData[0] + "-" + modelData[1]) >= 0
                    dimmed: !highlighted
                }
            }
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: potChips.width
            height: 0.42 * gallery.u
            ChipStack {
                id: potChips
                anchors.centerIn: parent
                amount: 1260
                size: Math.max(0.22 * gallery.u, 12)
            }
        }
    }

    // Bets in front of the seats.
    Repeater {
        model: gallery.seats
        ChipStack {
            required property int index
            readonly property point at: gallery.chipPoint(index)
            visible: gallery.betOf(index) > 0
            amount: gallery.betOf(index)
            size: Math.max(0.23 * gallery.u, 12)
            showAmount: true
            x: at.x - width / 2
            y: at.y - height / 2
        }
    }

    // The seats.
    Repeater {
        model: gallery.seats
        Item {
            id: seat
            required property int index
            readonly property point at: gallery.seatPoint(index)
            readonly property bool me: index === 0
            readonly property bool turn: index === gallery.turnSeat
            readonly property real s: gallery.u
            readonly property var hues: TableLook.avatarGradient(gallery.names[index])
            x: at.x - width / 2
            y: at.y - height / 2
            width: 1.6 * s
            height: s
            opacity: index === gallery.folded ? 0.55 : 1

            // Hole cards: the local player's face up above the plate, others' backs.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: avatar.top
                anchors.bottomMargin: seat.me ? -0.12 * seat.s : -0.3 * seat.s
                spacing: -(seat.me ? 0.28 : 0.55) * cardW
                readonly property real cardW: (seat.me ? 0.66 : 0.36) * seat.s
                property real cardWidth: cardW
                visible: seat.index !== gallery.folded
                Repeater {
                    model: seat.me ? gallery.myCards : [[0, 0], [0, 0]]
                    CardView {
                        required property var modelData
                        required property int index
                        width: parent.cardWidth
                        rank: modelData[0] || 14
                        suit: modelData[1]
                        faceDown: !seat.me
                        highlighted: seat.me && gallery.highlight.indexOf(modelData[0] + "-" + modelData[1]) >= 0
                        rotation: (index - 0.5) * 6
                        transformOrigin: Item.Bottom
                    }
                }
            }

            // The avatar with its turn ring.
            Rectangle {
                id: avatar
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 0.62 * seat.s
                height: width
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: seat.hues[0] }
                    GradientStop { position: 1; color: seat.hues[1] }
                }
                border.width: seat.turn ? 3 : 1.5
                border.color: seat.turn ? ZVPalette.goldLight : Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.6)
                Text {
                    anchors.centerIn: parent
                    text: gallery.names[seat.index].slice(0, 1)
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.bold: true
                    font.pixelSize: 0.3 * seat.s
                    color: "white"
                }
            }
            Rectangle {
                visible: seat.turn
                anchors.centerIn: avatar
                width: avatar.width + 8
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: Qt.rgba(ZVPalette.goldLight.r, ZVPalette.goldLight.g, ZVPalette.goldLight.b, 0.5)
            }

            // Name and chips.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: avatar.bottom
                anchors.topMargin: -4
                width: Math.max(nameText.implicitWidth, stackText.implicitWidth) + 16
                height: nameText.implicitHeight + stackText.implicitHeight + 6
                radius: 6
                color: Qt.rgba(0.06, 0.04, 0.03, 0.85)
                border.color: seat.turn ? ZVPalette.gold : Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.35)
                Column {
                    anchors.centerIn: parent
                    Text {
                        id: nameText
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: gallery.names[seat.index]
                        textFormat: Text.PlainText
                        font.family: "Noto Serif"
                        font.bold: true
                        font.pixelSize: Math.max(0.15 * seat.s, 10)
                        color: "white"
                    }
                    Text {
                        id: stackText
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: seat.index === gallery.folded ? qsTr("Fold")
                                                            : Number(gallery.stacks[seat.index]).toLocaleString(Qt.locale(), "f", 0)
                        textFormat: Text.PlainText
                        font.family: "Noto Serif"
                        font.pixelSize: Math.max(0.14 * seat.s, 10)
                        color: ZVPalette.goldLight
                    }
                }
            }
        }
    }

    // Seeded effects in the shape of the table effects model: an emote
    // bubble and the local player's big win, shown at a fixed moment.
    property QtObject fx: QtObject {
        property var flights: []
        property int launched: 0
        property var unlocked: []
        property bool dealing: false
        property int allInSeat: -1
        property int allInTick: 0
        property var tipFlights: []
        property var bubbles: ({ [String(gallery.bubbleSeat)]: 8 })
        property var celebration: ({ id: "gallery", seats: [0], meWon: true, big: true, start: 0 })
    }
    // Seconds after the win that the celebration shows; negative plays it live.
    property real celebrationTime: 1.1

    TableEffectsLayer {
        anchors.fill: parent
        fx: gallery.fx
        seatCount: gallery.seats
        mySeat: 0
        celebrationTime: gallery.celebrationTime
    }
}
