#pragma once
// One deal of Dou Dizhu for three seats, as a plain value.
//
// Seats are 0…2 and play passes from seat s to (s + 1) mod 3. Each seat gets
// 17 cards and 3 lie face down as the bottom. Bidding starts at the first
// bidder and goes once round the table: each seat bids more than the highest
// bid so far (1 to 3) or passes (0); a bid of 3 ends it at once. The highest
// bidder becomes the landlord, takes the bottom and leads; when all three
// pass the deal is void (needsRedeal) and the table deals again.
//
// The seat to act plays a combination that beats the one on the table (see
// Combo::beats) or passes; a seat that leads cannot pass. After two passes in
// a row the table is cleared and the player of the last combination leads
// anything. The first seat to empty its hand wins the deal for its side.
//
// The multiplier is the highest bid × 2 for every bomb or rocket played × 2
// for a spring (the landlord won and neither peasant played anything) or a
// reverse spring (a peasant won and the landlord played only the opening
// lead). The landlord wins or loses 2 × the multiplier, each peasant the
// multiplier; the three changes sum to zero.
//
// The value changes only through its operations, which always act for
// `turn`; a refused operation changes nothing. It draws no random numbers:
// the caller shuffles the deck.
//
// JSON keys are the field names. "highestBidder", "landlord", "lead",
// "leadPlayer", "winner" and "dealt" are written only when present (absent or
// null reads as none); the empty entries of "bids" and "shown" are written as
// null; "phase" is {"bidding":{}}, {"playing":{}} or {"finished":{}}. Every
// other key is required. Decoding checks the shape (three hands, per-seat
// lists of three, seats 0…2, bids 0…3, deck cards only, no negative counts),
// not the history.

#include "core/Card.h"
#include "games/doudizhu/DouDizhuCombination.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace zv::doudizhu {

inline constexpr std::int64_t kSeats = 3;
inline constexpr std::size_t kHandSize = 17;
inline constexpr std::size_t kBottomSize = 3;
inline constexpr std::size_t kDeckSize = 54;
inline constexpr std::int64_t kTopBid = 3;
// What a hidden card travels as in a masked copy.
inline constexpr Card kHiddenCard{2, Suit::clubs};

// The 54 cards: the 52 of the standard deck, then the small and big joker.
std::vector<Card> fullDeck();

enum class Phase { bidding, playing, finished };

// Why a play is refused, in the order the checks are made.
enum class PlayError : std::int64_t {
    notPlaying = 0,
    notACombo = 1,
    notInHand = 2,
    tooWeak = 3,
};

using PlayResult = std::variant<Combo, PlayError>;

template <class T>
using PerSeat = std::array<T, 3>;

struct DouDizhuGame {
    PerSeat<std::vector<Card>> hands;  // each in card order
    std::vector<Card> bottom;          // sorted; kept after the landlord took it
    Phase phase = Phase::bidding;
    std::int64_t firstBidder = 0;
    PerSeat<std::optional<std::int64_t>> bids;  // none yet, 0 a pass, 1…3
    std::int64_t highestBid = 0;
    std::optional<std::int64_t> highestBidder;
    bool needsRedeal = false;
    std::optional<std::int64_t> landlord;
    std::int64_t turn = 0;
    std::optional<Combo> lead;  // none when the seat to act leads freely
    std::optional<std::int64_t> leadPlayer;  // kept when the lead is cleared
    std::int64_t passes = 0;
    std::int64_t bombs = 0;  // bombs and rockets played
    PerSeat<std::int64_t> playsBySeat{};
    std::optional<std::int64_t> winner;
    PerSeat<std::optional<Combo>> shown;  // each seat's play in the current round of play
    PerSeat<bool> passed{};
    std::vector<Card> played;  // in order of play
    std::optional<PerSeat<std::vector<Card>>> dealt;  // none in a masked copy

    // A new deal: seat 0 gets deck cards 1…17, seat 1 18…34, seat 2 35…51,
    // the bottom 52…54, each sorted; bidding starts at `firstBidder`. Nothing
    // unless the deck holds the 54 cards once each and the first bidder is a
    // seat.
    static std::optional<DouDizhuGame> deal(std::span<const Card> deck, std::int64_t firstBidder);

    // Every bid above the highest so far up to 3, ascending, then 0.
    std::vector<std::int64_t> allowedBids() const;
    // The seat to act bids `amount` (0 passes); ignored outside bidding or
    // when the amount is not allowed.
    void bid(std::int64_t amount);
    // How many seats have bid or passed.
    std::int64_t bidsMade() const;
    // Ends the bidding: the seat takes the bottom and leads. Ignored for a
    // seat outside 0…2.
    void makeLandlord(std::int64_t seat);

    // The combination the cards form as a play by `seat` now, or why not.
    // The game is not changed.
    PlayResult validatePlay(std::span<const Card> cards, std::int64_t seat) const;
    // The seat to act plays the cards; on a refusal nothing changes.
    PlayResult play(std::span<const Card> cards);
    // The seat to act passes; false (and nothing changes) outside play or
    // without a combination to pass on.
    bool pass();

    // Highest bid × 2^bombs, doubled for a spring (saturating).
    std::int64_t multiplier() const;
    // Spring or reverse spring; false without a winner and a landlord.
    bool isSpring() const;
    // Each seat's score change; zeros without a winner and a landlord.
    PerSeat<std::int64_t> settlement() const;

    // The copy `viewer` may see: other hands (all of them when `hideAll`)
    // become as many kHiddenCard, the bottom too while bidding; seats turned
    // so that the viewer is seat 0; no dealt hands. `viewer` must be 0…2.
    DouDizhuGame maskedForSeat(std::int64_t viewer, bool hideAll) const;

    // Decodes and checks the shape; nothing when the JSON is not a game.
    static std::optional<DouDizhuGame> fromJson(const nlohmann::json& value);

    friend bool operator==(const DouDizhuGame&, const DouDizhuGame&) = default;
};

void to_json(nlohmann::json& out, Phase phase);
// Throws json::DecodeError unless exactly one case name is among the keys.
void from_json(const nlohmann::json& in, Phase& phase);
void to_json(nlohmann::json& out, const DouDizhuGame& game);
// Throws json::DecodeError on a missing required key, a wrong type, or a
// shape the game cannot have (see the top of this file).
void from_json(const nlohmann::json& in, DouDizhuGame& game);

}  // namespace zv::doudizhu
