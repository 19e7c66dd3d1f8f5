import QtQuick

// A small capsule with a short text, keeping its natural size on one line.
//   TagPill { text: "大老二" }
Item {
    id: pill

    property string text: ""

    implicitWidth: label.implicitWidth + 18
    implicitHeight: label.implicitHeight + 6

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.08)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: pill.text
        textFormat: Text.PlainText
        maximumLineCount: 1
        font.family: "Noto Serif"
        font.weight: Font.Bold
        font.pixelSize: 11
        color: Qt.rgba(1, 1, 1, 0.75)
    }
}
