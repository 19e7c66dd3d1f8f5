import QtQuick
import ZanvikCards.BigTwo

// A reference page: a solo Big Two table on a fixed deal, playing on from
// the first lead, so the table can be looked at mid-round.
Item {
    id: gallery

    implicitWidth: 1100
    implicitHeight: 780

    BigTwoTable {
        anchors.fill: parent
        session: BigTwoLauncher.newSoloSeeded(gallery, 11)
    }
}
