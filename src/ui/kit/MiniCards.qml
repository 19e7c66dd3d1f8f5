import QtQuick
import ZanvikCards.Kit

// A small fan of cards at its natural size; each card covers `overlap` of the
// one before. No cards: nothing, no width.
Row {
    id: root

    property var cards: []
    property real cardWidth: 28
    property real overlap: 0.5
    property bool faceDown: false
    property bool highlight: false
    property QtObject store: null

    spacing: -overlap * cardWidth
    Accessible.role: Accessible.List

    Repeater {
        model: root.cards.length
        delegate: CardView {
            required property int index
            width: root.cardWidth
            height: root.cardWidth * 1.4
            rank: root.cards[index] ? root.cards[index].rank : 0
            suit: root.cards[index] ? root.cards[index].suit : 0
            faceDown: root.faceDown
            highlighted: root.highlight
            store: root.store
            Accessible.role: Accessible.StaticText
            Accessible.name: spokenLabel
        }
    }
}
