import QtQuick
import QtQuick.Window
import ZanvikCards.Kit
import "qrc:/ZanvikCards/Kit/KitKeys.js" as KitKeys
import ZanvikCards.Table
import ZanvikCards.DouDizhu

// The Dou Dizhu table: the person at seat 0 against two other seats. A column
// (as wide as the kit's table sizes make it) of the top bar, the felt with
// the bottom cards, the other seats and the plays, and the controls with the
// status line, the turn clock, the bid or action buttons and the hand; over
// it the round result, the rules and the leave dialog; under it, on a watched
// table, the watch controls.
//
// Give it `session` (a DouDizhuSession); without one it makes a solo table of
// its own when it is first shown. It starts the table when shown; when it
// goes it stops only the table it made itself, since a given table is its
// creator's to stop. `exitRequested` asks its creator to remove it.
Item {
    id: root

    property QtObject session: null
    // The settings store observed for felt and cards; the application's when not set.
    property QtObject store: null

    property bool showHelp: false
    property bool confirmExit: false

    signal exitRequested()

    readonly property QtObject prefs: store ? store : (typeof settings !== "undefined" ? settings : null)
    readonly property bool largeCards: prefs ? prefs.largeCards : false

    property QtObject ownSession: null
    readonly property QtObject table: session !== null ? session : ownSession
    readonly property alias model: tableModel

    implicitWidth: 1100
    implicitHeight: 780

    DouDizhuTableModel {
        id: tableModel
        session: root.table
    }

    Component.onCompleted: {
        if (session === null) ownSession = DouDizhuLauncher.newSolo(root)
        tableModel.appear()
    }
    Component.onDestruction: {
        tableModel.disappear()
        if (ownSession !== null)
            ownSession.stop()
    }

    // The keyboard is never left nowhere on the table: when the screen itself
    // has it (just shown) or it is dropped (the button it was on turned off
    // after a bid or a play), it goes to the control the person uses next.
    property bool keyboardInUse: false
    function catchKeyboard() {
        if (visible && Window.active && KitKeys.dropped(root, Window.activeFocusItem))
            roundPanel.shown ? roundPanel.takeKeyboard(keyboardInUse) : controls.takeKeyboard(keyboardInUse)
    }
    Window.onActiveFocusItemChanged: {
        const item = Window.activeFocusItem
        if (!KitKeys.dropped(root, item))
            keyboardInUse = KitKeys.byKeyboard(item)
        Qt.callLater(catchKeyboard)
    }
    Window.onActiveChanged: Qt.callLater(catchKeyboard)
    Connections {
        target: tableModel
        function onChanged() { Qt.callLater(root.catchKeyboard) }
    }

    // What holds still while the table waits: the backdrop, the controls'
    // shade, the top bar and the felt with its seats and plays, as one layer.
    // The controls (status, turn clock, buttons and hand) lie over it in a
    // frame of their own, so the ticking clock costs the window one picture
    // of the rest.
    StillLayer {
        objectName: "stillLayer"
        anchors.fill: parent

        Backdrop {
            anchors.fill: parent
            menu: true
        }

        // The controls' shade runs the full width of the window.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: controls.height + 24
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(0.09, 0.15, 0.13, 0) }
                GradientStop { position: 0.5; color: Qt.rgba(0.09, 0.15, 0.13, 0.9) }
                GradientStop { position: 1.0; color: Qt.rgba(0.09, 0.15, 0.13, 1) }
            }
        }

        GameFrame {
            id: frame
            anchors.fill: parent
            anchors.bottomMargin: watchInset.shown ? watchInset.height + 8 : 0
            maxWidth: KitLogic.tableColumnWidth(width, height)

            Column {
                id: column
                width: frame.contentWidth
                height: frame.height
                spacing: 0

                GameTopBar {
                    id: topBar
                    objectName: "topBar"
                    width: column.width
                    title: qsTr("Dou Dizhu")
                    chinese: ZVLanguage.code.startsWith("zh-Hans") ? "斗地主" : "鬥地主"
                    subtitle: tableModel.subtitle
                    store: root.store
                    onLeave: root.confirmExit = true
                    onHelp: root.showHelp = true
                }

                DouDizhuTableArea {
                    id: area
                    objectName: "tableArea"
                    x: 12
                    width: column.width - 24
                    // The felt takes what the bar and the controls leave, but never
                    // less than its seats and plays need; the hand gives way first.
                    readonly property real minimumHeight: 250
                    height: Math.max(minimumHeight, column.height - topBar.height - controls.height)
                    table: root.table
                    model: tableModel
                    store: root.store
                }
            }
        }
    }

    // The controls, under the felt in the same column.
    GameFrame {
        anchors.fill: parent
        anchors.bottomMargin: frame.anchors.bottomMargin
        maxWidth: frame.maxWidth

        DouDizhuControls {
            id: controls
            objectName: "controls"
            y: topBar.height + area.height
            width: column.width
            frameWidth: column.width
            handHeightBudget: column.height - topBar.height - area.minimumHeight - fixedHeight
            largestCard: KitLogic.handCardLimit(frame.height, root.largeCards)
            table: root.table
            model: tableModel
            store: root.store
        }
    }

    WatchInset {
        id: watchInset
        objectName: "watchInset"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 24, 560)
        watch: root.table ? root.table.watch : null
        onTakeSeat: root.table.takeSeat()
    }

    DouDizhuRoundPanel {
        id: roundPanel
        objectName: "roundPanel"
        anchors.fill: parent
        table: root.table
        model: tableModel
        shown: root.table !== null && root.table.hasSettlement && root.table.winner >= 0
        onMenu: root.exitRequested()
        // Over the table, it takes the keyboard from the hand behind it.
        onShownChanged: if (shown && root.Window.active) Qt.callLater(() => takeKeyboard(root.keyboardInUse))
    }

    RulesSheet {
        id: rules
        objectName: "rulesSheet"
        kind: "douDizhu"
        parent: root
        anchors.centerIn: parent
        onAboutToHide: root.showHelp = false
    }
    onShowHelpChanged: showHelp ? rules.open() : rules.close()

    ZVDialog {
        objectName: "leaveDialog"
        anchors.fill: parent
        z: 100
        title: qsTr("Leave this game?")
        message: tableModel.leaveMessage
        presented: root.confirmExit
        onDismissRequested: root.confirmExit = false

        ZVDialogButton {
            objectName: "leaveGameButton"
            text: qsTr("Leave Game")
            role: "destructive"
            onClicked: root.exitRequested()
        }
        ZVDialogButton {
            objectName: "keepPlayingButton"
            text: qsTr("Keep Playing")
            role: "cancel"
        }
    }
}
