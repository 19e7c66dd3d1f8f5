import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.ChinesePoker

// The reference page of the Chinese-poker rows: the full-size row in its
// states (empty, unfinished, named, highlighted, dimmed with its result, face
// down) and miniature boards (face down, face up, being built, a foul);
// with `page` "frame", the table frame both Chinese-poker tables share,
// filled with sample rows, and with `page` "results" the same frame with its
// results panel up. Nothing here plays.
Item {
    id: root

    property string page: "rows"
    property QtObject store: null

    implicitWidth: 1100
    implicitHeight: 780

    function c(code) {
        const ranks = { "2": 2, "3": 3, "4": 4, "5": 5, "6": 6, "7": 7, "8": 8, "9": 9, "T": 10, "J": 11, "Q": 12, "K": 13, "A": 14 }
        const suits = { "c": 0, "d": 1, "h": 2, "s": 3 }
        return code.split(" ").filter(s => s !== "").map(s => ({ rank: ranks[s[0]], suit: suits[s[1]] }))
    }
    readonly property var frontPair: c("9c 9d 2s")
    readonly property var frontRun: c("Qh Jh Th")
    readonly property var middleTwo: c("Ah Kd")
    readonly property var middleFlush: c("2h 7h 9h Jh Kh")
    readonly property var backStraight: c("4c 5d 6h 7s 8c")
    readonly property var backFull: c("Qs Qd Qc 3h 3d")
    readonly property var board: [c("9c 9d 2s"), c("Ks Kc 9h 5h 3s"), c("Ac Ad As 6c 6d")]
    readonly property var building: [c("Kh"), c("4s 4d 8c"), c("Jc Jd")]
    readonly property var foulBoard: [c("Ah As Kd"), c("7c 7d 3h 4s 9s"), c("2c 5d 8h Jc Qs")]
    readonly property var placeholder: [c("2c 2c 2c"), c("2c 2c 2c 2c 2c"), c("2c 2c 2c 2c 2c")]

    component Caption: Text {
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.weight: Font.Black
        font.pixelSize: 13
        font.letterSpacing: 0.6
        color: ZVPalette.goldLight
    }
    component Note: Text {
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.pixelSize: 11
        color: Qt.rgba(1, 1, 1, 0.6)
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.page === "rows" ? rowsPage : framePage
    }

    Component {
        id: rowsPage

        Item {
            Backdrop {
                anchors.fill: parent
                menu: true
            }
            Flickable {
                anchors.fill: parent
                contentHeight: content.implicitHeight + 40
                clip: true
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: content
                    x: 20
                    y: 20
                    width: Math.min(720, parent.width - 40)
                    spacing: 10

                    Caption { text: "CHINESE-POKER ROWS" }
                    Note { text: "Full size, card width 48; the name shows once a row is full." }

                    Note { text: "Front, two cards, highlighted as a place for the selection" }
                    CPRowView {
                        Layout.fillWidth: true
                        row: 0; cards: root.frontPair.slice(0, 2); cw: 48; highlight: true; showName: true
                        store: root.store
                    }
                    Note { text: "Middle, two cards: no name yet" }
                    CPRowView {
                        Layout.fillWidth: true
                        row: 1; cards: root.middleTwo; cw: 48; showName: true
                        store: root.store
                    }
                    Note { text: "Front, a suited run: named by its high card only" }
                    CPRowView {
                        Layout.fillWidth: true
                        row: 0; cards: root.frontRun; cw: 48; showName: true; result: 0
                        store: root.store
                    }
                    Note { text: "Middle, a flush, with a result of +2" }
                    CPRowView {
                        Layout.fillWidth: true
                        row: 1; cards: root.middleFlush; cw: 48; showName: true; result: 2
                        store: root.store
                    }
                    Note { text: "Back, dimmed (a foul), with a result of -3" }
                    CPRowView {
                        Layout.fillWidth: true
                        row: 2; cards: root.backStraight; cw: 48; showName: true; dim: true; result: -3
                        store: root.store
                    }
                    Note { text: "Back, four cards face down" }
                    CPRowView {
                        Layout.fillWidth: true
                        row: 2; cards: root.backFull.slice(0, 4); cw: 48; faceDown: true; showName: true
                        store: root.store
                    }
                    Note { text: "Smallest (card width 26), full house" }
                    CPRowView {
                        Layout.preferredWidth: 300
                        row: 2; cards: root.backFull; cw: 26; showName: true; result: 12
                        store: root.store
                    }

                    Caption { text: "MINIATURE BOARDS" }
                    Note { text: "Face down, face up, being built, a foul, the placeholder" }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 18
                        CPMiniRows { rows: root.board; cw: 30; faceDown: true; store: root.store }
                        CPMiniRows { rows: root.board; cw: 30; store: root.store }
                        CPMiniRows { rows: root.building; cw: 30; store: root.store }
                        CPMiniRows { rows: root.foulBoard; cw: 30; foul: true; store: root.store }
                        CPMiniRows { rows: root.placeholder; cw: 30; faceDown: true; opacity: 0.7; store: root.store }
                    }
                }
            }
        }
    }

    Component {
        id: framePage

        CPTableFrame {
            id: frame
            title: qsTr("Thirteen")
            chinese: "十三水"
            subtitle: "Round 3 · you " + CPText.signedPoints(7)
            rulesKind: "thirteen"
            store: root.store
            statusText: "Tap cards, then a row. 3 in front, 5 in the middle, 5 at the back."
            resultsShown: root.page === "results"
            resultsTitle: "You win the round"

            readonly property real mini: Math.max(11, Math.min(50, 0.058 * tableWidth))
            readonly property real rowCard: Math.max(26, Math.min(64, 0.082 * tableWidth))

            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: 8
                spacing: 10

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    spacing: 8
                    Repeater {
                        model: 3
                        delegate: ColumnLayout {
                            required property int index
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop
                            spacing: 4
                            SeatPlate {
                                Layout.alignment: Qt.AlignHCenter
                                name: ["Mei", "Hao", "Lin"][index]
                                tag: index === 1 ? "Set" : ""
                                tagColor: ZVPalette.good
                                avatar: 30
                            }
                            CPMiniRows {
                                Layout.alignment: Qt.AlignHCenter
                                rows: index === 0 ? root.placeholder : root.board
                                cw: frame.mini
                                faceDown: index !== 2
                                foul: false
                                opacity: index === 0 ? 0.7 : 1
                                store: root.store
                            }
                        }
                    }
                }
                Item { Layout.fillHeight: true; Layout.minimumHeight: 4 }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    spacing: 5
                    CPRowView {
                        Layout.fillWidth: true
                        row: 0; cards: root.frontPair; cw: frame.rowCard; showName: true
                        result: root.page === "results" ? 1 : undefined
                        rowTappable: true; cardsTappable: true
                        store: root.store
                    }
                    CPRowView {
                        Layout.fillWidth: true
                        row: 1; cards: root.middleTwo; cw: frame.rowCard; showName: true; highlight: true
                        result: root.page === "results" ? -2 : undefined
                        rowTappable: true; cardsTappable: true
                        store: root.store
                    }
                    CPRowView {
                        Layout.fillWidth: true
                        row: 2; cards: root.backStraight; cw: frame.rowCard; showName: true
                        result: root.page === "results" ? 0 : undefined
                        rowTappable: true; cardsTappable: true
                        store: root.store
                    }
                }
                Item { Layout.fillHeight: true; Layout.minimumHeight: 4; Layout.maximumHeight: 60 }
            }

            controls: RowLayout {
                x: 16
                width: frame.contentWidth - 32
                spacing: 10
                PrimaryButton {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 38
                    kind: PrimaryButton.Kind.Quiet
                    text: qsTr("Clear")
                }
                PrimaryButton {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 38
                    kind: PrimaryButton.Kind.Raise
                    text: qsTr("Auto")
                }
                PrimaryButton {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 38
                    kind: PrimaryButton.Kind.Gold
                    text: qsTr("Confirm")
                }
            }

            results: Column {
                width: parent.width
                spacing: 6
                Repeater {
                    model: 4
                    delegate: ScoreRow {
                        required property int index
                        width: parent.width
                        name: ["Ann", "Mei", "Hao", "Lin"][index]
                        detail: index === 2 ? "Foul" : ""
                        delta: [7, -1, -9, 3][index]
                        total: [7, -1, -9, 3][index]
                        highlight: index === 0
                    }
                }
            }
        }
    }
}
