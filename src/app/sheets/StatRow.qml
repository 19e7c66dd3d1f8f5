import QtQuick
import QtQuick.Layouts

// One figure of the statistics: the label at the start, the value at the
// end in a quieter colour.
RowLayout {
    id: root

    property string label: ""
    property string value: ""

    width: parent ? parent.width : 300
    spacing: 10

    Text {
        Layout.fillWidth: true
        text: root.label
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 14
        color: "white"
    }
    Text {
        objectName: "statValue"
        text: root.value
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: Qt.rgba(1, 1, 1, 0.6)
    }
}
