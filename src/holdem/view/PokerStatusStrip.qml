import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// The first line of the poker screen's bottom panel: what the table is doing,
// or the odds coach on the player's own turn, with the turn clock and the
// time-bank button while the player's turn is timed. A screen reader reads
// the status line and the coach's lines as text, the clock as one element
// "Time left" valued in seconds, and the time bank as a button that Tab
// reaches and Space or Return presses.
Item {
    id: strip

    property QtObject model: null
    signal timeBankRequested()

    implicitHeight: model && model.showCoach ? coach.implicitHeight : 22

    // The countdown and the time bank.
    component TurnClock: RowLayout {
        spacing: 8
        visible: strip.model !== null && strip.model.hasClock
        // One element for a screen reader: "Time left", valued in seconds.
        ZVAccessibleValue {
            objectName: "timeLeft"
            implicitWidth: countdownRow.implicitWidth
            implicitHeight: countdownRow.implicitHeight
            Accessible.role: Accessible.ProgressBar
            Accessible.name: qsTr("Time left")
            Accessible.ignored: !visible
            value: strip.model ? strip.model.clockSecondsText : ""
            amount: strip.model ? strip.model.clockSeconds : 0
            maximum: strip.model ? strip.model.clockTotal : 0
            Row {
                id: countdownRow
                spacing: 4
                KitSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    name: "clock"
                    color: countdown.color
                }
                Text {
                    id: countdown
                    objectName: "countdown"
                    text: strip.model ? strip.model.clockText : ""
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Bold
                    font.pixelSize: 12
                    color: strip.model && strip.model.clockUrgent ? ZVPalette.bad : ZVPalette.gold
                }
            }
        }
        Item {
            objectName: "timeBankButton"
            visible: strip.model !== null && strip.model.timeBanksLeft >= 1
            implicitWidth: bankRow.implicitWidth + 16
            implicitHeight: bankRow.implicitHeight + 8
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: strip.model ? strip.model.timeBankDescription : ""
            Accessible.ignored: !visible
            Accessible.onPressAction: strip.timeBankRequested()
            Keys.onSpacePressed: strip.timeBankRequested()
            Keys.onReturnPressed: strip.timeBankRequested()
            Keys.onEnterPressed: strip.timeBankRequested()
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.16)
                border.width: 1
                border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.6)
            }
            Row {
                id: bankRow
                anchors.centerIn: parent
                spacing: 4
                KitSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    name: "plus.circle.fill"
                    color: ZVPalette.goldLight
                }
                Text {
                    text: strip.model ? strip.model.timeBankLabel : ""
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Bold
                    font.pixelSize: 11
                    color: ZVPalette.goldLight
                }
            }
            PokerFocusRing {}
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: strip.timeBankRequested()
            }
        }
    }

    RowLayout {
        id: statusRow
        objectName: "statusRow"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 22
        visible: !(strip.model && strip.model.showCoach)
        Text {
            objectName: "statusText"
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
            text: strip.model ? strip.model.statusText : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "Noto Serif"
            font.weight: Font.Medium
            font.pixelSize: 13
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        TurnClock {}
    }

    WoodPanel {
        id: coach
        objectName: "coachPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        visible: strip.model !== null && strip.model.showCoach
        cornerRadius: 12
        stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.2)
        implicitHeight: coachColumn.implicitHeight + 16

        ColumnLayout {
            id: coachColumn
            x: 12
            y: 8
            width: coach.width - 24
            spacing: 4
            // The gauge takes the width the two figures leave.
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(winText.implicitHeight, 8)
                EquityBar {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, winText.x - 10)
                    height: 8
                    value: strip.model ? strip.model.coachEquity : 0
                }
                Text {
                    id: winText
                    objectName: "coachWin"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                    x: parent.width - implicitWidth - (needText.visible ? needText.implicitWidth + 10 : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    text: strip.model ? strip.model.coachWinText : ""
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Bold
                    font.pixelSize: 12
                    color: !strip.model ? "white" : strip.model.coachLevel === "good" ? ZVPalette.good
                         : strip.model.coachLevel === "gold" ? ZVPalette.gold : ZVPalette.bad
                }
                Text {
                    id: needText
                    objectName: "coachNeed"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                    visible: text !== ""
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: strip.model ? strip.model.coachNeedText : ""
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Medium
                    font.pixelSize: 12
                    color: Qt.rgba(1, 1, 1, 0.65)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    objectName: "coachSuggestion"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                    Layout.fillWidth: true
                    text: strip.model ? strip.model.coachSuggestion : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.weight: Font.Medium
                    font.pixelSize: 12
                    color: Qt.rgba(ZVPalette.goldLight.r, ZVPalette.goldLight.g, ZVPalette.goldLight.b, 0.9)
                }
                TurnClock {}
            }
        }
    }
}
