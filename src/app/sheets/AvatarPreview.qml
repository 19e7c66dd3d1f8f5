import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit
import ZanvikCards.Table

// The player's avatar as the tables draw it (chosen colour, picture or
// initials) with the chosen frame's ring around it, at diameter `d`.
//   AvatarPreview { d: 72; store: settings }
Item {
    id: root

    property real d: 72
    property QtObject store: null
    // A frame raw value to draw instead of the stored one (frame samples).
    property string frame: store ? store.avatarFrame : "none"
    // The bare grey disc of a frame sample instead of the avatar.
    property bool plain: false

    readonly property var ringColors: theme.frameColors(frame)

    implicitWidth: d
    implicitHeight: d

    AvatarDot {
        visible: !root.plain
        Accessible.ignored: !visible
        anchors.centerIn: parent
        isMe: true
        store: root.store
        size: root.d
    }
    Rectangle {
        visible: root.plain
        anchors.centerIn: parent
        width: root.d
        height: root.d
        radius: width / 2
        color: Qt.rgba(0.22, 0.22, 0.22, 1)
    }

    Item {
        id: ringSource
        visible: false
        anchors.centerIn: parent
        width: root.d
        height: root.d
        LinearGradient {
            anchors.fill: parent
            start: Qt.point(0, 0)
            end: Qt.point(0, height)
            gradient: Gradient {
                GradientStop { position: 0; color: root.ringColors.length > 0 ? root.ringColors[0] : "transparent" }
                GradientStop { position: 1; color: root.ringColors.length > 1 ? root.ringColors[1] : "transparent" }
            }
        }
    }
    Rectangle {
        id: ringMask
        visible: false
        anchors.centerIn: parent
        width: root.d
        height: root.d
        radius: width / 2
        color: "transparent"
        border.width: root.plain ? 4 : Math.max(2, root.d * 0.07)
        border.color: "black"
    }
    OpacityMask {
        objectName: "frameRing"
        visible: root.ringColors.length > 0
        anchors.fill: ringSource
        source: ringSource
        maskSource: ringMask
    }
}
