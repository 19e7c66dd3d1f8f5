import QtQuick
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// Seat 0's pending cards along the bottom, face up, and at the right the
// Throw away button while a card is to be thrown away this turn. The picked
// card stands 8 points higher than the others and above them, and moves
// there with a short ease-out. The cards stand 6 points apart; from seven
// on (the fourteen cards of Fantasyland) they overlap as the table model's
// spacing says. With no card pending the tray keeps its height.
//
// On the keyboard the tray is one stop while the person may pick: Left and
// Right (Home, End) go from card to card, Space, Return and Enter pick the
// card or drop the pick. A screen reader finds a list of cards, each a
// check box that is checked while picked.
Item {
    id: root

    property QtObject model: null
    property QtObject store: null
    // The table's keyboard is in use (the ring shows on the tray's card then).
    property bool keyboardInUse: false

    readonly property real tw: model ? model.trayCardWidth : 40
    readonly property real gap: model ? model.traySpacing : 6
    readonly property QtObject cards: model ? model.tray : null
    readonly property int count: cards ? cards.count : 0
    readonly property bool myTurn: model ? model.myTurn : false
    readonly property alias throwButton: throwButton
    property int focusIndex: 0
    property bool keyed: false
    readonly property bool ringShown: activeFocus && (keyboardInUse || keyed)

    implicitHeight: Math.max(1.5 * tw, 1.4 * tw + 8)
    height: implicitHeight

    // A stop for the keyboard only while a card can be picked.
    enabled: myTurn && count > 0
    activeFocusOnTab: true
    onActiveFocusChanged: if (!activeFocus) keyed = false
    onCountChanged: focusIndex = Math.max(0, Math.min(focusIndex, count - 1))
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Your hand")

    function moveTo(index) {
        keyed = true
        focusIndex = Math.max(0, Math.min(count - 1, index))
    }
    function pick(index) {
        keyed = true
        if (index >= 0 && index < count)
            model.tapTrayCard(index)
    }
    Keys.onLeftPressed: moveTo(focusIndex - 1)
    Keys.onRightPressed: moveTo(focusIndex + 1)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Home) {
            moveTo(0)
            event.accepted = true
        } else if (event.key === Qt.Key_End) {
            moveTo(count - 1)
            event.accepted = true
        } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                pick(focusIndex)
        }
    }

    Item {
        id: strip
        objectName: "trayCards"
        x: 16
        y: root.height - height
        width: root.count > 0 ? root.tw + (root.count - 1) * (root.tw + root.gap) : root.tw
        height: 1.4 * root.tw

        Repeater {
            id: repeater
            model: root.cards
            delegate: Item {
                id: slot
                required property int index
                required property int rank
                required property int suit
                required property bool picked
                required property string spoken
                readonly property bool focused: root.activeFocus && root.focusIndex === index

                objectName: "trayCard"
                x: index * (root.tw + root.gap)
                y: picked ? -8 : 0
                z: picked ? 200 : (focused ? 150 : index)
                width: root.tw
                height: 1.4 * root.tw
                Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

                Accessible.role: Accessible.CheckBox
                Accessible.name: spoken
                Accessible.checkable: true
                Accessible.checked: picked
                Accessible.focused: focused
                Accessible.onPressAction: root.model.tapTrayCard(index)
                Accessible.onToggleAction: root.model.tapTrayCard(index)

                CardView {
                    anchors.fill: parent
                    rank: slot.rank
                    suit: slot.suit
                    highlighted: slot.picked
                    decorative: true
                    store: root.store
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: root.myTurn ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: {
                        root.focusIndex = slot.index
                        root.model.tapTrayCard(slot.index)
                    }
                }
                FocusRing {
                    shown: slot.focused && root.ringShown
                    radius: 0.11 * root.tw + gap
                }
            }
        }
    }

    PrimaryButton {
        id: throwButton
        objectName: "throwAwayButton"
        visible: root.model ? root.model.throwAwayShown : false
        enabled: root.model ? root.model.throwAwayEnabled : false
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        width: 1.6 * root.tw
        height: 1.4 * root.tw
        leftPadding: 4
        rightPadding: 4
        topPadding: 4
        bottomPadding: 4
        kind: PrimaryButton.Kind.Fold
        opacity: enabled ? 1 : 0.5
        text: qsTr("Throw away")
        onClicked: root.model.throwAway()
        contentItem: Item {
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 2
                KitIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 16
                    height: 16
                    name: "trash"
                    color: throwButton.look.text
                }
                Text {
                    width: parent.width
                    text: throwButton.text
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    font.family: "Noto Serif"
                    font.weight: Font.Bold
                    font.pixelSize: 10
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 7
                    color: throwButton.look.text
                }
            }
        }
    }
}
