import QtQuick
import ZanvikCards.Kit

// A heading of the room: the title lettered in gold over a short subtitle,
// both with a soft black shadow. It fills the width it is given.
//   SectionHeading { title: qsTr("Play the computer"); subtitle: qsTr("Start a game right away.") }
Item {
    id: heading

    property string title: ""
    property string subtitle: ""

    implicitHeight: 4 + column.implicitHeight
    implicitWidth: column.implicitWidth

    Column {
        id: column
        y: 4
        width: parent.width
        spacing: 2

        ZVGoldText {
            width: Math.min(parent.width, implicitWidth)
            height: implicitHeight
            text: heading.title
            font.pixelSize: 18
            font.weight: Font.Black
            shadowColor: Qt.rgba(0, 0, 0, 0.6)
            shadowOffset: 1
        }
        ShadowedText {
            width: parent.width
            text: heading.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            font.weight: Font.Medium
            color: Qt.rgba(1, 1, 1, 0.75)
        }
    }
}
