import QtQuick
import ZanvikCards.Kit

// The rules page of Dou Dizhu.
Column {
    objectName: "douDizhuPage"
    width: parent ? parent.width : 600
    spacing: 18

    RulesSection {
        heading: qsTr("The goal")
        RulesParagraph {
            source: qsTr("Three players share a 54-card deck with two jokers. One player becomes the **landlord** and plays alone against the two **peasants**, who play together. The first side to empty a hand wins: the landlord going out wins for the landlord, either peasant going out wins for both peasants.")
        }
    }

    RulesSection {
        heading: qsTr("Bidding")
        RulesParagraph {
            source: qsTr("Everyone gets 17 cards and three more are set aside. In turn, each player bids **1, 2 or 3**, each bid higher than the last, or passes. The highest bidder becomes the landlord and takes the three extra cards, which everyone then sees. A bid of 3 ends the bidding at once. If nobody bids, the cards are dealt again.")
        }
    }

    RulesSection {
        heading: qsTr("Card order")
        RulesParagraph { source: qsTr("3 is lowest, then 4 5 6 7 8 9 10 J Q K A, then **2**, the **small joker** and the **big joker**. Suits do not matter.") }
    }

    RulesSection {
        heading: qsTr("Plays")
        itemSpacing: 10
        RulesExampleRow { codes: "7h"; name: qsTr("Single") }
        RulesExampleRow { codes: "9c 9s"; name: qsTr("Pair") }
        RulesExampleRow { codes: "Jd Jh Js"; name: qsTr("Triple"); description: qsTr("Optionally with one single card or one pair attached.") }
        RulesExampleRow { codes: "3c 4d 5h 6s 7c"; name: qsTr("Straight"); description: qsTr("Five or more in a row, from 3 up to Ace (never 2 or jokers).") }
        RulesExampleRow { codes: "5c 5d 6c 6d 7c 7d"; name: qsTr("Pair straight"); description: qsTr("Three or more pairs in a row.") }
        RulesExampleRow { codes: "8c 8d 8h 9c 9d 9h"; name: qsTr("Plane"); description: qsTr("Two or more threes in a row, each with a single or a pair attached (or none).") }
        RulesExampleRow { codes: "Qc Qd Qh Qs 3d 9c"; name: qsTr("Four with two"); description: qsTr("Four of a rank with two single cards or two pairs.") }
        RulesExampleRow { codes: "4c 4d 4h 4s"; name: qsTr("Bomb"); description: qsTr("Four of a rank. Beats everything except a bigger bomb or the rocket. Doubles the score.") }
        // Card codes have no jokers: the rocket is given as cards.
        RulesExampleRow { cards: [{ rank: 15, suit: 0 }, { rank: 16, suit: 0 }]; name: qsTr("Rocket"); description: qsTr("Both jokers. Beats everything. Doubles the score.") }
    }

    RulesSection {
        heading: qsTr("Playing")
        RulesParagraph { source: qsTr("The landlord leads anything. Everyone after must play the **same kind and length, but higher**, or pass. A bomb or the rocket can beat any play. When both others pass, the last player to have played leads again.") }
        RulesParagraph { source: qsTr("**Scoring:** the bid (1 to 3) is doubled for every bomb and every rocket played, and doubled again for a **spring**: the landlord wins before the peasants have played a card, or the peasants win after the landlord has played only once. The landlord wins or loses twice that amount, each peasant once.") }
        RulesParagraph { source: qsTr("**Hint** shows what a sharp player would do.") }
        RulesParagraph { source: qsTr("When only one play beats the lead, those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.") }
    }
}
