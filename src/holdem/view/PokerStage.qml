import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table

// The table area of the poker screen until the full table stage is in: the
// felt and rail, each seat's avatar, name, chips and cards, the bets, the
// board and the pot, drawn from the state as the effects model lets it be
// seen (`shown`), with every effect of the model over it.
Item {
    id: stage

    // The driver's state and the shown state (wire form).
    property var state: ({})
    property var shown: ({})
    property QtObject fx: null
    property QtObject model: null

    readonly property var seats: shown && shown.seats ? shown.seats : []
    readonly property int seatCount: seats.length
    readonly property int mySeat: shown && shown.mySeat !== undefined && shown.mySeat !== null ? shown.mySeat : -1
    readonly property int viewSeat: mySeat >= 0 ? mySeat : 0
    readonly property var board: shown && shown.board ? shown.board : []
    readonly property int toAct: model ? model.actingSeat : -1
    readonly property bool myTurn: mySeat >= 0 && toAct === mySeat
    readonly property var geo: TableSceneLayout.stage(width, height)
    readonly property real u: geo.unit
    readonly property point centre: Qt.point(width / 2, height / 2)

    function seatPoint(k) { return TableSceneLayout.seatPoint(width, height, k, seatCount, viewSeat) }
    function chipPoint(k) { return TableSceneLayout.chipPoint(width, height, k, seatCount, viewSeat) }
    function amount(n) { return Number(n || 0).toLocaleString(Qt.locale(), "f", 0) }

    TableSurface {
        x: stage.centre.x - stage.geo.railWidth / 2 - margin
        y: stage.centre.y - stage.geo.railHeight / 2 - margin
        width: stage.geo.railWidth + 2 * margin
        height: stage.geo.railHeight + 2 * margin
        glow: stage.myTurn
        feltStyle: typeof settings !== "undefined" && settings ? settings.feltStyle : "jade"
        picture: typeof images !== "undefined" ? images.source("TableJade") : ""
    }

    // The dealer's line.
    Rectangle {
        objectName: "dealerLine"
        readonly property string line: stage.fx ? stage.fx.dealerLine : ""
        visible: line !== ""
        x: stage.centre.x - width / 2
        y: stage.centre.y - stage.geo.railHeight / 2 - height / 2
        width: lineText.implicitWidth + 20
        height: lineText.implicitHeight + 10
        radius: height / 2
        color: Qt.rgba(1, 0.98, 0.92, 0.94)
        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.8)
        Text {
            id: lineText
            anchors.centerIn: parent
            text: parent.line
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.italic: true
            font.pixelSize: Math.max(11, 0.15 * stage.u)
            color: "#2a1d10"
        }
    }

    // The middle: the pot and the board.
    Column {
        id: middle
        readonly property real cardWidth: stage.geo.boardCardWidth
        x: stage.geo.tableCentre.x - width / 2
        y: stage.geo.tableCentre.y - height / 2
        spacing: 0.1 * stage.u

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: (stage.shown.pot || 0) > 0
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
                    font.pixelSize: Math.max(0.13 * stage.u, 9)
                    font.letterSpacing: 1
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
                Text {
                    objectName: "potAmount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: stage.amount(stage.shown.pot)
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: Math.max(0.21 * stage.u, 13)
                    color: ZVPalette.goldLight
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0.12 * middle.cardWidth
            height: middle.cardWidth * 1.4
            Repeater {
                model: stage.board
                CardView {
                    required property var modelData
                    width: middle.cardWidth
                    rank: modelData.rank
                    suit: modelData.suit
                }
            }
        }
    }

    // Bets in front of the seats.
    Repeater {
        model: stage.seats
        ChipStack {
            required property var modelData
            required property int index
            readonly property point at: stage.chipPoint(index)
            visible: (modelData.bet || 0) > 0
            amount: modelData.bet || 0
            size: Math.max(0.23 * stage.u, 12)
            showAmount: true
            x: at.x - width / 2
            y: at.y - height / 2
        }
    }

    // The seats.
    Repeater {
        model: stage.seats
        Item {
            id: seat
            required property var modelData
            required property int index
            readonly property point at: stage.seatPoint(index)
            readonly property bool me: index === stage.mySeat
            readonly property bool turn: index === stage.toAct
            readonly property real s: stage.u
            readonly property var hues: TableLook.avatarGradient(modelData.name || "")
            readonly property var cards: modelData.cards || []
            readonly property bool winner: !!modelData.isWinner
            objectName: "seat-" + index
            x: at.x - width / 2
            y: at.y - height / 2
            width: 1.6 * s
            height: s
            opacity: modelData.folded || modelData.out ? 0.55 : 1

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: avatar.top
                anchors.bottomMargin: seat.me ? -0.12 * seat.s : -0.3 * seat.s
                readonly property real cardWidth: (seat.me || seat.cards.length > 0 ? 0.6 : 0.36) * seat.s
                spacing: -(seat.cards.length > 0 ? 0.28 : 0.55) * cardWidth
                visible: !!seat.modelData.hasCards || seat.cards.length > 0
                Repeater {
                    model: seat.cards.length > 0 ? seat.cards : [{}, {}]
                    CardView {
                        required property var modelData
                        required property int index
                        width: parent.cardWidth
                        rank: modelData.rank !== undefined ? modelData.rank : 14
                        suit: modelData.suit !== undefined ? modelData.suit : 3
                        faceDown: modelData.rank === undefined
                        highlighted: seat.winner && modelData.rank !== undefined
                        rotation: (index - 0.5) * 6
                        transformOrigin: Item.Bottom
                    }
                }
            }

            Rectangle {
                id: avatar
                anchors.horizontalCenter: parent.horizontalCenter
                width: 0.62 * seat.s
                height: width
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: seat.hues[0] }
                    GradientStop { position: 1; color: seat.hues[1] }
                }
                border.width: seat.turn || seat.winner ? 3 : 1.5
                border.color: seat.turn || seat.winner ? ZVPalette.goldLight
                                                       : Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.6)
                Text {
                    anchors.centerIn: parent
                    text: TableLook.avatarInitials(seat.modelData.name || "")
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.bold: true
                    font.pixelSize: 0.26 * seat.s
                    color: "white"
                }
            }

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
                        text: seat.modelData.name || ""
                        textFormat: Text.PlainText
                        font.family: "Noto Serif"
                        font.bold: true
                        font.pixelSize: Math.max(0.15 * seat.s, 10)
                        color: "white"
                    }
                    Text {
                        id: stackText
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: seat.modelData.lastAction && !seat.winner ? stage.model.actionText(seat.modelData.lastAction)
                                                                        : stage.amount(seat.modelData.stack)
                        textFormat: Text.PlainText
                        font.family: "Noto Serif"
                        font.pixelSize: Math.max(0.14 * seat.s, 10)
                        color: ZVPalette.goldLight
                    }
                }
            }
        }
    }

    TableEffectsLayer {
        anchors.fill: parent
        fx: stage.fx
        seatCount: stage.seatCount
        mySeat: stage.mySeat
    }
}
