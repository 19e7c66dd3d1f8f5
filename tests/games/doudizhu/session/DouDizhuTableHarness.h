#pragma once
// Hosted Dou Dizhu tables over the loopback hub: a CardTableHost on the hub's
// host end (behind a link that also writes down what the host announces),
// guest lobbies on guest ends, and raw peers that speak the wire protocol by
// hand (HostingPeers.h). Every device shares the fixture's stores, so a
// round's records add up over the devices that counted it.

#include "DouDizhuFixture.h"
#include "../../../net/HostingPeers.h"

#include "games/doudizhu/session/DouDizhuTableGame.h"
#include "net/CardGuestLobby.h"
#include "net/CardTableHost.h"
#include "net/LoopbackHub.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zv::testing {

struct DouDizhuTableHarness : DouDizhuFixture {
    std::shared_ptr<LoopbackHub> hub = LoopbackHub::make(clock);
    std::shared_ptr<RecordingHostLink> hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
    CardTableGame douDizhu = douDizhuTableGame(services());
    std::unique_ptr<CardTableHost> host;
    std::map<std::string, std::unique_ptr<CardGuestLobby>> lobbies;
    std::map<std::string, RawPeer> raws;
    bool scriptedPlayers = false;  // the people follow the script of the fixture
    // Every banner text each device showed ("host", or a guest's id), in order.
    std::map<std::string, std::vector<std::string>> bannersSeen;

    CardTableHostServices hostServices() {
        CardTableHostServices s;
        s.games = [this](CardGameKind kind) -> const CardTableGame* {
            return kind == CardGameKind::douDizhu ? &douDizhu : nullptr;
        };
        s.scheduler = &clock;
        s.random = [this] { return generator.next(); };
        return s;
    }

    CardTableHost& open(const std::string& hostName = "Ann") {
        host = std::make_unique<CardTableHost>(CardGameKind::douDizhu, "quick", hostLink, hostName, hostServices());
        return *host;
    }

    // A fresh hub and host link, as after the host's program started again.
    void reopenHub() {
        host.reset();
        lobbies.clear();
        raws.clear();
        hub = LoopbackHub::make(clock);
        hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
    }

    CardGuestLobby& guest(const std::string& id, const std::string& name, bool spectate = false) {
        auto& made = lobbies[id];
        made.reset();
        auto end = hub->addGuest(id);
        EXPECT_TRUE(end) << id;
        CardGuestServices s;
        s.games = hostServices().games;
        s.scheduler = &clock;
        made = std::make_unique<CardGuestLobby>(end, "host", name, spectate,
                                                CardTableHint{CardGameKind::douDizhu, "quick"}, s);
        made->sendJoin();
        clock.runDue();
        return *made;
    }

    RawPeer& raw(const std::string& id) {
        RawPeer& peer = addRawPeer(raws, *hub, id);
        EXPECT_TRUE(peer.link) << id;
        return peer;
    }

    DouDizhuSession& hostTable() { return *dynamic_cast<DouDizhuSession*>(host->session()); }
    DouDizhuSession* guestTable(const std::string& id) {
        auto found = lobbies.find(id);
        if (found == lobbies.end() || !found->second) return nullptr;
        return dynamic_cast<DouDizhuSession*>(found->second->session());
    }
    std::int64_t seatOf(const std::string& id) { return hostTable().net().seatOf(id).value_or(-1); }

    void noteBanners() {
        auto note = [this](const std::string& who, const DouDizhuSession* session) {
            auto& seen = bannersSeen[who];
            auto& last = shownBanner_[who];
            const std::optional<std::string> now =
                session && session->banner() ? std::optional(session->banner()->text) : std::nullopt;
            if (now && now != last) seen.push_back(*now);
            last = now;
        };
        if (host && host->session()) note("host", &hostTable());
        for (auto& [id, lobby] : lobbies) note(id, guestTable(id));
    }

    // One step of the table: a person (the host or a seated guest) whose turn
    // it is acts, otherwise the next scheduled step runs.
    bool step() {
        if (host && host->session() && hostTable().isHumanTurn()) {
            actAsHuman(hostTable(), scriptedPlayers);
            return true;
        }
        for (auto& [id, lobby] : lobbies) {
            DouDizhuSession* mine = guestTable(id);
            if (!mine || mine->isStopped() || !mine->isHumanTurn()) continue;
            actAsHuman(*mine, scriptedPlayers);
            return true;
        }
        return clock.runNext();
    }

    template <class Done>
    bool driveUntil(Done&& done, int limit = 200000) {
        for (int i = 0; i < limit; ++i) {
            noteBanners();
            if (done()) return true;
            if (!step()) return done();
        }
        noteBanners();
        return done();
    }

    bool settled() { return host && host->session() && hostTable().settlement().has_value(); }

private:
    std::map<std::string, std::optional<std::string>> shownBanner_;
};

}  // namespace zv::testing
