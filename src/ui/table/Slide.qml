import QtQuick

// Shifts an item by (dx, dy) points without changing its layout; the
// identity (0, 0) leaves it in place. Used as `transform: Slide { dx: … }`
// and animated in transitions so content travels from or to the offset.
Translate {
    property real dx: 0
    property real dy: 0

    x: dx
    y: dy
}
