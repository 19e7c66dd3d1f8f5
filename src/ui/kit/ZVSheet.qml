import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit

// A sheet: a modal popup over the window, dimming it, with the room's dark
// wood and a gold edge. Its content is usually a ZVSheetChrome; the sheet
// hands the chrome its close hook (`dismiss`) unless the chrome has one.
Popup {
    id: sheet

    // Closes the sheet; what the chrome's finishing button calls by default.
    function dismiss() { close() }

    modal: true
    dim: true
    focus: true
    padding: 1
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 48 : 560, 640)
    height: Math.min(parent ? parent.height - 48 : 600, 720)

    onContentItemChanged: handOverDismiss()
    Component.onCompleted: handOverDismiss()
    function handOverDismiss() {
        if (contentItem && contentItem.dismiss === null)
            contentItem.dismiss = function() { sheet.close() }
    }

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.55) }

    background: Rectangle {
        radius: 6
        color: ZVPalette.woodDark
        border.width: 1
        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.5)
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 180; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.96; to: 1; duration: 180; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 150; easing.type: Easing.OutCubic }
    }
}
