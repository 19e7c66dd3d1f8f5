import QtQuick
import ZanvikCards.Kit

// The photographic backdrop behind menus, sheets and the table screens: a
// dark fill, the picture (hall, menu or table) scaled to fill and partly
// desaturated, and a black fade that deepens towards the bottom. Without its
// picture the fill shows under the fade.
Item {
    id: root

    property bool menu: false
    property bool hall: false
    // A brighter hall; acts only together with `hall`.
    property bool glow: false
    // Opaque colours, top to bottom, that the picture is multiplied by as it
    // is decoded (see KitPicture); none: the picture as it is.
    property var shades: []

    readonly property string imageName: hall ? "BgMacau" : (menu ? "BgMenu" : "BgTable")
    // [saturation, fade at the top, fade at the bottom]
    readonly property var grade: {
        if (!hall) return menu ? [0.55, 0.4, 0.7] : [0.6, 0.4, 0.66]
        if (glow) return [0.6, 0.42, 0.74]
        return menu ? [0.35, 0.55, 0.82] : [0.35, 0.78, 0.92]
    }

    clip: true

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.03, 0.07, 0.08, 1)
    }

    // Decoded for the window, so the screens and sheets over one another
    // share the picture, and greyed as it is decoded.
    KitPicture {
        anchors.fill: parent
        name: root.imageName
        box: Qt.size(root.Window.width, root.Window.height)
        desaturation: 1 - root.grade[0]
        shades: root.shades
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, root.grade[1]) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, root.grade[2]) }
        }
    }
}
