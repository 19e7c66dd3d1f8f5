import QtQuick
import QtQuick.Window

// A rounded rectangle (or a ring of it, or a circle) drawn once by the
// picture provider and kept as a picture: in one colour or a vertical
// gradient through `colors`, softened by `blur` the way the shadow effects
// soften for that radius. It lays itself over the shape's box (its parent's
// unless `shapeWidth`/`shapeHeight` are given), moved by the offsets and
// grown by the blur's reach, so a shadow of a box is
//   SoftShape { radius: 14; blur: 10; verticalOffset: 8; color: Qt.rgba(0, 0, 0, 0.6) }
// Nothing is drawn without the application's catalogue (views shown alone).
Image {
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

    readonly property real pixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    readonly property int margin: Math.ceil(blur * pixelRatio)
    readonly property int deviceWidth: Math.round(shapeWidth * pixelRatio)
    readonly property int deviceHeight: Math.round(shapeHeight * pixelRatio)
    readonly property bool hasProvider: typeof images !== "undefined" && images !== null

    function hex(c) {
        const part = v => ("0" + Math.round(Math.max(0, Math.min(1, v)) * 255).toString(16)).slice(-2)
        return part(c.a) + part(c.r) + part(c.g) + part(c.b)
    }

    x: Math.round(horizontalOffset) - margin / pixelRatio
    y: Math.round(verticalOffset) - margin / pixelRatio
    width: (deviceWidth + 2 * margin) / pixelRatio
    height: (deviceHeight + 2 * margin) / pixelRatio
    sourceSize: Qt.size(deviceWidth + 2 * margin, deviceHeight + 2 * margin)
    source: !hasProvider || deviceWidth <= 0 || deviceHeight <= 0 ? ""
          : "image://zvc/shape/" + deviceWidth + "/" + deviceHeight + "/" + radius * pixelRatio + "/"
            + lineWidth * pixelRatio + "/" + blur * pixelRatio + "/" + colors.map(hex).join(",")
    asynchronous: status !== Image.Ready
    smooth: true
}
