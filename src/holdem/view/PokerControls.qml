import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit

// The lower part of the poker screen's bottom panel: exactly one kind of
// control at a time, as the model's `controls` says: the watch bar, the
// spectator dock with its seat options, an end panel, the betting controls,
// the next-hand bar, the pre-action toggles, or an empty 48-point strip.
// focusDefault() gives the keyboard focus to the control a person uses next:
// check or call on the betting controls, the first button of an end panel;
// it is false where there is no such control.
Item {
    id: controls

    property QtObject model: null
    property QtObject driver: null
    property QtObject fx: null
    readonly property string kind: model ? model.controls : "empty"

    signal leaveRequested()

    function focusDefault() {
        if (!current.item || typeof current.item.focusDefault !== "function")
            return false
        return current.item.focusDefault() !== false
    }

    implicitHeight: Math.max(48, current.item ? current.item.implicitHeight : 48)

    // While a table waits for the person, the whole window is drawn again
    // for each second of the clock: the controls, which hold still
    // meanwhile, are then drawn from one picture of them (taken again when
    // they change) instead of every layer of every button. The picture has
    // room round the controls for their shadows and focus rings. Dimmed,
    // each part keeps its own opacity, as without the picture.
    Item {
        readonly property real room: 12
        x: -room
        y: -room
        width: controls.width + 2 * room
        height: current.height + 2 * room
        layer.enabled: controls.opacity >= 1

        Loader {
            id: current
            x: parent.room
            y: parent.room
            width: controls.width
            sourceComponent: {
                switch (controls.kind) {
                case "watch": return watchBar
                case "spectator": return spectatorDock
                case "gameOver":
                case "busted":
                case "outOfChips": return endPanel
                case "action": return actionArea
                case "nextHand": return nextHandBar
                case "preActions": return preActions
                }
                return null
            }
        }
    }

    Component {
        id: watchBar
        WatchBar {
            objectName: "watchBar"
            watch: controls.driver ? controls.driver.watch : null
            handsControl: true
            cleanControl: true
            canTakeSeat: controls.driver ? controls.driver.canSitIn : false
            onHandsChanged: controls.driver.refresh()
            onTakeSeat: controls.driver.sitIn()
        }
    }

    Component {
        id: spectatorDock
        WatchDock {
            objectName: "spectatorDock"
            notice: controls.model ? controls.model.seatNotice : ""
            hasOptions: controls.model !== null && (controls.model.canSitIn || controls.model.askableSeats.length > 0)
            filled: false
            ColumnLayout {
                width: parent ? parent.width : 0
                spacing: 8
                PrimaryButton {
                    objectName: "sitInButton"
                    visible: controls.model !== null && controls.model.canSitIn
                    Layout.fillWidth: true
                    kind: PrimaryButton.Kind.Gold
                    text: qsTr("Sit in for a computer player")
                    Accessible.name: text
                    Accessible.ignored: !visible
                    onClicked: controls.driver.sitIn()
                    PokerFocusRing {}
                }
                PrimaryButton {
                    id: askButton
                    objectName: "askSeatButton"
                    visible: controls.model !== null && controls.model.askableSeats.length > 0
                    Layout.fillWidth: true
                    kind: PrimaryButton.Kind.Quiet
                    text: qsTr("Ask for a seat")
                    Accessible.name: text
                    Accessible.ignored: !visible
                    onClicked: askMenu.open()
                    PokerFocusRing {}
                    Menu {
                        id: askMenu
                        y: -height
                        Repeater {
                            model: controls.model ? controls.model.askableSeats : []
                            delegate: MenuItem {
                                required property var modelData
                                text: modelData.title
                                onTriggered: controls.driver.askForSeat(modelData.id)
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: endPanel
        PokerEndPanel {
            objectName: "endPanel"
            model: controls.model
            onRebuyRequested: controls.driver.rebuy()
            onRematchRequested: controls.driver.rematch()
            onLeaveRequested: controls.leaveRequested()
        }
    }

    Component {
        id: actionArea
        PokerActionArea {
            objectName: "actionArea"
            model: controls.model
        }
    }

    Component {
        id: nextHandBar
        RowLayout {
            objectName: "nextHandBar"
            spacing: 10
            Text {
                objectName: "nextHandText"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Layout.fillWidth: true
                Layout.minimumHeight: 48
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: controls.model ? controls.model.nextHandText : ""
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: Qt.rgba(1, 1, 1, 0.85)
            }
            PrimaryButton {
                objectName: "dealNowButton"
                visible: controls.model !== null && controls.model.showDealNow
                Layout.minimumHeight: 48
                leftPadding: 18
                rightPadding: 18
                kind: PrimaryButton.Kind.Gold
                text: qsTr("Deal Now")
                Accessible.name: text
                Accessible.ignored: !visible
                onClicked: controls.driver.dealNow()
                PokerFocusRing {}
            }
        }
    }

    Component {
        id: preActions
        RowLayout {
            objectName: "preActionRow"
            spacing: 10
            Accessible.role: Accessible.Grouping
            Repeater {
                model: ["checkFold", "callAny"]
                delegate: PokerActionButton {
                    required property string modelData
                    readonly property bool chosen: controls.fx !== null && controls.fx.preAction === modelData
                    objectName: modelData
                    kind: modelData === "checkFold" ? PrimaryButton.Kind.Fold : PrimaryButton.Kind.Call
                    selected: chosen
                    text: controls.fx ? controls.fx.preActionLabelOf(modelData) : ""
                    symbol: chosen ? "checkmark.circle.fill" : "circle"
                    onClicked: controls.model.togglePreAction(modelData)
                }
            }
        }
    }
}
