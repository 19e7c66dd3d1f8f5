// The Pineapple table's model: the card sizes from the table's widths, the
// status line, tags, capsules and results panel in every state of a hand
// (Fantasyland included, on hands set up as plain values), which controls
// are there and enabled, when leaving asks first, the tray's cards keeping
// their identity, and what each tap does at a real table.

#include "../ChinesePokerTestSupport.h"
#include "../PineappleTestSupport.h"

#include "games/chinesepoker/OFC.h"
#include "games/chinesepoker/view/PineappleTableModel.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zv::testing {
namespace pineapple_table_model_test {

using cptest::board;
using cptest::cards;
using ui::PineappleScene;
using ui::PineappleTableModel;
using Tone = ui::pineapple_view::Tone;
namespace view = ui::pineapple_view;
namespace sizes = ui::pineapple_sizes;

// ---- Hands as plain values ----------------------------------------------------

// A hand just dealt: button 2, so seat 0 acts first (or, with the flag, seat
// 0 in Fantasyland with fourteen cards).
PineappleGame dealt(std::vector<bool> fantasyland = {}, std::uint64_t seed = 3) {
    // Seed 3 is the default and the shuffle depends on the seed alone, so repeated calls deal the
    // same cards. Tests rely on this when they compare states that come from separate calls.
    Deck deck = pineappletest::shuffledDeck(seed);
    std::optional<PineappleGame> game = PineappleGame::deal(3, 2, fantasyland, deck);
    EXPECT_TRUE(game.has_value());
    // A gtest ASSERT cannot be used in a function that returns a value, so a failed deal is
    // recorded by the EXPECT above. The empty game returned here keeps the test from reading an
    // empty optional.
    return game ? *game : PineappleGame{};
}

// The seat to act places every pending card where it fits (the last one
// thrown away when one is due) and ends its turn.
void playTurn(PineappleGame& game) {
    // A failing ASSERT in this helper leaves only the helper, and the calling test runs on. That
    // is why several callers check round or turn again after playing.
    ASSERT_TRUE(game.turn.has_value());
    const std::int64_t seat = *game.turn;
    // This is a copy, because place and throwAway take cards out of the seat's own pending list
    // while the loop is still walking through it.
    const std::vector<Card> pending = game.seats[static_cast<std::size_t>(seat)].pending;
    // Read once before the loop, since throwing a card away lowers what the seat still owes and
    // would move the boundary used below.
    const std::int64_t due = game.seats[static_cast<std::size_t>(seat)].discardsDue;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // The last `due` cards are thrown away. With three pending and one due, cards 0 and 1 are
        // placed and card 2 goes, as 2 + 1 >= 3; with five pending and none due the test never
        // holds. Adding on the left avoids an unsigned subtraction that could wrap.
        if (i + static_cast<std::size_t>(due) >= pending.size()) {
            ASSERT_TRUE(game.throwAway(pending[i], seat));
            continue;
        }
        bool placed = false;
        // The assignment inside the condition is intended: the first row that accepts the card
        // ends the loop and leaves `placed` true for the assert. Only room decides, not the
        // strength of the hands, so a board built this way may turn out fouled.
        for (const CP::Row row : CP::kAllRows)
            if ((placed = game.place(pending[i], row, seat))) break;
        ASSERT_TRUE(placed);
    }
    // finishTurn comes last, once the pending cards have been dealt with. It passes the turn on,
    // which is how three calls bring a fresh deal back to seat 0 on the second street.
    ASSERT_TRUE(game.finishTurn());
}

// The scene of a hand as a person at seat 0 sees it.
PineappleScene sceneOf(const PineappleGame& game) {
    PineappleScene scene;
    // The scene holds its own copy of the game, so playing on with the original afterwards does
    // not change a scene already made. Flags not set here, such as settled, watching and thinking,
    // keep their defaults until a test changes them.
    scene.game = game;
    scene.names = {"Ana", "Bo", "Cy"};
    scene.scores = {0, 0, 0};
    scene.fantasyNext = {false, false, false};
    // A game with a result never counts as the person's turn, even if its turn field still held
    // seat 0.
    scene.myTurn = game.turn && *game.turn == 0 && !game.result;
    return scene;
}

// Three finished boards, settled seat against seat.
PineappleGame settled(const std::array<CP::Arrangement, 3>& boards) {
    // The game is filled in field by field instead of being dealt and played. Turn is left
    // untouched and no seat gets pending cards, which the status line's "no turn" case relies on.
    PineappleGame game;
    game.players = 3;
    game.round = PineappleGame::kLastRound;
    game.seats.resize(3);
    std::vector<std::int64_t> nets(3, 0);
    // A 3 by 3 table of duels, read as the row's seat against the column's seat. The diagonal
    // stays empty because nobody plays against themselves, so code reading it must cope with
    // missing entries.
    game.duels.assign(3, std::vector<std::optional<OFC::Duel>>(3));
    for (std::size_t i = 0; i < 3; ++i) {
        game.seats[i].rows = boards[i];
        game.seats[i].done = true;
        for (std::size_t j = 0; j < 3; ++j) {
            if (i == j) continue;
            // Each pair is worked out twice, once from either side, so that row i holds seat i's
            // own view and the net of seat i is just the sum of its row.
            game.duels[i][j] = OFC::duel(boards[i], boards[j]);
            nets[i] += game.duels[i][j]->points;
        }
    }
    game.result = nets;
    return game;
}

// In order without royalties; fouled (aces in front over a high card);
// in order with 11 royalties (queens in front, a flush at the back), which
// reaches Fantasyland.
const CP::Arrangement kPlain = board("2c 3d 4h", "5c 6d 8h 9s Jc", "Kc Kd 2h 3s 7c");
// The three boards have no card in common, so any mix of them can lie on one table as a real deal
// could. Keep that when changing a card.
const CP::Arrangement kFouled = board("Ac Ad 2s", "Qh Jh 9c 8d 7s", "Th Td 4s 5s 6h");
// The 11 royalties are 7 for the pair of queens in front and 4 for the flush at the back; two
// pairs in the middle earn nothing.
const CP::Arrangement kQueens = board("Qc Qd 3h", "Kh Ks 4c 4d 9h", "2d 5d 7d 9d Jd");

