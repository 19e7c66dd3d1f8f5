import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// The entrance of the card house: the name over the evening backdrop, and a
// wooden board with what can be played now. A saved game can be taken up
// again from its own row; the newest replay of a game is one click away.
Item {
    id: root

    // The root view's state and operations.
    property QtObject shell: rootView
    // The saved card games (their `games` list), observed.
    property QtObject saved: savedGames

    readonly property var savedBigTwo: {
        const list = saved ? saved.games : []
        for (let i = 0; i < list.length; ++i)
            if (list[i].kind === "bigTwo" && !list[i].hosted)
                return list[i]
        return null
    }
    // Re-read when the screen is shown again; a replay stored meanwhile is found.
    property string newestReplay: shell ? shell.newestBigTwoReplay() : ""

    Backdrop {
        anchors.fill: parent
        menu: true
        glow: true
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 460)
        spacing: 14

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 120
            Layout.preferredHeight: 120
            source: images.source("AppLogo")
            sourceSize: Qt.size(240, 240)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Zanvik Cards"
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.pixelSize: 46
            font.weight: Font.Black
            color: theme.goldLight
        }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 220
            implicitHeight: 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 0.5; color: theme.gold }
                GradientStop { position: 1.0; color: "transparent" }
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Card games against the computer, with friends nearby, or just to watch.")
            font.family: "Noto Serif"
            font.pixelSize: 16
            color: Qt.rgba(1, 1, 1, 0.8)
        }

        WoodPanel {
            Layout.fillWidth: true
            implicitHeight: board.implicitHeight + 36

            ColumnLayout {
                id: board
                x: 18
                y: 18
                width: parent.width - 36
                spacing: 10

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Big Two")
                    font.family: "Noto Serif"
                    font.pixelSize: 20
                    font.weight: Font.Bold
                    color: theme.goldLight
                }
                Text {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 4
                    wrapMode: Text.WordWrap
                    text: qsTr("Four players shed their cards in singles, pairs, triples and five-card hands. The first to go out wins the round.")
                    font.pixelSize: 13
                    color: Qt.rgba(1, 1, 1, 0.65)
                }
                PrimaryButton {
                    objectName: "playBigTwo"
                    Layout.fillWidth: true
                    text: qsTr("Play Against the Computer")
                    onClicked: root.shell.startCardGameNamed("bigTwo", "quick")
                }
                PrimaryButton {
                    objectName: "resumeBigTwo"
                    Layout.fillWidth: true
                    visible: root.savedBigTwo !== null
                    kind: PrimaryButton.Kind.Call
                    text: root.savedBigTwo ? qsTr("Resume: %1").arg(root.savedBigTwo.summary) : ""
                    onClicked: root.shell.resumeSavedGame("bigTwo")
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    PrimaryButton {
                        objectName: "watchButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        kind: PrimaryButton.Kind.Quiet
                        text: qsTr("Watch")
                        Accessible.name: qsTr("Watch the Computers Play")
                        onClicked: root.shell.sheet = "watch"
                    }
                    PrimaryButton {
                        objectName: "replayButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        kind: PrimaryButton.Kind.Quiet
                        enabled: root.newestReplay !== ""
                        opacity: enabled ? 1 : 0.45
                        text: qsTr("Last Replay")
                        Accessible.name: qsTr("Replay of the last Big Two game")
                        onClicked: root.shell.showStoredReplay(root.newestReplay)
                    }
                }
            }
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("Play money only. No real-money gambling.")
        font.pixelSize: 13
        color: Qt.rgba(1, 1, 1, 0.5)
    }
}
