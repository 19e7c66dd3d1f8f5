import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit

// The plain back button at the top of the lobby pages: a chevron and a word
// on a faint capsule.
AbstractButton {
    id: control
    property string label

    padding: 0
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 16
    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(1, 1, 1, control.down ? 0.18 : 0.10)
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            KitSymbol { name: "chevron.left"; width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: control.label
                color: "white"
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
        }
    }
}
