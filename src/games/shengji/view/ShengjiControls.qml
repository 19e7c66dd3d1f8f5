import QtQuick
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Shengji

// The controls of the phase, under the turn clock: a declare button for each
// declaration the person may make while the cards are dealt, Suggest and
// Bury while the person buries the bottom, Hint, Clear and Play while the
// tricks are played; a small gap otherwise (a watched table gets only that).
// The model says which row shows and what each button does.
Item {
    id: controls

    property QtObject model: null

    readonly property string row: model ? model.controls : "none"

    implicitHeight: row === "watch" ? 6
                  : row === "declare" ? declareRow.implicitHeight
                  : row === "bury" ? buryRow.implicitHeight
                  : row === "play" ? playRow.implicitHeight : 40
    height: implicitHeight

    // The first button the keyboard goes to in this row, or null.
    function firstButton() {
        if (row === "declare") {
            const first = declares.count > 0 ? declares.itemAt(0) : null
            return first && first.enabled ? first : null
        }
        return null
    }

    RowLayout {
        id: declareRow
        objectName: "declareButtons"
        visible: controls.row === "declare"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8
        Repeater {
            id: declares
            model: controls.model && controls.row === "declare" ? controls.model.declareButtons : []
            delegate: PrimaryButton {
                id: declareButton
                required property var modelData
                required property int index
                objectName: "declareButton" + index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.minimumHeight: 44
                leftPadding: 8
                rightPadding: 8
                topPadding: 5
                bottomPadding: 5
                implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
                text: modelData.title
                kind: modelData.style === "call" ? PrimaryButton.Kind.Call : PrimaryButton.Kind.Gold
                Accessible.name: modelData.title + ", " + modelData.detail
                onClicked: controls.model.declare(modelData.key)
                contentItem: Column {
                    spacing: 0
                    Text {
                        objectName: "declareTitle"
                        width: parent.width
                        text: declareButton.modelData.title
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 7
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: declareButton.look.text
                        opacity: 0.8
                    }
                    Text {
                        objectName: "declareDetail"
                        width: parent.width
                        text: declareButton.modelData.detail
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 11
                        elide: Text.ElideRight
                        font.family: "Noto Serif"
                        font.pixelSize: 16
                        font.weight: Font.Black
                        color: declareButton.look.text
                    }
                }
            }
        }
    }

    RowLayout {
        id: buryRow
        objectName: "buryButtons"
        visible: controls.row === "bury"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10

        ActionButton {
            objectName: "suggestButton"
            text: qsTr("Suggest")
            symbol: "lightbulb.fill"
            shrink: 0.6
            kind: PrimaryButton.Kind.Quiet
            enabled: controls.row === "bury"
            onClicked: controls.model.hint()
        }
        ActionButton {
            objectName: "buryButton"
            text: controls.model ? controls.model.buryText : ""
            kind: PrimaryButton.Kind.Gold
            enabled: controls.row === "bury"
            // Pressable with any count: the table says why it needs 8.
            dim: controls.model && controls.model.buryReady ? 1 : 0.5
            onClicked: controls.model.bury()
        }
    }

    RowLayout {
        id: playRow
        objectName: "playButtons"
        visible: controls.row === "play"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10

        ActionButton {
            objectName: "hintButton"
            text: qsTr("Hint")
            symbol: "lightbulb.fill"
            shrink: 0.6
            kind: PrimaryButton.Kind.Quiet
            enabled: controls.row === "play" && controls.model !== null && controls.model.hintEnabled
            dim: enabled ? 1 : 0.5
            onClicked: controls.model.hint()
        }
        ActionButton {
            objectName: "clearButton"
            text: qsTr("Clear")
            kind: PrimaryButton.Kind.Quiet
            enabled: controls.row === "play" && controls.model !== null && controls.model.clearEnabled
            dim: enabled ? 1 : 0.5
            onClicked: controls.model.clear()
        }
        ActionButton {
            objectName: "playButton"
            text: qsTr("Play")
            kind: PrimaryButton.Kind.Gold
            enabled: controls.row === "play" && controls.model !== null && controls.model.playEnabled
            dim: enabled ? 1 : 0.5
            onClicked: controls.model.play()
        }
    }
}
