import QtQuick

// Keeps a table at most `maxWidth` wide, centred, at the full height given.
// The content is the frame's child; it reads `contentWidth`.
Item {
    id: root

    property real maxWidth: 900
    readonly property real contentWidth: Math.min(maxWidth, width)
    default property alias content: inner.data

    Item {
        id: inner
        objectName: "frameContent"
        width: root.contentWidth
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
