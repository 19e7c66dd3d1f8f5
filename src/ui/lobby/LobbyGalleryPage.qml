import QtQuick

// A reference page of nearby play over LobbyGallery's hosts and lobbies:
// scene "host" (a card table's host lobby), "join" (the tables nearby) or
// "guest" (a guest's Big Two table).
Item {
    id: page
    property string scene: "host"
    readonly property QtObject gallery: lobbyViews.gallery(scene)

    Loader {
        anchors.fill: parent
        sourceComponent: page.scene === "host" ? hostPage : joinPage
    }
    Component {
        id: hostPage
        CardHostScreen { host: page.gallery.host; game: "bigTwo" }
    }
    Component {
        id: joinPage
        JoinScreen {
            model: page.gallery.joinModel
            cardLobby: page.gallery.guest
        }
    }
}
