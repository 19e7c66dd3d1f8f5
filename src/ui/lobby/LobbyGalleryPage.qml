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
        id: shown
        anchors.fill: parent
        sourceComponent: page.scene === "host" ? hostPage : page.scene === "poker-host" ? pokerHostPage : joinPage
    }
    // The watcher's page shows its panel folded out, once the table is there.
    function named(item, name) {
        if (!item) return null
        if (item.objectName === name) return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = named(item.children[i], name)
            if (found) return found
        }
        return null
    }
    Timer {
        interval: 100
        repeat: true
        running: page.scene === "watch"
        onTriggered: {
            const panel = page.named(shown.item, "cardWatchPanel")
            if (panel && panel.hasOptions) {
                panel.open = true
                stop()
            }
        }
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
