import QtQuick
import QtQuick.Controls
import QtQuick.Window
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.BigTwo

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

    Component.onCompleted: {
        if (initialScreen === "about")
            about.open()
        else if (initialScreen === "menu")
            appMenu.open()
        else if (initialScreen === "help")
            helpMenu.open()
        else if (initialScreen === "play")
            playMenu.open()
        else if (initialScreen === "watch")
            watchPicker.open()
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
            id: playMenu
            title: qsTr("Play")
            Action {
                text: qsTr("Big Two against the Computer")
                onTriggered: { window.screen = ""; window.screen = "bigtwo" }
            }
            Action {
                text: qsTr("Watch Computer Players…")
                onTriggered: watchPicker.open()
            }
            Action {
                text: qsTr("Big Two Replays")
                onTriggered: { window.screen = ""; window.screen = "bigtwo-replay" }
            }
            MenuSeparator {}
            Action {
                text: qsTr("Title Screen")
                enabled: window.screen !== ""
                onTriggered: window.screen = ""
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

    // The screen shown: the title, a table, a replay, or a reference page
    // (ZVC_SCREEN). The application shell will replace this with its rooms.
    property string screen: initialScreen

    Loader {
        id: screenLoader
        anchors.fill: parent
        sourceComponent: {
            switch (window.screen) {
            case "bigtwo": return bigTwoTable
            case "bigtwo-watch": return bigTwoWatched
            case "bigtwo-gallery": return bigTwoGallery
            case "bigtwo-replay": return bigTwoReplay
            case "bigtwo-replay-gallery": return bigTwoReplayGallery
            case "contact": return contactSheet
            case "cards": return cardGallery
            case "controls": return controlsGallery
            case "look": return lookGallery
            case "tablekit": return tableKitGallery
            case "rules": return rulesGallery
            default: return titleScreen
            }
        }
    }
    Component {
        id: bigTwoTable
        BigTwoTable {
            onExitRequested: window.screen = ""
        }
    }
    Component {
        id: bigTwoWatched
        Item {
            id: watchedHost
            // The watched table belongs to this screen and goes with it.
            BigTwoTable {
                anchors.fill: parent
                session: BigTwoLauncher.newWatched(watchedHost)
                onExitRequested: window.screen = ""
            }
        }
    }
    Component {
        id: bigTwoGallery
        BigTwoGallery {}
    }
    Component {
        id: bigTwoReplay
        BigTwoReplayScreen {
            onClosed: window.screen = ""
        }
    }
    Component {
        id: bigTwoReplayGallery
        BigTwoReplayGallery {}
    }
    // Reference pages of the shared look (tools/screenshot with ZVC_SCREEN).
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
        id: titleScreen
        TitleScreen {}
    }
    Component {
        id: contactSheet
        ContactSheet {}
    }

    // Progress notices over everything.
    ToastHost {
        anchors.fill: parent
        z: 10
    }

    // Which computer-only table to watch; only the tables that have a
    // screen are offered.
    WatchPicker {
        id: watchPicker
        parent: Overlay.overlay
        anchors.centerIn: parent
        available: ["bigTwo"]
        languageCode: settings.appLanguage === "system" ? Qt.uiLanguage : settings.appLanguage
        onChosen: game => {
            watchPicker.close()
            watchStart.game = game
            watchStart.restart()
        }
    }
    Timer {
        id: watchStart
        property string game: ""
        interval: 350
        onTriggered: {
            if (game === "bigTwo") {
                window.screen = ""
                window.screen = "bigtwo-watch"
            }
        }
    }

    // The rules of every game, from the Help menu.
    RulesSheet {
        id: rulesSheet
        parent: Overlay.overlay
        anchors.centerIn: parent
    }

    AboutDialog {
        id: about
        versionText: appInfo.versionText
    }
}
