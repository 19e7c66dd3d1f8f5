import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Rooms

// A saved game that can be taken up again: what was saved and when, the
// people whose seats a hosted table keeps, and Resume and Discard. A save
// that cannot be resumed (`refused`) says so instead and offers New Game.
//   SavedGameCard { accent: …; gameTitle: "Big Two"; summary: …; savedAt: …;
//                   hosted: false; keptSeats: {"1": "Ana"}; onResumeRequested: …; onDiscardRequested: … }
Item {
    id: card

    property color accent: "white"
    property string gameTitle: ""
    property string summary: ""
    property real savedAt: 0
    property bool hosted: false
    // Seat number (as text) → name of each seat the table keeps for a person.
    property var keptSeats: ({})
    // Whether Resume can take the game up now.
    property bool resumeLive: true
    // The save could not be read as a game (it was kept aside).
    property bool refused: false

    readonly property var keptNames: RoomCatalog.keptSeatNames(keptSeats || {})
    readonly property alias resumeButton: resumeButton
    readonly property alias discardButton: discardButton
    readonly property alias newGameButton: newGameButton

    signal resumeRequested()
    signal newGameRequested()
    signal discardRequested()

    implicitWidth: 300
    implicitHeight: stack.implicitHeight + 28

    WoodPanel {
        anchors.fill: parent
        cornerRadius: 16
        stroke: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.5)
    }

    Column {
        id: stack
        x: 14
        y: 14
        width: card.width - 28
        spacing: 10

        Row {
            width: parent.width
            spacing: 14
            RoomBadge {
                id: badge
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                accent: card.accent
                symbol: card.refused ? "exclamationmark.triangle" : "arrow.uturn.forward"
                symbolSize: 18
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - badge.width - parent.spacing
                spacing: 3
                Text {
                    objectName: "savedTitle"
                    width: parent.width
                    text: card.refused ? card.gameTitle : qsTr("Resume %1").arg(card.gameTitle)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: 16
                    color: "white"
                }
                Text {
                    objectName: "refusedNote"
                    width: parent.width
                    visible: card.refused
                    text: qsTr("This saved game could not be read. It was kept aside.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: Qt.rgba(1, 1, 1, 0.85)
                }
                Text {
                    objectName: "savedSubtitle"
                    width: parent.width
                    visible: !card.refused
                    text: RoomCatalog.languageCode ? RoomCatalog.savedSubtitle(card.summary, card.savedAt) : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
                Text {
                    objectName: "keptSeats"
                    width: parent.width
                    visible: !card.refused && card.hosted && card.keptNames.length > 0
                    text: qsTr("Their seats are kept: %1").arg(card.keptNames.join(", "))
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: Qt.rgba(1, 1, 1, 0.55)
                }
            }
        }

        Row {
            width: parent.width
            spacing: 10
            PrimaryButton {
                id: newGameButton
                objectName: "newGameButton"
                visible: card.refused
                Accessible.ignored: !visible
                width: parent.width - discardButton.width - parent.spacing
                height: 38
                kind: PrimaryButton.Kind.Gold
                text: qsTr("New Game")
                font.pixelSize: 14
                font.weight: Font.Bold
                opacity: down ? 0.88 : 1
                onClicked: card.newGameRequested()
            }
            PrimaryButton {
                id: resumeButton
                objectName: "resumeButton"
                visible: !card.refused
                width: parent.width - discardButton.width - parent.spacing
                height: 38
                kind: PrimaryButton.Kind.Gold
                text: qsTr("Resume")
                font.pixelSize: 14
                font.weight: Font.Bold
                enabled: card.resumeLive
                opacity: (card.resumeLive ? 1 : 0.45) * (down ? 0.88 : 1)
                onClicked: card.resumeRequested()
            }
            PrimaryButton {
                id: discardButton
                objectName: "discardButton"
                width: Math.max(90, implicitWidth)
                height: 38
                kind: PrimaryButton.Kind.Quiet
                text: qsTr("Discard")
                font.pixelSize: 14
                font.weight: Font.Bold
                onClicked: card.discardRequested()
            }
        }
    }
}
