import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table

// The head of every lobby page: the way back at the top left, the gold
// title, the game in gold, what the page is for, and the host's warning in
// coral when there is one. Empty texts take no room.
//   LobbyHeader { width: lobby.columnWidth; title: qsTr("Host a Table"); onBackRequested: … }
Column {
    id: header

    property string backLabel: qsTr("Cancel")
    // The back button's object name, which tests and reference pages look for.
    property string backName: "cancelButton"
    property string title: ""
    property string gameLine: ""
    property string explanation: ""
    property string warning: ""
    readonly property alias backButton: back

    signal backRequested()

    spacing: 14

    LobbyBackButton {
        id: back
        objectName: header.backName
        label: header.backLabel
        onClicked: header.backRequested()
    }
    GoldText {
        objectName: "lobbyTitle"
        width: Math.min(implicitWidth, header.width)
        text: header.title
        size: 32
        weight: Font.Black
    }
    Text {
        objectName: "gameLine"
        visible: text !== ""
        width: header.width
        text: header.gameLine
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: ZVPalette.gold
        font.pixelSize: 17
        font.weight: Font.DemiBold
    }
    Text {
        objectName: "hostSubtitle"
        visible: text !== ""
        width: header.width
        text: header.explanation
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        lineHeight: 1.1
        color: Qt.rgba(1, 1, 1, 0.75)
        font.pixelSize: 15
    }
    Text {
        objectName: "hostWarning"
        visible: text !== ""
        width: header.width
        text: header.warning
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Qt.rgba(0.94, 0.40, 0.36, 1)
        font.pixelSize: 14
    }
}
