/*
 * Turns cards into counts per rank value and reads from those counts which combination they form,
 * how it ranks against another, how it is named and how it is stored as JSON. classify is the
 * centre: it refuses cards outside the deck, settles the small sizes directly, then tries runs,
 * planes with wings and fours in a fixed order. That order decides the kind when the same cards
 * fit several. The key and length it sets are what beats compares and description prints.
 */
#include "games/doudizhu/DouDizhuCombination.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace zv::doudizhu {

namespace {

// Counts indexed directly by rank value; only 3…17 are ever filled.
using Counts = std::array<std::int64_t, kBigJokerValue + 1>;

// The value must lie within 0…17 to index Counts; there is no range check.
std::size_t at(std::int64_t value) noexcept { return static_cast<std::size_t>(value); }

bool holdsBothJokers(const Counts& counts) noexcept {
    return counts[at(kSmallJokerValue)] == 1 && counts[at(kBigJokerValue)] == 1;
}

// The distinct values of the counts, ascending.
std::vector<std::int64_t> valuesPresent(const Counts& counts) {
    std::vector<std::int64_t> out;
    for (std::int64_t v = kLowestValue; v <= kBigJokerValue; ++v)
        if (counts[at(v)] > 0) out.push_back(v);
    return out;
}

// Values that are absent do not count against n.
bool everyCountIs(const Counts& counts, std::int64_t n) {
    for (std::int64_t v = kLowestValue; v <= kBigJokerValue; ++v)
        if (counts[at(v)] != 0 && counts[at(v)] != n) return false;
    return true;
}

// Zero is even, and so is four: four cards of one value pass as two pairs.
bool everyCountEven(const Counts& counts) {
    return std::all_of(counts.begin(), counts.end(), [](std::int64_t c) { return c % 2 == 0; });
}

// A plane with wings of group size g (4: a single per triple, 5: a pair per
// triple): the highest top whose run of L triples leaves acceptable wings.
std::optional<std::int64_t> planeWithWingsTop(const Counts& counts, std::size_t n, std::size_t g) {
    // Each triple accounts for g cards, so 8 cards with g = 4 make two triples and two wings.
    // Fewer than two triples is no plane.
    if (n % g != 0 || n / g < 2) return std::nullopt;
    const auto length = static_cast<std::int64_t>(n / g);
    std::vector<std::int64_t> triples;
    // At least three, not exactly three, because a fourth card of the value can serve as a wing.
    // Stopping at the ace keeps the 2s out of the run.
    for (std::int64_t v = kLowestValue; v <= kAceValue; ++v)
        if (counts[at(v)] >= 3) triples.push_back(v);
    auto isTriple = [&](std::int64_t v) { return std::find(triples.begin(), triples.end(), v) != triples.end(); };
    for (auto top = triples.rbegin(); top != triples.rend(); ++top) {
        bool wholeRun = true;
        // Looks values up in the list rather than in the counts, so a run reaching below 3 just
        // fails: top 3 with length 2 asks for 2, which is not there.
        for (std::int64_t v = *top - length + 1; v <= *top; ++v) wholeRun = wholeRun && isTriple(v);
        if (!wholeRun) continue;
        Counts wings = counts;
        for (std::int64_t v = *top - length + 1; v <= *top; ++v) wings[at(v)] -= 3;
        // A refused top does not end the search. In 333 444 5555 with g = 5, top 5 leaves 333 and
        // a 5, which are odd; top 4 leaves 5555, so the result is 4.
        if (g == 5 && !everyCountEven(wings)) continue;
        if (holdsBothJokers(wings)) continue;
        return *top;
    }
    return std::nullopt;
}

}  // namespace

std::int64_t rankValue(const Card& card) noexcept {
    switch (card.rank) {
        case 2: return kTwoValue;
        case Card::kSmallJokerRank: return kSmallJokerValue;
        case Card::kBigJokerRank: return kBigJokerValue;
        default: return card.rank;
    }
}

// Comparing combinations with == goes card by card, so one fixed order is what makes equal
// selections compare equal.
void sortCards(std::vector<Card>& cards) {
    std::stable_sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) {
        const std::int64_t va = rankValue(a);
        const std::int64_t vb = rankValue(b);
        if (va != vb) return va > vb;
        return suitRaw(a.suit) < suitRaw(b.suit);
    });
}

// A map rather than Counts, so a rank outside the deck gets an entry of its own instead of an
// index out of range.
std::map<std::int64_t, std::int64_t> rankCounts(std::span<const Card> cards) {
    std::map<std::int64_t, std::int64_t> out;
    for (const Card& card : cards) ++out[rankValue(card)];
    return out;
}

