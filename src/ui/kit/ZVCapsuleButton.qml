import QtQuick
import QtQuick.Templates as T
import ZanvikCards.Kit
import "KitKeys.js" as KitKeys

// The kit's small button for an action inside a form or a list row: a
// symbol and a word on a dark wood capsule with a gold edge, like the
// stepper's buttons. Without text it is a round symbol button and `text`
// still names it for a screen reader (set `shownText: false`). Dimmed and
// inert while disabled; sinks a little while held; the focus ring shows while
// the keyboard is on it, which presses it with Space or Return.
//   ZVCapsuleButton { symbol: "plus"; text: qsTr("Add Bot"); onClicked: host.addBot() }
T.Button {
    id: control

    property string symbol: ""
    property color symbolColor: ZVPalette.goldLight
    // Whether the text is drawn (an icon-only button keeps it as its name).
    property bool shownText: true
    readonly property bool iconOnly: !shownText || text === ""

    implicitWidth: iconOnly ? 32 : Math.max(32, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: iconOnly ? 0 : 12
    rightPadding: iconOnly ? 0 : 14
    topPadding: 5
    bottomPadding: 5
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    font.family: "Noto Serif"
    font.weight: Font.Bold
    font.pixelSize: 14

    opacity: enabled ? 1 : 0.4
    scale: down ? 0.95 : 1

    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: event => KitKeys.press(control, event)
    Keys.onEnterPressed: event => KitKeys.press(control, event)

    contentItem: Item {
        implicitWidth: control.iconOnly ? 14 : row.implicitWidth
        implicitHeight: Math.max(14, label.implicitHeight)
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            KitSymbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.symbol !== ""
                width: 13
                height: 13
                name: control.symbol
                color: control.symbolColor
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                visible: !control.iconOnly
                text: control.text
                textFormat: Text.PlainText
                font: control.font
                color: ZVPalette.cream
            }
        }
    }

    background: Rectangle {
        implicitWidth: 32
        implicitHeight: 32
        radius: height / 2
        color: Qt.rgba(ZVPalette.woodDark.r, ZVPalette.woodDark.g, ZVPalette.woodDark.b, control.hovered && control.enabled ? 1 : 0.9)
        border.width: control.visualFocus ? 1.5 : 1
        border.color: control.visualFocus ? ZVPalette.goldLight
                    : Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, control.hovered && control.enabled ? 0.8 : 0.55)
    }

    HoverHandler {
        enabled: control.enabled
        cursorShape: Qt.PointingHandCursor
    }

    FocusRing {
        shown: control.visualFocus
    }
}
