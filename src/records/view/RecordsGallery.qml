import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Records

// A reference page for tools/screenshot (ZVC_SCREEN=history): the game
// history over a temporary store of sample Big Two replays, and below it
// the recording notice under its limit and at it, for games and for hands.
// Nothing here touches the application's own replay store.
Item {
    id: root

    TemporaryReplayStore {
        id: samples
        samples: 4
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GameHistoryView {
            objectName: "galleryHistory"
            Layout.fillWidth: true
            Layout.fillHeight: true
            store: samples
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: notices.implicitHeight + 28
            color: ZVPalette.woodDark
            Rectangle {
                width: parent.width
                height: 1
                color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.35)
            }

            RowLayout {
                id: notices
                anchors.fill: parent
                anchors.margins: 14
                spacing: 24

                RecordingNotice {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    count: 3
                    cap: 20
                }
                RecordingNotice {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    count: 20
                    cap: 20
                }
                RecordingNotice {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    count: 50
                    cap: 50
                    hands: true
                }
            }
        }
    }
}
