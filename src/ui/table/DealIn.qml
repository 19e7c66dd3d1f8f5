import QtQuick

// Holds a view that is dealt onto the table: while `active` the view is
// seen edge-on (turned 90 degrees about its upright centre line), at 0.6 of
// its size and moved by (dx, dy); when `active` turns false it turns
// face-on, grows to full size and travels to its place in `duration`
// milliseconds. A view that starts inactive is drawn as it is.
//   DealIn { active: true; dx: -40; dy: -120; Component.onCompleted: active = false; CardView { … } }
Item {
    id: root

    property real dx: 0
    property real dy: 0
    property bool active: false
    property int duration: 350

    // 1 while dealt in, 0 at rest.
    property real progress: active ? 1 : 0
    Behavior on progress {
        NumberAnimation { duration: root.duration; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] }
    }

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    transform: [
        Rotation {
            origin.x: root.width / 2
            origin.y: root.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: 90 * root.progress
        },
        Scale {
            origin.x: root.width / 2
            origin.y: root.height / 2
            xScale: 1 - 0.4 * root.progress
            yScale: xScale
        },
        Translate {
            x: root.dx * root.progress
            y: root.dy * root.progress
        }
    ]
}
