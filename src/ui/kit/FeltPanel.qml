import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// The felt a card table lies on: the felt's radial gradient with a sheen
// and a vignette, the jade picture for the jade felt, a gold rim and a faint
// inner line, over a soft shadow. Fills the space its owner gives it.
Item {
    id: root

    property real radius: 28
    // The settings store observed for the felt; the application's when not set.
    property QtObject store: null

    readonly property QtObject prefs: store ? store : (typeof settings !== "undefined" ? settings : null)
    readonly property string feltStyle: prefs ? prefs.feltStyle : "jade"
    readonly property var stops: ZVPalette.feltStops(feltStyle)
    readonly property bool showsPicture: feltStyle === "jade"

    // The felt is drawn as a layer of its own (with room for its shadow):
    // what lies on it changes often, the felt itself hardly ever, so the
    // shadow, the masks and the gradients are worked out once, not each time
    // the picture around the felt is drawn again.
    StillLayer {
        anchors.fill: parent
        margin: 24

        RectangularGlow {
            x: 0
            y: 8
            width: root.width
            height: root.height
            glowRadius: 14
            spread: 0.1
            cornerRadius: root.radius + glowRadius
            color: Qt.rgba(0, 0, 0, 0.5)
        }

        Item {
            id: surface
            anchors.fill: parent
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: Rectangle { width: surface.width; height: surface.height; radius: root.radius }
            }

            RadialGradient {
                anchors.fill: parent
                horizontalOffset: 0
                verticalOffset: -0.2 * height
                horizontalRadius: 520
                verticalRadius: 520
                gradient: Gradient {
                    GradientStop { position: 4 / 520; color: root.stops[0] }
                    GradientStop { position: 0.5; color: root.stops[1] }
                    GradientStop { position: 1.0; color: root.stops[2] }
                }
            }
            Rectangle {
                width: parent.width
                height: parent.height / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.1) }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
            RadialGradient {
                anchors.fill: parent
                horizontalRadius: 460
                verticalRadius: 460
                gradient: Gradient {
                    GradientStop { position: 120 / 460; color: "transparent" }
                    GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.4) }
                }
            }
            KitPicture {
                objectName: "feltPicture"
                visible: root.showsPicture
                anchors.fill: parent
                name: root.showsPicture ? "TableJade" : ""
                fallback: root.showsPicture ? "qrc:/zvc/images/TableJade.jpg" : ""
            }
        }

        // Gold rim, light at the top, deep at the bottom.
        Item {
            anchors.fill: parent
            LinearGradient {
                id: rimFill
                anchors.fill: parent
                visible: false
                start: Qt.point(0, 0)
                end: Qt.point(0, height)
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(ZVPalette.goldLight.r, ZVPalette.goldLight.g, ZVPalette.goldLight.b, 0.7) }
                    GradientStop { position: 1; color: Qt.rgba(ZVPalette.goldDeep.r, ZVPalette.goldDeep.g, ZVPalette.goldDeep.b, 0.35) }
                }
            }
            Rectangle {
                id: rimShape
                anchors.fill: parent
                radius: root.radius
                color: "transparent"
                border.width: 1.5
                border.color: "white"
                visible: false
            }
            OpacityMask { anchors.fill: parent; source: rimFill; maskSource: rimShape }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 7
            radius: Math.max(0, root.radius - 7)
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.14)
        }
    }
}
