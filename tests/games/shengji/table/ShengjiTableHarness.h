#pragma once
// Hosted Shengji tables over the loopback hub: a CardTableHost on the hub's
// host end (behind a link that also writes down what the host announces),
// guest lobbies on guest ends, and raw peers that speak the wire protocol by
// hand (HostingPeers.h).
//
// Every device — the host ("host") and each guest, by its peer id — is a
// TableDevice of its own: its own preferences, settings (fast speed, normal
// difficulty, recording off until the test turns it on), card-game records,
// progress, saved games and replay folder, its own seeded random source, and
// its own Shengji table game made with those services, so each device's
// records, saves and replay logs can be read on their own. A device keeps its
// stores when its table or lobby goes and comes back (a guest that drops and
// joins again, a host that reopens its saved table).
//
// The driver acts for whichever person is to act — the host at seat 0 or a
// seated guest on its own copy of the deal — as the fixture's actForPerson
// does (the computer's trump, the default bottom, the hard heuristic's
// play); the people named in `declarers` also declare the first declaration
// offered to them, once a deal; the people in `passive` are never acted for.
// Otherwise the next scheduled step runs.

#include "../session/ShengjiHostHarness.h"
#include "../../../net/HostingPeers.h"

#include "core/SeatRotation.h"
#include "games/shengji/ShengjiReplay.h"
#include "games/shengji/session/ShengjiReplayStore.h"
#include "games/shengji/session/ShengjiTableGame.h"
#include "net/CardGuestLobby.h"
#include "net/CardTableHost.h"
#include "net/LoopbackHub.h"

#include <nlohmann/json.hpp>

#include <QDir>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zv::testing {
namespace shengji_table_harness {

using namespace shengji_host_harness;
using shengji::ShengjiReplay;

// One device at the table, with everything it keeps of its own.
struct TableDevice {
    std::string id;
    QString folder;  // its own replay folder and saved-games file live here
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress;
    SavedGames saved;
    ReplayStore replays;
    SeededGenerator generator;
    // The decks of this device's next deals when it hosts; shuffled when empty.
    std::deque<std::vector<Card>> decks;
    std::chrono::steady_clock::time_point searchTime{};
    std::vector<SoundCue> cues;
    std::vector<int> haptics;
    // Shengji as this device hosts and joins it, with this device's services.
    CardTableGame game;

    TableDevice(std::string name, ManualScheduler& clock, const QString& where, std::uint64_t seed)
        : id(std::move(name)),
          folder(where),
          progress(*prefs, clock, QTimeZone::utc()),
          saved(where + QStringLiteral("/saved-games.json"), clock),
          replays(where + QStringLiteral("/Replays")),
          generator(seed) {
        QDir().mkpath(where);
        installShengjiReplayReader(replays);
        settings.setSpeedValue(SettingsStore::Speed::fast);
        settings.setSoloClock(30);
        settings.setRecordGames(false);
        settings.setDifficultyValue(Difficulty::normal);
        settings.setPlayerName(QString::fromStdString(id));
        game = shengjiTableGame(services(clock));
    }
    TableDevice(const TableDevice&) = delete;
    TableDevice& operator=(const TableDevice&) = delete;

    ShengjiServices services(ManualScheduler& clock) { return deviceServices(*this, clock); }

    CardTableGameFinder finder() {
        return [this](CardGameKind kind) -> const CardTableGame* {
            return kind == CardGameKind::shengji ? &game : nullptr;
        };
    }

    CardGameRecord record() const { return cardGames.record(CardGameKind::shengji); }
    // The Shengji logs this device's replay store lists.
    std::vector<ShengjiReplay> logs() { return listShengji(replays); }
    std::int64_t count(SoundCue cue) const { return std::count(cues.begin(), cues.end(), cue); }
};

struct ShengjiTableHarness : ShengjiFixture {
    // Declared first so that they outlive every table and lobby made with them.
    std::map<std::string, std::unique_ptr<TableDevice>> devices;
    // The card-table host's own draws (the computer players' names).
    SeededGenerator tableDraws{20260101};
    std::shared_ptr<LoopbackHub> hub = LoopbackHub::make(clock);
    std::shared_ptr<RecordingHostLink> hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
    std::unique_ptr<CardTableHost> host;
    std::map<std::string, std::unique_ptr<CardGuestLobby>> lobbies;
    std::map<std::string, RawPeer> raws;
    std::set<std::string> declarers;  // people who declare when they can ("host" or a guest id)
    std::set<std::string> passive;    // people the driver never acts for
    // Runs before every step of driveUntil (and once more at its end).
    std::function<void()> onStep;

