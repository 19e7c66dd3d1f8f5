#pragma once
// Hosted Twenty-One tables over the loopback hub: a CardTableHost on the
// hub's host end, guest lobbies on guest ends (each guest a device with its
// own chips, records and progress), and raw peers that speak the wire
// protocol by hand (HostingPeers.h).

#include "BlackjackFixture.h"
#include "../../../net/HostingPeers.h"

#include "games/twentyone/session/BlackjackTableGame.h"
#include "net/CardGuestLobby.h"
#include "net/CardTableHost.h"
#include "net/LoopbackHub.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace zv::testing {

struct BlackjackHarness : BlackjackFixture {
    std::shared_ptr<LoopbackHub> hub = LoopbackHub::make(clock);
    std::shared_ptr<RecordingHostLink> hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
    CardTableGame hostGame = blackjackTableGame(services(me));
    std::unique_ptr<CardTableHost> host;
    std::map<std::string, std::unique_ptr<BlackjackDevice>> devices;
    std::map<std::string, CardTableGame> guestGames;
    std::map<std::string, std::unique_ptr<CardGuestLobby>> lobbies;
    std::map<std::string, RawPeer> raws;
    bool takeInsurance = false;

    CardTableHost& open(const std::string& hostName = "Ann") {
        CardTableHostServices s;
        s.games = [this](CardGameKind kind) -> const CardTableGame* {
            return kind == CardGameKind::blackjack ? &hostGame : nullptr;
        };
        s.scheduler = &clock;
        s.random = [this] { return generator.next(); };
        host = std::make_unique<CardTableHost>(CardGameKind::blackjack, "quick", hostLink, hostName, s);
        return *host;
    }

    // A guest device and lobby on a new end `id`, announced to the host at once.
    CardGuestLobby& guest(const std::string& id, const std::string& name, bool spectate = false) {
        auto& device = devices[id];
        if (!device) device = std::make_unique<BlackjackDevice>(clock, QString::fromStdString(name));
        guestGames[id] = blackjackTableGame(services(*device));
        auto& made = lobbies[id];
        made.reset();
        auto end = hub->addGuest(id);
        EXPECT_TRUE(end) << id;
        CardGuestServices s;
        s.games = [this, id](CardGameKind kind) -> const CardTableGame* {
            return kind == CardGameKind::blackjack ? &guestGames[id] : nullptr;
        };
        s.scheduler = &clock;
        made = std::make_unique<CardGuestLobby>(end, "host", name, spectate,
                                                CardTableHint{CardGameKind::blackjack, "quick"}, s);
        made->sendJoin();
        clock.runDue();
        return *made;
    }

    RawPeer& raw(const std::string& id) {
        RawPeer& peer = addRawPeer(raws, *hub, id);
        EXPECT_TRUE(peer.link) << id;
        return peer;
    }

    BlackjackSession& hostTable() { return *dynamic_cast<BlackjackSession*>(host->session()); }
    BlackjackSession* guestTable(const std::string& id) {
        auto found = lobbies.find(id);
        if (found == lobbies.end() || !found->second) return nullptr;
        return dynamic_cast<BlackjackSession*>(found->second->session());
    }
    // The peer's table-setup seat, -1 without one.
    std::int64_t seatOf(const std::string& id) { return hostTable().net().seatOf(id).value_or(-1); }
    // The peer's seat in the host's session.
    std::int64_t sessionSeatOf(const std::string& id) {
        return BlackjackSession::sessionSeatOfTableSeat(seatOf(id));
    }

    // One step of the table: the host or a seated guest does its part (a
    // stake, an insurance answer, the advised action), otherwise the next
    // scheduled step runs.
    bool step() {
        if (host && host->session() && playAsPerson(hostTable(), takeInsurance)) return true;
        for (auto& [id, lobby] : lobbies) {
            BlackjackSession* mine = guestTable(id);
            if (!mine || mine->isStopped()) continue;
            if (playAsPerson(*mine, takeInsurance)) return true;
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

    // Steps until the host has settled round `number`, and the guests have
    // heard of it.
    bool driveToSettled(std::int64_t number) {
        const bool done = driveUntil([&] {
            return hostTable().roundNumber() >= number && hostTable().stage() == BlackjackSession::Stage::settled;
        });
        clock.runDue();
        return done;
    }
};

}  // namespace zv::testing
