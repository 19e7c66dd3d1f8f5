import QtQuick
import ZanvikCards.Kit

// Turns its content about the vertical axis through its centre by `angle`
// degrees and hides it beyond a right angle. It animates nothing itself: put
// it in a transition and let an animation drive the angle.
Item {
    id: root

    property real angle: 0
    default property alias content: turner.data
    readonly property bool shown: Math.abs(angle) <= 89

    implicitWidth: turner.childrenRect.width
    implicitHeight: turner.childrenRect.height

    Item {
        id: turner
        anchors.fill: parent
        // Hidden, not only transparent: a screen reader must not read the
        // side that is turned away.
        visible: root.shown
        transform: Rotation {
            origin.x: turner.width / 2
            origin.y: turner.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: root.angle
        }
    }
}
