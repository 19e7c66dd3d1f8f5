import QtQuick
import ZanvikCards.Kit

// The rules page of FreeCell.
Column {
    objectName: "freeCellPage"
    width: parent ? parent.width : 600
    spacing: 18

    RulesSection {
        heading: qsTr("The goal")
        RulesParagraph { source: qsTr("Move all 52 cards to the four foundations at the top right, one suit each, from the ace up to the king.") }
    }
    RulesSection {
        heading: qsTr("The columns and the free cells")
        RulesParagraph { source: qsTr("Every card is face up. Build the eight columns down in alternating colours: a red 6 goes on a black 7. A free cell holds any one card. Only a card from the end of a column can move.") }
    }
    RulesSection {
        heading: qsTr("Moving several cards")
        RulesParagraph { source: qsTr("A run of cards can be moved in one go as long as there is room to carry it: the more free cells and empty columns, the longer the run. Tap a card and it goes where it can, or drag it.") }
    }
    RulesSection {
        heading: qsTr("Winning")
        RulesParagraph { source: qsTr("Nearly every deal can be won. The deals are numbered as in the FreeCell game of Windows, so deal 1 here is deal 1 there. The hint follows a winning line when it finds one.") }
    }
}
