import QtQuick
import ZanvikCards.Table

// A whole number that, when it rises and `animate` is on, counts up to its
// new value after `delay` seconds over `duration` seconds, fast at first and
// settling at the end. The owner sets the font and colour.
Text {
    id: root

    property double value: 0
    property bool animate: false
    property real delay: 0.55
    property real duration: 0.9

    // Written in the interface language's digits, again when it changes.
    text: qsTr("%1").arg(TableLook.formatAmount(counter.shown))
    textFormat: Text.PlainText

    CountingNumber {
        id: counter
        value: root.value
        animate: root.animate
        delay: root.delay
        duration: root.duration
    }

    // Redraws on every display frame while a count runs, and not otherwise.
    property real frame: 0
    NumberAnimation on frame {
        from: 0
        to: 1
        duration: 1000
        loops: Animation.Infinite
        running: counter.counting
    }
    onFrameChanged: counter.refresh()
}
