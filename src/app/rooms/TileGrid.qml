import QtQuick
import QtQuick.Layouts

// The grid of a room's game tiles: equal columns 12 points apart, rows 12
// points apart, each row as high as its tallest tile. A delegate takes
// `Layout.preferredWidth: grid.cellWidth` and `Layout.fillHeight: true`.
//   TileGrid { id: grid; columns: 2; model: …; delegate: GameTile { … } }
GridLayout {
    id: grid

    property alias model: repeater.model
    property alias delegate: repeater.delegate
    readonly property real cellWidth: Math.max(10, (width - columnSpacing * (columns - 1)) / Math.max(1, columns))
    readonly property alias count: repeater.count

    width: parent ? parent.width : 0
    columnSpacing: 12
    rowSpacing: 12

    Repeater {
        id: repeater
    }
}