PineappleScene settledScene(const std::array<CP::Arrangement, 3>& boards) {
    // The scene's settled flag is separate from the game's result. sceneOf leaves the flag off, so
    // tests can also show a game that has a result but whose scene is not settled yet.
    PineappleScene scene = sceneOf(settled(boards));
    scene.settled = true;
    return scene;
}

// ---- Sizes ---------------------------------------------------------------------

TEST(PineappleSizesTest, CardWidthsFollowTheTableAndStayWithinTheirBounds) {
    const struct {
        double width;
        double mini;
        double row;
    } felt[] = {
        {100, 13, 26},          // both at their least
        {400, 24.8, 32.8},      // 0.062 and 0.082 of the felt
        {536, 33.232, 43.952},  // a 560-wide window
        {736, 45.632, 60.352},  // the widest column
        {1000, 48, 64},         // both at their most
    };
    // At 100 wide the shares come to 6.2 and 8.2 and are raised to 13 and 26; at 1000 they come to
    // 62 and 82 and are cut to 48 and 64. The two rows at the ends therefore test the bounds, the
    // middle three the proportions.
    for (const auto& row : felt) {
        EXPECT_DOUBLE_EQ(sizes::miniCardWidth(row.width), row.mini) << row.width;
        EXPECT_DOUBLE_EQ(sizes::rowCardWidth(row.width), row.row) << row.width;
    }
    // A tray card takes a seventh of the column less 32 points, kept between 34 and 48. At 200
    // that is 24, raised to 34; at 300 it is 268 / 7, about 38.3; at 368 it is exactly 48, where
    // the upper bound begins.
    const struct {
        double width;
        double tray;
    } column[] = {{200, 34}, {300, 268.0 / 7}, {368, 48}, {760, 48}};
    for (const auto& row : column) EXPECT_DOUBLE_EQ(sizes::trayCardWidth(row.width), row.tray) << row.width;
}

