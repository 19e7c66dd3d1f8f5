import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Sheets

// The style sheet: a preview of the table, then the felt, the card back,
// how cards are drawn and the avatar (picture or initials, colour, frame).
// Felts, backs and frames above the player's level are shown locked and
// cannot be chosen; a choice above the level that is already in use stays
// in use. Every choice is written to the settings store at once.
//   CustomizeSheet { store: settings; progressStore: progress }
ZVSheet {
    id: sheet

    property QtObject store: typeof settings !== "undefined" ? settings : null
    property QtObject progressStore: null
    readonly property int level: progressStore ? progressStore.level : 1
    readonly property int revision: Sheets.revision
    readonly property alias chrome: chromeItem

    // The rail around a felt sample.
    function railColor(felt) {
        switch (felt) {
        case "midnight": return Qt.rgba(0.30, 0.26, 0.30, 1)
        case "burgundy":
        case "charcoal": return Qt.rgba(0.30, 0.24, 0.22, 1)
        case "amethyst": return Qt.rgba(0.34, 0.26, 0.38, 1)
        }
        return Qt.rgba(0.46, 0.27, 0.14, 1)
    }
    // How many columns of at least `minimum` points, `gap` apart, fit in `width`.
    function columnsFor(width, minimum, gap) { return Math.max(1, Math.floor((width + gap) / (minimum + gap))) }

    width: Math.max(520, Math.min(parent ? parent.width - 48 : 600, 720))
    height: Math.max(620, Math.min(parent ? parent.height - 48 : 760, 860))

    component SectionHeading: Column {
        property string title: ""
        property string subtitle: ""
        spacing: 1
        Text {
            text: parent.title
            textFormat: Text.PlainText
            font.family: "Noto Serif"
            font.pixelSize: 18
            font.weight: Font.Black
            color: "white"
        }
        Text {
            visible: parent.subtitle !== ""
            text: parent.subtitle
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }
    component Caption: Text {
        textFormat: Text.PlainText
        font.family: "Noto Serif"
        font.pixelSize: 12
        font.weight: Font.Bold
        color: Qt.rgba(1, 1, 1, 0.6)
    }
    component SwatchGrid: Grid {
        id: grid
        property var items: []
        property real minimumWidth: 92
        readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
        width: parent ? parent.width : 400
        columns: sheet.columnsFor(width, minimumWidth, columnSpacing)
        columnSpacing: 12
        rowSpacing: 14
    }

    contentItem: ZVSheetChrome {
        id: chromeItem
        title: qsTr("Style")
        doneLabel: qsTr("Done")

        Backdrop {
            anchors.fill: parent
        }

        Flickable {
            id: page
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight + 40
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

            Column {
                id: column
                x: (page.width - width) / 2
                y: 20
                width: Math.min(680, page.width - 40)
                spacing: 24

                // ---- Table preview ----
                Item {
                    width: parent.width
                    height: 170 + 12

                    FeltPanel {
                        id: preview
                        objectName: "tablePreview"
                        x: (parent.width - width) / 2
                        y: 6
                        width: 320
                        height: 170
                        radius: 85
                        store: sheet.store

                        Row {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -0.06 * preview.height
                            spacing: -0.04 * preview.width
                            Repeater {
                                model: [[14, 3], [13, 2], [12, 1], [11, 0]]
                                CardView {
                                    required property var modelData
                                    width: 0.12 * preview.width
                                    rank: modelData[0]
                                    suit: modelData[1]
                                    store: sheet.store
                                }
                            }
                        }
                        Row {
                            anchors.centerIn: parent
                            anchors.horizontalCenterOffset: -0.28 * preview.width
                            anchors.verticalCenterOffset: 0.28 * preview.height
                            spacing: -0.05 * preview.width
                            CardView { width: 0.1 * preview.width; faceDown: true; rotation: -8; store: sheet.store }
                            CardView { width: 0.1 * preview.width; faceDown: true; rotation: 8; store: sheet.store }
                        }
                        AvatarPreview {
                            anchors.centerIn: parent
                            anchors.horizontalCenterOffset: 0.3 * preview.width
                            anchors.verticalCenterOffset: 0.27 * preview.height
                            d: 46
                            store: sheet.store
                        }
                    }
                }

                // ---- Felt ----
                Column {
                    width: parent.width
                    spacing: 10
                    SectionHeading { title: qsTr("Felt"); subtitle: qsTr("The table cloth and rail") }
                    SwatchGrid {
                        id: feltGrid
                        items: sheet.revision >= 0 ? Sheets.felts() : []
                        Repeater {
                            model: feltGrid.items
                            Swatch {
                                id: feltSwatch
                                required property var modelData
                                objectName: "felt_" + modelData.raw
                                width: feltGrid.cellWidth
                                title: modelData.title
                                level: modelData.level
                                locked: sheet.level < modelData.level
                                selected: sheet.store ? sheet.store.feltStyle === modelData.raw : false
                                onChosen: if (sheet.store) sheet.store.feltStyle = modelData.raw
                                readonly property var stops: theme.feltColors(modelData.raw)

                                Rectangle {
                                    id: capsule
                                    anchors.fill: parent
                                    radius: height / 2
                                    visible: false
                                }
                                RadialGradient {
                                    anchors.fill: parent
                                    source: capsule
                                    horizontalOffset: 0
                                    verticalOffset: -0.2 * height
                                    horizontalRadius: 60
                                    verticalRadius: 60
                                    gradient: Gradient {
                                        GradientStop { position: 0.03; color: feltSwatch.stops[0] }
                                        GradientStop { position: 0.5; color: feltSwatch.stops[1] }
                                        GradientStop { position: 1.0; color: feltSwatch.stops[2] }
                                    }
                                }
                                Rectangle {
                                    anchors.fill: parent
                                    radius: height / 2
                                    color: "transparent"
                                    border.width: 4
                                    border.color: sheet.railColor(feltSwatch.modelData.raw)
                                }
                            }
                        }
                    }
                }

                // ---- Card back ----
                Column {
                    width: parent.width
                    spacing: 10
                    SectionHeading { title: qsTr("Card back") }
                    SwatchGrid {
                        id: backGrid
                        items: sheet.revision >= 0 ? Sheets.cardBacks() : []
                        Repeater {
                            model: backGrid.items
                            Swatch {
                                id: backSwatch
                                required property var modelData
                                objectName: "back_" + modelData.raw
                                width: backGrid.cellWidth
                                sampleHeight: 56
                                title: modelData.title
                                level: modelData.level
                                locked: sheet.level < modelData.level
                                selected: sheet.store ? sheet.store.cardBack === modelData.raw : false
                                onChosen: if (sheet.store) sheet.store.cardBack = modelData.raw

                                CardView {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 40
                                    faceDown: true
                                    backStyle: backSwatch.modelData.raw
                                    store: sheet.store
                                }
                            }
                        }
                    }
                }

                // ---- Cards ----
                Column {
                    width: parent.width
                    spacing: 10
                    SectionHeading { title: qsTr("Cards"); subtitle: qsTr("Four-colour suits are easier to tell apart at a glance") }
                    WoodPanel {
                        width: parent.width
                        height: cardOptions.implicitHeight + 28
                        cornerRadius: 14
                        stroke: Qt.rgba(1, 1, 1, 0.10)

                        Column {
                            id: cardOptions
                            x: 14
                            y: 14
                            width: parent.width - 28
                            spacing: 12
                            Row {
                                spacing: 10
                                Repeater {
                                    model: [3, 2, 1, 0]
                                    CardView {
                                        required property int modelData
                                        width: 54
                                        rank: 10 + modelData
                                        suit: modelData
                                        fourColorOverride: sheet.store ? sheet.store.fourColor : false
                                        store: sheet.store
                                    }
                                }
                            }
                            SheetToggle {
                                objectName: "fourColorToggle"
                                text: qsTr("Four-colour suits")
                                checked: sheet.store ? sheet.store.fourColor : false
                                onToggled: on => { if (sheet.store) sheet.store.fourColor = on }
                            }
                            SheetToggle {
                                objectName: "largerCardsToggle"
                                text: qsTr("Larger cards")
                                checked: sheet.store ? sheet.store.largeCards : false
                                onToggled: on => { if (sheet.store) sheet.store.largeCards = on }
                            }
                        }
                    }
                }

                // ---- Avatar ----
                Column {
                    width: parent.width
                    spacing: 10
                    SectionHeading { title: qsTr("Avatar"); subtitle: qsTr("How you look at the table") }
                    WoodPanel {
                        width: parent.width
                        height: avatarOptions.implicitHeight + 28
                        cornerRadius: 14
                        stroke: Qt.rgba(1, 1, 1, 0.10)

                        Column {
                            id: avatarOptions
                            x: 14
                            y: 14
                            width: parent.width - 28
                            spacing: 16

                            RowLayout {
                                width: parent.width
                                spacing: 16
                                AvatarPreview {
                                    objectName: "avatarPreview"
                                    d: 72
                                    store: sheet.store
                                }
                                Column {
                                    Layout.fillWidth: true
                                    spacing: 4
                                    Text {
                                        width: parent.width
                                        text: sheet.store ? sheet.store.displayName : ""
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        font.family: "Noto Serif"
                                        font.pixelSize: 18
                                        font.weight: Font.Black
                                        color: "white"
                                    }
                                    Text {
                                        width: parent.width
                                        text: qsTr("Players at a nearby table see a picture made from your name.")
                                        textFormat: Text.PlainText
                                        wrapMode: Text.WordWrap
                                        font.pixelSize: 12
                                        color: Qt.rgba(1, 1, 1, 0.6)
                                    }
                                }
                            }

                            Caption { text: qsTr("Picture") }
                            SwatchGrid {
                                id: pictureGrid
                                minimumWidth: 46
                                columnSpacing: 8
                                rowSpacing: 8
                                items: [""].concat(Sheets.avatarSymbols())
                                Repeater {
                                    model: pictureGrid.items
                                    AbstractButton {
                                        id: pictureOption
                                        required property string modelData
                                        readonly property bool chosen: (sheet.store ? sheet.store.avatarSymbol : "") === modelData
                                        objectName: "picture_" + (modelData === "" ? "initials" : modelData)
                                        width: pictureGrid.cellWidth
                                        height: 44
                                        Accessible.name: modelData === "" ? qsTr("Initials") : qsTr("Picture")
                                        onClicked: if (sheet.store) sheet.store.avatarSymbol = modelData
                                        background: Rectangle {
                                            radius: 10
                                            color: Qt.rgba(1, 1, 1, pictureOption.chosen ? 0.18 : 0.07)
                                            border.width: pictureOption.chosen ? 2 : 0
                                            border.color: ZVPalette.goldLight
                                        }
                                        contentItem: Item {
                                            KitIcon {
                                                visible: pictureOption.modelData !== ""
                                                anchors.centerIn: parent
                                                width: 20
                                                height: 20
                                                name: pictureOption.modelData
                                                color: "white"
                                            }
                                            Text {
                                                visible: pictureOption.modelData === ""
                                                anchors.centerIn: parent
                                                text: "Aa"
                                                font.family: "Noto Serif"
                                                font.pixelSize: 16
                                                font.weight: Font.Black
                                                color: "white"
                                            }
                                        }
                                    }
                                }
                            }

                            Caption { text: qsTr("Colour") }
                            Flow {
                                width: parent.width
                                spacing: 10
                                Repeater {
                                    model: 8
                                    AbstractButton {
                                        id: hueOption
                                        required property int index
                                        readonly property var stops: SeatLook.gradientForHue(index)
                                        objectName: "hue_" + index
                                        width: 32
                                        height: 32
                                        Accessible.name: qsTr("Colour %1").arg(index + 1)
                                        onClicked: if (sheet.store) sheet.store.avatarHue = index
                                        background: Item {}
                                        contentItem: Item {
                                            Rectangle {
                                                id: hueDisc
                                                anchors.fill: parent
                                                radius: width / 2
                                                visible: false
                                            }
                                            LinearGradient {
                                                anchors.fill: parent
                                                source: hueDisc
                                                start: Qt.point(0, 0)
                                                end: Qt.point(width, height)
                                                gradient: Gradient {
                                                    GradientStop { position: 0; color: hueOption.stops[0] }
                                                    GradientStop { position: 1; color: hueOption.stops[1] }
                                                }
                                            }
                                            Rectangle {
                                                anchors.fill: parent
                                                radius: width / 2
                                                color: "transparent"
                                                readonly property bool chosen: sheet.store ? sheet.store.avatarHue === hueOption.index : false
                                                border.width: chosen ? 2.5 : 1
                                                border.color: chosen ? ZVPalette.goldLight : Qt.rgba(1, 1, 1, 0.2)
                                            }
                                        }
                                    }
                                }
                            }

                            Caption { text: qsTr("Frame") }
                            SwatchGrid {
                                id: frameGrid
                                items: sheet.revision >= 0 ? Sheets.frames() : []
                                Repeater {
                                    model: frameGrid.items
                                    Swatch {
                                        id: frameSwatch
                                        required property var modelData
                                        objectName: "frame_" + modelData.raw
                                        width: frameGrid.cellWidth
                                        sampleHeight: 44
                                        title: modelData.title
                                        level: modelData.level
                                        locked: sheet.level < modelData.level
                                        selected: sheet.store ? sheet.store.avatarFrame === modelData.raw : false
                                        onChosen: if (sheet.store) sheet.store.avatarFrame = modelData.raw

                                        AvatarPreview {
                                            anchors.centerIn: parent
                                            d: 44
                                            plain: true
                                            frame: frameSwatch.modelData.raw
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
