import QtQuick
import ZanvikCards.Poker

// Reference pages of the poker screen over a real table: a sit-and-go
// against computer players, played by the engine to the player's turn on
// the flop, the turn or the river of its first hand (`scene`), and on from
// there as the player acts.
Item {
    id: gallery

    property string scene: "flop"

    StreetTable {
        id: table
        street: gallery.scene
    }

    Loader {
        anchors.fill: parent
        active: table.driver !== null
        sourceComponent: PokerTable {
            driver: table.driver
        }
    }
}
