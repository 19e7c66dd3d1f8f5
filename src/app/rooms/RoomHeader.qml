import QtQuick
import Qt5Compat.GraphicalEffects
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
            text: VenueRooms.title(header.room)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: "Noto Serif"
            font.weight: Font.Black
            font.pixelSize: 26
            color: header.accent
            layer.enabled: true
            layer.effect: Glow {
                color: Qt.rgba(header.accent.r, header.accent.g, header.accent.b, 0.5)
                radius: 8
                samples: 17
                transparentBorder: true
            }
        }
        Text {
            width: parent.width
            text: VenueRooms.blurb(header.room)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 13
            font.weight: Font.Medium
            color: Qt.rgba(1, 1, 1, 0.85)
            layer.enabled: true
            layer.effect: DropShadow {
                color: Qt.rgba(0, 0, 0, 0.9)
                radius: 3
                samples: 7
                verticalOffset: 1
                transparentBorder: true
            }
        }
    }
}
