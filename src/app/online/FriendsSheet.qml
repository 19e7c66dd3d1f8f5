import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import ZanvikCards.Kit
import ZanvikCards.Table

// The friends of the online account, to tick for an online poker table. The
// sheet makes its own FriendsModel when it is built and starts its load;
// closing it lets the load finish on its own. It ends with "Cancel", with
// the invite button (the ticked friends) or with "Pick friends in the
// matchmaker instead" (nobody: the matchmaker lets the player pick); the last two
// close the sheet first and then hand the list to `invite`.
ZVSheet {
    id: sheet

    // Takes the list of friends' addresses; set by the root view.
    property var invite: null
    // Made on first build unless given (the reference pages give one).
    property QtObject model: null
    readonly property string status: model ? model.status : "loading"
    readonly property int picked: model ? model.selectedCount : 0

    function toggle(id) { if (model) model.toggle(id) }
    function finishWith(list) {
        const action = invite
        close()
        if (typeof action === "function")
            action(list)
    }
    function inviteSelected() { finishWith(model ? model.selectedAddresses() : []) }
    function chooseInGameCenter() { finishWith([]) }
    function noteText() {
        switch (status) {
        case "signedOut": return qsTr("Sign in to your online account in Settings to see your friends.")
        case "needsPermission": return qsTr("Set up your online account in Settings to see your friends.")
        case "denied": return qsTr("Signing in to your online account failed. Check it in Settings, or pick friends in the matchmaker below.")
        case "empty": return qsTr("You have no online friends yet. Add some to the contacts of your online account, or choose below.")
        case "failed": return model ? model.failure : ""
        }
        return ""
    }

    width: Math.max(460, Math.min(parent ? parent.width - 48 : 560, 640))
    height: Math.max(520, Math.min(parent ? parent.height - 48 : 640, 760))

    Component.onCompleted: {
        if (!model && typeof rootView !== "undefined" && rootView)
            model = rootView.makeFriendsModel()
        if (model)
            model.load()
    }
    onClosed: if (model) model.cancel()
    Component.onDestruction: if (model) model.cancel()

    contentItem: ZVSheetChrome {
        title: qsTr("Friends")
        doneLabel: qsTr("Cancel")

        Backdrop {
            anchors.fill: parent
        }

        Flickable {
            id: scroller
            objectName: "friendsScroll"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: inviteArea.top
            contentWidth: width
            contentHeight: column.implicitHeight + 40
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            ColumnLayout {
                id: column
                x: Math.max(20, (scroller.width - width) / 2)
                y: 20
                width: Math.min(560, scroller.width) - 40
                spacing: 16

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Invite friends to a table. They get an invitation through your online account and join from anywhere.")
                    wrapMode: Text.WordWrap
                    font.pixelSize: 15
                    color: Qt.rgba(1, 1, 1, 0.75)
                }

                // Loading.
                RowLayout {
                    objectName: "friendsLoading"
                    visible: sheet.status === "loading"
                    spacing: 10
                    // The line beside it says it.
                    BusyIndicator {
                        running: visible
                        Accessible.ignored: true
                        palette.dark: "white"
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28
                    }
                    Text {
                        text: qsTr("Loading your friends…")
                        font.pixelSize: 15
                        color: Qt.rgba(1, 1, 1, 0.7)
                    }
                }

                // Why there is no list.
                WoodPanel {
                    objectName: "friendsNote"
                    visible: sheet.noteText() !== "" && sheet.status !== "loading" && sheet.status !== "ready"
                    Layout.fillWidth: true
                    implicitHeight: noteLabel.implicitHeight + 28
                    cornerRadius: 14
                    stroke: Qt.rgba(1, 1, 1, 0.1)
                    Text {
                        id: noteLabel
                        objectName: "friendsNoteText"
                        x: 14
                        y: 14
                        width: parent.width - 28
                        text: sheet.noteText()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 14
                        color: Qt.rgba(1, 1, 1, 0.75)
                    }
                }

                // The friends.
                ColumnLayout {
                    objectName: "friendsList"
                    visible: sheet.status === "ready"
                    Layout.fillWidth: true
                    spacing: 8
                    Repeater {
                        model: sheet.status === "ready" && sheet.model ? sheet.model.friends : []
                        delegate: AbstractButton {
                            id: row
                            required property var modelData
                            readonly property bool chosen: sheet.model !== null
                                                           && sheet.model.selected.indexOf(modelData.id) >= 0
                            objectName: "friendRow_" + modelData.id
                            Layout.fillWidth: true
                            implicitHeight: 64
                            // A tick box a screen reader reads by the friend's name.
                            Accessible.role: Accessible.CheckBox
                            Accessible.name: modelData.name
                            Accessible.checkable: true
                            Accessible.checked: chosen
                            onClicked: sheet.toggle(modelData.id)
                            background: WoodPanel {
                                cornerRadius: 14
                                stroke: row.chosen ? Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.6)
                                                   : Qt.rgba(1, 1, 1, 0.1)
                            }
                            contentItem: RowLayout {
                                spacing: 12
                                Item {
                                    id: avatar
                                    readonly property var colors: TableLook.avatarGradient(row.modelData.name)
                                    Layout.leftMargin: 12
                                    Layout.preferredWidth: 40
                                    Layout.preferredHeight: 40
                                    Rectangle {
                                        anchors.fill: parent
                                        radius: width / 2
                                        gradient: Gradient {
                                            GradientStop { position: 0; color: avatar.colors[0] || "#666666" }
                                            GradientStop { position: 1; color: avatar.colors[1] || avatar.colors[0] || "#333333" }
                                        }
                                    }
                                    Text {
                                        anchors.centerIn: parent
                                        visible: !photo.visible
                                        text: TableLook.avatarInitials(row.modelData.name)
                                        font.family: "Noto Serif"
                                        font.pixelSize: 16
                                        font.weight: Font.Black
                                        color: "white"
                                    }
                                    Image {
                                        id: photo
                                        objectName: "friendPhoto"
                                        anchors.fill: parent
                                        visible: row.modelData.photo !== "" && status === Image.Ready
                                        source: row.modelData.photo
                                        fillMode: Image.PreserveAspectCrop
                                        layer.enabled: visible
                                        layer.effect: OpacityMask {
                                            maskSource: Rectangle { width: photo.width; height: photo.height; radius: photo.width / 2 }
                                        }
                                    }
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: row.modelData.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.family: "Noto Serif"
                                    font.pixelSize: 16
                                    font.weight: Font.DemiBold
                                    color: "white"
                                }
                                KitSymbol {
                                    Layout.rightMargin: 12
                                    name: row.chosen ? "checkmark.circle.fill" : "circle"
                                    color: row.chosen ? ZVPalette.gold : Qt.rgba(1, 1, 1, 0.35)
                                    Layout.preferredWidth: 22
                                    Layout.preferredHeight: 22
                                }
                            }
                        }
                    }
                }

                PrimaryButton {
                    id: chooseButton
                    objectName: "chooseInGameCenter"
                    Layout.fillWidth: true
                    Layout.minimumHeight: 44
                    kind: PrimaryButton.Kind.Quiet
                    text: qsTr("Pick friends in the matchmaker instead")
                    onClicked: sheet.chooseInGameCenter()
                    contentItem: RowLayout {
                        spacing: 8
                        Item { Layout.fillWidth: true }
                        KitSymbol {
                            name: "gamecontroller.fill"
                            color: chooseButton.look.text
                            Layout.preferredWidth: 18
                            Layout.preferredHeight: 18
                        }
                        Text {
                            text: chooseButton.text
                            textFormat: Text.PlainText
                            font: chooseButton.font
                            color: chooseButton.look.text
                        }
                        Item { Layout.fillWidth: true }
                    }
                }
            }
        }

        // Shown while someone is ticked.
        Item {
            id: inviteArea
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: sheet.picked > 0 ? inviteButton.height + 10 : 0
            PrimaryButton {
                id: inviteButton
                objectName: "inviteFriendsButton"
                visible: sheet.picked > 0
                Accessible.ignored: !visible
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                height: Math.max(48, implicitHeight)
                kind: PrimaryButton.Kind.Gold
                text: qsTr("Invite %1 and start a table").arg(sheet.picked)
                onClicked: sheet.inviteSelected()
            }
        }
    }
}
