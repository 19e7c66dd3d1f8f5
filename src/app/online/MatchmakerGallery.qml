import QtQuick

// A reference page of online play (ZVSCREEN=matchmaker): the online screen
// of a host whose matchmaker shows the friends of the account, two of them
// picked, over stand-ins for the model and the online service.
Item {
    id: page

    QtObject {
        id: standInCenter
        property var friends: ["bo@chat.example.org", "cy.lin@jabber.example.net", "dana@example.org",
                               "eli.moreau@xmpp.example.com"]
    }
    QtObject {
        id: standInModel
        property string status: qsTr("Invite your friends, then press Play.")
        property string failed: ""
        property bool hasFailed: false
        property bool sheetShown: true
        property var sheet: ({ hosting: true, maxPlayers: 8, recipients: [], busy: false, inviter: "" })
        property QtObject host: null
        property QtObject lobby: null
        function play(picked) {}
        function cancelMatchmaker() {}
    }

    OnlineScreen {
        id: screen
        anchors.fill: parent
        model: standInModel
        center: standInCenter
        onMatchmakerSheetChanged: if (matchmakerSheet) matchmakerSheet.picked = ["bo@chat.example.org", "dana@example.org"]
    }
}
