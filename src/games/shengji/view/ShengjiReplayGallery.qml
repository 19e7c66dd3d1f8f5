import QtQuick
import ZanvikCards.Shengji

// The replay screen on a match of computer players, opened in the middle of
// a trick with plays on the table: the reference picture of the screen.
// `frame` picks another position (a number, or "outcome" for the first
// deal's end), `partial` the same match as a guest recorded it, `help` opens
// the help sheet.
Item {
    id: root

    property var frame: 42
    property bool partial: false
    property bool help: false
    readonly property alias screen: screen

    ShengjiReplayScreen {
        id: screen
        anchors.fill: parent
        sample: true
        samplePartial: root.partial
        startFrame: root.frame === "outcome" ? 0 : Number(root.frame) || 0
        showHelp: root.help
    }
    // The first deal's last position: the one before the second deal's first.
    function showOutcome() {
        const rounds = screen.model.rounds
        if (screen.model.loaded && rounds.length >= 2)
            screen.model.seek(rounds[1].start - 1)
    }
    Component.onCompleted: if (root.frame === "outcome") Qt.callLater(showOutcome)
}
