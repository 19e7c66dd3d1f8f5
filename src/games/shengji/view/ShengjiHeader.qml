import QtQuick
import ZanvikCards.Kit

// The trump and level header under the top bar: the level played, the
// declaration while the cards are dealt, then the trump suit, the banker and
// the attackers' points, as pills in one centred row (drawn smaller when the
// column is too narrow for it).
Item {
    id: header

    property QtObject model: null

    readonly property real room: width - 24

    implicitHeight: pills.implicitHeight * pills.scale + 4
    height: implicitHeight

    function tint(name) {
        switch (name) {
        case "gold": return Qt.rgba(0.97, 0.79, 0.34, 1)
        case "lightGold": return Qt.rgba(1.0, 0.92, 0.62, 1)
        case "red": return Qt.rgba(0.94, 0.40, 0.36, 1)
        case "dimWhite": return Qt.rgba(1, 1, 1, 0.7)
        default: return "white"
        }
    }

    Row {
        id: pills
        objectName: "headerPills"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        spacing: 6
        scale: implicitWidth > header.room && implicitWidth > 0 ? header.room / implicitWidth : 1
        transformOrigin: Item.Top
        Repeater {
            model: header.model ? header.model.headerPills : []
            delegate: InfoPill {
                required property var modelData
                required property int index
                objectName: "headerPill" + index
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.text
                icon: modelData.symbol || ""
                tint: header.tint(modelData.tint)
            }
        }
    }
}
