// The saved Shengji match: its payload's JSON and what the reader refuses,
// the saved-game record a solo and a hosted table write, when a table saves
// (from the first deal's 21st card, never when watched or joined, never a
// won match whose summary shows), and a fresh session taking a saved match
// back in every phase, each deal counted once however the match was left.

#include "ShengjiHostHarness.h"

#include "games/shengji/session/ShengjiWire.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zv::testing {
namespace shengji_saved_test {

using namespace shengji_host_harness;
using shengji::ShengjiSaved;
using Json = nlohmann::json;
namespace Bot = shengji::ShengjiBot;

constexpr double kFastThink = 0.3;
constexpr double kFastDeal = ShengjiSession::kDealSeconds[2];

// A deal made from the unshuffled deck with seat 0 as the banker, dealt out,
// trump named (♠) without a declaration, the default bottom buried and
// `plays` cards played by the fallback rule.
ShengjiGame gameInPlay(int plays, std::array<std::int64_t, 2> levels = {2, 2}) {
    ShengjiGame game = *ShengjiGame::init(shengji::shengjiDeck(), levels, 0, 0);
    while (game.phase == ShengjiPhase::dealing) game.dealNextCard();
    EXPECT_TRUE(game.finishDeclaring());
    EXPECT_TRUE(game.chooseTrump(Suit::spades));
    EXPECT_TRUE(game.bury(Bot::buryByWeights(game, 0, Bot::BuryWeights::fromKnobs())));
    for (int i = 0; i < plays; ++i) game.play(Bot::fallbackPlay(game));
    EXPECT_EQ(game.phase, ShengjiPhase::playing);
    return game;
}

// A fresh deal of these levels with seat 0 the banker, `dealt` cards dealt.
ShengjiGame dealtGame(std::array<std::int64_t, 2> levels, std::int64_t dealt, std::vector<Card> deck = {}) {
    if (deck.empty()) deck = shengji::shengjiDeck();
    ShengjiGame game = *ShengjiGame::init(deck, levels, 0, 0);
    for (std::int64_t i = 0; i < dealt; ++i) game.dealNextCard();
    return game;
}

ShengjiSaved savedOf(ShengjiGame game, std::int64_t dealNumber = 1, std::int64_t dealsWon = 0) {
    ShengjiSaved saved;
    saved.game = std::move(game);
    saved.names = {"Ann", "Mei", "Hao", "Lin"};
    saved.dealNumber = dealNumber;
    saved.dealsWon = dealsWon;
    return saved;
}

Bytes bytesOf(const ShengjiSaved& saved) { return *shengji::encodeSaved(saved); }

// A valid saved match as JSON, for the refusal tables.
Json validJson() {
    ShengjiSaved saved = savedOf(gameInPlay(9), 7, 3);
    saved.matchWinner = 1;
    saved.replayID = "5A1F3C2E-0B7D-4E61-9C3A-8D2F4B6E1A09";
    return Json(saved);
}

// A saved match changed one way.
struct Mutation {
    std::string name;
    std::function<void(Json&)> change;
};

std::vector<Mutation> refusedMutations() {
    const auto game = [](std::function<void(ShengjiGame&)> change) {
        return [change](Json& j) {
            ShengjiGame g = gameInPlay(9);
            change(g);
            j["game"] = g;
        };
    };
    std::vector<Mutation> out{
        {"a viewer's copy of the deal", game([](ShengjiGame& g) { g = g.redacted(0, false); })},
        {"a hand one card short", game([](ShengjiGame& g) { g.hands[1].pop_back(); })},
        {"a hand with a card too many", game([](ShengjiGame& g) { g.hands[2].push_back(g.hands[3].front()); })},
        {"a deal with its kitty lost", game([](ShengjiGame& g) { g.kitty.clear(); })},
        {"three names", [](Json& j) { j["names"] = {"Ann", "Mei", "Hao"}; }},
        {"five names", [](Json& j) { j["names"] = {"Ann", "Mei", "Hao", "Lin", "Bo"}; }},
        {"a name that is no text", [](Json& j) { j["names"][2] = 7; }},
        {"deal number 0", [](Json& j) { j["dealNumber"] = 0; }},
        {"deal number -1", [](Json& j) { j["dealNumber"] = -1; }},
        {"deal number as text", [](Json& j) { j["dealNumber"] = "7"; }},
        {"deals won -1", [](Json& j) { j["dealsWon"] = -1; }},
        {"match winner 2", [](Json& j) { j["matchWinner"] = 2; }},
        {"match winner -1", [](Json& j) { j["matchWinner"] = -1; }},
        {"show summary as a number", [](Json& j) { j["showSummary"] = 1; }},
        {"a replay id that is no text", [](Json& j) { j["replayID"] = 12; }},
    };
    for (const char* key : {"game", "names", "dealNumber", "dealsWon", "showSummary"}) {
        out.push_back({std::string("without ") + key, [key](Json& j) { j.erase(key); }});
    }
    return out;
}

// Bytes that are no saved match at all.
const std::vector<std::pair<std::string, Bytes>> kBadBytes{
    {"nothing", ""}, {"a cut object", "{\"game\":"}, {"an array", "[]"}, {"null", "null"}, {"text", "hello"},
};

struct ShengjiSavedTest : ShengjiHostHarness {
    ShengjiSavedTest() { settings.setSpeedValue(SettingsStore::Speed::fast); }

