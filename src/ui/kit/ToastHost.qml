import QtQuick
import ZanvikCards.Kit

// The progress notices over whatever screen is showing: the first notice of
// the progress store's queue as a small card at the top of the window, for
// 3.4 seconds each (the timing lives in ToastQueue). Lay it over the whole
// window; it takes no pointer input, so clicks, card included, reach the
// screen beneath.
//
//   ToastHost { anchors.fill: parent }            // the context's `progress`
//   ToastHost { anchors.fill: parent; store: someProgressStore }
Item {
    id: host

    // The progress store observed; the application's own by default.
    property QtObject store: typeof progress !== "undefined" ? progress : null
    readonly property alias queue: toastQueue
    // The card on screen (the one entering or resting, not one leaving).
    readonly property Item card: shownCard

    property Item shownCard: null

    ToastQueue {
        id: toastQueue
        progress: host.store
        onCurrentChanged: host.showCurrent()
    }
    Component.onCompleted: showCurrent()

    // A new first notice is a new card with its own entrance; the old card
    // leaves by itself.
    function showCurrent() {
        if (shownCard && shownCard.toastId === toastQueue.currentId)
            return
        if (shownCard) {
            shownCard.leave()
            shownCard = null
        }
        if (toastQueue.showing)
            shownCard = cardComponent.createObject(host, { toast: toastQueue.current })
    }

    Component {
        id: cardComponent

        Item {
            id: card

            property var toast: ({})
            readonly property string toastId: toast.id || ""
            readonly property alias titleItem: titleText
            readonly property alias subtitleItem: subtitleText
            readonly property real restY: 6
            readonly property real hiddenY: -height - 20

            // 0 hidden above the window, 1 resting at the top; the card moves
            // and fades with it.
            property real appear: 0

            // Jumps to the end of the entrance (for still pictures).
            function settle() {
                entrance.stop()
                appear = 1
            }
            function leave() {
                entrance.stop()
                exit.start()
            }

            objectName: "toastCard"
            // 420 at most, 16 from each side of a narrower window.
            width: Math.max(0, Math.min(420, host.width - 32))
            height: row.implicitHeight + 20
            x: Math.round((host.width - width) / 2)
            y: hiddenY + (restY - hiddenY) * appear
            opacity: Math.min(1, Math.max(0, appear))
            z: 1

            // The glow: the gold shadow around the card, 4 points down
            // (drawn once, as a picture).
            SoftShape {
                radius: 16
                blur: 12
                verticalOffset: 4
                color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.25)
            }
            Rectangle {
                id: background
                anchors.fill: parent
                radius: 16
                color: Qt.rgba(0.05, 0.07, 0.07, 1)
                border.width: 1.2
                border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.7)
            }

            Row {
                id: row
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 12

                Item {
                    width: 30
                    height: 26
                    anchors.verticalCenter: parent.verticalCenter
                    KitIcon {
                        id: symbol
                        objectName: "toastIcon"
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        name: card.toast.icon || ""
                        colors: [ZVPalette.goldLight, ZVPalette.gold, ZVPalette.goldDeep]
                    }
                }

                Column {
                    width: row.width - 30 - row.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1

                    Text {
                        id: titleText
                        objectName: "toastTitle"
                        width: parent.width
                        height: Math.ceil(font.pixelSize * 1.4)
                        text: card.toast.title || ""
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: "Noto Serif"
                        font.weight: Font.Black
                        font.pixelSize: 14
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.floor(font.pixelSize * 0.8)
                        verticalAlignment: Text.AlignVCenter
                    }
                    Text {
                        id: subtitleText
                        objectName: "toastSubtitle"
                        width: parent.width
                        visible: text !== ""
                        text: card.toast.subtitle || ""
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.weight: Font.Medium
                        font.pixelSize: 12
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
            }

            // In from the top edge while fading in: a spring of 0.4 s with
            // damping 0.75 settles with a small overshoot.
            NumberAnimation {
                id: entrance
                running: true
                target: card
                property: "appear"
                from: 0
                to: 1
                duration: 520
                easing.type: Easing.OutBack
                easing.overshoot: 0.6
            }
            // Out the same way, eased in over 0.25 s, then gone.
            SequentialAnimation {
                id: exit
                NumberAnimation { target: card; property: "appear"; to: 0; duration: 250; easing.type: Easing.InQuad }
                ScriptAction { script: card.destroy() }
            }
        }
    }
}
