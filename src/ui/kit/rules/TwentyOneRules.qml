import QtQuick
import ZanvikCards.Kit

// The rules page of Twenty-One (the kind "blackjack").
Column {
    objectName: "twentyOnePage"
    width: parent ? parent.width : 600
    spacing: 18

    RulesSection {
        heading: qsTr("The goal")
        RulesParagraph {
            source: qsTr("Beat the dealer: get closer to 21 than the dealer without going over. Number cards count their number, court cards count 10, and an ace counts 11 or 1, whichever helps. Six decks are dealt from a shoe.")
        }
    }

    RulesSection {
        heading: qsTr("A round")
        RulesParagraph { source: qsTr("1. Bet with chips (5 to 500). Everyone gets two cards face up; the dealer gets one up and one down.") }
        RulesParagraph { source: qsTr("2. **Blackjack** is an ace with a ten-valued card as your first two cards. It pays 3 to 2 at once, unless the dealer has one too: then it is a push.") }
        RulesParagraph { source: qsTr("3. On your turn: **Hit** takes a card, **Stand** keeps your total, **Double** doubles the bet for exactly one more card, **Split** turns a pair into two hands for another bet, and **Surrender** gives up half the bet.") }
        RulesParagraph { source: qsTr("4. Over 21 is a **bust**: the bet is lost even if the dealer busts later.") }
        RulesParagraph { source: qsTr("5. The dealer turns the hole card and draws until 17 or more, standing on a soft 17. A higher total than the dealer's wins even money; equal totals push.") }
    }

    RulesSection {
        heading: qsTr("Insurance and the peek")
        RulesParagraph {
            source: qsTr("When the dealer shows an ace, you may insure for half your bet; insurance pays 2 to 1 if the dealer has blackjack. The dealer peeks under an ace or a ten, so a dealer blackjack ends the round before anyone doubles or splits.")
        }
    }

    RulesSection {
        heading: qsTr("Splitting")
        RulesParagraph {
            source: qsTr("Any two cards of the same value may be split, up to four hands. Split aces get one card each, and a 21 after a split is not a blackjack. Doubling after a split is allowed; surrendering after a split is not.")
        }
    }

    RulesSection {
        heading: qsTr("Hint")
        RulesParagraph {
            source: qsTr("The Hint button gives the basic-strategy play for six decks, the best decision in the long run. The computer players use it too.")
        }
    }

    RulesSection {
        heading: qsTr("Chips")
        RulesParagraph {
            source: qsTr("The chips are play money. When you run out, a refill is free. The game keeps your biggest win and the number of hands you played.")
        }
    }
}
