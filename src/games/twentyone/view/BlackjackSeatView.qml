import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.TwentyOne

// One seat at the table: its hands side by side, the avatar (ringed in gold
// while it acts), the name, the chips it has on the table and, for a person
// still choosing, "choosing a bet". The seat is drawn as a layer of its own
// (with room for the cards' shadows and glow), redrawn when it changes, so
// the rest of the window can change without drawing it again.
Item {
    id: root

    // {name, isMe, acting, stake, choosing, hands} from the table model.
    property var seat: ({})
    property real cardWidth: 36
    property QtObject store: null

    readonly property bool isMe: !!seat.isMe
    readonly property var hands: seat.hands || []

    implicitWidth: seatColumn.implicitWidth
    implicitHeight: seatColumn.implicitHeight

    StillLayer {
        anchors.fill: parent
        margin: Math.max(12, 0.4 * root.cardWidth)

        Column {
            id: seatColumn
            spacing: 5

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                visible: root.hands.length > 0
                Repeater {
                    model: root.hands
                    delegate: BlackjackHandView {
                        required property var modelData
                        anchors.bottom: parent ? parent.bottom : undefined
                        hand: modelData
                        cardWidth: root.cardWidth
                        store: root.store
                        owner: root.isMe ? "" : (root.seat.name || "")
                    }
                }
            }

            AvatarDot {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.seat.name || ""
                isMe: root.isMe
                size: root.isMe ? 34 : 30
                ring: root.seat.acting ? ZVPalette.gold : "transparent"
                store: root.store
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.seat.name || ""
                textFormat: Text.PlainText
                font.family: "serif"
                font.bold: true
                font.pixelSize: 11
                color: "white"
                maximumLineCount: 1
                elide: Text.ElideRight
                width: Math.min(implicitWidth, 120)
                horizontalAlignment: Text.AlignHCenter
            }

            ChipStack {
                anchors.horizontalCenter: parent.horizontalCenter
                amount: root.seat.stake || 0
                size: root.isMe ? 14 : 11
                showAmount: true
                opacity: amount > 0 ? 1 : 0
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !!root.seat.choosing
                text: qsTr("choosing a bet")
                font.weight: Font.DemiBold
                font.pixelSize: 9
                color: Qt.rgba(1, 1, 1, 0.55)
            }
        }
    }
}
