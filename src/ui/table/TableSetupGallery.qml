import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import ZanvikCards.Table

// Reference page of the table set-up sheet: the sheet as the Card Room opens
// it and as the Western hall opens it, side by side (best at 1200 × 860; a
// window narrower than 1000 shows the Card Room's alone).
// `waiting` shows the "Wait for Players" button as well.
Item {
    id: gallery

    property bool waiting: true

    Backdrop {
        anchors.fill: parent
        hall: true
    }

    component Slot: Item {
        id: slot
        property string caption
        property string family
        Layout.fillWidth: true
        Layout.fillHeight: true

        Text {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            text: slot.caption
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.pixelSize: 12
            font.italic: true
            color: Qt.rgba(theme.ivory.r, theme.ivory.g, theme.ivory.b, 0.75)
        }
        Item {
            id: frame
            anchors.fill: parent
            anchors.topMargin: 32
            anchors.bottomMargin: 12

            // Open while the page stands in a window and the slot is shown.
            readonly property bool shown: Window.window !== null && slot.visible
            onShownChanged: shown ? sheet.open() : sheet.close()
            Component.onCompleted: if (shown) sheet.open()

            TableSetupSheet {
                id: sheet
                parent: frame
                anchors.centerIn: parent
                family: slot.family
                canWait: gallery.waiting
                canInviteOnline: slot.family === "western"
                modal: false
                dim: false
                width: Math.max(480, Math.min(frame.width - 16, 600))
                height: Math.max(600, frame.height)
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Slot { caption: "family: cards"; family: "cards" }
        // Beside the first where both fit; a narrower window shows the first alone.
        Slot { caption: "family: western"; family: "western"; visible: gallery.width >= 1000 }
    }
}
