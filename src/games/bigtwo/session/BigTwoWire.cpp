/*
 * Converts snapshots, actions and saved tables to and from JSON bytes. Encoding goes through
 * to_json and decoding through from_json. The readers for the two table payloads fill a local
 * value, check that its parts agree and only then move it into the caller's object, so a failed
 * read changes nothing there.
 */
#include "games/bigtwo/session/BigTwoWire.h"

#include "net/wire/PayloadJson.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

namespace zv::bigtwo {

namespace {

constexpr std::size_t kSeatCount = static_cast<std::size_t>(kSeats);
constexpr std::size_t kMostCardsInPlay = 5;

// A settlement only once the round is won, and then the one its rules give.
void checkSettlement(const BigTwoGame& game, const std::optional<std::vector<std::int64_t>>& settlement) {
    // An absent settlement passes here even when the round is won; the saved table's reader adds
    // the stricter test.
    if (!settlement) return;
    requireShape(game.winner.has_value(), "a settlement without a winner");
    // The amounts are worked out again from the decoded game, so a payload cannot bring figures of
    // its own.
    requireShape(*settlement == game.settlement(), "the settlement does not match the round");
}

}  // namespace

// ---- Snapshot ---------------------------------------------------------------

void to_json(nlohmann::json& out, const BigTwoSnapshot& snapshot) {
    // This assignment replaces the whole JSON value, so "game" has to be added after it.
    out = tableFieldsJson(snapshot);
    out["game"] = snapshot.game;
}

void from_json(const nlohmann::json& in, BigTwoSnapshot& snapshot) {
    BigTwoSnapshot s;
    readTableFields(in, kSeatCount, s);
    s.game = json::requireKey(in, "game").get<BigTwoGame>();
    // Needs both the table fields and the game, so it comes after the two reads.
    checkSettlement(s.game, s.settlement);
    // A viewer's copy never carries the dealt hands.
    requireShape(!s.game.dealt.has_value(), "a snapshot never carries the dealt hands");
    snapshot = std::move(s);
}

// ---- Action -----------------------------------------------------------------

void to_json(nlohmann::json& out, const BigTwoAction& action) {
    switch (action.type) {
        case BigTwoAction::Type::play: out = writeUnlabeledCase("play", action.cards); return;
        case BigTwoAction::Type::pass: out = json::writeTagged("pass"); return;
        case BigTwoAction::Type::moreTime: out = json::writeTagged("moreTime"); return;
    }
    // Reached only by a type outside the enum; it ensures that out is still a valid action.
    out = json::writeTagged("pass");
}

void from_json(const nlohmann::json& in, BigTwoAction& action) {
    // The index follows the order of this list: 0 is play, 1 pass and 2 moreTime. Reordering the
    // names means reordering the switch too.
    const json::TaggedCase tagged = json::readTagged(in, {"play", "pass", "moreTime"}, json::OtherKeys::ignore);
    switch (tagged.index) {
        case 0:
            // Limits the list to kMostCardsInPlay cards that belong to the deck. Whether they form
            // a legal play is decided later, when the host applies them.
            action = BigTwoAction::play(readPlayedCards(unlabeledValue(tagged), kMostCardsInPlay, &isBigTwoCard));
            return;
        case 1: action = BigTwoAction::pass(); return;
        default: action = BigTwoAction::moreTime(); return;
    }
}

// ---- Saved table ------------------------------------------------------------

void to_json(nlohmann::json& out, const BigTwoSaved& saved) {
    out = tableFieldsJson(saved);
    out["game"] = saved.game;
}

void from_json(const nlohmann::json& in, BigTwoSaved& saved) {
    BigTwoSaved s;
    readTableFields(in, kSeatCount, s);
    s.game = json::requireKey(in, "game").get<BigTwoGame>();
    checkSettlement(s.game, s.settlement);
    // The host's own game: every hand known, and a finished round saved with
    // its settlement.
    requireShape(s.game.dealt.has_value(), "a saved game keeps its dealt hands");
    // Completes checkSettlement, which already refuses a settlement without a winner: here a
    // winner without a settlement fails as well.
    requireShape(s.game.winner.has_value() == s.settlement.has_value(),
                 "a finished round is saved with its settlement");
    saved = std::move(s);
}

// ---- Bytes ------------------------------------------------------------------

std::optional<Bytes> encodeSnapshot(const BigTwoSnapshot& snapshot) { return encodePayload(snapshot); }
std::optional<Bytes> encodeAction(const BigTwoAction& action) { return encodePayload(action); }
std::optional<Bytes> encodeSaved(const BigTwoSaved& saved) { return encodePayload(saved); }

// The shape checks run inside from_json, so the decoders need no separate step for them.
std::optional<BigTwoSnapshot> decodeSnapshot(std::string_view bytes) { return decodePayload<BigTwoSnapshot>(bytes); }
std::optional<BigTwoAction> decodeAction(std::string_view bytes) { return decodePayload<BigTwoAction>(bytes); }
std::optional<BigTwoSaved> decodeSaved(std::string_view bytes) { return decodePayload<BigTwoSaved>(bytes); }

}  // namespace zv::bigtwo
