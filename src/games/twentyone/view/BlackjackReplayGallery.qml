import QtQuick
import ZanvikCards.TwentyOne

// The replay screen on a sample log of computer players, opened on the
// settled end of its second round (results on show): the reference picture
// of the screen. `frame` picks another position.
Item {
    id: root

    property int frame: -1
    readonly property alias screen: screen

    BlackjackReplayScreen {
        id: screen
        anchors.fill: parent
        sample: true
        sampleIndex: 2
        startFrame: Math.max(0, root.frame)
    }

    // After the screen has opened its replay.
    Component.onCompleted: Qt.callLater(function() {
        const model = screen.model
        if (root.frame >= 0 || !model.loaded)
            return
        const rounds = model.rounds
        model.index = rounds.length > 2 ? rounds[2].start - 1 : model.frameCount - 1
    })
}
