import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit

// Reference page of the rules help: a picker of the nine card games over the
// felt, and the rules sheet of the chosen game. "Done" closes the sheet;
// picking a game opens it again on that game's page.
Item {
    id: gallery

    property string kind: "bigTwo"
    readonly property alias sheet: rulesSheet
    readonly property var kinds: ["bigTwo", "douDizhu", "shengji", "blackjack", "thirteen", "pineapple",
                                  "solitaire", "freecell", "spider"]

    implicitWidth: 1100
    implicitHeight: 800

    RadialGradient {
        anchors.fill: parent
        horizontalRadius: width * 0.75
        verticalRadius: height * 0.85
        gradient: Gradient {
            GradientStop { position: 0.0; color: ZVPalette.feltCenter }
            GradientStop { position: 1.0; color: ZVPalette.feltEdge }
        }
    }

    ZVGoldText {
        id: heading
        x: 24
        y: 14
        text: qsTr("Rules")
        font.pixelSize: 26
    }

    ZVSegmented {
        id: picker
        objectName: "rulesPicker"
        anchors.left: heading.right
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: heading.verticalCenter
        options: gallery.kinds.map(k => ({ value: k, label: rulesSheet.view.titleOf(k) }))
        selection: gallery.kind
        onActivated: value => {
            gallery.kind = value
            rulesSheet.open()
        }
    }

    RulesSheet {
        id: rulesSheet
        kind: gallery.kind
        modal: false
        dim: false
        closePolicy: Popup.NoAutoClose
        anchors.centerIn: undefined
        x: Math.round((gallery.width - width) / 2)
        y: heading.y + heading.height + 22
        height: Math.max(640, gallery.height - y - 16)
    }

    Component.onCompleted: rulesSheet.open()
}
