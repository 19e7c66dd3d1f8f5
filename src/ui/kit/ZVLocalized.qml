import QtQuick
import ZanvikCards.Kit

// Makes everything under it speak the interface language of the settings
// and builds that whole tree anew when the language changes, so view-local
// state starts over and every text is made again in the new language.
// Changes of other preferences rebuild nothing.
//
//   ZVLocalized { anchors.fill: parent; RoomView {} }
Item {
    id: root

    // The settings store observed; when not set, the application's own.
    property QtObject store: null
    // The content, built by this item.
    default property Component content

    readonly property QtObject prefs: store ? store : (typeof settings !== "undefined" ? settings : null)
    readonly property string language: prefs ? prefs.appLanguage : "system"
    // The locale of the chosen language; the system's for "system".
    readonly property var locale: language === "system" || language === "" ? Qt.locale() : Qt.locale(language.replace("-", "_"))
    // How many times the content was built; views and tests can watch it.
    readonly property int generation: builds
    readonly property Item item: loader.item

    property int builds: 0

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.content
        onLoaded: root.builds += 1
    }

    onLanguageChanged: {
        // A new identity: the old tree is thrown away and the new one built.
        loader.active = false
        loader.active = true
    }
}
