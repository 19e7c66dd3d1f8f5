import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Progress

// The dealer's hands in white cuffs either side of a small deck. While
// `shuffling` the hands draw in and five cards riffle between them; each new
// `kickTick` jabs the right hand out along `kick` (and dips the left) for a
// moment, as the dealer pushes a card. Takes no pointer input.
//   DealerHands { unit: 90; shuffling: dealing; kick: Qt.vector2d(0.4, 1); kickTick: pushes }
Item {
    id: root

    // The table's size unit u.
    property real unit: 90
    property bool shuffling: false
    // The direction of the next push, in units of u.
    property vector2d kick: Qt.vector2d(0, 1)
    property int kickTick: 0
    // Whether a push is under way (kept by the view itself).
    readonly property bool kicked: push.kicked

    readonly property real u: unit

    implicitWidth: 1.1 * u
    implicitHeight: 0.8 * u

    DealerPush {
        id: push
        tick: root.kickTick
    }

    // How far each hand stands out from the middle, in units of u.
    property real spread: shuffling ? 0.2 : 0.34
    Behavior on spread { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    // 1 while a push is out: eased out in 0.06 s, back in 0.12 s.
    property real jab: 0
    NumberAnimation {
        id: jabbing
        target: root
        property: "jab"
    }
    Connections {
        target: push
        function onKickedChanged() {
            jabbing.stop()
            jabbing.to = push.kicked ? 1 : 0
            jabbing.duration = push.kicked ? 60 : 120
            jabbing.easing.type = push.kicked ? Easing.OutQuad : Easing.InQuad
            jabbing.start()
        }
    }
    property real riffleOpacity: shuffling ? 1 : 0
    Behavior on riffleOpacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }

    // The deck: four backs, each a little up and to the left of the one before.
    Repeater {
        model: 4
        Rectangle {
            required property int index
            width: 0.36 * root.u
            height: 0.5 * root.u
            x: (root.width - width) / 2 - 0.6 * index
            y: (root.height - height) / 2 - 1.2 * index
            radius: 0.04 * root.u
            gradient: Gradient {
                GradientStop { position: 0; color: theme.lacquer }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.7) }
            }
            border.width: 0.8
            border.color: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.6)
            antialiasing: true
        }
    }

    // The riffle, redrawn every frame while it shows in the active window.
    Item {
        id: riffle
        objectName: "riffle"
        anchors.fill: parent
        opacity: root.riffleOpacity
        visible: opacity > 0

        property real t: 0
        NumberAnimation on t {
            objectName: "riffling"
            running: riffle.visible && riffle.Window.active
            from: 0
            to: 1000
            duration: 1000 * 1000
            loops: Animation.Infinite
        }

        Repeater {
            model: 5
            Rectangle {
                required property int index
                readonly property real p: 1.3 * index + 14 * riffle.t
                width: 0.34 * root.u
                height: 0.48 * root.u
                x: (root.width - width) / 2 + Math.cos(p) * 0.1 * root.u
                y: (root.height - height) / 2 - 0.05 * root.u + Math.sin(0.7 * p) * 0.07 * root.u
                rotation: Math.sin(p) * 14
                radius: 0.04 * root.u
                color: theme.lacquer
                border.width: 0.8
                border.color: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.7)
                antialiasing: true
            }
        }
    }

    component Hand: Item {
        id: hand
        width: 0.26 * root.u
        height: 0.3 * root.u
        // The palm's centre is the hand's centre; the cuff hangs below it.
        readonly property real cx: width / 2
        readonly property real cy: 0.09 * root.u

        Item {
            id: handBody
            anchors.fill: parent
            visible: false

            Rectangle {
                // cuff
                width: 0.26 * root.u
                height: 0.14 * root.u
                x: hand.cx - width / 2
                y: hand.cy + 0.13 * root.u - height / 2
                radius: height / 2
                color: Qt.rgba(0.98, 0.98, 0.99, 1)
                border.width: 1
                border.color: Qt.rgba(0.78, 0.80, 0.86, 1)
            }
            Rectangle {
                // cufflink
                width: 0.035 * root.u
                height: width
                radius: width / 2
                x: hand.cx + 0.07 * root.u - width / 2
                y: hand.cy + 0.1 * root.u - height / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: theme.goldGradient[0] }
                    GradientStop { position: 0.5; color: theme.goldGradient[1] }
                    GradientStop { position: 1; color: theme.goldGradient[2] }
                }
            }
            Rectangle {
                // palm: an ellipse 0.24 u × 0.18 u (a circle pressed flat)
                width: 0.24 * root.u
                height: width
                radius: width / 2
                x: hand.cx - width / 2
                y: hand.cy - height / 2
                transform: Scale { origin.x: 0.12 * root.u; origin.y: 0.12 * root.u; yScale: 0.75 }
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(0.98, 0.84, 0.72, 1) }
                    GradientStop { position: 1; color: Qt.rgba(0.90, 0.70, 0.58, 1) }
                }
            }
        }
        DropShadow {
            anchors.fill: handBody
            source: handBody
            color: Qt.rgba(0, 0, 0, 0.35)
            radius: 2
            samples: 5
            verticalOffset: 2
            transparentBorder: true
        }
    }

    Hand {
        id: leftHand
        objectName: "leftHand"
        x: root.width / 2 - cx - root.spread * root.u
        y: root.height / 2 - cy + 0.1 * root.u + root.jab * root.kick.y * root.u * 0.12
    }
    Hand {
        id: rightHand
        objectName: "rightHand"
        x: root.width / 2 - cx + root.spread * root.u + root.jab * root.kick.x * root.u * 0.22
        y: root.height / 2 - cy + 0.1 * root.u + root.jab * root.kick.y * root.u * 0.22
    }
}
