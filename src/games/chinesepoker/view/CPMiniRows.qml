import QtQuick
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// A whole board in miniature (an opponent's, or a watched seat's): the front,
// middle and back rows one above the other, each with its 3 or 5 places,
// the cards overlapping, the missing ones as faint outlines. Face down draws
// every card as a back; a foul draws the cards subdued. It takes no taps and
// shows no captions, names or marks; a screen reader reads the board as one
// text.
Column {
    id: root

    // Three card lists, front, middle, back: {rank, suit} each.
    property var rows: [[], [], []]
    // The width of one card; a card is 1.4 times as high.
    property real cw: 20
    property bool faceDown: false
    property bool foul: false
    // The settings store the cards follow; the application's when not set.
    property QtObject store: null

    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: CPText.spokenBoard(rows, faceDown, foul) + ZVLanguage.retranslation

    Repeater {
        model: 3
        delegate: Row {
            id: line
            required property int index
            readonly property var cards: root.rows && root.rows[index] ? root.rows[index] : []
            readonly property int slotCount: CPText.slotCount(index)
            objectName: "miniRow"
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            spacing: -0.3 * root.cw

            Repeater {
                model: line.slotCount
                delegate: Item {
                    id: place
                    required property int index
                    readonly property bool filled: index < line.cards.length
                    readonly property var card: filled ? line.cards[index] : null
                    objectName: filled ? "miniCard" : "miniSlot"
                    width: root.cw
                    height: root.cw * 1.4

                    Rectangle {
                        visible: !place.filled
                        anchors.fill: parent
                        radius: 3
                        color: "transparent"
                        border.width: 0.8
                        border.color: Qt.rgba(1, 1, 1, 0.18)
                    }
                    CardView {
                        visible: place.filled
                        anchors.fill: parent
                        hasCard: place.filled && !root.faceDown
                        rank: place.card ? place.card.rank : 0
                        suit: place.card ? place.card.suit : 0
                        faceDown: root.faceDown
                        dimmed: root.foul
                        store: root.store
                        decorative: true
                    }
                }
            }
        }
    }
}
