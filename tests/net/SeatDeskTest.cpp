/*
 * Checks how a desk settles a peer's request for a seat that someone else holds: it hands the seat
 * over at once, asks the holder, or refuses. The fixture connects the desk's callbacks to a table
 * of seat holders and to lists that record messages, hand-overs and prompt changes. Time moves
 * only when a test advances the manual scheduler, so the 25-second deadline can be checked on both
 * sides. Several later tests call the desk again, or destroy it, from inside its own callbacks.
 */
#include "net/SeatDesk.h"

#include "platform/ManualScheduler.h"
#include "SentMessage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zv {
namespace {

using testing::Sent;

// The peer is the one who gets the refusal, which is the asker.
Sent declined(std::string_view reason, std::string peer) {
    return {std::move(peer), NetMessage{net::SeatDeclined{std::string(reason)}}};
}

// The name is the asker's, while the peer is the holder who gets the question: asked("Ann", "bo")
// means that bo is asked about Ann.
Sent asked(std::string name, std::string peer) { return {std::move(peer), NetMessage{net::SeatAsk{std::move(name)}}}; }

using Request = SeatDesk::Request;

class SeatDeskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shared scheduler points into this fixture, so TearDown has to clear it before the
        // fixture is gone.
        Scheduler::setShared(&manual);
        desk = std::make_unique<SeatDesk>(manual);
        // Seat 0: the host, 1: a computer, 2: guest "bo", 3: guest "cy", 4: nobody.
        holders = {{0, SeatHolder::host()},
                   {1, SeatHolder::bot()},
                   {2, SeatHolder::guest("bo")},
                   {3, SeatHolder::guest("cy")},
                   {4, SeatHolder::none()}};
        // Seats missing from the table count as held by nobody, so numbers such as 99 or -1 need
        // no entries. The table is read at each call, not copied into the desk.
        desk->holderOf = [this](std::int64_t seat) {
            const auto it = holders.find(seat);
            return it == holders.end() ? SeatHolder::none() : it->second;
        };
        // The callback gets the message first, while Sent has the peer first.
        desk->send = [this](const NetMessage& message, const std::string& peer) { sent.push_back({peer, message}); };
        desk->perform = [this](const Request& request) { performed.push_back(request); };
        desk->onHostPromptChange = [this] { ++promptChanges; };
    }
    void TearDown() override {
        // The desk goes first, while the scheduler it was built on is still in place.
        desk.reset();
        Scheduler::setShared(nullptr);
    }

    // Declared before the desk, because members are destroyed in reverse order and the desk must
    // not outlive its scheduler.
    ManualScheduler manual;
    std::unique_ptr<SeatDesk> desk;
    std::map<std::int64_t, SeatHolder> holders;
    std::vector<Sent> sent;
    std::vector<Request> performed;
    int promptChanges = 0;
};

// A computer has nobody to ask, so the hand-over happens inside request() and leaves no open entry
// behind.
TEST_F(SeatDeskTest, ComputerSeatIsHandedOverAtOnceWithoutMessageOrTimer) {
    desk->request("ann", "Ann", 1);

    EXPECT_EQ(performed, (std::vector<Request>{{"ann", "Ann", 1, SeatHolder::bot()}}));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(desk->open().empty());
    EXPECT_LT(manual.nextDueIn(), 0);  // no timer of any key
}

