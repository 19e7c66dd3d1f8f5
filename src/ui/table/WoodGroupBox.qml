import QtQuick
import QtQuick.Templates as T

// A titled group of controls on a wood panel: the title, then the content
// 10 points below it, both 14 points inside the panel's edge.
T.GroupBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitLabelWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: 14
    spacing: 10
    topPadding: 14 + (implicitLabelHeight > 0 ? implicitLabelHeight + spacing : 0)

    label: Text {
        x: control.leftPadding
        y: 14
        width: control.availableWidth
        text: control.title
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: theme.gold
        elide: Text.ElideRight
    }

    background: WoodPanel {
        cornerRadius: 16
        stroke: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.55)
    }
}
