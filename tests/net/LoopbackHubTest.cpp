/*
 * Runs a LoopbackHub under a ManualScheduler, so the test decides when anything is delivered.
 * Sends and disconnects on an end queue jobs, and the recording callbacks hear of them when
 * runDue() runs those jobs; checks made before that call therefore see nothing. The fixture gives
 * its tests one host, two guests and a record of what each end heard. The cases cover routing by
 * id, dropped messages, who is told of a departure, and how long ends, jobs and the hub live.
 */
#include "net/LoopbackHub.h"

#include "platform/ManualScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using zv::LoopbackHub;
using zv::NetMessage;
namespace net = zv::net;

// What one end heard, in order.
struct Heard {
    std::vector<std::pair<std::string, NetMessage>> messages;
    std::vector<std::string> departures;
};

// Members initialise in declaration order, which matters here: the hub is made from the scheduler,
// and the three ends from the hub. gtest builds a new fixture for each test, so ids and records
// never carry over.
struct LoopbackHubTest : ::testing::Test {
    zv::ManualScheduler scheduler;
    std::shared_ptr<LoopbackHub> hub = LoopbackHub::make(scheduler);
    std::shared_ptr<LoopbackHub::Link> host = hub->addHost("host");
    std::shared_ptr<LoopbackHub::Link> ann = hub->addGuest("ann");
    std::shared_ptr<LoopbackHub::Link> bea = hub->addGuest("bea");
    Heard hostHeard, annHeard, beaHeard;

    void SetUp() override {
        // Adding an end returns null when the hub refuses it. A fatal failure here leaves SetUp
        // and keeps the test body from running, so no null end is dereferenced.
        ASSERT_TRUE(host && ann && bea);
        listen(*host, hostHeard);
        listen(*ann, annHeard);
        listen(*bea, beaHeard);
    }
    // The callbacks keep a reference to the record, not a copy, so it must still exist whenever a
    // job can run.
    static void listen(LoopbackHub::Link& link, Heard& heard) {
        link.onMessage = [&heard](const std::string& peer, const NetMessage& message) {
            heard.messages.emplace_back(peer, message);
        };
        link.onPeerDisconnected = [&heard](const std::string& peer) { heard.departures.push_back(peer); };
    }
    bool nothingHeard() const {
        for (const Heard* h : {&hostHeard, &annHeard, &beaHeard})
            if (!h->messages.empty() || !h->departures.empty()) return false;
        return true;
    }
};

using Messages = std::vector<std::pair<std::string, NetMessage>>;
using Ids = std::vector<std::string>;

TEST_F(LoopbackHubTest, MessagesArriveOnTheMainThreadInOrderEachInItsOwnJob) {
    std::vector<std::size_t> stillQueued;  // jobs waiting while each message is handled
    host->onMessage = [&](const std::string& peer, const NetMessage& message) {
        // Replacing the callback also replaces the recording from SetUp, so this one has to record
        // the message itself.
        hostHeard.messages.emplace_back(peer, message);
        stillQueued.push_back(scheduler.pendingCount());
    };
    ann->send({net::Version{2}}, "host");
    ann->send({net::Hello{"Ann"}}, "host");
    EXPECT_EQ(scheduler.pendingCount(), 2u);
    EXPECT_TRUE(nothingHeard());  // nothing before the scheduler runs its jobs

    scheduler.runDue();
    EXPECT_EQ(hostHeard.messages, (Messages{{"ann", {net::Version{2}}}, {"ann", {net::Hello{"Ann"}}}}));
    // Two jobs are queued: one still waits while the first message is handled, none during the
    // second. Delivering both from a single job would give 0 and 0.
    EXPECT_EQ(stillQueued, (std::vector<std::size_t>{1, 0}));
    EXPECT_TRUE(annHeard.messages.empty());
    EXPECT_TRUE(beaHeard.messages.empty());
}

