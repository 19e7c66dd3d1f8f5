import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.DouDizhu

// The panel that covers the table when a round is settled: the trophy or the
// chequered flag, which side won, the stakes (bid, bombs, spring), every
// seat's side, score change and running score, and the way on ("Menu", and
// "Next Round" or the wait for the host). A screen reader meets it as a
// dialog named by its title and hears the title when it appears; the
// keyboard goes to Next Round (or Menu) then.
Item {
    id: layer

    property QtObject table: null
    property QtObject model: null
    property bool shown: false

    signal menu()

    readonly property bool isGuest: model ? model.guest : false
    readonly property bool watched: model ? model.watched : false

    visible: opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

    readonly property string headline: model ? model.resultTitle : ""
    Accessible.role: Accessible.Dialog
    Accessible.name: headline
    onShownChanged: if (shown) Qt.callLater(speak)
    function speak() {
        if (shown)
            ZVAnnouncer.announce(layer, headline)
    }
    // Gives the keyboard to the way on, with its ring when a key brought it.
    function takeKeyboard(byKeyboard) {
        const button = nextRoundButton.visible ? nextRoundButton : menuButton
        button.forceActiveFocus(byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
        return true
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.55)
    }
    // The table under the panel takes no clicks.
    MouseArea {
        anchors.fill: parent
        enabled: layer.shown
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    WoodPanel {
        id: card
        objectName: "roundPanel"
        anchors.centerIn: parent
        width: Math.min(380, layer.width - 48)
        height: content.implicitHeight + 40
        cornerRadius: 22
        stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.4)
        scale: layer.shown ? 1 : 0.94
        Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

        ColumnLayout {
            id: content
            x: 20
            y: 20
            width: card.width - 40
            spacing: 14

            KitSymbol {
                objectName: layer.model && layer.model.iWon ? "trophySymbol" : "flagSymbol"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 38
                implicitHeight: 38
                name: layer.model && layer.model.iWon ? "trophy.fill" : "flag.checkered"
                color: ZVPalette.gold
            }

            Text {
                objectName: "resultTitle"
                Layout.fillWidth: true
                text: layer.model ? layer.model.resultTitle : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 20
                color: "white"
            }

            Flow {
                objectName: "roundPills"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: content.width
                spacing: 8
                Repeater {
                    model: layer.model ? layer.model.roundPills : []
                    delegate: InfoPill {
                        required property var modelData
                        text: modelData.text
                        icon: modelData.symbol
                        tint: modelData.tint === "red" ? ZVPalette.bad
                              : modelData.tint === "green" ? ZVPalette.good : "white"
                    }
                }
            }

            Column {
                objectName: "scoreRows"
                Layout.fillWidth: true
                spacing: 2
                Repeater {
                    model: layer.model ? layer.model.scoreRows : []
                    delegate: ScoreRow {
                        required property var modelData
                        required property int index
                        objectName: "scoreRow" + index
                        width: parent.width
                        name: modelData.name
                        detail: modelData.detail
                        delta: modelData.delta
                        total: modelData.total
                        highlight: modelData.highlighted
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 10

                PrimaryButton {
                    id: menuButton
                    objectName: "menuButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: 40
                    text: qsTr("Menu")
                    kind: PrimaryButton.Kind.Quiet
                    onClicked: layer.menu()
                }
                Item {
                    visible: layer.watched
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 0
                }
                Text {
                    objectName: "waitingText"
                    visible: !layer.watched && layer.isGuest
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: 40
                    text: qsTr("Waiting for the host\u2026")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: "Noto Serif"
                    font.weight: Font.DemiBold
                    font.pixelSize: 13
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
                PrimaryButton {
                    id: nextRoundButton
                    objectName: "nextRoundButton"
                    visible: !layer.watched && !layer.isGuest
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: 40
                    text: qsTr("Next Round")
                    kind: PrimaryButton.Kind.Gold
                    onClicked: layer.model.nextRound()
                }
            }
        }
    }
}
