import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// The board of a solitaire table: the outlines of the piles, then every card
// where the session's layout puts it. A card with a source takes taps (the
// session plays its move) and drags of at least 8 points (the cards of its
// group follow the pointer; letting go drops the group where the grabbed
// card's centre lies). Cards without a source let taps through to what lies
// under them, so a tap on the stock reaches the stock outline. Cards glide to
// their new places and turn over when they come face up.
//
// The keyboard: each pile is an accessible item named as a screen reader
// says it; the one under the session's cursor holds the focus. The arrow
// keys move the cursor, Space or Return picks up and puts down, Escape puts
// back. The cursor's ring shows while the board has the focus and the
// keyboard was used last; the cards picked up rise and glow. What a key does
// is said through a live text (and the focused pile's description).
FocusScope {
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

    // Keys act only while this is true (no dialog or sheet over the board).
    property bool keysEnabled: true
    // The keyboard was used last (a key on the board, or the focus coming back to it).
    property bool keyboardActive: false
    readonly property bool showCursor: activeFocus && keyboardActive
    readonly property var pileList: session ? session.piles : []
    readonly property var held: session ? session.heldIDs : []
    readonly property real lift: 0.08 * ch
    // The words said last; set to "" and back so the same words are said again.
    property string spokenText: ""
    property bool focusedBefore: false
    property bool pointerDown: false

    activeFocusOnTab: true
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Cards on the table")

    function announce(text) {
        spokenText = ""
        spokenText = text
    }
    // A press of the pointer on the board: the ring goes until the next key.
    function pointerUsed() {
        keyboardActive = false
        pointerDown = true
        forceActiveFocus(Qt.MouseFocusReason)
        pointerDown = false
    }
    function focusCursorPile() {
        const pile = session ? pileRepeater.itemAt(session.cursorPile) : null
        if (pile) pile.focus = true
    }

    onActiveFocusChanged: {
        if (!activeFocus) return
        if (focusedBefore && !pointerDown) keyboardActive = true
        focusedBefore = true
    }
    Connections {
        target: board.session
        function onCursorChanged() { board.focusCursorPile() }
        function onSpokenCountChanged() { board.announce(board.session.spoken) }
    }

    Keys.onPressed: event => {
        if (!session || !keysEnabled || event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return
        let handled = true
        switch (event.key) {
        case Qt.Key_Left: session.moveCursor("left"); break
        case Qt.Key_Right: session.moveCursor("right"); break
        case Qt.Key_Up: session.moveCursor("up"); break
        case Qt.Key_Down: session.moveCursor("down"); break
        case Qt.Key_Space:
        case Qt.Key_Return:
        case Qt.Key_Enter: session.pressCursor(); break
        case Qt.Key_Escape: handled = session.putBack(); break
        default: handled = false
        }
        if (handled) {
            keyboardActive = true
            event.accepted = true
        }
    }

    // Presses on the bare felt.
    MouseArea {
        anchors.fill: parent
        z: -1
        onPressed: board.pointerUsed()
    }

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
                onPressed: board.pointerUsed()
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
            readonly property bool held: board.held.indexOf(cardId) >= 0
            // The place's centre as numbers: the session hands over new places
            // whenever anything changes (the clock of seconds too), and only a
            // place that moved may reach the gliding x and y below (a glide
            // started on the same place draws the board again).
            readonly property real placeX: place.x || 0
            readonly property real placeY: place.y || 0

            objectName: "card-" + cardId
            width: board.cw
            height: board.ch
            x: placeX - board.cw / 2 + (dragging ? board.dragX : 0)
            y: placeY - board.ch / 2 + (dragging ? board.dragY : 0) - (held ? board.lift : 0)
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
                highlighted: cardItem.held || board.hinted.indexOf(cardItem.cardId) >= 0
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
                    board.pointerUsed()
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

    // The piles as the keyboard and a screen reader meet them.
    Repeater {
        id: pileRepeater
        model: board.pileList.length
        delegate: Item {
            id: pileItem
            required property int index
            readonly property var pile: board.pileList[index] || ({})
            objectName: "pile-" + (pile.id || "")
            x: pile.x || 0
            y: pile.y || 0
            width: pile.width || 0
            height: pile.height || 0
            Component.onCompleted: if (board.session && board.session.cursorPile === index) focus = true

            Accessible.role: Accessible.List
            Accessible.name: activeFocus && board.session ? board.session.cursorText : (pile.name || "")
            Accessible.description: activeFocus ? board.spokenText : ""
            Accessible.focusable: true
            Accessible.onPressAction: {
                board.session.cursorToPile(index)
                board.session.pressCursor()
            }
        }
    }

    // The keyboard cursor: a ring around the card under it and the cards on it.
    Item {
        id: ring
        objectName: "cursorRing"
        readonly property var box: board.session ? board.session.cursorRect : ({})
        readonly property real pad: Math.max(3, 0.05 * board.cw)
        visible: board.showCursor && !!board.session && !board.session.watching
        x: (box.x || 0) - pad
        y: (box.y || 0) - pad - (board.held.length > 0 && board.held.indexOf(board.session.cursorCard) >= 0 ? board.lift : 0)
        width: (box.width || 0) + 2 * pad
        height: (box.height || 0) + 2 * pad
        z: 15000
        Behavior on x { enabled: ring.visible; NumberAnimation { duration: 110; easing.type: Easing.OutCubic } }
        Behavior on y { enabled: ring.visible; NumberAnimation { duration: 110; easing.type: Easing.OutCubic } }
        Behavior on height { enabled: ring.visible; NumberAnimation { duration: 110; easing.type: Easing.OutCubic } }

        // A dark edge keeps the gold line clear on a light felt and on white card faces.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -1
            radius: 0.11 * board.cw + ring.pad + 1
            color: "transparent"
            border.width: 4.5
            border.color: Qt.rgba(0, 0, 0, 0.45)
        }
        Rectangle {
            id: goldRing
            anchors.fill: parent
            radius: 0.11 * board.cw + ring.pad
            color: "transparent"
            border.width: 2.5
            border.color: ZVPalette.goldLight
            layer.enabled: ring.visible
            layer.effect: Glow { radius: 6; samples: 13; color: ZVPalette.gold; spread: 0.3 }
        }
    }

    // What the last key did, for a screen reader: a live text that is never drawn.
    Text {
        objectName: "spokenLine"
        width: 1
        height: 1
        clip: true
        color: "transparent"
        text: board.spokenText
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: board.spokenText
    }
}
