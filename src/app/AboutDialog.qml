import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit

// The About box, in the look of the application's dialog: the name, the
// version and the play-money note over one OK button, which has the
// keyboard. OK, Enter, Escape or a click beside the card closes it.
Popup {
    id: about
    objectName: "aboutBox"

    property string versionText: ""

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 400
    height: parent ? parent.height : 300
    modal: true
    dim: false
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    background: null

    // The whole box fades in and out, as the dialog does.
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 150; easing.type: Easing.OutCubic }
    }

    onOpened: okButton.forceActiveFocus()
    // A screen reader reads the box as a dialog by its title and message. The
    // dialog it is exposed as is the popup's own item, the content's parent
    // (a Popup takes no Accessible properties of its own).
    onAboutToShow: {
        const box = contentItem.parent
        box.Accessible.name = contentItem.title
        box.Accessible.description = contentItem.message
    }

    contentItem: ZVDialog {
        objectName: "aboutDialog"
        presented: true
        title: "Zanvik Cards"
        message: qsTr("Version %1").arg(about.versionText) + "\n\n" + qsTr("Play money only. No real-money gambling.")
        onDismissRequested: about.close()

        ZVDialogButton {
            id: okButton
            objectName: "aboutOk"
            focus: true
            text: qsTr("OK")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
    }
}
