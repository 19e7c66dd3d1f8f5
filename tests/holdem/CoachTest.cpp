/*
 * Checks the poker coach from three sides: the Monte Carlo equity estimate, the advice built on
 * it, and that advice as JSON. The estimate is compared with spots whose answer is known exactly,
 * with known pre-flop figures, and with a slow reference that replays the same random draws.
 * Generators are passed by reference, so several tests also compare the state left behind: the
 * number and order of draws is part of the contract. CoachAdvice::make takes no generator, which
 * is why its results can be compared for plain equality. Tables of cases cover the wording of
 * suggestions and starting hands.
 */
#include "holdem/Coach.h"

#include "TestCards.h"

#include "holdem/HoldemHand.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace zv {
namespace {

using testcards::cards;

TEST(CoachTest, SeedComesFromTheCardsInOrder) {
    const auto aks = cards("As Ks");
    EXPECT_EQ(coachSeed(aks, {}), 8614u);
    const auto kas = cards("Ks As");
    // The same two cards swapped must give another seed, so callers that reorder a hand get
    // different draws.
    EXPECT_NE(coachSeed(kas, {}), coachSeed(aks, {}));
}

TEST(CoachTest, SameSpotGivesTheSameAdvice) {
    const auto hole = cards("Qh Jh");
    const auto board = cards("Th 4c 2h");
    const auto a = CoachAdvice::make(hole, board, 2, 40, 120, PokerVariant::holdem);
    const auto b = CoachAdvice::make(hole, board, 2, 40, 120, PokerVariant::holdem);
    EXPECT_EQ(a, b);
    EXPECT_GT(a.equity, 0.0);
    EXPECT_LT(a.equity, 1.0);
    // Pot odds are the call divided by the pot after calling: 40 / (40 + 120) = 0.25.
    EXPECT_DOUBLE_EQ(a.potOdds, 40.0 / 160.0);
}

TEST(CoachTest, RoyalFlushOnTheBoardIsSharedByEveryone) {
    const auto board = cards("Ts Js Qs Ks As");
    for (int opponents : {1, 3}) {
        SeededGenerator rng(99);
        const auto hole = cards("2c 3d");
        // Nobody can improve on the board, so every trial is a tie among all players and pays an
        // equal share: 1/2 against one opponent, 1/4 against three.
        EXPECT_DOUBLE_EQ(estimateEquity(hole, board, opponents, 300, rng, PokerVariant::holdem),
                         1.0 / (opponents + 1))
            << opponents;
    }
}

TEST(CoachTest, TheNutsOnTheRiverWinEveryTrial) {
    SeededGenerator rng(5);
    const auto hole = cards("Ah Kh");
    // With Ah Kh this completes a royal flush in hearts, which no other hand can tie, so even one
    // trial scored below 1 would show. The board is full and only opponents' cards are left to
    // draw.
    const auto board = cards("Qh Jh Th 2c 3d");
    EXPECT_DOUBLE_EQ(estimateEquity(hole, board, 4, 500, rng, PokerVariant::holdem), 1.0);
}

TEST(CoachTest, DegenerateSpotsAnswerWithoutDrawing) {
    const auto hole = cards("Ah Kh");
    SeededGenerator rng(1);
    const auto before = rng.state;
    EXPECT_EQ(estimateEquity(hole, {}, 0, 100, rng, PokerVariant::holdem), 1.0);
    EXPECT_EQ(estimateEquity(hole, {}, 2, 100, rng, PokerVariant::omaha), 1.0);  // two cards in Omaha
    // Thirty opponents need 60 cards plus 5 for the board, but only 50 are left after the hole
    // cards.
    EXPECT_EQ(estimateEquity(hole, {}, 30, 100, rng, PokerVariant::holdem), 0.5);  // the deck runs out
    EXPECT_EQ(estimateEquity(hole, cards("2c 3c 4c 5c 6c 7c"), 1, 100, rng, PokerVariant::holdem), 0.5);
    // These answers have to be given before the first draw; a single draw would move the generator
    // and shift whatever the caller draws next.
    EXPECT_EQ(rng.state, before);
}

// The estimate exactly as it is defined, card by card, every hand scored by
// the counting algorithm (Omaha: the best of two hole cards with three of the
// board). The estimate itself works from running sums; it must draw the same
// numbers and arrive at exactly the same figure.
double equityCardByCard(std::span<const Card> hole, std::span<const Card> board, int opponents, int trials,
                        SeededGenerator& rng, PokerVariant variant) {
    const auto holeCount = static_cast<std::size_t>(holeCardCount(variant));
    // The unseen cards keep the order of variantDeck. Draws pick by position, so another order
    // would turn the same random numbers into different cards.
    std::vector<Card> remaining;
    for (const Card& card : variantDeck(variant)) {
        if (std::find(hole.begin(), hole.end(), card) == hole.end() &&
            std::find(board.begin(), board.end(), card) == board.end())
            remaining.push_back(card);
    }
    // Requires a board of at most five cards, since the unsigned subtraction would wrap around
    // otherwise.
    const std::size_t boardNeeded = 5 - board.size();
    // Cards used per trial: eight Hold'em opponents with four board cards out need 8 × 2 + 1 = 17.
    // This must not exceed the cards remaining.
    const std::size_t need = static_cast<std::size_t>(opponents) * holeCount + boardNeeded;
    const int count = equityTrialCount(trials, variant);
    const auto score = [&](std::span<const Card> cards, const std::vector<Card>& full) {
        std::uint32_t best = 0;
        if (variant == PokerVariant::omaha) {
            // Omaha uses exactly two hole cards and three board cards, so 6 pairs times 10 triples
            // give 60 five-card hands, and the highest score counts.
            for (std::size_t a = 0; a < 4; ++a)
                for (std::size_t b = a + 1; b < 4; ++b)
                    for (std::size_t x = 0; x < 5; ++x)
                        for (std::size_t y = x + 1; y < 5; ++y)
                            for (std::size_t z = y + 1; z < 5; ++z) {
                                const std::vector<Card> five{cards[a], cards[b], full[x], full[y], full[z]};
                                best = std::max(best, HandValue::evaluateReference(five).score);
                            }
            return best;
        }
        std::vector<Card> all(cards.begin(), cards.end());
        all.insert(all.end(), full.begin(), full.end());
        return HandValue::evaluateReference(all, variant == PokerVariant::shortDeck).score;
    };
    double total = 0;
    for (int trial = 0; trial < count; ++trial) {
        // A partial Fisher-Yates shuffle: only the first `need` positions are settled. With 50
        // cards left, position 3 draws an offset from 0 to 46 and so can reach the last card. The
        // deck is not restored between trials; each one starts from the order the previous one
        // left, and resetting it would break the exact match.
        for (std::size_t i = 0; i < need; ++i) {
            const auto d = static_cast<std::size_t>(rng.nextBelow(remaining.size() - i));
            if (d != 0) std::swap(remaining[i], remaining[i + d]);
        }
        std::vector<Card> full(board.begin(), board.end());
        // The front of the shuffled cards completes the board, and the opponents' hands follow in
        // blocks. On a Hold'em flop positions 0 and 1 go to the board, 2 and 3 to the first
        // opponent, 4 and 5 to the second.
        full.insert(full.end(), remaining.begin(), remaining.begin() + static_cast<std::ptrdiff_t>(boardNeeded));
        const std::uint32_t mine = score(hole, full);
        int ties = 0;
        bool beaten = false;
        // Stopping at the first better hand leaves the random sequence alone, because all cards of
        // the trial were drawn above.
        for (int k = 0; k < opponents && !beaten; ++k) {
            const std::uint32_t theirs =
                score(std::span<const Card>(remaining).subspan(boardNeeded + static_cast<std::size_t>(k) * holeCount,
                                                                holeCount),
                      full);
            beaten = theirs > mine;
            if (theirs == mine) ++ties;
        }
        // A tied pot is split evenly: two opponents with the same score leave 1/3. A beaten hand
        // adds nothing, however many others it ties.
        if (!beaten) total += 1.0 / (1.0 + ties);
    }
    return total / count;
}

TEST(CoachTest, EstimateMatchesTheCardByCardDefinitionExactly) {
    const struct {
        const char* hole;
        const char* board;
        int opponents;
        int trials;
        PokerVariant variant;
    } spots[] = {
        {"As Kd", "", 1, 300, PokerVariant::holdem},
        {"7c 7d", "", 3, 300, PokerVariant::holdem},
        {"Qh Jh", "Th 4c 2h", 2, 300, PokerVariant::holdem},
        {"9s 8s", "7s 6d 2c Ks", 8, 200, PokerVariant::holdem},
        {"2c 3d", "Ts Js Qs Ks As", 4, 200, PokerVariant::holdem},
        {"Ah 9h", "", 2, 300, PokerVariant::shortDeck},
        {"Ac 6d", "7h 8s Kd", 3, 300, PokerVariant::shortDeck},
        {"Td 9c", "6s 7h 8c", 1, 300, PokerVariant::shortDeck},
        {"As Ks Qh Jh", "", 2, 200, PokerVariant::omaha},
        {"6c 7c 8d 9d", "Tc Jc 2h", 3, 200, PokerVariant::omaha},
    };
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.hole);
        const auto hole = cards(spot.hole);
        const auto board = std::string_view(spot.board).empty() ? std::vector<Card>{} : cards(spot.board);
        for (const std::uint64_t seed : {1ull, 0xC0FFEEull}) {
            // Two generators from one seed, so that neither calculation consumes the other's
            // numbers.
            SeededGenerator fast(seed);
            SeededGenerator plain(seed);
            // Exact equality on purpose: a tolerance would hide a trial that was scored or dealt
            // differently.
            EXPECT_EQ(estimateEquity(hole, board, spot.opponents, spot.trials, fast, spot.variant),
                      equityCardByCard(hole, board, spot.opponents, spot.trials, plain, spot.variant));
            // Catches a surplus or missing draw that happens not to change the figure.
            EXPECT_EQ(fast.state, plain.state);
        }
    }
}

