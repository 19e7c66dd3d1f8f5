import QtQuick
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// One opponent's column on the felt: the seat plate (its tag says
// "Placing…", "Fantasyland" or the hand's points), the board in miniature
// (face down while the seat sets its Fantasyland cards), and under it the
// cards it still has to place, face down, or, once the hand is settled, the
// board's result capsule.
Column {
    id: root

    // One entry of the table model's `opponents`.
    property var info: ({})
    // The miniature card's width.
    property real cw: 20
    property QtObject store: null

    readonly property color toneColor: info.tone === "coral" ? ZVPalette.bad
                                       : info.tone === "green" ? ZVPalette.good : ZVPalette.gold

    spacing: 4

    SeatPlate {
        objectName: "opponentPlate"
        anchors.horizontalCenter: parent.horizontalCenter
        name: root.info.name || ""
        isMe: false
        isTurn: !!root.info.isTurn
        tag: root.info.tag || ""
        tagColor: root.toneColor
        // A screen reader hears the tag after the name.
        Accessible.description: tag
        avatar: 30
        cardWidth: 0
        showBacks: false
        store: root.store
    }
    CPMiniRows {
        objectName: "opponentBoard"
        anchors.horizontalCenter: parent.horizontalCenter
        rows: root.info.rows || [[], [], []]
        cw: root.cw
        faceDown: !!root.info.faceDown
        foul: !!root.info.foul
        store: root.store
    }
    PineappleCapsule {
        objectName: "opponentCapsule"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text !== ""
        text: root.info.capsule || ""
        foul: !!root.info.capsuleFoul
    }
    PineappleBacks {
        objectName: "opponentBacks"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: count > 0
        count: root.info.backs || 0
        cw: root.cw
        store: root.store
    }
}
