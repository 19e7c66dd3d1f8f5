import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// A card table this device hosts for people nearby: its lobby until the
// game starts, then the game's own table over the host's session. Everything
// shown is read from the host; every control calls one of its operations.
//   CardHostScreen { host: rootView.session; game: rootView.game }
Item {
    id: screen
    objectName: "cardHostScreen"

    property QtObject host: null
    property string game: ""
    signal exitRequested()

    readonly property bool playing: host !== null && host.session !== null
    readonly property var tables: ({
        bigTwo: "qrc:/ZanvikCards/BigTwo/BigTwoTable.qml",
        douDizhu: "qrc:/ZanvikCards/DouDizhu/DouDizhuTable.qml",
        blackjack: "qrc:/ZanvikCards/TwentyOne/BlackjackTable.qml"
    })

    function cancel() {
        if (host)
            host.close()
        exitRequested()
    }

    // The game's own table, made with the host's session once it runs.
    Loader {
        id: gameView
        objectName: "hostedGame"
        anchors.fill: parent
        onLoaded: item.exitRequested.connect(screen.cancel)
    }
    function showGame() {
        if (playing && gameView.source == "" && tables[game])
            gameView.setSource(tables[game], { session: host.session })
    }
    onPlayingChanged: showGame()
    Component.onCompleted: showGame()

    LobbyPage {
        id: lobby
        objectName: "cardHostLobby"
        anchors.fill: parent
        visible: !screen.playing

        // Redrawn from the host on every change of its lobby.
        property var slots: []
        readonly property var symbols: ({ host: "crown.fill", guest: "person.fill", bot: "cpu", open: "person.badge.plus" })
        function reload() { slots = screen.host ? lobbyViews.cardSlots(screen.host) : [] }
        Connections {
            target: screen.host
            ignoreUnknownSignals: true
            function onSlotsChanged() { lobby.reload() }
        }
        Component.onCompleted: {
            reload()
            if (screen.host && !screen.playing)
                screen.host.announceLobby()
        }

        LobbyBackButton {
            objectName: "cancelButton"
            label: qsTr("Cancel")
            onClicked: screen.cancel()
        }
        GoldText {
            text: qsTr("Host a Table")
            size: 32
            weight: Font.Black
        }
        Text {
            objectName: "gameLine"
            text: screen.host ? lobbyViews.cardHostGame(screen.host) : ""
            color: ZVPalette.gold
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        Text {
            width: lobby.columnWidth
            wrapMode: Text.WordWrap
            text: qsTr("People nearby see this table under Tables nearby in the Card Room, on the same network. Empty seats go to computer players when you start, and people who arrive later can sit in for one, or watch.")
            color: Qt.rgba(1, 1, 1, 0.75)
            font.pixelSize: 15
        }
        Text {
            objectName: "hostWarning"
            visible: screen.host !== null && screen.host.warning !== ""
            width: lobby.columnWidth
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: screen.host ? screen.host.warning : ""
            color: Qt.rgba(0.94, 0.40, 0.36, 1)
            font.pixelSize: 14
        }
        Column {
            width: lobby.columnWidth
            spacing: 8
            Repeater {
                model: lobby.slots
                delegate: WoodPanel {
                    id: seatRow
                    required property var modelData
                    required property int index
                    objectName: "seat" + index
                    width: lobby.columnWidth
                    height: 64
                    cornerRadius: 14
                    stroke: modelData.kind === "open" ? Qt.rgba(1, 1, 1, 0.10)
                                                      : Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.30)
                    RowLayout {
                        x: 12
                        y: 12
                        width: seatRow.width - 24
                        height: seatRow.height - 24
                        spacing: 12
                        KitSymbol {
                            Layout.preferredWidth: 26
                            Layout.preferredHeight: 22
                            name: lobby.symbols[seatRow.modelData.kind]
                            color: seatRow.modelData.kind === "open" ? Qt.rgba(1, 1, 1, 0.4) : ZVPalette.gold
                        }
                        Column {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                text: seatRow.modelData.label
                                color: Qt.rgba(1, 1, 1, 0.55)
                                font.pixelSize: 12
                            }
                            Text {
                                width: parent.width
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: seatRow.modelData.name
                                color: seatRow.modelData.kind === "open" ? Qt.rgba(1, 1, 1, 0.55) : "white"
                                font.pixelSize: 17
                                font.weight: Font.DemiBold
                            }
                        }
                        // Moving a guest or computer player one seat up or down.
                        Row {
                            visible: seatRow.index > 0
                            spacing: 4
                            ToolButton {
                                objectName: "moveUp"
                                text: "▲"
                                enabled: seatRow.index > 1
                                onClicked: screen.host.swapSeats(seatRow.index, seatRow.index - 1)
                            }
                            ToolButton {
                                objectName: "moveDown"
                                text: "▼"
                                enabled: seatRow.index < lobby.slots.length - 1
                                onClicked: screen.host.swapSeats(seatRow.index, seatRow.index + 1)
                            }
                        }
                        AbstractButton {
                            objectName: "removeButton"
                            visible: seatRow.modelData.kind === "guest" || seatRow.modelData.kind === "bot"
                            implicitWidth: 26
                            implicitHeight: 26
                            Accessible.name: qsTr("Remove")
                            contentItem: KitSymbol {
                                name: "xmark.circle.fill"
                                color: seatRow.modelData.kind === "guest" ? Qt.rgba(0.94, 0.40, 0.36, 0.8) : Qt.rgba(1, 1, 1, 0.6)
                            }
                            onClicked: seatRow.modelData.kind === "guest" ? screen.host.removeGuest(seatRow.index)
                                                                          : screen.host.openBotSeat(seatRow.index)
                        }
                        AbstractButton {
                            objectName: "addComputerButton"
                            visible: seatRow.modelData.kind === "open"
                            implicitWidth: addLabel.implicitWidth + 20
                            implicitHeight: addLabel.implicitHeight + 12
                            background: Rectangle {
                                radius: height / 2
                                color: "transparent"
                                border.color: Qt.rgba(1, 1, 1, 0.5)
                                border.width: 1
                            }
                            contentItem: Text {
                                id: addLabel
                                text: "+ " + qsTr("Add computer")
                                color: "white"
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                            onClicked: screen.host.fillSeatWithBot(seatRow.index)
                        }
                    }
                }
            }
        }
        PrimaryButton {
            objectName: "startButton"
            width: lobby.columnWidth
            implicitHeight: 46
            kind: PrimaryButton.Kind.Gold
            text: qsTr("Start Game")
            onClicked: screen.host.start()
        }
        Text {
            text: qsTr("Empty seats get computer players when you start.")
            color: Qt.rgba(1, 1, 1, 0.55)
            font.pixelSize: 12
        }
    }
}
