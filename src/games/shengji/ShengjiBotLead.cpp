// Leading a trick: the fixed heuristic lead, and the lead candidates of the
// hard level's search.

#include "games/shengji/ShengjiBotDetail.h"

#include <algorithm>

namespace zv::shengji::ShengjiBot {

using namespace detail;

namespace {

using Comp = SJRules::Comp;

// The hand split into its plain suits (in visiting order, held suits only) and
// its trumps, each in hand order.
struct ClassGroups {
    std::vector<std::vector<Card>> plain;
    std::vector<Card> trumps;
};

// Trumps are split off by class, not by printed suit, so a suit whose cards all count as trumps
// gives an empty group and is dropped. Callers can rely on each plain group holding at least one
// card.
ClassGroups groupsOf(std::span<const Card> hand, const SJRules& rules) {
    ClassGroups groups;
    for (const Suit suit : kSuitsVisited) {
        std::vector<Card> group;
        splitByClass(hand, rules, SJClass::plain(suit), group);
        if (!group.empty()) groups.plain.push_back(std::move(group));
    }
    splitByClass(hand, rules, SJClass::trump(), groups.trumps);
    return groups;
}

std::vector<Card> withoutPointCards(std::span<const Card> cards) {
    std::vector<Card> out;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(out), [](const Card& c) { return !hasPointRank(c); });
    return out;
}

bool isPaired(const Comp& comp) { return comp.kind != Comp::Kind::single; }

// The pair (not tractor) with the lowest top, the first among equals.
const Comp* lowestPair(std::span<const Comp> comps) {
    const Comp* best = nullptr;
    for (const Comp& comp : comps) {
        if (comp.kind == Comp::Kind::pair && (!best || comp.top < best->top)) best = &comp;
    }
    return best;
}

// The steps run from the strongest reason to lead to the weakest, and the first one that finds a
// play returns it. The caller must make sure that the turn is a valid seat and its hand is not
// empty; the last step then always has trumps to choose from.
std::vector<Card> heuristicLead(const ShengjiGame& game, bool hard) {
    const std::int64_t seat = game.turn;
    const auto& hand = game.hands[at(seat)];
    const SJRules rules = game.rules();
    const ClassGroups groups = groupsOf(hand, rules);

    // 1. Sure winners, suit by suit: the best one alone, or at the hard level
    //    all of a suit's together.
    std::vector<Card> bestLead;
    std::int64_t bestScore = 0;
    // Only a strictly higher score replaces the pick, so equal scores keep the suit visited first.
    const auto offer = [&](std::vector<Card> cards, std::int64_t score) {
        if (bestLead.empty() || score > bestScore) {
            bestLead = std::move(cards);
            bestScore = score;
        }
    };
    for (const auto& group : groups.plain) {
        std::vector<Comp> sure;
        for (Comp& comp : rules.decompose(group)) {
            if (comp.cards.empty()) continue;
            if (!allInClass(comp.cards, rules.level, rules.trump, rules.cardClass(comp.cards.front()))) continue;
            if (isSureWinner(comp.cards, game, seat)) sure.push_back(std::move(comp));
        }
        if (sure.empty()) continue;
        if (hard && sure.size() >= 2) {
            std::vector<Card> all;
            for (const Comp& comp : sure) all.insert(all.end(), comp.cards.begin(), comp.cards.end());
            // The base of 50 favours cashing several winners at once: a sure ace and king together
            // score 2 + 50 = 52, while a lone sure ace in another suit scores 3 + 20 = 23.
            const auto score = static_cast<std::int64_t>(all.size()) + 50;
            offer(std::move(all), score);
        }
        const Comp* best = &sure.front();
        // The size of the component decides first, then the higher top.
        for (const Comp& comp : sure) {
            if (comp.cards.size() > best->cards.size() ||
                (comp.cards.size() == best->cards.size() && comp.top > best->top))
                best = &comp;
        }
        offer(best->cards, 3 * static_cast<std::int64_t>(best->cards.size()) + 20 + cardPoints(best->cards));
    }
    if (!bestLead.empty()) return bestLead;

    // 2. The banker's team draws trumps with a long trump holding.
    if (game.bankerSeat && seat % 2 == *game.bankerSeat % 2 &&
        static_cast<std::int64_t>(groups.trumps.size()) >= weightCount("trumpDraw", 10)) {
        std::vector<Comp> comps = rules.decompose(groups.trumps);
        std::stable_sort(comps.begin(), comps.end(), [](const Comp& a, const Comp& b) {
            if (a.cards.size() != b.cards.size()) return a.cards.size() > b.cards.size();
            return a.top > b.top;
        });
        for (const Comp& comp : comps) {
            const bool points = std::any_of(comp.cards.begin(), comp.cards.end(), hasPointRank);
            // The sort puts the longest and then the highest components first, so this takes the
            // longest pair or tractor that fits. When none fits, the lead falls through to the
            // plain suits.
            if (isPaired(comp) && !points && comp.top <= 13) return comp.cards;
        }
    }

    // 3. The lowest plain pair or tractor without point cards.
    const std::int64_t pairLow = weightCount("pairLow", 14);
    if (weightOn("pairFirst", 1)) {
        std::optional<Comp> low;
        for (const auto& group : groups.plain) {
            // Point cards are taken out before the split, so a holding of 9-9-10-10 can still
            // offer 9-9.
            for (Comp& comp : rules.decompose(withoutPointCards(group))) {
                if (isPaired(comp) && (!low || comp.top < low->top)) low = std::move(comp);
            }
        }
        // A lowest pair at or above the limit is held back, and the choice passes to the single
        // suits below.
        if (low && low->top < pairLow) return low->cards;
    }

    // 4. A low card of a short suit.
    if (!groups.plain.empty()) {
        std::vector<std::vector<Card>> ordered = groups.plain;
        sortCards(ordered, weightOn("leadShort", 1));
        for (const auto& group : ordered) {
            const std::vector<Card> low = withoutPointCards(group);
            // A suit holding nothing but point cards is passed over as long as another suit has
            // something else.
            if (low.empty()) continue;
            // lowestPair returns a pointer into this list, so the list must stay alive until the
            // cards are copied out.
            const std::vector<Comp> comps = rules.decompose(low);
            if (const Comp* pair = lowestPair(comps); pair && pair->top < pairLow) return pair->cards;
            return cheapestSingle(low, rules.level, rules.trump);
        }
        // Every plain suit held consists of point cards, so one has to be given up from the first
        // suit in the order.
        return cheapestSingle(ordered.front(), rules.level, rules.trump);
    }

    // 5. Trumps only.
    const std::vector<Comp> comps = rules.decompose(groups.trumps);
    // No limit on the top applies here. Tractors are not considered, so a hand without a separate
    // pair leads a single trump.
    if (const Comp* pair = lowestPair(comps)) return pair->cards;
    return cheapestSingle(groups.trumps, rules.level, rules.trump);
}

}  // namespace

