// A scripted guest that speaks the wire protocol by hand at a hosted Shengji
// table and tries to cheat or to break the host: acting for another seat or
// out of turn, a bottom of the wrong size, a play while a finished trick is
// held, more time than its turn may have, declarations in another seat's
// name, payloads that are not actions, messages only a host sends. Each try
// is dropped, or answered with the table as it is (a declaration in another
// seat's name counts for its own seat); the host keeps running, the honest
// guest's game goes on and agrees with the host's, and no card point appears
// or vanishes by the deal's end.

#include "ShengjiTableHarness.h"

#include "games/shengji/ShengjiBot.h"
#include "games/shengji/session/ShengjiWire.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zv::testing {
namespace shengji_hostile_test {

using namespace shengji_table_harness;
using shengji::ShengjiAction;
using Json = nlohmann::json;

constexpr std::int64_t kEvil = 2;

// Ann hosts at seat 0, Bo plays honestly at seat 1, "evil" sits as Cy at
// seat 2 and a computer player at seat 3. Only evil can declare: its first
// card is the 2♥ and it holds both A♠ (a lead nobody beats: every other hand
// holds spades); seats 0 and 1 hold a small joker each, seats 2 and 3 a big
// joker each, and the other 2s lie in the kitty.
Hands evilDeal() { return {cards("sj"), cards("sj"), cards("2h bj As As"), cards("bj")}; }

struct ShengjiHostileTest : ShengjiTableHarness {
    RawPeer* evil = nullptr;

    void SetUp() override {
        dealFirst(evilDeal());
        CardTableHost& table = open("Ann");
        guest("bo", "Bo");
        evil = &raw("evil");
        evil->join("Cy");
        clock.runDue();
        table.start();
        clock.runDue();
        ASSERT_NE(host->session(), nullptr);
        ASSERT_NE(guestTable("bo"), nullptr);
        ASSERT_EQ(seatOf("bo"), 1);
        ASSERT_EQ(seatOf("evil"), kEvil);
    }

    ShengjiSession& bo() { return *guestTable("bo"); }
    const ShengjiGame& truth() { return hostTable().game(); }
    const std::vector<Card>& evilHand() { return truth().hands[kEvil]; }
    TurnClock& remote() { return hostTable().net().remoteClock(); }
    static Bytes action(const ShengjiAction& a) { return *shengji::encodeAction(a); }
    static void act(const RawPeer& peer, const Bytes& bytes) { peer.say(NetMessage{net::CardAction{bytes}}); }
    static std::size_t snapshotsHeard(const RawPeer& peer) { return peer.heardOf<net::CardState>().size(); }

    bool playTurnOf(std::int64_t seat) {
        return truth().phase == ShengjiPhase::playing && truth().turn == seat && !hostTable().heldTrick();
    }
    bool buryTurnOfEvil() { return truth().phase == ShengjiPhase::kitty && truth().bankerSeat == kEvil; }

    // Each of the actions, sent by `peer`, leaves the table as it is (the
    // deal, the held trick, the remote clock); with `answered` each is
    // answered with one fresh snapshot, otherwise with none.
    void expectRefused(const RawPeer& peer, const std::vector<Bytes>& tries, bool answered) {
        for (const Bytes& bytes : tries) {
            SCOPED_TRACE(bytes.size() > 200 ? bytes.substr(0, 200) + "…" : bytes);
            const std::string before = dumped(truth());
            const auto held = hostTable().heldTrick();
            const std::optional<double> deadline = remote().deadline();
            const std::size_t heard = snapshotsHeard(peer);
            act(peer, bytes);
            clock.runDue();
            EXPECT_EQ(dumped(truth()), before);
            EXPECT_EQ(hostTable().heldTrick(), held);
            EXPECT_EQ(remote().deadline(), deadline);
            EXPECT_EQ(snapshotsHeard(peer), heard + (answered ? 1 : 0));
        }
    }

