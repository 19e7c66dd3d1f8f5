import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit

// One style item to choose: its sample over its caption, on a faint rounded
// card outlined in gold while it is the current choice. A locked item shows
// its sample dimmed under a padlock and the level that opens it; a click on
// it does nothing.
//   Swatch { title: "Ember"; level: 15; locked: true; selected: false; onChosen: … }
AbstractButton {
    id: root

    property string title: ""
    property int level: 1
    property bool locked: false
    property bool selected: false
    default property alias sample: sampleArea.data
    property real sampleHeight: 46
    signal chosen()

    readonly property string caption: locked ? qsTr("Level %1").arg(level) : title

    padding: 0
    implicitWidth: 92
    implicitHeight: column.implicitHeight + 20
    hoverEnabled: true
    Accessible.name: locked ? qsTr("%1, opens at level %2").arg(title).arg(level) : title
    onClicked: if (!locked) chosen()

    background: Rectangle {
        radius: 12
        color: Qt.rgba(1, 1, 1, root.selected ? 0.10 : (root.hovered && !root.locked ? 0.07 : 0.04))
        border.width: root.selected ? 2 : 1
        border.color: root.selected ? ZVPalette.gold : Qt.rgba(1, 1, 1, 0.10)
    }

    contentItem: Item {
        Column {
            id: column
            y: 10
            width: parent.width
            spacing: 6

            Item {
                width: parent.width
                height: root.sampleHeight

                Item {
                    id: sampleArea
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    opacity: root.locked ? 0.35 : 1
                }
                KitIcon {
                    visible: root.locked
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    name: "lock.fill"
                    color: Qt.rgba(1, 1, 1, 0.85)
                }
            }
            Text {
                objectName: "swatchCaption"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: root.caption
                textFormat: Text.PlainText
                font.family: "Noto Serif"
                font.pixelSize: 11
                font.weight: Font.Bold
                color: root.locked ? Qt.rgba(1, 1, 1, 0.5)
                                   : (root.selected ? ZVPalette.goldLight : Qt.rgba(1, 1, 1, 0.85))
            }
        }
    }
}