TEST(PineappleSizesTest, TrayCardsStandApartUntilSevenThenOverlapShowingAtMostMoreThanHalf) {
    // Up to six cards the gap is a fixed 6 points. From seven on it is negative: the shown share m
    // is the column less 60, divided by the full width of the cards, and never more than 0.55. At
    // 700 with 14 cards m would be 0.95, so 0.55 applies; at 400 it is 0.51 and is used as it is.
    const struct {
        double width;
        double card;
        std::int64_t pending;
        double spacing;
    } rows[] = {
        {700, 48, 0, 6},
        {700, 48, 3, 6},
        {700, 48, 6, 6},
        {700, 48, 14, -0.45 * 48},  // m = 640 / 672: each card shows 55 %
        {760, 48, 7, -0.45 * 48},
        // 14 cards that would not fit at 55 %: m = 340 / 672.
        {400, 48, 14, -(1 - 340.0 / 672) * 48},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(sizes::traySpacing(row.width, row.card, row.pending), row.spacing, 1e-9)
            << row.width << " " << row.pending;
    // Fourteen overlapping cards fit the column less 60 points.
    const double spacing = sizes::traySpacing(400, 48, 14);
    // The step from one card to the next is 48 × 340 / 672 = 340 / 14, about 24.3 points. Thirteen
    // steps and one whole card make about 363.7 of the 400 points.
    EXPECT_NEAR(48 + 13 * (48 + spacing), 48 + 340.0 * 13 / 14, 1e-9);
}

TEST(PineappleSizesTest, TheFeltKeepsTheFullWidthsWhenItCanAndShrinksBothAlikeWhenItMust) {
    // A felt of unknown height, and a tall one: stacked at the full widths.
    for (const double height : {0.0, 800.0}) {
        // A height of 0 must behave like ample room and not like no room at all, so that a first
        // layout made before the height is known does not shrink the cards to their least widths.
        const sizes::FeltLayout layout = sizes::feltLayout(736, height, 52);
        EXPECT_FALSE(layout.sideBySide) << height;
        EXPECT_DOUBLE_EQ(layout.mini, 0.062 * 736) << height;
        EXPECT_DOUBLE_EQ(layout.row, 0.082 * 736) << height;
        // Stacked, the two opponents share the width left by 26 points of gaps, (736 - 26) / 2 =
        // 355 each, while the person's part spans the felt less 16.
        EXPECT_DOUBLE_EQ(layout.opponentWidth, (736 - 26) / 2.0);
        EXPECT_DOUBLE_EQ(layout.personWidth, 720);
    }
    // Lower felts: never larger than the full widths, smaller as the felt
    // gets lower, the two widths in the same proportion while above their
    // least widths, and those kept on a felt far too low.
    double before = 1;
    // The heights must run from high to low, because each scale is compared with the one before.
    // Starting from 1 also checks that the first scale does not exceed the full size. Equal
    // neighbours are allowed.
    for (const double height : {700.0, 600.0, 500.0, 430.0, 380.0, 300.0}) {
        const sizes::FeltLayout layout = sizes::feltLayout(736, height, 52);
        EXPECT_LE(layout.scale, before) << height;
        before = layout.scale;
        EXPECT_LE(layout.mini, 0.062 * 736) << height;
        // The proportion, about 0.756, holds only while neither width has reached its least. The
        // row cards of 60.352 would stop at 26 first, at a scale of about 0.43, so a much lower
        // height in this list would break the check without the layout being wrong.
        EXPECT_NEAR(layout.mini / layout.row, 0.062 / 0.082, 1e-9) << height;
    }
    // At this width the row cards start at their least anyway, since 0.082 × 300 = 24.6 is raised
    // to 26. Only the small cards, 18.6 at full width, have to give way to the height.
    const sizes::FeltLayout tiny = sizes::feltLayout(300, 120, 52);
    EXPECT_DOUBLE_EQ(tiny.mini, 13);
    EXPECT_DOUBLE_EQ(tiny.row, 26);
}

TEST(PineappleSizesTest, AWideLowFeltPutsTheOpponentsInTheCornersForLargerCards) {
    // The felt of a 1100 × 780 window.
    const sizes::FeltLayout side = sizes::feltLayout(736, 433, 52);
    ASSERT_TRUE(side.sideBySide);
    // A scale above 0.8 means small cards wider than about 36.5 points and row cards wider than
    // about 48.3. This is the gain that justifies putting the opponents beside the person.
    EXPECT_GT(side.scale, 0.8);
    // Stacked, the same cards would need far more height than the felt has.
    const double stacked = 8 + 52 + 4 + 4.2 * side.mini + 8 + 1.12 * side.mini + 20 + 52 + 5 + 3 * (1.4 * side.row + 4) +
                           10 + 8;
    // The sum follows the stacked layout from top to bottom with the card widths just obtained.
    // Even at a scale of exactly 0.8 it comes to about 576 points, so the side-by-side choice is
    // not a matter of a few points.
    EXPECT_GT(stacked, 433);
    // The three columns share the width, seat 0's with room for its rows'
    // caption, places, and a long name of a hand in two lines.
    EXPECT_DOUBLE_EQ(2 * (8 + side.opponentWidth + 10) + side.personWidth, 736);
    EXPECT_GE(side.opponentWidth, 3.8 * side.mini);
    // The last term leaves ten times the caption's size, which is 0.27 of a row card but at least
    // 9. The floor of 9 matters for row cards narrower than about 33.3 points.
    EXPECT_GE(side.personWidth, 24 + 5.23 * side.row + 10 * std::max(0.27 * side.row, 9.0));
}

TEST(PineappleSizesTest, TheModelSizesItsCardsFromTheWidthsTheScreenGives) {
    PineappleTableModel model;
    // The spy has to exist before the widths are set, because it counts only signals sent after it
    // was made.
    QSignalSpy sizesChanged(&model, &PineappleTableModel::sizesChanged);
    model.setTableWidth(536);
    model.setContentWidth(700);
    EXPECT_EQ(sizesChanged.count(), 2);
    // Setting the same width again must stay silent, otherwise bindings to the sizes would be
    // worked out anew on each repeated layout pass.
    model.setContentWidth(700);
    EXPECT_EQ(sizesChanged.count(), 2);
    EXPECT_DOUBLE_EQ(model.miniCardWidth(), 0.062 * 536);
    EXPECT_DOUBLE_EQ(model.rowCardWidth(), 0.082 * 536);
    // The tray goes by the content width and not the table's: (700 - 32) / 7 is about 95, cut to
    // 48.
    EXPECT_DOUBLE_EQ(model.trayCardWidth(), 48);
    EXPECT_DOUBLE_EQ(model.traySpacing(), 6);  // no session: nothing pending
}

// ---- The status line and the subtitle ------------------------------------------

TEST(PineappleViewTest, TheStatusLineFollowsTheFirstMatchingRule) {
    PineappleGame first = dealt();
    // Games are plain values, so one deal branches into several states by copying. Playing on in
    // one copy leaves the others at the first street.
    PineappleGame secondStreet = first;
    for (int i = 0; i < 3; ++i) playTurn(secondStreet);  // round 1, seat 0 to act
    ASSERT_EQ(secondStreet.round, 1);
    ASSERT_EQ(secondStreet.turn, 0);
    PineappleGame thrown = secondStreet;
    // The first pending card is thrown, which settles the discard owed but leaves two cards to
    // place. That is the state between \"throw one away\" and a turn ready to finish.
    ASSERT_TRUE(thrown.throwAway(thrown.seats[0].pending.front(), 0));
    PineappleGame seatOne = first;
    playTurn(seatOne);
    ASSERT_EQ(seatOne.turn, 1);
    const PineappleGame fantasy = dealt({true, false, false});
    ASSERT_EQ(fantasy.turn, 0);
    ASSERT_EQ(fantasy.seats[0].pending.size(), 14u);

    // The scene is taken by value, so each table row changes a copy of its own and no setting
    // leaks into the next row.
    const auto with = [](PineappleScene scene, auto change) {
        change(scene);
        return scene;
    };
    // The rows go roughly by precedence. The first sets a notice and thinking together to show
    // that the notice wins. \"settled\" and \"no turn\" use the same boards and differ only in the
    // scene's flag. \"autopilot\" has seat 0 to act while myTurn is off and nobody is watching.
    const struct {
        const char* what;
        PineappleScene scene;
        std::string text;
    } rows[] = {
        {"notice", with(sceneOf(first), [](auto& s) { s.notice = "The front is full."; s.thinking = true; }),
         "The front is full."},
        {"thinking", with(sceneOf(first), [](auto& s) { s.thinking = true; }), "Thinking…"},
        {"settled", with(settledScene({kPlain, kFouled, kQueens}), [](auto&) {}), "Hand over"},
        {"no turn", with(sceneOf(settled({kPlain, kFouled, kQueens})), [](auto&) {}), ""},
        {"autopilot", with(sceneOf(first), [](auto& s) { s.myTurn = false; }), "Autopilot is placing for you…"},
        {"another seat", sceneOf(seatOne), "Bo is placing…"},
        {"Fantasyland", sceneOf(fantasy),
         "Fantasyland: set thirteen of your fourteen cards and throw one away."},
        {"first street", sceneOf(first), "Place all five cards."},
        {"a discard owed", sceneOf(secondStreet), "Place two cards and throw one away."},
        {"thrown away", sceneOf(thrown), "Place the remaining cards."},
        // While watching, notices and thinking go unsaid and seat 0 is named.
        {"watching", with(sceneOf(first), [](auto& s) {
             s.watching = true;
             s.myTurn = false;
             s.notice = "Tap a card first, then a row.";
             s.thinking = true;
         }),
         "Ana is placing…"},
        {"watching another seat", with(sceneOf(seatOne), [](auto& s) { s.watching = true; }), "Bo is placing…"},
    };
    for (const auto& row : rows) EXPECT_EQ(view::statusText(row.scene), row.text) << row.what;

    // A notice gives the line its warning look, while watching too.
    PineappleScene watched = rows[10].scene;
    // The scene is picked by position: index 10 is the row called \"watching\", the one with a
    // notice set. A row added before it would shift the index.
    EXPECT_TRUE(view::statusWarning(watched));
    EXPECT_FALSE(view::statusWarning(sceneOf(first)));
}

TEST(PineappleViewTest, TheSubtitleNamesTheHandAndTheRunningScoreUnlessWatching) {
    PineappleScene scene = sceneOf(dealt());
    scene.hand = 3;
    const struct {
        std::int64_t score;
        const char* text;
    } rows[] = {{12, "Hand 3 · you +12"}, {0, "Hand 3 · you 0"}, {-4, "Hand 3 · you -4"}};
    // Only a positive score gets a plus sign; zero stands bare and a negative number brings its
    // own minus.
    for (const auto& row : rows) {
        scene.scores = {row.score, 0, 0};
        EXPECT_EQ(view::subtitle(scene), row.text);
    }
    // The score of -4 from the last row is still in the scene, so its absence from the text comes
    // from watching alone.
    scene.watching = true;
    EXPECT_EQ(view::subtitle(scene), "Hand 3");
}

// ---- Seats, capsules and rows ----------------------------------------------------

TEST(PineappleViewTest, AnOpponentsTagSaysWhatItDoesThenItsPoints) {
    PineappleGame seatOne = dealt();
    playTurn(seatOne);
    // Seat 1 is to act after seat 0's turn. Seat 2 is neither acting, nor in Fantasyland, nor
    // settled, so its tag must stay empty.
    PineappleScene placing = sceneOf(seatOne);
    EXPECT_EQ(view::opponentTag(placing, 1).text, "Placing…");
    EXPECT_EQ(view::opponentTag(placing, 1).tone, Tone::gold);
    EXPECT_TRUE(view::opponentIsTurn(placing, 1));
    EXPECT_EQ(view::opponentTag(placing, 2).text, "");
    EXPECT_FALSE(view::opponentIsTurn(placing, 2));

    // In Fantasyland the tag says so, even on its turn.
    PineappleScene fantasy = sceneOf(dealt({false, true, false}));
    // Without the flag seat 0 would act first after button 2. A seat in Fantasyland goes before
    // the others, so seat 1 has the turn here and both possible tags compete.
    ASSERT_EQ(fantasy.game.turn, 1);
    EXPECT_EQ(view::opponentTag(fantasy, 1).text, "Fantasyland");
    EXPECT_EQ(view::opponentTag(fantasy, 1).tone, Tone::gold);

    PineappleScene done = settledScene({kPlain, kFouled, kQueens});
    // The nets are written by hand and need not match the boards, since the tag takes its number
    // and tone from the result. Zero counts as green, like a win; only a loss is coral.
    done.game.result = std::vector<std::int64_t>{4, -4, 0};
    const struct {
        std::int64_t seat;
        const char* text;
        Tone tone;
    } rows[] = {{1, "-4", Tone::coral}, {2, "0", Tone::green}};
    for (const auto& row : rows) {
        EXPECT_EQ(view::opponentTag(done, row.seat).text, row.text) << row.seat;
        EXPECT_EQ(view::opponentTag(done, row.seat).tone, row.tone) << row.seat;
        EXPECT_FALSE(view::opponentIsTurn(done, row.seat));
    }
    done.game.result = std::vector<std::int64_t>{-5, 5, 0};
    EXPECT_EQ(view::opponentTag(done, 1).text, "+5");
    EXPECT_EQ(view::opponentTag(done, 1).tone, Tone::green);
    // Settled without a result: no tag.
    done.game.result.reset();
    EXPECT_EQ(view::opponentTag(done, 1).text, "");
    // Green is simply the tone that goes with an empty text, not a sign of points won.
    EXPECT_EQ(view::opponentTag(done, 1).tone, Tone::green);
}

TEST(PineappleViewTest, AFantasylandBoardStaysHiddenAndShowsNoPendingCardsUntilItIsSet) {
    PineappleGame game = dealt({false, true, false});
    PineappleScene scene = sceneOf(game);
    EXPECT_TRUE(view::boardFaceDown(scene, 1));
    // Seat 1 does hold fourteen pending cards at this moment. The zero comes from hiding a
    // Fantasyland hand and not from an empty one.
    EXPECT_EQ(view::pendingBacks(scene, 1), 0);
    // Seat 2 holds no cards yet; seat 1 sets its thirteen.
    EXPECT_EQ(view::pendingBacks(scene, 2), 0);
    // One turn sets the whole Fantasyland board: thirteen cards placed and one thrown away. The
    // seat is then done and its cards can be shown.
    playTurn(game);
    scene = sceneOf(game);
    EXPECT_FALSE(view::boardFaceDown(scene, 1));
    EXPECT_EQ(view::pendingBacks(scene, 1), 0);
    // Seat 0 (after the button) takes its five; its plate shows none at a
    // table the person plays, five while watching.
    ASSERT_EQ(game.turn, 0);
    EXPECT_EQ(view::pendingBacks(scene, 0), 0);
    scene.watching = true;
    EXPECT_EQ(view::pendingBacks(scene, 0), 5);
    // Settling hides the backs even though the game underneath still has five cards pending, so
    // the flag outranks the game's state here.
    scene.settled = true;
    EXPECT_EQ(view::pendingBacks(scene, 0), 0);
}

TEST(PineappleViewTest, AnOpponentShowsItsPendingCardsFaceDownWhilePlacing) {
    PineappleGame game = dealt();
    playTurn(game);
    ASSERT_EQ(game.turn, 1);
    // Placing takes the card out of the pending list at once, before the turn ends, so five dealt
    // cards leave four backs.
    ASSERT_TRUE(game.place(game.seats[1].pending.front(), CP::Row::back, 1));
    const PineappleScene scene = sceneOf(game);
    EXPECT_EQ(view::pendingBacks(scene, 1), 4);
    EXPECT_FALSE(view::boardFaceDown(scene, 1));
}

TEST(PineappleViewTest, SettledBoardsShowRoyaltiesOrTheFoulInCapsulesAndScoreRows) {
    PineappleScene scene = settledScene({kPlain, kFouled, kQueens});
    // sceneOf leaves fantasyNext false for all seats and settling by hand does not fill it in, so
    // the qualification of seat 2 is entered here.
    scene.fantasyNext = {false, false, true};
    // These asserts check the boards themselves. If the scoring rules change, the test stops here
    // and does not fail later on texts that merely repeat the numbers.
    ASSERT_EQ(OFC::royalties(kPlain), 0);
    ASSERT_EQ(OFC::royalties(kQueens), 11);
    ASSERT_TRUE(OFC::qualifiesForFantasyland(kQueens));

    const struct {
        std::int64_t seat;
        const char* capsule;
        bool foul;
        const char* detail;
    } rows[] = {
        {0, "Royalties 0", false, ""},  // a valid board without royalties
        {1, "Foul", true, "Foul"},
        {2, "Royalties 11", false, "Royalties 11 · Fantasyland"},
    };
    for (const auto& row : rows) {
        const auto capsule = view::resultCapsule(scene, row.seat);
        ASSERT_TRUE(capsule.has_value()) << row.seat;
        EXPECT_EQ(capsule->text, row.capsule) << row.seat;
        EXPECT_EQ(capsule->foul, row.foul) << row.seat;
        EXPECT_EQ(view::scoreDetail(scene, row.seat), row.detail) << row.seat;
    }
    scene.settled = false;
    EXPECT_FALSE(view::resultCapsule(scene, 2).has_value());

    // An incomplete board counts as fouled.
    PineappleScene early = sceneOf(dealt());
    // Seat 0 has five pending cards and empty rows. Forcing the settled flag on such a hand must
    // still give a capsule, and it has to be the foul.
    early.settled = true;
    EXPECT_EQ(view::resultCapsule(early, 0)->text, "Foul");
}

TEST(PineappleViewTest, ARowsResultSumsSeatZerosOutcomesAgainstBothOpponents) {
    const PineappleScene scene = settledScene({kQueens, kPlain, kFouled});
    for (const CP::Row row : CP::kAllRows) {
        const auto r = static_cast<std::size_t>(CP::rowRaw(row));
        // The expected value is read from seat 0's row of the duel table, so the signs are from
        // seat 0's side. Against the fouled board the front counts as won although its aces
        // outrank the queens, because a foul loses regardless of the cards.
        const std::int64_t expected = scene.game.duels[0][1]->rows[r] + scene.game.duels[0][2]->rows[r];
        EXPECT_EQ(view::rowResult(scene, row), expected) << r;
    }
    // Queens in front beat both: +2; the foul loses every row.
    EXPECT_EQ(view::rowResult(scene, CP::Row::front), 2);
    // An unsettled hand gives no value at all, which differs from 0: zero would mean that the row
    // evened out against the two opponents.
    EXPECT_FALSE(view::rowResult(sceneOf(dealt()), CP::Row::front).has_value());
    // A missing duel adds nothing.
    PineappleScene partial = scene;
    partial.game.duels[0][2].reset();
    EXPECT_EQ(view::rowResult(partial, CP::Row::front), scene.game.duels[0][1]->rows[0]);
}

TEST(PineappleViewTest, ARowIsHighlightedWhileThePickedCardHasRoomThere) {
    PineappleGame game = dealt();
    const std::vector<Card> pending = game.seats[0].pending;
    // Three cards fill the front row and leave two of the five in hand. The pending list was
    // copied before, so index 3 below still names a card not yet placed.
    for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(game.place(pending[i], CP::Row::front, 0));
    PineappleScene scene = sceneOf(game);
    EXPECT_FALSE(view::rowHighlighted(scene, CP::Row::middle));  // nothing picked
    scene.selected = pending[3];
    EXPECT_FALSE(view::rowHighlighted(scene, CP::Row::front));  // full
    EXPECT_TRUE(view::rowHighlighted(scene, CP::Row::middle));
    EXPECT_TRUE(view::rowHighlighted(scene, CP::Row::back));
    // The full front row can show the name of its hand, while the empty middle row has none to
    // show.
    EXPECT_TRUE(view::rowShowsName(scene, CP::Row::front));
    EXPECT_FALSE(view::rowShowsName(scene, CP::Row::middle));
    // The picked card is still set and the back still has room, so the turn alone switches the
    // highlight off.
    scene.myTurn = false;
    EXPECT_FALSE(view::rowHighlighted(scene, CP::Row::back));
}

// ---- Controls ----------------------------------------------------------------------

TEST(PineappleViewTest, ThrowAwayIsThereOnlyWhileADiscardIsOwedAndWorksOnlyWithACardPicked) {
    PineappleGame game = dealt();
    PineappleScene first = sceneOf(game);
    EXPECT_FALSE(view::throwAwayShown(first));
    // Three turns finish the first street. Seat 0 now holds three cards and owes one discard,
    // which the five-card street does not ask for.
    for (int i = 0; i < 3; ++i) playTurn(game);
    PineappleScene second = sceneOf(game);
    EXPECT_TRUE(view::throwAwayShown(second));
    EXPECT_FALSE(view::throwAwayEnabled(second));
    second.selected = game.seats[0].pending.front();
    EXPECT_TRUE(view::throwAwayEnabled(second));
    // The picked card stays set, so both answers turn false because of the turn. The button must
    // not outlive the turn while a discard is owed.
    second.myTurn = false;
    EXPECT_FALSE(view::throwAwayShown(second));
    EXPECT_FALSE(view::throwAwayEnabled(second));
    // The scene above has its own copy, so this throw changes only the game, and a fresh scene is
    // made to see its effect.
    ASSERT_TRUE(game.throwAway(game.seats[0].pending.front(), 0));
    EXPECT_FALSE(view::throwAwayShown(sceneOf(game)));
    // Fantasyland owes one discard for the whole turn.
    EXPECT_TRUE(view::throwAwayShown(sceneOf(dealt({true, false, false}))));
}

TEST(PineappleViewTest, TheControlsAreReadyOnlyOnThePersonsTurnWithoutASearch) {
    PineappleScene scene = sceneOf(dealt());
    EXPECT_TRUE(view::ready(scene));
    scene.thinking = true;
    EXPECT_FALSE(view::ready(scene));
    scene.thinking = false;
    scene.myTurn = false;
    EXPECT_FALSE(view::ready(scene));

    // The controls need a table that is neither watched nor settled. The gap that replaces them
    // goes by watching alone: 6 when watched, 38 otherwise, settled or not.
    const struct {
        bool watching;
        bool settled;
        bool shown;
        double gap;
    } rows[] = {{false, false, true, 38}, {false, true, false, 38}, {true, false, false, 6}, {true, true, false, 6}};
    for (const auto& row : rows) {
        scene.watching = row.watching;
        scene.settled = row.settled;
        EXPECT_EQ(view::controlsShown(scene), row.shown) << row.watching << row.settled;
        // The gap is compared only where the controls are absent, as it stands in for them. The 38
        // in the first row is not checked.
        if (!row.shown) {
            EXPECT_EQ(view::controlsGap(scene), row.gap) << row.watching << row.settled;
        }
    }
}

TEST(PineappleViewTest, LeavingAsksOnlyWhenARunningScoreWouldBeLost) {
    PineappleGame first = dealt();
    PineappleGame later = first;
    for (int i = 0; i < 3; ++i) playTurn(later);
    const auto scene = [](const PineappleGame& game, std::int64_t hand, bool watching, bool settled) {
        PineappleScene s = sceneOf(game);
        s.hand = hand;
        s.watching = watching;
        s.settled = settled;
        return s;
    };
    const struct {
        const char* what;
        PineappleScene scene;
        bool asks;
    } rows[] = {
        {"first street of the first hand", scene(first, 1, false, false), false},
        {"second street", scene(later, 1, false, false), true},
        {"first street of a later hand", scene(first, 2, false, false), true},
        {"results up", scene(later, 2, false, true), false},
        {"watching", scene(later, 2, true, false), false},
    };
    // On the first street of hand 1 nothing has been built up yet, so leaving is free. Either a
    // later street or a later hand is enough to ask, unless the results are up or the person only
    // watches.
    for (const auto& row : rows) EXPECT_EQ(view::leaveAsks(row.scene), row.asks) << row.what;
}

TEST(PineappleViewTest, TheResultsTitleGoesBySeatZerosNetOrNamesTheHandWhileWatching) {
    PineappleScene scene = settledScene({kPlain, kFouled, kQueens});
    EXPECT_TRUE(view::resultsShown(scene));
    const struct {
        std::int64_t net;
        const char* title;
    } rows[] = {{7, "You win the hand"}, {0, "Even hand"}, {-1, "You lose the hand"}};
    for (const auto& row : rows) {
        // The nets are overwritten so that each outcome can be tried on one set of boards; the
        // title goes by the result and not by the cards.
        scene.game.result = std::vector<std::int64_t>{row.net, -row.net, 0};
        EXPECT_EQ(view::resultsTitle(scene), row.title) << row.net;
    }
    scene.watching = true;
    scene.hand = 4;
    // Seat 0's net is still -1 here, and watching alone turns the losing title into the neutral
    // one.
    EXPECT_EQ(view::resultsTitle(scene), "Hand 4");
    scene.game.result.reset();
    // The settled flag is still on. Without a result there is nothing to list, so the panel needs
    // both.
    EXPECT_FALSE(view::resultsShown(scene));
}

// ---- The tray ----------------------------------------------------------------------

TEST(PineappleTrayTest, CardsKeepTheirRowsAsOthersComeAndGo) {
    ui::PineappleTrayModel tray;
    const std::vector<Card> three = cards("Ah Kd 7c");
    // update takes the whole hand and the picked card, and the model itself finds out which rows
    // went, came, moved or changed. Callers never name single rows.
    tray.update(three, std::nullopt);
    ASSERT_EQ(tray.count(), 3);

    // The spies are made after the first fill, so its signals are not counted and each count below
    // starts from zero.
    QSignalSpy reset(&tray, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&tray, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&tray, &QAbstractItemModel::rowsInserted);
    QSignalSpy moved(&tray, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&tray, &QAbstractItemModel::dataChanged);

    // The middle card placed: one row goes, the others stay.
    tray.update(cards("Ah 7c"), std::nullopt);
    EXPECT_EQ(removed.count(), 1);
    // rowsRemoved carries the parent, the first and the last row, so argument 1 is the first row
    // removed. The king was at index 1.
    EXPECT_EQ(removed.front().at(1).toInt(), 1);
    // Taken back: it comes in at the end.
    tray.update(cards("Ah 7c Kd"), std::nullopt);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.front().at(1).toInt(), 2);
    EXPECT_EQ(tray.cards(), cards("Ah 7c Kd"));
    // Picking a card changes that row alone; picking another the two rows.
    tray.update(cards("Ah 7c Kd"), cards("7c").front());
    ASSERT_EQ(changed.count(), 1);
    // The first argument of dataChanged is the top left index. The seven of clubs is at row 1, so
    // only that row is told to redraw.
    EXPECT_EQ(changed.front().at(0).toModelIndex().row(), 1);
    changed.clear();
    tray.update(cards("Ah 7c Kd"), cards("Kd").front());
    // Two rows change: the seven loses its mark and the king gains it. If only the new row were
    // reported, a view would show two picked cards.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(tray.data(tray.index(2), ui::PineappleTrayModel::selectedRole).toBool());
    EXPECT_FALSE(tray.data(tray.index(1), ui::PineappleTrayModel::selectedRole).toBool());
    // A new order moves rows; a new deal replaces them one by one.
    tray.update(cards("Kd Ah 7c"), std::nullopt);
    // At least one move is asked for and not an exact number, since the same new order can be
    // reached by different moves.
    EXPECT_GE(moved.count(), 1);
    EXPECT_EQ(tray.cards(), cards("Kd Ah 7c"));
    tray.update(cards("2s 3s 4s"), std::nullopt);
    EXPECT_EQ(tray.cards(), cards("2s 3s 4s"));
    tray.update({}, std::nullopt);
    EXPECT_EQ(tray.count(), 0);
    // A reset would make views drop and rebuild their items, and the cards would lose their
    // identity and could not glide to a new place. None is allowed in the whole sequence, not even
    // when the hand is replaced or emptied.
    EXPECT_EQ(reset.count(), 0);
    // With no rows left, index(0) is an invalid index. data must answer it with an empty value and
    // not reach into the list.
    EXPECT_EQ(tray.data(tray.index(0), ui::PineappleTrayModel::rankRole), QVariant());
}

