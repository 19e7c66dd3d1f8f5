/*
 * Scores open-face boards, alone and in pairs. Every public function that takes a board settles
 * first whether it is in order, and only then looks at row values, since a row's royalty or
 * category counts for nothing on a fouled board. A duel combines the row comparison, the scoop
 * bonus and the difference in royalties into points seen from the first board; swapping the boards
 * negates them.
 */
#include "games/chinesepoker/OFC.h"

namespace zv::OFC {

namespace {

int firstRank(HandValue value) noexcept { return HandValue::kickerRanks(value.score)[0]; }

// A pair of 5s gives 0, 6s give 6 − 5 = 1 and aces 14 − 5 = 9; the lowest triple, 2s, gives 2 + 8
// = 10, so any triple pays more than any pair.
int frontRoyalty(HandValue value) noexcept {
    switch (value.category()) {
        case HandCategory::onePair: return firstRank(value) >= 6 ? firstRank(value) - 5 : 0;
        case HandCategory::threeOfAKind: return firstRank(value) + 8;
        default: return 0;
    }
}

int middleRoyalty(HandValue value) noexcept {
    switch (value.category()) {
        case HandCategory::threeOfAKind: return 2;
        case HandCategory::straight: return 4;
        case HandCategory::flush: return 8;
        case HandCategory::fullHouse: return 12;
        case HandCategory::fourOfAKind: return 20;
        case HandCategory::straightFlush: return HandValue::isRoyalFlush(value.score) ? 50 : 30;
        default: return 0;
    }
}

// Each paying hand earns half of what it earns in the middle, and three of a kind, worth 2 there,
// earns nothing here.
int backRoyalty(HandValue value) noexcept {
    switch (value.category()) {
        case HandCategory::straight: return 2;
        case HandCategory::flush: return 4;
        case HandCategory::fullHouse: return 6;
        case HandCategory::fourOfAKind: return 10;
        case HandCategory::straightFlush: return HandValue::isRoyalFlush(value.score) ? 25 : 15;
        default: return 0;
    }
}

// The value of a row of a board known to be in order.
HandValue valueOf(const CP::Arrangement& board, CP::Row row) noexcept {
    return CP::rowValue(board.row(row)).value_or(HandValue{});
}

}  // namespace

int rowRoyalty(CP::Row row, HandValue value) noexcept {
    switch (row) {
        case CP::Row::front: return frontRoyalty(value);
        case CP::Row::middle: return middleRoyalty(value);
        case CP::Row::back: return backRoyalty(value);
    }
    return 0;
}

int royalties(const CP::Arrangement& board) noexcept {
    // rowRoyalty judges a row by itself, so the order must be checked here. Queens in front (7), a
    // straight in the middle (4) and a flush at the back (4) sum to 15.
    if (!CP::isInOrder(board)) return 0;
    int sum = 0;
    for (const CP::Row row : CP::kAllRows) sum += rowRoyalty(row, valueOf(board, row));
    return sum;
}

bool qualifiesForFantasyland(const CP::Arrangement& board) noexcept {
    if (!CP::isInOrder(board)) return false;
    const HandValue front = valueOf(board, CP::Row::front);
    return front.category() == HandCategory::threeOfAKind ||
           (front.category() == HandCategory::onePair && firstRank(front) >= 12);
}

// The middle needs no look: on a board in order, four of a kind there forces a back at least as
// strong.
bool staysInFantasyland(const CP::Arrangement& board) noexcept {
    if (!CP::isInOrder(board)) return false;
    const HandCategory back = valueOf(board, CP::Row::back).category();
    return valueOf(board, CP::Row::front).category() == HandCategory::threeOfAKind ||
           back == HandCategory::fourOfAKind || back == HandCategory::straightFlush;
}

Duel duel(const CP::Arrangement& a, const CP::Arrangement& b) noexcept {
    const bool aFouls = CP::fouls(a);
    const bool bFouls = CP::fouls(b);
    Duel out;
    if (aFouls && bFouls) return out;
    if (aFouls || bFouls) {
        const int sign = aFouls ? -1 : 1;
        out.rows = {sign, sign, sign};
        out.scoop = true;
        out.royaltyDiff = aFouls ? -royalties(b) : royalties(a);
        // If a fouls and b holds 15 in royalties, a gets −6 − 15 = −21.
        out.points = sign * 6 + out.royaltyDiff;
        return out;
    }
    out.rows = compareRows(a, b);
    const int sum = out.rows[0] + out.rows[1] + out.rows[2];
    out.scoop = sum == 3 || sum == -3;
    // A scoop is worth 3 + 3 = 6 before royalties, the same as a win by foul. With two rows won
    // and one lost the sum is 1, and royalties of 4 against 10 bring the points to −5.
    const int scoopBonus = sum == 3 ? 3 : (sum == -3 ? -3 : 0);
    out.royaltyDiff = royalties(a) - royalties(b);
    out.points = sum + scoopBonus + out.royaltyDiff;
    return out;
}

}  // namespace zv::OFC
