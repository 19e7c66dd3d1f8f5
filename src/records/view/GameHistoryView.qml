import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Records

// The game history: the stored replays of the chosen games, newest first,
// under the count of kept games against the limit. Each row opens its
// game's replay screen over the list (Watch), exports its log (saved to a
// file or copied) or deletes it at once.
//   GameHistoryView { kinds: ["shengji", "douDizhu", "bigTwo"]; onClosed: … }
// `kinds` empty lists all four games. The list is read again each time the
// view appears; while a replay is watched the list stays as it was.
Item {
    id: root

    property var kinds: []
    // The replay store listed; the application's shared store when not set.
    property ReplayStoreObject store: null
    readonly property alias model: history

    // The replay being watched: its id and game; "" for none.
    property string openedId: ""
    property string openedKind: ""
    readonly property Item replayScreen: replayHolder.screen

    // The back button asks the opener to hide the view.
    signal closed()

    function reload() { history.reload() }

    // Opens the replay in its game's replay screen (see ReplayGames.h).
    function open(id, kind) {
        const url = history.replayScreen(kind)
        if (openedId !== "" || url === "")
            return
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            return
        }
        openedId = id
        openedKind = kind
        // A store other than the shared one hands its log to the screen
        // itself: the screen starts on the built-in sample, which the stored
        // log then replaces.
        const shared = history.sharedStore
        const properties = shared ? { replayId: id } : { sample: true }
        properties.width = replayHolder.width
        properties.height = replayHolder.height
        const screen = component.createObject(replayHolder, properties)
        screen.anchors.fill = replayHolder
        screen.closed.connect(root.closeReplay)
        if (!shared)
            history.openReplay(screen.model, id)
        replayHolder.screen = screen
    }

    function closeReplay() {
        const screen = replayHolder.screen
        replayHolder.screen = null
        openedId = ""
        openedKind = ""
        if (screen)
            screen.destroy()
    }

    function shareLog(subject, fileName, text) {
        saveDialog.pendingText = text
        saveDialog.title = subject
        saveDialog.selectedFile = history.suggestedFile(fileName)
        saveDialog.open()
    }

    property bool completed: false
    Component.onCompleted: {
        completed = true
        reload()
    }
    onVisibleChanged: if (visible && completed) reload()
    onStoreChanged: if (completed) reload()
    onKindsChanged: if (completed) reload()

    GameHistoryModel {
        id: history
        store: root.store
        kinds: root.kinds
    }

    Backdrop {
        anchors.fill: parent
    }

    ColumnLayout {
        id: listColumn
        objectName: "listColumn"
        anchors.fill: parent
        visible: root.openedId === ""
        spacing: 0

        Item {
            Layout.fillWidth: true
            implicitHeight: 36 + 16

            ZVRoundButton {
                objectName: "backButton"
                x: 14
                y: 8
                icon: "chevron.left"
                glyph: "\u2039"
                iconSize: 15
                label: qsTr("Menu")
                onClicked: root.closed()
            }
            Text {
                objectName: "titleText"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * (14 + 36 + 8))
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Game history")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 17
            }
        }

        // Lined up with the rows below it.
        RecordingNotice {
            objectName: "recordingNotice"
            Layout.preferredWidth: Math.min(640, root.width - 32)
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 6
            count: history.count
            cap: history.cap
        }

        Item {
            visible: history.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "emptyText"
                anchors.fill: parent
                anchors.margins: 30
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                text: qsTr("No saved games yet. Turn on recording (in Settings, or when you set up a table) and your games are kept here.")
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.7)
                font.family: "Noto Serif"
                font.weight: Font.Medium
                font.pixelSize: 14
            }
        }

        ListView {
            id: list
            objectName: "historyList"
            visible: history.count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 10
            topMargin: 4
            bottomMargin: 24
            boundsBehavior: Flickable.StopAtBounds
            model: history
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            delegate: Item {
                id: entry
                required property string replayId
                required property string kind
                required property string started
                required property string result
                required property string resultTone
                required property string gameTitle
                required property string chineseTitle
                required property string summary
                required property string players
                required property string logText
                required property bool canWatch
                required property string shareSubject
                required property string fileName

                width: list.width
                height: card.height

                HistoryRow {
                    id: card
                    objectName: "historyRow"
                    width: Math.min(640, entry.width - 32)
                    x: (entry.width - width) / 2
                    replayId: entry.replayId
                    started: entry.started
                    result: entry.result
                    resultTone: entry.resultTone
                    gameTitle: entry.gameTitle
                    chineseTitle: entry.chineseTitle
                    summary: entry.summary
                    players: entry.players
                    canWatch: entry.canWatch
                    onWatch: root.open(entry.replayId, entry.kind)
                    onShareLog: root.shareLog(entry.shareSubject, entry.fileName, entry.logText)
                    onCopyLog: history.copyLog(entry.logText)
                    onRemove: history.remove(entry.replayId)
                }
            }
        }
    }

    // The flashed notice: "Log copied", or that a replay could not be
    // deleted. A screen reader hears it when it appears.
    Rectangle {
        id: copiedNotice
        objectName: "copiedNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        width: copiedText.implicitWidth + 28
        height: copiedText.implicitHeight + 16
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.75)
        opacity: history.copied !== "" ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        Accessible.role: Accessible.AlertMessage
        Accessible.name: copiedText.shown

        Text {
            id: copiedText
            anchors.centerIn: parent
            // Keeps the last text while the notice fades out.
            property string shown: ""
            text: shown
            textFormat: Text.PlainText
            color: "white"
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 13
            Connections {
                target: history
                function onCopiedChanged() {
                    if (history.copied === "")
                        return
                    copiedText.shown = history.copied
                    ZVAnnouncer.announce(copiedNotice, history.copied)
                }
            }
        }
    }

    Item {
        id: replayHolder
        objectName: "replayHolder"
        anchors.fill: parent
        property Item screen: null
        opacity: screen ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    }

    FileDialog {
        id: saveDialog
        property string pendingText: ""
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("JSON files (*.json)")]
        onAccepted: {
            history.saveLog(selectedFile, pendingText)
            pendingText = ""
        }
        onRejected: pendingText = ""
    }
}
