// A scripted guest that speaks the wire protocol by hand at a hosted Dou
// Dizhu table and tries to cheat or to break the host: acting for another
// seat or out of turn, bids that are not allowed, cards it does not hold,
// more time than its turn may have, payloads that are not actions, messages
// only a host sends. Each try is dropped, or answered with the table as it
// is; the host keeps running, the honest guest's game goes on, and no points
// appear or vanish.

#include "DouDizhuTableHarness.h"

#include "core/SeatRotation.h"

#include <limits>

namespace zv::testing {
namespace {

using doudizhu::DouDizhuAction;

// Ann hosts; Bo plays honestly; "evil" sits as Cy at seat 2 and never moves
// by the rules, so the host's remote clock (20 s) moves for it. Nobody is
// dealt a bomb and the people pass every bid, so evil's turn to bid comes.
struct DouDizhuHostileTest : DouDizhuTableHarness {
    RawPeer* evil = nullptr;

    void SetUp() override {
        settings.setSoloClock(20);
        scriptedPlayers = true;
        decks = {quietDeck(), quietDeck(), quietDeck()};
        CardTableHost& table = open("Ann");
        guest("bo", "Bo");
        evil = &raw("evil");
        evil->join("Cy");
        clock.runDue();
        table.start();
        clock.runDue();
        ASSERT_EQ(seatOf("evil"), 2);
    }

    DouDizhuSession& bo() { return *guestTable("bo"); }
    static Bytes action(const DouDizhuAction& a) { return *doudizhu::encodeAction(a); }
    void act(RawPeer& peer, const Bytes& bytes) { peer.say(NetMessage{net::CardAction{bytes}}); }
    bool turnOf(std::int64_t seat, std::optional<Phase> phase = std::nullopt) {
        const DouDizhuGame& game = hostTable().game();
        return game.phase != Phase::finished && game.turn == seat && (!phase || game.phase == *phase);
    }
    std::size_t snapshotsHeard(const RawPeer& peer) { return peer.heardOf<net::CardState>().size(); }

    // Each of the actions, sent by `peer`, leaves the game as it is; with
    // `answered` each is answered with one fresh snapshot, otherwise with none.
    void expectRefused(RawPeer& peer, const std::vector<Bytes>& tries, bool answered) {
        for (const Bytes& bytes : tries) {
            const DouDizhuGame before = hostTable().game();
            const std::size_t heard = snapshotsHeard(peer);
            act(peer, bytes);
            clock.runDue();
            EXPECT_EQ(hostTable().game(), before) << bytes;
            EXPECT_EQ(snapshotsHeard(peer), heard + (answered ? 1 : 0)) << bytes;
        }
    }