    std::optional<SavedCardGame> savedEntry() const { return saved.game(CardGameKind::shengji); }

    std::optional<ShengjiSaved> savedMatch() const {
        const auto entry = savedEntry();
        if (!entry) return std::nullopt;
        auto match = shengji::decodeSaved(entry->payload);
        EXPECT_TRUE(match) << "the session saved a payload its own reader refuses";
        return match;
    }

    // A fresh session made with the same services that took `payload` back.
    std::unique_ptr<ShengjiSession> restored(const Bytes& payload, ShengjiSession::Options options = {}) {
        auto session = make(std::move(options));
        EXPECT_TRUE(session->restore(payload));
        return session;
    }

};

// ---- The payload ---------------------------------------------------------------

TEST(ShengjiSavedPayload, RoundTripsThroughItsJsonAndLeavesAbsentValuesOut) {
    ShengjiSaved full = savedOf(gameInPlay(41, {11, 14}), 12, 5);
    full.matchWinner = 0;
    full.showSummary = true;
    full.replayID = "5A1F3C2E-0B7D-4E61-9C3A-8D2F4B6E1A09";
    ShengjiSaved dealing = savedOf(dealtGame({2, 2}, 0));
    ShengjiSaved finished = savedOf(gameInPlay(0), 3, 0);
    while (finished.game.phase == ShengjiPhase::playing) finished.game.play(Bot::fallbackPlay(finished.game));
    finished.showSummary = true;

    struct Case {
        std::string name;
        ShengjiSaved saved;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> required{"dealNumber", "dealsWon", "game", "names", "showSummary"};
    std::vector<std::string> all = required;
    all.insert(all.end(), {"matchWinner", "replayID"});
    std::sort(all.begin(), all.end());
    for (const Case& c : {Case{"in play with everything", full, all},
                          Case{"dealing, nothing optional", dealing, required},
                          Case{"finished", finished, required}}) {
        SCOPED_TRACE(c.name);
        const auto bytes = shengji::encodeSaved(c.saved);
        ASSERT_TRUE(bytes);
        const Json raw = Json::parse(*bytes);
        std::vector<std::string> keys;
        for (const auto& [key, value] : raw.items()) {
            keys.push_back(key);
            EXPECT_FALSE(value.is_null()) << key;
        }
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, c.keys);
        const auto back = shengji::decodeSaved(*bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, c.saved);
        EXPECT_EQ(dumped(back->game), dumped(c.saved.game));
        EXPECT_EQ(back->matchWinner, c.saved.matchWinner);
        EXPECT_EQ(back->replayID, c.saved.replayID);
    }
}

TEST(ShengjiSavedPayload, TheReaderIgnoresUnknownKeysAndTakesMissingOptionalOnes) {
    Json j = validJson();
    j["somethingNew"] = {{"a", 1}};
    j.erase("matchWinner");
    j.erase("replayID");
    const auto back = shengji::decodeSaved(j.dump());
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->matchWinner);
    EXPECT_FALSE(back->replayID);
    EXPECT_EQ(back->dealNumber, 7);
    EXPECT_EQ(back->dealsWon, 3);
    EXPECT_EQ(dumped(back->game), dumped(gameInPlay(9)));
}

