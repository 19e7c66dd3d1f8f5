import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.ChinesePoker

// The results of a settled round, centred over the table: the title (who
// won, a home run, or the round's number on a watched table), one score row
// per seat with what decided it (a special hand, a foul, the shots), the
// round's points and the running total, and "Next Round" (not on a watched
// table, which moves on by itself). It comes and goes with a fade and a
// small scale; the table around it still takes taps (the top bar's leave
// and help). A screen reader meets it as a dialog named by its title and
// hears the title as it appears; the keyboard goes to Next Round then.
Item {
    id: resultsLayer

    property QtObject model: null
    property bool shown: false

    readonly property string title: model ? model.resultsTitle : ""
    readonly property var scoreRows: model && model.scoreRows ? model.scoreRows : []

    visible: shown || opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

    onShownChanged: if (shown) Qt.callLater(speak)
    function speak() {
        if (shown)
            ZVAnnouncer.announce(panel, title)
    }
    // Gives the keyboard to Next Round, with its ring when a key brought it.
    function takeKeyboard(byKeyboard) {
        if (!shown || !nextRoundButton.visible)
            return false
        nextRoundButton.forceActiveFocus(byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
        return true
    }

    WoodPanel {
        id: panel
        objectName: "resultsPanel"
        anchors.centerIn: parent
        width: Math.min(360, resultsLayer.width - 40)
        height: content.implicitHeight + 40
        cornerRadius: 20
        stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.4)
        scale: resultsLayer.shown ? 1 : 0.9
        Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        Accessible.role: Accessible.Dialog
        Accessible.name: resultsLayer.title

        // The panel takes its own clicks; the table around it keeps its own.
        MouseArea {
            anchors.fill: parent
            enabled: resultsLayer.shown
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }

        ColumnLayout {
            id: content
            x: 20
            y: 20
            width: panel.width - 40
            spacing: 12

            Text {
                objectName: "resultsTitle"
                Layout.fillWidth: true
                text: resultsLayer.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 22
                color: ZVPalette.goldLight
            }

            Column {
                objectName: "scoreRows"
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: 4
                    delegate: ScoreRow {
                        required property int index
                        readonly property var entry: resultsLayer.scoreRows.length > index ? resultsLayer.scoreRows[index] : ({})
                        objectName: "scoreRow" + index
                        width: parent.width
                        name: entry.name || ""
                        detail: entry.detail || ""
                        delta: entry.delta || 0
                        total: entry.total || 0
                        highlight: !!entry.highlight
                    }
                }
            }

            PrimaryButton {
                id: nextRoundButton
                objectName: "nextRoundButton"
                visible: resultsLayer.model ? resultsLayer.model.nextRoundShown : false
                Layout.fillWidth: true
                Layout.minimumHeight: 44
                implicitHeight: 44
                topPadding: 4
                bottomPadding: 4
                text: qsTr("Next Round")
                kind: PrimaryButton.Kind.Gold
                onClicked: resultsLayer.model.nextRound()
            }
        }
    }
}
