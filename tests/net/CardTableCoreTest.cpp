/*
 * Drives a CardTableCore through a hosted table's life on a clock that moves only when a test
 * advances it. host() builds a five-seat table whose callbacks write into the fixture, so a test
 * acts on the core and then compares seats, watchers, vacated records and banners with the
 * recorded messages and change count. Guests leave, computers take over, and seats are reserved,
 * reclaimed or handed to others, while the seat desk turns requests into questions, refusals or
 * handovers. Solo and guest cores, which have no table, must ignore all of this.
 */
#include "net/CardTableCore.h"

#include "platform/ManualScheduler.h"
#include "SentMessage.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zv {
namespace {

using testing::Sent;

const BannerInfo kGold{"Your turn", "star.fill", BannerInfo::Tint::gold};
const BannerInfo kBad{"Too late", "xmark", BannerInfo::Tint::bad};

class CardTableCoreTest : public ::testing::Test {
protected:
    void SetUp() override { Scheduler::setShared(&manual); }
    void TearDown() override {
        // The core must go first. Its callbacks capture this fixture, and states, messages and
        // changes are declared after core, so they would be destroyed before it if the core were
        // left to the fixture's own destructor. It also has to be gone before the shared scheduler
        // is cleared.
        core.reset();
        Scheduler::setShared(nullptr);
    }

    // Seat 0 the host (Hana), 1 guest "pa" (Ann), 2 guest "pb" (Bo), 3 and 4 computers.
    CardTableSetup setup() {
        CardTableSetup table;
        table.names = {"Hana", "Ann", "Bo", "Cpu 3", "Cpu 4"};
        table.kinds = {CardSeatKind::local(), CardSeatKind::remote("pa"), CardSeatKind::remote("pb"),
                       CardSeatKind::bot(), CardSeatKind::bot()};
        // The two outputs are recorded apart: states takes encoded bytes, messages takes
        // NetMessage values, so a test can tell which one was used.
        table.send = [this](const std::string& peer, const Bytes& bytes) { states.push_back({peer, bytes}); };
        table.message = [this](const std::string& peer, const NetMessage& message) {
            messages.push_back({peer, message});
        };
        return table;
    }

    CardTableCore& host() {
        // Calling this again replaces the core, and references to the old one dangle. The clock,
        // the messages and the change count carry over, so tests that loop read the time afresh or
        // reset changes.
        core = std::make_unique<CardTableCore>(setup(), nullptr, manual);
        core->onChange = [this] { ++changes; };
        return *core;
    }

    // Needs a core built from a setup. The reference follows later seat changes, so a test that
    // wants the earlier state must copy it.
    const std::vector<CardSeatKind>& kinds() const { return core->table()->kinds; }

