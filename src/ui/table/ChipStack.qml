import QtQuick
import ZanvikCards.Table

// An amount as up to three columns of stacked chips, highest denomination on
// the left, standing on one base line, with the amount written underneath on
// request.
Column {
    id: root

    property double amount: 0
    property real size: 28
    property bool showAmount: false

    readonly property var columns: TableLook.chipColumns(amount)
    readonly property int tallest: columns.reduce((most, column) => Math.max(most, column.count), 0)

    spacing: 0.05 * size

    Row {
        id: columnRow
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0.04 * root.size
        height: root.tallest > 0 ? 0.72 * root.size + (root.tallest - 1) * 0.14 * root.size : 0
        visible: root.columns.length > 0

        Repeater {
            model: root.columns

            Item {
                id: column
                required property var modelData
                width: root.size
                height: 0.72 * root.size + (modelData.count - 1) * 0.14 * root.size
                y: columnRow.height - height

                Repeater {
                    model: column.modelData.count

                    ChipView {
                        required property int index
                        value: column.modelData.value
                        size: root.size
                        width: root.size
                        height: 0.72 * root.size
                        y: column.height - height - index * 0.14 * root.size
                        z: index
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.showAmount
        width: amountLabel.implicitWidth + 0.6 * root.size
        height: amountLabel.implicitHeight + 0.12 * root.size
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.62)
        border.color: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.35)
        border.width: 0.8

        Text {
            id: amountLabel
            anchors.centerIn: parent
            text: qsTr("%1").arg(TableLook.formatAmount(root.amount))
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: Math.max(0.6 * root.size, 10)
            color: "white"
        }
    }
}