TEST(CoachTest, OmahaRunsThirtyPercentOfTheTrials) {
    EXPECT_EQ(equityTrialCount(1500, PokerVariant::omaha), 450);
    EXPECT_EQ(equityTrialCount(1500, PokerVariant::holdem), 1500);
    EXPECT_EQ(equityTrialCount(1500, PokerVariant::shortDeck), 1500);
    // The count never drops below one: 30 percent of a single trial still runs one, and so does a
    // request for zero. This keeps the average from dividing by zero.
    EXPECT_EQ(equityTrialCount(1, PokerVariant::omaha), 1);
    EXPECT_EQ(equityTrialCount(0, PokerVariant::holdem), 1);
}

// Heads-up pre-flop equities against one random hand (ties count half).
struct KnownEquity {
    const char* hole;
    double equity;
};

class PreflopEquity : public ::testing::TestWithParam<KnownEquity> {};

TEST_P(PreflopEquity, LandsWithinSamplingErrorOfThePublishedFigure) {
    const auto hole = cards(GetParam().hole);
    const auto advice = CoachAdvice::make(hole, {}, 1, 0, 0, PokerVariant::holdem);
    const double p = GetParam().equity;
    // Standard error of a win rate p over that many trials. For p = 0.852 and 1500 trials it would
    // be about 0.009, so four of them allow roughly 0.037 either way. The advice is repeatable, so
    // this check does not pass and fail by chance from run to run.
    const double sigma = std::sqrt(p * (1 - p) / kCoachTrials);
    EXPECT_NEAR(advice.equity, p, 4 * sigma) << GetParam().hole;
}

