#pragma once
// One Thirteen deal as a plain value: who holds which thirteen cards, their
// special hands, the rows each player has set and, once all have, the
// settled result. No turns, clocks or screens; no JSON form.
//
// Invariants: hands, arrangements and specials hold `players` entries; an
// arrangement, when present, holds exactly the player's thirteen cards in
// 3/5/5 rows (in order or not: a foul is scored as one); `result` is present
// only once every player has set, and then nothing changes any more.

#include "games/chinesepoker/Thirteen.h"

#include <optional>
#include <vector>

namespace zv {

struct ThirteenGame {
    int players = 0;                                          // 2 to 4
    std::vector<std::vector<Card>> hands;                     // dealt, by rank high to low, then suit
    std::vector<std::optional<CP::Arrangement>> arrangements;  // absent until the player sets
    std::vector<std::optional<Thirteen::Special>> specials;    // of the dealt cards
    std::optional<Thirteen::Settlement> result;                // absent until settled

    // Thirteen rounds in which players 0, 1, … in turn take the last card of
    // the deck; the cards not dealt stay in it. Nothing, and the deck
    // untouched, for other than 2 to 4 players or fewer than 13 cards each.
    static std::optional<ThirteenGame> deal(int players, Deck& deck);

    // Sets the player's rows, replacing earlier ones. Refused (false, nothing
    // changed) for a player out of range, after the result, for rows other
    // than 3/5/5, or when the cards are not exactly the player's dealt cards.
    bool arrange(const CP::Arrangement& rows, int player);

    // Fills `result` once every player has set; otherwise, and once
    // settled, does nothing.
    void settle();

    friend bool operator==(const ThirteenGame&, const ThirteenGame&) = default;
};

}  // namespace zv
