/*
 * Checks the geometry of the Klondike, FreeCell and Spider boards: card sizes for a given width,
 * where the cards lie, and which move a drop at a point stands for. A layout is built from a game,
 * a width and a height. The tests then read its measures, look up cards by id in the list from
 * places(), or pass a source and a point to dropMove(). The moves it gives are compared, not
 * played.
 */
#include "SolitaireTestSupport.h"

#include "games/solitaire/SolitaireLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace zv;
using zv::solitaire::testing::klondike;

// Points into `places`, so the vector has to outlive the result; callers keep the list in a local
// first. Null when no place has the id.
template <class Place>
const Place* find(const std::vector<Place>& places, std::int64_t id) {
    for (const Place& p : places)
        if (p.cardID == id) return &p;
    return nullptr;
}

TEST(SolitaireLayout, CardSizesFollowTheBoardWidth) {
    struct Case {
        const char* name;
        double width, gap, cw;
    };
    const Klondike k = Klondike::deal(1, Klondike::Draw::one);
    // At 700, six gaps of 9.8 and 8 units more leave 633.2 for seven columns. At 200 the minimums
    // apply: seven cards of 30 and six gaps of 4 need 234, more than the board has.
    for (const Case& c : {Case{"Klondike 700", 700, 9.8, 633.2 / 7}, Case{"Klondike 200", 200, 4, 30}}) {
        const KlondikeLayout layout(k, c.width, 600);
        EXPECT_NEAR(layout.gap, c.gap, 1e-9) << c.name;
        EXPECT_NEAR(layout.cw, c.cw, 1e-9) << c.name;
        EXPECT_NEAR(layout.ch, 1.4 * c.cw, 1e-9) << c.name;
    }
    EXPECT_NEAR(KlondikeLayout(k, 700, 600).tableauTop, 6 + 1.4 * 633.2 / 7 * 1.16, 1e-9);
    const FreeCell f = FreeCell::deal(1, FreeCell::Variant::standard);
    EXPECT_NEAR(FreeCellLayout(f, 700, 600).cw, 79.15, 1e-9);
    // Eight cards of 26 already take 208, so the minimum width wins over fitting the board;
    // likewise Spider's ten of 22 at width 100.
    EXPECT_NEAR(FreeCellLayout(f, 200, 600).cw, 26, 1e-9);
    const Spider s = Spider::deal(1, Spider::Suits::one);
    EXPECT_NEAR(SpiderLayout(s, 100, 600).cw, 22, 1e-9);
    EXPECT_NEAR(SpiderLayout(s, 1000, 600).cw, 90.4, 1e-9);
}

TEST(SolitaireLayout, KlondikeFanScalesBetweenItsLimits) {
    const Klondike k = Klondike::deal(1, Klondike::Draw::one);
    // The height drives a scale on the fan steps, held between 0.35 and 1.8: 5000 reaches the
    // upper limit, 200 the lower.
    EXPECT_NEAR(KlondikeLayout(k, 700, 5000).downStep, 0.16 * KlondikeLayout(k, 700, 5000).ch * 1.8, 1e-9);
    const KlondikeLayout squat(k, 700, 200);
    EXPECT_NEAR(squat.upStep, 0.32 * squat.ch * 0.35, 1e-9);
}

TEST(SolitaireLayout, KlondikeDrawThreeFansTheTopThreeWasteCards) {
    // Piles are listed bottom first, so Kc is the waste's top card. It lies two fan steps right of
    // Kh, and it alone of the two can be picked up.
    const Klondike k = klondike({.columns = {"Ks"}, .waste = "Kh Kd Kc", .found = {12, 12, 12, 12}, .draw = 3});
    const KlondikeLayout layout(k, 700, 600);
    const auto places = layout.places(k);
    const auto* top = find(places, Card{13, Suit::clubs}.id());
    const auto* bottom = find(places, Card{13, Suit::hearts}.id());
    ASSERT_TRUE(top && bottom);
    EXPECT_NEAR(top->x - bottom->x, 2 * 0.24 * layout.cw, 1e-9);
    EXPECT_TRUE(top->source.has_value());
    EXPECT_FALSE(bottom->source.has_value());
}

