/*
 * Pins down the building blocks of the blackjack table: how a hand is counted and when it is
 * finished, how the seeded shoe shuffles, draws and refills, which bets are allowed, and how
 * actions, seats, hands and events are written to JSON and read back. The shoe tests rebuild the
 * expected order with a generator of their own, so the exact shuffle sequence is part of what they
 * fix. The JSON tests also require bad input to fail with DecodeError and not to be filled in with
 * defaults.
 */
#include "games/twentyone/BlackjackHands.h"

#include "TwentyOneTestSupport.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace zv::twentyone {
namespace {

using testing::cards;
using testing::hand;
using Json = nlohmann::json;

TEST(BlackjackHandTotal, CountsAcesAsElevenUntilTheHandWouldBust) {
    struct Case {
        const char* cards;
        std::int64_t total;
        bool soft;
    };
    // Soft means that one ace still counts 11. Three aces and an 8 make 11 + 1 + 1 + 8 = 21, soft;
    // four aces, a 6 and a King make 4 + 6 + 10 = 20, hard, because an 11 would bust the hand.
    const Case cases[] = {
        {"", 0, false},         {"As 6d", 17, true},     {"As Ah", 12, true},     {"As Ah Kd", 12, false},
        {"As 6d Kc", 17, false}, {"Kd Qc 2h", 22, false}, {"As Kd", 21, true},     {"7s 7d 7c", 21, false},
        {"As Ad Ac 8h", 21, true}, {"Kd Qc Ah", 21, false}, {"Kd 6c 6h", 22, false}, {"Ah Ad Ac As 6h Ks", 20, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(handTotal(cards(c.cards)), (HandTotal{c.total, c.soft})) << c.cards;
    }
}

TEST(BlackjackHand, IsDoneWhenNoFurtherActionIsOffered) {
    struct Case {
        const char* name;
        BJHand hand;
        bool done;
    };
    BJHand doubled = hand("5s 4d 2c");
    doubled.doubled = true;
    BJHand splitAces = hand("As 3d");
    splitAces.splitAces = true;
    BJHand stood = hand("5s 4d");
    stood.stood = true;
    BJHand surrendered = hand("Ks 6d");
    surrendered.surrendered = true;
    // Being doubled does not finish a hand by itself: its one extra card must have arrived, so
    // this hand of two cards is still open while the same flag on three cards closes it.
    BJHand doubledTwoCards = hand("5s 4d");
    doubledTwoCards.doubled = true;
    const Case cases[] = {
        {"three sevens make 21", hand("7s 7d 7c"), true},
        {"a natural", hand("As Kd"), true},
        {"a bust", hand("Ks Qd 2c"), true},
        {"doubled with its card, at 11", doubled, true},
        {"split aces with their card, at soft 14", splitAces, true},
        {"stood", stood, true},
        {"surrendered", surrendered, true},
        {"undoubled 5, 4, 2", hand("5s 4d 2c"), false},
        {"two cards of 9", hand("5s 4d"), false},
        {"doubled but still two cards", doubledTwoCards, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.hand.isDone(), c.done) << c.name;
}

TEST(BlackjackCards, SplitValuesAndPoints) {
    // Splitting goes by value and not by rank, so a King pairs with a 10.
    EXPECT_TRUE(sameSplitValue(*Card::parse("Kd"), *Card::parse("10s")));
    EXPECT_TRUE(sameSplitValue(*Card::parse("Jd"), *Card::parse("Qs")));
    EXPECT_TRUE(sameSplitValue(*Card::parse("As"), *Card::parse("Ad")));
    EXPECT_TRUE(sameSplitValue(*Card::parse("8s"), *Card::parse("8d")));
    EXPECT_FALSE(sameSplitValue(*Card::parse("Kd"), *Card::parse("9s")));
    EXPECT_FALSE(sameSplitValue(*Card::parse("As"), *Card::parse("Ks")));
    // A joker or a rank from nowhere counts nothing and never splits.
    EXPECT_EQ(cardPoints(Card::smallJoker()), 0);
    EXPECT_EQ(cardPoints(Card{99, Suit::hearts}), 0);
    // The ranks match and both count 0, yet the pair is refused: equal points alone are not
    // enough.
    EXPECT_FALSE(sameSplitValue(Card{99, Suit::hearts}, Card{99, Suit::spades}));
}

TEST(BlackjackShoe, OneSeedGivesOneShoeOfSixDecks) {
    const BJShoe a(kDecks, 42);
    const BJShoe b(kDecks, 42);
    // Six decks of 52 cards.
    ASSERT_EQ(a.size(), 312u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, BJShoe(kDecks, 43));
    // Every card of the six decks, each six times.
    std::vector<Card> sorted(a.cards().begin(), a.cards().end());
    std::vector<Card> expected = standardDecks(kDecks);
    // Sorting both lists by id takes the shuffle out of the comparison, so only a missing, extra
    // or foreign card can make them differ.
    const auto byId = [](const Card& x, const Card& y) { return x.id() < y.id(); };
    std::sort(sorted.begin(), sorted.end(), byId);
    std::sort(expected.begin(), expected.end(), byId);
    EXPECT_EQ(sorted, expected);

    // The shuffle is the seeded one: six decks laid out and shuffled by a generator starting at the seed.
    std::vector<Card> laidOut = standardDecks(kDecks);
    SeededGenerator rng(42);
    shuffleSeeded(laidOut, rng);
    EXPECT_TRUE(std::equal(a.cards().begin(), a.cards().end(), laidOut.begin(), laidOut.end()));
    // The shoe keeps the generator as the shuffle left it, not as it was seeded, so that a later
    // refill goes on from there.
    EXPECT_EQ(a.rng().state, rng.state);

    // Equality ignores the generator.
    const BJShoe sameCards(std::vector<Card>(a.cards().begin(), a.cards().end()), kDecks, SeededGenerator(7));
    // The same cards in the same order are equal although this generator was seeded with 7.
    EXPECT_EQ(sameCards, a);
}

TEST(BlackjackShoe, DrawsFromTheEndAndRefillsWhenEmpty) {
    BJShoe shoe(cards("2c 3d"), kDecks, SeededGenerator(5));
    // The last card listed is the top of the shoe, so tests that lay out a shoe by hand write its
    // cards in reverse order of dealing.
    EXPECT_EQ(shoe.draw(), *Card::parse("3d"));
    EXPECT_EQ(shoe.draw(), *Card::parse("2c"));
    EXPECT_TRUE(shoe.empty());
    // Drawing from an empty shoe refills it first and then takes one card: 312 - 1 = 311.
    shoe.draw();
    EXPECT_EQ(shoe.size(), 311u);

    // A refill continues the generator's sequence.
    BJShoe first(kDecks, 9);
    BJShoe second = first;
    second.refill();
    std::vector<Card> expected = standardDecks(kDecks);
    // A copy of the generator, so shuffling here does not advance the one inside the first shoe.
    SeededGenerator rng = first.rng();
    shuffleSeeded(expected, rng);
    EXPECT_TRUE(std::equal(second.cards().begin(), second.cards().end(), expected.begin(), expected.end()));
    EXPECT_NE(second, first);
}

TEST(BlackjackShoe, CopiesDealOnTheirOwn) {
    BJShoe shoe(kDecks, 3);
    BJShoe copy = shoe;
    const Card drawn = copy.draw();
    EXPECT_EQ(shoe.size(), 312u);
    EXPECT_EQ(copy.size(), 311u);
    // The copy's draw left this shoe's order untouched, so its next card is the same one.
    EXPECT_EQ(shoe.draw(), drawn);
}

TEST(BlackjackShoe, NeedsRefillAtAQuarterOrLess) {
    BJShoe shoe(kDecks, 1);
    while (shoe.size() > 79) shoe.draw();
    // A quarter of 312 is 78. At 79 the shoe is still good, and the next draw reaches the limit,
    // which itself counts as needing a refill.
    EXPECT_FALSE(shoe.needsRefill());
    shoe.draw();
    EXPECT_EQ(shoe.size(), 78u);
    EXPECT_TRUE(shoe.needsRefill());
}

TEST(BlackjackTable, BetsRunFromFiveToFiveHundred) {
    EXPECT_FALSE(isTableBet(4));
    EXPECT_TRUE(isTableBet(5));
    EXPECT_TRUE(isTableBet(500));
    EXPECT_FALSE(isTableBet(501));
    EXPECT_FALSE(isTableBet(-5));
}

TEST(BlackjackJson, ActionsAndOutcomesAreTheirNames) {
    for (BJAction action : kAllActions) {
        EXPECT_EQ(Json(action).get<BJAction>(), action);
        EXPECT_EQ(actionFromText(actionText(action)), action);
    }
    EXPECT_EQ(Json(BJAction::doubleDown), "double");
    EXPECT_EQ(Json("surrender").get<BJAction>(), BJAction::surrender);
    EXPECT_EQ(Json("surrender").get<BJResult::Outcome>(), BJResult::Outcome::surrender);
    // Plain text lookup is case sensitive and reports an unknown name with an empty optional,
    // while decoding from JSON throws.
    EXPECT_FALSE(actionFromText("Hit").has_value());
    EXPECT_THROW(Json("fold").get<BJAction>(), json::DecodeError);
    EXPECT_THROW(Json("win!").get<BJResult::Outcome>(), json::DecodeError);
    // A number is refused as well; it is not taken as the enum's underlying value.
    EXPECT_THROW(Json(1).get<BJAction>(), json::DecodeError);
}

TEST(BlackjackJson, SeatLeavesOutAPendingInsuranceAnswer) {
    BJSeat pending;
    pending.hands.push_back(hand("As 7d", 25));
    const Json coded = pending;
    // An open question is shown by the key being absent. A declined one is written as 0, so the
    // two stay apart after a round trip.
    EXPECT_FALSE(coded.contains("insurance"));
    EXPECT_EQ(coded.get<BJSeat>(), pending);

    BJSeat declined = pending;
    declined.insurance = 0;
    const Json codedDeclined = declined;
    EXPECT_EQ(codedDeclined.at("insurance"), 0);
    EXPECT_EQ(codedDeclined.get<BJSeat>(), declined);

    Json nullInsurance = coded;
    nullInsurance["insurance"] = nullptr;
    // A null is read like an absent key: the answer is still pending.
    EXPECT_FALSE(nullInsurance.get<BJSeat>().insurance.has_value());
}

TEST(BlackjackJson, HandsRoundTripAndRefuseWrongTypesAndStrangeCards) {
    BJHand h = hand("As 7d", 25);
    h.fromSplit = true;
    const Json coded = h;
    EXPECT_EQ(coded.get<BJHand>(), h);

    // Every field is required, the flags included; a missing one is an error and does not default
    // to false.
    for (const char* key : {"cards", "bet", "doubled", "surrendered", "stood", "fromSplit", "splitAces"}) {
        Json missing = coded;
        missing.erase(key);
        EXPECT_THROW(missing.get<BJHand>(), json::DecodeError) << key;
    }
    Json wrongType = coded;
    // A 0 does not pass for false.
    wrongType["stood"] = 0;
    EXPECT_THROW(wrongType.get<BJHand>(), json::DecodeError);
    Json joker = coded;
    // One card of rank 15 is enough to make the whole hand fail.
    joker["cards"].push_back(Json{{"rank", 15}, {"suit", 0}});
    EXPECT_THROW(joker.get<BJHand>(), json::DecodeError);
}

TEST(BlackjackJson, EventsOfBothKinds) {
    const BJEvent take = BJEvent::insuranceAnswer(2, true);
    const BJEvent act = BJEvent::act(1, 0, BJAction::split);
    EXPECT_EQ(Json(take), (Json{{"type", "insurance"}, {"seat", 2}, {"take", true}}));
    EXPECT_EQ(Json(act), (Json{{"type", "act"}, {"seat", 1}, {"hand", 0}, {"action", "split"}}));
    EXPECT_EQ(Json(take).get<BJEvent>(), take);
    EXPECT_EQ(Json(act).get<BJEvent>(), act);

    // Written out as try and catch because the message is checked too, which EXPECT_THROW cannot
    // do.
    try {
        Json{{"type", "bet"}, {"seat", 1}}.get<BJEvent>();
        ADD_FAILURE() << "an unknown type must fail";
    } catch (const json::DecodeError& error) {
        EXPECT_STREQ(error.what(), "unknown event");
    }
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. Each of the three lines lacks one required key: the hand, the answer and the
    // seat.
    EXPECT_THROW((Json{{"type", "act"}, {"seat", 1}, {"action", "hit"}}.get<BJEvent>()), json::DecodeError);
    EXPECT_THROW((Json{{"type", "insurance"}, {"seat", 1}}.get<BJEvent>()), json::DecodeError);
    EXPECT_THROW((Json{{"type", "insurance"}, {"take", true}}.get<BJEvent>()), json::DecodeError);
    // Only the case's own payload counts for equality.
    EXPECT_EQ(BJEvent::insuranceAnswer(0, false), (BJEvent{BJEvent::Type::insurance, 0, 3, BJAction::hit, false}));
}

}  // namespace
}  // namespace zv::twentyone
