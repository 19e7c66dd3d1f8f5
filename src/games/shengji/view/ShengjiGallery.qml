import QtQuick
import ZanvikCards.Shengji

// The Shengji table at a scene of a match, for the reference pictures: the
// cards being dealt with a declaration to make ("declare"), the banker's
// trump chooser ("trump"), the person burying the bottom ("bury"), a
// finished trick held on the felt ("trick"), the last trick with every hand
// shown ("lasttrick"), the deal summary ("summary") or a recorded match's
// last summary with its replay ("matchover"). The match stands still there
// (ShengjiReference).
Item {
    id: gallery

    property string scene: "trick"
    readonly property alias table: table

    implicitWidth: 1100
    implicitHeight: 780

    ShengjiTable {
        id: table
        anchors.fill: parent
        session: ShengjiReference.newTable(gallery, gallery.scene)
    }
}
