import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// The banner of a won deal, on the wood panel: the trophy, "You won!" (or
// "Solved!" while the computer plays), the status pills given as its child,
// the record the win set, and Menu and New Game (while watching, a line
// saying the next deal starts by itself). It grows in from its centre.
Item {
    id: root

    property QtObject table: null
    property bool shown: false
    default property alias pills: pillSlot.data

    signal menu()
    signal newGame()

    readonly property bool watching: table !== null && table.watching

    width: Math.min(360, (parent ? parent.width : 400) - 48) + 44
    height: panel.height
    opacity: shown ? 1 : 0
    scale: shown ? 1 : 0.01
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 240; easing.type: Easing.OutQuad } }
    Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }

    // The table under the banner takes no taps while it shows.
    MouseArea { anchors.fill: parent }

    WoodPanel {
        id: panel
        width: root.width
        height: content.implicitHeight + 44
        cornerRadius: 22
        stroke: Qt.rgba(0.97, 0.79, 0.34, 0.4)

        ColumnLayout {
            id: content
            x: 22
            y: 22
            width: panel.width - 44
            spacing: 12

            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 44
                implicitHeight: 44
                KitSymbol {
                    id: trophy
                    anchors.fill: parent
                    name: "trophy.fill"
                    color: Qt.rgba(0.97, 0.79, 0.34, 1)
                }
            }
            Text {
                objectName: "winTitle"
                Layout.alignment: Qt.AlignHCenter
                text: root.watching ? qsTr("Solved!") : qsTr("You won!")
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.pixelSize: 26
                font.weight: Font.Black
                color: Qt.rgba(1.0, 0.92, 0.62, 1)
            }
            Item {
                id: pillSlot
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
            }
            Text {
                objectName: "recordLine"
                visible: text !== ""
                Layout.alignment: Qt.AlignHCenter
                text: root.table ? root.table.recordLine : ""
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.pixelSize: 14
                font.bold: true
                color: Qt.rgba(1.0, 0.92, 0.62, 1)
            }
            Text {
                visible: root.watching
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("The next deal starts by itself.")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Qt.rgba(1, 1, 1, 0.7)
            }
            RowLayout {
                visible: !root.watching
                Layout.fillWidth: true
                spacing: 10
                PrimaryButton {
                    objectName: "bannerMenuButton"
                    kind: PrimaryButton.Kind.Quiet
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: 40
                    text: qsTr("Menu")
                    onClicked: root.menu()
                }
                PrimaryButton {
                    objectName: "bannerNewGameButton"
                    kind: PrimaryButton.Kind.Gold
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: 40
                    text: qsTr("New Game")
                    onClicked: root.newGame()
                }
            }
        }
    }
}
