import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Shengji

// The table area of the Shengji replay screen: the information pills (the
// level, the trump or the declaration standing, the banker and the
// attackers' points), then the table with its four seats around the viewer
// (the recorded seat at the bottom, its partner at the top, the next seat on
// the left and the one before on the right), the narration line and, when a
// deal has just ended, its outcome. It keeps no state: everything is read
// from the model's current frame.
//
// `tableWidth` is the width the screen lays the replay out for (its content,
// at most 1240). From 700 points the felt holds the top and bottom seats as
// rows and the side seats upright beside the trick; below, the seats are a
// list on the felt over the trick area, and the whole scrolls.
Item {
    id: root

    property QtObject model: null
    property real tableWidth: width
    property QtObject store: null

    readonly property bool wide: model ? model.isWide(tableWidth) : tableWidth >= 700
    readonly property var seats: model ? model.seats : []

    readonly property color gold: Qt.rgba(0.97, 0.79, 0.34, 1)
    readonly property color lightBlue: Qt.rgba(0.45, 0.78, 1.0, 1)
    readonly property color green: Qt.rgba(0.30, 0.82, 0.52, 1)
    readonly property color red: Qt.rgba(0.94, 0.40, 0.36, 1)
    readonly property color cream: Qt.rgba(1.0, 0.92, 0.62, 1)
    readonly property color goldTint: Qt.rgba(gold.r, gold.g, gold.b, 0.12)

    // The seat drawn at a relative position (0 bottom, 1 left, 2 top, 3 right).
    function seatAt(relative) {
        if (!model || seats.length !== 4)
            return null
        const seat = model.seatAt(relative)
        return seat >= 0 && seat < 4 ? seats[seat] : null
    }
    function tintOf(name) {
        switch (name) {
        case "gold": return root.gold
        case "lightGold":
        case "cream": return root.cream
        case "red": return root.red
        case "dimWhite": return Qt.rgba(1, 1, 1, 0.7)
        default: return "white"
        }
    }
    // What a screen reader hears for a seat: its name, its cards and its roles.
    function seatSpoken(seat) {
        if (!seat)
            return ""
        let out = seat.name + ", " + qsTr("%n cards", "1 card", seat.count)
        if (seat.banker)
            out += ", " + qsTr("BANKER")
        if (seat.turn)
            out += ", " + qsTr("NEXT")
        return out
    }

    // A capsule badge: "BANKER" in gold, "NEXT" in green.
    component Badge: Rectangle {
        property string label: ""
        implicitWidth: badgeText.implicitWidth + 10
        implicitHeight: badgeText.implicitHeight + 2
        radius: height / 2
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: parent.label
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 9
            color: Qt.rgba(0.20, 0.12, 0.02, 1)
        }
    }

    // The team's dot: gold for seats 0 and 2, light blue for 1 and 3.
    component SeatDot: Rectangle {
        property var seat: null
        width: 7
        height: 7
        radius: 3.5
        color: seat && seat.teamColor === "blue" ? root.lightBlue : root.gold
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }

    component CountText: Text {
        property int count: 0
        text: String(count)
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.weight: Font.Bold
        font.pixelSize: 11
        color: Qt.rgba(1, 1, 1, 0.6)
    }

    component SeatName: Text {
        objectName: "seatName"
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.weight: Font.Black
        font.pixelSize: 12
        color: "white"
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    // A seat as a row: the name row (dot, name, badges, and the count at
    // its right end) over the hand, face up or as backs. Centred in the wide
    // layout, from the left in the seat list.
    component SeatPanel: Rectangle {
        id: panel
        property int relative: 0
        property bool wide: true
        property real cardWidth: 30
        // The most the hand may spread across.
        property real innerWidth: 300
        readonly property var seat: root.seatAt(relative)
        readonly property int n: seat ? seat.count : 0
        readonly property bool faceUp: seat ? seat.faceUp : false
        readonly property bool turn: seat ? seat.turn : false
        readonly property real spread: Math.min(innerWidth, width - 8)

        objectName: "seatPanel" + relative
        implicitHeight: panelColumn.implicitHeight + 6
        radius: 8
        color: turn ? root.goldTint : "transparent"
        Behavior on color { ColorAnimation { duration: 160 } }
        Accessible.role: Accessible.StaticText
        Accessible.name: root.seatSpoken(seat)

        Column {
            id: panelColumn
            x: 4
            y: 3
            width: panel.width - 8
            spacing: 2

            Item {
                width: parent.width
                height: nameRow.implicitHeight
                Row {
                    id: nameRow
                    x: panel.wide ? Math.max(0, (parent.width - width) / 2) : 0
                    spacing: 6
                    SeatDot { seat: panel.seat }
                    SeatName {
                        // What the dot, the badges and the count leave (the
                        // count on both sides while the row is centred).
                        readonly property real room: panelColumn.width - 7 - 6
                                                     - (bankerBadge.visible ? bankerBadge.width + 6 : 0)
                                                     - (nextBadge.visible ? nextBadge.width + 6 : 0)
                                                     - (panel.wide ? 2 : 1) * (count.implicitWidth + 6)
                        text: panel.seat ? panel.seat.name : ""
                        width: Math.max(0, Math.min(implicitWidth, room))
                        Accessible.ignored: true
                    }
                    Badge {
                        id: bankerBadge
                        objectName: "bankerBadge"
                        visible: panel.seat ? panel.seat.banker : false
                        label: qsTr("BANKER")
                        color: root.gold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Badge {
                        id: nextBadge
                        objectName: "nextBadge"
                        visible: panel.turn
                        label: qsTr("NEXT")
                        color: root.green
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                CountText {
                    id: count
                    objectName: "cardCount"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    count: panel.n
                    Accessible.ignored: true
                }
            }
            MiniCards {
                objectName: "hand"
                visible: panel.n > 0
                x: panel.wide ? Math.max(0, (parent.width - width) / 2) : 0
                cards: panel.seat ? panel.seat.cards : []
                cardWidth: panel.cardWidth
                overlap: root.model ? root.model.handOverlap(panel.n, panel.spread, panel.cardWidth) : 0.5
                faceDown: !panel.faceUp
                opacity: panel.faceUp ? 1 : 0.85
                store: root.store
                Accessible.ignored: !panel.faceUp
            }
            Item {
                visible: panel.n === 0
                width: 1
                height: 1.4 * 0.35 * panel.cardWidth
            }
        }
    }

    // A side seat, upright: name and count, the badges, and the hand turned
    // a quarter (clockwise on the left, the other way on the right).
    component SidePanel: Rectangle {
        id: side
        property int relative: 1
        property real cardWidth: 30
        property real middleHeight: 200
        readonly property var seat: root.seatAt(relative)
        readonly property int n: seat ? seat.count : 0
        readonly property bool faceUp: seat ? seat.faceUp : false
        readonly property bool turn: seat ? seat.turn : false
        readonly property real length: root.model ? root.model.sideHandLength(n, middleHeight, cardWidth) : 0

        objectName: "sidePanel" + relative
        radius: 10
        color: turn ? root.goldTint : "transparent"
        Behavior on color { ColorAnimation { duration: 160 } }
        Accessible.role: Accessible.StaticText
        Accessible.name: root.seatSpoken(seat)

        Column {
            anchors.centerIn: parent
            spacing: 4
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                SeatDot { seat: side.seat }
                SeatName {
                    text: side.seat ? side.seat.name : ""
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    width: Math.min(implicitWidth, side.width - 8 - 7 - 8 - sideCount.implicitWidth)
                    Accessible.ignored: true
                }
                CountText {
                    id: sideCount
                    objectName: "cardCount"
                    anchors.verticalCenter: parent.verticalCenter
                    count: side.n
                    Accessible.ignored: true
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 14
                spacing: 3
                Badge {
                    objectName: "bankerBadge"
                    visible: side.seat ? side.seat.banker : false
                    label: qsTr("BANKER")
                    color: root.gold
                    anchors.verticalCenter: parent.verticalCenter
                }
                Badge {
                    objectName: "nextBadge"
                    visible: side.turn
                    label: qsTr("NEXT")
                    color: root.green
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: side.n > 0
                width: 1.4 * side.cardWidth
                height: side.length
                MiniCards {
                    objectName: "hand"
                    anchors.centerIn: parent
                    rotation: side.relative === 1 ? 90 : -90
                    cards: side.seat ? side.seat.cards : []
                    cardWidth: side.cardWidth
                    overlap: root.model ? root.model.sideHandOverlap(side.n, side.middleHeight, side.cardWidth) : 0.5
                    faceDown: !side.faceUp
                    opacity: side.faceUp ? 1 : 0.85
                    store: root.store
                    Accessible.ignored: !side.faceUp
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The level, the trump or the declaration, the banker, the points.
        Row {
            objectName: "infoPills"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: root.width
            Layout.bottomMargin: 4
            spacing: 6
            Repeater {
                model: root.model ? root.model.headerPills : []
                delegate: InfoPill {
                    required property var modelData
                    required property int index
                    objectName: "infoPill" + index
                    text: modelData.text
                    icon: modelData.symbol
                    tint: root.tintOf(modelData.tint)
                }
            }
        }

        Loader {
            id: layoutLoader
            objectName: root.wide ? "wideLayout" : "narrowLayout"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Made once the screen has its width, not first for a width of nothing.
            active: root.tableWidth > 0 && root.width > 0
            sourceComponent: root.wide ? wideLayout : narrowLayout
        }
    }

    Component {
        id: wideLayout

        ColumnLayout {
            spacing: 8

            // The felt: the top seat, the side seats beside the trick, the
            // bottom seat. A short felt takes narrower cards, so that both
            // rows and the 168-point trick area still fit inside it.
            Item {
                id: felt
                objectName: "replayFelt"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 260

                readonly property real widthCard: root.model ? root.model.wideCardWidth(root.tableWidth) : 30
                readonly property real cw: Math.max(20, Math.min(widthCard, (height - 20 - 12 - 168 - 48) / 2.8))
                readonly property real inner: root.model ? root.model.wideInnerWidth(root.tableWidth) : width
                readonly property real sideWidth: root.model ? root.model.sideCardWidth(cw) : 30

                FeltPanel {
                    anchors.fill: parent
                    radius: 26
                    store: root.store
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 6

                    SeatPanel {
                        Layout.fillWidth: true
                        relative: 2
                        wide: true
                        cardWidth: felt.cw
                        innerWidth: felt.inner
                    }
                    RowLayout {
                        id: middle
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: 6

                        SidePanel {
                            Layout.preferredWidth: 96
                            Layout.fillHeight: true
                            relative: 1
                            cardWidth: felt.sideWidth
                            middleHeight: middle.height
                        }
                        ShengjiReplayTrick {
                            objectName: "trickArea"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.minimumHeight: 168
                            model: root.model
                            store: root.store
                        }
                        SidePanel {
                            Layout.preferredWidth: 96
                            Layout.fillHeight: true
                            relative: 3
                            cardWidth: felt.sideWidth
                            middleHeight: middle.height
                        }
                    }
                    SeatPanel {
                        Layout.fillWidth: true
                        relative: 0
                        wide: true
                        cardWidth: felt.cw
                        innerWidth: felt.inner
                    }
                }
            }

            StatusLine {
                objectName: "narration"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: parent.width
                text: root.model ? root.model.narration : ""
                warning: false
            }

            ShengjiReplayOutcome {
                objectName: "outcomePanel"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(520, parent.width)
                model: root.model
            }
        }
    }

    Component {
        id: narrowLayout

        Flickable {
            id: scroller
            clip: true
            contentWidth: width
            contentHeight: narrowColumn.implicitHeight
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds

            readonly property real cw: root.model ? root.model.narrowCardWidth(root.tableWidth) : 24
            readonly property real inner: root.model ? root.model.narrowInnerWidth(root.tableWidth) : width

            ColumnLayout {
                id: narrowColumn
                width: scroller.width
                spacing: 8

                // The four seats, top, left, right and bottom, on the felt.
                Item {
                    objectName: "seatList"
                    Layout.fillWidth: true
                    implicitHeight: seatColumn.implicitHeight + 16

                    FeltPanel {
                        anchors.fill: parent
                        radius: 26
                        store: root.store
                    }
                    Column {
                        id: seatColumn
                        x: 8
                        y: 8
                        width: parent.width - 16
                        spacing: 5
                        Repeater {
                            model: [2, 1, 3, 0]
                            delegate: SeatPanel {
                                required property int modelData
                                width: seatColumn.width
                                relative: modelData
                                wide: false
                                cardWidth: scroller.cw
                                innerWidth: scroller.inner
                            }
                        }
                    }
                }

                ShengjiReplayTrick {
                    objectName: "trickArea"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 168
                    model: root.model
                    store: root.store
                }

                StatusLine {
                    objectName: "narration"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: narrowColumn.width
                    text: root.model ? root.model.narration : ""
                    warning: false
                }

                ShengjiReplayOutcome {
                    objectName: "outcomePanel"
                    Layout.fillWidth: true
                    model: root.model
                }
            }
        }
    }
}
