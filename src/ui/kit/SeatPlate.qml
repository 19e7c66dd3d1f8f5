import QtQuick
import ZanvikCards.Kit

// One seat at a card table: the avatar (with a gold ring on the seat whose
// turn it is, and an optional tag at its corner), the name, an optional
// detail line and, when given, the cards the seat still holds.
//
// The ring fades in when the turn comes and then holds still. A ring that
// pulsed for as long as a turn lasts would redraw the whole window many
// times a second (a software-rendered window redraws all of itself for any
// change), for the whole of a wait that can run to the end of a turn clock;
// a steady ring at full strength marks the turn as plainly and costs one
// short fade.
Item {
    id: root

    property string name: ""
    property bool isMe: false
    // -1 hides the count.
    property int cardsLeft: -1
    property bool isTurn: false
    property string tag: ""
    property color tagColor: ZVPalette.gold
    property string detail: ""
    property real avatar: 48
    property real cardWidth: 18
    property bool showBacks: true
    property QtObject store: null

    property real turnAmount: isTurn ? 1 : 0
    Behavior on turnAmount { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }

    implicitWidth: Math.max(column.implicitWidth, 64)
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: name + (cardsLeft >= 0 ? ", " + qsTr("%n cards", "1 card", cardsLeft) : "")
                     + (isTurn ? ", " + qsTr("their turn") : "")

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 3

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: dot.width
            height: dot.height
            AvatarDot {
                id: dot
                objectName: "avatar"
                name: root.name
                isMe: root.isMe
                size: root.avatar
                store: root.store
                ring: root.turnAmount > 0 ? Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b,
                                                    root.turnAmount) : "transparent"
            }
            Rectangle {
                objectName: "seatTag"
                visible: root.tag !== ""
                x: dot.width - width + 8
                y: -3
                width: tagText.implicitWidth + 10
                height: tagText.implicitHeight + 3
                radius: height / 2
                color: root.tagColor
                Text {
                    id: tagText
                    anchors.centerIn: parent
                    text: root.tag
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: 9
                    color: Qt.rgba(0.2, 0.12, 0.02, 1)
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.name
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Bold
            font.pixelSize: 12
            color: "white"
            elide: Text.ElideRight
            width: Math.min(implicitWidth, 140)
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            visible: root.detail !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.detail
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Medium
            font.pixelSize: 10
            color: Qt.rgba(1, 1, 1, 0.7)
            elide: Text.ElideRight
            width: Math.min(implicitWidth, 140)
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            objectName: "cardCount"
            visible: root.cardsLeft >= 0
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            readonly property int backs: root.showBacks && root.cardsLeft > 0 ? Math.min(root.cardsLeft, 4) : 0
            Item {
                visible: parent.backs > 0
                anchors.verticalCenter: parent.verticalCenter
                width: ((parent.backs - 1) * 0.28 + 1) * root.cardWidth
                height: root.cardWidth * 1.4
                Row {
                    spacing: -0.72 * root.cardWidth
                    Repeater {
                        objectName: "backs"
                        model: parent.parent.parent.backs
                        delegate: CardView {
                            width: root.cardWidth
                            height: root.cardWidth * 1.4
                            hasCard: false
                            faceDown: true
                            decorative: true
                            store: root.store
                        }
                    }
                }
            }
            Text {
                objectName: "countText"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("%1").arg(Number(Math.max(0, root.cardsLeft)).toLocaleString(Qt.locale(), "f", 0))
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 13
                color: root.cardsLeft > 2 ? "white" : ZVPalette.bad
            }
        }
    }
}
