import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Records

// The hand history sheet: two tabs, "Hands" (the recorded Hold'em hands,
// newest first, each with its hole cards, number, blinds and time, summary,
// chips won or lost, pot and a star; a filter shows only starred hands) and
// "Log" (the text log of the table the sheet was opened from, as given).
// Picking a hand opens its replay in place of the whole sheet, title bar
// included; the replay's back button comes back to the list as it was.
//   HistorySheet { lines: fx.shown.log; Component.onCompleted: open() }
// The sheet never deletes a hand: only the star changes a record. Each
// opening starts on Hands, the filter off, with no replay open.
//
// Keyboard: Tab goes round the tab switch, the filter, the rows and their
// stars and Done; Space or Return opens a row or presses a button; Escape
// closes an open replay first, then the sheet.
ZVSheet {
    id: sheet

    // The table's log lines for the Log tab; recorded text, shown as it is.
    property var lines: []
    // The HandHistoryStore listed; the application's shared one when null.
    property QtObject store: null
    // The settings store whose language the sheet speaks; the application's
    // own when null.
    property QtObject preferences: null

    // The sheet's state: the tab (0 Hands, anything else Log), the filter,
    // and the ids of the hands whose replays are open, the last on screen.
    property int tab: 0
    property bool starredOnly: false
    property var path: []

    // The content as the language wrapper built it, and the open replay.
    readonly property Item content: localized.item
    readonly property Item replayView: content ? content.replayItem : null

    function openReplay(id) { path = path.concat([id]) }
    function popReplay() {
        if (path.length > 0)
            path = path.slice(0, path.length - 1)
    }

    // What a screen reader calls the sheet (the chrome sits inside the
    // language wrapper, out of the sheet's own reach).
    sheetName: replayView && replayView.model ? replayView.model.title : qsTr("Hand History")

    width: Math.min(parent ? parent.width - 24 : 640, 720)
    height: Math.min(parent ? parent.height - 24 : 720, 820)
    // Escape closes the open replay (its view takes the key) before the sheet.
    closePolicy: path.length > 0 ? Popup.NoAutoClose : Popup.CloseOnEscape
    onPathChanged: Qt.callLater(() => {
        if (sheet.path.length > 0 && sheet.replayView)
            sheet.replayView.forceActiveFocus()
        else if (sheet.content)
            sheet.content.takeFocus()
    })

    readonly property color gold: ZVPalette.gold
    function goldAt(alpha) { return Qt.rgba(gold.r, gold.g, gold.b, alpha) }

    contentItem: ZVLocalized {
        id: localized
        store: sheet.preferences

        FocusScope {
            id: body
            objectName: "sheetBody"
            focus: true
            readonly property Item replayItem: replayLoader.item

            function takeFocus() {
                if (tabs.visible)
                    tabs.forceActiveFocus()
            }

            HandHistoryModel {
                id: hands
                objectName: "handsModel"
                store: sheet.store
                starredOnly: sheet.starredOnly
            }

            ZVSheetChrome {
                id: chrome
                objectName: "chrome"
                anchors.fill: parent
                visible: sheet.path.length === 0
                enabled: visible
                title: qsTr("Hand History")
                doneLabel: qsTr("Done")
                doneAction: function() { sheet.close() }

                trailing: [
                    FilterButton {
                        objectName: "starredToggle"
                        visible: sheet.tab === 0
                    }
                ]

                Backdrop {
                    anchors.fill: parent
                }

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    ZVSegmented {
                        id: tabs
                        objectName: "tabSwitch"
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        Layout.topMargin: 10
                        Layout.bottomMargin: 10
                        label: qsTr("Hand History")
                        options: [{ value: 0, label: qsTr("Hands", "the tab of recorded hands") },
                                  { value: 1, label: qsTr("Log") }]
                        selection: sheet.tab === 0 ? 0 : 1
                        focus: true
                        onActivated: value => sheet.tab = value
                    }

                    // Hands.
                    ListView {
                        id: handList
                        objectName: "handList"
                        visible: sheet.tab === 0
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        // Not from its rows: a width that followed the rows,
                        // which follow the list's width, would lay the sheet
                        // out again at every frame.
                        implicitWidth: 100
                        clip: true
                        spacing: 8
                        bottomMargin: 20
                        boundsBehavior: Flickable.StopAtBounds
                        model: hands
                        // No current row: a current row would have the list
                        // glide to it for over a second after every change.
                        currentIndex: -1
                        activeFocusOnTab: false
                        keyNavigationEnabled: false
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn; visible: handList.contentHeight > handList.height }

                        header: Item {
                            width: handList.width
                            height: hands.count === 0 ? empty.implicitHeight + 60 : 0
                            visible: hands.count === 0

                            Column {
                                id: empty
                                objectName: "emptyState"
                                y: 60
                                x: 30
                                width: parent.width - 60
                                spacing: 8
                                KitSymbol {
                                    objectName: "emptySymbol"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 30
                                    height: 30
                                    name: hands.emptySymbol
                                    color: ZVPalette.gold
                                }
                                Text {
                                    objectName: "emptyText"
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.WordWrap
                                    text: hands.emptyText
                                    textFormat: Text.PlainText
                                    color: Qt.rgba(1, 1, 1, 0.7)
                                    font.pixelSize: 14
                                }
                            }
                        }

                        delegate: HandRow {
                            width: handList.width - 32
                            x: 16
                        }
                    }

                    // Log.
                    ListView {
                        id: logList
                        objectName: "logList"
                        visible: sheet.tab !== 0
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        // Not from its rows: a width that followed the rows,
                        // which follow the list's width, would lay the sheet
                        // out again at every frame.
                        implicitWidth: 100
                        clip: true
                        spacing: 6
                        topMargin: 12
                        bottomMargin: 12
                        leftMargin: 16
                        rightMargin: 16
                        boundsBehavior: Flickable.StopAtBounds
                        model: sheet.lines
                        currentIndex: -1
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn; visible: logList.contentHeight > logList.height }

                        delegate: Text {
                            required property string modelData
                            objectName: "logLine"
                            width: logList.width - logList.leftMargin - logList.rightMargin
                            text: modelData
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.family: "DejaVu Sans Mono"
                            font.pixelSize: 13
                            color: modelData.startsWith("\u2014") || modelData.indexOf(" \u00b7 ") >= 0 ? ZVPalette.gold : "white"
                        }
                    }
                }
            }

            Loader {
                id: replayLoader
                objectName: "replayLoader"
                anchors.fill: parent
                active: sheet.path.length > 0
                sourceComponent: HandReplayView {
                    objectName: "handReplay"
                    store: sheet.store
                    recordId: sheet.path.length > 0 ? sheet.path[sheet.path.length - 1] : ""
                    onBack: sheet.popReplay()
                }
            }
        }
    }

    // The filter of the Hands tab: a star on a dark capsule.
    component FilterButton: T.AbstractButton {
        id: filter
        implicitWidth: 36
        implicitHeight: 34
        focusPolicy: Qt.StrongFocus
        checkable: false
        Accessible.role: Accessible.CheckBox
        Accessible.name: qsTr("Show starred hands only")
        Accessible.checkable: true
        Accessible.checked: sheet.starredOnly
        Keys.onReturnPressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }
        Keys.onEnterPressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }
        onClicked: sheet.starredOnly = !sheet.starredOnly

        HoverHandler { cursorShape: Qt.PointingHandCursor }

        background: Rectangle {
            radius: height / 2
            color: Qt.rgba(ZVPalette.woodDark.r, ZVPalette.woodDark.g, ZVPalette.woodDark.b, 0.9)
            border.width: 1
            border.color: sheet.goldAt(0.55)
            FocusRing { shown: filter.visualFocus }
        }
        contentItem: Item {
            KitSymbol {
                anchors.centerIn: parent
                width: 15
                height: 15
                name: sheet.starredOnly ? "star.fill" : "star"
                color: ZVPalette.goldLight
            }
        }
    }

    // One recorded hand: the whole row opens its replay, the star button
    // stars or unstars it.
    component HandRow: T.AbstractButton {
        id: row
        required property string recordId
        required property string titleText
        required property string summary
        required property var holeCards
        required property string netText
        required property string netTone
        required property string potText
        required property bool favorite

        objectName: "handRow"
        focusPolicy: Qt.StrongFocus
        implicitHeight: Math.max(cards.height, texts.implicitHeight, amounts.implicitHeight) + 20
        Accessible.role: Accessible.Button
        Accessible.name: titleText + ", " + summary + ", " + netText + ", " + potText
        Keys.onReturnPressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }
        Keys.onEnterPressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }
        onClicked: sheet.openReplay(recordId)

        HoverHandler { cursorShape: Qt.PointingHandCursor }

        background: WoodPanel {
            cornerRadius: 14
            stroke: row.favorite ? sheet.goldAt(0.45) : Qt.rgba(1, 1, 1, 0.08)
            FocusRing { shown: row.visualFocus; radius: 14 + gap }
        }

        contentItem: Item {
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 10
                anchors.bottomMargin: 10
                spacing: 12

                // The hole cards, or one card face down, at the leading edge
                // of a column 62 points wide.
                Item {
                    id: cards
                    Layout.preferredWidth: 62
                    Layout.minimumWidth: 62
                    Layout.maximumWidth: 62
                    Layout.alignment: Qt.AlignVCenter
                    implicitHeight: 32 * 1.4
                    Row {
                        spacing: -10
                        Repeater {
                            model: row.holeCards.length > 0 ? row.holeCards : [null]
                            delegate: CardView {
                                required property var modelData
                                objectName: "holeCard"
                                width: 32
                                hasCard: modelData !== null
                                faceDown: modelData === null
                                rank: modelData ? modelData.rank : 14
                                suit: modelData ? modelData.suit : 3
                            }
                        }
                    }
                }

                ColumnLayout {
                    id: texts
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 2
                    Text {
                        objectName: "rowTitle"
                        readonly property bool elisionAllowed: true
                        Layout.fillWidth: true
                        text: row.titleText
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 11
                        color: "white"
                        font.family: "Noto Serif"
                        font.weight: Font.Bold
                        font.pixelSize: 14
                    }
                    Text {
                        objectName: "rowSummary"
                        readonly property bool elisionAllowed: true
                        Layout.fillWidth: true
                        text: row.summary
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        color: Qt.rgba(1, 1, 1, 0.65)
                        font.pixelSize: 12
                    }
                }

                ColumnLayout {
                    id: amounts
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 2
                    Text {
                        objectName: "netText"
                        Layout.alignment: Qt.AlignRight
                        text: row.netText
                        textFormat: Text.PlainText
                        color: row.netTone === "positive" ? ZVPalette.good
                               : row.netTone === "negative" ? ZVPalette.bad : Qt.rgba(1, 1, 1, 0.6)
                        font.family: "Noto Serif"
                        font.weight: Font.Black
                        font.pixelSize: 15
                    }
                    Text {
                        objectName: "potText"
                        Layout.alignment: Qt.AlignRight
                        text: row.potText
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.5)
                        font.pixelSize: 11
                    }
                }

                T.AbstractButton {
                    id: star
                    objectName: "rowStar"
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    Layout.alignment: Qt.AlignVCenter
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: row.favorite ? qsTr("Remove star") : qsTr("Star This Hand")
                    Keys.onReturnPressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }
                    Keys.onEnterPressed: event => { event.accepted = true; if (!event.isAutoRepeat) clicked() }
                    onClicked: hands.toggleFavorite(row.recordId)
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    background: Item {
                        FocusRing { shown: star.visualFocus }
                    }
                    contentItem: Item {
                        KitSymbol {
                            anchors.centerIn: parent
                            width: 17
                            height: 17
                            name: row.favorite ? "star.fill" : "star"
                            color: row.favorite ? ZVPalette.gold : Qt.rgba(1, 1, 1, 0.4)
                        }
                    }
                }
            }
        }
    }
}