// ---- At a real table ------------------------------------------------------------------

struct Table {
    // A real session and model on temporary preferences. The order of the members matters: the
    // stores are built from prefs, the session keeps pointers to the stores and the clock, and
    // destruction runs in reverse, so whatever is pointed to goes last.
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    // Nothing that was scheduled runs until a test calls runNext, so the computer seats act only
    // when the test lets them.
    ManualScheduler clock;
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    std::uint64_t names = 1;
    std::vector<SoundCue> cues;
    std::unique_ptr<PineappleSession> session;
    // Declared after the session so that it is destroyed first, while the session it was given
    // still exists.
    PineappleTableModel model;

    explicit Table(bool watching = false) {
        PineappleServices services;
        services.settings = &settings;
        services.cardGames = &cardGames;
        services.progress = &progress;
        services.scheduler = &clock;
        // The numbers simply count up from 1 in place of random ones. Together with the fixed seed
        // this makes each run of a test the same.
        services.random = [this] { return names++; };
        // Sounds of the session are dropped. Only the cues the model plays itself end up in
        // `cues`, so a test can compare that list exactly.
        services.sound = [](SoundCue, float) {};
        services.haptic = [] {};
        PineappleOptions options;
        options.seed = 11;
        options.watching = watching;
        session = std::make_unique<PineappleSession>(std::move(options), std::move(services));
        // The player captures this table's address, as the random source above does, so a Table
        // must stay where it was built and not be copied or moved.
        model.setCuePlayer([this](SoundCue cue) { cues.push_back(cue); });
        model.setSession(session.get());
    }
    // The session is stopped here while the clock, the stores and the model still exist; members
    // are destroyed only after this body has run.
    ~Table() { session->stop(); }

