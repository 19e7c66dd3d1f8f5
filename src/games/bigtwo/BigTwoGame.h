#pragma once
// One round of Big Two for four seats, as a plain value.
//
// Seats are 0…3 and play passes from seat s to (s + 1) mod 4; in a local game
// seat 0 is the human. Every seat gets 13 cards, sorted in Big Two order.
// Whoever holds the 3 of clubs acts first and must play it in the first
// combination of the round. The seat to act either plays a combination that
// beats the one on the table (same card count; see Combo::beats) or passes;
// a seat that leads (no combination on the table) cannot pass. Once the other
// three seats have passed in a row the table is cleared and the player of the
// last combination leads anything. The first seat to play its last card wins;
// every other seat pays for the cards it still holds: n cards cost n × 3 with
// 13 left, n × 2 with 8 to 12, n with fewer than 8, all paid to the winner.
//
// The value changes only through play and pass, which always act for `turn`;
// a refused play or pass changes nothing. A new round is a new value.
//
// JSON keys are the field names. "hands", "turn", "passes", "isFirstPlay",
// "shown", "passed" and "plays" are required; "lead", "leadPlayer", "winner"
// and "dealt" are written only when present (absent or null reads as none);
// "shown" is written with null for an empty place. Decoding is strict and then
// checks that the value is one the rules could have produced (see from_json).

#include "games/bigtwo/BigTwoCombination.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace zv::bigtwo {

inline constexpr std::int64_t kSeats = 4;
inline constexpr std::size_t kHandSize = 13;
inline constexpr Card kThreeOfClubs{3, Suit::clubs};
// What a hidden card travels as in a guest view.
inline constexpr Card kHiddenCard{2, Suit::clubs};

// Why a selection cannot be played, in the order the checks are made.
enum class Refusal : std::int64_t {
    roundOver = 0,
    notACombination = 1,
    notInHand = 2,
    needsThreeOfClubs = 3,
    doesNotBeat = 4,
};

using PlayResult = std::variant<Combo, Refusal>;

struct BigTwoGame {
    std::array<std::vector<Card>, 4> hands;
    std::int64_t turn = 0;
    std::optional<Combo> lead;
    std::optional<std::int64_t> leadPlayer;
    std::int64_t passes = 0;
    bool isFirstPlay = true;
    std::optional<std::int64_t> winner;
    std::array<std::optional<Combo>, 4> shown;
    std::array<bool, 4> passed{};
    std::int64_t plays = 0;
    std::optional<std::array<std::vector<Card>, 4>> dealt;  // none in a guest view

    // A new round from 52 cards in dealing order: seat k gets cards 13k…13k+12,
    // sorted. Nothing unless the list holds the 52 cards of one deck exactly
    // once each (a replay's hands that do not add up are refused here).
    static std::optional<BigTwoGame> deal(std::span<const Card> deck);
    // The same from four dealt hands joined seat by seat.
    static std::optional<BigTwoGame> dealHands(const std::array<std::vector<Card>, 4>& hands);

    // The combination the cards make as a legal play by `seat` now, or why
    // not. `seat` must be 0…3. The game is not changed.
    PlayResult comboForSelection(std::span<const Card> cards, std::int64_t seat) const;

    // Every combination the seat to act may play now, in allCombos order.
    std::vector<Combo> legalPlays() const;

    // The seat to act plays the cards; on a refusal nothing changes.
    PlayResult play(std::span<const Card> cards);

    // The seat to act passes; false (and nothing changes) when there is no
    // combination to pass on or the round is over.
    bool pass();

    // The score changes of the four seats once the round has a winner; empty
    // before. Sums to zero.
    std::vector<std::int64_t> settlement() const;

    // The number of cards in each hand, seat 0 first.
    std::array<std::int64_t, 4> cardCounts() const;

    // The copy a viewer may see: hidden hands become as many placeholder
    // cards (kHiddenCard), all of them when `hideAll`; seats rotated so that
    // the viewer is seat 0; no dealt hands. `viewer` must be 0…3.
    BigTwoGame guestView(std::int64_t viewer, bool hideAll) const;

    bool isOver() const noexcept { return winner.has_value(); }

    // Decodes and checks; nothing when the JSON is not a game that could have
    // been written.
    static std::optional<BigTwoGame> fromJson(const nlohmann::json& value);

    friend bool operator==(const BigTwoGame&, const BigTwoGame&) = default;
};

// Score change of a loser holding n cards (negative or zero).
std::int64_t lossForCardsLeft(std::int64_t cardsLeft) noexcept;

// JSON as described above. Decoding throws json::DecodeError on a missing
// required key, a wrong type, a malformed card or combination, or a value the
// rules could not produce: hands must be four lists of at most 13 distinct
// deck cards (placeholders may repeat only when there are no dealt hands),
// seats 0…3, passes 0…2, shown and passed of length 4, combinations whose
// cards make exactly that combination, dealt hands of 13 cards holding the
// deck once, each hand drawn from its dealt hand, isFirstPlay exactly when no
// play has been made, and a winner exactly when its hand is empty.
void to_json(nlohmann::json& out, const BigTwoGame& game);
void from_json(const nlohmann::json& in, BigTwoGame& game);

}  // namespace zv::bigtwo
