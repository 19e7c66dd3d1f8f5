/*
 * Ranks a player's cards under the chosen game and turns a game into its raw text, deck, hole card
 * count and localised wording. variantEvaluate and variantBestFive are a pair: given the same
 * cards, both go through omahaBest for Omaha and through HandValue on the joined cards otherwise,
 * so score and cards describe one hand. Parsing, JSON in both directions and the hash all rest on
 * rawValue, so changing a word there changes the JSON form too.
 */
#include "holdem/PokerVariant.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

namespace zv {

namespace {

constexpr std::int64_t kShortDeckLowestRank = 6;
constexpr std::size_t kOmahaHoleCards = 2;
constexpr std::size_t kOmahaBoardCards = 3;
// The largest set omahaBest hands to HandValue::evaluate whole; a bigger one goes through
// bestFiveSearch instead.
constexpr std::size_t kMaxHandCards = 7;

std::vector<Card> joined(std::span<const Card> hole, std::span<const Card> board) {
    std::vector<Card> cards(hole.begin(), hole.end());
    cards.insert(cards.end(), board.begin(), board.end());
    return cards;
}

}  // namespace

std::string_view rawValue(PokerVariant variant) noexcept {
    switch (variant) {
        case PokerVariant::holdem: return "holdem";
        case PokerVariant::omaha: return "omaha";
        case PokerVariant::shortDeck: return "shortDeck";
    }
    // Reached only by a value outside the three enumerators, such as one made by a cast; the
    // fallback keeps the return defined.
    return "holdem";
}

std::optional<PokerVariant> pokerVariantFromRaw(std::string_view raw) noexcept {
    // Compares with rawValue instead of a second table. A new variant must also be added to
    // kAllPokerVariants, or its text could be written but not read back.
    for (const PokerVariant variant : kAllPokerVariants) {
        if (rawValue(variant) == raw) return variant;
    }
    return std::nullopt;
}

const std::vector<Card>& variantDeck(PokerVariant variant) {
    // Initialised on the first call, even when several threads race for it, and alive until the
    // program ends, so the returned reference stays valid. The filter relies on aces being stored
    // as a high rank; an ace stored as 1 would drop out.
    static const std::vector<Card> shortDeck = [] {
        std::vector<Card> cards;
        for (const Card& card : Card::standardDeck()) {
            if (card.rank >= kShortDeckLowestRank) cards.push_back(card);
        }
        return cards;
    }();
    return variant == PokerVariant::shortDeck ? shortDeck : Card::standardDeck();
}

int holeCardCount(PokerVariant variant) noexcept { return variant == PokerVariant::omaha ? 4 : 2; }

OmahaHand omahaBest(std::span<const Card> hole, std::span<const Card> board) {
    if (hole.size() < kOmahaHoleCards || board.size() < kOmahaBoardCards) {
        std::vector<Card> all = joined(hole, board);
        if (all.size() < 5) return OmahaHand{HandValue{}, std::move(all)};
        if (all.size() > kMaxHandCards) {
            // More cards than one evaluation takes (never dealt): the best five of them.
            BestFive best;
            std::vector<Card> chosen;
            HandValue::bestFiveSearch(0, chosen, false, best, all);
            return OmahaHand{best.value, std::move(best.cards)};
        }
        return OmahaHand{HandValue::evaluate(all, false), HandValue::bestFive(all, false)};
    }
    OmahaHand best;
    bool found = false;
    std::array<Card, 5> five{};
    // Four hole cards give 6 pairs and five board cards give 10 triples, so a full Omaha hand on
    // the river costs 60 evaluations.
    for (std::size_t a = 0; a < hole.size(); ++a) {
        for (std::size_t b = a + 1; b < hole.size(); ++b) {
            five[0] = hole[a];
            five[1] = hole[b];
            for (std::size_t x = 0; x < board.size(); ++x) {
                for (std::size_t y = x + 1; y < board.size(); ++y) {
                    for (std::size_t z = y + 1; z < board.size(); ++z) {
                        five[2] = board[x];
                        five[3] = board[y];
                        five[4] = board[z];
                        const HandValue value = HandValue::evaluate(five, false);
                        // The flag takes the first combination whatever its score, so the result
                        // holds five real cards even if no score beats that of a default
                        // HandValue.
                        if (!found || value.score > best.value.score) {
                            best.value = value;
                            best.cards.assign(five.begin(), five.end());
                            found = true;
                        }
                    }
                }
            }
        }
    }
    return best;
}

HandValue variantEvaluate(std::span<const Card> hole, std::span<const Card> board, PokerVariant variant) {
    // Omaha cannot use the joined cards. With one heart in the hand and four on the board they
    // would make a flush, while two hole cards and three board cards reach four hearts at most.
    if (variant == PokerVariant::omaha) return omahaBest(hole, board).value;
    return HandValue::evaluate(joined(hole, board), usesShortDeckRules(variant));
}

std::vector<Card> variantBestFive(std::span<const Card> hole, std::span<const Card> board, PokerVariant variant) {
    // Runs the whole Omaha search again; a caller that needs both the score and the cards gets
    // them from a single omahaBest call.
    if (variant == PokerVariant::omaha) return omahaBest(hole, board).cards;
    return HandValue::bestFive(joined(hole, board), usesShortDeckRules(variant));
}

std::string variantDisplayName(PokerVariant variant) {
    switch (variant) {
        case PokerVariant::holdem: return tr("Texas Hold'em");
        case PokerVariant::omaha: return tr("Omaha");
        case PokerVariant::shortDeck: return tr("Short-Deck");
    }
    return tr("Texas Hold'em");
}

std::string variantBlurb(PokerVariant variant) {
    switch (variant) {
        case PokerVariant::holdem: return tr("Two cards each, five shared. No limit.");
        case PokerVariant::omaha: return tr("Four cards each, use exactly two. Pot limit.");
        case PokerVariant::shortDeck: return tr("36 cards, sixes and up. Flush beats a full house. Antes.");
    }
    return std::string();
}

void to_json(nlohmann::json& out, PokerVariant variant) { out = std::string(rawValue(variant)); }

void from_json(const nlohmann::json& in, PokerVariant& variant) {
    const std::string raw = json::asString(in);
    const auto parsed = pokerVariantFromRaw(raw);
    // Throwing before the assignment leaves the caller's variant unchanged when the text is
    // unknown.
    if (!parsed) throw json::DecodeError("Cannot initialize PokerVariant from invalid String value " + raw);
    variant = *parsed;
}

}  // namespace zv
