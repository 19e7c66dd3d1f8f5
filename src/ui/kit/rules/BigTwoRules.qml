import QtQuick
import ZanvikCards.Kit

// The rules page of Big Two.
Column {
    objectName: "bigTwoPage"
    width: parent ? parent.width : 600
    spacing: 18

    RulesSection {
        heading: qsTr("The goal")
        RulesParagraph {
            source: qsTr("Four players get 13 cards each. The aim is to be the first to play all of your cards. When someone goes out, every other player pays one point for each card still in hand: double for a player holding 8 or more cards, triple for a player who never played a card.")
        }
    }

    RulesSection {
        heading: qsTr("Card order")
        RulesParagraph { source: qsTr("**3** is lowest, then 4 5 6 7 8 9 10 J Q K A, and **2 is the highest**.") }
        RulesParagraph { source: qsTr("Suits break ties: ♣ clubs < ♦ diamonds < ♥ hearts < ♠ spades. So the 2 of spades is the best card in the game.") }
    }

    RulesSection {
        heading: qsTr("Plays")
        itemSpacing: 10
        RulesExampleRow { codes: "7h"; name: qsTr("Single"); description: qsTr("One card.") }
        RulesExampleRow { codes: "9c 9s"; name: qsTr("Pair"); description: qsTr("Two cards of the same rank. Compare the higher suit.") }
        RulesExampleRow { codes: "Jd Jh Js"; name: qsTr("Three of a kind"); description: qsTr("Three cards of the same rank.") }
        RulesExampleRow { codes: "3c 4d 5h 6s 7c"; name: qsTr("Straight"); description: qsTr("Five in a row. A-2-3-4-5 and 2-3-4-5-6 count; 10-J-Q-K-A is the top straight.") }
        RulesExampleRow { codes: "2h 5h 9h Jh Kh"; name: qsTr("Flush"); description: qsTr("Five of one suit. Higher suit wins first, then the highest card.") }
        RulesExampleRow { codes: "Qc Qd Qh 4s 4c"; name: qsTr("Full house"); description: qsTr("Three of a kind and a pair. The three decides.") }
        RulesExampleRow { codes: "8c 8d 8h 8s 3d"; name: qsTr("Four of a kind"); description: qsTr("Four of a rank plus any card.") }
        RulesExampleRow { codes: "5s 6s 7s 8s 9s"; name: qsTr("Straight flush"); description: qsTr("The strongest hand there is.") }
    }

    RulesSection {
        heading: qsTr("How a round goes")
        RulesParagraph { source: qsTr("The player holding the **3 of clubs** starts and must play it, alone or as part of a hand.") }
        RulesParagraph { source: qsTr("After that, each player in turn must play the **same kind** of hand, but higher, or **pass**. Five-card hands beat each other by their rank: straight, flush, full house, four of a kind, straight flush, from lowest to highest.") }
        RulesParagraph { source: qsTr("When three players pass in a row, the last player to have played leads anything they like.") }
        RulesParagraph { source: qsTr("Tap cards to pick them, then press **Play**. **Hint** picks a good play for you.") }
        RulesParagraph { source: qsTr("When the rules force your play (the 3♣ to start, or only one play beats the lead), those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.") }
    }
}
