import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// The table area of the Dou Dizhu replay screen: the bidding or landlord
// pills, the felt with the bottom cards, the two other seats on the sides
// (hands fanned on end), the recorded seat along the bottom and, in the
// middle, each seat's bid, combination or pass with the winner capsule; then
// the narration line and, when a deal has just ended, its summary. It keeps
// no state: everything is read from the model's current frame.
//
// `tableWidth` is the width the screen lays the replay out for (W); card
// sizes follow it.
ColumnLayout {
    id: root

    property QtObject model: null
    property real tableWidth: width
    property QtObject store: null

    readonly property color mint: Qt.rgba(0.3, 0.82, 0.52, 1)
    readonly property color salmon: Qt.rgba(0.94, 0.4, 0.36, 1)
    readonly property color skyBlue: Qt.rgba(0.45, 0.78, 1.0, 1)
    readonly property color goldTint: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.12)

    // The human hand's card width, and the side hands'.
    readonly property real widthCw: Math.min(Math.max((tableWidth - 40) / 12.5, 22), 46)
    // A short felt takes narrower cards, so that the bottom cards, the human
    // row and the 180-point middle row still fit inside it.
    readonly property real cw: Math.max(22, Math.min(widthCw, (felt.height - 20 - 12 - 180 - 76) / 2.8))
    readonly property real sw: Math.min(cw, 38)
    readonly property real bottomWidth: Math.min(cw, 34)
    readonly property var seats: model ? model.seats : []
    readonly property int human: model ? model.humanSeat : 0
    function seatAt(relative) {
        return seats.length === 3 ? seats[(human + relative) % 3] : null
    }

    spacing: 8

    // A tag on a capsule of its colour: "LANDLORD" or "NEXT".
    component Tag: Rectangle {
        property string label: ""
        implicitWidth: tagText.implicitWidth + 10
        implicitHeight: tagText.implicitHeight + 2
        radius: height / 2
        Text {
            id: tagText
            anchors.centerIn: parent
            text: parent.label
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 9
            color: Qt.rgba(0.2, 0.12, 0.02, 1)
        }
    }

    component SeatDot: Rectangle {
        property bool landlord: false
        width: 7
        height: 7
        radius: 3.5
        color: landlord ? ZVPalette.gold : root.skyBlue
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }

    component CountText: Text {
        property int count: 0
        text: String(count)
        font.family: "Noto Serif"
        font.weight: Font.Bold
        font.pixelSize: 11
        color: Qt.rgba(1, 1, 1, 0.6)
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }

    component SeatName: Text {
        objectName: "seatName"
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.weight: Font.Black
        font.pixelSize: 12
        color: "white"
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    // A side seat: name, count and tags over a fan turned on its side.
    component SideSeat: Rectangle {
        id: side
        property var seat: null
        property bool onLeftSide: true
        property real middleHeight: 180
        readonly property int n: seat ? seat.count : 0
        readonly property real fan: Math.max(middleHeight - 56, 120)
        readonly property real step: n >= 2 ? Math.min((fan - root.sw) / (n - 1), 0.55 * root.sw) : root.sw
        readonly property real length: n >= 2 ? (n - 1) * step + root.sw : (n === 1 ? root.sw : 0)
        readonly property real overlap: n >= 2 ? Math.max(0, 1 - step / root.sw) : 0

        radius: 10
        color: seat && seat.onTurn ? root.goldTint : "transparent"

        Column {
            anchors.top: parent.top
            anchors.topMargin: 4
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 2
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 4
                    SeatDot { landlord: side.seat ? side.seat.landlord : false }
                    SeatName {
                        text: side.seat ? side.seat.name : ""
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        width: Math.min(implicitWidth, side.width - 30)
                    }
                    CountText { count: side.n }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 14
                    spacing: 3
                    Tag {
                        objectName: "landlordTag"
                        visible: side.seat ? side.seat.landlord : false
                        label: qsTr("LANDLORD")
                        color: ZVPalette.gold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Tag {
                        objectName: "nextTag"
                        visible: side.seat ? side.seat.onTurn : false
                        label: qsTr("NEXT")
                        color: root.mint
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: side.n > 0
                width: 1.4 * root.sw
                height: side.length
                MiniCards {
                    objectName: "sideHand"
                    anchors.centerIn: parent
                    rotation: side.onLeftSide ? 90 : -90
                    cards: side.seat ? side.seat.cards : []
                    cardWidth: root.sw
                    overlap: side.overlap
                    faceDown: side.seat ? !side.seat.faceUp : false
                    opacity: side.seat && side.seat.faceUp ? 1 : 0.85
                    store: root.store
                }
            }
        }
    }

    // What a seat shows in the middle: its bid, its combination of this
    // trick, "Pass", or its name faintly.
    component Spot: Item {
        id: spot
        property var seat: null
        property real cardWidth: 28
        readonly property bool showsCards: seat !== null && seat.spot === "combo"
        implicitWidth: showsCards ? combo.implicitWidth : label.implicitWidth
        implicitHeight: showsCards ? combo.implicitHeight : label.implicitHeight
        width: implicitWidth
        height: implicitHeight

        MiniCards {
            id: combo
            objectName: "spotCards"
            visible: spot.showsCards
            cards: visible ? spot.seat.spotCards : []
            cardWidth: spot.cardWidth
            overlap: 0.5
            highlight: spot.seat ? spot.seat.spotHighlight : false
            store: root.store
        }
        Text {
            id: label
            objectName: "spotText"
            visible: !spot.showsCards
            readonly property string kind: spot.seat ? spot.seat.spot : "name"
            readonly property string tone: spot.seat ? spot.seat.spotTone : "faint"
            text: spot.seat ? spot.seat.spotText : ""
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: kind === "name" ? Font.DemiBold : Font.Black
            font.pixelSize: kind === "name" ? 10 : 13
            color: tone === "bid" ? ZVPalette.goldLight : Qt.rgba(1, 1, 1, tone === "passed" ? 0.55 : 0.3)
        }
    }

    // A label and its value in the deal summary.
    component SummaryRow: RowLayout {
        property string label: ""
        property string value: ""
        property color valueColor: "white"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Text {
            text: parent.label
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Medium
            font.pixelSize: 12
            color: Qt.rgba(1, 1, 1, 0.7)
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Text {
            objectName: "summaryValue"
            text: parent.value
            font.family: "Noto Serif"
            font.weight: Font.Bold
            font.pixelSize: 13
            color: parent.valueColor
        }
    }

    // The bidding state, or the landlord and the multiplier.
    Row {
        objectName: "infoPills"
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: -4
        spacing: 6
        InfoPill {
            objectName: "bidPill"
            visible: root.model !== null && !root.model.hasLandlord
            text: root.model ? root.model.bidLine : ""
            icon: "hand.raised.fill"
            tint: ZVPalette.goldLight
        }
        InfoPill {
            objectName: "landlordPill"
            visible: root.model !== null && root.model.hasLandlord
            text: root.model ? root.model.landlordLine : ""
            icon: "crown.fill"
            tint: ZVPalette.gold
        }
        InfoPill {
            objectName: "multiplierPill"
            visible: root.model !== null && root.model.hasLandlord
            text: root.model ? root.model.multiplierLine : ""
            icon: "xmark.circle.fill"
            tint: root.model && root.model.multiplierRaised ? root.salmon : "white"
        }
    }

    // The felt with the three seats.
    Item {
        id: felt
        objectName: "replayFelt"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 300

        readonly property real middleHeight: Math.max(height - 20 - (56 + 1.4 * root.cw) - (1.4 * root.cw + 20), 180)

        FeltPanel {
            anchors.fill: parent
            radius: 26
            store: root.store
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 6

            // The bottom cards with their caption.
            Row {
                objectName: "bottomCardsRow"
                Layout.alignment: Qt.AlignHCenter
                Layout.minimumHeight: 1.4 * root.bottomWidth
                spacing: 8
                MiniCards {
                    objectName: "bottomCards"
                    anchors.verticalCenter: parent.verticalCenter
                    cards: root.model ? root.model.bottomCards : []
                    cardWidth: root.bottomWidth
                    overlap: 0.35
                    faceDown: root.model ? !root.model.bottomFaceUp : true
                    store: root.store
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Extra three")
                    font.family: "Noto Serif"
                    font.weight: Font.DemiBold
                    font.pixelSize: 11
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 6

                SideSeat {
                    objectName: "leftSeat"
                    Layout.preferredWidth: 1.4 * root.sw + 36
                    Layout.fillHeight: true
                    seat: root.seatAt(1)
                    onLeftSide: true
                    middleHeight: felt.middleHeight
                }
                Item {
                    id: centre
                    objectName: "centre"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: 168

                    readonly property real w3: Math.min(Math.max(0.09 * width, 20), height > 300 ? 40 : 28)
                    readonly property real dx: Math.max(2.2 * w3, Math.min(190, 0.28 * width))
                    readonly property real dy: Math.max(0.95 * w3, Math.min(110, 0.3 * height))
                    function pointOf(relative) {
                        switch (relative) {
                        case 1: return Qt.point(width / 2 - dx, height / 2)
                        case 2: return Qt.point(width / 2 + dx, height / 2)
                        default: return Qt.point(width / 2, Math.min(height / 2 + dy, height - 0.9 * w3))
                        }
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: 14
                        color: Qt.rgba(0, 0, 0, 0.22)
                    }
                    Repeater {
                        model: root.seats
                        delegate: Spot {
                            required property var modelData
                            objectName: "spot" + modelData.relative
                            seat: modelData
                            cardWidth: centre.w3
                            readonly property point at: centre.pointOf(modelData.relative)
                            x: Math.max(0, Math.min(centre.width - width, at.x - width / 2))
                            y: at.y - height / 2
                        }
                    }
                    Rectangle {
                        objectName: "winnerCapsule"
                        visible: root.model !== null && root.model.winnerLine !== ""
                        anchors.centerIn: parent
                        width: capsuleText.implicitWidth + 20
                        height: capsuleText.implicitHeight + 6
                        radius: height / 2
                        color: Qt.rgba(0, 0, 0, 0.6)
                        Text {
                            id: capsuleText
                            anchors.centerIn: parent
                            text: root.model ? root.model.winnerLine : ""
                            textFormat: Text.PlainText
                            font.family: "Noto Serif"
                            font.weight: Font.Black
                            font.pixelSize: 12
                            color: "white"
                        }
                    }
                }
                SideSeat {
                    objectName: "rightSeat"
                    Layout.preferredWidth: 1.4 * root.sw + 36
                    Layout.fillHeight: true
                    seat: root.seatAt(2)
                    onLeftSide: false
                    middleHeight: felt.middleHeight
                }
            }

            // The recorded seat: header row over its fanned hand.
            Rectangle {
                id: humanRow
                objectName: "humanRow"
                readonly property var seat: root.seatAt(0)
                readonly property int n: seat ? seat.count : 0
                readonly property real length: root.tableWidth - 40
                readonly property real step: n <= 1 ? root.cw : Math.min((length - root.cw) / (n - 1), 0.55 * root.cw)
                Layout.fillWidth: true
                implicitHeight: humanColumn.implicitHeight + 6
                radius: 8
                color: seat && seat.onTurn ? root.goldTint : "transparent"

                Column {
                    id: humanColumn
                    anchors.centerIn: parent
                    spacing: 2
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 6
                        SeatDot { landlord: humanRow.seat ? humanRow.seat.landlord : false }
                        SeatName {
                            text: humanRow.seat ? humanRow.seat.name : ""
                            width: Math.min(implicitWidth, root.tableWidth * 0.5)
                        }
                        Tag {
                            visible: humanRow.seat ? humanRow.seat.landlord : false
                            label: qsTr("LANDLORD")
                            color: ZVPalette.gold
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Tag {
                            visible: humanRow.seat ? humanRow.seat.onTurn : false
                            label: qsTr("NEXT")
                            color: root.mint
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        CountText { count: humanRow.n }
                    }
                    MiniCards {
                        objectName: "humanHand"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: humanRow.n > 0
                        cards: humanRow.seat ? humanRow.seat.cards : []
                        cardWidth: root.cw
                        overlap: Math.max(0, 1 - humanRow.step / root.cw)
                        faceDown: humanRow.seat ? !humanRow.seat.faceUp : false
                        opacity: humanRow.seat && humanRow.seat.faceUp ? 1 : 0.85
                        store: root.store
                    }
                    Item {
                        visible: humanRow.n === 0
                        width: 1
                        height: root.cw * 1.4 * 0.35
                    }
                }
            }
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
        id: summary
        objectName: "roundSummary"
        readonly property var rows: root.model ? root.model.settlement : []
        visible: root.model !== null && root.model.summaryTitle !== ""
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(520, root.width)
        cornerRadius: 14
        stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.35)

        Column {
            x: 12
            y: 12
            width: summary.width - 24
            spacing: 4
            Text {
                objectName: "summaryTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.model ? root.model.summaryTitle : ""
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 14
                color: ZVPalette.goldLight
            }
            // The bid and the seats; on a short screen two to a line.
            GridLayout {
                width: parent.width
                columns: root.height < 640 ? 2 : 1
                columnSpacing: 28
                rowSpacing: 4
                SummaryRow {
                    label: qsTr("Bid")
                    value: root.model ? root.model.summaryBid : ""
                }
                Repeater {
                    model: summary.rows
                    delegate: SummaryRow {
                        required property var modelData
                        label: modelData.name
                        value: modelData.text
                        valueColor: modelData.amount >= 1 ? root.mint : (modelData.amount < 0 ? root.salmon : "white")
                    }
                }
            }
        }
    }
}
