import QtQuick
import ZanvikCards.Kit

// What holds still most of the time (a backdrop and felt, a resting hand),
// drawn as one layer: every frame of the window draws the layer's one
// picture, and its content is drawn into that picture again only when
// something in it changes. A software-rendered window redraws all of itself
// for any change (a ticking clock), so a frame then costs one picture
// instead of every shadow, glow, gradient and card of the content.
//
// The picture lies on whole device pixels, with the content where it would
// be without the layer, so it looks exactly as the content drawn directly.
// `margin` is the room around the item kept in the picture, for what reaches
// out of it (shadows, lifted cards, focus rings); what lies further out is
// cut off.
//   StillLayer { anchors.fill: parent; Backdrop { anchors.fill: parent } … }
Item {
    id: root

    property real margin: 0
    default property alias content: inner.data

    ScenePhase {
        id: phase
    }

    Item {
        id: picture
        objectName: "stillPicture"
        readonly property real room: Math.ceil(Math.max(0, root.margin))
        x: -room - phase.phaseX
        y: -room - phase.phaseY
        width: Math.ceil(root.width + phase.phaseX) + 2 * room
        height: Math.ceil(root.height + phase.phaseY) + 2 * room
        layer.enabled: true

        Item {
            id: inner
            x: picture.room + phase.phaseX
            y: picture.room + phase.phaseY
            width: root.width
            height: root.height
        }
    }
}