    // A reference into the live game. Taps change what it shows, so the tests copy a card or the
    // pending list before the tap that moves it.
    const PineappleGame::Seat& me() const { return session->game().seats[0]; }
};

TEST(PineappleTableModelTest, ComingUpShufflesAndStartsThePersonsTurn) {
    Table table;
    table.model.appear();
    // The list is compared as a whole: coming up gives one shuffle cue and no other.
    EXPECT_EQ(table.cues, std::vector<SoundCue>{SoundCue::shuffle});
    EXPECT_TRUE(table.model.myTurn());
    EXPECT_EQ(table.model.statusText(), "Place all five cards.");
    EXPECT_EQ(table.model.trayModel()->count(), 5);
    EXPECT_DOUBLE_EQ(table.model.traySpacing(), 6);
    EXPECT_FALSE(table.model.leaveAsks());
    EXPECT_EQ(table.model.person().value(QStringLiteral("isMe")).toBool(), true);
}

TEST(PineappleTableModelTest, TappingTrayCardsPicksMovesAndDropsThePick) {
    Table table;
    table.model.appear();
    const std::vector<Card> pending = table.me().pending;
    table.model.tapTrayCard(1);
    EXPECT_EQ(table.session->selected(), pending[1]);
    table.model.tapTrayCard(3);
    EXPECT_EQ(table.session->selected(), pending[3]);
    table.model.tapTrayCard(3);
    EXPECT_FALSE(table.session->selected().has_value());
    // Outside the tray nothing happens.
    table.model.tapTrayCard(9);
    table.model.tapTrayCard(-1);
    EXPECT_FALSE(table.session->selected().has_value());
}

