#include "ChinesePokerTestSupport.h"

#include "core/SeededGenerator.h"
#include "games/chinesepoker/ArrangementSearch.h"
#include "games/chinesepoker/OFC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <thread>
#include <tuple>

namespace zv::ArrangementSearchTest {
namespace {

using cptest::board;
using cptest::cards;

// The first 13 cards of a seeded shuffle.
std::vector<Card> dealThirteen(std::uint64_t seed) {
    SeededGenerator rng(seed);
    std::vector<Card> deck = Card::standardDeck();
    shuffleSeeded(deck, rng);
    deck.resize(13);
    return deck;
}

std::vector<Card> sortedById(std::vector<Card> list) {
    std::sort(list.begin(), list.end(), [](const Card& x, const Card& y) { return x.id() < y.id(); });
    return list;
}

std::vector<Card> allCards(const CP::Arrangement& board) {
    std::vector<Card> out = board.front;
    out.insert(out.end(), board.middle.begin(), board.middle.end());
    out.insert(out.end(), board.back.begin(), board.back.end());
    return out;
}

HandValue valueOf(std::string_view codes) { return CP::rowValue(cards(codes)).value(); }

// ---- A reference search ----------------------------------------------------
// The enumeration written out plainly: lists of positions, boards built for
// every split, order checked on the board, the game's public score.

// Every k-subset of `list` in lexicographic order of the list, with the
// positions left over in list order.
void forEachSubset(const std::vector<int>& list, std::size_t k,
                   const std::function<void(const std::vector<int>&, const std::vector<int>&)>& visit) {
    std::vector<int> chosen;
    std::function<void(std::size_t)> walk = [&](std::size_t start) {
        if (chosen.size() == k) {
            std::vector<int> rest;
            for (const int p : list) {
                if (std::find(chosen.begin(), chosen.end(), p) == chosen.end()) rest.push_back(p);
            }
            visit(chosen, rest);
            return;
        }
        for (std::size_t i = start; i + (k - chosen.size()) <= list.size(); ++i) {
            chosen.push_back(list[i]);
            walk(i + 1);
            chosen.pop_back();
        }
    };
    walk(0);
}

struct Reference {
    CP::Arrangement first;  // the first candidate with the greatest score
    CP::Arrangement last;   // the last one
    double score = 0;
    int best = 0;           // how many candidates reach it
    int candidates = 0;     // splits visited
};

Reference referenceSearch(const std::vector<Card>& hand, const std::function<double(const CP::Arrangement&)>& score) {
    const auto pick = [&hand](const std::vector<int>& positions) {
        std::vector<Card> out;
        for (const int p : positions) out.push_back(hand[static_cast<std::size_t>(p)]);
        return out;
    };
    std::vector<int> all(hand.size());
    std::iota(all.begin(), all.end(), 0);
    Reference out;
    forEachSubset(all, 5, [&](const std::vector<int>& back, const std::vector<int>& rest) {
        forEachSubset(rest, 5, [&](const std::vector<int>& middle, const std::vector<int>& front) {
            ++out.candidates;
            const CP::Arrangement candidate{pick(front), pick(middle), pick(back)};
            if (!CP::isInOrder(candidate)) return;
            const double s = score(candidate);
            if (out.best == 0 || s > out.score) {
                out = Reference{candidate, candidate, s, 1, out.candidates};
            } else if (s == out.score) {
                out.last = candidate;
                ++out.best;
            }
        });
    });
    return out;
}

double thirteenScore(const CP::Arrangement& board) { return CP::arrangementScore(board); }
double fantasylandValue(const CP::Arrangement& board) { return OFC::arrangementValue(board, true); }

// A split in order found without searching: the best five of the thirteen
// for the back, the best five of the eight left for the middle, the rest in
// front (the back's five beat any five of the rest, and the middle's five
// beat the front's three, which are among the eight).
CP::Arrangement greedySplit(const std::vector<Card>& hand) {
    const auto without = [](const std::vector<Card>& from, const std::vector<Card>& taken) {
        std::vector<Card> out;
        for (const Card& card : from) {
            if (std::find(taken.begin(), taken.end(), card) == taken.end()) out.push_back(card);
        }
        return out;
    };
    CP::Arrangement out;
    out.back = HandValue::bestFive(hand);
    const std::vector<Card> eight = without(hand, out.back);
    out.middle = HandValue::bestFive(eight);
    out.front = without(eight, out.middle);
    return out;
}

// ---- Strength sample -----------------------------------------------------

TEST(StrengthSample, FixedSortedAndRebuiltTheSame) {
    const std::vector<HandValue>& sample = CP::strengthSample();
    ASSERT_EQ(sample.size(), 6000u);
    EXPECT_TRUE(std::is_sorted(sample.begin(), sample.end()));
    EXPECT_EQ(&sample, &CP::strengthSample());
    EXPECT_EQ(CP::buildStrengthSample(0xC0FFEE), sample);
    EXPECT_NE(CP::buildStrengthSample(0xC0FFEF), sample);

    // What the seed deals: a change to the deck, the shuffle or the
    // generator shows here.
    EXPECT_EQ(HandValue::plainDescription(sample.front().score), "Seven-high");
    EXPECT_EQ(HandValue::plainDescription(sample.back().score), "Four Sixes");
    std::array<int, 9> counts{};
    for (const HandValue value : sample) ++counts[static_cast<std::size_t>(handCategoryRaw(value.category()))];
    const std::array<int, 9> expected{2938, 2604, 287, 139, 18, 10, 3, 1, 0};
    EXPECT_EQ(counts, expected);
}

TEST(StrengthSample, PercentileCountsTheEntriesStrictlyBelow) {
    const std::vector<HandValue>& sample = CP::strengthSample();
    // Every entry: the index of the first equal entry over 6000.
    std::size_t runs = 0;
    for (std::size_t i = 0; i < sample.size();) {
        std::size_t end = i;
        while (end < sample.size() && sample[end] == sample[i]) ++end;
        if (end - i > 1) ++runs;
        const double expected = static_cast<double>(i) / 6000.0;
        ASSERT_EQ(CP::strengthPercentile(sample[i]), expected) << i;
        // Just above a run: past all of it.
        ASSERT_EQ(CP::strengthPercentile(HandValue{sample[i].score + 1}), static_cast<double>(end) / 6000.0) << i;
        i = end;
    }
    EXPECT_GT(runs, 0u);  // there are values held several times

    EXPECT_EQ(CP::strengthPercentile(valueOf("7h 5d 4c 3s 2h")), 0.0);  // the weakest hand of all
    EXPECT_EQ(CP::strengthPercentile(sample.front()), 0.0);
    const auto royals = std::count_if(sample.begin(), sample.end(),
                                      [](HandValue v) { return HandValue::isRoyalFlush(v.score); });
    EXPECT_EQ(royals, 0);
    EXPECT_EQ(CP::strengthPercentile(valueOf("Ts Js Qs Ks As")), 1.0);
    // The only four of a kind is the strongest entry.
    EXPECT_EQ(CP::strengthPercentile(valueOf("6s 6h 6d 6c 2h")), 5999.0 / 6000.0);
    EXPECT_EQ(CP::strengthPercentile(valueOf("7s 7h 7d 7c 2h")), 1.0);
}

TEST(StrengthEstimates, FrontRows) {
    struct Case {
        const char* cards;
        double estimate;
    };
    const Case cases[] = {
        {"2h 2d 2c", 1.0},     {"Ah Ad Ac", 1.0},      {"Kh Kd 5c", 0.91666666666666667},
        {"Ah Ad 2c", 0.95},    {"2h 2d Ac", 0.55},     {"7h 5d 2c", 0.21666666666666667},
        {"Ah Kd Qc", 0.45},    {"4h 3d 2c", 0.05 + 2 * 0.4 / 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        EXPECT_NEAR(CP::frontStrength(valueOf(c.cards)), c.estimate, 1e-12);
    }
}

// ---- Scores -----------------------------------------------------------------

TEST(ArrangementScore, RowBonusesAndPercentiles) {
    struct Case {
        const char* name;
        CP::Arrangement board;
        int bonus;  // front + middle + back bonus
    };
    const Case cases[] = {
        {"no bonus rows", board("Kh Kd 5c", "9h 9d 4c 4s 2h", "Jh Jd Jc 8s 3h"), -2 + 1 + 1},
        {"front trips", board("2h 2d 2c", "9h 9d 9c 4s 3h", "Jh Jd Jc 8s 3d"), 0 + 1 + 1},
        {"middle full house", board("Kh Kd 5c", "9h 9d 9c 4s 4h", "Jh Jd Jc 8s 8h"), -2 + 2 + 1},
        {"middle quads", board("Kh Kd 5d", "9h 9d 9c 9s 4h", "2c 3c 4c 5c 6c"), -2 + 8 + 5},
        {"middle quads, back quads", board("2h 2d 2c", "9h 9d 9c 9s 4h", "Jh Jd Jc Js 3d"), 0 + 8 + 4},
        {"middle straight flush", board("Kh Kd 5c", "5h 6h 7h 8h 9h", "Ts Js Qs Ks As"), -2 + 10 + 5},
        {"back straight flush", board("Ah Kd Qc", "5h 5d 7h 7d 9h", "3c 4c 5c 6c 7c"), -2 + 1 + 5},
        {"back four of a kind", board("Ah Kd Qc", "Kh Ks 7h 7d 9h", "3c 3h 3s 3d 7c"), -2 + 1 + 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CP::isInOrder(c.board));
        const double front = CP::frontStrength(*CP::rowValue(c.board.front));
        const double middle = CP::strengthPercentile(*CP::rowValue(c.board.middle));
        const double back = CP::strengthPercentile(*CP::rowValue(c.board.back));
        const double expected = 0.6 * c.bonus + ((front - 0.4) + (6 * (middle - 0.8) + 10 * (back - 0.93)));
        EXPECT_DOUBLE_EQ(CP::arrangementScore(c.board), expected);
    }
}

TEST(ArrangementScore, FoulsAndIncompleteBoards) {
    struct Case {
        const char* name;
        CP::Arrangement board;
    };
    // Each holds bonus rows that would otherwise count.
    const Case cases[] = {
        {"middle above back", board("2h 2d 2c", "9h 9d 9c 9s 4h", "Jh Jd Jc 8s 8d")},
        {"front above middle", board("Ah Ad Ac", "9h 9d 8h 8s 2h", "5c 6c 7c 8c 9c")},
        {"short front", board("2h 2d", "9h 9d 9c 9s 4h", "Jh Jd Jc Js 3d")},
        {"long back", board("2h 2d 2c", "9h 9d 9c 9s 4h", "Jh Jd Jc Js 3d 3s")},
        {"empty", CP::Arrangement{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CP::arrangementScore(c.board), -100.0);
        EXPECT_EQ(OFC::arrangementValue(c.board, false), -9.0);
        EXPECT_EQ(OFC::arrangementValue(c.board, true), -9.0);
    }
}

TEST(OpenFaceValue, StrengthsAndRoyalties) {
    struct Case {
        const char* name;
        CP::Arrangement board;
        double front;  // the front's part
        int royalties;
    };
    const Case cases[] = {
        {"ace high in front", board("Ah Kd Qc", "9h 9d 4c 4s 2h", "Jh Jd 8c 8s 3h"), 14.0 / 40, 0},
        {"sixes in front, back flush", board("6h 6d Qc", "9h 9d 4c 4s 2h", "2c 5c 7c Jc Ac"), 6.0 / 28 + 0.5,
         1 + 4},
        {"jacks in front, middle straight", board("Jh Jd 2c", "5h 6d 7c 8s 9h", "Th Td Tc 4s 4h"),
         11.0 / 28 + 0.5, 6 + 4 + 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(OFC::royalties(c.board), c.royalties);
        const double middle = CP::strengthPercentile(*CP::rowValue(c.board.middle));
        const double back = CP::strengthPercentile(*CP::rowValue(c.board.back));
        const double expected = 3 * (c.front - 0.35) + (3 * (middle - 0.55) + (3 * (back - 0.75) + c.royalties));
        EXPECT_DOUBLE_EQ(OFC::arrangementValue(c.board, false), expected);
        EXPECT_DOUBLE_EQ(OFC::arrangementValue(c.board, true), expected);
    }
}

TEST(OpenFaceValue, FantasylandNextHandAddsSeven) {
    struct Case {
        const char* name;
        CP::Arrangement board;
        bool gainOutside;  // +7 with the flag clear
        bool gainInside;   // +7 with it set
    };
    const Case cases[] = {
        {"queens in front, weak back", board("Qh Qd 2c", "Kh Kd 9h 5c 3h", "Ah Ad 7c 7s 2d"), true, false},
        {"jacks in front", board("Jh Jd 2c", "Kh Kd 9h 5c 3h", "Ah Ad 7c 7s 2d"), false, false},
        {"trips in front", board("2h 2d 2c", "Kh Kd Kc 5c 3h", "Ah Ad Ac 7s 7d"), true, true},
        {"jacks in front, back quads", board("Jh Jd 2c", "Kh Kd 9h 5c 3h", "7h 7d 7c 7s 2d"), false, true},
        {"kings in front, back straight flush", board("Kh Kd 2c", "Ah Ad 9h 5c 3h", "5s 6s 7s 8s 9s"), true,
         true},
        {"aces in front, back full house", board("Ah Ad 3c", "Kh Kd Kc 5c 3h", "7h 7d 7c 2s 2d"), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CP::isInOrder(c.board));
        ASSERT_EQ(OFC::qualifiesForFantasyland(c.board), c.gainOutside);
        ASSERT_EQ(OFC::staysInFantasyland(c.board), c.gainInside);
        const double inside = OFC::arrangementValue(c.board, true);
        const double outside = OFC::arrangementValue(c.board, false);
        EXPECT_NEAR(outside - inside, 7.0 * (c.gainOutside - c.gainInside), 1e-9);
        if (c.gainOutside == c.gainInside) {
            EXPECT_EQ(outside, inside);
        }
    }
    // One figure checked whole: trips of 2 in front (T = 1, royalty 10),
    // kings of three in the middle (2), aces full behind (6), and it stays.
    const auto trips = board("2h 2d 2c", "Kh Kd Kc 5c 3h", "Ah Ad Ac 7s 7d");
    const double middle = CP::strengthPercentile(*CP::rowValue(trips.middle));
    const double back = CP::strengthPercentile(*CP::rowValue(trips.back));
    EXPECT_DOUBLE_EQ(OFC::arrangementValue(trips, true),
                     3 * (1 - 0.35) + (3 * (middle - 0.55) + (3 * (back - 0.75) + 18)) + 7);
}

TEST(OpenFaceValue, FantasylandAgreesWithTheRulesOnManyBoards) {
    // Random boards, each five-card row the best five of seven cards and the
    // stronger one behind: the gap between the two flags is what the
    // open-face rules say about staying and qualifying.
    SeededGenerator rng(61);
    int inOrder = 0;
    int differ = 0;
    for (int n = 0; n < 4000; ++n) {
        std::vector<Card> deck = Card::standardDeck();
        shuffleSeeded(deck, rng);
        CP::Arrangement b{{deck.begin(), deck.begin() + 3},
                          HandValue::bestFive(std::span<const Card>(deck).subspan(3, 7)),
                          HandValue::bestFive(std::span<const Card>(deck).subspan(10, 7))};
        if (*CP::rowValue(b.middle) > *CP::rowValue(b.back)) std::swap(b.middle, b.back);
        if (!CP::isInOrder(b)) continue;
        ++inOrder;
        const double gap = OFC::arrangementValue(b, false) - OFC::arrangementValue(b, true);
        const int expected = 7 * (static_cast<int>(OFC::qualifiesForFantasyland(b)) -
                                  static_cast<int>(OFC::staysInFantasyland(b)));
        if (expected != 0) ++differ;
        ASSERT_NEAR(gap, expected, 1e-9) << n;
    }
    EXPECT_GT(inOrder, 1000);
    EXPECT_GT(differ, 20) << inOrder;
}

// ---- Memo ------------------------------------------------------------------

TEST(StrengthMemo, ValuesFivePositionsOnceByMask) {
    const std::vector<Card> hand = cards("Ah Kd 9c 9s 4h 2c 7d 7h Jc Qs 3d 5s 8c");
    CP::StrengthMemo memo;
    const auto mask = static_cast<std::uint16_t>((1u << 2) | (1u << 3) | (1u << 6) | (1u << 7) | (1u << 12));
    EXPECT_EQ(CP::cachedStrength(mask, memo, hand), valueOf("9c 9s 7d 7h 8c"));
    // Known masks answer from the memo, whatever cards come with them.
    const std::vector<Card> other = cards("2h 3d 4c 5s 6h 2c 7d 7h Jc Qs 3d 5s 8c");
    EXPECT_EQ(CP::cachedStrength(mask, memo, other), valueOf("9c 9s 7d 7h 8c"));
    CP::StrengthMemo fresh;
    EXPECT_EQ(CP::cachedStrength(mask, fresh, other), valueOf("4c 5s 7d 7h 8c"));
    memo.clear();
    EXPECT_EQ(CP::cachedStrength(mask, memo, other), valueOf("4c 5s 7d 7h 8c"));

    // Not five positions of the cards given: nothing is valued.
    const std::uint16_t refused[] = {0, 0x0F, 0x3F, 0x1F << 9, 0x1F << 11, static_cast<std::uint16_t>(0x1F << 8)};
    const std::vector<Card> twelve(hand.begin(), hand.begin() + 12);
    for (const std::uint16_t positions : refused) {
        SCOPED_TRACE(positions);
        CP::StrengthMemo empty;
        const std::span<const Card> given = positions == (0x1F << 8) ? std::span<const Card>(twelve)
                                                                     : std::span<const Card>(hand);
        EXPECT_EQ(CP::cachedStrength(positions, empty, given), HandValue{});
    }
    const std::vector<Card> joker{Card{15, Suit::clubs}, hand[1], hand[2], hand[3], hand[4]};
    CP::StrengthMemo empty;
    EXPECT_EQ(CP::cachedStrength(0x1F, empty, joker), HandValue{});
}

// ---- Search ----------------------------------------------------------------

TEST(ArrangementSearch, BoardsInOrderOfTheSameCards) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<Card> hand = dealThirteen(seed);
        const auto thirteen = Thirteen::bestArrangement(hand);
        const auto openFace = OFC::bestArrangement(hand);
        for (const auto* result : {&thirteen, &openFace}) {
            ASSERT_TRUE(*result);
            EXPECT_TRUE(CP::isInOrder(**result));
            EXPECT_EQ(sortedById(allCards(**result)), sortedById(hand));
        }
        // Never worse than an in-order split found without searching.
        const CP::Arrangement greedy = greedySplit(hand);
        ASSERT_TRUE(CP::isInOrder(greedy));
        EXPECT_GE(CP::arrangementScore(*thirteen), CP::arrangementScore(greedy));
        EXPECT_GE(OFC::arrangementValue(*openFace, true), OFC::arrangementValue(greedy, true));
    }
}

TEST(ArrangementSearch, StagesScoreLikeThePublicFunctions) {
    for (std::uint64_t seed = 40; seed < 50; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<Card> hand = dealThirteen(seed);
        for (const bool openFace : {false, true}) {
            CP::SearchState state;
            state.cards = hand;
            CP::searchBackRows(state, openFace ? &OFC::searchMiddleRows : &Thirteen::searchMiddleRows);
            ASSERT_TRUE(state.found);
            const CP::Arrangement best{CP::cardsAt(state.bestFront, hand), CP::cardsAt(state.bestMiddle, hand),
                                       CP::cardsAt(state.bestBack, hand)};
            EXPECT_EQ(state.bestScore, openFace ? OFC::arrangementValue(best, true) : CP::arrangementScore(best));
            EXPECT_EQ(best, openFace ? OFC::bestArrangement(hand) : Thirteen::bestArrangement(hand));
            EXPECT_EQ(state.bestFront | state.bestMiddle | state.bestBack, 0x1FFF);
        }
    }
}

TEST(ArrangementSearch, MatchesThePlainEnumeration) {
    const std::vector<Card> hand = dealThirteen(7);
    const Reference thirteen = referenceSearch(hand, thirteenScore);
    EXPECT_EQ(thirteen.candidates, 72072);
    EXPECT_EQ(Thirteen::bestArrangement(hand), thirteen.first);
    const std::vector<Card> other = dealThirteen(8);
    EXPECT_EQ(OFC::bestArrangement(other), referenceSearch(other, fantasylandValue).first);
}

TEST(ArrangementSearch, EqualScoresKeepTheFirstCandidate) {
    // Pairs in two suits and no flush in reach: swapping a card with its
    // twin of the other suit between rows leaves every value, and so the
    // score, unchanged.
    const std::vector<Card> hand = cards("Ah Ad Kh Kd Qs Qc 9h 9c 7s 7d 5h 4c 2s");
    for (const auto& [name, score, search] :
         {std::tuple{"thirteen", &thirteenScore, &Thirteen::bestArrangement},
          std::tuple{"open face", &fantasylandValue, &OFC::bestArrangement}}) {
        SCOPED_TRACE(name);
        const Reference reference = referenceSearch(hand, score);
        ASSERT_GE(reference.best, 2);
        ASSERT_NE(reference.first, reference.last);
        EXPECT_EQ(search(hand), reference.first);
    }
}

TEST(ArrangementSearch, SeatInFantasylandKeepsItsTripsInFront) {
    const std::vector<Card> hand = cards("2c 2d 2h 3c 3d 3h 4c 4d 4h 5s 6s 7d 9c");
    const auto board = OFC::bestArrangement(hand);
    ASSERT_TRUE(board);
    EXPECT_EQ(CP::rowValue(board->front)->category(), HandCategory::threeOfAKind);
    EXPECT_TRUE(OFC::staysInFantasyland(*board));
}

TEST(ArrangementSearch, RefusesAnythingButThirteenDistinctCards) {
    const std::vector<Card> hand = dealThirteen(3);
    std::vector<Card> twelve(hand.begin(), hand.end() - 1);
    std::vector<Card> fourteen = hand;
    for (const Card& card : Card::standardDeck()) {
        if (std::find(hand.begin(), hand.end(), card) == hand.end()) {
            fourteen.push_back(card);
            break;
        }
    }
    std::vector<Card> repeated = hand;
    repeated[12] = repeated[0];
    std::vector<Card> joker = hand;
    joker[5] = Card{16, Suit::clubs};
    std::vector<Card> badSuit = hand;
    badSuit[7].suit = static_cast<Suit>(7);
    const std::pair<const char*, std::vector<Card>> cases[] = {
        {"none", {}},         {"twelve", twelve}, {"fourteen", fourteen},
        {"a repeated card", repeated}, {"a joker", joker}, {"a suit out of range", badSuit},
    };
    for (const auto& [name, given] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Thirteen::bestArrangement(given), std::nullopt);
        EXPECT_EQ(OFC::bestArrangement(given), std::nullopt);
        EXPECT_EQ(CP::bestArrangement(given, &Thirteen::searchMiddleRows), std::nullopt);
    }
    EXPECT_EQ(CP::bestArrangement(hand, nullptr), std::nullopt);
    EXPECT_TRUE(Thirteen::bestArrangement(hand));

    // The stages on their own refuse the same way, finding nothing.
    for (const auto& [name, given] : cases) {
        SCOPED_TRACE(name);
        CP::SearchState state;
        state.cards = given;
        CP::searchBackRows(state, &Thirteen::searchMiddleRows);
        EXPECT_FALSE(state.found);
    }
    CP::SearchState state;
    state.cards = hand;
    const auto back = CP::cachedStrength(0x1F, state.memo, hand);
    using Rest = std::array<std::uint8_t, 8>;
    // A back position among them, a position past the thirteenth, one twice.
    for (const Rest& rest : {Rest{0, 6, 7, 8, 9, 10, 11, 12}, Rest{5, 6, 7, 8, 9, 10, 11, 13},
                             Rest{5, 5, 7, 8, 9, 10, 11, 12}}) {
        Thirteen::searchMiddleRows(state, 0x1F, back, rest);
        OFC::searchMiddleRows(state, 0x1F, back, rest);
        EXPECT_FALSE(state.found);
    }
}

// With thirteen distinct cards some split is always in order (see
// greedySplit), so the search never falls back; the fallback is checked on
// its own.
TEST(ArrangementSearch, FixedSplitByRankKeepingTheGivenOrder) {
    const auto split = CP::fixedSplit(cards("2c Ah 7d Ad 7s Kc 3h 3d 9s Tc Jd Qh 5c"));
    ASSERT_TRUE(split);
    EXPECT_EQ(*split, board("3h 3d 2c", "Tc 9s 7d 7s 5c", "Ah Ad Kc Qh Jd"));
    const auto reordered = CP::fixedSplit(cards("2c Ad 7s Ah 7d Kc 3d 3h 9s Tc Jd Qh 5c"));
    ASSERT_TRUE(reordered);
    EXPECT_EQ(*reordered, board("3d 3h 2c", "Tc 9s 7s 7d 5c", "Ad Ah Kc Qh Jd"));

    const std::vector<Card> hand = dealThirteen(9);
    EXPECT_EQ(CP::fixedSplit(std::span<const Card>(hand).first(12)), std::nullopt);
    std::vector<Card> fourteen = hand;
    fourteen.push_back(hand.front());
    EXPECT_EQ(CP::fixedSplit(fourteen), std::nullopt);
}

TEST(ArrangementSearch, SearchesOnTwoThreadsAtOnce) {
    std::vector<std::vector<Card>> hands;
    for (std::uint64_t seed = 100; seed < 106; ++seed) hands.push_back(dealThirteen(seed));
    std::vector<std::optional<CP::Arrangement>> thirteen(hands.size());
    std::vector<std::optional<CP::Arrangement>> openFace(hands.size());
    std::thread first([&] {
        for (std::size_t i = 0; i < hands.size(); ++i) thirteen[i] = Thirteen::bestArrangement(hands[i]);
    });
    std::thread second([&] {
        for (std::size_t i = 0; i < hands.size(); ++i) openFace[i] = OFC::bestArrangement(hands[i]);
    });
    first.join();
    second.join();
    for (std::size_t i = 0; i < hands.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(thirteen[i], Thirteen::bestArrangement(hands[i]));
        EXPECT_EQ(openFace[i], OFC::bestArrangement(hands[i]));
        ASSERT_TRUE(thirteen[i]);
        EXPECT_TRUE(CP::isInOrder(*thirteen[i]));
    }
}

}  // namespace
}  // namespace zv::ArrangementSearchTest
