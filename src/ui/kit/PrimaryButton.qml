import QtQuick
import QtQuick.Templates as T
import ZanvikCards.Kit
import "KitKeys.js" as KitKeys

// The application's primary button style: a glossy capsule in one of five
// kinds, red lacquer with ivory text while `selected`, shrinking and dimming
// while pressed. The tables' buttons and the sheets' finishing button wear it.
// The keyboard reaches it with Tab and presses it with Space or Return; it
// shows the focus ring while the keyboard is on it.
T.Button {
    id: control

    enum Kind { Fold, Call, Raise, Gold, Quiet }
    property int kind: PrimaryButton.Kind.Gold
    property bool selected: false

    readonly property var look: {
        const c = (color, alpha) => Qt.rgba(color.r, color.g, color.b, alpha === undefined ? 1 : alpha)
        let row
        switch (kind) {
        case PrimaryButton.Kind.Fold:
            row = { fill: [ZVPalette.wood, ZVPalette.woodDark], text: Qt.rgba(1.0, 0.62, 0.55, 1),
                    border: Qt.rgba(0.95, 0.4, 0.34, 1), width: 1.8 }
            break
        case PrimaryButton.Kind.Call:
            row = { fill: [Qt.rgba(0.12, 0.45, 0.34, 1), Qt.rgba(0.04, 0.22, 0.17, 1)], text: ZVPalette.cream,
                    border: Qt.rgba(0.45, 0.92, 0.72, 1), width: 1.8 }
            break
        case PrimaryButton.Kind.Raise:
            row = { fill: ZVPalette.goldGradient, text: Qt.rgba(0.24, 0.12, 0.02, 1), border: ZVPalette.goldLight, width: 1.8 }
            break
        case PrimaryButton.Kind.Quiet:
            row = { fill: [c(ZVPalette.wood, 0.7), c(ZVPalette.woodDark, 0.8)], text: ZVPalette.cream,
                    border: c(ZVPalette.gold, 0.55), width: 1.2 }
            break
        default:
            row = { fill: ZVPalette.lacquerGradient, text: ZVPalette.cream, border: ZVPalette.goldLight, width: 1.8 }
        }
        if (selected) {
            row.fill = ZVPalette.lacquerGradient
            row.text = ZVPalette.cream
        }
        return row
    }

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 14
    rightPadding: 14
    topPadding: 8
    bottomPadding: 8

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: event => KitKeys.press(control, event)
    Keys.onEnterPressed: event => KitKeys.press(control, event)

    scale: down ? 0.97 : 1
    opacity: down ? 0.88 : 1
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
    Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

    font.family: "Noto Serif"
    font.pixelSize: 16
    font.weight: Font.Black

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.look.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        implicitWidth: 120
        implicitHeight: 48

        // The shadow, 3 points down, as the capsule's fill lets it through.
        SoftShape {
            radius: height / 2
            blur: 5
            verticalOffset: 3
            readonly property var fill: control.look.fill
            shapeHeight: parent.height
            colors: [Qt.rgba(0, 0, 0, 0.5 * Qt.color(fill[0]).a), Qt.rgba(0, 0, 0, 0.5 * Qt.color(fill[fill.length - 1]).a)]
        }

        Item {
            id: capsule
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: control.look.fill[0] }
                    GradientStop { position: control.look.fill.length > 2 ? 0.5 : 1; color: control.look.fill[1] }
                    GradientStop { position: 1; color: control.look.fill[control.look.fill.length - 1] }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.2) }
                    GradientStop { position: 0.55; color: "transparent" }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: "transparent"
                border.color: control.look.border
                border.width: control.look.width
            }
        }

    }

    FocusRing {
        shown: control.visualFocus
    }
}
