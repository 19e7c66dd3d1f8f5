import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Shengji

// The card over the dimmed table when a deal is over: the trophy or the
// chequered flag, which team won the deal or the match, the levels table
// (the attackers' points, whether the banker side held, the levels gained,
// the levels now, the next banker), the worth of the bottom when the last
// trick multiplied it, and the way on ("Menu", and "Next Deal", "New Match"
// or the wait for the host). A screen reader meets it as a dialog named by
// its title and hears the title when it appears; the keyboard goes to the
// way on then.
Item {
    id: summary

    property QtObject model: null
    property bool shown: false

    signal menu()

    // Room for what the card offers once the match is over (its replay),
    // between the bottom note and the footer, shown while `extraShown`.
    default property alias extra: extraSlot.data
    property bool extraShown: true

    readonly property string headline: model ? model.summaryTitle : ""
    readonly property color gold: Qt.rgba(0.97, 0.79, 0.34, 1)

    visible: shown || opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

    Accessible.role: Accessible.Dialog
    Accessible.name: headline
    onShownChanged: if (shown) Qt.callLater(speak)
    function speak() {
        if (shown)
            ZVAnnouncer.announce(summary, headline)
    }
    // Gives the keyboard to the way on, with its ring when a key brought it.
    function takeKeyboard(byKeyboard) {
        const button = nextButton.visible ? nextButton : menuButton
        button.forceActiveFocus(byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
        return true
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.55)
    }
    // The table under the card takes no clicks.
    MouseArea {
        anchors.fill: parent
        enabled: summary.shown
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    WoodPanel {
        id: card
        objectName: "summaryCard"
        anchors.centerIn: parent
        width: Math.min(400, summary.width - 40)
        height: content.implicitHeight + 40
        cornerRadius: 22
        stroke: Qt.rgba(summary.gold.r, summary.gold.g, summary.gold.b, 0.4)
        scale: summary.shown ? 1 : 0.94
        Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

        ColumnLayout {
            id: content
            x: 20
            y: 20
            width: card.width - 40
            spacing: 12

            // The symbol in the gold gradient (pale gold, gold, amber from
            // top to bottom).
            KitIcon {
                objectName: summary.model && summary.model.ourTeamWon ? "trophySymbol" : "flagSymbol"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 38
                Layout.preferredHeight: 38
                name: summary.model ? summary.model.summaryIcon : ""
                colors: [Qt.rgba(1, 0.92, 0.62, 1), Qt.rgba(0.97, 0.79, 0.34, 1), Qt.rgba(0.72, 0.48, 0.14, 1)]
            }

            Text {
                objectName: "summaryTitle"
                Layout.fillWidth: true
                text: summary.headline
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 20
                color: "white"
            }

            Column {
                objectName: "levelsTable"
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: summary.model ? summary.model.levelsRows : []
                    delegate: Item {
                        id: levelsRow
                        required property var modelData
                        required property int index
                        objectName: "levelsRow" + index
                        width: parent.width
                        height: Math.max(rowLabel.implicitHeight, rowValue.implicitHeight)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.label + ": " + modelData.value
                        TextMetrics {
                            id: labelWidth
                            text: levelsRow.modelData.label
                            font: rowLabel.font
                        }
                        // The label on the left, on one line where it fits in
                        // a little over half the row; the value right-aligned
                        // in the rest.
                        Text {
                            id: rowLabel
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(Math.ceil(labelWidth.advanceWidth) + 1, 0.55 * parent.width)
                            text: levelsRow.modelData.label
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 13
                            font.weight: Font.Medium
                            color: Qt.rgba(1, 1, 1, 0.7)
                            Accessible.ignored: true
                        }
                        Text {
                            id: rowValue
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - rowLabel.width - 12
                            text: levelsRow.modelData.value
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignRight
                            wrapMode: Text.Wrap
                            font.family: "Noto Serif"
                            font.pixelSize: 14
                            font.weight: Font.Bold
                            color: "white"
                            Accessible.ignored: true
                        }
                    }
                }
            }

            Text {
                objectName: "bottomNote"
                visible: text !== ""
                Layout.fillWidth: true
                text: summary.model ? summary.model.bottomNote : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Qt.rgba(1, 1, 1, 0.65)
            }

            // The replay of the finished match goes here.
            ColumnLayout {
                id: extraSlot
                objectName: "replaySlot"
                visible: summary.extraShown && children.length > 0
                Layout.fillWidth: true
                spacing: 0
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                PrimaryButton {
                    id: menuButton
                    objectName: "menuButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: 40
                    text: qsTr("Menu")
                    kind: PrimaryButton.Kind.Quiet
                    onClicked: summary.menu()
                }
                Text {
                    objectName: "waitingText"
                    visible: summary.model !== null && !summary.model.showsNextButton
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: 40
                    text: summary.model ? summary.model.summaryButtonText : ""
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    font.family: "Noto Serif"
                    font.weight: Font.DemiBold
                    font.pixelSize: 13
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
                PrimaryButton {
                    id: nextButton
                    objectName: "nextDealButton"
                    visible: summary.model !== null && summary.model.showsNextButton
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: 40
                    text: summary.model ? summary.model.summaryButtonText : ""
                    kind: PrimaryButton.Kind.Gold
                    onClicked: summary.model.nextDeal()
                }
            }
        }
    }
}
