import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Shengji

// The middle of the Shengji replay table: each seat's cards of the trick on
// show at the seat's point (the winning play lit), the dim name of each seat
// that has not played into it yet at the same point, and, once the trick is
// won, the line that names who took it with the points it held: a green
// shield when the banker's side kept them, a red plus when the attackers
// took them. A play comes and goes with a fade and a scale from 0.6.
Item {
    id: area

    property QtObject model: null
    property QtObject store: null

    readonly property real cw: model ? model.trickCardWidth(width, height) : 20
    readonly property var plays: model ? model.trickPlays : []
    readonly property var waiting: model ? model.waitingSeats : []

    readonly property color green: Qt.rgba(0.30, 0.82, 0.52, 1)
    readonly property color red: Qt.rgba(0.94, 0.40, 0.36, 1)

    function playAt(relative) {
        for (let i = 0; i < plays.length; ++i)
            if (plays[i].relative === relative) return plays[i]
        return null
    }
    function pointOf(relative) {
        return model ? model.trickPoint(relative, width, height, cw) : Qt.point(width / 2, height / 2)
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(0, 0, 0, 0.22)
    }

    // The seats that have not played yet, faintly, where their cards will go.
    Repeater {
        model: area.waiting
        delegate: Text {
            required property var modelData
            readonly property point at: area.pointOf(modelData.relative)
            objectName: "waitingName" + modelData.relative
            x: Math.max(0, Math.min(area.width - width, at.x - width / 2))
            y: at.y - height / 2
            text: modelData.name
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.DemiBold
            font.pixelSize: 10
            color: Qt.rgba(1, 1, 1, 0.35)
        }
    }

    // The plays, one place per seat around the viewer: bottom, left, top, right.
    Repeater {
        model: 4
        delegate: Item {
            id: place
            required property int index
            readonly property var shown: area.playAt(index)
            readonly property bool hasCards: shown !== null && shown.cards.length > 0
            // What it showed last, kept while it fades away.
            property var cards: []
            property bool winner: false
            // (Read from `shown` itself: `hasCards` may not have caught up yet.)
            function keep() {
                if (shown !== null && shown.cards.length > 0) {
                    cards = shown.cards
                    winner = !!shown.winner
                }
            }
            onShownChanged: keep()
            Component.onCompleted: keep()
            readonly property point at: area.pointOf(index)
            objectName: "trickPlay" + index
            x: at.x - width / 2
            y: at.y - height / 2
            width: fan.implicitWidth
            height: fan.implicitHeight
            opacity: hasCards ? 1 : 0
            scale: hasCards ? 1 : 0.6
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
            Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

            MiniCards {
                id: fan
                Accessible.ignored: !place.hasCards
                cards: place.cards
                cardWidth: area.cw
                overlap: 0.5
                highlight: place.winner
                store: area.store
            }
        }
    }

    // Who took the trick, and its points.
    Rectangle {
        id: winnerLine
        objectName: "trickWinnerLine"
        readonly property bool shown: area.model !== null && area.model.trickWinnerShown
        readonly property string badge: area.model ? area.model.trickBadge : ""
        visible: shown
        anchors.centerIn: parent
        width: winnerRow.implicitWidth + 20
        height: winnerRow.implicitHeight + 6
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.6)
        Accessible.role: Accessible.StaticText
        Accessible.name: !shown ? "" : area.model.trickWinnerText
                                      + (badge === "" ? "" : ", " + area.model.trickBadgeText)
        Accessible.ignored: !shown

        Row {
            id: winnerRow
            anchors.centerIn: parent
            spacing: 6
            Text {
                objectName: "trickWinnerText"
                anchors.verticalCenter: parent.verticalCenter
                text: area.model ? area.model.trickWinnerText : ""
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 12
                color: "white"
                Accessible.ignored: true
            }
            // The banker's side kept the points.
            Row {
                objectName: "shieldBadge"
                visible: winnerLine.badge === "banker"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                KitIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 9
                    height: 9
                    name: "shield.fill"
                    color: area.green
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: area.model ? area.model.trickBadgeText : ""
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: 12
                    color: area.green
                    Accessible.ignored: true
                }
            }
            // The attackers took them.
            Text {
                objectName: "plusBadge"
                visible: winnerLine.badge === "attackers"
                anchors.verticalCenter: parent.verticalCenter
                text: area.model ? area.model.trickBadgeText : ""
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 12
                color: area.red
                Accessible.ignored: true
            }
        }
    }
}
