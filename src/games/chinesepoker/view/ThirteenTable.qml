import QtQuick
import QtQuick.Window
import ZanvikCards.Kit
import "qrc:/ZanvikCards/Kit/KitKeys.js" as KitKeys
import ZanvikCards.Table
import ZanvikCards.ChinesePoker

// The Thirteen table: the person at seat 0 against three computer players,
// or four computer players watched. A column at most 760 wide of the top
// bar, the felt with the three opponents' boards in miniature and the
// person's three rows (on a watched table seat 0's board in miniature), and
// the bottom panel with the status line, the turn clock, the hand and Clear,
// Auto and Confirm; over it the banners, the results panel after the
// showdown, the rules and the leave dialog; under it, on a watched table,
// the watch controls.
//
// Give it `session` (a ThirteenSession); without one it makes a table of its
// own when it is first shown. Shown, it starts the round (unless the table
// runs already); gone, it stops the table. `exitRequested` asks its creator
// to remove it.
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

    // The column: never wider than 760.
    readonly property real maxColumnWidth: 760

    implicitWidth: 1100
    implicitHeight: 780

    ThirteenTableModel {
        id: tableModel
        session: root.table
    }

    Component.onCompleted: {
        if (session === null) ownSession = ThirteenLauncher.newSolo(root)
        tableModel.appear()
    }
    Component.onDestruction: tableModel.disappear()

    function leaveTable() {
        if (tableModel.leaveAsks)
            confirmExit = true
        else
            exitRequested()
    }

    // The keyboard is never left nowhere on the table: when the screen itself
    // has it (just shown) or it is dropped (the hand emptied, a button went
    // away), it goes to the control the person uses next: the results' Next
    // Round, or the bottom panel.
    property bool keyboardInUse: false
    function catchKeyboard() {
        if (!visible || !Window.active || !KitKeys.dropped(root, Window.activeFocusItem))
            return
        if (results.shown && results.takeKeyboard(keyboardInUse))
            return
        if (!bottom.takeKeyboard(keyboardInUse))
            area.takeKeyboard(keyboardInUse)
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

    // What holds still while the table waits: the backdrop, the bottom
    // panel's shade, the top bar and the felt with the boards and rows, as
    // one layer. The bottom panel lies over it in a frame of its own, so the
    // ticking clock costs the window one picture of the rest.
    StillLayer {
        objectName: "stillLayer"
        anchors.fill: parent

        Backdrop {
            anchors.fill: parent
            menu: true
        }

        // The bottom panel's shade runs the full width of the window, under
        // the watch controls too.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: bottom.height + (watchInset.shown ? watchInset.height + 8 : 0) + 12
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
            maxWidth: root.maxColumnWidth

            Column {
                id: column
                width: frame.contentWidth
                height: frame.height
                spacing: 0

                GameTopBar {
                    id: topBar
                    objectName: "topBar"
                    width: column.width
                    title: tableModel.title
                    chinese: tableModel.chineseTitle
                    subtitle: tableModel.subtitle
                    store: root.store
                    onLeave: root.leaveTable()
                    onHelp: root.showHelp = true
                }

                ThirteenTableArea {
                    id: area
                    objectName: "tableArea"
                    x: 12
                    width: column.width - 24
                    height: Math.max(300, column.height - topBar.height - bottom.height)
                    model: tableModel
                    store: root.store
                }
            }
        }
    }

    // The banner, over the felt, 120 below its top.
    GameFrame {
        anchors.fill: parent
        anchors.bottomMargin: frame.anchors.bottomMargin
        maxWidth: frame.maxWidth

        BannerView {
            objectName: "banner"
            readonly property var info: root.table ? root.table.banner : ({})
            x: (parent.width - width) / 2
            y: topBar.height + 120
            maximumWidth: area.width - 24
            shown: !!info.text
            text: info.text || ""
            icon: info.icon || ""
            tint: info.tint === "bad" ? ZVPalette.bad
                  : info.tint === "neon" ? Qt.rgba(0.35, 1.0, 0.78, 1)
                  : info.tint === "gold" ? ZVPalette.gold : "white"
        }
    }

    // The bottom panel, under the felt in the same column.
    GameFrame {
        anchors.fill: parent
        anchors.bottomMargin: frame.anchors.bottomMargin
        maxWidth: frame.maxWidth

        ThirteenBottomPanel {
            id: bottom
            objectName: "bottomPanel"
            y: topBar.height + area.height
            width: column.width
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
        onTakeSeat: tableModel.sitIn()
    }

    // The results, over the whole column.
    GameFrame {
        anchors.fill: parent
        anchors.bottomMargin: frame.anchors.bottomMargin
        maxWidth: frame.maxWidth

        ThirteenResults {
            id: results
            objectName: "results"
            anchors.fill: parent
            model: tableModel
            shown: tableModel.resultsShown
            // It takes the keyboard from the rows behind it.
            onShownChanged: if (shown && root.Window.active) Qt.callLater(() => takeKeyboard(root.keyboardInUse))
        }
    }

    RulesSheet {
        id: rules
        objectName: "rulesSheet"
        kind: "thirteen"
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
