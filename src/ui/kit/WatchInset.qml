import QtQuick
import ZanvikCards.Kit

// What a watched card table pins to its bottom edge: the tag above the bar.
// Nothing at all, not even space, without a WatchPlay or in recording mode.
// It always offers "Take a seat", never the hands control, and recording mode
// only when `cleanControl` is set.
Item {
    id: root

    property QtObject watch: null
    property bool cleanControl: false
    signal clean()
    signal takeSeat()

    readonly property bool shown: watch !== null && !watch.clean

    visible: shown
    implicitWidth: shown ? column.implicitWidth : 0
    implicitHeight: shown ? column.implicitHeight : 0

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width
        spacing: 6
        WatchTag { anchors.horizontalCenter: parent.horizontalCenter }
        WatchBar {
            width: parent.width
            watch: root.watch
            canTakeSeat: true
            cleanControl: root.cleanControl
            onClean: root.clean()
            onTakeSeat: root.takeSeat()
        }
    }
}
