/*
 * Checks what a guest gets to see of a round, how that view travels as JSON and how a guest turns
 * it back into a round. guestView rotates seats, phase and deal order so that the receiver sits at
 * position 1, and covers the hole card while it is face down. roundFromView builds a round from
 * such a view without history or upcoming cards. Reading a view from JSON throws json::DecodeError
 * when a key is missing or a value is out of range, while unknown keys are ignored.
 */
#include "games/twentyone/BlackjackRoundView.h"

#include "TwentyOneTestSupport.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace zv::twentyone {
namespace {

using testing::cards;
using testing::dealRound;
using Json = nlohmann::json;
using Phase = BlackjackRound::Phase;

// Three betting seats, seat 0's eights split and both stood, seat 1 stood, and
// seat 2 to act; the dealer shows a 9 over a face-down 7.
BlackjackRound roundInPlay() {
    // After the split seat 0 holds 8 3 and 8 2, which makes it the one seat with two hands. The
    // later tests count on that and on seat 2 still having to act.
    BlackjackRound round = dealRound({25, 50, 10}, "8s 10c 9d 9h 8d 7h 9c 7c", "3c 2d");
    round.apply(BJAction::split, 0, 0);
    round.apply(BJAction::stand, 0, 0);
    round.apply(BJAction::stand, 0, 1);
    round.apply(BJAction::stand, 1, 0);
    return round;
}

TEST(BlackjackRoundView, TurnsEveryReceiverIntoTheMiddleSeat) {
    BlackjackRound round = roundInPlay();
    // Set by hand to get a hand index other than 0: the rotation must change the seat and leave
    // the hand alone.
    round.phase = Phase::playing(2, 1);
    struct Case {
        std::int64_t receiver;
        std::vector<std::int64_t> shownSeats;  // the round's seat at positions 0, 1, 2
        Phase phase;
        std::vector<std::int64_t> dealOrder;
    };
    // A seat's position is (seat - receiver + 1) modulo 3. For receiver 0, seat 2 comes to
    // position (2 - 0 + 1) % 3 = 0, so playing(2, 1) turns into playing(0, 1). The dealer's -1 is
    // not a seat and stays as it is.
    const Case cases[] = {
        {0, {2, 0, 1}, Phase::playing(0, 1), {1, 2, 0, -1, 1, 2, 0, -1}},
        {1, {0, 1, 2}, Phase::playing(2, 1), {0, 1, 2, -1, 0, 1, 2, -1}},
        {2, {1, 2, 0}, Phase::playing(1, 1), {2, 0, 1, -1, 2, 0, 1, -1}},
    };
    for (const Case& c : cases) {
        const BJRoundView view = guestView(round, c.receiver);
        ASSERT_EQ(view.seats.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            // shownSeats runs the other way, from position to seat, so a rotation in the wrong
            // direction fails for receivers 0 and 2.
            EXPECT_EQ(view.seats[k], round.seats[static_cast<std::size_t>(c.shownSeats[k])])
                << "receiver " << c.receiver << " position " << k;
        }
        EXPECT_EQ(view.phase, c.phase) << c.receiver;
        EXPECT_EQ(view.dealOrder, c.dealOrder) << c.receiver;
    }
}

TEST(BlackjackRoundView, HidesOnlyTheHoleCardWhileItIsFaceDown) {
    BlackjackRound round = roundInPlay();
    ASSERT_TRUE(round.holeHidden);
    const BJRoundView hidden = guestView(round, 0);
    // The up card stays and a placeholder takes the second place, so the guest still sees two
    // dealer cards.
    EXPECT_EQ(hidden.dealer, (std::vector<Card>{round.dealer[0], kPlaceholderCard}));
    EXPECT_TRUE(hidden.holeHidden);
    EXPECT_NE(Json(hidden).dump().find("\"holeHidden\":true"), std::string::npos);
    // The hole card (the 7 of clubs) appears nowhere in any receiver's view.
    for (std::int64_t receiver = 0; receiver < 3; ++receiver) {
        for (const Card& card : guestView(round, receiver).dealer) EXPECT_NE(card, round.dealer[1]);
    }

    // This last stand settles the round and uncovers the hole card. The dealer's 16 has to draw
    // and the fixture names no card for that, so the view is compared with round.dealer and not
    // with a fixed list.
    round.apply(BJAction::stand, 2, 0);
    ASSERT_EQ(round.phase, Phase::settled());
    const BJRoundView shown = guestView(round, 0);
    EXPECT_FALSE(shown.holeHidden);
    EXPECT_EQ(shown.dealer, round.dealer);
}

TEST(BlackjackRoundView, CountsTheHostsShoe) {
    const BlackjackRound round = BlackjackRound::start({10, 10, 10}, BJShoe(kDecks, 3));
    // 312 cards less the eight dealt.
    EXPECT_EQ(guestView(round, 1).shoeLeft, 304);
}

TEST(BlackjackRoundView, AGuestRebuildsARoundWithTheFirstHandsBets) {
    BlackjackRound round = dealRound({25, 0, 10}, "5s 9d 10h 6d 9c 8c", "2c");
    // The double raises seat 0's bet from 25 to 50 and ends its hand, so seat 2 is to act.
    round.apply(BJAction::doubleDown, 0, 0);
    const BJRoundView view = guestView(round, 0);
    const BlackjackRound guest = roundFromView(view);
    EXPECT_EQ(guest.seats, view.seats);
    EXPECT_EQ(guest.dealer, view.dealer);
    EXPECT_EQ(guest.phase, view.phase);
    EXPECT_EQ(guest.dealOrder, view.dealOrder);
    // A view carries neither history nor upcoming cards, so both are empty in the rebuilt round.
    EXPECT_TRUE(guest.history.empty());
    EXPECT_TRUE(guest.shoeTop.empty());
    // The count matches the host's shoe, but the cards are placeholders: nothing can be learned
    // from drawing them.
    EXPECT_EQ(guest.shoe.size(), round.shoe.size());
    EXPECT_EQ(guest.shoe.cards()[0], kPlaceholderCard);
    // Seat 0 shows at position 1 with its doubled bet; seat 1 sits out.
    EXPECT_EQ(guest.wagers, (std::vector<std::int64_t>{10, 50, 0}));

    BJRoundView huge = view;
    // The field is set directly, past the range check of the JSON reader. roundFromView has to cap
    // it itself at 312, or it would try to build a shoe of 2 to the power 60 cards.
    huge.shoeLeft = std::int64_t{1} << 60;
    EXPECT_EQ(roundFromView(huge).shoe.size(), 312u);
}

TEST(BlackjackRoundView, JsonRoundTrips) {
    const BlackjackRound round = roundInPlay();
    for (std::int64_t receiver = 0; receiver < 3; ++receiver) {
        const BJRoundView view = guestView(round, receiver);
        const Json coded = view;
        for (const char* key : {"seats", "dealer", "holeHidden", "phase", "dealOrder", "shoeLeft"}) {
            EXPECT_TRUE(coded.contains(key)) << key;
        }
        EXPECT_EQ(coded.get<BJRoundView>(), view);
        Json extra = coded;
        extra["comment"] = "ignored";
        EXPECT_EQ(extra.get<BJRoundView>(), view);
        for (const char* key : {"seats", "dealer", "holeHidden", "phase", "dealOrder", "shoeLeft"}) {
            // One key is removed at a time, so each of the six is shown to be required.
            Json missing = coded;
            missing.erase(key);
            EXPECT_THROW(missing.get<BJRoundView>(), json::DecodeError) << key;
        }
    }
}

TEST(BlackjackRoundView, PhaseJsonNamesExactlyOneCase) {
    EXPECT_EQ(Json(Phase::insurance()), Json::parse(R"({"insurance":{}})"));
    EXPECT_EQ(Json(Phase::playing(1, 0)), Json::parse(R"({"playing":{"seat":1,"hand":0}})"));
    EXPECT_EQ(Json(Phase::dealer()), Json::parse(R"({"dealer":{}})"));
    EXPECT_EQ(Json(Phase::settled()), Json::parse(R"({"settled":{}})"));
    for (const Phase& phase : {Phase::insurance(), Phase::playing(2, 3), Phase::dealer(), Phase::settled()}) {
        EXPECT_EQ(Json(phase).get<Phase>(), phase);
    }
    // Unknown keys are skipped both beside the case and inside it.
    EXPECT_EQ(Json::parse(R"({"settled":{},"note":1})").get<Phase>(), Phase::settled());
    EXPECT_EQ(Json::parse(R"({"dealer":{"x":1}})").get<Phase>(), Phase::dealer());

    // Two cases, no key at all, and one unknown key: the last counts as no case, so all three give
    // the same error.
    for (const char* text : {R"({"dealer":{},"playing":{"seat":0,"hand":0}})", "{}", R"({"note":1})"}) {
        // Written as try and catch because the message is checked too, which EXPECT_THROW cannot
        // do.
        try {
            Json::parse(text).get<Phase>();
            ADD_FAILURE() << text;
        } catch (const json::DecodeError& error) {
            EXPECT_STREQ(error.what(), "Invalid number of keys found, expected one.") << text;
        }
    }
    // A known case still needs an object with all its fields in the right type; the string "1" is
    // not taken for a number.
    EXPECT_THROW(Json::parse(R"({"settled":1})").get<Phase>(), json::DecodeError);
    EXPECT_THROW(Json::parse(R"({"playing":{"seat":1}})").get<Phase>(), json::DecodeError);
    EXPECT_THROW(Json::parse(R"({"playing":{"seat":"1","hand":0}})").get<Phase>(), json::DecodeError);
}

TEST(BlackjackRoundView, ReadingRefusesShapesNoHostSends) {
    // Receiver 1 is already in the middle, so positions equal the round's seats here: position 0
    // has two hands, positions 1 and 2 have one.
    const Json good = guestView(roundInPlay(), 1);
    ASSERT_NO_THROW(good.get<BJRoundView>());
    struct Case {
        const char* name;
        Json view;
    };
    std::vector<Case> cases;
    // Each case changes a fresh copy of the good view in one place, so a refusal can be traced to
    // that change.
    const auto with = [&](const char* name, auto&& change) {
        Json copy = good;
        change(copy);
        cases.push_back({name, std::move(copy)});
    };
    with("two seats", [](Json& v) { v["seats"].erase(2); });
    with("four seats", [](Json& v) { v["seats"].push_back(v["seats"][0]); });
    with("a seat without hands", [](Json& v) { v["seats"][1]["hands"] = Json::array(); });
    with("five hands", [](Json& v) {
        // One hand plus four copies makes five, one more than splitting can produce.
        for (int i = 0; i < 4; ++i) v["seats"][1]["hands"].push_back(v["seats"][1]["hands"][0]);
    });
    with("a negative bet", [](Json& v) { v["seats"][1]["hands"][0]["bet"] = -5; });
    with("a negative insurance stake", [](Json& v) { v["seats"][1]["insurance"] = -1; });
    with("a joker in a hand", [](Json& v) { v["seats"][1]["hands"][0]["cards"][0] = Json{{"rank", 15}, {"suit", 0}}; });
    with("a rank of 99 with the dealer", [](Json& v) { v["dealer"][0] = Json{{"rank", 99}, {"suit", 1}}; });
    with("the turn of seat 3", [](Json& v) { v["phase"] = Json{{"playing", {{"seat", 3}, {"hand", 0}}}}; });
    with("the turn of seat -1", [](Json& v) { v["phase"] = Json{{"playing", {{"seat", -1}, {"hand", 0}}}}; });
    // Hand indexes start at 0, so 2 would be the third hand of a seat that has two.
    with("the turn of a third hand", [](Json& v) { v["phase"] = Json{{"playing", {{"seat", 0}, {"hand", 2}}}}; });
    with("a negative hand", [](Json& v) { v["phase"] = Json{{"playing", {{"seat", 2}, {"hand", -1}}}}; });
    with("a deal to seat 3", [](Json& v) { v["dealOrder"].push_back(3); });
    with("a deal to seat -2", [](Json& v) { v["dealOrder"].push_back(-2); });
    with("one dealer card while the hole card is hidden", [](Json& v) { v["dealer"].erase(1); });
    with("a negative shoe", [](Json& v) { v["shoeLeft"] = -1; });
    with("more than a full shoe", [](Json& v) { v["shoeLeft"] = 313; });
    with("a string for the hole flag", [](Json& v) { v["holeHidden"] = "yes"; });
    for (const Case& c : cases) EXPECT_THROW(c.view.get<BJRoundView>(), json::DecodeError) << c.name;

    // The limits themselves are fine.
    Json full = good;
    full["shoeLeft"] = 312;
    // Seat 0's second hand is the last one that exists, and 312 is a shoe before the first card.
    full["phase"] = Json{{"playing", {{"seat", 0}, {"hand", 1}}}};
    EXPECT_NO_THROW(full.get<BJRoundView>());
}

TEST(BlackjackSeatRotation, ListsTurnToTheReceiver) {
    const std::vector<std::string> names{"A", "B", "C"};
    EXPECT_EQ(rotatedForSeat(names, 0), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(rotatedForSeat(names, 1), names);
    EXPECT_EQ(rotatedForSeat(names, 2), (std::vector<std::string>{"B", "C", "A"}));
    // An empty list must come back empty, without a division by its size.
    EXPECT_TRUE(rotatedForSeat(std::vector<int>{}, 2).empty());
    for (std::int64_t receiver = 0; receiver < 3; ++receiver) {
        for (std::int64_t seat = 0; seat < 3; ++seat) {
            const auto position = viewPosition(seat, receiver);
            // Ties the two helpers together: viewPosition must name the very index at which
            // rotatedForSeat puts that seat's entry.
            EXPECT_EQ(rotatedForSeat(names, receiver)[static_cast<std::size_t>(position)],
                      names[static_cast<std::size_t>(seat)]);
        }
    }
}

}  // namespace
}  // namespace zv::twentyone
