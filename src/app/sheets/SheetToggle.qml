import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit

// A labelled switch of a sheet's form, tinted gold. `toggled(on)` reports a
// change made by the player; the owner writes it to its store. Space or
// Return flips it from the keyboard, which shows the focus ring on it.
//   SheetToggle { text: qsTr("Music"); checked: settings.musicOn; onToggled: on => settings.musicOn = on }
RowLayout {
    id: root

    property string text: ""
    property bool checked: false
    readonly property alias control: toggle
    signal toggled(bool on)

    width: parent ? parent.width : 300
    spacing: 10

    Text {
        Layout.fillWidth: true
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 14
        color: "white"
    }
    Switch {
        id: toggle
        objectName: "toggle"
        checked: root.checked
        Accessible.role: Accessible.CheckBox
        Accessible.name: root.text
        Accessible.checkable: true
        Accessible.checked: checked
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: event => { event.accepted = true; if (!event.isAutoRepeat) { toggle(); toggled() } }
        Keys.onEnterPressed: event => { event.accepted = true; if (!event.isAutoRepeat) { toggle(); toggled() } }
        onToggled: root.toggled(checked)
        padding: 0
        implicitWidth: 44
        implicitHeight: 26
        // A capsule, gold while on, with a round ivory knob.
        indicator: Rectangle {
            implicitWidth: 44
            implicitHeight: 26
            x: toggle.leftPadding
            y: (toggle.height - height) / 2
            radius: height / 2
            color: toggle.checked ? ZVPalette.gold : Qt.rgba(1, 1, 1, 0.14)
            border.width: 1
            border.color: toggle.checked ? ZVPalette.goldLight : Qt.rgba(1, 1, 1, 0.25)
            Behavior on color { ColorAnimation { duration: 120 } }

            Rectangle {
                width: 22
                height: 22
                radius: 11
                y: 2
                x: toggle.checked ? parent.width - width - 2 : 2
                color: ZVPalette.cream
                Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
            }
        }
        contentItem: Item {}

        FocusRing {
            shown: toggle.visualFocus
        }
    }
}
