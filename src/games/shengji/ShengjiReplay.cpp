/*
 * Converts a Shengji log to JSON and back through the to_json and from_json functions that
 * nlohmann::json finds by argument type, so a log converts its deals, a deal its events, and an
 * event its play. Readers check ranges as they go and throw json::DecodeError at the first bad
 * value; how much is lost depends on who catches it, a single event or the whole log. They assign
 * to their target only once everything has been read, so a throw leaves it as it was. The header
 * fields shared with other games go through ReplayLogHeader and its helpers.
 */
#include "games/shengji/ShengjiReplay.h"

#include "core/ReplayLogJson.h"
#include "core/ReplayNotation.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zv::shengji {

namespace {

using Json = nlohmann::json;

constexpr bool isSeat(std::int64_t seat) noexcept { return seat >= 0 && seat < kSeats; }
constexpr bool isTeam(std::int64_t team) noexcept { return team == 0 || team == 1; }
constexpr bool isLevel(std::int64_t level) noexcept { return level >= kLowestLevel && level <= kAceLevel; }

// The kinds' texts, weakest first (the kinds' raw values are 1…4).
constexpr std::array<std::string_view, 4> kKindTexts{"single", "pair", "smallJokers", "bigJokers"};

std::string kindText(ShengjiDeclKind kind) {
    // The raw value is one more than the index: a raw value of 2 gives index 1, "pair". A value
    // outside 1…4 gives an empty text, which readKind would refuse.
    const auto raw = static_cast<std::int64_t>(kind);
    return raw >= 1 && raw <= 4 ? std::string(kKindTexts[static_cast<std::size_t>(raw - 1)]) : std::string();
}

ShengjiDeclKind readKind(const Json& object) {
    const std::string text = json::requireString(object, "kind");
    // The inverse of kindText: "smallJokers" at index 2 becomes raw value 3. The match is exact,
    // including case, so the order of the table must follow the enum.
    for (std::size_t i = 0; i < kKindTexts.size(); ++i) {
        if (text == kKindTexts[i]) return static_cast<ShengjiDeclKind>(i + 1);
    }
    throw json::DecodeError("kind");
}

std::int64_t requireSeat(const Json& object, std::string_view key) {
    const std::int64_t seat = json::requireInt64(object, key);
    // The key goes into the message: seat 4 under "banker" reports "banker is not a seat".
    if (!isSeat(seat)) throw json::DecodeError(std::string(key) + " is not a seat");
    return seat;
}

std::optional<std::int64_t> optionalSeat(const Json& object, std::string_view key) {
    // Only an absent key gives nothing. A seat that is present but out of range still throws.
    if (!json::findKey(object, key)) return std::nullopt;
    return requireSeat(object, key);
}

// A suit on its own, as its letter: any other text is no suit, and a value
// that is not text throws.
std::optional<Suit> optionalSuitLetter(const Json& object, std::string_view key) {
    const auto text = json::optionalString(object, key);
    return text ? suitFromLetter(*text) : std::nullopt;
}

std::array<std::int64_t, 2> readLevels(const Json& value, std::string_view what) {
    const Json& list = json::asArray(value);
    // The size is checked before indexing, because reading past the end of a const JSON array is
    // undefined. Both entries must then pass: [5, 15] throws on the second.
    if (list.size() != 2) throw json::DecodeError(std::string(what) + " must name two levels");
    std::array<std::int64_t, 2> levels{};
    for (std::size_t team = 0; team < 2; ++team) {
        levels[team] = json::asInt64(list[team]);
        if (!isLevel(levels[team])) throw json::DecodeError(std::string(what) + " holds a level outside 2…14");
    }
    return levels;
}

std::optional<std::vector<Card>> optionalCards(const Json& object, std::string_view key) {
    // An absent key and an empty list stay different: the first gives no value, the second an
    // empty vector. A deck that was not recorded is thus not taken for one with no cards.
    if (const Json* cards = json::findKey(object, key)) return readCardTokenList(*cards);
    return std::nullopt;
}

// Kind, then suit, then seat.
ShengjiDeclaration readDeclaration(const Json& in) {
    ShengjiDeclaration declaration;
    // When several fields are bad, the first one read decides the error, so a bad kind is reported
    // ahead of a bad seat.
    declaration.kind = readKind(in);
    declaration.suit = optionalSuitLetter(in, "suit");
    declaration.seat = requireSeat(in, "seat");
    return declaration;
}

std::vector<std::string> defaultNames() { return {"You", "West", "Partner", "East"}; }

}  // namespace

