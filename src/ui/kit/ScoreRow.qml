import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit

// One player's line in a list of round results: name, detail, the points of
// the round (signed, green or red) and the running total.
Item {
    id: root

    property string name: ""
    property string detail: ""
    property int delta: 0
    property int total: 0
    property bool highlight: false

    readonly property string deltaText: delta > 0 ? "+" + qsTr("%1").arg(Number(delta).toLocaleString(Qt.locale(), "f", 0))
                                                  : qsTr("%1").arg(Number(delta).toLocaleString(Qt.locale(), "f", 0))
    readonly property color deltaColor: delta > 0 ? ZVPalette.good : (delta < 0 ? ZVPalette.bad : Qt.rgba(1, 1, 1, 0.6))

    implicitHeight: row.implicitHeight + 4
    implicitWidth: row.implicitWidth
    Accessible.role: Accessible.Row
    Accessible.name: name + ", " + deltaText + ", " + totalText.text

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        Text {
            text: root.name
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: root.highlight ? Font.Black : Font.DemiBold
            font.pixelSize: 14
            color: root.highlight ? ZVPalette.goldLight : "white"
            elide: Text.ElideRight
            Layout.maximumWidth: root.width * 0.45
        }
        Text {
            text: root.detail
            textFormat: Text.PlainText
            font.pixelSize: 12
            // A long detail shrinks a little before it is cut short.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            color: Qt.rgba(1, 1, 1, 0.6)
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Text {
            objectName: "deltaText"
            text: root.deltaText
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 15
            color: root.deltaColor
        }
        Text {
            id: totalText
            text: qsTr("%1").arg(Number(root.total).toLocaleString(Qt.locale(), "f", 0))
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.weight: Font.Medium
            font.pixelSize: 13
            color: Qt.rgba(1, 1, 1, 0.65)
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: 44
        }
    }
}
