/*
 * Pins down the board rules: when three rows are complete and in order, how a single row is
 * valued, how two boards compare row by row, and how boards and rows travel through JSON. Order
 * rests on row values, so the tests use hands where front and middle, or middle and back, are
 * close or tied.
 */
#include "ChinesePokerTestSupport.h"

#include "games/chinesepoker/CP.h"
#include "platform/base/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zv::CPTest {
namespace {

using cptest::board;
using cptest::cards;

struct OrderCase {
    const char* name;
    CP::Arrangement board;
    bool complete;
    bool inOrder;
};

TEST(CPBoard, OrderAndShape) {
    const OrderCase cases[] = {
        // The five-card pair carries kickers the three-card one lacks.
        {"front pair below the same middle pair", board("Kh Kd 9c", "Ks Kc 9d 5h 3s", "2c 2d 2h 7s 8c"), true, true},
        {"front trips above middle two pair", board("Qh Qd Qc", "Ah As Kh Ks 2c", "3c 4c 5c 6c 7c"), true, false},
        {"front trips below a wheel", board("2h 2d 2c", "5s 4h 3d 2s Ac", "9c 9d 9h 9s 8c"), true, true},
        {"middle and back of equal value", board("3h 4d 6c", "Ah Kd Qc Js 9c", "As Kc Qd Jh 9d"), true, true},
        {"middle above back", board("3h 4d 6c", "Ah Ad Qc Js 9c", "As Kc Qd Jh 9d"), true, false},
        {"front above middle", board("Ah Ad 6c", "Kh Kd Qc Js 9c", "As Ac Qd Qh 9d"), true, false},
        {"short back row", board("3h 4d 6c", "Ah Kd Qc Js 9c", "As Kc Qd Jh"), false, false},
        {"front of four", board("3h 4d 6c 7c", "Ah Kd Qc Js", "As Kc Qd Jh 9d"), false, false},
        {"empty board", CP::Arrangement{}, false, false},
    };
    // Order requires completeness, so the short, oversized and empty boards count as fouls too.
    // Size is judged per row: the front of four has thirteen cards in total and still fails. Equal
    // rows are in order.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CP::isComplete(c.board), c.complete);
        EXPECT_EQ(CP::isInOrder(c.board), c.inOrder);
        EXPECT_EQ(CP::fouls(c.board), !c.inOrder);
    }
}

TEST(CPBoard, FrontRowNeverMakesAStraightOrFlush) {
    // As five-card logic this would be a suited run, yet three cards give only high card. Wrong
    // counts and a rank of 1 yield no value at all.
    const auto value = CP::rowValue(cards("Ah Kh Qh"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->category(), HandCategory::highCard);
    EXPECT_FALSE(CP::rowValue(cards("Ah Kh")));
    EXPECT_FALSE(CP::rowValue(cards("Ah Kh Qh Jh")));
    EXPECT_FALSE(CP::rowValue(std::vector<Card>{Card{1, Suit::clubs}, Card{5, Suit::hearts}, Card{7, Suit::spades}}));
}

TEST(CPBoard, CompareRowsRowByRow) {
    const auto a = board("Kh Kd 9c", "Ks Kc 9d 5h 3s", "2c 2d 2h 7s 8c");
    EXPECT_EQ(OFC::compareRows(a, a), (std::array<int, 3>{0, 0, 0}));
    const auto b = board("Ah 4d 3c", "As Ac 9h 5d 3h", "4c 4d 4h 7d 8d");
    // Signs are from the first board's view: kings beat ace high in front, kings lose to aces in
    // the middle, and three twos lose to three fours at the back.
    EXPECT_EQ(OFC::compareRows(a, b), (std::array<int, 3>{1, -1, -1}));
    EXPECT_EQ(OFC::compareRows(b, a), (std::array<int, 3>{-1, 1, 1}));
}

TEST(CPBoard, RowNamesAndJson) {
    EXPECT_EQ(CP::title(CP::Row::middle), "Middle row");
    EXPECT_EQ(CP::caption(CP::Row::back), "BACK");
    EXPECT_EQ(CP::capacity(CP::Row::front), 3u);

    // The back row holds two cards on purpose: an unfinished board must survive the round trip.
    const auto a = board("Kh Kd 9c", "Ks Kc 9d 5h 3s", "2c 2d");
    const nlohmann::json coded = a;
    EXPECT_EQ(coded.at("front").size(), 3u);
    EXPECT_EQ(coded.get<CP::Arrangement>(), a);
    EXPECT_EQ(nlohmann::json(CP::Row::back), 2);
    EXPECT_EQ(nlohmann::json(1).get<CP::Row>(), CP::Row::middle);

    // Each text is valid JSON, so the throw comes from decoding: a missing row, a row that is an
    // object, an unknown suit, and two non-object roots.
    for (const char* bad : {R"({"front":[],"middle":[]})", R"({"front":[],"middle":[],"back":{}})",
                            R"({"front":[{"rank":2,"suit":7}],"middle":[],"back":[]})", "[]", "3"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)nlohmann::json::parse(bad).get<CP::Arrangement>(), json::DecodeError);
    }
    // Rows are coded as numbers up to 2 for the back, so 3 is just past the end.
    EXPECT_THROW((void)nlohmann::json(3).get<CP::Row>(), json::DecodeError);
    EXPECT_THROW((void)nlohmann::json("front").get<CP::Row>(), json::DecodeError);
}

}  // namespace
}  // namespace zv::CPTest