TEST_F(LoopbackHubTest, TheHostReachesEachGuestByItsId) {
    host->send({net::SeatAsk{"Bea"}}, "ann");
    host->send({net::HostClosed{"The host closed the table."}}, "bea");
    scheduler.runDue();
    // The peer passed to the callback is the sender's id, so both guests see "host".
    EXPECT_EQ(annHeard.messages, (Messages{{"host", {net::SeatAsk{"Bea"}}}}));
    EXPECT_EQ(beaHeard.messages, (Messages{{"host", {net::HostClosed{"The host closed the table."}}}}));
    EXPECT_TRUE(hostHeard.messages.empty());
}

TEST_F(LoopbackHubTest, MessagesThatCannotArriveAreDroppedSilently) {
    // The counter is a free function, not part of the hub, so other tests may have raised it
    // already; only the difference from this value means anything.
    const std::int64_t undecodable = zv::undecodableMessageCount();
    ann->send({net::Leave{}}, "nobody");              // no such end
    ann->send({net::Hello{"Ann\xff"}}, "host");        // cannot be encoded: not counted
    bea->send({net::Leave{}}, "host");                 // in flight when bea's target...
    host->send({net::Started{}}, "bea");               // ...or bea itself disconnects
    // Both messages are still queued here. What decides delivery is whether the receiver is alive
    // when the job runs; the sender may have gone.
    bea->disconnect();
    scheduler.runDue();
    EXPECT_TRUE(annHeard.messages.empty());
    EXPECT_TRUE(beaHeard.messages.empty());
    // The message bea sent before leaving still arrives; the one to bea does not.
    EXPECT_EQ(hostHeard.messages, (Messages{{"bea", {net::Leave{}}}}));
    EXPECT_EQ(zv::undecodableMessageCount(), undecodable);

    // A disconnected end sends nothing.
    bea->send({net::Leave{}}, "host");
    bea->sendRaw("garbage", "host");
    scheduler.runDue();
    EXPECT_EQ(hostHeard.messages.size(), 1u);
    // A live end's undecodable bytes do raise the count, as RawBytesGoThroughTheDecoder shows. No
    // change here means the disconnected end dropped them before decoding.
    EXPECT_EQ(zv::undecodableMessageCount(), undecodable);
}

TEST_F(LoopbackHubTest, TheCallbackIsReadWhenTheJobRunsAndNothingIsReplayed) {
    host->onMessage = nullptr;
    ann->send({net::Version{2}}, "host");
    scheduler.runDue();  // lost: nobody listens
    listen(*host, hostHeard);
    // A second run would expose a message held back for a late listener.
    scheduler.runDue();
    EXPECT_TRUE(hostHeard.messages.empty());

    // Installed after the send but before its job: delivered.
    host->onMessage = nullptr;
    ann->send({net::Hello{"Ann"}}, "host");
    listen(*host, hostHeard);
    scheduler.runDue();
    EXPECT_EQ(hostHeard.messages, (Messages{{"ann", {net::Hello{"Ann"}}}}));
}

TEST_F(LoopbackHubTest, AGuestLeavingIsToldToTheHostOnly) {
    ann->disconnect();
    EXPECT_FALSE(ann->alive());
    // The id is released within disconnect() itself; only the news to the host waits for a job.
    EXPECT_EQ(hub->link("ann"), nullptr);
    EXPECT_TRUE(hostHeard.departures.empty());  // told in a main-thread job
    ann->disconnect();                           // a second call does nothing
    scheduler.runDue();
    // One entry, although disconnect() was called twice.
    EXPECT_EQ(hostHeard.departures, Ids{"ann"});
    EXPECT_TRUE(annHeard.departures.empty());
    EXPECT_TRUE(beaHeard.departures.empty());
    EXPECT_EQ(hub->liveCount(), 2u);
}

TEST_F(LoopbackHubTest, TheHostLeavingIsToldToEveryRemainingEnd) {
    // The order matters: bea leaves while the host is alive, but the job with that news runs after
    // the host has gone, so it reaches nobody.
    bea->disconnect();
    host->disconnect();
    host->disconnect();
    scheduler.runDue();
    EXPECT_EQ(annHeard.departures, Ids{"host"});
    EXPECT_TRUE(beaHeard.departures.empty());   // had left already
    EXPECT_TRUE(hostHeard.departures.empty());  // bea's departure came after the host had gone
    // Three ends less bea and the host leaves ann.
    EXPECT_EQ(hub->liveCount(), 1u);
}

