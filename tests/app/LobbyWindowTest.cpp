// Nearby play in two application windows of one process: one hosts a Big
// Two (or Shengji) table over a real nearby link on the loopback interface,
// the other finds it in the Card Room's tables-nearby section, joins, and
// follows the host into the game; the host's leaving ends the table on the
// guest's side.
#include "app/AppInfo.h"
#include "app/Application.h"
#include "app/RootView.h"
#include "net/CardGuestLobby.h"
#include "net/CardTableHost.h"
#include "holdem/session/TableHost.h"
#include "net/NearbyLinks.h"
#include "platform/ManualScheduler.h"
#include "platform/Updater.h"
#include "records/SavedCardGames.h"
#include "stores/SettingsStore.h"
#include "ui/lobby/JoinModel.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using namespace zv;

// Searches depth first through the visual children and returns the first visible item of that
// name. A hidden item of the same name is passed over, though its children are still searched, so
// a null result means "not shown" as well as "not there". A null root gives null, which lets
// lookups be nested.
QQuickItem* lobbyItemNamed(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name && root->isVisible()) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = lobbyItemNamed(child, name)) return found;
    return nullptr;
}

// Keeps the latest record in shared memory in place of announcing it on the network. The test
// holds the same pointer, so it can read the record after the advertiser has been handed to the
// link. Withdrawing leaves the last record readable.
struct PublishedTable : DnssdAdvertiser {
    std::shared_ptr<TxtRecord> txt = std::make_shared<TxtRecord>();
    void publish(const std::string&, const std::string&, std::uint16_t, const TxtRecord& record) override {
        *txt = record;
    }
    void withdraw() override {}
};

// Finds nothing by itself. A test calls onResolved with the host's record when the table is to be
// found, so discovery happens at a chosen moment while the connection that follows uses a real
// port.
struct HandBrowser : DnssdBrowser {
    void start(const std::string&) override {}
    void stop() override {}
};

// One copy of the application: its root view, its engine and its window.
struct Device {
    Updater updater;
    AppInfo appInfo{&updater};
    // Declared before the engine, so it is destroyed after it: the views go first, while the
    // objects they are bound to still exist.
    std::unique_ptr<RootView> root;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QList<QQmlError> warnings;

    // The order matters: warnings are collected before any QML runs, so those of the first load
    // count too, and the objects are handed to the engine before the root view that uses them is
    // loaded.
    void load(RootServices services) {
        root = std::make_unique<RootView>(std::move(services));
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& w) { warnings += w; });
        exposeToViews(engine, appInfo, *root, {});
        engine.load(rootViewUrl());
        // A root view that fails to load leaves the list of root objects empty and the window
        // null. SetUp() asserts on that, because the lookups below use the window without checking
        // it.
        window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    }
    QQuickItem* screen() const {
        auto* screens = window->findChild<QQuickItem*>(QStringLiteral("screens"));
        return screens ? screens->property("current").value<QQuickItem*>() : nullptr;
    }
    // Looks only inside the screen currently shown, so an item of a screen that was left is not
    // found even if it still exists. The result is good for that moment; after a change of screen
    // the item has to be looked up again.
    QQuickItem* item(const QString& name) const { return lobbyItemNamed(screen(), name); }
};

struct LobbyWindowTest : ::testing::Test {
    // Declared before both devices, so it is destroyed after them; their services hold its
    // address. Sharing one clock keeps host and guest at the same time.
    ManualScheduler clock;
    std::shared_ptr<TxtRecord> published;
    std::shared_ptr<MultipeerHostLink> hostLink;
    // Not owned here: the MultipeerBrowser made below owns it. Each newly made browser replaces
    // the pointer, so it is to be used only while the latest one is alive.
    HandBrowser* guestBrowser = nullptr;
    Device host;
    Device guest;

