import QtQuick
import Qt5Compat.GraphicalEffects

// Text lettered in gold: pale at the top of the letters, deep at the bottom,
// with a soft shadow 2 points below. The text is shown as given, never
// looked up in the translations.
Item {
    id: root

    property string text
    property real size: 17
    property int weight: Font.Bold
    // "default", "rounded", "serif" or "monospaced"
    property string design: "serif"

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: root.size
        font.weight: root.weight
        font.family: root.design === "monospaced" ? "DejaVu Sans Mono"
                   : root.design === "serif" ? "Noto Serif" : "Noto Sans"
        color: "white"
        visible: false
    }

    LinearGradient {
        id: lettering
        width: label.width
        height: label.height
        source: label
        start: Qt.point(0, 0)
        end: Qt.point(0, height)
        gradient: Gradient {
            GradientStop { position: 0; color: theme.goldLight }
            GradientStop { position: 0.5; color: theme.gold }
            GradientStop { position: 1; color: theme.goldDeep }
        }
        visible: false
    }

    DropShadow {
        width: lettering.width
        height: lettering.height
        source: lettering
        color: Qt.rgba(0, 0, 0, 0.5)
        radius: 2
        samples: 5
        horizontalOffset: 0
        verticalOffset: 2
        transparentBorder: true
    }
}
