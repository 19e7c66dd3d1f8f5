import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit

// The panel at the foot of a table the user is watching: "You are watching",
// an optional notice from the table (drawn as given), and a fold-out holding
// the screen's ways of taking a seat. When no seat can be taken it says so;
// an open fold-out closes as soon as no seat can be taken.
Item {
    id: root

    property string notice: ""
    property bool hasOptions: false
    // Draws the deep green backdrop, reaching down to the window's bottom edge.
    property bool filled: true
    property bool open: false
    // The fold-out's content.
    default property alias options: fold.data

    onHasOptionsChanged: if (!hasOptions) open = false
    function toggle() { open = !open }

    implicitHeight: stack.implicitHeight + 20
    implicitWidth: stack.implicitWidth + 32

    Rectangle {
        objectName: "dockBackdrop"
        visible: root.filled
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // Through the bottom margin of the window.
        height: root.filled && root.Window.window ? Math.max(root.height, root.Window.height - root.mapToItem(null, 0, 0).y) : root.height
        color: ZVPalette.deepGreen
        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.25)
        }
    }

    ColumnLayout {
        id: stack
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Row {
                spacing: 6
                Layout.alignment: Qt.AlignVCenter
                KitIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 12
                    name: "eye.fill"
                    color: ZVPalette.gold
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("You are watching")
                    textFormat: Text.PlainText
                    font.family: "Noto Serif"
                    font.weight: Font.Bold
                    font.pixelSize: 15
                    color: ZVPalette.gold
                }
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
            Item {
                id: toggleButton
                objectName: "dockToggle"
                visible: root.hasOptions || root.open
                implicitWidth: toggleRow.implicitWidth + 24
                implicitHeight: toggleRow.implicitHeight + 16
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: toggleLabel.text
                Accessible.onPressAction: root.toggle()
                Keys.onSpacePressed: event => { event.accepted = true; if (!event.isAutoRepeat) root.toggle() }
                Keys.onReturnPressed: event => { event.accepted = true; if (!event.isAutoRepeat) root.toggle() }
                Keys.onEnterPressed: event => { event.accepted = true; if (!event.isAutoRepeat) root.toggle() }
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, toggleArea.containsMouse ? 0.18 : 0.12)
                    border.width: toggleButton.activeFocus ? 1.5 : 0
                    border.color: ZVPalette.goldLight
                }
                Row {
                    id: toggleRow
                    anchors.centerIn: parent
                    spacing: 4
                    Text {
                        id: toggleLabel
                        objectName: "dockToggleText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.open ? qsTr("Hide") : qsTr("Take a seat")
                        textFormat: Text.PlainText
                        font.family: "Noto Serif"
                        font.weight: Font.DemiBold
                        font.pixelSize: 14
                        color: "white"
                    }
                    KitIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 11
                        height: 11
                        name: root.open ? "chevron.down" : "chevron.up"
                        color: "white"
                    }
                }
                MouseArea {
                    id: toggleArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.toggle()
                }
                FocusRing {
                    shown: toggleButton.activeFocus
                }
            }
        }
        Text {
            objectName: "dockNotice"
            visible: root.notice !== ""
            Layout.fillWidth: true
            text: root.notice
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.weight: Font.Medium
            font.pixelSize: 12
            color: ZVPalette.bad
        }
        Item {
            id: foldBox
            objectName: "dockFold"
            visible: opacity > 0
            opacity: root.open ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: fold.childrenRect.width
            implicitHeight: root.open ? fold.childrenRect.height : 0
            Item { id: fold; anchors.fill: parent }
        }
        Text {
            objectName: "dockNoSeat"
            visible: !root.hasOptions
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("There is no seat to take.")
            textFormat: Text.PlainText
            font.weight: Font.Medium
            font.pixelSize: 13
            color: Qt.rgba(1, 1, 1, 0.7)
        }
    }
}
