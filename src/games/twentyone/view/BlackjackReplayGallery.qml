import QtQuick
import ZanvikCards.TwentyOne

// The replay screen on a sample log of computer players, opened at a frame
// of the second round: the reference picture of the screen. `frame` picks
// another position.
Item {
    id: root

    property int frame: 7
    readonly property alias screen: screen

    BlackjackReplayScreen {
        id: screen
        anchors.fill: parent
        sample: true
        sampleIndex: 2
        startFrame: root.frame
    }
}
