import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Progress
import ZanvikCards.TwentyOne

// The felt of the Twenty-One table: the house rules printed on it, the
// dealer with her speech and her cards, and the three seats, the person's in
// the middle. Card and dealer sizes follow the felt's size.
Item {
    id: area

    property QtObject table: null
    property QtObject model: null
    property QtObject store: null

    readonly property QtObject prefs: store ? store : (typeof settings !== "undefined" ? settings : null)
    readonly property real cardWidth: model ? model.cardWidth(width, height, prefs ? prefs.largeCards : false) : 24
    readonly property real dealerSize: model ? model.dealerSize(width, height) : 110
    readonly property var seats: model ? model.seats : []
    readonly property var dealerHand: model ? model.dealer : ({})
    // False when the owner lays the felt under the area itself (in a layer
    // that holds still).
    property bool feltShown: true

    FeltPanel {
        visible: area.feltShown
        anchors.fill: parent
        radius: 26
        store: area.store
    }

    // The top of the highest seat column.
    readonly property real seatsTop: {
        let top = height
        for (let i = 0; i < seatRepeater.count; ++i) {
            const seat = seatRepeater.itemAt(i)
            if (seat)
                top = Math.min(top, seat.y)
        }
        return top
    }

    // The house rules sit at mid-height; on a short felt they move below the
    // dealer's cards, and go when even that would reach the seats.
    Column {
        objectName: "feltTexts"
        readonly property real below: dealerCards.y + dealerCards.height + 6
        x: 0.5 * area.width - width / 2
        y: Math.max(0.48 * area.height - height / 2, below)
        visible: y + height + 4 <= area.seatsTop
        spacing: 3
        Accessible.ignored: true
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("BLACKJACK PAYS 3 TO 2")
            font.family: "serif"
            font.weight: Font.Black
            font.pixelSize: 13
            font.letterSpacing: 2.5
            color: Qt.rgba(0.97, 0.79, 0.34, 0.38)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("DEALER STANDS ON 17 · INSURANCE PAYS 2 TO 1")
            font.family: "serif"
            font.bold: true
            font.pixelSize: 9
            font.letterSpacing: 1.5
            color: Qt.rgba(0.97, 0.79, 0.34, 0.38)
        }
    }

    DealerView {
        id: dealer
        objectName: "dealer"
        size: area.dealerSize
        x: 0.5 * area.width - width / 2
        y: 0.42 * area.dealerSize - height / 2
        mood: area.table ? area.table.dealerMood : "calm"
    }

    DealerSpeech {
        objectName: "dealerSpeech"
        unit: 0.55 * area.dealerSize
        text: area.table ? area.table.dealerLine : ""
        x: Math.max(4, 0.5 * area.width - 0.5 * area.dealerSize - 70 - width / 2)
        y: 0.35 * area.dealerSize - height / 2
        z: 4
    }

    // The dealer's cards and total, drawn as a layer of their own.
    Item {
        id: dealerCards
        objectName: "dealerHand"
        readonly property var cards: area.dealerHand.cards || []
        Accessible.role: Accessible.List
        Accessible.name: qsTr("%1's hand").arg(qsTr("Dealer"))
        Accessible.description: area.dealerHand.total || ""
        // No dealer's hand to read before the deal.
        Accessible.ignored: cards.length === 0
        x: 0.5 * area.width - width / 2
        y: 0.84 * area.dealerSize + 0.75 * area.cardWidth - height / 2
        opacity: cards.length > 0 ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        implicitWidth: dealerColumn.implicitWidth
        implicitHeight: dealerColumn.implicitHeight
        width: implicitWidth
        height: implicitHeight

        StillLayer {
            anchors.fill: parent
            margin: Math.max(12, 0.4 * area.cardWidth)

            Column {
                id: dealerColumn
                spacing: 4

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: dealerCards.cards.length > 0 ? area.cardWidth * (1 + 0.55 * (dealerCards.cards.length - 1)) : 0
                    height: area.cardWidth * 1.4
                    Repeater {
                        model: dealerCards.cards
                        delegate: CardView {
                            required property var modelData
                            required property int index
                            x: index * area.cardWidth * 0.55
                            width: area.cardWidth
                            hasCard: !modelData.faceDown
                            faceDown: !!modelData.faceDown
                            rank: modelData.rank
                            suit: modelData.suit
                            store: area.store
                        }
                    }
                }
                Rectangle {
                    objectName: "dealerTotal"
                    visible: (area.dealerHand.total || "") !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    opacity: area.dealerHand.totalDim ? 0.7 : 1
                    radius: height / 2
                    width: dealerTotal.implicitWidth + 14
                    height: dealerTotal.implicitHeight + 4
                    color: Qt.rgba(0, 0, 0, 0.6)
                    Text {
                        id: dealerTotal
                        anchors.centerIn: parent
                        text: area.dealerHand.total || ""
                        textFormat: Text.PlainText
                        font.family: "serif"
                        font.weight: Font.Black
                        font.pixelSize: 11
                        color: "white"
                    }
                }
            }
        }
    }

    Repeater {
        id: seatRepeater
        model: area.seats
        delegate: BlackjackSeatView {
            required property var modelData
            required property int index
            objectName: "seat" + index
            seat: modelData
            store: area.store
            cardWidth: index === 1 ? 1.15 * area.cardWidth : 0.9 * area.cardWidth
            readonly property real centreX: index === 0 ? 0.18 * area.width : index === 2 ? 0.82 * area.width : 0.5 * area.width
            readonly property real centreY: index === 1 ? 0.76 * area.height : 0.71 * area.height
            x: centreX - width / 2
            y: Math.min(centreY - height / 2, area.height - height - 4)
        }
    }

    BannerView {
        objectName: "banner"
        readonly property var info: area.table ? area.table.banner : ({})
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        z: 10
        shown: !!info.text
        text: info.text || ""
        icon: info.icon || ""
        tint: info.tint === "bad" ? ZVPalette.bad
              : info.tint === "neon" ? Qt.rgba(0.35, 1.0, 0.78, 1)
              : info.tint === "gold" ? ZVPalette.gold : "white"
    }
}
