import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Progress

// The player's card: belt badge, name with rank title and belt, the
// experience bar with its figures, and at the end the daily-bonus badge while
// today's bonus is unclaimed, a chevron once it is. The whole card is one
// button that asks to open the rewards (`openRequested`) while `clickable`;
// otherwise it is drawn the same and takes no pointer input. It claims
// nothing itself.
//   ProfileCard { progress: progress; settings: settings; clickable: false; onOpenRequested: … }
Item {
    id: root

    property QtObject progress: null
    property QtObject settings: null
    // Whether a click opens the rewards sheet (false while that sheet does not exist).
    property bool clickable: true
    signal openRequested()

    // Everything shown follows from the two stores (and the figures from
    // the interface language).
    // (The code is used, not merely read: a bare read would be compiled away.)
    readonly property var standing: ZVLanguage.code ? Standing.forXP(root.progress ? root.progress.xp : 0)
                                                    : Standing.forXP(0)
    readonly property bool bonusOpen: root.progress ? root.progress.canClaimDailyBonus : false
    readonly property real bonusOffered: root.progress ? root.progress.nextBonusXP : 0
    readonly property string playerName: root.settings ? root.settings.displayName : ""
    readonly property bool pressed: mouse.pressed

    implicitWidth: 400
    implicitHeight: card.implicitHeight

    Accessible.role: root.clickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: root.playerName + ", " + root.standing.title + ", " + badge.Accessible.name
    Accessible.onPressAction: if (root.clickable) root.openRequested()

    Item {
        id: card
        width: root.width
        height: root.height
        implicitHeight: 14 + Math.max(badge.height, details.implicitHeight, trailing.height) + 14
        scale: root.pressed ? 0.97 : 1
        opacity: root.pressed ? 0.85 : 1
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
        Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }

        WoodPanel {
            anchors.fill: parent
            cornerRadius: 16
            stroke: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.25)
        }

        BeltBadge {
            id: badge
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            size: 58
            belt: root.standing.belt
            level: root.standing.level
        }

        Column {
            id: details
            x: badge.x + badge.width + 14
            width: Math.max(0, trailing.x - 14 - x)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5

            Row {
                spacing: 6
                width: parent.width

                Text {
                    id: nameText
                    objectName: "playerName"
                    // A long name is cut short on its one line.
                    readonly property bool elisionAllowed: true
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, Math.max(0, parent.width - pill.width - 6))
                    text: root.playerName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: 16
                    color: "white"
                }
                Rectangle {
                    id: pill
                    anchors.verticalCenter: parent.verticalCenter
                    width: pillText.implicitWidth + 14
                    height: pillText.implicitHeight + 4
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.08)

                    Text {
                        id: pillText
                        objectName: "rankPill"
                        anchors.centerIn: parent
                        text: root.standing.title + " · " + qsTr("%1 belt").arg(root.standing.beltName)
                        font.family: "Noto Serif"
                        font.weight: Font.Bold
                        font.pixelSize: 11
                        color: root.standing.belt === Standing.blackBelt() ? theme.goldLight : root.standing.beltColor
                    }
                }
            }

            XPBar {
                width: parent.width
                into: root.standing.into
                need: root.standing.need
                tint: theme.gold
            }

            Text {
                objectName: "xpFigures"
                text: qsTr("%1 / %2 XP to level %3").arg(root.standing.intoText).arg(root.standing.needText)
                          .arg(root.standing.nextLevel)
                font.family: "Noto Serif"
                font.weight: Font.Medium
                font.pixelSize: 11
                color: Qt.rgba(1, 1, 1, 0.6)
            }
        }

        // The trailing mark: the bonus badge while today's bonus is open, else a chevron.
        Item {
            id: trailing
            x: card.width - 14 - width
            anchors.verticalCenter: parent.verticalCenter
            width: root.bonusOpen ? bonus.width : chevron.width
            height: root.bonusOpen ? bonus.height : chevron.height

            KitSymbol {
                id: chevron
                objectName: "chevron"
                visible: !root.bonusOpen
                width: 13
                height: 13
                name: "chevron.right"
                color: Qt.rgba(1, 1, 1, 0.4)
            }

            Item {
                id: bonus
                objectName: "bonusBadge"
                visible: root.bonusOpen
                Accessible.ignored: !visible
                // A disc round the column (inset 8 on every side).
                width: Math.max(bonusColumn.implicitWidth, bonusColumn.implicitHeight) + 16
                height: width

                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Daily bonus ready")

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.16)
                    border.width: 1
                    border.color: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.6)
                }
                Column {
                    id: bonusColumn
                    anchors.centerIn: parent
                    spacing: 2
                    KitSymbol {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 18
                        height: 18
                        name: "gift.fill"
                        color: theme.gold
                    }
                    Text {
                        objectName: "bonusAmount"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("+%1").arg(root.bonusOffered)
                        font.family: "Noto Serif"
                        font.weight: Font.Black
                        font.pixelSize: 11
                        color: theme.goldLight
                    }
                }
            }
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            enabled: root.clickable
            visible: root.clickable
            cursorShape: Qt.PointingHandCursor
            onClicked: root.openRequested()
        }
    }
}
