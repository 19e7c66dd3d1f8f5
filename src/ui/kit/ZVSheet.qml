import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit

// A sheet: a modal popup over the window, dimming it, with the room's dark
// wood and a gold edge. Its content is usually a ZVSheetChrome; the sheet
// hands the chrome its close hook (`dismiss`) unless the chrome has one.
//
// A screen reader meets it as a dialog named by its chrome's title. The
// keyboard moves into it when it opens (Tab goes round its controls, Escape
// closes it) and goes back where it was when it closes.
Popup {
    id: sheet

    // What a screen reader calls the sheet: its chrome's title unless set
    // (the chrome is its content item, or the first of its content).
    property string sheetName: {
        if (contentItem && contentItem.title !== undefined)
            return contentItem.title
        for (let i = 0; i < contentChildren.length; ++i)
            if (contentChildren[i].title !== undefined)
                return contentChildren[i].title
        return ""
    }

    // Closes the sheet; what the chrome's finishing button calls by default.
    function dismiss() { close() }

    // The item that had the keyboard before the sheet opened.
    property Item returnFocusTo: null
    function windowFocusItem() {
        const anchor = Overlay.overlay || parent
        return anchor ? anchor.Window.activeFocusItem : null
    }
    function holds(item) {
        for (let at = item; at; at = at.parent)
            if (at === background.parent)
                return true
        return false
    }
    onAboutToShow: {
        const before = windowFocusItem()
        returnFocusTo = before && !holds(before) ? before : null
    }
    onClosed: {
        const back = returnFocusTo
        returnFocusTo = null
        const now = windowFocusItem()
        // Only where closing left the keyboard nowhere in particular.
        const dropped = now === null || holds(now) || now === Overlay.overlay
                        || (now.Window.window !== null && now === now.Window.window.contentItem)
        if (back && dropped && back.visible && back.enabled)
            back.forceActiveFocus(Qt.OtherFocusReason)
    }
    Component.onCompleted: {
        handOverDismiss()
        nameSheet()
    }
    // The sheet's own item carries its role and name.
    onSheetNameChanged: nameSheet()
    function nameSheet() {
        const item = background ? background.parent : null
        if (item) {
            item.Accessible.role = Accessible.Dialog
            item.Accessible.name = sheetName
        }
    }

    modal: true
    dim: true
    focus: true
    padding: 1
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 48 : 560, 640)
    height: Math.min(parent ? parent.height - 48 : 600, 720)

    onContentItemChanged: handOverDismiss()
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
