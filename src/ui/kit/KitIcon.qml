import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// One of the application's symbol icons, tinted. `source` may be given
// directly; otherwise `name` is looked up in the application's icon registry.
Item {
    id: root

    property string name: ""
    property url source: (name !== "" && typeof icons !== "undefined") ? icons.source(name) : ""
    property color color: "white"

    implicitWidth: 16
    implicitHeight: 16

    Image {
        id: picture
        anchors.fill: parent
        source: root.source
        sourceSize: Qt.size(Math.ceil(root.width * 2), Math.ceil(root.height * 2))
        fillMode: Image.PreserveAspectFit
        smooth: true
        visible: false
    }
    ColorOverlay {
        anchors.fill: picture
        source: picture
        color: root.color
        visible: picture.status === Image.Ready
    }
}
