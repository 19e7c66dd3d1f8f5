#pragma once
// Hosted Big Two tables over the loopback hub: a CardTableHost on the hub's
// host end (behind a link that also writes down what the host announces),
// guest lobbies on guest ends, and raw peers that speak the wire protocol by
// hand (HostingPeers.h).

#include "BigTwoFixture.h"
#include "../../../net/HostingPeers.h"

#include "games/bigtwo/BigTwoBot.h"
#include "games/bigtwo/session/BigTwoTableGame.h"
#include "net/CardGuestLobby.h"
#include "net/CardTableHost.h"
#include "net/LoopbackHub.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zv::testing {

struct CardTableHarness : BigTwoFixture {
    std::shared_ptr<LoopbackHub> hub = LoopbackHub::make(clock);
    std::shared_ptr<RecordingHostLink> hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
    CardTableGame bigTwo = bigTwoTableGame(services());
    std::unique_ptr<CardTableHost> host;
    std::map<std::string, std::unique_ptr<CardGuestLobby>> lobbies;
    std::map<std::string, RawPeer> raws;

    CardTableHostServices hostServices() {
        CardTableHostServices s;
        s.games = [this](CardGameKind kind) -> const CardTableGame* {
            return kind == CardGameKind::bigTwo ? &bigTwo : nullptr;
        };
        s.scheduler = &clock;
        s.random = [this] { return generator.next(); };
        return s;
    }

    CardTableHost& open(const std::string& hostName = "Ann", CardGameKind kind = CardGameKind::bigTwo) {
        host = std::make_unique<CardTableHost>(kind, "quick", hostLink, hostName, hostServices());
        return *host;
    }

    // A guest lobby on a new end `id`, announced to the host at once. The
    // hint is what a browser found the table as.
    CardGuestLobby& guest(const std::string& id, const std::string& name, bool spectate = false,
                          std::optional<CardTableHint> hint = CardTableHint{CardGameKind::bigTwo, "quick"}) {
        auto& made = lobbies[id];
        made.reset();
        auto end = hub->addGuest(id);
        EXPECT_TRUE(end) << id;
        CardGuestServices s;
        s.games = hostServices().games;
        s.scheduler = &clock;
        made = std::make_unique<CardGuestLobby>(end, "host", name, spectate, hint, s);
        made->sendJoin();
        clock.runDue();
        return *made;
    }

    RawPeer& raw(const std::string& id) {
        RawPeer& peer = addRawPeer(raws, *hub, id);
        EXPECT_TRUE(peer.link) << id;
        return peer;
    }

    BigTwoSession& hostTable() { return *dynamic_cast<BigTwoSession*>(host->session()); }
    BigTwoSession* guestTable(const std::string& id) {
        auto found = lobbies.find(id);
        if (found == lobbies.end() || !found->second) return nullptr;
        return dynamic_cast<BigTwoSession*>(found->second->session());
    }
    std::int64_t seatOf(const std::string& id) { return hostTable().net().seatOf(id).value_or(-1); }

    // One step of the table: a seated guest whose turn it is plays its first
    // legal play (passing when it has none), otherwise the next step runs.
    bool step() {
        if (host && host->session() && hostTable().isHumanTurn()) {
            playFirst(hostTable(), "host");
            return true;
        }
        for (auto& [id, lobby] : lobbies) {
            BigTwoSession* mine = guestTable(id);
            if (!mine || mine->isStopped() || !mine->isHumanTurn()) continue;
            playFirst(*mine, id);
            return true;
        }
        return clock.runNext();
    }

    static void playFirst(BigTwoSession& session, const std::string& who) {
        const auto plays = session.game().legalPlays();
        if (plays.empty()) {
            session.passTurn();
        } else {
            EXPECT_FALSE(session.playSelected(plays.front().cards).has_value()) << who;
        }
    }

    template <class Done>
    bool driveUntil(Done&& done, int limit = 200000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!step()) return done();
        }
        return done();
    }
};

}  // namespace zv::testing
