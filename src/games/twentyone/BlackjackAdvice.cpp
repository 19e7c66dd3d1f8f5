/*
 * Turns a hand, the dealer's up card and the legal actions into one action by looking up a letter
 * in a fixed table. The total or the pair value picks the row and the up value picks the column,
 * and the letter is then fitted to what is allowed. Surrender is settled before any table is read.
 */
#include "games/twentyone/BlackjackAdvice.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zv::twentyone {

namespace {

// One row per hand, one letter per up value 2, 3, … 10, ace: 'H' hit, 'S'
// stand, 'P' split, 'D' double (else hit), 'd' double (else stand).
using Row = std::string_view;

// Pairs by the value of one card: index 0 for 2s … 8 for tens, 9 for aces.
constexpr std::array<Row, 10> kPairs{
    "PPPPPPHHHH",  // 2, 2
    "PPPPPPHHHH",  // 3, 3
    "HHHPPHHHHH",  // 4, 4
    "DDDDDDDDHH",  // 5, 5
    "PPPPPHHHHH",  // 6, 6
    "PPPPPPHHHH",  // 7, 7
    "PPPPPPPPPP",  // 8, 8
    "PPPPPSPPSS",  // 9, 9
    "SSSSSSSSSS",  // two ten-valued cards
    "PPPPPPPPPP",  // ace, ace
};

// Tests run upwards, so each row covers only totals the earlier lines let through: the second one
// serves 15 and 16.
Row softRow(std::int64_t total) noexcept {
    if (total <= 14) return "HHHDDHHHHH";
    if (total <= 16) return "HHDDDHHHHH";
    if (total == 17) return "HDDDDHHHHH";
    if (total == 18) return "SddddSSHHH";
    return "SSSSSSSSSS";
}

Row hardRow(std::int64_t total) noexcept {
    if (total <= 8) return "HHHHHHHHHH";
    if (total == 9) return "HDDDDHHHHH";
    if (total == 10) return "DDDDDDDDHH";
    if (total == 11) return "DDDDDDDDDH";
    if (total == 12) return "HHSSSHHHHH";
    if (total <= 16) return "SSSSSHHHHH";
    return "SSSSSSSSSS";
}

bool allows(std::span<const BJAction> allowed, BJAction action) noexcept {
    return std::find(allowed.begin(), allowed.end(), action) != allowed.end();
}

BJAction read(Row row, std::int64_t up, std::span<const BJAction> allowed) noexcept {
    const bool canDouble = allows(allowed, BJAction::doubleDown);
    // Column 0 is up value 2 and column 9 an ace, so the up value must lie in 2…11, which
    // dealerUpValue ensures. 'P' needs no check here, as only the pair table holds it.
    switch (row[static_cast<std::size_t>(up - 2)]) {
        case 'S': return BJAction::stand;
        case 'P': return BJAction::split;
        case 'D': return canDouble ? BJAction::doubleDown : BJAction::hit;
        case 'd': return canDouble ? BJAction::doubleDown : BJAction::stand;
        default: return BJAction::hit;
    }
}

}  // namespace

std::int64_t dealerUpValue(std::int64_t rank) noexcept {
    // The ace goes first, since the clamp would turn 14 into 10.
    if (rank == 14) return 11;
    return std::clamp<std::int64_t>(rank, 2, 10);
}

BJAction advice(const BJHand& hand, std::int64_t dealerUpRank, std::span<const BJAction> allowed) noexcept {
    const std::int64_t up = dealerUpValue(dealerUpRank);
    const HandTotal total = handTotal(hand.cards);
    const bool isPair = hand.cards.size() == 2 && sameSplitValue(hand.cards[0], hand.cards[1]);

    if (allows(allowed, BJAction::surrender) && !total.soft) {
        const bool eights = isPair && hand.cards[0].rank == 8;
        // Ten and six against a ten surrender here; without surrender, the hard row for 16 gives
        // 'H' in column 8. A pair of eights goes on to the pair table.
        if (total.total == 16 && up >= 9 && !eights) return BJAction::surrender;
        if (total.total == 15 && up == 10) return BJAction::surrender;
    }
    if (isPair && allows(allowed, BJAction::split)) {
        // A pair has passed sameSplitValue, so both are real cards and the index stays within 0…9.
        const std::int64_t value = cardPoints(hand.cards[0]);  // 2…11
        return read(kPairs[static_cast<std::size_t>(value - 2)], up, allowed);
    }
    return read(total.soft ? softRow(total.total) : hardRow(total.total), up, allowed);
}

}  // namespace zv::twentyone
