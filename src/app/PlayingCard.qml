import QtQuick

// A face-up card for the title screen's fan.
Rectangle {
    id: card
    property string rank: "A"
    property string suit: "♠"
    property bool red: suit === "♥" || suit === "♦"
    readonly property color ink: red ? "#b3202a" : "#1b1b1f"

    width: 112
    height: 160
    radius: 10
    antialiasing: true
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fffdf6" }
        GradientStop { position: 1.0; color: "#efe6d2" }
    }
    border.color: "#c9bb98"
    border.width: 1

    Column {
        x: 9; y: 7
        spacing: -4
        Text { text: card.rank; color: card.ink; font.family: "Noto Serif"; font.pixelSize: 24; font.bold: true }
        Text { text: card.suit; color: card.ink; font.family: "DejaVu Sans"; font.pixelSize: 20 }
    }
    Column {
        anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.rightMargin: 9; anchors.bottomMargin: 7
        rotation: 180
        spacing: -4
        Text { text: card.rank; color: card.ink; font.family: "Noto Serif"; font.pixelSize: 24; font.bold: true }
        Text { text: card.suit; color: card.ink; font.family: "DejaVu Sans"; font.pixelSize: 20 }
    }
    Text {
        anchors.centerIn: parent
        text: card.suit
        color: card.ink
        font.family: "DejaVu Sans"
        font.pixelSize: 58
    }
}
