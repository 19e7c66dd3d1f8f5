import QtQuick
import QtQuick.Shapes
import Qt5Compat.GraphicalEffects as Effects
import ZanvikCards.Table
import ZanvikCards.Venue

// A room's background: the hall (Vadedod Ored Ireze) or the menu picture
// (Card Room), deepened by the room's two shades laid over it in multiply,
// and a faint pool of the room's accent from the middle of the top edge.
//   RoomBackdrop { room: "westernHall" }   (fills its parent)
Item {
    id: root

    property string room: "cardRoom"

    readonly property bool hall: room === "westernHall"
    readonly property color accent: VenueRooms.accent(room)
    readonly property real shadeOpacity: hall ? 0.15 : 0.55

    // A shade laid over in multiply mode at an opacity is the same as an
    // opaque multiplier of 1 − a + a × shade. The blend effect reads its
    // foreground premultiplied, so a translucent shade would darken the
    // picture almost to black; the opaque multiplier blends exactly.
    function multiplier(shade) {
        const a = shadeOpacity
        return Qt.rgba(1 - a + a * shade.r, 1 - a + a * shade.g, 1 - a + a * shade.b, 1)
    }

    anchors.fill: parent

    Backdrop {
        id: backdrop
        objectName: "backdrop"
        anchors.fill: parent
        menu: true
        hall: root.hall
        glow: false
        visible: false
    }
    Rectangle {
        id: shades
        anchors.fill: parent
        visible: false
        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.multiplier(VenueRooms.topShade(root.room))
            }
            GradientStop {
                position: 1
                color: root.multiplier(VenueRooms.bottomShade(root.room))
            }
        }
    }
    Effects.Blend {
        anchors.fill: parent
        source: backdrop
        foregroundSource: shades
        mode: "multiply"
    }

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: root.width / 2
                centerY: 0
                centerRadius: 520
                focalX: centerX
                focalY: centerY
                GradientStop { position: 0; color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.08) }
                GradientStop { position: 1; color: "transparent" }
            }
            startX: 0; startY: 0
            PathLine { x: root.width; y: 0 }
            PathLine { x: root.width; y: root.height }
            PathLine { x: 0; y: root.height }
            PathLine { x: 0; y: 0 }
        }
    }
}
