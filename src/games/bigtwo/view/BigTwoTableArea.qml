import QtQuick
import ZanvikCards.Kit
import ZanvikCards.BigTwo

// The felt with the three other seats around it in playing order (seat 1 on
// the left, seat 2 at the top, seat 3 on the right), every seat's shown play,
// the caption of who leads, and the table's banner near the top edge.
Item {
    id: area

    property QtObject table: null
    property QtObject model: null
    property QtObject store: null

    readonly property QtObject prefs: store ? store : (typeof settings !== "undefined" ? settings : null)
    readonly property real cardW: model ? model.smallCardWidth(width, height, prefs ? prefs.largeCards : false) : 22
    readonly property var names: table ? table.names : []
    readonly property var counts: table ? table.cardCounts : []
    readonly property var passed: table ? table.passed : []
    readonly property var shown: table ? table.shown : []
    readonly property var kinds: model ? model.shownKinds : []
    readonly property int turn: table ? table.turn : -1
    readonly property int winner: table ? table.winner : -1
    readonly property int leadPlayer: table ? table.leadPlayer : -1
    readonly property bool hasLead: table ? table.lead.length > 0 : false

    // Centre of each seat's shown play. The top play starts under the top
    // plate; a side play is kept clear of its seat's plate by its placement
    // (below).
    function playCentre(seat) {
        const W = width, H = height, c = cardW
        switch (seat) {
        case 1: return Qt.point(Math.min(Math.max(100 + 1.6 * c, 0.22 * W), W / 2 - 1.2 * c), H / 2 + 6)
        case 2: return Qt.point(W / 2, Math.max(128, plateBottom(2) + 10) + 0.7 * c)
        case 3: return Qt.point(Math.max(W / 2 + 1.2 * c, W - Math.max(100 + 1.6 * c, 0.22 * W)), H / 2 + 6)
        default: return Qt.point(W / 2, H - 0.7 * c - 26)
        }
    }
    function plateItem(seat) {
        for (let i = 0; i < plates.count; ++i) {
            const plate = plates.itemAt(i)
            if (plate && plate.modelData === seat) return plate
        }
        return null
    }
    function plateBottom(seat) {
        const plate = plateItem(seat)
        return plate ? plate.y + plate.height : 0
    }
    // The widest thing centred on the felt that stays clear of both side plates.
    function roomBetweenSidePlates() {
        const left = plateItem(1), right = plateItem(3)
        const leftGap = left ? width / 2 - (left.x + left.width) - 8 : width / 2
        const rightGap = right ? right.x - 8 - width / 2 : width / 2
        return 2 * Math.max(0, Math.min(leftGap, rightGap))
    }
    // The left edge of a play of this width: seat 1's starts right of its
    // plate, seat 3's ends left of its plate, wherever else its centre puts it.
    function playLeft(seat, playWidth) {
        const left = playCentre(seat).x - playWidth / 2
        const plate = plateItem(seat)
        if (!plate || (seat !== 1 && seat !== 3)) return left
        return seat === 1 ? Math.max(left, plate.x + plate.width + 10)
                          : Math.min(left, plate.x - 10 - playWidth)
    }
    function plateCentre(seat) {
        switch (seat) {
        case 1: return Qt.point(46, 0.47 * height)
        case 2: return Qt.point(width / 2, 62)
        default: return Qt.point(width - 46, 0.47 * height)
        }
    }

    FeltPanel {
        anchors.fill: parent
        radius: 26
        store: area.store
    }

    // A faint gold ring in the middle of the felt where the tricks land.
    Rectangle {
        readonly property real d: Math.min(area.width * 0.46, area.height * 0.5)
        width: d
        height: d * 0.62
        radius: height / 2
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 6
        color: Qt.rgba(0, 0, 0, 0.08)
        border.width: 1
        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.18)
    }

    Repeater {
        id: plates
        model: [2, 1, 3]
        delegate: SeatPlate {
            required property int modelData
            readonly property point centre: area.plateCentre(modelData)
            objectName: "seatPlate" + modelData
            x: centre.x - width / 2
            y: centre.y - height / 2
            width: implicitWidth
            height: implicitHeight
            name: area.names[modelData] || ""
            isMe: false
            cardsLeft: area.counts.length > modelData ? area.counts[modelData] : 0
            isTurn: area.winner < 0 && area.turn === modelData
            tag: area.passed[modelData] ? qsTr("PASS") : ""
            tagColor: Qt.rgba(1, 1, 1, 0.85)
            avatar: 40
            cardWidth: 18
            showBacks: true
            store: area.store
        }
    }

    Repeater {
        model: [2, 1, 3, 0]
        delegate: BigTwoShownPlay {
            required property int modelData
            readonly property point centre: area.playCentre(modelData)
            objectName: "shownPlay" + modelData
            x: area.playLeft(modelData, width)
            y: centre.y - height / 2
            cards: area.shown[modelData] || []
            cardWidth: area.cardW
            highlight: area.hasLead && area.leadPlayer === modelData
            kindName: area.kinds[modelData] || ""
            passText: modelData === 0 && area.passed[0] ? qsTr("Pass") : ""
            store: area.store
        }
    }

    Text {
        id: caption
        objectName: "leadCaption"
        visible: text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: area.height / 2 - 8 - height / 2
        width: Math.min(implicitWidth, area.width - 40)
        text: area.model ? area.model.leadCaption : ""
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.family: "Noto Serif"
        font.weight: Font.DemiBold
        font.pixelSize: 11
        color: Qt.rgba(1, 1, 1, 0.7)
    }

    // The banner sits in the middle of the felt, between the side seats,
    // where it covers no seat's plate.
    BannerView {
        objectName: "banner"
        readonly property var info: area.table ? area.table.banner : ({})
        anchors.horizontalCenter: parent.horizontalCenter
        y: area.height / 2 + 6 - height / 2
        z: 10
        maximumWidth: area.roomBetweenSidePlates()
        shown: !!info.text
        text: info.text || ""
        icon: info.icon || ""
        tint: info.tint === "bad" ? ZVPalette.bad
              : info.tint === "neon" ? Qt.rgba(0.35, 1.0, 0.78, 1)
              : info.tint === "gold" ? ZVPalette.gold : "white"
    }
}