    // The device of that id ("host" for the host's), made on first use.
    TableDevice& device(const std::string& id) {
        auto& made = devices[id];
        if (!made) {
            made = std::make_unique<TableDevice>(id, clock, folder.filePath(QString::fromStdString("device-" + id)),
                                                 7000 + devices.size());
        }
        return *made;
    }
    TableDevice& hostDevice() { return device("host"); }

    CardTableHostServices hostServices() {
        CardTableHostServices s;
        s.games = hostDevice().finder();
        s.scheduler = &clock;
        s.random = [this] { return tableDraws.next(); };
        return s;
    }

    CardTableHost& open(const std::string& hostName = "Ann") {
        host = std::make_unique<CardTableHost>(CardGameKind::shengji, "quick", hostLink, hostName, hostServices());
        return *host;
    }

    // Opens the table, seats these guests (id, name) in the lobby in order
    // (seats 1, 2, …) and starts it; the guests have their sessions.
    CardTableHost& startWith(const std::vector<std::pair<std::string, std::string>>& guests,
                             const std::string& hostName = "Ann") {
        CardTableHost& table = open(hostName);
        for (const auto& [id, name] : guests) guest(id, name);
        table.start();
        clock.runDue();
        EXPECT_NE(host->session(), nullptr);
        for (const auto& [id, name] : guests) EXPECT_NE(guestTable(id), nullptr) << id;
        return table;
    }

    // A fresh hub and host link, as after the host's program started again;
    // every device keeps its stores.
    void reopenHub() {
        host.reset();
        lobbies.clear();
        raws.clear();
        hub = LoopbackHub::make(clock);
        hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
    }

    // A guest lobby on the device `id`, joining (or watching) under `name`.
    CardGuestLobby& guest(const std::string& id, const std::string& name, bool spectate = false) {
        TableDevice& d = device(id);
        auto& made = lobbies[id];
        made.reset();
        auto end = hub->addGuest(id);
        EXPECT_TRUE(end) << id;
        CardGuestServices s;
        s.games = d.finder();
        s.scheduler = &clock;
        made = std::make_unique<CardGuestLobby>(end, "host", name, spectate,
                                                CardTableHint{CardGameKind::shengji, "quick"}, s);
        made->sendJoin();
        clock.runDue();
        return *made;
    }

    // The guest's connection drops: its end of the hub goes, and with it the
    // lobby and the table it showed (the device keeps its stores).
    void drop(const std::string& id) {
        if (const auto end = hub->link(id)) end->disconnect();
        lobbies.erase(id);
        clock.runDue();
    }

    RawPeer& raw(const std::string& id) {
        RawPeer& peer = addRawPeer(raws, *hub, id);
        EXPECT_TRUE(peer.link) << id;
        return peer;
    }

    ShengjiSession& hostTable() { return *dynamic_cast<ShengjiSession*>(host->session()); }
    ShengjiSession* guestTable(const std::string& id) {
        auto found = lobbies.find(id);
        if (found == lobbies.end() || !found->second) return nullptr;
        return dynamic_cast<ShengjiSession*>(found->second->session());
    }
    std::int64_t seatOf(const std::string& id) { return hostTable().net().seatOf(id).value_or(-1); }
    bool settled() { return host && host->session() && hostTable().hasSettlement(); }

    // The next table the host starts deals `hands` (ShengjiHostHarness.h),
    // the first card to the seat its random source draws.
    void dealFirst(const Hands& hands, Fill fill = isPlain) {
        TableDevice& d = hostDevice();
        const SeededGenerator before = d.generator;
        d.decks.clear();
        d.decks.push_back(shengji::shengjiDeck());
        std::int64_t start = 0;
        {
            // A throw-away hosted table draws exactly as the host's will.
            ShengjiOptions options;
            CardTableSetup setup;
            setup.names = ShengjiHostHarness::kNames;
            setup.kinds = {CardSeatKind::local(), CardSeatKind::bot(), CardSeatKind::bot(), CardSeatKind::bot()};
            setup.send = [](const std::string&, const Bytes&) {};
            setup.message = [](const std::string&, const NetMessage&) {};
            options.table = std::move(setup);
            start = ShengjiSession(std::move(options), d.services(clock)).game().dealStart;
        }
        d.decks.clear();
        d.generator = before;
        d.decks.push_back(deckFor(hands, start, fill));
    }

