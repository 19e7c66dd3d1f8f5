// A hosted Shengji table and the guests at it, wired by hand: every snapshot
// the host sends goes at once to the guest session of its peer (each guest on
// a device of its own, with its own settings, records and progress), and the
// guests' actions wait in a queue until the test hands them to the host. What
// the host does with a guest's actions (its own seat only, refusals answered
// with the table as it is, more time for the timed seat once a turn, a guest
// leaving on its turn), and what a guest makes of the snapshots (banners,
// its declaration line, its turn clock, its records once a deal).

#include "ShengjiHostHarness.h"

#include "core/SeatRotation.h"
#include "games/shengji/session/ShengjiWire.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <deque>
#include <random>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zv::testing {
namespace shengji_guest_test {

using namespace shengji_host_harness;
using shengji::ShengjiAction;
using shengji::ShengjiSaved;
using Json = nlohmann::json;
namespace Bot = shengji::ShengjiBot;

constexpr double kThink = 0.3;  // the computer's think time at the fast speed
constexpr double kHold = ShengjiSession::kHoldSeconds[2];
constexpr double kEps = 1e-3;

// One device at the table: its own stores, what it played and felt, and its
// guest session.
struct Device {
    std::string peer;
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress;
    SavedGames saved;
    ReplayStore replays;
    SeededGenerator generator;
    std::chrono::steady_clock::time_point searchTime{};
    std::vector<SoundCue> cues;
    std::vector<int> haptics;
    std::vector<std::string> bannerIds;  // every banner the guest showed, by identity
    std::unique_ptr<ShengjiSession> session;

    Device(std::string id, ManualScheduler& clock, const QString& folder, std::uint64_t seed)
        : peer(std::move(id)),
          progress(*prefs, clock, QTimeZone::utc()),
          saved(QString(), clock),
          replays(folder),
          generator(seed) {
        settings.setSpeedValue(SettingsStore::Speed::fast);
        settings.setSoloClock(30);
        settings.setRecordGames(false);
        settings.setDifficultyValue(Difficulty::normal);
        settings.setPlayerName(QString::fromStdString(peer));
    }

    ShengjiServices services(ManualScheduler& clock) { return deviceServices(*this, clock); }

    std::int64_t count(SoundCue cue) const { return std::count(cues.begin(), cues.end(), cue); }
    CardGameRecord record() const { return cardGames.record(CardGameKind::shengji); }
};

// What a device's records and progress were at one moment.
struct Standing {
    CardGameRecord record;
    qint64 xp = 0;
    std::vector<ProgressStore::MissionEntry> missions;
    std::int64_t dealsWon = 0;
};

// XP one deal end adds: 24 won, 8 lost, and what the missions it completes pay.
qint64 dealXp(const Standing& before, const std::vector<ProgressStore::MissionEntry>& after, bool won) {
    qint64 xp = won ? 24 : 8;
    for (std::size_t i = 0; i < after.size() && i < before.missions.size(); ++i) {
        if (after[i].second.done && !before.missions[i].second.done) xp += after[i].first.reward;
    }
    return xp;
}

// A deal in which only seat 1 can declare: its first card is the 2♥; seats 0
// and 1 hold a small joker each, seats 2 and 3 a big joker each, and the
// other 2s lie in the kitty.
Hands declareDeal() { return {cards("sj"), cards("2h sj"), cards("bj"), cards("bj")}; }

// Deals as a table resumes them, so that a test starts where it needs to
// (dealing a deal to a guest takes a hundred snapshots).

// `hands` dealt out from `start` (the banker when `banker`), then nobody
// declaring: the banker (`start`) is to name trump.
ShengjiGame dealtToTrump(const Hands& hands, std::int64_t start, Fill fill = isPlain,
                         std::array<std::int64_t, 2> levels = {2, 2}) {
    ShengjiGame g = *ShengjiGame::init(deckFor(hands, start, fill), levels, start, start);
    while (g.phase == ShengjiPhase::dealing) g.dealNextCard();
    EXPECT_TRUE(g.finishDeclaring());
    EXPECT_EQ(g.phase, ShengjiPhase::choosingTrump);
    return g;
}

// The declare deal dealt out with seat 1's 2♥ declared: seat 1 is to bury.
ShengjiGame declaredToBury() {
    ShengjiGame g = *ShengjiGame::init(deckFor(declareDeal(), 1), {2, 2}, std::nullopt, 1);
    while (g.phase == ShengjiPhase::dealing) {
        g.dealNextCard();
        if (!g.declaration) g.declare({1, DeclKind::single, Suit::hearts});
    }
    EXPECT_TRUE(g.declaration);
    EXPECT_TRUE(g.finishDeclaring());
    EXPECT_EQ(g.phase, ShengjiPhase::kitty);
    EXPECT_EQ(g.bankerSeat, 1);
    return g;
}

Bytes savedBytes(const ShengjiGame& game, std::int64_t dealNumber = 1, std::int64_t dealsWon = 0) {
    ShengjiSaved match;
    match.game = game;
    match.names = ShengjiHostHarness::kNames;
    match.dealNumber = dealNumber;
    match.dealsWon = dealsWon;
    return *shengji::encodeSaved(match);
}

const std::vector<CardSeatKind> kOneAndThree{CardSeatKind::local(), CardSeatKind::remote("p1"), CardSeatKind::bot(),
                                             CardSeatKind::remote("p3")};

struct ShengjiGuests : ShengjiHostHarness {
    struct Action {
        std::string peer;
        Bytes bytes;
    };
    std::map<std::string, std::unique_ptr<Device>> devices;
    std::unique_ptr<ShengjiSession> host;
    std::deque<Action> actions;  // guests' actions not yet handed to the host
    std::set<std::string> passive;  // guests the driver does not act for
    // How each guest plays its seat when the driver acts for it.
    std::map<std::string, Difficulty> strength;

    ShengjiGuests() { settings.setSpeedValue(SettingsStore::Speed::fast); }

    void TearDown() override {
        if (host) host->stop();
        for (auto& [peer, device] : devices) {
            if (device->session) device->session->stop();
        }
        host.reset();
        devices.clear();
    }

