/*
 * Records rounds of Big Two as replay logs, converts those logs to and from JSON, and plays a
 * demonstration game. The recorder is not told about moves: it is shown successive game states and
 * works out each play or pass by comparing a state with the one before. It must therefore see a
 * round before its first play and then after every single move, as demonstrationReplay does.
 */
#include "games/bigtwo/BigTwoReplay.h"

#include "core/ReplayLogJson.h"
#include "core/ReplayNotation.h"
#include "core/SeededGenerator.h"
#include "games/bigtwo/BigTwoBot.h"
#include "core/Version.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zv::bigtwo {

namespace {

using Json = nlohmann::json;

// Takes the difference with repeats counted: each card of `after` cancels one equal card of
// `before`, and the rest is returned in the order of `before`. From 3♣ 4♦ 4♠ to 4♦, the result is
// 3♣ 4♠.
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

}  // namespace

std::int64_t Replay::finishedRoundCount() const {
    return std::count_if(rounds.begin(), rounds.end(),
                         [](const ReplayRound& round) { return round.settlement.has_value(); });
}

void to_json(Json& out, const ReplayEvent& event) {
    writePlayOrPass(out, event.seat, event.type == ReplayEvent::Type::play, event.cards);
}

void from_json(const Json& in, ReplayEvent& event) {
    json::asObject(in);
    const std::int64_t seat = json::requireInt64(in, "seat");
    const std::string type = json::requireString(in, "type");
    auto read = readPlayOrPass<ReplayEvent>(in, seat, type);
    // An unknown type fails this one event by throwing; reading a whole round drops such an event
    // instead.
    if (!read) throw json::DecodeError("unknown event");
    event = std::move(*read);
}

void to_json(Json& out, const ReplayRound& round) {
    out = Json::object();
    out["number"] = round.number;
    out["dealt"] = dealtHandList(round.dealt);
    out["events"] = round.events;
    if (round.winner) out["winner"] = *round.winner;
    if (round.settlement) out["settlement"] = *round.settlement;
}

void from_json(const Json& in, ReplayRound& round) {
    json::asObject(in);
    ReplayRound r;
    r.number = readRoundNumber(in);
    if (const auto* dealt = json::findKey(in, "dealt")) r.dealt = readDealtHandList(*dealt);
    // An unreadable event is dropped; the round keeps the others.
    r.events = readRoundEvents<ReplayEvent>(in);
    r.winner = json::optionalInt64(in, "winner");
    if (const auto* settlement = json::findKey(in, "settlement")) {
        r.settlement = json::readList<std::int64_t>(*settlement, [](const Json& v) { return json::asInt64(v); });
    }
    round = std::move(r);
}

void to_json(Json& out, const Replay& replay) { writeReplayLog(out, replay); }

void from_json(const Json& in, Replay& replay) { replay = readReplayLogObject<Replay>(in, {}); }

void ReplayRecorder::observe(const BigTwoGame& state, std::int64_t roundNumber, double now) {
    // Without dealt hands, as in a guest view, a round can be neither identified nor replayed.
    if (!state.dealt) {
        forgetPrevious();
        return;
    }
    // A round is recognised by its dealt hands, not by roundNumber, which is used only to label a
    // new entry.
    const bool sameAsLastRound = !log_.rounds.empty() && sameDealtHands(log_.rounds.back().dealt, *state.dealt);
    if (sameAsLastRound) {
        if (live_ && previous_) {
            ReplayRound& round = log_.rounds.back();
            const BigTwoGame& old = *previous_;
            // The mover is the old turn, since the new state has already passed the turn on,
            // unless the play won the round.
            const std::int64_t seat = old.turn;
            if (state.plays > old.plays) {
                if (seat >= 0 && seat < kSeats) {
                    const auto s = static_cast<std::size_t>(seat);
                    round.events.push_back(ReplayEvent::makePlay(seat, cardsThatLeft(old.hands[s], state.hands[s])));
                }
            } else if (state.turn != seat && !state.winner) {
                // The turn moved while the play count stayed the same, which only a pass does. A
                // repeated identical state matches neither case and adds no event.
                round.events.push_back(ReplayEvent::makePass(seat));
            }
            // Testing the old state as well stores the result once, on the change from running to
            // won.
            if (state.winner && !old.winner) {
                round.winner = state.winner;
                round.settlement = state.settlement();
            }
            previous_ = state;
            log_.updated = now;
        } else {
            // There is nothing to compare with, or the round is not being followed, so no event is
            // logged and this state only becomes the base for the next comparison.
            previous_ = state;
        }
        return;
    }
    // Only a round seen before its first play is added. One joined later would lack its opening
    // events and could not be replayed from the deal.
    if (state.plays == 0) {
        ReplayRound round;
        round.number = roundNumber;
        round.dealt.assign(state.dealt->begin(), state.dealt->end());
        appendRound(std::move(round));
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
    // The fixed seed makes the game repeatable. The shuffle and then the bot draw from this one
    // generator, so an extra draw or a changed order gives a different game.
    SeededGenerator rng(5);
    std::vector<Card> deck = Card::standardDeck();
    shuffleSeeded(deck, rng);
    auto dealt = BigTwoGame::deal(deck);
    if (!dealt) return recorder.log();
    BigTwoGame game = std::move(*dealt);
    // Opens the round in the log while the play count is still 0.
    recorder.observe(game, 1, now);
    while (!game.winner) {
        const auto choice = choosePlaySeeded(game, Difficulty::normal, rng);
        if (!demonstrationMove(game, choice)) break;  // cannot happen with legal choices; never loop forever
        recorder.observe(game, 1, now);
    }
    return recorder.log();
}

// Returns whether the game moved on, so the caller's loop can stop. No choice means a pass, but a
// leading seat cannot pass, so it plays the first legal combination instead. Singles come first in
// sorted order, so that is its lowest card, or the 3 of clubs on the first play.
bool demonstrationMove(BigTwoGame& game, const std::optional<Combo>& choice) {
    if (choice) return std::holds_alternative<Combo>(game.play(choice->cards));
    if (game.lead) return game.pass();
    const auto plays = game.legalPlays();
    return !plays.empty() && std::holds_alternative<Combo>(game.play(plays.front().cards));
}

}  // namespace zv::bigtwo

// Emits the template's members for these types in this translation unit. It stands at global scope
// because zv::bigtwo does not enclose zv::ReplayLog, as an explicit instantiation requires.
template struct zv::ReplayLog<zv::bigtwo::Replay, zv::bigtwo::ReplayRound>;
