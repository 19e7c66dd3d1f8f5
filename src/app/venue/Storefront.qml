import QtQuick
import QtQuick.Shapes
import ZanvikCards.Kit
import ZanvikCards.Venue

// The shop front of one room: its picture with the two-line sign on the
// empty board, a soft sheen, a gold edge and the room's glow beneath.
// Decoration only: no actions, no stores, no state.
//   Storefront { room: "cardRoom"; width: 340 }
// Takes the width it is given and the height that keeps 1.55 : 1; a smaller
// height given from outside fits the shop inside, centred.
Item {
    id: root

    property string room: "cardRoom"

    readonly property bool hall: room === "westernHall"
    // The shop's own size inside the space.
    readonly property real shopWidth: height > 0 ? Math.min(width, height * 1.55) : width
    readonly property real shopHeight: shopWidth / 1.55
    // What differs between the rooms; the sign texts stand as they are in
    // every language.
    readonly property string picture: hall ? "StoreMacau" : "StoreCardRoom"
    readonly property string chineseSign: hall ? "西洋牌館" : "棋牌室"
    readonly property string englishSign: hall ? "VADEDOD ORED IREZE" : "ZANVIK CARDS"
    readonly property real signWidthShare: hall ? 0.2 : 0.22
    readonly property point signCentreShare: hall ? Qt.point(0.5, 0.425) : Qt.point(0.575, 0.43)
    readonly property color glow: hall ? Qt.rgba(0.42, 0.9, 0.74, 1) : Qt.rgba(0.95, 0.72, 0.3, 1)

    readonly property real cornerRadius: 14

    implicitWidth: 340
    implicitHeight: width > 0 ? width / 1.55 : 340 / 1.55

    Item {
        id: shop
        objectName: "shop"
        anchors.centerIn: parent
        width: root.shopWidth
        height: root.shopHeight

        // The shadows the shop casts (drawn once as pictures), and the
        // dark shape under the picture's edge.
        SoftShape {
            radius: root.cornerRadius
            blur: 18
            verticalOffset: 10
            color: Qt.rgba(root.glow.r, root.glow.g, root.glow.b, 0.28)
        }
        SoftShape {
            radius: root.cornerRadius
            blur: 10
            verticalOffset: 8
            color: Qt.rgba(0, 0, 0, 0.6)
        }
        Rectangle {
            anchors.fill: parent
            radius: root.cornerRadius
            color: "black"
        }

        // Picture, sign and sheen inside the rounded frame.
        Item {
            id: face
            anchors.fill: parent

            KitPicture {
                anchors.fill: parent
                name: root.picture
                radius: root.cornerRadius
            }

            Column {
                id: sign
                objectName: "sign"
                width: root.signWidthShare * shop.width
                x: root.signCentreShare.x * shop.width - width / 2
                y: root.signCentreShare.y * shop.height - height / 2
                spacing: 0

                GoldLettering {
                    id: chinese
                    objectName: "chineseSign"
                    width: parent.width
                    height: implicitHeight
                    text: root.chineseSign
                    horizontalAlignment: Text.AlignHCenter
                    font.family: root.hall ? ZVLanguage.hanSerifTraditional : ZVLanguage.hanSerifSimplified
                    font.weight: Font.Black
                    font.pixelSize: Math.max(1, 0.058 * shop.width)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, font.pixelSize / 2)
                    maximumLineCount: 1
                    elide: Text.ElideNone
                    colors: [ZVPalette.goldLight, ZVPalette.gold, ZVPalette.goldDeep]
                    shadowColor: Qt.rgba(0, 0, 0, 0.8)
                    shadowOffset: 1.5
                }

                Text {
                    id: english
                    objectName: "englishSign"
                    width: parent.width
                    text: root.englishSign
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    font.family: "Noto Serif"
                    font.weight: Font.Bold
                    font.pixelSize: Math.max(1, 0.017 * shop.width)
                    font.letterSpacing: 1.5
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, font.pixelSize / 2)
                    maximumLineCount: 1
                    color: Qt.rgba(ZVPalette.goldLight.r, ZVPalette.goldLight.g, ZVPalette.goldLight.b, 0.85)
                }
            }

            // The sheen: light from the top left corner, dark to the bottom
            // right, across the rounded frame.
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: "transparent"
                    fillGradient: LinearGradient {
                        x1: 0; y1: 0
                        x2: face.width; y2: face.height
                        GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.08) }
                        GradientStop { position: 1 / 3; color: "transparent" }
                        GradientStop { position: 2 / 3; color: "transparent" }
                        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.18) }
                    }
                    readonly property real r: root.cornerRadius
                    startX: r; startY: 0
                    PathLine { x: face.width - root.cornerRadius; y: 0 }
                    PathArc { x: face.width; y: root.cornerRadius; radiusX: root.cornerRadius; radiusY: root.cornerRadius }
                    PathLine { x: face.width; y: face.height - root.cornerRadius }
                    PathArc { x: face.width - root.cornerRadius; y: face.height; radiusX: root.cornerRadius; radiusY: root.cornerRadius }
                    PathLine { x: root.cornerRadius; y: face.height }
                    PathArc { x: 0; y: face.height - root.cornerRadius; radiusX: root.cornerRadius; radiusY: root.cornerRadius }
                    PathLine { x: 0; y: root.cornerRadius }
                    PathArc { x: root.cornerRadius; y: 0; radiusX: root.cornerRadius; radiusY: root.cornerRadius }
                }
            }
        }

        // The gold edge, inside the frame.
        GoldRing {
            anchors.fill: parent
            radius: root.cornerRadius
            lineWidth: 2
        }
    }
}
