import QtQuick
import QtQuick.Controls
import ZanvikCards.Table

// The page the lobby screens share: the plain backdrop, and one scrolling
// column at most 620 points wide, centred, padded 20 points, 18 points
// between its items.
Item {
    id: page
    default property alias content: column.data
    readonly property real columnWidth: column.width

    Backdrop { anchors.fill: parent }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Only drawn: a screen reader scrolls the page itself.
        ScrollIndicator.vertical: ScrollIndicator { Accessible.ignored: true }

        Column {
            id: column
            x: (flick.width - width) / 2
            y: 20
            width: Math.min(620, flick.width - 40)
            spacing: 18
        }
    }
}