TEST(ShengjiSavedPayload, TheReaderRefusesEveryBrokenMatchAsAWhole) {
    ASSERT_TRUE(shengji::decodeSaved(validJson().dump()));
    for (const Mutation& m : refusedMutations()) {
        Json j = validJson();
        m.change(j);
        EXPECT_FALSE(shengji::decodeSaved(j.dump())) << m.name;
    }
    for (const auto& [name, bytes] : kBadBytes) EXPECT_FALSE(shengji::decodeSaved(bytes)) << name;
}

// ---- The record a table writes ---------------------------------------------------

TEST_F(ShengjiSavedTest, ASoloTableSavesItsMatchWithItsGoalAndNoTable) {
    for (const ShengjiGoal goal : {ShengjiGoal::quick, ShengjiGoal::full}) {
        SCOPED_TRACE(rawValue(goal));
        saved.remove(CardGameKind::shengji);
        ShengjiSession::Options options;
        options.goal = goal;
        auto session = make(options);
        session->start();
        ASSERT_TRUE(runUntil([&] { return session->game().dealt == 30; }));
        const auto entry = savedEntry();
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->kind, CardGameKind::shengji);
        EXPECT_EQ(entry->goal, goal == ShengjiGoal::full ? "full" : "quick");
        EXPECT_FALSE(entry->hosted);
        EXPECT_EQ(entry->tableName, "");
        EXPECT_EQ(entry->hostName, "");
        EXPECT_EQ(entry->seatNames, session->names());
        EXPECT_TRUE(entry->humanSeats.empty());
        EXPECT_EQ(entry->summary, "Deal 1 · levels 2 – 2");
        EXPECT_DOUBLE_EQ(entry->savedAt, clock.now());
        const auto match = savedMatch();
        ASSERT_TRUE(match);
        EXPECT_EQ(dumped(match->game), dumped(session->game()));
        EXPECT_EQ(match->names, session->names());
        EXPECT_EQ(match->dealNumber, 1);
        EXPECT_EQ(match->dealsWon, 0);
        EXPECT_FALSE(match->showSummary);
        EXPECT_FALSE(match->matchWinner);
        EXPECT_FALSE(match->replayID);
        session->stop();
    }
}

TEST_F(ShengjiSavedTest, AHostedTableSavesItsNameItsHostAndWhoSatWhere) {
    ShengjiSession::Options options = hostedOneAndThree();
    options.goal = ShengjiGoal::full;
    auto host = make(options);
    host->setSaveIdentity("Ann's table", "Ann");
    host->start();
    ASSERT_TRUE(runUntil([&] { return host->game().dealt == 30; }));
    auto entry = savedEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->kind, CardGameKind::shengji);
    EXPECT_EQ(entry->goal, "full");
    EXPECT_TRUE(entry->hosted);
    EXPECT_EQ(entry->tableName, "Ann's table");
    EXPECT_EQ(entry->hostName, "Ann");
    EXPECT_EQ(entry->seatNames, kNames);
    EXPECT_EQ(entry->humanSeats, (std::map<int, std::string>{{1, "Mei"}, {3, "Lin"}}));
    EXPECT_EQ(entry->summary, "Deal 1 · levels 2 – 2");
    const auto match = savedMatch();
    ASSERT_TRUE(match);
    // The host's own copy: every hand, unturned.
    EXPECT_EQ(dumped(match->game), dumped(host->game()));
    EXPECT_EQ(match->names, kNames);

    // A guest that left is still listed: its seat is kept for it.
    host->peerLeft("p3");
    ASSERT_TRUE(runUntil([&] { return host->game().dealt == 31; }));
    entry = savedEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->humanSeats, (std::map<int, std::string>{{1, "Mei"}, {3, "Lin"}}));
    host->stop();
}

