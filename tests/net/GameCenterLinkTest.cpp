// The online link over a recording match: what reaches the match's send,
// which reports reach the owner, and that reports made on another thread
// arrive on the main thread in order.
#include "net/GameCenterLink.h"

#include "platform/ManualScheduler.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

using zv::NetMessage;
using zv::OnlineConnectionState;
using zv::OnlinePlayer;
namespace net = zv::net;

// Stands in for the platform's match. Sending always succeeds and is only written down, and the
// tests play the platform's part by calling the link's match callbacks themselves.
struct RecordingMatch : zv::OnlineMatch {
    std::vector<OnlinePlayer> listed;
    std::vector<std::pair<std::string, std::string>> sent;  // (to, bytes)
    int disconnects = 0;
    // Held weakly, so the match does not keep the link alive. Each test owns the link that
    // makeLink returns.
    std::weak_ptr<zv::OnlineMatchDelegate> delegate;

    std::vector<OnlinePlayer> players() const override { return listed; }
    bool send(const std::string& bytes, const std::vector<OnlinePlayer>& to, std::string*) override {
        // One entry per recipient, so a message to two players would count as two in `sent`.
        for (const OnlinePlayer& player : to) sent.emplace_back(player.gamePlayerID, bytes);
        return true;
    }
    void disconnect() override { ++disconnects; }
    void setDelegate(std::weak_ptr<zv::OnlineMatchDelegate> d) override { delegate = std::move(d); }
};

const OnlinePlayer ann{"ann@localhost", "ann"};
const OnlinePlayer bo{"bo@localhost", "bo"};
const OnlinePlayer cy{"cy@localhost", "cy"};

// The link's handlers write into one log, in the order they are called. Reports wait until the
// clock's runDue, so a test must call it before looking for them.
struct GameCenterLinkTest : ::testing::Test {
    zv::ManualScheduler clock;
    std::shared_ptr<RecordingMatch> match = std::make_shared<RecordingMatch>();
    std::vector<std::string> log;

    std::shared_ptr<zv::GameCenterLink> makeLink() {
        // cy is left out on purpose, to serve as a stranger or a newcomer.
        match->listed = {ann, bo};
        auto link = zv::GameCenterLink::make(match, clock);
        link->onMessage = [this](const std::string& peer, const NetMessage& m) {
            log.push_back("message " + peer + (m.is<net::Hello>() ? " hello" : " other"));
        };
        link->onPeerConnected = [this](const std::string& peer) { log.push_back("connected " + peer); };
        link->onPeerDisconnected = [this](const std::string& peer) { log.push_back("disconnected " + peer); };
        return link;
    }
    std::string bytesOf(const NetMessage& message) { return *zv::encodeNetMessage(message); }
};

TEST_F(GameCenterLinkTest, SendsOnlyToKnownPlayersAndStillToDisconnectedOnes) {
    auto link = makeLink();
    // Making the link also registers it with the match as its delegate.
    ASSERT_EQ(match->delegate.lock(), link);
    link->send(NetMessage{net::Hello{"x"}}, "bo@localhost");
    link->send(NetMessage{net::Hello{"x"}}, "cy@localhost");  // not in the match
    link->matchPlayerChanged(bo, OnlineConnectionState::disconnected);
    clock.runDue();
    link->send(NetMessage{net::Leave{}}, "bo@localhost");
    // Two of three sends get through: the Hello to bo and the Leave after bo's disconnection. The
    // one to cy is dropped.
    ASSERT_EQ(match->sent.size(), 2u);
    EXPECT_EQ(match->sent[0].first, "bo@localhost");
    EXPECT_EQ(match->sent[1].first, "bo@localhost");
    EXPECT_TRUE(zv::decodeNetMessage(match->sent[1].second)->is<net::Leave>());
    EXPECT_EQ(log, (std::vector<std::string>{"disconnected bo@localhost"}));
}

