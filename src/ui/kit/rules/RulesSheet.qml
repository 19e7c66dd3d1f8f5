import QtQuick
import ZanvikCards.Kit

// The rules sheet a card table presents for its game: a modal sheet, at least
// 520 × 640, holding the rules view of `kind`. Its "Done" button closes it.
//
//   RulesSheet { id: rules; kind: "shengji" }   …   rules.open()
ZVSheet {
    id: sheet

    property string kind: ""
    readonly property alias view: rulesView

    width: Math.max(520, Math.min(parent ? parent.width - 48 : 640, 720))
    height: Math.max(640, Math.min(parent ? parent.height - 48 : 640, 900))

    contentItem: RulesView {
        id: rulesView
        kind: sheet.kind
    }
}