INSTANTIATE_TEST_SUITE_P(Table, PreflopEquity,
                         ::testing::Values(KnownEquity{"As Ah", 0.852}, KnownEquity{"Ad Kd", 0.670},
                                           KnownEquity{"7c 2d", 0.346}));

// The amount to call selects the rule: above zero, equity is weighed against the pot odds; at
// zero, against the fair share 1 / (opponents + 1).
struct SuggestionCase {
    double equity;
    double potOdds;
    std::int64_t toCall;
    int opponents;
    const char* expected;
};

class Suggestions : public ::testing::TestWithParam<SuggestionCase> {};

TEST_P(Suggestions, FollowThePriceOrTheFairShare) {
    const auto& c = GetParam();
    EXPECT_EQ(coachSuggestion(c.equity, c.potOdds, c.toCall, c.opponents), c.expected);
}

const char* kStrong = "Strong spot. Calling is clearly profitable, raising is reasonable.";
const char* kPrice = "The price is right. Calling is profitable in the long run.";
const char* kFold = "The price is too high for your chances. Folding is the safe play.";
const char* kAhead = "You are well ahead. A bet builds the pot.";
const char* kSlightly = "Slightly ahead. A small bet or a check are both fine.";
const char* kBehind = "Behind or unsure. Checking is cheap.";

