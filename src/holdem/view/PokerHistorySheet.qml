import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit
import ZanvikCards.Table

// The hand history of the table in front of the player: the log of the
// current and recent hands, newest last, as the table wrote it.
ZVSheet {
    id: sheet

    property var lines: []
    property QtObject store: null

    width: Math.min(parent ? parent.width - 24 : 560, 560)
    height: Math.min(parent ? parent.height - 24 : 600, 680)

    contentItem: ZVLocalized {
        store: sheet.store
        ZVSheetChrome {
            title: qsTr("Hand history")
            doneLabel: qsTr("Done")
            doneAction: function() { sheet.close() }

            Item {
                anchors.fill: parent
                clip: true
                Backdrop { anchors.fill: parent }
                ListView {
                    id: list
                    objectName: "logList"
                    anchors.fill: parent
                    anchors.margins: 20
                    spacing: 6
                    model: sheet.lines
                    Component.onCompleted: positionViewAtEnd()
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                    delegate: Text {
                        required property string modelData
                        width: list.width
                        text: modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.family: "Noto Serif"
                        font.pixelSize: 14
                        color: Qt.rgba(1, 1, 1, 0.85)
                    }
                }
                Text {
                    anchors.centerIn: parent
                    visible: sheet.lines.length === 0
                    text: qsTr("No hands played yet.")
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
            }
        }
    }
}
