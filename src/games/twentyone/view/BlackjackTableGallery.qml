import QtQuick
import ZanvikCards.TwentyOne

// The Twenty-One table in the middle of a round, for the reference pictures:
// a solo table on a shoe chosen so that the person's opening hand is a hard
// 12 to 16 ("midround") or a pair, which it splits ("split"). The gallery
// bets and deals at once, then leaves the table at the person's turn.
Item {
    id: root

    property string scene: "midround"
    readonly property alias table: table
    property bool placed: false
    property bool split: false

    BlackjackTable {
        id: table
        anchors.fill: parent
        session: BlackjackLauncher.newSoloSeeded(root, BlackjackLauncher.openingSeed(root.scene === "split" ? "pair" : "play"))
    }

    // Polls the table until the scene is set up.
    Timer {
        interval: 100
        repeat: true
        running: !root.placed || (root.scene === "split" && !root.split)
        onTriggered: {
            const s = table.session
            if (!root.placed && s.stage === "betting" && s.canDeal) {
                root.placed = true
                s.placeBet()
            } else if (root.scene === "split" && !root.split && s.isMyTurn
                       && table.model.actions.indexOf("split") >= 0) {
                root.split = true
                table.model.act("split")
            }
        }
    }
}
