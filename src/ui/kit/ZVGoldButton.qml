import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit
import "KitKeys.js" as KitKeys

// The kit's small gold capsule button (the watch bar's controls): a gold
// gradient with a light rim, dark wood lettering, pressed it sinks a little.
// Space or Return presses it; the focus ring shows while the keyboard is on it.
Button {
    id: control

    horizontalPadding: 16
    verticalPadding: 6
    implicitHeight: Math.max(34, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    hoverEnabled: true
    scale: down ? 0.97 : 1.0
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: event => KitKeys.press(control, event)
    Keys.onEnterPressed: event => KitKeys.press(control, event)

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.weight: Font.Black
        font.pixelSize: 15
        color: ZVPalette.woodDark
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: height / 2
        border.width: 1
        border.color: Qt.rgba(1.0, 0.97, 0.85, 0.9)
        gradient: Gradient {
            GradientStop { position: 0.0; color: control.hovered ? Qt.lighter(ZVPalette.goldLight, 1.04) : ZVPalette.goldLight }
            GradientStop { position: 0.5; color: ZVPalette.gold }
            GradientStop { position: 1.0; color: ZVPalette.goldDeep }
        }
        Rectangle {
            // A soft shine along the top of the capsule.
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 }
            height: parent.height * 0.42
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.22)
        }
    }

    FocusRing {
        shown: control.visualFocus
    }
}
