import QtQuick
import ZanvikCards.Kit

// A symbol by name from the icon registry, tinted; an unknown name draws
// nothing.
Item {
    id: root

    property string name: ""
    property color color: "white"

    readonly property bool registered: name !== "" && typeof icons !== "undefined" && ("" + icons.source(name)) !== ""

    implicitWidth: 16
    implicitHeight: 16

    KitIcon {
        visible: root.registered
        anchors.fill: parent
        name: root.registered ? root.name : ""
        color: root.color
    }
}
