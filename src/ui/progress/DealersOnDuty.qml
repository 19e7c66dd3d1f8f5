import QtQuick
import QtQuick.Window
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Progress

// The strip of dealers on duty: every dealer whose portraits are bundled, in
// a round wooden frame, today's dealer ringed in gold, a little larger and in
// full colour. With fewer than two such dealers the strip is absent and takes
// no room.
//   DealersOnDuty { d: 58 }
Item {
    id: root

    // The diameter of one portrait.
    property real d: 58

    readonly property var dealers: Dealers.available()
    readonly property var today: Dealers.ofTheDay()
    readonly property bool shown: dealers.length >= 2

    // A colour mixed towards the mean of its components, as the Desaturate
    // effect and the greyed pictures do it.
    function greyed(c, amount) {
        const mean = (c.r + c.g + c.b) / 3
        return Qt.rgba(c.r + (mean - c.r) * amount, c.g + (mean - c.g) * amount, c.b + (mean - c.b) * amount, c.a)
    }

    visible: shown
    implicitWidth: shown ? panel.implicitWidth : 0
    implicitHeight: shown ? panel.implicitHeight : 0

    Accessible.role: Accessible.StaticText
    Accessible.name: heading.text + ": " + root.dealers.map(dealer => dealer.name).join(", ")

    WoodPanel {
        id: panel
        visible: root.shown
        anchors.centerIn: parent
        cornerRadius: 16
        stroke: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.55)

        Column {
            x: 20
            y: 10
            spacing: 8

            Text {
                id: heading
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Dealers on duty today")
                font.family: "Noto Serif"
                font.weight: Font.Bold
                font.pixelSize: 11
                font.letterSpacing: 1.2
                font.capitalization: Font.AllUppercase
                color: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.9)
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 18

                Repeater {
                    model: root.shown ? root.dealers : []

                    Column {
                        id: entry
                        required property var modelData
                        readonly property bool onDuty: modelData.id === root.today.id && modelData.name === root.today.name
                        // Only today's dealer keeps its full colour; the others
                        // are greyed once, the wood by its colours and the
                        // portrait as it is decoded (no effect over the frame).
                        readonly property real desaturation: onDuty ? 0 : 0.45
                        spacing: 4

                        Item {
                            id: frame
                            objectName: "dealerFrame_" + entry.modelData.id
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: root.d
                            height: root.d
                            scale: entry.onDuty ? 1.12 : 1
                            opacity: entry.onDuty ? 1 : 0.7

                            // The portrait on the wood, cut to the circle and
                            // greyed, drawn once as one picture.
                            Image {
                                id: picture
                                readonly property string name: "Dealer_" + entry.modelData.id + "_calm"
                                readonly property real ratio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
                                readonly property int side: Math.round(root.d * ratio)
                                anchors.fill: parent
                                source: typeof drawnPictures === "undefined" || drawnPictures !== true || side <= 0 ? ""
                                      : "image://zvc/framed/" + side + "/" + side + "/" + side / 2 + "/"
                                        + (-0.125 * side) + "/" + (0.035 * side) + "/" + 1.25 * side + "/" + 1.25 * side + "/"
                                        + entry.desaturation + "/" + PictureIds.colour(theme.wood) + "," + PictureIds.colour(theme.woodDark)
                                        + "/" + name
                                sourceSize: Qt.size(side, side)
                                smooth: true
                                // Decoded off the main thread, like the other pictures.
                                asynchronous: true
                            }

                            // The ring: gold and 2.5 wide for today's dealer, faint otherwise.
                            SoftShape {
                                radius: width / 2
                                lineWidth: 2.5
                                colors: theme.goldGradient
                                visible: entry.onDuty
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: "transparent"
                                border.width: 1
                                border.color: Qt.rgba(1, 1, 1, 0.2)
                                visible: !entry.onDuty
                            }
                        }

                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: entry.modelData.name
                            textFormat: Text.PlainText
                            font.family: "Noto Serif"
                            font.weight: Font.Bold
                            font.pixelSize: 12
                            color: entry.onDuty ? theme.goldLight : Qt.rgba(1, 1, 1, 0.6)
                        }
                    }
                }
            }
        }
    }
}
