import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Templates as T
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Records

// The replay of one recorded Hold'em hand: a header with the way back and
// the hand's number, its star and share controls; the table as the player
// saw it at the step on screen; and below it the step's caption, the step
// buttons with the autoplay, and a counter with a slider.
//   HandReplayView { recordId: id; onBack: … }
// A hand the store drops while it is open turns into the message "This hand
// is no longer saved." with the header alone.
//
// Keyboard: Tab goes round every control, Space or Return presses one, the
// left and right arrow keys step back and forth (unless the slider has the
// keyboard), Escape goes back.
FocusScope {
    id: view

    property string recordId: ""
    // The HandHistoryStore read; the application's shared one when null.
    property QtObject store: null
    readonly property alias model: replay

    signal back()

    HandReplayModel {
        id: replay
        objectName: "replayModel"
        store: view.store
        recordId: view.recordId
    }

    readonly property color pine: Qt.rgba(0.09, 0.15, 0.13, 1)
    readonly property color gold: ZVPalette.gold
    function goldAt(alpha) { return Qt.rgba(gold.r, gold.g, gold.b, alpha) }

    Keys.onEscapePressed: event => { event.accepted = true; view.back() }
    Keys.onLeftPressed: event => { event.accepted = true; if (!replay.missing && replay.canGoBack) replay.previous() }
    Keys.onRightPressed: event => { event.accepted = true; if (!replay.missing && replay.canGoForward) replay.next() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The header bar.
        Item {
            id: header
            objectName: "replayHeader"
            Layout.fillWidth: true
            implicitHeight: headerRow.implicitHeight + 16
            z: 1

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.0; color: ZVPalette.wood }
                    GradientStop { position: 1.0; color: ZVPalette.woodDark }
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: view.goldAt(0.5)
            }

            RowLayout {
                id: headerRow
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 10

                PrimaryButton {
                    id: backButton
                    objectName: "backButton"
                    kind: PrimaryButton.Kind.Quiet
                    text: qsTr("Hand History")
                    leftPadding: 14
                    rightPadding: 14
                    topPadding: 4
                    bottomPadding: 4
                    implicitHeight: Math.max(34, implicitContentHeight + topPadding + bottomPadding)
                    // It gives way to the title on a narrow sheet.
                    Layout.maximumWidth: Math.max(90, headerRow.width - 10 - titleText.naturalWidth - 2
                                                      - (tools.visible ? tools.implicitWidth + 10 : 0) - 18)
                    font.pixelSize: 14
                    font.weight: Font.Black
                    contentItem: Item {
                        implicitWidth: chevron.width + 6 + backLabel.implicitWidth
                        implicitHeight: Math.max(chevron.height, backLabel.implicitHeight)
                        KitSymbol {
                            id: chevron
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: 13
                            height: 13
                            name: "chevron.left"
                            color: backButton.look.text
                        }
                        Text {
                            id: backLabel
                            readonly property bool elisionAllowed: true
                            anchors.left: chevron.right
                            anchors.leftMargin: 6
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: backButton.text
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: backButton.font
                            color: backButton.look.text
                        }
                    }
                    onClicked: view.back()
                }

                Item {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 8
                }

                ZVGoldText {
                    id: titleText
                    objectName: "replayTitle"
                    readonly property bool elisionAllowed: true
                    Layout.maximumWidth: implicitWidth
                    Layout.fillWidth: true
                    text: replay.title
                    font.pixelSize: 18
                }

                Row {
                    id: tools
                    visible: !replay.missing
                    spacing: 8

                    ZVRoundButton {
                        id: starButton
                        objectName: "replayStar"
                        icon: replay.favorite ? "star.fill" : "star"
                        glyph: replay.favorite ? "\u2605" : "\u2606"
                        label: replay.favorite ? qsTr("Remove star") : qsTr("Star This Hand")
                        onClicked: replay.toggleFavorite()
                    }
                    ZVRoundButton {
                        id: shareButton
                        objectName: "shareButton"
                        icon: "square.and.arrow.up"
                        glyph: "\u2191"
                        label: qsTr("Share")
                        Accessible.role: Accessible.ButtonMenu
                        onClicked: shareMenu.opened ? shareMenu.close()
                                                    : shareMenu.popup(shareButton, shareButton.width - shareMenu.width,
                                                                      shareButton.height + 6)
                        Menu {
                            id: shareMenu
                            objectName: "shareMenu"
                            padding: 6
                            background: Rectangle {
                                implicitWidth: 200
                                radius: 12
                                gradient: Gradient {
                                    GradientStop { position: 0.0; color: ZVPalette.wood }
                                    GradientStop { position: 1.0; color: ZVPalette.woodDark }
                                }
                                border.width: 1
                                border.color: view.goldAt(0.55)
                            }
                            ShareItem {
                                objectName: "copyItem"
                                text: qsTr("Copy")
                                symbol: "doc.on.doc"
                                onTriggered: replay.copy()
                            }
                            ShareItem {
                                objectName: "saveItem"
                                text: qsTr("Save to File…")
                                symbol: "square.and.arrow.up"
                                onTriggered: {
                                    saveDialog.selectedFile = replay.suggestedFile()
                                    saveDialog.open()
                                }
                            }
                        }
                    }
                }
            }
        }

        // Below the header: the table backdrop, and on it the replay or the
        // message of a hand no longer saved.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Backdrop {
                anchors.fill: parent
            }

            Text {
                objectName: "missingText"
                visible: replay.missing
                anchors.fill: parent
                anchors.margins: 30
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                text: qsTr("This hand is no longer saved.")
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 15
            }

            ColumnLayout {
                visible: !replay.missing
                anchors.fill: parent
                spacing: 0

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: 280

                    TableStage {
                        id: stage
                        objectName: "replayStage"
                        anchors.fill: parent
                        state: replay.frameState
                        shown: ({})
                        fx: null
                        receivedAt: replay.shownAt
                        // The recorded turn clocks hold still.
                        clockFrozen: true
                        largeCards: false
                        showDealer: true
                    }
                }

                // The control panel.
                Item {
                    id: panel
                    Layout.fillWidth: true
                    implicitHeight: controls.implicitHeight + 8 + 14

                    Rectangle {
                        anchors.fill: parent
                        anchors.leftMargin: -1
                        anchors.rightMargin: -1
                        anchors.bottomMargin: -1
                        gradient: Gradient {
                            GradientStop { position: 0; color: Qt.rgba(view.pine.r, view.pine.g, view.pine.b, 0) }
                            GradientStop { position: 0.5; color: Qt.rgba(view.pine.r, view.pine.g, view.pine.b, 0.9) }
                            GradientStop { position: 1; color: view.pine }
                        }
                    }

                    ColumnLayout {
                        id: controls
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        anchors.topMargin: 8
                        spacing: 10

                        // The caption.
                        WoodPanel {
                            Layout.fillWidth: true
                            implicitHeight: Math.max(40, captionText.implicitHeight + 12)
                            cornerRadius: 12
                            stroke: view.goldAt(0.25)
                            Text {
                                id: captionText
                                objectName: "caption"
                                readonly property bool elisionAllowed: true
                                x: 12
                                width: parent.width - 24
                                height: parent.height
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                wrapMode: Text.WordWrap
                                maximumLineCount: 3
                                elide: Text.ElideRight
                                text: replay.caption
                                textFormat: Text.PlainText
                                color: "white"
                                font.family: "Noto Serif"
                                font.weight: Font.DemiBold
                                font.pixelSize: 15
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }

                        // The step buttons.
                        Row {
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 18

                            StepButton {
                                objectName: "firstStep"
                                symbol: "backward.end.fill"
                                label: qsTr("First step")
                                enabled: replay.canGoBack
                                onClicked: replay.first()
                            }
                            StepButton {
                                objectName: "previousStep"
                                symbol: "backward.fill"
                                label: qsTr("Previous step")
                                enabled: replay.canGoBack
                                onClicked: replay.previous()
                            }
                            T.AbstractButton {
                                id: playButton
                                objectName: "playButton"
                                anchors.verticalCenter: parent.verticalCenter
                                implicitWidth: 52
                                implicitHeight: 40
                                focusPolicy: Qt.StrongFocus
                                Accessible.role: Accessible.Button
                                Accessible.name: replay.playing ? qsTr("Pause replay") : qsTr("Play replay")
                                Keys.onReturnPressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }
                                Keys.onEnterPressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }
                                onClicked: replay.togglePlay()
                                HoverHandler { cursorShape: Qt.PointingHandCursor }
                                background: Rectangle {
                                    radius: height / 2
                                    gradient: Gradient {
                                        GradientStop { position: 0.0; color: ZVPalette.goldLight }
                                        GradientStop { position: 0.5; color: ZVPalette.gold }
                                        GradientStop { position: 1.0; color: ZVPalette.goldDeep }
                                    }
                                    scale: playButton.down ? 0.95 : 1
                                    FocusRing { shown: playButton.visualFocus }
                                }
                                contentItem: Item {
                                    KitSymbol {
                                        objectName: "playSymbol"
                                        anchors.centerIn: parent
                                        width: 20
                                        height: 20
                                        name: replay.playing ? "pause.fill" : "play.fill"
                                        color: Qt.rgba(0.22, 0.14, 0.02, 1)
                                    }
                                }
                            }
                            StepButton {
                                objectName: "nextStep"
                                symbol: "forward.fill"
                                label: qsTr("Next step")
                                enabled: replay.canGoForward
                                onClicked: replay.next()
                            }
                            StepButton {
                                objectName: "lastStep"
                                symbol: "forward.end.fill"
                                label: qsTr("Last step")
                                enabled: replay.canGoForward
                                onClicked: replay.last()
                            }
                        }

                        // The counter, and the slider from two steps on.
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 10

                            Item {
                                visible: !slider.visible
                                Layout.fillWidth: true
                            }
                            Text {
                                objectName: "counterText"
                                text: replay.counterText
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.6)
                                font.weight: Font.Medium
                                font.pixelSize: 12
                            }
                            Item {
                                visible: !slider.visible
                                Layout.fillWidth: true
                            }
                            T.Slider {
                                id: slider
                                objectName: "stepSlider"
                                visible: replay.lastStep >= 1
                                Layout.fillWidth: true
                                implicitHeight: 26
                                from: 0
                                to: Math.max(1, replay.lastStep)
                                stepSize: 1
                                snapMode: T.Slider.SnapAlways
                                value: replay.shown
                                onMoved: replay.setIndex(value)
                                Accessible.name: qsTr("Step")
                                // The arrow keys move the slider while it has the keyboard.
                                Keys.onLeftPressed: event => { event.accepted = true; if (replay.canGoBack) replay.previous() }
                                Keys.onRightPressed: event => { event.accepted = true; if (replay.canGoForward) replay.next() }

                                background: Item {
                                    x: slider.leftPadding
                                    y: slider.topPadding + (slider.availableHeight - height) / 2
                                    width: slider.availableWidth
                                    height: 5
                                    Rectangle {
                                        anchors.fill: parent
                                        radius: height / 2
                                        color: Qt.rgba(1, 1, 1, 0.16)
                                    }
                                    Rectangle {
                                        width: slider.visualPosition * parent.width
                                        height: parent.height
                                        radius: height / 2
                                        color: ZVPalette.gold
                                    }
                                }
                                handle: Rectangle {
                                    x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                                    y: slider.topPadding + (slider.availableHeight - height) / 2
                                    width: 20
                                    height: 20
                                    radius: 10
                                    gradient: Gradient {
                                        GradientStop { position: 0; color: ZVPalette.goldLight }
                                        GradientStop { position: 1; color: ZVPalette.goldDeep }
                                    }
                                    border.width: 1
                                    border.color: Qt.rgba(0.24, 0.12, 0.02, 0.6)
                                    FocusRing { shown: slider.visualFocus }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    FileDialog {
        id: saveDialog
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Text files (*.txt)")]
        onAccepted: replay.saveToFile(selectedFile)
    }

    // A step button: a white symbol, dimmed and inert while disabled.
    component StepButton: T.AbstractButton {
        id: step
        property string symbol: ""
        property string label: ""
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        implicitWidth: 36
        implicitHeight: 36
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: label
        Keys.onReturnPressed: event => { event.accepted = true; if (!event.isAutoRepeat && enabled) clicked() }
        Keys.onEnterPressed: event => { event.accepted = true; if (!event.isAutoRepeat && enabled) clicked() }
        HoverHandler { cursorShape: step.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
        background: Item {
            FocusRing { shown: step.visualFocus }
        }
        contentItem: Item {
            KitSymbol {
                anchors.centerIn: parent
                width: 17
                height: 17
                name: step.symbol
                color: step.enabled ? "white" : Qt.rgba(1, 1, 1, 0.25)
            }
        }
    }

    // One item of the share menu: a gold symbol and the item's text.
    component ShareItem: MenuItem {
        id: item
        property string symbol: ""
        implicitHeight: 40
        leftPadding: 12
        rightPadding: 12
        contentItem: Item {
            implicitWidth: 170
            implicitHeight: 24
            KitSymbol {
                id: itemGlyph
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                name: item.symbol
                color: ZVPalette.goldLight
            }
            Text {
                anchors.left: itemGlyph.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: item.text
                textFormat: Text.PlainText
                color: ZVPalette.cream
                font.family: "Noto Serif"
                font.weight: Font.DemiBold
                font.pixelSize: 15
                elide: Text.ElideRight
            }
        }
    }
}
