import QtQuick
import ZanvikCards.Kit

// The dealer's deck: four face-down cards, each 0.6 points left of and 1.2
// points above the one below it, with one shadow under the stack. It comes
// and goes growing from or shrinking to 0.8 and fading, as `shown` says.
Item {
    id: pile

    property real cardWidth: 40
    property bool shown: false

    width: cardWidth
    height: 1.4 * cardWidth
    visible: opacity > 0
    opacity: shown ? 1 : 0
    scale: shown ? 1 : 0.8
    Behavior on opacity { NumberAnimation { duration: 200 } }
    Behavior on scale { NumberAnimation { duration: 200 } }

    SoftShape {
        radius: 0.08 * pile.width
        blur: 4
        verticalOffset: 3
        color: Qt.rgba(0, 0, 0, 0.35)
    }
    Repeater {
        model: 4
        CardView {
            required property int index
            x: -0.6 * index
            y: -1.2 * index
            width: pile.width
            hasCard: false
            faceDown: true
            // The deck is scenery, not cards anybody holds.
            Accessible.ignored: true
        }
    }
}
