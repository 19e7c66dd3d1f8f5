import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table

// A game tile with its watch button, as one grid cell: the game's symbol in
// a gold ring, its title (with a pill beside it: the second part of a poker
// title or a card game's Chinese name), an optional caption pill, the
// description, and the gold play disc, on a wood panel that is one big
// button. The eye sits on top, just left of the play disc, and only watches.
//   GameTile { symbol: "crown.fill"; title: …; blurb: …; onPlayRequested: …; onWatchRequested: … }
Item {
    id: tile

    property string symbol: ""
    property string title: ""
    // Shown beside the title when not empty.
    property string pill: ""
    // Shown under the title when not empty.
    property string caption: ""
    property string blurb: ""
    // The title's size and whether the pill stands beside the title or under
    // it: the room sets both for all its tiles alike.
    property real titleSize: 16
    property bool pillBeside: true
    // Whether the game can be played / watched now.
    property bool playLive: true
    property bool watchLive: true

    readonly property alias playButton: playButton
    readonly property alias watchButton: watchButton

    signal playRequested()
    signal watchRequested()

    implicitWidth: 300
    implicitHeight: playButton.implicitHeight

    PressStyle {
        id: playButton
        objectName: "playButton"
        anchors.fill: parent
        live: tile.playLive
        Accessible.name: tile.title
        onClicked: tile.playRequested()

        contentItem: Item {
            implicitWidth: 300
            implicitHeight: Math.max(84, textBlock.implicitHeight + 28, 48 + 28)

            WoodPanel {
                anchors.fill: parent
                cornerRadius: 16
                stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.25)
            }

            // The game icon.
            Item {
                id: icon
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(ZVPalette.goldLight.r, ZVPalette.goldLight.g, ZVPalette.goldLight.b, 0.25) }
                        GradientStop { position: 1; color: Qt.rgba(ZVPalette.goldDeep.r, ZVPalette.goldDeep.g, ZVPalette.goldDeep.b, 0.15) }
                    }
                    border.width: 1.2
                    border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.6)
                }
                GoldSymbol {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    name: tile.symbol
                }
            }

            Column {
                id: textBlock
                x: icon.x + icon.width + 14
                anchors.verticalCenter: parent.verticalCenter
                // 40 points kept free on the right for the eye.
                width: Math.max(10, parent.width - x - 40 - 14 - 30 - 14)
                spacing: 3

                // The title with its pill beside it or under it. A title too
                // long for its line even at the room's size wraps rather than
                // being cut.
                Item {
                    id: titleLine
                    readonly property bool hasPill: tile.pill !== ""
                    readonly property bool pillBeside: !hasPill || tile.pillBeside
                    readonly property real titleRoom: width - (hasPill && pillBeside ? titlePill.implicitWidth + 8 : 0)
                    width: parent.width
                    implicitHeight: pillBeside ? Math.max(titleText.height, hasPill ? titlePill.implicitHeight : 0)
                                               : titleText.height + 3 + titlePill.implicitHeight

                    TextMetrics {
                        id: titleMetrics
                        font: titleText.font
                        text: tile.title
                    }
                    Text {
                        id: titleText
                        objectName: "tileTitle"
                        y: titleLine.pillBeside ? (titleLine.implicitHeight - height) / 2 : 0
                        width: Math.min(Math.ceil(titleMetrics.advanceWidth) + 1, Math.max(10, titleLine.titleRoom))
                        height: implicitHeight
                        text: tile.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: "Noto Serif"
                        font.weight: Font.Black
                        font.pixelSize: tile.titleSize
                        color: "white"
                    }
                    TagPill {
                        id: titlePill
                        objectName: "titlePill"
                        visible: titleLine.hasPill
                        text: tile.pill
                        x: titleLine.pillBeside ? titleText.width + 8 : 0
                        y: titleLine.pillBeside ? (titleLine.implicitHeight - height) / 2 : titleText.height + 3
                    }
                }
                TagPill {
                    objectName: "captionPill"
                    visible: tile.caption !== ""
                    text: tile.caption
                }
                Text {
                    width: parent.width
                    text: tile.blurb
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: Qt.rgba(1, 1, 1, 0.65)
                }
            }

            // The play disc.
            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                radius: 15
                gradient: Gradient {
                    GradientStop { position: 0.0; color: ZVPalette.goldLight }
                    GradientStop { position: 0.5; color: ZVPalette.gold }
                    GradientStop { position: 1.0; color: ZVPalette.goldDeep }
                }
                KitSymbol {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 1
                    width: 13
                    height: 13
                    name: "play.fill"
                    color: Qt.rgba(0.22, 0.14, 0.02, 1)
                }
            }
        }
    }

    WatchButton {
        id: watchButton
        objectName: "watchButton"
        anchors.right: parent.right
        anchors.rightMargin: 58
        anchors.verticalCenter: parent.verticalCenter
        live: tile.watchLive
        onClicked: tile.watchRequested()
    }
    // A dimmed eye still keeps its presses from the tile below it.
    MouseArea {
        anchors.fill: watchButton
        enabled: !tile.watchLive
        acceptedButtons: Qt.AllButtons
    }
}
