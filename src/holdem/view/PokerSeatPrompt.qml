import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// The panel that asks the seated player to give their seat to a person who
// asked for it: the request, a note, "Keep Playing" and "Give Up the Seat".
// It grows from its centre and fades in while `shown`, and takes the
// keyboard focus on "Keep Playing" as it comes.
Item {
    id: prompt

    property string text: ""
    property bool shown: text !== ""
    signal answered(bool accept)

    onShownChanged: if (shown) keep.forceActiveFocus()

    visible: opacity > 0
    opacity: shown ? 1 : 0
    scale: shown ? 1 : 0.00001
    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

    // Taps on the table below do not go through while it is up.
    MouseArea {
        anchors.fill: parent
        enabled: prompt.shown
    }

    WoodPanel {
        id: card
        anchors.centerIn: parent
        width: Math.min(360, prompt.width - 48)
        cornerRadius: 16
        stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.5)
        implicitHeight: column.implicitHeight + 40

        ColumnLayout {
            id: column
            x: 20
            y: 20
            width: card.width - 40
            spacing: 14
            Text {
                objectName: "seatPromptTitle"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: prompt.text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.weight: Font.DemiBold
                font.pixelSize: 20
                color: "white"
            }
            Text {
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("If you give it up you keep watching, and you can ask for a seat again.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                color: Qt.rgba(1, 1, 1, 0.75)
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                PrimaryButton {
                    id: keep
                    objectName: "keepSeatButton"
                    Accessible.name: text
                    Accessible.ignored: !visible
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: 44
                    kind: PrimaryButton.Kind.Quiet
                    text: qsTr("Keep Playing")
                    onClicked: prompt.answered(false)
                    PokerFocusRing {}
                }
                PrimaryButton {
                    objectName: "giveSeatButton"
                    Accessible.name: text
                    Accessible.ignored: !visible
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: 44
                    kind: PrimaryButton.Kind.Gold
                    text: qsTr("Give Up the Seat")
                    onClicked: prompt.answered(true)
                    PokerFocusRing {}
                }
            }
        }
    }
}
