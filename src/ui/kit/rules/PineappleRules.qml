import QtQuick
import ZanvikCards.Kit

// The rules page of Pineapple.
Column {
    objectName: "pineapplePage"
    width: parent ? parent.width : 600
    spacing: 18

    RulesSection {
        heading: qsTr("The goal")
        RulesParagraph {
            source: qsTr("Open-Face Chinese Poker, Pineapple style, for three players. The same three rows as in Thirteen, but the cards are placed face up, a few at a time, and once placed they stay.")
        }
    }

    RulesSection {
        heading: qsTr("A hand")
        RulesParagraph { source: qsTr("1. Everyone gets five cards and places all five, in turn from the left of the button.") }
        RulesParagraph { source: qsTr("2. Then four more turns: you get three cards, place two and throw one away face down. After that all thirteen are set.") }
        RulesParagraph { source: qsTr("3. Rows are compared as in Thirteen: a point per row, and three more for a **scoop** (all three rows). A foul loses every row and pays the other side's royalties too.") }
    }

    RulesSection {
        heading: qsTr("Royalties")
        RulesParagraph { source: qsTr("Bonuses paid whatever the opponent holds (both players collect theirs, the difference changes hands):") }
        RulesParagraph { source: qsTr("**Back**: straight 2, flush 4, full house 6, four of a kind 10, straight flush 15, royal flush 25.") }
        RulesParagraph { source: qsTr("**Middle**: three of a kind 2, straight 4, flush 8, full house 12, four of a kind 20, straight flush 30, royal flush 50.") }
        RulesParagraph { source: qsTr("**Front**: a pair of sixes 1 up to a pair of aces 9; three of a kind 10 (twos) up to 22 (aces).") }
    }

    RulesSection {
        heading: qsTr("Fantasyland")
        RulesParagraph {
            source: qsTr("Queens or better in front without a foul sends you to **Fantasyland**: in the next hand you get fourteen cards at once, set thirteen in private and throw one away, before anyone else moves. You stay there with three of a kind in front, or four of a kind or better at the back.")
        }
    }

    RulesSection {
        heading: qsTr("Playing")
        RulesParagraph {
            source: qsTr("Tap a card, then a row. With three cards, tap **Throw away** for the one you do not want. **Done** ends your turn, and **Auto** lets the computer place for you. The computer players try every placement and play each one out many times to pick the best.")
        }
    }
}
