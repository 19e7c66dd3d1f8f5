import QtQuick
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// What lies on the Thirteen table's felt: the three opponents' seats side
// by side along the top, each with its board in miniature, and below them
// the person's three rows with the line under them, or, on a watched table,
// seat 0's board in miniature. The space left over goes between the two,
// and under the rows (at most 60 points there). Where the felt is too short
// for all of it, the whole drawing is made smaller to fit.
Item {
    id: area

    property QtObject model: null
    property QtObject store: null

    readonly property bool watched: model ? model.watched : false
    readonly property var seats: model && model.seats ? model.seats : []
    readonly property real opponentCard: model ? model.opponentCardWidth(width) : 20
    readonly property real rowCard: model ? model.rowCardWidth(width) : 40
    readonly property real watchedCard: model ? model.watchedCardWidth(width) : 30
    // The front row, where the keyboard goes when nothing else can take it.
    readonly property Item firstRow: rows.visible ? rows.firstRow : null

    Item {
        id: content
        objectName: "feltContent"
        // The felt's stack: 8 above the opponents, 10 between its items, at
        // least 4 in each of the two spaces.
        readonly property real lower: area.watched ? watchedSeat.height : rows.height
        readonly property real needed: 8 + opponents.height + 10 + 4 + 10 + lower + 10 + 4
        readonly property real fit: needed > area.height ? area.height / needed : 1
        readonly property real free: area.height / fit - needed + 8
        // The lower space takes half of what is free, 4 to 60; the upper the rest.
        readonly property real below: Math.max(4, Math.min(60, free / 2))
        readonly property real above: Math.max(4, free - below)

        width: area.width / fit
        height: area.height / fit
        scale: fit
        transformOrigin: Item.TopLeft

        Row {
            id: opponents
            objectName: "opponents"
            x: 0
            y: 8
            width: content.width
            spacing: 8

            Repeater {
                model: 3
                delegate: ThirteenSeat {
                    required property int index
                    readonly property int seat: index + 1
                    objectName: "seat" + seat
                    width: (opponents.width - 2 * opponents.spacing) / 3
                    info: area.seats.length > seat ? area.seats[seat] : ({})
                    cardWidth: area.opponentCard
                    store: area.store
                }
            }
        }

        ThirteenSeat {
            id: watchedSeat
            objectName: "seat0"
            visible: area.watched
            width: content.width
            y: opponents.y + opponents.height + 10 + content.above + 10
            info: area.seats.length > 0 ? area.seats[0] : ({})
            cardWidth: area.watchedCard
            store: area.store
        }

        ThirteenRows {
            id: rows
            objectName: "personRows"
            visible: !area.watched
            x: 8
            y: opponents.y + opponents.height + 10 + content.above + 10
            width: content.width - 16
            model: area.model
            cardWidth: area.rowCard
            store: area.store
        }
    }
}
