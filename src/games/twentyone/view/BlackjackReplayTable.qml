import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// The table area of the Twenty-One replay screen: the felt with the dealer's
// cards and total over the three seat panels (the recorded seat in the
// middle), then the narration line and, on a settled round, the recorded
// seat's result. It keeps no state: everything is read from the model's
// current frame.
//
// `tableWidth` is the width the screen lays the replay out for (W); the card
// width follows it, and shrinks when the felt is too short for the tallest
// seat's hands.
ColumnLayout {
    id: root

    property QtObject model: null
    property real tableWidth: width
    property QtObject store: null

    readonly property color mint: Qt.rgba(0.3, 0.82, 0.52, 1)
    readonly property color salmon: Qt.rgba(0.94, 0.4, 0.36, 1)
    readonly property color skyBlue: Qt.rgba(0.45, 0.78, 1.0, 1)
    readonly property color ink: Qt.rgba(0.2, 0.12, 0.02, 1)
    readonly property color goldTint: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.14)

    readonly property var seats: model ? model.seats : []
    readonly property var dealer: model ? model.dealer : ({})
    // The most hands any seat holds, which the felt's height must take.
    readonly property int mostHands: {
        let most = 1
        for (let i = 0; i < seats.length; ++i)
            most = Math.max(most, seats[i].hands.length)
        return most
    }
    // The card width by the screen's width, and what the felt's height allows.
    readonly property real widthCard: Math.min(Math.max((tableWidth - 60) / 11, 26), 64)
    readonly property real heightCard: (felt.height - 28 - 92 - 44 * mostHands) / (1.54 + 1.4 * mostHands)
    readonly property real w: Math.max(18, Math.min(widthCard, heightCard))

    spacing: 10

    // A word on a capsule of its colour: DOUBLE, BUST, Insurance 25, …
    component Badge: Rectangle {
        property string label: ""
        implicitWidth: badgeText.implicitWidth + 10
        implicitHeight: badgeText.implicitHeight + 2
        radius: height / 2
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: parent.label
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 9
            color: root.ink
        }
    }

    // One hand of a seat: its cards, the total, bet and tags, and its result.
    component HandColumn: Column {
        id: handColumn
        property var hand: null
        property real cardWidth: 28
        property real maxWidth: 120
        readonly property int n: hand ? hand.cards.length : 0
        // A long hand narrows its cards to stay inside the panel.
        readonly property real fitted: n > 1 ? Math.min(cardWidth, maxWidth / (1 + 0.6 * (n - 1))) : cardWidth
        spacing: 2

        MiniCards {
            objectName: "handCards"
            anchors.horizontalCenter: parent.horizontalCenter
            cards: handColumn.hand ? handColumn.hand.cards : []
            cardWidth: handColumn.fitted
            overlap: 0.4
            highlight: handColumn.hand ? handColumn.hand.active : false
            store: root.store
        }
        Flow {
            objectName: "handInfo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidthHint, handColumn.maxWidth)
            readonly property real implicitWidthHint: totalText.implicitWidth + betText.implicitWidth + 4
                                                      + tagRow.implicitWidth + (tagRow.implicitWidth > 0 ? 4 : 0)
            spacing: 4
            Text {
                id: totalText
                objectName: "handTotal"
                text: handColumn.hand ? String(handColumn.hand.total) : ""
                font.family: "Noto Serif"
                font.weight: Font.Bold
                font.pixelSize: 12
                color: "white"
            }
            Text {
                id: betText
                text: handColumn.hand ? "· " + handColumn.hand.bet : ""
                font.family: "Noto Serif"
                font.weight: Font.Medium
                font.pixelSize: 11
                color: Qt.rgba(1, 1, 1, 0.65)
                height: totalText.height
                verticalAlignment: Text.AlignVCenter
            }
            Row {
                id: tagRow
                spacing: 4
                height: totalText.height
                Repeater {
                    model: handColumn.hand ? handColumn.hand.tags : []
                    delegate: Badge {
                        required property var modelData
                        objectName: "handTag"
                        label: modelData.text
                        color: modelData.tone === "bad" ? root.salmon : ZVPalette.gold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
        Rectangle {
            objectName: "resultPill"
            visible: handColumn.hand !== null && handColumn.hand.pill !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: pillText.implicitWidth + 14
            height: pillText.implicitHeight + 2
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.45)
            Text {
                id: pillText
                anchors.centerIn: parent
                text: handColumn.hand ? handColumn.hand.pill : ""
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 11
                color: !handColumn.hand ? "white"
                       : handColumn.hand.pillTone === "good" ? root.mint
                       : handColumn.hand.pillTone === "bad" ? root.salmon : Qt.rgba(1, 1, 1, 0.8)
            }
        }
    }

    // One seat: a dot and the name, then its insurance and hands, or "Sat out".
    component SeatPanel: Rectangle {
        id: panel
        property var seat: null
        property real cardWidth: root.w
        radius: 10
        color: seat && seat.acting ? root.goldTint : "transparent"
        implicitHeight: panelColumn.implicitHeight + 12

        Column {
            id: panelColumn
            x: 4
            y: 6
            width: panel.width - 8
            spacing: 6

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                Rectangle {
                    width: 7
                    height: 7
                    radius: 3.5
                    color: panel.seat && panel.seat.human ? ZVPalette.gold : root.skyBlue
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "seatName"
                    text: panel.seat ? panel.seat.name : ""
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: 12
                    color: "white"
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    width: Math.min(implicitWidth, panelColumn.width - 12)
                }
            }
            Badge {
                objectName: "insuranceTag"
                visible: panel.seat !== null && panel.seat.plays && panel.seat.insurance >= 1
                anchors.horizontalCenter: parent.horizontalCenter
                label: panel.seat ? qsTr("Insurance %1").arg(panel.seat.insurance) : ""
                color: ZVPalette.gold
            }
            Repeater {
                model: panel.seat && panel.seat.plays ? panel.seat.hands : []
                delegate: HandColumn {
                    required property var modelData
                    objectName: "handColumn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    hand: modelData
                    cardWidth: panel.cardWidth
                    maxWidth: panelColumn.width
                }
            }
            Text {
                objectName: "satOut"
                visible: panel.seat !== null && !panel.seat.plays
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Sat out")
                font.family: "Noto Serif"
                font.weight: Font.Medium
                font.pixelSize: 11
                color: Qt.rgba(1, 1, 1, 0.45)
            }
        }
    }

    Item {
        id: felt
        objectName: "replayFelt"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 240

        FeltPanel {
            anchors.fill: parent
            radius: 26
            store: root.store
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 14
            spacing: 12

            // The dealer: a header with the total, then the cards.
            Column {
                objectName: "dealerColumn"
                Layout.alignment: Qt.AlignHCenter
                spacing: 4
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    Text {
                        text: qsTr("Dealer")
                        font.family: "Noto Serif"
                        font.weight: Font.Black
                        font.pixelSize: 12
                        color: "white"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        objectName: "dealerTotal"
                        text: root.dealer.total !== undefined ? root.dealer.total : ""
                        font.family: "Noto Serif"
                        font.weight: Font.Bold
                        font.pixelSize: 12
                        color: ZVPalette.goldLight
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        objectName: "holeCardNote"
                        visible: root.dealer.holeCard === true
                        text: qsTr("hole card")
                        font.family: "Noto Serif"
                        font.weight: Font.DemiBold
                        font.pixelSize: 10
                        color: Qt.rgba(1, 1, 1, 0.55)
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Row {
                    objectName: "dealerCards"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: -0.44 * root.w
                    Repeater {
                        model: root.dealer.cards !== undefined ? root.dealer.cards : []
                        delegate: CardView {
                            required property var modelData
                            width: 1.1 * root.w
                            height: 1.4 * width
                            rank: modelData.rank
                            suit: modelData.suit
                            faceDown: modelData.faceDown
                            store: root.store
                        }
                    }
                }
            }

            Item { Layout.fillHeight: true }

            RowLayout {
                objectName: "seatRow"
                Layout.fillWidth: true
                spacing: 10
                Repeater {
                    model: root.seats
                    delegate: SeatPanel {
                        required property var modelData
                        required property int index
                        objectName: "seatPanel" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        seat: modelData
                        cardWidth: index === 1 ? root.w : 0.85 * root.w
                    }
                }
            }

            Item { Layout.fillHeight: true }
        }
    }

    StatusLine {
        objectName: "eventLine"
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: root.width
        text: root.model ? root.model.eventLine : ""
        warning: false
    }

    WoodPanel {
        objectName: "roundResult"
        visible: root.model !== null && root.model.roundResult !== ""
        Layout.alignment: Qt.AlignHCenter
        cornerRadius: 14
        stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.35)
        Text {
            x: 14
            y: 6
            text: root.model ? root.model.roundResult : ""
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 14
            color: !root.model ? "white"
                   : root.model.roundResultTone === "good" ? root.mint
                   : root.model.roundResultTone === "bad" ? root.salmon : "white"
        }
    }
}
