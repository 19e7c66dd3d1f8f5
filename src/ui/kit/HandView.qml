import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// The local player's hand: fanned rows of face-up cards (backs with
// `faceDown`, for a hand this device may not see); a tap toggles one card, a
// drag sweeps a run of neighbours into or out of the selection. The
// owner keeps the selection (`selected`, hand-item identifiers) and decides
// which cards are blocked, glow or carry a mark. Keyboard: Tab reaches the
// hand, the arrow keys (Home, End) move the focus ring from card to card,
// Space or Return toggles the card under it.
//
// A screen reader meets a list named for whose hand it is ("Your hand", or
// the `owner`'s), whose cards are check boxes named in full ("Ace of
// spades"), checked while picked; a blocked card says it cannot be played.
// The keyboard's card holds the focus, so a screen reader follows it, and the
// press action on a card picks it as a tap does.
FocusScope {
    id: root

    // Each entry {rank, suit}, in display order.
    property var cards: []
    property var selected: []
    property real availableWidth: width
    property real cardWidth: 60
    // Taps and drags do anything at all; a disabled hand is drawn dimmed.
    property bool interactive: true
    property bool faceDown: false
    property var blocked: function (card) { return false }
    property var glow: function (card) { return false }
    property var mark: function (card) { return false }
    // The settings store for the card drawings; the application's when not set.
    property QtObject store: null
    // Whose hand it is, for a screen reader: empty for the person's own.
    property string owner: ""

    // After a tap that changed the selection and at the end of a drag.
    signal tapped()

    readonly property alias model: hand
    readonly property int count: hand.count
    property int focusIndex: 0

    implicitWidth: availableWidth
    implicitHeight: hand.frameHeight
    width: availableWidth
    height: hand.frameHeight

    activeFocusOnTab: true
    Accessible.role: Accessible.List
    Accessible.name: owner === "" ? qsTr("Your hand") : qsTr("%1's hand").arg(owner)

    // The ring shows while the keyboard moves about the hand, not after a tap.
    property bool keyboardRing: false
    property bool pointerFocus: false
    onActiveFocusChanged: {
        if (activeFocus)
            keyboardRing = !pointerFocus
        pointerFocus = false
    }
    onCountChanged: focusIndex = Math.max(0, Math.min(focusIndex, count - 1))

    // Toggles the card at `index` as a tap on it does, and puts the
    // keyboard's ring on it.
    function pick(index) {
        if (index < 0 || index >= count)
            return
        focusIndex = index
        hand.tapCard(index)
    }
    // Gives the hand the keyboard, with its ring when a key brought it here.
    function takeFocus(byKeyboard) {
        forceActiveFocus(byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
        keyboardRing = byKeyboard
    }
    function moveTo(index) {
        keyboardRing = true
        focusIndex = Math.max(0, Math.min(count - 1, index))
    }

    function flags(predicate) {
        const out = []
        for (let i = 0; i < cards.length; ++i) out.push(!!predicate(cards[i]))
        return out
    }

    HandModel {
        id: hand
        cards: root.cards
        selected: root.selected
        availableWidth: root.availableWidth
        cardWidth: root.cardWidth
        enabled: root.interactive
        blocked: root.flags(root.blocked)
        onSelectedChanged: if (JSON.stringify(root.selected) !== JSON.stringify(selected)) root.selected = selected
        onTapped: root.tapped()
    }
    readonly property var glowFlags: flags(glow)
    readonly property var markFlags: flags(mark)

    Repeater {
        id: repeater
        model: hand.count
        delegate: Item {
            id: slot
            required property int index
            readonly property var card: root.cards[index] || ({ rank: 0, suit: 0 })
            readonly property bool picked: hand.selected.indexOf(hand.ids[index] || "") >= 0
            readonly property var spot: hand.layout[index] || ({ x: 0, y: 0 })
            readonly property bool focused: root.activeFocus && root.focusIndex === index
            // Whether the ring shows on it (as a control's visualFocus).
            readonly property bool visualFocus: focused && root.keyboardRing
            // Cannot be picked now; read as unavailable.
            readonly property bool unavailable: root.interactive && !root.faceDown && !!hand.blocked[index]

            // The keyboard's card holds the focus inside the hand.
            focus: index === root.focusIndex

            objectName: "handCard" + index
            x: spot.x
            y: spot.y - (picked ? hand.lift : 0)
            z: index
            width: root.cardWidth
            height: root.cardWidth * 1.4
            // A quick spring with a small overshoot.
            Behavior on y { NumberAnimation { duration: 220; easing.type: Easing.OutBack; easing.overshoot: 0.7 } }

            Accessible.role: Accessible.CheckBox
            Accessible.name: face.spokenLabel
            Accessible.description: unavailable ? qsTr("Cannot be played") : ""
            Accessible.checkable: true
            Accessible.checked: picked
            Accessible.onPressAction: root.pick(index)
            Accessible.onToggleAction: root.pick(index)

            CardView {
                id: face
                anchors.fill: parent
                rank: slot.card.rank
                suit: slot.card.suit
                store: root.store
                decorative: true
                faceDown: root.faceDown
                highlighted: slot.picked
                dimmed: root.faceDown ? false : root.interactive ? !!hand.blocked[slot.index] : true
            }
            // Glowing gold border.
            Rectangle {
                id: glowEdge
                visible: !!root.glowFlags[slot.index]
                anchors.fill: parent
                radius: root.cardWidth * 0.12
                color: "transparent"
                border.width: 2.5
                border.color: ZVPalette.goldLight
                layer.enabled: visible
                layer.effect: Glow { radius: 6; samples: 13; color: ZVPalette.gold; spread: 0.3 }
            }
            // Gold bar near the bottom edge.
            Rectangle {
                visible: !!root.markFlags[slot.index]
                width: root.cardWidth * 0.5
                height: 2.5
                radius: 1.25
                color: ZVPalette.gold
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 3
            }
        }
    }

    // The keyboard's ring, drawn over the neighbouring cards so the whole
    // outline of the card under it shows.
    Item {
        readonly property Item slot: repeater.count > root.focusIndex ? repeater.itemAt(root.focusIndex) : null
        z: 999
        x: slot ? slot.x : 0
        y: slot ? slot.y : 0
        width: root.cardWidth
        height: root.cardWidth * 1.4
        FocusRing {
            shown: parent.slot !== null && parent.slot.visualFocus
            radius: root.cardWidth * 0.11 + gap
        }
    }

    // One area over the whole frame, empty space included: under 10 points of
    // movement a press is a tap on the card under it, from 10 points on a drag.
    MouseArea {
        id: pointer
        anchors.fill: parent
        z: 1000
        enabled: hand.count > 0
        preventStealing: true
        property point start
        property bool dragging: false
        onPressed: mouse => {
            start = Qt.point(mouse.x, mouse.y)
            dragging = false
            root.keyboardRing = false
            root.pointerFocus = !root.activeFocus
            root.forceActiveFocus(Qt.MouseFocusReason)
        }
        onPositionChanged: mouse => {
            if (!pressed) return
            if (!dragging && Math.hypot(mouse.x - start.x, mouse.y - start.y) >= 10) dragging = true
            if (dragging) hand.dragChanged(start.x, start.y, mouse.x, mouse.y)
        }
        onReleased: mouse => {
            if (dragging) {
                hand.dragEnded()
            } else {
                const i = hand.cardAt(start.x, start.y)
                if (i >= 0) { root.focusIndex = i; hand.tapCard(i) }
            }
            dragging = false
        }
        onCanceled: {
            if (dragging) hand.dragEnded()
            dragging = false
        }
    }

    Keys.onLeftPressed: moveTo(focusIndex - 1)
    Keys.onRightPressed: moveTo(focusIndex + 1)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Home) { moveTo(0); event.accepted = true }
        else if (event.key === Qt.Key_End) { moveTo(count - 1); event.accepted = true }
    }
    Keys.onSpacePressed: { keyboardRing = true; hand.tapCard(focusIndex) }
    Keys.onReturnPressed: { keyboardRing = true; hand.tapCard(focusIndex) }
    Keys.onEnterPressed: { keyboardRing = true; hand.tapCard(focusIndex) }
}
