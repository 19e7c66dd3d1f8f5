// The deal from the deck to the banker holding the kitty: the deck, a new
// deal, dealing, the declarations and their overturns, the end of declaring
// and naming trump, and the argument checks that keep a deal unchanged.

#include "games/shengji/ShengjiGame.h"

#include "ShengjiGameTestSupport.h"

#include <gtest/gtest.h>

#include <numeric>

namespace zv::shengji {
namespace {

using testing::cards;
using testing::deckDealing;
using testing::dumped;
using testing::newDeal;
using testing::shuffledDeck;
using DeclKind = ShengjiGame::DeclKind;
using Decl = ShengjiGame::Declaration;
using Phase = ShengjiGame::Phase;

// Takes seeded or hand-built decks through the early phases of a deal and checks the state left
// after each step. Control runs from init through repeated dealNextCard calls to finishDeclaring;
// with a standing declaration that leads straight to the kitty phase, and without one chooseTrump
// has to come in between. Declarations may come while cards are still being dealt or after the
// last one, until finishDeclaring closes them. Operations that are refused return false, and
// several tests compare JSON dumps from before and after to show that a refusal changed nothing.
TEST(ShengjiDeck, HoldsEveryCardTwiceWithTheSmallJokerBeforeTheBigInEachHalf) {
    const std::vector<Card> deck = shengjiDeck();
    ASSERT_EQ(deck.size(), kDeckSize);
    const auto counts = testing::countsById(deck);
    std::vector<Card> pack = Card::standardDeck();
    pack.push_back(Card::smallJoker());
    pack.push_back(Card::bigJoker());
    // Two copies of each of the 54 pack cards already make 108, so the sum checked next leaves no
    // room for a card with any other id.
    for (const Card& c : pack) EXPECT_EQ(counts[static_cast<std::size_t>(c.id())], 2) << c.label();
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 108);
    // The halves start at 0 and 54, which puts the jokers at 52 and 53, then at 106 and 107.
    for (std::size_t half : {0u, 54u}) {
        EXPECT_EQ(deck[half + 52], Card::smallJoker());
        EXPECT_EQ(deck[half + 53], Card::bigJoker());
        EXPECT_EQ(deck[half], (Card{2, Suit::clubs}));
    }
    EXPECT_EQ(cardPoints(deck), kDeckPoints);
}

TEST(ShengjiDeal, ABankerDealsFirstAndSetsTheLevelByItsTeam) {
    const std::vector<Card> deck = shuffledDeck(1);
    // Banker and fallback sit on different teams on purpose. Seat 3 belongs to team 3 % 2 = 1,
    // whose level is 9; had the fallback seat 0 decided, the level would be 5.
    ShengjiGame game = newDeal(deck, {5, 9}, 3, 0);
    EXPECT_EQ(game.level, 9);
    EXPECT_EQ(game.dealStart, 3);
    EXPECT_EQ(game.turn, 3);
    EXPECT_EQ(game.phase, Phase::dealing);
    // The first 100 cards are the stock, 25 for each of four seats, and the last 8 are the kitty.
    // Both keep deck order, which the position checks further down depend on.
    EXPECT_EQ(game.stock, std::vector<Card>(deck.begin(), deck.begin() + 100));
    EXPECT_EQ(game.kitty, std::vector<Card>(deck.begin() + 100, deck.end()));
    EXPECT_TRUE(game.isValid(ShengjiGame::Completeness::whole));

    ASSERT_TRUE(game.dealNextCard());
    ASSERT_TRUE(game.dealNextCard());
    // Dealing starts at the banker and wraps round: the second card goes to seat (3 + 1) % 4 = 0.
    EXPECT_EQ(game.hands[3], std::vector<Card>{deck[0]});
    EXPECT_EQ(game.hands[0], std::vector<Card>{deck[1]});
    EXPECT_EQ(game.dealt, 2);

    testing::dealAll(game);
    EXPECT_EQ(game.dealt, 100);
    EXPECT_EQ(game.phase, Phase::declaring);
    for (const auto& hand : game.hands) EXPECT_EQ(hand.size(), kHandSize);
    // Card i goes to seat (3 + i) % 4 as that seat's card number i / 4. For example, card 5 lands
    // in seat 0 at index 1. This also shows that hands stay in the order dealt and are not sorted.
    for (std::size_t i = 0; i < 100; ++i) {
        const auto seat = static_cast<std::size_t>((3 + i) % 4);
        EXPECT_EQ(game.hands[seat][i / 4], deck[i]);
    }
    // The refusal after card 100 is what ends the loop in dealAll, so it must return false and
    // leave the count alone.
    EXPECT_FALSE(game.dealNextCard());
    EXPECT_EQ(game.dealt, 100);
}

TEST(ShengjiDeal, AFirstDealTakesItsLevelFromTheFallbackSeatsTeam) {
    const struct {
        // Seats 0 and 2 take the first level and seats 1 and 3 the second, so both members of each
        // team are tried.
        std::int64_t fallback;
        std::int64_t level;
    } cases[] = {{2, 4}, {0, 4}, {1, 11}, {3, 11}};
    for (const auto& c : cases) {
        const ShengjiGame game = newDeal(shuffledDeck(2), {4, 11}, std::nullopt, c.fallback);
        EXPECT_EQ(game.level, c.level) << c.fallback;
        EXPECT_EQ(game.dealStart, c.fallback);
        // The fallback seat only starts the deal here; there is no banker until declaring ends.
        EXPECT_FALSE(game.bankerSeat);
    }
}

TEST(ShengjiDeal, RefusesArgumentsOutOfRange) {
    const std::vector<Card> deck = shengjiDeck();
    std::vector<Card> thrice = deck;
    // The deck still has 108 cards, so a check of the size alone would let this one through; the
    // copies of each card have to be counted.
    thrice[0] = thrice[1];  // three 3 of clubs, one 2 of clubs
    std::vector<Card> odd = deck;
    odd[5] = Card{17, Suit::clubs};
    // Each row spoils one argument and keeps the others acceptable, so a refusal can be traced to
    // that argument.
    const struct {
        const char* what;
        std::vector<Card> deck;
        std::array<std::int64_t, 2> levels;
        std::optional<std::int64_t> banker;
        std::int64_t fallback;
    } cases[] = {
        {"107 cards", std::vector<Card>(deck.begin(), deck.end() - 1), {2, 2}, 0, 0},
        {"109 cards", [&] { auto d = deck; d.push_back(deck[0]); return d; }(), {2, 2}, 0, 0},
        {"a card three times", thrice, {2, 2}, 0, 0},
        {"a card outside the pack", odd, {2, 2}, 0, 0},
        {"banker 4", deck, {2, 2}, 4, 0},
        {"banker -1", deck, {2, 2}, -1, 0},
        {"fallback 4", deck, {2, 2}, std::nullopt, 4},
        {"level 1", deck, {1, 2}, 0, 0},
        {"level 15", deck, {2, 15}, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ShengjiGame::init(c.deck, c.levels, c.banker, c.fallback)) << c.what;
    }
    // The accepted limits: levels 14 and 2 are the ends of the range whose neighbours 15 and 1 are
    // refused above, and 3 is the highest seat.
    EXPECT_TRUE(ShengjiGame::init(deck, {14, 2}, std::nullopt, 3));
}

// Level 7 throughout; seat 1 asks.
TEST(ShengjiDeclaring, WhatASeatMayDeclare) {
    const Decl clubsBy0{0, DeclKind::single, Suit::clubs};
    const Decl spadesBy1{1, DeclKind::single, Suit::spades};
    const struct {
        const char* what;
        std::string hand;
        // Empty when nobody has declared yet.
        std::optional<Decl> standing;
        // Compared as a list, so order counts: suits run clubs, diamonds, hearts, spades, with a
        // suit's single before its pair, and joker pairs come last, small before big.
        std::vector<Decl> expected;
    } cases[] = {
        {"one level heart", "7h", std::nullopt, {{1, DeclKind::single, Suit::hearts}}},
        {"two level hearts", "7h 7h", std::nullopt, {{1, DeclKind::single, Suit::hearts}, {1, DeclKind::pair, Suit::hearts}}},
        {"suit by suit", "7s 7h 7h 7c",
         std::nullopt,
         {{1, DeclKind::single, Suit::clubs},
          {1, DeclKind::single, Suit::hearts},
          {1, DeclKind::pair, Suit::hearts},
          {1, DeclKind::single, Suit::spades}}},
        {"singles and joker pairs", "bj 7c sj sj bj",
         std::nullopt,
         {{1, DeclKind::single, Suit::clubs}, {1, DeclKind::smallJokers, std::nullopt}, {1, DeclKind::bigJokers, std::nullopt}}},
        {"another seat's single: any pair", "7d 7d 7s 7s 7h", clubsBy0,
         {{1, DeclKind::pair, Suit::diamonds}, {1, DeclKind::pair, Suit::spades}}},
        {"its own single: only that suit's pair, joker pairs open", "7d 7d 7s 7s sj sj", spadesBy1,
         {{1, DeclKind::pair, Suit::spades}, {1, DeclKind::smallJokers, std::nullopt}}},
        {"its own single without its pair", "7s 7h 7h", spadesBy1, {}},
        {"a pair: only joker pairs", "7d 7d sj sj bj bj", Decl{0, DeclKind::pair, Suit::clubs},
         {{1, DeclKind::smallJokers, std::nullopt}, {1, DeclKind::bigJokers, std::nullopt}}},
        {"small jokers: only big jokers", "7d 7d sj sj bj bj", Decl{3, DeclKind::smallJokers, std::nullopt},
         {{1, DeclKind::bigJokers, std::nullopt}}},
        {"big jokers: nothing", "7d 7d sj sj", Decl{3, DeclKind::bigJokers, std::nullopt}, {}},
        {"one of each joker", "sj bj 3c", std::nullopt, {}},
        {"no level card", "8h 6h Ah", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Seat 1 is the second to receive a card, because the deal starts at banker 0.
        ShengjiGame game = newDeal(deckDealing({{{}, cards(c.hand), {}, {}}}), {7, 7}, 0, 0);
        // Seat 1's listed cards come first: deal until it holds them all.
        while (game.hands[1].size() < cards(c.hand).size()) game.dealNextCard();
        // Set directly instead of through declare, because the seat named in the standing
        // declaration need not hold the cards for it. The answer for seat 1 depends on its own
        // hand and on this field.
        game.declaration = c.standing;
        EXPECT_EQ(game.legalDeclarations(1), c.expected);
        testing::dealAll(game);
        // The rest of the deal must not change the answer. deckDealing fills seats in order from
        // the 96 cards that are neither jokers nor sevens, so seat 1 is full long before those run
        // out and gets no further level card or joker.
        EXPECT_EQ(game.legalDeclarations(1).size(), c.expected.size()) << "while declaring";
    }
}

TEST(ShengjiDeclaring, NoDeclarationsOutsideDealingAndDeclaringOrForNoSeat) {
    ShengjiGame game = newDeal(deckDealing({{cards("7h 7h sj sj"), {}, {}, {}}}), {7, 7}, 0, 0);
    testing::dealAll(game);
    // The three are the single heart, the pair of hearts and the small jokers.
    EXPECT_EQ(game.legalDeclarations(0).size(), 3u);
    // A seat out of range gets an empty list instead of an index into the hands.
    for (std::int64_t seat : {-1, 4, 1000}) EXPECT_TRUE(game.legalDeclarations(seat).empty()) << seat;
    EXPECT_FALSE(game.declare({4, DeclKind::single, Suit::hearts}));
    ASSERT_TRUE(game.finishDeclaring());
    EXPECT_EQ(game.phase, Phase::choosingTrump);
    // Seat 0 still holds the same cards, so only the change of phase can have emptied the list.
    EXPECT_TRUE(game.legalDeclarations(0).empty());
    EXPECT_FALSE(game.declare({0, DeclKind::smallJokers, std::nullopt}));
}

TEST(ShengjiDeclaring, RecordingSetsTheTimeAndTheTrumpSuit) {
    ShengjiGame game = newDeal(deckDealing({{{}, cards("7h bj bj"), {}, {}}}), {7, 7}, 0, 0);
    // Forty cards give each seat ten, so seat 1 already has its three listed cards, the last of
    // which was the tenth card dealt.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(game.dealNextCard());
    const std::string before = dumped(game);
    EXPECT_FALSE(game.declare({1, DeclKind::pair, Suit::hearts})) << "one level heart is no pair";
    EXPECT_FALSE(game.declare({2, DeclKind::single, Suit::hearts})) << "seat 2 holds no level heart";
    EXPECT_FALSE(game.declare({1, DeclKind::single, Suit::spades}));
    EXPECT_EQ(dumped(game), before);

    ASSERT_TRUE(game.declare({1, DeclKind::single, Suit::hearts}));
    EXPECT_EQ(game.declaration, (Decl{1, DeclKind::single, Suit::hearts}));
    // The time of a declaration is the number of cards dealt so far, hence 40 here and 41 after
    // one more card.
    EXPECT_EQ(game.declaredAt, 40);
    EXPECT_EQ(game.trump, Suit::hearts);
    EXPECT_FALSE(game.declare({1, DeclKind::single, Suit::hearts})) << "a single does not follow a single";

    game.dealNextCard();
    ASSERT_TRUE(game.declare({1, DeclKind::bigJokers, std::nullopt}));
    EXPECT_EQ(game.declaredAt, 41);
    // A joker declaration has no suit, so it must clear the hearts set by the earlier single
    // rather than leave them standing.
    EXPECT_FALSE(game.trump);
    EXPECT_TRUE(game.legalDeclarations(1).empty());
}

TEST(ShengjiDeclaring, EndingWithoutADeclaration) {
    const struct {
        std::optional<std::int64_t> banker;
        std::int64_t fallback;
        std::int64_t expectedBanker;
    } cases[] = {{1, 2, 1}, {std::nullopt, 2, 2}, {std::nullopt, 0, 0}};
    for (const auto& c : cases) {
        ShengjiGame game = newDeal(shuffledDeck(5), {3, 3}, c.banker, c.fallback);
        // Declaring cannot be closed before all 100 cards are out.
        EXPECT_FALSE(game.finishDeclaring()) << "still dealing";
        testing::dealAll(game);
        ASSERT_TRUE(game.finishDeclaring());
        EXPECT_EQ(game.phase, Phase::choosingTrump);
        // A banker given at the start keeps the seat; without one, the fallback seat becomes
        // banker.
        EXPECT_EQ(game.bankerSeat, c.expectedBanker);
        EXPECT_FALSE(game.trump);
        for (const auto& hand : game.hands) EXPECT_EQ(hand.size(), kHandSize) << "the kitty stays aside";
        EXPECT_FALSE(game.finishDeclaring());

        EXPECT_TRUE(game.isValid(ShengjiGame::Completeness::whole));
        ASSERT_TRUE(game.chooseTrump(Suit::diamonds));
        EXPECT_EQ(game.trump, Suit::diamonds);
        EXPECT_EQ(game.phase, Phase::kitty);
        EXPECT_EQ(game.turn, c.expectedBanker);
        // The banker's 25 cards plus the 8 of the kitty, which join the hand only once trump is
        // named.
        EXPECT_EQ(game.hands[static_cast<std::size_t>(c.expectedBanker)].size(), 33u);
        // From here the 8 cards stand both in the banker's hand and in the kitty field, and the
        // validity check below must accept that overlap.
        EXPECT_EQ(game.kitty.size(), kKittySize) << "the kitty keeps its cards";
        EXPECT_TRUE(game.isValid(ShengjiGame::Completeness::whole));

        const std::string before = dumped(game);
        EXPECT_FALSE(game.chooseTrump(Suit::clubs)) << "in the kitty phase";
        EXPECT_EQ(dumped(game), before);
    }
}

TEST(ShengjiDeclaring, NamingNoTrumpSuit) {
    ShengjiGame game = newDeal(shuffledDeck(6), {3, 3}, 2, 2);
    testing::dealAll(game);
    game.finishDeclaring();
    // Naming no suit is a real choice: it succeeds and moves the phase on. Since trump is empty
    // before and after, only the phase tells the two states apart.
    ASSERT_TRUE(game.chooseTrump(std::nullopt));
    EXPECT_FALSE(game.trump);
    EXPECT_EQ(game.phase, Phase::kitty);
}

TEST(ShengjiDeclaring, EndingWithADeclaration) {
    const struct {
        const char* what;
        std::optional<std::int64_t> banker;
        Decl declaration;
        std::int64_t expectedBanker;
        std::optional<Suit> trump;
    } cases[] = {
        {"small jokers make the declarer banker, no trump suit", std::nullopt, {3, DeclKind::smallJokers, std::nullopt}, 3,
         std::nullopt},
        {"a banker stays banker whoever declares", 1, {3, DeclKind::single, Suit::hearts}, 1, Suit::hearts},
        {"a pair by the fallback's partner", std::nullopt, {2, DeclKind::pair, Suit::spades}, 2, Suit::spades},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<std::vector<Card>, 4> wanted;
        // One hand serves the three rows: a single heart, a pair of spades and the small jokers.
        wanted[static_cast<std::size_t>(c.declaration.seat)] = cards("7h 7s 7s sj sj");
        // The start passed to deckDealing must equal the seat that dealing starts from, or the
        // listed cards reach the wrong hand. With banker 1 and a start of 0, the fourth card,
        // meant for seat 3, would go to seat (1 + 3) % 4 = 0.
        ShengjiGame game = newDeal(deckDealing(wanted, 7, c.banker.value_or(0)), {7, 7}, c.banker, 0);
        testing::dealAll(game);
        ASSERT_TRUE(game.declare(c.declaration));
        ASSERT_TRUE(game.finishDeclaring());
        // With a declaration the choosingTrump phase is skipped and the kitty is picked up at
        // once.
        EXPECT_EQ(game.phase, Phase::kitty);
        EXPECT_EQ(game.bankerSeat, c.expectedBanker);
        EXPECT_EQ(game.trump, c.trump);
        EXPECT_EQ(game.turn, c.expectedBanker);
        const auto& hand = game.hands[static_cast<std::size_t>(c.expectedBanker)];
        ASSERT_EQ(hand.size(), 33u);
        // The kitty is appended in its own order, so the last 8 cards of the hand are the ones
        // picked up.
        EXPECT_EQ(std::vector<Card>(hand.end() - 8, hand.end()), game.kitty);
        EXPECT_FALSE(game.chooseTrump(Suit::clubs));
    }
}

// Operations whose arguments or state break what the deal relies on leave it
// unchanged instead of indexing out of range.
TEST(ShengjiDeclaring, PreconditionsLeaveTheDealUnchanged) {
    // Dealt out with no declaration and no banker, so finishDeclaring in the rows below makes seat
    // 1 the banker and leads to choosingTrump.
    ShengjiGame base = newDeal(shuffledDeck(8), {4, 4}, std::nullopt, 1);
    testing::dealAll(base);
    const struct {
        const char* what;
        // Plain function pointers suffice because the lambdas capture nothing; each works only on
        // the game passed in.
        void (*damage)(ShengjiGame&);
        bool (*act)(ShengjiGame&);
    } cases[] = {
        {"no banker while naming trump",
         [](ShengjiGame& g) {
             g.finishDeclaring();
             g.bankerSeat.reset();
         },
         [](ShengjiGame& g) { return g.chooseTrump(Suit::clubs); }},
        {"a banker out of range while naming trump",
         [](ShengjiGame& g) {
             g.finishDeclaring();
             g.bankerSeat = 4;
         },
         [](ShengjiGame& g) { return g.chooseTrump(Suit::clubs); }},
        {"a fallback seat out of range", [](ShengjiGame& g) { g.fallbackSeat = 7; },
         [](ShengjiGame& g) { return g.finishDeclaring(); }},
        {"a declarer out of range",
         [](ShengjiGame& g) { g.declaration = Decl{-2, DeclKind::bigJokers, std::nullopt}; },
         [](ShengjiGame& g) { return g.finishDeclaring(); }},
        {"a short stock while dealing",
         [](ShengjiGame& g) {
             // The base is already dealt out, so the phase and count are wound back first. With 50
             // cards dealt and a stock of 50, the next index, 50, is one past the end.
             g.phase = Phase::dealing;
             g.dealt = 50;
             g.stock.resize(50);
         },
         [](ShengjiGame& g) { return g.dealNextCard(); }},
        {"a deal start out of range",
         [](ShengjiGame& g) {
             g.phase = Phase::dealing;
             g.dealt = 50;
             // By the formula for dealing, (-1 + 50) % 4 is 1, a real seat, so looking at the
             // resulting seat would not reveal the bad start; dealStart itself has to be checked.
             g.dealStart = -1;
         },
         [](ShengjiGame& g) { return g.dealNextCard(); }},
        {"no banker while burying",
         [](ShengjiGame& g) {
             g.finishDeclaring();
             g.chooseTrump(Suit::clubs);
             g.bankerSeat.reset();
         },
         [](ShengjiGame& g) {
             // Eight cards that seat 1 really holds, so neither their number nor their ownership
             // explains the refusal, only the missing banker.
             return g.bury(std::vector<Card>(g.hands[1].begin(), g.hands[1].begin() + 8));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each row, so damage from one does not carry into the next.
        ShengjiGame game = base;
        c.damage(game);
        // Taken after the damage, since the act must leave the damaged state as it found it, not
        // restore the base.
        const std::string before = dumped(game);
        EXPECT_FALSE(c.act(game));
        EXPECT_EQ(dumped(game), before);
    }
}

}  // namespace
}  // namespace zv::shengji
