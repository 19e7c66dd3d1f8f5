import QtQuick
import QtQuick.Window
import "PictureIds.js" as PictureIds

// A picture of the catalogue (`images`, by name) filling the item, cropped to
// its proportions, and decoded at the size it is shown instead of the size of
// its file. `box` is the size it is decoded for: the item's own size unless
// given (the backdrops give the window's, so that every screen and sheet
// behind which one picture lies shares one decoding of it). Nothing is
// decoded while the item is in no window (a sheet that is closed), and the
// picture is let go when it leaves the window. The first decoding runs in
// the background; a new size later replaces the picture at once, so that
// resizing the window never shows the item empty. With `desaturation` the
// colours are greyed once, as the picture is decoded (the Desaturate
// effect's mix towards the mean of the three components), so no effect has
// to draw over the picture at every frame. With a `radius` the picture is
// decoded at the item's own size with its corners cut to that radius (half
// of a square's side makes a circle), again once, as it is decoded.
//   KitPicture { anchors.fill: parent; name: "BgMenu"; box: Qt.size(Window.width, Window.height) }
Image {
    id: root

    property string name: ""
    property size box: Qt.size(width, height)
    // Used instead of the catalogue where there is none (views shown alone).
    property url fallback: ""
    // 0 … 1.
    property real desaturation: 0
    // Corners cut to this radius; 0 keeps them square.
    property real radius: 0
    // Opaque colours, top to bottom, that each colour of the picture is
    // multiplied by (a shade laid over in multiply mode), once as it is
    // decoded at the item's own size; none: the picture as it is.
    property var shades: []

    readonly property bool hasCatalogue: typeof images !== "undefined" && images !== null
    readonly property bool inWindow: Window.window !== null
    // With mipmaps the file's size is halved only as far as it still covers
    // the box, so that the picture looks as the whole file did.
    readonly property real pixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    // The rounded and shaded forms come from the picture provider; views
    // shown without it get the plain picture.
    readonly property bool drawn: typeof drawnPictures !== "undefined" && drawnPictures === true
    readonly property bool rounded: drawn && radius > 0
    readonly property bool shaded: drawn && shades.length > 0
    readonly property size decodeSize: !hasCatalogue || !inWindow || name === "" ? Qt.size(0, 0)
        : rounded || shaded ? Qt.size(Math.round(width * pixelRatio), Math.round(height * pixelRatio))
        : mipmap ? images.mipmapCoverSize(name, box.width, box.height, Screen.devicePixelRatio)
                 : images.coverSize(name, box.width, box.height, Screen.devicePixelRatio)

    source: !inWindow ? "" : !hasCatalogue ? fallback : decodeSize.width <= 0 ? ""
          : shaded ? "image://zvc/shaded/" + decodeSize.width + "/" + decodeSize.height + "/" + desaturation + "/"
                     + shades.map(PictureIds.colour).join(",") + "/" + name
          : rounded ? "image://zvc/rounded/" + decodeSize.width + "/" + decodeSize.height + "/"
                      + radius * pixelRatio + "/" + name
          : images.greyedSource(name, desaturation)
    sourceSize: rounded || shaded ? Qt.size(decodeSize.width / pixelRatio, decodeSize.height / pixelRatio) : decodeSize
    fillMode: Image.PreserveAspectCrop
    asynchronous: status !== Image.Ready
    smooth: true
}
