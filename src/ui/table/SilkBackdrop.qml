import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// The jade backdrop of the solitaire table: the jade picture scaled to fill,
// under a vignette that is clear within 120 points of the centre and black
// at 0.55 from 620 points out. Without its picture the fill shows instead.
Item {
    id: root

    clip: true

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.02, 0.1, 0.07, 1)
    }

    KitPicture {
        anchors.fill: parent
        name: "TableJade"
    }

    RadialGradient {
        anchors.fill: parent
        horizontalRadius: 620
        verticalRadius: 620
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 120 / 620; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.55) }
        }
    }
}
