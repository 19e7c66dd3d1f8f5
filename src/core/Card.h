#pragma once
// Cards, suits and decks: the one card vocabulary of every game, the network
// messages, saved games and replays.
//
// A card is a plain value (a 64-bit rank and a one-byte suit) that is copied
// freely; lists of cards are copied by value everywhere.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Suits in their fixed order; games that rank suits use this order.
enum class Suit : std::uint8_t { clubs = 0, diamonds = 1, hearts = 2, spades = 3 };

inline constexpr std::array<Suit, 4> kAllSuits{Suit::clubs, Suit::diamonds, Suit::hearts, Suit::spades};

// The suit of raw value 0…3; nothing for any other integer.
std::optional<Suit> suitFromRaw(std::int64_t raw);

constexpr std::uint8_t suitRaw(Suit suit) noexcept { return static_cast<std::uint8_t>(suit); }

// Diamonds and hearts are red.
constexpr bool isRed(Suit suit) noexcept { return suit == Suit::diamonds || suit == Suit::hearts; }

// The suit symbol as UTF-8 ("♣", "♦", "♥", "♠").
std::string_view suitSymbol(Suit suit) noexcept;

struct Card {
    // 2…10 numbered cards, 11 jack, 12 queen, 13 king, 14 ace, 15 small joker,
    // 16 big joker. Not checked: a card read from outside may hold any rank.
    std::int64_t rank = 0;
    Suit suit = Suit::clubs;  // both jokers carry clubs

    static constexpr std::int64_t kSmallJokerRank = 15;
    static constexpr std::int64_t kBigJokerRank = 16;

    static constexpr Card smallJoker() noexcept { return Card{kSmallJokerRank, Suit::clubs}; }
    static constexpr Card bigJoker() noexcept { return Card{kBigJokerRank, Suit::clubs}; }

    // Identity: rank + 15 × suit. The ordinary cards get 2–14, 17–29, 32–44 and
    // 47–59, the jokers 15 and 16. Computed with wrapping arithmetic so that a
    // huge rank from outside gives some value instead of overflowing.
    constexpr std::int64_t id() const noexcept {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(rank) +
                                         15u * static_cast<std::uint64_t>(suitRaw(suit)));
    }

    // True for a card that can be in a deck: rank 2–14 in any suit, or one of
    // the two jokers (15 or 16, clubs). Check this before indexing by rank.
    constexpr bool isPlayingCard() const noexcept {
        if (suitRaw(suit) > suitRaw(Suit::spades)) return false;
        if (rank >= 2 && rank <= 14) return true;
        return (rank == kSmallJokerRank || rank == kBigJokerRank) && suit == Suit::clubs;
    }

    friend constexpr bool operator==(const Card&, const Card&) = default;

    // The 52 ordinary cards: clubs, diamonds, hearts, spades, each 2…14.
    // Built once on first use (from any thread); copy it to deal from it.
    static const std::vector<Card>& standardDeck();

    // "2"…"9", "10", "J", "Q", "K", "A", "JK" for 15 and 16; any other rank
    // its decimal digits.
    static std::string rankText(std::int64_t rank);

    // Rank text and suit symbol ("Q♥", "10♠"); "small joker" / "big joker"
    // for ranks 15 and 16. Not localised.
    std::string label() const;

    // Reads one card code such as "9c", "Qh", "Th", "10s" or "K♠": a rank part
    // (A K Q J T 10 in any case, or 2–9) and a suit character (c d h s in any
    // case, or the suit symbol). Nothing for anything else; there is no code
    // for the jokers.
    static std::optional<Card> parse(std::string_view code);

    // Reads codes separated by spaces (U+0020 only), skipping unreadable ones.
    static std::vector<Card> parseList(std::string_view text);
};

struct Deck {
    std::vector<Card> cards;
};

// The card's full name in the interface language, as a screen reader says
// it: "Ace of spades", "10 of hearts", "Big joker"; the label for anything
// that is not a card of the pack.
std::string spokenCardName(const Card& card);

// Removes each of `cards` once from `hand`, the first equal card each time;
// false when some card was not there (every card that was is still removed).
bool removeCardsOnce(std::vector<Card>& hand, std::span<const Card> cards);

// Reads a decimal integer: an optional leading '+' or '-', then ASCII digits
// only. Nothing for anything else or for a value outside the 64-bit range.
std::optional<std::int64_t> parseDecimalInt(std::string_view text) noexcept;

// JSON: {"rank": integer, "suit": 0…3}. Decoding throws json::DecodeError on a
// missing key, a wrong type or a suit outside 0…3; the rank is kept unchanged.
void to_json(nlohmann::json& out, const Card& card);
void from_json(const nlohmann::json& in, Card& card);

// A suit in JSON is its raw integer; anything but 0…3 throws json::DecodeError.
void to_json(nlohmann::json& out, Suit suit);
void from_json(const nlohmann::json& in, Suit& suit);

// The card in `value`, or nothing when it does not decode.
std::optional<Card> decodeCard(const nlohmann::json& value);

}  // namespace zv

template <>
struct std::hash<zv::Card> {
    std::size_t operator()(const zv::Card& card) const noexcept { return std::hash<std::int64_t>{}(card.id()); }
};
