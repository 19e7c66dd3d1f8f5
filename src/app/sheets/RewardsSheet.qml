import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Progress
import ZanvikCards.Sheets

// The rewards sheet: the player's rank, belt and experience, the daily bonus
// with its streak, today's missions, the belts, the style items that the
// next levels open and the achievements. It changes the progress store only
// by claiming the daily bonus. "Open Style" closes the sheet and asks for
// the style sheet (`openStyleRequested`), shown only while `canOpenStyle`.
//   RewardsSheet { progressStore: progress; onOpenStyleRequested: … }
ZVSheet {
    id: sheet

    property QtObject progressStore: null
    property bool canOpenStyle: true
    signal openStyleRequested()

    readonly property int revision: Sheets.revision
    readonly property var data: progressStore && ZVLanguage.code ? progressStore.data : ({})
    readonly property var standing: ZVLanguage.code ? Standing.forXP(progressStore ? progressStore.xp : 0) : Standing.forXP(0)
    readonly property var lines: revision >= 0 ? Sheets.levelLines() : ({})
    readonly property bool claimedToday: progressStore ? !progressStore.canClaimDailyBonus : false
    readonly property real streak: progressStore ? progressStore.currentStreak : 0
    readonly property alias chrome: chromeItem

    function claimBonus() { if (progressStore) progressStore.claimDailyBonus() }
    // Asks first: closing may release the sheet at once.
    function openStyle() {
        openStyleRequested()
        close()
    }

    width: Math.max(520, Math.min(parent ? parent.width - 48 : 600, 720))
    height: Math.max(620, Math.min(parent ? parent.height - 48 : 760, 860))

    component Heading: Column {
        property string title: ""
        property string subtitle: ""
        spacing: 1
        Text {
            text: parent.title
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.pixelSize: 18
            font.weight: Font.Black
            color: "white"
        }
        Text {
            text: parent.subtitle
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }

    contentItem: ZVSheetChrome {
        id: chromeItem
        title: qsTr("Rewards")
        doneLabel: qsTr("Done")

        Backdrop {
            anchors.fill: parent
        }

        Flickable {
            id: page
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight + 40
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

            Column {
                id: column
                x: (page.width - width) / 2
                y: 20
                width: Math.min(680, page.width - 40)
                spacing: 22

                // ---- Profile header ----
                WoodPanel {
                    width: parent.width
                    height: header.implicitHeight + 32
                    cornerRadius: 18
                    stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.3)

                    RowLayout {
                        id: header
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 16
                        BeltBadge {
                            belt: sheet.standing.belt
                            level: sheet.standing.level
                            size: 84
                        }
                        Column {
                            Layout.fillWidth: true
                            spacing: 6
                            Text {
                                objectName: "rankTitle"
                                text: sheet.standing.title
                                textFormat: Text.PlainText
                                font.family: "Noto Serif"
                                font.pixelSize: 24
                                font.weight: Font.Black
                                color: "white"
                            }
                            Text {
                                objectName: "beltLine"
                                text: qsTr("%1 belt").arg(sheet.standing.beltName)
                                textFormat: Text.PlainText
                                font.family: "Noto Serif"
                                font.pixelSize: 13
                                font.weight: Font.Bold
                                color: sheet.standing.beltColor
                            }
                            XPBar {
                                width: parent.width
                                into: sheet.standing.into
                                need: sheet.standing.need
                                tint: ZVPalette.gold
                            }
                            Text {
                                objectName: "xpLine"
                                width: parent.width
                                text: sheet.lines.xpLine || ""
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                font.family: "Noto Serif"
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                color: Qt.rgba(1, 1, 1, 0.65)
                            }
                            Text {
                                visible: sheet.lines.nextRank !== undefined
                                text: sheet.lines.nextRank || ""
                                textFormat: Text.PlainText
                                font.family: "Noto Serif"
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                color: ZVPalette.goldLight
                            }
                            Text {
                                visible: sheet.lines.nextBelt !== undefined
                                text: sheet.lines.nextBelt ? sheet.lines.nextBelt.text : ""
                                textFormat: Text.PlainText
                                font.family: "Noto Serif"
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                color: sheet.lines.nextBelt ? Standing.beltColor(sheet.lines.nextBelt.belt) : "white"
                            }
                        }
                    }
                }

                // ---- Daily bonus ----
                WoodPanel {
                    width: parent.width
                    height: bonus.implicitHeight + 28
                    cornerRadius: 16
                    stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.25)

                    RowLayout {
                        id: bonus
                        x: 14
                        y: 14
                        width: parent.width - 28
                        spacing: 14
                        Item {
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 30
                            KitIcon {
                                anchors.centerIn: parent
                                width: 26
                                height: 26
                                name: "gift.fill"
                                color: ZVPalette.gold
                            }
                        }
                        Column {
                            Layout.fillWidth: true
                            spacing: 4
                            Text {
                                text: qsTr("Daily bonus")
                                font.family: "Noto Serif"
                                font.pixelSize: 16
                                font.weight: Font.Black
                                color: "white"
                            }
                            Row {
                                spacing: 4
                                Repeater {
                                    model: 7
                                    Rectangle {
                                        required property int index
                                        objectName: "streakDot"
                                        width: 9
                                        height: 9
                                        radius: 4.5
                                        color: sheet.streak >= index + 1 ? ZVPalette.gold : Qt.rgba(1, 1, 1, 0.15)
                                    }
                                }
                            }
                            Text {
                                objectName: "streakLine"
                                text: sheet.revision >= 0 ? Sheets.streakText(sheet.streak) : ""
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.weight: Font.Medium
                                color: Qt.rgba(1, 1, 1, 0.65)
                            }
                        }
                        Row {
                            visible: sheet.claimedToday
                            spacing: 5
                            KitIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14
                                height: 14
                                name: "checkmark.circle.fill"
                                color: theme.good
                            }
                            Text {
                                objectName: "claimedLabel"
                                text: qsTr("Claimed")
                                font.family: "Noto Serif"
                                font.pixelSize: 13
                                font.weight: Font.Bold
                                color: theme.good
                            }
                        }
                        PrimaryButton {
                            objectName: "claimButton"
                            visible: !sheet.claimedToday
                            kind: PrimaryButton.Kind.Gold
                            leftPadding: 12
                            rightPadding: 12
                            implicitWidth: implicitContentWidth + leftPadding + rightPadding
                            implicitHeight: 36
                            text: qsTr("Claim +%1").arg(sheet.progressStore ? sheet.progressStore.nextBonusXP : 0)
                            onClicked: sheet.claimBonus()
                        }
                    }
                }

                // ---- Today's missions ----
                Column {
                    width: parent.width
                    spacing: 10
                    Heading { title: qsTr("Today's missions"); subtitle: qsTr("New ones every day") }
                    Repeater {
                        model: sheet.data.missions || []
                        WoodPanel {
                            id: missionPanel
                            required property var modelData
                            width: parent.width
                            height: missionRow.implicitHeight + 24
                            cornerRadius: 14
                            stroke: Qt.rgba(1, 1, 1, 0.10)
                            RowLayout {
                                id: missionRow
                                x: 12
                                y: 12
                                width: parent.width - 24
                                spacing: 12
                                Item {
                                    Layout.preferredWidth: 30
                                    Layout.preferredHeight: 22
                                    KitIcon {
                                        anchors.centerIn: parent
                                        width: 20
                                        height: 20
                                        name: missionPanel.modelData.done ? "checkmark.circle.fill" : missionPanel.modelData.icon
                                        color: missionPanel.modelData.done ? theme.good : ZVPalette.gold
                                    }
                                }
                                Column {
                                    Layout.fillWidth: true
                                    spacing: 5
                                    Text {
                                        width: parent.width
                                        text: missionPanel.modelData.title
                                        textFormat: Text.PlainText
                                        wrapMode: Text.WordWrap
                                        font.family: "Noto Serif"
                                        font.pixelSize: 14
                                        font.weight: Font.DemiBold
                                        font.strikeout: missionPanel.modelData.done
                                        color: missionPanel.modelData.done ? Qt.rgba(1, 1, 1, 0.55) : "white"
                                    }
                                    XPBar {
                                        width: parent.width
                                        height: 6
                                        into: Math.min(missionPanel.modelData.count, missionPanel.modelData.goal)
                                        need: Math.max(1, missionPanel.modelData.goal)
                                        tint: missionPanel.modelData.done ? theme.good : ZVPalette.gold
                                    }
                                }
                                Rectangle {
                                    implicitWidth: rewardText.implicitWidth + 16
                                    implicitHeight: rewardText.implicitHeight + 6
                                    radius: height / 2
                                    color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.15)
                                    Text {
                                        id: rewardText
                                        anchors.centerIn: parent
                                        text: "+" + missionPanel.modelData.reward
                                        font.family: "Noto Serif"
                                        font.pixelSize: 12
                                        font.weight: Font.Black
                                        color: ZVPalette.goldLight
                                    }
                                }
                            }
                        }
                    }
                }

                // ---- Belts ----
                Column {
                    width: parent.width
                    spacing: 10
                    Heading { title: qsTr("Belts"); subtitle: qsTr("Rank by level") }
                    Flickable {
                        width: parent.width
                        height: beltRow.implicitHeight
                        contentWidth: beltRow.implicitWidth
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        Row {
                            id: beltRow
                            spacing: 12
                            Repeater {
                                model: 8
                                Rectangle {
                                    id: beltCell
                                    required property int index
                                    readonly property int first: Standing.beltFirstLevel(index)
                                    readonly property bool reached: sheet.standing.level >= first
                                    readonly property bool current: sheet.standing.belt === index
                                    objectName: "belt_" + index
                                    implicitWidth: beltColumn.implicitWidth + 12
                                    implicitHeight: beltColumn.implicitHeight + 16
                                    radius: 12
                                    color: "transparent"
                                    border.width: 1.5
                                    border.color: current ? ZVPalette.gold : "transparent"
                                    Column {
                                        id: beltColumn
                                        anchors.centerIn: parent
                                        spacing: 6
                                        BeltBadge {
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            belt: beltCell.index
                                            level: beltCell.first
                                            size: 52
                                            opacity: beltCell.reached ? 1 : 0.4
                                        }
                                        Text {
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            // Names are lower case where a language writes them so
                                            // inside a sentence; a label on its own starts with a capital.
                                            text: {
                                                const name = Standing.beltName(beltCell.index) + ZVLanguage.retranslation
                                                return name.charAt(0).toLocaleUpperCase() + name.slice(1)
                                            }
                                            font.family: "Noto Serif"
                                            font.pixelSize: 11
                                            font.weight: Font.Bold
                                            color: beltCell.current ? ZVPalette.goldLight
                                                                    : Qt.rgba(1, 1, 1, beltCell.reached ? 0.85 : 0.4)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // ---- Opens next ----
                Column {
                    width: parent.width
                    spacing: 10
                    readonly property var items: sheet.revision >= 0 ? Sheets.upcoming(5) : []
                    Heading { title: qsTr("Opens next"); subtitle: qsTr("Style items you unlock by levelling up") }
                    Text {
                        visible: parent.items.length === 0
                        text: qsTr("Everything is unlocked.")
                        font.pixelSize: 14
                        color: Qt.rgba(1, 1, 1, 0.7)
                    }
                    Repeater {
                        model: parent.items
                        WoodPanel {
                            id: lockedItem
                            required property var modelData
                            objectName: "upcoming"
                            width: parent.width
                            height: lockedRow.implicitHeight + 24
                            cornerRadius: 12
                            stroke: Qt.rgba(1, 1, 1, 0.08)
                            RowLayout {
                                id: lockedRow
                                x: 12
                                y: 12
                                width: parent.width - 24
                                spacing: 8
                                Item {
                                    Layout.preferredWidth: 24
                                    Layout.preferredHeight: 16
                                    KitIcon {
                                        anchors.centerIn: parent
                                        width: 14
                                        height: 14
                                        name: "lock.fill"
                                        color: Qt.rgba(1, 1, 1, 0.5)
                                    }
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: lockedItem.modelData.label
                                    textFormat: Text.PlainText
                                    font.family: "Noto Serif"
                                    font.pixelSize: 14
                                    font.weight: Font.DemiBold
                                    color: "white"
                                }
                                Text {
                                    text: lockedItem.modelData.levelText
                                    textFormat: Text.PlainText
                                    font.family: "Noto Serif"
                                    font.pixelSize: 12
                                    font.weight: Font.Bold
                                    color: ZVPalette.gold
                                }
                            }
                        }
                    }
                    PrimaryButton {
                        objectName: "openStyleButton"
                        visible: sheet.canOpenStyle
                        width: parent.width
                        implicitHeight: 40
                        kind: PrimaryButton.Kind.Quiet
                        text: qsTr("Open Style")
                        onClicked: sheet.openStyle()
                    }
                }

                // ---- Achievements ----
                Column {
                    width: parent.width
                    spacing: 10
                    readonly property var entries: sheet.revision >= 0 ? Sheets.achievements() : []
                    Heading {
                        title: qsTr("Achievements")
                        subtitle: qsTr("%1 of %2 earned · +%3 XP each").arg(sheet.revision >= 0 ? Sheets.earnedCount() : 0).arg(19).arg(50)
                    }
                    Grid {
                        id: achievementGrid
                        width: parent.width
                        columns: sheet.columnsFor(width)
                        columnSpacing: 10
                        rowSpacing: 10
                        readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
                        Repeater {
                            model: parent.parent.entries
                            WoodPanel {
                                id: card
                                required property var modelData
                                objectName: "achievement_" + modelData.id
                                width: achievementGrid.cellWidth
                                height: Math.max(92, cardColumn.implicitHeight + 24)
                                cornerRadius: 14
                                stroke: modelData.earned ? Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.4)
                                                         : Qt.rgba(1, 1, 1, 0.08)
                                Column {
                                    id: cardColumn
                                    x: 12
                                    y: 12
                                    width: parent.width - 24
                                    spacing: 6
                                    KitIcon {
                                        width: 18
                                        height: 18
                                        name: card.modelData.earned ? card.modelData.icon : "lock.fill"
                                        color: card.modelData.earned ? ZVPalette.gold : Qt.rgba(1, 1, 1, 0.35)
                                    }
                                    Text {
                                        width: parent.width
                                        text: card.modelData.title
                                        textFormat: Text.PlainText
                                        wrapMode: Text.WordWrap
                                        font.family: "Noto Serif"
                                        font.pixelSize: 13
                                        font.weight: Font.Black
                                        color: card.modelData.earned ? "white" : Qt.rgba(1, 1, 1, 0.55)
                                    }
                                    Text {
                                        width: parent.width
                                        text: card.modelData.detail
                                        textFormat: Text.PlainText
                                        wrapMode: Text.WordWrap
                                        font.pixelSize: 11
                                        color: Qt.rgba(1, 1, 1, card.modelData.earned ? 0.7 : 0.4)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Columns of at least 150 points, 10 apart, that fit in `width`.
    function columnsFor(width) { return Math.max(1, Math.floor((width + 10) / 160)) }
}
