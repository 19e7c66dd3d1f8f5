import QtQuick
import QtQuick.Controls

// Reference pages of the friends sheet over a stand-in model:
// ZVC_SCREEN=friends shows four friends (one with a picture), two of them
// ticked, and the invite button; friends-empty the note of an account
// without friends; friends-loading the wait for the list.
Item {
    id: page

    readonly property string variant: typeof initialScreen !== "undefined" ? initialScreen : "friends"

    QtObject {
        id: standInModel
        property string status: page.variant === "friends-empty" ? "empty"
                                : page.variant === "friends-loading" ? "loading" : "ready"
        property string failure: ""
        property var friends: [
            { id: "bo@chat.example.org", name: "bo", photo: "qrc:/zvc/images/Dealer_lan_calm.png", hasPlayer: true },
            { id: "cy.lin@jabber.example.net", name: "cy.lin", photo: "", hasPlayer: true },
            { id: "dana@example.org", name: "dana", photo: "", hasPlayer: true },
            { id: "eli.moreau@xmpp.example.com", name: "eli.moreau", photo: "", hasPlayer: true }
        ]
        property var selected: page.variant === "friends" ? ["bo@chat.example.org", "dana@example.org"] : []
        readonly property int selectedCount: selected.length
        function load() {}
        function cancel() {}
        function toggle(id) {
            const next = selected.slice()
            const at = next.indexOf(id)
            if (at >= 0)
                next.splice(at, 1)
            else
                next.push(id)
            selected = next
        }
        function selectedAddresses() { return selected }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: FriendsSheet {
            objectName: "friendsSheet"
            parent: page
            model: standInModel
            closePolicy: Popup.NoAutoClose
            Component.onCompleted: open()
        }
    }
}