    void SetUp() override {
        RootServices hostServices;
        hostServices.scheduler = &clock;
        // Called when the host side needs a link, so `published` and `hostLink` are null until a
        // table has been set up. That is why the tests check `published` before they read the
        // record.
        hostServices.hostLink = [this] {
            auto advertiser = std::make_unique<PublishedTable>();
            // Taken before the advertiser is moved into the link, since the local pointer is empty
            // afterwards.
            published = advertiser->txt;
            // The test keeps a share of the link so that it can ask for its port, which the guest
            // needs in order to connect.
            hostLink = MultipeerHostLink::make({"Ann ~0001", std::string(32, 'a')}, std::move(advertiser), clock,
                                               QHostAddress::LocalHost);
            return std::static_pointer_cast<HostLink>(hostLink);
        };
        host.load(hostServices);

        RootServices guestServices;
        guestServices.scheduler = &clock;
        guestServices.makeJoinModel = [this] {
            JoinModelServices join;
            join.scheduler = &clock;
            join.playerName = [] { return std::string("Bo"); };
            join.makeBrowser = [this] {
                auto browser = std::make_unique<HandBrowser>();
                // The address is noted before ownership moves on to the MultipeerBrowser;
                // afterwards the local pointer is null.
                guestBrowser = browser.get();
                return std::make_unique<MultipeerBrowser>(std::move(browser),
                                                          LocalPeer{"Bo ~0002", std::string(32, 'b')}, clock);
            };
            return new JoinModel(false, join);
        };
        guest.load(guestServices);
        // A fatal failure here keeps the test body from running, so the tests may use both windows
        // without checking them again.
        ASSERT_NE(host.window, nullptr);
        ASSERT_NE(guest.window, nullptr);
    }

    // The hosted game saves itself in the shared store; later tests start afresh.
    void TearDown() override {
        // This runs even when an assertion ended the test early, so a half-played game does not
        // stay behind for the next test to resume.
        SavedGames::shared().remove(CardGameKind::bigTwo);
        SavedGames::shared().remove(CardGameKind::shengji);
    }

    // Drives two kinds of time at once. qWait lets the real event loop handle the sockets and the
    // QML, and runDue runs what is due on the manual clock, which is not advanced here. The
    // condition is checked before each wait, so one that already holds costs nothing. By default
    // it gives up after 2500 rounds of 2 ms, at least five seconds, with one last check.
    bool pump(const std::function<bool()>& done, int rounds = 2500) {
        for (int i = 0; i < rounds; ++i) {
            if (done()) return true;
            QTest::qWait(2);
            clock.runDue();
        }
        return done();
    }
    // Emits the button's signal by name, so its handler runs within this call and no position on
    // the screen is needed. It also goes past the button's enabled state, so a click here does not
    // prove that a user could press it.
    static void click(QQuickItem* button) { QMetaObject::invokeMethod(button, "clicked"); }
};

