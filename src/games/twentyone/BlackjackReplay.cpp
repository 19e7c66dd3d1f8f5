/*
 * Turns settled rounds into log entries and carries those logs to and from JSON. The recorder
 * copies stakes, shoe top and history out of a round, adds each seat's net and passes the entry to
 * the shared recorder base. The round converters handle this game's keys themselves, while the log
 * converters delegate to the shared replay-log helpers, supplying the default names and human
 * seat.
 */
#include "games/twentyone/BlackjackReplay.h"

#include "core/ReplayLogJson.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zv::twentyone {

namespace {

using Json = nlohmann::json;

// A list of card tokens: the value must be an array of strings; tokens that
// do not read as Twenty-One cards are left out.
std::vector<Card> readTokens(const Json& value) {
    std::vector<Card> cards = readCardTokenList(value);
    std::erase_if(cards, [](const Card& card) { return !isTwentyOneCard(card); });
    return cards;
}

std::vector<std::int64_t> readIntegers(const Json& value) {
    return json::readList<std::int64_t>(value, [](const Json& v) { return json::asInt64(v); });
}

}  // namespace

std::vector<std::string> defaultSeatNames() { return {"West", "You", "East"}; }

void to_json(Json& out, const BJRoundLog& round) {
    out = Json::object();
    out["number"] = round.number;
    out["wagers"] = round.wagers;
    out["shoeTop"] = cardTokenList(round.shoeTop);
    out["events"] = round.events;
    out["nets"] = round.nets;
}

void from_json(const Json& in, BJRoundLog& round) {
    json::asObject(in);
    // Fills a local first, so an exception part way through leaves the caller's `round` as it was.
    BJRoundLog r;
    r.number = readRoundNumber(in);
    if (const auto* wagers = json::findKey(in, "wagers")) {
        r.wagers = readIntegers(*wagers);
        // A stake of -20 becomes 0, which BlackjackRound::start treats as sitting out; nets are
        // kept as read.
        for (std::int64_t& wager : r.wagers) wager = std::clamp<std::int64_t>(wager, 0, kMaxBet);
    }
    if (const auto* shoeTop = json::findKey(in, "shoeTop")) r.shoeTop = readTokens(*shoeTop);
    // An unreadable event is dropped; the round keeps the others.
    r.events = readRoundEvents<BJEvent>(in);
    if (const auto* nets = json::findKey(in, "nets")) r.nets = readIntegers(*nets);
    round = std::move(r);
}

void to_json(Json& out, const BJReplay& replay) { writeReplayLog(out, replay); }

void from_json(const Json& in, BJReplay& replay) {
    replay = readReplayLogObject<BJReplay>(in, defaultSeatNames(), BJReplay::kHumanSeat);
}

BJRecorder::BJRecorder(std::vector<std::string> names, double now)
    : ReplayLogRecorder(std::move(names), BJReplay::kHumanSeat, now) {}

BJRecorder::BJRecorder(std::vector<std::string> names, double now, std::string app, std::string id)
    : ReplayLogRecorder(std::move(names), BJReplay::kHumanSeat, now, std::move(app), std::move(id)) {}

void BJRecorder::record(const BlackjackRound& round, std::int64_t number, std::vector<std::string> names,
                        double now) {
    if (!round.phase.is(BlackjackRound::Phase::Kind::settled)) return;
    const std::int64_t human = log_.humanSeat;
    // The range check has to come before the next line, which uses the seat as an index.
    if (human < 0 || human >= static_cast<std::int64_t>(round.wagers.size())) return;
    if (round.wagers[static_cast<std::size_t>(human)] <= 0) return;

    BJRoundLog entry;
    entry.number = number;
    entry.wagers = round.wagers;
    entry.shoeTop = round.shoeTop;
    entry.events = round.history;
    // A new entry starts with three zero nets; without the clear, three seats would give six
    // values.
    entry.nets.clear();
    for (std::size_t seat = 0; seat < round.seats.size(); ++seat) {
        entry.nets.push_back(round.seatNet(static_cast<std::int64_t>(seat)));
    }
    appendRound(std::move(entry));
    // Reached only past the checks above, so a skipped round leaves names and date alone.
    log_.names = std::move(names);
    log_.updated = now;
}

}  // namespace zv::twentyone

// Stands outside zv::twentyone because an explicit instantiation must appear in a namespace
// enclosing its template.
template struct zv::ReplayLog<zv::twentyone::BJReplay, zv::twentyone::BJRoundLog>;
