import QtQuick
import ZanvikCards.BigTwo

// The replay screen on the built-in demonstration replay, opened early in
// the second round with three five-card plays and a pass on the table: the
// reference picture of the screen. `frame` picks another position.
Item {
    id: root

    property int frame: 64
    readonly property alias screen: screen

    BigTwoReplayScreen {
        id: screen
        anchors.fill: parent
        sample: true
        startFrame: root.frame
    }
}
