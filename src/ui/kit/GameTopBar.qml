import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// The bar across the top of a card table: leave, the game's title on a wood
// plaque, the sound menu and help. Texts are drawn as given.
Item {
    id: root

    property string title: ""
    // The game's Chinese name; "" for none.
    property string chinese: ""
    property string subtitle: ""
    property QtObject store: null

    signal leave()
    signal help()

    implicitHeight: row.implicitHeight + 16
    implicitWidth: row.implicitWidth + 28

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 10

        ZVRoundButton {
            objectName: "leaveButton"
            icon: "chevron.left"
            glyph: "\u2039"
            iconSize: 15
            label: qsTr("Menu")
            onClicked: root.leave()
        }
        Item { Layout.fillWidth: true }
        Item {
            id: plaque
            implicitWidth: titles.implicitWidth + 32
            implicitHeight: titles.implicitHeight + 10
            Layout.maximumWidth: Math.max(120, root.width - 28 - 3 * 36 - 40)
            Layout.preferredWidth: implicitWidth

            RectangularGlow {
                anchors.fill: parent
                glowRadius: 6
                spread: 0.1
                cornerRadius: 20 + glowRadius
                color: Qt.rgba(0, 0, 0, 0.35)
            }
            Rectangle {
                anchors.fill: parent
                radius: 20
                border.width: 1
                border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.22)
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(ZVPalette.wood, 1.15) }
                    GradientStop { position: 1; color: ZVPalette.woodDark }
                }
            }
            Column {
                id: titles
                anchors.centerIn: parent
                spacing: 0
                // The widest a line may be before it shrinks.
                readonly property real room: Math.max(40, plaque.Layout.maximumWidth - 32)
                Text {
                    objectName: "chineseLine"
                    visible: root.chinese !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, titles.room)
                    text: root.chinese
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    font.family: ZVLanguage.hanSerif
                    font.weight: Font.Black
                    font.pixelSize: 16
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    color: ZVPalette.goldLight
                }
                Text {
                    objectName: "titleLine"
                    visible: root.chinese === "" || root.chinese !== root.title
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, titles.room)
                    text: root.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    font.family: "Noto Serif"
                    font.weight: Font.Bold
                    font.pixelSize: root.chinese !== "" ? 12 : 14
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.floor(font.pixelSize * 0.8)
                    color: ZVPalette.cream
                }
                Text {
                    objectName: "subtitleLine"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, titles.room)
                    text: root.subtitle
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    font.family: "Noto Serif"
                    font.weight: Font.Medium
                    font.pixelSize: 11
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    color: Qt.rgba(1, 1, 1, 0.65)
                }
            }
        }
        Item { Layout.fillWidth: true }
        AudioMenu {
            store: root.store
            size: 36
        }
        ZVRoundButton {
            objectName: "helpButton"
            icon: "questionmark"
            glyph: "?"
            iconSize: 14
            label: qsTr("How to play")
            onClicked: root.help()
        }
    }
}
