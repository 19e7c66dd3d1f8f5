import QtQuick
import Qt5Compat.GraphicalEffects

// The dealer's speech bubble: one line on gold, its tail pointing to the
// trailing side (towards the dealer). It grows in from half size at its
// trailing edge while fading in when a line is given, and shrinks away the
// same way when the line is cleared.
//   DealerSpeech { text: qsTr("Nice hand!"); unit: 90 }
Item {
    id: root

    // The line, already in the display language; empty: no bubble.
    property string text: ""
    // The table's size unit u.
    property real unit: 90

    // The line on show, kept while the bubble leaves.
    property string shownText: ""
    onTextChanged: if (text !== "") shownText = text
    Component.onCompleted: shownText = text

    readonly property real u: unit
    readonly property real tail: 0.13 * u

    // The turned tail's corner reaches past the body by 0.05 u + (√2 − 1) / 2 of its side.
    implicitWidth: body.width + 0.05 * u + 0.2072 * tail
    implicitHeight: body.height

    opacity: root.text !== "" ? 1 : 0
    scale: root.text !== "" ? 1 : 0.5
    transformOrigin: Item.Right
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }

    Item {
        id: bubble
        width: root.implicitWidth
        height: root.implicitHeight
        visible: false

        Rectangle {
            id: body
            width: line.implicitWidth + 22
            height: line.implicitHeight + 10
            radius: 0.18 * root.u
            color: theme.goldLight
        }
        Rectangle {
            width: root.tail
            height: root.tail
            x: body.width - root.tail + 0.05 * root.u
            y: (body.height - root.tail) / 2
            rotation: 45
            color: theme.goldLight
            antialiasing: true
        }
    }

    DropShadow {
        anchors.fill: bubble
        source: bubble
        color: Qt.rgba(0, 0, 0, 0.4)
        radius: 4
        samples: 9
        verticalOffset: 2
        transparentBorder: true
    }

    Text {
        id: line
        x: 11
        y: 5
        text: root.shownText
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.weight: Font.Black
        font.pixelSize: Math.max(0.18 * root.u, 11)
        color: Qt.rgba(0.12, 0.08, 0.08, 1)
    }
}
