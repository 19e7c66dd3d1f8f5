import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// A room's "Tables nearby": once the player has asked to look (the
// preference zvc.nearbyOn), it browses while on screen and lists the tables
// of this room's games, to join, sit in or watch. `model` is the room's
// JoinModel; a join hands over to the root view's join screen (`joined`).
Column {
    id: section
    objectName: "nearbyTablesSection"

    property string room: "cardRoom"
    property QtObject model: null
    property bool on: false
    property color accent: room === "westernHall" ? Qt.rgba(0.42, 0.90, 0.74, 1) : Qt.rgba(0.95, 0.72, 0.30, 1)
    signal lookRequested()
    signal stopRequested()
    signal joined()

    readonly property var tables: model ? (model.tables, model.tablesOf(room)) : []
    spacing: 10

    function join(row, watch) {
        if (model)
            model.joinTable(row.id, watch)
        joined()
    }
    onVisibleChanged: if (model) { if (visible && on) model.startBrowsing(); else if (!visible) model.stopBrowsing() }
    Component.onCompleted: if (model && on && visible) model.startBrowsing()
    Component.onDestruction: if (model) model.stopBrowsing()

    RowLayout {
        width: section.width
        spacing: 8
        KitSymbol { name: "dot.radiowaves.left.and.right"; Layout.preferredWidth: 16; Layout.preferredHeight: 16; color: section.accent }
        Column {
            Layout.fillWidth: true
            spacing: 1
            GoldText { text: qsTr("Tables nearby"); size: 18; weight: Font.Black }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Same network. Join, sit in for a computer player, or watch.")
                color: Qt.rgba(1, 1, 1, 0.55)
                font.pixelSize: 12
                font.weight: Font.Medium
            }
        }
        // The switch goes off again from here.
        AbstractButton {
            objectName: "stopLookingButton"
            visible: section.on
            Accessible.name: stopText.text
            Accessible.ignored: !visible
            implicitWidth: stopText.implicitWidth
            implicitHeight: stopText.implicitHeight
            contentItem: Text {
                id: stopText
                text: qsTr("Stop looking")
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 12
                font.underline: true
            }
            onClicked: section.stopRequested()
        }
    }
    PrimaryButton {
        objectName: "lookButton"
        visible: !section.on
        Accessible.ignored: !visible
        width: section.width
        implicitHeight: 44
        kind: PrimaryButton.Kind.Quiet
        font.pixelSize: 14
        text: qsTr("Look for tables nearby")
        onClicked: section.lookRequested()
    }
    Text {
        objectName: "nearbyError"
        visible: section.on && section.model !== null && section.model.error !== ""
        width: section.width
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: section.model ? section.model.error : ""
        color: Qt.rgba(0.94, 0.40, 0.36, 1)
        font.pixelSize: 13
    }
    Row {
        visible: section.on && !(section.model !== null && section.model.error !== "") && section.tables.length === 0
        topPadding: 6
        bottomPadding: 6
        spacing: 10
        // The line beside it says it.
        BusyIndicator {
            width: 18
            height: 18
            running: section.visible && section.on && section.tables.length === 0
            Accessible.ignored: true
        }
        Text {
            text: qsTr("Looking for tables…")
            color: Qt.rgba(1, 1, 1, 0.65)
            font.pixelSize: 13
            font.weight: Font.Medium
        }
    }
    Repeater {
        model: section.on && !(section.model !== null && section.model.error !== "") ? section.tables : []
        delegate: FoundTableRow {
            required property var modelData
            width: section.width
            row: modelData
            accent: section.accent
            onJoinRequested: watch => section.join(modelData, watch)
        }
    }
}
