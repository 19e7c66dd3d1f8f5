import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// A poker table this device hosts for people nearby: its lobby (who sits,
// the computer players, the countdown) until the game runs, then the poker
// screen over the host's session.
//   PokerHostScreen { host: rootView.session }
Item {
    id: screen
    objectName: "pokerHostScreen"

    property QtObject host: null
    // Notices for the host under the title (online tables: what became of
    // the invitations); dismissing one asks for it to go.
    property var notices: []
    signal exitRequested()
    signal noticeDismissed(int index)

    readonly property bool playing: host !== null && host.session !== null

    Loader {
        id: table
        objectName: "hostedPoker"
        anchors.fill: parent
        onLoaded: item.exitRequested.connect(screen.exitRequested)
    }
    function showTable() {
        if (playing && table.source == "")
            table.setSource("qrc:/ZanvikCards/Poker/PokerTable.qml", { driver: host.session })
    }
    onPlayingChanged: showTable()
    Component.onCompleted: {
        if (host && !playing) {
            host.applyWaitMinutes()
            host.startTicker()
        }
        showTable()
    }

    LobbyPage {
        id: lobby
        objectName: "pokerHostLobby"
        anchors.fill: parent
        visible: !screen.playing

        readonly property int seated: screen.host ? screen.host.seatedCount : 1
        readonly property int seats: screen.host ? screen.host.seatCount : 2
        readonly property int bots: screen.host ? screen.host.botCount : 0
        readonly property var guests: screen.host ? screen.host.guestNames : []
        readonly property int secondsLeft: screen.host ? screen.host.secondsLeft : -1
        readonly property var symbols: ({ host: "crown.fill", guest: "person.fill", bot: "cpu", open: "chair" })

        LobbyHeader {
            width: lobby.columnWidth
            title: qsTr("Host a Table")
            gameLine: qsTr("Texas Hold'em")
            explanation: screen.host && screen.host.isOnline
                         ? qsTr("Your online friends are connected. Add bots for empty seats and press Start when you like.")
                         : qsTr("People nearby see your table under Tables nearby in the Poker Room. Start when you like, or let the timer fill the empty seats with bots. People who arrive later can still sit in for a bot, or watch.")
            warning: screen.host ? screen.host.warning : ""
            onBackRequested: screen.exitRequested()
        }
        NoticeStrip {
            objectName: "hostNotices"
            width: lobby.columnWidth
            notices: screen.notices
            onDismissed: index => screen.noticeDismissed(index)
        }
        // The settings: every change goes straight to the host, which
        // announces the table and sends the lobby again.
        WoodGroupBox {
            id: formBox
            width: lobby.columnWidth
            // No title, so no room kept for one.
            label: Item {}

            Column {
                id: form
                objectName: "pokerHostForm"
                width: formBox.availableWidth
                spacing: 14
                property var look: ({})
                function reload() { look = lobbyViews.pokerForm(screen.host) }
                Connections {
                    target: screen.host
                    ignoreUnknownSignals: true
                    function onLobbyChanged() { form.reload() }
                }
                Connections {
                    target: screen
                    function onHostChanged() { form.reload() }
                }
                Connections {
                    target: ZVLanguage
                    function onCodeChanged() { form.reload() }
                }
                Component.onCompleted: reload()
                readonly property bool jackpot: look.jackpot === true
                readonly property bool tournament: screen.host ? screen.host.tournament : true

                component Caption: Text {
                    width: form.width
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: "Noto Serif"
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.6
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
                component Blurb: Text {
                    width: form.width
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: "Noto Serif"
                    font.pixelSize: 12
                    lineHeight: 1.1
                    color: Qt.rgba(1, 1, 1, 0.55)
                }

                Column {
                    width: form.width
                    spacing: 4
                    Caption { id: nameCaption; text: qsTr("Your name") }
                    ZVTextField {
                        objectName: "hostNameField"
                        width: form.width
                        label: nameCaption.text
                        placeholderText: qsTr("Name")
                        text: settings.multiplayerName
                        onTextEdited: {
                            settings.multiplayerName = text
                            lobbyViews.setPokerHostName(screen.host, settings.multiplayerDisplayName)
                        }
                    }
                }
                Column {
                    width: form.width
                    spacing: 4
                    Caption { id: tableCaption; text: qsTr("Table name") }
                    ZVTextField {
                        objectName: "tableNameField"
                        width: form.width
                        label: tableCaption.text
                        placeholderText: qsTr("Table name")
                        text: screen.host ? screen.host.tableName : ""
                        onTextEdited: if (screen.host) screen.host.tableName = text
                    }
                }
                Blurb {
                    objectName: "jackpotNote"
                    visible: form.jackpot
                    text: form.look.note || ""
                    color: Qt.rgba(1, 1, 1, 0.65)
                }
                Column {
                    visible: !form.jackpot
                    width: form.width
                    spacing: 4
                    Caption { text: qsTr("Game") }
                    ZVSegmented {
                        objectName: "gameChoice"
                        width: form.width
                        options: [{ value: true, label: qsTr("Sit & Go") }, { value: false, label: qsTr("Cash table") }]
                        selection: form.tournament
                        onActivated: value => { if (screen.host) screen.host.tournament = value }
                    }
                }
                Column {
                    objectName: "paceItem"
                    visible: !form.jackpot && form.tournament
                    spacing: 4
                    width: form.width
                    Caption { text: qsTr("Pace") }
                    ZVSegmented {
                        objectName: "paceChoice"
                        width: form.width
                        options: form.look.paces || []
                        selection: form.look.structure
                        onActivated: value => lobbyViews.setPokerPace(screen.host, value)
                    }
                    Blurb {
                        objectName: "paceNote"
                        text: form.look.note || ""
                    }
                }
                Column {
                    visible: !form.jackpot
                    width: form.width
                    spacing: 4
                    Caption { text: qsTr("Seats") }
                    ZVStepper {
                        objectName: "seatStepper"
                        width: form.width
                        label: qsTr("%n seats", "1 seat", lobby.seats)
                        from: Math.max(2, lobby.seated)
                        to: 9
                        foreground: "white"
                        onValueModified: if (screen.host) screen.host.seatCount = value
                        Binding on value { value: lobby.seats }
                    }
                }
                Column {
                    width: form.width
                    spacing: 4
                    Caption { text: qsTr("Start by itself after") }
                    ZVSegmented {
                        objectName: "waitChoice"
                        width: form.width
                        options: [{ value: 0, label: qsTr("Never") }, { value: 2, label: qsTr("2 min") },
                                  { value: 5, label: qsTr("5 min") }, { value: 10, label: qsTr("10 min") },
                                  { value: 15, label: qsTr("15 min") }]
                        selection: screen.host ? screen.host.waitMinutes : 0
                        onActivated: value => { if (screen.host) screen.host.waitMinutes = value }
                    }
                }
            }
        }
        Text {
            objectName: "countdownLine"
            width: lobby.columnWidth
            wrapMode: Text.WordWrap
            text: lobby.secondsLeft < 0 ? qsTr("No timer. The game starts when you press Start.")
                  : qsTr("Starts by itself in %1. Empty seats are filled with bots.").arg(lobbyViews.countdown(lobby.secondsLeft, 0, 0))
            color: lobby.secondsLeft < 0 ? Qt.rgba(1, 1, 1, 0.7) : ZVPalette.gold
            font.pixelSize: 15
        }
        RowLayout {
            objectName: "seatsHeader"
            width: lobby.columnWidth
            spacing: 8
            Text {
                objectName: "seatsHeading"
                Layout.fillWidth: true
                text: qsTr("At the table (%1 of %2)").arg(lobby.seated).arg(lobby.seats)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            ZVCapsuleButton {
                objectName: "addBotButton"
                symbol: "plus"
                text: qsTr("Add Bot")
                enabled: lobby.seated < lobby.seats
                onClicked: screen.host.addBot()
            }
            ZVCapsuleButton {
                objectName: "removeBotButton"
                symbol: "minus"
                text: qsTr("Remove Bot")
                enabled: lobby.bots >= 1
                Accessible.description: enabled ? "" : qsTr("Unavailable")
                onClicked: screen.host.removeBot()
            }
        }
        Column {
            width: lobby.columnWidth
            spacing: 8
            Repeater {
                // The host, the guests, the computer players, then the open seats.
                model: {
                    const rows = [{ kind: "host", label: screen.host ? screen.host.hostName : "", tag: qsTr("Host") }]
                    for (let i = 0; i < lobby.guests.length; ++i)
                        rows.push({ kind: "guest", label: lobby.guests[i], tag: qsTr("Joined"), index: i })
                    for (let i = 0; i < lobby.bots; ++i)
                        rows.push({ kind: "bot", label: qsTr("Computer player"), tag: qsTr("Bot") })
                    for (let i = lobby.seated; i < lobby.seats; ++i)
                        rows.push({ kind: "open", label: qsTr("Open seat"),
                                    tag: lobby.secondsLeft >= 0 ? qsTr("bot joins when the timer ends") : "" })
                    return rows
                }
                delegate: LobbySeatRow {
                    id: row
                    required property var modelData
                    objectName: "seatRow"
                    width: lobby.columnWidth
                    symbol: lobby.symbols[modelData.kind]
                    line: modelData.tag
                    name: modelData.label
                    open: modelData.kind === "open"

                    ZVCapsuleButton {
                        objectName: "removeGuestButton"
                        visible: row.modelData.kind === "guest"
                        Accessible.ignored: !visible
                        symbol: "xmark"
                        symbolColor: Qt.rgba(0.94, 0.40, 0.36, 1)
                        text: qsTr("Remove")
                        shownText: false
                        onClicked: lobbyViews.removePokerGuest(screen.host, row.modelData.index)
                    }
                }
            }
        }
        PrimaryButton {
            objectName: "startButton"
            width: lobby.columnWidth
            implicitHeight: 48
            kind: PrimaryButton.Kind.Gold
            text: lobby.guests.length > 0 || lobby.bots > 0 ? qsTr("Start Game") : qsTr("Start with Bots")
            onClicked: screen.host.start(false)
        }
    }
}
