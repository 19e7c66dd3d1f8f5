import QtQuick
import QtQuick.Shapes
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
    // opaque multiplier of 1 − a + a × shade. The picture is multiplied as
    // it is decoded; the fade the backdrop lays over it is black, which the
    // multiplier leaves black, so multiplying the picture alone multiplies
    // the whole.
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
        shades: [root.multiplier(VenueRooms.topShade(root.room)), root.multiplier(VenueRooms.bottomShade(root.room))]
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
