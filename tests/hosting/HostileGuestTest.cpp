// A scripted guest that speaks the wire protocol by hand at a hosted poker
// table, a hosted Big Two table and a hosted Twenty-One table and tries to
// cheat or to break the host.
// Every try is refused with a reason or ignored; the host keeps running, the
// honest guest's game goes on, and no chips (no points) appear or vanish.
#include "../games/bigtwo/session/CardTableHarness.h"
#include "../games/twentyone/session/BlackjackHarness.h"
#include "../holdem/session/PokerHostingHarness.h"
#include "BrokenPackets.h"

#include "core/SeatRotation.h"
#include "net/wire/Emotes.h"

#include <limits>

namespace zv::testing {
namespace {

// The largest signed 64-bit value. Sent as a raise, a stake, a seat or an emote code, it would
// overflow a sum or run past the end of an array if the host used it unchecked.
constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();

// ---- Poker -----------------------------------------------------------------

// Ann hosts a turbo sit-and-go; Bo plays honestly; "evil" sits as Cy; one
// computer player.
struct PokerHostileTest : PokerHostingHarness {
    // Set in SetUp to a peer that the harness keeps. Its messages go straight onto the link, with
    // no guest lobby or table in between to hold back a bad one.
    RawPeer* evil = nullptr;
    // The total when the game starts. Later counts are compared with it, so chips made or lost at
    // any point in between show up.
    std::int64_t chips = 0;

    // A join is only a message until clock.runDue delivers it, so the clock runs before the
    // computer player is added and the game starts. Otherwise Cy could still be waiting at the
    // door when the seats are dealt out.
    void SetUp() override {
        TableHost& table = open("Ann");
        table.setStructure(TournamentStructure::turbo);
        guest("bo", "Bo");
        evil = &raw("evil");
        evil->join("Cy");
        clock.runDue();
        table.addBot();
        table.start();
        clock.runDue();
        ASSERT_TRUE(seatOf("evil").has_value());
        chips = chipsInPlay();
        ASSERT_EQ(chips, 4000);
    }

    PokerGuest& bo() { return guests["bo"]; }
    // Takes the seat without checking for an empty value, so it may be called only while Bo is
    // seated.
    int boSeat() { return *seatOf("bo"); }

    // True only during a hand that has no result yet. An empty seat answers false before the
    // comparison, so a peer without a seat is never taken for the one to act.
    bool turnOf(std::optional<int> seat) {
        const auto& hand = session().hand();
        return seat && hand && !hand->result && hand->toAct == seat;
    }

