import QtQuick
import ZanvikCards.Kit

// The rules page of Shengji; its "Leading and following" list holds an
// example row between two of its paragraphs.
Column {
    objectName: "shengjiPage"
    width: parent ? parent.width : 600
    spacing: 18

    RulesSection {
        heading: qsTr("The goal")
        RulesParagraph {
            source: qsTr("Four players in two teams: you and the player across from you against the other two, with two decks (108 cards). Points won in tricks move a team's level up from **2 to Ace**. A team that gets past the Ace wins the match; in the quick match, play goes to level 6.")
        }
    }

    RulesSection {
        heading: qsTr("A deal")
        RulesParagraph { source: qsTr("**1. Deal and declare.** Each player gets 25 cards, one at a time; 8 are set aside as the **bottom**. While the cards are dealt, showing a card of the current **level** (for example a 5 when the level is 5) makes that card's suit the **trump suit**. A pair of level cards overrides a single, and a pair of jokers means there is no trump suit. In the first deal, the first player to declare becomes the **banker**.") }
        RulesParagraph { source: qsTr("**Who can declare:** anyone holding a level card, at any moment while the cards are dealt and during a short last-chance window after. The cards that can declare glow; tap **Declare**. A pair of level cards overturns a single, and a pair of jokers overturns a pair. Every new declaration gives everyone a few more seconds to answer.") }
        RulesParagraph { source: qsTr("**2. The bottom.** The banker takes the bottom, then buries any 8 cards. The banker's team defends; the other team, the **attackers**, tries to win points.") }
        RulesParagraph { source: qsTr("**3. Play.** 25 tricks. The banker leads the first one; the winner of each trick leads the next.") }
    }

    RulesSection {
        heading: qsTr("What is trump")
        RulesParagraph { source: qsTr("Trumps are the **jokers**, every **level card** of any suit, and every card of the trump suit. From top to bottom: big joker, small joker, the level card of the trump suit, the level cards of the other suits (equal to one another), then the trump suit from A K Q down to 2.") }
        RulesParagraph { source: qsTr("In the other suits, cards rank A K Q ... 2 and the level rank is skipped.") }
    }

    RulesSection {
        heading: qsTr("Leading and following")
        RulesParagraph { source: qsTr("You can lead a **single**, a **pair** (two identical cards, same suit and rank) or a **tractor** (拖拉機): two or more pairs in a row, like 7♠7♠ 8♠8♠.") }
        // Two decks are in play: each pair is two identical spades.
        RulesExampleRow { codes: "7s 7s 8s 8s"; name: qsTr("Tractor"); description: qsTr("Pairs of neighbouring ranks in the same suit.") }
        RulesParagraph { source: qsTr("**Follow the suit led** if you can, with the same number of cards. If you hold a pair (or a tractor) of that suit, you must play it when a pair (a tractor) was led. With no cards of the suit, play anything. Trumps count as one suit.") }
        RulesParagraph { source: qsTr("With no cards of the suit led, you can **trump in**: play trumps of the same shape as the lead and win the trick. The highest trump wins.") }
        RulesParagraph { source: qsTr("**Throws (甩牌):** you may lead several top cards of one suit at once, for example A♠ K♠, or a pair and a single. If any other player can beat any part of it, the throw fails and only the part that could be beaten is played (the smallest of them, if there are several).") }
    }

    RulesSection {
        heading: qsTr("Points and levels")
        RulesParagraph { source: qsTr("Fives are worth 5 points, tens and kings 10: 200 in all. The attackers keep the points in the tricks they win. If the attackers win the **last trick**, they also win the points in the bottom, doubled by the size of the winning play.") }
        RulesParagraph { source: qsTr("**Attackers under 80:** the banker's team stays on and goes up: 0 points gives 3 levels, under 40 gives 2 levels, under 80 gives 1 level. The banker's partner is the next banker.") }
        RulesParagraph { source: qsTr("**Attackers 80 or more:** they take over as banker's side. 80 to 119: no level change; 120+: 1 level; 160+: 2; 200: 3.") }
        RulesParagraph { source: qsTr("Tap cards to pick them; trumps have a gold mark. **Hint** suggests a play.") }
        RulesParagraph { source: qsTr("When the rules force your play (your only pair of the suit led, or your last cards of a suit), those cards are selected for you and the cards you may not play are dimmed. On the last trick everyone's cards are shown and all of yours are selected.") }
    }
}
