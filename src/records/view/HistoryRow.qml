import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// One stored replay in the game history: when it started and the result,
// the game's name (and its Chinese name, where that differs) with a summary,
// the players, and the actions
// Watch (only for games with a replay screen), Export log and Delete.
// Every text but the date, the result and the labels comes from the stored
// log and is drawn as plain text.
WoodPanel {
    id: row

    property string replayId: ""
    property string started: ""
    property string result: ""
    // "good", "bad", "even", "unfinished" or "team".
    property string resultTone: "unfinished"
    // The game's name in the interface language, and its Chinese name.
    property string gameTitle: ""
    property string chineseTitle: ""
    property string summary: ""
    property string players: ""
    property bool canWatch: false

    signal watch()
    signal shareLog()
    signal copyLog()
    signal remove()

    readonly property color resultColor: {
        switch (resultTone) {
        case "good": return ZVPalette.good
        case "bad": return ZVPalette.bad
        case "team": return ZVPalette.goldLight
        case "even": return Qt.rgba(1, 1, 1, 0.8)
        default: return Qt.rgba(1, 1, 1, 0.7)
        }
    }

    cornerRadius: 16
    stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.25)
    implicitHeight: lines.implicitHeight + 28

    ColumnLayout {
        id: lines
        x: 14
        y: 14
        width: row.width - 28
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: "startedText"
                Layout.fillWidth: true
                text: row.started
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 15
            }
            Rectangle {
                implicitWidth: resultText.implicitWidth + 16
                implicitHeight: resultText.implicitHeight + 4
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.4)
                Text {
                    id: resultText
                    objectName: "resultText"
                    anchors.centerIn: parent
                    text: row.result
                    textFormat: Text.PlainText
                    color: row.resultColor
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: 12
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Text {
                objectName: "gameTitle"
                text: row.gameTitle
                textFormat: Text.PlainText
                color: ZVPalette.goldLight
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 12
            }
            Text {
                objectName: "chineseTitle"
                visible: row.chineseTitle !== "" && row.chineseTitle !== row.gameTitle
                text: row.chineseTitle
                textFormat: Text.PlainText
                color: ZVPalette.goldLight
                font.family: ZVLanguage.hanSerif
                font.weight: Font.Black
                font.pixelSize: 12
            }
            Text {
                objectName: "summaryText"
                Layout.fillWidth: true
                text: "· " + row.summary
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Qt.rgba(1, 1, 1, 0.7)
                font.weight: Font.Medium
                font.pixelSize: 12
            }
        }

        Text {
            objectName: "playersText"
            Layout.fillWidth: true
            text: row.players
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            color: Qt.rgba(1, 1, 1, 0.55)
            font.weight: Font.Medium
            font.pixelSize: 11
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            PrimaryButton {
                id: watchButton
                objectName: "watchButton"
                visible: row.canWatch
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                kind: PrimaryButton.Kind.Gold
                text: qsTr("Watch")
                font.pixelSize: 14
                font.weight: Font.Bold
                contentItem: SymbolLabel {
                    symbol: "play.fill"
                    label: watchButton.text
                    font: watchButton.font
                    color: watchButton.look.text
                }
                onClicked: row.watch()
            }

            PrimaryButton {
                id: exportButton
                objectName: "exportButton"
                Layout.fillWidth: !row.canWatch
                Layout.minimumWidth: 110
                Layout.preferredHeight: 36
                kind: PrimaryButton.Kind.Quiet
                text: qsTr("Export log")
                font.pixelSize: 13
                font.weight: Font.Bold
                contentItem: SymbolLabel {
                    symbol: "square.and.arrow.up"
                    label: exportButton.text
                    font: exportButton.font
                    color: exportButton.look.text
                }
                Accessible.role: Accessible.ButtonMenu
                onClicked: logMenu.opened ? logMenu.close() : logMenu.popup(exportButton, 0, exportButton.height + 6)

                Menu {
                    id: logMenu
                    objectName: "logMenu"
                    padding: 6

                    background: Rectangle {
                        implicitWidth: 200
                        radius: 12
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: ZVPalette.wood }
                            GradientStop { position: 1.0; color: ZVPalette.woodDark }
                        }
                        border.width: 1
                        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.55)
                    }

                    LogMenuItem {
                        objectName: "shareItem"
                        text: qsTr("Share log")
                        symbol: "square.and.arrow.up"
                        onTriggered: row.shareLog()
                    }
                    LogMenuItem {
                        objectName: "copyItem"
                        text: qsTr("Copy log")
                        symbol: "doc.on.doc"
                        onTriggered: row.copyLog()
                    }
                }
            }

            PrimaryButton {
                id: deleteButton
                objectName: "deleteButton"
                Layout.minimumWidth: 40
                Layout.preferredWidth: 48
                Layout.preferredHeight: 36
                leftPadding: 8
                rightPadding: 8
                kind: PrimaryButton.Kind.Quiet
                Accessible.name: qsTr("Delete")
                contentItem: Item {
                    implicitWidth: 14
                    implicitHeight: 14
                    KitIcon {
                        anchors.centerIn: parent
                        width: 14
                        height: 14
                        name: "trash"
                        color: deleteButton.look.text
                    }
                }
                onClicked: row.remove()
            }
        }
    }

    // A symbol and a text side by side, centred in a button.
    component SymbolLabel: Item {
        id: symbolLabel
        property string symbol: ""
        property string label: ""
        property font font
        property color color: "white"
        implicitWidth: glyph.width + 7 + caption.implicitWidth
        implicitHeight: Math.max(glyph.height, caption.implicitHeight)
        Row {
            anchors.centerIn: parent
            width: Math.min(symbolLabel.implicitWidth, symbolLabel.width)
            spacing: 7
            KitIcon {
                id: glyph
                anchors.verticalCenter: parent.verticalCenter
                width: symbolLabel.font.pixelSize
                height: symbolLabel.font.pixelSize
                name: symbolLabel.symbol
                color: symbolLabel.color
            }
            Text {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - glyph.width - 7)
                text: symbolLabel.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: symbolLabel.font
                color: symbolLabel.color
            }
        }
    }

    // One item of the log menu: a gold symbol and the item's text.
    component LogMenuItem: MenuItem {
        id: item
        property string symbol: ""
        implicitHeight: 40
        leftPadding: 12
        rightPadding: 12
        contentItem: Item {
            implicitWidth: 170
            implicitHeight: 24
            KitIcon {
                id: itemGlyph
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                name: item.symbol
                color: ZVPalette.goldLight
            }
            Text {
                anchors.left: itemGlyph.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: item.text
                textFormat: Text.PlainText
                color: ZVPalette.cream
                font.family: "Noto Serif"
                font.weight: Font.DemiBold
                font.pixelSize: 15
                elide: Text.ElideRight
            }
        }
    }
}
