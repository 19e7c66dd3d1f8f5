import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table
import ZanvikCards.Progress
import ZanvikCards.Sheets
import "qrc:/ZanvikCards/Kit/KitKeys.js" as KitKeys

// The settings sheet: the player's name and language, the computer players'
// strength and pace, the table, the game history, the turn clock, sound and
// help, and the three resets behind their confirmations. Every change is
// written to the settings store the moment it is made; there is no apply
// step. A stored value outside a control's choices shows the default choice.
//   SettingsSheet { store: settings }
ZVSheet {
    id: sheet

    property QtObject store: typeof settings !== "undefined" ? settings : null
    // Taken when the sheet is made; clearing the history sets both to 0.
    property int historyCount: Sheets.replayCount()
    property int handCount: Sheets.unstarredHandCount()
    // The confirmations.
    property bool confirmReset: false
    property bool confirmResetProgress: false
    property bool confirmClearHistory: false

    readonly property bool dealerPickerShown: Dealers.available().length >= 2
    // The labels of the form's fields and boxes share one column, so the
    // fields start in one line: as wide as the widest label, at most 40 % of
    // the form.
    readonly property real labelWidth: Math.min(column.width * 0.4,
        Math.max(nameLabel.implicitWidth, languageLabel.implicitWidth, addressLabel.implicitWidth,
                 passwordLabel.implicitWidth, roomServiceLabel.implicitWidth, dealerLabelMetrics.advanceWidth))
    readonly property alias chrome: chromeItem

    component FormLabel: Text {
        Layout.preferredWidth: sheet.labelWidth
        Layout.maximumWidth: sheet.labelWidth
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 14
        color: "white"
    }
    TextMetrics {
        id: dealerLabelMetrics
        font.pixelSize: 14
        text: qsTr("Dealer")
    }

    width: Math.max(460, Math.min(parent ? parent.width - 48 : 520, 580))
    height: Math.max(560, Math.min(parent ? parent.height - 48 : 700, 780))

    contentItem: ZVSheetChrome {
        id: chromeItem
        title: qsTr("Settings")
        doneLabel: qsTr("Done")

        Backdrop {
            anchors.fill: parent
        }

        Flickable {
            id: form
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight + 36
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            // The control the keyboard reaches is scrolled into view.
            readonly property Item keyboardItem: Window.activeFocusItem
            onKeyboardItemChanged: KitKeys.ensureVisible(form, keyboardItem)

            Column {
                id: column
                x: 18
                y: 18
                width: form.width - 36
                spacing: 18

                SheetSection {
                    title: qsTr("You")

                    RowLayout {
                        width: parent.width
                        spacing: 10
                        FormLabel {
                            id: nameLabel
                            text: qsTr("Name")
                        }
                        ZVTextField {
                            id: nameField
                            objectName: "nameField"
                            Layout.fillWidth: true
                            label: nameLabel.text
                            placeholderText: qsTr("You")
                            // The default name, stored as "You", shows as the placeholder in the
                            // interface language. Set once, so typing never rewrites the field.
                            Component.onCompleted: {
                                const stored = sheet.store ? sheet.store.playerName : ""
                                text = stored.trim() === "You" ? "" : stored
                            }
                            maximumLength: 40
                            onTextEdited: if (sheet.store) sheet.store.playerName = text
                        }
                    }
                    RowLayout {
                        width: parent.width
                        spacing: 10
                        FormLabel {
                            id: languageLabel
                            text: qsTr("Language")
                        }
                        ZVComboBox {
                            id: languageBox
                            objectName: "languagePicker"
                            Layout.fillWidth: true
                            label: languageLabel.text
                            readonly property var choices: Sheets.revision >= 0 ? Sheets.languages() : []
                            readonly property string shown: Sheets.shownLanguage(sheet.store ? sheet.store.appLanguage : "system")
                            model: choices
                            textRole: "label"
                            valueRole: "value"
                            currentIndex: choices.findIndex(choice => choice.value === shown)
                            onActivated: index => { if (sheet.store) sheet.store.appLanguage = valueAt(index) }
                        }
                    }
                }

                SheetSection {
                    id: accountSection
                    objectName: "onlineAccountSection"
                    title: qsTr("Online account")
                    // Two sentences, joined by a space unless the first ends with a full-width stop.
                    footnote: {
                        const account = qsTr("Play poker online with the friends of your XMPP account. The password is kept in the desktop's keychain, never in the preferences.")
                        return account + (account.endsWith("\u3002") ? "" : " ")
                               + qsTr("Tables are hosted on your server's room service; name another one only if it is not found.")
                    }
                    readonly property QtObject center: typeof onlineCenter !== "undefined" ? onlineCenter : null
                    property bool roomServiceRefused: false

                    RowLayout {
                        width: parent.width
                        spacing: 10
                        FormLabel {
                            id: addressLabel
                            text: qsTr("Address")
                        }
                        ZVTextField {
                            id: addressField
                            label: addressLabel.text
                            objectName: "onlineAddressField"
                            Layout.fillWidth: true
                            text: accountSection.center ? accountSection.center.address : ""
                            placeholderText: qsTr("name@example.org")
                            maximumLength: 256
                            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        }
                    }
                    RowLayout {
                        width: parent.width
                        spacing: 10
                        FormLabel {
                            id: passwordLabel
                            text: qsTr("Password")
                        }
                        ZVTextField {
                            id: passwordField
                            label: passwordLabel.text
                            objectName: "onlinePasswordField"
                            Layout.fillWidth: true
                            echoMode: TextInput.Password
                            placeholderText: accountSection.center && accountSection.center.address !== ""
                                             ? qsTr("Kept in the keychain") : ""
                            maximumLength: 1024
                        }
                    }
                    RowLayout {
                        width: parent.width
                        spacing: 10
                        FormLabel {
                            id: roomServiceLabel
                            text: qsTr("Room service")
                        }
                        ZVTextField {
                            id: roomServiceField
                            label: roomServiceLabel.text
                            objectName: "onlineRoomServiceField"
                            Layout.fillWidth: true
                            text: accountSection.center ? accountSection.center.roomService : ""
                            // The service in use when the server named it; otherwise how it is found.
                            placeholderText: accountSection.center && accountSection.center.hostingService !== ""
                                             ? accountSection.center.hostingService : qsTr("Found by your server")
                            maximumLength: 253
                            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                            onTextEdited: accountSection.roomServiceRefused = false
                        }
                    }
                    Text {
                        objectName: "onlineRoomServiceProblem"
                        width: parent.width
                        visible: accountSection.roomServiceRefused
                        text: qsTr("That is not a room service. It looks like conference.example.org.")
                        wrapMode: Text.WordWrap
                        font.pixelSize: 12
                        color: Qt.rgba(1.0, 0.62, 0.55, 1)
                    }
                    Text {
                        objectName: "onlineAccountState"
                        width: parent.width
                        readonly property QtObject c: accountSection.center
                        text: !c ? "" : c.signedIn ? qsTr("Signed in as %1.").arg(c.address)
                                      : c.signingIn ? qsTr("Signing in…")
                                      : c.problem !== "" ? c.problem
                                      : c.address === "" ? qsTr("Not set up.") : qsTr("Not signed in.")
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 12
                        color: c && c.problem !== "" && !c.signedIn && !c.signingIn ? Qt.rgba(1.0, 0.62, 0.55, 1) : Qt.rgba(1, 1, 1, 0.7)
                    }
                    Text {
                        objectName: "onlineHostingNote"
                        width: parent.width
                        visible: accountSection.center !== null && accountSection.center.cannotHost
                        text: qsTr("Your server offers no room service, so tables can be joined but not hosted from this account.")
                        wrapMode: Text.WordWrap
                        font.pixelSize: 12
                        color: Qt.rgba(1.0, 0.82, 0.55, 1)
                    }
                    Text {
                        width: parent.width
                        visible: text !== ""
                        text: accountSection.center ? accountSection.center.accountNote : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 12
                        color: Qt.rgba(1, 1, 1, 0.55)
                    }
                    Flow {
                        width: parent.width
                        spacing: 10
                        PrimaryButton {
                            objectName: "onlineSignInButton"
                            kind: PrimaryButton.Kind.Gold
                            text: qsTr("Sign In")
                            enabled: accountSection.center !== null && addressField.text.trim() !== ""
                            opacity: enabled ? 1 : 0.45
                            onClicked: {
                                if (!accountSection.center.saveRoomService(roomServiceField.text)) {
                                    accountSection.roomServiceRefused = true
                                    return
                                }
                                accountSection.center.saveAccount(addressField.text, passwordField.text)
                                passwordField.text = ""
                            }
                        }
                        PrimaryButton {
                            objectName: "onlineForgetButton"
                            kind: PrimaryButton.Kind.Fold
                            text: qsTr("Forget Account")
                            visible: accountSection.center !== null && accountSection.center.address !== ""
                            onClicked: {
                                accountSection.center.forgetAccount()
                                addressField.text = ""
                                passwordField.text = ""
                                roomServiceField.text = ""
                                accountSection.roomServiceRefused = false
                            }
                        }
                    }
                }

                SheetSection {
                    title: qsTr("Difficulty")
                    footnote: Sheets.revision >= 0 ? Sheets.difficultyBlurb(sheet.store ? sheet.store.difficulty : 1) : ""

                    ZVSegmented {
                        objectName: "difficultyControl"
                        width: parent.width
                        label: qsTr("Difficulty")
                        options: Sheets.revision >= 0 ? Sheets.difficultyOptions() : []
                        selection: Sheets.shownDifficulty(sheet.store ? sheet.store.difficulty : 1)
                        onActivated: value => { if (sheet.store) sheet.store.difficulty = value }
                    }
                }

                SheetSection {
                    title: qsTr("Pace")

                    ZVSegmented {
                        objectName: "paceControl"
                        width: parent.width
                        label: qsTr("Pace")
                        options: Sheets.revision >= 0 ? Sheets.paceOptions() : []
                        selection: Sheets.shownPace(sheet.store ? sheet.store.speed : 1)
                        onActivated: value => { if (sheet.store) sheet.store.speed = value }
                    }
                }

                SheetSection {
                    title: qsTr("Table")

                    SheetToggle {
                        objectName: "showDealerToggle"
                        text: qsTr("Show the dealer")
                        checked: sheet.store ? sheet.store.showDealer : true
                        onToggled: on => { if (sheet.store) sheet.store.showDealer = on }
                    }
                    Loader {
                        width: parent.width
                        active: sheet.dealerPickerShown
                        visible: active
                        sourceComponent: DealerPicker { labelWidth: sheet.labelWidth }
                    }
                }

                SheetSection {
                    title: qsTr("Game history")
                    footnote: qsTr("Recording is off until you turn it on. Games against the computer that you only watch are never recorded.")

                    SheetToggle {
                        objectName: "recordToggle"
                        text: qsTr("Record my games")
                        checked: sheet.store ? sheet.store.recordGames : false
                        onToggled: on => { if (sheet.store) sheet.store.recordGames = on }
                    }
                    RecordingNotice {
                        objectName: "gamesNotice"
                        width: parent.width
                        count: sheet.historyCount
                        cap: 20
                    }
                    RecordingNotice {
                        objectName: "handsNotice"
                        width: parent.width
                        count: sheet.handCount
                        cap: 50
                        hands: true
                    }
                    PrimaryButton {
                        objectName: "clearHistoryButton"
                        kind: PrimaryButton.Kind.Fold
                        text: qsTr("Clear game history")
                        enabled: sheet.historyCount > 0 || sheet.handCount > 0
                        opacity: enabled ? 1 : 0.45
                        onClicked: sheet.confirmClearHistory = true
                    }
                }

                SheetSection {
                    title: qsTr("Clock")
                    footnote: qsTr("When the clock runs out the table checks if it can, otherwise folds. The dealer always deals the next hand by themselves. Card games (Big Two, Dou Dizhu, Shengji) use the same clock: when it runs out, a safe move is played for you.")

                    ZVSegmented {
                        objectName: "clockControl"
                        width: parent.width
                        label: qsTr("Clock")
                        options: Sheets.revision >= 0 ? Sheets.clockOptions() : []
                        selection: Sheets.shownClock(sheet.store ? sheet.store.soloClock : 30)
                        onActivated: value => { if (sheet.store) sheet.store.soloClock = value }
                    }
                }

                SheetSection {
                    title: qsTr("Sound")

                    SheetToggle {
                        objectName: "soundToggle"
                        text: qsTr("Sound effects")
                        checked: sheet.store ? sheet.store.soundOn : true
                        onToggled: on => { if (sheet.store) sheet.store.soundOn = on }
                    }
                    SheetToggle {
                        objectName: "musicToggle"
                        text: qsTr("Music")
                        checked: sheet.store ? sheet.store.musicOn : true
                        onToggled: on => { if (sheet.store) sheet.store.musicOn = on }
                    }
                }

                SheetSection {
                    title: qsTr("Help")

                    SheetToggle {
                        objectName: "coachToggle"
                        text: qsTr("Odds coach")
                        checked: sheet.store ? sheet.store.coachOn : true
                        onToggled: on => { if (sheet.store) sheet.store.coachOn = on }
                    }
                    Text {
                        width: parent.width
                        text: qsTr("Shows your chance to win and whether the price to call is worth it.")
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 11
                        color: Qt.rgba(1, 1, 1, 0.55)
                    }
                    SheetToggle {
                        objectName: "largeCardsToggle"
                        text: qsTr("Larger cards")
                        checked: sheet.store ? sheet.store.largeCards : false
                        onToggled: on => { if (sheet.store) sheet.store.largeCards = on }
                    }
                }

                SheetSection {
                    Flow {
                        width: parent.width
                        spacing: 10
                        PrimaryButton {
                            objectName: "resetStatsButton"
                            kind: PrimaryButton.Kind.Fold
                            text: qsTr("Reset Statistics")
                            onClicked: sheet.confirmReset = true
                        }
                        PrimaryButton {
                            objectName: "resetProgressButton"
                            kind: PrimaryButton.Kind.Fold
                            text: qsTr("Reset Level and Rewards")
                            onClicked: sheet.confirmResetProgress = true
                        }
                    }
                }
            }
        }

        ZVDialog {
            objectName: "clearHistoryDialog"
            anchors.fill: parent
            z: 10
            title: qsTr("Delete all saved games?")
            message: qsTr("Every recorded game and Hold'em hand is removed from this device, starred ones too.")
            presented: sheet.confirmClearHistory
            onDismissRequested: sheet.confirmClearHistory = false
            ZVDialogButton {
                objectName: "confirmClearHistory"
                text: qsTr("Delete All")
                role: "destructive"
                onClicked: {
                    Sheets.clearHistory()
                    sheet.historyCount = 0
                    sheet.handCount = 0
                }
            }
            ZVDialogButton {
                text: qsTr("Keep Them")
                role: "cancel"
            }
        }
        ZVDialog {
            objectName: "resetProgressDialog"
            anchors.fill: parent
            z: 10
            title: qsTr("Reset your level, belt, missions and achievements?")
            presented: sheet.confirmResetProgress
            onDismissRequested: sheet.confirmResetProgress = false
            ZVDialogButton {
                objectName: "confirmResetProgress"
                text: qsTr("Reset")
                role: "destructive"
                onClicked: Sheets.resetProgress()
            }
            ZVDialogButton {
                text: qsTr("Cancel")
                role: "cancel"
            }
        }
        ZVDialog {
            objectName: "resetStatsDialog"
            anchors.fill: parent
            z: 10
            title: qsTr("Reset all statistics?")
            message: qsTr("Your Hold'em figures and every card game's records are cleared, and your chips go back to 1,000. Your level and rewards stay.")
            presented: sheet.confirmReset
            onDismissRequested: sheet.confirmReset = false
            ZVDialogButton {
                objectName: "confirmResetStats"
                text: qsTr("Reset")
                role: "destructive"
                onClicked: Sheets.resetStatistics()
            }
            ZVDialogButton {
                text: qsTr("Cancel")
                role: "cancel"
            }
        }
    }
}
