import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Poker
import ZanvikCards.Records as Records

// The poker screen: one Hold'em table that this device runs (alone, hosted
// or watched) or mirrors as a guest, over its table driver. Top to bottom:
// the top bar, the table with its banner and the emote tray, and the bottom
// panel with the status strip and the controls. It owns the table's effects
// model for its whole life, starts the driver when it appears and stops both
// when it goes. Leaving goes through `exitRequested`, after the leave dialog
// or from the end panels.
//
// Keyboard and screen readers: when the player's turn comes (once the cards
// are dealt) the betting controls take the keyboard focus on check or call,
// and an end panel on its first button, unless a sheet, the leave dialog or
// the seat prompt is up; focus that goes with controls that leave comes back
// to the screen, so its keys keep working. Return presses the focused
// button as Space does. Whose turn it is, the result of a hand and the end
// of the game are announced to a screen reader as they happen.
//   PokerTable { driver: rootView.session; onExitRequested: rootView.leave() }
Item {
    id: screen

    property QtObject driver: null
    // What leaving does to this table (saved to resume, lost, or given to a
    // computer player), as the leave dialog says it.
    property string leaveWarning: controlsModel.leaveWarning
    // The sheet to open once the screen is up ("info", "help"); for pictures.
    property string initialSheet: ""

    signal exitRequested()

    // Screen state.
    property bool showLog: false
    property bool showHelp: false
    property bool confirmExit: false
    property bool showInfo: false
    property bool showEmotes: false

    readonly property alias model: controlsModel
    readonly property alias fx: fxModel

    TableFXModel {
        id: fxModel
        objectName: "fx"
        speed: controlsModel.effectSpeed
    }
    PokerControlsModel {
        id: controlsModel
        objectName: "controlsModel"
        driver: screen.driver
        fx: fxModel
    }

    Component.onCompleted: {
        if (driver) {
            fxModel.driver = driver
            driver.start()
        }
        if (initialSheet === "info")
            showInfo = true
        else if (initialSheet === "help")
            showHelp = true
    }
    Component.onDestruction: {
        fxModel.cancelAll()
        fxModel.driver = null
        if (driver)
            driver.stop()
    }

    function toggleEmotes() { showEmotes = !showEmotes }
    function closeEmotes() { showEmotes = false }

    // Whether `item` is this screen or lies inside it.
    function holds(item) {
        for (let it = item; it; it = it.parent) {
            if (it === screen)
                return true
        }
        return false
    }

    // ---- Keyboard focus.
    readonly property bool overlayOpen: showLog || showHelp || showInfo || confirmExit || controlsModel.seatPrompt !== ""
    readonly property bool actionsLive: controlsModel.controls === "action" && !fxModel.dealing
    readonly property string controlsKind: controlsModel.controls
    // The controls that just came want the focus once nothing is over them.
    property bool focusWanted: false

    onActionsLiveChanged: if (actionsLive) { focusWanted = true; Qt.callLater(settleFocus) }
    onControlsKindChanged: {
        if (controlsKind === "gameOver" || controlsKind === "busted" || controlsKind === "outOfChips")
            focusWanted = true
        Qt.callLater(settleFocus)
    }
    onOverlayOpenChanged: Qt.callLater(settleFocus)
    // The tray opened from the reactions button takes the focus, and gives
    // it back as it closes (once it is shown or hidden).
    onShowEmotesChanged: {
        const focused = screen.Window.activeFocusItem
        if (showEmotes && focused === topBar.reactionsItem)
            Qt.callLater(() => { if (screen && screen.showEmotes) tray.focusFirst() })
        else if (!showEmotes && tray.holdsFocus())
            topBar.reactionsItem.forceActiveFocus()
    }

    // Whether the keyboard focus rests on nothing more particular than the
    // screen: on no item, or on one that holds the screen.
    function focusIdle(focused) {
        for (let it = screen; it; it = it.parent) {
            if (it === focused)
                return true
        }
        return focused === null
    }

    function settleFocus() {
        if (!screen || overlayOpen)
            return
        const focused = screen.Window.activeFocusItem
        const lost = focusIdle(focused)
        if (focusWanted && (lost || holds(focused))) {
            focusWanted = false
            if (controlsView.focusDefault())
                return
        }
        if (lost)
            screen.forceActiveFocus()
    }

    // f, c, r and Return act like the buttons on screen, and Return presses
    // a focused button; sheets and dialogs take the keys while they are up.
    focus: true
    Keys.onPressed: event => {
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return
        const focused = screen.Window.activeFocusItem
        const enter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
        if (enter && focused && focused !== screen && holds(focused) && focused.enabled
                && typeof focused.clicked === "function") {
            focused.clicked()
            event.accepted = true
            return
        }
        if (event.key === Qt.Key_Escape && showEmotes) {
            closeEmotes()
            event.accepted = true
            return
        }
        if (confirmExit)
            return
        // A text field keeps its letters.
        if (focused && focused.cursorPosition !== undefined)
            return
        const text = enter ? "\r" : event.text
        if (text !== "" && controlsModel.key(text))
            event.accepted = true
    }

    Backdrop {
        anchors.fill: parent
        menu: true
        hall: true
        glow: true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PokerTopBar {
            id: topBar
            objectName: "topBar"
            Layout.fillWidth: true
            model: controlsModel
            emotesOpen: screen.showEmotes
            onBackRequested: screen.confirmExit = true
            onInfoRequested: screen.showInfo = true
            onEmotesToggled: screen.toggleEmotes()
            onHelpRequested: screen.showHelp = true
            onHistoryRequested: screen.showLog = true
        }

        // The table area.
        Item {
            id: tableArea
            objectName: "tableArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 280

            TableStage {
                objectName: "stage"
                anchors.fill: parent
                state: screen.driver ? screen.driver.state : ({})
                shown: fxModel.shown
                fx: fxModel
                receivedAt: screen.driver ? screen.driver.receivedAt : 0
                largeCards: typeof settings !== "undefined" && settings ? settings.largeCards : false
                showDealer: typeof settings !== "undefined" && settings ? settings.showDealer : true
            }

            // The banner at the top centre, 6 points below the top edge.
            TableBannerView {
                objectName: "tableBanner"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                banner: fxModel.tableBanner
            }

            // The emote tray at the bottom centre.
            EmoteTray {
                id: tray
                objectName: "emoteTray"
                visible: screen.showEmotes || opacity > 0
                opacity: screen.showEmotes ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                width: Math.min(implicitWidth, parent.width - 24)
                tipAmount: controlsModel.tipAmount
                canTip: controlsModel.canTip
                onPicked: code => {
                    screen.driver.emote(code)
                    screen.closeEmotes()
                }
                onTipped: {
                    screen.driver.tip()
                    screen.closeEmotes()
                }
            }
        }

        // The bottom panel.
        Item {
            id: bottomPanel
            objectName: "bottomPanel"
            Layout.fillWidth: true
            implicitHeight: panelColumn.implicitHeight + 20

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(ZVPalette.shade.r, ZVPalette.shade.g, ZVPalette.shade.b, 0) }
                    GradientStop { position: 0.35; color: Qt.rgba(ZVPalette.shade.r, ZVPalette.shade.g, ZVPalette.shade.b, 0.9) }
                    GradientStop { position: 1; color: ZVPalette.shade }
                }
            }
            ColumnLayout {
                id: panelColumn
                x: 16
                y: 8
                width: parent.width - 32
                spacing: 8
                PokerStatusStrip {
                    objectName: "statusStrip"
                    Layout.fillWidth: true
                    model: controlsModel
                    onTimeBankRequested: screen.driver.useTimeBank()
                }
                PokerControls {
                    id: controlsView
                    objectName: "controls"
                    Layout.fillWidth: true
                    model: controlsModel
                    driver: screen.driver
                    fx: fxModel
                    enabled: !fxModel.dealing
                    opacity: controlsModel.isClean ? 0 : (fxModel.dealing ? 0.55 : 1)
                    onLeaveRequested: screen.exitRequested()
                }
            }
        }
    }

    // A person asking for the viewer's seat.
    PokerSeatPrompt {
        objectName: "seatPrompt"
        anchors.fill: parent
        z: 20
        text: controlsModel.seatPrompt
        onAnswered: accept => screen.driver.answerSeatAsk(accept)
    }

    // The leave dialog.
    ZVDialog {
        objectName: "leaveDialog"
        anchors.fill: parent
        z: 60
        title: qsTr("Leave this game?")
        message: screen.leaveWarning
        presented: screen.confirmExit
        onDismissRequested: screen.confirmExit = false
        ZVDialogButton {
            objectName: "leaveGameButton"
            text: qsTr("Leave Game")
            role: "destructive"
            Accessible.name: text
            Accessible.ignored: !visible
            onClicked: {
                screen.confirmExit = false
                screen.exitRequested()
            }
        }
        ZVDialogButton {
            text: qsTr("Keep Playing")
            role: "cancel"
            Accessible.name: text
            Accessible.ignored: !visible
            onClicked: screen.confirmExit = false
        }
    }

    // The sheets, each made while it is shown. They open over this screen,
    // below the window's menu bar.
    Loader {
        active: screen.showInfo
        sourceComponent: TournamentSheet {
            objectName: "tournamentSheet"
            parent: screen
            anchors.centerIn: parent
            info: controlsModel.tournamentInfo
            Component.onCompleted: open()
            onClosed: screen.showInfo = false
        }
    }
    // The rules sheet lives with the application's sheets.
    Loader {
        active: screen.showHelp
        source: "qrc:/ZanvikCards/Sheets/HowToPlaySheet.qml"
        onLoaded: {
            item.objectName = "howToPlaySheet"
            item.parent = screen
            item.anchors.centerIn = screen
            // The sheet closes as the window goes too, after the table is gone.
            item.closed.connect(() => { if (screen) screen.showHelp = false })
            item.open()
        }
    }
    Loader {
        active: screen.showLog
        // The recorded hands, and the log of the table as it is shown.
        sourceComponent: Records.HistorySheet {
            objectName: "handHistorySheet"
            parent: screen
            anchors.centerIn: parent
            lines: fxModel.shown && fxModel.shown.log ? fxModel.shown.log : []
            Component.onCompleted: open()
            onClosed: screen.showLog = false
        }
    }

    // What a screen reader hears without moving to it.
    Item {
        id: voice
        objectName: "announcer"
        signal announced(string text)
        function announce(text) {
            ZVAnnouncer.announce(screen, text)
            if (text !== "") announced(text)
        }
    }
    Connections {
        target: controlsModel
        function onAnnounce(text) { voice.announce(text) }
    }
}
