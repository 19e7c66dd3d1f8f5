import QtQuick
import ZanvikCards.Kit

// How many records are kept against the limit, and, once the limit is
// reached, the warning that the next one replaces the oldest.
//   RecordingNotice { count: 3; cap: 20 }                 // "3 of 20 games saved"
//   RecordingNotice { count: 50; cap: 50; hands: true }   // Hold'em hands, with the warning
// Fills the width it is given; left alone it is as wide as its count line
// and wraps the warning at 420 points.
Item {
    id: root

    property int count: 0
    property int cap: 20
    // The records are Hold'em hands rather than game replays.
    property bool hands: false
    readonly property bool full: count >= cap

    implicitWidth: Math.max(countLine.implicitWidth, full ? Math.min(420, warning.implicitWidth + 18) : 0)
    implicitHeight: column.height

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 3

        Text {
            id: countLine
            objectName: "recordingCount"
            width: column.width
            // The noun goes with the limit: "1 of 20 games saved".
            text: root.hands ? qsTr("%1 of %n hands saved", "%1 of 1 hand saved", root.cap).arg(root.count)
                             : qsTr("%1 of %n games saved", "%1 of 1 game saved", root.cap).arg(root.count)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Qt.rgba(1, 1, 1, 0.7)
            font.family: "Noto Serif"
            font.weight: Font.DemiBold
            font.pixelSize: 12
        }

        Item {
            objectName: "recordingFull"
            visible: root.full
            width: column.width
            height: warning.height

            KitIcon {
                name: "exclamationmark.triangle.fill"
                color: ZVPalette.goldLight
                width: 12
                height: 12
                y: Math.max(0, (metrics.height - height) / 2)
            }
            Text {
                id: warning
                objectName: "recordingWarning"
                x: 18
                width: Math.max(0, parent.width - x)
                text: root.hands
                      ? qsTr("The hand history is full. The next hand replaces the oldest one (starred hands are kept).")
                      : qsTr("The history is full. The next recording replaces the oldest one.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: ZVPalette.goldLight
                font.family: "Noto Serif"
                font.weight: Font.Bold
                font.pixelSize: 12
            }
            FontMetrics {
                id: metrics
                font: warning.font
            }
        }
    }
}
