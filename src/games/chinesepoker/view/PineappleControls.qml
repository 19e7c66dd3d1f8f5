import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// What the Pineapple table's bottom panel holds under the turn clock: the
// tray and the button row (Auto, Hint, Done) while the person plays a hand;
// a gap in their place once the hand is settled (38) or while watching (6).
Item {
    id: root

    property QtObject model: null
    property QtObject store: null
    property bool keyboardInUse: false

    readonly property bool shown: model ? model.controlsShown : false
    readonly property bool ready: model ? model.ready : false
    readonly property alias tray: tray
    readonly property alias autoButton: autoButton
    readonly property alias hintButton: hintButton
    readonly property alias doneButton: doneButton

    implicitHeight: column.implicitHeight
    height: implicitHeight

    // The tray and the buttons hold still while the turn clock above them
    // runs: they are drawn as one layer (with room around it for the picked
    // card and the focus rings), so each tick of the clock redraws only the
    // clock.
    StillLayer {
        objectName: "controlsLayer"
        width: root.width
        height: column.height
        margin: 12

        Column {
            id: column
            width: root.width
            spacing: 8

            PineappleTray {
                id: tray
                objectName: "tray"
                visible: root.shown
                width: root.width
                model: root.model
                store: root.store
                keyboardInUse: root.keyboardInUse
            }

            RowLayout {
                objectName: "buttonRow"
                visible: root.shown
                x: 16
                width: root.width - 32
                spacing: 10

                ActionButton {
                    id: autoButton
                    objectName: "autoButton"
                    text: qsTr("Auto")
                    symbol: "wand.and.stars"
                    kind: PrimaryButton.Kind.Raise
                    Layout.minimumHeight: 38
                    enabled: root.ready
                    dim: enabled ? 1 : 0.4
                    onClicked: root.model.autoTurn()
                }
                ActionButton {
                    id: hintButton
                    objectName: "hintButton"
                    text: qsTr("Hint")
                    symbol: "lightbulb.fill"
                    kind: PrimaryButton.Kind.Quiet
                    Layout.minimumHeight: 38
                    enabled: root.ready
                    dim: enabled ? 1 : 0.4
                    onClicked: root.model.hint()
                }
                ActionButton {
                    id: doneButton
                    objectName: "doneButton"
                    text: qsTr("Done")
                    kind: PrimaryButton.Kind.Gold
                    Layout.minimumHeight: 38
                    enabled: root.model ? root.model.canFinish : false
                    dim: enabled ? 1 : 0.5
                    onClicked: root.model.finishTurn()
                }
            }

            Item {
                objectName: "controlsGap"
                visible: !root.shown
                width: root.width
                height: root.model ? root.model.controlsGap : 38
            }
        }
    }
}
