import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// The results panel's content once a hand is settled: a score row for each
// seat (the hand's points, the running total, and royalties, Fantasyland
// for the next hand, or the foul), then Next Hand, which a watched table
// does without (it deals on by itself).
ColumnLayout {
    id: root

    property QtObject model: null

    readonly property var scoreRows: model ? model.scoreRows : []
    readonly property alias nextButton: nextButton

    spacing: 12

    ColumnLayout {
        objectName: "scoreRows"
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: 3
            delegate: ScoreRow {
                required property int index
                readonly property var info: root.scoreRows[index] || ({})
                objectName: "scoreRow" + index
                Layout.fillWidth: true
                name: info.name || ""
                detail: info.detail || ""
                delta: info.delta || 0
                total: info.total || 0
                highlight: !!info.highlight
            }
        }
    }

    PrimaryButton {
        id: nextButton
        objectName: "nextHandButton"
        visible: root.model ? root.model.nextHandShown : false
        Layout.fillWidth: true
        Layout.preferredHeight: 44
        text: qsTr("Next Hand")
        kind: PrimaryButton.Kind.Gold
        onClicked: root.model.nextHand()
    }
}
