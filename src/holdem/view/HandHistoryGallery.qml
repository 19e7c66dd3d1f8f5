import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Poker
import ZanvikCards.Records as Records

// A reference page for tools/screenshot: the hand history sheet over the
// table backdrop, on the hands the scripted tables play (some starred), with
// a few log lines in its Log tab. ZVC_SCREEN=hand-history shows the list;
// hand-replay opens the hand that reaches the river, on the step where the
// turn is dealt. Nothing here touches the user's own hand history.
Item {
    id: page

    // "history" or "replay".
    property string scene: "history"

    SampleHandHistory {
        id: samples
    }

    Backdrop {
        anchors.fill: parent
    }

    Records.HistorySheet {
        id: sheet
        objectName: "galleryHistorySheet"
        parent: page
        anchors.centerIn: parent
        store: samples.store
        lines: ["\u2014 Hand 6 \u2014", "Mara raises to 120", "Otto calls 120", "Flop \u00b7 A\u2660 K\u2665 7\u2663",
                "You bet 200", "Mara folds"]
        Component.onCompleted: {
            open()
            if (page.scene === "replay") {
                openReplay(samples.replayId)
                Qt.callLater(() => { if (sheet.replayView) sheet.replayView.model.setIndex(samples.replayStep) })
            }
        }
    }
}
