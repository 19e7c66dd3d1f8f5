import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// The reference page of the card-table widgets: a felt table with its top
// bar, seats in every state, the status line and turn clocks, banners, pills
// and small cards, two selectable hands, round results, the watch dock and
// the watch controls.
Rectangle {
    id: page

    implicitWidth: 1300
    implicitHeight: 900
    color: ZVPalette.woodDark

    // Seconds since 1 January 2001, as the clocks count.
    function now() { return Date.now() / 1000 - 978307200 }

    // A turn clock of the same shape as the sessions' own.
    component DemoClock: QtObject {
        property bool isRunning: true
        property double deadline: 0
        property double total: 60
        function extend(seconds) { deadline += seconds; total += seconds }
    }
    DemoClock { id: runningClock; deadline: page.now() + 42.3; total: 60 }
    DemoClock { id: warningClock; deadline: page.now() + 7.2; total: 60 }

    // A watched table's controls.
    QtObject { id: watchState; property bool paused: false; property int speed: 1; property bool showHands: true; property bool clean: false }
    QtObject { id: insetState; property bool paused: true; property int speed: 0; property bool showHands: true; property bool clean: false }

    function card(r, s) { return { rank: r, suit: s } }
    readonly property var bigTwoHand: [card(3, 0), card(3, 2), card(4, 1), card(5, 3), card(7, 0), card(8, 2), card(9, 2),
                                       card(10, 1), card(11, 3), card(12, 0), card(13, 2), card(14, 1), card(2, 3)]
    readonly property var shengjiHand: [card(3, 0), card(5, 0), card(5, 0), card(8, 0), card(12, 0), card(14, 0),
                                        card(4, 1), card(6, 1), card(9, 1), card(11, 1), card(13, 1), card(13, 1),
                                        card(3, 2), card(7, 2), card(10, 2), card(10, 2), card(12, 2),
                                        card(4, 3), card(6, 3), card(9, 3), card(11, 3), card(14, 3), card(14, 3),
                                        card(15, 0), card(16, 0)]

    // Soft lamp light over the wood.
    RadialGradient {
        anchors.fill: parent
        verticalOffset: -height * 0.25
        horizontalRadius: width * 0.7
        verticalRadius: height * 0.8
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.36, 0.2, 0.09, 1) }
            GradientStop { position: 0.6; color: ZVPalette.wood }
            GradientStop { position: 1; color: Qt.rgba(0.07, 0.035, 0.02, 1) }
        }
    }

    // In a window smaller than the page's own size, the page scrolls.
    Flickable {
        id: view
        anchors.fill: parent
        contentWidth: Math.max(width, page.implicitWidth)
        contentHeight: Math.max(height, page.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
    }

    // ---- The table --------------------------------------------------------
    FeltPanel {
        id: felt
        parent: view.contentItem
        x: 20
        y: 20
        width: 880
        height: view.contentHeight - 40
        radius: 30
    }

    Item {
        parent: view.contentItem
        anchors.fill: felt
        anchors.margins: 14

        GameTopBar {
            id: topBar
            width: parent.width
            title: "Big Two"
            chinese: "锄大地"
            subtitle: qsTr("Round %1").arg(3) + " · 1–10"
        }

        RowLayout {
            id: seats
            anchors.top: topBar.bottom
            anchors.topMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 34
            SeatPlate { name: "Mei"; cardsLeft: 13; detail: "12 wins"; Layout.alignment: Qt.AlignTop }
            SeatPlate { name: "Wei"; cardsLeft: 9; isTurn: true; detail: "thinking"; Layout.alignment: Qt.AlignTop }
            SeatPlate { name: "Bao"; cardsLeft: 2; tag: "LORD"; tagColor: ZVPalette.gold; Layout.alignment: Qt.AlignTop }
            SeatPlate { name: "Lan"; cardsLeft: 0; tag: "OUT"; tagColor: Qt.rgba(0.62, 0.86, 0.72, 1); detail: "finished first"; Layout.alignment: Qt.AlignTop }
            SeatPlate { name: "Guest 7"; detail: "watching"; Layout.alignment: Qt.AlignTop }
            SeatPlate { name: "You"; isMe: true; cardsLeft: 13; showBacks: false; tag: "YOU"; tagColor: ZVPalette.goldLight; Layout.alignment: Qt.AlignTop }
        }

        // The trick in the middle, with the banner over it.
        Column {
            id: middle
            anchors.top: seats.bottom
            anchors.topMargin: 14
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                InfoPill { text: qsTr("Pot %1").arg(240); icon: "dollarsign.circle.fill" }
                InfoPill { text: "x2"; icon: "flame.fill"; tint: ZVPalette.bad }
                InfoPill { text: qsTr("Deck %1").arg(27); icon: "square.stack.3d.up.fill"; tint: Qt.rgba(0.62, 0.86, 0.72, 1) }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 28
                MiniCards { cards: [page.card(9, 0), page.card(9, 1), page.card(9, 3)]; cardWidth: 46; overlap: 0.45; anchors.verticalCenter: parent.verticalCenter }
                MiniCards { cards: [page.card(2, 0), page.card(2, 0), page.card(2, 0), page.card(2, 0)]; cardWidth: 30; faceDown: true; anchors.verticalCenter: parent.verticalCenter }
                MiniCards { cards: [page.card(14, 2), page.card(14, 3)]; cardWidth: 34; highlight: true; anchors.verticalCenter: parent.verticalCenter }
            }
            BannerView {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Bomb!")
                icon: "burst.fill"
                tint: ZVPalette.goldLight
            }
            StatusLine {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                text: qsTr("Your turn. Beat the three nines or pass.")
            }
            TurnClockBar { anchors.horizontalCenter: parent.horizontalCenter; width: 320; clock: runningClock }
            StatusLine {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                warning: true
                text: qsTr("That play does not beat the table.")
            }
            TurnClockBar { anchors.horizontalCenter: parent.horizontalCenter; width: 320; clock: warningClock }
        }

        // The player's hands.
        Column {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            HandView {
                id: thirteen
                availableWidth: 830
                cardWidth: 64
                cards: page.bigTwoHand
                selected: ["47-0", "22-0"]
                blocked: function (c) { return c.rank === 3 && c.suit === 0 }
                glow: function (c) { return c.rank === 2 }
                mark: function (c) { return c.rank === 14 }
            }
            HandView {
                id: twentyFive
                availableWidth: 560
                cardWidth: 48
                anchors.horizontalCenter: parent.horizontalCenter
                cards: page.shengjiHand
                selected: ["10-1", "59-0"]
                mark: function (c) { return c.rank >= 15 }
            }
        }
    }

    // ---- The side column --------------------------------------------------
    ColumnLayout {
        parent: view.contentItem
        x: felt.x + felt.width + 22
        y: 22
        width: view.contentWidth - x - 20
        spacing: 14

        Text {
            text: qsTr("Round results")
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 18
            color: ZVPalette.goldLight
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: scores.implicitHeight + 20
            radius: 14
            color: Qt.rgba(0, 0, 0, 0.35)
            border.width: 1
            border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.2)
            Column {
                id: scores
                anchors.fill: parent
                anchors.margins: 10
                ScoreRow { width: parent.width; name: "You"; detail: qsTr("went out first"); delta: 12; total: 31; highlight: true }
                ScoreRow { width: parent.width; name: "Mei"; detail: qsTr("%n cards left", "1 card left", 3); delta: -3; total: 18 }
                ScoreRow { width: parent.width; name: "Wei"; detail: qsTr("%n cards left", "1 card left", 0); delta: 0; total: 22 }
                ScoreRow { width: parent.width; name: "Bao"; detail: qsTr("%n cards left", "1 card left", 9); delta: -9; total: -4 }
            }
        }

        Text {
            text: qsTr("Watching")
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 18
            color: ZVPalette.goldLight
        }
        WatchInset {
            Layout.fillWidth: true
            watch: insetState
            cleanControl: true
        }
        WatchBar {
            Layout.fillWidth: true
            watch: watchState
            handsControl: true
            canTakeSeat: false
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: closedDock.implicitHeight
            Rectangle { anchors.fill: parent; radius: 14; color: Qt.rgba(0, 0, 0, 0.3) }
            WatchDock {
                id: closedDock
                width: parent.width
                notice: qsTr("The host has paused the table.")
                hasOptions: false
                filled: false
            }
        }

        // A hand while it is not the player's turn: every card dimmed.
        HandView {
            Layout.alignment: Qt.AlignHCenter
            availableWidth: 340
            cardWidth: 40
            interactive: false
            cards: [page.card(4, 1), page.card(6, 3), page.card(8, 0), page.card(11, 2), page.card(12, 1), page.card(13, 3), page.card(14, 0)]
        }
        StatusLine {
            Layout.fillWidth: true
            text: qsTr("Only the bright cards can be played.") + " " + qsTr("These cards must be played. They are selected for you.")
        }
    }

    // An open dock at the window's foot, under the side column.
    WatchDock {
        parent: view.contentItem
        x: felt.x + felt.width + 22
        width: view.contentWidth - x - 20
        anchors.bottom: parent.bottom
        hasOptions: true
        open: true
        filled: true
        notice: qsTr("Seat 3 is free.")
        Row {
            spacing: 8
            ZVGoldButton { text: qsTr("Sit at seat 3") }
            ZVGoldButton { text: qsTr("Ask for a seat") }
        }
    }
}
