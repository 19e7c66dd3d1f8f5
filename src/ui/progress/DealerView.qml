import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Progress

// The dealer's portrait: the figure fading out towards the bottom, breathing
// gently, blinking now and then while calm, with the name plate beside the
// head. Redrawn twelve times a second while it is shown in the active
// window; it holds still while the window is inactive, minimised or hidden,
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

    Timer {
        objectName: "breathing"
        interval: Math.round(1000 / 12)
        repeat: true
        running: root.visible && root.Window.active
        onTriggered: root.t = Dealers.now()
    }

    Item {
        id: figure
        width: root.w
        height: 0.96 * root.w
        y: Math.sin(1.6 * root.t) * 0.008 * root.w

        Item {
            id: area
            anchors.fill: parent
            visible: false

            Image {
                objectName: "portrait"
                x: 0.03 * root.w
                y: 0
                width: 0.94 * root.w
                height: 0.94 * root.w
                source: typeof images !== "undefined" ? images.source("Dealer_" + root.shown.id + "_" + root.shownPose) : ""
                sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
        }

        // A 1.12 w tall fade centred on the 0.96 w area: opaque down to 82 % of
        // its height, clear at its foot (below the area), so the foot of the
        // area is at 40 %.
        Rectangle {
            id: fade
            anchors.fill: parent
            visible: false
            gradient: Gradient {
                GradientStop { position: 0; color: "black" }
                GradientStop { position: (0.82 * 1.12 - 0.08) / 0.96; color: "black" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 1 - (1.04 - 0.82 * 1.12) / (1.12 * 0.18)) }
            }
        }

        OpacityMask {
            anchors.fill: parent
            source: area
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
