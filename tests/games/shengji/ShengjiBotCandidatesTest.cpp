// The hard player's candidate plays (follows and leads) and the fallback play
// the session and the rollouts make whatever the heuristics say: lists without
// repeats and of legal plays only, the heuristic's pick first, and a fallback
// the deal always accepts.

#include "games/shengji/ShengjiBot.h"

#include "ShengjiGameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zv::shengji::shengji_bot_candidates_test {

using testing::cards;
using Phase = ShengjiGame::Phase;
using ResultKind = ShengjiPlayResult::Kind;
using Plays = std::vector<std::vector<Card>>;
namespace bot = ShengjiBot;

// A position in play, level 2 with hearts trump unless told, seat 0 the banker
// and first to lead, after the given plays (each must be accepted).
ShengjiGame afterPlays(const std::array<std::string, 4>& hands, const std::vector<std::string>& plays,
                       std::int64_t level = 2, std::optional<Suit> trump = Suit::hearts) {
    ShengjiGame game = testing::inPlay(level, trump, 0, hands);
    for (const auto& play : plays) {
        EXPECT_EQ(game.play(cards(play)).kind, ResultKind::accepted) << "setting up: " << play;
    }
    return game;
}

Plays playsOf(const std::vector<std::string>& codes) {
    Plays out;
    for (const auto& code : codes) out.push_back(cards(code));
    return out;
}

