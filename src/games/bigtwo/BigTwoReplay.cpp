#include "games/bigtwo/BigTwoReplay.h"

#include "core/ReplayNotation.h"
#include "core/SeededGenerator.h"
#include "games/bigtwo/BigTwoBot.h"
#include "core/Version.h"
#include "platform/base/Dates.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace zv::bigtwo {

namespace {

using Json = nlohmann::json;

Json tokensOf(const std::vector<Card>& cards) { return cardTokens(cards); }

// A list of card tokens: the value must be an array of strings; tokens that do
// not read as cards are left out.
std::vector<Card> readTokens(const Json& value) {
    const auto texts = json::readList<std::string>(value, [](const Json& t) { return json::asString(t); });
    return parseCardTokens(texts);
}

std::optional<double> optionalDate(const Json& object, std::string_view key) {
    const auto text = json::optionalString(object, key);
    if (!text) return std::nullopt;
    const auto seconds = parseIso8601(*text);
    if (!seconds) throw json::DecodeError("Expected date string to be ISO8601-formatted.");
    return seconds;
}

std::vector<Card> cardsThatLeft(const std::vector<Card>& before, const std::vector<Card>& after) {
    std::vector<Card> remaining = after;
    std::vector<Card> gone;
    for (const Card& card : before) {
        const auto at = std::find(remaining.begin(), remaining.end(), card);
        if (at != remaining.end()) {
            remaining.erase(at);
        } else {
            gone.push_back(card);
        }
    }
    return gone;
}

bool sameDeal(const ReplayRound& round, const std::array<std::vector<Card>, 4>& dealt) {
    return round.dealt.size() == dealt.size() && std::equal(round.dealt.begin(), round.dealt.end(), dealt.begin());
}

}  // namespace

bool Replay::hasPlays() const {
    return std::any_of(rounds.begin(), rounds.end(), [](const ReplayRound& round) {
        return std::any_of(round.events.begin(), round.events.end(),
                           [](const ReplayEvent& e) { return e.type == ReplayEvent::Type::play; });
    });
}

std::int64_t Replay::finishedRoundCount() const {
    return std::count_if(rounds.begin(), rounds.end(),
                         [](const ReplayRound& round) { return round.settlement.has_value(); });
}

std::optional<std::string> Replay::exportJson(bool pretty) const {
    if (!std::isfinite(started) || !std::isfinite(updated)) return std::nullopt;
    return json::dump(Json(*this), pretty);
}

