import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit

// Notices for the host, one row each with a button that dismisses it: what
// became of invitations to an online table. The texts name friends by their
// addresses, so they are shown as plain text.
//   NoticeStrip { notices: model.notices; onDismissed: index => model.dismissNotice(index) }
Column {
    id: strip

    property var notices: []
    signal dismissed(int index)

    visible: notices.length > 0
    spacing: 6

    Repeater {
        model: strip.notices
        delegate: Rectangle {
            required property string modelData
            required property int index
            width: strip.width
            height: noticeRow.implicitHeight + 16
            radius: 10
            color: Qt.rgba(0.12, 0.09, 0.07, 0.94)
            border.width: 1
            border.color: Qt.rgba(0.86, 0.7, 0.36, 0.55)
            RowLayout {
                id: noticeRow
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 6
                spacing: 10
                KitSymbol {
                    name: "exclamationmark.circle.fill"
                    color: "#f3d684"
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                }
                Text {
                    objectName: "notice"
                    Layout.fillWidth: true
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 14
                    color: "white"
                }
                Button {
                    id: dismiss
                    objectName: "dismissNotice"
                    Accessible.ignored: !visible
                    flat: true
                    padding: 6
                    Accessible.name: qsTr("Dismiss")
                    contentItem: KitSymbol {
                        name: "xmark"
                        color: Qt.rgba(1, 1, 1, 0.7)
                        implicitWidth: 12
                        implicitHeight: 12
                    }
                    background: Rectangle {
                        radius: width / 2
                        color: Qt.rgba(1, 1, 1, dismiss.hovered ? 0.14 : 0.06)
                    }
                    onClicked: strip.dismissed(index)
                }
            }
        }
    }
}
