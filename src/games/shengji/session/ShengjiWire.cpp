/*
 * Turns snapshots, saved matches and player actions into JSON payloads and back. Writing copies
 * the fields and leaves out optional ones that are unset. Reading decodes into a local value or a
 * fresh action, checks its shape, and only then hands it to the caller. The deal carries its own
 * rule checks, run while it is read; the helpers here cover what surrounds it, such as seats,
 * counts, names and cards. Whether an action is allowed at this moment of the deal is not decided
 * here.
 */
#include "games/shengji/session/ShengjiWire.h"

#include "net/wire/PayloadJson.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <span>

namespace zv::shengji {

namespace {

using Json = nlohmann::json;
using DeclKind = ShengjiGame::DeclKind;

// Unsigned, so that it compares with container sizes without mixing signed and unsigned values.
constexpr std::size_t kSeatCount = static_cast<std::size_t>(kSeats);

// Takes the signed number as it was decoded: -1 and kSeats are both refused before anything can
// use them as an index.
constexpr bool isSeat(std::int64_t seat) noexcept { return seat >= 0 && seat < kSeats; }

// Cards of the two packs only, none more often than the packs hold it.
void checkDeckCards(std::span<const Card> cards) {
    // One counter per card identity, shared by the two packs, so the same card from either pack
    // lands in the same slot.
    std::array<int, 60> copies{};  // by Card::id, below 60 for the cards of a pack
    for (const Card& card : cards) {
        // Must come before the count below: the card's id is used as an array index there, and
        // only a card of a pack is known to stay under 60.
        requireShape(card.isPlayingCard(), "not a card of the deck");
        // The counter is raised before the comparison: the first and second copy give 1 and 2 and
        // pass, a third gives 3 and fails the whole list.
        requireShape(++copies[static_cast<std::size_t>(card.id())] <= 2, "a card more often than the deck holds it");
    }
}

// The cards of one play: at least one, at most a hand with the kitty.
void checkPlayedCards(std::span<const Card> cards) {
    requireShape(!cards.empty() && cards.size() <= kMostCardsInPlay, "no cards or too many for one play");
    checkDeckCards(cards);
}

// A finished trick held on the table: up to a play per seat, a winner, no
// negative points.
void checkHeldTrick(const ShengjiGame::TrickRecord& trick) {
    // Checked before the loop, which gathers the cards of all plays, so that list stays within
    // kSeatCount times kMostCardsInPlay.
    requireShape(trick.plays.size() <= kSeatCount, "a trick of more plays than seats");
    requireShape(isSeat(trick.winner), "a trick's winner is no seat");
    requireShape(trick.points >= 0, "a trick of negative points");
    std::vector<Card> all;
    for (const SJRules::Play& play : trick.plays) {
        requireShape(isSeat(play.seat), "a trick's play names no seat");
        checkPlayedCards(play.cards);
        all.insert(all.end(), play.cards.begin(), play.cards.end());
    }
    // Each play has passed on its own, but together they may still break the limit: two seats each
    // showing the same pair are fine singly, yet make four copies of one card.
    checkDeckCards(all);
}

// Absent optional fields pass; a field that is present has to be in range. The list lengths matter
// because names and computer flags are given one per seat.
void checkSnapshot(const ShengjiSnapshot& s) {
    // The deal itself passed the viewer-copy check when it was read.
    requireShape(s.names.size() == kSeatCount, "one name per seat expected");
    // The limit counts bytes of the encoded text, not characters, so a name with accented or
    // Chinese letters reaches it with fewer letters.
    for (const std::string& name : s.names) requireShape(name.size() <= kMostNameBytes, "a name too long");
    requireShape(s.dealNumber >= 1, "a deal number below 1");
    requireShape(!s.matchWinner || *s.matchWinner == 0 || *s.matchWinner == 1, "the match winner is no team");
    if (s.heldTrick) checkHeldTrick(*s.heldTrick);
    requireShape(!s.declareLeft || (*s.declareLeft >= 0 && *s.declareLeft <= kMostDeclareSeconds),
                 "the declare window's seconds out of range");
    requireShape(!s.bots || s.bots->size() == kSeatCount, "one computer flag per seat expected");
}

// Checks only that the declaration is well formed. Whether the seat holds the cards, or may
// declare now, depends on a deal this function does not see.
void checkDeclaration(const ShengjiGame::Declaration& d) {
    requireShape(isSeat(d.seat), "the declaration's seat is no seat");
    const bool suited = d.kind == DeclKind::single || d.kind == DeclKind::pair;
    // Comparing the two truths refuses both mismatches at once: a single or pair without a suit,
    // and any other kind that brings one.
    requireShape(suited == d.suit.has_value(), "the declaration's suit does not match its kind");
}

std::vector<Card> readCards(const Json& value) {
    return json::readList<Card>(value, [](const Json& card) { return card.get<Card>(); });
}

}  // namespace

// The deals are compared through their JSON form, so two deals count as equal when they would be
// written alike. A new snapshot field has to be added here by hand.
bool operator==(const ShengjiSnapshot& a, const ShengjiSnapshot& b) {
    return a.names == b.names && a.dealNumber == b.dealNumber && a.matchWinner == b.matchWinner &&
           a.showSummary == b.showSummary && a.heldTrick == b.heldTrick && a.banner == b.banner &&
           a.declareLeft == b.declareLeft && a.watching == b.watching && a.bots == b.bots &&
           Json(a.game) == Json(b.game);
}

// ---- Snapshot ---------------------------------------------------------------

void to_json(Json& out, const ShengjiSnapshot& snapshot) {
    out = Json::object();
    out["game"] = snapshot.game;
    out["names"] = snapshot.names;
    out["dealNumber"] = snapshot.dealNumber;
    // An unset optional gets no key at all, which the reader takes as unset again; the other
    // optional fields below follow the same rule.
    if (snapshot.matchWinner) out["matchWinner"] = *snapshot.matchWinner;
    out["showSummary"] = snapshot.showSummary;
    if (snapshot.heldTrick) out["heldTrick"] = *snapshot.heldTrick;
    if (snapshot.banner) out["banner"] = *snapshot.banner;
    if (snapshot.declareLeft) out["declareLeft"] = *snapshot.declareLeft;
    if (snapshot.watching) out["watching"] = *snapshot.watching;
    if (snapshot.bots) out["bots"] = *snapshot.bots;
}

void from_json(const Json& in, ShengjiSnapshot& snapshot) {
    json::asObject(in);
    // Filled apart from the caller's snapshot, which is replaced only after the last check, so a
    // refused payload leaves it as it was.
    ShengjiSnapshot s;
    // Reading the deal runs its viewer-copy check.
    s.game = json::requireKey(in, "game").get<ShengjiGame>();
    s.names = readTextList(json::requireKey(in, "names"));
    s.dealNumber = json::requireInt64(in, "dealNumber");
    s.matchWinner = json::optionalInt64(in, "matchWinner");
    s.showSummary = json::requireBool(in, "showSummary");
    if (const Json* held = json::findKey(in, "heldTrick")) s.heldTrick = held->get<ShengjiGame::TrickRecord>();
    if (const Json* banner = json::findKey(in, "banner")) s.banner = banner->get<BannerInfo>();
    s.declareLeft = json::optionalInt64(in, "declareLeft");
    s.watching = json::optionalBool(in, "watching");
    if (const Json* bots = json::findKey(in, "bots")) s.bots = readFlagList(*bots);
    checkSnapshot(s);
    snapshot = std::move(s);
}

// ---- Saved match --------------------------------------------------------------

bool operator==(const ShengjiSaved& a, const ShengjiSaved& b) { return Json(a) == Json(b); }

void to_json(Json& out, const ShengjiSaved& saved) {
    out = Json::object();
    out["game"] = saved.game;
    out["names"] = saved.names;
    out["dealNumber"] = saved.dealNumber;
    if (saved.matchWinner) out["matchWinner"] = *saved.matchWinner;
    out["dealsWon"] = saved.dealsWon;
    out["showSummary"] = saved.showSummary;
    if (saved.replayID) out["replayID"] = *saved.replayID;
}

// Follows the snapshot's pattern of a local value moved out at the end, but asks for a whole deal,
// since a match is resumed from it and not just shown to one viewer.
void from_json(const Json& in, ShengjiSaved& saved) {
    json::asObject(in);
    ShengjiSaved s;
    const auto game = ShengjiGame::fromJson(json::requireKey(in, "game"), ShengjiGame::Completeness::whole);
    // This reader reports a bad deal as an empty optional, so it has to be tested before the value
    // is taken out below.
    requireShape(game.has_value(), "the saved deal fails the rules' checks");
    s.game = *game;
    s.names = readTextList(json::requireKey(in, "names"));
    s.dealNumber = json::requireInt64(in, "dealNumber");
    s.matchWinner = json::optionalInt64(in, "matchWinner");
    s.dealsWon = json::requireInt64(in, "dealsWon");
    s.showSummary = json::requireBool(in, "showSummary");
    s.replayID = json::optionalString(in, "replayID");
    requireShape(s.names.size() == kSeatCount, "one name per seat expected");
    for (const std::string& name : s.names) requireShape(name.size() <= kMostNameBytes, "a name too long");
    requireShape(s.dealNumber >= 1, "a deal number below 1");
    requireShape(s.dealsWon >= 0, "a negative count of deals won");
    requireShape(!s.matchWinner || *s.matchWinner == 0 || *s.matchWinner == 1, "the match winner is no team");
    saved = std::move(s);
}

// ---- Action -----------------------------------------------------------------

void to_json(Json& out, const ShengjiAction& action) {
    switch (action.type) {
        case ShengjiAction::Type::declare: out = writeUnlabeledCase("declare", action.declaration); return;
        case ShengjiAction::Type::chooseTrump:
            out = action.trump ? writeUnlabeledCase("chooseTrump", *action.trump) : json::writeTagged("chooseTrump");
            return;
        case ShengjiAction::Type::bury: out = writeUnlabeledCase("bury", action.cards); return;
        case ShengjiAction::Type::play: out = writeUnlabeledCase("play", action.cards); return;
        case ShengjiAction::Type::moreTime: out = json::writeTagged("moreTime"); return;
    }
    // Every named type has returned by now; this covers a value outside the enum, so that the
    // output is still a well-formed action.
    out = json::writeTagged("moreTime");
}

void from_json(const Json& in, ShengjiAction& action) {
    // The order of this list sets the case numbers below: "bury" is third and arrives as index 2.
    // A tag added or moved here needs the cases changed with it.
    const json::TaggedCase tagged = json::readTagged(in, {"declare", "chooseTrump", "bury", "play", "moreTime"},
                                                     json::OtherKeys::ignore);
    switch (tagged.index) {
        case 0: {
            const auto made = unlabeledValue(tagged).get<ShengjiGame::Declaration>();
            checkDeclaration(made);
            action = ShengjiAction::declare(made);
            return;
        }
        case 1: {
            // No "_0" names no trump suit.
            const Json* suit = json::findKey(*tagged.payload, "_0");
            action = ShengjiAction::chooseTrump(suit ? std::optional<Suit>(suit->get<Suit>()) : std::nullopt);
            return;
        }
        case 2: {
            std::vector<Card> cards = readCards(unlabeledValue(tagged));
            // The count is the host's to refuse, with a fresh snapshot.
            requireShape(cards.size() <= kMostCardsInPlay, "a bury of more cards than a hand holds");
            // An empty bury passes, unlike an empty play, because this check only looks at the
            // cards that are there.
            checkDeckCards(cards);
            action = ShengjiAction::bury(std::move(cards));
            return;
        }
        case 3: {
            std::vector<Card> cards = readCards(unlabeledValue(tagged));
            checkPlayedCards(cards);
            action = ShengjiAction::play(std::move(cards));
            return;
        }
        // Index 4, the one tag without a case of its own; it carries no value to read.
        default: action = ShengjiAction::moreTime(); return;
    }
}

// ---- Bytes ------------------------------------------------------------------

std::optional<Bytes> encodeSnapshot(const ShengjiSnapshot& snapshot) { return encodePayload(snapshot); }
std::optional<Bytes> encodeAction(const ShengjiAction& action) { return encodePayload(action); }

// Decoded values come back as optionals, so callers have to test the result before using it.
std::optional<ShengjiSnapshot> decodeSnapshot(std::string_view bytes) { return decodePayload<ShengjiSnapshot>(bytes); }
std::optional<ShengjiAction> decodeAction(std::string_view bytes) { return decodePayload<ShengjiAction>(bytes); }
std::optional<Bytes> encodeSaved(const ShengjiSaved& saved) { return encodePayload(saved); }
std::optional<ShengjiSaved> decodeSaved(std::string_view bytes) { return decodePayload<ShengjiSaved>(bytes); }

}  // namespace zv::shengji
