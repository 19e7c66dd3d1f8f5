import QtQuick
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// The Thirteen table: the person at seat 0 against three computer players,
// or four computer players watched, in the frame both Chinese-poker tables
// share. On the felt the three opponents' boards in miniature and the
// person's three rows (on a watched table seat 0's board in miniature);
// under the clock the hand with Clear, Auto and Confirm; in the results
// panel every seat's score row and Next Round.
//
// Give it `session` (a ThirteenSession); without one it makes a table of its
// own when it is first shown. Shown, it starts the round (unless the table
// runs already); gone, it stops the table. `exitRequested` asks its creator
// to remove it.
CPTableFrame {
    id: root

    property QtObject session: null

    property QtObject ownSession: null
    readonly property QtObject table: session !== null ? session : ownSession
    readonly property alias model: tableModel

    ThirteenTableModel {
        id: tableModel
        session: root.table
    }

    Component.onCompleted: {
        if (session === null) ownSession = ThirteenLauncher.newSolo(root)
        tableModel.appear()
    }
    Component.onDestruction: tableModel.disappear()

    title: tableModel.title
    chinese: tableModel.chineseTitle
    subtitle: tableModel.subtitle
    rulesKind: "thirteen"
    watch: table ? table.watch : null
    statusText: tableModel.statusText
    statusWarning: tableModel.statusWarning
    clock: table ? table.clock : null
    banner: table ? table.banner : ({})
    resultsShown: tableModel.resultsShown
    resultsTitle: tableModel.resultsTitle
    leaveAsks: tableModel.leaveAsks
    onTakeSeat: tableModel.sitIn()

    // The keyboard, when it is left nowhere, goes to the hand while it holds
    // cards, then to Confirm, Clear or Auto, or to the front row; at the
    // results to Next Round.
    keyboardOrder: [panel.handView, panel.confirmButton, panel.clearButton, panel.autoButton, area.firstRow]
    resultsKeyboardOrder: [scores.nextRoundButton]

    ThirteenTableArea {
        id: area
        anchors.fill: parent
        model: tableModel
        store: root.store
    }

    controls: ThirteenControls {
        id: panel
        objectName: "thirteenControls"
        width: root.contentWidth
        table: root.table
        model: tableModel
        store: root.store
    }

    results: ThirteenScores {
        id: scores
        width: parent ? parent.width : 0
        model: tableModel
    }
}
