import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Lobby

// The screen of an online poker table with friends, drawn from one
// OnlineModel: the progress or the failure while there is no table, the
// matchmaker sheet while the model shows one, then the host's screen or the
// guest's screen (each its lobby, then the game).
// Every way out asks to leave (exitRequested); leaving first closes the
// host's table for the friends, or tells the host this guest has gone.
// What became of the host's invitations (declined, not delivered, not
// answered in time) stays until the host dismisses it: in the lobby under
// its title, over the table once the game runs.
Item {
    id: screen

    property QtObject model: null
    property QtObject center: typeof onlineCenter !== "undefined" ? onlineCenter : null

    readonly property QtObject host: model ? model.host : null
    readonly property QtObject lobby: model ? model.lobby : null
    readonly property alias matchmakerSheet: matchmaker.item

    signal exitRequested()

    function leave() {
        if (host)
            host.close()
        else if (lobby && lobby.table)
            lobby.table.stop()
        else if (lobby)
            lobby.leave()
        exitRequested()
    }

    Backdrop {
        anchors.fill: parent
    }

    // The matchmaker, bound to the model's sheet.
    Loader {
        id: matchmaker
        active: screen.model !== null && screen.model.sheetShown
        sourceComponent: MatchmakerSheet {
            parent: Overlay.overlay
            model: screen.model
            center: screen.center
            Component.onCompleted: open()
        }
    }

    // No table yet: the status or the failure.
    ColumnLayout {
        objectName: "onlineStatus"
        visible: !screen.host && !screen.lobby
        anchors.fill: parent
        anchors.margins: 20
        spacing: 18

        // The matchmaker has its own Cancel while it is up.
        LobbyBackButton {
            objectName: "onlineCancel"
            visible: !(screen.model !== null && screen.model.sheetShown)
            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
            label: qsTr("Cancel")
            onClicked: screen.leave()
        }
        Item { Layout.fillHeight: true }
        KitSymbol {
            visible: screen.model !== null && screen.model.hasFailed
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            name: "exclamationmark.triangle"
            color: Qt.rgba(0.94, 0.40, 0.36, 1)
        }
        Text {
            objectName: "onlineFailure"
            visible: screen.model !== null && screen.model.hasFailed
            Layout.fillWidth: true
            text: screen.model ? screen.model.failed : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: "white"
        }
        PrimaryButton {
            objectName: "onlineBack"
            visible: screen.model !== null && screen.model.hasFailed
            Accessible.ignored: !visible
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            Layout.preferredHeight: 44
            kind: PrimaryButton.Kind.Gold
            text: qsTr("Back to Menu")
            onClicked: screen.leave()
        }
        // The line under it says it.
        BusyIndicator {
            visible: screen.model !== null && !screen.model.hasFailed
            running: visible
            Accessible.ignored: true
            Layout.alignment: Qt.AlignHCenter
            palette.dark: "white"
        }
        Text {
            objectName: "onlineProgress"
            visible: screen.model !== null && !screen.model.hasFailed
            Layout.fillWidth: true
            text: screen.model ? screen.model.status : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 16
            color: Qt.rgba(1, 1, 1, 0.8)
        }
        Item { Layout.fillHeight: true }
    }

    // The host's table: its lobby, then the game, on the host's screen.
    Loader {
        id: hostView
        objectName: "onlineHost"
        anchors.fill: parent
        active: screen.host !== null
        sourceComponent: PokerHostScreen {
            host: screen.host
            notices: screen.model && screen.model.notices ? screen.model.notices : []
            onExitRequested: screen.leave()
            onNoticeDismissed: index => { if (screen.model) screen.model.dismissNotice(index) }
        }
    }

    // A guest's table: the guest lobby, then the game.
    Loader {
        id: guestView
        objectName: "onlineGuest"
        anchors.fill: parent
        active: screen.host === null && screen.lobby !== null
        sourceComponent: JoinScreen {
            lobby: screen.lobby
            cardLobby: null
            onExitRequested: screen.leave()
        }
    }

    // Once the host's game runs, the notices stand over the table.
    NoticeStrip {
        objectName: "onlineNotices"
        visible: screen.host !== null && screen.host.session !== null && notices.length > 0
        anchors.top: parent.top
        anchors.topMargin: 64
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 520)
        notices: screen.model && screen.model.notices ? screen.model.notices : []
        onDismissed: index => { if (screen.model) screen.model.dismissNotice(index) }
    }
}