TEST_F(SeatDeskTest, SeatsThatCannotBeHandedOverAreRefusedOrIgnored) {
    struct Case {
        const char* what;
        std::string requester;
        std::int64_t seat;
        bool withoutHolderLookup;
        std::vector<Sent> expected;
    };
    // Two outcomes are kept apart: a seat that cannot be given brings a refusal, while asking for
    // one's own seat or without a peer id brings silence.
    const std::vector<Case> cases = {
        {"holder none", "ann", 4, false, {declined(kSeatNotAvailable, "ann")}},
        {"unknown seat", "ann", 99, false, {declined(kSeatNotAvailable, "ann")}},
        {"negative seat", "ann", -1, false, {declined(kSeatNotAvailable, "ann")}},
        {"no holder lookup installed", "ann", 2, true, {declined(kSeatNotAvailable, "ann")}},
        {"own seat", "bo", 2, false, {}},
        // Nobody to seat and nobody to answer.
        {"empty requester for a computer's seat", "", 1, false, {}},
        {"empty requester for a guest's seat", "", 2, false, {}},
        {"empty requester for the host's seat", "", 0, false, {}},
        {"empty requester for nobody's seat", "", 4, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a desk of its own, so nothing carries over and the holder lookup can be
        // left out for one of them.
        SeatDesk fresh(manual);
        std::vector<Sent> got;
        if (!c.withoutHolderLookup) fresh.holderOf = desk->holderOf;
        fresh.send = [&](const NetMessage& m, const std::string& p) { got.push_back({p, m}); };
        fresh.perform = [&](const Request& r) { performed.push_back(r); };

        fresh.request(c.requester, "Name", c.seat);

        EXPECT_EQ(got, c.expected);
        EXPECT_TRUE(fresh.open().empty());
        EXPECT_TRUE(performed.empty());
        EXPECT_LT(manual.nextDueIn(), 0);
    }
}

TEST_F(SeatDeskTest, GuestHolderIsAskedAndAcceptingHandsTheSeatOver) {
    desk->request("ann", "Ann", 2);

    // The request carries the holder as well as the seat, so the later hand-over knows whom it
    // replaces.
    const Request expected{"ann", "Ann", 2, SeatHolder::guest("bo")};
    EXPECT_EQ(sent, (std::vector<Sent>{asked("Ann", "bo")}));
    EXPECT_EQ(desk->open(), (std::vector<Request>{expected}));
    EXPECT_TRUE(desk->hasTimer("bo"));
    EXPECT_FALSE(desk->hostPrompt());

    // The answer names the holder, not the asker or the seat. That is enough because a holder has
    // at most one open question.
    desk->holderAnswered("bo", true);

    EXPECT_EQ(performed, (std::vector<Request>{expected}));
    EXPECT_TRUE(desk->open().empty());
    EXPECT_FALSE(desk->hasTimer("bo"));
    EXPECT_EQ(sent.size(), 1u);  // nobody is told anything more
    // Goes well past the 25 seconds: a timer still running after the answer would send a refusal
    // here.
    manual.advance(60);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SeatDeskTest, DeclineByGuestOrHostUsesTheSameWords) {
    struct Case {
        const char* what;
        std::int64_t seat;
        bool hostAnswers;
    };
    for (const Case& c : {Case{"guest declines", 2, false}, Case{"host declines", 0, true}}) {
        SCOPED_TRACE(c.what);
        // Both cases use the same desk, so the messages of the first must not stand in for those
        // of the second.
        sent.clear();
        desk->request("ann", "Ann", c.seat);
        if (c.hostAnswers)
            desk->hostAnswered(false);
        else
            desk->holderAnswered("bo", false);

        // back() on an empty vector is undefined, so the test stops here if nothing was sent. Only
        // the last message is compared, because a guest is sent a question first and the host is
        // not.
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), declined(kSeatKept, "ann"));
        EXPECT_TRUE(performed.empty());
        EXPECT_TRUE(desk->open().empty());
        EXPECT_FALSE(desk->hostPrompt());
        EXPECT_LT(manual.nextDueIn(), 0);
    }
}

// A second request for a busy holder is refused at once instead of queued, and it must not restart
// the first one's timer.
TEST_F(SeatDeskTest, SecondAskerForTheSameHolderIsTurnedAwayAndTheFirstStillWaits) {
    desk->request("ann", "Ann", 2);
    manual.advance(10);
    desk->request("dee", "Dee", 2);

    EXPECT_EQ(sent, (std::vector<Sent>{asked("Ann", "bo"), declined(kSeatHolderBusy, "dee")}));
    EXPECT_EQ(desk->open(), (std::vector<Request>{{"ann", "Ann", 2, SeatHolder::guest("bo")}}));

    // The first request keeps its own deadline: 25 s after it was made.
    manual.advance(14.9);
    EXPECT_EQ(desk->open().size(), 1u);
    manual.advance(0.1);
    EXPECT_EQ(sent.back(), declined(kSeatNoAnswer, "ann"));
    EXPECT_TRUE(desk->open().empty());
}

