import QtQuick
import ZanvikCards.Kit
import ZanvikCards.Progress

// A round badge in the colour of a belt with "LV" over the level number; the
// black belt adds a thin gold inner ring. Glows softly in the belt colour.
//   BeltBadge { belt: 3; level: 17; size: 58 }
Item {
    id: root

    // The belt's raw value, 0 (white) … 7 (black).
    property int belt: 0
    property int level: 1
    // The diameter.
    property real size: 58

    readonly property color beltColor: Standing.beltColor(belt)
    readonly property bool black: belt === Standing.blackBelt()
    readonly property real s: size

    implicitWidth: s
    implicitHeight: s

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Level %1, %2 belt").arg(root.level).arg(Standing.beltName(root.belt))

    // The glow: the badge's disc, softened, beneath it.
    SoftShape {
        radius: width / 2
        blur: 0.12 * root.s
        color: Qt.rgba(root.beltColor.r, root.beltColor.g, root.beltColor.b, 0.35)
    }

    Item {
        id: badge
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0.2, 0.2, 0.2, 1) }
                GradientStop { position: 1; color: Qt.rgba(0.06, 0.06, 0.06, 1) }
            }
        }
        // The ring, fading towards the bottom (drawn once, as a picture).
        SoftShape {
            radius: width / 2
            lineWidth: 0.085 * root.s
            colors: [root.beltColor, Qt.rgba(root.beltColor.r, root.beltColor.g, root.beltColor.b, 0.55)]
        }
        Rectangle {
            objectName: "innerRing"
            opacity: root.black ? 1 : 0
            anchors.fill: parent
            anchors.margins: 0.1 * root.s
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.8)
        }
        Column {
            anchors.centerIn: parent
            spacing: -0.04 * root.s
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                //: Short for "level", over the level's number on the round badge; keep it very short.
                text: qsTr("LV")
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: Math.max(1, 0.16 * root.s)
                color: Qt.rgba(1, 1, 1, 0.6)
            }
            Text {
                objectName: "levelText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: String(root.level)
                font.family: "Noto Serif"
                font.weight: Font.Black
                font.pixelSize: Math.max(1, 0.38 * root.s)
                color: "white"
            }
        }
    }
}
