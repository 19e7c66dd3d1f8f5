import QtQuick
import QtQuick.Layouts

// The opening screen: the card room's name over the felt.
Item {
    id: screen

    // Felt: a lit centre fading into the dark room.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#0b0f0d" }
            GradientStop { position: 1.0; color: "#070908" }
        }
    }
    Rectangle {
        id: felt
        width: Math.min(parent.width * 0.92, 980)
        height: Math.min(parent.height * 0.78, 600)
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -10
        radius: height / 2
        color: "#5a3a1e"
        border.color: "#2e1c0c"
        border.width: 3
        Rectangle {
            anchors.fill: parent
            anchors.margins: 14
            radius: height / 2
            border.color: "#b08a46"
            border.width: 1
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#1f6a48" }
                GradientStop { position: 0.55; color: "#155238" }
                GradientStop { position: 1.0; color: "#0d3a27" }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 26
            radius: height / 2
            color: "transparent"
            border.color: "#3fd7b16a"
            border.width: 1
        }
    }

    ColumnLayout {
        anchors.centerIn: felt
        spacing: 18

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 420
            implicitHeight: 190
            Repeater {
                model: [
                    { rank: "10", suit: "♠" },
                    { rank: "J", suit: "♥" },
                    { rank: "Q", suit: "♣" },
                    { rank: "K", suit: "♦" },
                    { rank: "A", suit: "♠" }
                ]
                delegate: PlayingCard {
                    required property var modelData
                    required property int index
                    rank: modelData.rank
                    suit: modelData.suit
                    x: 154 + (index - 2) * 54
                    y: 14 + Math.abs(index - 2) * 7
                    rotation: (index - 2) * 9
                    transformOrigin: Item.Bottom
                }
            }
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Zanvik Cards"
            font.family: "Noto Serif"
            font.pixelSize: 54
            font.weight: Font.Black
            color: "#e9c670"
            style: Text.Raised
            styleColor: "#3a2608"
        }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 220
            implicitHeight: 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 0.5; color: "#d8b25c" }
                GradientStop { position: 1.0; color: "transparent" }
            }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: felt.width * 0.7
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Hold'em, Twenty-One, Big Two, Dou Dizhu, Shengji, Thirteen, Pineapple and Solitaire")
            font.family: "Noto Serif"
            font.pixelSize: 17
            color: "#efe6cf"
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("Play money only. No real-money gambling.")
        font.pixelSize: 13
        color: "#9a9484"
    }
}
