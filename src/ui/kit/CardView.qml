import QtQuick
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// One playing card at any width, 1.4 times as high: the face when a card is
// given and not face down, otherwise the back. The four-colour and card-back
// preferences of the settings store are followed unless this card fixes them
// (fourColorOverride, backStyle).
Item {
    id: root

    // The card: rank 2…14, 15 small joker, 16 big joker; suit 0 clubs … 3 spades.
    property int rank: 14
    property int suit: 3
    // False: no card is given, the back is drawn.
    property bool hasCard: true
    property bool faceDown: false
    property bool highlighted: false
    property bool dimmed: false
    // "" follows the store's cardBack; a raw style fixes it.
    property string backStyle: ""
    // undefined follows the store's fourColor; true or false fixes it.
    property var fourColorOverride: undefined
    // The settings store observed; when not set, the application's own.
    property QtObject store: null
    // A card that only decorates (a seat's backs beside its count, the face
    // inside a hand's selectable card) is not read out on its own.
    property bool decorative: false

    readonly property QtObject prefs: store ? store : (typeof settings !== "undefined" ? settings : null)
    readonly property bool effectiveFourColor: fourColorOverride !== undefined && fourColorOverride !== null
                                               ? !!fourColorOverride : (prefs ? prefs.fourColor : false)
    readonly property string effectiveBack: backStyle !== "" ? backStyle : (prefs ? prefs.cardBack : "lacquer")
    readonly property bool showsBack: face.showsBack
    readonly property string spokenLabel: face.spokenLabel

    implicitWidth: 80
    implicitHeight: width * 1.4

    // Shadow, or the gold glow of a highlighted card.
    RectangularGlow {
        x: 0
        width: root.width
        height: root.width * 1.4
        y: (root.height - height) / 2 + (root.highlighted ? 0 : root.width * 0.04)
        glowRadius: root.highlighted ? root.width * 0.22 : root.width * 0.07
        spread: root.highlighted ? 0.15 : 0.05
        cornerRadius: root.width * 0.11 + glowRadius
        color: root.highlighted ? Qt.rgba(0.97, 0.79, 0.34, 0.9) : Qt.rgba(0, 0, 0, 0.45)
    }

    CardFace {
        id: face
        anchors.fill: parent
        rank: root.rank
        suit: root.suit
        faceUp: root.hasCard && !root.faceDown
        fourColor: root.effectiveFourColor
        back: root.effectiveBack
        highlighted: root.highlighted
        dimmed: root.dimmed
    }

    Accessible.role: Accessible.Graphic
    Accessible.name: face.spokenLabel
    Accessible.ignored: decorative
}
