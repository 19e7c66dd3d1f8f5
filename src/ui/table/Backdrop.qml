import QtQuick
import ZanvikCards.Kit

// The photographic backdrop behind menus, sheets and the table screens: a
// dark fill, the picture (hall, menu or table) scaled to fill and partly
// desaturated, and a black fade that deepens towards the bottom. Without its
// picture the fill shows under the fade. A backdrop that fills the window
// (a screen's) has the fade laid into its picture as it is decoded (a black
// fade of opacity a is a multiply by 1 − a), at its own size, so that every
// frame draws it as one picture instead of three layers the size of the
// window. A smaller one (behind a sheet) shares the window's decoding of
// its picture, with the fade over it, as do backdrops given `shades`.
Item {
    id: root

    property bool menu: false
    property bool hall: false
    // A brighter hall; acts only together with `hall`.
    property bool glow: false
    // Opaque colours, top to bottom, that the picture is multiplied by as it
    // is decoded (see KitPicture); none: the picture as it is.
    property var shades: []

    readonly property bool fillsWindow: Window.window !== null && width >= 0.9 * Window.width
                                        && height >= 0.9 * Window.height
    readonly property bool bakesFade: fillsWindow && shades.length === 0 && typeof images !== "undefined" && images !== null
                                      && images.has(imageName)
    readonly property string imageName: hall ? "BgMacau" : (menu ? "BgMenu" : "BgTable")
    // [saturation, fade at the top, fade at the bottom]
    readonly property var grade: {
        if (!hall) return menu ? [0.55, 0.4, 0.7] : [0.6, 0.4, 0.66]
        if (glow) return [0.6, 0.42, 0.74]
        return menu ? [0.35, 0.55, 0.82] : [0.35, 0.78, 0.92]
    }

    clip: true

    // The fill, until the picture is there.
    Rectangle {
        anchors.fill: parent
        visible: picture.status !== Image.Ready
        color: Qt.rgba(0.03, 0.07, 0.08, 1)
    }

    // Greyed (and faded) as it is decoded.
    KitPicture {
        id: picture
        // The fade is in the picture once it is shown shaded.
        readonly property bool faded: root.bakesFade && shaded && status === Image.Ready
        anchors.fill: parent
        // Shaded, it is decoded pixel for pixel: drawn without filtering,
        // which costs a software renderer a good deal less.
        smooth: !faded
        name: root.imageName
        box: Qt.size(root.Window.width, root.Window.height)
        desaturation: 1 - root.grade[0]
        shades: !root.bakesFade ? root.shades
                                : [Qt.rgba(1 - root.grade[1], 1 - root.grade[1], 1 - root.grade[1], 1),
                                   Qt.rgba(1 - root.grade[2], 1 - root.grade[2], 1 - root.grade[2], 1)]
    }

    Rectangle {
        anchors.fill: parent
        visible: !picture.faded
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, root.grade[1]) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, root.grade[2]) }
        }
    }
}
