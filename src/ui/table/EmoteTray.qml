import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Table

// The picker of emotes at the bottom of the poker table: a row of the
// picture emotes, a grid of the phrases in three columns and, when a tip
// amount is given, the button that tips the dealer (enabled by `canTip`).
// Picking sends `picked` with the emote's code; the tip button sends
// `tipped`. The screen places the tray and closes it. Tab reaches every
// button of an open tray and Space or Return presses it; a closed tray shows
// nothing to a screen reader.
Item {
    id: tray

    property int tipAmount: 0
    property bool canTip: false

    signal picked(int code)
    signal tipped()

    // The first emote takes the keyboard focus.
    function focusFirst() {
        for (let i = 0; i < pictureRow.children.length; ++i) {
            const button = pictureRow.children[i]
            if (button.activeFocusOnTab) {
                button.forceActiveFocus()
                return
            }
        }
    }
    // Whether a button of the tray has the keyboard focus.
    function holdsFocus() {
        for (let it = tray.Window.activeFocusItem; it; it = it.parent) {
            if (it === tray)
                return true
        }
        return false
    }

    // The ring round the button with the keyboard focus.
    component FocusRing: Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        z: 10
        visible: parent.activeFocus
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: ZVPalette.goldLight
    }

    readonly property var emotes: ZVLanguage.code ? TableEffectsLayout.emotes() : []
    readonly property var pictures: emotes.filter(e => !e.phrase)
    readonly property var phrases: emotes.filter(e => e.phrase)

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 24

    // Shadow, black backing and the wood panel.
    SoftShape {
        radius: 18
        blur: 14
        verticalOffset: 6
        color: Qt.rgba(0, 0, 0, 0.5)
    }
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: Qt.rgba(0, 0, 0, 0.55)
    }
    WoodPanel {
        anchors.fill: parent
        cornerRadius: 18
        stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.4)
    }

    Column {
        id: column
        x: 12
        y: 12
        width: tray.width - 24
        spacing: 10

        Row {
            id: pictureRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Repeater {
                model: tray.pictures
                Item {
                    id: picture
                    required property var modelData
                    // 38 points or the picture's width, less when eight do not fit the tray.
                    width: Math.min(Math.max(38, glyph.implicitWidth), (column.width - 7 * 6) / 8)
                    height: 44
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Send %1").arg(modelData.text)
                    Accessible.ignored: !visible
                    Accessible.onPressAction: tray.picked(modelData.code)
                    Keys.onSpacePressed: tray.picked(modelData.code)
                    Keys.onReturnPressed: tray.picked(modelData.code)
                    Keys.onEnterPressed: tray.picked(modelData.code)
                    FocusRing { radius: 8 }
                    Text {
                        id: glyph
                        anchors.centerIn: parent
                        text: picture.modelData.text
                        textFormat: Text.PlainText
                        font.pixelSize: 30
                        opacity: pictureArea.pressed ? 0.6 : 1
                    }
                    MouseArea {
                        id: pictureArea
                        anchors.fill: parent
                        onClicked: tray.picked(picture.modelData.code)
                    }
                }
            }
        }

        Grid {
            id: grid
            width: parent.width
            columns: 3
            columnSpacing: 6
            rowSpacing: 6
            readonly property real cellWidth: Math.max(10, (width - 2 * columnSpacing) / 3)
            Repeater {
                model: tray.phrases
                Item {
                    id: phrase
                    required property var modelData
                    width: grid.cellWidth
                    height: 32
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.text
                    Accessible.ignored: !visible
                    Accessible.onPressAction: tray.picked(modelData.code)
                    Keys.onSpacePressed: tray.picked(modelData.code)
                    Keys.onReturnPressed: tray.picked(modelData.code)
                    Keys.onEnterPressed: tray.picked(modelData.code)
                    FocusRing {}
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: Qt.rgba(1, 1, 1, phraseArea.pressed ? 0.2 : 0.12)
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.12)
                    }
                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 6
                        anchors.rightMargin: 6
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: phrase.modelData.text
                        textFormat: Text.PlainText
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.floor(13 * 0.8)
                        font.family: "Noto Serif"
                        font.bold: true
                        font.pixelSize: 13
                        color: "white"
                    }
                    MouseArea {
                        id: phraseArea
                        anchors.fill: parent
                        onClicked: tray.picked(phrase.modelData.code)
                    }
                }
            }
        }

        Item {
            id: tip
            visible: tray.tipAmount > 0
            width: parent.width
            height: 34
            enabled: tray.canTip
            readonly property color ink: tray.canTip ? Qt.rgba(0.22, 0.14, 0.02, 1) : Qt.rgba(1, 1, 1, 0.4)
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: tipLabel.text
            Accessible.ignored: !visible
            Accessible.onPressAction: if (tray.canTip) tray.tipped()
            Keys.onSpacePressed: if (tray.canTip) tray.tipped()
            Keys.onReturnPressed: if (tray.canTip) tray.tipped()
            Keys.onEnterPressed: if (tray.canTip) tray.tipped()
            FocusRing {}
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.08)
                gradient: tray.canTip ? goldFill : null
                Gradient {
                    id: goldFill
                    GradientStop { position: 0; color: ZVPalette.goldGradient[0] }
                    GradientStop { position: 0.5; color: ZVPalette.goldGradient[Math.floor(ZVPalette.goldGradient.length / 2)] }
                    GradientStop { position: 1; color: ZVPalette.goldGradient[ZVPalette.goldGradient.length - 1] }
                }
            }
            Row {
                anchors.centerIn: parent
                spacing: 6
                KitSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    name: "gift.fill"
                    color: tip.ink
                }
                Text {
                    id: tipLabel
                    anchors.verticalCenter: parent.verticalCenter
                    text: tray.canTip ? qsTr("Tip the dealer · %1").arg(Number(tray.tipAmount).toLocaleString(Qt.locale(), "f", 0))
                                      : qsTr("Tip the dealer between hands")
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Black
                    font.pixelSize: 13
                    color: tip.ink
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: tray.tipped()
            }
        }
    }
}
