import QtQuick
import ZanvikCards.ChinesePoker

// The Thirteen table at a scene of a round, for the reference pictures: the
// person arranging, the computer players set ("arranging"), or the round
// settled with every seat revealed and the results shown ("results"). The
// round stands still there (ThirteenLauncher).
Item {
    id: gallery

    property string scene: "arranging"
    readonly property alias table: table

    implicitWidth: 1100
    implicitHeight: 780

    ThirteenTable {
        id: table
        anchors.fill: parent
        session: ThirteenLauncher.newReference(gallery, gallery.scene)
    }
}
