import QtQuick

// Text in a vertical gradient (`colors`, top to bottom of the text's line,
// spaced evenly), with a shadow `shadowOffset` below in `shadowColor`. The
// gradient is laid in bands `band` points high: each is the text in the
// colour of the band's middle, clipped to the band, so no effect has to draw
// over it (bands of a few points are as smooth to the eye as the gradient).
//   GoldLettering { text: "Zanvik"; font.pixelSize: 38; colors: [light, mid, deep] }
Item {
    id: root

    property alias text: label.text
    property alias font: label.font
    property alias horizontalAlignment: label.horizontalAlignment
    property alias fontSizeMode: label.fontSizeMode
    property alias minimumPixelSize: label.minimumPixelSize
    property alias maximumLineCount: label.maximumLineCount
    property alias elide: label.elide
    property alias verticalAlignment: label.verticalAlignment
    readonly property alias contentWidth: label.contentWidth
    readonly property alias truncated: label.truncated
    property var colors: ["white"]
    property color shadowColor: "transparent"
    property real shadowOffset: 2
    property int band: 4

    function colorAt(t) {
        const n = colors.length
        if (n === 1) return colors[0]
        const at = Math.max(0, Math.min(1, t)) * (n - 1)
        const i = Math.min(n - 2, Math.floor(at))
        const f = at - i
        const a = Qt.color(colors[i])
        const b = Qt.color(colors[i + 1])
        return Qt.rgba(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f)
    }

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    // The shadow; it also sets the lines' size and place for the rows.
    Text {
        id: label
        width: root.width
        height: root.height
        y: root.shadowOffset
        textFormat: Text.PlainText
        color: root.shadowColor
    }

    Repeater {
        model: Math.max(0, Math.ceil(label.height / root.band))
        delegate: Item {
            required property int index
            y: root.band * index
            width: label.width
            height: root.band
            clip: true

            Text {
                // A band of the label above, which the screen tour checks.
                readonly property bool checkedElsewhere: true
                y: -root.band * parent.index
                width: label.width
                height: label.height
                text: label.text
                textFormat: Text.PlainText
                font: label.font
                horizontalAlignment: label.horizontalAlignment
                fontSizeMode: label.fontSizeMode
                minimumPixelSize: label.minimumPixelSize
                maximumLineCount: label.maximumLineCount
                elide: label.elide
                verticalAlignment: label.verticalAlignment
                color: root.colorAt((root.band * (parent.index + 0.5)) / label.height)
            }
        }
    }
}
