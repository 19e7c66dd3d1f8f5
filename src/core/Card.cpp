/*
 * Converts cards to and from short codes, labels, spoken names and JSON. Card::parse cuts a code
 * before its last character, reads that character as the suit and the rest as the rank; parseList
 * applies it to each piece between spaces. Unreadable text gives an empty result, whereas
 * unreadable JSON throws DecodeError, which decodeCard turns into an empty result. The standard
 * deck is built once and shared.
 */
#include "core/Card.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

namespace zv {

namespace {

// Length in bytes of the UTF-8 character starting at text[pos]. A malformed
// or truncated sequence counts as a one-byte character, so every byte belongs
// to exactly one character.
std::size_t utf8CharLength(std::string_view text, std::size_t pos) noexcept {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    // Leads 0xC0, 0xC1 and those above 0xF4 never occur in valid UTF-8, so they keep length 1, as
    // do stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    // The size check must come before the loop, which reads the following bytes without testing
    // the end again.
    if (length == 1 || pos + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

std::optional<Suit> suitFromCodeChar(std::string_view ch) noexcept {
    if (ch == "c" || ch == "C" || ch == "\u2663") return Suit::clubs;
    if (ch == "d" || ch == "D" || ch == "\u2666") return Suit::diamonds;
    if (ch == "h" || ch == "H" || ch == "\u2665") return Suit::hearts;
    if (ch == "s" || ch == "S" || ch == "\u2660") return Suit::spades;
    return std::nullopt;
}

char asciiUpper(char c) noexcept { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Letters count in either case. Single digits go through parseDecimalInt, so "+5" and "05" read as
// 5, while "1" falls below the range. Joker ranks cannot be written in a code.
std::optional<std::int64_t> rankFromCodePart(std::string_view part) noexcept {
    if (part.size() == 1) {
        switch (asciiUpper(part[0])) {
            case 'A': return 14;
            case 'K': return 13;
            case 'Q': return 12;
            case 'J': return 11;
            case 'T': return 10;
            default: break;
        }
    }
    // Ten needs its own test because the numeric range below ends at 9.
    if (part == "10") return 10;
    const auto value = parseDecimalInt(part);
    if (!value || *value < 2 || *value > 9) return std::nullopt;
    return value;
}

[[noreturn]] void failDecode(std::string message) { throw json::DecodeError(std::move(message)); }

Suit decodeSuit(const nlohmann::json& value) {
    const std::int64_t raw = json::asInt64(value);
    const auto suit = suitFromRaw(raw);
    if (!suit) failDecode("Cannot initialize Suit from invalid Int value " + std::to_string(raw));
    return *suit;
}

}  // namespace

// Each listed card removes at most one equal card, and a missing one does not stop the rest, so
// the hand may have changed even when the result is false. Removing 7♣ and K♠ from 7♣ 7♣ 9♦ leaves
// 7♣ 9♦ and returns false. The span must not view the hand itself, because erase shifts its
// elements.
bool removeCardsOnce(std::vector<Card>& hand, std::span<const Card> cards) {
    bool all = true;
    for (const Card& card : cards) {
        const auto at = std::find(hand.begin(), hand.end(), card);
        if (at == hand.end()) {
            all = false;
        } else {
            hand.erase(at);
        }
    }
    return all;
}

// The range check has to precede the cast, which would otherwise produce a Suit that matches none
// of the four cases.
std::optional<Suit> suitFromRaw(std::int64_t raw) {
    if (raw < 0 || raw > 3) return std::nullopt;
    return static_cast<Suit>(raw);
}

std::string_view suitSymbol(Suit suit) noexcept {
    switch (suit) {
        case Suit::clubs: return "\u2663";
        case Suit::diamonds: return "\u2666";
        case Suit::hearts: return "\u2665";
        case Suit::spades: return "\u2660";
    }
    return "?";
}

// The order is fixed, suit by suit as in kAllSuits and from 2 up to the ace (14) within each;
// jokers are not included.
const std::vector<Card>& Card::standardDeck() {
    static const std::vector<Card> deck = [] {
        std::vector<Card> cards;
        cards.reserve(52);
        for (Suit suit : kAllSuits) {
            for (std::int64_t rank = 2; rank <= 14; ++rank) cards.push_back(Card{rank, suit});
        }
        return cards;
    }();
    return deck;
}

std::string Card::rankText(std::int64_t rank) {
    switch (rank) {
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        case 14: return "A";
        case kSmallJokerRank:
        case kBigJokerRank: return "JK";
        default: return std::to_string(rank);
    }
}

std::string Card::label() const {
    // Jokers are handled before rankText, which gives "JK" for both and could not tell them apart;
    // their suit is left out too.
    if (rank == kSmallJokerRank) return "small joker";
    if (rank == kBigJokerRank) return "big joker";
    std::string out = rankText(rank);
    out.append(suitSymbol(suit));
    return out;
}

std::string spokenCardName(const Card& card) {
    if (!card.isPlayingCard()) return card.label();
    if (card.rank == Card::kSmallJokerRank) return tr("Small joker");
    if (card.rank == Card::kBigJokerRank) return tr("Big joker");
    std::string rank;
    switch (card.rank) {
        case 11: rank = tr("Jack"); break;
        case 12: rank = tr("Queen"); break;
        case 13: rank = tr("King"); break;
        case 14: rank = tr("Ace"); break;
        default: rank = Card::rankText(card.rank); break;
    }
    // Each suit has a whole phrase to translate, so a language can place the rank where its
    // grammar needs it.
    switch (card.suit) {
        case Suit::clubs: return fillIn(tr("%1 of clubs"), {rank});
        case Suit::diamonds: return fillIn(tr("%1 of diamonds"), {rank});
        case Suit::hearts: return fillIn(tr("%1 of hearts"), {rank});
        case Suit::spades: return fillIn(tr("%1 of spades"), {rank});
    }
    return card.label();
}

// The scan runs forward by whole characters because a suit symbol takes three bytes. In "10♥" the
// characters start at bytes 0, 1 and 2, so lastStart is 2, the suit is hearts and "10" is the
// rank.
std::optional<Card> Card::parse(std::string_view code) {
    // Find where the last character starts; fewer than two characters read nothing.
    std::size_t lastStart = 0;
    std::size_t pos = 0;
    std::size_t count = 0;
    while (pos < code.size()) {
        lastStart = pos;
        pos += utf8CharLength(code, pos);
        ++count;
    }
    if (count < 2) return std::nullopt;
    const auto suit = suitFromCodeChar(code.substr(lastStart));
    if (!suit) return std::nullopt;
    const auto rank = rankFromCodePart(code.substr(0, lastStart));
    if (!rank) return std::nullopt;
    return Card{*rank, *suit};
}

// Pieces that do not parse are dropped without notice, and repeated spaces yield empty pieces that
// are skipped: "Ah xx 10d" gives two cards.
std::vector<Card> Card::parseList(std::string_view text) {
    std::vector<Card> cards;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view piece = text.substr(0, space);
        if (!piece.empty()) {
            if (auto card = parse(piece)) cards.push_back(*card);
        }
        if (space == std::string_view::npos) break;
        text.remove_prefix(space + 1);
    }
    return cards;
}

// The sign is removed by hand because from_chars accepts no leading plus. The digit check then
// refuses an empty rest, a second sign and spaces.
std::optional<std::int64_t> parseDecimalInt(std::string_view text) noexcept {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    constexpr auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!negative) {
        if (magnitude > maxPositive) return std::nullopt;
        return static_cast<std::int64_t>(magnitude);
    }
    // The negative side reaches one further than the positive, so -9223372036854775808 is still
    // readable.
    if (magnitude > maxPositive + 1) return std::nullopt;
    // Two's-complement negation in unsigned; the conversion back is exact.
    return static_cast<std::int64_t>(0 - magnitude);
}

void to_json(nlohmann::json& out, const Card& card) {
    out = nlohmann::json::object();
    out["rank"] = card.rank;
    out["suit"] = suitRaw(card.suit);
}

// Only the suit is range-checked; any integer passes as a rank. The card is assigned after both
// reads, so a failure leaves it unchanged.
void from_json(const nlohmann::json& in, Card& card) {
    const std::int64_t rank = json::requireInt64(in, "rank");
    const Suit suit = decodeSuit(json::requireKey(in, "suit"));
    card = Card{rank, suit};
}

void to_json(nlohmann::json& out, Suit suit) { out = suitRaw(suit); }

void from_json(const nlohmann::json& in, Suit& suit) { suit = decodeSuit(in); }

// Only DecodeError becomes an empty result; any other exception passes through to the caller.
std::optional<Card> decodeCard(const nlohmann::json& value) {
    try {
        return value.get<Card>();
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace zv
