import QtQuick
import ZanvikCards.Kit

// Text whose letters are painted with the palette's gold gradient (light at
// the top, deep at the bottom). One line; it shrinks down to 70 % of its size
// before it is cut short with an ellipsis.
Item {
    id: root

    property alias text: label.text
    property alias font: label.font
    property alias horizontalAlignment: label.horizontalAlignment
    // A shadow below the letters; none unless given a colour.
    property alias shadowColor: label.shadowColor
    property alias shadowOffset: label.shadowOffset
    readonly property real naturalWidth: metrics.advanceWidth

    implicitWidth: Math.ceil(metrics.advanceWidth) + 2
    implicitHeight: label.implicitHeight

    TextMetrics {
        id: metrics
        font: label.font
        text: label.text
    }

    GoldLettering {
        id: label
        anchors.fill: parent
        maximumLineCount: 1
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.floor(font.pixelSize * 0.7))
        verticalAlignment: Text.AlignVCenter
        font.family: "Noto Serif"
        font.weight: Font.Black
        font.pixelSize: 20
        colors: [ZVPalette.goldLight, ZVPalette.gold, ZVPalette.goldDeep]
        shadowOffset: 0
    }
}
