import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Shengji

// The banker's trump chooser over the dimmed table, when nobody declared and
// the person is the banker: the four suits (♣ ♦ ♥ ♠, the red ones in red)
// and "No trump suit". A screen reader meets it as a dialog named by its
// title; the keyboard goes to the first suit when it appears, and Tab goes
// round the five choices.
Item {
    id: chooser

    property QtObject model: null
    property bool shown: false

    readonly property color gold: Qt.rgba(0.97, 0.79, 0.34, 1)
    // What a screen reader says for a suit button (0 clubs … 3 spades).
    function suitName(suit) {
        switch (suit) {
        case 0: return qsTr("Clubs")
        case 1: return qsTr("Diamonds")
        case 2: return qsTr("Hearts")
        case 3: return qsTr("Spades")
        }
        return ""
    }

    visible: shown || opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }

    Accessible.role: Accessible.Dialog
    Accessible.name: title.text
    onShownChanged: if (shown) Qt.callLater(speak)
    function speak() {
        if (shown)
            ZVAnnouncer.announce(chooser, title.text)
    }
    // Gives the keyboard to the first suit, with its ring when a key brought it.
    function takeKeyboard(byKeyboard) {
        const first = suits.count > 0 ? suits.itemAt(0) : null
        if (!first)
            return false
        first.forceActiveFocus(byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
        return true
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)
    }
    // The table under the chooser takes no clicks.
    MouseArea {
        anchors.fill: parent
        enabled: chooser.shown
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    WoodPanel {
        id: card
        objectName: "trumpChooserCard"
        anchors.centerIn: parent
        width: Math.min(330, chooser.width - 40)
        height: content.implicitHeight + 40
        cornerRadius: 22
        stroke: Qt.rgba(chooser.gold.r, chooser.gold.g, chooser.gold.b, 0.4)
        scale: chooser.shown ? 1 : 0.94
        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        ColumnLayout {
            id: content
            x: 20
            y: 20
            width: card.width - 40
            spacing: 12

            Text {
                id: title
                objectName: "chooserTitle"
                Layout.fillWidth: true
                text: qsTr("Choose the trump suit")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 18
                color: "white"
            }
            Text {
                objectName: "chooserNote"
                Layout.fillWidth: true
                text: qsTr("Nobody declared. As banker you decide.")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Qt.rgba(1, 1, 1, 0.7)
            }
            Row {
                objectName: "suitButtons"
                Layout.alignment: Qt.AlignHCenter
                spacing: 10
                // Four 58-point buttons when they fit; smaller in a narrow window.
                readonly property real side: Math.min(58, (content.width - 3 * spacing) / 4)
                Repeater {
                    id: suits
                    model: chooser.model ? chooser.model.chooserSuits : []
                    delegate: PrimaryButton {
                        required property var modelData
                        objectName: "suitButton" + modelData.suit
                        width: parent.side
                        height: parent.side
                        implicitHeight: parent.side
                        leftPadding: 0
                        rightPadding: 0
                        topPadding: 0
                        bottomPadding: 0
                        kind: PrimaryButton.Kind.Quiet
                        text: modelData.symbol
                        Accessible.name: chooser.suitName(modelData.suit) || modelData.symbol
                        font.family: ""
                        font.pixelSize: 30
                        font.weight: Font.Normal
                        contentItem: Text {
                            text: modelData.symbol
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: 30
                            color: modelData.red ? Qt.rgba(0.8, 0.1, 0.14, 1) : "white"
                            Accessible.ignored: true
                        }
                        onClicked: chooser.model.chooseTrump(modelData.suit)
                    }
                }
            }
            PrimaryButton {
                objectName: "noTrumpButton"
                Layout.fillWidth: true
                Layout.minimumHeight: 38
                implicitHeight: 38
                kind: PrimaryButton.Kind.Quiet
                text: qsTr("No trump suit")
                onClicked: chooser.model.chooseTrump(-1)
            }
        }
    }
}