TEST_F(ShengjiSavedTest, TheTitleNamesTheDealAndBothTeamsLevels) {
    struct Case {
        std::int64_t deal;
        std::array<std::int64_t, 2> levels;
        std::string title;
    };
    const std::vector<Case> cases{
        {12, {14, 13}, "Deal 12 · levels A – K"},
        {3, {2, 11}, "Deal 3 · levels 2 – J"},
        {7, {12, 10}, "Deal 7 · levels Q – 10"},
        {1, {2, 2}, "Deal 1 · levels 2 – 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto session = restored(bytesOf(savedOf(dealtGame(c.levels, 0), c.deal)));
        EXPECT_EQ(session->savedSummary().toStdString(), c.title);
        if (c.deal > 1) {
            // A later deal is saved at once, under this title.
            session->start();
            ASSERT_TRUE(savedEntry());
            EXPECT_EQ(savedEntry()->summary, c.title);
        }
        session->stop();
    }
}

// ---- When a table saves ----------------------------------------------------------

TEST_F(ShengjiSavedTest, TheFirstDealReplacesTheSavedMatchOnlyFromItsTwentyFirstCard) {
    struct Case {
        std::string name;
        std::function<ShengjiSession::Options()> options;
    };
    const std::vector<Case> cases{
        {"solo", [] { return ShengjiSession::Options{}; }},
        {"hosted", [this] { return hostedOneAndThree(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The match saved before, of another table.
        SavedCardGame old;
        old.kind = CardGameKind::shengji;
        old.goal = "quick";
        old.seatNames = {"A", "B", "C", "D"};
        old.payload = "old";
        old.summary = "Deal 9 · levels 5 – 4";
        old.savedAt = clock.now();
        saved.save(old);

        auto session = make(c.options());
        session->start();
        std::optional<std::int64_t> firstSaved;
        for (std::int64_t dealt = 0; dealt < 22;) {
            ASSERT_TRUE(clock.runNext());
            if (session->game().dealt == dealt) continue;
            dealt = session->game().dealt;
            ASSERT_TRUE(savedEntry());
            if (!firstSaved && savedEntry()->payload != "old") firstSaved = dealt;
            if (dealt >= 21) {
                const auto match = savedMatch();
                ASSERT_TRUE(match);
                EXPECT_EQ(match->game.dealt, dealt);
                EXPECT_EQ(dumped(match->game), dumped(session->game()));
            }
        }
        EXPECT_EQ(firstSaved, 21) << "the first deal replaced the saved match at card " << firstSaved.value_or(-1);
        session->stop();
        saved.remove(CardGameKind::shengji);
    }
}

TEST_F(ShengjiSavedTest, ALaterDealIsSavedFromItsFirstCard) {
    auto session = restored(bytesOf(savedOf(dealtGame({4, 3}, 0), 2, 1)));
    session->start();
    ASSERT_TRUE(clock.runNext());
    ASSERT_EQ(session->game().dealt, 1);
    const auto match = savedMatch();
    ASSERT_TRUE(match);
    EXPECT_EQ(match->dealNumber, 2);
    EXPECT_EQ(match->dealsWon, 1);
    EXPECT_EQ(dumped(match->game), dumped(session->game()));
    session->stop();
}

TEST_F(ShengjiSavedTest, AWatchedTableNeverSaves) {
    int changes = 0;
    QObject::connect(&saved, &SavedGames::changed, [&] { ++changes; });
    auto session = watched();
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->game().phase == ShengjiPhase::playing; }));
    ASSERT_TRUE(runUntil([&] { return session->game().plays.size() == 1; }));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(saved.games().empty());
    session->stop();
}

TEST_F(ShengjiSavedTest, AGuestNeverSavesAndRefusesToRestore) {
    // The guest keeps its own saved games; its host has the fixture's.
    SavedGames guestSaved{QString(), clock};
    ShengjiServices guestServices = services();
    guestServices.savedGames = &guestSaved;
    ShengjiSession::Options guestOptions;
    guestOptions.port = std::make_shared<CardGuestPort>();
    guestOptions.port->sendAction = [](const Bytes&) {};
    guestOptions.port->leave = [] {};
    auto guest = std::make_unique<ShengjiSession>(guestOptions, guestServices);

    ShengjiSession::Options options = hostedOneAndThree();
    options.table->send = [&](const std::string& peer, const Bytes& bytes) {
        if (peer == "p1") guest->applySnapshot(bytes);
    };
    auto host = make(options);
    host->start();
    ASSERT_TRUE(runUntil([&] { return host->game().dealt == 40; }));
    ASSERT_EQ(guest->game().dealt, 40);
    EXPECT_TRUE(savedEntry());
    EXPECT_TRUE(guestSaved.games().empty());

    const std::string before = dumped(guest->game());
    const Bytes payload = savedEntry()->payload;
    EXPECT_FALSE(guest->restore(payload));
    EXPECT_EQ(dumped(guest->game()), before);
    EXPECT_EQ(guest->names(), (std::vector<std::string>{"Mei", "Hao", "Lin", "Ann"}));
    EXPECT_TRUE(guestSaved.games().empty());
    host->stop();
    guest->stop();
}

// A deck with which team 0 wins the match in the deal it is in (levels 5
// and 2, seat 0 the banker): seats 0 and 2 hold every point card, level
// card, ace and joker and most queens, seats 1 and 3 the rest.
std::vector<Card> strongSideDeck() {
    std::vector<Card> low;
    std::vector<Card> high;
    for (const Card& c : shengji::shengjiDeck()) {
        const bool weak = c.rank == 3 || (c.rank >= 6 && c.rank <= 9) || c.rank == 11 ||
                          (c.rank == 12 && c.suit == Suit::clubs);
        (weak ? low : high).push_back(c);
    }
    Hands hands;
    for (std::size_t i = 0; i < low.size(); ++i) hands[i % 2 == 0 ? 1 : 3].push_back(low[i]);
    for (std::size_t i = 0; i < 2 * shengji::kHandSize; ++i) hands[i % 2 == 0 ? 0 : 2].push_back(high[i]);
    return deckFor(hands, 0);
}

TEST_F(ShengjiSavedTest, AWonMatchLeavesTheSavedGamesAtTheDealEndThatWinsItAndStaysOut) {
    auto original = restored(bytesOf(savedOf(dealtGame({5, 2}, 0, strongSideDeck()), 4, 3)));
    original->start();
    ASSERT_TRUE(savedMatch());
    EXPECT_EQ(savedMatch()->dealNumber, 4);
    // The application quits in the pause before the deal end.
    ASSERT_TRUE(playUntil(*original, [&] { return original->game().phase == ShengjiPhase::finished; }));
    const auto beforeEnd = savedMatch();
    ASSERT_TRUE(beforeEnd);
    EXPECT_EQ(beforeEnd->game.phase, ShengjiPhase::finished);
    EXPECT_FALSE(beforeEnd->showSummary);
    original->stop();
    ASSERT_EQ(cardGames.record(CardGameKind::shengji).played, 0);

    // Resumed, the deal end runs once and wins the match.
    auto session = restored(savedEntry()->payload);
    session->start();
    ASSERT_TRUE(savedEntry());
    ASSERT_TRUE(runUntil([&] { return session->hasSettlement(); }));
    ASSERT_EQ(session->matchWinner(), 0);
    EXPECT_EQ(cardGames.record(CardGameKind::shengji).played, 1);
    EXPECT_EQ(cardGames.record(CardGameKind::shengji).won, 1);
    EXPECT_EQ(session->dealsWon(), 4);
    EXPECT_FALSE(savedEntry());
    EXPECT_FALSE(session->savedPayload());

    // Nothing while the summary shows saves it again.
    clock.advance(60);
    EXPECT_FALSE(savedEntry());
    EXPECT_EQ(cardGames.record(CardGameKind::shengji).played, 1);

    // Leaving the won match removes a saved Shengji game left from before.
    SavedCardGame left;
    left.kind = CardGameKind::shengji;
    left.goal = "quick";
    left.seatNames = kNames;
    left.payload = bytesOf(*beforeEnd);
    left.summary = "Deal 4 · levels 5 – 2";
    left.savedAt = clock.now();
    saved.save(left);
    ASSERT_TRUE(savedEntry());
    session->stop();
    EXPECT_FALSE(savedEntry());
}

TEST_F(ShengjiSavedTest, TheFirstDealOfTheNextMatchIsSavedOnlyFromItsTwentyFirstCard) {
    auto session = restored(bytesOf(savedOf(dealtGame({5, 2}, 0, strongSideDeck()), 4, 3)));
    session->start();
    ASSERT_TRUE(playUntil(*session, [&] { return session->hasSettlement(); }));
    ASSERT_EQ(session->matchWinner(), 0);
    ASSERT_FALSE(savedEntry());
    session->startNextDeal();
    ASSERT_EQ(session->dealNumber(), 1);
    std::optional<std::int64_t> firstSaved;
    ASSERT_TRUE(runUntil([&] {
        if (!firstSaved && savedEntry()) firstSaved = session->game().dealt;
        return session->game().dealt == 22;
    }));
    EXPECT_EQ(firstSaved, 21) << "the new match was saved at card " << firstSaved.value_or(-1);
    ASSERT_TRUE(savedMatch());
    EXPECT_EQ(savedMatch()->dealNumber, 1);
    EXPECT_FALSE(savedMatch()->matchWinner);
    session->stop();
}

// ---- Taking a saved match back ---------------------------------------------------

// The saved match as it stood at each moment of one solo deal in which nobody
// can declare and seat 0 (the person) becomes the banker.
struct Moments {
    std::map<std::string, Bytes> at;
    bool has(const std::string& name) const { return at.count(name) > 0; }
    const Bytes& operator[](const std::string& name) const { return at.at(name); }
};

TEST_F(ShengjiSavedTest, AMatchResumesInEveryPhaseAndCountsEachDealOnce) {
    auto original = withDeal(undeclarableDeal(), {}, 0);
    Moments moments;
    const auto keep = [&](const std::string& name, const Bytes& bytes, bool first) {
        if (!first || !moments.has(name)) moments.at[name] = bytes;
    };
    const auto connection = QObject::connect(&saved, &SavedGames::changed, [&] {
        const auto entry = savedEntry();
        if (!entry) return;
        const auto match = shengji::decodeSaved(entry->payload);
        ASSERT_TRUE(match);
        const ShengjiGame& g = match->game;
        switch (g.phase) {
            case ShengjiPhase::dealing:
                if (g.dealt == 30) keep("dealing at 30", entry->payload, true);
                if (g.dealt == 31) keep("dealing at 31", entry->payload, true);
                break;
            case ShengjiPhase::declaring: keep("declaring", entry->payload, false); break;
            case ShengjiPhase::choosingTrump: keep("choosing trump", entry->payload, true); break;
            case ShengjiPhase::kitty: keep("burying", entry->payload, true); break;
            case ShengjiPhase::playing:
                if (original->heldTrick()) {
                    keep("held trick", entry->payload, true);
                } else if (!g.plays.empty() && g.turn != 0) {
                    keep("mid-trick", entry->payload, true);
                }
                break;
            case ShengjiPhase::finished:
                if (!match->showSummary) keep("finished before its summary", entry->payload, true);
                break;
        }
    });
    original->start();
    // The application quits in the pause before the deal end.
    ASSERT_TRUE(playUntil(*original, [&] { return moments.has("finished before its summary"); }));
    original->stop();
    QObject::disconnect(connection);
    for (const char* name : {"dealing at 30", "dealing at 31", "declaring", "choosing trump", "burying", "mid-trick",
                             "held trick"}) {
        ASSERT_TRUE(moments.has(name)) << name;
    }
    ASSERT_EQ(cardGames.record(CardGameKind::shengji).played, 0);
    const auto gameOf = [&](const std::string& name) { return shengji::decodeSaved(moments[name])->game; };

    {
        SCOPED_TRACE("dealing at card 30: dealing goes on from card 31");
        auto s = restored(moments["dealing at 30"]);
        EXPECT_EQ(s->game().dealt, 30);
        s->start();
        EXPECT_EQ(s->game().dealt, 30);
        clock.advance(kFastDeal + 1e-6);
        EXPECT_EQ(dumped(s->game()), dumped(gameOf("dealing at 31")));
        s->stop();
    }
    {
        SCOPED_TRACE("the declare window: a whole window again");
        auto s = restored(moments["declaring"]);
        s->start();
        clock.advance(ShengjiSession::kWindowTickSeconds + 1e-6);
        EXPECT_EQ(s->declareSecondsLeft(), 7);
        clock.advance(ShengjiSession::kWindowSeconds - ShengjiSession::kWindowTickSeconds - 0.1);
        EXPECT_EQ(s->game().phase, ShengjiPhase::declaring);
        EXPECT_EQ(s->declareSecondsLeft(), 1);
        clock.advance(0.2);
        EXPECT_EQ(s->game().phase, ShengjiPhase::choosingTrump);
        EXPECT_TRUE(s->isHumanToChooseTrump());
        s->stop();
    }
    {
        SCOPED_TRACE("the trump choice");
        auto s = restored(moments["choosing trump"]);
        s->start();
        EXPECT_TRUE(s->isHumanToChooseTrump());
        EXPECT_TRUE(s->clock()->isRunning());
        s->chooseTrump(Suit::diamonds);
        EXPECT_EQ(s->game().phase, ShengjiPhase::kitty);
        EXPECT_EQ(s->game().trump, Suit::diamonds);
        EXPECT_TRUE(s->isHumanToBury());
        s->stop();
    }
    {
        SCOPED_TRACE("burying");
        auto s = restored(moments["burying"]);
        s->start();
        ASSERT_TRUE(s->isHumanToBury());
        EXPECT_DOUBLE_EQ(s->clock()->total(), ShengjiSession::kBurySeconds);
        EXPECT_EQ(s->game().hands[0].size(), shengji::kHandSize + shengji::kKittySize);
        EXPECT_FALSE(s->buryPicked(Bot::buryByWeights(s->game(), 0, Bot::BuryWeights::fromKnobs())));
        EXPECT_TRUE(s->isHumanToPlay());
        s->stop();
    }
    {
        SCOPED_TRACE("mid-trick: the seat on turn plays into the same trick");
        const ShengjiGame was = gameOf("mid-trick");
        auto s = restored(moments["mid-trick"]);
        s->start();
        EXPECT_EQ(s->game().plays, was.plays);
        const double started = clock.now();
        ASSERT_TRUE(runUntil([&] { return s->game().playedCards.size() > was.playedCards.size(); }));
        EXPECT_NEAR(clock.now() - started, kFastThink, 1e-4);
        const auto& trick = s->game().plays.empty() ? s->game().tricks.back().plays : s->game().plays;
        ASSERT_EQ(trick.size(), was.plays.size() + 1);
        EXPECT_TRUE(std::equal(was.plays.begin(), was.plays.end(), trick.begin()));
        EXPECT_EQ(trick.back().seat, was.turn);
        s->stop();
    }
    {
        SCOPED_TRACE("a held trick: off the table, its winner leads");
        const ShengjiGame was = gameOf("held trick");
        ASSERT_TRUE(was.plays.empty());
        auto s = restored(moments["held trick"]);
        EXPECT_FALSE(s->heldTrick());
        s->start();
        EXPECT_FALSE(s->heldTrick());
        if (was.turn == 0) {
            EXPECT_TRUE(s->isHumanToPlay());
        } else {
            const double started = clock.now();
            ASSERT_TRUE(runUntil([&] { return !s->game().plays.empty(); }));
            EXPECT_NEAR(clock.now() - started, kFastThink, 1e-4);
            EXPECT_EQ(s->game().plays.front().seat, was.turn);
            EXPECT_EQ(s->game().tricks.size(), was.tricks.size());
        }
        s->stop();
    }

    const std::vector<SoundCue> ends{SoundCue::win, SoundCue::lose, SoundCue::bigWin};
    const auto endCues = [&] {
        std::int64_t n = 0;
        for (const SoundCue cue : ends) n += count(cue);
        return n;
    };
    std::optional<std::vector<std::int64_t>> settlement;
    std::int64_t dealsWon = 0;
    const std::int64_t cuesBefore = endCues();
    {
        SCOPED_TRACE("finished before its summary: the deal end runs once");
        auto s = restored(moments["finished before its summary"]);
        EXPECT_FALSE(s->hasSettlement());
        s->start();
        s->start();
        ASSERT_TRUE(runUntil([&] { return s->hasSettlement(); }));
        EXPECT_EQ(cardGames.record(CardGameKind::shengji).played, 1);
        EXPECT_EQ(endCues(), cuesBefore + 1);
        clock.advance(60);
        EXPECT_EQ(cardGames.record(CardGameKind::shengji).played, 1);
        EXPECT_EQ(endCues(), cuesBefore + 1);
        EXPECT_EQ(s->dealNumber(), 1);
        settlement = s->settlement();
        dealsWon = s->dealsWon();
        EXPECT_EQ(dealsWon, s->game().outcome->winningTeam == 0 ? 1 : 0);
        const auto match = savedMatch();
        ASSERT_TRUE(match);
        EXPECT_EQ(match->game.phase, ShengjiPhase::finished);
        EXPECT_TRUE(match->showSummary);
        EXPECT_EQ(match->dealsWon, dealsWon);
        s->stop();
    }
    {
        SCOPED_TRACE("finished after its summary: shown again, not counted again");
        auto s = restored(savedEntry()->payload);
        EXPECT_TRUE(s->hasSettlement());
        s->start();
        EXPECT_TRUE(s->hasSettlement());
        EXPECT_EQ(s->settlement(), settlement);
        EXPECT_EQ(s->dealsWon(), dealsWon);
        clock.advance(60);
        EXPECT_EQ(s->game().phase, ShengjiPhase::finished);
        EXPECT_EQ(s->dealNumber(), 1);
        EXPECT_EQ(cardGames.record(CardGameKind::shengji).played, 1);
        EXPECT_EQ(endCues(), cuesBefore + 1);
        s->startNextDeal();
        EXPECT_EQ(s->dealNumber(), 2);
        EXPECT_FALSE(s->hasSettlement());
        EXPECT_EQ(s->game().phase, ShengjiPhase::dealing);
        ASSERT_TRUE(runUntil([&] { return s->game().dealt == 1; }));
        ASSERT_TRUE(savedMatch());
        EXPECT_EQ(savedMatch()->dealNumber, 2);
        EXPECT_EQ(savedMatch()->game.dealt, 1);
        EXPECT_EQ(cardGames.record(CardGameKind::shengji).played, 1);
        s->stop();
    }
}

TEST_F(ShengjiSavedTest, TheReplayOfARestoredMatchGoesOnIntoItsNextSaves) {
    struct Case {
        std::optional<std::string> id;
    };
    for (const Case& c : {Case{"5A1F3C2E-0B7D-4E61-9C3A-8D2F4B6E1A09"}, Case{std::nullopt}}) {
        SCOPED_TRACE(c.id.value_or("(none)"));
        ShengjiSaved match = savedOf(dealtGame({3, 2}, 40), 2);
        match.replayID = c.id;
        auto session = restored(bytesOf(match));
        EXPECT_EQ(session->resumeReplayID(), c.id);
        session->start();
        ASSERT_TRUE(runUntil([&] { return session->game().dealt == 41; }));
        ASSERT_TRUE(savedMatch());
        EXPECT_EQ(savedMatch()->replayID, c.id);
        EXPECT_EQ(Json::parse(savedEntry()->payload).contains("replayID"), c.id.has_value());
        session->stop();
    }
}

// What a session shows of its match, to see that a refused restore changed nothing.
std::string stateOf(const ShengjiSession& s) {
    Json j;
    j["game"] = Json(s.game());
    j["names"] = s.names();
    j["deal"] = s.dealNumber();
    j["won"] = s.dealsWon();
    j["winner"] = s.matchWinnerTeam();
    j["summary"] = s.hasSettlement();
    j["replay"] = s.resumeReplayID().value_or("");
    j["line"] = s.declareLine().value_or("");
    return j.dump();
}

TEST_F(ShengjiSavedTest, RestoreRefusesBrokenPayloadsAndChangesNothing) {
    auto session = make();
    const std::string before = stateOf(*session);
    std::vector<std::pair<std::string, Bytes>> payloads = kBadBytes;
    for (const Mutation& m : refusedMutations()) {
        Json j = validJson();
        m.change(j);
        payloads.emplace_back(m.name, j.dump());
    }
    for (const auto& [name, bytes] : payloads) {
        EXPECT_FALSE(session->restore(bytes)) << name;
        EXPECT_EQ(stateOf(*session), before) << name;
    }
    // The table then plays its own new match.
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->game().dealt == 1; }));
    EXPECT_EQ(session->dealNumber(), 1);
    session->stop();
}

