import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit

// The sheet "Watch the Computers Play": the games the computer plays by
// itself, grouped as Chinese games, Western games and solitaire. Choosing a
// row emits chosen(game) and nothing else; the owner closes the sheet and
// opens the table in watch mode. "Done" closes it without a choice.
//
// Only the games listed in `available` are offered (a section left empty
// is not shown). Game keys: "shengji", "douDizhu", "bigTwo", "thirteen",
// "pineapple", "sitAndGo" (Hold'em tournament, 6 players, standard
// structure), "cash" (Hold'em cash table, 6 seats), "blackjack",
// "solitaire", "freecell", "spider". Shengji is watched as the full match,
// every other game as the quick one.
//
//   WatchPicker { id: watch; available: ["bigTwo"]; onChosen: (game) => … }
ZVSheet {
    id: sheet

    // The game keys that can be watched now.
    property var available: []
    // The interface language code in force; "zh-Hans…" picks the simplified
    // Chinese lines, anything else the traditional ones.
    property string languageCode: ZVLanguage.code
    readonly property bool simplified: languageCode.startsWith("zh-Hans")
    // The sections shown, each {title, rows: [{game, icon, first, second}]}.
    readonly property var sections: {
        const offered = (rows) => rows.filter((row) => sheet.isAvailable(row.game))
        const all = [
            { title: qsTr("Chinese games"), rows: offered([
                gameRow("shengji", "arrow.up.right.circle.fill", simplified ? "升级 · 拖拉机" : "升級 · 拖拉機", qsTr("Shengji")),
                gameRow("douDizhu", "crown.fill", simplified ? "斗地主" : "鬥地主", qsTr("Dou Dizhu")),
                gameRow("bigTwo", "2.square.fill", "大老二", qsTr("Big Two")),
                gameRow("thirteen", "water.waves", "十三水", qsTr("Thirteen")),
                gameRow("pineapple", "leaf.fill", simplified ? "大菠萝" : "大菠蘿", qsTr("Pineapple"))]) },
            { title: qsTr("Western games"), rows: offered([
                gameRow("sitAndGo", "trophy.fill", pokerLine, qsTr("%1 · %n players", "%1 · 1 player", 6).arg(qsTr("Sit & Go"))),
                gameRow("cash", "trophy.fill", pokerLine, qsTr("Cash Table · %n seats", "Cash Table · 1 seat", 6)),
                gameRow("blackjack", "21.circle.fill", simplified ? "二十一点" : "二十一點", qsTr("Twenty-One"))]) },
            { title: qsTr("Solitaire"), rows: offered([
                gameRow("solitaire", "rectangle.portrait.on.rectangle.portrait.fill", simplified ? "纸牌接龙" : "紙牌接龍", qsTr("Solitaire")),
                gameRow("freecell", "square.grid.4x3.fill", simplified ? "空当接龙" : "空當接龍", qsTr("FreeCell")),
                gameRow("spider", "ladybug.fill", simplified ? "蜘蛛纸牌" : "蜘蛛紙牌", qsTr("Spider"))]) }
        ]
        return all.filter((section) => section.rows.length > 0)
    }
    readonly property string pokerLine: simplified ? "德州扑克" : "德州撲克"
    readonly property alias chrome: chromeItem

    signal chosen(string game)

    function gameRow(game, icon, first, second) {
        return { game: game, icon: icon, first: first, second: second }
    }
    function isAvailable(game) {
        return Array.isArray(available) ? available.indexOf(game) >= 0
                                        : (available && available.length !== undefined
                                           && Array.prototype.indexOf.call(available, game) >= 0)
    }
    // Chooses a game as a click on its row does; a game not offered is ignored.
    function choose(game) {
        if (isAvailable(game))
            chosen(game)
    }

    width: Math.max(460, Math.min(parent ? parent.width - 48 : 520, 560))
    height: Math.max(560, Math.min(parent ? parent.height - 48 : 640, 720))

    contentItem: ZVSheetChrome {
        id: chromeItem
        title: qsTr("Watch the Computers Play")
        doneLabel: qsTr("Done")

        RulesBackdrop {
            anchors.fill: parent
        }

        Flickable {
            id: list
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: column
                x: 16
                y: 16
                width: list.width - 32
                spacing: 18

                Rectangle {
                    width: parent.width
                    height: intro.implicitHeight + 24
                    radius: 10
                    color: Qt.rgba(ZVPalette.woodDark.r, ZVPalette.woodDark.g, ZVPalette.woodDark.b, 0.85)
                    border.width: 1
                    border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.18)
                    Text {
                        id: intro
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        text: qsTr("Pick a game and sit back. Pause, speed it up, or take a seat any time.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: "Noto Serif"
                        font.weight: Font.Medium
                        font.pixelSize: 13
                        color: Qt.rgba(ZVPalette.cream.r, ZVPalette.cream.g, ZVPalette.cream.b, 0.85)
                    }
                }

                Repeater {
                    model: sheet.sections
                    delegate: Column {
                        id: section
                        required property var modelData
                        width: column.width
                        spacing: 6

                        Text {
                            leftPadding: 6
                            text: section.modelData.title.toUpperCase()
                            textFormat: Text.PlainText
                            font.family: "Noto Serif"
                            font.weight: Font.Bold
                            font.pixelSize: 12
                            font.letterSpacing: 1.2
                            color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.9)
                        }

                        Rectangle {
                            width: parent.width
                            height: rowsColumn.implicitHeight
                            radius: 10
                            clip: true
                            color: Qt.rgba(ZVPalette.woodDark.r, ZVPalette.woodDark.g, ZVPalette.woodDark.b, 0.85)
                            border.width: 1
                            border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.18)

                            Column {
                                id: rowsColumn
                                width: parent.width

                                Repeater {
                                    model: section.modelData.rows
                                    delegate: WatchPickerRow {}
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    component WatchPickerRow: Item {
        id: row
        required property var modelData
        required property int index

        objectName: "watchRow_" + modelData.game
        width: rowsParentWidth()
        height: Math.max(56, lines.implicitHeight + 20)

        function rowsParentWidth() { return parent ? parent.width : 0 }

        Rectangle {
            anchors.fill: parent
            color: ZVPalette.goldLight
            opacity: area.pressed ? 0.16 : (area.containsMouse ? 0.08 : 0)
            Behavior on opacity { NumberAnimation { duration: 100 } }
        }
        Rectangle {
            visible: row.index > 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 58
            height: 1
            color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.14)
        }

        KitIcon {
            id: icon
            anchors.left: parent.left
            anchors.leftMargin: 16 + 5
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: row.modelData.icon
            color: ZVPalette.goldLight
        }

        Column {
            id: lines
            anchors.left: parent.left
            anchors.leftMargin: 16 + 30 + 12
            anchors.right: eye.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1

            Text {
                width: parent.width
                text: row.modelData.first
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 15
                color: ZVPalette.goldLight
            }
            Text {
                width: parent.width
                visible: row.modelData.second !== row.modelData.first
                text: row.modelData.second
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: "Noto Serif"
                font.weight: Font.DemiBold
                font.pixelSize: 13
                color: ZVPalette.cream
            }
        }

        KitIcon {
            id: eye
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            name: "eye.fill"
            color: ZVPalette.gold
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: sheet.choose(row.modelData.game)
        }

        FocusRing {
            // Inside the row, which its list's rounded card clips.
            shown: row.activeFocus
            gap: -3
            radius: 8
        }

        activeFocusOnTab: true
        Keys.onSpacePressed: event => { event.accepted = true; if (!event.isAutoRepeat) sheet.choose(row.modelData.game) }
        Keys.onReturnPressed: event => { event.accepted = true; if (!event.isAutoRepeat) sheet.choose(row.modelData.game) }
        Keys.onEnterPressed: event => { event.accepted = true; if (!event.isAutoRepeat) sheet.choose(row.modelData.game) }
        Accessible.role: Accessible.Button
        Accessible.name: row.modelData.first + " " + row.modelData.second
        Accessible.onPressAction: sheet.choose(row.modelData.game)
    }
}