// The two rules treat their limits differently. Facing a bet the limits are inclusive: at odds of
// 0.25, an equity of 0.25 still calls and 0.2499 folds. With nothing to call they are exclusive:
// against two opponents the fair share is 1/3, so 0.59 is well ahead while exactly 1/3 + 0.25 is
// only slightly ahead.
INSTANTIATE_TEST_SUITE_P(
    Table, Suggestions,
    ::testing::Values(SuggestionCase{0.40, 0.25, 50, 1, kStrong}, SuggestionCase{0.25 + 0.15, 0.25, 50, 1, kStrong},
                      SuggestionCase{0.25, 0.25, 50, 1, kPrice}, SuggestionCase{0.2499, 0.25, 50, 1, kFold},
                      SuggestionCase{0.59, 0.0, 0, 2, kAhead},
                      SuggestionCase{1.0 / 3.0 + 0.25, 0.0, 0, 2, kSlightly},  // not above: strict
                      SuggestionCase{0.39, 0.0, 0, 2, kSlightly}, SuggestionCase{1.0 / 3.0 + 0.05, 0.0, 0, 2, kBehind},
                      SuggestionCase{0.1, 0.0, 0, 2, kBehind}));

TEST(CoachTest, NothingToCallTakesTheFairShareRowsEvenWithABigPot) {
    const auto advice = CoachAdvice::make(cards("As Ah"), {}, 1, 0, 5000, PokerVariant::holdem);
    EXPECT_EQ(advice.potOdds, 0.0);
    // Aces against one hand hold about 0.85 where the fair share is 0.5. The pot of 5000 plays no
    // part, as there is no price to pay.
    EXPECT_EQ(advice.suggestion, kAhead);
    EXPECT_EQ(advice.handName, "Pocket Aces");
}

TEST(CoachTest, MadeHandsAreNamedFromTheFlopOn) {
    const auto advice = CoachAdvice::make(cards("9h 9c"), cards("9d Kc 2s"), 1, 0, 10, PokerVariant::holdem);
    EXPECT_EQ(advice.handName, "Three Nines");
}

struct NameCase {
    const char* hole;
    // Selects how many hole cards are expected, two or four; any other count in the table gives an
    // empty name.
    bool omaha;
    const char* name;
};

class PreflopNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PreflopNames, NameTheStartingHand) {
    const auto hole = cards(GetParam().hole);
    EXPECT_EQ(preflopHandName(hole, GetParam().omaha), GetParam().name) << GetParam().hole;
}

