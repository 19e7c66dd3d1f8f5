// Feeds arbitrary bytes to the Dou Dizhu decoders: the snapshot and the
// action that peers send inside card-table messages, the saved table read
// back from the saved-games file, the game they carry (also on its own), and
// the replay log read from the replay folder or an import. Nothing may crash,
// hang or leak; a value that decodes must encode and decode again to an equal
// value; and what is taken in must be playable:
// - a game is played on by the computer players, as a host resumes a saved
//   table, and every position reached on the way is one the host can save
//   again and show to each seat and to a spectator (its snapshots decode);
// - a guest asks for its hint and its play guide on a snapshot's game;
// - a host carries out a guest's action at a table waiting for it.
// (Playing a log back frame by frame is fuzz_replay_players' part.)

#include "FuzzChecks.h"

#include "core/Difficulty.h"
#include "core/SeatRotation.h"
#include "core/SeededGenerator.h"
#include "games/doudizhu/DouDizhuBot.h"
#include "games/doudizhu/DouDizhuChoice.h"
#include "games/doudizhu/DouDizhuReplay.h"
#include "games/doudizhu/DouDizhuReplayPlayer.h"
#include "games/doudizhu/session/DouDizhuWire.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace zv::doudizhu;

template <class Value, class Encode, class Decode>
std::optional<Value> check(std::string_view bytes, Encode encode, Decode decode, const char* what) {
    std::optional<Value> value = decode(bytes);
    if (value) zv::fuzz::expectRoundTrip(*value, encode, decode, what);
    return value;
}

std::optional<DouDizhuGame> decodeGame(std::string_view bytes) {
    const std::optional<nlohmann::json> parsed = zv::json::parse(bytes);
    if (!parsed) return std::nullopt;
    return DouDizhuGame::fromJson(*parsed);
}

std::optional<std::string> encodeGame(const DouDizhuGame& game) { return zv::json::dump(nlohmann::json(game)); }

// What the rules answer about a position, without changing it.
void readGame(const DouDizhuGame& game) {
    game.allowedBids();
    game.bidsMade();
    game.multiplier();
    game.isSpring();
    game.settlement();
    for (std::int64_t seat = 0; seat < kSeats; ++seat) {
        const auto& hand = game.hands[static_cast<std::size_t>(seat)];
        game.validatePlay(hand, seat);
        handStrength(hand);
        minimumPlays(hand);
        legalPlays(hand, game.lead);
    }
}

// The snapshots a host sends of this position must reach the seats and the
// spectators readable.
void expectSnapshotsDecode(const DouDizhuGame& game, const std::vector<std::string>& names,
                           const std::vector<std::int64_t>& scores, std::int64_t round) {
    const std::vector<bool> bots{false, true, true};
    for (std::int64_t seat = 0; seat < kSeats; ++seat) {
        const auto r = static_cast<std::size_t>(seat);
        DouDizhuSnapshot snapshot;
        snapshot.game = game.maskedForSeat(seat, false);
        snapshot.names = zv::rotated(names, r);
        snapshot.scores = zv::rotated(scores, r);
        snapshot.round = round;
        snapshot.bots = zv::rotated(bots, r);
        zv::fuzz::expectRoundTrip(snapshot, encodeSnapshot, decodeSnapshot, "a seat's snapshot of a played position does not decode");
    }
    DouDizhuSnapshot spectator;
    spectator.game = game.maskedForSeat(0, true);
    spectator.names = names;
    spectator.scores = scores;
    spectator.round = round;
    spectator.watching = true;
    spectator.bots = bots;
    zv::fuzz::expectRoundTrip(spectator, encodeSnapshot, decodeSnapshot, "a spectator's snapshot of a played position does not decode");
}

// The move a table makes for a seat whose choice is refused or that has
// none: a pass on a lead, else the first legal play, else its lowest card.
// False when none of them is possible.
bool forceMove(DouDizhuGame& game) {
    if (game.lead && game.pass()) return true;
    const std::vector<zv::Card> hand = game.hands[static_cast<std::size_t>(game.turn)];
    for (const Combo& candidate : legalPlays(hand, game.lead)) {
        if (std::holds_alternative<Combo>(game.play(candidate.cards))) return true;
    }
    return !hand.empty() && std::holds_alternative<Combo>(game.play(std::vector<zv::Card>{hand.front()}));
}

