#pragma once
// One card of a hand with an identifier that tells equal cards apart: the
// card's identity number, a hyphen, and how many equal cards come before it
// in the same list ("59-0" is the first ace of spades, "59-1" a second one).
// The card tables keep the player's selection as a set of these identifiers,
// so two decks' worth of equal cards can be picked one by one.

#include "core/Card.h"

#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace zv::ui {

struct HandItem {
    std::string id;
    Card card;

    // The next item for `card`; `counts` is shared across the calls for one
    // list and counts the equal cards met so far.
    static HandItem make(const Card& card, std::unordered_map<Card, int>& counts);
    // One item per card, in order; equal cards get occurrences 0, 1, 2, …
    // from left to right.
    static std::vector<HandItem> list(std::span<const Card> cards);
    // The cards of the items whose identifier is selected, in item order.
    static std::vector<Card> selectedCards(std::span<const HandItem> items, const std::set<std::string>& selected);
    // Each wanted card takes the leftmost equal card of the hand that no
    // earlier wanted card took; wanted cards the hand lacks are skipped.
    static std::set<std::string> idsForCards(std::span<const Card> wanted, std::span<const Card> hand);

    friend bool operator==(const HandItem&, const HandItem&) = default;
};

}  // namespace zv::ui
