import QtQuick
import ZanvikCards.Table

// A tip flying from a seat to the dealer: a chip stack of `amount` leaves
// `origin` 0.1 s after it is made and reaches `target` 0.9 s later, easing
// in, shrinking to 0.6 and fading out on the way. Ignores the mouse.
Item {
    id: flight

    property int amount: 0
    property real size: 24
    property point origin
    property point target
    // How far the flight has come, 0 to 1.
    property real gone: 0

    x: origin.x + (target.x - origin.x) * gone - width / 2
    y: origin.y + (target.y - origin.y) * gone - height / 2
    width: chips.width
    height: chips.height
    scale: 1 - 0.4 * gone
    opacity: 1 - gone
    enabled: false

    function leave() { flight.destroy() }

    ChipStack {
        id: chips
        amount: flight.amount
        size: flight.size
        showAmount: true
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: 100 }
        NumberAnimation {
            target: flight
            property: "gone"
            from: 0
            to: 1
            duration: 900
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
        }
    }
}