TEST_F(LobbyWindowTest, AGuestFindsJoinsAndPlaysAHostedBigTwoTableUntilTheHostCloses) {
    // The host sets up a table that waits for players.
    host.root->enterRoom(VenueRoom::cardRoom);
    ASSERT_TRUE(host.root->setUpTable(TableChoice::cards(CardGameKind::bigTwo, ShengjiGoal::quick), true));
    ASSERT_NE(host.item(QStringLiteral("cardHostLobby")), nullptr);
    ASSERT_NE(host.item(QStringLiteral("seat3")), nullptr);
    // The record has to carry the table before it is passed to the guest, or the guest would be
    // shown a host without a table.
    ASSERT_TRUE(pump([&] { return published && published->count("table"); }));

    // The guest looks for tables in the Card Room and sees it.
    guest.root->enterRoom(VenueRoom::cardRoom);
    QQuickItem* look = guest.item(QStringLiteral("lookButton"));
    ASSERT_NE(look, nullptr);
    click(look);
    EXPECT_TRUE(guest.root->nearbyOn());
    ASSERT_NE(guestBrowser, nullptr);
    // Plays the part of discovery: the guest receives the service's identity, the loopback
    // address, the real port and the record exactly as the host last published it. From here on
    // the two sides talk over the link.
    guestBrowser->onResolved(DnssdResolved{{1, 0, "Ann ~0001"}, "127.0.0.1", hostLink->port(), *published});
    ASSERT_TRUE(pump([&] { return guest.item(QStringLiteral("foundTable")) != nullptr; }));
    QQuickItem* row = guest.item(QStringLiteral("foundTable"));
    EXPECT_EQ(row->property("row").toMap().value(QStringLiteral("joinTitle")).toString(), QStringLiteral("Join"));
    EXPECT_EQ(lobbyItemNamed(row, QStringLiteral("watchButton")), nullptr);  // a waiting table is not watched
    QQuickItem* join = lobbyItemNamed(row, QStringLiteral("joinButton"));
    ASSERT_NE(join, nullptr);

    // Joining opens the join screen on the guest lobby; the host sees Bo sit down.
    click(join);
    EXPECT_EQ(guest.root->screen(), RootView::Screen::join);
    // The cast gives null if the host's screen shows any other kind of object, so the assertion
    // also checks that a card table is being hosted.
    auto* hosted = qobject_cast<CardTableHost*>(host.root->screenObject());
    ASSERT_NE(hosted, nullptr);
    ASSERT_TRUE(pump([&] { return hosted->guestSlots().size() == 1; }));
    EXPECT_EQ(hosted->guestSlots().front().name, "Bo");
    ASSERT_TRUE(pump([&] { return guest.item(QStringLiteral("guestTableName")) != nullptr; }));

    // The host fills a seat, starts, and both windows show the game.
    click(lobbyItemNamed(host.item(QStringLiteral("seat2")), QStringLiteral("addComputerButton")));
    click(host.item(QStringLiteral("startButton")));
    // Checked without pumping: the host's session must exist as soon as the click returns. The
    // guest's session depends on the link and is waited for below.
    ASSERT_NE(hosted->session(), nullptr);
    // The game's own table, over the session of each side.
    const auto tableIn = [](QQuickItem* loader) -> QObject* {
        QObject* item = loader ? loader->property("item").value<QObject*>() : nullptr;
        // A type defined in QML gets a generated suffix on its class name, so only the beginning
        // is compared. Another item in the loader gives null, and the pump goes on waiting.
        const bool bigTwo = item && QString::fromLatin1(item->metaObject()->className()).startsWith("BigTwoTable");
        return bigTwo ? item->property("session").value<QObject*>() : nullptr;
    };
    ASSERT_TRUE(pump([&] { return tableIn(host.item(QStringLiteral("hostedGame"))) != nullptr; }));
    // Compares addresses: the view must show the very session the host owns, not another one with
    // equal contents.
    EXPECT_EQ(tableIn(host.item(QStringLiteral("hostedGame"))), hosted->sessionObject());
    auto* joinModel = qobject_cast<JoinModel*>(guest.root->screenObject());
    ASSERT_NE(joinModel, nullptr);
    // Both steps are awaited, since the lobby may be there before the session is: the session
    // comes only once the host's start has reached the guest.
    ASSERT_TRUE(pump([&] { return joinModel->cardLobby() && joinModel->cardLobby()->session(); }));
    ASSERT_TRUE(pump([&] { return tableIn(guest.item(QStringLiteral("guestTable"))) != nullptr; }));
    EXPECT_EQ(tableIn(guest.item(QStringLiteral("guestTable"))), joinModel->cardLobby()->sessionObject());
    EXPECT_EQ(guest.item(QStringLiteral("endedNotice")), nullptr);

    // The guest leaves the game; a computer player takes the seat, which the
    // table now offers back. The guest comes back into the same seat.
    QObject* guestSession = joinModel->cardLobby()->sessionObject();
    QMetaObject::invokeMethod(guest.item(QStringLiteral("guestTable"))->property("item").value<QObject*>(),
                              "exitRequested");
    // The guest's own screen changes within the call. What the host makes of it arrives over the
    // link, so the record is waited for next.
    EXPECT_EQ(guest.root->screen(), RootView::Screen::room);
    // "live" marks a running table and is looked for first, so "vacant" is read only from such a
    // record. The one vacant seat is the guest's; the seat given to a computer in the lobby is not
    // counted.
    ASSERT_TRUE(pump([&] { return published->count("live") && published->at("vacant") == "1"; }));
    ASSERT_TRUE(pump([&] { return guest.item(QStringLiteral("nearbyTablesSection")) != nullptr; }));
    // The record has changed since the first time, so it is handed over again under the same
    // identity. It goes to the browser made last.
    guestBrowser->onResolved(DnssdResolved{{1, 0, "Ann ~0001"}, "127.0.0.1", hostLink->port(), *published});
    ASSERT_TRUE(pump([&] { return guest.item(QStringLiteral("foundTable")) != nullptr; }));
    QQuickItem* again = guest.item(QStringLiteral("foundTable"));
    // The same row now says "Rejoin" in place of "Join", and because the game is running it can be
    // watched as well.
    EXPECT_EQ(again->property("row").toMap().value(QStringLiteral("joinTitle")).toString(), QStringLiteral("Rejoin"));
    EXPECT_NE(lobbyItemNamed(again, QStringLiteral("watchButton")), nullptr);
    click(lobbyItemNamed(again, QStringLiteral("joinButton")));
    ASSERT_EQ(guest.root->screen(), RootView::Screen::join);
    // Fetched anew, because the pointer from the first visit belongs to a screen that has since
    // been left.
    joinModel = qobject_cast<JoinModel*>(guest.root->screenObject());
    ASSERT_NE(joinModel, nullptr);
    ASSERT_TRUE(pump([&] { return tableIn(guest.item(QStringLiteral("guestTable"))) != nullptr; }));
    // The old session's address is only compared, never followed, as that object may be gone. The
    // guest must be looking at a new session, not at the one it left.
    EXPECT_NE(joinModel->cardLobby()->sessionObject(), guestSession);
    // Seat 1 is the guest's, next to the host's seat 0. False means that a person plays it again
    // and the computer has given it back.
    EXPECT_FALSE(hosted->session()->net().seatIsBotFlags()[1]);

    // The host leaves: the table closes for the guest, who is offered the way back.
    host.root->leave();
    // The host is back in the room at once, whereas the guest learns of the end over the link and
    // has to be waited for.
    EXPECT_EQ(host.root->screen(), RootView::Screen::room);
    ASSERT_TRUE(pump([&] { return guest.item(QStringLiteral("endedNotice")) != nullptr; }));
    click(guest.item(QStringLiteral("backToMenuButton")));
    EXPECT_EQ(guest.root->screen(), RootView::Screen::room);

    // Puts each warning on a line of its own, so a failure shows what the QML complained about and
    // not just that the list was not empty.
    auto text = [](const QList<QQmlError>& list) {
        std::string out;
        for (const QQmlError& e : list) out += e.toString().toStdString() + "\n";
        return out;
    };
    EXPECT_TRUE(host.warnings.isEmpty()) << text(host.warnings);
    EXPECT_TRUE(guest.warnings.isEmpty()) << text(guest.warnings);
}

