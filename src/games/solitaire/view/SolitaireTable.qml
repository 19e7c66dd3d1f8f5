import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Solitaire

// The one solitaire table screen, for Klondike, FreeCell and Spider: the top
// bar, the score, moves and time, the board, the notice line, and Undo, Hint
// and New Game; over it the win banner, the rules, the leave and new-game
// dialogs; under it, while the computer plays, the watch controls.
//
// Give it `session` (a SolitaireSession), or `kind` ("solitaire", "freecell",
// "spider") and it opens that game itself: the saved deal when there is one,
// else a new deal of the remembered choice. It starts the session when shown
// and stops it (which saves the deal) when it goes. `exitRequested` asks its
// creator to remove it.
//
// Keys: the board's own (arrows, Space, Return, Escape), and D draws from the
// stock, U or Ctrl+Z undoes, H asks for a hint, N opens the new-game choice.
// While the keyboard is in use a line under the board lists them.
FocusScope {
    id: root

    property QtObject session: null
    property string kind: "solitaire"
    // The settings store observed for felt and cards; the application's when not set.
    property QtObject store: null

    property bool showHelp: false
    property bool confirmExit: false
    property bool showNew: false

    signal exitRequested()

    property QtObject ownSession: null
    readonly property QtObject table: session !== null ? session : ownSession
    readonly property bool watching: table !== null && table.watching
    readonly property bool clean: watching && table.watch !== null && table.watch.clean
    readonly property bool hasStock: table !== null && table.kind !== "freecell"
    readonly property string keyHelp: hasStock
        ? qsTr("Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · D: draw · U: undo · H: hint · N: new game")
        : qsTr("Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · U: undo · H: hint · N: new game")
    // The notice and the win are said as they come.
    readonly property string notice: table ? table.notice : ""
    readonly property bool won: table !== null && table.won
    onNoticeChanged: if (notice !== "" && notice !== board.spokenText) board.announce(notice)
    onWonChanged: if (won) board.announce(qsTr("You won!"))

    implicitWidth: 1100
    implicitHeight: 780

    Component.onCompleted: {
        if (session === null) ownSession = SolitaireLauncher.launch(kind, root)
        if (table) table.start()
        if (table && SolitaireLauncher.previewCursor !== "") showCursorAt(SolitaireLauncher.previewCursor)
    }
    // The keyboard cursor shown on a pile ("p3"), a number of cards up from its top ("p3:2").
    function showCursorAt(where) {
        const parts = where.split(":")
        const piles = table.piles
        for (let i = 0; i < piles.length; ++i) {
            if (piles[i].id !== parts[0]) continue
            table.cursorToPile(i)
            for (let up = parseInt(parts[1] || "0"); up > 0; --up) table.moveCursor("up")
            board.keyboardActive = true
            return
        }
    }
    Component.onDestruction: if (table) table.stop()

    function leave() {
        if (table && table.leaveNeedsConfirm()) confirmExit = true
        else exitRequested()
    }
    // A new deal in a mode, remembered for the next time this game opens.
    function newDeal(variantIndex, mode) {
        table.rememberChoice(variantIndex, mode)
        table.newGame(variantIndex, mode)
    }

    Keys.onPressed: event => {
        if (!table || confirmExit || showNew || showHelp) return
        const plain = !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
        if (event.matches(StandardKey.Undo) || (plain && event.key === Qt.Key_U)) {
            if (!watching) table.undo()
        } else if (plain && event.key === Qt.Key_D) {
            table.drawStock()
        } else if (plain && event.key === Qt.Key_H) {
            if (!watching && !table.hinting && !table.won) table.requestHint()
        } else if (plain && event.key === Qt.Key_N) {
            showNew = true
        } else {
            return
        }
        board.keyboardActive = true
        event.accepted = true
    }

    // The backdrop, the top bar, the board and the buttons hold still while
    // the game waits for the person: each is drawn as a layer, drawn again
    // only when something in it changes, so the clock of seconds in the pills
    // costs the window a few pictures and the pills themselves.
    StillLayer {
        anchors.fill: parent
        SilkBackdrop {
            anchors.fill: parent
        }
    }

    // A capsule button whose one-line label shrinks before it is cut.
    component ActionButton: PrimaryButton {
        id: button
        property string symbol: ""
        property real dim: 1
        Layout.minimumHeight: 42
        opacity: dim * (down ? 0.88 : 1)
        Accessible.name: text
        contentItem: Item {
            implicitHeight: label.implicitHeight
            implicitWidth: label.implicitWidth + (icon.visible ? icon.width + 6 : 0)
            Row {
                anchors.centerIn: parent
                spacing: 6
                width: Math.min(parent.width, implicitWidth)
                KitIcon {
                    id: icon
                    visible: button.symbol !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: 15
                    height: 15
                    name: button.symbol
                    color: label.color
                }
                Text {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, button.availableWidth - (icon.visible ? icon.width + 6 : 0))
                    text: button.text
                    textFormat: Text.PlainText
                    font: button.font
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.floor(button.font.pixelSize * 0.7)
                    elide: Text.ElideRight
                    color: button.look.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    component StatusPills: Row {
        spacing: 8
        InfoPill {
            objectName: "scorePill"
            visible: root.table !== null && root.table.hasScore
            text: root.table ? qsTr("Score %1").arg(root.table.score) : ""
            icon: "star.fill"
            tint: Qt.rgba(1.0, 0.92, 0.62, 1)
        }
        InfoPill {
            objectName: "movesPill"
            text: root.table ? qsTr("Moves %1").arg(root.table.moves) : ""
            icon: "arrow.left.arrow.right"
            tint: "white"
        }
        InfoPill {
            objectName: "timePill"
            text: root.table ? root.table.timeText : ""
            icon: "clock.fill"
            tint: "white"
        }
    }

    GameFrame {
        id: frame
        anchors.fill: parent
        anchors.bottomMargin: watchInset.shown ? watchInset.height + 8 : 0
        maxWidth: 760

        ColumnLayout {
            id: column
            width: frame.contentWidth
            height: frame.height
            spacing: 0

            StillLayer {
                visible: !root.clean
                Layout.fillWidth: true
                implicitWidth: topBar.implicitWidth
                implicitHeight: topBar.implicitHeight
                margin: 12

                GameTopBar {
                    id: topBar
                    objectName: "topBar"
                    anchors.fill: parent
                    title: root.table ? root.table.title : ""
                    chinese: root.table ? root.table.chinese : ""
                    subtitle: root.table ? root.table.subtitle : ""
                    store: root.store
                    onLeave: root.leave()
                    onHelp: root.showHelp = true
                }
            }
            StatusPills {
                visible: !root.clean
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 6
                Layout.bottomMargin: 6
            }
            Item { visible: root.clean; Layout.fillHeight: true }

            Item {
                id: boardArea
                Layout.fillWidth: true
                Layout.fillHeight: !root.clean
                Layout.minimumHeight: 300
                Layout.preferredHeight: root.clean ? Math.min(column.width * 1.35, column.height) : 380
                Layout.leftMargin: 6
                Layout.rightMargin: 6

                StillLayer {
                    anchors.fill: parent
                    // Room for a hinted card's glow at the board's edge.
                    margin: root.table ? Math.max(12, 0.3 * root.table.cardHeight) : 24

                    SolitaireBoard {
                        id: board
                        objectName: "board"
                        anchors.fill: parent
                        focus: true
                        session: root.table
                        store: root.store
                        keysEnabled: !root.confirmExit && !root.showNew && !root.showHelp
                        Accessible.description: root.keyHelp
                    }
                    StatusLine {
                        objectName: "noticeLine"
                        visible: !root.clean && text !== ""
                        anchors.top: parent.top
                        anchors.topMargin: 4 + (root.table ? root.table.cardHeight + 8 : 0)
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, parent.width - 24)
                        z: 20000
                        text: root.table ? root.table.notice : ""
                    }
                }
            }

            Item { visible: root.clean; Layout.fillHeight: true }
            Text {
                objectName: "keyHelp"
                visible: board.showCursor && !root.clean
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 4
                text: root.keyHelp
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                font.family: "Noto Serif"
                font.pixelSize: 11
                color: Qt.rgba(ZVPalette.goldLight.r, ZVPalette.goldLight.g, ZVPalette.goldLight.b, 0.85)
                Accessible.ignored: true
            }
            StillLayer {
                visible: !root.clean
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 6
                Layout.bottomMargin: 10
                implicitWidth: buttons.implicitWidth
                implicitHeight: buttons.implicitHeight
                margin: 12

                RowLayout {
                    id: buttons
                    anchors.fill: parent
                    spacing: 10

                    ActionButton {
                        objectName: "undoButton"
                        visible: !root.watching
                        kind: PrimaryButton.Kind.Quiet
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: qsTr("Undo")
                        symbol: "arrow.uturn.backward"
                        enabled: root.table !== null && root.table.canUndo
                        dim: enabled ? 1 : 0.45
                        onClicked: root.table.undo()
                    }
                    ActionButton {
                        objectName: "hintButton"
                        visible: !root.watching
                        kind: PrimaryButton.Kind.Quiet
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: qsTr("Hint")
                        symbol: "lightbulb.fill"
                        enabled: root.table !== null && !root.table.hinting && !root.table.won
                        onClicked: root.table.requestHint()
                    }
                    ActionButton {
                        objectName: "newGameButton"
                        kind: PrimaryButton.Kind.Gold
                        Layout.fillWidth: root.watching
                        text: qsTr("New Game")
                        symbol: "plus"
                        onClicked: root.showNew = true
                    }
                }
            }
        }
    }

    // In the clean watching state any tap brings the chrome back.
    MouseArea {
        anchors.fill: parent
        visible: root.clean
        z: 50
        onClicked: root.table.watch.clean = false
    }

    SolitaireWinBanner {
        id: banner
        objectName: "winBanner"
        anchors.centerIn: parent
        z: 60
        shown: root.table !== null && root.table.won && !root.clean
        table: root.table
        onMenu: root.exitRequested()
        onNewGame: root.table.newGame(-1, root.table.rememberedMode())
        StatusPills {}
    }

    WatchInset {
        id: watchInset
        objectName: "watchInset"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 24, 560)
        watch: root.table ? root.table.watch : null
        cleanControl: true
        onClean: root.table.watch.clean = true
        onTakeSeat: root.table.stopWatching()
    }

    RulesSheet {
        id: rules
        objectName: "rulesSheet"
        kind: root.table ? root.table.kind : root.kind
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
        title: qsTr("Leave this game?")
        message: qsTr("Your game is saved. You can pick it up where you left off.")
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

    ZVDialog {
        id: newDialog
        objectName: "newGameDialog"
        anchors.fill: parent
        z: 100
        title: qsTr("New Game")
        presented: root.showNew
        onDismissRequested: root.showNew = false

        ZVDialogButton {
            objectName: "dealAgainButton"
            text: qsTr("Deal Again")
            onClicked: root.table.restartDeal()
        }
        ZVDialogButton {
            objectName: "newDealButton"
            visible: root.table !== null && root.table.variantLabels.length <= 1
            text: qsTr("New Deal")
            onClicked: root.newDeal(-1, "random")
        }
        ZVDialogButton {
            objectName: "newDealButton0"
            visible: root.table !== null && root.table.variantLabels.length > 1
            text: root.table && root.table.variantLabels.length > 0 ? qsTr("New Deal · %1").arg(root.table.variantLabels[0]) : ""
            onClicked: root.newDeal(0, "random")
        }
        ZVDialogButton {
            objectName: "newDealButton1"
            visible: root.table !== null && root.table.variantLabels.length > 1
            text: root.table && root.table.variantLabels.length > 1 ? qsTr("New Deal · %1").arg(root.table.variantLabels[1]) : ""
            onClicked: root.newDeal(1, "random")
        }
        ZVDialogButton {
            objectName: "newDealButton2"
            visible: root.table !== null && root.table.variantLabels.length > 2
            text: root.table && root.table.variantLabels.length > 2 ? qsTr("New Deal · %1").arg(root.table.variantLabels[2]) : ""
            onClicked: root.newDeal(2, "random")
        }
        ZVDialogButton {
            objectName: "winnableDealButton"
            text: qsTr("Winnable Deal")
            onClicked: root.newDeal(-1, "winnable")
        }
        ZVDialogButton {
            objectName: "dailyDealButton"
            text: qsTr("Daily Deal")
            onClicked: root.newDeal(-1, "daily")
        }
        ZVDialogButton {
            objectName: "watchSolveButton"
            text: qsTr("Watch It Solve Itself")
            onClicked: root.table.watchItSolve()
        }
        ZVDialogButton {
            text: qsTr("Cancel")
            role: "cancel"
        }
    }
}
