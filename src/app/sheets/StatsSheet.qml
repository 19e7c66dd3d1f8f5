import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Sheets

// The statistics sheet: a strip of tabs (the overview, Texas Hold'em and
// each card game) over the figures of the chosen tab. It only reads; every
// figure follows the stores while the sheet is open.
//   StatsSheet {}
ZVSheet {
    id: sheet

    // The chosen tab's key; the overview each time the sheet is made.
    property string tab: "overview"
    readonly property int revision: Sheets.revision
    readonly property var tabs: revision >= 0 ? Sheets.statTabs() : []
    readonly property var currentTab: {
        for (let i = 0; i < tabs.length; ++i)
            if (tabs[i].key === tab) return tabs[i]
        return tabs.length > 0 ? tabs[0] : ({ key: "overview", title: "", chinese: "", kinds: [] })
    }
    readonly property var holdem: typeof stats !== "undefined" ? stats : null
    readonly property var chips: typeof casino !== "undefined" ? casino : null
    readonly property alias chrome: chromeItem

    function selectTab(key) { tab = key }

    width: Math.max(460, Math.min(parent ? parent.width - 48 : 560, 640))
    height: Math.max(520, Math.min(parent ? parent.height - 48 : 700, 780))

    contentItem: ZVSheetChrome {
        id: chromeItem
        title: qsTr("Statistics")
        doneLabel: qsTr("Done")

        Backdrop {
            anchors.fill: parent
        }

        Rectangle {
            id: strip
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 48
            color: Qt.rgba(ZVPalette.woodDark.r, ZVPalette.woodDark.g, ZVPalette.woodDark.b, 0.6)

            Flickable {
                anchors.fill: parent
                contentWidth: chipRow.implicitWidth + 28
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Row {
                    id: chipRow
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    Repeater {
                        model: sheet.tabs
                        PrimaryButton {
                            required property var modelData
                            objectName: "tab_" + modelData.key
                            kind: PrimaryButton.Kind.Quiet
                            selected: modelData.key === sheet.tab
                            leftPadding: 10
                            rightPadding: 10
                            implicitWidth: implicitContentWidth + leftPadding + rightPadding
                            implicitHeight: 32
                            font.pixelSize: 13
                            text: modelData.title
                            onClicked: sheet.selectTab(modelData.key)
                        }
                    }
                }
            }
        }

        Flickable {
            id: list
            objectName: "statsList"
            anchors { left: parent.left; right: parent.right; top: strip.bottom; bottom: parent.bottom }
            contentWidth: width
            contentHeight: column.implicitHeight + 36
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: column
                x: 18
                y: 18
                width: list.width - 36
                spacing: 18

                // ---- Overview ----
                SheetSection {
                    id: allGames
                    visible: sheet.tab === "overview"
                    title: qsTr("All games")
                    readonly property var sum: sheet.revision >= 0 ? Sheets.totals() : ({ played: 0, won: 0 })
                    StatRow { label: qsTr("Played"); value: Sheets.grouped(allGames.sum.played) }
                    StatRow { label: qsTr("Won", "how many were won, a statistic"); value: Sheets.grouped(allGames.sum.won) }
                    StatRow { label: qsTr("Win rate"); value: Sheets.winRateText(allGames.sum.played, allGames.sum.won) }
                }
                SheetSection {
                    visible: sheet.tab === "overview"
                    title: qsTr("By game")
                    footnote: qsTr("Tap a game for its own numbers. Hold'em counts hands; the other games count rounds or finished games.")

                    // One row a game; the solitaire games each have their own row.
                    Repeater {
                        model: sheet.revision >= 0 ? Sheets.byGameRows() : []
                        AbstractButton {
                            id: gameRow
                            required property var modelData
                            objectName: "byGame_" + modelData.key
                            width: parent.width
                            implicitHeight: Math.max(36, names.implicitHeight + 4)
                            hoverEnabled: true
                            onClicked: sheet.selectTab(modelData.tab)
                            Accessible.name: modelData.title
                            contentItem: RowLayout {
                                spacing: 10
                                Column {
                                    id: names
                                    Layout.fillWidth: true
                                    spacing: 1
                                    Text {
                                        text: gameRow.modelData.chinese
                                        textFormat: Text.PlainText
                                        font.family: "Noto Serif"
                                        font.pixelSize: 15
                                        font.weight: Font.Black
                                        color: ZVPalette.goldLight
                                    }
                                    Text {
                                        visible: gameRow.modelData.title !== gameRow.modelData.chinese
                                        text: gameRow.modelData.title
                                        textFormat: Text.PlainText
                                        font.family: "Noto Serif"
                                        font.pixelSize: 12
                                        font.weight: Font.Medium
                                        color: Qt.rgba(1, 1, 1, 0.6)
                                    }
                                }
                                Text {
                                    objectName: "byGameLine"
                                    text: gameRow.modelData.line
                                    textFormat: Text.PlainText
                                    font.pixelSize: 13
                                    color: Qt.rgba(1, 1, 1, 0.6)
                                }
                                KitIcon {
                                    Layout.preferredWidth: 11
                                    Layout.preferredHeight: 11
                                    name: "chevron.right"
                                    color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.7)
                                }
                            }
                            background: Rectangle {
                                radius: 6
                                color: Qt.rgba(1, 1, 1, gameRow.hovered ? 0.05 : 0)
                            }
                        }
                    }
                }

                // ---- Texas Hold'em ----
                SheetSection {
                    visible: sheet.tab === "holdem"
                    chinese: sheet.currentTab.chinese
                    title: sheet.currentTab.title
                    StatRow { label: qsTr("Hands played"); value: Sheets.grouped(sheet.holdem ? sheet.holdem.handsPlayed : 0) }
                    StatRow { label: qsTr("Won", "how many were won, a statistic"); value: sheet.revision >= 0 ? Sheets.handsWonText() : "" }
                    StatRow { label: qsTr("Biggest pot won"); value: Sheets.grouped(sheet.holdem ? sheet.holdem.biggestPot : 0) }
                    StatRow {
                        label: qsTr("Best hand won")
                        value: sheet.holdem && sheet.holdem.bestHandName !== "" ? sheet.holdem.bestHandDisplayName : "—"
                    }
                }
                SheetSection {
                    id: playStyle
                    visible: sheet.tab === "holdem"
                    title: qsTr("How you play at Hold'em")
                    footnote: qsTr("From the hands you recorded in Hand History (recording is off until you turn it on).")
                    readonly property var figures: visible && sheet.revision >= 0 ? Sheets.playStyle() : ({ rows: [], verdict: "" })
                    Repeater {
                        model: playStyle.figures.rows
                        StatRow {
                            required property var modelData
                            label: modelData.label
                            value: modelData.value
                        }
                    }
                    Text {
                        objectName: "verdict"
                        width: parent.width
                        text: playStyle.figures.verdict
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 12
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                }
                SheetSection {
                    visible: sheet.tab === "holdem"
                    title: qsTr("Hold'em tournaments")
                    StatRow { label: qsTr("Played"); value: Sheets.grouped(sheet.holdem ? sheet.holdem.tournamentsPlayed : 0) }
                    StatRow { label: qsTr("Won", "how many were won, a statistic"); value: Sheets.grouped(sheet.holdem ? sheet.holdem.tournamentsWon : 0) }
                    StatRow { label: qsTr("Best finish"); value: sheet.revision >= 0 ? Sheets.bestFinishText() : "" }
                }

                // ---- One section per game of a game tab ----
                Repeater {
                    model: sheet.currentTab.kinds
                    SheetSection {
                        id: game
                        required property string modelData
                        readonly property var record: sheet.revision >= 0 ? Sheets.gameRecord(modelData) : ({})
                        objectName: "game_" + modelData
                        chinese: Sheets.revision >= 0 ? Sheets.kindChinese(modelData) : ""
                        title: Sheets.revision >= 0 ? Sheets.kindTitle(modelData) : ""

                        Text {
                            visible: game.record.played <= 0
                            text: qsTr("No games played yet.")
                            font.pixelSize: 14
                            color: Qt.rgba(1, 1, 1, 0.6)
                        }
                        Column {
                            visible: game.record.played > 0
                            width: parent.width
                            spacing: 10
                            readonly property bool chipsGame: game.modelData === "blackjack"
                            StatRow { label: qsTr("Played"); value: Sheets.grouped(game.record.played) }
                            StatRow { label: qsTr("Won", "how many were won, a statistic"); value: Sheets.grouped(game.record.won) }
                            StatRow { label: qsTr("Win rate"); value: Sheets.winRateText(game.record.played, game.record.won) }
                            StatRow {
                                label: parent.chipsGame ? qsTr("Chips won or lost, in all") : qsTr("Points, in all")
                                value: Sheets.signedText(game.record.points)
                            }
                            StatRow { label: qsTr("Best round"); value: Sheets.signedText(game.record.bestPoints) }
                            StatRow {
                                visible: parent.chipsGame
                                label: qsTr("Chips now")
                                value: Sheets.grouped(sheet.chips ? sheet.chips.chips : 0)
                            }
                            StatRow {
                                visible: parent.chipsGame
                                label: qsTr("Most chips ever")
                                value: Sheets.grouped(sheet.chips ? sheet.chips.peakChips : 0)
                            }
                        }
                    }
                }
            }
        }
    }
}
