import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit
import ZanvikCards.Table

// A replay help sheet: the paragraphs that explain a replay (a trick game's
// three unless `paragraphs` names others), on the menu backdrop under the
// sheet's title bar, in the chosen interface language. "Done" closes it; so
// does Escape.
ZVSheet {
    id: sheet

    property QtObject store: null
    // The paragraphs shown; a trick game's by default.
    property var paragraphs: trickReplayHelpText()

    // The three paragraphs of a trick replay's help, shown by every trick
    // game's replay screen.
    function trickReplayHelpText() {
        return [
            qsTr("A replay shows the whole game again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened."),
            qsTr("Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a round number to start that round."),
            qsTr("Face-up hands show everyone's cards. Hide them to see the game the way the player saw it.")
        ]
    }

    // Its chrome sits inside the language wrapper: the name is given here.
    sheetName: qsTr("Replay")

    width: Math.min(parent ? parent.width - 48 : 560, 560)
    height: Math.min(parent ? parent.height - 48 : 520, 520)

    contentItem: ZVLocalized {
        store: sheet.store
        ZVSheetChrome {
            title: qsTr("Replay")
            doneLabel: qsTr("Done")
            doneAction: function() { sheet.close() }

            Item {
                anchors.fill: parent
                clip: true
                Backdrop {
                    anchors.fill: parent
                    menu: true
                }
                ScrollView {
                    id: scroller
                    anchors.fill: parent
                    contentWidth: availableWidth
                    ScrollBar.vertical.policy: ScrollBar.AsNeeded
                    Column {
                        width: scroller.availableWidth
                        padding: 20
                        spacing: 12
                        Repeater {
                            model: sheet.paragraphs
                            delegate: Text {
                                required property string modelData
                                objectName: "helpParagraph"
                                width: scroller.availableWidth - 40
                                text: modelData
                                wrapMode: Text.WordWrap
                                font.family: "Noto Serif"
                                font.weight: Font.Medium
                                font.pixelSize: 15
                                lineHeight: 1.15
                                color: "white"
                            }
                        }
                    }
                }
            }
        }
    }
}
