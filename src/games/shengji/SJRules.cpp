/*
 * Answers the rule questions of a Shengji deal from the level rank and the trump suit. Cards are
 * first given a class and an order value. decompose then turns cards of one class into pairs,
 * tractors and singles, and the shape functions are summaries of that list. isLegalFollow combines
 * the class counts with a FollowDemand drawn from lead and hand, while trickWinner walks the plays
 * in order and compares signatures and matching tops. Nothing is cached, so each call works from
 * its arguments and the two rule fields. The last part converts classes, rules and plays to and
 * from JSON.
 */
#include "games/shengji/SJRules.h"

#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace zv::shengji {

namespace {

// Compares rank and suit and nothing else. decompose uses it on neighbours in a list sorted by id,
// so a pair is found when its two cards end up side by side.
bool sameCard(const Card& a, const Card& b) noexcept { return a.rank == b.rank && a.suit == b.suit; }

// Sorts a list of units from the largest down (stable for equal values, which
// are interchangeable anyway).
void sortLargestFirst(std::vector<std::int64_t>& units) {
    std::sort(units.begin(), units.end(), std::greater<>());
}

std::size_t cardCount(const SJRules::Comp& comp) noexcept { return comp.cards.size(); }

// The index of the largest component: most cards, then the higher top, then
// the earlier. Nothing for an empty list.
std::optional<std::size_t> largestComponent(const std::vector<SJRules::Comp>& comps) {
    // Card count decides before strength: a tractor of two pairs (4 cards) outranks a single pair
    // (2 cards) however high that pair is. Replacing only on a strictly better candidate keeps the
    // earlier component on a full tie.
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (!best) {
            best = i;
            continue;
        }
        const auto& candidate = comps[i];
        const auto& current = comps[*best];
        if (cardCount(candidate) > cardCount(current) ||
            (cardCount(candidate) == cardCount(current) && candidate.top > current.top)) {
            best = i;
        }
    }
    return best;
}

}  // namespace

// --- Classes, order and display --------------------------------------------

bool SJRules::isTrump(const Card& card) const noexcept {
    if (card.rank == Card::kSmallJokerRank || card.rank == Card::kBigJokerRank) return true;
    if (card.rank == level) return true;
    return trump && card.suit == *trump;
}

SJClass SJRules::cardClass(const Card& card) const noexcept {
    return isTrump(card) ? SJClass::trump() : SJClass::plain(card.suit);
}

std::optional<SJClass> SJRules::classOf(std::span<const Card> cards) const noexcept {
    if (cards.empty()) return std::nullopt;
    const SJClass first = cardClass(cards.front());
    for (const Card& card : cards.subspan(1)) {
        // SJClass equality ignores the suit of trumps, so a joker, a level card and a trump suit
        // card together still count as one class.
        if (cardClass(card) != first) return std::nullopt;
    }
    return first;
}

std::int64_t SJRules::orderValue(const Card& card) const noexcept {
    // With a trump suit, its level card takes 15 and both jokers move up by one. Either way the
    // values have no gap at the top, which matters because decompose chains pairs whose values
    // differ by exactly 1: a pair of small jokers and a pair of big jokers form a tractor.
    const std::int64_t above = trump ? 1 : 0;
    if (card.rank == Card::kBigJokerRank) return 16 + above;
    if (card.rank == Card::kSmallJokerRank) return 15 + above;
    if (card.rank == level) return (trump && card.suit == *trump) ? 15 : 14;
    // Closing the gap left by the level rank lets its neighbours chain. At level 7 the 6 stays 6
    // and the 8 becomes 7, so 6 6 8 8 of one plain suit is a tractor. An ace becomes 13, just
    // under the 14 of an off-suit level card.
    return card.rank < level ? card.rank : card.rank - 1;
}

std::array<Suit, 4> SJRules::suitOrder() const noexcept {
    if (!trump) return {Suit::spades, Suit::hearts, Suit::clubs, Suit::diamonds};
    const Suit t = *trump;
    std::vector<Suit> same;
    std::vector<Suit> other;
    for (const Suit s : {Suit::spades, Suit::hearts, Suit::clubs, Suit::diamonds}) {
        if (s == t) continue;
        (isRed(s) == isRed(t) ? same : other).push_back(s);
    }
    std::array<Suit, 4> out{t, t, t, t};
    std::size_t at = 1;
    std::size_t fromOther = 0;
    std::size_t fromSame = 0;
    bool takeOther = true;
    while (at < out.size()) {
        // The trump suit already fills slot 0, leaving two suits of the other colour and one of
        // its own. The turns run other, same, other, and an exhausted group passes its turn on.
        if ((takeOther && fromOther < other.size()) || fromSame >= same.size()) {
            out[at++] = other[fromOther++];
        } else {
            out[at++] = same[fromSame++];
        }
        takeOther = !takeOther;
    }
    return out;
}

