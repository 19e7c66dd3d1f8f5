// The follow candidates of the hard level's search, and the play the seat on
// turn makes whatever the heuristics say.

#include "games/shengji/ShengjiBotDetail.h"
#include "games/shengji/ShengjiRandomPlay.h"

#include <algorithm>

namespace zv::shengji::ShengjiBot {

using namespace detail;

// The hard heuristic's own follow goes in first because searchBest treats index 0 as the reference
// and keeps it unless another is clearly better. Five picks are tried for every hand and at most
// three more depending on the led class, which gives the limit of eight. Each goes through
// addCandidate, so an absent, illegal or repeated play simply leaves the list shorter.
std::vector<std::vector<Card>> followCandidates(const ShengjiGame& game) {
    std::vector<std::vector<Card>> list;
    const auto context = FollowContext::init(game);
    if (!context) return list;
    const FollowContext& x = *context;

    // The seed comes from the position alone, so one position gives one list: 20 cards after 3
    // tricks seed 20 × 40503 + 3 = 810063.
    SeededGenerator generator(static_cast<std::uint64_t>(x.hand.size()) * 40503 +
                              static_cast<std::uint64_t>(game.tricks.size()));
    x.addCandidate(followSeeded(game, Difficulty::hard, generator), list);
    x.addCandidate(x.discard(false), list);
    x.addCandidate(x.discard(true), list);
    x.addCandidate(x.followToWin(false), list);
    x.addCandidate(x.followToWin(true), list);

    // With exactly n suited cards the play is forced, and with fewer but some only the filler
    // varies, which the two discards cover. So extra shapes are added only when there is a real
    // choice.
    if (x.suited.size() > x.n) {
        x.addCandidate(buildShape(x.sig, x.suited, x.r, highFirstCost), list);
        x.addCandidate(buildShape(x.sig, x.suited, x.r, sparePointsCost), list);
    } else if (x.suited.empty()) {
        std::vector<Card> trumps;
        std::vector<Card> plain;
        splitByClass(x.hand, x.r, SJClass::trump(), trumps, &plain);
        // These ruffs draw on every trump held, not just those above a trump already played, so
        // unlike followToWin they may lose the trick.
        if (x.leadClass.isPlain() && !trumps.empty()) {
            x.addCandidate(buildShape(x.sig, trumps, x.r, lowFirstCost), list);
            x.addCandidate(buildShape(x.sig, trumps, x.r, highFirstCost), list);
        }
        // The shortest suits' lowest cards.
        const PlainCounts counts = plainCounts(x.hand, x.r);
        // Cards of the suit with fewest plain cards come first, so with two clubs and five hearts
        // both clubs precede any heart, which works towards a void.
        std::stable_sort(plain.begin(), plain.end(), [&](const Card& a, const Card& b) {
            const std::int64_t na = counts[suitRaw(a.suit) % counts.size()];
            const std::int64_t nb = counts[suitRaw(b.suit) % counts.size()];
            if (na != nb) return na < nb;
            return x.r.orderValue(a) < x.r.orderValue(b);
        });
        // The size test keeps begin() + n inside the list.
        if (plain.size() >= x.n) x.addCandidate(std::vector<Card>(plain.begin(), plain.begin() + x.n), list);
    }
    return list;
}

std::optional<std::vector<Card>> firstLegalCombination(std::span<const Card> pool, std::size_t size,
                                                       const ShengjiGame& game, std::int64_t seat) {
    constexpr std::int64_t kMostTested = 20000;
    if (size == 0 || size > pool.size()) return std::nullopt;
    std::int64_t tested = 0;
    std::vector<std::size_t> picked;
    std::vector<Card> cards;
    // Depth first over positions in rising order; stops after kMostTested
    // complete combinations.
    const auto walk = [&](auto&& self, std::size_t from) -> bool {
        if (picked.size() == size) {
            ++tested;
            cards.clear();
            for (const std::size_t i : picked) cards.push_back(pool[i]);
            return game.checkPlay(cards, seat) == PlayCheck::acceptable;
        }
        // The bound stops once too few positions are left: picking 3 of 5 with one already picked,
        // i goes no further than 3.
        for (std::size_t i = from; i + (size - picked.size()) <= pool.size(); ++i) {
            // Every level of the recursion tests the limit, so once it is reached the whole walk
            // unwinds and the result is none, even if an untested combination were legal.
            if (tested >= kMostTested) return false;
            picked.push_back(i);
            if (self(self, i + 1)) return true;
            picked.pop_back();
        }
        return false;
    };
    // The walk stops at the first accepted combination, so cards still holds exactly that one.
    if (walk(walk, 0)) return cards;
    return std::nullopt;
}

std::vector<Card> fallbackPlay(const ShengjiGame& game) {
    if (game.phase != ShengjiGame::Phase::playing || !isSeat(game.turn)) return {};
    const std::int64_t seat = game.turn;
    const auto& hand = game.hands[at(seat)];
    if (hand.empty()) return {};
    if (game.plays.empty()) return {hand.front()};

    const SJRules rules = game.rules();
    const auto& lead = game.plays.front().cards;
    const std::size_t n = lead.size();
    const auto cls = rules.classOf(lead);
    std::vector<Card> pool;
    std::vector<Card> others;
    // A lead of mixed classes leaves the pool empty, and the play is then just the first n cards
    // of the hand.
    if (cls) {
        splitByClass(hand, rules, *cls, pool, &others);
    } else {
        others = hand;
    }
    // All cards of the led class must go when there are no more than n. With four cards led and
    // one held in the class, that one goes with the first three others.
    if (pool.size() <= n) {
        std::vector<Card> play = pool;
        for (std::size_t i = 0; i < others.size() && play.size() < n; ++i) play.push_back(others[i]);
        return play;
    }
    const auto accepted = [&](std::span<const Card> cards) {
        return game.checkPlay(cards, seat) == PlayCheck::acceptable;
    };
    // buildShape does not test legality, so its result counts only once the deal accepts it; the
    // slower searches below run only after a refusal.
    if (const auto built = buildShape(rules.signature(lead), pool, rules, lowFirstCost); built && accepted(*built)) {
        return *built;
    }
    SeededGenerator generator(static_cast<std::uint64_t>(hand.size()));
    for (int attempt = 0; attempt < 500; ++attempt) {
        std::vector<Card> shuffled = pool;
        shuffleSeeded(shuffled, generator);
        shuffled.resize(n);
        if (accepted(shuffled)) return shuffled;
    }
    if (auto combination = firstLegalCombination(pool, n, game, seat)) return *combination;
    // Last: a follow built the way the follow rules read (the runs and pairs
    // they demand, then more of the led class), so the deal always accepts it.
    SeededGenerator builder(static_cast<std::uint64_t>(hand.size()));
    if (auto built = randomFollow(rules, lead, hand, builder); built && accepted(*built)) return *built;
    pool.resize(n);
    return pool;
}

}  // namespace zv::shengji::ShengjiBot
