import QtQuick
import QtQuick.Window
import ZanvikCards.Kit

// The application's dialog: laid over a screen (anchors.fill: parent), it
// dims the screen and shows a decorated card with a title, an optional
// message, a thin gold line and its buttons (ZVDialogButton children, top to
// bottom).
//
// The screen owns whether it is shown: it binds `presented` to its own flag
// and clears the flag in onDismissRequested. The dialog asks to close after
// any button (on the next turn of the event loop, after the button's own
// action) and on a click on the backdrop (at once).
//
// For the keyboard and a screen reader it is a modal dialog named by its
// title and described by its message. When it opens, the keyboard moves onto
// its cancelling button (the first button when none cancels) and stays among
// its buttons: Tab and the arrow keys go round them, Escape answers as the
// cancelling button does (or just closes), and no key reaches the screen
// behind. When it closes, the keyboard goes back where it was.
FocusScope {
    id: dialog

    property string title: ""
    property string message: ""
    property bool presented: false
    default property alias actions: actionColumn.data
    readonly property alias card: cardItem

    signal dismissRequested()

    property var wiredButtons: []

    z: 50
    visible: presented || opacity > 0
    opacity: presented ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

    Accessible.role: Accessible.Dialog
    Accessible.name: title
    Accessible.description: message

    function requestDismiss() { dismissRequested() }

    // The dialog's buttons, top to bottom, that can take the keyboard now.
    function buttons() {
        const out = []
        for (let i = 0; i < actionColumn.children.length; ++i) {
            const child = actionColumn.children[i]
            if (child.clicked !== undefined && child.visible && child.enabled)
                out.push(child)
        }
        return out
    }
    function cancelButton() {
        const all = buttons()
        for (let i = 0; i < all.length; ++i)
            if (all[i].role === "cancel")
                return all[i]
        return null
    }
    // Moves the keyboard `by` buttons on from the one it is on, round the end.
    function cycle(by) {
        const all = buttons()
        if (all.length === 0)
            return
        let at = -1
        for (let i = 0; i < all.length; ++i)
            if (all[i].activeFocus)
                at = i
        const next = at < 0 ? (by > 0 ? 0 : all.length - 1) : (at + by + all.length) % all.length
        all[next].forceActiveFocus(by > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
    // Escape: the cancelling button's answer, or just closing.
    function cancel() {
        const button = cancelButton()
        if (button)
            button.clicked()
        else
            requestDismiss()
    }

    function holds(item) {
        for (let at = item; at; at = at.parent)
            if (at === dialog)
                return true
        return false
    }

    // Where the keyboard was before the dialog opened, and whether a key
    // (not the pointer) had put it there.
    property Item returnFocusTo: null
    property bool openedByKeyboard: false
    onPresentedChanged: {
        if (presented) {
            const before = Window.activeFocusItem
            returnFocusTo = before && !holds(before) ? before : null
            openedByKeyboard = before !== null && (before.visualFocus !== undefined ? before.visualFocus
                                                                                      : before.activeFocus)
            // Once the dialog is shown, which its buttons follow.
            Qt.callLater(takeKeyboard)
        } else {
            const back = returnFocusTo
            returnFocusTo = null
            if (dialog.activeFocus && back && back.visible && back.enabled)
                back.forceActiveFocus(openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
            else if (dialog.activeFocus)
                dialog.focus = false
        }
    }

    function takeKeyboard() {
        if (!presented)
            return
        const first = cancelButton() || buttons()[0]
        const reason = openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason
        if (first)
            first.forceActiveFocus(reason)
        else
            dialog.forceActiveFocus(reason)
    }

    Keys.onTabPressed: cycle(1)
    Keys.onBacktabPressed: cycle(-1)
    Keys.onDownPressed: cycle(1)
    Keys.onUpPressed: cycle(-1)
    Keys.onEscapePressed: cancel()
    // Nothing typed while the dialog is open reaches the screen behind it.
    Keys.onPressed: event => { event.accepted = presented }
    Keys.onReleased: event => { event.accepted = presented }

    // Backdrop: a click anywhere outside the card closes the dialog.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.55)
    }
    MouseArea {
        objectName: "backdrop"
        anchors.fill: parent
        enabled: dialog.presented
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onClicked: dialog.requestDismiss()
        onWheel: (wheel) => wheel.accepted = true
    }

    Item {
        id: cardItem
        anchors.centerIn: parent
        width: Math.max(0, Math.min(340, dialog.width - 48))
        height: stack.implicitHeight + 44
        scale: dialog.presented ? 1 : 0.94
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

        // The shadow beneath the card, 10 points down (drawn once, as a picture).
        SoftShape {
            radius: 20
            blur: 24
            verticalOffset: 10
            color: Qt.rgba(0, 0, 0, 0.6)
        }
        // Gold border (2 wide, inside the edge), then the wood fill.
        Rectangle {
            anchors.fill: parent
            radius: 20
            gradient: Gradient {
                GradientStop { position: 0.0; color: ZVPalette.goldLight }
                GradientStop { position: 0.5; color: ZVPalette.gold }
                GradientStop { position: 1.0; color: ZVPalette.goldDeep }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 18
            gradient: Gradient {
                GradientStop { position: 0.0; color: ZVPalette.wood }
                GradientStop { position: 1.0; color: ZVPalette.woodDark }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: 15
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.25)
        }
        // Clicks on the card itself do nothing.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Column {
            id: stack
            anchors.fill: parent
            anchors.margins: 22
            spacing: 14

            Text {
                objectName: "title"
                width: parent.width
                text: dialog.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: ZVPalette.goldLight
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: 19
            }
            Text {
                objectName: "message"
                width: parent.width
                visible: dialog.message !== ""
                text: dialog.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Qt.rgba(ZVPalette.cream.r, ZVPalette.cream.g, ZVPalette.cream.b, 0.85)
                font.family: "Noto Serif"
                font.weight: Font.Medium
                font.pixelSize: 14
                lineHeight: 1.1
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.35)
            }
            Column {
                id: actionColumn
                width: parent.width
                spacing: 10
                onChildrenChanged: dialog.wireButtons()
            }
        }
    }

    // Every button takes the column's width, closes the dialog after its own
    // action has run and passes Tab on to the dialog, which keeps the
    // keyboard among its buttons.
    function wireButtons() {
        for (let i = 0; i < actionColumn.children.length; ++i) {
            const button = actionColumn.children[i]
            button.width = Qt.binding(function() { return actionColumn.width })
            if (button.dialog !== undefined)
                button.dialog = dialog
            if (button.clicked !== undefined && wiredButtons.indexOf(button) < 0) {
                wiredButtons.push(button)
                button.clicked.connect(function() { Qt.callLater(dialog.requestDismiss) })
            }
        }
    }
}
