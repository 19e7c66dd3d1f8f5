import QtQuick
import QtQuick.Layouts

import ZanvikCards.Kit
import ZanvikCards.Table

// Reference page of the table look: backdrops, wood, chips, counting text,
// avatars, buttons, the equity gauge and the slide offset.
Item {
    id: gallery

    component Caption: Text {
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.pixelSize: 12
        font.italic: true
        color: Qt.rgba(theme.ivory.r, theme.ivory.g, theme.ivory.b, 0.75)
        horizontalAlignment: Text.AlignHCenter
    }

    component BackdropTile: Item {
        id: tile
        property alias menu: backdrop.menu
        property alias hall: backdrop.hall
        property alias glow: backdrop.glow
        property string caption
        property bool silk: false
        Layout.fillWidth: true
        Layout.preferredHeight: 150

        Item {
            id: frame
            anchors.fill: parent
            anchors.bottomMargin: 22
            Backdrop { id: backdrop; anchors.fill: parent; visible: !tile.silk }
            SilkBackdrop { anchors.fill: parent; visible: tile.silk }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: 2
                border.color: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.45)
                border.width: 1
            }
        }
        Caption {
            anchors.top: frame.bottom
            anchors.topMargin: 4
            width: parent.width
            text: tile.caption
        }
    }

    Backdrop { anchors.fill: parent; menu: true }

    // In a window smaller than the page's own size, the page scrolls.
    Flickable {
        id: view
        anchors.fill: parent
        contentWidth: Math.max(width, 1200)
        contentHeight: Math.max(height, 860)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
    }

    ColumnLayout {
        parent: view.contentItem
        x: 24
        y: 24
        width: view.contentWidth - 48
        height: view.contentHeight - 48
        spacing: 16

        GoldText {
            Layout.alignment: Qt.AlignHCenter
            text: "The Card Room"
            size: 34
            weight: Font.Black
            design: "serif"
        }

        // Backdrops with every combination of their flags.
        WoodPanel {
            Layout.fillWidth: true
            Layout.preferredHeight: 186
            cornerRadius: 18
            stroke: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.4)

            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 12
                BackdropTile { caption: "table" }
                BackdropTile { caption: "menu"; menu: true }
                BackdropTile { caption: "hall · glow"; hall: true; glow: true }
                BackdropTile { caption: "hall · menu"; hall: true; menu: true }
                BackdropTile { caption: "hall"; hall: true }
                BackdropTile { caption: "silk"; silk: true }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            // Chips one by one and stacks of several amounts.
            WoodGroupBox {
                Layout.fillWidth: true
                                title: "Chips"

                Column {
                    width: parent.width
                    spacing: 20
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 22
                        Repeater {
                            model: [1, 5, 25, 100, 500, 1000]
                            Column {
                                required property int modelData
                                spacing: 4
                                ChipView { value: modelData; size: 66; anchors.horizontalCenter: parent.horizontalCenter }
                                Caption { text: TableLook.formatAmount(modelData); anchors.horizontalCenter: parent.horizontalCenter }
                            }
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 22
                        Repeater {
                            model: [0, 3, 130, 785, 1234, 2650, 20000]
                            Item {
                                required property int modelData
                                width: stack.width
                                height: 118
                                ChipStack {
                                    id: stack
                                    anchors.bottom: parent.bottom
                                    amount: modelData
                                    size: 32
                                    showAmount: true
                                }
                            }
                        }
                    }
                }
            }

            // Avatars and the counting text.
            ColumnLayout {
                Layout.preferredWidth: 470
                spacing: 16

                WoodGroupBox {
                    Layout.fillWidth: true
                    title: "Players"
                    GridLayout {
                        columns: 6
                        rowSpacing: 8
                        columnSpacing: 14
                        Repeater {
                            model: [
                                { name: "Mara Quill" }, { name: "élodie ørsted" }, { name: "李 小龍" },
                                { name: "🦊 Fox Den" }, { name: "ßen" }, { name: "" },
                                { name: "Ada", bot: true }, { name: "Basil", bot: true }, { name: "Cleo", bot: true },
                                { name: "Dov", bot: true }, { name: "You", hue: 3 }, { name: "You", hue: 6 }
                            ]
                            Column {
                                required property var modelData
                                spacing: 3
                                NameAvatar {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    name: modelData.name
                                    bot: modelData.bot === true
                                    hueIndex: modelData.hue === undefined ? -1 : modelData.hue
                                    size: 50
                                }
                                Caption {
                                    // Long player names are cut short under their avatars.
                                    readonly property bool elisionAllowed: true
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 62
                                    elide: Text.ElideRight
                                    text: modelData.name === "" ? "(no name)" : modelData.name
                                }
                            }
                        }
                    }
                }

                WoodPanel {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64
                    cornerRadius: 14
                    stroke: Qt.rgba(1, 1, 1, 0.1)
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 12
                        GoldText { text: "Winner"; size: 18; weight: Font.Bold; design: "serif" }
                        CountingText {
                            id: counting
                            Layout.fillWidth: true
                            value: 18250
                            animate: true
                            font.family: "Noto Serif"
                            font.weight: Font.Black
                            font.pixelSize: 26
                            color: theme.gold
                        }
                        ChipStack { amount: counting.value; size: 22 }
                    }
                }
            }
        }

        // Buttons, the equity gauge and the slide offset.
        WoodPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            cornerRadius: 18
            stroke: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.4)

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 14

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 14
                    PrimaryButton { Layout.fillWidth: true; kind: PrimaryButton.Kind.Fold; text: "Fold" }
                    PrimaryButton { Layout.fillWidth: true; kind: PrimaryButton.Kind.Call; text: "Call 250" }
                    PrimaryButton { Layout.fillWidth: true; kind: PrimaryButton.Kind.Raise; text: "Raise to 800" }
                    PrimaryButton { Layout.fillWidth: true; kind: PrimaryButton.Kind.Gold; text: "Deal" }
                    PrimaryButton { Layout.fillWidth: true; kind: PrimaryButton.Kind.Quiet; text: "Sit Out" }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 14
                    PrimaryButton { Layout.fillWidth: true; kind: PrimaryButton.Kind.Fold; selected: true; text: "Check/Fold ✓" }
                    PrimaryButton { Layout.fillWidth: true; kind: PrimaryButton.Kind.Call; selected: true; text: "Call Any ✓" }
                    PrimaryButton { Layout.fillWidth: true; kind: PrimaryButton.Kind.Quiet; selected: true; text: "Auto Muck ✓" }
                    PrimaryButton { Layout.fillWidth: true; kind: PrimaryButton.Kind.Gold; down: true; text: "Pressed" }
                    PrimaryButton { Layout.fillWidth: true; kind: PrimaryButton.Kind.Quiet; down: true; text: "Pressed" }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 24

                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        rowSpacing: 8
                        columnSpacing: 10
                        Repeater {
                            model: [0.02, 0.3, 0.5, 0.51, 0.86]
                            Item {
                                required property real modelData
                                Layout.columnSpan: 2
                                Layout.fillWidth: true
                                implicitHeight: 16
                                Caption {
                                    id: pct
                                    width: 44
                                    anchors.verticalCenter: parent.verticalCenter
                                    horizontalAlignment: Text.AlignRight
                                    text: Math.round(modelData * 100) + "%"
                                }
                                EquityBar {
                                    anchors.left: pct.right
                                    anchors.leftMargin: 10
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    height: 8
                                    value: modelData
                                }
                            }
                        }
                    }

                    // The slide: a bet travelling from a seat to its place.
                    Item {
                        Layout.preferredWidth: 470
                        Layout.fillHeight: true
                        NameAvatar {
                            id: seat
                            anchors.left: parent.left
                            anchors.top: parent.top
                            name: "Mara Quill"
                            size: 44
                        }
                        Caption {
                            anchors.horizontalCenter: seat.horizontalCenter
                            anchors.top: seat.bottom
                            anchors.topMargin: 2
                            text: "slide"
                        }
                        Repeater {
                            model: [{ dx: -320, o: 0.2 }, { dx: -215, o: 0.4 }, { dx: -110, o: 0.65 }, { dx: 0, o: 1 }]
                            ChipStack {
                                required property var modelData
                                anchors.right: parent.right
                                anchors.rightMargin: 24
                                anchors.bottom: parent.bottom
                                amount: 1625
                                size: 30
                                opacity: modelData.o
                                transform: Slide { dx: modelData.dx; dy: modelData.dx * 0.12 }
                            }
                        }
                    }
                }
            }
        }
    }
}
