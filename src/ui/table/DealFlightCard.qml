import QtQuick
import ZanvikCards.Kit

// A face-down card flying from the dealer to a seat: from `origin`, turned
// 3·angle + 40 degrees, at 0.7 of its size and with a long shadow, to
// `target`, turned `angle` degrees at full size with a close shadow, in an
// ease-out of 0.28 s that starts when the card is made. leave() fades it
// out where it is and destroys it.
Item {
    id: card

    property real cardWidth: 40
    property point origin
    property point target
    property real angle: 0
    // How far the flight has come, 0 to 1.
    property real landed: 0

    readonly property real startAngle: 3 * angle + 40

    width: cardWidth
    height: 1.4 * cardWidth
    x: origin.x + (target.x - origin.x) * landed - width / 2
    y: origin.y + (target.y - origin.y) * landed - height / 2
    rotation: startAngle + (angle - startAngle) * landed
    scale: 0.7 + 0.3 * landed

    function leave() {
        flight.stop()
        fade.start()
    }

    // The shadow in the air and the shadow on the felt, crossing over.
    SoftShape {
        radius: 0.08 * card.width
        blur: 8
        verticalOffset: 6
        color: Qt.rgba(0, 0, 0, 0.45)
        opacity: 1 - card.landed
    }
    SoftShape {
        radius: 0.08 * card.width
        blur: 2
        verticalOffset: 1
        color: Qt.rgba(0, 0, 0, 0.25)
        opacity: card.landed
    }
    CardView {
        width: card.width
        hasCard: false
        faceDown: true
        // A card on its way; the seat it lands at holds it.
        Accessible.ignored: true
    }

    NumberAnimation on landed {
        id: flight
        from: 0
        to: 1
        duration: 280
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
    }
    NumberAnimation {
        id: fade
        target: card
        property: "opacity"
        to: 0
        duration: 180
        onFinished: card.destroy()
    }
}