void SJRules::sortForDisplay(std::vector<Card>& cards) const {
    const std::array<Suit, 4> order = suitOrder();
    std::array<std::int64_t, 4> position{};
    // Inverts the order so a suit can be looked up directly. With hearts as trump the order is
    // hearts, spades, diamonds, clubs, so diamonds get position 2 and their plain cards fall in
    // group 3; group 0 is kept for trumps.
    for (std::size_t i = 0; i < order.size(); ++i) position[suitRaw(order[i])] = static_cast<std::int64_t>(i);
    // A suit outside 0…3 (never in a checked deal) sorts after every real suit.
    const auto suitPosition = [&](Suit s) -> std::int64_t {
        const auto raw = suitRaw(s);
        return raw < position.size() ? position[raw] : 4 + static_cast<std::int64_t>(raw);
    };
    struct Key {
        std::int64_t group;
        std::int64_t value;
        std::int64_t suit;
    };
    const auto keyOf = [&](const Card& card) {
        const std::int64_t group = isTrump(card) ? 0 : 1 + suitPosition(card.suit);
        return Key{group, orderValue(card), suitPosition(card.suit)};
    };
    // The suit breaks ties between level cards that share the value 14. Cards with fully equal
    // keys, such as two copies, keep their incoming order because the sort is stable.
    std::stable_sort(cards.begin(), cards.end(), [&](const Card& a, const Card& b) {
        const Key ka = keyOf(a);
        const Key kb = keyOf(b);
        if (ka.group != kb.group) return ka.group < kb.group;
        if (ka.value != kb.value) return ka.value > kb.value;
        return ka.suit < kb.suit;
    });
}

// --- Components and shapes --------------------------------------------------

std::vector<SJRules::Comp> SJRules::decompose(std::span<const Card> cards) const {
    std::vector<Card> sorted(cards.begin(), cards.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const Card& a, const Card& b) { return a.id() < b.id(); });

    std::vector<Card> pairCards;
    std::vector<Card> singles;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i + 1;
        while (j < sorted.size() && sameCard(sorted[j], sorted[i])) ++j;
        // The deck holds every card twice, so runs are of one or two cards;
        // a longer one (never in a checked deal) still gives one pair.
        const std::size_t run = j - i;
        if (run >= 2) pairCards.push_back(sorted[i]);
        if (run % 2 == 1) singles.push_back(sorted[i]);
        i = j;
    }

    // Chains are built in one pass that looks only at the previous pair, so the pairs must be in
    // rising order value. The suit settles ties and makes the result independent of the input
    // order.
    std::stable_sort(pairCards.begin(), pairCards.end(), [&](const Card& a, const Card& b) {
        const std::int64_t va = orderValue(a);
        const std::int64_t vb = orderValue(b);
        if (va != vb) return va < vb;
        return suitRaw(a.suit) < suitRaw(b.suit);
    });

    std::vector<Comp> out;
    const auto closeChain = [&](const std::vector<Card>& chain) {
        if (chain.empty()) return;
        Comp comp;
        comp.kind = chain.size() == 1 ? Comp::Kind::pair : Comp::Kind::tractor;
        for (const Card& card : chain) {
            comp.cards.push_back(card);
            comp.cards.push_back(card);
        }
        comp.low = orderValue(chain.front());
        comp.top = orderValue(chain.back());
        comp.pairs = static_cast<std::int64_t>(chain.size());
        out.push_back(std::move(comp));
    };
    std::vector<Card> chain;
    for (const Card& card : pairCards) {
        // A pair of equal value closes the chain and starts a new one. Pairs with values 13, 14,
        // 14, 15 therefore give two tractors, 13-14 and 14-15, each holding one of the level
        // pairs.
        if (!chain.empty() && orderValue(card) == orderValue(chain.back()) + 1) {
            chain.push_back(card);
            continue;
        }
        closeChain(chain);
        chain.assign(1, card);
    }
    // Inside the loop a chain is closed only when the next pair fails to extend it, so the last
    // one is still open here. With no pairs the chain is empty and nothing is added.
    closeChain(chain);

    for (const Card& card : singles) {
        const std::int64_t value = orderValue(card);
        // Filled by position: kind, cards, top, pairs, low. Reordering the integer fields of Comp
        // would still compile but swap their meanings.
        out.push_back(Comp{Comp::Kind::single, {card}, value, 0, value});
    }
    return out;
}

