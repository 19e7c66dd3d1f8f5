import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table

// The "ALL IN" stamp, centred on its own position: the gold words drop from
// 2.2 times their size onto the table while fading in, and a gold ring
// bursts from 1.2 to 5 times `size` while fading out, on a spring (response
// 0.38 s, damping 0.65) that starts when the stamp is made. The words rest
// turned 6 degrees anticlockwise. Ignores the mouse.
Item {
    id: stamp

    property real size: 36
    // Seconds since the stamp was made (driven by its own animation).
    property real elapsed: 0
    // The spring from 0 (before) to 1 (shown), overshooting a little.
    readonly property real shown: {
        const w = 2 * Math.PI / 0.38
        const z = 0.65
        const wd = w * Math.sqrt(1 - z * z)
        const t = elapsed
        return 1 - Math.exp(-z * w * t) * (Math.cos(wd * t) + z * w / wd * Math.sin(wd * t))
    }

    width: 0
    height: 0
    enabled: false
    opacity: Math.max(0, Math.min(1, shown))

    function leave() { stamp.destroy() }

    Rectangle {
        readonly property real d: stamp.size * (1.2 + 3.8 * stamp.shown)
        x: -d / 2
        y: -d / 2
        width: d
        height: d
        radius: d / 2
        color: "transparent"
        border.width: 3
        border.color: ZVPalette.gold
        opacity: Math.max(0, Math.min(1, 0.9 * (1 - stamp.shown)))
    }

    Item {
        scale: 2.2 - 1.2 * stamp.shown
        rotation: -6
        // A soft gold glow round the words.
        Text {
            x: -width / 2
            y: -height / 2
            text: words.text
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: stamp.size
            color: "transparent"
            style: Text.Outline
            styleColor: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.45)
        }
        GoldText {
            id: words
            x: -width / 2
            y: -height / 2
            text: qsTr("ALL IN")
            size: stamp.size
            weight: Font.Black
            design: "serif"
        }
    }

    NumberAnimation on elapsed {
        from: 0
        to: 1.5
        duration: 1500
    }
}
