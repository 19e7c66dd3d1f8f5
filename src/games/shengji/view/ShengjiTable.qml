import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import ZanvikCards.Kit
import "qrc:/ZanvikCards/Kit/KitKeys.js" as KitKeys
import ZanvikCards.Table
import ZanvikCards.Shengji

// The Shengji table: the person at seat 0 with the partner across at seat 2
// against the two opponents at seats 1 and 3. A column at most 760 wide of
// the top bar with the deal line, the trump and level header, the felt with
// the three other seats and the trick, and the bottom panel with the status
// line, the turn clock, the controls of the phase and the hand; over it the
// trump chooser, the deal summary (with the match's replay once a recorded
// match is over), the rules and the leave dialog; under it, on a watched
// table, the watch controls.
//
// Give it `session` (a ShengjiSession); without one it makes a solo match of
// its own to `goal` ("full" to the Ace, "quick" to 6) when it is first
// shown. It starts the table when shown; when it goes it stops only the
// table it made itself, since a given table is its creator's to stop.
// `exitRequested` asks its creator to remove it.
Item {
    id: root

    property QtObject session: null
    // The settings store observed for felt and cards; the application's when not set.
    property QtObject store: null
    // The match a table made here plays.
    property string goal: "quick"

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

    ShengjiTableModel {
        id: tableModel
        session: root.table
    }

    Component.onCompleted: {
        if (session === null) ownSession = ShengjiLauncher.newSolo(root, goal)
        tableModel.appear()
    }
    Component.onDestruction: {
        tableModel.disappear()
        if (ownSession !== null)
            ownSession.stop()
    }

    // The keyboard is never left nowhere on the table: when the screen itself
    // has it (just shown) or it is dropped (the button it was on went away
    // after a declaration, a bury or a play), it goes to the control the
    // person uses next: the summary's way on, the trump chooser's suits, or
    // the bottom panel.
    property bool keyboardInUse: false
    function catchKeyboard() {
        if (!visible || !Window.active || !KitKeys.dropped(root, Window.activeFocusItem))
            return
        if (summary.shown)
            summary.takeKeyboard(keyboardInUse)
        else if (chooser.shown)
            chooser.takeKeyboard(keyboardInUse)
        else
            bottom.takeKeyboard(keyboardInUse)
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
    // panel's shade, the top bar, the header and the felt with its seats and
    // trick, as one layer. The bottom panel lies over it in a frame of its
    // own, so the ticking clock costs the window one picture of the rest.
    StillLayer {
        objectName: "stillLayer"
        anchors.fill: parent

        Backdrop {
            anchors.fill: parent
            menu: true
        }

        // The bottom panel's shade runs the full width of the window.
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
                    chinese: tableModel.chineseTitle(ZVLanguage.code)
                    subtitle: tableModel.dealLine
                    store: root.store
                    onLeave: root.confirmExit = true
                    onHelp: root.showHelp = true
                }

                ShengjiHeader {
                    id: header
                    objectName: "trumpHeader"
                    width: column.width
                    model: tableModel
                }

                ShengjiTableArea {
                    id: area
                    objectName: "tableArea"
                    x: 12
                    width: column.width - 24
                    // The felt takes what the bars and the bottom panel leave,
                    // but never less than its seats and trick need.
                    readonly property real minimumHeight: 250
                    height: Math.max(minimumHeight, column.height - topBar.height - header.height - bottom.height)
                    table: root.table
                    model: tableModel
                    store: root.store
                }
            }
        }
    }

    // The bottom panel, under the felt in the same column.
    GameFrame {
        id: bottomFrame
        anchors.fill: parent
        anchors.bottomMargin: frame.anchors.bottomMargin
        maxWidth: frame.maxWidth

        ShengjiBottomPanel {
            id: bottom
            objectName: "bottomPanel"
            y: topBar.height + header.height + area.height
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
        onTakeSeat: tableModel.takeSeat()
    }

    ShengjiTrumpChooser {
        id: chooser
        objectName: "trumpChooser"
        anchors.fill: parent
        model: tableModel
        shown: tableModel.chooserShown
        onShownChanged: if (shown && root.Window.active) Qt.callLater(() => takeKeyboard(root.keyboardInUse))
    }

    ShengjiDealSummary {
        id: summary
        objectName: "dealSummary"
        anchors.fill: parent
        model: tableModel
        shown: tableModel.summaryShown
        onMenu: root.exitRequested()
        // Over the table, it takes the keyboard from the hand behind it.
        onShownChanged: if (shown && root.Window.active) Qt.callLater(() => takeKeyboard(root.keyboardInUse))

        // Once a recorded match is over, its replay.
        extraShown: root.replayOffered
        PrimaryButton {
            id: watchReplayButton
            objectName: "watchReplayButton"
            Layout.fillWidth: true
            Layout.minimumHeight: 38
            implicitHeight: 38
            topPadding: 4
            bottomPadding: 4
            kind: PrimaryButton.Kind.Quiet
            text: qsTr("Watch replay")
            onClicked: root.watchReplay()
            contentItem: Item {
                implicitWidth: watchRow.implicitWidth
                implicitHeight: watchRow.implicitHeight
                Row {
                    id: watchRow
                    anchors.centerIn: parent
                    spacing: 8
                    KitSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        name: "play.rectangle.fill"
                        color: watchReplayButton.look.text
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: watchReplayButton.text
                        textFormat: Text.PlainText
                        font: watchReplayButton.font
                        color: watchReplayButton.look.text
                    }
                }
            }
        }
    }

    // The replay of the match just played, over the whole table: offered on
    // the summary once a recorded match is over and its log holds a play.
    // The replay takes a copy of the log as it opens; closing it shows the
    // summary as it was. Watching changes nothing at the table.
    property bool watchingReplay: false
    readonly property bool replayOffered: tableModel.replayOffered
    function watchReplay() {
        if (replayOffered)
            watchingReplay = true
    }
    Item {
        id: replayOverlay
        objectName: "replayOverlay"
        anchors.fill: parent
        opacity: root.watchingReplay ? 1 : 0
        // Shown at once, so that the replay can take the keyboard as it opens.
        visible: root.watchingReplay || opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

        // The table under the replay takes no clicks.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }
        Loader {
            id: replayLoader
            anchors.fill: parent
            active: root.watchingReplay || replayOverlay.visible
            onLoaded: item.forceActiveFocus()
            sourceComponent: ShengjiReplayScreen {
                objectName: "replayScreen"
                recording: root.table
                store: root.store
                onClosed: {
                    root.watchingReplay = false
                    summary.takeKeyboard(root.keyboardInUse)
                }
            }
        }
    }

    RulesSheet {
        id: rules
        objectName: "rulesSheet"
        kind: "shengji"
        parent: root
        anchors.centerIn: parent
        onAboutToHide: root.showHelp = false
    }
    onShowHelpChanged: showHelp ? rules.open() : rules.close()

    ZVDialog {
        objectName: "leaveDialog"
        anchors.fill: parent
        z: 100
        title: qsTr("Leave this match?")
        message: tableModel.leaveMessage
        presented: root.confirmExit
        onDismissRequested: root.confirmExit = false

        ZVDialogButton {
            objectName: "leaveMatchButton"
            text: qsTr("Leave Match")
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
