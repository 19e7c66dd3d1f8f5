import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZanvikCards.Kit
import ZanvikCards.Table

// The matchmaker of online play, over the online screen. Hosting: the
// friends of the online account to invite (the ones chosen beforehand, or a
// list to pick from, at most one fewer than the table's players) and Play.
// Joining: who invited, "Joining the table…" and Cancel. Cancel or Escape
// tells the model; the model closing the sheet takes it away.
ZVSheet {
    id: sheet

    property QtObject model: null
    property QtObject center: null
    readonly property var info: model ? model.sheet : ({})
    readonly property bool hosting: info.hosting === true
    readonly property bool busy: info.busy === true
    readonly property int maxPlayers: info.maxPlayers || 2
    readonly property var fixed: info.recipients || []
    readonly property var friends: center ? center.friends : []
    property var picked: []

    function toggle(address) {
        const next = picked.slice()
        const at = next.indexOf(address)
        if (at >= 0)
            next.splice(at, 1)
        else if (next.length < maxPlayers - 1)
            next.push(address)
        picked = next
    }

    width: Math.max(480, Math.min(parent ? parent.width - 48 : 520, 560))
    height: Math.max(520, Math.min(parent ? parent.height - 48 : 600, 640))
    closePolicy: Popup.CloseOnEscape
    onAboutToHide: if (model && model.sheetShown) model.cancelMatchmaker()

    contentItem: ZVSheetChrome {
        title: sheet.hosting ? qsTr("Invite Friends") : qsTr("Online Table")
        doneLabel: qsTr("Cancel")
        doneAction: () => { if (sheet.model) sheet.model.cancelMatchmaker() }

        Backdrop {
            anchors.fill: parent
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 20
            spacing: 14

            // Joining: who invited, and the wait.
            ColumnLayout {
                visible: !sheet.hosting
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 16
                Item { Layout.fillHeight: true }
                // The line under it says it.
                BusyIndicator {
                    Layout.alignment: Qt.AlignHCenter
                    running: visible
                    Accessible.ignored: true
                    palette.dark: "white"
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Joining the table…")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    color: "white"
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Invited by %1").arg(sheet.info.inviter || "")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                    font.pixelSize: 13
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
                Item { Layout.fillHeight: true }
            }

            // Hosting: whom to invite, and Play.
            Text {
                visible: sheet.hosting
                Layout.fillWidth: true
                text: sheet.fixed.length > 0 ? qsTr("These friends get your invitation when you press Play.")
                                             : qsTr("Pick up to %n friends. They get your invitation when you press Play.",
                                                    "Pick up to 1 friend. They get your invitation when you press Play.",
                                                    sheet.maxPlayers - 1)
                wrapMode: Text.WordWrap
                font.pixelSize: 14
                color: Qt.rgba(1, 1, 1, 0.85)
            }
            ListView {
                id: friendList
                objectName: "matchmakerFriends"
                visible: sheet.hosting
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: 6
                model: sheet.fixed.length > 0 ? sheet.fixed : sheet.friends
                delegate: Rectangle {
                    required property string modelData
                    readonly property bool chosen: sheet.fixed.length > 0 || sheet.picked.indexOf(modelData) >= 0
                    width: friendList.width
                    height: 48
                    radius: 8
                    color: chosen ? Qt.rgba(0.72, 0.57, 0.25, 0.28) : Qt.rgba(1, 1, 1, 0.07)
                    border.width: 1
                    border.color: chosen ? Qt.rgba(0.86, 0.7, 0.36, 0.9) : Qt.rgba(1, 1, 1, 0.12)
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        spacing: 10
                        KitSymbol {
                            name: "person.fill"
                            color: Qt.rgba(1, 1, 1, 0.75)
                            Layout.preferredWidth: 18
                            Layout.preferredHeight: 18
                        }
                        Text {
                            Layout.fillWidth: true
                            text: modelData
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            font.pixelSize: 15
                            color: "white"
                        }
                        KitSymbol {
                            visible: parent.parent.chosen
                            name: "checkmark.circle.fill"
                            color: "#f3d684"
                            Layout.preferredWidth: 22
                            Layout.preferredHeight: 22
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: sheet.fixed.length === 0 && !sheet.busy
                        onClicked: sheet.toggle(parent.modelData)
                    }
                }
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 20
                    visible: friendList.count === 0
                    text: qsTr("No friends yet. Friends are the contacts of your online account who share their presence with you.")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: 13
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
            }
            PrimaryButton {
                objectName: "matchmakerPlay"
                visible: sheet.hosting
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 220
                kind: PrimaryButton.Kind.Gold
                text: sheet.busy ? qsTr("Setting up the table…") : qsTr("Play", "start the online table")
                enabled: !sheet.busy && (sheet.fixed.length > 0 || sheet.picked.length > 0)
                opacity: enabled ? 1 : 0.5
                onClicked: if (sheet.model) sheet.model.play(sheet.picked)
            }
        }
    }
}
