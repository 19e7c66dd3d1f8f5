import QtQuick
import ZanvikCards.Kit

// The table's one-line (at most two-line) message: gold, or red for a
// warning. The text is drawn as given.
//
// A screen reader reads it as text, and hears each new message as it comes
// (once the line has settled for the turn of the event loop), wherever the
// keyboard is; `live: false` keeps it quiet (a table that only shows).
Item {
    id: root

    property string text: ""
    property bool warning: false
    property bool live: true

    implicitWidth: Math.min(Math.ceil(full.advanceWidth) + 2, 560) + 24
    implicitHeight: label.implicitHeight + 10
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    function speak() {
        if (live && visible && text !== "")
            ZVAnnouncer.announce(root, text)
    }
    onTextChanged: Qt.callLater(speak)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.35)
    }
    TextMetrics {
        id: full
        text: root.text
        font.family: "Noto Serif"
        font.weight: Font.DemiBold
        font.pixelSize: 13
    }
    Text {
        id: label
        objectName: "statusText"
        anchors.centerIn: parent
        width: root.width - 24
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: "Noto Serif"
        font.weight: Font.DemiBold
        // Two lines that still do not fit step down to 0.8 of the size.
        font.pixelSize: full.advanceWidth > 1.9 * width ? 13 * 0.8 : 13
        color: root.warning ? ZVPalette.bad : ZVPalette.goldLight
        Behavior on text {
            SequentialAnimation {
                NumberAnimation { target: label; property: "opacity"; to: 0.4; duration: 75; easing.type: Easing.InOutQuad }
                PropertyAction {}
                NumberAnimation { target: label; property: "opacity"; to: 1; duration: 75; easing.type: Easing.InOutQuad }
            }
        }
    }
}
