// Feeds arbitrary bytes to the Shengji decoders and the one check of a deal
// read from outside: the whole deal (a saved match, a replay's state), the
// per-viewer copy (a peer's snapshot), and the nested values on their own
// (declaration, trick, outcome, phase, class, rules context, play). Nothing
// may crash, hang or leak; a value that decodes must encode and decode again
// to an equal value; and what is taken in must be usable:
// - every query of the rules answers on a decoded deal or copy;
// - a whole deal that passes the check is played on with random legal moves,
//   as a resumed match goes on, and every position reached on the way passes
//   the check again, saves and reads back, and gives each seat and the
//   spectators a copy that reads back as a copy;
// - a copy is played on too (a guest's hint and guide read it the same way),
//   which must not fail however far it gets.
// The same bytes are read as a replay log too, which must write and read back
// equal.

#include "FuzzChecks.h"

#include "core/SeededGenerator.h"
#include "games/shengji/SJRules.h"
#include "games/shengji/ShengjiGame.h"
#include "games/shengji/ShengjiRandomPlay.h"
#include "games/shengji/ShengjiReplay.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zv::shengji;
using Json = nlohmann::json;
using Completeness = ShengjiGame::Completeness;

// A value of T read from the JSON, or nothing when it does not decode.
template <class T>
std::optional<T> decodeAs(const Json& value) {
    try {
        return value.get<T>();
    } catch (const zv::json::DecodeError&) {
        return std::nullopt;
    }
}

// Written and read again, the value comes back equal.
template <class T>
void expectRoundTripOf(const T& value, const char* what) {
    zv::fuzz::expectRoundTrip(
        value, [](const T& v) { return std::optional<std::string>(zv::json::dump(Json(v))); },
        [](const std::string& text) -> std::optional<T> {
            const auto parsed = zv::json::parse(text);
            if (!parsed) return std::nullopt;
            return decodeAs<T>(*parsed);
        },
        what);
}

// A deal has no equality: its JSON form stands for it.
void expectGameRoundTrip(const ShengjiGame& game, Completeness completeness, const char* what) {
    const std::string text = zv::json::dump(Json(game));
    const auto parsed = zv::json::parse(text);
    if (!parsed) zv::fuzz::fail(what);
    const auto back = ShengjiGame::fromJson(*parsed, completeness);
    if (!back || zv::json::dump(Json(*back)) != text) zv::fuzz::fail(what);
}

// Every read-only answer of the rules about a position.
void readGame(const ShengjiGame& game) {
    const SJRules rules = game.rules();
    const std::vector<std::int64_t> seats{0, 1, 2, 3};
    for (std::int64_t seat = 0; seat < kSeats; ++seat) {
        const auto& hand = game.hands[static_cast<std::size_t>(seat)];
        game.legalDeclarations(seat);
        game.checkPlay(hand, seat);
        game.unseenCardCounts(seat);
        if (!hand.empty()) {
            std::vector<zv::Card> oneClass;
            for (const zv::Card& card : hand)
                if (rules.cardClass(card) == rules.cardClass(hand.front())) oneClass.push_back(card);
            game.checkThrow(oneClass, seat);
            game.checkPlay(oneClass, seat);
            game.countVoidSeats(hand.front(), seats, rules);
            std::vector<zv::Card> display = hand;
            rules.sortForDisplay(display);
            rules.decompose(hand);
        }
        if (!game.plays.empty()) rules.isLegalFollow(game.plays.front().cards, hand, hand);
    }
    rules.trickWinner(game.plays);
    for (const auto& trick : game.tricks) rules.trickWinner(trick.plays);
}

void expectCopiesRead(const ShengjiGame& game) {
    for (std::int64_t viewer = 0; viewer < kSeats; ++viewer) {
        const ShengjiGame copy = game.redacted(viewer, false);
        if (copy.validationError(Completeness::viewerCopy)) zv::fuzz::fail("a seat's copy of a valid deal fails the check");
        expectGameRoundTrip(copy, Completeness::viewerCopy, "a seat's copy of a valid deal does not read back");
    }
    const ShengjiGame spectators = game.redacted(0, true);
    if (spectators.validationError(Completeness::viewerCopy)) zv::fuzz::fail("the spectators' copy fails the check");
    expectGameRoundTrip(spectators, Completeness::viewerCopy, "the spectators' copy does not read back");
}

void fuzzGame(const Json& value) {
    const auto copy = ShengjiGame::fromJson(value, Completeness::viewerCopy);
    const auto whole = ShengjiGame::fromJson(value, Completeness::whole);
    if (whole && !copy) zv::fuzz::fail("a whole deal fails the copy's check");
    if (!copy) return;
    expectGameRoundTrip(*copy, Completeness::viewerCopy, "a deal changed through its JSON form");
    readGame(*copy);
    for (std::int64_t viewer = 0; viewer < kSeats; ++viewer) readGame(copy->redacted(viewer, viewer == 3));

    zv::SeededGenerator rng(value.dump().size());
    if (!whole) {
        ShengjiGame game = *copy;
        playOutRandomly(game, rng, [](const ShengjiGame& now) { readGame(now); });
        return;
    }
    expectCopiesRead(*whole);
    ShengjiGame game = *whole;
    playOutRandomly(game, rng, [](const ShengjiGame& now) {
        if (const auto fault = now.validationError(Completeness::whole)) zv::fuzz::fail(("a valid deal played on fails the check: " + *fault).c_str());
        expectGameRoundTrip(now, Completeness::whole, "a valid deal played on does not save");
        expectCopiesRead(now);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = zv::json::parse(bytes);
    if (!parsed) return 0;
    const Json& value = *parsed;

    fuzzGame(value);
    if (const auto v = decodeAs<ShengjiGame::Declaration>(value)) {
        expectRoundTripOf(*v, "a declaration changed through its JSON form");
        v->optionKey();
    }
    if (const auto v = decodeAs<ShengjiGame::TrickRecord>(value))
        expectRoundTripOf(*v, "a trick changed through its JSON form");
    if (const auto v = decodeAs<ShengjiGame::Outcome>(value))
        expectRoundTripOf(*v, "an outcome changed through its JSON form");
    if (const auto v = decodeAs<ShengjiGame::Phase>(value)) expectRoundTripOf(*v, "a phase changed through its JSON form");
    if (const auto v = decodeAs<ShengjiGame::DeclKind>(value))
        expectRoundTripOf(*v, "a declaration kind changed through its JSON form");
    if (const auto v = decodeAs<SJClass>(value)) expectRoundTripOf(*v, "a class changed through its JSON form");
    if (const auto v = decodeAs<SJRules>(value)) expectRoundTripOf(*v, "a rules context changed through its JSON form");
    if (const auto v = decodeAs<SJRules::Play>(value)) {
        expectRoundTripOf(*v, "a play changed through its JSON form");
        ShengjiGame::rotatePlays(std::vector<SJRules::Play>{*v}, 3);
    }
    if (const auto log = ShengjiReplay::fromJson(value)) {
        zv::fuzz::expectRoundTrip(
            *log, [](const ShengjiReplay& v) { return v.jsonData(false); },
            [](const std::string& text) { return ShengjiReplay::fromText(text); },
            "a replay log changed through its JSON form");
        log->hasAnyPlay();
    }
    return 0;
}
