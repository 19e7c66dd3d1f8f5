#pragma once
// The Shengji replay log: one recorded match, a header and the match's deals,
// each deal holding the position it started from and the actions taken in it,
// in order. Positions are never stored: the replay player rebuilds them with
// the rules.
//
// Seats are 0…3 as the recording device saw the table: seat 0 is always the
// recording player (a guest's game is already turned so that the guest is
// seat 0). Team 0 is seats 0 and 2, team 1 seats 1 and 3.
//
// JSON (keys sorted; slashes unescaped; cards as replay tokens such as "S10",
// "JK1", "JK2"; a suit on its own as its letter "C", "D", "H" or "S"; dates as
// whole-second ISO-8601 UTC text; "?" marks a key written only when set):
//   log    {"app", "deals", "finalLevels"?, "finished", "goal", "humanSeat"?,
//           "id", "matchWinner"?, "names", "partial", "resumed", "started",
//           "updated", "version"}
//   deal   {"banker"?, "bottom"?, "deck"?, "dealNumber", "events",
//           "fallbackSeat", "myHand"?, "outcome"?, "teamLevel"}
//   event  {"type": "declare", "seat", "kind", "suit"?}, kind "single",
//          "pair", "smallJokers" or "bigJokers", no suit for the jokers;
//          {"type": "chooseTrump", "suit"?}, no suit for no trump;
//          {"type": "bury", "cards"}; {"type": "play", "seat", "cards",
//          "winner"?, "points"?}; {"type": "finishDeclaring"}
//   outcome the deal's outcome in its own JSON (ShengjiGame.h)
// A play on its own is the play event without "type".
//
// Reading is tolerant where the log can afford it: unknown keys are ignored,
// a null counts as absent and absent keys take their defaults (version 1, app
// "unknown", a fresh id, started 1 January 1970, updated the started date,
// goal "full", names "You", "West", "Partner", "East", no human seat, the
// three flags false, no deals; a deal numbered 1 at levels 2 and 2 with
// fallback seat 0 and nothing else). A card token that cannot be read is left
// out of its list, and a suit text other than the four letters reads as no
// suit. An event that cannot be read is dropped and its deal keeps the others
// in order: a missing or unknown type, a required key missing, a key of the
// wrong type, a kind other than the four texts, or a seat or trick winner
// outside 0…3. Anything else unreadable makes the whole log unreadable: a key
// of the wrong type in the log or a deal, a date in another form, an id that
// is not UUID text (ids become file names), names that are not four, a human
// seat outside 0…3, a match winner other than team 0 or 1, levels that are
// not two of 2…14, a banker or fallback seat outside 0…3, an outcome that is
// incomplete or out of range (ShengjiOutcome::validationError), or more
// events than any table writes (kReplayMaxEvents). Only the newest 100 deals
// (kReplayMaxRounds) are kept. The version is read as a number and kept, but
// nothing depends on it.

#include "core/Card.h"
#include "core/ReplayLogHeader.h"
#include "games/shengji/ShengjiGame.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv::shengji {

// One seat's cards in a trick. The play that completed a trick carries the
// seat that won it and the trick's points as the deal's trick record holds
// them; the other plays carry neither.
struct ReplayPlay {
    std::int64_t seat = 0;
    std::vector<Card> cards;
    std::optional<std::int64_t> winner;
    std::optional<std::int64_t> points;

    friend bool operator==(const ReplayPlay&, const ReplayPlay&) = default;
};

// One action; only the fields of its type are set (the makers leave the
// others at their defaults).
struct ReplayEvent {
    enum class Type : std::uint8_t { declare, chooseTrump, bury, play, finishDeclaring };

    Type type = Type::finishDeclaring;
    ShengjiDeclaration declaration;  // declare: a seat declared, reinforced or overturned
    std::optional<Suit> trump;       // chooseTrump: the suit named; none for no trump
    std::vector<Card> buried;        // bury: the 8 cards, empty when the recording player could not see them
    ReplayPlay play;                 // play

