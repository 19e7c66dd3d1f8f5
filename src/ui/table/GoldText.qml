import QtQuick
import ZanvikCards.Kit

// Text lettered in gold: pale at the top of the letters, deep at the bottom,
// with a shadow 2 points below. The text is shown as given, never
// looked up in the translations.
Item {
    id: root

    property string text
    property real size: 17
    property int weight: Font.Bold
    // "default", "rounded", "serif" or "monospaced"
    property string design: "serif"

    implicitWidth: lettering.implicitWidth
    implicitHeight: lettering.implicitHeight

    GoldLettering {
        id: lettering
        width: implicitWidth
        height: implicitHeight
        text: root.text
        font.pixelSize: root.size
        font.weight: root.weight
        font.family: root.design === "monospaced" ? "DejaVu Sans Mono"
                   : root.design === "serif" ? "Noto Serif" : "Noto Sans"
        colors: [theme.goldLight, theme.gold, theme.goldDeep]
        shadowColor: Qt.rgba(0, 0, 0, 0.5)
        shadowOffset: 2
    }
}
