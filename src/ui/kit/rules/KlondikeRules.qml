import QtQuick
import ZanvikCards.Kit

// The rules page of Klondike (the kind "solitaire").
Column {
    objectName: "klondikePage"
    width: parent ? parent.width : 600
    spacing: 18

    RulesSection {
        heading: qsTr("The goal")
        RulesParagraph { source: qsTr("Move all 52 cards to the four foundation piles at the top right, one suit each, from the ace up to the king.") }
    }
    RulesSection {
        heading: qsTr("The seven piles")
        RulesParagraph { source: qsTr("Build the piles down in alternating colours: a red 6 goes on a black 7. A whole run of face-up cards moves at once. Only a king, or a run that starts with a king, may go into an empty pile. Moving a card off a pile turns over the card under it.") }
    }
    RulesSection {
        heading: qsTr("The stock")
        RulesParagraph { source: qsTr("Turn over the stock for more cards. In Draw 1, one card is turned at a time; in Draw 3, three are turned and only the top one can be played. When the stock runs out, the waste is turned back over, which costs points.") }
    }
    RulesSection {
        heading: qsTr("Tap or drag")
        RulesParagraph { source: qsTr("Tap a card and it goes where it can: to a foundation if it fits, otherwise to the best pile. Or drag it where you want it. Undo takes back your last 400 moves, one at a time; a game you come back to later keeps its last 60.") }
    }
    RulesSection {
        heading: qsTr("Scoring")
        RulesParagraph { source: qsTr("5 points for a card played from the waste to a pile and for turning a card over; 10 for a card to a foundation; minus 15 for taking one back down from a foundation; minus 100 (Draw 1) or minus 20 (Draw 3) each time the waste is turned back over.") }
    }
    RulesSection {
        heading: qsTr("Winnable deals")
        RulesParagraph { source: qsTr("Most random deals can be won, but not all of them. A winnable deal is one that a computer has proven can be won. The daily deal is the same for everyone. The hint follows a winning line when it finds one.") }
    }
}
