import QtQuick
import ZanvikCards.Kit

// A speech bubble with an emote beside its sender's seat: the emote's text
// on one line in a white rounded box, with a tail pointing towards the seat
// (left when the seat is on the left of the table, so the bubble stands to
// its right). `unit` is the size of one seat plate. Text is shown as given.
Item {
    id: bubble

    property string text
    // A phrase (serif, heavy) or a picture (large).
    property bool phrase: false
    property real unit: 48
    property bool seatOnLeft: true

    readonly property real padX: phrase ? 12 : 10
    readonly property real padY: phrase ? 7 : 4

    implicitWidth: label.implicitWidth + 2 * padX
    implicitHeight: label.implicitHeight + 2 * padY
    width: implicitWidth
    height: implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Says %1").arg(bubble.text)

    // The box and its tail: a square turned 45 degrees at the seat's side,
    // moved 0.06 units out so that one corner sticks out.
    component Shape: Item {
        id: shape
        property color fill: "white"
        width: bubble.width
        height: bubble.height
        Rectangle {
            anchors.fill: parent
            radius: 0.22 * bubble.unit
            color: shape.fill
        }
        Rectangle {
            width: 0.16 * bubble.unit
            height: width
            rotation: 45
            x: bubble.seatOnLeft ? -0.06 * bubble.unit : parent.width - width + 0.06 * bubble.unit
            y: (parent.height - height) / 2
            color: shape.fill
        }
    }

    // The shadow, 2 points down, a little softer at its edge.
    Shape {
        y: 3
        fill: Qt.rgba(0, 0, 0, 0.16)
    }
    Shape {
        y: 2
        fill: Qt.rgba(0, 0, 0, 0.3)
    }
    Shape {}

    Text {
        id: label
        anchors.centerIn: parent
        text: bubble.text
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        color: Qt.rgba(0.12, 0.12, 0.14, 1)
        font.family: bubble.phrase ? "Noto Serif" : "Noto Sans"
        font.weight: bubble.phrase ? Font.Black : Font.Normal
        font.pixelSize: bubble.phrase ? Math.max(0.2 * bubble.unit, 12) : Math.max(0.46 * bubble.unit, 26)
    }
}
