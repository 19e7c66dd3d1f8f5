import QtQuick
import Qt5Compat.GraphicalEffects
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

        // The shape that casts the shadows.
        Rectangle {
            id: body
            anchors.fill: parent
            radius: root.cornerRadius
            color: "black"
            visible: false
        }
        DropShadow {
            anchors.fill: body
            source: body
            color: Qt.rgba(root.glow.r, root.glow.g, root.glow.b, 0.28)
            radius: 18
            samples: 37
            verticalOffset: 10
            transparentBorder: true
        }
        DropShadow {
            anchors.fill: body
            source: body
            color: Qt.rgba(0, 0, 0, 0.6)
            radius: 10
            samples: 21
            verticalOffset: 8
            transparentBorder: true
        }

        // Picture, sign and sheen, cut to the rounded frame.
        Item {
            id: face
            anchors.fill: parent
            visible: false

            KitPicture {
                anchors.fill: parent
                name: root.picture
                clip: true
                mipmap: true
            }

            Column {
                id: sign
                objectName: "sign"
                width: root.signWidthShare * shop.width
                x: root.signCentreShare.x * shop.width - width / 2
                y: root.signCentreShare.y * shop.height - height / 2
                spacing: 0

                Item {
                    width: parent.width
                    height: chinese.height

                    Text {
                        id: chinese
                        objectName: "chineseSign"
                        width: parent.width
                        text: root.chineseSign
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        font.family: root.hall ? "Noto Serif CJK TC" : "Noto Serif CJK SC"
                        font.weight: Font.Black
                        font.pixelSize: Math.max(1, 0.058 * shop.width)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.max(1, font.pixelSize / 2)
                        maximumLineCount: 1
                        elide: Text.ElideNone
                        color: "white"
                        visible: false
                    }
                    LinearGradient {
                        id: chineseGold
                        anchors.fill: chinese
                        source: chinese
                        start: Qt.point(0, 0)
                        end: Qt.point(0, height)
                        gradient: Gradient {
                            GradientStop { position: 0; color: ZVPalette.goldLight }
                            GradientStop { position: 0.5; color: ZVPalette.gold }
                            GradientStop { position: 1; color: ZVPalette.goldDeep }
                        }
                        visible: false
                    }
                    DropShadow {
                        anchors.fill: chinese
                        source: chineseGold
                        color: Qt.rgba(0, 0, 0, 0.9)
                        radius: 2
                        samples: 5
                        verticalOffset: 1.5
                        transparentBorder: true
                    }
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

            LinearGradient {
                anchors.fill: parent
                start: Qt.point(0, 0)
                end: Qt.point(width, height)
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.08) }
                    GradientStop { position: 1 / 3; color: "transparent" }
                    GradientStop { position: 2 / 3; color: "transparent" }
                    GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.18) }
                }
            }
        }
        Rectangle {
            id: frameMask
            anchors.fill: parent
            radius: root.cornerRadius
            visible: false
        }
        OpacityMask {
            anchors.fill: parent
            source: face
            maskSource: frameMask
        }

        // The gold edge, inside the frame.
        GoldRing {
            anchors.fill: parent
            radius: root.cornerRadius
            lineWidth: 2
        }
    }
}