// Takes a copy because it sorts. With duplicates ruled out, span equals size only without gaps: 5
// to 9 gives 9 − 5 + 1 = 5, while 5, 6, 8 gives 4 for three values.
bool isRun(std::vector<std::int64_t> values) {
    if (values.empty()) return false;
    std::sort(values.begin(), values.end());
    if (std::adjacent_find(values.begin(), values.end()) != values.end()) return false;
    return values.back() <= kAceValue &&
           values.back() - values.front() + 1 == static_cast<std::int64_t>(values.size());
}

// The cast relies on the kinds being numbered from 0 without gaps and on kKindCount matching them.
std::optional<Kind> kindFromRaw(std::int64_t raw) noexcept {
    if (raw < 0 || raw >= kKindCount) return std::nullopt;
    return static_cast<Kind>(raw);
}

std::string kindName(Kind kind) {
    switch (kind) {
        case Kind::single: return tr("Single");
        case Kind::pair: return tr("Pair");
        case Kind::triple: return tr("Triple");
        case Kind::tripleSingle: return tr("Three with one");
        case Kind::triplePair: return tr("Three with a pair");
        case Kind::straight: return tr("Straight");
        case Kind::pairStraight: return tr("Pair straight");
        case Kind::plane: return tr("Plane");
        case Kind::planeSingles: return tr("Plane with singles");
        case Kind::planePairs: return tr("Plane with pairs");
        case Kind::fourSingles: return tr("Four with two");
        case Kind::fourPairs: return tr("Four with two pairs");
        case Kind::bomb: return tr("Bomb");
        case Kind::rocket: return tr("Rocket");
    }
    return {};
}

std::string rankName(std::int64_t value) {
    switch (value) {
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        case 14: return "A";
        case kTwoValue: return "2";
        case kSmallJokerValue: return tr("small joker");
        case kBigJokerValue: return tr("big joker");
        default: return std::to_string(value);
    }
}

// Runs are described by length and the other kinds by rank, so 334455 reads as a pair straight of
// 3, the number of pairs. Both winged planes share one text.
std::string Combo::description() const {
    const std::string r = rankName(key);
    const std::string n = std::to_string(length);
    switch (kind) {
        case Kind::single: return fillIn(tr("Single %1"), {r});
        case Kind::pair: return fillIn(tr("Pair of %1s"), {r});
        case Kind::triple: return fillIn(tr("Three %1s"), {r});
        case Kind::tripleSingle: return fillIn(tr("Three %1s with one"), {r});
        case Kind::triplePair: return fillIn(tr("Three %1s with a pair"), {r});
        case Kind::straight: return fillIn(tr("Straight of %1"), {n});
        case Kind::pairStraight: return fillIn(tr("Pair straight of %1"), {n});
        case Kind::plane: return fillIn(tr("Plane of %1"), {n});
        case Kind::planeSingles:
        case Kind::planePairs: return fillIn(tr("Plane of %1 with wings"), {n});
        case Kind::fourSingles: return fillIn(tr("Four %1s with two"), {r});
        case Kind::fourPairs: return fillIn(tr("Four %1s with two pairs"), {r});
        case Kind::bomb: return fillIn(tr("Bomb of %1s"), {r});
        case Kind::rocket: return tr("Rocket");
    }
    return {};
}

// The order of the tests matters: a rocket on the table is settled first, so not even another
// rocket beats it.
bool Combo::beats(const Combo& lead) const noexcept {
    if (lead.kind == Kind::rocket) return false;
    if (kind == Kind::rocket) return true;
    if (kind == Kind::bomb) return lead.kind != Kind::bomb || key > lead.key;
    // Only a bomb can still match here, and neither a rocket nor a bomb is being played.
    if (isBomb(lead.kind)) return false;
    // A straight 4 to 8 beats 3 to 7, but not 3 to 8, which is one card longer.
    return kind == lead.kind && length == lead.length && cards.size() == lead.cards.size() && key > lead.key;
}

