import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit

// The controls of a watched table, over its WatchPlay: pause or resume, speed
// (1×, 2×, 4×), the players' hands (with `handsControl`), recording mode (with
// `cleanControl`) and "Take a seat" (with `canTakeSeat`). The bar keeps no
// state: it reads and writes the WatchPlay.
Item {
    id: root

    property QtObject watch: null
    property bool handsControl: false
    property bool cleanControl: false
    property bool canTakeSeat: false

    // After each toggle of the hands (showHands already changed).
    signal handsChanged()
    signal clean()
    signal takeSeat()

    readonly property bool paused: watch ? watch.paused : false
    readonly property int speed: watch ? watch.speed : 0
    readonly property bool showHands: watch ? watch.showHands : false
    readonly property string speedText: ["1\u00d7", "2\u00d7", "4\u00d7"][Math.max(0, Math.min(2, speed))]

    function togglePause() { if (watch) watch.paused = !watch.paused }
    function nextSpeed() { if (watch) watch.speed = (watch.speed + 1) % 3 }
    function toggleHands() {
        if (!watch) return
        watch.showHands = !watch.showHands
        handsChanged()
    }

    implicitWidth: Math.min(560, row.implicitWidth + 28) + 24
    implicitHeight: row.implicitHeight + 16 + 6

    Item {
        id: capsule
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: Math.min(560, root.width - 24)
        height: row.implicitHeight + 16

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.45)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.12)
        }
        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            anchors.topMargin: 8
            anchors.bottomMargin: 8
            spacing: 8

            WatchChip {
                objectName: "pauseChip"
                icon: root.paused ? "play.fill" : "pause.fill"
                highlighted: true
                label: root.paused ? qsTr("Resume") : qsTr("Pause")
                onClicked: root.togglePause()
            }
            WatchChip {
                objectName: "speedChip"
                icon: "speedometer"
                value: root.speedText
                highlighted: true
                label: qsTr("Speed")
                onClicked: root.nextSpeed()
            }
            WatchChip {
                objectName: "handsChip"
                visible: root.handsControl
                icon: root.showHands ? "eye.fill" : "eye.slash.fill"
                highlighted: root.showHands
                label: qsTr("Hands")
                onClicked: root.toggleHands()
            }
            WatchChip {
                objectName: "cleanChip"
                visible: root.cleanControl
                icon: "film"
                highlighted: false
                label: qsTr("Recording mode")
                onClicked: root.clean()
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
            ZVGoldButton {
                objectName: "takeSeatButton"
                visible: root.canTakeSeat
                text: qsTr("Take a seat")
                id: seatButton
                horizontalPadding: 12
                implicitHeight: 40
                Accessible.name: text
                onClicked: root.takeSeat()
                contentItem: Row {
                    spacing: 6
                    KitSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        name: "chair.fill"
                        color: ZVPalette.woodDark
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: seatButton.text
                        textFormat: Text.PlainText
                        font.family: "Noto Serif"
                        font.weight: Font.Black
                        font.pixelSize: 14
                        color: ZVPalette.woodDark
                    }
                }
            }
        }
    }
}
