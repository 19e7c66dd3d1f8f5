import QtQuick
import ZanvikCards.Kit

// A section of a rules page: a gold serif heading and, 8 below it, the
// content given as children (paragraphs and example rows), one under another.
// `itemSpacing` is 6 for paragraphs and 10 for a table of example rows.
Column {
    id: root

    property string heading: ""
    property alias itemSpacing: content.spacing
    default property alias content: content.data

    objectName: "rulesSection"
    width: parent ? parent.width : 600
    spacing: 8

    ZVGoldText {
        id: headingText
        objectName: "rulesHeading"
        width: Math.min(root.width, implicitWidth)
        text: root.heading
        font.pixelSize: 20
    }

    Column {
        id: content
        width: root.width
        spacing: 6
    }
}
