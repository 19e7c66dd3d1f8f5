import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit

// The About box, in the look of the application's dialog: the name, the
// version and the play-money note over one OK button. OK, Escape, Enter or a
// click beside the card closes it.
Popup {
    id: about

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
    enter: null
    exit: null

    onOpened: okButton.forceActiveFocus()

    contentItem: ZVDialog {
        objectName: "aboutDialog"
        presented: about.visible
        title: "Zanvik Cards"
        message: qsTr("Version %1").arg(about.versionText) + "\n\n" + qsTr("Play money only. No real-money gambling.")
        onDismissRequested: about.close()

        ZVDialogButton {
            id: okButton
            objectName: "aboutOk"
            text: qsTr("OK")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
    }
}
