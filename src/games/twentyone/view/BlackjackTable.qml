import QtQuick
import QtQuick.Window
import ZanvikCards.Kit
import "qrc:/ZanvikCards/Kit/KitKeys.js" as KitKeys
import ZanvikCards.Table
import ZanvikCards.TwentyOne

// The Twenty-One table: a column (as wide as the kit's table sizes make it)
// of the top bar, the felt with the dealer and the three seats, and the
// bottom panel with the status line, the turn clock and the controls; over
// it the rules and the leave dialog; under it, on a watched table, the watch
// controls.
//
// Give it `session` (a BlackjackSession); without one it makes a solo table
// of its own. It starts the table when shown and stops it when it goes.
// `exitRequested` asks its creator to remove it.
Item {
    id: root

    property QtObject session: null
    // The settings store observed for felt and cards; the application's when not set.
    property QtObject store: null

    property bool showHelp: false
    property bool confirmExit: false

    signal exitRequested()

    property QtObject ownSession: null
    readonly property QtObject table: session !== null ? session : ownSession
    readonly property alias model: tableModel

    implicitWidth: 1100
    implicitHeight: 780

    BlackjackTableModel {
        id: tableModel
        session: root.table
    }

    Component.onCompleted: {
        if (session === null) ownSession = BlackjackLauncher.newSolo(root)
        tableModel.appear()
    }
    Component.onDestruction: tableModel.disappear()

    // The keyboard is never left nowhere on the table: when the screen itself
    // has it (just shown) or it is dropped (Deal went away with the deal, a
    // play button turned off), it goes to the control of the stage: the play
    // buttons, the insurance answer, or Deal between rounds.
    property bool keyboardInUse: false
    function catchKeyboard() {
        if (visible && Window.active && KitKeys.dropped(root, Window.activeFocusItem))
            panel.takeKeyboard(keyboardInUse)
    }
    Window.onActiveFocusItemChanged: {
        const item = Window.activeFocusItem
        if (!KitKeys.dropped(root, item))
            keyboardInUse = KitKeys.byKeyboard(item)
        Qt.callLater(catchKeyboard)
    }
    Window.onActiveChanged: Qt.callLater(catchKeyboard)
    Connections {
        target: panel
        function onModeChanged() { Qt.callLater(root.catchKeyboard) }
        function onActionsChanged() { Qt.callLater(root.catchKeyboard) }
        function onMyTurnChanged() { Qt.callLater(root.catchKeyboard) }
    }

    function leave() {
        if (tableModel.leaveAsks)
            confirmExit = true
        else
            exitRequested()
    }

    // What holds still while the table waits: the backdrop, the panel's
    // shade, the top bar and the felt, as one layer. The felt's dealer, cards
    // and seats and the bottom panel (status, turn clock and controls) lie
    // over it in a frame of their own, so the ticking clock or the dealer's
    // breath costs the window one picture of the rest.
    StillLayer {
        objectName: "stillLayer"
        anchors.fill: parent

        Backdrop {
            anchors.fill: parent
            menu: true
            hall: true
            glow: true
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: panel.height + 24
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
                    title: qsTr("Twenty-One")
                    chinese: ZVLanguage.code.startsWith("zh-Hans") ? "二十一点" : "二十一點"
                    subtitle: tableModel.subtitle
                    store: root.store
                    onLeave: root.leave()
                    onHelp: root.showHelp = true
                }

                // The felt under the table area.
                FeltPanel {
                    x: area.x
                    width: area.width
                    height: area.height
                    radius: 26
                    store: root.store
                }
            }
        }
    }

    // The felt's dealer, cards and seats and the bottom panel, in the same column.
    GameFrame {
        anchors.fill: parent
        anchors.bottomMargin: frame.anchors.bottomMargin
        maxWidth: frame.maxWidth

        Column {
            y: topBar.height
            width: column.width
            spacing: 0

            BlackjackTableArea {
                id: area
                objectName: "tableArea"
                x: 12
                width: column.width - 24
                height: Math.max(300, column.height - topBar.height - panel.height)
                feltShown: false
                table: root.table
                model: tableModel
                store: root.store
            }

            BlackjackControls {
                id: panel
                objectName: "controls"
                width: column.width
                table: root.table
                model: tableModel
            }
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

    RulesSheet {
        id: rules
        objectName: "rulesSheet"
        kind: "blackjack"
        parent: root
        anchors.centerIn: parent
        onAboutToHide: root.showHelp = false
    }
    onShowHelpChanged: showHelp ? rules.open() : rules.close()

    ZVDialog {
        id: leaveDialog
        objectName: "leaveDialog"
        anchors.fill: parent
        z: 100
        title: qsTr("Leave the table?")
        message: tableModel.leaveMessage
        presented: root.confirmExit
        onDismissRequested: root.confirmExit = false

        ZVDialogButton {
            objectName: "leaveTableButton"
            text: qsTr("Leave Table")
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
