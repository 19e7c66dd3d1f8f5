import QtQuick
import Qt5Compat.GraphicalEffects

import ZanvikCards.Table

// A player without a picture: a disc in the colours the name gives, with the
// name's initials, or for a computer player the symbol the name gives. A
// hue index of 0 or more (the local player's chosen hue) replaces the name's.
Item {
    id: root

    property string name
    property bool bot: false
    property int hueIndex: -1
    property real size: 56

    readonly property var colors: hueIndex >= 0 ? TableLook.avatarHueGradient(hueIndex)
                                                : TableLook.avatarGradient(name)

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        visible: false
    }

    LinearGradient {
        anchors.fill: parent
        source: disc
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        gradient: Gradient {
            GradientStop { position: 0; color: root.colors[0] }
            GradientStop { position: 1; color: root.colors[1] }
        }
    }

    // A soft top light and a gold frame.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.18) }
            GradientStop { position: 0.5; color: "transparent" }
        }
        border.color: Qt.rgba(theme.goldDeep.r, theme.goldDeep.g, theme.goldDeep.b, 0.95)
        border.width: Math.max(1.5, root.size * 0.04)
    }

    // No outline or raised text style here: Qt 6.4 corrupts its heap when a
    // styled text holds a colour emoji, and names may start with one.
    Text {
        anchors.centerIn: parent
        width: root.size * 0.8
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
        visible: !root.bot
        text: TableLook.avatarInitials(root.name)
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.weight: Font.Bold
        font.pixelSize: root.size * 0.38
        color: "white"
    }

    Image {
        id: symbol
        anchors.centerIn: parent
        width: root.size * 0.5
        height: width
        sourceSize: Qt.size(width * 2, height * 2)
        source: root.bot ? icons.source(TableLook.botAvatarSymbol(root.name)) : ""
        fillMode: Image.PreserveAspectFit
        visible: false
    }

    ColorOverlay {
        anchors.fill: symbol
        source: symbol
        color: "white"
        visible: root.bot && symbol.status === Image.Ready
    }
}
