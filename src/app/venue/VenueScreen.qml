import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Progress
import ZanvikCards.Venue

// The venue entrance: the name and logo, the player's card, the badges, the
// dealers on duty, a door to each room, the toolbar of sheets and the
// play-money note, scrolling over the concourse floor.
//   VenueScreen { sheets: ["watch"]; onEnterRequested: (room) => …; onOpenRequested: (sheet) => … }
// `sheets` lists the sheets that exist; a toolbar button whose sheet is not
// there is left out, and the player's card opens the rewards only when
// "rewards" is there. The entrance never changes a store.
Item {
    id: root

    property var sheets: []
    signal enterRequested(string room)
    signal openRequested(string sheet)

    // The stores read; the application's own unless set.
    property QtObject statsStore: typeof stats !== "undefined" ? stats : null
    property QtObject chipStore: typeof casino !== "undefined" ? casino : null
    property QtObject progressStore: typeof progress !== "undefined" ? progress : null
    property QtObject settingsStore: typeof settings !== "undefined" ? settings : null

    // Side by side from 720 points on, one above the other below.
    readonly property bool wideDoors: width >= 720
    readonly property real doorWidth: wideDoors ? (Math.min(1000, width - 48) - 64) * 0.5 * 0.94
                                                : 0.92 * Math.min(430, width - 40)
    // Where the page is wide enough for the player's card (at least 400
    // points) beside the dealers, they share one row, the badges under the
    // card, so that the doors and the toolbar come up.
    readonly property bool cardBesideDealers: wideDoors && dealers.shown === true
                                              && page.width >= 400 + 20 + dealers.implicitWidth
    readonly property real profileWidth: cardBesideDealers ? Math.min(560, page.width - 20 - dealers.implicitWidth)
                                                           : Math.min(560, width - 40)
    // Side by side, the shop fronts give up height (down to 60 % of it) so
    // that the whole entrance, toolbar and note included, fits the window
    // without scrolling; the captions keep the doors' width. One above the
    // other, the page scrolls.
    readonly property real shopHeightLimit: {
        if (!wideDoors)
            return -1
        const captions = Math.max(doorRow.captionHeight(0), doorRow.captionHeight(1))
        const others = header.implicitHeight + (dealersInColumn.visible ? dealersInColumn.height + page.spacing : 0)
                       + page.spacing + 16 + captions + page.spacing + (toolbar.visible ? toolbar.height + page.spacing : 0)
                       + note.implicitHeight + page.bottomPadding
        return Math.max(0.6 * doorWidth / 1.55, height - others)
    }
    readonly property var toolbarItems: [
        { title: QT_TR_NOOP("Style"), symbol: "paintpalette.fill", sheet: "style" },
        { title: QT_TR_NOOP("Watch"), symbol: "eye.fill", sheet: "watch" },
        { title: QT_TR_NOOP("Stats"), symbol: "chart.bar.fill", sheet: "stats" },
        { title: QT_TR_NOOP("Help"), symbol: "book.fill", sheet: "help" },
        { title: QT_TR_NOOP("Settings"), symbol: "gearshape.fill", sheet: "settings" }
    ]
    readonly property var shownToolbarItems: toolbarItems.filter(item => hasSheet(item.sheet))
    readonly property real handsPlayed: statsStore ? statsStore.handsPlayed : 0
    readonly property real handsWon: statsStore ? statsStore.handsWon : 0
    readonly property string handsBadge: handsPlayed >= 1 ? VenueRooms.handsBadge(handsPlayed, handsWon) + ZVLanguage.retranslation : ""
    // The doors are made once the rest of the page is: side by side, the
    // shop fronts' height depends on everything else on the page, and made
    // earlier, each would be laid out (its signs fitted, its pictures and
    // shadows drawn) once for every part of the page that arrived after it.
    property bool pageMade: false
    Component.onCompleted: pageMade = true

    function hasSheet(sheet) {
        if (!sheets) return false
        for (let i = 0; i < sheets.length; ++i)
            if (sheets[i] === sheet) return true
        return false
    }
    function open(sheet) {
        if (hasSheet(sheet)) openRequested(sheet)
    }

    ConcourseFloor {
        anchors.fill: parent
    }

    // The one dealers strip, in the slot beside the player's card or in the
    // page's column.
    DealersOnDuty {
        id: dealers
        parent: root.cardBesideDealers ? besideSlot : dealersInColumn
        x: 0
        y: 0
        width: implicitWidth
        height: implicitHeight
        d: 58
    }

    Flickable {
        id: scroller
        objectName: "venueScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        Column {
            id: page
            x: 20
            width: scroller.width - 40
            spacing: 22
            bottomPadding: 24

            // ---- Header -------------------------------------------------------
            Item {
                id: header
                width: parent.width
                implicitHeight: headerColumn.implicitHeight

                Column {
                    id: headerColumn
                    width: parent.width
                    spacing: 10

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        topPadding: 18
                        spacing: 14

                        Item {
                            id: logo
                            anchors.verticalCenter: parent.verticalCenter
                            width: 58
                            height: 58

                            // Its shadow, then the picture on the wood, cut
                            // to the rounded square.
                            SoftShape {
                                radius: 13
                                blur: 5
                                verticalOffset: 3
                                color: Qt.rgba(0, 0, 0, 0.55)
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: 13
                                color: ZVPalette.woodDark
                            }
                            KitPicture {
                                anchors.fill: parent
                                name: "AppLogo"
                                radius: 13
                            }
                            GoldRing {
                                anchors.fill: parent
                                radius: 13
                                lineWidth: 2
                            }
                        }

                        GoldText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Zanvik Cards"
                            size: 38
                            weight: Font.Black
                            design: "serif"
                        }
                    }

                    Item {
                        width: parent.width
                        height: tagline.implicitHeight

                        ShadowedText {
                            id: tagline
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: qsTr("Pick a door. Every room plays differently.")
                            font.family: "Noto Serif"
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: Qt.rgba(ZVPalette.cream.r, ZVPalette.cream.g, ZVPalette.cream.b, 0.9)
                            shadowColor: Qt.rgba(0, 0, 0, 0.45)
                        }
                    }

                    // The player's card with the badges under it, and the
                    // dealers beside them where the page is wide enough.
                    Row {
                        id: standing
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 20

                        Column {
                            id: cardAndBadges
                            anchors.verticalCenter: parent.verticalCenter
                            width: root.profileWidth
                            topPadding: 4
                            spacing: 10

                            ProfileCard {
                                id: profileCard
                                objectName: "profileCard"
                                width: root.profileWidth
                                progress: root.progressStore
                                settings: root.settingsStore
                                clickable: root.hasSheet("rewards")
                                onOpenRequested: root.open("rewards")
                            }

                            Flow {
                                id: badges
                                objectName: "badges"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: Math.min(parent.width, implicitBadgeWidth)
                                spacing: 8
                                readonly property real implicitBadgeWidth: {
                                    let sum = 0
                                    let count = 0
                                    for (let i = 0; i < badgeRepeater.count; ++i) {
                                        const pill = badgeRepeater.itemAt(i)
                                        if (pill && pill.visible) { sum += pill.implicitWidth; ++count }
                                    }
                                    return sum + Math.max(0, count - 1) * spacing + 1
                                }

                                Repeater {
                                    id: badgeRepeater
                                    model: [
                                        { text: qsTr("Offline"), shown: true },
                                        { text: qsTr("No ads"), shown: true },
                                        { text: qsTr("Play money"), shown: true },
                                        { text: root.handsBadge, shown: root.handsBadge !== "" }
                                    ]
                                    delegate: Rectangle {
                                        required property var modelData
                                        objectName: "badge"
                                        visible: modelData.shown
                                        implicitWidth: pillText.implicitWidth + 18
                                        implicitHeight: pillText.implicitHeight + 6
                                        width: implicitWidth
                                        height: implicitHeight
                                        radius: height / 2
                                        color: Qt.rgba(ZVPalette.woodDark.r, ZVPalette.woodDark.g, ZVPalette.woodDark.b, 0.7)
                                        border.width: 1
                                        border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.35)
                                        property alias text: pillText.text

                                        Text {
                                            id: pillText
                                            anchors.centerIn: parent
                                            text: modelData.text
                                            textFormat: Text.PlainText
                                            font.family: "Noto Serif"
                                            font.pixelSize: 11
                                            font.weight: Font.Bold
                                            color: Qt.rgba(ZVPalette.cream.r, ZVPalette.cream.g, ZVPalette.cream.b, 0.9)
                                        }
                                    }
                                }
                            }
                        }
                        Item {
                            id: besideSlot
                            visible: root.cardBesideDealers
                            anchors.verticalCenter: parent.verticalCenter
                            width: dealers.implicitWidth
                            height: dealers.implicitHeight
                        }
                    }
                }

                AudioMenu {
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.topMargin: 4
                    store: root.settingsStore
                    size: 30
                }
            }

            // ---- Dealers on duty (here unless beside the player's card) --------
            Item {
                id: dealersInColumn
                // Fewer than two dealers draw nothing and take no place.
                visible: !root.cardBesideDealers && dealers.shown
                anchors.horizontalCenter: parent.horizontalCenter
                width: dealers.implicitWidth
                height: dealers.implicitHeight
            }

            // ---- The doors ----------------------------------------------------
            Item {
                id: doors
                objectName: "doors"
                width: parent.width
                implicitHeight: root.wideDoors ? doorRow.implicitHeight : doorColumn.implicitHeight

                Row {
                    id: doorRow
                    visible: root.wideDoors
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 64

                    // The height of a door's caption (its width does not
                    // depend on the shop's height).
                    function captionHeight(index) {
                        const door = doorRepeater.itemAt(index)
                        return door && door.captionHeight > 0 ? door.captionHeight : 0
                    }

                    Repeater {
                        id: doorRepeater
                        model: root.wideDoors && root.pageMade ? VenueRooms.all : []
                        delegate: ShopButton {
                            required property string modelData
                            required property int index
                            objectName: "door_" + modelData
                            room: modelData
                            width: root.doorWidth
                            shopHeightLimit: root.shopHeightLimit
                            tilt: index === 0 ? 9 : -9
                            extra: modelData === "westernHall" && root.chipStore ? root.chipStore.chips : null
                            onClicked: root.enterRequested(modelData)
                        }
                    }
                }

                Column {
                    id: doorColumn
                    visible: !root.wideDoors
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 32

                    Repeater {
                        model: root.wideDoors ? [] : VenueRooms.all
                        delegate: ShopButton {
                            required property string modelData
                            required property int index
                            objectName: "door_" + modelData
                            room: modelData
                            width: root.doorWidth
                            tilt: index % 2 === 0 ? 6 : -6
                            extra: modelData === "westernHall" && root.chipStore ? root.chipStore.chips : null
                            onClicked: root.enterRequested(modelData)
                        }
                    }
                }
            }

            // ---- Toolbar ------------------------------------------------------
            RowLayout {
                id: toolbar
                objectName: "toolbar"
                visible: root.shownToolbarItems.length > 0
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(560, parent.width)
                spacing: 10

                Repeater {
                    model: root.shownToolbarItems
                    delegate: AbstractButton {
                        id: tool
                        required property var modelData
                        objectName: "tool_" + modelData.sheet
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.minimumHeight: 64
                        implicitHeight: Math.max(64, toolLabel.implicitHeight + 20)
                        hoverEnabled: true
                        focusPolicy: Qt.StrongFocus
                        padding: 0
                        text: qsTr(modelData.title)
                        Accessible.name: text
                        onClicked: root.open(modelData.sheet)

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }

                        background: WoodPanel {
                            cornerRadius: 14
                            stroke: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, tool.hovered || tool.visualFocus ? 0.8 : 0.55)
                        }
                        contentItem: Item {
                            scale: tool.pressed ? 0.97 : 1
                            opacity: tool.pressed ? 0.85 : 1
                            Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
                            Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }

                            Column {
                                id: toolLabel
                                anchors.centerIn: parent
                                width: parent.width
                                spacing: 6

                                KitIcon {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 17
                                    height: 17
                                    name: tool.modelData.symbol
                                    color: ZVPalette.goldLight
                                }
                                Text {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    elide: Text.ElideRight
                                    text: tool.text
                                    font.family: "Noto Serif"
                                    font.pixelSize: 12
                                    font.weight: Font.Bold
                                    color: "white"
                                }
                            }
                        }
                    }
                }
            }

            // ---- Note ---------------------------------------------------------
            Text {
                id: note
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Play money only. No real-money gambling.")
                font.pixelSize: 11
                color: Qt.rgba(1, 1, 1, 0.4)
            }
        }
    }
}
