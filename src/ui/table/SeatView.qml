import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table

// One seat of the poker table, drawn from its look in the scene state: the
// avatar with its turn mark and the dealer button, and the name box with
// the name, the chip line and a badge ("WINNER" or the last action) on its
// lower edge; another seat's cards fanned above the avatar, the local
// player's cards in a row beside the plate on its right with the hand name
// under them. The seat box is the plate's width (1.6 u, at least 80
// points) and H high; the stage centres it on the seat's point. Every
// length follows the seat measures of the scene geometry
// (TableSceneLayout.seatBox), which the table's layout keeps clear of the
// board, the bets and the other seats. Takes no input.
Item {
    id: root

    property var look: ({})
    property real unit: 92
    property real receivedAt: 0
    property bool clockFrozen: false
    // What this view draws: "all", only the "cards", or only the "plate"
    // (avatar and name box). A crowded table draws every seat's cards
    // first and the plates over them, so no fan hides a neighbour's name.
    property string part: "all"

    readonly property real u: unit
    readonly property bool isMe: !!look.isMe
    readonly property var box: TableSceneLayout.seatBox(u, isMe, Math.max((look.cards || []).length, 2))
    readonly property real seatHeight: (look.height || 0.66) * u
    readonly property real cardW: (look.cardWidth || 0.44) * u
    readonly property real fanW: cardW * (look.fanScale || 1)
    readonly property real reach: (look.reach || 0.16) * u
    readonly property var cards: look.cards || []

    width: box.plateWidth
    height: seatHeight
    opacity: look.opacity === undefined ? 1 : look.opacity
    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

    // ---- Cards: another seat's lower edge lies `reach` below the top of
    // the seat box; the local player's row stands beside the plate, its
    // top on the avatar's, the hand name under it.
    Item {
        id: cardsLayer
        objectName: "cards"
        visible: root.part !== "plate"
        readonly property real rowHeight: root.isMe ? 1.42 * root.fanW : 1.4 * root.cardW
        x: root.isMe ? root.width + root.box.localCardsGap : (root.width - width) / 2
        y: root.isMe ? 0 : root.reach - height
        width: fan.width
        height: rowHeight

        // The local player's hand name under the cards.
        Rectangle {
            id: handLabel
            objectName: "handName"
            readonly property bool shown: root.isMe && (root.look.handName || "") !== ""
            // The last name shown, kept while the label fades out.
            property string held: ""
            readonly property string current: root.look.handName || ""
            onCurrentChanged: if (current !== "") held = current
            Component.onCompleted: held = current
            visible: root.isMe && opacity > 0
            opacity: shown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 250 } }
            x: 0
            y: cardsLayer.rowHeight + (root.box.handNameGap || 0)
            width: Math.min(handText.implicitWidth + 20, root.box.handNameMaxWidth || 0)
            height: root.box.handNameHeight || 0
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.55)
            border.width: 1
            border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.35)
            Text {
                id: handText
                anchors.centerIn: parent
                width: parent.width - 20
                height: parent.height - 6
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: handLabel.held
                textFormat: Text.PlainText
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(Math.floor(0.55 * font.pixelSize), 9)
                font.family: "Noto Serif"
                font.bold: true
                font.pixelSize: Math.max(0.19 * root.u, 11)
                color: root.look.folded ? Qt.rgba(1, 1, 1, 0.6) : ZVPalette.goldLight
            }
        }

        // The row of cards, arriving from above while turning face-on and
        // leaving by fading out.
        Item {
            id: fan
            objectName: "fan"
            // Identity of the hand on show: a new one plays the entrance.
            readonly property string key: root.look.cardsShown
                                          ? root.cards.map(c => c.faceDown ? "b" : c.rank + "." + c.suit).join(",") : ""
            // The cards and their fan, kept while they fade out.
            property var held: []
            property var heldLook: ({})
            readonly property var list: key !== "" ? root.cards : held
            readonly property var fanLook: key !== "" ? root.look : heldLook
            readonly property int n: list.length
            readonly property real w: root.isMe ? root.fanW : root.cardW
            readonly property real step: w * (1 - (fanLook.overlap || 0))
            width: n > 0 ? w + (n - 1) * step : w
            height: cardsLayer.rowHeight

            property real flip: 0
            property real drop: 0
            function take() {
                if (key !== "") {
                    leaving.stop()
                    held = root.cards
                    heldLook = root.look
                    opacity = 1
                    entrance.restart()
                } else if (held.length > 0) {
                    leaving.restart()
                }
            }
            onKeyChanged: take()
            Component.onCompleted: if (key !== "") { held = root.cards; heldLook = root.look }
            SequentialAnimation {
                id: entrance
                PropertyAction { target: fan; property: "flip"; value: 90 }
                PropertyAction { target: fan; property: "drop"; value: -30 }
                ParallelAnimation {
                    NumberAnimation { target: fan; property: "flip"; to: 0; duration: 320; easing.type: Easing.OutQuad }
                    NumberAnimation { target: fan; property: "drop"; to: 0; duration: 320; easing.type: Easing.OutQuad }
                }
            }
            SequentialAnimation {
                id: leaving
                NumberAnimation { target: fan; property: "opacity"; to: 0; duration: 300; easing.type: Easing.InOutQuad }
                ScriptAction { script: { fan.held = []; fan.heldLook = ({}); fan.opacity = 1 } }
            }
            transform: Translate { y: fan.drop }

            FlipIn {
                anchors.fill: parent
                angle: fan.flip
                Repeater {
                    model: fan.n
                    CardView {
                        required property int index
                        readonly property var card: fan.list[index] || ({})
                        readonly property real centred: index - (fan.n - 1) / 2
                        x: index * fan.step
                        y: (fan.height - height) / 2 + (card.offset || 0) * fan.w
                        width: fan.w
                        rank: card.rank || 14
                        suit: card.suit || 0
                        faceDown: !!card.faceDown
                        hasCard: !card.faceDown
                        highlighted: !!card.highlighted
                        dimmed: !!card.dimmed
                        // The plates' copy of a seat's cards is never shown.
                        Accessible.ignored: !visible
                        transformOrigin: Item.Bottom
                        rotation: (fan.fanLook.tilt || 0) * centred
                    }
                }
            }
        }
    }

    // ---- The name box, 0.58 H below the top, as wide as its name and
    // chips need within the seat box, and the avatar over it.
    Item {
        id: nameBox
        objectName: "nameBox"
        visible: root.part !== "cards"
        readonly property real padX: 0.14 * root.u
        readonly property color border: root.look.isTurn ? ZVPalette.gold
                                         : root.look.isWinner ? ZVPalette.good : Qt.rgba(1, 1, 1, 0.14)
        readonly property real borderWidth: root.look.isTurn || root.look.isWinner ? 1.6 : 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.58 * root.seatHeight
        width: Math.min(root.width, Math.max(1.15 * root.u, nameText.implicitWidth + 2 * padX,
                                             chipLine.implicitWidth + 2 * padX))
        height: 0.56 * root.seatHeight + root.box.nameLine + root.box.chipLine + root.box.nameBoxPadBelow

        // The shadow: black at 0.55, soft, a little down.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 0.03 * root.u
            anchors.bottomMargin: -0.03 * root.u - 0.03 * root.u
            anchors.leftMargin: -0.03 * root.u
            anchors.rightMargin: -0.03 * root.u
            radius: 0.25 * root.u
            color: Qt.rgba(0, 0, 0, 0.3)
        }
        Rectangle {
            anchors.fill: parent
            radius: 0.22 * root.u
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0.16, 0.16, 0.16, 1) }
                GradientStop { position: 1; color: Qt.rgba(0.06, 0.06, 0.06, 1) }
            }
            border.width: nameBox.borderWidth
            border.color: nameBox.border
            Behavior on border.color { ColorAnimation { duration: 250; easing.type: Easing.InOutQuad } }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.56 * root.seatHeight
            Text {
                id: nameText
                anchors.horizontalCenter: parent.horizontalCenter
                width: nameBox.width - 2 * nameBox.padX
                height: root.box.nameLine
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.look.name || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(Math.floor(0.7 * font.pixelSize), 10)
                font.family: "Noto Serif"
                font.weight: Font.DemiBold
                font.pixelSize: Math.max(0.185 * root.u, 11)
                color: Qt.rgba(1, 1, 1, 0.92)
            }
            Item {
                id: chipLine
                objectName: "chipLine"
                readonly property string kind: root.look.chipLine || "stack"
                readonly property string words: kind === "out" ? qsTr("Out")
                                              : kind === "place" ? (root.look.place || "")
                                              : kind === "allIn" ? qsTr("ALL IN") : ""
                readonly property color tint: kind === "out" || kind === "place" ? Qt.rgba(1, 1, 1, 0.55)
                                            : kind === "allIn" ? ZVPalette.bad : ZVPalette.gold
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: kind === "stack" ? count.implicitWidth : wordsText.implicitWidth
                width: Math.min(implicitWidth, nameBox.width - 2 * nameBox.padX)
                height: root.box.chipLine
                Text {
                    id: wordsText
                    visible: chipLine.kind !== "stack"
                    anchors.centerIn: parent
                    width: chipLine.width
                    horizontalAlignment: Text.AlignHCenter
                    text: chipLine.words
                    textFormat: Text.PlainText
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    font: count.font
                    color: chipLine.tint
                }
                CountingText {
                    id: count
                    visible: chipLine.kind === "stack"
                    anchors.centerIn: parent
                    value: root.look.stack || 0
                    animate: !!root.look.isWinner
                    delay: 0.55
                    duration: 0.9
                    width: chipLine.width
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: Math.max(0.21 * root.u, 12)
                    color: chipLine.tint
                }
            }
        }

        // The badge: its bottom edge 0.14 u below the box's.
        Item {
            id: badge
            objectName: "badge"
            readonly property string kind: root.look.badge || "none"
            readonly property bool shown: kind !== "none"
            property string heldKind: "none"
            property string heldText: ""
            // The last badge stays while it fades; a new action (a call
            // after a call) or a new language words it again.
            readonly property string lookText: root.look.badgeText || ""
            readonly property string winnerText: qsTr("WINNER")
            onKindChanged: hold()
            onLookTextChanged: hold()
            onWinnerTextChanged: hold()
            Component.onCompleted: hold()
            function hold() {
                if (kind === "none") return
                heldKind = kind
                heldText = kind === "winner" ? winnerText : lookText
            }
            readonly property color fill: heldKind === "fold" ? ZVPalette.bad
                                        : heldKind === "allIn" ? (typeof theme !== "undefined" ? theme.maroon : "#80172a")
                                        : heldKind === "check" ? Qt.rgba(0.35, 0.35, 0.35, 1) : ZVPalette.good
            readonly property color ink: heldKind === "winner" ? Qt.rgba(0.25, 0.16, 0.02, 1)
                                       : heldKind === "fold" || heldKind === "allIn" ? "white" : "black"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height + 0.14 * root.u - height
            width: badgeText.implicitWidth + (heldKind === "winner" ? 16 : 14)
            height: root.box.badgeHeight
            opacity: shown ? 1 : 0
            scale: shown ? 1 : 0.00001
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
            Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: badge.heldKind === "winner" ? -2 : 1
                anchors.bottomMargin: badge.heldKind === "winner" ? -2 : -1
                anchors.leftMargin: badge.heldKind === "winner" ? -2 : 0
                anchors.rightMargin: badge.heldKind === "winner" ? -2 : 0
                radius: height / 2
                color: badge.heldKind === "winner" ? Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.45)
                                                   : Qt.rgba(0, 0, 0, 0.35)
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                visible: badge.heldKind !== "winner"
                color: badge.fill
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                visible: badge.heldKind === "winner"
                gradient: Gradient {
                    GradientStop { position: 0; color: ZVPalette.goldLight }
                    GradientStop { position: 0.5; color: ZVPalette.gold }
                    GradientStop { position: 1; color: ZVPalette.goldDeep }
                }
            }
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: badge.heldText
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: Math.max(0.14 * root.u, 9)
                font.letterSpacing: badge.heldKind === "winner" ? 0.6 : 0.4
                color: badge.ink
            }
        }
    }

    SeatAvatar {
        id: avatar
        visible: root.part !== "cards"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: root.seatHeight
        height: width
        look: root.look
        unit: root.u
        receivedAt: root.receivedAt
        clockFrozen: root.clockFrozen
    }
}
