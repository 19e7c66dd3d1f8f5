import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// The screen of an online poker table with friends, drawn from one
// OnlineModel: the progress or the failure while there is no table, the
// matchmaker sheet while the model shows one, then the host's lobby or the
// guest's wait, and the poker table once the game runs (`tableUrl`, made
// with the session or remote table as its `driver`). Every way out asks to
// leave (exitRequested); leaving first closes the host's table for the
// friends, or tells the host this guest has gone.
Item {
    id: screen

    property QtObject model: null
    property QtObject center: typeof onlineCenter !== "undefined" ? onlineCenter : null
    // The poker table screen for a running game; none: a line in its place.
    property url tableUrl: ""

    readonly property QtObject host: model ? model.host : null
    readonly property QtObject lobby: model ? model.lobby : null
    readonly property QtObject driver: host ? host.session : (lobby ? lobby.table : null)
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

    // A table, before its game: the host's lobby or the guest's wait.
    ColumnLayout {
        objectName: "onlineLobby"
        visible: (screen.host !== null || screen.lobby !== null) && !screen.driver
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
                text: screen.host ? qsTr("Cancel") : qsTr("Leave")
                onClicked: screen.leave()
            }
            Item { Layout.fillWidth: true }
        }
        ZVGoldText {
            Layout.alignment: Qt.AlignHCenter
            text: screen.host ? screen.host.tableName : qsTr("Online Table")
            font.pixelSize: 26
        }
        Text {
            Layout.fillWidth: true
            text: screen.host ? qsTr("Your online friends are connected. Add bots for empty seats and press Start when you like.")
                              : (screen.lobby && screen.lobby.closedReason !== "" ? screen.lobby.closedReason
                                                                                 : qsTr("Waiting for the host to start the game…"))
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 14
            color: Qt.rgba(1, 1, 1, 0.75)
        }
        Text {
            visible: screen.host !== null && screen.host.warning !== ""
            Layout.fillWidth: true
            text: screen.host ? screen.host.warning : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 14
            color: Qt.rgba(0.94, 0.40, 0.36, 1)
        }
        Text {
            visible: screen.host !== null
            Layout.fillWidth: true
            text: screen.host ? qsTr("%1 of %2 seats taken").arg(screen.host.seatedCount).arg(screen.host.seatCount) : ""
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 15
            color: "white"
        }
        ListView {
            objectName: "lobbyGuests"
            visible: screen.host !== null
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            model: screen.host ? screen.host.guestNames : []
            delegate: Rectangle {
                required property string modelData
                width: ListView.view.width
                height: 40
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.07)
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    width: parent.width - 24
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 15
                    color: "white"
                }
            }
        }
        Item { visible: screen.host === null; Layout.fillHeight: true }
        RowLayout {
            visible: screen.host !== null
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            PrimaryButton {
                objectName: "lobbyAddBot"
                kind: PrimaryButton.Kind.Quiet
                text: qsTr("Add Bot")
                enabled: screen.host !== null && screen.host.seatedCount < screen.host.seatCount
                onClicked: screen.host.addBot()
            }
            PrimaryButton {
                objectName: "lobbyStart"
                kind: PrimaryButton.Kind.Gold
                text: qsTr("Start")
                enabled: screen.host !== null && screen.host.seatedCount >= 2
                onClicked: screen.host.start(false)
            }
        }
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
            text: screen.driver && screen.driver.hasEnded === true ? screen.driver.endedReason
                  : (screen.host && screen.host.warning !== "" ? screen.host.warning : qsTr("The game is on."))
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
