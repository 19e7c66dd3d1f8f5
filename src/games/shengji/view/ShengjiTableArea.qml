import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Shengji

// The felt: the partner's plate at the top, the opponents' on the left and
// right, each seat's cards of the trick in front of it (the winning play
// lit), the dealing progress and the last call to declare in the middle
// while the cards are dealt, the line that names who took a finished trick,
// and the table's banner. The person's own seat is the bottom panel's.
Item {
    id: area

    property QtObject table: null
    property QtObject model: null
    property QtObject store: null

    // The mini cards of the trick.
    readonly property real cw: model ? model.miniCardWidth(width) : 20
    readonly property var plays: model ? model.trickShown : []

    readonly property color gold: Qt.rgba(0.97, 0.79, 0.34, 1)
    readonly property color lightGold: Qt.rgba(1.0, 0.92, 0.62, 1)
    readonly property color green: Qt.rgba(0.30, 0.82, 0.52, 1)
    readonly property color red: Qt.rgba(0.94, 0.40, 0.36, 1)

    function playOf(seat) {
        for (let i = 0; i < plays.length; ++i)
            if (plays[i].seat === seat) return plays[i]
        return null
    }
    function plateCentre(seat) {
        switch (seat) {
        case 1: return Qt.point(46, 0.47 * height)
        case 3: return Qt.point(width - 46, 0.47 * height)
        default: return Qt.point(0.5 * width, 62)
        }
    }

    FeltPanel {
        anchors.fill: parent
        radius: 26
        store: area.store
    }

    Repeater {
        model: area.model ? area.model.seatPlates : []
        delegate: SeatPlate {
            required property var modelData
            readonly property point centre: area.plateCentre(modelData.seat)
            objectName: "seatPlate" + modelData.seat
            // Centred on its point, but never over the felt's edge.
            x: Math.max(4, Math.min(area.width - width - 4, centre.x - width / 2))
            y: Math.max(4, centre.y - height / 2)
            width: implicitWidth
            height: implicitHeight
            name: modelData.name
            isMe: false
            cardsLeft: modelData.cardsLeft
            isTurn: modelData.isTurn
            tag: modelData.tag
            tagColor: area.gold
            detail: modelData.detail
            avatar: 38
            cardWidth: 16
            showBacks: true
            store: area.store
        }
    }

    // The trick: each seat's play at its point; a play comes and goes with a
    // fade and a scale from 0.6.
    Repeater {
        model: [1, 2, 3, 0]
        delegate: Item {
            id: play
            required property int modelData
            readonly property var shown: area.playOf(modelData)
            readonly property bool hasCards: shown !== null && shown.cards.length > 0
            // What it showed last, kept while it fades away.
            property var cards: []
            property bool highlighted: false
            function keep() {
                if (shown !== null && shown.cards.length > 0) {
                    cards = shown.cards
                    highlighted = !!shown.highlighted
                }
            }
            onShownChanged: keep()
            Component.onCompleted: keep()
            readonly property point centre: area.model ? area.model.trickPoint(modelData, area.width, area.height, area.cw)
                                                       : Qt.point(0, 0)
            objectName: "trickPlay" + modelData
            x: centre.x - width / 2
            y: centre.y - height / 2
            width: fan.implicitWidth
            height: fan.implicitHeight
            opacity: hasCards ? 1 : 0
            scale: hasCards ? 1 : 0.6
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
            Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

            MiniCards {
                id: fan
                // Nothing to read while the seat has no play out.
                Accessible.ignored: !play.hasCards
                cards: play.cards
                cardWidth: area.cw
                overlap: 0.5
                highlight: play.highlighted
                store: area.store
            }
        }
    }

    // The dealing progress, the last call to declare and the declaration.
    Column {
        objectName: "declareCountdown"
        visible: area.model ? area.model.countdownShown : false
        x: (area.width - width) / 2
        y: 0.47 * area.height - height / 2
        // Between the side seats' plates.
        width: Math.max(140, Math.min(area.width - 2 * 96, Math.max(dealingText.implicitWidth, lastCallText.implicitWidth,
                                                                  declareLine.implicitWidth)))
        spacing: 6

        Rectangle {
            objectName: "dealProgress"
            visible: area.model ? area.model.dealing : false
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 5
            radius: 2.5
            color: Qt.rgba(1, 1, 1, 0.18)
            Accessible.ignored: true
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, (area.model ? area.model.dealtCards : 0) / 100))
                height: parent.height
                radius: parent.radius
                color: area.gold
            }
        }
        Text {
            id: dealingText
            objectName: "dealingText"
            visible: area.model ? area.model.dealing : false
            anchors.horizontalCenter: parent.horizontalCenter
            text: area.model ? area.model.dealingText : ""
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.DemiBold
            font.pixelSize: 12
            color: Qt.rgba(1, 1, 1, 0.75)
        }
        Text {
            id: lastCallText
            objectName: "lastCallText"
            visible: text !== "" && !(area.model && area.model.dealing)
            anchors.horizontalCenter: parent.horizontalCenter
            text: area.model ? area.model.lastCallText : ""
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.DemiBold
            font.pixelSize: 12
            color: area.lightGold
        }
        Text {
            id: declareLine
            objectName: "declareLine"
            visible: text !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            text: area.model ? area.model.declareLine : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 14
            color: area.gold
        }
    }

    // Who took the finished trick, and its points.
    Item {
        id: winner
        objectName: "trickWinner"
        readonly property bool shown: area.model ? area.model.trickWinnerShown : false
        readonly property string badge: area.model ? area.model.trickBadge : ""
        x: (area.width - width) / 2
        // A little above the middle, under the partner's play; on a felt too
        // low for it there, under the side seats' plays instead, so that it
        // hides no card.
        readonly property real partnerPlayBottom: area.model ? area.model.trickPoint(2, area.width, area.height, area.cw).y
                                                               + 0.7 * area.cw : 0
        readonly property real sidePlayTop: 0.5 * area.height + 8 - 0.7 * area.cw
        readonly property real above: Math.max(0.36 * area.height - height / 2, partnerPlayBottom + 6)
        y: above + height <= sidePlayTop - 4 ? above : sidePlayTop + 1.4 * area.cw + 6
        width: winnerRow.implicitWidth + 20
        height: winnerRow.implicitHeight + 6
        visible: shown
        Accessible.role: Accessible.StaticText
        Accessible.name: !shown ? "" : (area.model.trickWinnerText
                                      + (badge === "" ? "" : ", " + area.model.trickBadgeText))
        Accessible.ignored: !shown

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.55)
        }
        Row {
            id: winnerRow
            anchors.centerIn: parent
            spacing: 6
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: area.model ? area.model.trickWinnerText : ""
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 12
                color: "white"
                Accessible.ignored: true
            }
            // The banker's side kept the points: a shield; the attackers took
            // them: a plus.
            Row {
                visible: winner.badge === "banker"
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
            Text {
                visible: winner.badge === "attackers"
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

    BannerView {
        objectName: "banner"
        readonly property var info: area.table ? area.table.banner : ({})
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(8, Math.min(128, area.height - height - 8))
        z: 10
        // Between the side seats' plates.
        maximumWidth: Math.max(0, area.width - 2 * 96)
        shown: !!info.text
        text: info.text || ""
        icon: info.icon || ""
        tint: info.tint === "bad" ? ZVPalette.bad
              : info.tint === "neon" ? Qt.rgba(0.35, 1.0, 0.78, 1)
              : info.tint === "gold" ? ZVPalette.gold : "white"
    }
}
