import QtQuick
import ZanvikCards.Kit
import ZanvikCards.ChinesePoker

// One seat of the Thirteen table in a column as wide as it is given: the
// seat's plate (with "Set", or its net once revealed, as the tag), its board
// in miniature (faint backs before it has set, face down until revealed,
// subdued when a foul), and under a revealed board the Chinese title of its
// special hand or "倒水" for a foul. `info` is one entry of the table
// model's `seats`.
Column {
    id: seat

    property var info: ({})
    property real cardWidth: 20
    property QtObject store: null

    readonly property string tag: info.tag || ""
    readonly property string note: info.note || ""

    spacing: 4
    Accessible.role: Accessible.Grouping
    Accessible.name: info.spoken || ""

    SeatPlate {
        objectName: "seatPlate"
        anchors.horizontalCenter: parent.horizontalCenter
        name: seat.info.name || ""
        isMe: false
        cardsLeft: -1
        isTurn: false
        tag: seat.tag
        tagColor: seat.info.tagBad ? ZVPalette.bad : ZVPalette.good
        avatar: 30
        cardWidth: 0
        showBacks: false
        store: seat.store
        Accessible.ignored: true
    }

    CPMiniRows {
        objectName: "seatBoard"
        anchors.horizontalCenter: parent.horizontalCenter
        rows: seat.info.board || [[], [], []]
        cw: seat.cardWidth
        faceDown: !!seat.info.faceDown
        foul: !!seat.info.foul
        opacity: seat.info.placeholder ? 0.7 : 1
        store: seat.store
        // The plate's line says whether it has set; backs not yet set say nothing.
        Accessible.ignored: !!seat.info.placeholder
    }

    Text {
        objectName: "seatNote"
        visible: seat.note !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, seat.width)
        text: seat.note
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.Black
        font.pixelSize: 10
        color: seat.info.noteBad ? ZVPalette.bad : ZVPalette.goldLight
        Accessible.ignored: true
    }
}
