import QtQuick
import QtQuick.Window
import Qt5Compat.GraphicalEffects
import ZanvikCards.Progress

// The dealer's portrait: the figure fading out towards the bottom, breathing
// gently, blinking now and then while calm, with the name plate beside the
// head. It is redrawn only when it looks different: as a blink begins or
// ends, and when the breathing has moved it by a whole device pixel, on the
// table's rest beat counted from `beatOrigin` (the table passes the moment
// its state arrived, so the breathing shares its frames with the turn
// clock). It holds still while the window is inactive, minimised or hidden,
// so that a window nobody uses draws nothing.
//   DealerView { dealer: "mei"; size: 120; mood: "surprised" }
// With no `dealer`, the player's stored choice decides (read again at every
// redraw, so a change made elsewhere shows at once).
Item {
    id: root

    // A roster id; empty (or an id outside the roster): the stored choice.
    property string dealer: ""
    // The width w of the portrait; it is 0.96 w tall.
    property real size: 120
    // "calm", "surprised" or "happy".
    property string mood: "calm"
    // A fixed pose ("calm", "pleased", "surprised", "blink") for reference
    // pages; empty: the pose follows the mood and the clock.
    property string pose: ""
    // Where the rest beat is counted from (seconds since 1 January 2001).
    property real beatOrigin: 0

    // Seconds since 1 January 2001 at the latest redraw.
    property real t: 0
    // The stored choice ("today" or a dealer id), as of the latest redraw.
    property string choice: "today"
    // {id, name} of the dealer shown.
    property var shown: ({ id: "", name: "" })

    // Every redraw reads the stored choice and the day again.
    function refresh() {
        root.choice = Dealers.storedChoice()
        const given = root.dealer !== "" ? Dealers.rosterMember(root.dealer) : ({})
        root.shown = given.id !== undefined ? given : Dealers.named(root.choice)
    }
    onTChanged: refresh()
    onDealerChanged: refresh()
    Component.onCompleted: {
        t = Dealers.now()
        refresh()
    }

    readonly property string shownPose: root.pose !== "" ? root.pose : Dealers.pose(root.mood, root.t)

    readonly property real w: size
    implicitWidth: w
    implicitHeight: 0.96 * w

    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("The dealer, %1").arg(root.shown.name)

    DealerMotion {
        objectName: "breathing"
        running: root.visible && root.Window.active
        // A fixed pose never blinks.
        mood: root.pose !== "" ? "happy" : root.mood
        size: root.w
        pixelRatio: root.pixelRatio
        beatOrigin: root.beatOrigin
        onStepped: at => root.t = at
    }

    readonly property real pixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1

    Item {
        id: figure
        width: root.w
        height: 0.96 * root.w
        y: Dealers.lift(root.t, root.w, root.pixelRatio)

        // The picture, masked by the fade below straight from its own
        // texture: a new pose redraws the portrait without first drawing it
        // into a layer of its own. The pictures are square, so stretching
        // them to the square is fitting them.
        Image {
            id: portrait
            objectName: "portrait"
            x: 0.03 * root.w
            y: 0
            width: 0.94 * root.w
            height: 0.94 * root.w
            visible: false
            source: typeof images !== "undefined" ? images.source("Dealer_" + root.shown.id + "_" + root.shownPose) : ""
            sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
            fillMode: Image.Stretch
            smooth: true
            mipmap: true
        }

        // A 1.12 w tall fade centred on the 0.96 w figure: opaque down to 82 %
        // of its height, clear at its foot (below the figure), so the foot of
        // the figure is at 40 %; laid over the picture, whose foot is 0.94 w
        // down.
        Rectangle {
            id: fade
            readonly property real opaqueTo: 0.82 * 1.12 - 0.08                      // × w from the top
            readonly property real figureFoot: 1 - (1.04 - 0.82 * 1.12) / (1.12 * 0.18)  // opacity at 0.96 w
            x: portrait.x
            y: portrait.y
            width: portrait.width
            height: portrait.height
            visible: false
            gradient: Gradient {
                GradientStop { position: 0; color: "black" }
                GradientStop { position: fade.opaqueTo / 0.94; color: "black" }
                GradientStop {
                    position: 1
                    color: Qt.rgba(0, 0, 0, 1 - (0.94 - fade.opaqueTo) / (0.96 - fade.opaqueTo) * (1 - fade.figureFoot))
                }
            }
        }

        OpacityMask {
            x: portrait.x
            y: portrait.y
            width: portrait.width
            height: portrait.height
            source: portrait
            maskSource: fade
        }

        // The name plate, beside the head.
        Rectangle {
            id: plate
            x: 0.8 * root.w
            y: 0.3 * root.w
            readonly property real padX: Math.max(0.045 * root.w, 6)
            readonly property real padY: Math.max(0.015 * root.w, 2)
            width: nameText.implicitWidth + 2 * padX
            height: nameText.implicitHeight + 2 * padY
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.55)
            border.width: 0.8
            border.color: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.45)

            Text {
                id: nameText
                objectName: "namePlate"
                anchors.centerIn: parent
                text: root.shown.name
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.weight: Font.Bold
                font.pixelSize: Math.max(0.085 * root.w, 10)
                color: theme.goldLight
            }
        }
    }
}
