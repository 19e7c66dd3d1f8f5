import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.TwentyOne

// The Twenty-One replay screen: the game's header, the replay table and the
// playback controls (round steps, peek at the hole card) on the hall
// backdrop, with a help sheet. The screen makes and owns its playback model;
// playback stops whenever the screen goes away.
//
//   BlackjackReplayScreen { replayId: "…"; onClosed: … }
//
// An empty `replayId` opens the newest stored Twenty-One replay; `sample`
// opens the game history's sample log number `sampleIndex` instead (the game
// history hands its own log to the model when `sample` is set). A log that
// cannot be shown (none stored, unreadable or damaged) is refused with a
// dialog whose button closes the screen.
Item {
    id: root

    property string replayId: ""
    property bool sample: false
    property int sampleIndex: 1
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
            replay.openSample(sampleIndex)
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

    BlackjackReplayModel {
        id: replay
    }

    ReplayScreenFrame {
        id: frame
        anchors.fill: parent
        model: replay
        maxWidth: 1100
        hall: true
        glow: true
        title: qsTr("Twenty-One")
        chinese: ZVLanguage.code.startsWith("zh-Hans") ? "二十一点" : "二十一點"
        store: root.store
        helpParagraphs: [
            qsTr("A replay shows the rounds again from the recorded cards and decisions, one at a time. Nothing is guessed: it is exactly what happened."),
            qsTr("Use the arrows to step through plays or rounds, and tap a round number to start that round."),
            qsTr("The dealer's hole card stays face down until the dealer turns it over. Use Peek to see it from the start.")
        ]
        controls.roundSteps: true
        controls.switchOnText: qsTr("Hide the hole card")
        controls.switchOffText: qsTr("Peek at the hole card")
        onLeaveRequested: root.leave()

        BlackjackReplayTable {
            objectName: "replayTable"
            anchors.fill: parent
            model: replay
            tableWidth: frame.contentWidth
            store: root.store
        }
    }
}
