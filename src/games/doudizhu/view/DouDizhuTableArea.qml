import QtQuick
import ZanvikCards.Kit
import ZanvikCards.DouDizhu

// The felt: the three bottom cards and the stakes at the top, the two other
// seats on the left and right with their last plays, seat 0's play near the
// bottom edge, the label of who leads, and the table's banner.
Item {
    id: area

    property QtObject table: null
    property QtObject model: null
    property QtObject store: null

    readonly property QtObject prefs: store ? store : (typeof settings !== "undefined" ? settings : null)
    readonly property real cw: model ? model.seatCardWidth(width, height, prefs ? prefs.largeCards : false) : 22
    readonly property var names: table ? table.names : []
    readonly property var counts: table ? table.cardCounts : []
    readonly property var shown: table ? table.shown : []
    readonly property var kinds: model ? model.shownKinds : []
    readonly property var bombs: model ? model.shownBombs : []
    readonly property var tags: model ? model.seatTags : []
    readonly property var tagsGold: model ? model.seatTagsGold : []
    readonly property var details: model ? model.seatDetails : []
    readonly property string phase: table ? table.phase : "bidding"
    readonly property int turn: table ? table.turn : -1
    readonly property int leadPlayer: table ? table.leadPlayer : -1
    readonly property bool hasLead: table ? table.lead.length > 0 : false

    function playCentre(seat) {
        const W = width, H = height, c = cw
        switch (seat) {
        case 1: return Qt.point(Math.min(Math.max(102 + 1.6 * c, 0.22 * W), W / 2 - c / 2), 0.3 * H + 44)
        case 2: return Qt.point(Math.max(W / 2 + c / 2, W - Math.max(102 + 1.6 * c, 0.22 * W)), 0.3 * H + 44)
        default: return Qt.point(W / 2, H - 0.7 * c - 30)
        }
    }
    function plateItem(seat) {
        for (let i = 0; i < plates.count; ++i) {
            const plate = plates.itemAt(i)
            if (plate && plate.modelData === seat) return plate
        }
        return null
    }
    // The inner edge of a side seat's plate (its right edge for seat 1, its
    // left edge for seat 2), and the room from there to the middle.
    function plateEdge(seat) {
        const plate = plateItem(seat)
        if (!plate) return seat === 1 ? 0 : width
        return seat === 1 ? plate.x + plate.width : plate.x
    }
    function sideRoom(seat) {
        return Math.max(0, seat === 1 ? width / 2 - plateEdge(1) - 16 : plateEdge(2) - 16 - width / 2)
    }
    // A side play starts beside its seat's plate, never over it.
    function playLeft(seat, playWidth) {
        const left = playCentre(seat).x - playWidth / 2
        if (seat === 1) return Math.max(left, plateEdge(1) + 10)
        if (seat === 2) return Math.min(left, plateEdge(2) - 10 - playWidth)
        return left
    }

    FeltPanel {
        anchors.fill: parent
        radius: 26
        store: area.store
    }

    Column {
        objectName: "bottomCards"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(8, 52 - height / 2)
        spacing: 4
        MiniCards {
            anchors.horizontalCenter: parent.horizontalCenter
            // Hidden while bidding: three backs stand for it.
            cards: area.table && area.table.bottom.length > 0 ? area.table.bottom
                 : [{ rank: 0, suit: 0 }, { rank: 0, suit: 0 }, { rank: 0, suit: 0 }]
            cardWidth: 0.9 * area.cw
            overlap: 0.25
            faceDown: area.phase === "bidding"
            store: area.store
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: area.phase === "bidding" ? qsTr("Landlord's three") : qsTr("Extra three")
                font.family: "Noto Serif"
                font.weight: Font.DemiBold
                font.pixelSize: 10
                color: Qt.rgba(1, 1, 1, 0.6)
            }
            InfoPill {
                objectName: "multiplierPill"
                anchors.verticalCenter: parent.verticalCenter
                visible: area.phase !== "bidding"
                text: "×" + (area.table ? area.table.multiplier : 1)
                tint: ZVPalette.gold
            }
        }
    }

    Repeater {
        id: plates
        model: [1, 2]
        delegate: SeatPlate {
            required property int modelData
            objectName: "seatPlate" + modelData
            x: (modelData === 1 ? 50 : area.width - 50) - width / 2
            y: 0.3 * area.height - height / 2
            width: implicitWidth
            height: implicitHeight
            name: area.names[modelData] || ""
            isMe: false
            cardsLeft: area.counts.length > modelData ? area.counts[modelData] : 0
            isTurn: area.phase !== "finished" && area.turn === modelData
            detail: area.details[modelData] || ""
            tag: area.tags[modelData] || ""
            tagColor: area.tagsGold[modelData] ? ZVPalette.gold : Qt.rgba(1, 1, 1, 0.85)
            avatar: 40
            cardWidth: 18
            showBacks: true
            store: area.store
        }
    }

    Repeater {
        model: [1, 2, 0]
        delegate: Item {
            id: play
            required property int modelData
            readonly property point centre: area.playCentre(modelData)
            readonly property var cards: area.phase !== "bidding" ? (area.shown[modelData] || []) : []
            readonly property bool hasCards: cards.length > 0
            readonly property real cardWidth:
                modelData !== 0 && area.model ? area.model.sidePlayCardWidth(area.cw, cards.length, area.sideRoom(modelData))
                                              : area.cw
            objectName: "playArea" + modelData
            x: area.playLeft(modelData, width)
            y: centre.y - height / 2
            width: Math.max(combo.implicitWidth, ownText.implicitWidth)
            height: hasCards ? combo.implicitHeight : ownText.implicitHeight

            Column {
                id: combo
                anchors.centerIn: parent
                spacing: 2
                opacity: play.hasCards ? 1 : 0
                scale: play.hasCards ? 1 : 0.6
                Behavior on opacity { NumberAnimation { duration: 180 } }
                Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
                MiniCards {
                    anchors.horizontalCenter: parent.horizontalCenter
                    // Nothing to read while the seat has no play out.
                    Accessible.ignored: !play.hasCards
                    cards: play.cards
                    cardWidth: play.cardWidth
                    overlap: 0.55
                    highlight: area.hasLead && area.leadPlayer === play.modelData
                    store: area.store
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: text !== ""
                    text: area.kinds[play.modelData] || ""
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.bold: true
                    font.pixelSize: 10
                    color: area.bombs[play.modelData] ? ZVPalette.bad : ZVPalette.goldLight
                }
            }
            Text {
                id: ownText
                objectName: "ownPlayText"
                anchors.centerIn: parent
                visible: play.modelData === 0 && !play.hasCards
                text: area.model ? area.model.ownPlayText : ""
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.bold: true
                font.pixelSize: 13
                color: Qt.rgba(1, 1, 1, 0.8)
            }
        }
    }

    Text {
        objectName: "leadLabel"
        visible: text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.62 * area.height - height / 2
        width: Math.min(implicitWidth, area.width - 40)
        text: area.model ? area.model.leadLabel : ""
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.family: "Noto Serif"
        font.weight: Font.DemiBold
        font.pixelSize: 11
        color: Qt.rgba(1, 1, 1, 0.7)
    }

    BannerView {
        objectName: "banner"
        readonly property var info: area.table ? area.table.banner : ({})
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        z: 10
        // Between the side seats' plates.
        maximumWidth: 2 * Math.max(0, Math.min(area.width / 2 - area.plateEdge(1) - 8,
                                               area.plateEdge(2) - 8 - area.width / 2))
        shown: !!info.text
        text: info.text || ""
        icon: info.icon || ""
        tint: info.tint === "bad" ? ZVPalette.bad
              : info.tint === "neon" ? Qt.rgba(0.35, 1.0, 0.78, 1)
              : info.tint === "gold" ? ZVPalette.gold : "white"
    }
}