TEST_F(ShengjiSavedTest, RestoreRefusesAStartedTable) {
    auto session = make();
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->game().dealt == 5; }));
    const std::string before = stateOf(*session);
    EXPECT_FALSE(session->restore(validJson().dump()));
    EXPECT_EQ(stateOf(*session), before);
    ASSERT_TRUE(runUntil([&] { return session->game().dealt == 6; }));
    session->stop();
}

TEST_F(ShengjiSavedTest, RestoreTakesEveryValueOfTheSavedMatch) {
    ShengjiSaved match = savedOf(gameInPlay(13, {9, 12}), 6, 2);
    match.names = {"Ann", "Bo", "Cy", "Di"};
    auto session = restored(bytesOf(match));
    EXPECT_EQ(dumped(session->game()), dumped(match.game));
    EXPECT_EQ(session->names(), match.names);
    EXPECT_EQ(session->dealNumber(), 6);
    EXPECT_EQ(session->dealsWon(), 2);
    EXPECT_FALSE(session->matchWinner());
    EXPECT_FALSE(session->hasSettlement());
    EXPECT_FALSE(session->heldTrick());
    EXPECT_FALSE(session->declareLine());
    EXPECT_FALSE(session->declareSecondsLeft());
    EXPECT_EQ(session->savedSummary().toStdString(), "Deal 6 · levels 9 – Q");
    session->start();
    // The deal goes on from where it was.
    EXPECT_EQ(session->game().tricks.size(), match.game.tricks.size());
    session->stop();
}

}  // namespace shengji_saved_test
}  // namespace zv::testing
