import QtQuick
import ZanvikCards.Kit

// The rules page of Spider.
Column {
    objectName: "spiderPage"
    width: parent ? parent.width : 600
    spacing: 18

    RulesSection {
        heading: qsTr("The goal")
        RulesParagraph { source: qsTr("Build the cards down from king to ace in one suit. A finished suit leaves the table. Clear all eight suits to win.") }
    }
    RulesSection {
        heading: qsTr("The columns")
        RulesParagraph { source: qsTr("A card goes on a card one higher, of any suit, but only cards of one suit in order can be moved together. Moving a card off a column turns over the card under it. An empty column takes any card or run.") }
    }
    RulesSection {
        heading: qsTr("Dealing")
        RulesParagraph { source: qsTr("When you run out of moves, tap the stock to deal a new row, one card on every column. You can only deal when no column is empty.") }
    }
    RulesSection {
        heading: qsTr("Suits")
        RulesParagraph { source: qsTr("With one suit the game is gentle, with two it takes planning, and with four it is hard and many deals cannot be won. Winnable deals are ones that a computer has proven can be won.") }
    }
    RulesSection {
        heading: qsTr("Scoring")
        RulesParagraph { source: qsTr("You start with 500 points, lose one for every move, and win 100 for each suit you finish.") }
    }
}