TEST(PineappleTableModelTest, ARowTapPlacesThePickedCardOrShowsWhyNot) {
    Table table;
    table.model.appear();
    // Nothing is picked yet, so the row refuses the tap and the session leaves a notice, which the
    // status line shows as a warning.
    table.model.tapRow(0);
    EXPECT_TRUE(table.model.statusWarning());
    EXPECT_EQ(table.model.statusText(), QString::fromStdString(*table.session->notice()));
    EXPECT_FALSE(table.model.statusText().isEmpty());

    const Card card = table.me().pending[2];
    table.model.tapTrayCard(2);
    // Rows are listed in raw order, 0 front, 1 middle, 2 back, the same numbers that tapRow takes.
    EXPECT_TRUE(table.model.rows()[1].toMap().value(QStringLiteral("highlight")).toBool());
    table.model.tapRow(1);
    EXPECT_EQ(table.me().rows.middle, std::vector<Card>{card});
    // A successful placement also clears the notice left by the refused tap.
    EXPECT_FALSE(table.model.statusWarning());
    EXPECT_EQ(table.model.trayModel()->count(), 4);
    const QVariantMap middle = table.model.rows()[1].toMap();
    EXPECT_FALSE(middle.value(QStringLiteral("result")).isValid());  // no mark before the hand is settled
    EXPECT_FALSE(middle.value(QStringLiteral("highlight")).toBool());
    // The card was placed in this turn and can still be taken back, so it reacts to taps. The
    // empty front row has nothing to tap.
    EXPECT_TRUE(middle.value(QStringLiteral("cardsTappable")).toBool());
    EXPECT_FALSE(table.model.rows()[0].toMap().value(QStringLiteral("cardsTappable")).toBool());
    // Still the first street of the first hand: leaving does not ask.
    EXPECT_FALSE(table.model.leaveAsks());
}

