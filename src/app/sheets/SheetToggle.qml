import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit

// A labelled switch of a sheet's form, tinted gold. `toggled(on)` reports a
// change made by the player; the owner writes it to its store.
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
        Accessible.name: root.text
        palette.highlight: ZVPalette.gold
        palette.button: Qt.rgba(1, 1, 1, 0.85)
        palette.base: Qt.rgba(1, 1, 1, 0.12)
        onToggled: root.toggled(checked)
    }
}
