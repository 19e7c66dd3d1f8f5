import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// The poker screen's top bar: back, the title plaque (the game information),
// reactions while the viewer has a seat, sound, help and the hand history.
// In clean mode (a watched table being recorded) only the plaque and the
// reactions stay visible. Tab reaches every button, the plaque and the
// reactions included, left to right; Space or Return presses the one with
// the focus.
Item {
    id: bar

    property QtObject model: null
    property bool emotesOpen: false

    signal backRequested()
    signal infoRequested()
    signal emotesToggled()
    signal helpRequested()
    signal historyRequested()

    readonly property real chromeOpacity: model && model.isClean ? 0 : 1
    // The reactions button, where the focus goes back when the tray closes.
    readonly property alias reactionsItem: reactions

    implicitHeight: row.implicitHeight + 16

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 10

        ZVRoundButton {
            objectName: "backButton"
            icon: "chevron.left"
            glyph: "\u2039"
            iconSize: 15
            label: qsTr("Menu")
            opacity: bar.chromeOpacity
            enabled: opacity > 0
            Accessible.ignored: !enabled
            onClicked: bar.backRequested()
        }
        Item { Layout.fillWidth: true }

        // The title plaque: as wide as its lines at their full size, within
        // the room the buttons leave. Where that is too little the mode
        // line shrinks a little and the blinds line wraps; neither gets
        // smaller than the table's smallest captions.
        Item {
            id: plaque
            objectName: "titlePlaque"
            readonly property real inset: 16
            readonly property real symbolRoom: 4 + 10
            readonly property real widest: Math.max(titleMetrics.advanceWidth, modeMetrics.advanceWidth + symbolRoom,
                                                    blindsMetrics.advanceWidth)
            Layout.maximumWidth: Math.max(120, bar.width - 2 * 14 - 5 * 46 - 20)
            implicitWidth: Math.ceil(widest) + 2 * inset + 2
            implicitHeight: plaqueColumn.implicitHeight + 10
            Layout.preferredWidth: implicitWidth
            Layout.preferredHeight: implicitHeight
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Game info: prizes, blinds and chip counts")
            Accessible.onPressAction: bar.infoRequested()
            Keys.onSpacePressed: bar.infoRequested()
            Keys.onReturnPressed: bar.infoRequested()
            Keys.onEnterPressed: bar.infoRequested()

            TextMetrics {
                id: titleMetrics
                font: titleText.font
                text: titleText.text
            }
            TextMetrics {
                id: modeMetrics
                font.family: "Noto Serif"
                font.weight: Font.Bold
                font.pixelSize: 12
                text: modeText.text
            }
            TextMetrics {
                id: blindsMetrics
                font.family: "Noto Serif"
                font.weight: Font.Medium
                font.pixelSize: 11
                text: blindsText.text
            }

            WoodPanel {
                anchors.fill: parent
                cornerRadius: 20
                stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.22)
            }
            Column {
                id: plaqueColumn
                anchors.centerIn: parent
                width: plaque.width - 2 * plaque.inset
                Text {
                    id: titleText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: bar.model ? bar.model.plaqueTitle : ""
                    textFormat: Text.PlainText
                    font.family: ZVLanguage.hanSerif
                    font.weight: Font.Black
                    font.pixelSize: 16
                    color: ZVPalette.goldLight
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 4
                    Text {
                        id: modeText
                        objectName: "modeLine"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(Math.ceil(modeMetrics.advanceWidth) + 1, plaqueColumn.width - plaque.symbolRoom)
                        text: bar.model ? bar.model.modeLine : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: "Noto Serif"
                        font.weight: Font.Bold
                        font.pixelSize: 12
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        color: "white"
                    }
                    KitSymbol {
                        objectName: "infoSymbol"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        name: "info.circle"
                        color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.8)
                    }
                }
                Text {
                    id: blindsText
                    objectName: "blindsLine"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: bar.model ? bar.model.blindsLine : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: "Noto Serif"
                    font.weight: Font.Medium
                    font.pixelSize: 11
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
            }
            PokerFocusRing { radius: 20 + gap }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: bar.infoRequested()
            }
        }

        Item { Layout.fillWidth: true }
        Item {
            id: reactions
            objectName: "reactionsButton"
            visible: bar.model !== null && bar.model.seated
            implicitWidth: 36
            implicitHeight: 36
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Reactions")
            Accessible.ignored: !visible
            Accessible.onPressAction: bar.emotesToggled()
            Keys.onSpacePressed: bar.emotesToggled()
            Keys.onReturnPressed: bar.emotesToggled()
            Keys.onEnterPressed: bar.emotesToggled()
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: bar.emotesOpen ? Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.35)
                                      : Qt.rgba(1, 1, 1, 0.1)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.12)
            }
            KitSymbol {
                objectName: "reactionsSymbol"
                anchors.centerIn: parent
                width: 15
                height: 15
                name: bar.emotesOpen ? "xmark" : "face.smiling"
                color: "white"
            }
            PokerFocusRing {}
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: bar.emotesToggled()
            }
        }
        AudioMenu {
            objectName: "audioMenu"
            size: 36
            opacity: bar.chromeOpacity
            enabled: opacity > 0
            Accessible.ignored: !enabled
        }
        ZVRoundButton {
            objectName: "helpButton"
            icon: "questionmark"
            glyph: "?"
            iconSize: 14
            label: qsTr("How to play")
            opacity: bar.chromeOpacity
            enabled: opacity > 0
            Accessible.ignored: !enabled
            onClicked: bar.helpRequested()
        }
        ZVRoundButton {
            objectName: "historyButton"
            icon: "list.bullet"
            glyph: "\u2261"
            iconSize: 14
            label: qsTr("Hand history")
            opacity: bar.chromeOpacity
            enabled: opacity > 0
            Accessible.ignored: !enabled
            onClicked: bar.historyRequested()
        }
    }
}
