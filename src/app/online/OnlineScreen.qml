import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Lobby

// The screen of an online poker table with friends, drawn from one
// OnlineModel: the progress or the failure while there is no table, the
// matchmaker sheet while the model shows one, then the host's screen (its
// lobby, then the game), or the guest's wait and the poker table once the
// game runs (`tableUrl`, made with the remote table as its `driver`).
// Every way out asks to leave (exitRequested); leaving first closes the
// host's table for the friends, or tells the host this guest has gone.
Item {
    id: screen

    property QtObject model: null
    property QtObject center: typeof onlineCenter !== "undefined" ? onlineCenter : null
    // The poker table screen for a running game; none: a line in its place.
    property url tableUrl: ""

    readonly property QtObject host: model ? model.host : null
    readonly property QtObject lobby: model ? model.lobby : null
    readonly property QtObject driver: !host && lobby ? lobby.table : null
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

        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "onlineCancel"
                flat: true
                leftPadding: 10
                rightPadding: 10
                topPadding: 8
                bottomPadding: 8
                contentItem: RowLayout {
                    spacing: 4
                    KitSymbol { name: "chevron.left"; Layout.preferredWidth: 14; Layout.preferredHeight: 14 }
                    Text { text: qsTr("Cancel"); color: "white"; font.pixelSize: 15 }
                }
                background: Rectangle { radius: height / 2; color: Qt.rgba(1, 1, 1, 0.1) }
                onClicked: screen.leave()
            }
            Item { Layout.fillWidth: true }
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
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            Layout.preferredHeight: 44
            kind: PrimaryButton.Kind.Gold
            text: qsTr("Back to Menu")
            onClicked: screen.leave()
        }
        BusyIndicator {
            visible: screen.model !== null && !screen.model.hasFailed
            running: visible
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
            onExitRequested: screen.leave()
        }
    }

    // A guest's table before its game: the wait for the host.
    ColumnLayout {
        objectName: "onlineLobby"
        visible: screen.host === null && screen.lobby !== null && !screen.driver
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 20
        anchors.bottomMargin: 20
        width: Math.min(parent.width - 40, 560)
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            PrimaryButton {
                objectName: "lobbyLeave"
                kind: PrimaryButton.Kind.Quiet
                text: qsTr("Leave")
                onClicked: screen.leave()
            }
            Item { Layout.fillWidth: true }
        }
        ZVGoldText {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Online Table")
            font.pixelSize: 26
        }
        Text {
            Layout.fillWidth: true
            text: screen.lobby && screen.lobby.closedReason !== "" ? screen.lobby.closedReason
                                                                   : qsTr("Waiting for the host to start the game…")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 14
            color: Qt.rgba(1, 1, 1, 0.75)
        }
        Item { Layout.fillHeight: true }
    }

    // The game: the poker table screen, made once the game runs.
    Loader {
        id: tableLoader
        objectName: "onlineTable"
        anchors.fill: parent
        readonly property bool wanted: screen.driver !== null && screen.tableUrl != ""
        function follow() {
            if (wanted && status === Loader.Null)
                setSource(screen.tableUrl, { driver: screen.driver })
            else if (!wanted)
                source = ""
        }
        onWantedChanged: follow()
        Component.onCompleted: follow()
        onLoaded: if (item.exitRequested) item.exitRequested.connect(screen.leave)
    }
    ColumnLayout {
        visible: screen.driver !== null && screen.tableUrl == ""
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        spacing: 16
        Text {
            Layout.fillWidth: true
            text: screen.driver && screen.driver.hasEnded === true ? screen.driver.endedReason : qsTr("The game is on.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 18
            color: "white"
        }
        PrimaryButton {
            Layout.alignment: Qt.AlignHCenter
            kind: PrimaryButton.Kind.Quiet
            text: qsTr("Leave")
            onClicked: screen.leave()
        }
    }
}
