import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// Reference page of the kit's controls: a sample sheet wearing the chrome
// with segmented pickers and steppers, the sound menu opened, a chrome whose
// title must shrink, and the application dialog in its three button looks.
Item {
    id: page

    implicitWidth: 1300
    implicitHeight: 900

    RadialGradient {
        anchors.fill: parent
        horizontalRadius: width * 0.75
        verticalRadius: height * 0.85
        gradient: Gradient {
            GradientStop { position: 0.0; color: ZVPalette.feltCenter }
            GradientStop { position: 1.0; color: ZVPalette.feltEdge }
        }
    }

    component Heading: Text {
        textFormat: Text.PlainText
        color: ZVPalette.goldLight
        font.family: "Noto Serif"
        font.weight: Font.Black
        font.pixelSize: 15
    }
    component SheetFrame: Rectangle {
        color: ZVPalette.woodDark
        radius: 6
        border.width: 1
        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.5)
        clip: true
    }

    ZVGoldText {
        x: 28; y: 16
        text: qsTr("Controls")
        font.pixelSize: 26
    }

    // A sample sheet: table set-up.
    SheetFrame {
        id: sheet
        x: 28; y: 64
        width: 560; height: 480

        ZVSheetChrome {
            anchors.fill: parent
            anchors.margins: 1
            title: qsTr("Table Set-up")
            doneLabel: qsTr("Done")
            trailing: [
                AudioMenu { size: 34; store: demoSettings }
            ]

            Column {
                x: 22; y: 20
                width: parent.width - 44
                spacing: 14

                Heading { text: qsTr("Difficulty") }
                ZVSegmented {
                    width: parent.width
                    options: [{ value: 0, label: qsTr("Easy") }, { value: 1, label: qsTr("Normal") },
                              { value: 2, label: qsTr("Hard") }]
                    selection: 1
                }
                Heading { text: qsTr("Game speed") }
                ZVSegmented {
                    width: parent.width
                    options: [{ value: "slow", label: qsTr("Slow") }, { value: "normal", label: qsTr("Normal") },
                              { value: "fast", label: qsTr("Fast") }, { value: "instant", label: qsTr("Instant") }]
                    selection: "fast"
                }
                Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
                ZVStepper {
                    id: seats
                    width: parent.width
                    label: qsTr("Computer players: %1").arg(value)
                    from: 1; to: 3; value: 3
                }
                ZVStepper {
                    width: parent.width
                    label: qsTr("Rounds: %1").arg(value)
                    from: 1; to: 20; value: 8
                }
                ZVStepper {
                    width: parent.width
                    label: qsTr("Turn clock: %1 s").arg(value * 5)
                    from: 2; to: 12; value: 2
                }
                Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    color: Qt.rgba(ZVPalette.cream.r, ZVPalette.cream.g, ZVPalette.cream.b, 0.7)
                    font.family: "Noto Serif"
                    font.pixelSize: 13
                    text: qsTr("Each sheet wears the same bar: its title in gold, its own controls, and the button that finishes it.")
                }
            }
        }
    }

    // A chrome whose title is longer than its bar leaves it.
    SheetFrame {
        x: 28; y: 564
        width: 560; height: longChrome.bar.height + 2
        ZVSheetChrome {
            id: longChrome
            anchors.fill: parent
            anchors.margins: 1
            title: qsTr("Hand History of the Evening Tournament at the Jade Room")
            doneLabel: qsTr("Cancel")
        }
    }
    SheetFrame {
        x: 28; y: 644
        width: 380; height: shortChrome.bar.height + 2
        ZVSheetChrome {
            id: shortChrome
            anchors.fill: parent
            anchors.margins: 1
            title: qsTr("Statistics")
        }
    }

    // Edge states: a picker whose selection matches no option, a stepper
    // whose range is one value.
    SheetFrame {
        x: 28; y: 724
        width: 560; height: 112
        Column {
            x: 22; y: 14
            width: parent.width - 44
            spacing: 12
            ZVSegmented {
                width: parent.width
                options: [{ value: "hands", label: qsTr("Hands") }, { value: "sessions", label: qsTr("Sessions") },
                          { value: "replays", label: qsTr("Replays") }]
                selection: "none"
            }
            ZVStepper {
                width: parent.width
                label: qsTr("Seats: %1").arg(value)
                from: 4; to: 4; value: 4
            }
        }
    }

    // Dialogs, each over its own host.
    component Host: Rectangle {
        radius: 8
        clip: true
        color: ZVPalette.feltEdge
        border.width: 1
        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.3)
        RadialGradient {
            anchors.fill: parent
            anchors.margins: 1
            gradient: Gradient {
                GradientStop { position: 0.0; color: ZVPalette.feltCenter }
                GradientStop { position: 1.0; color: ZVPalette.feltEdge }
            }
        }
        Row {
            x: 14
            y: parent.height - 74
            spacing: -22
            Repeater {
                model: [[14, 3], [13, 2], [12, 1], [11, 0]]
                delegate: CardView {
                    required property var modelData
                    width: 52
                    rank: modelData[0]
                    suit: modelData[1]
                    fourColorOverride: false
                }
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 14
            y: 14
            spacing: -30
            Repeater {
                model: 3
                delegate: CardView { width: 44; hasCard: false; backStyle: "jade" }
            }
        }
    }

    Row {
        x: 620; y: 64
        spacing: 16
        Host {
            width: 322; height: 430
            ZVDialog {
                anchors.fill: parent
                presented: true
                title: qsTr("Leave this game?")
                message: qsTr("The game is saved, and you can resume it from the lobby.")
                ZVDialogButton { text: qsTr("Leave Game"); role: "destructive" }
                ZVDialogButton { text: qsTr("Keep Playing"); role: "cancel" }
            }
        }
        Host {
            width: 322; height: 430
            ZVDialog {
                anchors.fill: parent
                presented: true
                title: qsTr("Replace your saved game?")
                message: qsTr("Starting a new table ends the game you left at \"Jade Room\". This cannot be undone.")
                ZVDialogButton { text: qsTr("Start New Table") }
                ZVDialogButton { text: qsTr("Delete Save"); role: "destructive" }
                ZVDialogButton { text: qsTr("Cancel"); role: "cancel" }
            }
        }
    }
    Host {
        x: 620; y: 510
        width: 660; height: 230
        ZVDialog {
            anchors.fill: parent
            presented: true
            title: qsTr("Connection lost")
            ZVDialogButton { text: qsTr("OK") }
        }
    }

    // The sound menu: both looks of its button, and the menu open.
    Column {
        x: 620; y: 764
        spacing: 12
        Heading { text: qsTr("Sound menu") }
        Row {
            spacing: 14
            AudioMenu { size: 36; store: QtObject { property bool soundOn: true; property bool musicOn: false } }
            AudioMenu { size: 36; store: QtObject { property bool soundOn: false; property bool musicOn: false } }
            AudioMenu { id: audioOpen; size: 36; store: demoSettings }
        }
    }

    // A stand-in store for the sound menu, so the page shows one fixed state.
    QtObject {
        id: demoSettings
        property bool soundOn: false
        property bool musicOn: true
    }

    Timer {
        interval: 1
        running: true
        onTriggered: audioOpen.menu.popup(audioOpen, audioOpen.width + 14, -44)
    }
}
