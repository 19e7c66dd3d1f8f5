import QtQuick
import QtQuick.Controls
import ZanvikCards.Kit

// The rules of one card game: the sheet chrome with the game's title and a
// "Done" button over one scrolling page of rules. The page is chosen by the
// game's kind alone (its raw value: "bigTwo", "douDizhu", "shengji",
// "blackjack", "thirteen", "pineapple", "solitaire" for Klondike, "freecell",
// "spider"); any other text shows no page. The page column is at most 640
// wide, 20 in from every edge, centred in the sheet. Read-only: the view
// keeps no state and changes nothing.
ZVSheetChrome {
    id: root

    property string kind: ""
    // The page shown, and its name ("bigTwoPage", …; "" for none).
    readonly property Item page: pageLoader.item
    readonly property string pageName: page ? page.objectName : ""
    readonly property alias flickable: flick

    // The title of a game, in the interface language.
    function titleOf(k) { return titles.titleOf(k) }
    readonly property RulesTitles titles: RulesTitles {}

    function pageOf(k) {
        switch (k) {
        case "bigTwo": return bigTwoPage
        case "douDizhu": return douDizhuPage
        case "shengji": return shengjiPage
        case "blackjack": return twentyOnePage
        case "thirteen": return thirteenPage
        case "pineapple": return pineapplePage
        case "solitaire": return klondikePage
        case "freecell": return freeCellPage
        case "spider": return spiderPage
        }
        return null
    }

    title: titleOf(kind)
    doneLabel: qsTr("Done")
    implicitWidth: 520
    implicitHeight: 640

    RulesBackdrop {
        anchors.fill: parent
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AlwaysOn
        }

        Item {
            id: column
            width: Math.min(640, flick.width)
            x: Math.round((flick.width - width) / 2)
            height: (pageLoader.item ? pageLoader.item.height : 0) + 40

            Loader {
                id: pageLoader
                x: 20
                y: 20
                width: column.width - 40
                sourceComponent: root.pageOf(root.kind)
            }
        }
    }

    Component { id: bigTwoPage; BigTwoRules {} }
    Component { id: douDizhuPage; DouDizhuRules {} }
    Component { id: shengjiPage; ShengjiRules {} }
    Component { id: twentyOnePage; TwentyOneRules {} }
    Component { id: thirteenPage; ThirteenRules {} }
    Component { id: pineapplePage; PineappleRules {} }
    Component { id: klondikePage; KlondikeRules {} }
    Component { id: freeCellPage; FreeCellRules {} }
    Component { id: spiderPage; SpiderRules {} }
}