TEST_F(GameCenterLinkTest, ReportsAreQueuedAndPlayersOnlyGrow) {
    auto link = makeLink();
    // A newcomer's message arrives under its identifier before it is reported connected.
    link->matchReceived(bytesOf(NetMessage{net::Hello{"cy"}}), cy);
    // An unknown state leaves no entry in the log expected below.
    link->matchPlayerChanged(cy, OnlineConnectionState::unknown);
    link->matchPlayerChanged(cy, OnlineConnectionState::connected);
    link->matchPlayerChanged(ann, OnlineConnectionState::disconnected);
    EXPECT_TRUE(log.empty());  // nothing runs before the main thread's queue does
    // The count is not tied to this link, so the test compares it with its earlier value instead
    // of a fixed number.
    const auto before = zv::undecodableMessageCount();
    link->matchReceived("not a message", cy);
    // Undecodable bytes are counted on receipt, before the queue runs, and never reach the message
    // handler.
    EXPECT_EQ(zv::undecodableMessageCount(), before + 1);
    clock.runDue();
    EXPECT_EQ(log, (std::vector<std::string>{"message cy@localhost hello", "connected cy@localhost",
                                             "disconnected ann@localhost"}));
    // ann has disconnected but stays listed, and cy was added: ann, bo and cy make three.
    EXPECT_EQ(link->players().size(), 3u);
    link->send(NetMessage{net::Leave{}}, "cy@localhost");
    EXPECT_EQ(match->sent.size(), 1u);
}

TEST_F(GameCenterLinkTest, FailureReportsEveryKnownPlayerOnceWithOrWithoutProblemHandler) {
    for (const bool withProblem : {false, true}) {
        // Both passes share the fixture's match and log, so the first pass's entries must go.
        log.clear();
        auto link = makeLink();
        if (withProblem) link->onProblem = [this](const std::string& text) { log.push_back("problem " + text); };
        link->matchFailed("stream lost");
        clock.runDue();
        std::vector<std::string> expected{"disconnected ann@localhost", "disconnected bo@localhost"};
        // The problem comes before the disconnections and carries the fixed text, not the "stream
        // lost" passed in.
        if (withProblem) expected.insert(expected.begin(), "problem " + std::string(zv::kOnlineConnectionFailedText));
        EXPECT_EQ(log, expected) << withProblem;
        // The link reports the failure without telling the match to disconnect.
        EXPECT_EQ(match->disconnects, 0);
    }
}

TEST_F(GameCenterLinkTest, AdvertisingLeavesNoTraceAndDisconnectGoesToTheMatchEachTime) {
    auto link = makeLink();
    link->setOpen(true, {{"name", "table"}});
    link->refreshAdvertising();
    link->disconnect();
    link->disconnect();
    clock.runDue();
    // Repeated calls are passed on, not merged into one.
    EXPECT_EQ(match->disconnects, 2);
    EXPECT_EQ(link->players().size(), 2u);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(match->sent.empty());
}

TEST_F(GameCenterLinkTest, ReportsFromThePlatformThreadArriveOnTheMainThreadInOrder) {
    auto link = makeLink();
    std::vector<bool> onMain;
    // Replaces the fixture's handler to note the thread of each call along with the number sent as
    // the name.
    link->onMessage = [&](const std::string&, const NetMessage& m) {
        onMain.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
        log.push_back(std::get<net::Hello>(m.value).name);
    };
    std::thread platform([&] {
        for (int i = 0; i < 20; ++i) link->matchReceived(bytesOf(NetMessage{net::Hello{std::to_string(i)}}), bo);
    });
    // After the join all 20 reports have been made, so an empty log shows that none was delivered
    // on the platform thread.
    platform.join();
    EXPECT_TRUE(log.empty());
    // Delivery may need both Qt's event loop and the scheduler, so each round runs both. The limit
    // of 100 rounds turns a lost report into a failed count instead of an endless wait.
    for (int round = 0; round < 100 && log.size() < 20; ++round) {
        QCoreApplication::processEvents();
        clock.runDue();
    }
    ASSERT_EQ(log.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(log[static_cast<std::size_t>(i)], std::to_string(i));
    EXPECT_EQ(onMain, std::vector<bool>(20, true));
}

}  // namespace
