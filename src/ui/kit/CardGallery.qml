import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// Reference page of the card drawing: every face in two- and four-colour
// suits, the jokers, the five backs at two sizes, highlight, dim veil and
// the flip at three angles.
Item {
    id: page

    readonly property var suitsInRows: [3, 2, 1, 0]
    readonly property var backStyles: ["lacquer", "jade", "midnight", "ink", "amethyst"]
    readonly property real deckWidth: 54

    implicitWidth: 1300
    implicitHeight: 900

    RadialGradient {
        anchors.fill: parent
        horizontalRadius: width * 0.75
        verticalRadius: height * 0.85
        gradient: Gradient {
            GradientStop { position: 0.0; color: ZVPalette.feltCenter }
            GradientStop { position: 1.0; color: ZVPalette.feltEdge }
        }
    }

    component Heading: Text {
        textFormat: Text.PlainText
        color: ZVPalette.goldLight
        font.family: "Noto Serif"
        font.weight: Font.Black
        font.pixelSize: 15
        font.letterSpacing: 0.6
    }
    component Caption: Text {
        textFormat: Text.PlainText
        color: Qt.rgba(ZVPalette.cream.r, ZVPalette.cream.g, ZVPalette.cream.b, 0.75)
        font.family: "Noto Serif"
        font.pixelSize: 11
        horizontalAlignment: Text.AlignHCenter
    }
    component Deck: Column {
        id: deck
        property bool fourColor: false
        spacing: 7
        Repeater {
            model: page.suitsInRows
            delegate: Row {
                id: suitRow
                required property int modelData
                spacing: 6
                Repeater {
                    model: 13
                    delegate: CardView {
                        required property int index
                        width: page.deckWidth
                        height: width * 1.4
                        rank: index + 2
                        suit: suitRow.modelData
                        fourColorOverride: deck.fourColor
                        backStyle: "lacquer"
                    }
                }
            }
        }
    }

    ZVGoldText {
        x: 28; y: 16
        text: qsTr("Cards")
        font.pixelSize: 26
    }

    Column {
        x: 28; y: 62
        spacing: 12
        Heading { text: qsTr("Two-colour suits") }
        Deck { fourColor: false }
        Item { width: 1; height: 6 }
        Heading { text: qsTr("Four-colour suits") }
        Deck { fourColor: true }
    }

    Column {
        x: 850; y: 62
        spacing: 12

        Heading { text: qsTr("Jokers, highlight and veil") }
        Row {
            spacing: 14
            Repeater {
                model: [
                    { rank: 15, suit: 0, hl: false, dim: false, caption: "small joker" },
                    { rank: 16, suit: 0, hl: false, dim: false, caption: "big joker" },
                    { rank: 12, suit: 2, hl: true, dim: false, caption: "highlighted" },
                    { rank: 13, suit: 3, hl: false, dim: true, caption: "dimmed" }
                ]
                delegate: Column {
                    required property var modelData
                    spacing: 6
                    CardView {
                        width: 94
                        height: width * 1.4
                        rank: parent.modelData.rank
                        suit: parent.modelData.suit
                        highlighted: parent.modelData.hl
                        dimmed: parent.modelData.dim
                        fourColorOverride: false
                        backStyle: "lacquer"
                    }
                    Caption { width: 94; text: parent.modelData.caption }
                }
            }
        }

        Item { width: 1; height: 4 }
        Heading { text: qsTr("Backs") }
        Row {
            spacing: 10
            Repeater {
                model: page.backStyles
                delegate: Column {
                    required property string modelData
                    spacing: 6
                    CardView {
                        width: 76
                        height: width * 1.4
                        hasCard: false
                        backStyle: parent.modelData
                    }
                    Caption { width: 76; text: parent.modelData }
                }
            }
        }
        Row {
            spacing: 10
            Repeater {
                model: page.backStyles
                delegate: CardView {
                    required property string modelData
                    width: 40
                    height: width * 1.4
                    hasCard: false
                    backStyle: modelData
                    highlighted: modelData === "jade"
                }
            }
        }

        Item { width: 1; height: 4 }
        Heading { text: qsTr("Turning over") }
        Row {
            spacing: 22
            Repeater {
                model: [0, 35, 70, 89.5]
                delegate: Column {
                    required property real modelData
                    spacing: 6
                    FlipIn {
                        width: 72
                        height: 72 * 1.4
                        angle: parent.modelData
                        CardView {
                            width: 72
                            height: 72 * 1.4
                            rank: 11
                            suit: 1
                            fourColorOverride: true
                        }
                    }
                    Caption { width: 72; text: parent.modelData + "°" }
                }
            }
        }

        Item { width: 1; height: 4 }
        Heading { text: qsTr("Any width") }
        Row {
            spacing: 14
            Repeater {
                model: [28, 40, 56, 72]
                delegate: CardView {
                    required property int modelData
                    y: 72 * 1.4 - height
                    width: modelData
                    rank: 10
                    suit: 2
                    fourColorOverride: false
                    highlighted: modelData === 28
                }
            }
            Item { width: 6; height: 1 }
            Repeater {
                model: [28, 40, 56]
                delegate: CardView {
                    required property int modelData
                    y: 72 * 1.4 - height
                    width: modelData
                    rank: 13
                    suit: 0
                    fourColorOverride: true
                }
            }
        }
    }
}
