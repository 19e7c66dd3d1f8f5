import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit

// The busted, out-of-chips and game-over panels of the poker screen's bottom
// strip, drawn from the model's `endPanel`: a gold title, a subtitle, then a
// row of buttons (rebuy, rematch or the host's note, and leaving).
// focusDefault() gives the keyboard focus to the first button shown.
ColumnLayout {
    id: panel

    property QtObject model: null
    readonly property var info: model ? model.endPanel : ({})

    signal rebuyRequested()
    signal rematchRequested()
    signal leaveRequested()

    spacing: 10

    function focusDefault() {
        for (const button of [rebuy, rematch, leave]) {
            if (button.visible) {
                button.forceActiveFocus()
                return true
            }
        }
        return false
    }

    Text {
        objectName: "endTitle"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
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
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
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
            id: rebuy
            objectName: "rebuyButton"
            Accessible.name: text
            Accessible.ignored: !visible
            visible: !!panel.info.rebuy
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.minimumHeight: 44
            kind: PrimaryButton.Kind.Call
            text: panel.info.rebuyLabel || ""
            onClicked: panel.rebuyRequested()
            PokerFocusRing {}
        }
        PrimaryButton {
            id: rematch
            objectName: "rematchButton"
            Accessible.name: text
            Accessible.ignored: !visible
            visible: !!panel.info.rematch
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.minimumHeight: 44
            kind: PrimaryButton.Kind.Gold
            text: panel.info.rematchLabel || ""
            onClicked: panel.rematchRequested()
            PokerFocusRing {}
        }
        Text {
            objectName: "hostNote"
            visible: !!panel.info.hostNote
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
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
            id: leave
            objectName: "leaveButton"
            Accessible.name: text
            Accessible.ignored: !visible
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.minimumHeight: 44
            kind: PrimaryButton.Kind.Quiet
            text: panel.info.leaveLabel || ""
            onClicked: panel.leaveRequested()
            PokerFocusRing {}
        }
    }
}
