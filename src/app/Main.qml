import QtQuick
import QtQuick.Controls
import QtQuick.Window
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Venue
import ZanvikCards.Rooms
import ZanvikCards.Progress
import ZanvikCards.Records
import ZanvikCards.Sheets

ApplicationWindow {
    id: window
    visible: true
    width: 1100
    height: 780
    minimumWidth: 560
    minimumHeight: 720
    title: "Zanvik Cards"
    color: "#101512"

    // The dark look of every standard control (menus, dialogs, buttons).
    palette.window: "#1a211d"
    palette.windowText: "#eee8da"
    palette.base: "#1c231f"
    palette.alternateBase: "#161c19"
    palette.text: "#eee8da"
    palette.button: "#28302b"
    palette.buttonText: "#eee8da"
    palette.highlight: "#b8923f"
    palette.highlightedText: "#1a1408"
    palette.light: "#3a443e"
    palette.midlight: "#2e3732"
    palette.mid: "#222925"
    palette.dark: "#0c100e"
    palette.shadow: "#000000"
    palette.placeholderText: "#8c887c"
    palette.toolTipBase: "#1c231f"
    palette.toolTipText: "#eee8da"
    palette.disabled.text: "#6e6b63"
    palette.disabled.windowText: "#6e6b63"
    palette.disabled.buttonText: "#6e6b63"

    // Reference pages of the shared look (tools/screenshot with ZVC_SCREEN)
    // stand in for the root view's screen; each game's own pages come from
    // its registration (rootView.gameReferencePage).
    // Everything not on screen at start is named by its file, not by its
    // type, so that its type (and what that names) is only compiled when it
    // is first made.
    readonly property var referencePages: ({
        "contact": "qrc:/ZanvikCards/ContactSheet.qml", "cards": "qrc:/ZanvikCards/Kit/CardGallery.qml",
        "controls": "qrc:/ZanvikCards/Kit/ControlsGallery.qml", "look": "qrc:/ZanvikCards/Table/LookGallery.qml",
        "tablekit": "qrc:/ZanvikCards/Kit/TableKitGallery.qml", "rules": "qrc:/ZanvikCards/Kit/rules/RulesGallery.qml",
        "progress": "qrc:/ZanvikCards/Progress/ProgressGallery.qml",
        "matchmaker": "qrc:/ZanvikCards/online/MatchmakerGallery.qml",
        "online-failed": "qrc:/ZanvikCards/online/MatchmakerGallery.qml",
        "online-lobby": "qrc:/ZanvikCards/online/MatchmakerGallery.qml",
        "lobby-host": "qrc:/ZanvikCards/Lobby/LobbyGalleryPage.qml",
        "lobby-join": "qrc:/ZanvikCards/Lobby/LobbyGalleryPage.qml",
        "lobby-guest": "qrc:/ZanvikCards/Lobby/LobbyGalleryPage.qml",
        "online-connecting": "qrc:/ZanvikCards/online/MatchmakerGallery.qml",
        "friends": "qrc:/ZanvikCards/online/FriendsGallery.qml",
        "friends-empty": "qrc:/ZanvikCards/online/FriendsGallery.qml",
        "friends-loading": "qrc:/ZanvikCards/online/FriendsGallery.qml",
        "lobby-watch": "qrc:/ZanvikCards/Lobby/LobbyGalleryPage.qml",
        "lobby-poker-host": "qrc:/ZanvikCards/Lobby/LobbyGalleryPage.qml",
        "history": "qrc:/ZanvikCards/Records/RecordsGallery.qml",
        "game-history": "qrc:/ZanvikCards/Records/GameHistoryGallery.qml",
        "setup": "qrc:/ZanvikCards/Table/TableSetupGallery.qml",
        "pokertable-2": "qrc:/ZanvikCards/Table/PokerSceneGallery.qml",
        "pokertable-6": "qrc:/ZanvikCards/Table/PokerSceneGallery.qml",
        "pokertable-9": "qrc:/ZanvikCards/Table/PokerSceneGallery.qml",
        "hand-history": "qrc:/ZanvikCards/Poker/HandHistoryGallery.qml",
        "hand-replay": "qrc:/ZanvikCards/Poker/HandHistoryGallery.qml"
    })
    // A game's reference page: {url, properties}, or an empty map.
    readonly property var gamePage: rootView.gameReferencePage(initialScreen)
    readonly property bool showsReferencePage: referencePages[initialScreen] !== undefined || gamePage.url !== undefined
    // Every name ZVC_SCREEN takes, in one list (the screen tour opens each,
    // the README names each): the venue, the dialogs and menus, the tables
    // and replays opened at start below (each registered game's by the
    // names its registration gives), the sheets, the rooms and the reference
    // pages.
    readonly property var openedScreens: [
        "venue", "about", "menu", "helpmenu", "poker", "poker-cash", "poker-watch"].concat(rootView.gameScreenNames())
    readonly property var screenNames: openedScreens.concat(rootView.sheets, VenueRooms.all.map(room => "room-" + room),
                                                           Object.keys(referencePages), rootView.gameReferencePages())

    Component.onCompleted: {
        if (firstFrameShown)
            makeAppMenu()
        if (initialScreen !== "" && screenNames.indexOf(initialScreen) < 0)
            console.warn("ZVC_SCREEN names no screen:", initialScreen)
        if (initialScreen === "poker" || initialScreen === "poker-cash")
            rootView.setUpTableFrom({ type: "poker", variant: "holdem", tournament: initialScreen === "poker",
                                      structure: "standard", seats: 6 }, false)
        else if (initialScreen === "poker-watch")
            rootView.watchGame("sitAndGo")
        else if (initialScreen.startsWith("room-"))
            rootView.enterRoomNamed(initialScreen.slice(5))
        else if (!window.showsReferencePage)
            rootView.openGameScreen(initialScreen)  // a game's table, watched table or replay
        // A screen change above has built its screen already; building it a
        // second time would throw the first one away.
        if (screens.current === null)
            screens.show()
        // A dialog, menu or sheet asked for opens over the screen once it is
        // there, and keeps the keyboard.
        if (initialScreen === "about")
            about.open()
        else if (initialScreen === "menu")
            appMenu.open()
        else if (initialScreen === "helpmenu")
            helpMenu.open()
        else if (initialScreen === "watch" || rootView.sheets.indexOf(initialScreen) >= 0)
            rootView.sheet = initialScreen
        if (!showsReferencePage)
            rootView.demoReplayHook()
    }

    // What the first frame does not show — the menus' items and the dialogs
    // that wait for the player's answer — is made once it has been shown
    // (`firstFrame`, which the program gives the views), or at once where
    // there is no such signal or a menu is asked to open at start.
    readonly property bool firstFrameShown: typeof firstFrame === "undefined" || firstFrame === null || firstFrame.started
                                            || initialScreen === "menu" || initialScreen === "helpmenu"
    onFirstFrameShownChanged: if (firstFrameShown) makeAppMenu()

    property bool appMenuMade: false
    function makeAppMenu() {
        if (appMenuMade)
            return
        appMenuMade = true
        appMenu.addAction(aboutAction)
        appMenu.addItem(updatesItem.createObject(appMenu.contentItem))
        appMenu.addItem(menuSeparator.createObject(appMenu.contentItem))
        appMenu.addAction(quitAction)
    }
    Action {
        id: aboutAction
        text: qsTr("About Zanvik Cards")
        onTriggered: about.open()
    }
    Action {
        id: updatesAction
        text: qsTr("Check for Updates…")
        enabled: appInfo.updater.canCheckForUpdates
        onTriggered: appInfo.updater.checkForUpdates()
    }
    // Its shortcut works from the start, before the menu's items are made.
    Action {
        id: quitAction
        text: qsTr("Quit Zanvik Cards")
        shortcut: StandardKey.Quit
        onTriggered: Qt.quit()
    }
    Component {
        id: updatesItem
        MenuItem {
            // Qt passes no disabled state on to a screen reader: the item says it.
            Accessible.description: enabled ? "" : qsTr("Unavailable")
            action: updatesAction
        }
    }
    Component {
        id: menuSeparator
        MenuSeparator {}
    }

    menuBar: MenuBar {
        Menu {
            id: appMenu
            title: "Zanvik Cards"
        }
        Menu {
            id: helpMenu
            title: qsTr("Help")
            Instantiator {
                active: window.firstFrameShown
                model: rulesTitles.games
                delegate: MenuItem {
                    required property string modelData
                    text: qsTr("%1 Rules").arg(rulesTitles.titleOf(modelData))
                    onTriggered: rulesSheet.show(modelData)
                }
                onObjectAdded: (index, object) => helpMenu.insertItem(index, object)
                onObjectRemoved: (index, object) => helpMenu.removeItem(object)
            }
        }
    }

    // The current screen. Each screen is made afresh when the root view's
    // screen changes and is handed what that screen carries once, at its
    // creation; the screen it replaces is hidden at once and destroyed.
    Item {
        id: screens
        objectName: "screens"
        anchors.fill: parent
        property Item current: null

        // The routing table: the view of each screen the root view can show,
        // or null for a screen that has no view yet. A game's table and
        // replay are routed by their kind, with the component and the
        // properties the game's registration gives (rootView.view); the venue,
        // the rooms and the lobby screens by their own rows.
        // A screen not shown at start is named by its file (see
        // referencePages); `connect` ties its signals once it is made.
        function route() {
            if (window.gamePage.url !== undefined)
                return { component: Qt.createComponent(window.gamePage.url), properties: window.gamePage.properties }
            if (window.showsReferencePage)
                return { component: Qt.createComponent(window.referencePages[initialScreen]),
                         properties: initialScreen.startsWith("pokertable-") ? { seats: Number(initialScreen.slice(11)) }
                                     : initialScreen.startsWith("lobby-") ? { scene: initialScreen.slice(6) }
                                     : initialScreen.startsWith("hand-") ? { scene: initialScreen.slice(5) } : {} }
            const leaveOnExit = screen => screen.exitRequested.connect(() => rootView.leave())
            // A game's table (new, resumed, watched or solo) or replay.
            const view = rootView.view
            if (view.route === "table")
                return { component: Qt.createComponent(view.screen), properties: view.properties, connect: leaveOnExit }
            if (view.route === "replay")
                return { component: Qt.createComponent(view.screen), properties: view.properties,
                         connect: screen => screen.closed.connect(() => rootView.leave()) }
            switch (rootView.screenName) {
            case "menu":
                return { component: venue, properties: {} }
            case "room":
                return { component: Qt.createComponent("qrc:/ZanvikCards/Rooms/RoomScreen.qml"),
                         properties: { room: rootView.room, shell: rootView } }
            case "host":
                return { component: Qt.createComponent("qrc:/ZanvikCards/Lobby/PokerHostScreen.qml"),
                         properties: { host: rootView.session }, connect: leaveOnExit }
            case "hostCards":
                return { component: Qt.createComponent("qrc:/ZanvikCards/Lobby/CardHostScreen.qml"),
                         properties: { host: rootView.session, game: rootView.game }, connect: leaveOnExit }
            case "join":
                return { component: Qt.createComponent("qrc:/ZanvikCards/Lobby/JoinScreen.qml"),
                         properties: { model: rootView.session }, connect: leaveOnExit }
            case "online":
                return { component: Qt.createComponent("qrc:/ZanvikCards/online/OnlineScreen.qml"),
                         properties: { model: rootView.session },
                         connect: screen => screen.exitRequested.connect(() => rootView.leaveOnline()) }
            }
            return null
        }
        function show() {
            const next = route()
            if (next === null) {
                // Nothing here can show this screen: leave it the way its own
                // exit would (a table it holds is stopped), which shows the
                // screen it leaves to.
                rootView.leave()
                return
            }
            if (current) {
                current.visible = false
                current.enabled = false
                current.destroy()
                current = null
            }
            // Made at the size it is shown at, so that it lays itself out
            // once instead of first for a size of nothing.
            current = next.component.createObject(screens, Object.assign({ width: screens.width, height: screens.height },
                                                                         next.properties))
            if (current && next.connect)
                next.connect(current)
            if (current) {
                current.anchors.fill = screens
                current.forceActiveFocus()
            }
        }
        Connections {
            target: rootView
            function onScreenChanged() {
                if (!window.showsReferencePage)
                    screens.show()
            }
        }
    }

    Component {
        id: venue
        VenueScreen {
            sheets: rootView.sheets
            onEnterRequested: room => rootView.enterRoomNamed(room)
            onOpenRequested: sheet => rootView.sheet = sheet
        }
    }
    // A new game would replace a saved one: the player confirms first. (The
    // dialogs are made after the first frame, like the menus' items.)
    Loader {
        anchors.fill: parent
        z: 60
        active: window.firstFrameShown
        sourceComponent: Component {
            ZVDialog {
                objectName: "replaceGameDialog"
                anchors.fill: parent
                title: qsTr("A saved game will be replaced")
                message: rootView.replaceGameMessage
                presented: rootView.replacingGame
                onDismissRequested: rootView.answerReplaceGame(false)
                ZVDialogButton {
                    objectName: "replaceGameButton"
                    text: qsTr("Start a New Game")
                    role: "destructive"
                    onClicked: rootView.answerReplaceGame(true)
                }
                ZVDialogButton {
                    text: qsTr("Cancel")
                    role: "cancel"
                    onClicked: rootView.answerReplaceGame(false)
                }
            }
        }
    }
    Loader {
        anchors.fill: parent
        z: 60
        active: window.firstFrameShown
        sourceComponent: Component {
            ZVDialog {
                objectName: "replacePokerDialog"
                anchors.fill: parent
                title: qsTr("A saved game will be replaced")
                message: qsTr("You have a saved poker game. A new one replaces it. To keep it, resume it from the Poker Room instead.")
                presented: rootView.replacingPoker
                onDismissRequested: rootView.answerReplacePoker(false)
                ZVDialogButton {
                    text: qsTr("Start a New Game")
                    role: "destructive"
                    onClicked: rootView.answerReplacePoker(true)
                }
                ZVDialogButton {
                    text: qsTr("Cancel")
                    role: "cancel"
                    onClicked: rootView.answerReplacePoker(false)
                }
            }
        }
    }

    // An invitation from a friend of the online account: join their table
    // or decline. Accepting opens online play from the venue or a room.
    Loader {
        anchors.fill: parent
        z: 61
        active: window.firstFrameShown
        sourceComponent: Component {
            ZVDialog {
                objectName: "invitationDialog"
                anchors.fill: parent
                title: qsTr("%1 invites you").arg(onlineCenter.invitationFrom)
                message: onlineCenter.invitationText
                presented: onlineCenter.invited
                onDismissRequested: if (onlineCenter.invited) onlineCenter.declineInvitation()
                ZVDialogButton {
                    objectName: "acceptInvitation"
                    text: qsTr("Join")
                    onClicked: onlineCenter.acceptInvitation()
                }
                ZVDialogButton {
                    objectName: "declineInvitation"
                    text: qsTr("Decline")
                    role: "cancel"
                    onClicked: onlineCenter.declineInvitation()
                }
            }
        }
    }

    // Progress notices over everything.
    ToastHost {
        anchors.fill: parent
        z: 100
    }

    // A sheet or dialog named by its file, made in an item of its own so
    // that a loader can hold it; the item covers the window, which a sheet's
    // size follows.
    component FileHolder: Item {
        property url source
        property var initial: ({})
        // Over everything, in the middle of the window.
        property bool overlaid: false
        property QtObject sheet: null
        Component.onCompleted: {
            const component = Qt.createComponent(source)
            // Held by this item (and let go with it), shown over everything
            // when overlaid.
            sheet = component.createObject(this, initial)
            if (sheet === null) {
                console.warn(component.errorString())
            } else if (overlaid) {
                sheet.parent = Overlay.overlay
                sheet.anchors.centerIn = Overlay.overlay
            }
        }
    }

    // The watch sheet: the computer-only tables that have a screen. A pick
    // closes the sheet; the table shows a moment later. It is made when it is
    // asked for and let go once it has closed.
    Loader {
        id: watchSheet
        readonly property bool wanted: rootView.sheet === "watch"
        active: false
        onWantedChanged: {
            if (wanted)
                active = true
            if (item && item.sheet)
                wanted ? item.sheet.open() : item.sheet.close()
        }
        Component.onCompleted: if (wanted) active = true
        onLoaded: {
            const picker = item.sheet
            if (!picker)
                return
            picker.available = Qt.binding(() => rootView.watchable)
            picker.aboutToHide.connect(() => {
                if (typeof rootView !== "undefined" && rootView.sheet === "watch")
                    rootView.sheet = ""
            })
            picker.chosen.connect(game => rootView.watchPickedGame(game))
            // Later, when the window may have gone with its loaders.
            picker.closed.connect(() => Qt.callLater(() => { if (watchSheet && !watchSheet.wanted) watchSheet.active = false }))
            if (wanted)
                picker.open()
        }
        sourceComponent: FileHolder {
            source: "qrc:/ZanvikCards/Kit/WatchPicker.qml"
            overlaid: true
            initial: ({ objectName: "watchPicker" })
        }
    }

    // The venue's other sheets, each made when the root view opens it and
    // released when it closes (by its finishing button, Escape or the root
    // view).
    readonly property QtObject progressStore: progress
    function sheetLoaded(name, sheet) {
        if (!sheet)
            return
        // A sheet still open when the window goes away hides after the root
        // view has left the views.
        sheet.aboutToHide.connect(() => {
            if (typeof rootView !== "undefined" && rootView.sheet === name)
                rootView.sheet = ""
        })
        sheet.open()
    }
    Loader {
        anchors.fill: parent
        active: rootView.sheet === "settings"
        onLoaded: window.sheetLoaded("settings", item.sheet)
        sourceComponent: FileHolder {
            source: "qrc:/ZanvikCards/Sheets/SettingsSheet.qml"
            initial: ({ objectName: "settingsSheet" })
        }
    }
    // The friends sheet: its invitation opens online play.
    Loader {
        anchors.fill: parent
        active: rootView.sheet === "friends"
        onLoaded: window.sheetLoaded("friends", item.sheet)
        sourceComponent: FileHolder {
            source: "qrc:/ZanvikCards/online/FriendsSheet.qml"
            initial: ({ objectName: "friendsSheet", invite: list => rootView.inviteFriends(list) })
        }
    }
    Loader {
        anchors.fill: parent
        active: rootView.sheet === "stats"
        onLoaded: window.sheetLoaded("stats", item.sheet)
        sourceComponent: FileHolder {
            source: "qrc:/ZanvikCards/Sheets/StatsSheet.qml"
            initial: ({ objectName: "statsSheet" })
        }
    }
    Loader {
        anchors.fill: parent
        active: rootView.sheet === "style"
        onLoaded: window.sheetLoaded("style", item.sheet)
        sourceComponent: FileHolder {
            source: "qrc:/ZanvikCards/Sheets/CustomizeSheet.qml"
            initial: ({ objectName: "styleSheet", progressStore: window.progressStore })
        }
    }
    Loader {
        anchors.fill: parent
        active: rootView.sheet === "rewards"
        onLoaded: {
            if (item.sheet)
                item.sheet.openStyleRequested.connect(() => rootView.openStyleLater())
            window.sheetLoaded("rewards", item.sheet)
        }
        sourceComponent: FileHolder {
            source: "qrc:/ZanvikCards/Sheets/RewardsSheet.qml"
            initial: ({ objectName: "rewardsSheet", progressStore: window.progressStore })
        }
    }

    // How to play Texas Hold'em: the venue's Help sheet.
    Loader {
        anchors.fill: parent
        active: rootView.sheet === "help"
        onLoaded: window.sheetLoaded("help", item.sheet)
        sourceComponent: FileHolder {
            source: "qrc:/ZanvikCards/Sheets/HowToPlaySheet.qml"
            initial: ({ objectName: "howToPlaySheet" })
        }
    }

    // The rules of every game, from the Help menu: made when it is asked for
    // and let go once it has closed.
    RulesTitles { id: rulesTitles }
    Loader {
        id: rulesSheet
        active: false
        function show(kind) {
            active = true
            if (!item.sheet)
                return
            item.sheet.kind = kind
            item.sheet.open()
        }
        onLoaded: if (item.sheet) item.sheet.closed.connect(() => Qt.callLater(() => { if (rulesSheet) rulesSheet.active = false }))
        sourceComponent: FileHolder {
            source: "qrc:/ZanvikCards/Kit/rules/RulesSheet.qml"
            overlaid: true
            initial: ({ objectName: "rulesSheet" })
        }
    }

    // Made when it is asked for and let go once it has closed.
    Loader {
        id: about
        active: false
        function open() {
            active = true
            if (!item.sheet)
                return
            item.sheet.open()
        }
        onLoaded: if (item.sheet) item.sheet.closed.connect(() => Qt.callLater(() => { if (about) about.active = false }))
        sourceComponent: FileHolder {
            source: "qrc:/ZanvikCards/AboutDialog.qml"
            initial: ({ versionText: appInfo.versionText })
        }
    }
}