// The surcharges outweigh the order value: a lone card of value 9 costs 9, a paired card of value
// 3 costs 203 and a point card of value 5 costs 405. So a pair is split, and a point card led,
// only when nothing cheaper is there.
std::vector<Card> cheapestSingle(std::span<const Card> cards, std::int64_t level, std::optional<Suit> trump) {
    const SJRules rules{level, trump};
    const Card* best = nullptr;
    std::int64_t bestCost = 0;
    for (const Card& card : cards) {
        const bool twice = std::count(cards.begin(), cards.end(), card) == 2;
        const std::int64_t cost = rules.orderValue(card) + (twice ? 200 : 0) + (hasPointRank(card) ? 400 : 0);
        if (!best || cost < bestCost) {
            best = &card;
            bestCost = cost;
        }
    }
    if (!best) return {};
    return {*best};
}

bool allInClass(std::span<const Card> cards, std::int64_t level, std::optional<Suit> trump, const SJClass& cls) {
    const SJRules rules{level, trump};
    return std::all_of(cards.begin(), cards.end(), [&](const Card& card) { return rules.cardClass(card) == cls; });
}

std::vector<Card> lead(const ShengjiGame& game, Difficulty difficulty) {
    if (!isSeat(game.turn) || game.hands[at(game.turn)].empty()) return {};
    if (difficulty != Difficulty::easy) return heuristicLead(game, difficulty == Difficulty::hard);

    const auto& hand = game.hands[at(game.turn)];
    const SJRules rules = game.rules();
    std::vector<Card> pool;
    // The easy level leads from all plain suits pooled together and touches trumps only when it
    // holds no plain card.
    for (const auto& group : groupsOf(hand, rules).plain) pool.insert(pool.end(), group.begin(), group.end());
    if (pool.empty()) pool = hand;
    // Without this test a pool of nothing but point cards would be emptied and the lead would come
    // back empty.
    if (std::any_of(pool.begin(), pool.end(), [](const Card& c) { return !hasPointRank(c); })) {
        pool = withoutPointCards(pool);
    }
    return cheapestSingle(pool, rules.level, rules.trump);
}

