import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit
import ZanvikCards.Table

// The middle of the poker table: the five places of the board, and over
// them the table's banner or its pot with the pot's chips. Board cards are
// dealt in from the dealer's point; at the end of a hand the winners' cards
// are picked out and the others dimmed (the scene state decides which). The
// view fills the stage; the table's layout gives the board's rectangle and
// the pot row's (TableSceneLayout.table), so the board stays where it is
// whatever shows over it, and the banner grows upwards from the pot row.
Item {
    id: root

    // The scene state's `centre`: banner, pot, board.
    property var centre: ({})
    property real unit: 92
    property rect boardRect: Qt.rect(0, 0, 5.48 * 60, 1.4 * 60)
    property rect potRect: Qt.rect(0, 0, 200, 40)
    // Where a dealt card starts, relative to the board's middle.
    property real dealDx: 0
    property real dealDy: -unit
    // The viewer won the pot on show: the banner swells a little.
    property var meWon: undefined

    readonly property real u: unit
    readonly property real cardWidth: boardRect.height / 1.4
    readonly property var banner: centre.banner || []
    readonly property var board: centre.board || []
    readonly property real pot: centre.pot || 0

    // ---- The banner, or the pot.
    Item {
        id: bannerBox
        objectName: "banner"
        visible: root.banner.length > 0
        x: root.potRect.x + (root.potRect.width - width) / 2
        y: root.potRect.y + root.potRect.height - height
        width: root.potRect.width
        height: lines.implicitHeight + 14
        // Swells while the viewer's win is celebrated (a spring of about
        // half a second); enters fading in and growing from 0.8.
        scale: root.meWon === true ? 1.08 : 1
        Behavior on scale { SpringAnimation { spring: 4; damping: 0.3; epsilon: 0.002 } }
        property real entering: 1
        onVisibleChanged: if (visible) enter.restart()
        NumberAnimation { id: enter; target: bannerBox; property: "entering"; from: 0; to: 1; duration: 250; easing.type: Easing.OutQuad }
        opacity: entering
        transform: Scale {
            origin.x: bannerBox.width / 2
            origin.y: bannerBox.height / 2
            xScale: 0.8 + 0.2 * bannerBox.entering
            yScale: xScale
        }

        RectangularGlow {
            anchors.fill: parent
            glowRadius: 12
            spread: 0.1
            cornerRadius: 12 + glowRadius
            color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.25)
        }
        WoodPanel {
            anchors.fill: parent
            cornerRadius: 12
            stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.55)
        }
        Column {
            id: lines
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 2
            Repeater {
                model: root.banner
                Text {
                    required property int index
                    required property string modelData
                    readonly property real full: index === 0 ? Math.max(0.2 * root.u, 12) : Math.max(0.16 * root.u, 12)
                    // The result of the hand is read as text.
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                    width: lines.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Math.floor(0.7 * full)
                    height: Math.min(implicitHeight, 2.6 * full)
                    text: modelData
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: full
                    color: index === 0 ? ZVPalette.goldLight : ZVPalette.gold
                }
            }
        }
    }
    Row {
        id: potRowItem
        x: root.potRect.x + (root.potRect.width - width) / 2
        y: root.potRect.y + (root.potRect.height - height) / 2
        visible: root.banner.length === 0
        spacing: 0.08 * root.u
        Rectangle {
            id: potPill
            objectName: "potPill"
            anchors.verticalCenter: parent.verticalCenter
            width: potRow.implicitWidth + 24
            height: potRow.implicitHeight + 6
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.45)
            border.width: 1
            border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.3)
            opacity: root.pot >= 1 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 250 } }
            Row {
                id: potRow
                anchors.centerIn: parent
                spacing: 5
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("POT")
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: Math.max(0.13 * root.u, 9)
                    font.letterSpacing: 1
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
                CountingText {
                    anchors.verticalCenter: parent.verticalCenter
                    value: root.pot
                    animate: true
                    delay: 0
                    duration: 0.4
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: Math.max(0.21 * root.u, 13)
                    color: ZVPalette.goldLight
                }
            }
        }
        // The pot's chips, beside the pill.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: potChips.width
            height: Math.min(0.42 * root.u, root.potRect.height)
            ChipStack {
                id: potChips
                objectName: "potChips"
                anchors.centerIn: parent
                amount: root.pot
                size: Math.max(0.22 * root.u, 12)
                opacity: root.pot > 0 ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }
            }
        }
    }

    // ---- The board: five places, cards dealt in from the dealer.
    Row {
        id: boardRow
        objectName: "board"
        x: root.boardRect.x
        y: root.boardRect.y
        spacing: 0.12 * root.cardWidth
        Repeater {
            model: 5
            Item {
                id: place
                required property int index
                readonly property var card: index < root.board.length ? root.board[index] : null
                property var held: null
                width: root.cardWidth
                height: 1.4 * root.cardWidth

                // The empty place.
                Rectangle {
                    anchors.fill: parent
                    radius: 0.11 * root.cardWidth
                    color: Qt.rgba(0, 0, 0, 0.1)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.1)
                }
                // A new card makes a new dealt view, which plays its entrance once.
                property bool showing: false
                property bool fresh: false
                Loader {
                    id: dealt
                    active: place.showing
                    opacity: place.card !== null ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 250 } }
                    onOpacityChanged: if (opacity === 0 && place.card === null) place.showing = false
                    sourceComponent: DealIn {
                        width: place.width
                        height: place.height
                        active: place.fresh
                        dx: root.dealDx - 1.12 * root.cardWidth * (place.index - 2)
                        dy: root.dealDy
                        duration: 450
                        Component.onCompleted: active = false
                        CardView {
                            width: place.width
                            rank: place.held ? place.held.rank : 14
                            suit: place.held ? place.held.suit : 0
                            highlighted: place.held ? !!place.held.highlighted : false
                            dimmed: place.held ? !!place.held.dimmed : false
                            // A card leaving the board is no longer on it.
                            Accessible.ignored: place.card === null
                        }
                    }
                }
                function take(animated) {
                    if (card === null) return
                    const same = held !== null && held.rank === card.rank && held.suit === card.suit && showing
                    held = card
                    if (same) return
                    showing = false
                    fresh = animated
                    showing = true
                }
                onCardChanged: take(true)
                Component.onCompleted: take(false)
            }
        }
    }
}
