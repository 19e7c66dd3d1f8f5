import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.DouDizhu

// The Dou Dizhu replay screen: the game's header, the replay table and the
// playback controls on the menu backdrop, with a help sheet. The screen makes
// and owns its playback model; playback stops whenever the screen goes away.
//
//   DouDizhuReplayScreen { replayId: "…"; onClosed: … }
//
// An empty `replayId` opens the newest stored Dou Dizhu replay; `sample`
// opens a replay of computer players made from `sampleSeed` instead (the
// game history hands its own log to the model when `sample` is set). A log that
// cannot be shown (none stored, unreadable or damaged) is refused with a
// dialog whose button closes the screen.
Item {
    id: root

    property string replayId: ""
    property bool sample: false
    property int sampleSeed: 5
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
            replay.openSample(sampleSeed, 2)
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

    DouDizhuReplayModel {
        id: replay
    }

    ReplayScreenFrame {
        id: frame
        anchors.fill: parent
        model: replay
        title: qsTr("Dou Dizhu")
        chinese: ZVLanguage.code.startsWith("zh-Hans") ? "斗地主" : "鬥地主"
        store: root.store
        onLeaveRequested: root.leave()

        DouDizhuReplayTable {
            objectName: "replayTable"
            anchors.fill: parent
            model: replay
            tableWidth: frame.contentWidth
            store: root.store
        }
    }
}
