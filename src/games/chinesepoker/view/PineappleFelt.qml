import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// What lies on the Pineapple felt: the two opponents side by side at the
// top (seat 1 left, seat 2 right), and seat 0's plate and rows at the
// bottom, with whatever room is left between them.
Item {
    id: root

    property QtObject model: null
    property QtObject store: null

    readonly property var opponents: model ? model.opponents : []

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            objectName: "opponentsRow"
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 10

            Repeater {
                // The two opponents' columns stay as they are while the hand goes on.
                model: 2
                delegate: PineappleOpponent {
                    required property int index
                    objectName: "opponent" + (index + 1)
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    info: root.opponents[index] || ({})
                    cw: root.model ? root.model.miniCardWidth : 20
                    store: root.store
                }
            }
        }

        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 4
        }

        PineappleSeatArea {
            objectName: "personArea"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.bottomMargin: 8
            model: root.model
            store: root.store
        }
    }
}