// A Shengji table set up to wait for players: its lobby names the match and
// each seat's place at the table, the guest finds it under the goal's title,
// and once the host starts both windows show the Shengji table over their
// own session.
TEST_F(LobbyWindowTest, AHostedShengjiTableNamesItsSeatsAndGoalAndBothSidesShowItsTable) {
    host.root->enterRoom(VenueRoom::cardRoom);
    ASSERT_TRUE(host.root->setUpTable(TableChoice::cards(CardGameKind::shengji, ShengjiGoal::full), true));
    ASSERT_NE(host.item(QStringLiteral("cardHostLobby")), nullptr);
    // In seat order as the host at seat 0 sees the table: seat 1 to the left, seat 2 opposite as
    // the partner, seat 3 to the right. Partners sit two seats apart.
    const QStringList places{"You (host)", "Opponent · to your left", "Your partner", "Opponent · to your right"};
    for (int seat = 0; seat < 4; ++seat) {
        QQuickItem* row = host.item(QStringLiteral("seat%1").arg(seat));
        ASSERT_NE(row, nullptr) << seat;
        EXPECT_EQ(row->property("line").toString(), places[seat]) << seat;
    }
    ASSERT_TRUE(pump([&] { return published && published->count("table"); }));

    guest.root->enterRoom(VenueRoom::cardRoom);
    click(guest.item(QStringLiteral("lookButton")));
    ASSERT_NE(guestBrowser, nullptr);
    guestBrowser->onResolved(DnssdResolved{{1, 0, "Ann ~0001"}, "127.0.0.1", hostLink->port(), *published});
    ASSERT_TRUE(pump([&] { return guest.item(QStringLiteral("foundTable")) != nullptr; }));
    QQuickItem* found = guest.item(QStringLiteral("foundTable"));
    // The host chose ShengjiGoal::full. The guest knows the table only from the record, so finding
    // the goal's title here shows that the goal travelled with it.
    EXPECT_TRUE(found->property("row").toMap().value(QStringLiteral("detail")).toString().contains(
        QStringLiteral("Shengji · Full match · to Ace")))
        << found->property("row").toMap().value(QStringLiteral("detail")).toString().toStdString();
    click(lobbyItemNamed(found, QStringLiteral("joinButton")));
    auto* hosted = qobject_cast<CardTableHost*>(host.root->screenObject());
    ASSERT_NE(hosted, nullptr);
    ASSERT_TRUE(pump([&] { return hosted->guestSlots().size() == 1; }));

    // Only one guest has sat down and no computer was added by hand, yet the start must still give
    // a session.
    click(host.item(QStringLiteral("startButton")));
    ASSERT_NE(hosted->session(), nullptr);
    // Gives the session only when the loader holds a Shengji table; an empty loader or a table of
    // another game gives null, so the wait below cannot end on the wrong game.
    const auto tableIn = [](QQuickItem* loader) -> QObject* {
        QObject* item = loader ? loader->property("item").value<QObject*>() : nullptr;
        const bool shengji = item && QString::fromLatin1(item->metaObject()->className()).startsWith("ShengjiTable");
        return shengji ? item->property("session").value<QObject*>() : nullptr;
    };
    ASSERT_TRUE(pump([&] { return tableIn(host.item(QStringLiteral("hostedGame"))) != nullptr; }));
    EXPECT_EQ(tableIn(host.item(QStringLiteral("hostedGame"))), hosted->sessionObject());
    auto* joinModel = qobject_cast<JoinModel*>(guest.root->screenObject());
    ASSERT_NE(joinModel, nullptr);
    ASSERT_TRUE(pump([&] { return tableIn(guest.item(QStringLiteral("guestTable"))) != nullptr; }));
    EXPECT_EQ(tableIn(guest.item(QStringLiteral("guestTable"))), joinModel->cardLobby()->sessionObject());

    // Left before the warnings are read, so that those caused by taking the host's game view down
    // are counted too.
    host.root->leave();
    auto text = [](const QList<QQmlError>& list) {
        std::string out;
        for (const QQmlError& e : list) out += e.toString().toStdString() + "\n";
        return out;
    };
    EXPECT_TRUE(host.warnings.isEmpty()) << text(host.warnings);
    EXPECT_TRUE(guest.warnings.isEmpty()) << text(guest.warnings);
}

