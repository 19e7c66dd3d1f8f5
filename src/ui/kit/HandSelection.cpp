/*
 * Converts the selection between the list QML holds and the set HandItem works with, and derives a
 * hand's blocked flags from a play guide. The functions keep no state.
 */
#include "ui/kit/HandSelection.h"

#include "ui/kit/HandItem.h"

namespace zv::ui {

std::set<std::string> selectionSet(const QStringList& ids) {
    std::set<std::string> out;
    for (const QString& id : ids) out.insert(id.toStdString());
    return out;
}

// The list comes out in the set's text order, not in hand order: "10-0" stands before "9-0".
QStringList selectionList(const std::set<std::string>& ids) {
    QStringList out;
    for (const std::string& id : ids) out.append(QString::fromStdString(id));
    return out;
}

bool sameSelection(const QStringList& a, const QStringList& b) {
    return a.size() == b.size() && selectionSet(a) == selectionSet(b);
}

std::vector<Card> selectedHandCards(std::span<const Card> hand, const QStringList& ids) {
    // Identifiers are numbered afresh, so the hand must be in the order they were made from.
    const std::vector<HandItem> items = HandItem::list(hand);
    return HandItem::selectedCards(items, selectionSet(ids));
}

QVariantList blockedFlags(const std::optional<PlayGuide>& guide, std::span<const Card> hand) {
    QVariantList out;
    for (const Card& card : hand) {
        bool blocked = false;
        // Without a guide, or without its eligible table, no card is blocked.
        if (guide && guide->eligible) {
            const auto it = guide->eligible->find(card);
            blocked = it == guide->eligible->end() || it->second < 1;
        }
        out.append(blocked);
    }
    return out;
}

}  // namespace zv::ui
