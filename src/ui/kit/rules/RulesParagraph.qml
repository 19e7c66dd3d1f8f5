import QtQuick
import ZanvikCards.Kit

// One paragraph of a rules page. Words between double asterisks are shown in
// bold; everything else (suit symbols, Chinese terms, a step number at the
// start) is shown as written. Wraps to its width, with no line limit.
Text {
    id: root

    // The paragraph as written, with its **bold** marks.
    property string source: ""

    // The paragraph as styled text: markup characters escaped, bold marks turned into <b>.
    function styled(raw) {
        const escaped = String(raw).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        return escaped.replace(/\*\*(.+?)\*\*/g, "<b>$1</b>").replace(/\n/g, "<br>")
    }

    width: parent ? parent.width : implicitWidth
    text: styled(source)
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    color: ZVPalette.cream
    linkColor: ZVPalette.goldLight
    font.pixelSize: 15
    lineHeight: 1.18
}
