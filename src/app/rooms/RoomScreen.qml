import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Venue
import ZanvikCards.Records as Records
import ZanvikCards.Rooms

// A room of the venue: the Card Room (every card game but Twenty-One) or the
// Western hall (Texas Hold'em and Twenty-One). It shows the room's saved
// games, the set-up card, the history rows and the game tiles, and hands
// every start, resume, set-up and watch to the shell (the root view).
//   RoomScreen { room: "cardRoom"; shell: rootView }
//
// A tile, eye or Resume button whose game has no table screen yet is drawn
// dimmed and does nothing, so no button leads to an empty screen. A save
// that cannot be resumed (the shell sets it aside before the room shows)
// says so on its card and offers New Game instead of Resume.
Item {
    id: screen

    property string room: "cardRoom"
    property QtObject shell: null

    // The screen's own state; it starts afresh each time the room is entered.
    property bool discardingPoker: false
    property bool showSetup: false
    // The kind of the saved card game whose discard dialog is up, or "".
    property string discarding: ""
    property bool showHistory: false
    property bool showHands: false
    readonly property int historyCount: history.historyCount
    readonly property int handCount: history.handCount

    readonly property bool western: room === "westernHall"
    readonly property color accent: VenueRooms.accent(room)
    readonly property var replayKinds: RoomCatalog.replayKinds(room)
    readonly property real columnWidth: Math.max(0, Math.min(640, width - 40))
    // Two columns of tiles where each is at least 300 points wide, else one:
    // a narrower tile leaves its title and description too little room
    // beside the icon and the two round buttons.
    readonly property int columns: (columnWidth - 12) / 2 >= 300 ? 2 : 1

    // One look for every tile of the room. The width a tile leaves its text
    // (the icon and the watch and play buttons take the rest); the pills
    // stand beside the titles only when every title fits beside its pill;
    // and one title size, the largest (16 points at most, 11 at least) at
    // which every title fits its line.
    readonly property real tileTextWidth: (columnWidth - 12 * (columns - 1)) / columns - (14 + 48 + 14) - (40 + 14 + 30 + 14)
    // (Each binding that calls the catalogue uses its language code, so that
    // it is looked up again in a new language: a bare read of it would be
    // compiled away.)
    readonly property var tileTexts: {
        const out = []
        if (!RoomCatalog.languageCode)
            return out
        if (western)
            RoomCatalog.pokerTiles().forEach(t => out.push({ title: t.title, pill: t.pill || "" }))
        // A card tile with a caption (Twenty-One's chips) shows no pill.
        RoomCatalog.cardTiles(room).forEach(t => out.push({ title: t.title, pill: t.kind === "blackjack" ? "" : (t.chineseTitle || "") }))
        return out
    }
    readonly property bool tilePillsBeside: tileTexts.every(t => t.pill === ""
        || tileTitleMetrics.advanceWidth(t.title) + 8 + tilePillMetrics.advanceWidth(t.pill) + 18 <= tileTextWidth)
    readonly property real tileTitleSize: {
        let size = 16
        for (const t of tileTexts) {
            const room = tilePillsBeside && t.pill !== "" ? tileTextWidth - 8 - tilePillMetrics.advanceWidth(t.pill) - 18 : tileTextWidth
            const natural = tileTitleMetrics.advanceWidth(t.title)
            if (natural > room)
                size = Math.min(size, Math.floor(16 * room / natural))
        }
        return Math.max(11, size)
    }
    FontMetrics {
        id: tileTitleMetrics
        font.family: "Noto Serif"
        font.weight: Font.Black
        font.pixelSize: 16
    }
    FontMetrics {
        id: tilePillMetrics
        font.family: "Noto Serif"
        font.weight: Font.Bold
        font.pixelSize: 11
    }

    // The shared stores (context properties of the application).
    readonly property QtObject saved: typeof savedGames !== "undefined" ? savedGames : null
    readonly property QtObject pokerStore: typeof savedPoker !== "undefined" ? savedPoker : null
    readonly property QtObject chipStore: typeof casino !== "undefined" ? casino : null

    // The saved card games this room shows, in the store's order.
    readonly property var savedCardGames: {
        if (western || !saved) return []
        const shown = ["bigTwo", "douDizhu", "shengji"]
        return (saved.games || []).filter(g => g && shown.indexOf(g.kind) >= 0)
    }
    readonly property bool showsSavedPoker: western && pokerStore !== null
                                            && (pokerStore.hasGame || pokerStore.refused === true)

    function canStart(game) { return shell !== null && shell.canStart(game) }
    // Resume is offered only for a saved table the shell can take up as it is.
    function canResumePoker() {
        return canStart("poker") && typeof shell.canResumeSavedPoker === "function" && shell.canResumeSavedPoker()
    }

    function refreshHistoryCount() { history.refresh() }

    function startCards(kind, goal) { if (canStart(kind)) shell.startCardGameNamed(kind, goal) }
    function startPoker(choice) { if (canStart("poker")) shell.setUpTableFrom(choice, false) }
    function watchCards(kind) { if (canStart(kind)) shell.watchGame(kind) }
    function watchPoker(choice) { if (canStart("poker") && typeof shell.watchTable === "function") shell.watchTable(choice) }
    function resumeCards(kind) { if (shell && shell.hasSavedGame(kind)) shell.resumeSavedGame(kind) }
    function resumePoker() { if (canResumePoker()) shell.resumeSavedPoker() }
    // New Game in place of a save that could not be read ("poker" or a card game's kind).
    function startInsteadOfSave(kind) {
        if (canStart(kind) && typeof shell.startNewGameFor === "function") shell.startNewGameFor(kind)
    }
    function goBack() { if (shell) shell.leaveRoom() }
    // The set-up sheet's choice: the sheet closes first, the table opens one
    // turn of the event loop later.
    function setUpLater(choice, wait) {
        showSetup = false
        const target = shell
        Qt.callLater(() => { if (target) target.setUpTableFrom(choice, wait) })
    }

    Component.onCompleted: refreshHistoryCount()

    RoomHistory {
        id: history
        room: screen.room
    }

    RoomBackdrop {
        anchors.fill: parent
        room: screen.room
    }

    // The game history in place of the room.
    Loader {
        id: historyLoader
        objectName: "historyLoader"
        anchors.fill: parent
        active: screen.showHistory
        sourceComponent: Records.GameHistoryView {
            kinds: screen.replayKinds
            onClosed: {
                screen.showHistory = false
                screen.refreshHistoryCount()
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "roomScroller"
        anchors.fill: parent
        visible: !screen.showHistory
        enabled: visible
        contentWidth: width
        contentHeight: blocks.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: blocks
            objectName: "roomBlocks"
            x: (scroller.width - width) / 2
            width: screen.columnWidth
            spacing: 18

            RoomHeader {
                objectName: "roomHeader"
                room: screen.room
                contentWidth: screen.columnWidth
                onBackRequested: screen.goBack()
            }

            // The saved poker game (Western hall).
            Loader {
                width: parent.width
                active: screen.showsSavedPoker
                visible: active
                sourceComponent: SavedGameCard {
                    objectName: "savedPokerCard"
                    readonly property var game: screen.pokerStore ? screen.pokerStore.game : ({})
                    accent: screen.accent
                    gameTitle: game.modeTitle || ""
                    summary: game.summary || ""
                    savedAt: game.savedAt || 0
                    hosted: game.hosted === true
                    keptSeats: game.personSeats || ({})
                    refused: game.refused === true
                    resumeLive: { game; return screen.canResumePoker() }
                    onResumeRequested: screen.resumePoker()
                    onNewGameRequested: screen.startInsteadOfSave("poker")
                    onDiscardRequested: screen.discardingPoker = true
                }
            }

            // The saved card games (Card Room).
            Repeater {
                model: screen.savedCardGames
                delegate: SavedGameCard {
                    required property var modelData
                    objectName: "savedCard-" + modelData.kind
                    width: blocks.width
                    accent: screen.accent
                    gameTitle: RoomCatalog.languageCode ? RoomCatalog.gameTitle(modelData.kind) : ""
                    summary: modelData.summary || ""
                    savedAt: modelData.savedAt || 0
                    hosted: modelData.hosted === true
                    keptSeats: modelData.humanSeats || ({})
                    refused: modelData.refused === true
                    resumeLive: screen.shell !== null && screen.shell.hasSavedGame(modelData.kind)
                    onResumeRequested: screen.resumeCards(modelData.kind)
                    onNewGameRequested: screen.startInsteadOfSave(modelData.kind)
                    onDiscardRequested: screen.discarding = modelData.kind
                }
            }

            SetUpTableCard {
                objectName: "setUpCard"
                width: parent.width
                accent: screen.accent
                // Live only while some game of this room's sheet has a table.
                enabled: screen.western ? (screen.canStart("poker") || screen.canStart("blackjack"))
                                        : (screen.canStart("bigTwo") || screen.canStart("douDizhu")
                                           || screen.canStart("shengji"))
                opacity: enabled ? 1 : 0.45
                onClicked: screen.showSetup = true
            }

            RoomHistoryRow {
                objectName: "gameHistoryRow"
                Accessible.ignored: !visible
                width: parent.width
                visible: screen.historyCount >= 1
                accent: screen.accent
                symbol: "clock.arrow.circlepath"
                title: qsTr("Game history")
                subtitle: qsTr("%n saved games. Watch them again.", "1 saved game. Watch it again.",
                               screen.historyCount)
                onClicked: screen.showHistory = true
            }

            RoomHistoryRow {
                objectName: "handHistoryRow"
                Accessible.ignored: !visible
                width: parent.width
                visible: screen.western && screen.handCount >= 1
                accent: screen.accent
                symbol: "suit.spade.fill"
                title: qsTr("Hand History")
                subtitle: qsTr("%n saved Hold'em hands. Replay them.", "1 saved Hold'em hand. Replay it.",
                               screen.handCount)
                onClicked: screen.showHands = true
            }

            // The tables people nearby host, for this room's games.
            Loader {
                id: nearbyLoader
                width: parent.width
                readonly property bool nearbyShell: screen.shell !== null && typeof screen.shell.nearbyModel === "function"
                active: nearbyShell
                visible: active
                Component.onCompleted: if (nearbyShell)
                    setSource("qrc:/ZanvikCards/Lobby/NearbyTablesSection.qml", {
                        width: Qt.binding(() => nearbyLoader.width),
                        room: screen.room,
                        model: screen.shell.nearbyModel(screen.room),
                        on: Qt.binding(() => screen.shell.nearbyOn)
                    })
                Connections {
                    target: nearbyLoader.item
                    ignoreUnknownSignals: true
                    function onLookRequested() {
                        screen.shell.nearbyOn = true
                        nearbyLoader.item.model.startBrowsing()
                    }
                    function onStopRequested() {
                        screen.shell.nearbyOn = false
                        nearbyLoader.item.model.stopBrowsing()
                    }
                    function onJoined() { screen.shell.showJoin(screen.room) }
                }
            }

            // Western hall: the poker tables, then Twenty-One.
            SectionHeading {
                width: parent.width
                visible: screen.western
                title: qsTr("Texas Hold'em")
                subtitle: qsTr("Sit & Go tournaments and cash tables")
            }
            TileGrid {
                id: pokerGrid
                objectName: "pokerGrid"
                visible: screen.western
                columns: screen.columns
                model: RoomCatalog.languageCode && screen.western ? RoomCatalog.pokerTiles() : []
                delegate: GameTile {
                    required property var modelData
                    objectName: "tile-" + modelData.mode
                    Layout.preferredWidth: pokerGrid.cellWidth
                    Layout.fillHeight: true
                    symbol: modelData.symbol
                    title: modelData.title
                    pill: modelData.pill
                    titleSize: screen.tileTitleSize
                    pillBeside: screen.tilePillsBeside
                    blurb: modelData.blurb
                    playLive: screen.canStart("poker")
                    watchLive: screen.canStart("poker")
                    onPlayRequested: screen.startPoker(modelData.choice)
                    onWatchRequested: screen.watchPoker(modelData.choice)
                }
            }
            SectionHeading {
                width: parent.width
                visible: screen.western
                title: qsTr("Twenty-One")
                subtitle: qsTr("Beat the dealer to 21. Computer players fill the other seats.")
            }

            // Card Room: the games against the computer.
            SectionHeading {
                width: parent.width
                visible: !screen.western
                title: qsTr("Play the computer")
                subtitle: qsTr("Start a game right away.")
            }
            TileGrid {
                id: cardGrid
                objectName: "cardGrid"
                columns: screen.columns
                model: RoomCatalog.languageCode ? RoomCatalog.cardTiles(screen.room) : []
                delegate: GameTile {
                    required property var modelData
                    objectName: "tile-" + modelData.kind
                    Layout.preferredWidth: cardGrid.cellWidth
                    Layout.fillHeight: true
                    symbol: modelData.symbol
                    title: modelData.title
                    // Twenty-One carries the chip count, and a tile with a
                    // caption shows no Chinese name.
                    caption: modelData.kind === "blackjack" ? screen.chipsCaption() : ""
                    pill: caption === "" ? modelData.chineseTitle : ""
                    titleSize: screen.tileTitleSize
                    pillBeside: screen.tilePillsBeside
                    blurb: modelData.blurb
                    playLive: screen.canStart(modelData.kind)
                    watchLive: screen.canStart(modelData.kind)
                    onPlayRequested: screen.startCards(modelData.kind, modelData.goal)
                    onWatchRequested: screen.watchCards(modelData.kind)
                }
            }

            Text {
                objectName: "notice"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                text: qsTr("Play money only. No real-money gambling.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 11
                color: Qt.rgba(1, 1, 1, 0.4)
            }
            // Room below the notice.
            Item { width: 1; height: 20 - blocks.spacing }
        }
    }

    function chipsCaption() {
        const chips = chipStore ? Number(chipStore.chips) : 0
        // The count goes in grouped the locale's way, so as %1 rather than %n.
        return qsTr("%1 chips", "%1 chip", chips).arg(chips.toLocaleString(Qt.locale(), "f", 0))
    }

    // The recorded Hold'em hands, in a sheet made anew at each opening.
    Loader {
        objectName: "handsLoader"
        active: screen.showHands
        sourceComponent: Records.HistorySheet {
            objectName: "handHistorySheet"
            parent: screen
            anchors.centerIn: parent
            Component.onCompleted: open()
            onClosed: screen.showHands = false
        }
    }

    TableSetupSheet {
        id: setupSheet
        objectName: "setupSheet"
        family: screen.western ? "western" : "cards"
        readonly property bool wanted: screen.showSetup
        onWantedChanged: wanted ? open() : close()
        canWait: screen.shell !== null && typeof screen.shell.nearbyModel === "function"
        // A game without a table yet cannot be started from the sheet.
        canPlay: choice => choice.type === "poker" ? screen.canStart("poker") : screen.canStart(choice.kind)
        onPlayNow: choice => screen.setUpLater(choice, false)
        onWaitForPlayers: choice => screen.setUpLater(choice, true)
        onCancelled: screen.showSetup = false
        onClosed: screen.showSetup = false
        // Poker with friends online: the friends sheet opens over the room.
        canInviteOnline: screen.western
        onInviteOnline: {
            screen.showSetup = false
            const target = screen.shell
            Qt.callLater(() => { if (target) target.sheet = "friends" })
        }
    }

    ZVDialog {
        id: pokerDialog
        objectName: "discardPokerDialog"
        anchors.fill: parent
        z: 60
        title: qsTr("Discard the saved game?")
        message: qsTr("The chip counts are lost.")
        presented: screen.discardingPoker
        onDismissRequested: screen.discardingPoker = false
        ZVDialogButton {
            objectName: "confirmDiscard"
            text: qsTr("Discard")
            role: "destructive"
            onClicked: {
                if (screen.pokerStore)
                    screen.pokerStore.clear()
                screen.discardingPoker = false
            }
        }
        ZVDialogButton {
            objectName: "keepIt"
            text: qsTr("Keep It")
            role: "cancel"
            onClicked: screen.discardingPoker = false
        }
    }

    ZVDialog {
        id: cardDialog
        objectName: "discardCardDialog"
        anchors.fill: parent
        z: 60
        title: qsTr("Discard the saved game?")
        message: qsTr("The scores and levels are lost.")
        presented: screen.discarding !== ""
        onDismissRequested: screen.discarding = ""
        ZVDialogButton {
            objectName: "confirmDiscard"
            text: qsTr("Discard")
            role: "destructive"
            onClicked: {
                if (screen.saved && screen.discarding !== "")
                    screen.saved.removeKind(screen.discarding)
                screen.discarding = ""
            }
        }
        ZVDialogButton {
            objectName: "keepIt"
            text: qsTr("Keep It")
            role: "cancel"
            onClicked: screen.discarding = ""
        }
    }
}