std::optional<Replay> Replay::fromJson(const Json& value) {
    try {
        return value.get<Replay>();
    } catch (const json::DecodeError&) {
        return std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::optional<Replay> Replay::fromText(std::string_view text) {
    const auto parsed = json::parse(text);
    if (!parsed) return std::nullopt;
    return fromJson(*parsed);
}

void to_json(Json& out, const ReplayEvent& event) {
    out = Json::object();
    out["seat"] = event.seat;
    if (event.type == ReplayEvent::Type::play) {
        out["type"] = "play";
        out["cards"] = tokensOf(event.cards);
    } else {
        out["type"] = "pass";
    }
}

void from_json(const Json& in, ReplayEvent& event) {
    json::asObject(in);
    const std::int64_t seat = json::requireInt64(in, "seat");
    const std::string type = json::requireString(in, "type");
    if (type == "play") {
        event = ReplayEvent::makePlay(seat, readTokens(json::requireKey(in, "cards")));
    } else if (type == "pass") {
        event = ReplayEvent::makePass(seat);
    } else {
        throw json::DecodeError("unknown event");
    }
}

void to_json(Json& out, const ReplayRound& round) {
    out = Json::object();
    out["number"] = round.number;
    auto dealt = Json::array();
    for (const auto& hand : round.dealt) dealt.push_back(tokensOf(hand));
    out["dealt"] = std::move(dealt);
    out["events"] = round.events;
    if (round.winner) out["winner"] = *round.winner;
    if (round.settlement) out["settlement"] = *round.settlement;
}

void from_json(const Json& in, ReplayRound& round) {
    json::asObject(in);
    ReplayRound r;
    r.number = json::optionalInt64(in, "number").value_or(1);
    if (const auto* dealt = json::findKey(in, "dealt")) {
        r.dealt = json::readList<std::vector<Card>>(*dealt, [](const Json& hand) { return readTokens(hand); });
    }
    if (const auto* events = json::findKey(in, "events")) {
        for (const Json& element : json::asArray(*events)) {
            try {
                r.events.push_back(element.get<ReplayEvent>());
            } catch (const json::DecodeError&) {
                // An unreadable event is dropped; the round keeps the others.
            }
        }
    }
    r.winner = json::optionalInt64(in, "winner");
    if (const auto* settlement = json::findKey(in, "settlement")) {
        r.settlement = json::readList<std::int64_t>(*settlement, [](const Json& v) { return json::asInt64(v); });
    }
    round = std::move(r);
}

void to_json(Json& out, const Replay& replay) {
    out = Json::object();
    out["version"] = replay.version;
    out["app"] = replay.app;
    out["id"] = replay.id;
    out["started"] = iso8601Text(replay.started);
    out["updated"] = iso8601Text(replay.updated);
    out["names"] = replay.names;
    out["humanSeat"] = replay.humanSeat;
    out["rounds"] = replay.rounds;
}

void from_json(const Json& in, Replay& replay) {
    json::asObject(in);
    Replay r;
    r.version = json::optionalInt64(in, "version").value_or(Replay::kVersion);
    r.app = json::optionalString(in, "app").value_or("unknown");
    if (const auto id = json::optionalString(in, "id")) {
        const auto canonical = canonicalUuidText(*id);
        if (!canonical) throw json::DecodeError("A replay id must be UUID text.");
        r.id = *canonical;
    } else {
        r.id = newUuidText();
    }
    r.started = optionalDate(in, "started").value_or(referenceSecondsFromUnix(0));
    r.updated = optionalDate(in, "updated").value_or(r.started);
    if (const auto* names = json::findKey(in, "names")) {
        r.names = json::readList<std::string>(*names, [](const Json& n) { return json::asString(n); });
    }
    r.humanSeat = json::optionalInt64(in, "humanSeat").value_or(0);
    if (const auto* rounds = json::findKey(in, "rounds")) {
        r.rounds = json::readList<ReplayRound>(*rounds, [](const Json& round) { return round.get<ReplayRound>(); });
    }
    replay = std::move(r);
}

ReplayRecorder::ReplayRecorder(std::vector<std::string> names, std::int64_t humanSeat, double now)
    : ReplayRecorder(std::move(names), humanSeat, now, appVersionString(), newUuidText()) {}

ReplayRecorder::ReplayRecorder(std::vector<std::string> names, std::int64_t humanSeat, double now, std::string app,
                               std::string id) {
    log_.app = std::move(app);
    log_.id = std::move(id);
    log_.started = now;
    log_.updated = now;
    log_.names = std::move(names);
    log_.humanSeat = humanSeat;
}

void ReplayRecorder::observe(const BigTwoGame& state, std::int64_t roundNumber, double now) {
    if (!state.dealt) {
        previous_.reset();
        live_ = false;
        return;
    }
    const bool sameAsLastRound = !log_.rounds.empty() && sameDeal(log_.rounds.back(), *state.dealt);
    if (sameAsLastRound) {
        if (live_ && previous_) {
            ReplayRound& round = log_.rounds.back();
            const BigTwoGame& old = *previous_;
            const std::int64_t seat = old.turn;
            if (state.plays > old.plays) {
                if (seat >= 0 && seat < kSeats) {
                    const auto s = static_cast<std::size_t>(seat);
                    round.events.push_back(ReplayEvent::makePlay(seat, cardsThatLeft(old.hands[s], state.hands[s])));
                }
            } else if (state.turn != seat && !state.winner) {
                round.events.push_back(ReplayEvent::makePass(seat));
            }
            if (state.winner && !old.winner) {
                round.winner = state.winner;
                round.settlement = state.settlement();
            }
            previous_ = state;
            log_.updated = now;
        } else {
            previous_ = state;
        }
        return;
    }
    if (state.plays == 0) {
        ReplayRound round;
        round.number = roundNumber;
        round.dealt.assign(state.dealt->begin(), state.dealt->end());
        log_.rounds.push_back(std::move(round));
        live_ = true;
    } else {
        live_ = false;
    }
    previous_ = state;
    log_.updated = now;
}

Replay demonstrationReplay(double now) {
    ReplayRecorder recorder({"You", "Mei", "Hao", "Lin"}, 0, now, appVersionString(),
                            std::string(kDemonstrationReplayId));
    SeededGenerator rng(5);
    std::vector<Card> deck = Card::standardDeck();
    shuffleSeeded(deck, rng);
    auto dealt = BigTwoGame::deal(deck);
    if (!dealt) return recorder.log();
    BigTwoGame game = std::move(*dealt);
    recorder.observe(game, 1, now);
    while (!game.winner) {
        const auto choice = choosePlaySeeded(game, Difficulty::normal, rng);
        if (!demonstrationMove(game, choice)) break;  // cannot happen with legal choices; never loop forever
        recorder.observe(game, 1, now);
    }
    return recorder.log();
}

bool demonstrationMove(BigTwoGame& game, const std::optional<Combo>& choice) {
    if (choice) return std::holds_alternative<Combo>(game.play(choice->cards));
    if (game.lead) return game.pass();
    const auto plays = game.legalPlays();
    return !plays.empty() && std::holds_alternative<Combo>(game.play(plays.front().cards));
}

}  // namespace zv::bigtwo
