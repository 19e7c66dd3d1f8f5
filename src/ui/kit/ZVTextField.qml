import QtQuick
import QtQuick.Templates as T
import ZanvikCards.Kit

// The kit's text field: cream text on dark wood in a rounded frame with a
// gold edge, brighter while the pointer is over it and brightest while it
// has the keyboard. Text starts at the left; the placeholder shows while the
// field is empty. `label` names the field for a screen reader (its visible
// caption); without one the placeholder does.
//   ZVTextField { label: qsTr("Name"); text: settings.playerName; onTextEdited: settings.playerName = text }
T.TextField {
    id: control

    property string label: ""

    implicitWidth: Math.max(160, implicitBackgroundWidth + leftInset + rightInset,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(36, contentHeight + topPadding + bottomPadding)

    leftPadding: 12
    rightPadding: 12
    topPadding: 7
    bottomPadding: 7
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    hoverEnabled: true

    font.pixelSize: 15
    color: enabled ? ZVPalette.cream : Qt.rgba(ZVPalette.cream.r, ZVPalette.cream.g, ZVPalette.cream.b, 0.45)
    placeholderTextColor: Qt.rgba(ZVPalette.cream.r, ZVPalette.cream.g, ZVPalette.cream.b, 0.4)
    selectionColor: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.55)
    selectedTextColor: ZVPalette.woodDark

    // What a screen reader calls the field (also read from here for a
    // password field, whose Accessible.name Qt Quick keeps to itself).
    readonly property string accessibleName: label !== "" ? label : placeholderText
    Accessible.name: accessibleName
    Accessible.description: label !== "" && placeholderText !== "" && text === "" ? placeholderText : ""

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.placeholderText
        textFormat: Text.PlainText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        horizontalAlignment: control.horizontalAlignment
        elide: Text.ElideRight
        visible: control.length === 0 && control.preeditText === ""
        Accessible.ignored: true
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 36
        radius: 10
        color: Qt.rgba(ZVPalette.woodDark.r, ZVPalette.woodDark.g, ZVPalette.woodDark.b, 0.9)
        border.width: control.activeFocus ? 1.5 : 1
        border.color: control.activeFocus ? Qt.rgba(ZVPalette.goldLight.r, ZVPalette.goldLight.g, ZVPalette.goldLight.b, 0.9)
                    : Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, control.hovered ? 0.6 : 0.4)
    }
}
