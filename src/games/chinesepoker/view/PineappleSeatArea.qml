import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// Seat 0 on the felt: its plate (with the Fantasyland tag), beside it the
// cards a watched seat 0 still has to place, face down, or the board's
// result capsule once the hand is settled; under it the front, middle and
// back rows at full size. A tap on a row places the picked card there; a tap
// on a card placed this turn takes it back (the table model decides what a
// tap does). On the keyboard each row is a stop while it is the person's
// turn, and so is each card of a row that holds a card placed this turn.
Column {
    id: root

    property QtObject model: null
    property QtObject store: null

    readonly property var person: model ? model.person : ({})
    readonly property var rows: model ? model.rows : []
    readonly property real cw: model ? model.rowCardWidth : 40
    // The height of a seat plate (the table's sizes leave room for it).
    readonly property real plateHeight: plate.implicitHeight

    spacing: 5

    RowLayout {
        id: header
        objectName: "personHeader"
        width: root.width
        spacing: 8

        SeatPlate {
            id: plate
            objectName: "personPlate"
            Layout.alignment: Qt.AlignVCenter
            name: root.person.name || ""
            isMe: !!root.person.isMe
            isTurn: !!root.person.isTurn
            tag: root.person.tag || ""
            tagColor: ZVPalette.gold
            // A screen reader hears the tag after the name.
            Accessible.description: tag
            avatar: 30
            cardWidth: 0
            showBacks: false
            store: root.store
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
        }
        PineappleBacks {
            objectName: "personBacks"
            Layout.alignment: Qt.AlignVCenter
            visible: count > 0
            count: root.person.backs || 0
            cw: root.model ? root.model.miniCardWidth : 20
            store: root.store
        }
        PineappleCapsule {
            objectName: "personCapsule"
            Layout.alignment: Qt.AlignVCenter
            visible: text !== ""
            text: root.person.capsule || ""
            foul: !!root.person.capsuleFoul
        }
    }

    Repeater {
        // Three rows that stay as they are while the hand goes on.
        model: 3
        delegate: CPRowView {
            required property int index
            readonly property var info: root.rows[index] || ({})
            objectName: "personRow" + index
            width: root.width
            row: index
            cards: info.cards || []
            cw: root.cw
            faceDown: false
            highlight: !!info.highlight
            dim: !!info.dim
            result: info.result
            showName: !!info.showName
            rowTappable: !!info.rowTappable
            cardsTappable: !!info.cardsTappable
            store: root.store
            onTapRow: root.model.tapRow(index)
            onTapCard: card => root.model.tapRowCard(card)
        }
    }
}
