import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import ZanvikCards.Kit

// The running turn of a clock: an icon, a draining bar, the whole seconds
// left and "+15s". A screen reader finds the clock as one element, "Time
// left", valued in seconds ("27 seconds"), and "More time" as a button
// beside it. The strip is 26 points high whether or not a turn runs.
// With `ownExtend` the button only reports extendRequested; otherwise it adds
// 15 seconds to the clock. Without `canExtend` the button is not shown (the
// turn may not ask for more time now). The bar is redrawn only when a pixel
// of it, the seconds or the blink change (see ClockBarModel), and not at all
// while it is hidden.
Item {
    id: root

    property QtObject clock: null
    property bool ownExtend: false
    property bool canExtend: true
    signal extendRequested()

    readonly property alias model: bar

    implicitHeight: 26
    implicitWidth: 280

    ClockBarModel {
        id: bar
        clock: root.clock
        ownExtend: root.ownExtend
        length: track.width * (Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1)
        shown: root.visible
        onExtendRequested: root.extendRequested()
    }

    readonly property color tone: bar.warning ? ZVPalette.bad : ZVPalette.gold

    Item {
        id: content
        anchors.fill: parent
        opacity: bar.active ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }

        RowLayout {
            id: row
            objectName: "clockRow"
            anchors.centerIn: parent
            width: Math.min(parent.width, implicitWidth)
            spacing: 8
            opacity: bar.rowOpacity

            // What a screen reader reads of the clock: one element, "Time
            // left", whose value is the seconds shown; the icon, the bar and
            // the figure inside it are not read on their own.
            ZVAccessibleValue {
                id: reading
                objectName: "timeLeft"
                Layout.fillWidth: true
                Layout.preferredWidth: readingRow.implicitWidth
                Layout.maximumWidth: readingRow.implicitWidth
                implicitHeight: readingRow.implicitHeight
                Accessible.role: Accessible.ProgressBar
                Accessible.name: qsTr("Time left")
                Accessible.ignored: !visible
                value: bar.secondsText
                amount: bar.seconds
                maximum: Math.ceil(bar.total)

                RowLayout {
                    id: readingRow
                    anchors.fill: parent
                    spacing: 8
                    KitIcon {
                        Layout.preferredWidth: 11
                        Layout.preferredHeight: 11
                        name: "clock.fill"
                        color: root.tone
                    }
                    Item {
                        id: track
                        Layout.preferredWidth: 170
                        Layout.maximumWidth: 170
                        Layout.fillWidth: true
                        Layout.preferredHeight: 5
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: Qt.rgba(1, 1, 1, 0.14)
                        }
                        Rectangle {
                            objectName: "clockFill"
                            height: parent.height
                            width: track.width * bar.drawnFraction
                            radius: height / 2
                            color: root.tone
                        }
                    }
                    Text {
                        objectName: "clockSeconds"
                        Layout.minimumWidth: 20
                        horizontalAlignment: Text.AlignRight
                        text: qsTr("%1").arg(bar.seconds)
                        textFormat: Text.PlainText
                        font.family: "Noto Serif"
                        font.weight: Font.Black
                        font.pixelSize: 12
                        color: root.tone
                    }
                }
            }
            Item {
                id: more
                objectName: "moreTime"
                visible: root.canExtend
                implicitWidth: moreText.implicitWidth + 16
                implicitHeight: moreText.implicitHeight + 6
                activeFocusOnTab: true
                // A button of its own beside the clock's element.
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("More time")
                Accessible.ignored: !visible
                Accessible.onPressAction: bar.moreTime()
                Keys.onSpacePressed: bar.moreTime()
                Keys.onReturnPressed: bar.moreTime()
                Keys.onEnterPressed: bar.moreTime()
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, moreArea.containsMouse ? 0.18 : 0.12)
                    border.width: more.activeFocus ? 2 : 1
                    border.color: Qt.rgba(root.tone.r, root.tone.g, root.tone.b, 0.7)
                }
                Text {
                    id: moreText
                    anchors.centerIn: parent
                    text: "+" + qsTr("%1s").arg(15)
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: 11
                    color: root.tone
                }
                MouseArea {
                    id: moreArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: bar.moreTime()
                }
            }
        }
    }
}
