import QtQuick
import ZanvikCards.DouDizhu

// The replay screen on a replay of computer players, opened in the middle of
// a trick with plays and a pass in the centre: the reference picture of the
// screen. `frame` picks another position.
Item {
    id: root

    property int frame: 14
    readonly property alias screen: screen

    DouDizhuReplayScreen {
        id: screen
        anchors.fill: parent
        sample: true
        startFrame: root.frame
    }
}