bool ShengjiReplay::hasAnyPlay() const { return anyRoundHoldsPlay(deals); }

ReplayLogHeader ShengjiReplay::header() const {
    ReplayLogHeader h;
    h.version = version;
    h.app = app;
    h.id = id;
    h.started = started;
    h.updated = updated;
    h.names = names;
    // The shared header has no way to say "no seat", so none becomes 0 here. to_json looks at the
    // optional itself to keep the two apart.
    h.humanSeat = humanSeat.value_or(0);
    return h;
}

// The dates are written as ISO-8601 text, and a NaN or an infinity has no such form.
bool ShengjiReplay::isEncodable() const noexcept { return std::isfinite(started) && std::isfinite(updated); }

std::optional<std::string> ShengjiReplay::jsonData(bool pretty) const { return replayLogText(*this, pretty); }

std::optional<ShengjiReplay> ShengjiReplay::fromJson(const Json& value) { return readReplayLog<ShengjiReplay>(value); }

std::optional<ShengjiReplay> ShengjiReplay::fromText(std::string_view text) {
    return readReplayLogText<ShengjiReplay>(text);
}

void to_json(Json& out, const ReplayPlay& play) {
    out = Json::object();
    out["seat"] = play.seat;
    out["cards"] = cardTokenList(play.cards);
    if (play.winner) out["winner"] = *play.winner;
    if (play.points) out["points"] = *play.points;
}

void from_json(const Json& in, ReplayPlay& play) {
    json::asObject(in);
    ReplayPlay p;
    p.seat = requireSeat(in, "seat");
    p.cards = readCardTokenList(json::requireKey(in, "cards"));
    // A winner outside the seats throws and so rejects the whole play; it is not read as a play
    // without a winner. The points are taken without a range check.
    p.winner = optionalSeat(in, "winner");
    p.points = json::optionalInt64(in, "points");
    play = std::move(p);
}

void to_json(Json& out, const ReplayEvent& event) {
    out = Json::object();
    switch (event.type) {
        case ReplayEvent::Type::declare:
            out["type"] = "declare";
            out["seat"] = event.declaration.seat;
            out["kind"] = kindText(event.declaration.kind);
            if (event.declaration.suit) out["suit"] = std::string(suitLetter(*event.declaration.suit));
            break;
        case ReplayEvent::Type::chooseTrump:
            out["type"] = "chooseTrump";
            if (event.trump) out["suit"] = std::string(suitLetter(*event.trump));
            break;
        case ReplayEvent::Type::bury:
            out["type"] = "bury";
            out["cards"] = cardTokenList(event.buried);
            break;
        case ReplayEvent::Type::play:
            // Writing the play replaces `out` with a new object, so the type must be added after
            // it. Set before, it would be lost.
            to_json(out, event.play);
            out["type"] = "play";
            break;
        case ReplayEvent::Type::finishDeclaring:
            out["type"] = "finishDeclaring";
            break;
    }
}

void from_json(const Json& in, ReplayEvent& event) {
    json::asObject(in);
    const std::string type = json::requireString(in, "type");
    if (type == "declare") {
        event = ReplayEvent::makeDeclare(readDeclaration(in));
    } else if (type == "chooseTrump") {
        // No trump and a letter that names no suit both arrive here as an empty optional, so the
        // two cannot be told apart afterwards.
        event = ReplayEvent::makeChooseTrump(optionalSuitLetter(in, "suit"));
    } else if (type == "bury") {
        event = ReplayEvent::makeBury(readCardTokenList(json::requireKey(in, "cards")));
    } else if (type == "play") {
        // The event object itself is read as the play, whose reader does not look at the extra
        // "type" key.
        event = ReplayEvent::makePlay(in.get<ReplayPlay>());
    } else if (type == "finishDeclaring") {
        event = ReplayEvent::makeFinishDeclaring();
    } else {
        // Within a deal this costs one event only, since readRoundEvents drops what cannot be
        // read.
        throw json::DecodeError("unknown event");
    }
}

