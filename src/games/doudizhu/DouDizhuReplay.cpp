#include "games/doudizhu/DouDizhuReplay.h"

#include "core/ReplayLogJson.h"
#include "core/Version.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zv::doudizhu {

namespace {

using Json = nlohmann::json;

bool isSeat(std::int64_t seat) noexcept { return seat >= 0 && seat < kSeats; }

std::int64_t requireSeat(const Json& object, std::string_view key) {
    const std::int64_t seat = json::requireInt64(object, key);
    if (!isSeat(seat)) throw json::DecodeError(std::string(key) + " is not a seat");
    return seat;
}

bool sameDeal(const ReplayRound& round, const PerSeat<std::vector<Card>>& dealt) {
    return round.dealt.size() == dealt.size() && std::equal(round.dealt.begin(), round.dealt.end(), dealt.begin());
}

bool anyBid(const DouDizhuGame& game) {
    return std::any_of(game.bids.begin(), game.bids.end(), [](const auto& b) { return b.has_value(); });
}

Outcome outcomeOf(const DouDizhuGame& game) {
    const auto settlement = game.settlement();
    return Outcome{*game.winner,  *game.landlord,     game.multiplier(),
                   game.bombs,    game.isSpring(),    {settlement.begin(), settlement.end()}};
}

}  // namespace

bool Replay::hasPlays() const {
    return std::any_of(rounds.begin(), rounds.end(), [](const ReplayRound& round) {
        return std::any_of(round.events.begin(), round.events.end(),
                           [](const ReplayEvent& e) { return e.type == ReplayEvent::Type::play; });
    });
}

std::int64_t Replay::completedRounds() const {
    return std::count_if(rounds.begin(), rounds.end(), [](const ReplayRound& round) { return round.outcome.has_value(); });
}

std::optional<std::string> Replay::exportJson(bool pretty) const { return replayLogText(*this, pretty); }

std::optional<Replay> Replay::fromJson(const Json& value) { return readReplayLog<Replay>(value); }

std::optional<Replay> Replay::fromText(std::string_view text) { return readReplayLogText<Replay>(text); }

void to_json(Json& out, const ReplayEvent& event) {
    out = Json::object();
    out["seat"] = event.seat;
    switch (event.type) {
        case ReplayEvent::Type::bid:
            out["type"] = "bid";
            out["amount"] = event.amount;
            break;
        case ReplayEvent::Type::play:
            out["type"] = "play";
            out["cards"] = cardTokenList(event.cards);
            break;
        case ReplayEvent::Type::pass: out["type"] = "pass"; break;
    }
}

void from_json(const Json& in, ReplayEvent& event) {
    json::asObject(in);
    const std::int64_t seat = requireSeat(in, "seat");
    const std::string type = json::requireString(in, "type");
    if (type == "bid") {
        event = ReplayEvent::makeBid(seat, json::requireInt64(in, "amount"));
    } else if (type == "play") {
        event = ReplayEvent::makePlay(seat, readCardTokenList(json::requireKey(in, "cards")));
    } else if (type == "pass") {
        event = ReplayEvent::makePass(seat);
    } else {
        throw json::DecodeError("unknown event");
    }
}

void to_json(Json& out, const Outcome& outcome) {
    out = Json::object();
    out["winner"] = outcome.winner;
    out["landlord"] = outcome.landlord;
    out["multiplier"] = outcome.multiplier;
    out["bombs"] = outcome.bombs;
    out["spring"] = outcome.spring;
    out["settlement"] = outcome.settlement;
}

void from_json(const Json& in, Outcome& outcome) {
    json::asObject(in);
    Outcome o;
    o.winner = requireSeat(in, "winner");
    o.landlord = requireSeat(in, "landlord");
    o.multiplier = json::requireInt64(in, "multiplier");
    o.bombs = json::requireInt64(in, "bombs");
    o.spring = json::requireBool(in, "spring");
    o.settlement = json::requireList<std::int64_t>(in, "settlement", [](const Json& v) { return json::asInt64(v); });
    if (o.settlement.size() != static_cast<std::size_t>(kSeats))
        throw json::DecodeError("A settlement must list three seats.");
    outcome = std::move(o);
}

