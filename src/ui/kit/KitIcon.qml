import QtQuick
import "PictureIds.js" as PictureIds
import ZanvikCards.Kit

// One of the application's symbol icons, tinted: `name` is looked up in the
// application's icon registry and coloured once, as it is decoded. `source`
// is the icon's own file (for reading it elsewhere); an icon given only by a
// source is shown in its own colours.
Item {
    id: root

    property string name: ""
    property url source: (name !== "" && typeof icons !== "undefined") ? icons.source(name) : ""
    property color color: "white"
    // Top to bottom, spaced evenly (one to four): a gradient through them.
    property var colors: [color]

    implicitWidth: 16
    implicitHeight: 16

    Image {
        id: picture
        anchors.fill: parent
        // The tinted form comes from the picture provider; without it
        // (views shown alone) the icon shows in its own colours.
        source: root.name !== "" && root.source != "" && typeof drawnPictures !== "undefined" && drawnPictures === true
                ? "image://zvc/icon/" + root.colors.map(PictureIds.colour).join(",") + "/" + root.name : root.source
        sourceSize: Qt.size(Math.ceil(root.width * 2), Math.ceil(root.height * 2))
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
