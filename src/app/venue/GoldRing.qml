import QtQuick
import ZanvikCards.Kit

// A rounded edge stroked in the gold gradient (pale at the top, deep at the
// bottom), drawn inside the item's bounds (once, as a picture).
Item {
    id: root

    property real radius: 14
    property real lineWidth: 2

    SoftShape {
        radius: root.radius
        lineWidth: root.lineWidth
        colors: [ZVPalette.goldLight, ZVPalette.gold, ZVPalette.goldDeep]
    }
}
