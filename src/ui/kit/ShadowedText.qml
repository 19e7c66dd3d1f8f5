import QtQuick

// Text with a dark shadow `shadowOffset` below it: the same text again,
// beneath, in `shadowColor` (for small soft shadows as good as a blurred one).
//   ShadowedText { text: "…"; color: "white" }
Text {
    id: root

    property color shadowColor: Qt.rgba(0, 0, 0, 0.6)
    property real shadowOffset: 1

    Text {
        z: -1
        y: root.shadowOffset
        width: root.width
        height: root.height
        text: root.text
        textFormat: root.textFormat
        horizontalAlignment: root.horizontalAlignment
        verticalAlignment: root.verticalAlignment
        wrapMode: root.wrapMode
        elide: root.elide
        maximumLineCount: root.maximumLineCount
        font: root.font
        color: root.shadowColor
    }
}
