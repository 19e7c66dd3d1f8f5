import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.BigTwo

// The card that covers the table when a round ends: the trophy or the
// chequered flag, who went out first, every seat's cards left, score change
// and running score, and the way on ("Menu", and "Next Round" or the wait
// for the host). A screen reader meets it as a dialog named by who went out
// and hears that line when it appears; the keyboard goes to Next Round (or
// Menu) then.
Item {
    id: resultLayer

    property QtObject table: null
    property QtObject model: null
    property bool shown: false

    signal menu()

    readonly property int winner: table ? table.winner : -1
    readonly property var settlement: table ? table.settlement : []
    readonly property var scores: table ? table.scores : []
    readonly property var counts: table ? table.cardCounts : []
    readonly property var names: model ? model.resultNames : []
    readonly property bool isGuest: table ? table.isGuest : false
    readonly property bool watched: model ? model.watched : false

    visible: opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

    readonly property string headline: model ? model.winnerLine : ""
    Accessible.role: Accessible.Dialog
    Accessible.name: headline
    onShownChanged: if (shown) Qt.callLater(speak)
    function speak() {
        if (shown)
            ZVAnnouncer.announce(resultLayer, headline)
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
    // The table under the card takes no clicks.
    MouseArea {
        anchors.fill: parent
        enabled: resultLayer.shown
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    WoodPanel {
        id: card
        objectName: "resultCard"
        anchors.centerIn: parent
        width: Math.min(380, resultLayer.width - 48)
        height: content.implicitHeight + 40
        cornerRadius: 22
        stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.4)
        scale: resultLayer.shown ? 1 : 0.94
        Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

        ColumnLayout {
            id: content
            x: 20
            y: 20
            width: card.width - 40
            spacing: 14

            Item {
                id: symbol
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 40
                implicitHeight: 40
                Image {
                    id: symbolShape
                    anchors.fill: parent
                    source: typeof icons !== "undefined" ? icons.source(resultLayer.winner === 0 ? "trophy.fill" : "flag.checkered") : ""
                    sourceSize: Qt.size(80, 80)
                    fillMode: Image.PreserveAspectFit
                    visible: false
                }
                Glow {
                    anchors.fill: parent
                    source: symbolFill
                    radius: 10
                    samples: 21
                    color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.45)
                }
                LinearGradient {
                    id: symbolFill
                    objectName: resultLayer.winner === 0 ? "trophySymbol" : "flagSymbol"
                    anchors.fill: parent
                    source: symbolShape
                    start: Qt.point(0, 0)
                    end: Qt.point(0, height)
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: ZVPalette.goldLight }
                        GradientStop { position: 0.5; color: ZVPalette.gold }
                        GradientStop { position: 1.0; color: ZVPalette.goldDeep }
                    }
                }
            }

            Text {
                objectName: "winnerLine"
                Layout.fillWidth: true
                text: resultLayer.model ? resultLayer.model.winnerLine : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 20
                color: "white"
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.3)
            }

            Column {
                objectName: "scoreRows"
                Layout.fillWidth: true
                spacing: 2
                Repeater {
                    model: 4
                    delegate: ScoreRow {
                        required property int index
                        objectName: "scoreRow" + index
                        width: parent.width
                        name: resultLayer.names[index] || ""
                        detail: !resultLayer.model ? "" : resultLayer.model.cardsLeftLabel(resultLayer.counts.length > index ? resultLayer.counts[index] : 0)
                        delta: resultLayer.settlement.length > index ? resultLayer.settlement[index] : 0
                        total: resultLayer.scores.length > index ? resultLayer.scores[index] : 0
                        highlight: index === resultLayer.winner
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
                    onClicked: resultLayer.menu()
                }
                Item {
                    visible: resultLayer.watched
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 0
                }
                Text {
                    objectName: "waitingText"
                    visible: !resultLayer.watched && resultLayer.isGuest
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
                    visible: !resultLayer.watched && !resultLayer.isGuest
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: 40
                    text: qsTr("Next Round")
                    kind: PrimaryButton.Kind.Gold
                    onClicked: resultLayer.model.nextRound()
                }
            }
        }
    }
}
