import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit

// The plain back button at the top of the lobby pages: a chevron and a word
// on a faint capsule, edged in gold while the keyboard is on it.
AbstractButton {
    id: control
    property string label

    padding: 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 16
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.ignored: !visible
    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(1, 1, 1, control.down ? 0.18 : control.hovered ? 0.14 : 0.10)
        border.width: control.visualFocus ? 1.5 : 0
        border.color: ZVPalette.goldLight
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            KitSymbol { name: "chevron.left"; width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: control.label
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
        }
    }
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
