import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// The table area of the replay screen: the felt with the four seats around
// it (hands face up or as backs, the seat on turn tinted gold with a NEXT
// badge), the trick in the middle with the winner's banner, the narration
// line and, when a round has just ended, its settlement. It keeps no state:
// everything is read from the model's current frame.
//
// `tableWidth` is the width the screen lays the replay out for (W); card sizes
// follow it. The recorded seat sits at the bottom, the next seats on the
// left, at the top and on the right.
ColumnLayout {
    id: root

    property QtObject model: null
    property real tableWidth: width
    property QtObject store: null

    readonly property color mint: Qt.rgba(0.3, 0.82, 0.52, 1)
    readonly property color salmon: Qt.rgba(0.94, 0.4, 0.36, 1)
    readonly property color goldTint: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.12)

    // Card widths of the top and bottom hands and of the side hands.
    readonly property real widthCw: Math.max(22, Math.min(46, (tableWidth - 24 - 16) / 8.5))
    // A short felt takes narrower cards, so that both wide hands, their name
    // rows and the 168-point trick area still fit inside it.
    readonly property real cw: Math.max(22, Math.min(widthCw, (table.height - 20 - 12 - 168 - 52) / 2.8))
    readonly property real sw: Math.min(cw, 36)
    readonly property var seats: model ? model.seats : []
    readonly property int human: model ? model.humanSeat : 0
    function seatAt(relative) {
        return seats.length === 4 ? seats[(human + relative) % 4] : null
    }
    function dotColor(seat) {
        return seat % 2 === 1 ? Qt.rgba(0.45, 0.78, 1.0, 1) : ZVPalette.gold
    }

    spacing: 8

    // The "NEXT" badge of the seat on turn.
    component NextBadge: Rectangle {
        implicitWidth: badgeText.implicitWidth + 10
        implicitHeight: badgeText.implicitHeight + 2
        radius: height / 2
        color: root.mint
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: qsTr("NEXT")
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 9
            color: Qt.rgba(0.2, 0.12, 0.02, 1)
        }
    }

    component SeatDot: Rectangle {
        property int seat: 0
        width: 7
        height: 7
        radius: 3.5
        color: root.dotColor(seat)
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }

    component CountText: Text {
        property int count: 0
        text: String(count)
        font.family: "Noto Serif"
        font.weight: Font.Bold
        font.pixelSize: 11
        color: Qt.rgba(1, 1, 1, 0.6)
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }

    // The top or bottom seat: header row over a fan of small cards.
    component WidePanel: Rectangle {
        id: wide
        property var seat: null
        readonly property int n: seat ? seat.count : 0
        readonly property real step: n <= 1 ? root.cw : Math.min((root.tableWidth - 40 - root.cw) / (n - 1), 0.55 * root.cw)
        readonly property real overlap: Math.max(0, 1 - step / root.cw)

        implicitHeight: wideColumn.implicitHeight + 6
        radius: 8
        color: seat && seat.onTurn ? root.goldTint : "transparent"
        Behavior on color { ColorAnimation { duration: 160 } }

        Column {
            id: wideColumn
            anchors.centerIn: parent
            spacing: 2
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                SeatDot { seat: wide.seat ? wide.seat.seat : 0 }
                Text {
                    objectName: "seatName"
                    text: wide.seat ? wide.seat.name : ""
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: 12
                    color: "white"
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, root.tableWidth * 0.5)
                }
                NextBadge { visible: wide.seat ? wide.seat.onTurn : false; anchors.verticalCenter: parent.verticalCenter }
                CountText { count: wide.n }
            }
            MiniCards {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: wide.n > 0
                cards: wide.seat ? wide.seat.cards : []
                cardWidth: root.cw
                overlap: wide.overlap
                faceDown: wide.seat ? !wide.seat.faceUp : false
                opacity: wide.seat && wide.seat.faceUp ? 1 : 0.85
                store: root.store
            }
            Item {
                visible: wide.n === 0
                width: 1
                height: root.cw * 1.4 * 0.35
            }
        }
    }

    // A side seat: name, count and badge row over a fan turned on its side.
    component SideColumn: Rectangle {
        id: side
        property var seat: null
        property bool onLeftSide: true
        property real centreHeight: 160
        readonly property int n: seat ? seat.count : 0
        readonly property real fan: centreHeight - 56
        readonly property real step: n >= 2 ? Math.min((Math.max(fan, 120) - root.sw) / (n - 1), 0.55 * root.sw) : root.sw
        readonly property real length: n >= 2 ? (n - 1) * step + root.sw : (n === 1 ? root.sw : 0)
        readonly property real overlap: n >= 2 ? Math.max(0, 1 - step / root.sw) : 0

        radius: 10
        color: seat && seat.onTurn ? root.goldTint : "transparent"
        Behavior on color { ColorAnimation { duration: 160 } }

        Column {
            anchors.centerIn: parent
            spacing: 4
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 2
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 4
                    SeatDot { seat: side.seat ? side.seat.seat : 0 }
                    Text {
                        objectName: "seatName"
                        text: side.seat ? side.seat.name : ""
                        textFormat: Text.PlainText
                        font.family: "Noto Serif"
                        font.weight: Font.Black
                        font.pixelSize: 12
                        color: "white"
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        width: Math.min(implicitWidth, side.width - 30)
                    }
                    CountText { count: side.n }
                }
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: sideBadge.implicitWidth
                    height: 14
                    NextBadge {
                        id: sideBadge
                        anchors.centerIn: parent
                        visible: side.seat ? side.seat.onTurn : false
                    }
                }
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: side.n > 0
                width: 1.4 * root.sw
                height: side.length
                MiniCards {
                    anchors.centerIn: parent
                    rotation: side.onLeftSide ? 90 : -90
                    cards: side.seat ? side.seat.cards : []
                    cardWidth: root.sw
                    overlap: side.overlap
                    faceDown: side.seat ? !side.seat.faceUp : false
                    opacity: side.seat && side.seat.faceUp ? 1 : 0.85
                    store: root.store
                }
            }
        }
    }

    // What a seat shows in the middle: its combination of this trick, "Pass",
    // or its name faintly.
    component TrickSlot: Item {
        id: slot
        property var seat: null
        property real cardWidth: 28
        implicitWidth: slotLoader.implicitWidth
        implicitHeight: slotLoader.implicitHeight
        width: implicitWidth
        height: implicitHeight

        Item {
            id: slotLoader
            implicitWidth: combo.visible ? combo.implicitWidth : label.implicitWidth
            implicitHeight: combo.visible ? combo.implicitHeight : label.implicitHeight
            MiniCards {
                id: combo
                objectName: "trickCards"
                visible: slot.seat !== null && slot.seat.slot === "combo"
                cards: visible ? slot.seat.slotCards : []
                cardWidth: slot.cardWidth
                overlap: 0.5
                highlight: slot.seat ? slot.seat.slotHighlight : false
                store: root.store
            }
            Text {
                id: label
                visible: !combo.visible
                readonly property bool passed: slot.seat !== null && slot.seat.slot === "pass"
                text: passed ? qsTr("Pass") : (slot.seat ? slot.seat.name : "")
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.weight: passed ? Font.Black : Font.DemiBold
                font.pixelSize: passed ? 13 : 10
                color: Qt.rgba(1, 1, 1, passed ? 0.55 : 0.3)
            }
        }
    }

    // The felt with the four seats.
    Item {
        id: table
        objectName: "replayFelt"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 240

        readonly property real columnWidth: 1.4 * root.sw + 36
        readonly property real centreHeight: Math.max(160, height - 2 * (1.4 * root.cw + 44) - 24)

        FeltPanel {
            anchors.fill: parent
            radius: 26
            store: root.store
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 6

            WidePanel {
                objectName: "topSeat"
                Layout.fillWidth: true
                seat: root.seatAt(2)
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 6

                SideColumn {
                    objectName: "leftSeat"
                    Layout.preferredWidth: table.columnWidth
                    Layout.fillHeight: true
                    seat: root.seatAt(1)
                    onLeftSide: true
                    centreHeight: table.centreHeight
                }
                Item {
                    id: centre
                    objectName: "trickArea"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: 168

                    readonly property real ccw: Math.max(20, Math.min(height > 300 ? 40 : 28, 0.09 * width))
                    readonly property real vOff: Math.max(0.95 * ccw, Math.min(110, 0.3 * height))
                    readonly property real hOff: Math.max(2.2 * ccw, Math.min(190, 0.28 * width))
                    function pointOf(relative) {
                        switch (relative) {
                        case 0: return Qt.point(width / 2, Math.min(height / 2 + vOff, height - 0.9 * ccw))
                        case 1: return Qt.point(width / 2 - hOff, height / 2)
                        case 2: return Qt.point(width / 2, Math.max(height / 2 - vOff, 0.9 * ccw))
                        default: return Qt.point(width / 2 + hOff, height / 2)
                        }
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: 14
                        color: Qt.rgba(0, 0, 0, 0.22)
                    }
                    Repeater {
                        model: root.seats
                        delegate: TrickSlot {
                            required property var modelData
                            seat: modelData
                            cardWidth: centre.ccw
                            readonly property point at: centre.pointOf(modelData.relative)
                            x: at.x - width / 2
                            y: at.y - height / 2
                        }
                    }
                    Rectangle {
                        id: banner
                        objectName: "winnerBanner"
                        visible: root.model !== null && root.model.winnerLine !== ""
                        anchors.centerIn: parent
                        width: bannerText.implicitWidth + 20
                        height: bannerText.implicitHeight + 6
                        radius: height / 2
                        color: Qt.rgba(0, 0, 0, 0.6)
                        border.width: 1
                        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.45)
                        Text {
                            id: bannerText
                            anchors.centerIn: parent
                            text: root.model ? root.model.winnerLine : ""
                            textFormat: Text.PlainText
                            font.family: "Noto Serif"
                            font.weight: Font.Black
                            font.pixelSize: 12
                            color: ZVPalette.goldLight
                        }
                    }
                }
                SideColumn {
                    objectName: "rightSeat"
                    Layout.preferredWidth: table.columnWidth
                    Layout.fillHeight: true
                    seat: root.seatAt(3)
                    onLeftSide: false
                    centreHeight: table.centreHeight
                }
            }
            WidePanel {
                objectName: "bottomSeat"
                Layout.fillWidth: true
                seat: root.seatAt(0)
            }
        }
    }

    StatusLine {
        objectName: "eventLine"
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: root.width
        text: root.model ? root.model.eventLine : ""
        warning: false
    }

    WoodPanel {
        id: settlementPanel
        objectName: "settlementPanel"
        readonly property var rows: root.model ? root.model.settlement : []
        visible: rows.length > 0
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(520, root.width)
        cornerRadius: 14
        stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.35)

        Column {
            x: 12
            y: 12
            width: settlementPanel.width - 24
            spacing: 4
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Round over")
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 14
                color: ZVPalette.goldLight
            }
            // Seat by seat; on a short screen two seats to a line.
            GridLayout {
                width: parent.width
                columns: root.height < 640 ? 2 : 1
                columnSpacing: 28
                rowSpacing: 4
                Repeater {
                    model: settlementPanel.rows
                    delegate: RowLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Text {
                            text: modelData.name
                            textFormat: Text.PlainText
                            font.weight: Font.Medium
                            font.pixelSize: 12
                            color: Qt.rgba(1, 1, 1, 0.7)
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        Text {
                            objectName: "settlementAmount"
                            text: modelData.text
                            font.family: "Noto Serif"
                            font.weight: Font.Bold
                            font.pixelSize: 13
                            color: modelData.amount >= 1 ? root.mint : (modelData.amount < 0 ? root.salmon : "white")
                        }
                    }
                }
            }
        }
    }
}
