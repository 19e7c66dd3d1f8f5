import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit

// The busted, out-of-chips and game-over panels of the poker screen's bottom
// strip, drawn from the model's `endPanel`: a gold title, a subtitle, then a
// row of buttons (rebuy, rematch or the host's note, and leaving).
ColumnLayout {
    id: panel

    property QtObject model: null
    readonly property var info: model ? model.endPanel : ({})

    signal rebuyRequested()
    signal rematchRequested()
    signal leaveRequested()

    spacing: 10

    Text {
        objectName: "endTitle"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: panel.info.title || ""
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.family: "Noto Serif"
        font.weight: Font.Bold
        font.pixelSize: 20
        color: ZVPalette.gold
    }
    Text {
        objectName: "endSubtitle"
        visible: text !== ""
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: panel.info.subtitle || ""
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 14
        color: Qt.rgba(1, 1, 1, 0.8)
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        PrimaryButton {
            objectName: "rebuyButton"
            visible: !!panel.info.rebuy
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.minimumHeight: 44
            kind: PrimaryButton.Kind.Call
            text: panel.info.rebuyLabel || ""
            onClicked: panel.rebuyRequested()
        }
        PrimaryButton {
            objectName: "rematchButton"
            visible: !!panel.info.rematch
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.minimumHeight: 44
            kind: PrimaryButton.Kind.Gold
            text: panel.info.rematchLabel || ""
            onClicked: panel.rematchRequested()
        }
        Text {
            objectName: "hostNote"
            visible: !!panel.info.hostNote
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.minimumHeight: 44
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("The host can start a rematch.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        PrimaryButton {
            objectName: "leaveButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.minimumHeight: 44
            kind: PrimaryButton.Kind.Quiet
            text: panel.info.leaveLabel || ""
            onClicked: panel.leaveRequested()
        }
    }
}