    static ReplayEvent makeDeclare(ShengjiDeclaration declaration) {
        ReplayEvent event = of(Type::declare);
        event.declaration = declaration;
        return event;
    }
    static ReplayEvent makeChooseTrump(std::optional<Suit> trump) {
        ReplayEvent event = of(Type::chooseTrump);
        event.trump = trump;
        return event;
    }
    static ReplayEvent makeBury(std::vector<Card> cards) {
        ReplayEvent event = of(Type::bury);
        event.buried = std::move(cards);
        return event;
    }
    static ReplayEvent makePlay(ReplayPlay play) {
        ReplayEvent event = of(Type::play);
        event.play = std::move(play);
        return event;
    }
    static ReplayEvent makeFinishDeclaring() { return of(Type::finishDeclaring); }

    friend bool operator==(const ReplayEvent&, const ReplayEvent&) = default;

private:
    static ReplayEvent of(Type type) {
        ReplayEvent event;
        event.type = type;
        return event;
    }
};

// One deal: where it started and what was done in it.
struct ReplayDeal {
    std::int64_t dealNumber = 1;  // in the match, from 1
    // The teams' levels (2…14) at the deal's start, team 0 first.
    std::array<std::int64_t, 2> teamLevel{kLowestLevel, kLowestLevel};
    std::optional<std::int64_t> banker;  // at the deal's start; none in deal 1, where declaring decides it
    std::int64_t fallbackSeat = 0;       // the banker of a first deal in which nobody declares
    // Full logs: the 108 cards in the order the deal used them, the first 100
    // dealt one at a time, the last 8 the kitty. None in partial logs.
    std::optional<std::vector<Card>> deck;
    // Partial logs: the recording player's 25 cards as trick play began, and
    // the 8 buried cards as shown at the deal's end.
    std::optional<std::vector<Card>> myHand;
    std::optional<std::vector<Card>> bottom;
    std::vector<ReplayEvent> events;
    std::optional<ShengjiOutcome> outcome;  // once the deal ended

    friend bool operator==(const ReplayDeal&, const ReplayDeal&) = default;
};

// One recorded match, known by its id. Two logs are equal when every field
// is, dates included.
struct ShengjiReplay {
    static constexpr std::int64_t kVersion = ReplayLogHeader::kVersion;

    std::int64_t version = kVersion;
    std::string app;  // the version text of the build that made the log
    std::string id;   // upper-case UUID text; the log's file name
    double started = 0;  // seconds since 2001
    double updated = 0;  // seconds since 2001
    std::string goal = "full";  // "quick" or "full"
    std::vector<std::string> names;  // the four seat names, seat 0 first
    std::optional<std::int64_t> humanSeat;  // 0 in every log a table records
    bool partial = false;   // recorded by a guest: no other hand was known, no deal has a deck
    bool resumed = false;   // the first deal was joined after it had begun
    bool finished = false;  // the match ended with a winner; the log is closed
    std::optional<std::int64_t> matchWinner;  // the winning team once finished
    std::optional<std::array<std::int64_t, 2>> finalLevels;  // both teams' levels once finished
    std::vector<ReplayDeal> deals;  // in the order played

    // Some deal holds a play (the store keeps only such logs).
    bool hasAnyPlay() const;

    // The header every game's log shares, for the replay store and screens:
    // these fields, with no human seat as seat 0.
    ReplayLogHeader header() const;
    // Whether the dates can be written (finite).
    bool isEncodable() const noexcept;

    // The document's text, compact or indented (keys sorted); nothing when it
    // cannot be encoded.
    std::optional<std::string> jsonData(bool pretty) const;
    // The tolerant reader; nothing for an unreadable document.
    static std::optional<ShengjiReplay> fromJson(const nlohmann::json& value);
    static std::optional<ShengjiReplay> fromText(std::string_view text);

    friend bool operator==(const ShengjiReplay&, const ShengjiReplay&) = default;
};

void to_json(nlohmann::json& out, const ReplayPlay& play);
void from_json(const nlohmann::json& in, ReplayPlay& play);
void to_json(nlohmann::json& out, const ReplayEvent& event);
// Throws json::DecodeError: "unknown event" for a type other than the five,
// "kind" for a declaration of another kind.
void from_json(const nlohmann::json& in, ReplayEvent& event);
void to_json(nlohmann::json& out, const ReplayDeal& deal);
void from_json(const nlohmann::json& in, ReplayDeal& deal);
void to_json(nlohmann::json& out, const ShengjiReplay& replay);
void from_json(const nlohmann::json& in, ShengjiReplay& replay);

}  // namespace zv::shengji