// Ranks are named from high to low whatever order the cards come in, so Kd Ad reads Ace-King. In
// Omaha two suited pairs are double-suited and one is single-suited, while four cards of one suit
// share the wording for three.
INSTANTIATE_TEST_SUITE_P(Table, PreflopNames,
                         ::testing::Values(NameCase{"Kd Ad", false, "Ace-King suited"},
                                           NameCase{"7c 2d", false, "Seven-Two offsuit"},
                                           NameCase{"6h 6c", false, "Pocket Sixes"},
                                           NameCase{"Th 9h 8h", false, ""}, NameCase{"Ah", false, ""},
                                           NameCase{"As Ks Qh Jh", true, "A-K-Q-J double-suited"},
                                           NameCase{"As Ah Kd Tc", true, "A-A-K-10 rainbow"},
                                           NameCase{"As Ks Qs 2h", true, "A-K-Q-2 three of a suit"},
                                           NameCase{"9s 8s 7h 6d", true, "9-8-7-6 single-suited"},
                                           NameCase{"9s 8s 7s 6s", true, "9-8-7-6 three of a suit"},
                                           NameCase{"As Ks", true, ""}));

TEST(CoachTest, ForSeatAdvisesFromTheHandItself) {
    std::vector<Seat> seats(4);
    for (int i = 0; i < 4; ++i) {
        seats[static_cast<std::size_t>(i)].name = "P" + std::to_string(i);
        seats[static_cast<std::size_t>(i)].stack = 1000;
    }
    seats[3].stack = 0;  // sits out: not dealt in, not an opponent
    Deck deck{Card::standardDeck()};
    SeededGenerator rng(2024);
    shuffleSeeded(deck.cards, rng);
    HoldemHand hand = HoldemHand::build(seats, 0, 10, 20, PokerVariant::holdem, 0, deck);
    hand.start();
    ASSERT_TRUE(hand.toAct.has_value());
    const int seat = *hand.toAct;
    const auto options = hand.actionOptions();
    ASSERT_TRUE(options.has_value());

    const auto& mine = hand.seats[static_cast<std::size_t>(seat)];
    // Two opponents: three seats have chips, one of them is being advised, and nobody has folded
    // yet.
    const auto expected = CoachAdvice::make(mine.hole, hand.board, 2, options->callAmount, hand.potTotal(),
                                            PokerVariant::holdem);
    EXPECT_EQ(CoachAdvice::forSeat(hand, seat), expected);
    EXPECT_DOUBLE_EQ(expected.potOdds, static_cast<double>(options->callAmount) /
                                           static_cast<double>(options->callAmount + hand.potTotal()));

    // A seat out of range gets no cards to judge, which the estimate answers with 1.0.
    EXPECT_EQ(CoachAdvice::forSeat(hand, 99).equity, 1.0);
}

TEST(CoachTest, AdviceTravelsAsJsonWithAllFourKeys) {
    // Both numbers are exact binary fractions, so the text and the round trip can be compared
    // without tolerance. The keys come out alphabetically because nlohmann::json sorts them by
    // default.
    const CoachAdvice advice{"Pair of Kings", 0.625, 0.25, kPrice};
    const nlohmann::json j = advice;
    EXPECT_EQ(j.dump(),
              R"({"equity":0.625,"handName":"Pair of Kings","potOdds":0.25,"suggestion":"The price is right. Calling is profitable in the long run."})");
    EXPECT_EQ(j.get<CoachAdvice>(), advice);
    for (const char* key : {"handName", "equity", "potOdds", "suggestion"}) {
        // A fresh copy for each key, so that exactly one is absent every time.
        nlohmann::json missing = j;
        missing.erase(key);
        EXPECT_THROW(missing.get<CoachAdvice>(), json::DecodeError) << key;
    }
    nlohmann::json wrong = j;
    wrong["equity"] = "high";
    // A value of the wrong type has to surface as the same DecodeError as a missing key, not as
    // the JSON library's own exception.
    EXPECT_THROW(wrong.get<CoachAdvice>(), json::DecodeError);
}

}  // namespace
}  // namespace zv