    Device& device(const std::string& peer) { return *devices.at(peer); }
    ShengjiSession& guest(const std::string& peer) { return *devices.at(peer)->session; }

    Device& addDevice(const std::string& peer) {
        if (const auto found = devices.find(peer); found != devices.end()) return *found->second;
        auto made = std::make_unique<Device>(peer, clock, folder.filePath(QString::fromStdString("Replays-" + peer)),
                                             1000 + devices.size());
        ShengjiSession::Options options;
        options.port = std::make_shared<CardGuestPort>();
        options.port->sendAction = [this, peer](const Bytes& bytes) { actions.push_back({peer, bytes}); };
        options.port->leave = [] {};
        made->session = std::make_unique<ShengjiSession>(std::move(options), made->services(clock));
        Device* d = made.get();
        QObject::connect(d->session.get(), &CardRoundSession::bannerChanged, d->session.get(), [d] {
            if (d->session->banner()) d->bannerIds.push_back(d->session->banner()->id);
        });
        Device& out = *made;
        devices[peer] = std::move(made);
        return out;
    }

    // A hosted table of these seat kinds whose snapshots reach the guests.
    ShengjiSession::Options table(std::vector<CardSeatKind> kinds) {
        ShengjiSession::Options options = hosted(std::move(kinds));
        options.table->send = [this](const std::string& peer, const Bytes& bytes) {
            sent.push_back({peer, bytes});
            const auto found = devices.find(peer);
            if (found != devices.end() && found->second->session) found->second->session->applySnapshot(bytes);
        };
        return options;
    }

    // Opens and starts a table dealing `hands`, with a guest device for every
    // remote seat and every spectator.
    void open(const Hands& hands, std::vector<CardSeatKind> kinds, std::vector<std::string> watchers = {},
              std::optional<std::int64_t> fallback = std::nullopt, Fill fill = isPlain) {
        for (const CardSeatKind& kind : kinds) {
            if (const std::string* peer = kind.peer()) addDevice(*peer);
        }
        for (const std::string& w : watchers) addDevice(w);
        host = withDeal(hands, table(std::move(kinds)), fallback, fill);
        for (const std::string& w : watchers) host->addWatcher(w);
        host->start();
    }

    // Opens and starts a table resuming `game` (deal `dealNumber` of a match),
    // with a guest device for every remote seat and every spectator.
    void openAt(const ShengjiGame& game, std::vector<CardSeatKind> kinds, std::vector<std::string> watchers = {},
                std::int64_t dealNumber = 1, std::int64_t dealsWon = 0) {
        for (const CardSeatKind& kind : kinds) {
            if (const std::string* peer = kind.peer()) addDevice(*peer);
        }
        for (const std::string& w : watchers) addDevice(w);
        host = make(table(std::move(kinds)));
        ASSERT_TRUE(host->restore(savedBytes(game, dealNumber, dealsWon)));
        for (const std::string& w : watchers) host->addWatcher(w);
        host->start();
    }

    // Hands the queued actions to the host in order; false when none waited.
    bool pump() {
        bool any = false;
        while (!actions.empty()) {
            const Action action = actions.front();
            actions.pop_front();
            host->receiveAction(action.peer, action.bytes);
            any = true;
        }
        return any;
    }

    void sendAs(const std::string& peer, const ShengjiAction& action) {
        const auto bytes = shengji::encodeAction(action);
        ASSERT_TRUE(bytes);
        host->receiveAction(peer, *bytes);
    }

    // The person at a session's seat 0 acts when it is theirs to act, on the
    // session's own copy of the deal: the computer's trump, the default
    // bottom, a play by the computer's rules at `level` (the hard heuristics
    // when none is given).
    static bool act(ShengjiSession& s, std::optional<Difficulty> level, RandomSource random,
                    const Bot::SearchOptions& options = {}) {
        const ShengjiGame& g = s.game();
        if (s.isHumanToChooseTrump()) {
            s.chooseTrump(Bot::chooseTrump(g, 0));
            return true;
        }
        if (s.isHumanToBury()) {
            const std::vector<Card> bottom = level ? Bot::chooseBury(g, 0, *level, random, options)
                                                   : Bot::buryByWeights(g, 0, Bot::BuryWeights::fromKnobs());
            EXPECT_FALSE(s.buryPicked(bottom));
            return true;
        }
        if (s.isHumanToPlay()) {
            std::vector<Card> play;
            if (level) {
                play = Bot::choosePlay(g, *level, random, options);
            } else {
                SeededGenerator unused(1);
                play = g.plays.empty() ? Bot::lead(g, Difficulty::hard)
                                       : Bot::followSeeded(g, Difficulty::hard, unused);
            }
            EXPECT_EQ(g.checkPlay(play, 0), shengji::PlayCheck::acceptable);
            if (g.checkPlay(play, 0) != shengji::PlayCheck::acceptable) play = Bot::fallbackPlay(g);
            EXPECT_FALSE(s.playSelected(play));
            return true;
        }
        return false;
    }

    // One step: waiting actions reach the host, else a person whose turn it
    // is acts (the host's, then each guest's not left passive), else the next
    // scheduled step runs.
    bool step() {
        if (pump()) return true;
        if (host && act(*host, std::nullopt, {})) return true;
        for (auto& [peer, d] : devices) {
            if (!d->session || d->session->isStopped() || passive.count(peer)) continue;
            const auto found = strength.find(peer);
            Device* dev = d.get();
            const std::optional<Difficulty> level =
                found == strength.end() ? std::nullopt : std::optional<Difficulty>(found->second);
            Bot::SearchOptions options;
            options.now = [dev] {
                dev->searchTime += std::chrono::seconds(1);
                return dev->searchTime;
            };
            if (act(*d->session, level, [dev] { return dev->generator.next(); }, options)) return true;
        }
        return clock.runNext();
    }

