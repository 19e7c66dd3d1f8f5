import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.BigTwo

// The Big Two replay screen: the game's header, the replay table and the
// playback controls on the menu backdrop, with a help sheet. The screen makes
// and owns its playback model; playback stops whenever the screen goes away.
//
//   BigTwoReplayScreen { replayId: "…"; onClosed: … }
//
// An empty `replayId` opens the newest stored Big Two replay; `sample` opens
// the built-in demonstration replay of computer players instead. A log that
// cannot be shown (none stored, unreadable or damaged) is refused with a
// dialog whose button closes the screen.
Item {
    id: root

    property string replayId: ""
    property bool sample: false
    property int sampleSeed: 7
    // The frame shown first (clamped); 0 is the first round's deal.
    property int startFrame: 0
    // The settings store observed; the application's when not set.
    property QtObject store: null
    property alias showHelp: frame.showHelp
    readonly property alias model: replay

    // The screen asks its opener to remove it.
    signal closed()

    function reload() {
        if (sample)
            replay.openSample(sampleSeed, 3)
        else
            replay.openStored(replayId)
        if (replay.loaded && startFrame > 0)
            replay.index = Math.min(startFrame, replay.frameCount - 1)
    }
    function leave() {
        replay.stopPlayback()
        root.closed()
    }

    property bool completed: false
    Component.onCompleted: {
        completed = true
        reload()
    }
    onReplayIdChanged: if (completed) reload()
    onSampleChanged: if (completed) reload()

    BigTwoReplayModel {
        id: replay
    }

    ReplayScreenFrame {
        id: frame
        anchors.fill: parent
        model: replay
        title: qsTr("Big Two")
        chinese: "大老二"
        store: root.store
        onLeaveRequested: root.leave()

        BigTwoReplayTable {
            objectName: "replayTable"
            anchors.fill: parent
            model: replay
            tableWidth: frame.contentWidth
            store: root.store
        }
    }
}
