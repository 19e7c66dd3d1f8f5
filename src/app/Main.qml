import QtQuick
import QtQuick.Controls
import QtQuick.Window
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.BigTwo
import ZanvikCards.Solitaire
import ZanvikCards.DouDizhu
import ZanvikCards.TwentyOne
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

    // Reference pages of the shared look and of each game (tools/screenshot
    // with ZVC_SCREEN) stand in for the root view's screen.
    readonly property var referencePages: ({
        "contact": contactSheet, "cards": cardGallery, "controls": controlsGallery, "look": lookGallery,
        "tablekit": tableKitGallery, "rules": rulesGallery, "bigtwo-gallery": bigTwoGallery,
        "bigtwo-replay-gallery": bigTwoReplayGallery, "progress": progressGallery, "history": recordsGallery,
        "setup": tableSetupGallery,
        "pokertable-2": pokerSceneGallery2, "pokertable-6": pokerSceneGallery6, "pokertable-9": pokerSceneGallery9
    })
    readonly property bool showsReferencePage: referencePages[initialScreen] !== undefined

    Component.onCompleted: {
        if (initialScreen === "about")
            about.open()
        else if (initialScreen === "menu")
            appMenu.open()
        else if (initialScreen === "help")
            helpMenu.open()
        else if (initialScreen === "watch" || rootView.sheets.indexOf(initialScreen) >= 0)
            rootView.sheet = initialScreen
        else if (initialScreen === "bigtwo")
            rootView.startCardGameNamed("bigTwo", "quick")
        else if (initialScreen === "doudizhu")
            rootView.startCardGameNamed("douDizhu", "quick")
        else if (initialScreen === "doudizhu-watch")
            rootView.watchGame("douDizhu")
        else if (initialScreen === "bigtwo-watch")
            rootView.watchGame("bigTwo")
        else if (initialScreen === "klondike" || initialScreen === "freecell" || initialScreen === "spider")
            rootView.startCardGameNamed(initialScreen === "klondike" ? "solitaire" : initialScreen, "quick")
        else if (initialScreen === "klondike-watch" || initialScreen === "freecell-watch" || initialScreen === "spider-watch")
            rootView.watchGame(initialScreen === "klondike-watch" ? "solitaire" : initialScreen.slice(0, -6))
        else if (initialScreen === "blackjack")
            rootView.startCardGameNamed("blackjack", "quick")
        else if (initialScreen === "blackjack-watch")
            rootView.watchGame("blackjack")
        else if (initialScreen.startsWith("room-"))
            rootView.enterRoomNamed(initialScreen.slice(5))
        else if (initialScreen === "bigtwo-replay")
            rootView.showStoredReplay(rootView.newestBigTwoReplay())
        // A screen change above has built its screen already; building it a
        // second time would throw the first one away.
        if (screens.current === null)
            screens.show()
        if (!showsReferencePage)
            rootView.demoReplayHook()
    }

    menuBar: MenuBar {
        Menu {
            id: appMenu
            title: "Zanvik Cards"
            Action {
                text: qsTr("About Zanvik Cards")
                onTriggered: about.open()
            }
            Action {
                text: qsTr("Check for Updates…")
                enabled: appInfo.updater.canCheckForUpdates
                onTriggered: appInfo.updater.checkForUpdates()
            }
            MenuSeparator {}
            Action {
                text: qsTr("Quit Zanvik Cards")
                shortcut: StandardKey.Quit
                onTriggered: Qt.quit()
            }
        }
        Menu {
            id: helpMenu
            title: qsTr("Help")
            Instantiator {
                model: ["bigTwo", "douDizhu", "shengji", "blackjack", "thirteen", "pineapple",
                        "solitaire", "freecell", "spider"]
                delegate: MenuItem {
                    required property string modelData
                    text: qsTr("%1 Rules").arg(rulesSheet.view.titleOf(modelData))
                    onTriggered: {
                        rulesSheet.kind = modelData
                        rulesSheet.open()
                    }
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
        readonly property var solitaireGames: ["solitaire", "freecell", "spider"]

        // The routing table: the view of each screen the root view can show,
        // or null for a screen that has no view yet. A later screen adds its
        // row here and its game to the root view's routed games.
        function route() {
            if (window.showsReferencePage)
                return { component: window.referencePages[initialScreen], properties: {} }
            const game = rootView.game
            switch (rootView.screenName) {
            case "menu":
                return { component: venue, properties: {} }
            case "room":
                return { component: roomScreen, properties: { room: rootView.room } }
            case "cards":
                if (game === "bigTwo") return { component: bigTwoTable, properties: {} }
                if (solitaireGames.indexOf(game) >= 0) return { component: solitaireTable, properties: { kind: game } }
                if (game === "douDizhu") return { component: douDizhuTable, properties: {} }
                if (game === "blackjack") return { component: blackjackTable, properties: {} }
                break
            case "resumed":
            case "watching":
                if (game === "bigTwo") return { component: bigTwoTable, properties: { session: rootView.session } }
                if (solitaireGames.indexOf(game) >= 0)
                    return { component: solitaireTable, properties: { kind: game, session: rootView.session } }
                if (game === "douDizhu") return { component: douDizhuTable, properties: { session: rootView.session } }
                if (game === "blackjack") return { component: blackjackTable, properties: { session: rootView.session } }
                break
            case "btReplay":
                return { component: bigTwoReplay, properties: { replayId: rootView.replayId } }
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
            current = next.component.createObject(screens, next.properties)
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
    Component {
        id: roomScreen
        RoomScreen {
            shell: rootView
        }
    }
    Component {
        id: bigTwoTable
        // Given the screen's session for a resumed or watched game; a new
        // game's table makes its own.
        BigTwoTable {
            onExitRequested: rootView.leave()
        }
    }
    Component {
        id: solitaireTable
        // Given the screen's session for a watched game; a game opened from a
        // room opens its own (its saved deal, or a new deal).
        SolitaireTable {
            onExitRequested: rootView.leave()
        }
    }
    Component {
        id: douDizhuTable
        // Given the screen's session for a resumed or watched game; a new
        // game's table makes its own.
        DouDizhuTable {
            onExitRequested: rootView.leave()
        }
    }
    Component {
        id: blackjackTable
        // Given the screen's session for a watched table; a new table makes its own.
        BlackjackTable {
            onExitRequested: rootView.leave()
        }
    }
    Component {
        id: bigTwoReplay
        BigTwoReplayScreen {
            onClosed: rootView.leave()
        }
    }
    Component {
        id: bigTwoGallery
        BigTwoGallery {}
    }
    Component {
        id: bigTwoReplayGallery
        BigTwoReplayGallery {}
    }
    Component {
        id: progressGallery
        ProgressGallery {}
    }
    Component {
        id: recordsGallery
        RecordsGallery {}
    }
    Component {
        id: tableSetupGallery
        TableSetupGallery {}
    }
    Component {
        id: pokerSceneGallery2
        PokerSceneGallery { seats: 2 }
    }
    Component {
        id: pokerSceneGallery6
        PokerSceneGallery { seats: 6 }
    }
    Component {
        id: pokerSceneGallery9
        PokerSceneGallery { seats: 9 }
    }
    Component {
        id: cardGallery
        CardGallery {}
    }
    Component {
        id: controlsGallery
        ControlsGallery {}
    }
    Component {
        id: lookGallery
        LookGallery {}
    }
    Component {
        id: tableKitGallery
        TableKitGallery {}
    }
    Component {
        id: rulesGallery
        RulesGallery {}
    }
    Component {
        id: contactSheet
        ContactSheet {}
    }

    // A new game would replace a saved one: the player confirms first.
    ZVDialog {
        id: replaceGameDialog
        objectName: "replaceGameDialog"
        anchors.fill: parent
        z: 60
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
    ZVDialog {
        id: replacePokerDialog
        objectName: "replacePokerDialog"
        anchors.fill: parent
        z: 60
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

    // Progress notices over everything.
    ToastHost {
        anchors.fill: parent
        z: 100
    }

    // The watch sheet: the computer-only tables that have a screen. A pick
    // closes the sheet; the table shows a moment later. It is made when it is
    // asked for and let go once it has closed.
    Loader {
        id: watchSheet
        readonly property bool wanted: rootView.sheet === "watch"
        active: false
        onWantedChanged: if (wanted) active = true
        Component.onCompleted: if (wanted) active = true
        sourceComponent: WatchPicker {
            objectName: "watchPicker"
            parent: Overlay.overlay
            anchors.centerIn: parent
            available: rootView.watchable
            readonly property bool wanted: watchSheet.wanted
            onWantedChanged: wanted ? open() : close()
            Component.onCompleted: if (wanted) open()
            onAboutToHide: if (rootView.sheet === "watch") rootView.sheet = ""
            onChosen: game => rootView.watchPickedGame(game)
            onClosed: Qt.callLater(() => { if (!watchSheet.wanted) watchSheet.active = false })
        }
    }

    // The venue's other sheets, each made when the root view opens it and
    // released when it closes (by its finishing button, Escape or the root
    // view). A sheet lies in an item of its own so that a loader can hold it;
    // the item covers the window, which the sheet's size follows.
    readonly property QtObject progressStore: progress
    function sheetLoaded(name, sheet) {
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
        sourceComponent: Item {
            readonly property alias sheet: settingsSheet
            SettingsSheet { id: settingsSheet; objectName: "settingsSheet" }
        }
    }
    Loader {
        anchors.fill: parent
        active: rootView.sheet === "stats"
        onLoaded: window.sheetLoaded("stats", item.sheet)
        sourceComponent: Item {
            readonly property alias sheet: statsSheet
            StatsSheet { id: statsSheet; objectName: "statsSheet" }
        }
    }
    Loader {
        anchors.fill: parent
        active: rootView.sheet === "style"
        onLoaded: window.sheetLoaded("style", item.sheet)
        sourceComponent: Item {
            readonly property alias sheet: styleSheet
            CustomizeSheet { id: styleSheet; objectName: "styleSheet"; progressStore: window.progressStore }
        }
    }
    Loader {
        anchors.fill: parent
        active: rootView.sheet === "rewards"
        onLoaded: window.sheetLoaded("rewards", item.sheet)
        sourceComponent: Item {
            readonly property alias sheet: rewardsSheet
            RewardsSheet {
                id: rewardsSheet
                objectName: "rewardsSheet"
                progressStore: window.progressStore
                onOpenStyleRequested: rootView.openStyleLater()
            }
        }
    }

    // The rules of every game, from the Help menu.
    RulesSheet {
        id: rulesSheet
        parent: Overlay.overlay
        anchors.centerIn: parent
    }

    // Made when it is asked for and let go once it has closed.
    Loader {
        id: about
        active: false
        function open() {
            active = true
            item.open()
        }
        sourceComponent: AboutDialog {
            versionText: appInfo.versionText
            onClosed: Qt.callLater(() => about.active = false)
        }
    }
}
