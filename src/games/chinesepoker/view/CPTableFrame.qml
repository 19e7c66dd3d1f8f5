import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import ZanvikCards.Kit
import "qrc:/ZanvikCards/Kit/KitKeys.js" as KitKeys
import ZanvikCards.Table
import ZanvikCards.ChinesePoker

// What the Thirteen and the Pineapple tables share: a column at most 760
// wide of the top bar (title, Chinese title, round or hand line), the felt
// and the bottom panel (status line, turn clock unless watched, and the
// table's controls); over it the table's banner, the results panel once the
// round is settled, the rules and the leave dialog; along the bottom edge,
// on a watched table, the watch controls. The table fills three places:
//
// - its children go on the felt (`tableWidth` × `tableHeight`);
// - `controls`: what lies under the clock (the hand and the buttons, or the
//   gap that stands in for them);
// - `results`: the results panel's content under its title (the score rows
//   and the way on).
//
// The frame decides nothing about the game. Leaving asks first while
// `leaveAsks` (the table says when a running score would be lost);
// "Leave Game" and leaving without the question both send `exitRequested`.
// The keyboard, when it is left nowhere, goes to the first control of
// `keyboardOrder` (or of `resultsKeyboardOrder` while the results are up)
// that is shown and enabled.
Item {
    id: root

    property string title: ""
    property string chinese: ""
    property string subtitle: ""
    // The rules the help button opens: "thirteen" or "pineapple".
    property string rulesKind: ""
    // The settings store observed for felt and cards; the application's when not set.
    property QtObject store: null

    // The session's watch (a WatchPlay), or null at a table the person plays.
    property QtObject watch: null
    readonly property bool watched: watch !== null
    property string statusText: ""
    property bool statusWarning: false
    // The session's turn clock; shown only while not watched.
    property QtObject clock: null
    // The session's banner: {text, icon, tint}, an empty map for none.
    property var banner: ({})

    property bool resultsShown: false
    property string resultsTitle: ""
    property bool leaveAsks: true

    property bool showHelp: false
    property bool confirmExit: false

    property var keyboardOrder: []
    property var resultsKeyboardOrder: []

    default property alias tableContent: tableSlot.data
    property alias controls: controlsSlot.data
    property alias results: resultsSlot.data

    // The screen's width w (at most 760) and the felt's W × H.
    readonly property real contentWidth: column.width
    readonly property real tableWidth: area.width
    readonly property real tableHeight: area.height

    signal exitRequested()
    signal takeSeat()

    implicitWidth: 1100
    implicitHeight: 780

    function leave() {
        if (leaveAsks)
            confirmExit = true
        else
            exitRequested()
    }

    // The keyboard is never left nowhere on the table: when the screen itself
    // has it (just shown) or it is dropped (the button it was on went away),
    // it goes to the control the person uses next.
    property bool keyboardInUse: false
    function catchKeyboard() {
        if (!visible || !Window.active || !KitKeys.dropped(root, Window.activeFocusItem))
            return
        const order = resultsShown ? resultsKeyboardOrder.concat(keyboardOrder) : keyboardOrder
        for (let i = 0; i < order.length; ++i) {
            const control = order[i]
            if (control && control.visible && control.enabled) {
                control.forceActiveFocus(KitKeys.reason(keyboardInUse))
                return
            }
        }
    }
    Window.onActiveFocusItemChanged: {
        const item = Window.activeFocusItem
        if (!KitKeys.dropped(root, item))
            keyboardInUse = KitKeys.byKeyboard(item)
        Qt.callLater(catchKeyboard)
    }
    Window.onActiveChanged: Qt.callLater(catchKeyboard)
    onResultsShownChanged: if (resultsShown) Qt.callLater(takeResultsKeyboard)
    onKeyboardOrderChanged: Qt.callLater(catchKeyboard)
    function takeResultsKeyboard() {
        for (let i = 0; i < resultsKeyboardOrder.length; ++i) {
            const control = resultsKeyboardOrder[i]
            if (control && control.visible && control.enabled) {
                control.forceActiveFocus(KitKeys.reason(keyboardInUse))
                return
            }
        }
    }

    // What holds still while the table waits: the backdrop, the bottom
    // panel's shade, the top bar and the felt with what lies on it, as one
    // layer. The bottom panel lies over it in a frame of its own, so the
    // ticking clock costs the window one picture of the rest.
    StillLayer {
        objectName: "stillLayer"
        anchors.fill: parent

        Backdrop {
            anchors.fill: parent
            menu: true
        }

        // The bottom panel's shade runs the full width of the window and
        // under the watch controls.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: bottom.height + (watchInset.shown ? watchInset.height + 8 : 0) + 12
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(ZVPalette.shade.r, ZVPalette.shade.g, ZVPalette.shade.b, 0) }
                GradientStop { position: 0.5; color: Qt.rgba(ZVPalette.shade.r, ZVPalette.shade.g, ZVPalette.shade.b, 0.9) }
                GradientStop { position: 1.0; color: ZVPalette.shade }
            }
        }

        GameFrame {
            id: frame
            anchors.fill: parent
            anchors.bottomMargin: watchInset.shown ? watchInset.height + 8 : 0
            maxWidth: 760

            Column {
                id: column
                width: frame.contentWidth
                height: frame.height
                spacing: 0

                GameTopBar {
                    id: topBar
                    objectName: "topBar"
                    width: column.width
                    title: root.title
                    chinese: root.chinese
                    subtitle: root.subtitle
                    store: root.store
                    onLeave: root.leave()
                    onHelp: root.showHelp = true
                }

                Item {
                    id: area
                    objectName: "tableArea"
                    x: 12
                    width: column.width - 24
                    // The felt takes what the bar and the panel leave, but never less than 300.
                    height: Math.max(300, column.height - topBar.height - bottom.height)

                    FeltPanel {
                        anchors.fill: parent
                        radius: 26
                        store: root.store
                    }
                    Item {
                        id: tableSlot
                        objectName: "tableSlot"
                        anchors.fill: parent
                    }
                }
            }
        }
    }

    // The banner over the felt, 120 below its top.
    GameFrame {
        anchors.fill: parent
        anchors.bottomMargin: frame.anchors.bottomMargin
        maxWidth: frame.maxWidth

        BannerView {
            objectName: "banner"
            readonly property var info: root.banner || ({})
            anchors.horizontalCenter: parent.horizontalCenter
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

        Item {
            id: bottom
            objectName: "bottomPanel"
            y: topBar.height + area.height
            width: column.width
            height: panelColumn.implicitHeight + 8 + 12

            Column {
                id: panelColumn
                y: 8
                width: parent.width
                spacing: 8

                StatusLine {
                    objectName: "statusLine"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, parent.width - 32)
                    text: root.statusText
                    warning: root.statusWarning
                }
                TurnClockBar {
                    objectName: "turnClock"
                    visible: !root.watched
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 32
                    clock: root.clock
                }
                Item {
                    id: controlsSlot
                    objectName: "controlsSlot"
                    width: parent.width
                    implicitHeight: childrenRect.y + childrenRect.height
                    height: implicitHeight
                }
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
        watch: root.watch
        onTakeSeat: root.takeSeat()
    }

    // The results panel, over the whole frame: its title, then what the
    // table gives it. It fades in as it grows from 0.9.
    Item {
        id: resultsLayer
        objectName: "resultsPanel"
        anchors.fill: parent
        // Shown at once, so that it can take the keyboard as it comes.
        visible: root.resultsShown || opacity > 0
        opacity: root.resultsShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
        Accessible.role: Accessible.Dialog
        Accessible.name: root.resultsTitle
        // Once gone, it hands the keyboard back to the table.
        onVisibleChanged: visible ? (root.resultsShown && Qt.callLater(speak)) : Qt.callLater(root.catchKeyboard)
        function speak() {
            if (root.resultsShown && root.resultsTitle !== "")
                ZVAnnouncer.announce(resultsLayer, root.resultsTitle)
        }

        // The table under the panel takes no clicks; the top bar above it
        // still leaves the game and opens the rules.
        MouseArea {
            anchors.fill: parent
            anchors.topMargin: topBar.height  // the frame and its top bar start at the top
            enabled: root.resultsShown
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }

        WoodPanel {
            id: resultsCard
            anchors.centerIn: parent
            width: Math.min(360, root.width - 40)
            height: resultsColumn.implicitHeight + 40
            cornerRadius: 20
            stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.4)
            scale: root.resultsShown ? 1 : 0.9
            Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

            ColumnLayout {
                id: resultsColumn
                x: 20
                y: 20
                width: resultsCard.width - 40
                spacing: 12

                Text {
                    objectName: "resultsTitle"
                    Layout.fillWidth: true
                    text: root.resultsTitle
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: 22
                    color: ZVPalette.goldLight
                }
                Item {
                    id: resultsSlot
                    objectName: "resultsSlot"
                    Layout.fillWidth: true
                    implicitHeight: childrenRect.y + childrenRect.height
                }
            }
        }
    }

    RulesSheet {
        id: rules
        objectName: "rulesSheet"
        kind: root.rulesKind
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
        message: qsTr("The running score will be lost.")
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