    // The round plays on to its end for everyone, its points adding up to
    // nothing, and Bo seeing what the host sees.
    void expectTheRoundPlaysOn() {
        ASSERT_NE(host->session(), nullptr);
        EXPECT_FALSE(host->closed());
        ASSERT_TRUE(driveUntil([&] { return settled(); }));
        clock.runDue();
        std::int64_t sum = 0;
        for (std::int64_t change : *hostTable().settlement()) sum += change;
        EXPECT_EQ(sum, 0);
        EXPECT_EQ(bo().scores(), rotated(hostTable().scores(), 1));
        EXPECT_EQ(bo().game().hands[0], hostTable().game().hands[1]);
        EXPECT_FALSE(lobbies["bo"]->closedReason().has_value());
    }
};

TEST_F(DouDizhuHostileTest, ActingForAnotherSeatOrOutOfTurnIsDroppedWithoutAnAnswer) {
    ASSERT_TRUE(driveUntil([&] { return turnOf(1); }));
    clock.runDue();
    const std::vector<Card>& bos = hostTable().game().hands[1];
    expectRefused(*evil,
                  {action(DouDizhuAction::bid(3)), action(DouDizhuAction::bid(0)), action(DouDizhuAction::pass()),
                   action(DouDizhuAction::play({bos.back()})), action(DouDizhuAction::moreTime())},
                  /*answered*/ false);
    expectTheRoundPlaysOn();
    // Nor once the round is over.
    expectRefused(*evil, {action(DouDizhuAction::bid(3)), action(DouDizhuAction::play({hostTable().game().hands[2].back()}))},
                  false);
}

TEST_F(DouDizhuHostileTest, BidsThatAreNotAllowedAndMovesOfTheWrongPhaseAreAnsweredWithTheTable) {
    ASSERT_TRUE(driveUntil([&] { return turnOf(2, Phase::bidding); }));
    clock.runDue();
    const std::vector<Card> mine = hostTable().game().hands[2];
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    std::vector<Bytes> bidding = {action(DouDizhuAction::bid(4)), action(DouDizhuAction::bid(-1)),
                                  action(DouDizhuAction::bid(huge)), action(DouDizhuAction::pass()),
                                  action(DouDizhuAction::play({mine.back()}))};
    expectRefused(*evil, bidding, /*answered*/ true);

    // Its own bid of 1 is taken; nobody bids more, so it leads.
    act(*evil, action(DouDizhuAction::bid(1)));
    clock.runDue();
    EXPECT_EQ(hostTable().game().bids[2], std::optional<std::int64_t>(1));
    ASSERT_TRUE(driveUntil([&] { return turnOf(2, Phase::playing); }));
    clock.runDue();
    ASSERT_EQ(hostTable().game().landlord, std::optional<std::int64_t>(2));
    const DouDizhuGame& game = hostTable().game();
    const std::vector<Card> held = game.hands[2];
    expectRefused(*evil,
                  {action(DouDizhuAction::bid(3)), action(DouDizhuAction::pass()),
                   action(DouDizhuAction::play({game.hands[1].front()})),
                   action(DouDizhuAction::play({held[0], held[held.size() - 1]})), action(DouDizhuAction::play({}))},
                  /*answered*/ true);
    // Not even a list of cards: dropped without an answer.
    std::vector<Card> tooMany = held;
    tooMany.push_back(game.hands[0].front());
    expectRefused(*evil,
                  {R"({"play":{"_0":[{"rank":3,"suit":0},{"rank":3,"suit":0}]}})",
                   action(DouDizhuAction::play(tooMany))},
                  /*answered*/ false);

    // A legal lead is taken.
    const std::size_t played = hostTable().game().played.size();
    act(*evil, action(DouDizhuAction::play({held.back()})));
    clock.runDue();
    EXPECT_EQ(hostTable().game().played.size(), played + 1);
    expectTheRoundPlaysOn();
}

TEST_F(DouDizhuHostileTest, MoreTimeOnlyFromTheTimedSeatAndOncePerTurn) {
    ASSERT_TRUE(driveUntil([&] { return turnOf(1); }));
    clock.runDue();
    TurnClock& remote = hostTable().net().remoteClock();
    ASSERT_TRUE(remote.isRunning());
    const double deadline = *remote.deadline();
    for (int i = 0; i < 5; ++i) act(*evil, action(DouDizhuAction::moreTime()));
    clock.runDue();
    EXPECT_DOUBLE_EQ(*remote.deadline(), deadline);

    ASSERT_TRUE(driveUntil([&] { return turnOf(2); }));
    clock.runDue();
    const double own = *remote.deadline();
    for (int i = 0; i < 5; ++i) act(*evil, action(DouDizhuAction::moreTime()));
    clock.runDue();
    EXPECT_DOUBLE_EQ(*remote.deadline(), own + DouDizhuSession::kMoreTimeSeconds);
    // When the time is up the host moves for the seat, and only that seat
    // is told.
    const std::size_t heard = snapshotsHeard(*evil);
    clock.advance(*remote.deadline() - clock.now());
    EXPECT_FALSE(turnOf(2));
    const auto states = evil->heardOf<net::CardState>();
    ASSERT_GT(states.size(), heard);
    const auto told = doudizhu::decodeSnapshot(states[heard].bytes);
    ASSERT_TRUE(told.has_value());
    ASSERT_TRUE(told->banner.has_value());
    EXPECT_EQ(told->banner->text, "Time's up");
    for (const DouDizhuSession* other : {&hostTable(), guestTable("bo")}) {
        EXPECT_FALSE(other->banner() && other->banner()->text == "Time's up");
    }
    expectTheRoundPlaysOn();
}

TEST_F(DouDizhuHostileTest, PayloadsThatAreNotAnActionAreDroppedWithoutAnAnswer) {
    ASSERT_TRUE(driveUntil([&] { return turnOf(2); }));
    clock.runDue();
    expectRefused(*evil,
                  {std::string(), std::string("{"), std::string("[]"), std::string("{}"),
                   std::string(R"({"pass":{},"moreTime":{}})"), std::string(R"({"bid":{"_0":"3"}})"),
                   std::string(R"({"bid":{"_0":2.5}})"), std::string(R"({"bid":{}})"),
                   std::string(R"({"play":{"_0":"3c"}})"), std::string(R"({"play":{"_0":[{"rank":99,"suit":0}]}})"),
                   std::string(R"({"moreTime":[]})"), std::string(600'000, '{'),
                   "{\"play\":{\"_0\":" + std::string(300'000, '[') + std::string(300'000, ']') + "}}",
                   std::string("\0\xff\x01", 3)},
                  /*answered*/ false);
    expectTheRoundPlaysOn();
}

TEST_F(DouDizhuHostileTest, APeerWithoutASeatCanDoNothingAtTheTable) {
    RawPeer& stranger = raw("stranger");
    stranger.say(NetMessage{net::Version{2}});
    ASSERT_TRUE(driveUntil([&] { return turnOf(1); }));
    clock.runDue();
    const DouDizhuGame before = hostTable().game();
    const auto kinds = hostTable().net().table()->kinds;
    for (const Bytes& bytes : {action(DouDizhuAction::bid(3)), action(DouDizhuAction::pass()),
                               action(DouDizhuAction::moreTime()), action(DouDizhuAction::play({before.hands[1].back()}))})
        act(stranger, bytes);
    stranger.say(NetMessage{net::AskSeat{1, "Xan"}});
    stranger.say(NetMessage{net::SeatReply{true}});
    stranger.say(NetMessage{net::Leave{}});
    clock.runDue();
    EXPECT_EQ(hostTable().game(), before);
    EXPECT_EQ(hostTable().net().table()->kinds, kinds);
    EXPECT_TRUE(stranger.heard.empty());
    expectTheRoundPlaysOn();
}

TEST_F(DouDizhuHostileTest, TheSameMoveTwiceCountsOnce) {
    ASSERT_TRUE(driveUntil([&] { return turnOf(1, Phase::bidding); }));
    clock.runDue();
    const std::int64_t made = hostTable().game().bidsMade();
    auto link = hub->link("bo");
    const Bytes bid = action(DouDizhuAction::bid(1));
    link->send(NetMessage{net::CardAction{bid}}, "host");
    link->send(NetMessage{net::CardAction{bid}}, "host");
    clock.runDue();
    EXPECT_EQ(hostTable().game().bidsMade(), made + 1);
    EXPECT_EQ(hostTable().game().bids[1], std::optional<std::int64_t>(1));
    expectTheRoundPlaysOn();
}

TEST_F(DouDizhuHostileTest, StartingTwiceAndMessagesOnlyAHostSendsChangeNothing) {
    CardHostable* running = host->session();
    host->start();
    hostTable().start();
    EXPECT_EQ(host->session(), running);
    EXPECT_FALSE(host->resumeSaved(SavedCardTable{CardGameKind::douDizhu, {}, {}, {}, {}}));
    // A snapshot of the table, sent to the host, and one handed to the host's
    // session directly, are nobody's business.
    doudizhu::DouDizhuSnapshot forged;
    forged.game = hostTable().game().maskedForSeat(2, false);
    forged.names = {"Cy", "Ann", "Bo"};
    forged.scores = {900, 0, 0};
    forged.round = 7;
    const Bytes snapshot = *doudizhu::encodeSnapshot(forged);
    const DouDizhuGame before = hostTable().game();
    const std::vector<std::int64_t> scores = hostTable().scores();
    evil->say(NetMessage{net::CardState{snapshot}});
    evil->say(NetMessage{net::Started{}});
    evil->say(NetMessage{net::HostClosed{"The host closed the table."}});
    clock.runDue();
    hostTable().applySnapshot(snapshot);
    EXPECT_EQ(hostTable().game(), before);
    EXPECT_EQ(hostTable().scores(), scores);
    EXPECT_EQ(host->session(), running);
    EXPECT_TRUE(evil->reasons().empty());
    // A guest's session neither restores nor takes actions.
    const DouDizhuGame mine = bo().game();
    EXPECT_FALSE(bo().restore(*hostTable().savedPayload()));
    bo().receiveAction("evil", action(DouDizhuAction::pass()));
    EXPECT_EQ(bo().game(), mine);
    expectTheRoundPlaysOn();
}

}  // namespace
}  // namespace zv::testing