TEST_F(LobbyWindowTest, AGuestJoinsAHostedPokerTableFromTheWesternHallAndBothSeeTheHand) {
    host.root->enterRoom(VenueRoom::westernHall);
    ASSERT_TRUE(host.root->setUpTable(
        TableChoice::poker(PokerVariant::holdem, true, TournamentStructure::standard, 4), true));
    ASSERT_NE(host.item(QStringLiteral("pokerHostLobby")), nullptr);
    ASSERT_TRUE(pump([&] { return published && published->count("table"); }));
    // A poker table is hosted by a TableHost, not by the CardTableHost of the card games, so the
    // cast also tells the two kinds of table apart.
    auto* hosted = qobject_cast<TableHost*>(host.root->screenObject());
    ASSERT_NE(hosted, nullptr);

    // Switched on directly instead of through the look button, and before the room is entered, so
    // the browser must exist by the time the guest is in the room.
    guest.root->setNearbyOn(true);
    guest.root->enterRoom(VenueRoom::westernHall);
    ASSERT_NE(guestBrowser, nullptr);
    guestBrowser->onResolved(DnssdResolved{{1, 0, "Ann ~0001"}, "127.0.0.1", hostLink->port(), *published});
    ASSERT_TRUE(pump([&] { return guest.item(QStringLiteral("foundTable")) != nullptr; }));
    click(lobbyItemNamed(guest.item(QStringLiteral("foundTable")), QStringLiteral("joinButton")));
    ASSERT_EQ(guest.root->screen(), RootView::Screen::join);

    // The guest lobby names the table and its players; the host sees the guest.
    ASSERT_TRUE(pump([&] { return hosted->guests().size() == 1; }));
    ASSERT_TRUE(pump([&] { return guest.item(QStringLiteral("guestTableName")) != nullptr; }));
    // The name is compared with what the host holds now, not with a fixed text, so the test does
    // not depend on the player name in the settings.
    EXPECT_EQ(guest.item(QStringLiteral("guestTableName"))->property("text").toString(),
              QString::fromStdString(hosted->tableName()));

    click(host.item(QStringLiteral("startButton")));
    ASSERT_NE(hosted->session(), nullptr);
    // The poker views keep their game under "driver" where the card tables use "session". No class
    // name is checked, since an item without that property gives null.
    const auto driverIn = [](QQuickItem* loader) -> QObject* {
        QObject* item = loader ? loader->property("item").value<QObject*>() : nullptr;
        return item ? item->property("driver").value<QObject*>() : nullptr;
    };
    ASSERT_TRUE(pump([&] { return driverIn(host.item(QStringLiteral("hostedPoker"))) != nullptr; }));
    EXPECT_EQ(driverIn(host.item(QStringLiteral("hostedPoker"))), hosted->sessionObject());
    auto* joinModel = qobject_cast<JoinModel*>(guest.root->screenObject());
    ASSERT_NE(joinModel, nullptr);
    // Poker uses the join model's lobby() and table(), the card games its cardLobby() and
    // session(). Either can still be null while the link is catching up.
    ASSERT_TRUE(pump([&] { return joinModel->lobby() && joinModel->lobby()->table(); }));
    ASSERT_TRUE(pump([&] { return driverIn(guest.item(QStringLiteral("guestTable"))) != nullptr; }));
    EXPECT_EQ(driverIn(guest.item(QStringLiteral("guestTable"))), joinModel->lobby()->tableObject());

    // Closing the table ends it for the guest with a reason and a way back.
    host.root->leave();
    ASSERT_TRUE(pump([&] { return guest.item(QStringLiteral("endedNotice")) != nullptr; }));
    EXPECT_NE(guest.item(QStringLiteral("backToMenuButton")), nullptr);
}

