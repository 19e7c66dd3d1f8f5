import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table

// The avatar box of a seat: a square of side `size` (the seat height H)
// holding, back to front, the turn mark (countdown ring, pulsing glow or
// the winner's green ring), the disc, the picture (a symbol or the
// initials), the local player's frame ring, the cross of a seat that is out
// and, at the top trailing corner, the dealer button.
Item {
    id: root

    // The seat's look from the scene state.
    property var look: ({})
    // The seat unit u and the clock of the state.
    property real unit: 92
    property real receivedAt: 0
    property bool clockFrozen: false

    readonly property real size: width
    readonly property var prefs: typeof settings !== "undefined" ? settings : null
    readonly property bool localHuman: !!look.localHuman
    readonly property string symbolName: localHuman ? (prefs ? prefs.avatarSymbol : "")
                                                    : (look.isBot ? TableLook.botAvatarSymbol(look.name || "") : "")
    // A symbol the icon set lacks (a stored choice from another version)
    // falls back to the initials.
    readonly property bool hasSymbol: symbolName !== "" && typeof icons !== "undefined" && icons.has(symbolName)
    readonly property string frame: localHuman && prefs ? prefs.avatarFrame : "none"

    implicitWidth: 60
    implicitHeight: implicitWidth

    TurnRing {
        id: ring
        objectName: "turnRing"
        anchors.centerIn: parent
        width: 1.6 * root.size
        height: width
        ring: 1.18 * root.size
        lineWidth: 0.09 * root.size
        glowRadius: (mode === "winner" ? 0.14 : 0.12) * root.size
        mode: root.look.turnMark || ""
        visible: mode === "ring" || mode === "glow" || mode === "winner"
        secondsLeft: root.look.secondsLeft || 0
        total: root.look.turnTotal || 45
        receivedAt: root.receivedAt
        frozen: root.clockFrozen
    }

    AvatarDisc {
        anchors.centerIn: parent
        width: 1.4 * root.size
        height: width
        disc: root.size
        colors: root.localHuman ? TableLook.avatarHueGradient(root.prefs ? root.prefs.avatarHue : 0)
                                : TableLook.avatarGradient(root.look.name || "")
        frameColors: root.frame !== "" && root.frame !== "none" && typeof theme !== "undefined"
                     ? theme.frameColors(root.frame) : []
    }

    // The picture: a symbol, else the initials; each with a small shadow.
    Item {
        anchors.fill: parent
        KitSymbol {
            visible: root.hasSymbol
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            width: 0.46 * root.size
            height: width
            name: root.symbolName
            color: Qt.rgba(0, 0, 0, 0.4)
        }
        KitSymbol {
            visible: root.hasSymbol
            anchors.centerIn: parent
            width: 0.46 * root.size
            height: width
            name: root.symbolName
            color: Qt.rgba(1, 1, 1, 0.95)
        }
        Text {
            visible: !root.hasSymbol
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            text: initials.text
            textFormat: Text.PlainText
            font: initials.font
            color: Qt.rgba(0, 0, 0, 0.4)
        }
        Text {
            id: initials
            visible: !root.hasSymbol
            anchors.centerIn: parent
            text: TableLook.avatarInitials(root.look.name || "")
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: Math.max(1, 0.42 * root.size)
            color: "white"
        }
    }

    // A seat that is out: a dark veil and a cross.
    Rectangle {
        visible: !!root.look.out
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.55)
        KitSymbol {
            anchors.centerIn: parent
            width: 0.4 * root.size
            height: width
            name: "xmark"
            color: Qt.rgba(1, 1, 1, 0.8)
        }
    }

    // The dealer button.
    Item {
        objectName: "dealerButton"
        visible: !!root.look.dealerButton
        width: 0.26 * root.unit
        height: width
        x: root.width - width + 0.18 * root.size
        y: -0.06 * root.size
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: -1
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.35)
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "white" }
                GradientStop { position: 1; color: Qt.rgba(0.82, 0.82, 0.82, 1) }
            }
            border.width: 1
            border.color: Qt.rgba(ZVPalette.goldDeep.r, ZVPalette.goldDeep.g, ZVPalette.goldDeep.b, 0.8)
        }
        Text {
            anchors.centerIn: parent
            text: qsTr("D")
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: Math.max(0.15 * root.unit, 9)
            color: Qt.rgba(0.2, 0.15, 0.05, 1)
        }
    }
}
