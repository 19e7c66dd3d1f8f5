import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.ChinesePoker

// The Pineapple table: the person at seat 0 against two computer players, or
// three computer players watched. On the shared frame (CPTableFrame): the
// top bar with the hand and the running score, the felt with the opponents'
// boards in miniature at the top and seat 0's rows at the bottom, and the
// bottom panel with the status line, the turn clock, the tray of pending
// cards and the buttons; the results panel once a hand is settled.
//
// Give it `session` (a PineappleSession); without one it makes a solo table
// of its own when it is first shown. It plays the shuffle cue and starts the
// table when shown; when it goes it stops only the table it made itself,
// since a given table is its creator's to stop. `exitRequested` asks its
// creator to remove it.
Item {
    id: root

    property QtObject session: null
    // The settings store observed for felt and cards; the application's when not set.
    property QtObject store: null

    property alias showHelp: frame.showHelp
    property alias confirmExit: frame.confirmExit

    signal exitRequested()

    property QtObject ownSession: null
    readonly property QtObject table: session !== null ? session : ownSession
    readonly property alias model: tableModel
    readonly property alias frame: frame

    implicitWidth: 1100
    implicitHeight: 780

    PineappleTableModel {
        id: tableModel
        session: root.table
        tableWidth: frame.tableWidth
        tableHeight: frame.tableHeight
        plateHeight: felt.plateHeight
        contentWidth: frame.contentWidth
    }

    Component.onCompleted: {
        if (session === null)
            ownSession = PineappleLauncher.newSolo(root)
        tableModel.appear()
    }
    // The keyboard comes back to the tray (or Done) when the person's turn
    // comes round again: the frame gives it to the first control that can
    // act whenever it has been left nowhere.
    Connections {
        target: tableModel
        function onChanged() { Qt.callLater(frame.catchKeyboard) }
    }
    Component.onDestruction: {
        if (ownSession !== null)
            ownSession.stop()
    }

    CPTableFrame {
        id: frame
        objectName: "tableFrame"
        anchors.fill: parent
        title: qsTr("Pineapple")
        chinese: tableModel.chineseTitle(ZVLanguage.code)
        subtitle: tableModel.subtitle
        rulesKind: "pineapple"
        store: root.store
        watch: root.table ? root.table.watch : null
        statusText: tableModel.statusText
        statusWarning: tableModel.statusWarning
        clock: root.table ? root.table.clock : null
        banner: root.table ? root.table.banner : ({})
        resultsShown: tableModel.resultsShown
        resultsTitle: tableModel.resultsTitle
        leaveAsks: tableModel.leaveAsks
        keyboardOrder: [controls.tray, controls.doneButton, controls.autoButton, controls.hintButton]
        resultsKeyboardOrder: [results.nextButton]
        onExitRequested: root.exitRequested()
        onTakeSeat: tableModel.sitIn()

        PineappleFelt {
            id: felt
            objectName: "felt"
            anchors.fill: parent
            model: tableModel
            store: root.store
        }

        controls: PineappleControls {
            id: controls
            width: frame.contentWidth
            model: tableModel
            store: root.store
            keyboardInUse: frame.keyboardInUse
        }

        results: PineappleResults {
            id: results
            width: parent ? parent.width : 0
            model: tableModel
        }
    }
}
