/*
 * Turns a series of whole games into a log of events and moves that log to and from JSON.
 * ReplayRecorder::record compares each game with the one before it, adds the difference as events
 * to the newest round and closes the round with an outcome or a redeal mark. It shares the log,
 * the previous game and a live flag between calls, so it has to be called after every single
 * change at the table. The JSON functions handle events, outcomes and rounds here and leave the
 * common parts of a log to shared helpers.
 */
#include "games/doudizhu/DouDizhuReplay.h"

#include "core/ReplayLogJson.h"
#include "platform/base/Json.h"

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

// A pass on the bid is stored as 0 and so counts as a bid here; only empty entries do not.
bool anyBid(const DouDizhuGame& game) {
    return std::any_of(game.bids.begin(), game.bids.end(), [](const auto& b) { return b.has_value(); });
}

// Reads winner and landlord without a test, so the caller must know that both are set, as record
// does.
Outcome outcomeOf(const DouDizhuGame& game) {
    const auto settlement = game.settlement();
    return Outcome{*game.winner,  *game.landlord,     game.multiplier(),
                   game.bombs,    game.isSpring(),    {settlement.begin(), settlement.end()}};
}

}  // namespace

std::int64_t Replay::completedRounds() const {
    return std::count_if(rounds.begin(), rounds.end(), [](const ReplayRound& round) { return round.outcome.has_value(); });
}

void to_json(Json& out, const ReplayEvent& event) {
    // Bids are the one event peculiar to this log format; plays and passes go through the shared
    // writer.
    if (event.type != ReplayEvent::Type::bid) {
        writePlayOrPass(out, event.seat, event.type == ReplayEvent::Type::play, event.cards);
        return;
    }
    out = Json::object();
    out["seat"] = event.seat;
    out["type"] = "bid";
    out["amount"] = event.amount;
}

void from_json(const Json& in, ReplayEvent& event) {
    json::asObject(in);
    const std::int64_t seat = requireSeat(in, "seat");
    const std::string type = json::requireString(in, "type");
    if (type == "bid") {
        event = ReplayEvent::makeBid(seat, json::requireInt64(in, "amount"));
        return;
    }
    auto read = readPlayOrPass<ReplayEvent>(in, seat, type);
    // An empty result means the type is neither play nor pass, and bid was dealt with above.
    if (!read) throw json::DecodeError("unknown event");
    event = std::move(*read);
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
    // The history row picks the human's share by seat, so a list of another length is refused
    // here.
    if (o.settlement.size() != static_cast<std::size_t>(kSeats))
        throw json::DecodeError("A settlement must list three seats.");
    outcome = std::move(o);
}

void to_json(Json& out, const ReplayRound& round) {
    out = Json::object();
    out["number"] = round.number;
    out["firstBidder"] = round.firstBidder;
    out["dealt"] = dealtHandList(round.dealt);
    out["bottom"] = cardTokenList(round.bottom);
    out["events"] = round.events;
    out["redeal"] = round.redeal;
    if (round.outcome) out["outcome"] = *round.outcome;
}

void from_json(const Json& in, ReplayRound& round) {
    json::asObject(in);
    ReplayRound r;
    r.number = readRoundNumber(in);
    // An absent first bidder keeps the default 0, but one that is present and out of range makes
    // the read fail.
    if (json::findKey(in, "firstBidder")) r.firstBidder = requireSeat(in, "firstBidder");
    if (const auto* dealt = json::findKey(in, "dealt")) r.dealt = readDealtHandList(*dealt);
    if (const auto* bottom = json::findKey(in, "bottom")) r.bottom = readCardTokenList(*bottom);
    // An unreadable event, or one that names no seat, is dropped; the deal keeps the others.
    r.events = readRoundEvents<ReplayEvent>(in);
    r.redeal = json::optionalBool(in, "redeal").value_or(false);
    if (const auto* outcome = json::findKey(in, "outcome")) r.outcome = outcome->get<Outcome>();
    round = std::move(r);
}