    template <class Done>
    bool driveUntil(Done&& done, int limit = 2000000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!step()) return done();
        }
        return done();
    }

    Standing standing(const std::string& peer) {
        Device& d = device(peer);
        return {d.record(), d.progress.xp(), d.progress.todaysMissions(), d.session->dealsWon()};
    }

    // The bytes of the last snapshot sent to `peer`.
    Bytes lastBytesTo(const std::string& peer) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->peer == peer) return it->bytes;
        }
        return {};
    }

    // The host deal, dealt out: seat 0 (the host) names ♥, buries and leads
    // T♠; seats 1 and 3 are guests and seat 2 the computer. Seat 1 is to
    // follow.
    void openToGuestsTurn(std::vector<std::string> watchers = {},
                          std::vector<CardSeatKind> kinds = kOneAndThree) {
        ASSERT_NO_FATAL_FAILURE(openAt(dealtToTrump(hostDeal(), 0, isPlainNoSpade), std::move(kinds), watchers));
        ASSERT_TRUE(host->isHumanToChooseTrump());
        host->chooseTrump(Suit::hearts);
        ASSERT_TRUE(host->isHumanToBury());
        ASSERT_EQ(host->buryPicked(hostDealBottom()), std::nullopt);
        ASSERT_EQ(host->playSelected(cards("Ts")), std::nullopt);
        ASSERT_EQ(host->game().turn, 1);
        ASSERT_TRUE(host->net().remoteClock().isRunning());
    }

    // The declare deal, dealt out with the 2♥ of seat 1 (a guest) declared:
    // seat 1 is to bury.
    void openToGuestsBury(std::vector<std::string> watchers = {}) {
        ASSERT_NO_FATAL_FAILURE(openAt(declaredToBury(), kOneAndThree, std::move(watchers)));
        ASSERT_EQ(host->game().bankerSeat, 1);
        ASSERT_TRUE(host->net().remoteClock().isRunning());
    }

    // The deal in which nobody can declare, dealt out: seat 1 (a guest) is
    // the banker and names trump.
    void openToGuestsTrump() {
        ASSERT_NO_FATAL_FAILURE(openAt(dealtToTrump(undeclarableDeal(), 1), kOneAndThree));
        ASSERT_EQ(host->game().bankerSeat, 1);
        ASSERT_TRUE(host->net().remoteClock().isRunning());
    }

    // Seat 1's declaration of its 2♥ stands, as the host and each guest word it.
    void expectSeatOneDeclared(std::int64_t chipsBefore);
};

// ---- Actions the host takes or refuses -----------------------------------------------

TEST_F(ShengjiGuests, APlayWhileAFinishedTrickIsHeldGetsTheSameTableBack) {
    ASSERT_NO_FATAL_FAILURE(openToGuestsTurn({}, {CardSeatKind::local(), CardSeatKind::remote("p1"),
                                                  CardSeatKind::remote("p2"), CardSeatKind::remote("p3")}));
    // Each guest follows with its one spade; seat 2's A♠ takes the trick.
    for (const auto& [peer, card] : std::vector<std::pair<std::string, std::string>>{{"p1", "Ks"}, {"p2", "As"},
                                                                                     {"p3", "5s"}}) {
        ASSERT_TRUE(guest(peer).isHumanToPlay()) << peer;
        ASSERT_EQ(guest(peer).playSelected(cards(card)), std::nullopt) << peer;
        EXPECT_TRUE(guest(peer).awaitingHost());
        ASSERT_TRUE(pump());
        EXPECT_FALSE(guest(peer).awaitingHost());
    }
    ASSERT_TRUE(host->heldTrick());
    ASSERT_EQ(host->heldTrick()->winner, 2);
    ASSERT_EQ(host->game().turn, 2);
    EXPECT_FALSE(guest("p2").isHumanToPlay());

    // Seat 2's lead would stand, but the trick is still on the table.
    const std::vector<Card> lead = Bot::fallbackPlay(guest("p2").game());
    ASSERT_EQ(host->game().checkPlay(lead, 2), shengji::PlayCheck::acceptable);
    const std::string table = dumped(host->game());
    const auto held = host->heldTrick();
    const Bytes before = lastBytesTo("p2");
    const std::size_t toP2 = sentTo("p2");
    sendAs("p2", ShengjiAction::play(lead));
    EXPECT_EQ(dumped(host->game()), table);
    EXPECT_EQ(host->heldTrick(), held);
    ASSERT_EQ(sentTo("p2"), toP2 + 1);
    EXPECT_EQ(lastBytesTo("p2"), before);
    EXPECT_TRUE(guest("p2").heldTrick());

    // Once the trick is gone the same lead stands.
    clock.advance(kHold + kEps);
    ASSERT_FALSE(host->heldTrick());
    ASSERT_TRUE(guest("p2").isHumanToPlay());
    ASSERT_EQ(guest("p2").playSelected(lead), std::nullopt);
    ASSERT_TRUE(pump());
    ASSERT_EQ(host->game().plays.size(), 1u);
    EXPECT_EQ(host->game().plays[0].seat, 2);
    EXPECT_EQ(host->game().plays[0].cards, lead);
}

