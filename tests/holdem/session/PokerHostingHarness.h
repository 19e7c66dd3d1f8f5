#pragma once
// Hosted poker tables over the loopback hub: a TableHost on the hub's host
// end, guest devices (each a GuestLobby with statistics and progress stores
// of its own) on guest ends, and raw peers that speak the wire protocol by
// hand. Everyone plays a plain strategy when it is their turn: check or call,
// and every third decision (allInEvery) all in, so that sit-and-goes end.

#include "SessionFixture.h"
#include "../../net/HostingPeers.h"

#include "core/SeededGenerator.h"
#include "holdem/session/GuestLobby.h"
#include "holdem/session/TableHost.h"

#include <QTimeZone>

#include <map>
#include <memory>
#include <string>

namespace zv::testing {

struct PokerGuest {
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    std::unique_ptr<StatsStore> stats = std::make_unique<StatsStore>(*prefs);
    std::unique_ptr<ProgressStore> progress;
    std::unique_ptr<GuestLobby> lobby;
    int decisions = 0;
    bool plays = true;  // acts on its turns when the harness drives the table

    RemoteTable* table() const { return lobby ? lobby->table() : nullptr; }
};

struct PokerHostingHarness : SessionFixture {
    SeededGenerator generator{20260301};
    std::shared_ptr<LoopbackHub> hub = LoopbackHub::make(clock);
    std::shared_ptr<RecordingHostLink> hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
    SavedPokerStore savedPoker{QString(), clock};
    std::unique_ptr<TableHost> host;
    std::map<std::string, PokerGuest> guests;
    std::map<std::string, RawPeer> raws;
    int hostDecisions = 0;

    PokerHostingHarness() { settings.setSpeedValue(SettingsStore::Speed::fast); }

    TableHostServices hostServices() {
        TableHostServices s;
        s.table = services();
        s.table.systemRandom = [this] { return generator.next(); };
        s.savedPoker = &savedPoker;
        return s;
    }

    TableHost& open(const std::string& hostName = "Ann", std::optional<std::string> tableName = std::nullopt) {
        host = std::make_unique<TableHost>(hostLink, hostName, std::move(tableName), hostServices());
        return *host;
    }

    // A guest device on a new end `id`, announced to the host at once.
    PokerGuest& guest(const std::string& id, const std::string& name, bool spectate = false) {
        PokerGuest& g = guests[id];
        g.lobby.reset();
        if (!g.progress) g.progress = std::make_unique<ProgressStore>(*g.prefs, clock, QTimeZone::utc());
        auto end = hub->addGuest(id);
        EXPECT_TRUE(end) << id;
        RemoteTableServices s{g.stats.get(), g.progress.get(), &clock};
        g.lobby = std::make_unique<GuestLobby>(end, "host", name, spectate, s);
        g.lobby->sendJoin();
        clock.runDue();
        return g;
    }

    RawPeer& raw(const std::string& id) {
        RawPeer& peer = addRawPeer(raws, *hub, id);
        EXPECT_TRUE(peer.link) << id;
        return peer;
    }

    TableSession& session() { return *host->session(); }
    std::optional<int> seatOf(const std::string& id) { return session().remoteSeat(id); }

    // How often a player goes all in: every this many of its decisions.
    int allInEvery = 3;

    // The plain strategy for a state whose turn is the viewer's.
    PokerAction decide(const TableState& state, int& decisions) const {
        ++decisions;
        const OptionsInfo options = state.options.value_or(OptionsInfo{});
        if (options.canRaise && decisions % allInEvery == 0) return PokerAction::raise(options.maxRaiseTo);
        return options.canCheck ? PokerAction::check() : PokerAction::call();
    }

    // One step: the host's user or a guest whose turn it is acts, otherwise
    // the next scheduled step runs.
    bool step() {
        if (host && host->session()) {
            const TableState& mine = session().state();
            if (mine.phase.kind == PhaseInfo::Kind::myTurn) {
                session().act(decide(mine, hostDecisions));
                return true;
            }
        }
        for (auto& [id, g] : guests) {
            RemoteTable* table = g.table();
            if (!g.plays || !table || table->hasEnded()) continue;
            if (table->state().phase.kind != PhaseInfo::Kind::myTurn) continue;
            table->act(decide(table->state(), g.decisions));
            clock.runDue();  // the action reaches the host, and its answer comes back
            return true;
        }
        return clock.runNext();
    }

    template <class Done>
    bool driveUntil(Done&& done, int limit = 400000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!step()) return done();
        }
        return done();
    }

    // Every chip at the table (a running hand changes the players' stacks
    // only when it is settled).
    std::int64_t chipsInPlay() {
        std::int64_t total = 0;
        for (const auto& player : session().players()) total += player.stack;
        return total;
    }
};

}  // namespace zv::testing
