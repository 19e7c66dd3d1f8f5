import QtQuick
import QtQuick.Templates as T
import ZanvikCards.Kit

// The kit's drop-down choice: the chosen row's text in the frame of the kit's
// text field with a gold chevron; its list opens on dark wood under the box,
// the row under the pointer or the keyboard lit in gold and the chosen row
// ticked. Space, Enter or a click opens it; the arrow keys move through the
// rows (also while it is closed); Escape closes it. `label` names the box
// for a screen reader.
//   ZVComboBox { label: qsTr("Language"); model: [{ value: "en", label: "English" }]
//                textRole: "label"; valueRole: "value"; onActivated: index => … }
// A row of an array model may name a `family` of its own to be drawn in.
T.ComboBox {
    id: control

    property string label: ""

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(36, implicitContentHeight + topPadding + bottomPadding)

    leftPadding: 12
    rightPadding: 12 + 14 + 8
    topPadding: 7
    bottomPadding: 7
    hoverEnabled: true
    font.pixelSize: 15

    Accessible.role: Accessible.ComboBox
    Accessible.name: label
    Accessible.description: displayText

    // The text of the row at `index`, whatever kind of model the box has.
    function rowText(modelData, model) {
        if (!textRole)
            return modelData
        return Array.isArray(control.model) ? modelData[textRole] : model[textRole]
    }
    // The box's font, or the family a row of an array model names.
    function rowFont(row) {
        const family = Array.isArray(control.model) && row >= 0 && row < control.model.length
                ? control.model[row].family : undefined
        if (!family)
            return control.font
        return Qt.font({ family: family, pixelSize: control.font.pixelSize, weight: control.font.weight })
    }

    delegate: T.ItemDelegate {
        id: row
        required property int index
        required property var modelData
        required property var model
        readonly property bool chosen: control.currentIndex === index

        width: ListView.view ? ListView.view.width : control.width
        implicitHeight: Math.max(34, implicitContentHeight + topPadding + bottomPadding)
        leftPadding: 12
        rightPadding: 12
        topPadding: 6
        bottomPadding: 6
        text: control.rowText(modelData, model)
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
        font: control.rowFont(index)

        Accessible.role: Accessible.ListItem
        Accessible.name: text
        Accessible.selected: chosen

        contentItem: Item {
            implicitWidth: rowLabel.implicitWidth + 22
            implicitHeight: rowLabel.implicitHeight
            Text {
                id: rowLabel
                anchors.left: parent.left
                anchors.right: tick.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: row.text
                textFormat: Text.PlainText
                font: row.font
                elide: Text.ElideRight
                color: row.highlighted ? ZVPalette.woodDark : ZVPalette.cream
            }
            KitSymbol {
                id: tick
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                visible: row.chosen
                name: "checkmark"
                color: row.highlighted ? ZVPalette.woodDark : ZVPalette.goldLight
            }
        }
        background: Rectangle {
            radius: 7
            visible: row.highlighted
            gradient: Gradient {
                GradientStop { position: 0.0; color: ZVPalette.goldLight }
                GradientStop { position: 1.0; color: ZVPalette.gold }
            }
        }
    }

    indicator: KitSymbol {
        x: control.width - width - 12
        y: (control.height - height) / 2
        width: 14
        height: 14
        name: "chevron.down"
        color: ZVPalette.goldLight
        opacity: control.enabled ? 1 : 0.45
    }

    contentItem: Text {
        text: control.displayText
        textFormat: Text.PlainText
        font: control.rowFont(control.currentIndex)
        color: control.enabled ? ZVPalette.cream : Qt.rgba(ZVPalette.cream.r, ZVPalette.cream.g, ZVPalette.cream.b, 0.45)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 36
        radius: 10
        color: Qt.rgba(ZVPalette.woodDark.r, ZVPalette.woodDark.g, ZVPalette.woodDark.b, 0.9)
        border.width: control.visualFocus || control.popup.visible ? 1.5 : 1
        border.color: control.visualFocus || control.popup.visible
                      ? Qt.rgba(ZVPalette.goldLight.r, ZVPalette.goldLight.g, ZVPalette.goldLight.b, 0.9)
                      : Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, control.hovered ? 0.6 : 0.4)
    }

    FocusRing {
        shown: control.visualFocus && !control.popup.visible
        radius: 10 + gap
    }

    popup: T.Popup {
        y: control.height + 4
        width: control.width
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 320)
        padding: 4
        topMargin: 6
        bottomMargin: 6

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollIndicator.vertical: T.ScrollIndicator {
                contentItem: Rectangle {
                    implicitWidth: 3
                    radius: 1.5
                    color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.6)
                }
            }
        }

        background: Rectangle {
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0.0; color: ZVPalette.wood }
                GradientStop { position: 1.0; color: ZVPalette.woodDark }
            }
            border.width: 1
            border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.55)
        }
    }
}
