/*
 * Pins down the scoring rules of open-face play through tables of written boards. Single rows go
 * through CP::rowValue to OFC::rowRoyalty, and whole boards go to the royalty sum, the two
 * Fantasyland checks and OFC::duel. A board that is fouled or incomplete earns no royalties and no
 * Fantasyland. Each duel is scored from both sides, so its expected values must also hold
 * mirrored.
 */
#include "ChinesePokerTestSupport.h"

#include "games/chinesepoker/OFC.h"

#include <gtest/gtest.h>

namespace zv::OFCTest {
namespace {

using cptest::board;
using cptest::cards;

TEST(OFCRoyalties, RowByRow) {
    struct Case {
        CP::Row row;
        const char* cards;
        int royalty;
    };
    // In front a pair earns its rank less five (6s give 1, aces 14 - 5 = 9) and trips their rank
    // plus eight (2s give 10, aces 22). From the straight up, the same hand earns twice as much in
    // the middle as in the back, while trips earn 2 in the middle and nothing in the back.
    const Case cases[] = {
        {CP::Row::front, "5h 5d Ac", 0},         {CP::Row::front, "6h 6d 2c", 1},
        {CP::Row::front, "Ah Ad Kc", 9},         {CP::Row::front, "2h 2d 2c", 10},
        {CP::Row::front, "Ah Ad Ac", 22},        {CP::Row::front, "Ah Kd Qc", 0},
        {CP::Row::middle, "7h 7d 7c Ks 2h", 2},  {CP::Row::middle, "5h 4d 3c 2s Ah", 4},
        {CP::Row::middle, "2h 5h 9h Jh Kh", 8},  {CP::Row::middle, "7h 7d 7c 2s 2h", 12},
        {CP::Row::middle, "7h 7d 7c 7s 2h", 20}, {CP::Row::middle, "9h Th Jh Qh Kh", 30},
        {CP::Row::middle, "Th Jh Qh Kh Ah", 50}, {CP::Row::middle, "Ah Ad Kc Ks 2h", 0},
        {CP::Row::back, "7h 7d 7c Ks 2h", 0},    {CP::Row::back, "5h 4d 3c 2s Ah", 2},
        {CP::Row::back, "2h 5h 9h Jh Kh", 4},    {CP::Row::back, "7h 7d 7c 2s 2h", 6},
        {CP::Row::back, "7h 7d 7c 7s 2h", 10},   {CP::Row::back, "Ah 2h 3h 4h 5h", 15},
        {CP::Row::back, "Ts Js Qs Ks As", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(CP::englishTitle(c.row)) + " " + c.cards);
        const auto value = CP::rowValue(cards(c.cards));
        // The value is optional, so it must be present before the next line dereferences it.
        ASSERT_TRUE(value);
        EXPECT_EQ(OFC::rowRoyalty(c.row, *value), c.royalty);
    }
}

TEST(OFCRoyalties, BoardSumsOnlyWhenInOrder) {
    // 6s in front (1), a middle flush (8), a back full house (6).
    EXPECT_EQ(OFC::royalties(board("6h 6d 2c", "2h 5h 9h Jh Kh", "7h 7d 7c 2s 2d")), 15);
    // Aces in front above kings in the middle: a foul earns nothing.
    const auto fouled = board("Ah Ad 2c", "Kh Kd 9h 5c 3h", "7h 7d 7c 2s 2d");
    EXPECT_EQ(OFC::royalties(fouled), 0);
    EXPECT_FALSE(OFC::qualifiesForFantasyland(fouled));
    // With only two cards in front the board is incomplete, so the 1 + 8 + 6 it would otherwise
    // show do not count.
    EXPECT_EQ(OFC::royalties(board("6h 6d", "2h 5h 9h Jh Kh", "7h 7d 7c 2s 2d")), 0);
}

TEST(OFCFantasyland, EntryAndStay) {
    struct Case {
        const char* name;
        CP::Arrangement board;
        bool qualifies;
        bool stays;
    };
    // Entering takes queens or better in front; staying takes front trips, or quads or better in
    // the back. Neither implies the other: kings over a back full house enter but do not stay, and
    // a back straight flush under a weak front stays but would not enter.
    const Case cases[] = {
        {"queens in front", board("Qh Qd 2c", "Kh Kd 9h 5c 3h", "7h 7d 7c 2s 2d"), true, false},
        {"jacks in front", board("Jh Jd 2c", "Kh Kd 9h 5c 3h", "7h 7d 7c 2s 2d"), false, false},
        {"kings and a back full house", board("Kh Kd 2c", "Ah Ad 9h 5c 3h", "7h 7d 7c 2s 2d"), true, false},
        {"kings and back quads", board("Kh Kd 2c", "Ah Ad 9h 5c 3h", "7h 7d 7c 7s 2d"), true, true},
        {"back straight flush", board("3h 4d 2c", "Ah Ad 9h 5c 3s", "9s Ts Js Qs Ks"), false, true},
        {"front trips", board("3h 3d 3c", "5h 6d 7h 8c 9d", "9s Ts Js Qs Ks"), true, true},
        {"aces in front, fouled", board("Ah Ad 2c", "Kh Kd 9h 5c 3h", "7h 7d 7c 7s 2d"), false, false},
        {"incomplete", board("Qh Qd Qc", "Kh Kd 9h 5c", "7h 7d 7c 7s 2d"), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OFC::qualifiesForFantasyland(c.board), c.qualifies);
        EXPECT_EQ(OFC::staysInFantasyland(c.board), c.stays);
    }
}

TEST(OFCDuel, OutcomesAndMirror) {
    struct Case {
        const char* name;
        CP::Arrangement a;
        CP::Arrangement b;
        OFC::Duel expected;
    };
    // Royalties 4 (middle trips 2, back wheel 2) against 2 (back wheel).
    const auto a1 = board("9h 8d 2c", "7h 7d 7c Ks 2h", "5h 4d 3c 2s Ah");
    // The ace plays low in both back rows, so the two wheels tie. Against b2 the wheel loses to
    // the nine-high straight, yet both straights earn 2, so the royalty difference stays 2.
    const auto b1 = board("7h 6d 2d", "Qh Qd 3h 4h 6c", "5s 4c 3h 2c Ad");
    // The same, but b's back straight is nine-high.
    const auto b2 = board("7h 6d 2d", "Qh Qd 3h 4h 6c", "5s 6s 7c 8h 9c");
    // Royalties 21 (queens 7, flush 8, full house 6) against 10 (sevens 2, straight 4, flush 4).
    const auto strong = board("Qh Qd 2c", "2h 5h 9h Jh Kh", "Ah Ad Ac 3s 3d");
    const auto weaker = board("7h 7d 2d", "5s 6s 7c 8h 9c", "2s 5s 9s Js Ks");
    const auto plain = board("Ah Kd 3c", "Qh Qd 9c 5h 2s", "Ks Kc 9d 5d 2h");
    const auto fouled = board("Ah Ad 2c", "Kh Kd 9h 5c 3h", "7h 7d 7c 2s 2d");
    const auto royalTen = board("2h 3d 4c", "Ah Ad 9h 5c 3s", "7h 7d 7c 7s 2d");
    // Points are the row results, plus 3 for a scoop, plus the royalty difference: strong against
    // weaker gives 3 + 3 + (21 - 10) = 17. A lone foul loses all three rows and the scoop, so a
    // fouled board against quads in the back gives -3 - 3 - 10 = -16.
    const Case cases[] = {
        {"two rows won, back tied", a1, b1, OFC::Duel{{1, 1, 0}, false, 2, 4}},
        {"rows split", a1, b2, OFC::Duel{{1, 1, -1}, false, 2, 3}},
        {"a plain scoop", plain, board("Kh Qd 2c", "Jh Jd 9h 5c 3s", "Jc Js 9s 8d 2d"),
         OFC::Duel{{1, 1, 1}, true, 0, 6}},
        {"a scoop with royalties on both sides", strong, weaker, OFC::Duel{{1, 1, 1}, true, 11, 17}},
        {"identical boards", strong, strong, OFC::Duel{{0, 0, 0}, false, 0, 0}},
        {"a fouls", fouled, royalTen, OFC::Duel{{-1, -1, -1}, true, -10, -16}},
        {"b fouls", royalTen, fouled, OFC::Duel{{1, 1, 1}, true, 10, 16}},
        {"both foul", fouled, board("Qh Qd", "", ""), OFC::Duel{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OFC::Duel forward = OFC::duel(c.a, c.b);
        EXPECT_EQ(forward, c.expected);
        const OFC::Duel back = OFC::duel(c.b, c.a);
        EXPECT_EQ(back.rows, (std::array<int, 3>{-forward.rows[0], -forward.rows[1], -forward.rows[2]}));
        // The scoop flag carries no sign: it is set for whichever side swept, so it does not flip
        // with the other fields.
        EXPECT_EQ(back.scoop, forward.scoop);
        EXPECT_EQ(back.royaltyDiff, -forward.royaltyDiff);
        EXPECT_EQ(back.points, -forward.points);
    }
}

}  // namespace
}  // namespace zv::OFCTest