std::vector<std::int64_t> SJRules::signature(std::span<const Card> cards) const {
    std::vector<std::int64_t> codes;
    for (const Comp& comp : decompose(cards)) {
        switch (comp.kind) {
            // The offset of 100 keeps tractors apart from the codes 2 and 1, and keeps their
            // length visible. A two-pair tractor with one single gives {102, 1}; sorting makes two
            // such lists comparable with ==.
            case Comp::Kind::tractor: codes.push_back(100 + comp.pairs); break;
            case Comp::Kind::pair: codes.push_back(2); break;
            case Comp::Kind::single: codes.push_back(1); break;
        }
    }
    sortLargestFirst(codes);
    return codes;
}

std::int64_t SJRules::strongestTop(std::span<const Card> cards) const {
    const std::vector<Comp> comps = decompose(cards);
    const auto best = largestComponent(comps);
    return best ? comps[*best].top : 0;
}

std::vector<std::int64_t> SJRules::pairUnits(std::span<const Card> cards) const {
    std::vector<std::int64_t> units;
    for (const Comp& comp : decompose(cards)) {
        if (comp.kind != Comp::Kind::single) units.push_back(comp.pairs);
    }
    sortLargestFirst(units);
    return units;
}

std::int64_t SJRules::pairCount(std::span<const Card> cards) const {
    std::int64_t total = 0;
    // Singles carry pairs = 0, so they need no test here. A tractor counts with all its pairs: a
    // three-pair tractor and a lone pair give 4.
    for (const Comp& comp : decompose(cards)) total += comp.pairs;
    return total;
}

bool SJRules::coversShape(std::span<const Card> lead, std::span<const Card> play) const {
    if (lead.size() != play.size()) return false;
    std::vector<std::int64_t> units = pairUnits(play);
    std::vector<std::int64_t> tractors;
    std::int64_t leadPairs = 0;
    for (const Comp& comp : decompose(lead)) {
        if (comp.kind == Comp::Kind::tractor) tractors.push_back(comp.pairs);
        if (comp.kind == Comp::Kind::pair) ++leadPairs;
    }
    sortLargestFirst(tractors);
    for (const std::int64_t length : tractors) {
        // The smallest unit that holds the tractor (the first of equal ones).
        std::optional<std::size_t> chosen;
        // Taking the tightest fit saves long units for later tractors. For lead tractors 3, 2, 2
        // and units 4, 3, the 3 goes into the 3 and the 4 then holds both 2s. Putting the 3 into
        // the 4 would leave 1 and 3, and the last 2 would fail.
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (units[i] < length) continue;
            if (!chosen || units[i] < units[*chosen]) chosen = i;
        }
        if (!chosen) return false;
        units[*chosen] -= length;
    }
    // What is left of split tractors counts as loose pairs: a three-pair unit that held a two-pair
    // tractor still supplies one pair. Lead singles need no check, since both sides have the same
    // number of cards.
    std::int64_t remaining = 0;
    for (const std::int64_t unit : units) remaining += unit;
    return remaining >= leadPairs;
}

std::int64_t SJRules::matchingTop(std::span<const Card> play, std::span<const Card> lead) const {
    const std::vector<Comp> leadComps = decompose(lead);
    const auto main = largestComponent(leadComps);
    if (!main) return strongestTop(play);
    // This is 0 when the lead is all singles, and then each component of the play qualifies, pairs
    // included. For a two-pair tractor lead it is 2, so a play with such a tractor topping at 9
    // and a loose pair at 13 answers 9, not 13.
    const std::int64_t need = leadComps[*main].pairs;
    std::int64_t best = 0;
    bool found = false;
    for (const Comp& comp : decompose(play)) {
        if (comp.pairs < need) continue;
        if (!found || comp.top > best) best = comp.top;
        found = true;
    }
    return found ? best : 0;
}

