import QtQuick
import ZanvikCards.Kit

// One example of a rules page: a small fanned hand at the leading edge, then
// the example's name and, below it, its one-line description (none when the
// description is empty). The hand is given as card codes ("9c 9s": rank 2-9,
// 10, J, Q, K, A and suit c, d, h, s, separated by single spaces; a code that
// cannot be read is left out), or as cards ({rank, suit}) where a card has no
// code, as the jokers.
Item {
    id: root

    property string codes: ""
    // Cards given directly, each {rank, suit}; used instead of `codes` when set.
    property var cards: null
    property string name: ""
    property string description: ""

    // The cards shown, in order.
    readonly property var hand: cards ? cards : parseCodes(codes)
    readonly property int cardCount: hand.length

    readonly property real cardWidth: 28
    readonly property real overlap: 0.5
    readonly property real frameWidth: 95.2

    // Reads card codes; unreadable codes are skipped.
    function parseCodes(text) {
        const ranks = { "2": 2, "3": 3, "4": 4, "5": 5, "6": 6, "7": 7, "8": 8, "9": 9, "10": 10,
                        "J": 11, "Q": 12, "K": 13, "A": 14 }
        const suits = { "c": 0, "d": 1, "h": 2, "s": 3 }
        const out = []
        const parts = String(text).split(" ")
        for (let i = 0; i < parts.length; ++i) {
            const code = parts[i]
            if (code.length < 2)
                continue
            const rank = ranks[code.slice(0, -1)]
            const suit = suits[code.slice(-1)]
            if (rank === undefined || suit === undefined)
                continue
            out.push({ rank: rank, suit: suit })
        }
        return out
    }

    objectName: "exampleRow"
    width: parent ? parent.width : 400
    implicitHeight: Math.max(cardsFrame.height, words.implicitHeight)
    height: implicitHeight

    Item {
        id: cardsFrame
        width: root.frameWidth
        height: root.cardWidth * 1.4 + 4
        anchors.verticalCenter: parent.verticalCenter

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: -root.cardWidth * root.overlap
            Repeater {
                model: root.hand
                delegate: CardView {
                    required property var modelData
                    width: root.cardWidth
                    height: root.cardWidth * 1.4
                    rank: modelData.rank
                    suit: modelData.suit
                }
            }
        }
    }

    Column {
        id: words
        anchors.left: cardsFrame.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        Text {
            objectName: "exampleName"
            width: parent.width
            text: root.name
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: ZVPalette.cream
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "exampleDescription"
            width: parent.width
            visible: root.description !== ""
            text: root.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Qt.rgba(ZVPalette.cream.r, ZVPalette.cream.g, ZVPalette.cream.b, 0.62)
            font.pixelSize: 12
        }
    }
}
