import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// Text whose letters are painted with the palette's gold gradient (light at
// the top, deep at the bottom). One line; it shrinks down to 70 % of its size
// before it is cut short with an ellipsis.
Item {
    id: root

    property alias text: label.text
    property alias font: label.font
    property alias horizontalAlignment: label.horizontalAlignment
    readonly property real naturalWidth: metrics.advanceWidth

    implicitWidth: Math.ceil(metrics.advanceWidth) + 2
    implicitHeight: label.implicitHeight

    TextMetrics {
        id: metrics
        font: label.font
        text: label.text
    }

    Text {
        id: label
        anchors.fill: parent
        visible: false
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.floor(font.pixelSize * 0.7))
        verticalAlignment: Text.AlignVCenter
        font.family: "Noto Serif"
        font.weight: Font.Black
        font.pixelSize: 20
    }

    LinearGradient {
        anchors.fill: parent
        source: label
        start: Qt.point(0, 0)
        end: Qt.point(0, root.height)
        gradient: Gradient {
            GradientStop { position: 0.0; color: ZVPalette.goldLight }
            GradientStop { position: 0.5; color: ZVPalette.gold }
            GradientStop { position: 1.0; color: ZVPalette.goldDeep }
        }
    }
}
