import QtQuick
import ZanvikCards.Kit

// The board of a solitaire table: the outlines of the piles, then every card
// where the session's layout puts it. A card with a source takes taps (the
// session plays its move) and drags of at least 8 points (the cards of its
// group follow the pointer; letting go drops the group where the grabbed
// card's centre lies). Cards without a source let taps through to what lies
// under them, so a tap on the stock reaches the stock outline. Cards glide to
// their new places and turn over when they come face up.
Item {
    id: board

    property QtObject session: null
    property QtObject store: null

    // The drag in progress: the grabbed card, the ids it lifts, the offset.
    property int dragCard: -1
    property var dragIds: []
    property real dragX: 0
    property real dragY: 0

    readonly property var cardList: session ? session.cards : []
    readonly property var outlineList: session ? session.outlines : []
    readonly property var hinted: session ? session.hintIDs : []
    readonly property real cw: session ? session.cardWidth : 60
    readonly property real ch: session ? session.cardHeight : 84

    onWidthChanged: if (session && width > 0) session.boardWidth = width
    onHeightChanged: if (session && height > 0) session.boardHeight = height
    onSessionChanged: {
        if (session && width > 0) session.boardWidth = width
        if (session && height > 0) session.boardHeight = height
    }

    function lifted(id) { return dragCard >= 0 && dragIds.indexOf(id) >= 0 }

    Repeater {
        model: board.outlineList
        delegate: Item {
            required property var modelData
            objectName: "slot-" + modelData.id
            x: modelData.x - board.cw / 2
            y: modelData.y - board.ch / 2
            width: board.cw
            height: board.ch

            Rectangle {
                anchors.fill: parent
                radius: 0.11 * board.cw
                color: Qt.rgba(0, 0, 0, 0.16)
                border.width: 1.2
                border.color: Qt.rgba(1, 1, 1, 0.18)
            }
            KitSymbol {
                visible: modelData.symbol !== ""
                anchors.centerIn: parent
                width: 0.36 * board.cw
                height: width
                name: modelData.symbol
                color: Qt.rgba(1, 1, 1, modelData.isStock ? 0.6 : 0.2)
            }
            Text {
                visible: modelData.symbol === "" && modelData.text !== ""
                anchors.centerIn: parent
                text: modelData.text
                textFormat: Text.PlainText
                font.pixelSize: Math.max(8, 0.5 * board.cw)
                font.bold: true
                color: modelData.red ? Qt.rgba(0.9, 0.2, 0.2, 0.4) : Qt.rgba(1, 1, 1, 0.3)
            }
            MouseArea {
                anchors.fill: parent
                enabled: modelData.isStock
                onClicked: board.session.tapSlot(modelData.id)
            }
        }
    }

    // One delegate per card for the whole deal: the places come sorted by
    // card id and a deal keeps its cards, so a delegate keeps its card.
    Repeater {
        id: cardRepeater
        model: board.cardList.length
        delegate: Item {
            id: cardItem
            required property int index
            readonly property var place: board.cardList[index] || ({})
            readonly property int cardId: place.id !== undefined ? place.id : -1
            readonly property bool dragging: board.lifted(cardId)
            readonly property bool faceUp: !!place.faceUp

            objectName: "card-" + cardId
            width: board.cw
            height: board.ch
            x: (place.x || 0) - board.cw / 2 + (dragging ? board.dragX : 0)
            y: (place.y || 0) - board.ch / 2 + (dragging ? board.dragY : 0)
            z: (place.z || 0) + (dragging ? 10000 : 0)
            visible: !place.hidden

            Behavior on x { enabled: !cardItem.dragging; NumberAnimation { duration: 260; easing.type: Easing.OutCubic } }
            Behavior on y { enabled: !cardItem.dragging; NumberAnimation { duration: 260; easing.type: Easing.OutCubic } }

            // A card that turns over narrows to nothing and opens on its other side.
            transform: Scale {
                id: turn
                origin.x: cardItem.width / 2
                xScale: 1
            }
            property bool shown: false
            Component.onCompleted: shown = true
            onFaceUpChanged: if (shown) turnAnimation.restart()
            NumberAnimation {
                id: turnAnimation
                target: turn
                property: "xScale"
                from: 0
                to: 1
                duration: 220
                easing.type: Easing.OutQuad
            }

            CardView {
                anchors.fill: parent
                rank: cardItem.place.rank || 14
                suit: cardItem.place.suit || 0
                faceDown: !cardItem.faceUp
                highlighted: board.hinted.indexOf(cardItem.cardId) >= 0
                store: board.store
            }

            MouseArea {
                id: grab
                objectName: "grab"
                anchors.fill: parent
                enabled: !!cardItem.place.movable
                preventStealing: true
                property point start
                property bool moved: false
                onPressed: mouse => {
                    start = mapToItem(board, mouse.x, mouse.y)
                    moved = false
                }
                onPositionChanged: mouse => {
                    const at = mapToItem(board, mouse.x, mouse.y)
                    const dx = at.x - start.x
                    const dy = at.y - start.y
                    if (!moved && Math.sqrt(dx * dx + dy * dy) < 8) return
                    if (!moved) {
                        moved = true
                        board.dragIds = board.session.groupOf(cardItem.cardId)
                        board.dragCard = cardItem.cardId
                    }
                    board.dragX = dx
                    board.dragY = dy
                }
                onReleased: mouse => {
                    if (!moved) {
                        board.session.tapCard(cardItem.cardId)
                        return
                    }
                    const dropX = cardItem.place.x + board.dragX
                    const dropY = cardItem.place.y + board.dragY
                    board.dragCard = -1
                    board.dragIds = []
                    board.dragX = 0
                    board.dragY = 0
                    board.session.dropCard(cardItem.cardId, dropX, dropY)
                    moved = false
                }
                onCanceled: {
                    board.dragCard = -1
                    board.dragIds = []
                    moved = false
                }
            }
        }
    }
}
