import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit

// A segmented picker over a short list of options, each {value, label}.
// Labels are shown as given (callers pass localized text). A segment is
// chosen when its value equals `selection`; clicking a segment sets
// `selection` to its value and emits activated(value), where the screen
// writes the choice back to the state it owns.
//
// The keyboard reaches the picker with Tab and lands on the chosen segment
// (read as a checked radio button of the group `label`); the arrow keys
// choose the segment before or after it, Home and End the first and last,
// and the focus ring shows around the picker meanwhile.
FocusScope {
    id: root

    property var options: []
    property var selection
    // What the choice is about, for a screen reader ("Difficulty").
    property string label: ""
    signal activated(var value)

    implicitHeight: 38
    implicitWidth: Math.max(120, row.implicitWidth + 6)
    activeFocusOnTab: options.length > 0
    Accessible.role: Accessible.Grouping
    Accessible.name: label

    // The segment the keyboard stands on: the chosen one, else the first.
    readonly property int keyIndex: {
        const chosen = KitLogic.selectedIndexes(options.map(option => option ? option.value : undefined), selection)
        return chosen.length > 0 ? chosen[0] : 0
    }
    function step(by) {
        if (options.length === 0)
            return
        choose(Math.max(0, Math.min(options.length - 1, keyIndex + by)))
    }
    Keys.onLeftPressed: step(-1)
    Keys.onUpPressed: step(-1)
    Keys.onRightPressed: step(1)
    Keys.onDownPressed: step(1)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Home) { choose(0); event.accepted = true }
        else if (event.key === Qt.Key_End) { choose(options.length - 1); event.accepted = true }
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(ZVPalette.woodDark.r, ZVPalette.woodDark.g, ZVPalette.woodDark.b, 0.9)
        border.width: 1
        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.4)
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 3
        spacing: 4

        Repeater {
            model: root.options.length
            delegate: Item {
                id: segment
                required property int index
                readonly property var option: root.options[index]
                readonly property bool chosen: KitLogic.isSelected(option ? option.value : undefined, root.selection)

                objectName: "segment" + index
                // The keyboard's place in the picker, so a screen reader
                // follows the arrow keys from segment to segment.
                focus: index === root.keyIndex
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.minimumHeight: 32
                implicitWidth: label.implicitWidth + 24
                implicitHeight: 32

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    opacity: segment.chosen ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: ZVPalette.redTop }
                        GradientStop { position: 0.5; color: ZVPalette.redMiddle }
                        GradientStop { position: 1.0; color: ZVPalette.redBottom }
                    }
                    border.width: 1.2
                    border.color: Qt.rgba(ZVPalette.goldLight.r, ZVPalette.goldLight.g, ZVPalette.goldLight.b, 0.9)
                }

                Text {
                    id: label
                    // Too long for its segment, it shrinks, then is cut short.
                    readonly property bool elisionAllowed: true
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    text: segment.option ? segment.option.label : ""
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: 13
                    color: segment.chosen ? ZVPalette.cream
                                          : Qt.rgba(ZVPalette.cream.r, ZVPalette.cream.g, ZVPalette.cream.b, 0.7)
                    Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutCubic } }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.choose(segment.index)
                }

                Accessible.role: Accessible.RadioButton
                Accessible.name: label.text
                Accessible.checkable: true
                Accessible.checked: segment.chosen
                Accessible.onPressAction: root.choose(segment.index)
            }
        }
    }

    FocusRing {
        shown: root.activeFocus
    }

    // Chooses the option at `index` as a click on its segment does.
    function choose(index) {
        if (index < 0 || index >= options.length)
            return
        const value = options[index].value
        selection = value
        activated(value)
    }
}
