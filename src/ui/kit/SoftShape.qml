import QtQuick
import "PictureIds.js" as PictureIds

// A rounded rectangle (or a ring of it, or a circle) drawn once by the
// picture provider and kept as a picture: in one colour or a vertical
// gradient through `colors`, softened by `blur` the way the shadow effects
// soften for that radius. It lays itself over the shape's box (its parent's
// unless `shapeWidth`/`shapeHeight` are given), moved by the offsets and
// grown by the blur's reach, so a shadow of a box is
//   SoftShape { radius: 14; blur: 10; verticalOffset: 8; color: Qt.rgba(0, 0, 0, 0.6) }
// Only the corners are drawn: the picture is the narrowest shape with the
// same corners, its middle stretched across the rest (across the width
// only when the colour changes from top to bottom), so shapes of one kind
// share one small picture whatever their size. Drawn in the item's units.
// Nothing is drawn without the picture provider (views shown alone).
BorderImage {
    id: root

    property real shapeWidth: parent ? parent.width : 0
    property real shapeHeight: parent ? parent.height : 0
    property real radius: 0
    // 0 fills the shape; more draws a ring that wide inside its edge.
    property real lineWidth: 0
    property real blur: 0
    property color color: "black"
    // Top to bottom, spaced evenly (one to four).
    property var colors: [color]
    property real horizontalOffset: 0
    property real verticalOffset: 0

    readonly property int margin: Math.ceil(blur)
    readonly property int boxWidth: Math.round(shapeWidth)
    readonly property int boxHeight: Math.round(shapeHeight)
    // Past this far from an edge the picture no longer changes.
    readonly property int reach: Math.ceil(Math.max(radius, lineWidth)) + 2 * margin + 1
    readonly property bool solid: colors.length === 1
    readonly property int drawnWidth: Math.min(boxWidth, 2 * reach + 1)
    readonly property int drawnHeight: solid ? Math.min(boxHeight, 2 * reach + 1) : boxHeight
    readonly property bool hasProvider: typeof drawnPictures !== "undefined" && drawnPictures === true

    x: Math.round(horizontalOffset) - margin
    y: Math.round(verticalOffset) - margin
    width: boxWidth + 2 * margin
    height: boxHeight + 2 * margin
    border.left: (drawnWidth + 2 * margin - 1) / 2
    border.right: border.left
    border.top: solid ? (drawnHeight + 2 * margin - 1) / 2 : 0
    border.bottom: border.top
    source: !hasProvider || boxWidth <= 0 || boxHeight <= 0 ? ""
          : "image://zvc/shape/" + drawnWidth + "/" + drawnHeight + "/" + radius + "/"
            + lineWidth + "/" + blur + "/" + colors.map(PictureIds.colour).join(",")
    asynchronous: status !== BorderImage.Ready
    smooth: true
}
