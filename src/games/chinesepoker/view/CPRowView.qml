import QtQuick
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// One row of the person's board at full size: the caption (with the row's
// result under it once there is one), the row's card places, overlapping, and
// the name of the poker hand the row makes. It decides nothing: the table
// gives every input and hears the taps.
//
// A tap anywhere on the row (an empty place, the caption, the name, the
// padding) is a tap on the row; a tap on a card is that card's alone and
// never reaches the row. The taps only act where the table allows them
// (`rowTappable`, `cardsTappable`). On the keyboard the row is one stop, and
// each card a stop of its own while cards can be tapped; Space, Return and
// Enter tap what has the keyboard. A screen reader reads the row as its
// caption, its cards and the name of its hand.
Item {
    id: root

    // 0 front, 1 middle, 2 back: the caption and the number of places (3, 5, 5).
    property int row: 0
    // The row's cards, left to right: {rank, suit} each.
    property var cards: []
    // The width of one card; a card is 1.4 times as high.
    property real cw: 40
    property bool faceDown: false
    // The row is a place the selected cards may go.
    property bool highlight: false
    // The cards and the hand's name drawn subdued.
    property bool dim: false
    // The row's result beside the caption; undefined or null for no mark.
    property var result: undefined
    property bool showName: false
    property bool rowTappable: false
    property bool cardsTappable: false
    // The settings store the cards follow; the application's when not set.
    property QtObject store: null

    signal tapRow()
    signal tapCard(var card)

    readonly property int slotCount: CPText.slotCount(row)
    readonly property string handName: CPText.handName(row, cards, showName) + ZVLanguage.retranslation
    readonly property bool hasResult: result !== undefined && result !== null
    readonly property string resultMark: hasResult ? CPText.resultMark(result) + ZVLanguage.retranslation : ""
    readonly property string spokenName: CPText.spokenRow(row, cards, faceDown, showName) + ZVLanguage.retranslation
    // The cards drawn: never more than the row has places.
    readonly property int shownCount: Math.min(cards ? cards.length : 0, slotCount)

    readonly property real captionWidth: 1.35 * cw
    readonly property real slotsWidth: slotCount > 0 ? cw + (slotCount - 1) * 0.72 * cw : 0
    readonly property real nameSize: Math.max(0.27 * cw, 9)

    implicitWidth: 6 + captionWidth + 6 + slotsWidth + 6 + nameSize * 6 + 6
    implicitHeight: Math.max(captionColumn.implicitHeight, 1.4 * cw, nameMetrics.height * 2) + 4

    function tapTheRow() {
        if (rowTappable)
            tapRow()
    }
    function tapTheCard(index) {
        if (cardsTappable && index >= 0 && index < shownCount)
            tapCard(cards[index])
    }

    activeFocusOnTab: rowTappable
    Accessible.role: rowTappable ? Accessible.Button : Accessible.StaticText
    Accessible.name: spokenName
    Accessible.onPressAction: tapTheRow()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                root.tapTheRow()
        }
    }

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        radius: 10
        color: root.highlight ? Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.14)
                              : Qt.rgba(0, 0, 0, 0.18)
        border.width: root.highlight ? 1 : 0
        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.6)
    }
    FocusRing {
        shown: root.activeFocus
        radius: 10 + gap
    }

    // The whole row takes taps; the cards above take their own first.
    MouseArea {
        objectName: "rowArea"
        anchors.fill: parent
        cursorShape: root.rowTappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapTheRow()
    }

    TextMetrics {
        id: nameMetrics
        font: name.font
        text: "Ag"
    }

    Row {
        id: line
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Column {
            id: captionColumn
            width: root.captionWidth
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1

            Text {
                objectName: "rowCaption"
                width: parent.width
                text: CPText.caption(root.row) + ZVLanguage.retranslation
                textFormat: Text.PlainText
                maximumLineCount: 1
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 8
                font.letterSpacing: 0.8
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 5
                color: root.highlight ? ZVPalette.goldLight
                                      : Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.7)
                Accessible.ignored: true
            }
            Text {
                objectName: "resultMark"
                visible: root.hasResult
                width: parent.width
                text: root.resultMark
                textFormat: Text.PlainText
                maximumLineCount: 1
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 11
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 7
                color: !root.hasResult || root.result === 0 ? Qt.rgba(1, 1, 1, 0.7)
                       : root.result > 0 ? ZVPalette.good : ZVPalette.bad
                Accessible.ignored: true
            }
        }

        Row {
            id: slots
            objectName: "rowSlots"
            anchors.verticalCenter: parent.verticalCenter
            spacing: -0.28 * root.cw

            Repeater {
                model: root.slotCount
                delegate: Item {
                    id: place
                    required property int index
                    readonly property bool filled: index < root.shownCount
                    readonly property var card: filled ? root.cards[index] : null
                    objectName: filled ? "rowCard" : "emptySlot"
                    width: root.cw
                    height: root.cw * 1.4

                    Rectangle {
                        visible: !place.filled
                        anchors.fill: parent
                        radius: 0.12 * root.cw
                        color: "transparent"
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, root.highlight ? 0.5 : 0.22)
                    }
                    CardView {
                        visible: place.filled
                        anchors.fill: parent
                        hasCard: place.filled && !root.faceDown
                        rank: place.card ? place.card.rank : 0
                        suit: place.card ? place.card.suit : 0
                        faceDown: root.faceDown
                        dimmed: root.dim
                        store: root.store
                        decorative: true
                    }
                    // A card takes its own taps, whether or not they act.
                    MouseArea {
                        enabled: place.filled
                        anchors.fill: parent
                        cursorShape: root.cardsTappable ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: root.tapTheCard(place.index)
                    }

                    activeFocusOnTab: place.filled && root.cardsTappable
                    Accessible.role: Accessible.Button
                    Accessible.name: CPText.spokenCard(place.card, root.faceDown) + ZVLanguage.retranslation
                    Accessible.ignored: !activeFocusOnTab
                    Accessible.onPressAction: root.tapTheCard(place.index)
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                            event.accepted = true
                            if (!event.isAutoRepeat)
                                root.tapTheCard(place.index)
                        }
                    }
                    FocusRing {
                        shown: place.activeFocus
                        radius: 0.12 * root.cw + gap
                    }
                }
            }
        }

        Text {
            id: name
            objectName: "handName"
            visible: text !== ""
            width: Math.max(0, root.width - 6 - root.captionWidth - 6 - root.slotsWidth - 6 - 6)
            height: Math.max(1.4 * root.cw, nameMetrics.height * 2)
            anchors.verticalCenter: parent.verticalCenter
            text: root.handName
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            font.family: "Noto Serif"
            font.weight: Font.Bold
            font.pixelSize: root.nameSize
            fontSizeMode: Text.Fit
            minimumPixelSize: Math.floor(root.nameSize * 0.7)
            color: Qt.rgba(1, 1, 1, root.dim ? 0.5 : 0.9)
            Accessible.ignored: true
        }
    }
}
