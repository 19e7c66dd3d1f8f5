import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Poker

// Reference pages of the poker screen over a scripted table: a real table
// dealt stacked decks and played by a script (ScriptedTables.h), so every
// number on them is one the rules computed.
//   preflop   the player's turn before the flop, with the odds coach
//   showdown  a hand won at showdown, with the winner's celebration
//   end       the end of a sit-and-go the player won
//   bust      a player out in 4th place while the others play on
//   info      the tournament information sheet over the pre-flop table
//   help      the how-to-play sheet over the pre-flop table
//   focus     the pre-flop table in the active window, the keyboard focus
//             (and its ring) on the betting controls
Item {
    id: gallery

    property string scene: "preflop"

    ScriptedTableDriver {
        id: driver
        objectName: "scriptedDriver"
        scene: ["info", "help", "focus"].indexOf(gallery.scene) >= 0 ? "preflop" : gallery.scene
    }
    // A window on the desktop is active as a person plays in it.
    Component.onCompleted: {
        if (scene === "focus" && Window.window)
            Window.window.requestActivate()
    }
    // Each later page comes a moment after the one before, so the table
    // animates the change (the showdown's celebration).
    Timer {
        running: driver.pageCount > 1
        interval: 400
        repeat: true
        onTriggered: running = driver.showNextPage()
    }

    PokerTable {
        anchors.fill: parent
        driver: driver
        initialSheet: gallery.scene === "info" || gallery.scene === "help" ? gallery.scene : ""
    }
}
