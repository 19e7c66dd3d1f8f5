import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit

// A label with a minus and a plus button that step an integer by one inside
// the closed range [from, to]. The stepper does not show the number: callers
// write it into the label. A step sets `value` and emits valueModified(),
// where the screen writes it back to the state it owns. Tab reaches it as a
// whole; the arrow keys step it (up and right add one) and the focus ring
// shows around it while the keyboard is on it.
Item {
    id: root

    property string label: ""
    property int value: 0
    property int from: 0
    property int to: 99
    property color foreground: ZVPalette.cream
    readonly property bool canDecrease: KitLogic.canStepDown(value, from)
    readonly property bool canIncrease: KitLogic.canStepUp(value, to)
    signal valueModified()

    function decrease() {
        if (!canDecrease)
            return
        value = KitLogic.stepDown(value, from, to)
        valueModified()
    }
    function increase() {
        if (!canIncrease)
            return
        value = KitLogic.stepUp(value, from, to)
        valueModified()
    }

    // What a screen reader reads of it: a spin box with its value and range.
    readonly property int minimumValue: from
    readonly property int maximumValue: to
    readonly property int stepSize: 1
    activeFocusOnTab: true
    Accessible.role: Accessible.SpinBox
    Accessible.name: label
    Keys.onUpPressed: increase()
    Keys.onRightPressed: increase()
    Keys.onDownPressed: decrease()
    Keys.onLeftPressed: decrease()

    implicitHeight: 34
    implicitWidth: labelText.implicitWidth + 8 + 2 * 34 + 30

    RowLayout {
        anchors.fill: parent
        spacing: 10

        Text {
            id: labelText
            text: root.label
            textFormat: Text.PlainText
            color: root.foreground
            font.family: "Noto Serif"
            font.weight: Font.DemiBold
            font.pixelSize: 15
            elide: Text.ElideRight
            Layout.fillWidth: false
            Layout.maximumWidth: root.width - 2 * 34 - 30
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }

        Repeater {
            model: 2
            delegate: Item {
                id: button
                required property int index
                readonly property bool plus: index === 1
                readonly property bool enabledNow: plus ? root.canIncrease : root.canDecrease
                objectName: plus ? "plusButton" : "minusButton"
                implicitWidth: 34
                implicitHeight: 30
                Layout.preferredWidth: 34
                Layout.preferredHeight: 30
                opacity: enabledNow ? 1 : 0.4
                scale: area.pressed && enabledNow ? 0.94 : 1

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Qt.rgba(ZVPalette.woodDark.r, ZVPalette.woodDark.g, ZVPalette.woodDark.b, 0.9)
                    border.width: 1
                    border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.55)
                }
                // The minus and plus marks, drawn as bars so they stay crisp.
                Rectangle {
                    anchors.centerIn: parent
                    width: 11; height: 2.6; radius: 1.3
                    color: ZVPalette.goldLight
                }
                Rectangle {
                    anchors.centerIn: parent
                    visible: button.plus
                    width: 2.6; height: 11; radius: 1.3
                    color: ZVPalette.goldLight
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    enabled: button.enabledNow
                    cursorShape: Qt.PointingHandCursor
                    onClicked: button.plus ? root.increase() : root.decrease()
                }
                Accessible.role: Accessible.Button
                Accessible.name: button.plus ? qsTr("Increase") : qsTr("Decrease")
                Accessible.onPressAction: button.plus ? root.increase() : root.decrease()
                // Shows (and says) it is off at the end of the range.
                readonly property bool unavailable: !enabledNow
            }
        }
    }

    FocusRing {
        shown: root.activeFocus
        radius: 10 + gap
    }
}
