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
        property var friends: ["bo@chat.example.org", "cy.lin@jabber.example.net", "dana@example.org",
                               "eli.moreau@xmpp.example.com"].map(address => ({
            id: address,
            name: address.split("@")[0],
            photo: address.startsWith("bo@") ? "qrc:/zvc/images/Dealer_lan_calm.png" : "",
            hasPlayer: true
        }))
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
