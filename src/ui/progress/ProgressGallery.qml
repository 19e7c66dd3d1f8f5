import QtQuick
import ZanvikCards.Table
import ZanvikCards.Progress

// A reference page of the dealers and the player's standing: every dealer in
// every pose, the speech bubble, the hands (still and shuffling), the strip of
// dealers on duty, profile cards at several levels, a badge for every belt
// and experience bars.
Item {
    id: root

    implicitWidth: 1300
    implicitHeight: 980

    Backdrop {
        anchors.fill: parent
        menu: true
    }

    component Caption: Text {
        font.family: "Noto Serif"
        font.weight: Font.Bold
        font.pixelSize: 12
        font.letterSpacing: 1
        font.capitalization: Font.AllUppercase
        color: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.9)
    }

    // A progress record stand-in for the cards: XP, whether today's bonus is
    // open and the bonus offered.
    component Record: QtObject {
        property real xp: 0
        property bool canClaimDailyBonus: true
        property real nextBonusXP: 30
    }
    component Player: QtObject {
        property string displayName: ""
    }

    Flickable {
        anchors.fill: parent
        contentWidth: page.width + 48
        contentHeight: page.height + 48
        clip: true

        Row {
            id: page
            x: 24
            y: 24
            spacing: 36

            Column {
                spacing: 14

                Caption { text: "Dealers" }
                Grid {
                    columns: 4
                    rowSpacing: 6
                    columnSpacing: 4
                    Repeater {
                        // Every dealer (rows) in every pose (columns).
                        model: {
                            const cells = []
                            for (const dealer of ["mei", "wei", "lan", "bao"])
                                for (const pose of ["calm", "pleased", "surprised", "blink"])
                                    cells.push({ dealer: dealer, pose: pose })
                            return cells
                        }
                        Item {
                            required property var modelData
                            width: 120
                            height: 86
                            DealerView {
                                size: 84
                                dealer: parent.modelData.dealer
                                pose: parent.modelData.pose
                            }
                        }
                    }
                }

                Caption { text: "Speech and hands" }
                // The bubble points to its trailing side, where the dealer sits.
                Row {
                    spacing: 10
                    DealerSpeech {
                        anchors.verticalCenter: parent.verticalCenter
                        unit: 90
                        text: "Nice hand!"
                    }
                    DealerView {
                        size: 110
                        dealer: "lan"
                        mood: "happy"
                    }
                }
                Row {
                    spacing: 30
                    DealerSpeech {
                        anchors.verticalCenter: parent.verticalCenter
                        unit: 70
                        text: "Shuffle up and deal"
                    }
                    Column {
                        spacing: 4
                        DealerHands {
                            unit: 120
                        }
                        Text { text: "resting"; color: Qt.rgba(1, 1, 1, 0.6); font.pixelSize: 11 }
                    }
                    Column {
                        spacing: 4
                        DealerHands {
                            unit: 120
                            shuffling: true
                        }
                        Text { text: "shuffling"; color: Qt.rgba(1, 1, 1, 0.6); font.pixelSize: 11 }
                    }
                }
            }

            Column {
                spacing: 14
                width: 520

                Caption { text: "Dealers on duty" }
                DealersOnDuty {
                    anchors.horizontalCenter: parent.horizontalCenter
                    d: 58
                }

                Caption { text: "Profile cards" }
                ProfileCard {
                    width: parent.width
                    clickable: false
                    progress: Record { xp: 0 }
                    settings: Player { displayName: "You" }
                }
                ProfileCard {
                    width: parent.width
                    clickable: false
                    progress: Record { xp: 8050; nextBonusXP: 70 }
                    settings: Player { displayName: "Mara Quill" }
                }
                ProfileCard {
                    width: parent.width
                    clickable: false
                    progress: Record { xp: 39500; canClaimDailyBonus: false }
                    settings: Player { displayName: "Basil" }
                }
                ProfileCard {
                    width: parent.width
                    clickable: false
                    progress: Record { xp: 41800; nextBonusXP: 90 }
                    settings: Player { displayName: "Old Jun, the Night Owl of the Card Room" }
                }

                Caption { text: "Belts" }
                Row {
                    spacing: 12
                    Repeater {
                        model: 8
                        BeltBadge {
                            required property int index
                            belt: index
                            level: Standing.beltFirstLevel(index)
                            size: 52
                        }
                    }
                }

                Caption { text: "Experience bars" }
                Column {
                    spacing: 10
                    width: parent.width
                    Repeater {
                        model: [[0, 100], [40, 150], [75, 150], [900, 900]]
                        XPBar {
                            required property var modelData
                            width: parent.width
                            into: modelData[0]
                            need: modelData[1]
                            tint: theme.gold
                        }
                    }
                }
            }
        }
    }
}
