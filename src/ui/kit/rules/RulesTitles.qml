import QtQml

// The titles of the games in the interface language, for the rules view and
// for menus that name the games without holding a rules view.
QtObject {
    // Every game with rules, in the order the Help menu lists them.
    readonly property var games: ["bigTwo", "douDizhu", "shengji", "blackjack", "thirteen", "pineapple",
                                  "solitaire", "freecell", "spider"]
    function titleOf(k) {
        switch (k) {
        case "bigTwo": return qsTr("Big Two")
        case "douDizhu": return qsTr("Dou Dizhu")
        case "shengji": return qsTr("Shengji")
        case "blackjack": return qsTr("Twenty-One")
        case "thirteen": return qsTr("Thirteen")
        case "pineapple": return qsTr("Pineapple")
        case "solitaire": return qsTr("Solitaire")
        case "freecell": return qsTr("FreeCell")
        case "spider": return qsTr("Spider")
        }
        return ""
    }
}