TEST(LoopbackHubNoHost, NobodyIsToldWithoutAHostEnd) {
    zv::ManualScheduler scheduler;
    auto hub = LoopbackHub::make(scheduler);
    auto ann = hub->addGuest("ann");
    auto bea = hub->addGuest("bea");
    int told = 0;
    // Only bea listens, and bea is a guest: without a host there is no end that a guest's
    // departure is reported to.
    bea->onPeerDisconnected = [&told](const std::string&) { ++told; };
    ann->disconnect();
    scheduler.runDue();
    EXPECT_EQ(told, 0);
    EXPECT_EQ(hub->hostLink(), nullptr);
}

TEST_F(LoopbackHubTest, IdsAreUniqueAmongLiveEndsAndThereIsOneHost) {
    EXPECT_EQ(hub->addGuest("ann"), nullptr);
    EXPECT_EQ(hub->addHost("ann"), nullptr);
    // The id "host2" is free, so this refusal can only come from the rule of one host. The call
    // above breaks both rules at once.
    EXPECT_EQ(hub->addHost("host2"), nullptr);
    EXPECT_EQ(hub->hostLink(), host);
    EXPECT_EQ(hub->link("bea"), bea);
    // Refused additions leave the count at the fixture's three.
    EXPECT_EQ(hub->liveCount(), 3u);

    ann->disconnect();
    // The id can be taken again right after the disconnect, with no job run in between.
    const auto again = hub->addGuest("ann");
    ASSERT_NE(again, nullptr);
    // The fixture still holds the old end, so the two objects cannot share an address and the
    // comparison is meaningful.
    EXPECT_NE(again, ann);
    EXPECT_TRUE(again->alive());
}

TEST_F(LoopbackHubTest, PendingJobsKeepTheirEndAliveAndOutliveTheHub) {
    // The hub holds no reference to a departed end: only the job does.
    std::weak_ptr<LoopbackHub::Link> weakAnn = ann;
    ann->send({net::Leave{}}, "host");
    ann->disconnect();
    // This was the last reference outside the queue; weakAnn does not keep the end alive.
    ann.reset();
    EXPECT_FALSE(weakAnn.expired());
    scheduler.runDue();
    // Once run, the jobs are gone, and the last reference to the end goes with them.
    EXPECT_TRUE(weakAnn.expired());
    EXPECT_EQ(hostHeard.messages, (Messages{{"ann", {net::Leave{}}}}));
    EXPECT_EQ(hostHeard.departures, Ids{"ann"});

    // With the hub gone, jobs already queued deliver nothing.
    bea->send({net::Leave{}}, "host");
    // This drops the fixture's reference only. If an end or a queued job also owned the hub, bea's
    // message would arrive and the size below would be 2.
    hub.reset();
    scheduler.runDue();
    EXPECT_EQ(hostHeard.messages.size(), 1u);
    bea->disconnect();  // no hub: nothing to leave, nobody to tell
    scheduler.runDue();
    EXPECT_EQ(hostHeard.departures, Ids{"ann"});
}

TEST_F(LoopbackHubTest, RawBytesGoThroughTheDecoder) {
    const std::int64_t before = zv::undecodableMessageCount();
    // An unknown key such as "note" is ignored, while a string where a boolean belongs makes the
    // whole message undecodable.
    ann->sendRaw(R"({"seatReply":{"accept":true},"note":"hi"})", "host");
    ann->sendRaw(R"({"seatReply":{"accept":"yes"}})", "host");
    // Checked before runDue(): decoding happens during sendRaw(), and only what decodes is
    // delivered.
    EXPECT_EQ(zv::undecodableMessageCount(), before + 1);
    scheduler.runDue();
    EXPECT_EQ(hostHeard.messages, (Messages{{"ann", {net::SeatReply{true}}}}));
}

}  // namespace
