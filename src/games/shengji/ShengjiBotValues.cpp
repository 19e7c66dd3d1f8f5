// The computer player's knobs and card values, declaring and naming trump,
// and burying the bottom; the small shared pieces of ShengjiBotDetail.h.

#include "games/shengji/ShengjiBotDetail.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

namespace zv::shengji::ShengjiBot {

using namespace detail;

// --- Shared pieces -------------------------------------------------------------

namespace detail {

// Supplies the values the bot decides by and makes its choices outside trick play: whether to
// declare, which suit to name and which cards to bury. Burying ranks the hand by keepValue and
// takes the lowest cards; on the hard level several weight sets propose different buries and a
// search over sampled deals chooses among them. The weights come from named knobs with defaults.
// The pack and the knob table are statics built on first use and only read afterwards, so search
// threads can share them.
const std::array<Card, 54>& packCards() {
    static const std::array<Card, 54> cards = [] {
        std::array<Card, 54> out{};
        std::size_t i = 0;
        for (const Suit suit : kAllSuits) {
            for (std::int64_t rank = 2; rank <= 14; ++rank) out[i++] = Card{rank, suit};
        }
        out[i++] = Card::smallJoker();
        out[i] = Card::bigJoker();
        return out;
    }();
    return cards;
}

// Starts with two copies of each card and takes away what the seat can see: its own hand, the
// cards played and, for the banker, the bottom. sampleDeal deals out exactly what remains. An
// invalid seat sees just the played cards.
Unseen unseenOf(const ShengjiGame& game, std::int64_t seat) {
    Unseen unseen;
    for (const Card& card : packCards()) unseen.count[static_cast<std::size_t>(card.id())] = 2;
    const auto subtract = [&unseen](std::span<const Card> cards) {
        for (const Card& card : cards) {
            if (!card.isPlayingCard()) continue;
            auto& n = unseen.count[static_cast<std::size_t>(card.id())];
            // The counts are stopped at zero, so a card met more often than the pack holds it
            // cannot make one negative.
            if (n > 0) --n;
        }
    };
    if (isSeat(seat)) subtract(game.hands[at(seat)]);
    subtract(game.playedCards);
    if (game.bankerSeat && *game.bankerSeat == seat) subtract(game.bottom);
    return unseen;
}

std::vector<Card> Unseen::distinct() const {
    std::vector<Card> out;
    for (const Card& card : packCards()) {
        if (of(card) > 0) out.push_back(card);
    }
    return out;
}

// Tells whether unseen cards of the class could outrank some component: one higher card for a
// single, two copies of a higher card for anything else. It does not ask who holds them, and for a
// longer component it does not look for a matching run, so true means a possible threat and not a
// certain one.
bool threatened(std::span<const SJRules::Comp> comps, const SJClass& cls, const Unseen& unseen, const SJRules& rules) {
    for (const Card& card : packCards()) {
        const std::int64_t copies = unseen.of(card);
        if (copies <= 0 || !(rules.cardClass(card) == cls)) continue;
        const std::int64_t value = rules.orderValue(card);
        for (const SJRules::Comp& comp : comps) {
            const bool single = comp.kind == SJRules::Comp::Kind::single;
            const std::int64_t bar = single ? comp.top : comp.low;
            if (value > bar && (single || copies >= 2)) return true;
        }
    }
    return false;
}

// Appends to both lists without clearing them, in hand order; pass a null out to drop the cards of
// other classes.
void splitByClass(std::span<const Card> hand, const SJRules& rules, const SJClass& cls, std::vector<Card>& in,
                  std::vector<Card>* out) {
    for (const Card& card : hand) {
        if (rules.cardClass(card) == cls) {
            in.push_back(card);
        } else if (out) {
            out->push_back(card);
        }
    }
}

// Computes each cost once before sorting. Equal costs keep their input order, and a k beyond the
// number of cards returns them all.
std::vector<Card> cheapest(std::span<const Card> cards, std::size_t k, const SJRules& rules, CostOrder cost) {
    struct Costed {
        std::int64_t cost;
        Card card;
    };
    std::vector<Costed> list;
    list.reserve(cards.size());
    for (const Card& card : cards) list.push_back({cost(rules, card), card});
    std::stable_sort(list.begin(), list.end(), [](const Costed& a, const Costed& b) { return a.cost < b.cost; });
    std::vector<Card> out;
    for (std::size_t i = 0; i < std::min(k, list.size()); ++i) out.push_back(list[i].card);
    return out;
}

std::vector<Card> displaySorted(std::span<const Card> cards, const SJRules& rules) {
    std::vector<Card> copy(cards.begin(), cards.end());
    rules.sortForDisplay(copy);
    return copy;
}

}  // namespace detail

// --- Knobs -------------------------------------------------------------------------

namespace {

// The knob table: made once, on first use, and never written. An empty table
// leaves every knob at the default its reader passes.
const std::unordered_map<std::string, double>& knobTable() {
    static const std::unordered_map<std::string, double> table;
    return table;
}

}  // namespace

double weight(std::string_view name, double fallback) {
    const auto& table = knobTable();
    if (table.empty()) return fallback;
    const auto found = table.find(std::string(name));
    return found == table.end() ? fallback : found->second;
}

// Reads a knob as a whole number, truncating toward zero: 2.9 becomes 2 and -2.9 becomes -2. A
// value that is not finite or is too large gives way to the fallback, and an unusable fallback to
// 0.
std::int64_t weightCount(std::string_view name, double fallback) {
    const auto toCount = [](double value) -> std::optional<std::int64_t> {
        // Whole counts of a few dozen at most; anything outside ±2^53 is no count.
        constexpr double kLimit = 9007199254740992.0;
        // This must come before the cast, since converting a double that does not fit the integer
        // type is undefined.
        if (!std::isfinite(value) || std::fabs(value) > kLimit) return std::nullopt;
        return static_cast<std::int64_t>(std::trunc(value));
    };
    if (const auto count = toCount(weight(name, fallback))) return *count;
    return toCount(fallback).value_or(0);
}

bool weightOn(std::string_view name, double fallback) { return weight(name, fallback) > 0; }

BuryWeights BuryWeights::fromKnobs() {
    BuryWeights w;
    w.kPower = weight("kPower", 0.3);
    w.kTrump = weight("kTrump", 100);
    w.kPoint = weight("kPoint", 0);
    w.kAce = weight("kAce", 20);
    w.kShort = weight("kShort", 3);
    w.kPair = weight("kPair", 0);
    return w;
}

// --- Card values -------------------------------------------------------------------

PlainCounts plainCounts(std::span<const Card> hand, const SJRules& rules) {
    PlainCounts counts{};
    for (const Card& card : hand) {
        // Trumps are left out even when they bear the suit, so a level card does not make its suit
        // look longer. The size check guards the array index.
        if (!rules.isTrump(card) && suitRaw(card.suit) < counts.size()) ++counts[suitRaw(card.suit)];
    }
    return counts;
}

// The higher the value, the later the card is buried. With the default weights a plain ace of
// order value 14, in a suit of 5 plain cards, gets 14 * 0.3 + 20 + 3 * 5 = 39.2.
double keepValue(const Card& card, const SJRules& rules, const BuryWeights& weights, const PlainCounts& counts,
                 std::span<const Card> hand) {
    const auto order = static_cast<double>(rules.orderValue(card));
    double value = order * weights.kPower;
    const bool trump = rules.isTrump(card);
    // A trump's order counts in full on top of its kPower share. With the defaults, order value 20
    // gives 6 + 20 + 100 = 126, so trumps normally stay in the hand.
    if (trump) value += order + weights.kTrump;
    if (hasPointRank(card)) value += weights.kPoint;
    if (card.rank == 14) value += weights.kAce;
    // Each plain card gains from the length of its suit, so cards of short suits go first and such
    // a suit may be emptied.
    if (!trump && suitRaw(card.suit) < counts.size())
        value += weights.kShort * static_cast<double>(counts[suitRaw(card.suit)]);
    if (std::count(hand.begin(), hand.end(), card) == 2) value += weights.kPair;
    return value;
}

// Orders the groups by size alone; groups of equal size keep their places.
void sortCards(std::vector<std::vector<Card>>& groups, bool shortestFirst) {
    std::stable_sort(groups.begin(), groups.end(), [shortestFirst](const auto& a, const auto& b) {
        return shortestFirst ? a.size() < b.size() : a.size() > b.size();
    });
}

// --- Declaring and trump -----------------------------------------------------------

namespace {

// Cards of suit s that are neither jokers nor of the level rank.
std::int64_t plainOfSuit(std::span<const Card> hand, Suit suit, std::int64_t level) {
    return std::count_if(hand.begin(), hand.end(), [&](const Card& c) {
        return c.suit == suit && c.rank != level && c.rank != Card::kSmallJokerRank && c.rank != Card::kBigJokerRank;
    });
}

std::int64_t jokerCount(std::span<const Card> hand) {
    return std::count_if(hand.begin(), hand.end(), [](const Card& c) {
        return c.rank == Card::kSmallJokerRank || c.rank == Card::kBigJokerRank;
    });
}

}  // namespace

// Tries the legal declarations from the highest kind down and accepts a fitting one with some
// probability, so the result varies from call to call. Nothing is returned when the seat passes.
std::optional<ShengjiGame::Declaration> chooseDeclaration(const ShengjiGame& game, std::int64_t seat,
                                                          Difficulty difficulty, const RandomSource& random) {
    using Phase = ShengjiGame::Phase;
    using Kind = ShengjiGame::DeclKind;
    if (!isSeat(seat)) return std::nullopt;
    std::vector<ShengjiGame::Declaration> options = game.legalDeclarations(seat);
    if (options.empty()) return std::nullopt;
    // The seat opposite is the partner, whose declaration is left standing.
    if (game.declaration && game.declaration->seat == (seat + 2) % kSeats) return std::nullopt;
    const bool declaring = game.phase == Phase::declaring;
    // During the deal a standing declaration is left alone for 13 more cards: one made at 50 can
    // be answered from 64 on.
    if (game.declaredAt && game.phase == Phase::dealing && game.dealt - *game.declaredAt <= 13) return std::nullopt;
    if (game.dealt < 40 && !declaring) return std::nullopt;

    const double p = difficulty == Difficulty::easy ? 0.04 : 0.12;
    std::stable_sort(options.begin(), options.end(),
                     [](const auto& a, const auto& b) { return static_cast<int>(a.kind) > static_cast<int>(b.kind); });
    const auto& hand = game.hands[at(seat)];
    for (const auto& option : options) {
        switch (option.kind) {
        case Kind::bigJokers:
        case Kind::smallJokers:
            if (jokerCount(hand) >= 3 && unitDraw(random) < p) return option;
            break;
        case Kind::pair:
            if (option.suit && plainOfSuit(hand, *option.suit, game.level) >= 2 &&
                unitDraw(random) < (declaring ? 0.7 : 2 * p))
                return option;
            break;
        case Kind::single:
            // A single is offered only while nobody has declared, and asks for three plain cards
            // of the suit where a pair asks for two.
            if (!game.declaration && option.suit && plainOfSuit(hand, *option.suit, game.level) >= 3 &&
                unitDraw(random) < (declaring ? 0.9 : p))
                return option;
            break;
        }
    }
    return std::nullopt;
}

std::optional<Suit> chooseTrump(const ShengjiGame& game, std::int64_t seat) {
    if (!isSeat(seat)) return std::nullopt;
    const auto& hand = game.hands[at(seat)];
    // Scores in tenths, so that the comparisons are exact: 16 per plain card,
    // 8 more per Q, K or A, 12 per level card of the suit.
    std::optional<Suit> best;
    std::int64_t bestScore = 0;
    for (const Suit suit : kSuitsVisited) {
        std::int64_t score = 0;
        for (const Card& c : hand) {
            if (c.suit != suit || c.rank == Card::kSmallJokerRank || c.rank == Card::kBigJokerRank) continue;
            if (c.rank == game.level) {
                score += 12;
            } else {
                // Three low plain cards and a king score 3 * 16 + 24 = 72, and a level card of the
                // suit brings that to 84.
                score += c.rank >= 12 ? 24 : 16;
            }
        }
        // The first suit visited is taken even at score 0, so best is set after the loop. Later
        // suits must score strictly more, which settles ties by visiting order.
        if (!best || score > bestScore) {
            best = suit;
            bestScore = score;
        }
    }
    // With four or more jokers and no suit at 120, no suit is named. Seven low plain cards make
    // 112 and fall short; eight make 128.
    if (jokerCount(hand) > 3 && bestScore < 120) return std::nullopt;
    return best;
}

// --- Burying -------------------------------------------------------------------------

std::vector<Card> buryByWeights(const ShengjiGame& game, std::int64_t seat, const BuryWeights& weights) {
    if (!isSeat(seat)) return {};
    const auto& hand = game.hands[at(seat)];
    const SJRules rules = game.rules();
    // Suit lengths are taken once from the whole hand and not lowered as cards are picked, so a
    // card's value does not depend on what else is buried.
    const PlainCounts counts = plainCounts(hand, rules);
    struct Valued {
        double value;
        Card card;
    };
    std::vector<Valued> valued;
    valued.reserve(hand.size());
    for (const Card& card : hand) valued.push_back({keepValue(card, rules, weights, counts, hand), card});
    std::stable_sort(valued.begin(), valued.end(), [](const Valued& a, const Valued& b) { return a.value < b.value; });
    std::vector<Card> out;
    // A hand smaller than kKittySize gives back all its cards instead of reading past the end.
    for (std::size_t i = 0; i < std::min(kKittySize, valued.size()); ++i) out.push_back(valued[i].card);
    return out;
}

// Leaves out a bury already listed, so the search does not spend rollouts on the same cards twice.
void addBuryCandidate(std::vector<Card> cards, const SJRules& rules, std::vector<std::vector<Card>>& list) {
    if (holdsSameCards(list, cards, rules)) return;
    list.push_back(std::move(cards));
}

// Proposes up to seven different buries. The unchanged weights come first because searchBest falls
// back to index 0.
std::vector<std::vector<Card>> buryCandidates(const ShengjiGame& game, std::int64_t seat) {
    const BuryWeights base = BuryWeights::fromKnobs();
    // Each variant starts from a copy of base, so the weights it does not touch keep their knob
    // values.
    const auto with = [&base](auto change) {
        BuryWeights w = base;
        change(w);
        return w;
    };
    const std::array<BuryWeights, 7> sets{
        base,
        with([](BuryWeights& w) {
            w.kPoint = 30;
            w.kShort = 0.9;
            w.kPair = 8;
        }),
        with([](BuryWeights& w) { w.kPoint = -8; }),
        with([](BuryWeights& w) { w.kShort = 8; }),
        with([](BuryWeights& w) {
            w.kShort = 0;
            w.kPair = 8;
        }),
        with([](BuryWeights& w) {
            // Lets weak trumps compete for the bottom. At order value 10 a trump gets 3 + 10 + 25
            // = 38, while a plain card without a bonus in a suit of 8 gets 3 + 6 * 8 = 51 and is
            // kept longer.
            w.kTrump = 25;
            w.kShort = 6;
        }),
        with([](BuryWeights& w) {
            w.kPower = 1;
            w.kAce = 0;
        }),
    };
    std::vector<std::vector<Card>> list;
    const SJRules rules = game.rules();
    for (const BuryWeights& w : sets) addBuryCandidate(buryByWeights(game, seat, w), rules, list);
    return list;
}

// Only the hard level searches, and only when the weight sets disagree. If the search is stopped
// or finds nothing clearly better, candidate 0 is returned, which is the same bury as the other
// levels make.
std::vector<Card> chooseBury(const ShengjiGame& game, std::int64_t seat, Difficulty difficulty,
                             const RandomSource& random, const SearchOptions& options, SearchReport* report) {
    if (difficulty == Difficulty::hard) {
        const auto candidates = buryCandidates(game, seat);
        if (candidates.size() >= 2) {
            const Sampler sampler = [&game, seat](const RandomSource& source) { return sampleDeal(seat, game, source); };
            const Evaluator evaluator = [&candidates, seat](const ShengjiGame& sample, std::size_t index) {
                return evaluateBury(sample, index, candidates, seat);
            };
            const std::size_t index = searchBest(candidates.size(), sampler, evaluator, random, options, report);
            return candidates[std::min(index, candidates.size() - 1)];
        }
    }
    return buryByWeights(game, seat, BuryWeights::fromKnobs());
}

}  // namespace zv::shengji::ShengjiBot
