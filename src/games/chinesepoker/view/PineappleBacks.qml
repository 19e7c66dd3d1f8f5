import QtQuick
import ZanvikCards.Kit

// The cards a seat holds and has not placed yet, face down and overlapping:
// each 0.8 of the miniature card's width, 0.4 of it apart.
Row {
    id: root

    property int count: 0
    // The miniature card's width.
    property real cw: 20
    property QtObject store: null

    spacing: -0.4 * cw
    Accessible.ignored: true

    Repeater {
        model: root.count
        delegate: CardView {
            objectName: "pendingBack"
            width: 0.8 * root.cw
            height: 1.4 * width
            hasCard: false
            faceDown: true
            decorative: true
            store: root.store
        }
    }
}