// Both sides are put into the same display order before comparing, so the order in which a play
// was assembled does not hide a repeat.
bool holdsSameCards(std::span<const std::vector<Card>> list, std::span<const Card> cards, const SJRules& rules) {
    const std::vector<Card> wanted = displaySorted(cards, rules);
    return std::any_of(list.begin(), list.end(), [&](const std::vector<Card>& listed) {
        return listed.size() == wanted.size() && displaySorted(listed, rules) == wanted;
    });
}

void addLeadCandidate(const std::vector<Card>& cards, const SJRules& rules, std::vector<std::vector<Card>>& list) {
    // classOf gives no value for cards of mixed classes, which cannot be led together.
    if (cards.empty() || !rules.classOf(cards)) return;
    if (holdsSameCards(list, cards, rules)) return;
    list.push_back(cards);
}

// The heuristic lead goes in first as the search's reference. Each class held then adds its sure
// winners, the extremes of each shape and its lowest card, and addLeadCandidate drops the many
// overlaps.
std::vector<std::vector<Card>> leadCandidates(const ShengjiGame& game) {
    std::vector<std::vector<Card>> list;
    if (!isSeat(game.turn) || !game.plays.empty()) return list;
    const std::int64_t seat = game.turn;
    const auto& hand = game.hands[at(seat)];
    if (hand.empty()) return list;
    const SJRules rules = game.rules();
    addLeadCandidate(lead(game, Difficulty::hard), rules, list);

    const ClassGroups groups = groupsOf(hand, rules);
    // These pointers refer into groups, which must not change while they are in use.
    std::vector<const std::vector<Card>*> visit;
    for (const auto& group : groups.plain) visit.push_back(&group);
    if (!groups.trumps.empty()) visit.push_back(&groups.trumps);

    const auto joined = [](std::span<const Comp* const> comps) {
        std::vector<Card> cards;
        for (const Comp* comp : comps) cards.insert(cards.end(), comp->cards.begin(), comp->cards.end());
        return cards;
    };
    for (const std::vector<Card>* group : visit) {
        std::vector<Comp> comps = rules.decompose(*group);
        // Later steps read positions as strength: the front of a list is its lowest component and
        // the back its highest, and sure and ofKind inherit this order.
        std::stable_sort(comps.begin(), comps.end(), [](const Comp& a, const Comp& b) {
            if (a.top != b.top) return a.top < b.top;
            return a.cards.size() < b.cards.size();
        });
        std::vector<const Comp*> sure;
        for (const Comp& comp : comps) {
            if (isSureWinner(comp.cards, game, seat)) sure.push_back(&comp);
        }
        if (sure.size() >= 2) addLeadCandidate(joined(sure), rules, list);
        // Only the two highest sure components are offered singly: with five the loop covers
        // indices 3 and 4, with one just index 0.
        for (std::size_t i = sure.size() >= 2 ? sure.size() - 2 : 0; i < sure.size(); ++i) {
            addLeadCandidate(sure[i]->cards, rules, list);
        }
        // The lowest and the highest of each shape stand for the rest, which keeps the number of
        // candidates to play out small.
        for (const Comp::Kind kind : {Comp::Kind::single, Comp::Kind::pair, Comp::Kind::tractor}) {
            std::vector<const Comp*> ofKind;
            for (const Comp& comp : comps) {
                if (comp.kind == kind) ofKind.push_back(&comp);
            }
            if (ofKind.empty()) continue;
            addLeadCandidate(ofKind.front()->cards, rules, list);
            if (ofKind.size() >= 2) addLeadCandidate(ofKind.back()->cards, rules, list);
        }
        // The lowest card is offered alone even when it belongs to a pair or tractor, so the
        // search can also weigh splitting one.
        const auto lowest = std::min_element(group->begin(), group->end(), [&](const Card& a, const Card& b) {
            return rules.orderValue(a) < rules.orderValue(b);
        });
        addLeadCandidate({*lowest}, rules, list);
        // The two highest components are offered as one lead without having to be sure winners. At
        // least three are required, so this never leads out the whole suit.
        if (group != &groups.trumps && comps.size() >= 3) {
            const std::array<const Comp*, 2> highest{&comps[comps.size() - 2], &comps.back()};
            addLeadCandidate(joined(highest), rules, list);
        }
    }
    return list;
}

}  // namespace zv::shengji::ShengjiBot
