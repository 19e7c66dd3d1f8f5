import QtQuick

// Reference pages of online play over stand-ins for the model and the
// online service: ZVC_SCREEN=matchmaker shows a host whose matchmaker lists
// the friends of the account, two of them picked; online-failed a failure;
// online-lobby the lobby of a real table host with two friends seated and
// two notices of invitations; online-connecting the wait for the online
// account.
Item {
    id: page

    readonly property string variant: typeof initialScreen !== "undefined" ? initialScreen : "matchmaker"

    QtObject {
        id: standInCenter
        property var friends: ["bo@chat.example.org", "cy.lin@jabber.example.net", "dana@example.org",
                               "eli.moreau@xmpp.example.com"]
    }
    // The host's table is a real one, joined by two friends in this process.
    readonly property QtObject hostGallery: page.variant === "online-lobby" && typeof lobbyViews !== "undefined"
                                            ? lobbyViews.gallery("online-host") : null
    QtObject {
        id: standInModel
        property string status: page.variant === "online-connecting" ? qsTr("Connecting to your online account…")
                                                                     : qsTr("Invite your friends, then press Play.")
        property string failed: page.variant === "online-failed"
                                ? qsTr("The online account refused the address or password. Check them in Settings.") : ""
        property bool hasFailed: page.variant === "online-failed"
        property bool sheetShown: page.variant === "matchmaker"
        property var sheet: ({ hosting: true, maxPlayers: 8, recipients: [], busy: false, inviter: "" })
        property QtObject host: page.hostGallery ? page.hostGallery.pokerHost : null
        property QtObject lobby: null
        property var notices: page.variant === "online-lobby"
                              ? [qsTr("%1 declined your invitation.").arg("cy.lin@jabber.example.net"),
                                 qsTr("%1 did not answer your invitation in time, so it was withdrawn.").arg("eli.moreau@xmpp.example.com")]
                              : []
        function play(picked) {}
        function cancelMatchmaker() {}
        function dismissNotice(index) { notices = notices.filter((_, i) => i !== index) }
    }

    OnlineScreen {
        id: screen
        anchors.fill: parent
        model: standInModel
        center: standInCenter
        onMatchmakerSheetChanged: if (matchmakerSheet) matchmakerSheet.picked = ["bo@chat.example.org", "dana@example.org"]
    }
}
