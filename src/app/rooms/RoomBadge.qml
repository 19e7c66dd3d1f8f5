import QtQuick
import ZanvikCards.Kit

// A round badge in the room's accent: the circle filled with the accent at
// 16 %, edged with it at 70 %, the symbol in the accent. Its user gives it
// its size.
//   RoomBadge { accent: …; symbol: "plus"; symbolSize: 20; width: 48; height: 48 }
Item {
    id: badge

    property color accent: "white"
    property string symbol: ""
    property real symbolSize: 18

    implicitWidth: 48
    implicitHeight: 48

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(badge.accent.r, badge.accent.g, badge.accent.b, 0.16)
        border.width: 1.2
        border.color: Qt.rgba(badge.accent.r, badge.accent.g, badge.accent.b, 0.7)
    }
    KitSymbol {
        anchors.centerIn: parent
        width: badge.symbolSize
        height: badge.symbolSize
        name: badge.symbol
        color: badge.accent
    }
}