TEST(SolitaireLayout, KlondikeFoundationShowsItsTopTwoAndLendsItsTop) {
    const Klondike k = klondike({.columns = {"", "", "", "", "", "", ""}, .stock = "", .found = {5, 13, 13, 13}, .restUnder = 0});
    const KlondikeLayout layout(k, 700, 600);
    const auto places = layout.places(k);
    // A covered card keeps its place in the list and is only flagged hidden, so the lookup still
    // finds the 3.
    EXPECT_TRUE(find(places, Card{3, Suit::clubs}.id())->hidden);
    EXPECT_FALSE(find(places, Card{4, Suit::clubs}.id())->hidden);
    EXPECT_TRUE(find(places, Card{5, Suit::clubs}.id())->source.has_value());
}

TEST(SolitaireLayout, KlondikeDropsByPoint) {
    const Klondike k = Klondike::deal(1, Klondike::Draw::one);
    const KlondikeLayout layout(k, 700, 600);
    const double topRow = layout.top + layout.ch / 2;
    const double below = layout.tableauTop + layout.ch;
    const double overFoundations = layout.margin + 5 * (layout.cw + layout.gap);
    using Move = Klondike::Move;
    using Source = Klondike::Source;
    // A foundation takes one card at a time: two cards from column 2 give no move, one does.
    EXPECT_EQ(layout.dropMove(Source::tableau(2, 2), overFoundations, topRow), std::nullopt);
    EXPECT_EQ(layout.dropMove(Source::tableau(2, 1), overFoundations, topRow), Move::tableauToFoundation(2));
    EXPECT_EQ(layout.dropMove(Source::waste(), overFoundations, topRow), Move::wasteToFoundation());
    EXPECT_EQ(layout.dropMove(Source::waste(), layout.margin, topRow), std::nullopt);
    // Beside the board the nearest column counts: -50 gives column 0, 5000 gives column 6. A drop
    // on the source's own column is no move.
    EXPECT_EQ(layout.dropMove(Source::waste(), -50, below), Move::wasteToTableau(0));
    EXPECT_EQ(layout.dropMove(Source::tableau(1, 3), 5000, below), Move::tableauToTableau(1, 3, 6));
    EXPECT_EQ(layout.dropMove(Source::tableau(6, 3), 5000, below), std::nullopt);
}

TEST(SolitaireLayout, FreeCellDropsOverTheTopRow) {
    const FreeCell f = FreeCell::deal(1, FreeCell::Variant::standard);
    const FreeCellLayout layout(f, 700, 600);
    const double topRow = layout.top + layout.ch / 2;
    using Move = FreeCell::Move;
    using Source = FreeCell::Source;
    const double cells = layout.margin + layout.cw / 2;
    const double home = layout.margin + 6 * (layout.cw + layout.gap);
    // toCell names the column the card leaves, not the cell it enters.
    EXPECT_EQ(layout.dropMove(Source::column(3, 1), cells, topRow), Move::toCell(3));
    EXPECT_EQ(layout.dropMove(Source::column(3, 1), home, topRow), Move::columnToFoundation(3));
    EXPECT_EQ(layout.dropMove(Source::column(3, 2), home, topRow), std::nullopt);
    EXPECT_EQ(layout.dropMove(Source::freeCell(1), cells, topRow), std::nullopt);
    EXPECT_EQ(layout.dropMove(Source::freeCell(1), home, topRow), Move::cellToFoundation(1));
}

TEST(SolitaireLayout, SpiderStockShowsOnePilePerDealLeft) {
    const Spider s = Spider::deal(3, Spider::Suits::four);
    const SpiderLayout layout(s, 1000, 700);
    const auto places = layout.places(s);
    // Hidden cards are listed too, so the count is the full pack.
    ASSERT_EQ(places.size(), Spider::kCards);
    int shownStock = 0;
    // Face-down cards also lie in the columns; the test on y keeps those out of the stock count.
    for (const auto& p : places)
        if (!p.faceUp && p.y < layout.tableauTop && !p.hidden) ++shownStock;
    EXPECT_EQ(shownStock, 5);
    // The columns accept drops from a quarter of a card height above their top, that edge
    // included; one unit higher gives nothing.
    const double line = layout.tableauTop - 0.25 * layout.ch;
    EXPECT_EQ(layout.dropMove(Spider::Source::run(0, 1), 5000, line), Spider::Move::move(0, 1, 9));
    EXPECT_EQ(layout.dropMove(Spider::Source::run(0, 1), 5000, line - 1), std::nullopt);
}

}  // namespace
