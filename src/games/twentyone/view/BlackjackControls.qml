import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import ZanvikCards.Kit
import ZanvikCards.Table
import "qrc:/ZanvikCards/Kit/KitKeys.js" as KitKeys

// The bottom panel of the Twenty-One table: the status line and, unless the
// table is watched, the turn clock and the controls of the stage: chips, bet,
// clear and Deal or Refill between rounds; the waiting line; the insurance
// buttons; the play buttons with the hint.
//
// The keyboard goes round the controls with Tab (each shows the focus ring);
// after a deal it lands on the first play button, between rounds on Deal.
Item {
    id: panel

    property QtObject table: null
    property QtObject model: null

    readonly property string mode: model ? model.controls : ""
    readonly property var actions: model ? model.actions : []
    readonly property bool myTurn: table ? table.isMyTurn : false
    readonly property real chips: model ? model.chips : 0
    readonly property int bet: table ? table.bet : 0

    // Gives the keyboard to the control the person uses next in this stage,
    // with its ring when a key brought it here.
    function takeKeyboard(byKeyboard) {
        let order = []
        if (mode === "play")
            order = [hitButton, standButton, doubleButton, splitButton, surrenderButton, hintButton]
        else if (mode === "insurance")
            order = [noInsuranceButton, insureButton]
        else if (mode === "betting")
            order = [dealButton, refillButton, chips.itemAt(1), chips.itemAt(0)]
        for (let i = 0; i < order.length; ++i) {
            const control = order[i]
            if (control && control.visible && control.enabled) {
                control.forceActiveFocus(byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
                return true
            }
        }
        return false
    }

    implicitHeight: column.implicitHeight + 8 + 12
    height: implicitHeight

    component ActionButton: PrimaryButton {
        id: button
        property string move: ""
        property string symbol: ""
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.minimumHeight: 38
        opacity: enabled ? 1 : 0.4
        Accessible.name: text
        contentItem: Row {
            spacing: 6
            KitIcon {
                visible: button.symbol !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                name: button.symbol
                color: label.color
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.availableWidth - (button.symbol !== "" ? 20 : 0))
                text: button.text
                textFormat: Text.PlainText
                font: button.font
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                elide: Text.ElideRight
                color: button.look.text
            }
            x: (button.availableWidth - implicitWidth) / 2
        }
    }

    component PlayButton: ActionButton {
        enabled: panel.myTurn && panel.actions.indexOf(move) >= 0
        onClicked: panel.model.act(move)
    }

    component ChipButton: AbstractButton {
        id: chip
        property int value: 5
        // In a row layout, which sizes its items by these: 42 × 42 always.
        implicitWidth: 42
        implicitHeight: 42
        Layout.preferredWidth: 42
        Layout.preferredHeight: 42
        Layout.minimumWidth: 42
        Layout.maximumWidth: 42
        Layout.minimumHeight: 42
        Layout.maximumHeight: 42
        enabled: panel.chips >= value && !(panel.bet + value > 500 && panel.bet >= 500)
        opacity: panel.chips >= value ? 1 : 0.35
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Add %1").arg(value)
        Keys.onReturnPressed: event => KitKeys.press(chip, event)
        Keys.onEnterPressed: event => KitKeys.press(chip, event)
        onClicked: panel.table.addChips(value)
        scale: down ? 0.92 : 1
        FocusRing {
            shown: chip.visualFocus
        }
        background: Item {
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: TableLook.chipFill(chip.value)
            }
            Repeater {
                // The dashed rim: eight short arcs of the accent colour.
                model: 8
                delegate: Rectangle {
                    required property int index
                    width: 8
                    height: 3
                    radius: 1
                    color: TableLook.chipAccent(chip.value)
                    opacity: 0.9
                    x: chip.width / 2 - width / 2 + Math.cos(index * Math.PI / 4) * (chip.width / 2 - 2.5)
                    y: chip.height / 2 - height / 2 + Math.sin(index * Math.PI / 4) * (chip.height / 2 - 2.5)
                    rotation: index * 45 + 90
                }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 5
                radius: width / 2
                color: "transparent"
                border.color: Qt.rgba(0, 0, 0, 0.35)
                border.width: 1
            }
        }
        contentItem: Text {
            text: chip.value
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "serif"
            font.weight: Font.Black
            font.pixelSize: chip.value <= 99 ? 12 : 11
            color: "white"
            style: Text.Outline
            styleColor: Qt.rgba(0, 0, 0, 0.4)
        }
    }

    Column {
        id: column
        y: 8
        width: panel.width
        spacing: 8

        StatusLine {
            objectName: "statusLine"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, panel.width - 32)
            text: panel.model ? panel.model.statusText : ""
            warning: panel.model ? panel.model.statusWarning : false
        }

        TurnClockBar {
            objectName: "turnClock"
            visible: panel.mode !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(320, panel.width - 32)
            clock: panel.table ? panel.table.clock : null
            ownExtend: true
            canExtend: panel.myTurn
            onExtendRequested: panel.model.moreTime()
        }

        // The controls of each stage hold still while the table waits: they
        // are drawn as a layer (with room around it for the focus rings), so
        // the clock above redraws only itself. The waiting line, which turns,
        // stays out of it.
        StillLayer {
            objectName: "bettingLayer"
            visible: panel.mode === "betting"
            width: panel.width
            height: bettingArea.height
            margin: 12

            // Between rounds: chips, bet, clear, and Deal or Refill.
            Column {
                id: bettingArea
                objectName: "bettingArea"
                visible: panel.mode === "betting"
                width: panel.width
                spacing: 8

                RowLayout {
                    x: 16
                    width: parent.width - 32
                    spacing: 10
                    Repeater {
                        id: chips
                        model: [5, 25, 100, 500]
                        delegate: ChipButton {
                            required property int modelData
                            objectName: "chip" + modelData
                            value: modelData
                        }
                    }
                    Item { Layout.fillWidth: true }
                    Column {
                        objectName: "betDisplay"
                        Layout.minimumWidth: 54
                        spacing: 1
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("Bet")
                            font.weight: Font.DemiBold
                            font.pixelSize: 10
                            color: Qt.rgba(1, 1, 1, 0.6)
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: panel.bet
                            font.family: "serif"
                            font.weight: Font.Black
                            font.pixelSize: 18
                            color: Qt.rgba(1, 0.92, 0.62, 1)
                        }
                    }
                    AbstractButton {
                        id: clearBet
                        objectName: "clearBetButton"
                        implicitWidth: 30
                        implicitHeight: 30
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 30
                        enabled: panel.bet !== 0
                        opacity: enabled ? 1 : 0.4
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Clear bet")
                        Keys.onReturnPressed: event => KitKeys.press(clearBet, event)
                        Keys.onEnterPressed: event => KitKeys.press(clearBet, event)
                        onClicked: panel.table.clearBet()
                        background: Rectangle { radius: 15; color: Qt.rgba(1, 1, 1, 0.1) }
                        contentItem: KitIcon { name: "xmark"; color: "white"; width: 12; height: 12 }
                        FocusRing {
                            shown: clearBet.visualFocus
                        }
                    }
                }
                RowLayout {
                    x: 16
                    width: parent.width - 32
                    ActionButton {
                        id: refillButton
                        objectName: "refillButton"
                        visible: panel.table ? panel.table.canRefill : false
                        text: qsTr("Refill %1 chips", "Refill %1 chip", 1000).arg(Number(1000).toLocaleString(Qt.locale(), "f", 0))
                        symbol: "arrow.clockwise"
                        kind: PrimaryButton.Kind.Gold
                        Layout.minimumHeight: 40
                        onClicked: panel.table.refillChips()
                    }
                    ActionButton {
                        id: dealButton
                        objectName: "dealButton"
                        visible: !(panel.table ? panel.table.canRefill : false)
                        text: qsTr("Deal")
                        kind: PrimaryButton.Kind.Gold
                        Layout.minimumHeight: 40
                        enabled: panel.table ? panel.table.canDeal : false
                        opacity: enabled ? 1 : 0.5
                        onClicked: panel.table.placeBet()
                    }
                }
            }
        }

        Row {
            objectName: "waitingLine"
            visible: panel.mode === "waiting"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 40
            spacing: 10
            BusyIndicator {
                anchors.verticalCenter: parent.verticalCenter
                running: parent.visible
                width: 22
                height: 22
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                readonly property int secondsLeft: panel.table ? panel.table.secondsLeft : -1
                text: secondsLeft < 0 ? qsTr("Waiting for the others…") : qsTr("Waiting for the others · %1s").arg(secondsLeft)
                color: "white"
                font.pixelSize: 13
            }
        }

        StillLayer {
            objectName: "actionLayer"
            visible: panel.mode === "insurance" || panel.mode === "blank" || panel.mode === "play"
            width: panel.width
            height: stageActions.height
            margin: 12

            Column {
                id: stageActions
                width: panel.width

                RowLayout {
                    objectName: "insuranceRow"
                    visible: panel.mode === "insurance"
                    x: 16
                    width: panel.width - 32
                    spacing: 10
                    ActionButton {
                        id: noInsuranceButton
                        objectName: "noInsuranceButton"
                        text: qsTr("No insurance")
                        kind: PrimaryButton.Kind.Quiet
                        Layout.minimumHeight: 40
                        onClicked: panel.table.answerInsurance(false)
                    }
                    ActionButton {
                        id: insureButton
                        objectName: "insureButton"
                        readonly property int cost: panel.model ? panel.model.insuranceCost : 0
                        text: qsTr("Insure for %1").arg(cost)
                        kind: PrimaryButton.Kind.Call
                        Layout.minimumHeight: 40
                        enabled: panel.chips >= cost
                        onClicked: panel.table.answerInsurance(true)
                    }
                }

                Item {
                    objectName: "blankBand"
                    visible: panel.mode === "blank"
                    width: 1
                    height: 40
                }

                Column {
                    objectName: "playButtons"
                    visible: panel.mode === "play"
                    x: 16
                    width: panel.width - 32
                    spacing: 8
                    RowLayout {
                        width: parent.width
                        spacing: 10
                        PlayButton { id: hitButton; objectName: "hitButton"; move: "hit"; text: qsTr("Hit"); kind: PrimaryButton.Kind.Call }
                        PlayButton { id: standButton; objectName: "standButton"; move: "stand"; text: qsTr("Stand"); kind: PrimaryButton.Kind.Gold }
                        PlayButton { id: doubleButton; objectName: "doubleButton"; move: "double"; text: qsTr("Double"); kind: PrimaryButton.Kind.Raise }
                    }
                    RowLayout {
                        width: parent.width
                        spacing: 10
                        PlayButton { id: splitButton; objectName: "splitButton"; move: "split"; text: qsTr("Split"); kind: PrimaryButton.Kind.Raise }
                        PlayButton { id: surrenderButton; objectName: "surrenderButton"; move: "surrender"; text: qsTr("Surrender"); kind: PrimaryButton.Kind.Fold }
                        ActionButton {
                            id: hintButton
                            objectName: "hintButton"
                            text: qsTr("Hint")
                            symbol: "lightbulb.fill"
                            kind: PrimaryButton.Kind.Quiet
                            enabled: panel.myTurn
                            onClicked: panel.model.showHint()
                        }
                    }
                }
            }
        }
    }
}
