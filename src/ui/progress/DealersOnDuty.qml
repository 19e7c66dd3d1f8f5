import QtQuick
import Qt5Compat.GraphicalEffects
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

                            Item {
                                id: picture
                                anchors.fill: parent
                                visible: false

                                Rectangle {
                                    anchors.fill: parent
                                    gradient: Gradient {
                                        GradientStop { position: 0; color: root.greyed(theme.wood, entry.desaturation) }
                                        GradientStop { position: 1; color: root.greyed(theme.woodDark, entry.desaturation) }
                                    }
                                }
                                Image {
                                    readonly property string name: "Dealer_" + entry.modelData.id + "_calm"
                                    width: 1.25 * root.d
                                    height: 1.25 * root.d
                                    x: (root.d - width) / 2
                                    y: (root.d - height) / 2 + 0.16 * root.d
                                    source: images.greyedSource(name, entry.desaturation)
                                    sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
                                    fillMode: Image.PreserveAspectFit
                                    smooth: true
                                    mipmap: true
                                    // Decoded off the main thread, like the other pictures.
                                    asynchronous: true
                                }
                            }
                            Rectangle {
                                id: circle
                                anchors.fill: parent
                                radius: width / 2
                                visible: false
                            }
                            OpacityMask {
                                anchors.fill: parent
                                source: picture
                                maskSource: circle
                            }

                            // The ring: gold and 2.5 wide for today's dealer, faint otherwise.
                            Item {
                                id: goldRing
                                anchors.fill: parent
                                visible: false
                                Rectangle {
                                    anchors.fill: parent
                                    radius: width / 2
                                    gradient: Gradient {
                                        GradientStop { position: 0; color: theme.goldGradient[0] }
                                        GradientStop { position: 0.5; color: theme.goldGradient[1] }
                                        GradientStop { position: 1; color: theme.goldGradient[2] }
                                    }
                                }
                            }
                            Rectangle {
                                id: ringShape
                                anchors.fill: parent
                                radius: width / 2
                                color: "transparent"
                                border.width: 2.5
                                border.color: "black"
                                visible: false
                            }
                            OpacityMask {
                                anchors.fill: parent
                                source: goldRing
                                maskSource: ringShape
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