// The computer players finish the deal as a host's table does: a bid the
// rules allow (else a pass), the chosen play, or the forced move when the
// choice is refused or there is none. `onStep` sees every position reached.
template <class OnStep>
void playOut(DouDizhuGame game, OnStep&& onStep) {
    zv::SeededGenerator rng(7);
    // 3 bids and 54 cards played one a turn with a pass or two between:
    // a deal that is played at all ends well within this.
    constexpr int kSteps = 240;
    for (int step = 0; step < kSteps && game.phase != Phase::finished; ++step) {
        readGame(game);
        const zv::Difficulty strength = step % 2 == 0 ? zv::Difficulty::hard : zv::Difficulty::easy;
        if (game.phase == Phase::bidding) {
            const std::int64_t bid = botBidSeeded(game, strength, rng);
            const auto allowed = game.allowedBids();
            game.bid(std::find(allowed.begin(), allowed.end(), bid) != allowed.end() ? bid : 0);
        } else {
            const std::optional<Combo> choice = suggestPlaySeeded(game, strength, rng);
            const bool chosen = choice && std::holds_alternative<Combo>(game.play(choice->cards));
            // Nothing the seat may do: the table would wait, so the deal stops here.
            if (!chosen && !forceMove(game)) break;
        }
        onStep(game);
    }
    readGame(game);
}

// A guest on its turn: the hint and the play guide read its copy.
void guestReads(const DouDizhuSnapshot& snapshot) {
    readGame(snapshot.game);
    zv::SeededGenerator rng(3);
    for (zv::Difficulty difficulty : {zv::Difficulty::easy, zv::Difficulty::normal, zv::Difficulty::hard}) {
        suggestPlaySeeded(snapshot.game, difficulty, rng);
        botBidSeeded(snapshot.game, difficulty, rng);
    }
}

// A host's table in the bidding and one in play, to carry a guest's action out on.
const DouDizhuGame& tableFor(Phase phase) {
    static const DouDizhuGame bidding = [] {
        std::vector<zv::Card> deck = fullDeck();
        zv::SeededGenerator rng(11);
        zv::shuffleSeeded(deck, rng);
        return *DouDizhuGame::deal(deck, 0);
    }();
    static const DouDizhuGame playing = [] {
        DouDizhuGame game = bidding;
        game.bid(3);
        return game;
    }();
    return phase == Phase::bidding ? bidding : playing;
}

void carryOut(const DouDizhuAction& action) {
    switch (action.type) {
        case DouDizhuAction::Type::bid: {
            DouDizhuGame game = tableFor(Phase::bidding);
            game.bid(action.amount);
            readGame(game);
            return;
        }
        case DouDizhuAction::Type::play: {
            DouDizhuGame game = tableFor(Phase::playing);
            game.play(action.cards);
            readGame(game);
            return;
        }
        case DouDizhuAction::Type::pass: {
            DouDizhuGame game = tableFor(Phase::playing);
            game.pass();
            readGame(game);
            return;
        }
        case DouDizhuAction::Type::moreTime: return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const auto game = check<DouDizhuGame>(bytes, encodeGame, decodeGame, "a game changed through its JSON form")) {
        playOut(*game, [](const DouDizhuGame&) {});
    }
    if (const auto saved = check<DouDizhuSaved>(bytes, encodeSaved, decodeSaved, "a saved table changed through its JSON form")) {
        // A resumed table goes on from the saved position and autosaves after every step.
        playOut(saved->game, [&](const DouDizhuGame& now) {
            DouDizhuSaved again = *saved;
            again.game = now;
            again.settlement.reset();
            zv::fuzz::expectRoundTrip(again, encodeSaved, decodeSaved, "a played position of a saved table does not save");
            expectSnapshotsDecode(now, saved->names, saved->scores, saved->round);
        });
    }
    if (const auto snapshot = check<DouDizhuSnapshot>(bytes, encodeSnapshot, decodeSnapshot,
                                                       "a snapshot changed through its JSON form")) {
        guestReads(*snapshot);
    }
    if (const auto action = check<DouDizhuAction>(bytes, encodeAction, decodeAction, "an action changed through its JSON form")) {
        carryOut(*action);
    }
    if (const auto log = check<Replay>(
            bytes, [](const Replay& value) { return value.exportJson(false); },
            [](std::string_view text) { return Replay::fromText(text); }, "a replay log changed through its JSON form")) {
        log->hasPlays();
        log->completedRounds();
        replayDamage(*log);
    }
    return 0;
}
