import QtQuick
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// What lies on the Pineapple felt: the two opponents at the top (seat 1
// left, seat 2 right) and seat 0's plate and rows at the bottom, as the
// table model lays them out for the felt's size: the opponents side by side
// above seat 0's area, or in the top corners with seat 0's area between
// them.
Item {
    id: root

    property QtObject model: null
    property QtObject store: null

    readonly property var opponents: model ? model.opponents : []
    readonly property real plateHeight: personArea.plateHeight
    readonly property bool sideBySide: model ? model.sideBySide : false
    readonly property real opponentWidth: model ? model.opponentWidth : (width - 26) / 2
    readonly property real personWidth: model ? model.personWidth : width - 16

    Repeater {
        // The two opponents' columns stay as they are while the hand goes on.
        model: 2
        delegate: PineappleOpponent {
            required property int index
            objectName: "opponent" + (index + 1)
            x: index === 0 ? 8 : root.width - 8 - width
            y: 8
            width: root.opponentWidth
            info: root.opponents[index] || ({})
            cw: root.model ? root.model.miniCardWidth : 20
            store: root.store
        }
    }

    PineappleSeatArea {
        id: personArea
        objectName: "personArea"
        x: (root.width - width) / 2
        y: root.height - 8 - height
        width: root.personWidth
        model: root.model
        store: root.store
    }
}