std::optional<Combo> classify(std::span<const Card> cards) {
    Counts counts{};
    for (const Card& card : cards) {
        // Must come before the count below, which uses the rank value as an array index.
        if (!card.isPlayingCard()) return std::nullopt;
        ++counts[at(rankValue(card))];
    }
    std::vector<Card> sorted(cards.begin(), cards.end());
    sortCards(sorted);
    const std::size_t n = sorted.size();
    const std::vector<std::int64_t> values = valuesPresent(counts);
    // Moves the sorted cards out, so it may run only once per call; every use is returned at once.
    auto make = [&sorted](Kind kind, std::int64_t key, std::int64_t length = 1) {
        return Combo{kind, std::move(sorted), key, length};
    };
    // The lowest value held exactly c times.
    auto firstWithCount = [&](std::int64_t c) -> std::optional<std::int64_t> {
        for (std::int64_t v : values)
            if (counts[at(v)] == c) return v;
        return std::nullopt;
    };

    switch (n) {
        case 0: return std::nullopt;
        case 1: return make(Kind::single, values.front());
        case 2:
            if (holdsBothJokers(counts)) return make(Kind::rocket, kRocketKey);
            // One distinct value means that all the cards share it; the sizes below use the same
            // test.
            if (values.size() == 1) return make(Kind::pair, values.front());
            return std::nullopt;
        case 3:
            if (values.size() == 1) return make(Kind::triple, values.front());
            return std::nullopt;
        case 4:
            if (values.size() == 1) return make(Kind::bomb, values.front());
            if (const auto three = firstWithCount(3)) return make(Kind::tripleSingle, *three);
            return std::nullopt;
        case 5:
            if (const auto three = firstWithCount(3); three && firstWithCount(2))
                return make(Kind::triplePair, *three);
            // Five cards may still be a straight, so this size goes on to the checks below, while
            // sizes 0 to 4 have all returned. That is why the straight needs no minimum length of
            // its own.
            break;
        default: break;
    }

    const auto length = static_cast<std::int64_t>(n);
    const std::int64_t top = values.back();
    if (everyCountIs(counts, 1) && isRun(values)) return make(Kind::straight, top, length);
    if (n >= 6 && n % 2 == 0 && everyCountIs(counts, 2) && isRun(values))
        return make(Kind::pairStraight, top, length / 2);
    // Tested before the winged planes: 333 444 555 666 is a plane of 4, not three triples with the
    // 3s as wings.
    if (n >= 6 && n % 3 == 0 && everyCountIs(counts, 3) && isRun(values)) return make(Kind::plane, top, length / 3);
    // Planes come before fours, so 3333 4444 is a plane of 2 with a 3 and a 4 as wings, key 4, and
    // not a four with two pairs. Singles come before pairs, which matters from 20 cards on, where
    // both sizes divide.
    if (const auto planeTop = planeWithWingsTop(counts, n, 4)) return make(Kind::planeSingles, *planeTop, length / 4);
    if (const auto planeTop = planeWithWingsTop(counts, n, 5)) return make(Kind::planePairs, *planeTop, length / 5);

    const auto four = firstWithCount(4);
    if (!four) return std::nullopt;
    // Takes the four away so that only the cards going with it are judged.
    Counts others = counts;
    others[at(*four)] = 0;
    if (n == 6 && !holdsBothJokers(others)) return make(Kind::fourSingles, *four);
    if (n == 8 && everyCountEven(others)) return make(Kind::fourPairs, *four);
    return std::nullopt;
}

// Stores the number, so renumbering the kinds would change the meaning of data already written.
void to_json(nlohmann::json& out, Kind kind) { out = kindRaw(kind); }

void from_json(const nlohmann::json& in, Kind& kind) {
    const std::int64_t raw = json::asInt64(in);
    const auto decoded = kindFromRaw(raw);
    if (!decoded) throw json::DecodeError("Cannot initialize Kind from invalid Int value " + std::to_string(raw));
    kind = *decoded;
}

void to_json(nlohmann::json& out, const Combo& combo) {
    out = nlohmann::json::object();
    out["kind"] = combo.kind;
    out["cards"] = combo.cards;
    out["key"] = combo.key;
    out["length"] = combo.length;
}

// Decodes into a local value, so a throw part way leaves the caller's combination unchanged.
void from_json(const nlohmann::json& in, Combo& combo) {
    json::asObject(in);
    Combo c;
    c.kind = json::requireKey(in, "kind").get<Kind>();
    c.cards = json::requireList<Card>(in, "cards", [](const nlohmann::json& card) {
        const Card decoded = card.get<Card>();
        if (!decoded.isPlayingCard()) throw json::DecodeError("A card outside the deck.");
        return decoded;
    });
    c.key = json::requireInt64(in, "key");
    c.length = json::requireInt64(in, "length");
    combo = std::move(c);
}

}  // namespace zv::doudizhu
