import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit

// The betting controls of the player's turn: the raise panel (preset chips
// and the sizer) when raising is allowed, then fold, check or call, and bet
// or raise. Every amount shown and sent is the model's clamped amount.
// focusDefault() gives the keyboard focus to check or call, the button a
// person most often wants when the turn comes.
ColumnLayout {
    id: area

    property QtObject model: null

    spacing: 8

    function focusDefault() { checkCall.forceActiveFocus() }

    // The raise panel.
    ColumnLayout {
        objectName: "raisePanel"
        visible: area.model !== null && area.model.canRaise
        Layout.fillWidth: true
        spacing: 6

        RowLayout {
            objectName: "presetRow"
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: area.model ? area.model.presets : []
                delegate: PokerChip {
                    required property var modelData
                    objectName: "preset-" + modelData.key
                    text: modelData.label
                    selected: modelData.selected
                    onClicked: area.model.pickPreset(modelData.key)
                }
            }
            Item { Layout.fillWidth: true }
        }

        RowLayout {
            objectName: "sizerRow"
            visible: area.model !== null && area.model.showSizer
            Layout.fillWidth: true
            spacing: 8
            PokerChip {
                objectName: "stepDown"
                text: "\u2212"
                description: qsTr("Lower the raise")
                onClicked: area.model.stepDown()
            }
            Slider {
                id: slider
                objectName: "raiseSlider"
                Layout.fillWidth: true
                from: area.model ? area.model.sliderFrom : 0
                to: area.model ? area.model.sliderTo : 1
                stepSize: area.model ? area.model.sliderStep : 1
                snapMode: Slider.SnapAlways
                value: area.model ? area.model.shownRaise : 0
                // A screen reader reads it as "Raise to", valued in chips,
                // between these bounds.
                readonly property real minimumValue: from
                readonly property real maximumValue: to
                Accessible.name: qsTr("Raise to")
                onMoved: {
                    area.model.slide(value)
                    value = Qt.binding(() => area.model ? area.model.shownRaise : 0)
                }
                background: Item {
                    x: slider.leftPadding
                    y: slider.topPadding + slider.availableHeight / 2 - height / 2
                    implicitWidth: 160
                    implicitHeight: 4
                    width: slider.availableWidth
                    height: 4
                    Rectangle {
                        anchors.fill: parent
                        radius: 2
                        color: Qt.rgba(1, 1, 1, 0.18)
                    }
                    Rectangle {
                        width: slider.visualPosition * parent.width
                        height: parent.height
                        radius: 2
                        color: ZVPalette.gold
                    }
                }
                handle: Rectangle {
                    x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                    y: slider.topPadding + slider.availableHeight / 2 - height / 2
                    implicitWidth: 22
                    implicitHeight: 22
                    radius: 11
                    color: slider.pressed ? ZVPalette.goldLight : ZVPalette.gold
                    border.width: 1
                    border.color: Qt.rgba(0, 0, 0, 0.35)
                    PokerFocusRing { visible: slider.activeFocus }
                }
            }
            PokerChip {
                objectName: "stepUp"
                text: "+"
                description: qsTr("Increase the raise")
                onClicked: area.model.stepUp()
            }
            PokerChip {
                objectName: "double"
                text: qsTr("2×")
                description: qsTr("Double the raise")
                onClicked: area.model.doubleUp()
            }
            Text {
                objectName: "raiseAmountText"
                Layout.minimumWidth: 52
                horizontalAlignment: Text.AlignRight
                text: area.model ? area.model.amountText : ""
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 15
                color: ZVPalette.gold
            }
        }
    }

    RowLayout {
        objectName: "actionRow"
        Layout.fillWidth: true
        spacing: 10
        PokerActionButton {
            objectName: "foldButton"
            kind: PrimaryButton.Kind.Fold
            text: qsTr("Fold")
            symbol: "xmark"
            onClicked: area.model.fold()
        }
        PokerActionButton {
            id: checkCall
            objectName: "checkCallButton"
            kind: PrimaryButton.Kind.Call
            text: area.model && area.model.canCheck ? qsTr("Check") : (area.model ? area.model.callText : "")
            symbol: "checkmark"
            onClicked: area.model.checkOrCall()
        }
        PokerActionButton {
            objectName: "raiseButton"
            visible: area.model !== null && area.model.canRaise
            kind: PrimaryButton.Kind.Raise
            text: area.model ? area.model.raiseText : ""
            symbol: "chevron.up"
            shrinks: true
            onClicked: area.model.raise()
        }
    }
}