    // The table plays on: two more hands (or the end of the game) for
    // everyone, with every chip still there and Bo seeing what the host sees.
    void expectTheTablePlaysOn() {
        // A failed ASSERT leaves only this helper; the calling test goes on to its next statement.
        ASSERT_NE(host->session(), nullptr);
        EXPECT_FALSE(host->closed());
        const int start = session().handNumber();
        // A turbo game can be over before two more hands are dealt, so its end counts as playing
        // on as well. Without that the wait could fail in a game that ran perfectly well.
        ASSERT_TRUE(driveUntil([&] {
            return session().handNumber() >= start + 2 || session().phase().kind == PhaseKind::gameOver;
        }));
        // Delivers what the host has just sent, so that Bo's copy is up to date before the two are
        // compared.
        clock.runDue();
        EXPECT_EQ(chipsInPlay(), chips);
        ASSERT_NE(bo().table(), nullptr);
        EXPECT_EQ(bo().table()->state().handNumber, session().handNumber());
        EXPECT_EQ(bo().table()->state().mySeat, std::optional<std::int64_t>(boSeat()));
        EXPECT_FALSE(bo().lobby->closedReason().has_value());
        // In poker a seat has the same number at the guest as at the host, so the stacks are
        // compared index by index. The Big Two and Twenty-One tables below turn the seats for each
        // guest instead.
        for (std::size_t i = 0; i < session().players().size(); ++i)
            EXPECT_EQ(bo().table()->state().seats[i].stack, session().state().seats[i].stack) << i;
    }
};

// It is Bo's turn while evil sends a fold, a call and an enormous raise. None of these messages
// names a seat, so the host must judge them by the peer they come from, and may not take them as
// Bo's move.
TEST_F(PokerHostileTest, ActingForAnotherSeatOrOutOfTurnChangesNothing) {
    ASSERT_TRUE(driveUntil([&] { return turnOf(boSeat()); }));
    // Messages already under way are delivered before the snapshot, so a difference found later
    // can only come from what evil sends. The other tests follow the same order: reach the turn,
    // run the clock, copy the state, then send.
    clock.runDue();
    // A copy, not a reference; a reference would follow the running hand and compare it with
    // itself.
    const auto seats = session().hand()->seats;
    for (const PokerAction& action : {PokerAction::fold(), PokerAction::call(), PokerAction::raise(kHuge)})
        evil->say(NetMessage{net::Action{action}});
    clock.runDue();
    EXPECT_EQ(session().hand()->seats, seats);
    EXPECT_TRUE(turnOf(boSeat()));
    expectTheTablePlaysOn();
}

// The stranger gives its version but neither joins nor watches, so the host knows it only as a
// connection. Its messages are ignored without an answer, unlike those of an admitted watcher,
// whose bad seat requests are refused with a reason.
TEST_F(PokerHostileTest, APeerWithoutASeatCanDoNothingAtTheTable) {
    RawPeer& stranger = raw("stranger");
    stranger.say(NetMessage{net::Version{2}});
    // A hand must be in progress, since otherwise a fold would have nothing to change and the test
    // would pass for the wrong reason.
    ASSERT_TRUE(driveUntil([&] { return session().hand() && !session().hand()->result; }));
    clock.runDue();
    const auto players = session().players();
    const auto seats = session().hand()->seats;
    // The computer player's seat is the most tempting one to ask for, as no person sits there who
    // could say no.
    const int bot = session().botSeats().front();
    for (const NetMessage& message :
         {NetMessage{net::Action{PokerAction::fold()}}, NetMessage{net::Emote{0}}, NetMessage{net::Tip{}},
          NetMessage{net::Rebuy{}}, NetMessage{net::TimeBank{}}, NetMessage{net::SeatReply{true}},
          NetMessage{net::AskSeat{bot, "Xan"}}, NetMessage{net::Leave{}}})
        stranger.say(message);
    clock.runDue();
    EXPECT_EQ(session().players(), players);
    EXPECT_EQ(session().hand()->seats, seats);
    EXPECT_FALSE(session().state().emote.has_value());
    // No request may be waiting for an answer either, so the AskSeat was dropped and not merely
    // put off.
    EXPECT_TRUE(session().desk().open().empty());
    EXPECT_TRUE(stranger.heard.empty());
    expectTheTablePlaysOn();
}

// Three kinds of borrowed identity meet a running game. A peer using Bo's name gets another seat
// and a numbered name, one using the host's name is told there is no empty seat, and one whose
// peer id is "local" hears nothing at all. The closing chip count must still be 4,000, so a
// newcomer may not bring chips of its own.
TEST_F(PokerHostileTest, CopiedNamesTheHostsNameAndTheLocalIdTakeNoSeatOfAnother) {
    const auto players = session().players();
    RawPeer& copy = raw("copy");
    copy.join("Bo");
    clock.runDue();
    ASSERT_TRUE(seatOf("copy").has_value());
    // The host tells people apart by peer id and not by name, so the same name does not lead back
    // to Bo's seat.
    EXPECT_NE(*seatOf("copy"), boSeat());
    EXPECT_EQ(session().players()[static_cast<std::size_t>(*seatOf("copy"))].name, "Bo 2");

    RawPeer& host2 = raw("host2");
    host2.join("Ann");
    clock.runDue();
    EXPECT_EQ(host2.reasons(), (std::vector<std::string>{noEmptySeatReason("Ann")}));

    RawPeer& local = raw("local");
    // Joining, watching and asking for a seat are each tried, because every one of them is a
    // separate way in. The refusal has to hold for the id itself, whichever message it comes with.
    local.join("Ann");
    local.watch("Ann");
    local.say(NetMessage{net::AskSeat{boSeat(), "Ann"}});
    clock.runDue();
    EXPECT_TRUE(local.heard.empty());
    // No seat may be recorded as belonging to a remote peer called "local", which the silence
    // alone would not prove.
    for (const auto& player : session().players()) EXPECT_NE(player.kind, TableSession::Kind::remote("local"));
    EXPECT_EQ(session().players()[static_cast<std::size_t>(boSeat())].kind, TableSession::Kind::remote("bo"));
    EXPECT_EQ(session().players()[static_cast<std::size_t>(boSeat())].name, "Bo");
    expectTheTablePlaysOn();
}

// The person asked for a seat decides by the name shown, so a watcher must not be able to ask in
// the host's name. The name in the AskSeat message is passed over in favour of the one from the
// first Spectate.
TEST_F(PokerHostileTest, AWatchersSeatRequestGoesOutUnderTheNameItWasAdmittedWith) {
    RawPeer& wes = raw("wes");
    wes.watch("Wes");
    clock.runDue();
    wes.watch("Ann");  // a later name changes nothing
    wes.say(NetMessage{net::AskSeat{boSeat(), "Ann"}});
    clock.runDue();
    // The request stays open because Bo has not answered it, which lets the test read the name
    // stored with it.
    ASSERT_EQ(session().desk().open().size(), 1u);
    EXPECT_EQ(session().desk().open().front().requester, "wes");
    EXPECT_EQ(session().desk().open().front().requesterName, "Wes");
}

// A request out of turn must leave both sides alone: Bo's deadline does not move and evil still
// has all three time banks. On its own turn evil asks six times, gets three extensions and ends
// with none left.
TEST_F(PokerHostileTest, TimeBanksOnlyForTheSeatToActAndAtMostThree) {
    ASSERT_TRUE(driveUntil([&] { return turnOf(boSeat()); }));
    clock.runDue();
    const auto deadline = session().turnDeadline();
    evil->say(NetMessage{net::TimeBank{}});
    clock.runDue();
    EXPECT_EQ(session().turnDeadline(), deadline);
    EXPECT_EQ(session().timeBanksLeft(*seatOf("evil")), 3);

    ASSERT_TRUE(driveUntil([&] { return turnOf(seatOf("evil")); }));
    clock.runDue();
    // Read after the clock has run and before the first request, as the base to which the three
    // extensions are added.
    const auto own = session().turnDeadline();
    ASSERT_TRUE(own.has_value());
    for (int i = 0; i < 6; ++i) evil->say(NetMessage{net::TimeBank{}});
    clock.runDue();
    EXPECT_DOUBLE_EQ(*session().turnDeadline(), *own + 3 * TableSession::kTimeBankSeconds);
    EXPECT_EQ(session().timeBanksLeft(*seatOf("evil")), 0);
    expectTheTablePlaysOn();
}

// Markup is not stripped, only flattened and cut. The line break becomes a space and the first
// twenty characters are kept: "<b>Bo</b>" is 9, the space makes 10, "<i>wins" brings it to 17 and
// " 99" to 20.
TEST_F(PokerHostileTest, MarkupInNamesStaysPlainTextOnOneLineAndUnknownEmotesAreDropped) {
    RawPeer& marked = raw("marked");
    const std::string name = "<b>Bo</b>\n<i>wins 9999</i>";
    marked.join(name);
    clock.runDue();
    ASSERT_TRUE(seatOf("marked").has_value());
    EXPECT_EQ(session().players()[static_cast<std::size_t>(*seatOf("marked"))].name, cleanSeatName(name));
    EXPECT_EQ(cleanSeatName(name), "<b>Bo</b> <i>wins 99");
    // A line break carried into the log would let a name add what looks like an entry of its own.
    for (const std::string& line : session().log()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;

    // The codes lie just below the range, just past its end and far beyond it; valid ones run from
    // 0 to kCount - 1.
    for (const std::int64_t code : {std::int64_t{-1}, Emote::kCount, kHuge}) evil->say(NetMessage{net::Emote{code}});
    clock.runDue();
    EXPECT_FALSE(session().state().emote.has_value());
    expectTheTablePlaysOn();
}

TEST_F(PokerHostileTest, MalformedTruncatedWrongTypedAndOversizedPacketsAreCountedAndDropped) {
    const auto players = session().players();
    // The count keeps running across tests, so only the difference is checked, never the total.
    const std::int64_t before = undecodableMessageCount();
    // sendRaw puts the text on the link as it is, without the encoder that could only produce
    // well-formed messages.
    for (const std::string& packet : brokenPackets()) evil->link->sendRaw(packet, "host");
    clock.runDue();
    // One count for each packet shows that a broken packet does not swallow the next one and is
    // not counted twice. Using the size of the list keeps this right when packets are added.
    EXPECT_EQ(undecodableMessageCount() - before, static_cast<std::int64_t>(brokenPackets().size()));
    EXPECT_EQ(session().players(), players);
    EXPECT_TRUE(evil->reasons().empty());

    // A join over the size of a packet is dropped like a broken one; one
    // with a name of half a million letters sits under its first twenty.
    const std::int64_t beforeHuge = undecodableMessageCount();
    RawPeer& huge = raw("huge");
    // 2 << 20 is 2,097,152 letters, so the name alone goes over the limit. The 500,000 letters
    // further down stay under it, and there the name is shortened instead of the packet being
    // dropped.
    huge.join(std::string(2 << 20, 'Z'));
    clock.runDue();
    EXPECT_EQ(undecodableMessageCount() - beforeHuge, 1);
    EXPECT_FALSE(seatOf("huge").has_value());
    RawPeer& big = raw("big");
    big.join(std::string(500'000, 'Z'));
    clock.runDue();
    ASSERT_TRUE(seatOf("big").has_value());
    EXPECT_EQ(session().players()[static_cast<std::size_t>(*seatOf("big"))].name, std::string(20, 'Z'));
    expectTheTablePlaysOn();
}

// All 1,500 messages are sent before the clock runs once, so the host meets them as a single
// burst. The first emote gets through and the other 299 are held back, which is why the sequence
// number is 1.
TEST_F(PokerHostileTest, AFloodOfMessagesLeavesOneEmoteASecondAndOneSeat) {
    for (int i = 0; i < 300; ++i) {
        evil->say(NetMessage{net::Emote{1}});
        evil->say(NetMessage{net::Hello{"Cy"}});
        evil->say(NetMessage{net::Spectate{"Cy"}});
        evil->say(NetMessage{net::TimeBank{}});
        evil->say(NetMessage{net::Action{PokerAction::raise(kHuge)}});
    }
    clock.runDue();
    ASSERT_TRUE(session().state().emote.has_value());
    EXPECT_EQ(session().state().emote->seq, 1);
    int evilSeats = 0;
    // Each match adds one, so a second seat taken by one of the repeated joins would make the sum
    // 2.
    for (const auto& player : session().players()) evilSeats += player.kind == TableSession::Kind::remote("evil");
    EXPECT_EQ(evilSeats, 1);
    // A seated player who asks to watch stays a player and is not listed among the spectators as
    // well.
    EXPECT_TRUE(session().spectators().empty());
    EXPECT_TRUE(evil->reasons().empty());
    expectTheTablePlaysOn();
}

// A doubled message, as from an impatient second click, must not be taken as a later move. Bo's
// turn is over after the first call, so the second one arrives out of turn.
TEST_F(PokerHostileTest, TheSameActionTwiceCountsOnce) {
    ASSERT_TRUE(driveUntil([&] { return turnOf(boSeat()); }));
    clock.runDue();
    const std::size_t seat = static_cast<std::size_t>(boSeat());
    const std::int64_t committed = session().hand()->seats[seat].committed;
    // The price of a call is what is still missing from this round's bet: with a current bet of 40
    // and 20 already in front of Bo it is 20.
    const std::int64_t toCall = session().hand()->currentBet - session().hand()->seats[seat].bet;
    // Written directly to Bo's link, past his own table, so it is the host that has to drop the
    // second call.
    auto link = hub->link("bo");
    link->send(NetMessage{net::Action{PokerAction::call()}}, "host");
    link->send(NetMessage{net::Action{PokerAction::call()}}, "host");
    clock.runDue();
    // An upper bound and not an equality, because a stack smaller than the price puts in less.
    // Paying twice would go over it.
    EXPECT_LE(session().hand()->seats[seat].committed, committed + std::max<std::int64_t>(toCall, 0));
    expectTheTablePlaysOn();
}

// A second start, with or without the flag, and resuming a saved game must all leave the running
// game in place. The same pointer afterwards shows that no new session has replaced it.
TEST_F(PokerHostileTest, StartingTwiceOrMessagesOnlyAHostSendsChangeNothing) {
    TableSession* running = host->session();
    host->start();
    host->start(true);
    EXPECT_EQ(host->session(), running);
    EXPECT_FALSE(host->resume(SavedPokerGame{}));
    // These messages normally travel from host to guest. The host must not apply them when they
    // arrive from a guest: a copied State may not overwrite the game, and HostClosed may not close
    // the table.
    for (const NetMessage& message :
         {NetMessage{net::Started{}}, NetMessage{net::Lobby{host->makeLobbyInfo()}},
          NetMessage{net::State{session().state()}}, NetMessage{net::HostClosed{"The host closed the table."}},
          NetMessage{net::Rejected{"The table is full."}}, NetMessage{net::SeatAsk{"Ann"}},
          NetMessage{net::CardState{"{}"}}})
        evil->say(message);
    clock.runDue();
    EXPECT_EQ(host->session(), running);
    EXPECT_TRUE(evil->reasons().empty());
    expectTheTablePlaysOn();
}

// ---- Big Two ----------------------------------------------------------------

// Ann hosts; Bo plays honestly; "evil" sits as Cy; one computer player. The
// turn clock runs, so a seat whose player does nothing is played for.
struct BigTwoHostileTest : CardTableHarness {
    RawPeer* evil = nullptr;

    void SetUp() override {
        // Set before the table is opened, so that the session starts with the clock already
        // chosen. Without a clock the game would wait for good on evil, who plays only when a test
        // says so.
        settings.setSoloClock(20);
        CardTableHost& table = open("Ann");
        guest("bo", "Bo");
        evil = &raw("evil");
        evil->join("Cy");
        clock.runDue();
        table.start();
        clock.runDue();
        // Places are given in the order of joining: Ann 0, Bo 1, Cy 2, and the computer player 3.
        // The tests use these numbers directly.
        ASSERT_EQ(seatOf("evil"), 2);
    }

    BigTwoSession& bo() { return *guestTable("bo"); }
    // Takes the encoded bytes without checking for a failed encoding, so it is meant for actions
    // that can be encoded. Broken payloads are passed to act as plain bytes.
    Bytes action(const bigtwo::BigTwoAction& a) { return *bigtwo::encodeAction(a); }
    void act(RawPeer& peer, const Bytes& bytes) { peer.say(NetMessage{net::CardAction{bytes}}); }
    // Once there is a winner nobody is to act, even if turn still holds a seat number.
    bool turnOf(std::int64_t seat) { return !hostTable().game().winner && hostTable().game().turn == seat; }

    // The round plays on to its end for everyone, its points adding up to
    // nothing, and Bo seeing what the host sees.
    void expectTheRoundPlaysOn() {
        ASSERT_NE(host->session(), nullptr);
        EXPECT_FALSE(host->closed());
        ASSERT_TRUE(driveUntil([&] { return hostTable().settlement().has_value(); }));
        clock.runDue();
        std::int64_t sum = 0;
        for (std::int64_t change : *hostTable().settlement()) sum += change;
        // Points only move between the players, so what the winner gains equals what the others
        // lose.
        EXPECT_EQ(sum, 0);
        const auto seat = static_cast<std::size_t>(seatOf("bo"));
        // A guest sees its own seat first. With Bo in seat 1, the host's scores a, b, c, d read b,
        // c, d, a at Bo's table, and his hand is number 0 there.
        EXPECT_EQ(bo().scores(), rotated(hostTable().scores(), seat));
        EXPECT_EQ(bo().game().hands[0], hostTable().game().hands[seat]);
        EXPECT_FALSE(lobbies["bo"]->closedReason().has_value());
    }
};

// First evil plays during Bo's turn, then it plays wrong cards during its own. The two halves
// separate the check of the seat from the check of the cards.
TEST_F(BigTwoHostileTest, PlayingForAnotherSeatOutOfTurnOrWithCardsNotHeldChangesNothing) {
    ASSERT_TRUE(driveUntil([&] { return turnOf(1); }));
    clock.runDue();
    const bigtwo::BigTwoGame before = hostTable().game();
    std::vector<Card> bos{before.hands[1].front()};
    // The cards are a play that Bo could make right now, so only the sender is wrong. If he has no
    // legal play, his first card has to do.
    if (const auto plays = before.legalPlays(); !plays.empty()) bos = plays.front().cards;
    act(*evil, action(bigtwo::BigTwoAction::play(bos)));
    act(*evil, action(bigtwo::BigTwoAction::pass()));
    clock.runDue();
    EXPECT_EQ(hostTable().game(), before);

    ASSERT_TRUE(driveUntil([&] { return turnOf(2); }));
    clock.runDue();
    const bigtwo::BigTwoGame mine = hostTable().game();
    // A card from Bo's hand, which the host knows evil does not hold even though evil's own
    // message claims it.
    const std::vector<Card> notHeld{hostTable().game().hands[1].front()};
    act(*evil, action(bigtwo::BigTwoAction::play(notHeld)));
    // One card named twice: each half is in the hand, so looking the cards up one at a time would
    // not notice it.
    std::vector<Card> twice{mine.hands[2].front(), mine.hands[2].front()};
    act(*evil, action(bigtwo::BigTwoAction::play(twice)));
    act(*evil, action(bigtwo::BigTwoAction::play(mine.hands[2])));  // thirteen cards
    clock.runDue();
    EXPECT_EQ(hostTable().game(), mine);
    expectTheRoundPlaysOn();
}

TEST_F(BigTwoHostileTest, AWatchersSeatRequestGoesOutUnderTheNameItWasAdmittedWith) {
    RawPeer& wes = raw("wes");
    wes.watch("Wes");
    clock.runDue();
    wes.say(NetMessage{net::AskSeat{2, "Ann"}});  // Cy's seat, claiming the host's name
    clock.runDue();
    // Cy has not answered, so the request is still open and shows whom the host names as the
    // asker.
    const auto& open = hostTable().net().desk().open();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open.front().requester, "wes");
    EXPECT_EQ(open.front().requesterName, "Wes");
}

TEST_F(BigTwoHostileTest, APeerWithoutASeatCanDoNothingAtTheTable) {
    RawPeer& stranger = raw("stranger");
    stranger.say(NetMessage{net::Version{2}});
    // Waits for the first play, so that a pass could mean something if the host accepted it.
    ASSERT_TRUE(driveUntil([&] { return hostTable().game().plays >= 1; }));
    clock.runDue();
    const bigtwo::BigTwoGame before = hostTable().game();
    // Who holds each seat is compared apart from the game, because a seat could change hands
    // without a card being moved.
    const auto kinds = hostTable().net().table()->kinds;
    act(stranger, action(bigtwo::BigTwoAction::pass()));
    act(stranger, action(bigtwo::BigTwoAction::moreTime()));
    stranger.say(NetMessage{net::AskSeat{3, "Xan"}});
    stranger.say(NetMessage{net::SeatReply{true}});
    stranger.say(NetMessage{net::Leave{}});
    clock.runDue();
    EXPECT_EQ(hostTable().game(), before);
    EXPECT_EQ(hostTable().net().table()->kinds, kinds);
    EXPECT_TRUE(stranger.heard.empty());
    expectTheRoundPlaysOn();
}

TEST_F(BigTwoHostileTest, CopiedNamesTheHostsNameAndTheLocalIdTakeNoSeatOfAnother) {
    // In a fresh lobby: names are numbered, "local" is nobody.
    host.reset();
    // Names are settled in the lobby, and SetUp has already started its game. A new hub and a new
    // host link are needed before open can build a second host; evil stays with the first hub and
    // takes no further part.
    hub = LoopbackHub::make(clock);
    hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
    CardTableHost& table = open("Ann");
    guest("bo", "Bo");
    raw("copy").join("Bo");
    raw("ann").join("ann");
    raw("host2").join("Ann");
    RawPeer& local = raw("local");
    local.join("Zed");
    clock.runDue();
    // The second "Bo" becomes "Bo 2", while "ann" differs from the host's "Ann" in its first
    // letter and is kept as it is. That fills the four places, so host2 is told that the table is
    // full, and "local" is not even told that.
    EXPECT_EQ(table.lobbySlots(), (std::vector<CardSlot>{CardSlot::host(), CardSlot::guest("bo", "Bo"),
                                                         CardSlot::guest("copy", "Bo 2"),
                                                         CardSlot::guest("ann", "ann")}));
    EXPECT_EQ(raws["host2"].reasons(), (std::vector<std::string>{std::string(kTableFullReason)}));
    EXPECT_TRUE(local.heard.empty());
    table.start();
    clock.runDue();
    // A copied name at the running table gets nobody's seat.
    raw("copy2").join("Bo");
    clock.runDue();
    EXPECT_EQ(raws["copy2"].reasons(), (std::vector<std::string>{std::string(kTableFullReason)}));
    // The rightful Bo keeps his seat although another peer has just joined under his name.
    EXPECT_EQ(seatOf("bo"), 1);
}

// The same five requests are sent twice: out of turn they add nothing, and on evil's own turn they
// add a single extension. The deadline, not a counter, shows how many were granted.
TEST_F(BigTwoHostileTest, MoreTimeOnlyFromTheTimedSeatAndOncePerTurn) {
    ASSERT_TRUE(driveUntil([&] { return turnOf(1); }));
    clock.runDue();
    TurnClock& remote = hostTable().net().remoteClock();
    // Checked before the deadline is read, as the next line takes its value without asking whether
    // there is one.
    ASSERT_TRUE(remote.isRunning());
    const double deadline = *remote.deadline();
    for (int i = 0; i < 5; ++i) act(*evil, action(bigtwo::BigTwoAction::moreTime()));
    clock.runDue();
    EXPECT_DOUBLE_EQ(*remote.deadline(), deadline);

    ASSERT_TRUE(driveUntil([&] { return turnOf(2); }));
    clock.runDue();
    const double own = *remote.deadline();
    for (int i = 0; i < 5; ++i) act(*evil, action(bigtwo::BigTwoAction::moreTime()));
    clock.runDue();
    EXPECT_DOUBLE_EQ(*remote.deadline(), own + BigTwoSession::kMoreTimeSeconds);
    expectTheRoundPlaysOn();
}

TEST_F(BigTwoHostileTest, MarkupInNamesStaysPlainTextOnOneLine) {
    host.reset();
    hub = LoopbackHub::make(clock);
    hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
    CardTableHost& table = open("Ann");
    // Twenty characters remain: the opening tag is 14, "Bo" makes 16, the line break turns into a
    // space for 17, and "</f" completes the 20.
    const std::string name = "<font size=90>Bo\n</font>";
    raw("marked").join(name);
    clock.runDue();
    ASSERT_EQ(table.lobbySlots()[1].kind, CardSlot::Kind::guest);
    EXPECT_EQ(table.lobbySlots()[1].name, "<font size=90>Bo </f");
    // Guests read the name from the lobby info, so it has to be cleaned there just as in the
    // host's own list.
    EXPECT_EQ(table.makeLobbyInfo().seats[1].name, "<font size=90>Bo </f");
}

// Broken packets fail when the message is decoded; the payloads in the second list arrive in sound
// messages and fail only when the game reads them. The long runs of brackets test very deep
// nesting, and the last payload is given its length of 3 because it starts with a zero byte, at
// which a plain C string would end.
TEST_F(BigTwoHostileTest, MalformedTruncatedWrongTypedAndOversizedPayloadsAreDropped) {
    ASSERT_TRUE(driveUntil([&] { return turnOf(2); }));
    clock.runDue();
    const bigtwo::BigTwoGame before = hostTable().game();
    const std::int64_t undecodable = undecodableMessageCount();
    for (const std::string& packet : brokenPackets()) evil->link->sendRaw(packet, "host");
    // Well-formed messages whose game payload is not a Big Two action.
    for (const std::string& payload :
         {std::string(), std::string("{"), std::string("[]"), std::string("{\"play\":{\"_0\":\"3c\"}}"),
          std::string("{\"play\":{\"_0\":[{\"rank\":99,\"suit\":0}]}}"), std::string("{\"pass\":{},\"play\":{\"_0\":[]}}"),
          std::string("{\"moreTime\":[]}"), std::string(600'000, '{'),
          "{\"play\":{\"_0\":" + std::string(300'000, '[') + std::string(300'000, ']') + "}}",
          std::string("\0\xff\x01", 3)})
        act(*evil, payload);
    clock.runDue();
    // Only the first list raises the count. A payload that is not a Big Two action is dropped
    // without being counted.
    EXPECT_EQ(undecodableMessageCount() - undecodable, static_cast<std::int64_t>(brokenPackets().size()));
    EXPECT_EQ(hostTable().game(), before);
    expectTheRoundPlaysOn();
}

// It is Bo's turn, so none of evil's 1,500 messages is a legal move. The seated evil also gets no
// answer to its seat requests, whereas a watcher asking for seat 0 is refused with a reason.
TEST_F(BigTwoHostileTest, AFloodOfMessagesChangesNothingButTheOneLegalMove) {
    ASSERT_TRUE(driveUntil([&] { return turnOf(1); }));
    clock.runDue();
    const bigtwo::BigTwoGame before = hostTable().game();
    for (int i = 0; i < 300; ++i) {
        act(*evil, action(bigtwo::BigTwoAction::pass()));
        act(*evil, action(bigtwo::BigTwoAction::moreTime()));
        evil->say(NetMessage{net::Hello{"Cy"}});
        evil->say(NetMessage{net::Spectate{"Cy"}});
        evil->say(NetMessage{net::AskSeat{0, "Cy"}});
    }
    clock.runDue();
    EXPECT_EQ(hostTable().game(), before);
    EXPECT_EQ(seatOf("evil"), 2);
    EXPECT_TRUE(hostTable().net().watchers().empty());
    EXPECT_TRUE(evil->reasons().empty());
    expectTheRoundPlaysOn();
}

TEST_F(BigTwoHostileTest, TheSamePlayTwiceCountsOnce) {
    // Bo may be able only to pass, so the wait goes on until it is his turn and he has something
    // to play.
    ASSERT_TRUE(driveUntil([&] { return turnOf(1) && !hostTable().game().legalPlays().empty(); }));
    clock.runDue();
    const bigtwo::BigTwoGame before = hostTable().game();
    const auto plays = before.legalPlays();
    ASSERT_FALSE(plays.empty());
    auto link = hub->link("bo");
    const Bytes play = action(bigtwo::BigTwoAction::play(plays.front().cards));
    link->send(NetMessage{net::CardAction{play}}, "host");
    link->send(NetMessage{net::CardAction{play}}, "host");
    clock.runDue();
    // Exactly one more play also rules out that the second copy was taken as a move for the seat
    // after Bo.
    EXPECT_EQ(hostTable().game().plays, before.plays + 1);
    expectTheRoundPlaysOn();
}

TEST_F(BigTwoHostileTest, SeatRequestsForTheHostsOrNoSeatAreRefusedEachWithAReason) {
    RawPeer& watcher = raw("watcher");
    watcher.watch("Wes");
    clock.runDue();
    ASSERT_EQ(hostTable().net().watchers(), std::vector<std::string>{"watcher"});
    // Seats run from 0 to 3 and seat 0 is the host's. The others do not exist, and must be refused
    // before they are used to look up a seat.
    for (const std::int64_t seat : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{4}, kHuge})
        watcher.say(NetMessage{net::AskSeat{seat, "Wes"}});
    watcher.say(NetMessage{net::SeatReply{true}});  // answers nothing it was asked
    clock.runDue();
    // Four requests bring four refusals. The stray SeatReply sent after them adds no fifth.
    EXPECT_EQ(watcher.reasons(), std::vector<std::string>(4, std::string(kSeatNotAvailable)));
    EXPECT_EQ(hostTable().net().seatOf("watcher"), std::nullopt);
    expectTheRoundPlaysOn();
}

TEST_F(BigTwoHostileTest, StartingTwiceOrMessagesOnlyAHostSendsChangeNothing) {
    CardHostable* running = host->session();
    host->start();
    EXPECT_EQ(host->session(), running);
    // An empty saved table must be turned away because a game is running, and the pointer check
    // below shows that it is still the same one.
    EXPECT_FALSE(host->resumeSaved(SavedCardTable{}));
    for (const NetMessage& message :
         {NetMessage{net::Started{}}, NetMessage{net::CardLobby{host->makeLobbyInfo()}},
          NetMessage{net::CardState{"{}"}}, NetMessage{net::HostClosed{"The host closed the table."}},
          NetMessage{net::SeatDeclined{"x"}}, NetMessage{net::State{TableState::initial(GameMode::cash(4))}}})
        evil->say(message);
    clock.runDue();
    EXPECT_EQ(host->session(), running);
    EXPECT_TRUE(evil->reasons().empty());
    expectTheRoundPlaysOn();
}


// ---- Twenty-One -------------------------------------------------------------

// Ann hosts in the middle seat; Bo plays honestly; "evil" sits as Cy and puts
// up a stake every round. The turn clock runs, so a seat whose player does
// nothing is stood for.
struct BlackjackHostileTest : BlackjackHarness {
    RawPeer* evil = nullptr;
    // Differs from the lobby place: evil is third in the lobby but has seat 0 at the table, as the
    // two checks in SetUp confirm. Bets and ready flags are indexed by this number.
    std::int64_t evilSeat = -1;  // in the host's session

    void SetUp() override {
        open("Ann");
        guest("bo", "Bo");
        evil = &raw("evil");
        evil->join("Cy");
        clock.runDue();
        host->start();
        clock.runDue();
        ASSERT_EQ(seatOf("evil"), 2);
        evilSeat = sessionSeatOf("evil");
        ASSERT_EQ(evilSeat, 0);
    }

    BlackjackSession& table() { return hostTable(); }
    BlackjackSession& bo() { return *guestTable("bo"); }
    void act(RawPeer& peer, const twentyone::BlackjackAction& action) {
        peer.say(NetMessage{net::CardAction{*twentyone::encodeAction(action)}});
    }
    void actRaw(RawPeer& peer, const std::string& bytes) { peer.say(NetMessage{net::CardAction{bytes}}); }
    // The stage is tested first because there need not be a round while bets are being placed, and
    // the right-hand side reads the round without a check.
    bool turnOf(std::int64_t seat) {
        return table().stage() == BlackjackSession::Stage::playing && table().round()->phase.seat == seat;
    }
    // The honest table plays on, "evil" putting up 25 between rounds.
    template <class Done>
    bool play(Done&& done) {
        // The condition also acts: whenever bets are open and evil has none, it puts up 25 and has
        // the message delivered before done is asked. The ready flag keeps it from sending a
        // second stake for the same round.
        return driveUntil([&] {
            const auto stage = table().stage();
            if ((stage == BlackjackSession::Stage::betting || stage == BlackjackSession::Stage::settled) &&
                !table().readyFlags()[static_cast<std::size_t>(evilSeat)]) {
                act(*evil, twentyone::BlackjackAction::makeReady(25));
                clock.runDue();
            }
            return done();
        });
    }

    // Two more rounds for everyone, Bo seeing what the host sees.
    void expectTheTablePlaysOn() {
        ASSERT_NE(host->session(), nullptr);
        EXPECT_FALSE(host->closed());
        const std::int64_t start = table().roundNumber();
        // Waiting for the settled stage and not just for the round number makes the comparison
        // fall on finished hands.
        ASSERT_TRUE(play([&] {
            return table().roundNumber() >= start + 2 && table().stage() == BlackjackSession::Stage::settled;
        }));
        clock.runDue();
        const std::int64_t seat = sessionSeatOf("bo");
        EXPECT_EQ(bo().roundNumber(), table().roundNumber());
        ASSERT_TRUE(bo().round().has_value());
        // Bo's table lists his own seat first, so the host's seats are turned by his seat number
        // before they are compared. The dealer has no seat number and is compared directly.
        EXPECT_EQ(bo().round()->seats, twentyone::rotatedForSeat(table().round()->seats, seat));
        EXPECT_EQ(bo().round()->dealer, table().round()->dealer);
        EXPECT_FALSE(lobbies["bo"]->closedReason().has_value());
    }
};

// First evil sends every action while Bo is to act, along with an insurance answer and a stake,
// neither of which belongs to this stage. Then, on its own turn, it tries just the actions that
// its hand rules out.
TEST_F(BlackjackHostileTest, ActingForAnotherSeatOutOfTurnOrIllegallyChangesNothing) {
    const std::int64_t boSeat = sessionSeatOf("bo");
    ASSERT_TRUE(play([&] { return turnOf(boSeat); }));
    clock.runDue();
    const twentyone::BlackjackRound before = *table().round();
    for (const twentyone::BJAction action : twentyone::kAllActions)
        act(*evil, twentyone::BlackjackAction::makeAct(action));
    act(*evil, twentyone::BlackjackAction::makeInsurance(true));
    act(*evil, twentyone::BlackjackAction::makeReady(25));
    clock.runDue();
    EXPECT_EQ(*table().round(), before);
    EXPECT_TRUE(turnOf(boSeat));

    // On its own turn, an action its hand does not allow.
    ASSERT_TRUE(play([&] { return turnOf(evilSeat); }));
    clock.runDue();
    const twentyone::BlackjackRound mine = *table().round();
    // The list depends on the hand as well as the seat, so it is taken from the snapshot at the
    // moment evil is to act.
    const auto legal = mine.legalActions(evilSeat, mine.phase.hand);
    int illegal = 0;
    for (const twentyone::BJAction action : twentyone::kAllActions) {
        if (std::find(legal.begin(), legal.end(), action) != legal.end()) continue;
        act(*evil, twentyone::BlackjackAction::makeAct(action));
        ++illegal;
    }
    clock.runDue();
    // If every action were legal the loop would send nothing and the test would prove nothing.
    EXPECT_GT(illegal, 0);
    EXPECT_EQ(*table().round(), mine);
    // Refused tries must not stop the clock, or evil could hold up the table for as long as it
    // liked.
    EXPECT_TRUE(table().net().remoteClock().isRunning());
    expectTheTablePlaysOn();
}

// The stakes of 4 and 501 are refused, and so are zero, negative and extreme ones. The seat stays
// without a bet and not ready, so a proper stake is still possible; after 25 is accepted, the 500
// that follows changes nothing.
TEST_F(BlackjackHostileTest, StakesOutsideTheLimitsOrASecondStakeAreIgnored) {
    ASSERT_EQ(table().stage(), BlackjackSession::Stage::betting);
    const auto i = static_cast<std::size_t>(evilSeat);
    for (const std::int64_t bet : {std::int64_t{4}, std::int64_t{501}, std::int64_t{0}, std::int64_t{-25}, kHuge,
                                   std::numeric_limits<std::int64_t>::min()})
        act(*evil, twentyone::BlackjackAction::makeReady(bet));
    clock.runDue();
    EXPECT_FALSE(table().readyFlags()[i]);
    EXPECT_EQ(table().bets()[i], 0);
    act(*evil, twentyone::BlackjackAction::makeReady(25));
    act(*evil, twentyone::BlackjackAction::makeReady(500));
    clock.runDue();
    EXPECT_TRUE(table().readyFlags()[i]);
    EXPECT_EQ(table().bets()[i], 25);
    expectTheTablePlaysOn();
}

TEST_F(BlackjackHostileTest, MoreTimeOnlyFromTheSeatToActAndOncePerTurn) {
    ASSERT_TRUE(play([&] { return turnOf(sessionSeatOf("bo")); }));
    clock.runDue();
    // The reference is kept across both halves: the same clock times Bo's turn and later evil's.
    TurnClock& remote = table().net().remoteClock();
    ASSERT_TRUE(remote.isRunning());
    const double deadline = *remote.deadline();
    for (int i = 0; i < 5; ++i) act(*evil, twentyone::BlackjackAction::makeMoreTime());
    clock.runDue();
    EXPECT_DOUBLE_EQ(*remote.deadline(), deadline);

    ASSERT_TRUE(play([&] { return turnOf(evilSeat); }));
    clock.runDue();
    ASSERT_TRUE(remote.isRunning());
    const double own = *remote.deadline();
    for (int i = 0; i < 5; ++i) act(*evil, twentyone::BlackjackAction::makeMoreTime());
    clock.runDue();
    // One extension, although five were asked for during the turn.
    EXPECT_DOUBLE_EQ(*remote.deadline(), own + BlackjackSession::kMoreTimeSeconds);
    expectTheTablePlaysOn();
}

TEST_F(BlackjackHostileTest, APeerWithoutASeatCanDoNothingAtTheTable) {
    RawPeer& stranger = raw("stranger");
    stranger.say(NetMessage{net::Version{2}});
    // Any turn of Bo or of seat 1, where the host sits in the middle, will do, since the stranger
    // has no right to act in either.
    ASSERT_TRUE(play([&] { return turnOf(sessionSeatOf("bo")) || turnOf(1); }));
    clock.runDue();
    const twentyone::BlackjackRound before = *table().round();
    const auto kinds = table().net().table()->kinds;
    for (const twentyone::BJAction action : twentyone::kAllActions)
        act(stranger, twentyone::BlackjackAction::makeAct(action));
    act(stranger, twentyone::BlackjackAction::makeMoreTime());
    act(stranger, twentyone::BlackjackAction::makeReady(25));
    stranger.say(NetMessage{net::AskSeat{1, "Xan"}});
    stranger.say(NetMessage{net::Leave{}});
    clock.runDue();
    EXPECT_EQ(*table().round(), before);
    EXPECT_EQ(table().net().table()->kinds, kinds);
    EXPECT_TRUE(stranger.heard.empty());
    expectTheTablePlaysOn();
}

// It is evil's own turn, so a payload accepted even in part would show: the one naming both a hit
// and a stake would draw a card. Others have the right shape but a wrong value, such as a bet
// given as text or one of 1e300, which no 64-bit integer can hold.
TEST_F(BlackjackHostileTest, MalformedTruncatedWrongTypedAndOversizedPayloadsAreDropped) {
    ASSERT_TRUE(play([&] { return turnOf(evilSeat); }));
    clock.runDue();
    const twentyone::BlackjackRound before = *table().round();
    const std::int64_t undecodable = undecodableMessageCount();
    for (const std::string& packet : brokenPackets()) evil->link->sendRaw(packet, "host");
    for (const std::string& payload :
         {std::string(), std::string("{"), std::string("[]"), std::string("{\"act\":{\"_0\":\"fold\"}}"),
          std::string("{\"act\":{\"_0\":1}}"), std::string("{\"act\":{\"_0\":\"hit\"},\"ready\":{\"bet\":25}}"),
          std::string("{\"ready\":{\"bet\":\"25\"}}"), std::string("{\"ready\":{\"bet\":1e300}}"),
          std::string("{\"insurance\":{\"take\":1}}"), std::string("{\"moreTime\":[]}"), std::string(600'000, '{'),
          "{\"act\":" + std::string(300'000, '[') + std::string(300'000, ']') + "}", std::string("\0\xff\x01", 3)})
        actRaw(*evil, payload);
    clock.runDue();
    // As at the Big Two table, bad payloads inside sound messages are dropped without adding to
    // the count.
    EXPECT_EQ(undecodableMessageCount() - undecodable, static_cast<std::int64_t>(brokenPackets().size()));
    EXPECT_EQ(*table().round(), before);
    expectTheTablePlaysOn();
}

// The stakes rise from 25 to 324, so the bet that remains tells which message counted: 25 is the
// very first.
TEST_F(BlackjackHostileTest, AFloodOfMessagesChangesNothingButOneStakeAndOneSeat) {
    ASSERT_EQ(table().stage(), BlackjackSession::Stage::betting);
    for (int i = 0; i < 300; ++i) {
        act(*evil, twentyone::BlackjackAction::makeReady(25 + i));
        act(*evil, twentyone::BlackjackAction::makeMoreTime());
        act(*evil, twentyone::BlackjackAction::makeAct(twentyone::BJAction::doubleDown));
        evil->say(NetMessage{net::Hello{"Cy"}});
        evil->say(NetMessage{net::Spectate{"Cy"}});
        evil->say(NetMessage{net::AskSeat{0, "Cy"}});
    }
    clock.runDue();
    EXPECT_EQ(table().bets()[static_cast<std::size_t>(evilSeat)], 25);
    EXPECT_EQ(seatOf("evil"), 2);
    EXPECT_TRUE(table().net().watchers().empty());
    EXPECT_TRUE(evil->reasons().empty());
    expectTheTablePlaysOn();
}

TEST_F(BlackjackHostileTest, SeatRequestsForTheHostsOrNoSeatAreRefusedEachWithAReason) {
    RawPeer& watcher = raw("watcher");
    watcher.watch("Wes");
    clock.runDue();
    ASSERT_EQ(table().net().watchers(), std::vector<std::string>{"watcher"});
    ASSERT_FALSE(watcher.heardOf<net::CardState>().empty());
    // The snapshot itself tells the peer that it is watching, which confirms that it was admitted
    // before it starts asking for seats.
    EXPECT_EQ(twentyone::decodeSnapshot(watcher.heardOf<net::CardState>().back().bytes)->watching,
              std::optional<bool>(true));
    // This table has three seats, so 3 is the first number past the end. Seat 0 stands for the
    // host here, as in the lobby, although evil has number 0 within the session.
    for (const std::int64_t seat : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{3}, kHuge})
        watcher.say(NetMessage{net::AskSeat{seat, "Wes"}});
    clock.runDue();
    EXPECT_EQ(watcher.reasons(), std::vector<std::string>(4, std::string(kSeatNotAvailable)));
    EXPECT_EQ(table().net().seatOf("watcher"), std::nullopt);
    expectTheTablePlaysOn();
}

}  // namespace
}  // namespace zv::testing
