import QtQuick
import ZanvikCards.Kit

// The rules page of Thirteen.
Column {
    objectName: "thirteenPage"
    width: parent ? parent.width : 600
    spacing: 18

    RulesSection {
        heading: qsTr("The goal")
        RulesParagraph {
            source: qsTr("Four players get thirteen cards each and set them, in secret, into three poker hands: a **front** of three cards, a **middle** of five and a **back** of five. The back must be at least as strong as the middle, and the middle at least as strong as the front; otherwise the hand is a **foul** (倒水) and loses to everyone.")
        }
    }

    RulesSection {
        heading: qsTr("Scoring")
        RulesParagraph { source: qsTr("Every two players compare row against row, one point for each row won. Winning all three rows against someone is a **shot** (打槍) and doubles the points; shooting all three opponents is a **home run** (全壘打) and doubles everything again.") }
        RulesParagraph { source: qsTr("Some rows are worth more when they win: three of a kind in front 3, a full house in the middle 2, four of a kind in the middle 8 or at the back 4, a straight flush in the middle 10 or at the back 5.") }
        RulesParagraph { source: qsTr("The front row has no straights or flushes: only high card, a pair or three of a kind count.") }
    }

    RulesSection {
        heading: qsTr("Special hands")
        RulesParagraph {
            source: qsTr("Thirteen cards that form a special shape win without being set, for fixed points from every ordinary opponent; between two special hands, the higher one wins its points. The shapes: three straights or three flushes 3; six pairs 3; five pairs and a set 5; four sets 6; one colour, all small or all big 10; twelve royals 12; a dragon (ace to king) 13; three straight flushes 20; a one-suit dragon 26.")
        }
    }

    RulesSection {
        heading: qsTr("Playing")
        RulesParagraph {
            source: qsTr("Tap cards, then tap a row to put them there; tap a placed card to take it back. **Auto** sets the rows the way the computer would, and you can change them afterwards. **Confirm** locks them in. The computer players set their cards with a full search of every split.")
        }
    }
}