// --- Following and the trick -----------------------------------------------

bool SJRules::isLegalFollow(std::span<const Card> lead, std::span<const Card> hand,
                            std::span<const Card> play) const {
    if (lead.empty() || play.size() != lead.size()) return false;

    std::vector<Card> rest(hand.begin(), hand.end());
    // Called for its result: a play that can't be taken out of the hand is illegal. The reduced
    // copy is not read again, and the class counts below use the full hand.
    if (!removeCardsOnce(rest, play)) return false;

    const auto leadClass = classOf(lead);
    if (!leadClass) return false;

    std::vector<Card> suited;
    for (const Card& card : hand) {
        if (cardClass(card) == *leadClass) suited.push_back(card);
    }
    // A follower without the led class may play anything. The size and hand checks have already
    // run, so they bind this follower too.
    if (suited.empty()) return true;

    std::size_t playedSuited = 0;
    for (const Card& card : play) {
        if (cardClass(card) == *leadClass) ++playedSuited;
    }
    // With no spare cards of the class there is no choice among them, so pairs and tractors are
    // not examined. Against a lead of 4 with 3 such cards in hand, the play must contain all 3
    // plus one other card.
    if (suited.size() <= play.size()) return playedSuited == suited.size();
    if (playedSuited != play.size()) return false;

    const std::vector<std::int64_t> units = pairUnits(play);
    // From here the whole play is of the led class, which is what lets pairUnits and pairCount
    // take it unfiltered. The demand is measured on the suited cards, so pairs held in other
    // classes ask nothing of the follower.
    return followDemand(lead, suited).metBy(pairCount(play), units);
}

SJRules::FollowDemand SJRules::followDemand(std::span<const Card> lead, std::span<const Card> suited) const {
    FollowDemand demand;
    demand.pairs = std::min(pairCount(lead), pairCount(suited));

    // Each lead tractor, longest first, is answered piece by piece with the
    // longest runs the hand holds.
    std::vector<std::int64_t> handUnits = pairUnits(suited);
    std::vector<std::int64_t> tractors;
    for (const Comp& comp : decompose(lead)) {
        if (comp.kind == Comp::Kind::tractor) tractors.push_back(comp.pairs);
    }
    sortLargestFirst(tractors);
    for (const std::int64_t length : tractors) {
        std::int64_t remaining = length;
        // A long tractor may be answered in pieces. For a four-pair tractor against hand units 3
        // and 2, the first piece is 3 and the remaining 1 ends the loop, giving runs {3}. The
        // fourth pair is still asked for through demand.pairs, which is 4 here.
        while (remaining >= 2 && !handUnits.empty()) {
            const std::int64_t t = std::min(remaining, handUnits.front());
            demand.runs.push_back(t);
            handUnits.front() -= t;
            // A leftover single pair is no longer a run, so it is dropped from the units. It still
            // counts in demand.pairs, which was computed before any unit was cut.
            if (handUnits.front() <= 1) handUnits.erase(handUnits.begin());
            sortLargestFirst(handUnits);
            remaining -= t;
        }
    }
    sortLargestFirst(demand.runs);
    return demand;
}

bool SJRules::FollowDemand::metBy(std::int64_t pairCount, std::span<const std::int64_t> units) const {
    // Both tests are needed. Two separate pairs meet a demand of 2 pairs, yet their units {1, 1}
    // fail a run of 2 in the loop below.
    if (pairCount < pairs) return false;
    if (runs.empty()) return true;
    // A play has at most a few units: work on a copy on the stack when it fits.
    constexpr std::size_t kInline = 32;
    std::array<std::int64_t, kInline> inlineUnits{};
    std::vector<std::int64_t> heapUnits;
    std::span<std::int64_t> left;
    if (units.size() <= kInline) {
        std::copy(units.begin(), units.end(), inlineUnits.begin());
        left = std::span<std::int64_t>(inlineUnits.data(), units.size());
    } else {
        heapUnits.assign(units.begin(), units.end());
        left = heapUnits;
    }
    // The loop reads only the front unit, so that must be the longest. Sorting the copy also makes
    // the answer independent of the order the caller used.
    std::sort(left.begin(), left.end(), std::greater<>());
    for (const std::int64_t r : runs) {
        if (left.empty() || left.front() < r) return false;
        left.front() -= r;
        // Move the shrunk unit back into place, largest first.
        for (std::size_t i = 0; i + 1 < left.size() && left[i] < left[i + 1]; ++i) std::swap(left[i], left[i + 1]);
    }
    return true;
}

