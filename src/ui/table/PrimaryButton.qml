import QtQuick
import QtQuick.Templates as T
import Qt5Compat.GraphicalEffects

// The application's large button: a glossy capsule in one of five kinds,
// red lacquer with ivory text while `selected`, shrinking and dimming while
// pressed.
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
            row = { fill: [theme.wood, theme.woodDark], text: Qt.rgba(1.0, 0.62, 0.55, 1),
                    border: Qt.rgba(0.95, 0.4, 0.34, 1), width: 1.8 }
            break
        case PrimaryButton.Kind.Call:
            row = { fill: [Qt.rgba(0.12, 0.45, 0.34, 1), Qt.rgba(0.04, 0.22, 0.17, 1)], text: theme.ivory,
                    border: Qt.rgba(0.45, 0.92, 0.72, 1), width: 1.8 }
            break
        case PrimaryButton.Kind.Raise:
            row = { fill: theme.goldGradient, text: Qt.rgba(0.24, 0.12, 0.02, 1), border: theme.goldLight, width: 1.8 }
            break
        case PrimaryButton.Kind.Quiet:
            row = { fill: [c(theme.wood, 0.7), c(theme.woodDark, 0.8)], text: theme.ivory,
                    border: c(theme.gold, 0.55), width: 1.2 }
            break
        default:
            row = { fill: theme.lacquerGradient, text: theme.ivory, border: theme.goldLight, width: 1.8 }
        }
        if (selected) {
            row.fill = theme.lacquerGradient
            row.text = theme.ivory
        }
        return row
    }

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 14
    rightPadding: 14
    topPadding: 8
    bottomPadding: 8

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

        Item {
            id: capsule
            anchors.fill: parent
            visible: false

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

        DropShadow {
            anchors.fill: capsule
            source: capsule
            color: Qt.rgba(0, 0, 0, 0.5)
            radius: 5
            samples: 11
            verticalOffset: 3
            transparentBorder: true
        }
    }
}
