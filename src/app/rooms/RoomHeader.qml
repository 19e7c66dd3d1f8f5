import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Venue

// The top of a room: the bar with the way back to the concourse and the
// sound menu, the room's shop front (at most 340 wide), and the room's name
// glowing in its accent over its description.
//   RoomHeader { room: "cardRoom"; contentWidth: 600; onBackRequested: … }
Column {
    id: header

    property string room: "cardRoom"
    // The width the header is laid out for (the room's column).
    property real contentWidth: 600
    readonly property color accent: VenueRooms.accent(room)

    signal backRequested()

    width: contentWidth
    spacing: 12

    // Top bar.
    Item {
        width: header.contentWidth
        height: 14 + Math.max(backButton.height, audio.height)

        PressStyle {
            id: backButton
            objectName: "backButton"
            y: 14
            Accessible.name: qsTr("Concourse")
            onClicked: header.backRequested()
            contentItem: Item {
                implicitWidth: backRow.implicitWidth + 24
                implicitHeight: backRow.implicitHeight + 14
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.1)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.14)
                }
                Row {
                    id: backRow
                    anchors.centerIn: parent
                    spacing: 6
                    KitSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 13
                        height: 13
                        name: "chevron.left"
                        color: "white"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Concourse")
                        textFormat: Text.PlainText
                        font.family: "Noto Serif"
                        font.weight: Font.Bold
                        font.pixelSize: 13
                        color: "white"
                    }
                }
            }
        }
        AudioMenu {
            id: audio
            anchors.right: parent.right
            y: 14
            size: 32
            store: typeof settings !== "undefined" ? settings : null
        }
    }

    Storefront {
        objectName: "storefront"
        anchors.horizontalCenter: parent.horizontalCenter
        room: header.room
        width: Math.min(0.62 * header.contentWidth, 340)
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : implicitHeight
    }

    Column {
        width: header.contentWidth
        spacing: 3

        Text {
            id: title
            objectName: "roomTitle"
            width: parent.width
            text: VenueRooms.title(header.room) + ZVLanguage.retranslation
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 26
            color: header.accent

            // The glow: the title faintly in its colour on two rings
            // around it, beneath it.
            Repeater {
                model: 16
                delegate: Text {
                    required property int index
                    readonly property real angle: (index % 8) * Math.PI / 4 + (index < 8 ? 0 : Math.PI / 8)
                    readonly property real distance: index < 8 ? 2 : 4.5
                    z: -1
                    x: Math.cos(angle) * distance
                    y: Math.sin(angle) * distance
                    width: title.width
                    text: title.text
                    textFormat: Text.PlainText
                    horizontalAlignment: title.horizontalAlignment
                    wrapMode: title.wrapMode
                    font: title.font
                    color: Qt.rgba(header.accent.r, header.accent.g, header.accent.b, index < 8 ? 0.08 : 0.04)
                }
            }
        }
        ShadowedText {
            width: parent.width
            text: VenueRooms.blurb(header.room) + ZVLanguage.retranslation
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 13
            font.weight: Font.Medium
            color: Qt.rgba(1, 1, 1, 0.85)
        }
    }
}
