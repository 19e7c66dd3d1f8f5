import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// What every replay screen is built in: the menu backdrop, the
// game's top bar over the game's replay table (the frame's content, filling
// the room between the bar and the controls), the shared playback controls
// and help sheet, and the dialog that refuses a log the model cannot show.
// Playback stops whenever the frame leaves the window.
//
//   ReplayScreenFrame {
//       model: replay; title: qsTr("…"); chinese: "…"
//       onLeaveRequested: …
//       SomeReplayTable { anchors.fill: parent; tableWidth: frame.contentWidth }
//   }
Item {
    id: root

    property QtObject model: null
    property string title: ""
    property string chinese: ""
    property QtObject store: null
    property bool showHelp: false
    property alias maxWidth: frame.maxWidth
    // The backdrop's hall picture and glow over the menu picture.
    property bool hall: false
    property bool glow: false
    // The help sheet's paragraphs; a trick game's when not set.
    property var helpParagraphs: null
    // The playback controls, for a game that changes their labels.
    readonly property alias controls: replayControls
    readonly property alias contentWidth: frame.contentWidth
    default property alias content: tableArea.data

    // The top bar's leave, or the refusal dialog's button.
    signal leaveRequested()

    onVisibleChanged: if (!visible && model) model.stopPlayback()

    // The keyboard alone: Left and Right step one play back or on, with
    // Shift (or Page Up and Page Down) one trick; Space plays or pauses. A
    // control that has the keyboard keeps the keys it uses itself (a
    // button's Space, the trick bar's arrows); a screen that takes the
    // keyboard itself forwards its keys here.
    Keys.onPressed: event => {
        if (!model || !model.loaded || event.isAutoRepeat && event.key === Qt.Key_Space)
            return
        const shift = (event.modifiers & Qt.ShiftModifier) !== 0
        switch (event.key) {
        case Qt.Key_Left:
            shift ? model.previousTrick() : model.step(-1)
            break
        case Qt.Key_Right:
            shift ? model.nextTrick() : model.step(1)
            break
        case Qt.Key_PageUp:
            model.previousTrick()
            break
        case Qt.Key_PageDown:
            model.nextTrick()
            break
        case Qt.Key_Space:
            model.togglePlay()
            break
        default:
            return
        }
        event.accepted = true
    }
    Component.onDestruction: if (model) model.stopPlayback()

    Backdrop {
        anchors.fill: parent
        menu: true
        hall: root.hall
        glow: root.glow
    }

    GameFrame {
        id: frame
        anchors.fill: parent
        maxWidth: 1240

        ColumnLayout {
            width: frame.contentWidth
            height: frame.height
            spacing: 0

            GameTopBar {
                objectName: "replayTopBar"
                Layout.fillWidth: true
                title: root.title
                chinese: root.chinese
                subtitle: root.model ? root.model.subtitle : ""
                store: root.store
                onLeave: root.leaveRequested()
                onHelp: root.showHelp = true
            }
            Item {
                id: tableArea
                visible: root.model !== null && root.model.loaded
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
            }
            Item {
                visible: !tableArea.visible
                Layout.fillHeight: true
            }
            ReplayControls {
                id: replayControls
                objectName: "replayControls"
                visible: tableArea.visible
                Layout.fillWidth: true
                Layout.topMargin: 4
                model: root.model
            }
        }
    }

    Loader {
        objectName: "helpLoader"
        active: root.showHelp
        sourceComponent: ReplayHelpSheet {
            id: helpSheet
            parent: root
            store: root.store
            paragraphs: root.helpParagraphs ? root.helpParagraphs : helpSheet.trickReplayHelpText()
            Component.onCompleted: open()
            onClosed: root.showHelp = false
        }
    }

    ZVDialog {
        objectName: "problemDialog"
        anchors.fill: parent
        presented: root.model !== null && root.model.problem !== ""
        title: qsTr("This replay cannot be shown")
        message: root.model ? root.model.problem : ""
        onDismissRequested: root.leaveRequested()
        ZVDialogButton {
            text: qsTr("Close")
            role: "cancel"
        }
    }
}
