import QtQuick
import QtQuick.Shapes
import ZanvikCards.Kit

// What the rules pages scroll over: the table backdrop picture, partly
// desaturated under a black fade that deepens towards the bottom. Without the
// picture (no image catalogue, or the picture missing) the felt shows instead.
Item {
    id: root

    readonly property bool hasCatalogue: typeof images !== "undefined" && images !== null

    clip: true

    // The felt: light from the middle in an ellipse reaching 0.9 of the
    // width across and 0.8 of the height, a circular gradient of radius 1
    // stretched to those sizes.
    Shape {
        id: felt
        readonly property real a: 0.5 / 0.9
        readonly property real b: 0.5 / 0.8
        width: 2 * a
        height: 2 * b
        x: root.width / 2 - a
        y: root.height / 2 - b
        transform: Scale {
            origin.x: felt.a
            origin.y: felt.b
            xScale: 0.9 * root.width
            yScale: 0.8 * root.height
        }
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: felt.a; centerY: felt.b
                centerRadius: 1
                focalX: felt.a; focalY: felt.b
                GradientStop { position: 0.0; color: ZVPalette.feltCenter }
                GradientStop { position: 1.0; color: ZVPalette.feltEdge }
            }
            startX: 0; startY: 0
            PathLine { x: felt.width; y: 0 }
            PathLine { x: felt.width; y: felt.height }
            PathLine { x: 0; y: felt.height }
            PathLine { x: 0; y: 0 }
        }
    }

    // Decoded for the window, and greyed as it is decoded.
    KitPicture {
        anchors.fill: parent
        name: "BgTable"
        box: Qt.size(root.Window.width, root.Window.height)
        desaturation: 0.4
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.45) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.72) }
        }
    }
}
