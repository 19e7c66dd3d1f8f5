import QtQuick
import ZanvikCards.ChinesePoker

// The Pineapple table at a scene of a hand, for the reference pictures: the
// third street of the first hand with a card placed and another picked
// ("midhand"), that hand settled with its results ("result"), or the second
// hand with the person in Fantasyland, five of the fourteen cards set and
// the rest overlapping in the tray ("fantasyland"). The table stands still
// there (PineappleLauncher).
Item {
    id: gallery

    property string scene: "midhand"
    readonly property alias table: table

    implicitWidth: 1100
    implicitHeight: 780

    PineappleTable {
        id: table
        anchors.fill: parent
        session: PineappleLauncher.newReference(gallery, gallery.scene)
    }
}