void to_json(Json& out, const ReplayRound& round) {
    out = Json::object();
    out["number"] = round.number;
    out["firstBidder"] = round.firstBidder;
    auto dealt = Json::array();
    for (const auto& hand : round.dealt) dealt.push_back(cardTokenList(hand));
    out["dealt"] = std::move(dealt);
    out["bottom"] = cardTokenList(round.bottom);
    out["events"] = round.events;
    out["redeal"] = round.redeal;
    if (round.outcome) out["outcome"] = *round.outcome;
}

void from_json(const Json& in, ReplayRound& round) {
    json::asObject(in);
    ReplayRound r;
    r.number = json::optionalInt64(in, "number").value_or(1);
    if (json::findKey(in, "firstBidder")) r.firstBidder = requireSeat(in, "firstBidder");
    if (const auto* dealt = json::findKey(in, "dealt")) {
        r.dealt = json::readList<std::vector<Card>>(*dealt, [](const Json& hand) { return readCardTokenList(hand); });
    }
    if (const auto* bottom = json::findKey(in, "bottom")) r.bottom = readCardTokenList(*bottom);
    // An unreadable event is dropped; the round keeps the others.
    if (const auto* events = json::findKey(in, "events")) r.events = readReadableElements<ReplayEvent>(*events);
    r.redeal = json::optionalBool(in, "redeal").value_or(false);
    if (const auto* outcome = json::findKey(in, "outcome")) r.outcome = outcome->get<Outcome>();
    round = std::move(r);
}

void to_json(Json& out, const Replay& replay) {
    out = Json::object();
    writeReplayLogHeader(out, replay);
    out["rounds"] = replay.rounds;
}

void from_json(const Json& in, Replay& replay) {
    Replay r;
    static_cast<ReplayLogHeader&>(r) = readReplayLogHeader(in, {"You", "West", "East"});
    if (r.names.size() != static_cast<std::size_t>(kSeats)) throw json::DecodeError("A log must name three seats.");
    if (!isSeat(r.humanSeat)) throw json::DecodeError("The human's seat is not a seat.");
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

void ReplayRecorder::record(const DouDizhuGame& game, std::int64_t roundNumber, double now) {
    if (!game.dealt) {
        previous_.reset();
        live_ = false;
        return;
    }
    const bool sameAsLastRound = !log_.rounds.empty() && sameDeal(log_.rounds.back(), *game.dealt);
    if (sameAsLastRound && previous_) {
        if (!live_) {
            previous_ = game;
            return;
        }
        ReplayRound& round = log_.rounds.back();
        const DouDizhuGame& old = *previous_;
        // Bids in the order they were made: from the first bidder round the table.
        const std::int64_t first = ((game.firstBidder % kSeats) + kSeats) % kSeats;
        for (std::int64_t k = 0; k < kSeats; ++k) {
            const auto s = static_cast<std::size_t>((first + k) % kSeats);
            if (game.bids[s] && old.bids[s] != game.bids[s])
                round.events.push_back(ReplayEvent::makeBid(static_cast<std::int64_t>(s), *game.bids[s]));
        }
        if (game.played.size() > old.played.size()) {
            std::vector<Card> cards(game.played.begin() + static_cast<std::ptrdiff_t>(old.played.size()),
                                    game.played.end());
            round.events.push_back(ReplayEvent::makePlay(old.turn, std::move(cards)));
        } else if (old.phase == Phase::playing && game.phase == Phase::playing && game.turn != old.turn) {
            round.events.push_back(ReplayEvent::makePass(old.turn));
        }
        if (game.phase == Phase::finished && old.phase != Phase::finished) {
            if (game.needsRedeal) {
                round.redeal = true;
            } else if (game.winner && game.landlord) {
                round.outcome = outcomeOf(game);
            }
        }
        previous_ = game;
        log_.updated = now;
        return;
    }

    const bool newDeal = !sameAsLastRound;
    if (!anyBid(game)) {
        if (newDeal && game.played.empty()) {
            ReplayRound round;
            round.number = roundNumber;
            round.firstBidder = game.firstBidder;
            round.dealt.assign(game.dealt->begin(), game.dealt->end());
            round.bottom = game.bottom;
            log_.rounds.push_back(std::move(round));
            if (log_.rounds.size() > kReplayMaxRounds)
                log_.rounds.erase(log_.rounds.begin(),
                                  log_.rounds.end() - static_cast<std::ptrdiff_t>(kReplayMaxRounds));
            live_ = true;
        } else if (newDeal) {
            live_ = false;
        }
    } else if (newDeal) {
        live_ = false;
    }
    previous_ = game;
    log_.updated = now;
}

}  // namespace zv::doudizhu