TEST(PineappleTableModelTest, ATapOnACardPlacedThisTurnTakesItBackAndOnAnOlderOneDoesNothing) {
    Table table;
    table.model.appear();
    const std::vector<Card> first = table.me().pending;
    // The tray closes up after each placement, so index 0 is always the next card. The first two
    // go to the back and the other three to the middle, which leaves the front free for the second
    // street.
    for (std::size_t i = 0; i < first.size(); ++i) {
        table.model.tapTrayCard(0);
        table.model.tapRow(i < 2 ? 2 : 1);
    }
    ASSERT_TRUE(table.model.canFinish());
    const Card older = table.me().rows.back.front();
    table.model.finishTurn();
    // The computer seats place their five.
    for (int step = 0; step < 200 && !table.model.myTurn(); ++step) table.clock.runNext();
    ASSERT_TRUE(table.model.myTurn());
    ASSERT_EQ(table.session->game().round, 1);
    EXPECT_TRUE(table.model.leaveAsks());
    EXPECT_EQ(table.model.statusText(), "Place two cards and throw one away.");
    EXPECT_TRUE(table.model.throwAwayShown());
    EXPECT_FALSE(table.model.throwAwayEnabled());

    table.model.tapTrayCard(0);
    EXPECT_TRUE(table.model.throwAwayEnabled());
    // Copied before the tap, because placing the card removes it from the pending list and index 0
    // then names another one.
    const Card now = table.me().pending[0];
    table.model.tapRow(0);
    ASSERT_EQ(table.me().rows.front, std::vector<Card>{now});
    // The older card belongs to a finished turn, so the tap must leave it in the back row.
    table.model.tapRowCard(ui::cpCardMap(older));
    EXPECT_EQ(table.me().rows.back.front(), older);
    // A map that does not describe a card is ignored; the card in front stays where it is.
    table.model.tapRowCard(QVariantMap{{QStringLiteral("rank"), QStringLiteral("x")}});
    EXPECT_EQ(table.me().rows.front.size(), 1u);
    table.model.tapRowCard(ui::cpCardMap(now));
    EXPECT_TRUE(table.me().rows.front.empty());
    // A card taken back joins the end of the hand and not its old place, and the tray follows the
    // same order.
    EXPECT_EQ(table.me().pending.back(), now);
    EXPECT_EQ(table.model.trayModel()->cards().back(), now);

    // Throw away without a pick shows why not; with one it goes.
    table.model.throwAway();
    // Taking the card back left nothing picked, so the throw is refused with a notice although a
    // discard is still owed.
    EXPECT_TRUE(table.model.statusWarning());
    table.model.tapTrayCard(0);
    const Card thrown = table.me().pending[0];
    table.model.throwAway();
    EXPECT_EQ(table.me().discards.back(), thrown);
    // The discard is paid, so the control goes away although two cards are still to be placed.
    EXPECT_FALSE(table.model.throwAwayShown());
    EXPECT_EQ(table.model.statusText(), "Place the remaining cards.");
}

