/*
 * Turns cards into short text tokens and back for the replay logs. Both directions share the joker
 * constants and the suit table, so a card with a known suit and a rank of 2 to 16 reads back as it
 * was written. Writing always yields some text, while reading yields nothing for a token it does
 * not know, and the list reader skips those.
 */
#include "core/ReplayNotation.h"

#include <array>

namespace zv {

namespace {

constexpr std::string_view kSmallJokerToken = "JK1";
constexpr std::string_view kBigJokerToken = "JK2";

// The one table of suit letters, used both ways.
constexpr std::array<char, 4> kSuitLetters{'C', 'D', 'H', 'S'};

}  // namespace

std::string cardToken(const Card& card) {
    if (card.rank == Card::kSmallJokerRank) return std::string(kSmallJokerToken);
    if (card.rank == Card::kBigJokerRank) return std::string(kBigJokerToken);
    const std::size_t raw = suitRaw(card.suit);
    // A suit outside the table becomes '?', which no reader accepts.
    std::string out(1, raw < kSuitLetters.size() ? kSuitLetters[raw] : '?');
    switch (card.rank) {
        case 11: out += 'J'; break;
        case 12: out += 'Q'; break;
        case 13: out += 'K'; break;
        case 14: out += 'A'; break;
        default: out += std::to_string(card.rank); break;
    }
    return out;
}

std::vector<std::string> cardTokens(std::span<const Card> cards) {
    std::vector<std::string> tokens;
    tokens.reserve(cards.size());
    for (const Card& card : cards) tokens.push_back(cardToken(card));
    return tokens;
}

std::optional<Card> parseCardToken(std::string_view token) {
    // Jokers are matched whole and first, since J is no suit letter and the lookup below would
    // refuse them.
    if (token == kSmallJokerToken) return Card::smallJoker();
    if (token == kBigJokerToken) return Card::bigJoker();
    if (token.empty()) return std::nullopt;
    std::optional<Suit> suit;
    // Index i must mean the same suit here, in kAllSuits and in suitRaw; reordering one alone
    // would change suits between writing and reading.
    for (std::size_t i = 0; i < kSuitLetters.size(); ++i) {
        if (token.front() == kSuitLetters[i]) suit = kAllSuits[i];
    }
    if (!suit) return std::nullopt;
    const std::string_view rankPart = token.substr(1);
    std::int64_t rank = 0;
    if (rankPart == "J") rank = 11;
    else if (rankPart == "Q") rank = 12;
    else if (rankPart == "K") rank = 13;
    else if (rankPart == "A") rank = 14;
    else {
        const auto value = parseDecimalInt(rankPart);
        // Picture cards and aces have one spelling: "HQ" reads as rank 12, "H12" as nothing.
        if (!value || *value < 2 || *value > 10) return std::nullopt;
        rank = *value;
    }
    return Card{rank, *suit};
}

std::vector<Card> parseCardTokens(std::span<const std::string> tokens) {
    std::vector<Card> cards;
    cards.reserve(tokens.size());
    for (const std::string& token : tokens) {
        // Dropped tokens leave no gap, so positions in the result may not match those in `tokens`.
        if (auto card = parseCardToken(token)) cards.push_back(*card);
    }
    return cards;
}

std::string_view suitLetter(Suit suit) noexcept {
    const std::size_t raw = suitRaw(suit);
    // The view points into the static table, so it outlives the call, but no terminating null
    // follows the letter.
    return raw < kSuitLetters.size() ? std::string_view(&kSuitLetters[raw], 1) : std::string_view("?");
}

std::optional<Suit> suitFromLetter(std::string_view text) noexcept {
    for (std::size_t i = 0; i < kSuitLetters.size(); ++i) {
        if (text == std::string_view(&kSuitLetters[i], 1)) return kAllSuits[i];
    }
    return std::nullopt;
}

}  // namespace zv