void to_json(Json& out, const ReplayDeal& deal) {
    out = Json::object();
    out["dealNumber"] = deal.dealNumber;
    out["teamLevel"] = deal.teamLevel;
    if (deal.banker) out["banker"] = *deal.banker;
    out["fallbackSeat"] = deal.fallbackSeat;
    if (deal.deck) out["deck"] = cardTokenList(*deal.deck);
    if (deal.myHand) out["myHand"] = cardTokenList(*deal.myHand);
    if (deal.bottom) out["bottom"] = cardTokenList(*deal.bottom);
    // Written even when empty, unlike the optional fields around it. The vector converts element
    // by element through the to_json for ReplayEvent.
    out["events"] = deal.events;
    if (deal.outcome) out["outcome"] = *deal.outcome;
}

void from_json(const Json& in, ReplayDeal& deal) {
    json::asObject(in);
    ReplayDeal d;
    d.dealNumber = json::optionalInt64(in, "dealNumber").value_or(1);
    if (const Json* levels = json::findKey(in, "teamLevel")) d.teamLevel = readLevels(*levels, "teamLevel");
    d.banker = optionalSeat(in, "banker");
    // The default covers absence alone: a missing fallback seat reads as 0, while a seat of 7
    // throws.
    d.fallbackSeat = optionalSeat(in, "fallbackSeat").value_or(0);
    d.deck = optionalCards(in, "deck");
    d.myHand = optionalCards(in, "myHand");
    d.bottom = optionalCards(in, "bottom");
    // An unreadable event is dropped; the deal keeps the others in order.
    d.events = readRoundEvents<ReplayEvent>(in);
    if (const Json* outcome = json::findKey(in, "outcome")) {
        auto read = outcome->get<ShengjiOutcome>();
        // An outcome can have the right JSON types and still hold values out of range, so it must
        // pass its own check before the deal takes it. A fault here throws out of the deal's
        // reader instead of being dropped like a bad event.
        if (auto fault = read.validationError()) throw json::DecodeError(*fault);
        d.outcome = std::move(read);
    }
    deal = std::move(d);
}

void to_json(Json& out, const ShengjiReplay& replay) {
    out = Json::object();
    // The header goes in first, so that the human seat it writes can be replaced or removed below.
    writeReplayLogHeader(out, replay.header());
    // The shared header always names a human seat; this log only when it has one.
    if (replay.humanSeat) {
        out["humanSeat"] = *replay.humanSeat;
    } else {
        out.erase("humanSeat");
    }
    out["goal"] = replay.goal;
    out["partial"] = replay.partial;
    out["resumed"] = replay.resumed;
    out["finished"] = replay.finished;
    if (replay.matchWinner) out["matchWinner"] = *replay.matchWinner;
    if (replay.finalLevels) out["finalLevels"] = *replay.finalLevels;
    out["deals"] = replay.deals;
}

void from_json(const Json& in, ShengjiReplay& replay) {
    // The default names stand in only when the log gives none. They number four and so pass the
    // count check below, whereas a log naming three seats throws.
    const ReplayLogHeader header = readReplayLogHeader(in, defaultNames());
    ShengjiReplay r;
    r.version = header.version;
    r.app = header.app;
    r.id = header.id;
    r.started = header.started;
    r.updated = header.updated;
    r.names = header.names;
    if (r.names.size() != static_cast<std::size_t>(kSeats)) throw json::DecodeError("A log must name four seats.");
    r.goal = json::optionalString(in, "goal").value_or("full");
    // Read from the document again instead of from the header, which could not show that the seat
    // was absent.
    r.humanSeat = optionalSeat(in, "humanSeat");
    r.partial = json::optionalBool(in, "partial").value_or(false);
    r.resumed = json::optionalBool(in, "resumed").value_or(false);
    r.finished = json::optionalBool(in, "finished").value_or(false);
    r.matchWinner = json::optionalInt64(in, "matchWinner");
    // Teams are 0 and 1, so a seat number such as 2 is refused here.
    if (r.matchWinner && !isTeam(*r.matchWinner)) throw json::DecodeError("The match winner is not a team.");
    if (const Json* levels = json::findKey(in, "finalLevels")) r.finalLevels = readLevels(*levels, "finalLevels");
    // Each kept deal goes through the from_json for ReplayDeal, which has already dropped its
    // unreadable events.
    if (const Json* deals = json::findKey(in, "deals")) r.deals = readKeptRounds<ReplayDeal>(*deals);
    replay = std::move(r);
}

}  // namespace zv::shengji
