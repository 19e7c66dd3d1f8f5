import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// The game information sheet of the poker screen: where the viewer stands,
// and at a sit-and-go the XP prizes (with the jackpot tiers at a jackpot
// table) and the blind schedule, or at a cash table a note on cash play.
// Everything comes from `info`, the controls model's tournamentInfo.
ZVSheet {
    id: sheet
    // What a screen reader calls the sheet: its chrome's title (the chrome
    // sits inside the language wrapper, out of the sheet's own reach).
    sheetName: sheet.info.title || ""

    property var info: ({})
    property QtObject store: null

    width: Math.min(parent ? parent.width - 24 : 560, 620)
    height: Math.min(parent ? parent.height - 24 : 640, 760)

    readonly property color goldLight: ZVPalette.goldLight
    readonly property color gold: ZVPalette.gold
    function goldAt(alpha) { return Qt.rgba(gold.r, gold.g, gold.b, alpha) }

    component SectionHeader: Column {
        property string title: ""
        property string subtitle: ""
        width: parent ? parent.width : 0
        spacing: 2
        Text {
            text: parent.title
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 18
            color: "white"
        }
        Text {
            visible: text !== ""
            width: parent.width
            text: parent.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }

    component StatBox: WoodPanel {
        id: box
        property string value: ""
        property string caption: ""
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: boxColumn.implicitHeight + 20
        cornerRadius: 12
        stroke: Qt.rgba(1, 1, 1, 0.1)
        Column {
            id: boxColumn
            y: 10
            width: parent.width
            spacing: 3
            Text {
                width: parent.width - 8
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                text: box.value
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 16
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
                color: "white"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: box.caption
                textFormat: Text.PlainText
                font.weight: Font.Medium
                font.pixelSize: 11
                color: Qt.rgba(1, 1, 1, 0.6)
            }
        }
    }

    // A row of the jackpot or blinds table, highlighted while current.
    component TableRow: Item {
        id: tableRow
        property bool current: false
        property real vertical: 8
        default property alias cells: cellRow.data
        width: parent ? parent.width : 0
        implicitHeight: cellRow.implicitHeight + 2 * vertical
        Rectangle {
            anchors.fill: parent
            visible: tableRow.current
            color: sheet.goldAt(0.16)
        }
        Rectangle {
            visible: tableRow.current
            width: 3
            height: parent.height
            color: sheet.gold
        }
        RowLayout {
            id: cellRow
            x: 12
            y: tableRow.vertical
            width: parent.width - 24
        }
    }

    contentItem: ZVLocalized {
        store: sheet.store
        ZVSheetChrome {
            title: sheet.info.title || ""
            doneLabel: qsTr("Done")
            doneAction: function() { sheet.close() }

            Item {
                anchors.fill: parent
                clip: true
                Backdrop { anchors.fill: parent }
                ScrollView {
                    id: scroller
                    objectName: "tournamentScroller"
                    anchors.fill: parent
                    contentWidth: availableWidth
                    ScrollBar.vertical.policy: ScrollBar.AlwaysOn

                    Column {
                        id: sections
                        x: Math.max(0, (scroller.availableWidth - width) / 2)
                        width: Math.min(560, scroller.availableWidth)
                        topPadding: 20
                        bottomPadding: 20
                        spacing: 20

                        // Where you stand.
                        Column {
                            x: 20
                            width: sections.width - 40
                            spacing: 10
                            SectionHeader { title: qsTr("Where you stand") }
                            RowLayout {
                                width: parent.width
                                spacing: 10
                                StatBox { objectName: "playersLeft"; value: sheet.info.playersLeft || ""; caption: qsTr("Players left") }
                                StatBox { objectName: "yourChips"; value: sheet.info.myChips || ""; caption: qsTr("Your chips") }
                                StatBox { objectName: "average"; value: sheet.info.average || ""; caption: qsTr("Average") }
                            }
                            Text {
                                objectName: "rankLine"
                                visible: text !== ""
                                width: parent.width
                                text: sheet.info.rankLine || ""
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                font.weight: Font.Medium
                                font.pixelSize: 13
                                color: Qt.rgba(1, 1, 1, 0.75)
                            }
                        }

                        // Prizes.
                        Column {
                            objectName: "prizesSection"
                            visible: !sheet.info.cash
                            x: 20
                            width: sections.width - 40
                            spacing: 10
                            SectionHeader { title: qsTr("Prizes"); subtitle: sheet.info.prizesSubtitle || "" }
                            Item {
                                visible: !!sheet.info.jackpot
                                width: parent.width
                                height: tierColumn.implicitHeight
                                WoodPanel {
                                    anchors.fill: parent
                                    cornerRadius: 12
                                    stroke: Qt.rgba(1, 1, 1, 0.1)
                                }
                                Column {
                                    id: tierColumn
                                    width: parent.width
                                    Repeater {
                                        model: sheet.info.tiers || []
                                        delegate: TableRow {
                                            required property var modelData
                                            objectName: "tier-" + modelData.multiplier
                                            current: modelData.current
                                            vertical: 7
                                            Text {
                                                text: modelData.label
                                                textFormat: Text.PlainText
                                                font.family: "Noto Serif"
                                                font.weight: Font.Black
                                                font.pixelSize: 14
                                                color: modelData.current ? sheet.goldLight : "white"
                                            }
                                            Text {
                                                text: modelData.note
                                                textFormat: Text.PlainText
                                                font.pixelSize: 11
                                                color: Qt.rgba(1, 1, 1, 0.55)
                                            }
                                            Item { Layout.fillWidth: true }
                                            Text {
                                                text: modelData.xp
                                                textFormat: Text.PlainText
                                                font.family: "Noto Serif"
                                                font.weight: Font.DemiBold
                                                font.pixelSize: 13
                                                color: "white"
                                            }
                                            Text {
                                                Layout.preferredWidth: 80
                                                horizontalAlignment: Text.AlignRight
                                                text: modelData.odds
                                                textFormat: Text.PlainText
                                                font.pixelSize: 11
                                                color: Qt.rgba(1, 1, 1, 0.5)
                                            }
                                        }
                                    }
                                }
                            }
                            Repeater {
                                model: sheet.info.payouts || []
                                delegate: WoodPanel {
                                    required property var modelData
                                    objectName: "payout-" + modelData.place
                                    width: parent.width
                                    implicitHeight: payoutRow.implicitHeight + 24
                                    cornerRadius: 12
                                    stroke: Qt.rgba(1, 1, 1, 0.08)
                                    RowLayout {
                                        id: payoutRow
                                        x: 12
                                        y: 12
                                        width: parent.width - 24
                                        Item {
                                            Layout.preferredWidth: 26
                                            implicitHeight: 18
                                            KitSymbol {
                                                anchors.centerIn: parent
                                                width: 18
                                                height: 18
                                                name: modelData.place === 1 ? "crown.fill" : "medal.fill"
                                                color: modelData.place === 1 ? sheet.goldLight
                                                     : modelData.place === 2 ? Qt.rgba(0.85, 0.85, 0.85, 1) : Qt.rgba(0.86, 0.58, 0.34, 1)
                                            }
                                        }
                                        Text {
                                            text: modelData.placeText
                                            textFormat: Text.PlainText
                                            font.family: "Noto Serif"
                                            font.weight: Font.Bold
                                            font.pixelSize: 15
                                            color: "white"
                                        }
                                        Item { Layout.fillWidth: true }
                                        Text {
                                            objectName: "payoutXp"
                                            text: modelData.xp
                                            textFormat: Text.PlainText
                                            font.family: "Noto Serif"
                                            font.weight: Font.Black
                                            font.pixelSize: 15
                                            color: sheet.goldLight
                                        }
                                    }
                                }
                            }
                            Text {
                                text: qsTr("Everyone else gets 10 XP for playing.")
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                color: Qt.rgba(1, 1, 1, 0.6)
                            }
                        }

                        // Blinds.
                        Column {
                            objectName: "blindsSection"
                            visible: !sheet.info.cash
                            x: 20
                            width: sections.width - 40
                            spacing: 10
                            SectionHeader { title: qsTr("Blinds"); subtitle: sheet.info.blindsSubtitle || "" }
                            Item {
                                width: parent.width
                                height: levelColumn.implicitHeight
                                WoodPanel {
                                    anchors.fill: parent
                                    cornerRadius: 12
                                    stroke: Qt.rgba(1, 1, 1, 0.1)
                                }
                                Column {
                                    id: levelColumn
                                    width: parent.width
                                    Repeater {
                                        model: sheet.info.levels || []
                                        delegate: TableRow {
                                            required property var modelData
                                            required property int index
                                            objectName: "level-" + index
                                            current: modelData.current
                                            readonly property color tone: modelData.past ? Qt.rgba(1, 1, 1, 0.4) : "white"
                                            Text {
                                                text: modelData.label
                                                textFormat: Text.PlainText
                                                font.family: "Noto Serif"
                                                font.weight: Font.DemiBold
                                                font.pixelSize: 13
                                                color: parent.parent.tone
                                            }
                                            Item { Layout.fillWidth: true }
                                            Text {
                                                text: modelData.blinds
                                                textFormat: Text.PlainText
                                                font.family: "Noto Serif"
                                                font.weight: Font.Black
                                                font.pixelSize: 14
                                                color: modelData.current ? sheet.goldLight : parent.parent.tone
                                            }
                                            Text {
                                                Layout.preferredWidth: 96
                                                horizontalAlignment: Text.AlignRight
                                                text: modelData.hands
                                                textFormat: Text.PlainText
                                                font.pixelSize: 11
                                                color: Qt.rgba(1, 1, 1, 0.5)
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        // Cash table.
                        Column {
                            objectName: "cashSection"
                            visible: !!sheet.info.cash
                            x: 20
                            width: sections.width - 40
                            spacing: 8
                            SectionHeader { title: qsTr("Cash table") }
                            Text {
                                width: parent.width
                                text: sheet.info.cashText || ""
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                font.pixelSize: 14
                                color: Qt.rgba(1, 1, 1, 0.8)
                            }
                        }
                    }
                }
            }
        }
    }
}
