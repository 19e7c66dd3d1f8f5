import QtQuick
import QtQuick.Layouts

// A capsule button of a card table's action row (Hint, Clear, Pass, Play, the
// bids): it takes an equal share of the row, is at least 40 high, and its
// one-line label (with an optional symbol) shrinks to `shrink` of its size
// before it is cut. `dim` is the opacity it rests at.
PrimaryButton {
    id: button
    property string symbol: ""
    property real shrink: 0.7
    property real dim: 1
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.minimumHeight: 40
    opacity: dim * (down ? 0.88 : 1)
    contentItem: Item {
        implicitHeight: label.implicitHeight
        implicitWidth: label.implicitWidth + (icon.visible ? icon.width + 6 : 0)
        Row {
            anchors.centerIn: parent
            spacing: 6
            width: Math.min(parent.width, implicitWidth)
            KitIcon {
                id: icon
                visible: button.symbol !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 15
                height: 15
                name: button.symbol
                color: label.color
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.availableWidth - (icon.visible ? icon.width + 6 : 0))
                text: button.text
                textFormat: Text.PlainText
                font: button.font
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(button.font.pixelSize * button.shrink)
                elide: Text.ElideRight
                color: button.look.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
