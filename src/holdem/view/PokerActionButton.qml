import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit

// A large poker button: a symbol before its title on the primary button
// style, sharing its row's width with its neighbours. A title that `shrinks`
// scales down to 0.7 of its size to stay on one line. It wears the poker
// screen's focus ring while it has the keyboard focus.
PrimaryButton {
    id: button
    property string symbol: ""
    property bool shrinks: false
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.minimumHeight: 48
    leftPadding: 8
    rightPadding: 8
    Accessible.name: text
    PokerFocusRing {}
    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 6
            KitSymbol {
                id: glyph
                anchors.verticalCenter: parent.verticalCenter
                width: 15
                height: 15
                name: button.symbol
                color: button.look.text
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(0, row.parent.width - glyph.width - row.spacing))
                text: button.text
                textFormat: Text.PlainText
                font: button.font
                fontSizeMode: button.shrinks ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: Math.round(button.font.pixelSize * 0.7)
                elide: button.shrinks ? Text.ElideNone : Text.ElideRight
                color: button.look.text
            }
        }
    }
}
