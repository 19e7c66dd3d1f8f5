import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Shengji

// The Shengji replay screen: the game's header with the deal and trick
// caption, the information pills, the table (wide from 700 points, a
// scrolling seat list below), the narration and a finished deal's outcome,
// and the playback controls on the menu backdrop, with a help sheet. The
// screen makes and owns its playback model; playback stops whenever the
// screen goes away.
//
//   ShengjiReplayScreen { replayId: "…"; onClosed: … }
//
// An empty `replayId` opens the newest stored Shengji replay; `recording`
// (a table's session) opens the log that table has recorded, copied as the
// screen is made; `sample` opens a match of computer players made from
// `sampleSeed` instead, recorded by a guest when `samplePartial` (the game
// history hands its own log to the model when `sample` is set). A log that
// cannot be shown (none stored, unreadable, or without a deal) is refused
// with a dialog whose button closes the screen.
//
// The keyboard alone works it: Tab goes through the top bar, the deal
// chips, the trick bar, the transport and the options; Left and Right step
// a play, with Shift a trick; Space plays and pauses; Escape closes the help.
Item {
    id: root

    property string replayId: ""
    property QtObject recording: null
    property bool sample: false
    property int sampleSeed: 11
    property int sampleDeals: 2
    property bool samplePartial: false
    // The position shown first (clamped); 0 is the first deal's deal.
    property int startFrame: 0
    // The settings store observed; the application's when not set.
    property QtObject store: null
    property alias showHelp: frame.showHelp
    readonly property alias model: replay

    // The screen asks its opener to remove it.
    signal closed()

    function reload() {
        if (recording !== null)
            replay.openRecording(recording)
        else if (sample)
            replay.openSample(sampleSeed, sampleDeals, samplePartial)
        else
            replay.openStored(replayId)
        if (replay.loaded && startFrame > 0)
            replay.seek(Math.min(startFrame, replay.frameCount - 1))
    }
    function leave() {
        replay.stop()
        root.closed()
    }

    property bool completed: false
    Component.onCompleted: {
        completed = true
        reload()
        forceActiveFocus()
    }
    onReplayIdChanged: if (completed) reload()
    onSampleChanged: if (completed) reload()

    // The screen's own keys go to the frame's transport keys.
    Keys.forwardTo: [frame]

    ShengjiReplayModel {
        id: replay
    }

    ReplayScreenFrame {
        id: frame
        anchors.fill: parent
        model: replay
        title: replay.title
        chinese: replay.chineseTitle(ZVLanguage.code)
        store: root.store
        helpParagraphs: replay.helpParagraphs
        controls.showSwitch: replay.showsHandsToggle
        onLeaveRequested: root.leave()

        ShengjiReplayTable {
            objectName: "replayTable"
            anchors.fill: parent
            model: replay
            tableWidth: frame.contentWidth
            store: root.store
        }
    }
}
