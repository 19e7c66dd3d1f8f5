// The join model over a browser fed by hand: joining, leaving, and finding a
// lost table again, with its 240 s limit and its 10 s check of a rejoin.
#include "ui/lobby/JoinModel.h"

#include "platform/AppEvents.h"
#include "platform/ManualScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using zv::JoinModel;

struct HandBrowser : zv::DnssdBrowser {
    int starts = 0;
    int stops = 0;
    void start(const std::string&) override { ++starts; }
    void stop() override { ++stops; }
};

struct JoinModelTest : ::testing::Test {
    zv::ManualScheduler clock;
    HandBrowser* dnssd = nullptr;
    std::unique_ptr<JoinModel> model;

    void SetUp() override {
        zv::JoinModelServices services;
        services.scheduler = &clock;
        services.playerName = [] { return std::string("Me"); };
        services.makeBrowser = [this] {
            auto browser = std::make_unique<HandBrowser>();
            dnssd = browser.get();
            return std::make_unique<zv::MultipeerBrowser>(std::move(browser),
                                                          zv::LocalPeer{"Me ~0009", std::string(32, '9')}, clock);
        };
        model = std::make_unique<JoinModel>(false, services);
    }

    // A host announcing its table; nobody listens on its port, so a join
    // never connects.
    void announce(const std::string& id, const std::string& table, const std::string& host,
                  const std::string& game = {}) {
        zv::TxtRecord txt{{"ver", "2"}, {"table", table}, {"host", host}, {"seats", "4"}, {"joined", "1"}};
        if (!game.empty()) txt["game"] = game;
        dnssd->onResolved(zv::DnssdResolved{{1, 0, id}, "127.0.0.1", 9, txt});
        clock.runDue();
    }
};

TEST_F(JoinModelTest, JoinsToPlayOrWatchAndLeaves) {
    model->startBrowsing();
    announce("Ann ~0001", "Friday", "Ann");
    announce("Bo ~0002", "Pairs", "Bo", "bigTwo");
    ASSERT_EQ(model->tableRows().size(), 2);
    EXPECT_EQ(model->tablesOf(QStringLiteral("cardRoom")).size(), 1);
    EXPECT_EQ(model->tablesOf(QStringLiteral("westernHall")).size(), 1);

    EXPECT_FALSE(model->joinTable(QStringLiteral("Nobody ~0000"), false));
    ASSERT_TRUE(model->joinTable(QStringLiteral("Ann ~0001"), false));
    ASSERT_NE(model->lobby(), nullptr);
    EXPECT_EQ(model->lobby()->hostID(), "Ann ~0001");
    EXPECT_EQ(model->lobby()->name(), "Me");
    EXPECT_FALSE(model->browser().searching());
    ASSERT_TRUE(model->joinedTable());

    model->backToTables();
    EXPECT_EQ(model->lobby(), nullptr);
    EXPECT_TRUE(model->browser().searching());
    announce("Bo ~0002", "Pairs", "Bo", "bigTwo");
    ASSERT_TRUE(model->joinTable(QStringLiteral("Bo ~0002"), true));
    ASSERT_NE(model->cardLobby(), nullptr);
    EXPECT_TRUE(model->cardLobby()->spectating());
    // Watching remembers no table, so a lost connection looks for nothing.
    EXPECT_FALSE(model->joinedTable());
    model->startSearch();
    EXPECT_FALSE(model->reconnecting());

    model->leave();
    EXPECT_EQ(model->cardLobby(), nullptr);
    EXPECT_FALSE(model->browser().searching());
    // With browsing stopped there is no link, and nothing changes.
    EXPECT_FALSE(model->joinTable(QStringLiteral("Bo ~0002"), false));
    EXPECT_EQ(model->cardLobby(), nullptr);
}

TEST_F(JoinModelTest, LostTableIsFoundAgainByItsNamesOrItsId) {
    model->startBrowsing();
    announce("Ann ~0001", "Pairs", "Ann", "bigTwo");
    ASSERT_TRUE(model->joinTable(QStringLiteral("Ann ~0001"), false));

    model->startSearch();
    EXPECT_TRUE(model->reconnecting());
    EXPECT_TRUE(model->browser().searching());
    // Same names, another game: not the lost table.
    announce("Ann ~0003", "Pairs", "Ann", "douDizhu");
    EXPECT_TRUE(model->reconnecting());
    // Same names and game under a new peer: joined again.
    announce("Ann ~0002", "Pairs", "Ann", "bigTwo");
    EXPECT_FALSE(model->reconnecting());
    EXPECT_FALSE(model->gaveUp());
    ASSERT_NE(model->cardLobby(), nullptr);
    EXPECT_EQ(model->cardLobby()->hostID(), "Ann ~0002");
    EXPECT_FALSE(model->browser().searching());

    // The new lobby never connects: 10 s later it is left and looked for again.
    clock.advance(9.9);
    EXPECT_FALSE(model->reconnecting());
    clock.advance(0.2);
    EXPECT_TRUE(model->reconnecting());
    // The host came back renamed under the same peer.
    announce("Ann ~0002", "Pairs again", "Ann 2", "bigTwo");
    EXPECT_FALSE(model->reconnecting());
    EXPECT_EQ(model->cardLobby()->hostID(), "Ann ~0002");
    EXPECT_EQ(model->joinedTable()->tableName, "Pairs again");
}

TEST_F(JoinModelTest, SearchGivesUpAfterItsLimitWithoutRearming) {
    model->startBrowsing();
    announce("Ann ~0001", "Friday", "Ann");
    ASSERT_TRUE(model->joinTable(QStringLiteral("Ann ~0001"), false));

    const int startsBefore = dnssd->starts;
    zv::AppEvents::shared().postAppBecameActive();
    clock.runDue();
    EXPECT_EQ(dnssd->starts, startsBefore);  // not searching: nothing restarts

    model->startSearch();
    clock.advance(100);
    model->startSearch();  // already searching: the limit stays where it was
    model->leave();        // leaving keeps the search going
    EXPECT_TRUE(model->reconnecting());
    const int startsSearching = dnssd->starts;
    zv::AppEvents::shared().postAppBecameActive();
    clock.runDue();
    EXPECT_EQ(dnssd->starts, startsSearching + 1);

    clock.advance(139.9);
    EXPECT_TRUE(model->reconnecting());
    clock.advance(0.2);
    EXPECT_FALSE(model->reconnecting());
    EXPECT_TRUE(model->gaveUp());
    EXPECT_FALSE(model->browser().searching());
    // A table showing up after giving up is not joined.
    model->startBrowsing();
    announce("Ann ~0001", "Friday", "Ann");
    EXPECT_EQ(model->lobby(), nullptr);
}

}  // namespace
