/*
 * Maps the table's stages, snapshots and actions to JSON and back; the byte functions at the end
 * are what the session calls. Encoding runs a value through its to_json, and decoding runs the
 * bytes through the matching from_json, where a snapshot is also checked for shape before it
 * replaces the target. The round inside a snapshot is read by the view's own reader, which adds
 * its own checks. A refused message reaches the session as an empty optional, and the session then
 * drops it.
 */
#include "games/twentyone/BlackjackWire.h"

#include "net/wire/PayloadJson.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

namespace zv::twentyone {

namespace {

using Json = nlohmann::json;

// Indexed by the enumerator's value in stageText, so the order must match BlackjackStage: dealing
// has value 1 and finds the second text. A new stage needs an entry here and in kAllStages, or
// stageFromText cannot find it.
constexpr std::array<std::string_view, 6> kStageTexts{"betting", "dealing", "insurance",
                                                      "playing", "dealer",  "settled"};
constexpr std::size_t kSeatCount = static_cast<std::size_t>(kSeats);

void checkShape(const BlackjackSnapshot& s) {
    // The session indexes received lists such as ready_[1] without testing their size again, so
    // each per-seat list must have exactly one entry a seat.
    requireShape(s.names.size() == kSeatCount, "three names expected");
    requireShape(s.bets.size() == kSeatCount, "three stakes expected");
    requireShape(s.ready.size() == kSeatCount, "three ready flags expected");
    requireShape(s.bots.size() == kSeatCount, "three computer flags expected");
    requireShape(s.results.size() == kSeatCount, "three result lists expected");
    requireShape(s.nets.size() == kSeatCount, "three nets expected");
    for (const auto& results : s.results) {
        requireShape(results.size() <= static_cast<std::size_t>(kMaxHandsPerSeat), "more results than hands");
    }
    requireShape(s.dealt >= 0 && s.dealerShown >= 0 && s.roundNumber >= 0, "a negative counter");
    requireShape(s.shoeLeft >= 0 && s.shoeLeft <= kDecks * 52, "shoe count out of range");
    // A missing countdown counts as 0 here and passes.
    requireShape(s.secondsLeft.value_or(0) >= 0, "negative seconds left");
}

}  // namespace

std::string_view stageText(BlackjackStage stage) noexcept { return kStageTexts[static_cast<std::size_t>(stage)]; }

std::optional<BlackjackStage> stageFromText(std::string_view text) noexcept {
    // Searches through stageText, so both directions share one table. The match is exact:
    // "Dealing" with a capital gives nothing.
    for (BlackjackStage stage : kAllStages) {
        if (stageText(stage) == text) return stage;
    }
    return std::nullopt;
}

bool operator==(const BlackjackAction& a, const BlackjackAction& b) noexcept {
    if (a.type != b.type) return false;
    // Compares just the field that belongs to the case: two ready actions with a bet of 25 are
    // equal whatever their take and action fields hold.
    switch (a.type) {
        case BlackjackAction::Type::ready: return a.bet == b.bet;
        case BlackjackAction::Type::insurance: return a.take == b.take;
        case BlackjackAction::Type::act: return a.action == b.action;
        case BlackjackAction::Type::moreTime: return true;
    }
    return true;
}

// ---- Stage ------------------------------------------------------------------

void to_json(Json& out, BlackjackStage stage) { out = std::string(stageText(stage)); }

void from_json(const Json& in, BlackjackStage& stage) {
    const auto read = stageFromText(json::asString(in));
    if (!read) throw json::DecodeError("unknown stage");
    stage = *read;
}

// ---- Snapshot ---------------------------------------------------------------

void to_json(Json& out, const BlackjackSnapshot& snapshot) {
    out = Json::object();
    // A table that has not dealt yet sends no round, and applySnapshot on the guest then clears
    // its own.
    if (snapshot.round) out["round"] = *snapshot.round;
    out["stage"] = snapshot.stage;
    out["dealt"] = snapshot.dealt;
    out["dealerShown"] = snapshot.dealerShown;
    out["names"] = snapshot.names;
    out["bets"] = snapshot.bets;
    out["ready"] = snapshot.ready;
    out["bots"] = snapshot.bots;
    out["roundNumber"] = snapshot.roundNumber;
    out["results"] = snapshot.results;
    out["nets"] = snapshot.nets;
    out["shoeLeft"] = snapshot.shoeLeft;
    if (snapshot.secondsLeft) out["secondsLeft"] = *snapshot.secondsLeft;
    if (snapshot.watching) out["watching"] = *snapshot.watching;
    if (snapshot.queued) out["queued"] = *snapshot.queued;
}

void from_json(const Json& in, BlackjackSnapshot& snapshot) {
    json::asObject(in);
    BlackjackSnapshot s;
    // The view's reader throws on a bad shape, so a faulty round fails the whole snapshot.
    if (const auto* round = json::findKey(in, "round")) s.round = round->get<BJRoundView>();
    s.stage = json::requireKey(in, "stage").get<BlackjackStage>();
    s.dealt = json::requireInt64(in, "dealt");
    s.dealerShown = json::requireInt64(in, "dealerShown");
    s.names = readTextList(json::requireKey(in, "names"));
    s.bets = readIntegerList(json::requireKey(in, "bets"));
    s.ready = readFlagList(json::requireKey(in, "ready"));
    s.bots = readFlagList(json::requireKey(in, "bots"));
    s.roundNumber = json::requireInt64(in, "roundNumber");
    // The outer list is by seat and the inner one by hand. Inner lists may be empty, as they are
    // until the round settles; checkShape tests both sizes afterwards.
    s.results = json::requireList<std::vector<BJResult>>(in, "results", [](const Json& list) {
        return json::readList<BJResult>(list, [](const Json& r) { return r.get<BJResult>(); });
    });
    s.nets = readIntegerList(json::requireKey(in, "nets"));
    s.shoeLeft = json::requireInt64(in, "shoeLeft");
    s.secondsLeft = json::optionalInt64(in, "secondsLeft");
    s.watching = json::optionalBool(in, "watching");
    s.queued = json::optionalBool(in, "queued");
    checkShape(s);
    snapshot = std::move(s);
}

// ---- Action -----------------------------------------------------------------

void to_json(Json& out, const BlackjackAction& action) {
    switch (action.type) {
        // The doubled braces build an object with one key, not an array, because nlohmann::json
        // reads a list of pairs that start with a string as keys and values.
        case BlackjackAction::Type::ready: out = json::writeTagged("ready", Json{{"bet", action.bet}}); return;
        case BlackjackAction::Type::insurance:
            out = json::writeTagged("insurance", Json{{"take", action.take}});
            return;
        // The action has no field name of its own, so it is written in the unlabeled form that
        // unlabeledValue takes apart in from_json below.
        case BlackjackAction::Type::act: out = writeUnlabeledCase("act", action.action); return;
        case BlackjackAction::Type::moreTime: out = json::writeTagged("moreTime"); return;
    }
    out = json::writeTagged("moreTime");
}

void from_json(const Json& in, BlackjackAction& action) {
    const json::TaggedCase tagged =
        json::readTagged(in, {"ready", "insurance", "act", "moreTime"}, json::OtherKeys::ignore);
    // The index is the position in the name list above; reordering the names would silently swap
    // the cases.
    switch (tagged.index) {
        // Accepts whatever whole number is sent. Whether it is a legal stake is decided later, by
        // isTableBet in the session's receiveAction.
        case 0: action = BlackjackAction::makeReady(json::requireInt64(*tagged.payload, "bet")); return;
        case 1: action = BlackjackAction::makeInsurance(json::requireBool(*tagged.payload, "take")); return;
        case 2: action = BlackjackAction::makeAct(unlabeledValue(tagged).get<BJAction>()); return;
        default: action = BlackjackAction::makeMoreTime(); return;
    }
}

// ---- Bytes ------------------------------------------------------------------

std::optional<Bytes> encodeSnapshot(const BlackjackSnapshot& snapshot) { return encodePayload(snapshot); }
std::optional<Bytes> encodeAction(const BlackjackAction& action) { return encodePayload(action); }

std::optional<BlackjackSnapshot> decodeSnapshot(std::string_view bytes) { return decodePayload<BlackjackSnapshot>(bytes); }
std::optional<BlackjackAction> decodeAction(std::string_view bytes) { return decodePayload<BlackjackAction>(bytes); }

}  // namespace zv::twentyone