std::int64_t SJRules::trickWinner(std::span<const Play> plays) const {
    if (plays.empty()) return 0;
    const Play& lead = plays.front();
    std::int64_t winner = lead.seat;
    if (lead.cards.empty()) return winner;

    // Only the first card is read, so the lead must be of one class; unlike the later plays, it is
    // not checked for mixed classes.
    const SJClass leadClass = cardClass(lead.cards.front());
    SJClass winningClass = leadClass;
    const std::vector<std::int64_t> leadSignature = signature(lead.cards);
    std::int64_t best = matchingTop(lead.cards, lead.cards);

    for (const Play& play : plays.subspan(1)) {
        if (play.cards.empty()) continue;
        const auto playClass = classOf(play.cards);
        if (!playClass) continue;
        const bool sameShape = signature(play.cards) == leadSignature;
        if (playClass->isTrump()) {
            if (winningClass.isTrump()) {
                // Covering the shape instead of matching it is accepted only when the lead was
                // plain. The comparison is with the lead's structure, not with that of the trump
                // play now winning.
                if (!sameShape && !(leadClass.isPlain() && coversShape(lead.cards, play.cards))) continue;
                const std::int64_t top = matchingTop(play.cards, lead.cards);
                // The strict comparison keeps the earlier seat on a tie, and the maximum then
                // leaves the top to beat unchanged.
                if (top > best) winner = play.seat;
                best = std::max(best, top);
            } else {
                if (!sameShape && !coversShape(lead.cards, play.cards)) continue;
                winner = play.seat;
                // The top is replaced rather than raised, because plain and trump values are not
                // comparable. If a trump of value 4 beats a plain 13, the mark becomes 4 and a
                // later trump of 5 wins; keeping 13 would wrongly block it.
                best = matchingTop(play.cards, lead.cards);
                winningClass = SJClass::trump();
            }
            continue;
        }
        // Once a trump has won, plain plays are out. Before that the winning class is still the
        // led suit, so a discard from another suit can't win however high it is.
        if (winningClass.isTrump() || *playClass != winningClass || !sameShape) continue;
        const std::int64_t top = matchingTop(play.cards, lead.cards);
        if (top > best) {
            winner = play.seat;
            best = top;
        }
    }
    return winner;
}

// --- JSON ------------------------------------------------------------------

void to_json(nlohmann::json& out, const SJClass& cls) {
    if (cls.isTrump()) {
        out = json::writeTagged("trump");
    } else {
        out = json::writeTagged("plain", nlohmann::json{{"_0", suitRaw(cls.suit)}});
    }
}

void from_json(const nlohmann::json& in, SJClass& cls) {
    const json::TaggedCase which = json::readTagged(in, {"plain", "trump"}, json::OtherKeys::ignore);
    // The index follows the order of the names passed to readTagged, so 1 is "trump". The list and
    // this test must change together.
    if (which.index == 1) {
        cls = SJClass::trump();
        return;
    }
    cls = SJClass::plain(json::requireKey(*which.payload, "_0").get<Suit>());
}

void to_json(nlohmann::json& out, const SJRules& rules) {
    out = nlohmann::json::object();
    out["level"] = rules.level;
    if (rules.trump) out["trump"] = suitRaw(*rules.trump);
}

void from_json(const nlohmann::json& in, SJRules& rules) {
    const auto& object = json::asObject(in);
    // Decoding goes into a local value that is assigned at the end, so an exception midway leaves
    // the caller's object as it was. The reader for Play works the same way.
    SJRules read;
    read.level = json::requireInt64(object, "level");
    if (const auto* trump = json::findKey(object, "trump")) read.trump = trump->get<Suit>();
    rules = read;
}

void to_json(nlohmann::json& out, const SJRules::Play& play) {
    out = nlohmann::json{{"seat", play.seat}, {"cards", play.cards}};
}

void from_json(const nlohmann::json& in, SJRules::Play& play) {
    const auto& object = json::asObject(in);
    SJRules::Play read;
    read.seat = json::requireInt64(object, "seat");
    read.cards = json::requireList<Card>(object, "cards", [](const nlohmann::json& value) { return value.get<Card>(); });
    play = std::move(read);
}

}  // namespace zv::shengji