TEST(PineappleTableModelTest, AWatchedTableShowsNoControlsAndDealsOnWithoutNextHand) {
    Table table(true);
    table.model.appear();
    EXPECT_TRUE(table.model.watched());
    EXPECT_FALSE(table.model.controlsShown());
    EXPECT_DOUBLE_EQ(table.model.controlsGap(), 6);
    EXPECT_FALSE(table.model.nextHandShown());
    EXPECT_FALSE(table.model.leaveAsks());
    EXPECT_EQ(table.model.subtitle(), "Hand 1");
    EXPECT_FALSE(table.model.person().value(QStringLiteral("isMe")).toBool());
    // No tap is made: running the clock alone has to carry the watched table through the whole
    // hand within 2000 steps.
    for (int step = 0; step < 2000 && !table.session->settled(); ++step) table.clock.runNext();
    ASSERT_TRUE(table.session->settled());
    EXPECT_TRUE(table.model.resultsShown());
    EXPECT_EQ(table.model.resultsTitle(), "Hand 1");
    const QVariantList rows = table.model.scoreRows();
    ASSERT_EQ(rows.size(), 3);
    // The highlight marks the person's own score row, and while watching no row belongs to the
    // person.
    for (const QVariant& row : rows) EXPECT_FALSE(row.toMap().value(QStringLiteral("highlight")).toBool());

    // Taking the seat turns it into the person's table.
    table.model.sitIn();
    EXPECT_FALSE(table.model.watched());
    EXPECT_TRUE(table.model.nextHandShown());
    // Sitting in starts the next hand with a score of 0, whatever the watched hand brought seat 0.
    EXPECT_EQ(table.model.subtitle(), "Hand 2 · you 0");
    EXPECT_TRUE(table.model.controlsShown());
    // The button moved on to seat 0: seat 1 acts first.
    EXPECT_FALSE(table.model.myTurn());
    EXPECT_EQ(table.model.statusText().toStdString(), table.session->seatNames()[1] + " is placing…");
}

TEST(PineappleTableModelTest, ASettledHandShowsTheResultsPanelWithEveryScoreRow) {
    Table table;
    table.model.appear();
    for (int step = 0; step < 4000 && !table.session->settled(); ++step) {
        // While the controls are ready the turn is played by autoTurn; otherwise the clock runs,
        // for the other seats and for any search under way. Running the clock alone would leave
        // the table waiting for the person.
        if (table.model.ready()) {
            table.model.autoTurn();
            continue;
        }
        table.clock.runNext();
    }
    ASSERT_TRUE(table.session->settled());
    EXPECT_TRUE(table.model.resultsShown());
    EXPECT_FALSE(table.model.controlsShown());
    EXPECT_DOUBLE_EQ(table.model.controlsGap(), 38);
    EXPECT_EQ(table.model.statusText(), "Hand over");
    EXPECT_FALSE(table.model.leaveAsks());
    const QVariantList rows = table.model.scoreRows();
    ASSERT_EQ(rows.size(), 3);
    // A reference to the model's current scene. The checks below all come before nextHand, and the
    // last one asks the model for its scene again.
    const PineappleScene& scene = table.model.scene();
    for (int seat = 0; seat < 3; ++seat) {
        const QVariantMap row = rows[seat].toMap();
        // The delta is this hand's net and the total is the running score. Both are compared with
        // the scene, so the test does not depend on who wins with this seed.
        EXPECT_EQ(row.value(QStringLiteral("delta")).toLongLong(), (*scene.game.result)[static_cast<std::size_t>(seat)]);
        EXPECT_EQ(row.value(QStringLiteral("total")).toLongLong(), scene.scores[static_cast<std::size_t>(seat)]);
        EXPECT_EQ(row.value(QStringLiteral("highlight")).toBool(), seat == 0);
        EXPECT_EQ(row.value(QStringLiteral("detail")).toString().toStdString(), view::scoreDetail(scene, seat));
    }
    const QVariantList boardRows = table.model.rows();
    for (int r = 0; r < 3; ++r) {
        const QVariantMap row = boardRows[r].toMap();
        // The settled hand gives each row a result, so the optional can be read here. Before
        // settling the same entry is absent, as the row test above shows.
        EXPECT_EQ(row.value(QStringLiteral("result")),
                  QVariant(static_cast<int>(*view::rowResult(scene, *CP::rowFromRaw(r)))));
        // A fouled board of the person's is drawn subdued.
        EXPECT_EQ(row.value(QStringLiteral("dim")).toBool(), view::boardFouled(scene, 0));
        EXPECT_FALSE(row.value(QStringLiteral("rowTappable")).toBool());
    }
    table.model.nextHand();
    EXPECT_FALSE(table.model.resultsShown());
    // nextHand closes the panel and deals at once, so the hand number has already gone from 1 to 2
    // without a step of the clock.
    EXPECT_EQ(table.model.scene().hand, 2);
}

}  // namespace pineapple_table_model_test
}  // namespace zv::testing
