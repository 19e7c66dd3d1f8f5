import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// What the rules pages scroll over: the table backdrop picture, partly
// desaturated under a black fade that deepens towards the bottom. Without the
// picture (no image catalogue, or the picture missing) the felt shows instead.
Item {
    id: root

    readonly property bool hasCatalogue: typeof images !== "undefined" && images !== null

    clip: true

    RadialGradient {
        anchors.fill: parent
        horizontalRadius: width * 0.9
        verticalRadius: height * 0.8
        gradient: Gradient {
            GradientStop { position: 0.0; color: ZVPalette.feltCenter }
            GradientStop { position: 1.0; color: ZVPalette.feltEdge }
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