    ManualScheduler manual;
    std::unique_ptr<CardTableCore> core;
    std::vector<std::pair<std::string, Bytes>> states;
    std::vector<Sent> messages;
    int changes = 0;
};

TEST_F(CardTableCoreTest, DerivedValuesOfAHostedTable) {
    CardTableCore& net = host();

    EXPECT_TRUE(net.isHost());
    EXPECT_FALSE(net.isGuest());
    EXPECT_EQ(net.seatOf("pa"), 1);
    EXPECT_EQ(net.seatOf("pb"), 2);
    EXPECT_EQ(net.seatOf("zed"), std::nullopt);
    EXPECT_EQ(net.remoteSeats(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(net.botSeats(), (std::vector<std::int64_t>{3, 4}));
    EXPECT_EQ(net.humanSeatCount(), 3);
    EXPECT_EQ(net.seatIsBotFlags(), (std::vector<bool>{false, false, false, true, true}));
    // Nobody has left yet, so free seats and computer seats are the same list; they differ once a
    // seat is reserved for its leaver.
    EXPECT_EQ(net.freeSeats(), (std::vector<std::int64_t>{3, 4}));
    EXPECT_EQ(net.remoteSeatNames(), (std::map<std::int64_t, std::string>{{1, "Ann"}, {2, "Bo"}}));
    EXPECT_FALSE(net.remoteClock().isRunning());
}

TEST_F(CardTableCoreTest, SoloAndGuestCoresDoNothing) {
    struct Case {
        const char* what;
        std::shared_ptr<CardGuestPort> port;
    };
    // Neither core has a table, and the guest port is what tells them apart. A solo core is
    // therefore neither host nor guest.
    for (const Case& c : {Case{"solo", nullptr}, Case{"guest", std::make_shared<CardGuestPort>()}}) {
        SCOPED_TRACE(c.what);
        CardTableCore net(std::nullopt, c.port, manual);
        int calls = 0;
        net.onChange = [&] { ++calls; };
        std::vector<SeatDesk::Request> performed;
        net.desk().perform = [&](const SeatDesk::Request& r) { performed.push_back(r); };

        net.seatGuest(1, "pa");
        net.addWatcher("pw");
        net.setSeatName("Ann", 0);
        net.setViewerBanner(kGold);
        net.setViewerBanner(kGold, std::vector<std::int64_t>{0, 1});
        net.setVacated(0, {"Ann", manual.now(), "pa"});
        EXPECT_EQ(net.peerLeft("pa"), std::nullopt);
        EXPECT_EQ(net.reclaimSeat("pa"), std::nullopt);
        net.desk().request("pw", "Wes", 0);

        EXPECT_EQ(net.isGuest(), c.port != nullptr);
        EXPECT_FALSE(net.isHost());
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(net.watchers().empty());
        EXPECT_TRUE(net.viewerBanners().empty());
        EXPECT_TRUE(net.vacated().empty());
        EXPECT_TRUE(net.botSeats().empty());
        EXPECT_TRUE(net.remoteSeats().empty());
        EXPECT_TRUE(net.freeSeats().empty());
        EXPECT_TRUE(net.seatIsBotFlags().empty());
        EXPECT_TRUE(net.remoteSeatNames().empty());
        EXPECT_EQ(net.humanSeatCount(), 0);
        EXPECT_EQ(net.seatOf("pa"), std::nullopt);
        EXPECT_TRUE(performed.empty());
        EXPECT_TRUE(net.desk().open().empty());
        net.shutdown();
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(CardTableCoreTest, LeftSeatStaysReservedForNinetySecondsInclusive) {
    struct Case {
        double after;
        bool reserved;
    };
    // The boundary belongs to the reservation: at exactly 90 seconds seat 2 is still held back, at
    // 90.1 it joins 3 and 4.
    for (const Case& c : {Case{0, true}, Case{89.9, true}, Case{90, true}, Case{90.1, false}, Case{3600, false}}) {
        SCOPED_TRACE(c.after);
        CardTableCore& net = host();
        // The clock runs on from the round before, so the leaving time is read here and not taken
        // as 0.
        const double leftAt = manual.now();
        ASSERT_EQ(net.peerLeft("pb"), 2);
        EXPECT_EQ(net.vacated().at(2), (VacatedSeat{"Bo", leftAt, "pb"}));

        manual.advance(c.after);

        const auto expected = c.reserved ? std::vector<std::int64_t>{3, 4} : std::vector<std::int64_t>{2, 3, 4};
        EXPECT_EQ(net.freeSeats(), expected);
        // A computer holds the seat from the moment of leaving; the reservation keeps it out of
        // freeSeats but not out of botSeats.
        EXPECT_EQ(net.botSeats(), (std::vector<std::int64_t>{2, 3, 4}));
    }
}

TEST_F(CardTableCoreTest, PeerLeavingHandsTheSeatToAComputer) {
    CardTableCore& net = host();
    net.setViewerBanner(kGold);

    EXPECT_EQ(net.peerLeft("pa"), 1);

    EXPECT_TRUE(kinds()[1].isBot());
    EXPECT_EQ(net.vacated(), (std::map<std::int64_t, VacatedSeat>{{1, {"Ann", manual.now(), "pa"}}}));
    // The banner belongs to the viewer, not the seat, so it goes with the leaver and the next
    // player does not inherit it.
    EXPECT_FALSE(net.viewerBanners().contains(1));
    EXPECT_TRUE(net.viewerBanners().contains(2));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(net.humanSeatCount(), 2);

    // Leaving twice is leaving once.
    EXPECT_EQ(net.peerLeft("pa"), std::nullopt);
    EXPECT_EQ(changes, 1);
}

TEST_F(CardTableCoreTest, WatcherLeavingIsRemovedWithoutASeat) {
    CardTableCore& net = host();
    net.addWatcher("pw");
    net.desk().request("pw", "Wes", 1);
    // addWatcher has already reported a change; starting from zero makes the count below
    // peerLeft's alone.
    changes = 0;

    EXPECT_EQ(net.peerLeft("pw"), std::nullopt);

    EXPECT_TRUE(net.watchers().empty());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(net.vacated().empty());
    EXPECT_TRUE(net.desk().open().empty());
}

TEST_F(CardTableCoreTest, StrangerLeavingStillDropsItsSeatRequests) {
    CardTableCore& net = host();
    net.desk().request("px", "Xan", 1);  // someone not yet admitted asks for Ann's seat
    ASSERT_EQ(net.desk().open().size(), 1u);
    // The timer is keyed by "pa", the guest who was asked, not by "px", who asked.
    ASSERT_TRUE(net.desk().hasTimer("pa"));

    EXPECT_EQ(net.peerLeft("px"), std::nullopt);

    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(net.desk().open().empty());
    EXPECT_FALSE(net.desk().hasTimer("pa"));
    // A timer that had survived could still act in this minute; the question sent earlier must
    // stay the one message.
    manual.advance(60);
    EXPECT_EQ(messages, (std::vector<Sent>{{"pa", NetMessage{net::SeatAsk{"Xan"}}}}));
}

TEST_F(CardTableCoreTest, SeatGoesBackOnlyToThePeerWhoLeftItForAsLongAsAComputerHoldsIt) {
    CardTableCore& net = host();
    net.setSeatName("Ann", 2);
    ASSERT_EQ(net.peerLeft("pb"), 2);
    // Far beyond the 90 seconds: the reservation limits freeSeats, while the right to reclaim
    // lasts until someone else takes the seat.
    manual.advance(5 * 3600);  // hours later

    // The seat's name is no key: a namesake on another device gets nothing.
    for (const char* other : {"Ann", "ann", "pa", "", "pb "}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(net.reclaimSeat(other), std::nullopt);
    }
    EXPECT_EQ(net.reclaimSeat("pb"), 2);

    net.seatGuest(2, "pn");  // a newcomer took the seat
    EXPECT_EQ(net.reclaimSeat("pb"), std::nullopt);
}

TEST_F(CardTableCoreTest, ReclaimFindsOnlyComputerSeatsInsideTheTableLeftByAKnownPeer) {
    CardTableCore& net = host();
    net.setVacated(1, {"Ann", 0, "qa"});   // Ann's seat is held by a guest now
    net.setVacated(3, {"Cyd", 0, "qc"});   // a computer seat: reclaimable
    net.setVacated(4, {"Fay", 0, ""});     // a computer seat left by an unknown peer: nobody's
    net.setVacated(9, {"Dee", 0, "qd"});   // outside the table: ignored
    net.setVacated(-1, {"Eve", 0, "qe"});  // outside the table: ignored

    EXPECT_EQ(net.reclaimSeat("qa"), std::nullopt);
    EXPECT_EQ(net.reclaimSeat("qc"), 3);
    EXPECT_EQ(net.reclaimSeat(""), std::nullopt);
    EXPECT_EQ(net.reclaimSeat("qd"), std::nullopt);
    EXPECT_EQ(net.reclaimSeat("qe"), std::nullopt);
    // The records for seats 1, 3 and 4 are kept, even though a guest holds seat 1; those for 9 and
    // −1 were not stored.
    EXPECT_EQ(net.vacated().size(), 3u);
    // Whoever plays now wins over the record, so seat 1 gives "pa", not "qa". Seat 3 gives its
    // last leaver, and seat 4 is absent because its peer is empty.
    EXPECT_EQ(net.remoteSeatPeers(), (std::map<std::int64_t, std::string>{{1, "pa"}, {2, "pb"}, {3, "qc"}}));
}

TEST_F(CardTableCoreTest, SeatGuestTakesAComputerSeatAndLeavesWatching) {
    CardTableCore& net = host();
    net.addWatcher("pn");
    net.setViewerBanner(kGold);
    changes = 0;

    net.seatGuest(3, "pn");

    EXPECT_EQ(kinds()[3], CardSeatKind::remote("pn"));
    EXPECT_EQ(net.seatOf("pn"), 3);
    EXPECT_TRUE(net.watchers().empty());
    EXPECT_FALSE(net.viewerBanners().contains(3));
    EXPECT_EQ(net.viewerBanners().size(), 4u);  // the other seats keep theirs
    // Taking the seat and leaving the watchers is reported as one change, not two.
    EXPECT_EQ(changes, 1);
}

TEST_F(CardTableCoreTest, SeatGuestDisplacesTheGuestInTheSeatIntoTheWatchers) {
    CardTableCore& net = host();
    net.addWatcher("pw");
    net.addWatcher("pn");
    net.setViewerBanner(kGold, std::vector<std::int64_t>{1});
    changes = 0;

    net.seatGuest(1, "pn");

    EXPECT_EQ(kinds()[1], CardSeatKind::remote("pn"));
    EXPECT_EQ(net.seatOf("pa"), std::nullopt);
    // "pn" leaves the list and the displaced "pa" joins at the end, behind "pw".
    EXPECT_EQ(net.watchers(), (std::vector<std::string>{"pw", "pa"}));
    EXPECT_TRUE(net.viewerBanners().empty());
    EXPECT_TRUE(net.vacated().empty());  // handing over is not leaving
    EXPECT_EQ(changes, 1);
}

TEST_F(CardTableCoreTest, SeatGuestChangesNothingForRefusedSeats) {
    struct Case {
        const char* what;
        std::int64_t seat;
        std::string peer;
    };
    // The largest 64-bit seat tries the range check itself: code that narrowed the number or added
    // to it first could wrap round to a seat inside the table.
    const std::vector<Case> cases = {
        {"peer already seated elsewhere", 3, "pa"},
        {"peer already in that seat", 1, "pa"},
        {"the host's own seat", 0, "pn"},
        {"negative seat", -1, "pn"},
        {"seat past the table", 5, "pn"},
        {"huge seat", std::numeric_limits<std::int64_t>::max(), "pn"},
        {"an empty peer", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CardTableCore& net = host();
        net.addWatcher("pn");
        net.setViewerBanner(kGold);
        changes = 0;
        // const auto makes a copy here. A reference would change along with the table, and the
        // comparison would prove nothing.
        const auto before = kinds();

        net.seatGuest(c.seat, c.peer);

        EXPECT_EQ(kinds(), before);
        EXPECT_EQ(net.watchers(), (std::vector<std::string>{"pn"}));
        EXPECT_EQ(net.viewerBanners().size(), 5u);
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(CardTableCoreTest, AddWatcherOnlyOnceAndNeverForASeatedPeer) {
    CardTableCore& net = host();
    net.addWatcher("pa");  // seated
    EXPECT_TRUE(net.watchers().empty());
    EXPECT_EQ(changes, 0);

    net.addWatcher("pw");
    net.addWatcher("pw");
    net.addWatcher("pv");
    EXPECT_EQ(net.watchers(), (std::vector<std::string>{"pw", "pv"}));
    // Three calls but two changes: the repeated "pw" is dropped without a report.
    EXPECT_EQ(changes, 2);

    net.removeWatcher("zed");
    EXPECT_EQ(changes, 2);
    net.removeWatcher("pw");
    EXPECT_EQ(net.watchers(), (std::vector<std::string>{"pv"}));
    EXPECT_EQ(changes, 3);
}

// An empty peer string names nobody: it never watches, and leaving under it
// frees no seat, not even one whose player is unknown.
TEST_F(CardTableCoreTest, EmptyPeerIdsAreRefused) {
    CardTableSetup table = setup();
    // A remote seat whose peer is unknown. A search by plain comparison would match it for "", so
    // peerLeft must not treat the empty string as a peer.
    table.kinds[1] = CardSeatKind::remote("");
    core = std::make_unique<CardTableCore>(std::move(table), nullptr, manual);
    core->onChange = [this] { ++changes; };
    CardTableCore& net = *core;

    net.addWatcher("");
    EXPECT_TRUE(net.watchers().empty());

    EXPECT_EQ(net.peerLeft(""), std::nullopt);
    EXPECT_EQ(kinds()[1], CardSeatKind::remote(""));
    EXPECT_TRUE(net.vacated().empty());
    EXPECT_EQ(changes, 0);
}

TEST_F(CardTableCoreTest, SetSeatNameOnlyInsideTheTable) {
    CardTableCore& net = host();
    net.setSeatName("Ann 2", 1);
    net.setSeatName("Nobody", 5);
    net.setSeatName("Nobody", -1);
    EXPECT_EQ(net.table()->names, (std::vector<std::string>{"Hana", "Ann 2", "Bo", "Cpu 3", "Cpu 4"}));
    EXPECT_EQ(changes, 0);
}

TEST_F(CardTableCoreTest, RemoteSeatNamesFollowWhoPlaysOrLastLeft) {
    CardTableCore& net = host();
    using Names = std::map<std::int64_t, std::string>;

    net.setSeatName("Ann", 2);
    net.peerLeft("pb");  // Ann (in seat 2) leaves
    // The record keeps the name the seat had when "pb" left, the newly set "Ann" and not the "Bo"
    // of the setup.
    EXPECT_EQ(net.remoteSeatNames(), (Names{{1, "Ann"}, {2, "Ann"}}));

    manual.advance(120);
    net.seatGuest(2, "pc");
    net.setSeatName("Bo", 2);
    EXPECT_EQ(net.remoteSeatNames(), (Names{{1, "Ann"}, {2, "Bo"}}));

    // There is one record per seat: this leaving overwrites the one "pb" left behind, so seat 2
    // now answers to "pc".
    net.peerLeft("pc");  // Bo leaves too: the latest leaver is named
    EXPECT_EQ(net.remoteSeatNames(), (Names{{1, "Ann"}, {2, "Bo"}}));
    EXPECT_EQ(net.remoteSeatPeers(), (Names{{1, "pa"}, {2, "pc"}}));

    // A resumed game's record: a computer seat left by Cyd, and one outside the table.
    net.setVacated(4, {"Cyd", 0, ""});
    net.setVacated(7, {"Dee", 0, ""});
    // Unlike remoteSeatPeers, which omits a leaver with an empty peer, the names still list seat
    // 4. Seat 7 lies outside the table and is dropped.
    EXPECT_EQ(net.remoteSeatNames(), (Names{{1, "Ann"}, {2, "Bo"}, {4, "Cyd"}}));
}

TEST_F(CardTableCoreTest, ViewerBannersForAllSomeOrNoSeats) {
    CardTableCore& net = host();
    using Banners = std::map<std::int64_t, BannerInfo>;

    net.setViewerBanner(kGold);
    EXPECT_EQ(net.viewerBanners(), (Banners{{0, kGold}, {1, kGold}, {2, kGold}, {3, kGold}, {4, kGold}}));

    // Seats outside the table are skipped one by one, so the banner still reaches 1 and 3. Leaving
    // the list out, as above, means every seat, computers included.
    net.setViewerBanner(kBad, std::vector<std::int64_t>{1, 3, -1, 5, std::numeric_limits<std::int64_t>::min()});
    EXPECT_EQ(net.viewerBanners(), (Banners{{0, kGold}, {1, kBad}, {2, kGold}, {3, kBad}, {4, kGold}}));

    net.setViewerBanner(std::nullopt, std::vector<std::int64_t>{0, 3});
    EXPECT_EQ(net.viewerBanners(), (Banners{{1, kBad}, {2, kGold}, {4, kGold}}));

    net.setViewerBanner(kBad, std::vector<std::int64_t>{});
    EXPECT_EQ(net.viewerBanners().size(), 3u);  // an empty list is no seat, not every seat

    net.setViewerBanner(std::nullopt);
    EXPECT_TRUE(net.viewerBanners().empty());
    EXPECT_EQ(changes, 0);
}

TEST_F(CardTableCoreTest, DeskRefusesTheHostSeatAndHandsOverComputerSeats) {
    CardTableCore& net = host();
    std::vector<SeatDesk::Request> performed;
    net.desk().perform = [&](const SeatDesk::Request& r) { performed.push_back(r); };
    const NetMessage notAvailable{net::SeatDeclined{std::string(kSeatNotAvailable)}};

    net.desk().request("pw", "Wes", 0);   // the host's seat
    net.desk().request("pw", "Wes", 5);   // past the table
    net.desk().request("pw", "Wes", -2);  // before it
    EXPECT_EQ(messages, (std::vector<Sent>{{"pw", notAvailable}, {"pw", notAvailable}, {"pw", notAvailable}}));
    EXPECT_FALSE(net.desk().hostPrompt());

    // A computer seat needs nobody's consent: the request goes straight to perform, with no
    // question and no reply, so the message count stays at 3.
    net.desk().request("pw", "Wes", 3);
    EXPECT_EQ(performed, (std::vector<SeatDesk::Request>{{"pw", "Wes", 3, SeatHolder::bot()}}));
    EXPECT_EQ(messages.size(), 3u);

    // A guest's seat does need consent, so "pb" is asked and the request stays open with that
    // guest as its holder. Questions and refusals go out through message, which leaves states
    // empty.
    net.desk().request("pw", "Wes", 2);
    EXPECT_EQ(messages.back(), (Sent{"pb", NetMessage{net::SeatAsk{"Wes"}}}));
    EXPECT_EQ(net.desk().open(), (std::vector<SeatDesk::Request>{{"pw", "Wes", 2, SeatHolder::guest("pb")}}));
    EXPECT_TRUE(states.empty());
}

TEST_F(CardTableCoreTest, ShutdownStopsTheClockAndClosesRequests) {
    CardTableCore& net = host();
    int expiries = 0;
    net.remoteClock().start(30, [&] { ++expiries; });
    net.desk().request("pw", "Wes", 1);
    net.desk().request("pv", "Val", 2);
    ASSERT_TRUE(net.remoteClock().isRunning());

    net.shutdown();

    EXPECT_FALSE(net.remoteClock().isRunning());
    EXPECT_TRUE(net.desk().open().empty());
    EXPECT_FALSE(net.desk().hasTimer("pa"));
    EXPECT_FALSE(net.desk().hasTimer("pb"));
    // 120 seconds outlast the clock's 30, so an expiry still pending would be counted. The
    // requesters get no refusal from a shutdown either.
    manual.advance(120);
    EXPECT_EQ(expiries, 0);
    EXPECT_EQ(messages.size(), 2u);  // only the two questions
}

TEST_F(CardTableCoreTest, DestroyedCoreLeavesNoPendingStep) {
    CardTableCore& net = host();
    net.remoteClock().start(30, [] { FAIL() << "the clock outlived its core"; });
    net.desk().request("pw", "Wes", 1);
    // No shutdown() comes first: destroying the core must by itself cancel what waits in the
    // scheduler, which lives on. From here net dangles and must not be used.
    core.reset();
    manual.advance(120);
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace zv