void to_json(Json& out, const Replay& replay) { writeReplayLog(out, replay); }

void from_json(const Json& in, Replay& replay) {
    Replay r = readReplayLogObject<Replay>(in, {"You", "West", "East"});
    if (r.names.size() != static_cast<std::size_t>(kSeats)) throw json::DecodeError("A log must name three seats.");
    // This seat later selects an entry in each settlement, so it has to be one of the three.
    if (!isSeat(r.humanSeat)) throw json::DecodeError("The human's seat is not a seat.");
    replay = std::move(r);
}

void ReplayRecorder::record(const DouDizhuGame& game, std::int64_t roundNumber, double now) {
    // A masked copy carries no dealt hands, so it cannot be matched to a round. Forgetting the
    // previous game prevents a later comparison across the gap.
    if (!game.dealt) {
        forgetPrevious();
        return;
    }
    // Equal starting hands are what identifies a deal; the round number plays no part in it.
    const bool sameAsLastRound = !log_.rounds.empty() && sameDealtHands(log_.rounds.back().dealt, *game.dealt);
    if (sameAsLastRound && previous_) {
        // A deal that is not being logged only moves the point of comparison; the log and its
        // updated time stay as they are.
        if (!live_) {
            previous_ = game;
            return;
        }
        ReplayRound& round = log_.rounds.back();
        const DouDizhuGame& old = *previous_;
        // Bids in the order they were made: from the first bidder round the table.
        const std::int64_t first = ((game.firstBidder % kSeats) + kSeats) % kSeats;
        // With first bidder 2 the seats are visited as 2, 0, 1.
        for (std::int64_t k = 0; k < kSeats; ++k) {
            const auto s = static_cast<std::size_t>((first + k) % kSeats);
            if (game.bids[s] && old.bids[s] != game.bids[s])
                round.events.push_back(ReplayEvent::makeBid(static_cast<std::int64_t>(s), *game.bids[s]));
        }
        // Cards are only ever added at the end of played, so whatever lies past the old length is
        // the new play. If it grew from 5 to 8 cards, the last three were played, by the seat
        // whose turn it was before.
        if (game.played.size() > old.played.size()) {
            std::vector<Card> cards(game.played.begin() + static_cast<std::ptrdiff_t>(old.played.size()),
                                    game.played.end());
            round.events.push_back(ReplayEvent::makePlay(old.turn, std::move(cards)));
        } else if (old.phase == Phase::playing && game.phase == Phase::playing && game.turn != old.turn) {
            round.events.push_back(ReplayEvent::makePass(old.turn));
        }
        // Comparing the phases makes this run once, on the change to finished. The last play has
        // already been added above, so the outcome follows a complete list of events.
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

    // Reached for a new deal, or for the same hands when there is no previous game to compare
    // with. In the second case no round is added and the live flag keeps its value.
    const bool newDeal = !sameAsLastRound;
    if (!anyBid(game)) {
        // Only a deal with no bids and no cards played is seen from its start. One joined later
        // would lack its first events, so it is not logged.
        if (newDeal && game.played.empty()) {
            ReplayRound round;
            round.number = roundNumber;
            round.firstBidder = game.firstBidder;
            round.dealt.assign(game.dealt->begin(), game.dealt->end());
            round.bottom = game.bottom;
            appendRound(std::move(round));
            live_ = true;
        } else if (newDeal) {
            live_ = false;
        }
    } else if (newDeal) {
        live_ = false;
    }
    // The next call measures its changes from this game, whether or not the deal is being logged.
    previous_ = game;
    log_.updated = now;
}

}  // namespace zv::doudizhu

// Generates the shared log template's members for this game here, after the JSON functions for its
// types have been defined.
template struct zv::ReplayLog<zv::doudizhu::Replay, zv::doudizhu::ReplayRound>;