    // Evil declares its 2♥ in the name of `named` as soon as it holds it.
    void evilDeclares(std::int64_t named) {
        const shengji::ShengjiDeclaration mine{kEvil, DeclKind::single, Suit::hearts};
        ASSERT_TRUE(driveUntil([&] {
            const auto legal = truth().legalDeclarations(kEvil);
            return std::find(legal.begin(), legal.end(), mine) != legal.end();
        }));
        clock.runDue();
        act(*evil, action(ShengjiAction::declare({named, DeclKind::single, Suit::hearts})));
        clock.runDue();
        ASSERT_EQ(truth().declaration, std::optional(mine));
    }

    // Evil declares and, the window closed, is the banker to bury.
    void evilToBury() {
        ASSERT_NO_FATAL_FAILURE(evilDeclares(kEvil));
        ASSERT_TRUE(driveUntil([&] {
            return truth().phase != ShengjiPhase::dealing && truth().phase != ShengjiPhase::declaring;
        }));
        clock.runDue();
        ASSERT_TRUE(buryTurnOfEvil());
        ASSERT_EQ(evilHand().size(), shengji::kHandSize + shengji::kKittySize);
        ASSERT_TRUE(remote().isRunning());
    }

    // `count` cards of evil's hand, never an A♠.
    std::vector<Card> evilCards(std::size_t count) {
        std::vector<Card> picked;
        for (const Card& c : evilHand()) {
            if (picked.size() < count && c != card("As")) picked.push_back(c);
        }
        return picked;
    }

    // Then buries a bottom that keeps both A♠ and is to lead.
    void evilToLead() {
        ASSERT_NO_FATAL_FAILURE(evilToBury());
        const std::vector<Card> bottom = evilCards(shengji::kKittySize);
        act(*evil, action(ShengjiAction::bury(bottom)));
        clock.runDue();
        ASSERT_EQ(truth().phase, ShengjiPhase::playing);
        ASSERT_EQ(truth().bottom, bottom);
        ASSERT_TRUE(playTurnOf(kEvil));
        ASSERT_TRUE(remote().isRunning());
    }