TEST_F(LobbyWindowTest, AWatcherAtARunningBigTwoTableSitsInForAComputerPlayer) {
    host.root->enterRoom(VenueRoom::cardRoom);
    ASSERT_TRUE(host.root->setUpTable(TableChoice::cards(CardGameKind::bigTwo, ShengjiGoal::quick), true));
    auto* hosted = qobject_cast<CardTableHost*>(host.root->screenObject());
    ASSERT_NE(hosted, nullptr);
    // Started with nobody but the host, so the guest arrives at a game already under way and the
    // row offers watching.
    click(host.item(QStringLiteral("startButton")));
    ASSERT_NE(hosted->session(), nullptr);
    ASSERT_TRUE(pump([&] { return published && published->count("live"); }));

    // The guest watches the running table: the panel offers only the sit-in,
    // since the host's seat is never asked for and the rest are computers.
    guest.root->setNearbyOn(true);
    guest.root->enterRoom(VenueRoom::cardRoom);
    ASSERT_NE(guestBrowser, nullptr);
    guestBrowser->onResolved(DnssdResolved{{1, 0, "Ann ~0001"}, "127.0.0.1", hostLink->port(), *published});
    ASSERT_TRUE(pump([&] { return guest.item(QStringLiteral("foundTable")) != nullptr; }));
    QQuickItem* watch = lobbyItemNamed(guest.item(QStringLiteral("foundTable")), QStringLiteral("watchButton"));
    ASSERT_NE(watch, nullptr);
    click(watch);
    ASSERT_EQ(guest.root->screen(), RootView::Screen::join);
    auto* joinModel = qobject_cast<JoinModel*>(guest.root->screenObject());
    ASSERT_NE(joinModel, nullptr);
    // The panel is looked up afresh in each round, as it may not exist yet, and existing is not
    // enough: its options have to be there before it can be unfolded.
    ASSERT_TRUE(pump([&] {
        QQuickItem* shown = guest.item(QStringLiteral("cardWatchPanel"));
        return shown && shown->property("hasOptions").toBool();
    }));
    QQuickItem* panel = guest.item(QStringLiteral("cardWatchPanel"));
    EXPECT_FALSE(panel->property("open").toBool());  // the ways to a seat fold out on demand
    panel->setProperty("open", true);
    ASSERT_TRUE(pump([&] { return guest.item(QStringLiteral("sitInButton")) != nullptr; }));
    EXPECT_EQ(guest.item(QStringLiteral("askSeatButton")), nullptr);
    // Asked on the host's side, so it shows that the host counts the guest as a watcher and not
    // merely that the guest's window looks that way.
    ASSERT_EQ(hosted->session()->net().watchers().size(), 1u);

    // Sitting in takes a computer seat under the guest's name; the panel goes.
    click(guest.item(QStringLiteral("sitInButton")));
    ASSERT_TRUE(pump([&] { return hosted->session()->net().watchers().empty(); }));
    const auto flags = hosted->session()->net().seatIsBotFlags();
    // False marks a seat played by a person. Two of them are the host and the guest who just sat
    // in; the computers hold the others.
    EXPECT_EQ(std::count(flags.begin(), flags.end(), false), 2);
    ASSERT_TRUE(pump([&] { return guest.item(QStringLiteral("cardWatchPanel")) == nullptr; }));
    EXPECT_TRUE(guest.warnings.isEmpty());
}

