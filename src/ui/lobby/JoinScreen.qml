import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// The guest side of nearby play over a JoinModel: the poker guest lobby and
// table while the model holds a poker lobby, the card guest lobby and table
// while it holds a card lobby, otherwise the list of tables nearby. Given a
// poker lobby and no model, it is that lobby's guest screen alone.
//   JoinScreen { model: rootView.session }
//   JoinScreen { lobby: guestLobby; onExitRequested: leave() }
Item {
    id: screen
    objectName: "joinScreen"

    property QtObject model: null
    signal exitRequested()

    // Back from a table: to the list of tables; without a join model (a
    // lobby handed in by another screen) the way back is the way out.
    function back() {
        if (model)
            model.backToTables()
        else
            exitRequested()
    }

    property QtObject lobby: model ? model.lobby : null
    property QtObject cardLobby: model ? model.cardLobby : null
    readonly property QtObject door: lobby !== null ? lobby : cardLobby
    readonly property bool reconnecting: model ? model.reconnecting : false
    // The poker table or the card game, once the host has dealt.
    readonly property QtObject table: lobby !== null ? lobby.table : (cardLobby !== null ? cardLobby.session : null)

    // A lost connection (a change to lost, not the state found) starts the search.
    property bool wasLost: door !== null && door.lostConnection
    onDoorChanged: wasLost = door !== null && door.lostConnection
    Connections {
        target: screen.door
        function onConnectionChanged() {
            const lost = screen.door.lostConnection
            if (lost && !screen.wasLost && screen.model)
                screen.model.startSearch()
            screen.wasLost = lost
        }
    }

    // ---- The table --------------------------------------------------------------------
    Loader {
        id: tableView
        objectName: "guestTable"
        anchors.fill: parent
        property QtObject shown: null
        onLoaded: item.exitRequested.connect(screen.exitRequested)
    }
    function showTable() {
        if (table === tableView.shown)
            return
        tableView.shown = table
        if (table === null) {
            tableView.source = ""
        } else if (lobby !== null) {
            tableView.setSource("qrc:/ZanvikCards/Poker/PokerTable.qml", { driver: table })
        } else {
            const game = lobbyViews.sessionGame(table)
            const view = lobbyViews.tableScreen(game)
            if (view !== "")
                tableView.setSource(view, lobbyViews.tableProperties(game, table))
        }
    }
    onTableChanged: showTable()
    Component.onCompleted: showTable()

    // The notice over a table that ended for this guest.
    Rectangle {
        anchors.fill: parent
        visible: notice.visible
        color: Qt.rgba(0, 0, 0, 0.45)
        MouseArea { anchors.fill: parent }
    }
    WoodPanel {
        id: notice
        objectName: "endedNotice"
        readonly property string reason: screen.lobby !== null && screen.lobby.table !== null ? screen.lobby.table.endedReason
                                         : (screen.cardLobby !== null && screen.cardLobby.session !== null ? screen.cardLobby.closedReason : "")
        readonly property bool lost: screen.door !== null && screen.door.lostConnection
        visible: screen.table !== null && reason !== ""
        anchors.centerIn: parent
        width: Math.min(440, screen.width - 40)
        height: noticeColumn.implicitHeight + 56
        cornerRadius: 16
        stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.5)
        z: 5
        Column {
            id: noticeColumn
            x: 28
            y: 28
            width: notice.width - 56
            spacing: 14
            // The line under it says it.
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: notice.lost && screen.reconnecting
                running: notice.visible && notice.lost && screen.reconnecting
                Accessible.ignored: true
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: notice.lost && screen.reconnecting ? qsTr("The connection was lost. Looking for the table…")
                      : notice.lost && screen.model !== null && screen.model.gaveUp && screen.cardLobby !== null
                        ? qsTr("The table did not come back.") : notice.reason
                color: "white"
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
            Text {
                visible: notice.lost
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: screen.reconnecting ? qsTr("A computer player keeps your seat for a while. You are put back in it when the table is found.")
                                          : qsTr("If the game is still going, a bot is playing your seat. Find the table again and tap Rejoin to take it back.")
                color: Qt.rgba(1, 1, 1, 0.75)
                font.pixelSize: 13
            }
            PrimaryButton {
                objectName: "findAgainButton"
                visible: notice.lost && !screen.reconnecting
                Accessible.ignored: !visible
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: Math.max(200, implicitContentWidth + 28)
                implicitHeight: 44
                text: qsTr("Find the table again")
                onClicked: screen.back()
            }
            PrimaryButton {
                objectName: "backToMenuButton"
                Accessible.ignored: !visible
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: Math.max(200, implicitContentWidth + 28)
                implicitHeight: 44
                text: qsTr("Back to Menu")
                onClicked: screen.exitRequested()
            }
        }
    }

    // A watcher asks for this guest's seat.
    WoodPanel {
        id: seatAsk
        objectName: "seatPrompt"
        readonly property string asker: screen.cardLobby !== null ? screen.cardLobby.seatPrompt : ""
        visible: screen.table !== null && asker !== "" && !notice.visible
        anchors.centerIn: parent
        width: Math.min(440, screen.width - 40)
        height: askColumn.implicitHeight + 56
        cornerRadius: 16
        stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.5)
        z: 5
        Column {
            id: askColumn
            x: 28
            y: 28
            width: seatAsk.width - 56
            spacing: 14
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: qsTr("%1 would like your seat.").arg(seatAsk.asker)
                color: "white"
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("If you give it up you keep watching, and you can ask for a seat again.")
                color: Qt.rgba(1, 1, 1, 0.75)
                font.pixelSize: 13
            }
            Row {
                spacing: 10
                PrimaryButton {
                    objectName: "keepSeatButton"
                    Accessible.ignored: !visible
                    width: (askColumn.width - 10) / 2
                    implicitHeight: 44
                    kind: PrimaryButton.Kind.Quiet
                    text: qsTr("Keep Playing")
                    onClicked: screen.cardLobby.answerSeatAsk(false)
                }
                PrimaryButton {
                    objectName: "giveSeatButton"
                    Accessible.ignored: !visible
                    width: (askColumn.width - 10) / 2
                    implicitHeight: 44
                    text: qsTr("Give Up the Seat")
                    onClicked: screen.cardLobby.answerSeatAsk(true)
                }
            }
        }
    }
    // A watcher's ways to a seat at a card table, with the answer to its own
    // request; it moves in from the bottom edge while the guest watches.
    WatchDock {
        id: watchPanel
        objectName: "cardWatchPanel"
        readonly property QtObject session: screen.cardLobby !== null ? screen.cardLobby.session : null
        // Read again whenever the table's names, computer seats or watching
        // change, and in a new language (the values are used: bare reads
        // would be compiled away).
        readonly property var watch: {
            const table = session
            const shown = table !== null ? [table.names, table.seatIsBot, table.isWatching, ZVLanguage.code]
                                         : [ZVLanguage.code]
            return shown.length > 0 ? lobbyViews.cardWatch(screen.cardLobby) : ({})
        }
        readonly property bool shown: screen.table !== null && watch.watching === true
        readonly property var askable: watch.askable || []
        notice: screen.cardLobby !== null ? screen.cardLobby.seatNotice : ""
        hasOptions: watch.canSitIn === true || askable.length > 0
        filled: true
        anchors.left: parent.left
        anchors.right: parent.right
        height: implicitHeight
        y: shown ? screen.height - height : screen.height
        visible: shown || y < screen.height
        Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        z: 4
        ColumnLayout {
            // The fold-out takes its width from its content.
            width: Math.min(360, screen.width - 32)
            spacing: 8
            PrimaryButton {
                id: sitInButton
                objectName: "sitInButton"
                visible: watchPanel.watch.canSitIn === true
                Layout.fillWidth: true
                implicitHeight: 46
                kind: PrimaryButton.Kind.Gold
                contentItem: Item {
                    implicitWidth: sitInButtonRow.implicitWidth
                    implicitHeight: sitInButtonRow.implicitHeight
                    Row {
                        id: sitInButtonRow
                        anchors.centerIn: parent
                        spacing: 8
                        KitSymbol {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            name: "chair.fill"
                            color: sitInButton.look.text
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: sitInButton.text
                            textFormat: Text.PlainText
                            font: sitInButton.font
                            color: sitInButton.look.text
                        }
                    }
                }
                text: qsTr("Sit in for a computer player")
                onClicked: screen.cardLobby.sitIn()
            }
            PrimaryButton {
                id: askButton
                objectName: "askSeatButton"
                visible: watchPanel.askable.length > 0
                Layout.fillWidth: true
                implicitHeight: 46
                kind: PrimaryButton.Kind.Quiet
                contentItem: Item {
                    implicitWidth: askButtonRow.implicitWidth
                    implicitHeight: askButtonRow.implicitHeight
                    Row {
                        id: askButtonRow
                        anchors.centerIn: parent
                        spacing: 8
                        KitSymbol {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            name: "hand.raised.fill"
                            color: askButton.look.text
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: askButton.text
                            textFormat: Text.PlainText
                            font: askButton.font
                            color: askButton.look.text
                        }
                    }
                }
                text: qsTr("Ask for a seat")
                onClicked: askMenu.open()
                Menu {
                    id: askMenu
                    objectName: "askSeatMenu"
                    y: -height
                    Repeater {
                        model: watchPanel.askable
                        delegate: MenuItem {
                            required property var modelData
                            text: modelData.title
                            onTriggered: screen.cardLobby.askForSeat(modelData.seat)
                        }
                    }
                }
            }
        }
    }

    // ---- The guest lobby, before the deal -----------------------------------------------
    LobbyPage {
        id: guestLobby
        objectName: "guestLobby"
        anchors.fill: parent
        visible: screen.door !== null && screen.table === null

        property var poker: ({})
        property var cards: ({})
        readonly property var symbols: ({ host: "crown.fill", guest: "person.fill", bot: "cpu", open: "person.badge.plus" })
        function reload() {
            poker = screen.lobby ? lobbyViews.pokerLobby(screen.lobby) : ({})
            cards = screen.cardLobby ? lobbyViews.cardLobby(screen.cardLobby) : ({})
        }
        Connections {
            target: screen.door
            ignoreUnknownSignals: true
            function onLobbyChanged() { guestLobby.reload() }
        }
        Connections {
            target: ZVLanguage
            function onCodeChanged() { guestLobby.reload() }
        }
        Connections {
            target: screen
            function onDoorChanged() { guestLobby.reload() }
        }
        Component.onCompleted: reload()
        readonly property bool has: poker.has === true || cards.has === true
        readonly property string closedReason: screen.door ? screen.door.closedReason : ""
        property double now: lobbyViews.now()
        Timer {
            interval: 1000
            repeat: true
            running: guestLobby.visible && guestLobby.poker.hasCountdown === true
            onTriggered: guestLobby.now = lobbyViews.now()
        }

        LobbyBackButton {
            objectName: "leaveButton"
            label: qsTr("Leave")
            onClicked: screen.back()
        }
        Text {
            objectName: "closedReason"
            visible: guestLobby.closedReason !== ""
            width: guestLobby.columnWidth
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: guestLobby.closedReason
            color: Qt.rgba(0.94, 0.40, 0.36, 1)
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
        PrimaryButton {
            objectName: "backToTablesButton"
            visible: guestLobby.closedReason !== ""
            Accessible.ignored: !visible
            width: guestLobby.columnWidth
            implicitHeight: 44
            text: qsTr("Back to Tables")
            onClicked: screen.back()
        }
        Row {
            visible: guestLobby.closedReason === "" && !guestLobby.has
            spacing: 10
            BusyIndicator {
                width: 22
                height: 22
                running: guestLobby.visible && guestLobby.closedReason === "" && !guestLobby.has
                Accessible.ignored: true
            }
            Text {
                objectName: "joiningLine"
                text: screen.door !== null && screen.door.connected ? qsTr("Joining the table…") : qsTr("Connecting…")
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 15
            }
        }
        GoldText {
            objectName: "guestTableName"
            visible: guestLobby.closedReason === "" && guestLobby.has
            width: guestLobby.columnWidth
            text: guestLobby.poker.has ? guestLobby.poker.tableName : (guestLobby.cards.tableName || "")
            size: 32
            weight: Font.Black
        }
        Text {
            visible: guestLobby.closedReason === "" && guestLobby.has
            width: guestLobby.columnWidth
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: guestLobby.poker.has ? guestLobby.poker.line
                  : qsTr("%1 · hosted by %2").arg(guestLobby.cards.game || "").arg(guestLobby.cards.hostName || "")
            color: Qt.rgba(1, 1, 1, 0.75)
            font.pixelSize: 15
        }
        Column {
            visible: guestLobby.closedReason === "" && guestLobby.has
            width: guestLobby.columnWidth
            spacing: 8
            Repeater {
                model: guestLobby.poker.has ? guestLobby.poker.players : (guestLobby.cards.seats || [])
                delegate: WoodPanel {
                    id: playerRow
                    required property var modelData
                    width: guestLobby.columnWidth
                    height: 48
                    cornerRadius: 12
                    stroke: Qt.rgba(1, 1, 1, 0.10)
                    readonly property bool bot: modelData.isBot === true || modelData.kind === "bot"
                    readonly property bool host: modelData.isHost === true || modelData.kind === "host"
                    RowLayout {
                        x: 12
                        y: 12
                        width: playerRow.width - 24
                        height: playerRow.height - 24
                        spacing: 10
                        KitSymbol {
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            name: playerRow.bot ? guestLobby.symbols.bot : (guestLobby.symbols[playerRow.modelData.kind] || guestLobby.symbols.guest)
                            color: playerRow.modelData.kind === "open" ? Qt.rgba(1, 1, 1, 0.4) : ZVPalette.gold
                        }
                        Text {
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: playerRow.modelData.name
                            color: playerRow.modelData.kind === "open" ? Qt.rgba(1, 1, 1, 0.55) : "white"
                            font.pixelSize: 16
                            font.weight: Font.Medium
                        }
                        Text {
                            text: playerRow.host ? qsTr("Host") : playerRow.bot ? qsTr("Bot") : ""
                            color: Qt.rgba(1, 1, 1, 0.6)
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
        Text {
            objectName: "waitingLine"
            visible: guestLobby.closedReason === "" && guestLobby.has
            width: guestLobby.columnWidth
            wrapMode: Text.WordWrap
            text: guestLobby.poker.hasCountdown === true
                  ? qsTr("Waiting for the host. The game starts by itself in %1.")
                        .arg(lobbyViews.countdown(guestLobby.poker.secondsLeft, guestLobby.poker.receivedAt, guestLobby.now))
                  : guestLobby.poker.has ? qsTr("Waiting for the host to start the game…")
                                         : qsTr("Waiting for the host to start…")
            color: guestLobby.poker.hasCountdown === true ? ZVPalette.gold : Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 15
        }
    }

    // ---- The list of tables -------------------------------------------------------------
    LobbyPage {
        id: list
        objectName: "joinList"
        anchors.fill: parent
        visible: screen.door === null
        readonly property var tables: screen.model ? screen.model.tables : []

        LobbyHeader {
            width: list.columnWidth
            backLabel: qsTr("Back")
            title: qsTr("Join a Table")
            explanation: qsTr("Open tables nearby show up here. Both devices need to be on the same network.")
            backName: "backButton"
            onBackRequested: screen.exitRequested()
        }
        Column {
            width: list.columnWidth
            spacing: 4
            Text {
                id: joinNameCaption
                text: qsTr("Your name")
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 12
            }
            ZVTextField {
                objectName: "nameField"
                Accessible.ignored: !visible
                width: Math.min(360, list.columnWidth)
                label: joinNameCaption.text
                placeholderText: qsTr("Name")
                text: settings.multiplayerName
                onTextEdited: settings.multiplayerName = text
            }
        }
        Text {
            visible: screen.model !== null && screen.model.error !== ""
            width: list.columnWidth
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: screen.model ? screen.model.error : ""
            color: Qt.rgba(0.94, 0.40, 0.36, 1)
            font.pixelSize: 15
        }
        Row {
            visible: list.tables.length === 0
            topPadding: 24
            bottomPadding: 24
            spacing: 10
            BusyIndicator {
                width: 22
                height: 22
                running: list.visible && list.tables.length === 0
                Accessible.ignored: true
            }
            Text {
                text: qsTr("Looking for tables…")
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 15
            }
        }
        Repeater {
            model: list.tables
            delegate: FoundTableRow {
                required property var modelData
                width: list.columnWidth
                row: modelData
                onJoinRequested: watch => screen.model.joinTable(modelData.id, watch)
            }
        }
    }
}
