import QtQuick
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// The results panel's content under its title: one score row per seat with
// what decided its round (a special hand, a foul, the shots), its points and
// its running total, the person's row picked out; then "Next Round" (not on
// a watched table, which moves on by itself).
Column {
    id: scores

    property QtObject model: null
    readonly property var rows: model && model.scoreRows ? model.scoreRows : []
    readonly property alias nextRoundButton: nextRoundButton

    spacing: 12

    Column {
        objectName: "scoreRows"
        width: scores.width
        spacing: 6
        Repeater {
            model: 4
            delegate: ScoreRow {
                required property int index
                readonly property var entry: scores.rows.length > index ? scores.rows[index] : ({})
                objectName: "scoreRow" + index
                width: scores.width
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
        visible: scores.model ? scores.model.nextRoundShown : false
        width: scores.width
        implicitHeight: 44
        topPadding: 4
        bottomPadding: 4
        text: qsTr("Next Round")
        kind: PrimaryButton.Kind.Gold
        onClicked: scores.model.nextRound()
    }
}
