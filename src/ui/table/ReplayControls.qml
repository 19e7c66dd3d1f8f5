import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import ZanvikCards.Kit
import ZanvikCards.Table

// A replay control bar over a pine fade: the round buttons (from two rounds
// on), the trick bar, the five step buttons and the speed and face-up
// switches, on a replay playback model (ReplayPlaybackModel). Every control
// works at every position; the model clamps.
//
// A game whose outer step buttons move by rounds, not tricks, sets
// `roundSteps` (which also drops the trick bar); a game whose switch shows
// something else than the other hands names its two states, and one with
// nothing to show or hide turns it off (`showSwitch`).
Item {
    id: root

    property QtObject model: null
    property bool roundSteps: false
    property bool showTrickBar: !roundSteps
    // The switch's label while the model's showAll is on, and while it is off;
    // a game whose replay can hide no hand drops the switch.
    property string switchOnText: qsTr("Hide other hands")
    property string switchOffText: qsTr("Show all hands")
    property bool showSwitch: true

    readonly property color pine: Qt.rgba(0.09, 0.15, 0.13, 1)

    implicitHeight: column.implicitHeight + 8 + 12
    implicitWidth: column.implicitWidth

    // The fade reaches past the bar's edges so that it meets the window's.
    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: -400
        anchors.rightMargin: -400
        anchors.bottomMargin: -40
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(root.pine.r, root.pine.g, root.pine.b, 0) }
            GradientStop { position: 0.5; color: Qt.rgba(root.pine.r, root.pine.g, root.pine.b, 0.9) }
            GradientStop { position: 1; color: root.pine }
        }
    }

    // A step button's symbol in the button's text colour.
    component StepButton: PrimaryButton {
        id: stepButton
        property string symbol: ""
        property real symbolSize: 14
        kind: PrimaryButton.Kind.Quiet
        implicitHeight: 42
        implicitWidth: 40 + leftPadding + rightPadding
        topPadding: 4
        bottomPadding: 4
        Accessible.name: text
        contentItem: Item {
            implicitWidth: 40
            implicitHeight: 34
            KitSymbol {
                anchors.centerIn: parent
                width: stepButton.symbolSize + 4
                height: stepButton.symbolSize + 4
                name: stepButton.symbol
                color: stepButton.look.text
            }
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 8
        spacing: 8

        // Round buttons, labelled as the model names the rounds.
        Flickable {
            id: roundStrip
            objectName: "roundButtons"
            visible: root.model !== null && root.model.roundCount >= 2
            Layout.fillWidth: true
            Layout.preferredHeight: 34
            contentWidth: roundRow.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: roundRow
                x: Math.max(0, (roundStrip.width - width) / 2)
                height: roundStrip.height
                spacing: 6
                leftPadding: 14
                rightPadding: 14
                Repeater {
                    model: root.model ? root.model.rounds : []
                    delegate: PrimaryButton {
                        required property var modelData
                        required property int index
                        objectName: "roundButton"
                        kind: PrimaryButton.Kind.Quiet
                        selected: root.model !== null && index === root.model.currentRound
                        // A round that could not be dealt again has nothing to show.
                        enabled: modelData.start >= 0
                        opacity: enabled ? 1 : 0.4
                        text: modelData.number
                        font.pixelSize: 12
                        leftPadding: 10
                        rightPadding: 10
                        topPadding: 4
                        bottomPadding: 4
                        implicitWidth: Math.max(26, implicitContentWidth) + leftPadding + rightPadding
                        implicitHeight: Math.max(26, implicitContentHeight) + topPadding + bottomPadding
                        anchors.verticalCenter: parent.verticalCenter
                        onClicked: root.model.jumpToRound(index)
                    }
                }
            }
        }

        // The trick bar: one stop per trick boundary.
        T.Slider {
            id: trickBar
            objectName: "trickBar"
            visible: root.showTrickBar
            Layout.fillWidth: true
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            implicitHeight: 26
            from: 0
            to: Math.max(2, root.model ? root.model.boundaryCount : 0) - 1
            stepSize: 1
            snapMode: T.Slider.SnapOnRelease
            value: root.model ? root.model.trickPosition : 0
            onMoved: if (root.model) root.model.setTrickPosition(value)
            Accessible.name: qsTr("Trick")

            background: Item {
                x: trickBar.leftPadding
                y: trickBar.topPadding + (trickBar.availableHeight - height) / 2
                width: trickBar.availableWidth
                height: 5
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.16)
                }
                Rectangle {
                    width: trickBar.visualPosition * parent.width
                    height: parent.height
                    radius: height / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: ZVPalette.goldDeep }
                        GradientStop { position: 1; color: ZVPalette.gold }
                    }
                }
            }
            handle: Rectangle {
                x: trickBar.leftPadding + trickBar.visualPosition * (trickBar.availableWidth - width)
                y: trickBar.topPadding + (trickBar.availableHeight - height) / 2
                width: 20
                height: 20
                radius: 10
                gradient: Gradient {
                    GradientStop { position: 0; color: ZVPalette.goldLight }
                    GradientStop { position: 1; color: ZVPalette.goldDeep }
                }
                border.width: 1
                border.color: Qt.rgba(0.24, 0.12, 0.02, 0.6)
                scale: trickBar.pressed ? 1.12 : 1
                Behavior on scale { NumberAnimation { duration: 100 } }
                // The arrow keys move it while the keyboard is on it.
                FocusRing { shown: trickBar.visualFocus }
            }
        }

        // The five step buttons.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            spacing: 8

            StepButton {
                objectName: "previousTrick"
                symbol: "backward.end.fill"
                text: root.roundSteps ? qsTr("Previous round") : qsTr("Previous trick")
                onClicked: root.model.previousTrick()
            }
            StepButton {
                objectName: "previousPlay"
                symbol: "backward.frame.fill"
                text: qsTr("Previous play")
                onClicked: root.model.step(-1)
            }
            StepButton {
                objectName: "playPause"
                kind: PrimaryButton.Kind.Gold
                symbol: root.model && root.model.playing ? "pause.fill" : "play.fill"
                symbolSize: 18
                text: root.model && root.model.playing ? qsTr("Pause") : qsTr("Play", "start the replay")
                Layout.fillWidth: true
                onClicked: root.model.togglePlay()
            }
            StepButton {
                objectName: "nextPlay"
                symbol: "forward.frame.fill"
                text: qsTr("Next play")
                onClicked: root.model.step(1)
            }
            StepButton {
                objectName: "nextTrick"
                symbol: "forward.end.fill"
                text: root.roundSteps ? qsTr("Next round") : qsTr("Next trick")
                onClicked: root.model.nextTrick()
            }
        }

        // Speed and the face-up switch, sharing the row.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            spacing: 8

            PrimaryButton {
                objectName: "speedButton"
                kind: PrimaryButton.Kind.Quiet
                Layout.fillWidth: true
                implicitHeight: 34
                topPadding: 4
                bottomPadding: 4
                text: (root.model ? root.model.speed : 1) + "\u00d7"
                Accessible.name: qsTr("Speed")
                onClicked: root.model.cycleSpeed()
            }
            PrimaryButton {
                id: faceUp
                objectName: "faceUpSwitch"
                visible: root.showSwitch
                kind: PrimaryButton.Kind.Quiet
                Layout.fillWidth: true
                implicitHeight: 34
                topPadding: 4
                bottomPadding: 4
                readonly property bool all: root.model ? root.model.showAll : true
                text: all ? root.switchOnText : root.switchOffText
                Accessible.name: text
                onClicked: root.model.toggleShowAll()
                contentItem: Item {
                    implicitWidth: faceUpRow.implicitWidth
                    implicitHeight: faceUpRow.implicitHeight
                    Row {
                        id: faceUpRow
                        anchors.centerIn: parent
                        spacing: 6
                        KitSymbol {
                            objectName: "faceUpSymbol"
                            width: 16
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            name: faceUp.all ? "eye.slash.fill" : "eye.fill"
                            color: faceUp.look.text
                        }
                        Text {
                            text: faceUp.text
                            font.family: "Noto Serif"
                            font.weight: Font.Bold
                            font.pixelSize: 13
                            color: faceUp.look.text
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