TEST_F(ShengjiGuests, AnActionThatDoesNotFitIsAnsweredByAFreshSnapshotOnly) {
    ASSERT_NO_FATAL_FAILURE(openToGuestsTurn({"w"}));
    const double deadline = *host->net().remoteClock().deadline();
    clock.advance(3);
    const std::vector<Card> p1Hand = guest("p1").game().hands[0];
    struct Case {
        std::string name;
        std::string peer;
        ShengjiAction action;
    };
    const std::vector<Case> cases{
        {"a play out of turn", "p3", ShengjiAction::play(cards("5s"))},
        {"a play of a card not held", "p1", ShengjiAction::play(cards("As"))},
        {"a play that does not follow", "p1", ShengjiAction::play({p1Hand[0] == card("Ks") ? p1Hand[1] : p1Hand[0]})},
        {"a trump choice in play", "p1", ShengjiAction::chooseTrump(Suit::clubs)},
        {"a bottom in play", "p1", ShengjiAction::bury(std::vector<Card>(p1Hand.begin(), p1Hand.begin() + 8))},
        {"a declaration in play", "p3", ShengjiAction::declare({0, DeclKind::single, Suit::diamonds})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string table = dumped(host->game());
        const std::size_t to = sentTo(c.peer);
        const std::size_t all = sent.size();
        sendAs(c.peer, c.action);
        EXPECT_EQ(dumped(host->game()), table);
        EXPECT_EQ(sentTo(c.peer), to + 1);
        // Everyone gets the table again; nobody's turn moved.
        EXPECT_EQ(sent.size(), all + 3);
        EXPECT_TRUE(host->net().remoteClock().isRunning());
        EXPECT_DOUBLE_EQ(*host->net().remoteClock().deadline(), deadline);
    }
    // Bytes that are no action, and a peer without a seat: dropped unanswered.
    const std::size_t all = sent.size();
    const std::string table = dumped(host->game());
    std::string huge = R"({"play":{"_0":[)";
    for (int i = 0; i < 5000; ++i) huge += std::string(i ? "," : "") + R"({"rank":13,"suit":3})";
    huge += "]}}";
    for (const Bytes& bytes : {Bytes("{}"), Bytes("garbage"), Bytes(R"({"play":{"_0":[]}})"), Bytes(huge)}) {
        host->receiveAction("p1", bytes);
    }
    host->receiveAction("stranger", *shengji::encodeAction(ShengjiAction::play(cards("Ks"))));
    host->receiveAction("w", *shengji::encodeAction(ShengjiAction::play(cards("Ks"))));
    EXPECT_EQ(sent.size(), all);
    EXPECT_EQ(dumped(host->game()), table);
    // The guest's own play still stands.
    ASSERT_EQ(guest("p1").playSelected(cards("Ks")), std::nullopt);
    ASSERT_TRUE(pump());
    EXPECT_EQ(host->game().plays.size(), 2u);
    EXPECT_EQ(host->game().plays[1].seat, 1);
}

TEST_F(ShengjiGuests, AGuestsDeclarationIsTakenForItsOwnSeatAndWordedFromEachSeat) {
    open(declareDeal(), kOneAndThree, {"w"});
    passive.insert("p1");
    const Decl mine{0, DeclKind::single, Suit::hearts};
    ASSERT_TRUE(driveUntil([&] { return offers(guest("p1"), mine); }));
    ASSERT_EQ(host->game().phase, ShengjiPhase::dealing);
    const std::int64_t chips = count(SoundCue::chip);

    // Declarations seat 1 cannot make, and one from a guest holding nothing:
    // the table comes back unchanged.
    for (const auto& [peer, made] : std::vector<std::pair<std::string, Decl>>{
             {"p1", {1, DeclKind::pair, Suit::hearts}},
             {"p1", {1, DeclKind::single, Suit::spades}},
             {"p3", {3, DeclKind::single, Suit::hearts}},
             {"p3", {1, DeclKind::single, Suit::hearts}}}) {
        const std::size_t to = sentTo(peer);
        sendAs(peer, ShengjiAction::declare(made));
        EXPECT_FALSE(host->game().declaration) << peer;
        EXPECT_EQ(sentTo(peer), to + 1) << peer;
    }
    EXPECT_EQ(count(SoundCue::chip), chips);

    // Seat 1's declaration naming seat 3 is seat 1's.
    sendAs("p1", ShengjiAction::declare({3, DeclKind::single, Suit::hearts}));
    ASSERT_NO_FATAL_FAILURE(expectSeatOneDeclared(chips));
}

TEST_F(ShengjiGuests, AGuestDeclaringThroughItsSessionDeclaresForItsSeat) {
    open(declareDeal(), kOneAndThree, {"w"});
    passive.insert("p1");
    const Decl mine{0, DeclKind::single, Suit::hearts};
    ASSERT_TRUE(driveUntil([&] { return offers(guest("p1"), mine); }));
    const std::int64_t chips = count(SoundCue::chip);
    // The guest's session names its own seat, 0, which is the host's.
    guest("p1").declare(mine);
    EXPECT_EQ(device("p1").count(SoundCue::chip), 1);
    EXPECT_FALSE(host->game().declaration);
    ASSERT_TRUE(pump());
    ASSERT_NO_FATAL_FAILURE(expectSeatOneDeclared(chips));
}

void ShengjiGuests::expectSeatOneDeclared(std::int64_t chipsBefore) {
    ASSERT_EQ(host->game().declaration, (Decl{1, DeclKind::single, Suit::hearts}));
    EXPECT_EQ(host->game().declaredAt, host->game().dealt);
    EXPECT_EQ(host->game().trump, Suit::hearts);
    EXPECT_EQ(count(SoundCue::chip), chipsBefore + 1);
    EXPECT_EQ(host->declareLine(), "Mei declared ♥");
    // Each guest words it from its own seat.
    EXPECT_EQ(guest("p1").game().declaration, (Decl{0, DeclKind::single, Suit::hearts}));
    EXPECT_EQ(guest("p1").declareLine(), "You declared ♥");
    EXPECT_EQ(guest("p3").declareLine(), "Mei declared ♥");
    EXPECT_EQ(guest("w").declareLine(), "Mei declared ♥");
    EXPECT_EQ(guest("p1").declareLineText(), QStringLiteral("You declared ♥"));
}

TEST_F(ShengjiGuests, ABottomOfSevenOrNineCardsIsRefusedWithAFreshSnapshotAndTheClockRunsOn) {
    ASSERT_NO_FATAL_FAILURE(openToGuestsBury());
    // The guest's own bury turn: the cue, and a clock of at least 90 s.
    Device& p1 = device("p1");
    ASSERT_TRUE(guest("p1").isHumanToBury());
    EXPECT_EQ(p1.count(SoundCue::turn), 1);
    EXPECT_TRUE(guest("p1").clock()->isRunning());
    EXPECT_DOUBLE_EQ(guest("p1").clock()->total(), 90);
    EXPECT_DOUBLE_EQ(host->net().remoteClock().total(), 90);
    const double deadline = *host->net().remoteClock().deadline();
    clock.advance(5);

    const std::vector<Card> hand = guest("p1").game().hands[0];
    ASSERT_EQ(hand.size(), 33u);
    const auto first = [&](std::size_t n) { return std::vector<Card>(hand.begin(), hand.begin() + n); };
    std::vector<Card> notHeld = first(7);
    notHeld.push_back(card("bj"));
    const std::vector<Card> p3Cards(guest("p3").game().hands[0].begin(), guest("p3").game().hands[0].begin() + 8);
    struct Case {
        std::string name;
        std::string peer;
        std::vector<Card> cards;
    };
    for (const Case& c : {Case{"7 cards", "p1", first(7)}, Case{"9 cards", "p1", first(9)},
                          Case{"a card not held", "p1", notHeld}, Case{"not the banker", "p3", p3Cards}}) {
        SCOPED_TRACE(c.name);
        const std::size_t to = sentTo(c.peer);
        sendAs(c.peer, ShengjiAction::bury(c.cards));
        EXPECT_EQ(host->game().phase, ShengjiPhase::kitty);
        EXPECT_EQ(host->game().hands[1].size(), 33u);
        EXPECT_EQ(sentTo(c.peer), to + 1) << "no fresh snapshot answered the refused bottom";
        EXPECT_TRUE(host->net().remoteClock().isRunning());
        EXPECT_DOUBLE_EQ(host->net().remoteClock().deadline().value_or(0), deadline);
    }
    EXPECT_TRUE(guest("p1").isHumanToBury());

    // The guest's own bottom of 8 stands.
    const std::int64_t chips = count(SoundCue::chips);
    ASSERT_EQ(guest("p1").buryPicked(first(8)), std::nullopt);
    ASSERT_TRUE(pump());
    EXPECT_EQ(host->game().phase, ShengjiPhase::playing);
    EXPECT_EQ(host->game().bottom, first(8));
    EXPECT_EQ(count(SoundCue::chips), chips + 1);
    // The banker leads: a new remote turn of the turn-time setting.
    EXPECT_EQ(host->game().turn, 1);
    EXPECT_DOUBLE_EQ(host->net().remoteClock().total(), 30);
}

TEST_F(ShengjiGuests, MoreTimeExtendsOnlyTheTimedSeatsClockAndOnlyOnceATurn) {
    ASSERT_NO_FATAL_FAILURE(openToGuestsTurn());
    TurnClock& remote = host->net().remoteClock();
    const double deadline = *remote.deadline();

    // From seat 3 while seat 1 is timed: nothing, and nothing is sent back.
    std::size_t all = sent.size();
    sendAs("p3", ShengjiAction::moreTime());
    EXPECT_DOUBLE_EQ(*remote.deadline(), deadline);
    EXPECT_EQ(sent.size(), all);

    // Seat 1's guest asks once through its session: both clocks move 15 s.
    const double own = *guest("p1").clock()->deadline();
    EXPECT_TRUE(guest("p1").moreTime());
    EXPECT_DOUBLE_EQ(*guest("p1").clock()->deadline(), own + 15);
    ASSERT_TRUE(pump());
    EXPECT_DOUBLE_EQ(*remote.deadline(), deadline + 15);
    // Its session asks no more this turn, and the host gives no more.
    EXPECT_FALSE(guest("p1").moreTime());
    EXPECT_FALSE(guest("p1").moreTimeOffered());
    sendAs("p1", ShengjiAction::moreTime());
    EXPECT_DOUBLE_EQ(*remote.deadline(), deadline + 15);
    EXPECT_EQ(sent.size(), all);

    // Seat 1 plays; the computer's seat 2 follows; seat 3's turn is timed.
    ASSERT_EQ(guest("p1").playSelected(cards("Ks")), std::nullopt);
    ASSERT_TRUE(pump());
    ASSERT_TRUE(runUntil([&] { return host->game().turn == 3 && remote.isRunning(); }));
    const double third = *remote.deadline();
    sendAs("p1", ShengjiAction::moreTime());
    EXPECT_DOUBLE_EQ(*remote.deadline(), third);
    sendAs("p3", ShengjiAction::moreTime());
    EXPECT_DOUBLE_EQ(*remote.deadline(), third + 15);

    // On the host's own turn no remote turn is timed: nothing changes.
    passive = {"p1", "p3"};
    ASSERT_EQ(guest("p3").playSelected(cards("5s")), std::nullopt);
    ASSERT_TRUE(pump());
    ASSERT_TRUE(runUntil([&] { return host->isHumanToPlay(); }));
    ASSERT_FALSE(remote.isRunning());
    const auto hostDeadline = host->clock()->deadline();
    sendAs("p1", ShengjiAction::moreTime());
    sendAs("p3", ShengjiAction::moreTime());
    EXPECT_FALSE(remote.isRunning());
    EXPECT_EQ(host->clock()->deadline(), hostDeadline);

    // Seat 1's next turn may have its own more time.
    SeededGenerator unused(1);
    const ShengjiGame& g = host->game();
    std::vector<Card> follow = Bot::followSeeded(g, Difficulty::hard, unused);
    if (g.checkPlay(follow, 0) != shengji::PlayCheck::acceptable) follow = Bot::fallbackPlay(g);
    ASSERT_EQ(host->playSelected(follow), std::nullopt);
    ASSERT_EQ(host->game().turn, 1);
    ASSERT_TRUE(remote.isRunning());
    const double next = *remote.deadline();
    EXPECT_TRUE(guest("p1").moreTimeOffered());
    EXPECT_TRUE(guest("p1").moreTime());
    ASSERT_TRUE(pump());
    EXPECT_DOUBLE_EQ(*remote.deadline(), next + 15);
}

TEST_F(ShengjiGuests, AGuestLeavingOnItsTurnIsReplacedByTheComputerAtOnce) {
    struct Case {
        std::string name;
        std::function<void()> open;
        ShengjiPhase phase;
    };
    const std::vector<Case> cases{
        {"naming trump", [this] { openToGuestsTrump(); }, ShengjiPhase::choosingTrump},
        {"burying", [this] { openToGuestsBury(); }, ShengjiPhase::kitty},
        {"playing", [this] { openToGuestsTurn(); }, ShengjiPhase::playing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(c.open());
        ASSERT_EQ(host->game().phase, c.phase);
        ASSERT_TRUE(host->net().remoteClock().isRunning());
        const std::size_t played = host->game().playedCards.size();
        const std::size_t toP1 = sentTo("p1");
        const std::size_t toP3 = sentTo("p3");
        host->peerLeft("p1");
        EXPECT_FALSE(host->net().remoteClock().isRunning());
        EXPECT_EQ(sentTo("p3"), toP3 + 1);
        ASSERT_TRUE(lastTo("p3"));
        EXPECT_EQ(lastTo("p3")->bots, (std::vector<bool>{false, false, true, true}));
        clock.advance(kThink - kEps);
        EXPECT_EQ(host->game().phase, c.phase);
        clock.advance(2 * kEps);
        if (c.phase == ShengjiPhase::playing) {
            ASSERT_EQ(host->game().playedCards.size(), played + 1);
            EXPECT_EQ(host->game().plays.back().seat, 1);
        } else {
            EXPECT_NE(host->game().phase, c.phase);
        }
        // The guest that left hears nothing more.
        EXPECT_EQ(sentTo("p1"), toP1);
        host->stop();
        host.reset();
        devices.clear();
        passive.clear();
        sent.clear();
        actions.clear();
    }
}

TEST_F(ShengjiGuests, AGuestWhoLeavesOffItsTurnOnlyChangesTheTable) {
    ASSERT_NO_FATAL_FAILURE(openToGuestsTurn());
    const double deadline = *host->net().remoteClock().deadline();
    const std::string table = dumped(host->game());
    const std::size_t toP1 = sentTo("p1");
    host->peerLeft("p3");
    EXPECT_EQ(dumped(host->game()), table);
    EXPECT_DOUBLE_EQ(host->net().remoteClock().deadline().value_or(0), deadline);
    ASSERT_EQ(sentTo("p1"), toP1 + 1);
    EXPECT_EQ(lastTo("p1")->bots, (std::vector<bool>{false, true, true, false}));
    EXPECT_TRUE(guest("p1").isHumanToPlay());
    EXPECT_EQ(guest("p1").seatIsBot(), (std::vector<bool>{false, true, true, false}));
}

// ---- What a guest makes of the snapshots ----------------------------------------------

TEST_F(ShengjiGuests, EverySnapshotWithABannerGivesTheGuestANewBanner) {
    ASSERT_NO_FATAL_FAILURE(openToGuestsTurn());
    Device& p1 = device("p1");
    std::size_t withBanner = 0;
    for (const Sent& s : sent) {
        if (s.peer == "p1" && Json::parse(s.bytes).contains("banner")) ++withBanner;
    }
    // The trump banner rode on several snapshots; each was a new banner.
    ASSERT_GE(withBanner, 2u);
    EXPECT_EQ(p1.bannerIds.size(), withBanner);
    EXPECT_EQ(std::set<std::string>(p1.bannerIds.begin(), p1.bannerIds.end()).size(), p1.bannerIds.size());
    ASSERT_TRUE(guest("p1").banner());
    EXPECT_EQ(guest("p1").banner()->text, "♥ is trump · Ann is the banker");
    EXPECT_EQ(guest("p1").banner()->icon, "flag.fill");
    EXPECT_EQ(guest("p1").banner()->tint, Palette::gold);

    // The same snapshot twice: two showings.
    const Bytes again = lastBytesTo("p1");
    ASSERT_TRUE(Json::parse(again).contains("banner"));
    const std::size_t shown = p1.bannerIds.size();
    guest("p1").applySnapshot(again);
    guest("p1").applySnapshot(again);
    ASSERT_EQ(p1.bannerIds.size(), shown + 2);
    EXPECT_NE(p1.bannerIds[shown], p1.bannerIds[shown + 1]);

    // A snapshot without one takes it away.
    clock.advance(ShengjiSession::kBannerSeconds);
    EXPECT_FALSE(Json::parse(lastBytesTo("p1")).contains("banner"));
    EXPECT_FALSE(guest("p1").banner());
    EXPECT_EQ(p1.bannerIds.size(), shown + 2);
}

TEST_F(ShengjiGuests, TheGuestsClockStartsWithTheCueOnItsTurnAndItsOwnTimeOutDoesNothing) {
    // The guest's own turn-time setting is shorter than the host's.
    addDevice("p1").settings.setSoloClock(20);
    ASSERT_NO_FATAL_FAILURE(openAt(dealtToTrump(hostDeal(), 0, isPlainNoSpade), kOneAndThree));
    Device& p1 = device("p1");
    host->chooseTrump(Suit::hearts);
    ASSERT_EQ(host->buryPicked(hostDealBottom()), std::nullopt);
    EXPECT_EQ(p1.count(SoundCue::turn), 0);
    EXPECT_FALSE(guest("p1").clock()->isRunning());

    ASSERT_EQ(host->playSelected(cards("Ts")), std::nullopt);
    ASSERT_TRUE(guest("p1").isHumanToPlay());
    EXPECT_EQ(p1.count(SoundCue::turn), 1);
    EXPECT_TRUE(guest("p1").clock()->isRunning());
    EXPECT_DOUBLE_EQ(guest("p1").clock()->total(), 20);
    // Seat 3 is not on turn: no clock, no cue.
    EXPECT_EQ(device("p3").count(SoundCue::turn), 0);
    EXPECT_FALSE(guest("p3").clock()->isRunning());

    // The guest's clock runs out: nothing is sent, nothing moves.
    const std::string mine = dumped(guest("p1").game());
    clock.advance(20 + kEps);
    EXPECT_FALSE(guest("p1").clock()->isRunning());
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(dumped(guest("p1").game()), mine);
    EXPECT_EQ(host->game().plays.size(), 1u);
    EXPECT_TRUE(host->net().remoteClock().isRunning());

    // The host's remote clock decides: the move is made for seat 1.
    clock.advance(10);
    ASSERT_EQ(host->game().plays.size(), 2u);
    EXPECT_EQ(host->game().plays[1].cards, cards("Ks"));
    EXPECT_EQ(guest("p1").game().plays.size(), 2u);
    ASSERT_TRUE(guest("p1").banner());
    EXPECT_EQ(guest("p1").banner()->text, "Time's up · played for you");
    EXPECT_FALSE(guest("p1").isHumanToPlay());
    EXPECT_FALSE(guest("p1").clock()->isRunning());
}

TEST_F(ShengjiGuests, TheGuestNamingTrumpHasTheCueAndTheTurnClock) {
    ASSERT_NO_FATAL_FAILURE(openToGuestsTrump());
    ASSERT_TRUE(guest("p1").isHumanToChooseTrump());
    EXPECT_EQ(device("p1").count(SoundCue::turn), 1);
    EXPECT_TRUE(guest("p1").clock()->isRunning());

    // A trump choice from the seat that is not the banker is refused.
    sendAs("p3", ShengjiAction::chooseTrump(Suit::clubs));
    EXPECT_EQ(host->game().phase, ShengjiPhase::choosingTrump);

    guest("p1").chooseTrumpSuit(static_cast<int>(suitRaw(Suit::diamonds)));
    EXPECT_TRUE(guest("p1").awaitingHost());
    EXPECT_FALSE(guest("p1").clock()->isRunning());
    ASSERT_TRUE(pump());
    EXPECT_EQ(host->game().phase, ShengjiPhase::kitty);
    EXPECT_EQ(host->game().trump, Suit::diamonds);
    ASSERT_TRUE(guest("p1").banner());
    EXPECT_EQ(guest("p1").banner()->text, "♦ is trump · You are the banker");
    ASSERT_TRUE(guest("p3").banner());
    EXPECT_EQ(guest("p3").banner()->text, "♦ is trump · Mei is the banker");
    // Its bury turn follows at once.
    EXPECT_TRUE(guest("p1").isHumanToBury());
    EXPECT_EQ(device("p1").count(SoundCue::turn), 2);
    EXPECT_DOUBLE_EQ(guest("p1").clock()->total(), 90);
}

// ---- Records ----------------------------------------------------------------------------

TEST_F(ShengjiGuests, EachGuestCountsEachDealOnceAndASpectatorNone) {
    // Guests in seats 1 and 2, the computer in seat 3, and a spectator; team
    // 0 (seats 0 and 2) wins the match with this deal (deal 3, levels 5 and
    // 2), then a new match begins at deal 1.
    const std::vector<std::string> peers{"p1", "p2", "w"};
    ASSERT_NO_FATAL_FAILURE(openAt(dealtToTrump(strongSideDeal(), 0, isPlain, {5, 2}),
                                   {CardSeatKind::local(), CardSeatKind::remote("p1"), CardSeatKind::remote("p2"),
                                    CardSeatKind::bot()},
                                   {"w"}, 3, 2));
    std::map<std::string, Standing> before;
    for (const std::string& peer : peers) before[peer] = standing(peer);
    ASSERT_TRUE(driveUntil([&] { return host->hasSettlement(); }));
    ASSERT_EQ(host->matchWinner(), 0);
    const auto outcome = *host->game().outcome;
    ASSERT_EQ(outcome.winningTeam, 0);
    const std::int64_t levels = outcome.levelsGained;

    struct Expect {
        std::string peer;
        bool won;
        std::int64_t matchWinner;
    };
    const std::vector<Expect> seated{{"p1", false, 1}, {"p2", true, 0}};
    std::map<std::string, Standing> after;
    for (const Expect& e : seated) {
        SCOPED_TRACE(e.peer);
        Device& d = device(e.peer);
        ShengjiSession& s = guest(e.peer);
        EXPECT_TRUE(s.hasSettlement());
        EXPECT_EQ(s.matchWinner(), e.matchWinner);
        EXPECT_EQ(s.dealNumber(), 3);
        const std::int64_t result = e.won ? levels : -levels;
        EXPECT_EQ(d.record(), CardGameRecord{}.adding(e.won, result));
        EXPECT_EQ(s.dealsWon(), e.won ? 1 : 0);
        EXPECT_EQ(d.progress.xp() - before[e.peer].xp, dealXp(before[e.peer], d.progress.todaysMissions(), e.won));
        EXPECT_EQ(d.haptics, (std::vector<int>{e.won ? 3 : 4}));
        EXPECT_EQ(d.count(SoundCue::bigWin), e.won ? 1 : 0);
        after[e.peer] = standing(e.peer);
    }
    {
        SCOPED_TRACE("the spectator");
        EXPECT_TRUE(guest("w").hasSettlement());
        EXPECT_EQ(guest("w").matchWinner(), 0);
        EXPECT_EQ(device("w").record(), CardGameRecord{});
        EXPECT_EQ(device("w").progress.xp(), before["w"].xp);
        EXPECT_EQ(guest("w").dealsWon(), 0);
        EXPECT_TRUE(device("w").haptics.empty());
        EXPECT_EQ(device("w").count(SoundCue::bigWin), 0);
    }

    // The host shows the summary again and again, and once more after an
    // earlier snapshot of the same deal: nothing more is counted.
    clock.advance(30);
    for (const std::string& peer : peers) {
        std::optional<Bytes> beforeSummary;
        std::optional<Bytes> summary;
        for (const Sent& s : sent) {
            if (s.peer != peer) continue;
            const bool shows = Json::parse(s.bytes).at("showSummary").get<bool>();
            if (!shows && !summary) beforeSummary = s.bytes;
            if (shows && !summary) summary = s.bytes;
        }
        ASSERT_TRUE(beforeSummary && summary) << peer;
        for (int i = 0; i < 3; ++i) guest(peer).applySnapshot(*summary);
        guest(peer).applySnapshot(*beforeSummary);
        guest(peer).applySnapshot(*summary);
        guest(peer).applySnapshot(lastBytesTo(peer));
    }
    for (const Expect& e : seated) {
        SCOPED_TRACE(e.peer);
        EXPECT_EQ(device(e.peer).record(), after[e.peer].record);
        EXPECT_EQ(device(e.peer).progress.xp(), after[e.peer].xp);
        EXPECT_EQ(guest(e.peer).dealsWon(), after[e.peer].dealsWon);
        EXPECT_EQ(device(e.peer).haptics.size(), 1u);
    }
    EXPECT_EQ(device("w").record(), CardGameRecord{});

    // A new match: its deal 1 counts as a deal of its own.
    host->startNextDeal();
    ASSERT_EQ(host->dealNumber(), 1);
    for (const std::string& peer : peers) EXPECT_EQ(guest(peer).dealNumber(), 1) << peer;
    for (const Expect& e : seated) after[e.peer] = standing(e.peer);
    ASSERT_TRUE(driveUntil([&] { return host->hasSettlement(); }));
    const auto second = *host->game().outcome;
    for (const Expect& e : seated) {
        SCOPED_TRACE(e.peer + " in the new match");
        const std::int64_t seat = e.peer == "p2" ? 2 : 1;
        const bool won = second.winningTeam == seat % 2;
        const std::int64_t result = won ? second.levelsGained : -second.levelsGained;
        EXPECT_EQ(device(e.peer).record(), after[e.peer].record.adding(won, result));
        EXPECT_EQ(guest(e.peer).dealsWon(), after[e.peer].dealsWon + (won ? 1 : 0));
        EXPECT_EQ(device(e.peer).progress.xp() - after[e.peer].xp,
                  dealXp(after[e.peer], device(e.peer).progress.todaysMissions(), won));
        EXPECT_EQ(device(e.peer).haptics.size(), 2u);
    }
    EXPECT_TRUE(guest("w").hasSettlement());
    EXPECT_EQ(device("w").record(), CardGameRecord{});
    EXPECT_EQ(device("w").progress.xp(), before["w"].xp);
}

// ---- A whole match ------------------------------------------------------------------------

TEST_F(ShengjiGuests, AQuickMatchPlayedToItsEndHasEveryClientAgreeingOnEveryDeal) {
    // The host, guests in seats 1 (the normal player's choices) and 3 (the
    // hard player's), the computer in seat 2 and a spectator.
    strength = {{"p1", Difficulty::normal}, {"p3", Difficulty::hard}};
    // The match's last deals: deal 7 at levels 5 and 5, seat 2 the banker.
    std::vector<Card> deck = shengji::shengjiDeck();
    std::mt19937 shuffle(2);
    std::shuffle(deck.begin(), deck.end(), shuffle);
    ASSERT_NO_FATAL_FAILURE(openAt(*ShengjiGame::init(deck, {5, 5}, 2, 2), kOneAndThree, {"w"}, 7, 3));
    struct Seat {
        std::string peer;
        std::int64_t seat;
    };
    const std::vector<Seat> seats{{"p1", 1}, {"p3", 3}};
    std::map<std::string, CardGameRecord> records;
    int deals = 0;
    for (; deals < 30; ++deals) {
        SCOPED_TRACE(deals + 1);
        ASSERT_TRUE(driveUntil([&] { return host->hasSettlement(); }));
        const ShengjiGame& g = host->game();
        ASSERT_TRUE(g.outcome);
        const auto& outcome = *g.outcome;
        for (const Seat& s : seats) {
            SCOPED_TRACE(s.peer);
            ShengjiSession& mine = guest(s.peer);
            ASSERT_TRUE(mine.hasSettlement());
            ASSERT_TRUE(mine.game().outcome);
            const auto& seen = *mine.game().outcome;
            const bool flip = s.seat % 2 == 1;
            EXPECT_EQ(seen.winningTeam, flip ? 1 - outcome.winningTeam : outcome.winningTeam);
            EXPECT_EQ(seen.levelsGained, outcome.levelsGained);
            EXPECT_EQ(seen.attackerPoints, outcome.attackerPoints);
            EXPECT_EQ(seen.bankerHeld, outcome.bankerHeld);
            EXPECT_EQ(seen.teamLevel[0], outcome.teamLevel[static_cast<std::size_t>(s.seat % 2)]);
            EXPECT_EQ(seen.teamLevel[1], outcome.teamLevel[static_cast<std::size_t>(1 - s.seat % 2)]);
            EXPECT_EQ(seen.nextBanker, (outcome.nextBanker - s.seat + 4) % 4);
            EXPECT_EQ(mine.dealNumber(), host->dealNumber());
            EXPECT_EQ(mine.settlement(), rotated(*host->settlement(), static_cast<std::size_t>(s.seat)));
            const std::optional<std::int64_t> winner =
                host->matchWinner() ? std::optional(flip ? 1 - *host->matchWinner() : *host->matchWinner())
                                    : std::nullopt;
            EXPECT_EQ(mine.matchWinner(), winner);
            // Its hand and the others' are all shown at the end, as at the host.
            EXPECT_EQ(dumped(mine.game()), dumped(g.redacted(s.seat, false)));
            const bool won = outcome.winningTeam == s.seat % 2;
            records[s.peer] = records[s.peer].adding(won, won ? outcome.levelsGained : -outcome.levelsGained);
            EXPECT_EQ(device(s.peer).record(), records[s.peer]);
        }
        ShengjiSession& w = guest("w");
        ASSERT_TRUE(w.game().outcome);
        EXPECT_EQ(*w.game().outcome, outcome);
        EXPECT_EQ(w.matchWinner(), host->matchWinner());
        EXPECT_EQ(w.dealNumber(), host->dealNumber());
        EXPECT_EQ(device("w").record(), CardGameRecord{});
        if (host->matchWinner()) break;
        host->startNextDeal();
    }
    ASSERT_TRUE(host->matchWinner()) << "no winner after " << deals << " deals";
    for (const Seat& s : seats) {
        EXPECT_EQ(device(s.peer).record().played, host->dealNumber() - 6) << s.peer;
        EXPECT_EQ(guest(s.peer).dealsWon(), device(s.peer).record().won) << s.peer;
    }
}

}  // namespace shengji_guest_test
}  // namespace zv::testing
