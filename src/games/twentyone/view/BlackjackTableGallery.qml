import QtQuick
import ZanvikCards.TwentyOne

// The Twenty-One table in the middle of a round, for the reference pictures:
// a table whose opening hand is a hard 12 to 16 ("midround") or a pair that
// the person has just split ("split"), standing at the person's turn.
Item {
    id: root

    property string scene: "midround"
    readonly property alias table: table

    BlackjackTable {
        id: table
        anchors.fill: parent
        session: BlackjackLauncher.newReference(root, root.scene)
    }
}
