import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Sheets

// How to play Texas Hold'em: the goal, a hand step by step, the choices, the
// hands from best to worst with a dealt example of each, the odds coach, and
// the two other variants, Omaha and Short Deck. Static text; "Done" closes it.
ZVSheet {
    id: sheet
    // What a screen reader calls the sheet: its chrome's title (the chrome
    // sits inside the language wrapper, out of the sheet's own reach).
    sheetName: qsTr("How to Play")

    property QtObject store: null

    width: Math.min(parent ? parent.width - 24 : 560, 700)
    height: Math.min(parent ? parent.height - 24 : 620, 820)

    component Section: Column {
        property string title: ""
        default property alias body: bodyColumn.data
        property real bodySpacing: 6
        width: parent ? parent.width : 0
        spacing: 8
        Text {
            width: parent.width
            text: parent.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.family: "Noto Serif"
            font.weight: Font.Bold
            font.pixelSize: 20
            color: "white"
        }
        Column {
            id: bodyColumn
            width: parent.width
            spacing: parent.bodySpacing
        }
    }
    component Body: Text {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 15
        lineHeight: 1.1
        color: Qt.rgba(1, 1, 1, 0.9)
    }

    contentItem: ZVLocalized {
        store: sheet.store
        ZVSheetChrome {
            title: qsTr("How to Play")
            doneLabel: qsTr("Done")
            doneAction: function() { sheet.close() }

            Item {
                anchors.fill: parent
                clip: true
                Backdrop { anchors.fill: parent }
                ScrollView {
                    id: scroller
                    objectName: "howToPlayScroller"
                    anchors.fill: parent
                    contentWidth: availableWidth
                    ScrollBar.vertical.policy: ScrollBar.AlwaysOn

                    Column {
                        id: column
                        objectName: "howToPlayColumn"
                        x: Math.max(0, (scroller.availableWidth - width) / 2)
                        width: Math.min(640, scroller.availableWidth)
                        padding: 20
                        spacing: 20
                        readonly property real inner: width - 40

                        Section {
                            width: column.inner
                            title: qsTr("The goal")
                            Body { text: qsTr("Win chips. Each player gets two private cards. Five shared cards come face up in the middle. Make the best five-card hand from any of the seven cards, or make everyone else fold.") }
                        }
                        Section {
                            width: column.inner
                            title: qsTr("A hand, step by step")
                            Repeater {
                                model: [qsTr("1. Two players post forced bets called blinds."),
                                        qsTr("2. Everyone gets two cards. First betting round (preflop)."),
                                        qsTr("3. Three shared cards (the flop). Betting."),
                                        qsTr("4. One more shared card (the turn). Betting."),
                                        qsTr("5. The last shared card (the river). Betting."),
                                        qsTr("6. Showdown: the best hand wins the pot.")]
                                delegate: Body {
                                    required property string modelData
                                    text: modelData
                                }
                            }
                        }
                        Section {
                            width: column.inner
                            title: qsTr("Your choices")
                            Body {
                                // Words between double asterisks are bold.
                                textFormat: Text.StyledText
                                text: qsTr("**Fold** gives up the hand. **Check** passes when nobody has bet. **Call** matches the bet. **Raise** makes the bet bigger. **All-in** puts in every chip you have.")
                                      .replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/\*\*([^*]+)\*\*/g, "<b>$1</b>")
                            }
                            Body { text: qsTr("No limit: you may bet any amount from the minimum raise up to all your chips.") }
                        }
                        Section {
                            objectName: "handsSection"
                            width: column.inner
                            title: qsTr("Hands, best to worst")
                            bodySpacing: 10
                            Repeater {
                                model: HowToPlay.examples
                                delegate: RowLayout {
                                    required property var modelData
                                    objectName: "exampleRow"
                                    width: parent ? parent.width : 0
                                    spacing: 12
                                    Item {
                                        Layout.preferredWidth: 93
                                        Layout.preferredHeight: 42
                                        Row {
                                            objectName: "exampleCards"
                                            spacing: -12
                                            Repeater {
                                                model: modelData.cards
                                                delegate: CardView {
                                                    required property var modelData
                                                    width: 30
                                                    rank: modelData.rank
                                                    suit: modelData.suit
                                                    store: sheet.store
                                                }
                                            }
                                        }
                                    }
                                    Column {
                                        Layout.fillWidth: true
                                        spacing: 1
                                        Text {
                                            width: parent.width
                                            text: modelData.name
                                            textFormat: Text.PlainText
                                            font.weight: Font.DemiBold
                                            font.pixelSize: 15
                                            color: "white"
                                        }
                                        Text {
                                            width: parent.width
                                            text: modelData.description
                                            textFormat: Text.PlainText
                                            wrapMode: Text.WordWrap
                                            font.pixelSize: 12
                                            color: Qt.rgba(1, 1, 1, 0.6)
                                        }
                                    }
                                }
                            }
                        }
                        Section {
                            width: column.inner
                            title: qsTr("Using the odds coach")
                            Body { text: qsTr("It shows your chance to win against random hands, and the pot odds: the share of the pot you must put in to call. If your chance is higher than the pot odds, calling pays off over time.") }
                        }
                        Section {
                            width: column.inner
                            title: qsTr("Omaha")
                            Body { text: qsTr("Four private cards instead of two. Your hand must use exactly two of them with exactly three from the board, so four of a suit in your hand is not a flush and a board of four spades needs two spades in your hand.") }
                            Body { text: qsTr("Pot limit: a raise may be at most the size of the pot after your call. Hands run closer together, so big draws are worth more and one pair is worth less.") }
                        }
                        Section {
                            width: column.inner
                            title: qsTr("Short-Deck")
                            Body { text: qsTr("A 36-card deck: twos to fives are removed. Everyone posts an ante beside the blinds. A flush beats a full house, because with nine cards per suit a flush is rarer. The ace plays below the six, so A-6-7-8-9 is the lowest straight.") }
                            Body { text: qsTr("Straights come easily and pairs are weaker: with four cards left of each rank, a set is common.") }
                        }
                    }
                }
            }
        }
    }
}
