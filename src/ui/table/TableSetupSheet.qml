import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import ZanvikCards.Kit
import ZanvikCards.Table

// The "Set up a table" sheet: pick a game and its options, then play the
// computer at once or open the table to people nearby. The sheet starts
// nothing and never closes itself; it hands its pick to the room through
// playNow / waitForPlayers, and cancelled() asks the room to close it.
//
//   TableSetupSheet { family: "cards"; canWait: false
//                     onPlayNow: (choice) => …; onWaitForPlayers: (choice) => …; onCancelled: … }
//
// family "western" offers Texas Hold'em and Twenty-One, "cards" the Card Room
// games. A choice is {type: "cards", kind, goal} or
// {type: "poker", variant, tournament, structure, seats}. Every opening starts
// from the initial options; only the recording setting outlives the sheet.
ZVSheet {
    id: sheet

    // "western" or "cards": which room opened the sheet.
    property string family: "cards"
    // Whether "Wait for Players" is offered.
    property bool canWait: false

    // The options picked so far (reset() brings back the initial ones).
    property string variant: "holdem"
    property bool tournament: true
    property string structure: "standard"
    property int seats: 6
    property string cardKind: "bigTwo"
    property string goal: "full"
    property bool blackjack: false

    readonly property int minSeats: 2
    readonly property int maxSeats: 9
    // The Card Room's games, in the order the picker shows them.
    readonly property var cardChoices: ["bigTwo", "douDizhu", "shengji"]
    // The sit-and-go paces offered (the jackpot table has its own entrance).
    readonly property var paceChoices: ["standard", "turbo", "deep"]

    // How many hands and replays are kept now; read from the stores each time
    // the sheet opens and when recording is switched on.
    property int handCount: 0
    property int replayCount: 0

    readonly property bool western: family === "western"
    readonly property bool holdemPicked: western && !blackjack
    readonly property bool recordGames: typeof settings !== "undefined" && settings !== null && settings.recordGames
    // Recording is offered for the games that keep hands or replays.
    readonly property bool recordingOffered: western || ["bigTwo", "douDizhu", "shengji"].indexOf(cardKind) >= 0
    readonly property bool noticeShown: recordingOffered && recordGames
    readonly property int noticeCount: holdemPicked ? handCount : replayCount
    readonly property int noticeCap: holdemPicked ? TableSetupInfo.handCap : TableSetupInfo.replayCap

    // What the start buttons hand over.
    readonly property var choice: {
        if (!western)
            return { type: "cards", kind: cardKind, goal: goal }
        if (blackjack)
            return { type: "cards", kind: "blackjack", goal: "quick" }
        return { type: "poker", variant: variant, tournament: tournament, structure: structure, seats: seats }
    }

    signal playNow(var choice)
    signal waitForPlayers(var choice)
    signal cancelled()
    // Offered only where the opener can take the player to online play.
    property bool canInviteOnline: false
    signal inviteOnline()

    // Whether a choice can be played now (a function of the choice); every
    // choice when not set. A choice that cannot be played leaves both start
    // buttons inert.
    property var canPlay: null
    readonly property bool playable: typeof canPlay === "function" ? canPlay(choice) === true : true

    function startNow() {
        if (playable)
            playNow(choice)
    }
    function startWaiting() {
        if (canWait && playable)
            waitForPlayers(choice)
    }
    function cancel() { cancelled() }

    function reset() {
        variant = "holdem"
        tournament = true
        structure = "standard"
        seats = 6
        cardKind = "bigTwo"
        goal = "full"
        blackjack = false
        refreshCounts()
        if (scroller)
            scroller.contentY = 0
    }
    function refreshCounts() {
        handCount = TableSetupInfo.handsKept()
        replayCount = TableSetupInfo.replaysKept()
    }

    // Names and blurbs from the catalogues. Using `language` (a bare read
    // would be compiled away) makes the bindings that call these look them
    // up again when the language changes.
    function cardTitle(kind) {
        return TableSetupInfo.language ? TableSetupInfo.cardTitle(kind) : ""
    }
    function cardBlurb(kind) {
        return TableSetupInfo.language ? TableSetupInfo.cardBlurb(kind) : ""
    }
    function structureName(raw) {
        return TableSetupInfo.language ? TableSetupInfo.structureName(raw) : ""
    }
    function structureBlurb(raw) {
        return TableSetupInfo.language ? TableSetupInfo.structureBlurb(raw) : ""
    }

    readonly property alias scroller: flick

    onAboutToShow: reset()
    onRecordGamesChanged: if (recordGames) refreshCounts()
    Component.onCompleted: refreshCounts()

    // Escape asks the room to close the sheet, as Cancel does.
    closePolicy: Popup.NoAutoClose
    width: Math.max(480, Math.min(parent ? parent.width - 48 : 600, 640))
    height: Math.max(600, Math.min(parent ? parent.height - 48 : 720, 800))

    component Caption: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: "Noto Serif"
        font.pixelSize: 12
        font.weight: Font.DemiBold
        font.letterSpacing: 0.6
        color: Qt.rgba(1, 1, 1, 0.6)
    }
    component Blurb: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: "Noto Serif"
        font.pixelSize: 12
        lineHeight: 1.1
        color: Qt.rgba(1, 1, 1, 0.55)
    }
    // A start button: a title and one line under it.
    component StartButton: PrimaryButton {
        id: start
        property string line: ""
        Layout.fillWidth: true
        implicitHeight: Math.max(56, implicitContentHeight + topPadding + bottomPadding)
        Accessible.name: text
        Accessible.description: line
        contentItem: Column {
            spacing: 2
            Text {
                width: parent.width
                text: start.text
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.family: "Noto Serif"
                font.pixelSize: 17
                font.weight: Font.Bold
                color: start.look.text
            }
            Text {
                width: parent.width
                text: start.line
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: "Noto Serif"
                font.pixelSize: 12
                color: start.look.text
                opacity: 0.75
            }
        }
    }

    contentItem: ZVSheetChrome {
        id: chrome
        objectName: "setupChrome"
        focus: true
        Keys.onEscapePressed: sheet.cancel()
        title: qsTr("Set up a table")
        doneLabel: qsTr("Cancel")
        doneName: "cancelButton"
        doneAction: () => sheet.cancel()

        Backdrop {
            anchors.fill: parent
            menu: true
        }

        Flickable {
            id: flick
            anchors.fill: parent
            contentWidth: width
            contentHeight: page.implicitHeight + 40
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            ColumnLayout {
                id: page
                width: Math.min(560, flick.width - 40)
                x: (flick.width - width) / 2
                y: 20
                spacing: 18

                // 1. What the sheet is for.
                Text {
                    objectName: "introduction"
                    Layout.fillWidth: true
                    text: qsTr("Pick the game. Then play the computer right away, or wait for people to join. Empty seats are played by the computer, and people who arrive later can take one of those seats or just watch.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: "Noto Serif"
                    font.pixelSize: 15
                    lineHeight: 1.1
                    color: Qt.rgba(1, 1, 1, 0.75)
                }

                // 2. The options.
                WoodGroupBox {
                    id: optionsBox
                    Layout.fillWidth: true
                    // No title, so no room kept for one.
                    label: Item {}

                    ColumnLayout {
                        width: optionsBox.availableWidth
                        spacing: 14

                        // Game
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Caption { text: qsTr("Game") }
                            ZVSegmented {
                                id: westernPicker
                                objectName: "westernGamePicker"
                                visible: sheet.western
                                Layout.fillWidth: true
                                options: [{ value: false, label: qsTr("Texas Hold'em") },
                                          { value: true, label: qsTr("Twenty-One") }]
                                onActivated: (value) => sheet.blackjack = value
                                Binding on selection { value: sheet.blackjack }
                            }
                            Blurb {
                                objectName: "twentyOneBlurb"
                                visible: sheet.western && sheet.blackjack
                                text: sheet.cardBlurb("blackjack")
                            }
                            ZVSegmented {
                                objectName: "cardGamePicker"
                                visible: !sheet.western
                                Layout.fillWidth: true
                                options: sheet.cardChoices.map((kind) => ({ value: kind, label: sheet.cardTitle(kind) }))
                                onActivated: (value) => sheet.cardKind = value
                                Binding on selection { value: sheet.cardKind }
                            }
                            Blurb {
                                objectName: "cardBlurb"
                                visible: !sheet.western
                                text: sheet.cardBlurb(sheet.cardKind)
                            }
                        }

                        // Format
                        ColumnLayout {
                            objectName: "formatSection"
                            visible: sheet.holdemPicked
                            Layout.fillWidth: true
                            spacing: 4
                            Caption { text: qsTr("Format") }
                            ZVSegmented {
                                objectName: "formatPicker"
                                Layout.fillWidth: true
                                options: [{ value: true, label: qsTr("Sit & Go") },
                                          { value: false, label: qsTr("Cash table") }]
                                onActivated: (value) => sheet.tournament = value
                                Binding on selection { value: sheet.tournament }
                            }
                        }

                        // Pace
                        ColumnLayout {
                            objectName: "paceSection"
                            visible: sheet.holdemPicked && sheet.tournament
                            Layout.fillWidth: true
                            spacing: 4
                            Caption { text: qsTr("Pace") }
                            ZVSegmented {
                                objectName: "pacePicker"
                                Layout.fillWidth: true
                                options: sheet.paceChoices.map((raw) => ({ value: raw, label: sheet.structureName(raw) }))
                                onActivated: (value) => sheet.structure = value
                                Binding on selection { value: sheet.structure }
                            }
                            Blurb {
                                objectName: "paceBlurb"
                                text: sheet.structureBlurb(sheet.structure)
                            }
                        }

                        // Seats
                        ColumnLayout {
                            objectName: "seatsSection"
                            visible: sheet.holdemPicked
                            Layout.fillWidth: true
                            spacing: 4
                            Caption { text: qsTr("Seats") }
                            ZVStepper {
                                objectName: "seatStepper"
                                Layout.fillWidth: true
                                label: qsTr("%n seats", "1 seat", sheet.seats)
                                from: sheet.minSeats
                                to: sheet.maxSeats
                                foreground: "white"
                                onValueModified: sheet.seats = value
                                Binding on value { value: sheet.seats }
                            }
                        }

                        // Recording
                        ColumnLayout {
                            objectName: "recordingSection"
                            visible: sheet.recordingOffered
                            Layout.fillWidth: true
                            spacing: 4

                            Rectangle {
                                Layout.fillWidth: true
                                Layout.bottomMargin: 6
                                implicitHeight: 1
                                color: Qt.rgba(theme.gold.r, theme.gold.g, theme.gold.b, 0.22)
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 12
                                Text {
                                    Layout.fillWidth: true
                                    text: qsTr("Record this game")
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.family: "Noto Serif"
                                    font.pixelSize: 15
                                    font.weight: Font.DemiBold
                                    color: "white"
                                }
                                GoldSwitch {
                                    objectName: "recordSwitch"
                                    Accessible.name: qsTr("Record this game")
                                    checked: sheet.recordGames
                                    onToggled: if (typeof settings !== "undefined" && settings) settings.recordGames = checked
                                }
                            }
                            Blurb {
                                objectName: "recordingBlurb"
                                text: !sheet.western
                                      ? qsTr("Keep a replay you can watch again from Game history in the Card Room.")
                                      : sheet.blackjack
                                        ? qsTr("Keep a replay of this sitting, to watch again from Game history in the Vadedod Ored Ireze.")
                                        : qsTr("Keep every hand you play, to replay from Hand History in the Vadedod Ored Ireze.")
                            }
                            RecordingNotice {
                                objectName: "recordingNotice"
                                visible: sheet.noticeShown
                                Layout.fillWidth: true
                                Layout.topMargin: 4
                                count: sheet.noticeCount
                                cap: sheet.noticeCap
                                hands: sheet.holdemPicked
                            }
                        }
                    }
                }

                // 3. The start buttons.
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 2
                    spacing: 10

                    StartButton {
                        objectName: "playNowButton"
                        kind: PrimaryButton.Kind.Gold
                        enabled: sheet.playable
                        opacity: enabled ? 1 : 0.45
                        text: qsTr("Play the Computer Now")
                        line: qsTr("Start right away. Nobody else can see this table.")
                        onClicked: sheet.startNow()
                    }
                    StartButton {
                        objectName: "waitButton"
                        visible: sheet.canWait
                        enabled: sheet.playable
                        opacity: enabled ? 1 : 0.45
                        kind: PrimaryButton.Kind.Quiet
                        text: qsTr("Wait for Players")
                        line: qsTr("Open the table to people nearby. Start when you like.")
                        onClicked: sheet.startWaiting()
                    }
                    // Online play with friends: poker only.
                    AbstractButton {
                        id: inviteOnlineButton
                        objectName: "inviteOnlineButton"
                        visible: sheet.canInviteOnline && !(sheet.western && sheet.blackjack)
                        Accessible.ignored: !visible
                        Accessible.name: qsTr("Invite online friends instead")
                        Layout.fillWidth: true
                        Layout.minimumHeight: 40
                        onClicked: sheet.inviteOnline()
                        contentItem: RowLayout {
                            spacing: 8
                            Item { Layout.fillWidth: true }
                            KitSymbol {
                                name: "globe.americas.fill"
                                color: ZVPalette.gold
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                            }
                            Text {
                                text: qsTr("Invite online friends instead")
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                                color: ZVPalette.gold
                                opacity: inviteOnlineButton.down ? 0.6 : 1
                            }
                            Item { Layout.fillWidth: true }
                        }
                        background: Item {}
                    }
                }
            }
        }
    }

    // A switch tinted gold when on.
    component GoldSwitch: T.Switch {
        id: toggle
        implicitWidth: 50
        implicitHeight: 30
        padding: 0
        indicator: Rectangle {
            width: toggle.width
            height: toggle.height
            radius: height / 2
            color: toggle.checked ? theme.gold : Qt.rgba(1, 1, 1, 0.16)
            border.width: 1
            border.color: toggle.checked ? theme.goldLight : Qt.rgba(1, 1, 1, 0.25)
            Behavior on color { ColorAnimation { duration: 140 } }
            Rectangle {
                width: parent.height - 4
                height: width
                radius: width / 2
                y: 2
                x: toggle.checked ? parent.width - width - 2 : 2
                color: "white"
                border.width: 0.5
                border.color: Qt.rgba(0, 0, 0, 0.2)
                Behavior on x { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }
            }
        }
        contentItem: Item {}
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
