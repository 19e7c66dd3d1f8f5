/*
 * Gives equal cards separate identifiers by counting them from left to right, and translates
 * between identifiers and cards. An identifier depends on what stands before the card, so both
 * directions need the hand in the same order.
 */
#include "ui/kit/HandItem.h"

namespace zv::ui {

HandItem HandItem::make(const Card& card, std::unordered_map<Card, int>& counts) {
    // A card not met before is inserted with a count of 0, which becomes its occurrence.
    int& seen = counts[card];
    const int occurrence = seen;
    ++seen;
    return HandItem{std::to_string(card.id()) + "-" + std::to_string(occurrence), card};
}

std::vector<HandItem> HandItem::list(std::span<const Card> cards) {
    std::unordered_map<Card, int> counts;
    std::vector<HandItem> items;
    items.reserve(cards.size());
    for (const Card& card : cards) items.push_back(make(card, counts));
    return items;
}

std::vector<Card> HandItem::selectedCards(std::span<const HandItem> items, const std::set<std::string>& selected) {
    std::vector<Card> out;
    for (const HandItem& item : items)
        if (selected.contains(item.id)) out.push_back(item.card);
    return out;
}

std::set<std::string> HandItem::idsForCards(std::span<const Card> wanted, std::span<const Card> hand) {
    std::unordered_map<Card, int> want;
    for (const Card& card : wanted) ++want[card];
    std::set<std::string> ids;
    for (const HandItem& item : list(hand)) {
        auto it = want.find(item.card);
        // Each match uses up one wanted copy: wanting one of two equal cards yields the identifier
        // ending in "-0" and passes over "-1".
        if (it == want.end() || it->second <= 0) continue;
        --it->second;
        ids.insert(item.id);
    }
    return ids;
}

}  // namespace zv::ui
