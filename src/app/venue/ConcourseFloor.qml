import QtQuick
import ZanvikCards.Table

// The entrance's floor: the shared menu backdrop across the whole window.
Item {
    Backdrop {
        anchors.fill: parent
        menu: true
        hall: false
        glow: false
    }
}
