import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// A symbol filled with the gold gradient (pale gold, gold, amber from top to
// bottom). An unknown name draws nothing.
//   GoldSymbol { name: "trophy.fill"; width: 20; height: 20 }
Item {
    id: root

    property string name: ""

    implicitWidth: 20
    implicitHeight: 20

    Image {
        id: picture
        anchors.fill: parent
        source: root.name !== "" && typeof icons !== "undefined" ? icons.source(root.name) : ""
        sourceSize: Qt.size(Math.ceil(root.width * 2), Math.ceil(root.height * 2))
        fillMode: Image.PreserveAspectFit
        smooth: true
        visible: false
    }
    LinearGradient {
        anchors.fill: picture
        source: picture
        visible: picture.status === Image.Ready
        start: Qt.point(0, 0)
        end: Qt.point(0, height)
        gradient: Gradient {
            GradientStop { position: 0.0; color: ZVPalette.goldLight }
            GradientStop { position: 0.5; color: ZVPalette.gold }
            GradientStop { position: 1.0; color: ZVPalette.goldDeep }
        }
    }
}
