import QtQuick

// A reference page of nearby play over LobbyGallery's hosts and lobbies:
// scene "host" (a card table's host lobby), "join" (the tables nearby) or
// "guest" (a guest's Big Two table), "watch" (a watcher at a running Big Two
// table) or "poker-host" (a poker table's host lobby).
Item {
    id: page
    property string scene: "host"
    readonly property QtObject gallery: lobbyViews.gallery(scene)

    Loader {
        anchors.fill: parent
        sourceComponent: page.scene === "host" ? hostPage : page.scene === "poker-host" ? pokerHostPage : joinPage
    }
    Component {
        id: hostPage
        CardHostScreen { host: page.gallery.host; game: "bigTwo" }
    }
    Component {
        id: pokerHostPage
        PokerHostScreen { host: page.gallery.pokerHost }
    }
    Component {
        id: joinPage
        JoinScreen {
            model: page.gallery.joinModel
            cardLobby: page.gallery.guest
        }
    }
}
