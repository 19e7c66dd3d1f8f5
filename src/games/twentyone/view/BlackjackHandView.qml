import QtQuick
import ZanvikCards.Kit

// One hand of a seat: its cards overlapping by half a card (an outline of a
// card while none shows), the doubled or surrendered tag at the top-right
// corner, the total and, once settled, the result. A screen reader reads a
// list named for whose hand it is, described by its total and result, of
// cards named in full.
Column {
    id: root

    // {cards, active, tag, total, totalKind, result, resultTone} from the table model.
    property var hand: ({})
    property real cardWidth: 36
    property QtObject store: null
    // Whose hand it is: empty for the person's own.
    property string owner: ""

    readonly property var cards: hand.cards || []

    Accessible.role: Accessible.List
    Accessible.name: owner === "" ? qsTr("Your hand") : qsTr("%1's hand").arg(owner)
    Accessible.description: [hand.total || "", hand.tag || "", hand.result || ""].filter(part => part !== "").join(", ")

    spacing: 3

    Item {
        id: cardsBox
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.cards.length > 0 ? root.cardWidth * (1 + 0.5 * (root.cards.length - 1)) : root.cardWidth
        height: root.cardWidth * 1.4

        Rectangle {
            visible: root.cards.length === 0
            anchors.fill: parent
            radius: 5
            color: "transparent"
            border.color: Qt.rgba(1, 1, 1, 0.2)
            border.width: 1
        }

        Repeater {
            model: root.cards
            delegate: CardView {
                required property var modelData
                required property int index
                x: index * root.cardWidth * 0.5
                width: root.cardWidth
                rank: modelData.rank
                suit: modelData.suit
                highlighted: !!root.hand.active
                store: root.store
                Component.onCompleted: if (index === root.cards.length - 1 && root.cards.length > 2) dealIn.start()
                NumberAnimation on y { id: dealIn; running: false; from: -8; to: 0; duration: 250; easing.type: Easing.OutBack }
            }
        }

        Rectangle {
            objectName: "handTag"
            visible: (root.hand.tag || "") !== ""
            x: parent.width - width / 2 + 6
            y: -height / 2 - 4
            z: 5
            radius: height / 2
            width: tagText.implicitWidth + 8
            height: tagText.implicitHeight + 3
            color: root.hand.tag === "×2" ? ZVPalette.gold : Qt.rgba(1, 1, 1, 0.7)
            Text {
                id: tagText
                anchors.centerIn: parent
                text: root.hand.tag || ""
                textFormat: Text.PlainText
                font.family: "serif"
                font.weight: Font.Black
                font.pixelSize: 8
                color: Qt.rgba(0.2, 0.12, 0.02, 1)
            }
        }
    }

    Rectangle {
        objectName: "handTotal"
        visible: (root.hand.total || "") !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        radius: height / 2
        width: totalText.implicitWidth + 14
        height: totalText.implicitHeight + 4
        color: root.hand.totalKind === "blackjack" ? ZVPalette.gold
             : root.hand.totalKind === "bust" ? Qt.rgba(0.94, 0.40, 0.36, 1) : Qt.rgba(0, 0, 0, 0.6)
        Text {
            id: totalText
            anchors.centerIn: parent
            text: root.hand.total || ""
            textFormat: Text.PlainText
            font.family: "serif"
            font.weight: Font.Black
            font.pixelSize: 11
            color: root.hand.totalKind === "blackjack" ? Qt.rgba(0.2, 0.12, 0.02, 1) : "white"
        }
    }

    Rectangle {
        objectName: "handResult"
        visible: (root.hand.result || "") !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        radius: height / 2
        width: resultText.implicitWidth + 14
        height: resultText.implicitHeight + 4
        color: {
            switch (root.hand.resultTone) {
            case "blackjack": return ZVPalette.gold
            case "win": return Qt.rgba(0.30, 0.82, 0.52, 1)
            case "lose":
            case "bust": return Qt.rgba(0.94, 0.40, 0.36, 1)
            default: return Qt.rgba(1, 1, 1, 0.85)
            }
        }
        Text {
            id: resultText
            anchors.centerIn: parent
            text: root.hand.result || ""
            textFormat: Text.PlainText
            font.family: "serif"
            font.weight: Font.Black
            font.pixelSize: 10
            color: Qt.rgba(0.12, 0.08, 0.02, 1)
        }
    }
}
