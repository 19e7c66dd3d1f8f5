import QtQuick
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
        const table = playing && gameView.source == "" ? lobbyViews.tableScreen(game) : ""
        if (table !== "")
            gameView.setSource(table, lobbyViews.tableProperties(game, host.session))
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
        Connections {
            target: ZVLanguage
            function onCodeChanged() { lobby.reload() }
        }
        Component.onCompleted: {
            reload()
            if (screen.host && !screen.playing)
                screen.host.announceLobby()
        }

        LobbyHeader {
            width: lobby.columnWidth
            title: qsTr("Host a Table")
            gameLine: screen.host && ZVLanguage.code ? lobbyViews.cardHostGame(screen.host) : ""
            explanation: qsTr("People nearby see this table under Tables nearby in the Card Room, on the same network. Empty seats go to computer players when you start, and people who arrive later can sit in for one, or watch.")
            warning: screen.host ? screen.host.warning : ""
            onBackRequested: screen.cancel()
        }
        Text {
            objectName: "seatsHeading"
            width: lobby.columnWidth
            text: qsTr("At the table (%1 of %2)").arg(lobby.slots.filter(slot => slot.kind !== "open").length).arg(lobby.slots.length)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        Column {
            width: lobby.columnWidth
            spacing: 8
            Repeater {
                model: lobby.slots
                delegate: LobbySeatRow {
                    id: seatRow
                    required property var modelData
                    required property int index
                    objectName: "seat" + index
                    width: lobby.columnWidth
                    symbol: lobby.symbols[modelData.kind]
                    line: modelData.label
                    name: modelData.name
                    open: modelData.kind === "open"

                    // Moving a guest or computer player one seat up or down.
                    ZVCapsuleButton {
                        objectName: "moveUp"
                        visible: seatRow.index > 0
                        Accessible.ignored: !visible
                        Accessible.description: enabled ? "" : qsTr("Unavailable")
                        symbol: "chevron.up"
                        text: qsTr("Move up")
                        shownText: false
                        enabled: seatRow.index > 1
                        onClicked: screen.host.swapSeats(seatRow.index, seatRow.index - 1)
                    }
                    ZVCapsuleButton {
                        objectName: "moveDown"
                        visible: seatRow.index > 0
                        Accessible.ignored: !visible
                        Accessible.description: enabled ? "" : qsTr("Unavailable")
                        symbol: "chevron.down"
                        text: qsTr("Move down")
                        shownText: false
                        enabled: seatRow.index < lobby.slots.length - 1
                        onClicked: screen.host.swapSeats(seatRow.index, seatRow.index + 1)
                    }
                    ZVCapsuleButton {
                        objectName: "removeButton"
                        visible: seatRow.modelData.kind === "guest" || seatRow.modelData.kind === "bot"
                        Accessible.ignored: !visible
                        symbol: "xmark"
                        symbolColor: seatRow.modelData.kind === "guest" ? Qt.rgba(0.94, 0.40, 0.36, 1) : ZVPalette.goldLight
                        text: qsTr("Remove")
                        shownText: false
                        onClicked: seatRow.modelData.kind === "guest" ? screen.host.removeGuest(seatRow.index)
                                                                      : screen.host.openBotSeat(seatRow.index)
                    }
                    ZVCapsuleButton {
                        objectName: "addComputerButton"
                        visible: seatRow.modelData.kind === "open"
                        Accessible.ignored: !visible
                        symbol: "plus"
                        text: qsTr("Add computer")
                        onClicked: screen.host.fillSeatWithBot(seatRow.index)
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
            width: lobby.columnWidth
            wrapMode: Text.WordWrap
            text: qsTr("Empty seats get computer players when you start.")
            color: Qt.rgba(1, 1, 1, 0.55)
            font.pixelSize: 12
        }
    }
}
