import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Progress
import ZanvikCards.Sheets

// Which dealer sits at the tables: "On duty today" (the dealer of the day)
// or one of the dealers whose portraits are bundled. A choice is stored at
// once under "zvc.dealerWho"; a stored id without a row marks no row.
RowLayout {
    id: root

    // The width of the label, to line the box up with the form's other boxes;
    // the label's own width when not set.
    property real labelWidth: -1

    // [{value, label}]: "today" first, then the dealers in roster order.
    readonly property var rows: {
        const out = [{ value: "today", label: qsTr("On duty today") }]
        const dealers = Dealers.available()
        for (let i = 0; i < dealers.length; ++i)
            out.push({ value: dealers[i].id, label: dealers[i].name })
        return out
    }
    readonly property int chosenRow: {
        for (let i = 0; i < rows.length; ++i)
            if (rows[i].value === Sheets.dealerChoice) return i
        return -1
    }
    readonly property alias box: combo

    width: parent ? parent.width : 300
    spacing: 10

    Text {
        id: dealerLabel
        Layout.preferredWidth: root.labelWidth >= 0 ? root.labelWidth : implicitWidth
        text: qsTr("Dealer")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 14
        color: "white"
    }
    ZVComboBox {
        id: combo
        objectName: "dealerPicker"
        Layout.fillWidth: true
        label: dealerLabel.text
        model: root.rows
        textRole: "label"
        valueRole: "value"
        currentIndex: root.chosenRow
        displayText: currentIndex >= 0 ? currentText : "—"
        onActivated: index => Sheets.dealerChoice = root.rows[index].value
    }
}
