import QtQuick
import ZanvikCards.Kit

// One seat's last play on the felt: the small cards, highlighted while they
// are the play to beat, with the kind's name under a five-card play; or, with
// no cards, the seat's "Pass" when given. A new play fades in and grows from
// 0.6 of its size.
Item {
    id: root

    property var cards: []
    property real cardWidth: 28
    property bool highlight: false
    property string kindName: ""
    property string passText: ""
    property QtObject store: null

    readonly property bool hasPlay: cards.length > 0
    readonly property string playKey: JSON.stringify(cards)

    implicitWidth: hasPlay ? stack.implicitWidth : passLabel.implicitWidth
    implicitHeight: hasPlay ? stack.implicitHeight : passLabel.implicitHeight
    width: implicitWidth
    height: implicitHeight

    onPlayKeyChanged: if (hasPlay) entrance.restart()

    Column {
        id: stack
        visible: root.hasPlay
        anchors.centerIn: parent
        spacing: 2

        MiniCards {
            objectName: "playCards"
            anchors.horizontalCenter: parent.horizontalCenter
            cards: root.cards
            cardWidth: root.cardWidth
            overlap: 0.5
            faceDown: false
            highlight: root.highlight
            store: root.store
        }
        Text {
            objectName: "kindName"
            visible: root.kindName !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.kindName
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Bold
            font.pixelSize: 10
            color: ZVPalette.goldLight
        }
    }

    Text {
        id: passLabel
        objectName: "passLabel"
        visible: !root.hasPlay && root.passText !== ""
        anchors.centerIn: parent
        text: root.passText
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.weight: Font.Bold
        font.pixelSize: 13
        color: Qt.rgba(1, 1, 1, 0.8)
    }

    ParallelAnimation {
        id: entrance
        NumberAnimation { target: stack; property: "opacity"; from: 0; to: 1; duration: 220; easing.type: Easing.OutCubic }
        NumberAnimation { target: stack; property: "scale"; from: 0.6; to: 1; duration: 220; easing.type: Easing.OutBack }
    }
}