    // The person `who` ("host" or a guest id) acts at its session when it is
    // theirs to act; false when not.
    bool act(const std::string& who, ShengjiSession& s) {
        if (passive.count(who) || s.isStopped() || !s.isSeatedPlayer()) return false;
        const auto phase = s.game().phase;
        const bool declaring = phase == ShengjiPhase::dealing || phase == ShengjiPhase::declaring;
        if (declaring && declarers.count(who) && !declared_.count(who) && !s.awaitingHost()) {
            const auto options = s.game().legalDeclarations(0);
            if (!options.empty()) {
                s.declare(options.front());
                declared_.insert(who);
                return true;
            }
        }
        return actForPerson(s);
    }

    // One step of the table: a person whose turn it is acts (the host first,
    // then the guests by id), otherwise the next scheduled step runs.
    bool step() {
        forgetDeclarations();
        if (host && host->session() && act("host", hostTable())) return true;
        for (auto& [id, lobby] : lobbies) {
            ShengjiSession* mine = guestTable(id);
            if (mine && act(id, *mine)) return true;
        }
        return clock.runNext();
    }

    template <class Done>
    bool driveUntil(Done&& done, int limit = 1000000) {
        for (int i = 0; i < limit; ++i) {
            if (onStep) onStep();
            if (done()) return true;
            if (!step()) return done();
        }
        if (onStep) onStep();
        return done();
    }

    // Every guest with a table sees the host's: a seated guest the deal
    // redacted for its seat and the table turned to it, a spectator the deal
    // unrotated with every hand hidden. Runs what is due first (messages in
    // flight).
    void expectEveryoneAgrees() {
        clock.runDue();
        ShengjiSession& truth = hostTable();
        for (auto& [id, lobby] : lobbies) {
            const ShengjiSession* seen = guestTable(id);
            if (!seen || seen->isStopped()) continue;
            SCOPED_TRACE(id);
            EXPECT_EQ(seen->dealNumber(), truth.dealNumber());
            EXPECT_EQ(seen->hasSettlement(), truth.hasSettlement());
            if (seen->isWatching()) {
                EXPECT_EQ(dumped(seen->game()), dumped(truth.game().redacted(0, true)));
                // Every hand shows once the last trick is led.
                const ShengjiGame& g = truth.game();
                if (g.phase != ShengjiPhase::playing || g.tricks.size() + 1 < shengji::kHandSize) {
                    for (const auto& hand : seen->game().hands) {
                        for (const Card& c : hand) {
                            EXPECT_EQ(c, shengji::kPlaceholder);
                        }
                    }
                }
                EXPECT_EQ(seen->names(), truth.names());
                EXPECT_EQ(seen->matchWinner(), truth.matchWinner());
                EXPECT_EQ(seen->heldTrick(), truth.heldTrick());
                EXPECT_EQ(seen->seatIsBot(), truth.net().seatIsBotFlags());
                continue;
            }
            const std::int64_t seat = seatOf(id);
            ASSERT_GE(seat, 1);
            const auto turn = static_cast<std::size_t>(seat);
            EXPECT_EQ(dumped(seen->game()), dumped(truth.game().redacted(seat, false)));
            EXPECT_EQ(seen->game().hands[0], truth.game().hands[turn]);
            EXPECT_EQ(seen->names(), rotated(truth.names(), turn));
            EXPECT_EQ(seen->seatIsBot(), rotated(truth.net().seatIsBotFlags(), turn));
            const std::optional<std::int64_t> winner =
                truth.matchWinner() ? std::optional(seat % 2 == 1 ? 1 - *truth.matchWinner() : *truth.matchWinner())
                                    : std::nullopt;
            EXPECT_EQ(seen->matchWinner(), winner);
            ASSERT_EQ(seen->settlement().has_value(), truth.settlement().has_value());
            if (truth.settlement()) {
                EXPECT_EQ(*seen->settlement(), rotated(*truth.settlement(), turn));
            }
            ASSERT_EQ(seen->heldTrick().has_value(), truth.heldTrick().has_value());
            if (truth.heldTrick()) {
                EXPECT_EQ(seen->heldTrick()->plays, ShengjiGame::rotatePlays(truth.heldTrick()->plays, seat));
                EXPECT_EQ(seen->heldTrick()->winner, (truth.heldTrick()->winner - seat + 4) % 4);
            }
        }
    }

private:
    // A person who declared may declare again in the next deal.
    void forgetDeclarations() {
        const auto outside = [](const ShengjiSession* s) {
            return !s || (s->game().phase != ShengjiPhase::dealing && s->game().phase != ShengjiPhase::declaring);
        };
        if (host && host->session() && outside(&hostTable())) declared_.erase("host");
        for (auto& [id, lobby] : lobbies) {
            if (outside(guestTable(id))) declared_.erase(id);
        }
    }

    std::set<std::string> declared_;
};

}  // namespace shengji_table_harness
}  // namespace zv::testing
