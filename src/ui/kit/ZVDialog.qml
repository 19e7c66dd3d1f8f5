import QtQuick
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
Item {
    id: dialog

    property string title: ""
    property string message: ""
    property bool presented: false
    default property alias actions: actionColumn.data
    readonly property alias card: cardItem

    signal dismissRequested()

    property var wiredButtons: []

    z: 50
    visible: opacity > 0
    opacity: presented ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

    function requestDismiss() { dismissRequested() }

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

    // Every button takes the column's width and closes the dialog after its
    // own action has run.
    function wireButtons() {
        for (let i = 0; i < actionColumn.children.length; ++i) {
            const button = actionColumn.children[i]
            button.width = Qt.binding(function() { return actionColumn.width })
            if (button.clicked !== undefined && wiredButtons.indexOf(button) < 0) {
                wiredButtons.push(button)
                button.clicked.connect(function() { Qt.callLater(dialog.requestDismiss) })
            }
        }
    }
}