    // The deal plays on to its end for everyone: every card point in a trick
    // or the bottom, the attackers holding exactly what they took (and the
    // bottom's bonus), Bo seeing what the host sees.
    void expectTheDealPlaysOn() {
        ASSERT_NE(host->session(), nullptr);
        EXPECT_FALSE(host->closed());
        ASSERT_TRUE(driveUntil([&] { return settled(); }));
        expectEveryoneAgrees();
        const ShengjiGame& g = truth();
        ASSERT_EQ(g.phase, ShengjiPhase::finished);
        EXPECT_EQ(g.validationError(ShengjiGame::Completeness::whole), std::nullopt);
        for (const auto& hand : g.hands) EXPECT_TRUE(hand.empty());
        EXPECT_EQ(g.playedCards.size(), shengji::kStockSize);
        ASSERT_TRUE(g.bankerSeat.has_value());
        std::int64_t all = shengji::cardPoints(g.bottom);
        std::int64_t taken = 0;
        for (const auto& trick : g.tricks) {
            std::int64_t points = 0;
            for (const auto& play : trick.plays) points += shengji::cardPoints(play.cards);
            EXPECT_EQ(trick.points, points);
            all += points;
            if (trick.winner % 2 != *g.bankerSeat % 2) taken += points;
        }
        EXPECT_EQ(all, shengji::kDeckPoints);
        EXPECT_EQ(g.attackerPoints, taken + g.bonusPoints);
        ASSERT_TRUE(g.outcome.has_value());
        EXPECT_EQ(g.outcome->attackerPoints, g.attackerPoints);
        EXPECT_TRUE(bo().hasSettlement());
        EXPECT_FALSE(bo().isStopped());
        EXPECT_FALSE(lobbies["bo"]->closedReason().has_value());
    }
};

TEST_F(ShengjiHostileTest, ActingForAnotherSeatOrOutOfTurnIsAnsweredWithTheTable) {
    ASSERT_NO_FATAL_FAILURE(evilToLead());
    act(*evil, action(ShengjiAction::play({card("As")})));
    ASSERT_TRUE(driveUntil([&] { return playTurnOf(1); }));
    clock.runDue();
    const std::vector<Card>& bos = truth().hands[1];
    const std::vector<Card> bosPlay = shengji::ShengjiBot::fallbackPlay(truth());
    ASSERT_EQ(truth().checkPlay(bosPlay, 1), shengji::PlayCheck::acceptable);
    expectRefused(*evil,
                  {action(ShengjiAction::play(bosPlay)), action(ShengjiAction::play({bos.back()})),
                   action(ShengjiAction::play({card("As")})), action(ShengjiAction::play(evilCards(1))),
                   action(ShengjiAction::bury(evilCards(shengji::kKittySize))),
                   action(ShengjiAction::chooseTrump(Suit::spades)), action(ShengjiAction::chooseTrump(std::nullopt)),
                   action(ShengjiAction::declare({kEvil, DeclKind::single, Suit::hearts})),
                   action(ShengjiAction::declare({1, DeclKind::bigJokers, std::nullopt}))},
                  /*answered*/ true);
    expectTheDealPlaysOn();
    // Nor once the deal is over.
    expectRefused(*evil, {action(ShengjiAction::play({evilHand().empty() ? card("As") : evilHand().back()})),
                          action(ShengjiAction::bury(evilCards(shengji::kKittySize)))},
                  true);
}

TEST_F(ShengjiHostileTest, ADeclarationInAnotherSeatsNameCountsForItsOwnSeat) {
    // Bo's name on a declaration evil cannot make is refused with the table.
    ASSERT_TRUE(driveUntil([&] { return truth().dealt >= 4; }));
    clock.runDue();
    expectRefused(*evil,
                  {action(ShengjiAction::declare({1, DeclKind::pair, Suit::hearts})),
                   action(ShengjiAction::declare({0, DeclKind::smallJokers, std::nullopt})),
                   action(ShengjiAction::declare({3, DeclKind::single, Suit::spades}))},
                  /*answered*/ true);
    // Ann's name on the 2♥ evil holds: it stands as evil's.
    ASSERT_NO_FATAL_FAILURE(evilDeclares(0));
    EXPECT_EQ(hostTable().declareLine(), std::optional<std::string>("Cy declared ♥"));
    ASSERT_TRUE(driveUntil([&] { return truth().phase == ShengjiPhase::kitty; }));
    EXPECT_EQ(truth().bankerSeat, kEvil);
    EXPECT_EQ(truth().trump, Suit::hearts);
    EXPECT_EQ(bo().game().bankerSeat, std::optional<std::int64_t>(1));  // evil, as Bo numbers seats
    // Evil never buries: when its turn is up the host buries for it.
    expectTheDealPlaysOn();
}

TEST_F(ShengjiHostileTest, ABottomOfSevenOrNineCardsIsRefusedAndTheBanksClockRunsOn) {
    ASSERT_NO_FATAL_FAILURE(evilToBury());
    const double deadline = *remote().deadline();
    // Seven of its cards and one of Ann's that it does not hold.
    std::vector<Card> notHeld = evilCards(shengji::kKittySize - 1);
    for (const Card& c : truth().hands[0]) {
        if (notHeld.size() < shengji::kKittySize && std::count(evilHand().begin(), evilHand().end(), c) == 0)
            notHeld.push_back(c);
    }
    ASSERT_EQ(notHeld.size(), shengji::kKittySize);
    expectRefused(*evil,
                  {action(ShengjiAction::bury(evilCards(7))), action(ShengjiAction::bury(evilCards(9))),
                   action(ShengjiAction::bury({})), action(ShengjiAction::bury(evilHand())),
                   action(ShengjiAction::bury(notHeld)),
                   action(ShengjiAction::play({card("As")})), action(ShengjiAction::chooseTrump(Suit::clubs))},
                  /*answered*/ true);
    // The bury turn runs on from where it was.
    EXPECT_TRUE(buryTurnOfEvil());
    EXPECT_DOUBLE_EQ(*remote().deadline(), deadline);
    clock.advance(deadline - clock.now() - 1);
    EXPECT_TRUE(buryTurnOfEvil());
    // A bottom of 8 of its cards is taken.
    const std::vector<Card> bottom = evilCards(shengji::kKittySize);
    act(*evil, action(ShengjiAction::bury(bottom)));
    clock.runDue();
    EXPECT_EQ(truth().phase, ShengjiPhase::playing);
    EXPECT_EQ(truth().bottom, bottom);
    EXPECT_EQ(evilHand().size(), shengji::kHandSize);
    expectTheDealPlaysOn();
}

TEST_F(ShengjiHostileTest, APlayWhileAFinishedTrickIsHeldGetsTheSameTableBack) {
    ASSERT_NO_FATAL_FAILURE(evilToLead());
    act(*evil, action(ShengjiAction::play({card("As")})));
    clock.runDue();
    ASSERT_EQ(truth().plays.size(), 1u);
    ASSERT_TRUE(driveUntil([&] { return hostTable().heldTrick().has_value(); }));
    clock.runDue();
    ASSERT_EQ(hostTable().heldTrick()->winner, kEvil);
    ASSERT_EQ(truth().turn, kEvil);
    // Its other A♠ would be a lead once the trick is gone; not while it shows.
    expectRefused(*evil, {action(ShengjiAction::play({card("As")}))}, /*answered*/ true);
    expectRefused(*evil, {action(ShengjiAction::moreTime())}, /*answered*/ false);
    EXPECT_FALSE(remote().isRunning());
    ASSERT_TRUE(driveUntil([&] { return playTurnOf(kEvil); }));
    clock.runDue();
    act(*evil, action(ShengjiAction::play({card("As")})));
    clock.runDue();
    EXPECT_EQ(truth().tricks.size(), 1u);
    ASSERT_EQ(truth().plays.size(), 1u);
    EXPECT_EQ(truth().plays[0].cards, std::vector<Card>{card("As")});
    expectTheDealPlaysOn();
}

TEST_F(ShengjiHostileTest, MoreTimeOnlyFromTheTimedSeatAndOncePerTurn) {
    // The bury turn: 15 s more once, however often it asks.
    ASSERT_NO_FATAL_FAILURE(evilToBury());
    const double bury = *remote().deadline();
    const std::size_t heard = snapshotsHeard(*evil);
    for (int i = 0; i < 5; ++i) act(*evil, action(ShengjiAction::moreTime()));
    clock.runDue();
    EXPECT_DOUBLE_EQ(*remote().deadline(), bury + CardRoundSession::kMoreTimeSeconds);
    EXPECT_EQ(snapshotsHeard(*evil), heard);
    // The lead is a turn of its own: once more.
    act(*evil, action(ShengjiAction::bury(evilCards(shengji::kKittySize))));
    clock.runDue();
    ASSERT_TRUE(playTurnOf(kEvil));
    const double lead = *remote().deadline();
    for (int i = 0; i < 5; ++i) act(*evil, action(ShengjiAction::moreTime()));
    clock.runDue();
    EXPECT_DOUBLE_EQ(*remote().deadline(), lead + CardRoundSession::kMoreTimeSeconds);
    // The host plays for evil when that time is up, not before.
    clock.advance(*remote().deadline() - clock.now() - 0.5);
    EXPECT_TRUE(playTurnOf(kEvil));
    clock.advance(1);
    EXPECT_FALSE(playTurnOf(kEvil));
    ASSERT_FALSE(truth().plays.empty());
    EXPECT_EQ(truth().plays[0].seat, kEvil);
    // Bo's turn is not evil's to lengthen, nor Ann's (no remote clock runs).
    ASSERT_TRUE(driveUntil([&] { return playTurnOf(0) || playTurnOf(1); }));
    clock.runDue();
    for (int round = 0; round < 2; ++round) {
        const bool anns = playTurnOf(0);
        expectRefused(*evil, std::vector<Bytes>(5, action(ShengjiAction::moreTime())), /*answered*/ false);
        EXPECT_EQ(remote().isRunning(), !anns);
        if (anns) {
            ASSERT_TRUE(driveUntil([&] { return playTurnOf(1); }));
        } else {
            ASSERT_TRUE(driveUntil([&] { return playTurnOf(0); }));
        }
        clock.runDue();
    }
    expectTheDealPlaysOn();
}

TEST_F(ShengjiHostileTest, PayloadsThatAreNotAnActionAreDroppedWithoutAnAnswer) {
    const Json as = card("As");
    const Json three = Json::array({as, as, as});
    std::vector<Card> tooMany(shengji::kMostCardsInPlay + 1, card("3c"));
    const std::vector<Bytes> junk = {
        std::string(), std::string("{"), std::string("[]"), std::string("{}"), std::string("null"),
        std::string("\"play\""), std::string(R"({"pass":{}})"),
        Json{{"play", {{"_0", {as}}}}, {"moreTime", Json::object()}}.dump(),
        Json{{"bury", {{"_0", {as}}}}, {"declare", {{"_0", {{"seat", 2}, {"kind", 1}, {"suit", 2}}}}}}.dump(),
        std::string(R"({"moreTime":[]})"), std::string(R"({"play":{"_0":"As"}})"), std::string(R"({"play":{}})"),
        std::string(R"({"play":{"_0":[]}})"), std::string(R"({"play":{"_0":[{"rank":"14","suit":3}]}})"),
        std::string(R"({"play":{"_0":[{"rank":14.5,"suit":3}]}})"), std::string(R"({"play":{"_0":[{"rank":14}]}})"),
        std::string(R"({"play":{"_0":[{"rank":99,"suit":3}]}})"),
        std::string(R"({"play":{"_0":[{"rank":1,"suit":3}]}})"),
        std::string(R"({"play":{"_0":[{"rank":14,"suit":9}]}})"),
        std::string(R"({"play":{"_0":[{"rank":16,"suit":2}]}})"),
        Json{{"play", {{"_0", three}}}}.dump(), action(ShengjiAction::play(tooMany)),
        std::string(R"({"bury":{"_0":{}}})"), Json{{"bury", {{"_0", three}}}}.dump(),
        action(ShengjiAction::bury(tooMany)), std::string(R"({"chooseTrump":{"_0":"hearts"}})"),
        std::string(R"({"chooseTrump":{"_0":7}})"), std::string(R"({"chooseTrump":[]})"),
        std::string(R"({"declare":{"_0":5}})"), std::string(R"({"declare":{}})"),
        std::string(R"({"declare":{"_0":{"seat":7,"kind":1,"suit":2}}})"),
        std::string(R"({"declare":{"_0":{"seat":-1,"kind":1,"suit":2}}})"),
        std::string(R"({"declare":{"_0":{"seat":2,"kind":9,"suit":2}}})"),
        std::string(R"({"declare":{"_0":{"seat":2,"kind":1}}})"),
        std::string(R"({"declare":{"_0":{"seat":2,"kind":4,"suit":2}}})"),
        std::string(600'000, '{'),
        "{\"play\":{\"_0\":" + std::string(300'000, '[') + std::string(300'000, ']') + "}}",
        std::string("\0\xff\x01", 3), std::string("\xc3\x28\xa0\xa1", 4)};
    // While it may declare, while it buries and while it leads, when a
    // well-formed action would count.
    ASSERT_TRUE(driveUntil([&] { return !truth().legalDeclarations(kEvil).empty(); }));
    clock.runDue();
    expectRefused(*evil, junk, /*answered*/ false);
    ASSERT_NO_FATAL_FAILURE(evilToBury());
    expectRefused(*evil, junk, /*answered*/ false);
    act(*evil, action(ShengjiAction::bury(evilCards(shengji::kKittySize))));
    clock.runDue();
    ASSERT_TRUE(playTurnOf(kEvil));
    expectRefused(*evil, junk, /*answered*/ false);
    // The host still listens.
    act(*evil, action(ShengjiAction::play({card("As")})));
    clock.runDue();
    EXPECT_EQ(truth().plays.size(), 1u);
    expectTheDealPlaysOn();
}

TEST_F(ShengjiHostileTest, APeerWithoutASeatCanDoNothingAtTheTable) {
    RawPeer& stranger = raw("stranger");
    stranger.say(NetMessage{net::Version{kProtocolVersion}});
    ASSERT_NO_FATAL_FAILURE(evilToBury());
    const std::vector<Card> bottom = evilCards(shengji::kKittySize);
    expectRefused(stranger,
                  {action(ShengjiAction::bury(bottom)), action(ShengjiAction::moreTime()),
                   action(ShengjiAction::chooseTrump(Suit::spades)),
                   action(ShengjiAction::declare({kEvil, DeclKind::single, Suit::hearts}))},
                  /*answered*/ false);
    act(*evil, action(ShengjiAction::bury(bottom)));
    ASSERT_TRUE(driveUntil([&] { return playTurnOf(1); }));
    clock.runDue();
    const auto kinds = hostTable().net().table()->kinds;
    expectRefused(stranger,
                  {action(ShengjiAction::play(shengji::ShengjiBot::fallbackPlay(truth()))),
                   action(ShengjiAction::moreTime())},
                  /*answered*/ false);
    stranger.say(NetMessage{net::AskSeat{1, "Xan"}});
    stranger.say(NetMessage{net::SeatReply{true}});
    stranger.say(NetMessage{net::Leave{}});
    clock.runDue();
    EXPECT_EQ(hostTable().net().table()->kinds, kinds);
    EXPECT_EQ(hostTable().names()[1], "Bo");
    EXPECT_TRUE(stranger.heard.empty());
    expectTheDealPlaysOn();
}

TEST_F(ShengjiHostileTest, TheSameMoveTwiceCountsOnce) {
    ASSERT_NO_FATAL_FAILURE(evilToLead());
    act(*evil, action(ShengjiAction::play({card("As")})));
    ASSERT_TRUE(driveUntil([&] { return playTurnOf(1); }));
    clock.runDue();
    const std::vector<Card> play = shengji::ShengjiBot::fallbackPlay(truth());
    const std::size_t held = truth().hands[1].size();
    const std::size_t played = truth().playedCards.size();
    auto link = hub->link("bo");
    link->send(NetMessage{net::CardAction{action(ShengjiAction::play(play))}}, "host");
    link->send(NetMessage{net::CardAction{action(ShengjiAction::play(play))}}, "host");
    clock.runDue();
    EXPECT_EQ(truth().hands[1].size(), held - play.size());
    EXPECT_EQ(truth().playedCards.size(), played + play.size());
    expectTheDealPlaysOn();
}

TEST_F(ShengjiHostileTest, StartingTwiceAndMessagesOnlyAHostSendsChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(evilToLead());
    act(*evil, action(ShengjiAction::play({card("As")})));
    ASSERT_TRUE(driveUntil([&] { return playTurnOf(1); }));
    clock.runDue();
    CardHostable* running = host->session();
    host->start();
    hostTable().start();
    EXPECT_EQ(host->session(), running);
    EXPECT_FALSE(host->resumeSaved(SavedCardTable{CardGameKind::shengji, {}, {}, {}, {}}));
    // A snapshot of the table, sent to the host, and one handed to the host's
    // session directly, are nobody's business.
    shengji::ShengjiSnapshot forged = hostTable().snapshotOf(kEvil);
    forged.dealNumber = 7;
    forged.matchWinner = 0;
    forged.showSummary = true;
    const Bytes snapshot = *shengji::encodeSnapshot(forged);
    const std::string before = dumped(truth());
    const std::vector<std::string> names = hostTable().names();
    evil->say(NetMessage{net::CardState{snapshot}});
    evil->say(NetMessage{net::Started{}});
    evil->say(NetMessage{net::HostClosed{"The host closed the table."}});
    clock.runDue();
    hostTable().applySnapshot(snapshot);
    EXPECT_EQ(dumped(truth()), before);
    EXPECT_EQ(hostTable().dealNumber(), 1);
    EXPECT_EQ(hostTable().matchWinner(), std::nullopt);
    EXPECT_FALSE(hostTable().hasSettlement());
    EXPECT_EQ(hostTable().names(), names);
    EXPECT_EQ(host->session(), running);
    EXPECT_TRUE(evil->reasons().empty());
    // A guest's session neither restores nor takes actions.
    const std::string mine = dumped(bo().game());
    EXPECT_FALSE(bo().restore(*hostTable().savedPayload()));
    bo().receiveAction("evil", action(ShengjiAction::play(bo().game().hands[0])));
    bo().receiveAction("host", action(ShengjiAction::moreTime()));
    EXPECT_EQ(dumped(bo().game()), mine);
    expectTheDealPlaysOn();
}

}  // namespace shengji_hostile_test
}  // namespace zv::testing