// The limit of one open question applies to the holder, not the asker. Timers are kept under the
// holder's id, so the two requests run out separately.
TEST_F(SeatDeskTest, OneAskerTwoHoldersEachWithItsOwnTimer) {
    desk->request("ann", "Ann", 2);
    manual.advance(10);
    desk->request("ann", "Ann", 3);

    EXPECT_EQ(sent, (std::vector<Sent>{asked("Ann", "bo"), asked("Ann", "cy")}));
    EXPECT_TRUE(desk->hasTimer("bo"));
    EXPECT_TRUE(desk->hasTimer("cy"));

    manual.advance(15);  // bo's 25 s are over, cy's are not
    EXPECT_EQ(sent.back(), declined(kSeatNoAnswer, "ann"));
    EXPECT_FALSE(desk->hasTimer("bo"));
    EXPECT_TRUE(desk->hasTimer("cy"));
    EXPECT_EQ(desk->open(), (std::vector<Request>{{"ann", "Ann", 3, SeatHolder::guest("cy")}}));

    desk->holderAnswered("cy", true);
    EXPECT_EQ(performed, (std::vector<Request>{{"ann", "Ann", 3, SeatHolder::guest("cy")}}));
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(SeatDeskTest, AnswerAfterTwentyFiveSecondsChangesNothing) {
    desk->request("ann", "Ann", 2);
    // Stops a tenth of a second before the deadline, so that the next step lands exactly on 25.
    manual.advance(24.9);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(desk->hasTimer("bo"));

    manual.advance(0.1);
    EXPECT_EQ(sent, (std::vector<Sent>{asked("Ann", "bo"), declined(kSeatNoAnswer, "ann")}));
    EXPECT_TRUE(desk->open().empty());
    EXPECT_FALSE(desk->hasTimer("bo"));

    // The request is gone once it has run out, so neither a late yes nor a late no finds anything
    // to act on.
    desk->holderAnswered("bo", true);
    desk->holderAnswered("bo", false);
    EXPECT_TRUE(performed.empty());
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(SeatDeskTest, ReplyFromAGuestWhoWasNotAskedIsIgnored) {
    desk->request("ann", "Ann", 2);
    // Three wrong sources in turn: a guest who was not asked, the asker herself, and the host
    // while no host prompt is open.
    desk->holderAnswered("cy", true);
    desk->holderAnswered("ann", true);
    desk->hostAnswered(true);

    EXPECT_TRUE(performed.empty());
    EXPECT_EQ(desk->open().size(), 1u);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SeatDeskTest, PeerLeavingClosesItsRequestsSilently) {
    struct Case {
        const char* what;
        std::string leaver;
        std::vector<Request> remaining;
    };
    const Request annAsksBo{"ann", "Ann", 2, SeatHolder::guest("bo")};
    const Request boAsksCy{"bo", "Bo", 3, SeatHolder::guest("cy")};
    const Request annAsksHost{"ann", "Ann", 0, SeatHolder::host()};
    // Three requests are open in each case, and bo is both asker and holder. When bo leaves, the
    // request he made and the one waiting for him must both go.
    const std::vector<Case> cases = {
        {"asker leaves", "ann", {boAsksCy}},
        {"holder leaves", "cy", {annAsksBo, annAsksHost}},
        {"asker of one and holder of another leaves", "bo", {annAsksHost}},
        {"stranger leaves", "zed", {annAsksBo, boAsksCy, annAsksHost}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called by hand to give each case a new desk. The matching TearDown ends the loop body;
        // the framework's own call afterwards finds no desk, which does no harm.
        SetUp();
        desk->request("ann", "Ann", 2);
        desk->request("bo", "Bo", 3);
        desk->request("ann", "Ann", 0);
        const auto sentBefore = sent;
        const int promptChangesBefore = promptChanges;
        const bool hostRequestStays = std::any_of(c.remaining.begin(), c.remaining.end(), [](const Request& r) {
            return r.holder.kind == SeatHolder::Kind::host;
        });

        desk->dropPeer(c.leaver);

        EXPECT_EQ(desk->open(), c.remaining);
        EXPECT_EQ(sent, sentBefore);
        for (const char* key : {"bo", "cy", "host"}) {
            const bool open = std::any_of(c.remaining.begin(), c.remaining.end(), [&](const Request& r) {
                // Host requests are filed under "host" and others under the holder's id. One
                // branch is a std::string, so the comparison with the key is by content.
                return (r.holder.kind == SeatHolder::Kind::host ? "host" : r.holder.peer) == key;
            });
            EXPECT_EQ(desk->hasTimer(key), open) << key;
        }
        EXPECT_EQ(desk->hostPrompt().has_value(), hostRequestStays);
        // The prompt changes once more only if the host's request was among those closed.
        EXPECT_EQ(promptChanges, promptChangesBefore + (hostRequestStays ? 0 : 1));

        // Only the requests still open run out; the closed ones stay silent.
        manual.advance(30);
        auto expected = sentBefore;
        // The requests were made at the same moment and run out together, so the refusals are
        // expected in the order of asking.
        for (const Request& r : c.remaining) expected.push_back(declined(kSeatNoAnswer, r.requester));
        EXPECT_EQ(sent, expected);
        EXPECT_TRUE(performed.empty());

        TearDown();
        // SetUp renews the desk and the holders but not these records, so they are emptied here.
        sent.clear();
        promptChanges = 0;
    }
}

TEST_F(SeatDeskTest, AskerLeavingWhileHolderIsAskedMakesTheLaterAnswerIgnored) {
    desk->request("ann", "Ann", 2);
    desk->dropPeer("ann");
    desk->holderAnswered("bo", true);
    manual.advance(30);

    EXPECT_TRUE(performed.empty());
    EXPECT_EQ(sent, (std::vector<Sent>{asked("Ann", "bo")}));
}

// A request for the host's seat is shown through the prompt instead of a message. Setting the
// prompt and clearing it each count as one change, whether the cause is an answer, a time-out or a
// direct write.
TEST_F(SeatDeskTest, HostPromptIsSetAndClearedWithEveryChangeReported) {
    desk->request("ann", "Ann", 0);
    const Request expected{"ann", "Ann", 0, SeatHolder::host()};

    EXPECT_EQ(desk->hostPrompt(), expected);
    EXPECT_EQ(promptChanges, 1);
    EXPECT_TRUE(desk->hasTimer("host"));
    EXPECT_TRUE(sent.empty());  // the host's own user is not messaged

    desk->hostAnswered(true);
    EXPECT_FALSE(desk->hostPrompt());
    EXPECT_EQ(promptChanges, 2);
    EXPECT_EQ(performed, (std::vector<Request>{expected}));
    EXPECT_FALSE(desk->hasTimer("host"));
    EXPECT_TRUE(sent.empty());

    // A host request that runs out clears the prompt too.
    desk->request("dee", "Dee", 0);
    EXPECT_EQ(promptChanges, 3);
    manual.advance(kSeatAnswerSeconds);
    EXPECT_FALSE(desk->hostPrompt());
    EXPECT_EQ(promptChanges, 4);
    EXPECT_EQ(sent, (std::vector<Sent>{declined(kSeatNoAnswer, "dee")}));

    // Writing the prompt from outside reports as well.
    desk->setHostPrompt(expected);
    EXPECT_EQ(promptChanges, 5);
    desk->setHostPrompt(std::nullopt);
    EXPECT_EQ(promptChanges, 6);
}

TEST_F(SeatDeskTest, CloseForgetsWithoutTellingAnybody) {
    desk->request("ann", "Ann", 0);
    desk->request("ann", "Ann", 2);
    const auto sentBefore = sent;

    // Requests are kept in the order they were made, so the front one is the host's. Closing it
    // must leave bo's timer running.
    desk->close(desk->open().front());
    EXPECT_FALSE(desk->hostPrompt());
    EXPECT_EQ(promptChanges, 2);
    EXPECT_FALSE(desk->hasTimer("host"));
    EXPECT_TRUE(desk->hasTimer("bo"));

    desk->close(desk->open().front());
    EXPECT_TRUE(desk->open().empty());
    EXPECT_FALSE(desk->hasTimer("bo"));
    manual.advance(30);
    EXPECT_EQ(sent, sentBefore);
    EXPECT_TRUE(performed.empty());
}

// Both requests wait for bo and share his timer key. Stopping the timer by key alone would leave
// Dee's request open with no deadline.
TEST_F(SeatDeskTest, ClosingAStaleRequestKeepsTheNewerRequestsTimer) {
    desk->request("ann", "Ann", 2);
    // A copy, because the desk drops its own entry when the time runs out.
    const Request stale = desk->open().front();
    manual.advance(kSeatAnswerSeconds);  // ran out
    desk->request("dee", "Dee", 2);

    desk->close(stale);

    EXPECT_EQ(desk->open().size(), 1u);
    EXPECT_TRUE(desk->hasTimer("bo"));
    manual.advance(kSeatAnswerSeconds);
    EXPECT_EQ(sent.back(), declined(kSeatNoAnswer, "dee"));
}

TEST_F(SeatDeskTest, PerformMayAskAgain) {
    // The hand-over callback calls request() before the outer request() has returned, so the desk
    // must not change or clear its state after performing.
    desk->perform = [this](const Request& request) {
        performed.push_back(request);
        if (request.seat == 1) desk->request(request.requester, request.requesterName, 2);
    };

    desk->request("ann", "Ann", 1);

    EXPECT_EQ(performed.size(), 1u);
    EXPECT_EQ(sent, (std::vector<Sent>{asked("Ann", "bo")}));
    EXPECT_EQ(desk->open(), (std::vector<Request>{{"ann", "Ann", 2, SeatHolder::guest("bo")}}));
    EXPECT_TRUE(desk->hasTimer("bo"));
}

TEST_F(SeatDeskTest, AcceptedHandOverMayAskTheSameHolderAgain) {
    desk->perform = [this](const Request& request) {
        performed.push_back(request);
        // Asks again only on the first hand-over. The old request and its timer must be gone
        // before perform runs; otherwise Dee would be turned away as second asker, or her new
        // timer would be stopped.
        if (performed.size() == 1) desk->request("dee", "Dee", 2);
    };
    desk->request("ann", "Ann", 2);
    manual.advance(20);
    desk->holderAnswered("bo", true);

    // The new request has its own full 25 s.
    EXPECT_EQ(desk->open(), (std::vector<Request>{{"dee", "Dee", 2, SeatHolder::guest("bo")}}));
    EXPECT_TRUE(desk->hasTimer("bo"));
    manual.advance(24.9);
    EXPECT_EQ(desk->open().size(), 1u);
    manual.advance(0.1);
    EXPECT_EQ(sent.back(), declined(kSeatNoAnswer, "dee"));
}

TEST_F(SeatDeskTest, HolderAnsweringWhileBeingAskedFindsTheWholeRequest) {
    // A loopback holder that answers inside the send of its question.
    desk->send = [this](const NetMessage& message, const std::string& peer) {
        sent.push_back({peer, message});
        // The answer arrives before request() has returned. The entry must therefore exist before
        // the question is sent, and no timer may be left behind afterwards.
        if (message.is<net::SeatAsk>()) desk->holderAnswered(peer, true);
    };
    desk->request("ann", "Ann", 2);

    EXPECT_EQ(performed, (std::vector<Request>{{"ann", "Ann", 2, SeatHolder::guest("bo")}}));
    EXPECT_TRUE(desk->open().empty());
    EXPECT_FALSE(desk->hasTimer("bo"));
    manual.advance(60);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SeatDeskTest, AskerMayAskAgainFromTheTimeOutMessage) {
    desk->send = [this](const NetMessage& message, const std::string& peer) {
        sent.push_back({peer, message});
        const auto* refusal = message.as<net::SeatDeclined>();
        // The size check ends the chain. After the first time-out two messages are recorded and
        // the asker tries again; after the second there are four, and she stops.
        if (refusal && refusal->reason == kSeatNoAnswer && sent.size() < 4) desk->request(peer, "Ann", 2);
    };
    desk->request("ann", "Ann", 2);
    manual.advance(kSeatAnswerSeconds);

    // The expiring task replaced itself from inside its own callback.
    EXPECT_EQ(sent, (std::vector<Sent>{asked("Ann", "bo"), declined(kSeatNoAnswer, "ann"), asked("Ann", "bo")}));
    EXPECT_TRUE(desk->hasTimer("bo"));
    manual.advance(kSeatAnswerSeconds);
    EXPECT_EQ(sent.size(), 4u);  // the second time-out asks no more
    EXPECT_EQ(sent.back(), declined(kSeatNoAnswer, "ann"));
    EXPECT_FALSE(desk->hasTimer("bo"));
}

// Pending timers must end with the desk, or they would call into a destroyed object. Only bo's
// question is recorded, because the host is asked through the prompt.
TEST_F(SeatDeskTest, DestroyedDeskRunsNoExpiry) {
    desk->request("ann", "Ann", 2);
    desk->request("dee", "Dee", 0);
    desk.reset();
    manual.advance(60);
    EXPECT_EQ(sent, (std::vector<Sent>{asked("Ann", "bo")}));
}

TEST_F(SeatDeskTest, DeskMayBeDestroyedByItsOwnRefusal) {
    desk->request("ann", "Ann", 2);
    desk->request("dee", "Dee", 3);
    // Installed after both questions have gone out, so it first runs when a request expires. The
    // message is recorded before the reset, which destroys the desk in the middle of its own send;
    // the desk must not touch its members after that call.
    desk->send = [this](const NetMessage& message, const std::string& peer) {
        sent.push_back({peer, message});
        desk.reset();
    };
    manual.advance(kSeatAnswerSeconds);
    // The first expiry ended the desk; the second never ran.
    EXPECT_EQ(sent.back(), declined(kSeatNoAnswer, "ann"));
    // Two questions and one refusal. Both requests were due at the same moment, so a second expiry
    // would have made it four.
    EXPECT_EQ(sent.size(), 3u);
}

}  // namespace
}  // namespace zv
