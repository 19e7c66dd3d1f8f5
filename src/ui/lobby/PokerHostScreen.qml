import QtQuick
import QtQuick.Controls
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
        readonly property var symbols: ({ host: "person.fill", guest: "person.fill", bot: "cpu", open: "chair" })

        LobbyBackButton {
            objectName: "cancelButton"
            label: qsTr("Cancel")
            onClicked: screen.exitRequested()
        }
        GoldText {
            text: "Host a Table"
            size: 32
            weight: Font.Black
        }
        Text {
            objectName: "hostSubtitle"
            width: lobby.columnWidth
            wrapMode: Text.WordWrap
            text: screen.host && screen.host.isOnline
                  ? qsTr("Your online friends are connected. Add bots for empty seats and press Start when you like.")
                  : qsTr("People nearby see your table under Tables nearby in the Poker Room. Start when you like, or let the timer fill the empty seats with bots. People who arrive later can still sit in for a bot, or watch.")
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
        NoticeStrip {
            objectName: "hostNotices"
            width: lobby.columnWidth
            notices: screen.notices
            onDismissed: index => screen.noticeDismissed(index)
        }
        // The settings: every change goes straight to the host, which
        // announces the table and sends the lobby again.
        Rectangle {
            width: lobby.columnWidth
            height: form.implicitHeight + 24
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.06)
            border.color: Qt.rgba(1, 1, 1, 0.10)
            Column {
                id: form
                objectName: "pokerHostForm"
                x: 12
                y: 12
                spacing: 12
                width: parent.width - 24
                property var look: ({})
                function reload() { look = lobbyViews.pokerForm(screen.host) }
                Connections {
                    target: screen.host
                    function onLobbyChanged() { form.reload() }
                }
                Connections {
                    target: screen
                    function onHostChanged() { form.reload() }
                }
                Component.onCompleted: reload()
                readonly property bool jackpot: look.jackpot === true
                readonly property bool tournament: screen.host ? screen.host.tournament : true
                readonly property color caption: Qt.rgba(1, 1, 1, 0.6)

                Column {
                    spacing: 4
                    Text { text: qsTr("Your name"); color: form.caption; font.pixelSize: 12 }
                    TextField {
                        objectName: "hostNameField"
                        width: Math.min(360, form.width)
                        placeholderText: qsTr("Name")
                        text: settings.multiplayerName
                        onTextEdited: {
                            settings.multiplayerName = text
                            lobbyViews.setPokerHostName(screen.host, settings.multiplayerDisplayName)
                        }
                    }
                }
                Column {
                    spacing: 4
                    Text { text: qsTr("Table name"); color: form.caption; font.pixelSize: 12 }
                    TextField {
                        objectName: "tableNameField"
                        width: Math.min(360, form.width)
                        placeholderText: qsTr("Table name")
                        text: screen.host ? screen.host.tableName : ""
                        onTextEdited: if (screen.host) screen.host.tableName = text
                    }
                }
                Text {
                    objectName: "jackpotNote"
                    visible: form.jackpot
                    width: form.width
                    wrapMode: Text.WordWrap
                    text: form.look.note || ""
                    color: Qt.rgba(1, 1, 1, 0.65)
                    font.pixelSize: 12
                }
                Column {
                    visible: !form.jackpot
                    spacing: 4
                    Text { text: qsTr("Game"); color: form.caption; font.pixelSize: 12 }
                    ZVSegmented {
                        objectName: "gameChoice"
                        width: Math.min(360, form.width)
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
                    Text { text: qsTr("Pace"); color: form.caption; font.pixelSize: 12 }
                    ZVSegmented {
                        objectName: "paceChoice"
                        width: Math.min(360, form.width)
                        options: form.look.paces || []
                        selection: form.look.structure
                        onActivated: value => lobbyViews.setPokerPace(screen.host, value)
                    }
                    Text {
                        objectName: "paceNote"
                        width: form.width
                        wrapMode: Text.WordWrap
                        text: form.look.note || ""
                        color: Qt.rgba(1, 1, 1, 0.55)
                        font.pixelSize: 12
                    }
                }
                Column {
                    visible: !form.jackpot
                    spacing: 4
                    Text { text: qsTr("Seats"); color: form.caption; font.pixelSize: 12 }
                    ZVStepper {
                        objectName: "seatStepper"
                        width: Math.min(360, form.width)
                        label: qsTr("%1 seats").arg(lobby.seats)
                        from: Math.max(2, lobby.seated)
                        to: 9
                        foreground: "white"
                        onValueModified: if (screen.host) screen.host.seatCount = value
                        Binding on value { value: lobby.seats }
                    }
                }
                Column {
                    spacing: 4
                    Text { text: qsTr("Start by itself after"); color: form.caption; font.pixelSize: 12 }
                    ZVSegmented {
                        objectName: "waitChoice"
                        width: Math.min(360, form.width)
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
            width: lobby.columnWidth
            Text {
                Layout.fillWidth: true
                text: qsTr("At the table (%1 of %2)").arg(lobby.seated).arg(lobby.seats)
                color: "white"
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            Button {
                objectName: "addBotButton"
                text: "+ " + qsTr("Add Bot")
                enabled: lobby.seated < lobby.seats
                onClicked: screen.host.addBot()
            }
            Button {
                objectName: "removeBotButton"
                text: "− " + qsTr("Remove Bot")
                enabled: lobby.bots >= 1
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
                        rows.push({ kind: "bot", label: qsTr("Bot"), tag: qsTr("Bot") })
                    for (let i = lobby.seated; i < lobby.seats; ++i)
                        rows.push({ kind: "open", label: qsTr("Open seat"), tag: "" })
                    return rows
                }
                delegate: WoodPanel {
                    id: row
                    required property var modelData
                    width: lobby.columnWidth
                    height: 50
                    cornerRadius: 12
                    stroke: Qt.rgba(1, 1, 1, 0.10)
                    RowLayout {
                        x: 12
                        y: 12
                        width: row.width - 24
                        height: row.height - 24
                        spacing: 10
                        KitSymbol {
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            name: lobby.symbols[row.modelData.kind]
                            color: row.modelData.kind === "open" ? Qt.rgba(1, 1, 1, 0.4) : ZVPalette.gold
                        }
                        Text {
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: row.modelData.label
                            color: row.modelData.kind === "open" ? Qt.rgba(1, 1, 1, 0.5) : "white"
                            font.pixelSize: 16
                            font.weight: Font.Medium
                        }
                        Text {
                            visible: row.modelData.kind === "open" && lobby.secondsLeft >= 0
                            text: qsTr("bot joins when the timer ends")
                            color: Qt.rgba(1, 1, 1, 0.35)
                            font.pixelSize: 12
                        }
                        Text {
                            text: row.modelData.tag
                            color: Qt.rgba(1, 1, 1, 0.6)
                            font.pixelSize: 12
                        }
                        AbstractButton {
                            objectName: "removeGuestButton"
                            visible: row.modelData.kind === "guest"
                            implicitWidth: removeText.implicitWidth
                            implicitHeight: removeText.implicitHeight
                            contentItem: Text {
                                id: removeText
                                text: qsTr("Remove")
                                color: Qt.rgba(0.94, 0.40, 0.36, 1)
                                font.pixelSize: 12
                            }
                            onClicked: lobbyViews.removePokerGuest(screen.host, row.modelData.index)
                        }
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
