import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// One table found nearby: its game's symbol, its name and description, and
// its seat and watch buttons, or the different-version note in their place.
// `row` is one of JoinModel.tables' rows.
WoodPanel {
    id: root
    property var row: ({})
    property color accent: ZVPalette.gold
    signal joinRequested(bool watch)

    objectName: "foundTable"
    implicitHeight: Math.max(text.implicitHeight, buttons.implicitHeight) + 24
    cornerRadius: 14
    stroke: Qt.rgba(accent.r, accent.g, accent.b, 0.35)

    RowLayout {
        x: 12
        y: 12
        width: root.width - 24
        height: root.height - 24
        spacing: 12
        KitSymbol {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.alignment: Qt.AlignVCenter
            name: root.row.symbol || ""
            color: ZVPalette.gold
        }
        Column {
            id: text
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            Text {
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.row.tableName || ""
                color: "white"
                font.family: "Noto Serif"
                font.pixelSize: 15
                font.weight: Font.Black
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: root.row.detail || ""
                color: Qt.rgba(1, 1, 1, 0.65)
                font.pixelSize: 12
                font.weight: Font.Medium
            }
        }
        Column {
            id: buttons
            Layout.alignment: Qt.AlignVCenter
            spacing: 6
            Column {
                objectName: "differentVersion"
                visible: root.row.differentVersion === true
                width: Math.min(150, implicitWidth)
                spacing: 2
                Row {
                    anchors.right: parent.right
                    spacing: 4
                    KitSymbol { name: "exclamationmark.triangle.fill"; width: 12; height: 12; color: Qt.rgba(0.94, 0.40, 0.36, 1) }
                    Text {
                        text: qsTr("Different version")
                        color: Qt.rgba(0.94, 0.40, 0.36, 1)
                        font.pixelSize: 12
                        font.weight: Font.Bold
                    }
                }
                Text {
                    width: 150
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.WordWrap
                    text: qsTr("Update Zanvik Cards on both devices.")
                    color: Qt.rgba(1, 1, 1, 0.65)
                    font.pixelSize: 11
                    font.weight: Font.Medium
                }
            }
            PrimaryButton {
                objectName: "joinButton"
                visible: root.row.canJoin === true
                Accessible.ignored: !visible
                kind: PrimaryButton.Kind.Gold
                implicitWidth: Math.max(70, implicitContentWidth + leftPadding + rightPadding)
                leftPadding: 12
                rightPadding: 12
                implicitHeight: 30
                topPadding: 4
                bottomPadding: 4
                font.pixelSize: 13
                font.weight: Font.Bold
                text: root.row.joinTitle || ""
                onClicked: root.joinRequested(false)
            }
            PrimaryButton {
                objectName: "watchButton"
                visible: root.row.canWatch === true
                Accessible.ignored: !visible
                kind: PrimaryButton.Kind.Quiet
                implicitWidth: Math.max(70, implicitContentWidth + leftPadding + rightPadding)
                leftPadding: 12
                rightPadding: 12
                implicitHeight: 30
                topPadding: 4
                bottomPadding: 4
                font.pixelSize: 13
                font.weight: Font.Bold
                text: qsTr("Watch")
                onClicked: root.joinRequested(true)
            }
        }
    }
}
