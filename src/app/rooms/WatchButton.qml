import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit

// The round eye button that lets computer players play the tile's game while
// the player watches.
//   WatchButton { live: shell.canStart("bigTwo"); onClicked: … }
PressStyle {
    id: button

    Accessible.name: qsTr("Watch the Computers Play")
    ToolTip.text: qsTr("Watch the Computers Play")
    ToolTip.visible: hovered
    ToolTip.delay: 600

    contentItem: Item {
        implicitWidth: 30
        implicitHeight: 30
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(ZVPalette.woodDark.r, ZVPalette.woodDark.g, ZVPalette.woodDark.b, 0.9)
            border.width: 1
            border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.6)
        }
        KitSymbol {
            anchors.centerIn: parent
            width: 14
            height: 14
            name: "eye.fill"
            color: ZVPalette.goldLight
        }
    }
}
