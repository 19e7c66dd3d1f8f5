import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Dialog {
    id: dialog
    property string versionText: ""

    modal: true
    anchors.centerIn: Overlay.overlay
    width: 380
    padding: 24
    standardButtons: Dialog.Ok

    Overlay.modal: Rectangle {
        color: "#a0000000"
    }

    background: Rectangle {
        color: "#1b221e"
        radius: 14
        border.color: "#6f5a2c"
        border.width: 1
    }

    contentItem: ColumnLayout {
        spacing: 10
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Zanvik Cards"
            font.family: "Noto Serif"
            font.pixelSize: 30
            font.weight: Font.Black
            color: "#e9c670"
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Version %1").arg(dialog.versionText)
            textFormat: Text.PlainText
            color: "#efe6cf"
            font.pixelSize: 14
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 320
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Play money only. No real-money gambling.")
            color: "#9a9484"
            font.pixelSize: 13
        }
    }
}
