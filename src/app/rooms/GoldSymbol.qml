import QtQuick
import ZanvikCards.Kit

// A symbol filled with the gold gradient (pale gold, gold, amber from top to
// bottom), coloured once as it is decoded. An unknown name draws nothing.
//   GoldSymbol { name: "trophy.fill"; width: 20; height: 20 }
Item {
    id: root

    property string name: ""

    implicitWidth: 20
    implicitHeight: 20

    Image {
        id: picture
        anchors.fill: parent
        source: root.name !== "" && typeof icons !== "undefined" && icons.has(root.name)
                && typeof drawnPictures !== "undefined" && drawnPictures === true
                ? "image://zvc/icon/" + [ZVPalette.goldLight, ZVPalette.gold, ZVPalette.goldDeep].map(PictureIds.colour).join(",")
                  + "/" + root.name : ""
        sourceSize: Qt.size(Math.ceil(root.width * 2), Math.ceil(root.height * 2))
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