TEST_F(LobbyWindowTest, ThePokerHostFormWritesEveryChoiceStraightIntoTheTable) {
    // The settings are shared by the whole process and the form writes to them, so the name is
    // remembered here and put back at the end.
    const QString savedName = SettingsStore::shared().multiplayerName();
    host.root->enterRoom(VenueRoom::westernHall);
    ASSERT_TRUE(host.root->setUpTable(
        TableChoice::poker(PokerVariant::holdem, true, TournamentStructure::standard, 4), true));
    auto* hosted = qobject_cast<TableHost*>(host.root->screenObject());
    ASSERT_NE(hosted, nullptr);
    ASSERT_NE(host.item(QStringLiteral("pokerHostForm")), nullptr);

    // A blank name makes the host "Player", and the untyped table follows it;
    // a typed table name no longer follows.
    QQuickItem* name = host.item(QStringLiteral("hostNameField"));
    ASSERT_NE(name, nullptr);
    // Setting the text from code does not count as an edit, so textEdited is emitted by hand
    // afterwards; without it the form would not pass the new text on.
    name->setProperty("text", QStringLiteral("   "));
    QMetaObject::invokeMethod(name, "textEdited");
    // The settings keep the three spaces as they were typed. Only the table's host name turns a
    // blank into "Player".
    EXPECT_EQ(SettingsStore::shared().multiplayerName(), QStringLiteral("   "));
    EXPECT_EQ(hosted->hostName(), "Player");
    EXPECT_EQ(hosted->tableName(), "Player's table");
    QQuickItem* table = host.item(QStringLiteral("tableNameField"));
    table->setProperty("text", QStringLiteral("Friday  "));
    QMetaObject::invokeMethod(table, "textEdited");
    name->setProperty("text", QStringLiteral("Mia"));
    QMetaObject::invokeMethod(name, "textEdited");
    EXPECT_EQ(hosted->hostName(), "Mia");
    // The host's name has changed, but the typed table name stays, and its trailing spaces are
    // kept as typed.
    EXPECT_EQ(hosted->tableName(), "Friday  ");

    // The pace follows its choice; a cash table hides it, Sit & Go shows the
    // pace chosen before.
    QQuickItem* pace = host.item(QStringLiteral("paceChoice"));
    ASSERT_NE(pace, nullptr);
    // The signal's parameter is a QVariant on the QML side, so the argument has to be wrapped as
    // one for the call by name to match.
    QMetaObject::invokeMethod(pace, "activated", Q_ARG(QVariant, QVariant(static_cast<int>(TournamentStructure::turbo))));
    EXPECT_EQ(hosted->structure(), TournamentStructure::turbo);
    QMetaObject::invokeMethod(host.item(QStringLiteral("gameChoice")), "activated", Q_ARG(QVariant, QVariant(false)));
    EXPECT_FALSE(hosted->tournament());
    // Null because the item is no longer visible. False chose the cash game; true below goes back
    // to Sit & Go.
    EXPECT_EQ(host.item(QStringLiteral("paceItem")), nullptr);
    QMetaObject::invokeMethod(host.item(QStringLiteral("gameChoice")), "activated", Q_ARG(QVariant, QVariant(true)));
    // Looked up again instead of using the earlier pointer, since hiding the pace may have
    // replaced the item.
    ASSERT_NE(host.item(QStringLiteral("paceChoice")), nullptr);
    EXPECT_EQ(host.item(QStringLiteral("paceChoice"))->property("selection").toInt(),
              static_cast<int>(TournamentStructure::turbo));

    // The seats stepper runs from the seated count (at least 2) to 9.
    QQuickItem* seats = host.item(QStringLiteral("seatStepper"));
    ASSERT_NE(seats, nullptr);
    // The host alone is one seated player, so the lower limit of 2 applies rather than the count.
    EXPECT_EQ(seats->property("from").toInt(), 2);
    EXPECT_EQ(seats->property("to").toInt(), 9);
    hosted->addBot();
    hosted->addBot();
    hosted->addBot();
    // The host and three computers make 4 seated, now above the minimum of 2, so the stepper can
    // no longer go below them.
    EXPECT_EQ(seats->property("from").toInt(), 4);

    // Choosing 2 minutes starts the countdown at once; Never stops it.
    QQuickItem* wait = host.item(QStringLiteral("waitChoice"));
    ASSERT_NE(wait, nullptr);
    QMetaObject::invokeMethod(wait, "activated", Q_ARG(QVariant, QVariant(2)));
    // Two minutes are 120 seconds, and the manual clock has not moved since the choice, so the
    // full time is still left and the line reads 2:00.
    EXPECT_EQ(hosted->secondsLeft(), std::optional<std::int64_t>(120));
    EXPECT_TRUE(host.item(QStringLiteral("countdownLine"))->property("text").toString().contains(QStringLiteral("2:00")));
    // Zero stands for Never: the time left becomes empty, which is not the same as a countdown
    // that has reached 0.
    QMetaObject::invokeMethod(wait, "activated", Q_ARG(QVariant, QVariant(0)));
    EXPECT_FALSE(hosted->secondsLeft().has_value());
    EXPECT_TRUE(host.warnings.isEmpty());
    SettingsStore::shared().setMultiplayerName(savedName);
}

}  // namespace
