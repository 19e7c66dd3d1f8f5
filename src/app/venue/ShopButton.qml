import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Venue

// One door of the entrance: the room's shop front, turned towards the middle
// of the concourse, over a caption with the room's icon, name and
// description. Pointing at it lights the shop up and brings the door a
// little closer; a click (`clicked`) enters the room.
//   ShopButton { room: "westernHall"; width: 420; tilt: -9; extra: casino.chips }
AbstractButton {
    id: root

    property string room: "cardRoom"
    // Degrees about the vertical axis; above 0 the turn is anchored at the
    // trailing edge, otherwise at the leading edge.
    property real tilt: 0
    // A figure on the caption (the chips at the poker hall); null for none.
    property var extra: null
    // The most height the shop front may take (it then fits inside, centred,
    // narrower than the caption); below 0 it takes its full height.
    property real shopHeightLimit: -1
    readonly property real captionHeight: caption.implicitHeight
    // Whether the pointer is over the door.
    readonly property bool hover: hovered

    readonly property bool hasExtra: extra !== null && extra !== undefined
    readonly property string title: VenueRooms.title(room) + ZVLanguage.retranslation
    readonly property string blurb: VenueRooms.blurb(room) + ZVLanguage.retranslation
    readonly property color accent: VenueRooms.accent(room)
    readonly property string symbol: room === "westernHall" ? "suit.spade.fill" : "rectangle.on.rectangle.angled"

    // What hovering changes (each change eases out over 0.18 s).
    readonly property real hoverScale: hover ? 1.025 : 1
    readonly property real hoverBrightness: hover ? 0.08 : 0
    // Room left around the shop for its glow and shadow inside the lit layer.
    readonly property real shadowRoom: 36
    // The turn, seen with perspective 0.7 from in front of the anchored edge.
    function tiltMatrix(w, h) {
        const a = tilt * Math.PI / 180
        const d = Math.max(w, h, 1) / 0.7
        const ox = tilt > 0 ? w : 0
        const oy = h / 2
        const c = Math.cos(a)
        const s = Math.sin(a) / d
        // T(origin) · P · Ry · T(−origin), depth flattened.
        return Qt.matrix4x4(c + s * ox, 0, 0, ox - ox * (c + s * ox),
                            s * oy, 1, 0, -s * oy * ox,
                            0, 0, 0, 0,
                            s, 0, 0, 1 - s * ox)
    }

    hoverEnabled: true
    padding: 0
    focusPolicy: Qt.StrongFocus
    implicitWidth: 340
    implicitHeight: door.implicitHeight
    background: null

    Accessible.name: title
    Accessible.description: blurb

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: Item {
        id: door
        implicitWidth: root.width
        implicitHeight: column.implicitHeight
        transformOrigin: Item.Center
        scale: root.hoverScale * (root.pressed ? 0.97 : 1)
        opacity: root.pressed ? 0.85 : 1

        Behavior on scale {
            NumberAnimation { duration: root.pressed ? 120 : 180; easing.type: Easing.OutQuad }
        }
        Behavior on opacity {
            NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
        }

        Column {
            id: column
            width: parent.width
            spacing: 16

            Item {
                id: shopSlot
                objectName: "shopSlot"
                width: parent.width
                height: root.shopHeightLimit >= 0 ? Math.min(width / 1.55, root.shopHeightLimit) : width / 1.55
                transform: Matrix4x4 { matrix: root.tiltMatrix(shopSlot.width, shopSlot.height) }

                Item {
                    id: lit
                    x: -root.shadowRoom
                    y: -root.shadowRoom
                    width: parent.width + 2 * root.shadowRoom
                    height: parent.height + 2 * root.shadowRoom
                    property real brightness: root.hoverBrightness
                    Behavior on brightness {
                        NumberAnimation { duration: 180; easing.type: Easing.OutQuad }
                    }

                    Storefront {
                        id: storefront
                        x: root.shadowRoom
                        y: root.shadowRoom
                        width: shopSlot.width
                        height: shopSlot.height
                        room: root.room
                    }
                    // Lit: a veil of light over the shop (each colour raised
                    // by about the brightness).
                    Rectangle {
                        objectName: "shopLight"
                        x: root.shadowRoom + (storefront.width - storefront.shopWidth) / 2
                        y: root.shadowRoom + (storefront.height - storefront.shopHeight) / 2
                        width: storefront.shopWidth
                        height: storefront.shopHeight
                        radius: storefront.cornerRadius
                        color: "white"
                        opacity: lit.brightness
                        visible: opacity > 0
                    }
                }
            }

            Item {
                id: caption
                objectName: "doorCaption"
                width: parent.width
                implicitHeight: captionRow.implicitHeight

                // Where the keyboard is.
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -4
                    radius: 10
                    color: "transparent"
                    border.width: 1.5
                    border.color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.7)
                    visible: root.visualFocus
                }

                RowLayout {
                    id: captionRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    spacing: 10

                    Rectangle {
                        Layout.alignment: Qt.AlignVCenter
                        implicitWidth: 32
                        implicitHeight: 32
                        radius: 16
                        color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.14)
                        border.width: 1
                        border.color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.5)

                        KitIcon {
                            anchors.centerIn: parent
                            width: 15
                            height: 15
                            name: root.symbol
                            color: root.accent
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 1

                        Text {
                            objectName: "doorTitle"
                            Layout.fillWidth: true
                            text: root.title
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.family: "Noto Serif"
                            font.pixelSize: 16
                            font.weight: Font.ExtraBold
                            color: ZVPalette.cream
                        }
                        Text {
                            objectName: "doorBlurb"
                            Layout.fillWidth: true
                            text: root.blurb
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignLeft
                            font.family: "Noto Serif"
                            font.pixelSize: 12
                            font.weight: Font.Medium
                            lineHeight: 1.05
                            color: Qt.rgba(ZVPalette.cream.r, ZVPalette.cream.g, ZVPalette.cream.b, 0.7)
                        }
                    }

                    Rectangle {
                        objectName: "doorFigure"
                        visible: root.hasExtra
                        Layout.alignment: Qt.AlignVCenter
                        implicitWidth: figure.implicitWidth + 16
                        implicitHeight: figure.implicitHeight + 6
                        radius: height / 2
                        color: Qt.rgba(0, 0, 0, 0.4)
                        border.width: 1
                        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.4)

                        Text {
                            id: figure
                            objectName: "doorFigureText"
                            anchors.centerIn: parent
                            text: root.hasExtra ? qsTr("%1").arg(TableLook.formatAmount(root.extra)) : ""
                            textFormat: Text.PlainText
                            font.family: "Noto Serif"
                            font.pixelSize: 11
                            font.weight: Font.ExtraBold
                            color: ZVPalette.goldLight
                        }
                    }

                    KitIcon {
                        Layout.alignment: Qt.AlignVCenter
                        implicitWidth: 22
                        implicitHeight: 22
                        name: "chevron.right.circle.fill"
                        color: root.accent
                    }
                }
            }
        }
    }
}