// The cards as a multiset, for comparisons that ignore the order of a play.
std::vector<std::int64_t> sortedIds(std::span<const Card> list) {
    std::vector<std::int64_t> ids;
    for (const Card& c : list) ids.push_back(c.id());
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string describe(const Plays& list) {
    std::string out;
    for (const auto& play : list) {
        out += "[";
        for (const Card& c : play) out += c.label() + " ";
        out += "] ";
    }
    return out;
}

// The hard follow the candidate list starts with, drawn as the list draws it.
std::vector<Card> seededHeuristicFollow(const ShengjiGame& game) {
    const auto handSize = static_cast<std::uint64_t>(game.hands[static_cast<std::size_t>(game.turn)].size());
    SeededGenerator generator(handSize * 40503 + game.tricks.size());
    return bot::followSeeded(game, Difficulty::hard, generator);
}

// --- Follow candidates -------------------------------------------------------------

TEST(ShengjiBotFollowCandidates, TheListsOfSmallPositions) {
    const struct {
        const char* what;
        std::array<std::string, 4> hands;
        std::vector<std::string> plays;  // from seat 0 on
        std::vector<std::string> expected;
    } cases[] = {
        // Seat 3 is last and its partner (seat 1) has trumped: the heuristic
        // feeds the king first; the keep-points discard and the shortest-suit
        // discard make the same two cards in the other order and are dropped.
        {"the same cards in another order are one entry, the first made",
         {"As Qs 8c 8d", "5h 6h 7c 9c", "3s 4s 8d 9d", "Kc 3d 9h"},
         {"As Qs", "5h 6h", "3s 4s"},
         {"Kc 3d"}},
        // A pair lead the follower can beat: the winning pair (heuristic, both
        // wins, the highest build), the keep-points pair (also the
        // spare-points build) and the feed-points pair.
        {"a pair lead with more cards of the suit than the lead",
         {"9s 9s 4c", "3s 3s 5s 5s Js Js Ks 4c", "6c 7c 8c", "6d 7d 8d"},
         {"9s 9s"},
         {"Js Js", "3s 3s", "5s 5s"}},
        // Void in a trump lead: nothing can win and no trump is built; the
        // keep-points discard (also the heuristic), the feed-points discard
        // and the shortest suits' lowest cards.
        {"void in a trump lead",
         {"bj sj 4c", "3c 4c 5c Kd 9s", "6c 7c 8c", "6d 7d 8d"},
         {"bj sj"},
         {"3c 4c", "Kd 5c", "9s Kd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShengjiGame game = afterPlays(c.hands, c.plays);
        const Plays list = bot::followCandidates(game);
        EXPECT_EQ(list, playsOf(c.expected)) << describe(list);
    }
}

TEST(ShengjiBotFollowCandidates, ExactlyTheLeadsCountOfTheLedClassGivesOnePlay) {
    const struct {
        const char* what;
        std::string leaderHand;
        std::string lead;
        std::string follower;  // seat 1
        std::string forced;    // every card of the led class it holds
    } cases[] = {
        {"a single spade", "As 4c", "As", "4c 7s 9d 3h", "7s"},
        {"a pair answered by two singles", "9s 9s 4c", "9s 9s", "Ks 4c 3s 9d 3h", "Ks 3s"},
        {"a pair answered by a pair", "9s 9s 4c", "9s 9s", "Qs Qs 4c 9d 3h", "Qs Qs"},
        {"a tractor answered by a pair and two singles", "9s 9s Ts Ts 4c", "9s 9s Ts Ts", "3s 3s 4c 5s 9d Ks 3h",
         "3s 3s 5s Ks"},
        {"a trump single", "bj 4c", "bj", "4c 3h 9d Ks", "3h"},
        {"a trump pair", "bj bj 4c", "bj bj", "4c 3h 9d 2s Ks", "3h 2s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShengjiGame game = afterPlays({c.leaderHand, c.follower, "6c 7c 8c 9c 6c 7c", "6d 7d 8d 9d 6d 7d"},
                                            {c.lead});
        const Plays list = bot::followCandidates(game);
        ASSERT_EQ(list.size(), 1u) << describe(list);
        EXPECT_EQ(sortedIds(list.front()), sortedIds(cards(c.forced)));
    }
}

// --- Lead candidates ----------------------------------------------------------------

TEST(ShengjiBotLeadCandidates, TheListsOfSmallHands) {
    const struct {
        const char* what;
        std::string hand;    // seat 0, leading
        std::string played;  // earlier cards, for the sure winners
        std::vector<std::string> expected;
    } cases[] = {
        // The heuristic's low pair; the single, the second pair, the lowest
        // card, and the two highest components together.
        {"a plain suit of two pairs and a single", "3s 3s 7s 7s Js", "", {"3s 3s", "Js", "7s 7s", "3s", "7s 7s Js"}},
        // The same shape in trumps gives no entry of the two highest joined.
        {"a hand of trumps only", "3h 3h 7h 7h Jh", "", {"3h 3h", "Jh", "7h 7h", "3h"}},
        // Equal tops: the single 2♣ sorts before the pair of 2♠ in the joined
        // throw of sure winners; the lowest card is the first 2 in the hand.
        {"equal tops put the single before the pair",
         "2s 2c 2s",
         "2h 2h sj sj bj bj",
         {"2s 2s", "2c 2s 2s", "2c", "2s"}},
        // Diamonds are visited before spades: the heuristic's short-suit
        // single is the 9♦ (the club is a point card), and the lists go
        // clubs, diamonds, spades, trump.
        {"the suits in the order clubs, diamonds, hearts, spades, then trump",
         "9s 5c 4h 9d",
         "",
         {"9d", "5c", "9s", "4h"}},
        // Both spades are sure: the heuristic throws them; the diamond group
        // comes before the spades' single entries.
        {"sure winners thrown together", "As Ks 3d", "As Ks", {"Ks As", "3d", "Ks", "As"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShengjiGame game = testing::inPlay(2, Suit::hearts, 0, {c.hand, "6c 7c 8c", "6d 7d 8d", "8c 9c Tc"});
        game.playedCards = cards(c.played);
        const Plays list = bot::leadCandidates(game);
        EXPECT_EQ(list, playsOf(c.expected)) << describe(list);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front(), bot::lead(game, Difficulty::hard)) << "the heuristic's lead comes first";
    }
}

TEST(ShengjiBotLeadCandidates, AddLeadCandidateKeepsOneClassAndNoRepeats) {
    const SJRules rules{2, Suit::hearts};
    const struct {
        const char* what;
        std::string cards;
        bool added;
    } cases[] = {
        {"nothing", "", false},
        {"a spade and a club", "As 3c", false},
        {"a spade and a trump", "As 3h", false},
        {"the listed pair again", "7s 7s", false},
        {"the listed throw in another order", "9d Kd 9d", false},
        {"a new single", "8s", true},
        {"a listed pair with one more card", "7s 7s 8s", true},
        {"a level card of another suit with a joker: both trump", "2s bj", true},
        {"a heart with the level club: both trump", "3h 2c", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Plays list = playsOf({"7s 7s", "9d 9d Kd"});
        const Plays before = list;
        bot::addLeadCandidate(cards(c.cards), rules, list);
        if (!c.added) {
            EXPECT_EQ(list, before);
            continue;
        }
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list.back(), cards(c.cards)) << "stored as given";
    }
}

TEST(ShengjiBotLeadCandidates, HoldsSameCardsComparesWholePlaysInAnyOrder) {
    const SJRules rules{2, Suit::hearts};
    const Plays list = playsOf({"7s 7s 8s", "2c", "bj 3h"});
    const struct {
        const char* what;
        std::string cards;
        bool held;
    } cases[] = {
        {"the same order", "7s 7s 8s", true},
        {"another order", "8s 7s 7s", true},
        {"another count of each card", "7s 8s 8s", false},
        {"fewer cards", "7s 8s", false},
        {"more cards", "7s 7s 8s 9s", false},
        {"the level card of another suit", "2s", false},
        {"trumps in another order", "3h bj", true},
        {"nothing", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bot::holdsSameCards(list, cards(c.cards), rules), c.held);
    }
    EXPECT_FALSE(bot::holdsSameCards(Plays{}, cards("7s"), rules)) << "an empty list";
}

// --- The fallback play --------------------------------------------------------------

TEST(ShengjiBotFallback, LeadingGivesTheFirstCardOfTheHand) {
    for (const std::string hand : {"9d As 3c", "bj 3c 4c", "Ks Ks 5d", "2h"}) {
        SCOPED_TRACE(hand);
        const ShengjiGame game = testing::inPlay(2, Suit::hearts, 0, {hand, "6c", "6d", "8c"});
        EXPECT_EQ(bot::fallbackPlay(game), std::vector<Card>{cards(hand).front()});
    }
}

TEST(ShengjiBotFallback, Follows) {
    const struct {
        const char* what;
        std::string leaderHand;
        std::string lead;
        std::string follower;  // seat 1
        std::string expected;
    } cases[] = {
        {"two of a four-card lead's class, then the first two other cards", "3s 3s 4s 4s 9c", "3s 3s 4s 4s",
         "Ks 2h 9d Qs 5c", "Ks Qs 2h 9d"},
        {"void: the first cards of the hand", "As 9c", "As", "4c 9d", "4c"},
        {"void in a trump lead", "bj bj 9c", "bj bj", "Kd 4c 9s", "Kd 4c"},
        {"as many of the class as the lead", "9s 9s 4c", "9s 9s", "4c Ks 3s", "Ks 3s"},
        {"a pair lead: the lowest pair", "9s 9s 4c", "9s 9s", "Ks 5s 3s 5s 4c", "5s 5s"},
        {"a single lead: the lowest card", "As 4c", "As", "Ks 3s 5s", "3s"},
        {"a tractor lead: the follower's tractor", "9s 9s Ts Ts 4c", "9s 9s Ts Ts", "Ks Ks 3s 3s 4s 4s Qs 2c",
         "3s 3s 4s 4s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShengjiGame game = afterPlays({c.leaderHand, c.follower, "6c 7c 8c 9c", "6d 7d 8d 9d"}, {c.lead});
        const auto play = bot::fallbackPlay(game);
        EXPECT_EQ(play, cards(c.expected));
        EXPECT_EQ(game.checkPlay(play, game.turn), PlayCheck::acceptable);
        const ShengjiGame copy = game;
        EXPECT_EQ(bot::fallbackPlay(copy), play) << "the same answer every time";
    }
}

TEST(ShengjiBotFallback, FirstLegalCombination) {
    const struct {
        const char* what;
        std::string leaderHand;
        std::string lead;
        std::string follower;  // seat 1
        std::string pool;
        std::size_t size;
        std::optional<std::string> expected;
    } cases[] = {
        {"the first in position order, not the lowest", "As 4c", "As", "7s 3s 4c", "7s 3s", 1, "7s"},
        {"combinations that break a pair are passed over", "9s 9s 4c", "9s 9s", "3s Ks Ks 4c", "3s Ks Ks", 2,
         "Ks Ks"},
        {"nothing the deal accepts", "As 4c", "As", "7s 4c 5c", "4c 5c", 1, std::nullopt},
        {"a pool smaller than the size", "9s 9s 4c", "9s 9s", "3s Ks 4c", "3s", 2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShengjiGame game = afterPlays({c.leaderHand, c.follower, "6c 7c 8c 9c", "6d 7d 8d 9d"}, {c.lead});
        const auto found = bot::firstLegalCombination(cards(c.pool), c.size, game, 1);
        if (!c.expected) {
            EXPECT_FALSE(found);
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, cards(*c.expected));
        }
    }
}

TEST(ShengjiBotFallback, FirstLegalCombinationTestsAtMost20000) {
    // A throw of five spade singles; the follower holds exactly five spades,
    // placed last in the pool, so the only accepted combination is the last
    // one: number C(20, 5) = 15504 of a 20-card pool, C(21, 5) = 20349 of a
    // 21-card pool.
    const std::string spades = "3s 4s 5s 6s 7s";
    const std::string others = "3c 4c 5c 6c 7c 8c 9c Tc 3d 4d 5d 6d 7d 8d 9d";
    for (const bool oneMore : {false, true}) {
        SCOPED_TRACE(oneMore ? "21 cards" : "20 cards");
        const std::string pool = others + (oneMore ? " Jd " : " ") + spades;
        ShengjiGame game = testing::inPlay(2, Suit::hearts, 0, {"As Ks Qs Js 9s", pool, "6h", "7h"});
        game.plays = {{0, cards("As Ks Qs Js 9s")}};
        game.hands[0].clear();
        game.playedCards = cards("As Ks Qs Js 9s");
        game.turn = 1;
        const auto found = bot::firstLegalCombination(cards(pool), 5, game, 1);
        if (oneMore) {
            EXPECT_FALSE(found);
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, cards(spades));
        }
    }
}

// --- Properties over seeded deals ---------------------------------------------------

// Calls `check` at every position in play of `deals` seeded deals played with
// random legal moves (levels, bankers and trumps of every kind).
void visitPlayPositions(std::uint64_t firstSeed, std::uint64_t deals,
                        const std::function<void(const ShengjiGame&)>& check) {
    for (std::uint64_t seed = firstSeed; seed < firstSeed + deals; ++seed) {
        const std::array<std::int64_t, 2> levels{2 + static_cast<std::int64_t>(seed % 13),
                                                 2 + static_cast<std::int64_t>((seed / 3) % 13)};
        const std::optional<std::int64_t> banker =
            seed % 4 == 0 ? std::nullopt : std::optional<std::int64_t>(static_cast<std::int64_t>(seed % 4));
        ShengjiGame game = testing::newDeal(testing::shuffledDeck(seed), levels, banker, seed % 3);
        SeededGenerator rng(seed * 31 + 7);
        const bool finished = playOutRandomly(game, rng, [&](const ShengjiGame& now) {
            if (now.phase == Phase::playing) check(now);
        });
        EXPECT_TRUE(finished) << "seed " << seed;
    }
}

TEST(ShengjiBotFallback, TheDealAcceptsEveryFallbackPlay) {
    std::uint64_t positions = 0;
    std::uint64_t failures = 0;
    visitPlayPositions(1, 160, [&](const ShengjiGame& game) {
        ++positions;
        const auto play = bot::fallbackPlay(game);
        const PlayCheck code = game.checkPlay(play, game.turn);
        if (code != PlayCheck::acceptable && ++failures <= 5) {
            ADD_FAILURE() << "refused fallback " << describe({play}) << "with code " << static_cast<int>(code)
                          << " in " << testing::dumped(game);
        }
        if (failures == 0 && bot::fallbackPlay(game) != play) {
            ++failures;
            ADD_FAILURE() << "a second call answered differently";
        }
    });
    EXPECT_EQ(failures, 0u);
    EXPECT_GT(positions, 10000u);
}

TEST(ShengjiBotCandidates, EveryListIsShortLegalWithoutRepeatsAndStartsWithTheHeuristic) {
    std::uint64_t follows = 0;
    std::uint64_t leads = 0;
    std::uint64_t failures = 0;
    const auto fail = [&](const std::string& why, const Plays& list, const ShengjiGame& game) {
        if (++failures <= 5) ADD_FAILURE() << why << ": " << describe(list) << " in " << testing::dumped(game);
    };
    visitPlayPositions(1001, 40, [&](const ShengjiGame& game) {
        const bool following = !game.plays.empty();
        const Plays list = following ? bot::followCandidates(game) : bot::leadCandidates(game);
        const SJRules rules = game.rules();
        const auto& hand = game.hands[static_cast<std::size_t>(game.turn)];
        if (list.empty()) fail("an empty list", list, game);
        if (following) {
            ++follows;
            if (list.size() > 8) fail("more than 8 follows", list, game);
            const auto heuristic = seededHeuristicFollow(game);
            if (game.checkPlay(heuristic, game.turn) == PlayCheck::acceptable && !list.empty() &&
                list.front() != heuristic) {
                fail("the heuristic follow is not first", list, game);
            }
        } else {
            ++leads;
            std::size_t groups = 0;
            for (const Suit suit : kAllSuits) {
                groups += std::any_of(hand.begin(), hand.end(), [&](const Card& c) {
                    return rules.cardClass(c) == SJClass::plain(suit);
                });
            }
            groups += std::any_of(hand.begin(), hand.end(), [&](const Card& c) { return rules.isTrump(c); });
            if (list.size() > 1 + 11 * groups) fail("too many leads", list, game);
            const auto heuristic = bot::lead(game, Difficulty::hard);
            if (!list.empty() && list.front() != heuristic) fail("the heuristic lead is not first", list, game);
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (game.checkPlay(list[i], game.turn) != PlayCheck::acceptable) fail("a refused entry", list, game);
            const std::span<const std::vector<Card>> earlier(list.data(), i);
            if (bot::holdsSameCards(earlier, list[i], rules)) fail("a repeat", list, game);
        }
    });
    EXPECT_EQ(failures, 0u);
    EXPECT_GT(follows, 2000u);
    EXPECT_GT(leads, 500u);
}

}  // namespace zv::shengji::shengji_bot_candidates_test
