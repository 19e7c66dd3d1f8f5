import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit

// The sound menu: a small round button that opens a menu with two switches,
// sound effects and music, written straight to the settings store (which
// saves them; the music service follows musicOn by itself).
Item {
    id: root

    // The settings store; when not set, the application's own.
    property QtObject store: null
    property real size: 36

    readonly property QtObject prefs: store ? store : (typeof settings !== "undefined" ? settings : null)
    readonly property bool soundOn: prefs ? prefs.soundOn : false
    readonly property bool musicOn: prefs ? prefs.musicOn : false
    readonly property string symbol: soundOn || musicOn ? "speaker.wave.2.fill" : "speaker.slash.fill"
    readonly property alias menu: menu

    function setSound(on) { if (prefs) prefs.soundOn = on }
    function setMusic(on) { if (prefs) prefs.musicOn = on }

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 1, 1, area.containsMouse ? 0.16 : 0.10)
        border.width: 1
        border.color: root.activeFocus ? ZVPalette.goldLight : Qt.rgba(1, 1, 1, 0.12)
        scale: area.pressed ? 0.94 : 1
    }
    KitIcon {
        anchors.centerIn: parent
        width: 16
        height: 16
        name: root.symbol
        color: "white"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.toggleMenu()
    }
    FocusRing {
        shown: root.activeFocus
    }

    Accessible.role: Accessible.ButtonMenu
    Accessible.name: qsTr("Sound and music")
    Accessible.onPressAction: toggleMenu()
    activeFocusOnTab: true
    Keys.onSpacePressed: event => { event.accepted = true; if (!event.isAutoRepeat) toggleMenu() }
    Keys.onReturnPressed: event => { event.accepted = true; if (!event.isAutoRepeat) toggleMenu() }
    Keys.onEnterPressed: event => { event.accepted = true; if (!event.isAutoRepeat) toggleMenu() }
    function toggleMenu() { menu.opened ? menu.close() : menu.popup(root, 0, root.height + 6) }

    Menu {
        id: menu
        padding: 6
        implicitWidth: 220

        background: Rectangle {
            implicitWidth: 220
            radius: 12
            gradient: Gradient {
                GradientStop { position: 0.0; color: ZVPalette.wood }
                GradientStop { position: 1.0; color: ZVPalette.woodDark }
            }
            border.width: 1
            border.color: Qt.rgba(ZVPalette.gold.r, ZVPalette.gold.g, ZVPalette.gold.b, 0.55)
        }

        AudioMenuItem {
            objectName: "soundItem"
            text: qsTr("Sound effects")
            iconName: "speaker.wave.2.fill"
            checked: root.soundOn
            onToggled: root.setSound(checked)
        }
        AudioMenuItem {
            objectName: "musicItem"
            text: qsTr("Music")
            iconName: "music.note"
            checked: root.musicOn
            onToggled: root.setMusic(checked)
        }
    }
}
