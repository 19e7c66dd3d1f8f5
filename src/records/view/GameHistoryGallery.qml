import QtQuick
import ZanvikCards.Records

// A reference page for tools/screenshot (ZVC_SCREEN=game-history): the game
// history of all four games, as the room screen shows it, over a temporary
// store of sample replays (two of each registered game). Nothing here
// touches the application's own replay store.
Item {
    id: root

    TemporaryReplayStore {
        id: samples
        samples: 8
    }

    GameHistoryView {
        objectName: "galleryHistory"
        anchors.fill: parent
        store: samples
    }
}
