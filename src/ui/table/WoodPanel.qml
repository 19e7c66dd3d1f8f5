import QtQuick
import ZanvikCards.Kit

// The dark wooden panel that screens put their content on: a wood gradient
// with a soft highlight at the top, casting a shadow 3 points down (drawn
// once as a picture), and a
// border drawn in front of the content, inside the panel's edge. The panel
// adds no margin: children place themselves, and the panel's implicit size
// follows them with the same inset on the far sides as on the near ones (a
// child at (12, 12) gets 12 points of wood all round).
Item {
    id: root

    property real cornerRadius: 16
    property color stroke: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.35)
    default property alias content: contentArea.data

    implicitWidth: 2 * contentArea.childrenRect.x + contentArea.childrenRect.width
    implicitHeight: 2 * contentArea.childrenRect.y + contentArea.childrenRect.height

    SoftShape {
        radius: root.cornerRadius
        blur: 6
        verticalOffset: 3
        // The shadow of the wood, which lets a little through.
        color: Qt.rgba(0, 0, 0, 0.35 * 0.93)
    }

    Item {
        id: body
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: root.cornerRadius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(theme.wood.r, theme.wood.g, theme.wood.b, 0.92) }
                GradientStop { position: 1; color: Qt.rgba(theme.woodDark.r, theme.woodDark.g, theme.woodDark.b, 0.94) }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: root.cornerRadius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.1) }
                GradientStop { position: 0.45; color: "transparent" }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }


    Item {
        id: contentArea
        anchors.fill: parent
    }

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: "transparent"
        border.color: root.stroke
        border.width: 1.2
    }
}
