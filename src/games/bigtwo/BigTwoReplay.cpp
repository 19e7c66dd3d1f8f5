#include "games/bigtwo/BigTwoReplay.h"

#include "core/ReplayLogJson.h"
#include "core/ReplayNotation.h"
#include "core/SeededGenerator.h"
#include "games/bigtwo/BigTwoBot.h"
#include "core/Version.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zv::bigtwo {

namespace {

using Json = nlohmann::json;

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

std::optional<std::string> Replay::exportJson(bool pretty) const { return replayLogText(*this, pretty); }

std::optional<Replay> Replay::fromJson(const Json& value) { return readReplayLog<Replay>(value); }

std::optional<Replay> Replay::fromText(std::string_view text) { return readReplayLogText<Replay>(text); }

void to_json(Json& out, const ReplayEvent& event) {
    out = Json::object();
    out["seat"] = event.seat;
    if (event.type == ReplayEvent::Type::play) {
        out["type"] = "play";
        out["cards"] = cardTokenList(event.cards);
    } else {
        out["type"] = "pass";
    }
}

void from_json(const Json& in, ReplayEvent& event) {
    json::asObject(in);
    const std::int64_t seat = json::requireInt64(in, "seat");
    const std::string type = json::requireString(in, "type");
    if (type == "play") {
        event = ReplayEvent::makePlay(seat, readCardTokenList(json::requireKey(in, "cards")));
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
    for (const auto& hand : round.dealt) dealt.push_back(cardTokenList(hand));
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
        r.dealt = json::readList<std::vector<Card>>(*dealt, [](const Json& hand) { return readCardTokenList(hand); });
    }
    // An unreadable event is dropped; the round keeps the others.
    if (const auto* events = json::findKey(in, "events")) r.events = readReadableElements<ReplayEvent>(*events);
    r.winner = json::optionalInt64(in, "winner");
    if (const auto* settlement = json::findKey(in, "settlement")) {
        r.settlement = json::readList<std::int64_t>(*settlement, [](const Json& v) { return json::asInt64(v); });
    }
    round = std::move(r);
}

void to_json(Json& out, const Replay& replay) {
    out = Json::object();
    writeReplayLogHeader(out, replay);
    out["rounds"] = replay.rounds;
}

void from_json(const Json& in, Replay& replay) {
    Replay r;
    static_cast<ReplayLogHeader&>(r) = readReplayLogHeader(in, {});
    if (const auto* rounds = json::findKey(in, "rounds")) {
        r.rounds = readKeptRounds<ReplayRound>(*rounds);
    }
    replay = std::move(r);
}

ReplayRecorder::ReplayRecorder(std::vector<std::string> names, std::int64_t humanSeat, double now)
    : ReplayRecorder(std::move(names), humanSeat, now, appVersionString(), newUuidText()) {}

ReplayRecorder::ReplayRecorder(std::vector<std::string> names, std::int64_t humanSeat, double now, std::string app,
                               std::string id) {
    static_cast<ReplayLogHeader&>(log_) =
        ReplayLogHeader::fresh(std::move(names), humanSeat, now, std::move(app), std::move(id));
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
        if (log_.rounds.size() > kReplayMaxRounds)
            log_.rounds.erase(log_.rounds.begin(),
                              log_.rounds.end() - static_cast<std::ptrdiff_t>(kReplayMaxRounds));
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
