import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit
import "KitKeys.js" as KitKeys

// A button of the application dialog. Its role chooses its look: "cancel" a
// faint capsule with a dim gold edge, "destructive" lacquer red, anything
// else card-room green. It fills the width it is given, at least 44 high,
// and sinks to 0.97 of its size while held. Space or Return presses it; the
// focus ring shows while the keyboard is on it.
Button {
    id: control

    // "cancel", "destructive" or "" (none).
    property string role: ""
    // The dialog it stands in (ZVDialog sets it): Tab and Shift+Tab go round
    // that dialog's buttons and never leave it.
    property Item dialog: null
    readonly property bool isCancel: role === "cancel"
    readonly property bool isDestructive: role === "destructive"

    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(120, implicitContentWidth + leftPadding + rightPadding)
    horizontalPadding: 18
    verticalPadding: 8
    hoverEnabled: true
    scale: down ? 0.97 : 1.0
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: event => KitKeys.press(control, event)
    Keys.onEnterPressed: event => KitKeys.press(control, event)
    Keys.onTabPressed: event => {
        if (dialog)
            dialog.cycle(event.modifiers & Qt.ShiftModifier ? -1 : 1)
        else
            event.accepted = false
    }
    Keys.onBacktabPressed: event => {
        if (dialog)
            dialog.cycle(-1)
        else
            event.accepted = false
    }

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.weight: Font.Black
        font.pixelSize: 16
        color: control.isCancel ? Qt.rgba(ZVPalette.cream.r, ZVPalette.cream.g, ZVPalette.cream.b, 0.75)
                                : ZVPalette.cream
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    background: Rectangle {
        radius: height / 2
        color: control.isCancel ? Qt.rgba(1, 1, 1, control.hovered ? 0.09 : 0.06) : "transparent"
        gradient: control.isCancel ? null : (control.isDestructive ? redFill : greenFill)
        border.width: control.isCancel ? 1 : 1.5
        border.color: control.isCancel ? Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.35)
                                       : Qt.rgba(ZVPalette.goldLight.r, ZVPalette.goldLight.g, ZVPalette.goldLight.b, 0.9)
        Rectangle {
            // A soft shine along the top of the filled capsules.
            visible: !control.isCancel
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 }
            height: parent.height * 0.45
            radius: height / 2
            color: Qt.rgba(1, 1, 1, control.hovered ? 0.12 : 0.08)
        }
    }

    FocusRing {
        shown: control.visualFocus
    }

    Gradient {
        id: redFill
        GradientStop { position: 0.0; color: ZVPalette.redTop }
        GradientStop { position: 0.5; color: ZVPalette.redMiddle }
        GradientStop { position: 1.0; color: ZVPalette.redBottom }
    }
    Gradient {
        id: greenFill
        GradientStop { position: 0.0; color: ZVPalette.feltButtonTop }
        GradientStop { position: 1.0; color: ZVPalette.feltButtonBottom }
    }
}
