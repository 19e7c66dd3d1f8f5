import QtQuick
import ZanvikCards.Kit

// The title bar that the application's sheets wear, over the sheet's content:
// a gold serif title, optional trailing controls and one finishing button.
// The button calls `doneAction` when one is given and does nothing else;
// without one it calls `dismiss`, the close hook of the sheet around it
// (ZVSheet hands it over; a sheet of another kind may set it).
Item {
    id: chrome

    property string title: ""
    property string doneLabel: qsTr("Done")
    // A function without arguments, or null.
    property var doneAction: null
    // The sheet's close hook, a function without arguments, or null.
    property var dismiss: null
    // The finishing button's object name, which tests and reference pages
    // look for.
    property string doneName: "doneButton"
    // Extra controls shown between the title and the finishing button.
    property alias trailing: trailingRow.data
    // The sheet's content, laid out below the bar.
    default property alias content: body.data
    readonly property alias bar: barItem
    readonly property alias doneButton: done

    signal finished()

    function finish() {
        finished()
        if (typeof doneAction === "function")
            doneAction()
        else if (typeof dismiss === "function")
            dismiss()
    }

    implicitWidth: 480
    implicitHeight: barItem.height + body.childrenRect.height

    Item {
        id: barItem
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Math.max(titleText.implicitHeight, trailingRow.height, done.height) + 20
        z: 1

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: ZVPalette.wood }
                GradientStop { position: 1.0; color: ZVPalette.woodDark }
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.5)
        }

        ZVGoldText {
            id: titleText
            // A title longer than the bar leaves it shrinks, then is cut short.
            readonly property bool elisionAllowed: true
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            // Whatever the bar leaves after the flexible space (at least 8).
            width: Math.max(0, Math.min(naturalWidth + 2, trailingRow.x - 10 - 8 - 10 - anchors.leftMargin))
            text: chrome.title
            font.pixelSize: 20
        }

        Row {
            id: trailingRow
            anchors.right: done.left
            anchors.rightMargin: children.length > 0 ? 10 : 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
        }

        // The primary button style of kind gold, not selected.
        PrimaryButton {
            id: done
            objectName: chrome.doneName
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            kind: PrimaryButton.Kind.Gold
            leftPadding: 16
            rightPadding: 16
            // As wide as its label and padding, at least 34 tall.
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: Math.max(34, implicitContentHeight + topPadding + bottomPadding)
            text: chrome.doneLabel
            onClicked: chrome.finish()
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: barItem.bottom; bottom: parent.bottom }
        clip: true
    }
}
