/*
 * Picks a play in one of two ways: easy draws random numbers, while normal and hard score each
 * legal play by how many plays the rest of the hand would still need and break ties by cost. Both
 * public entry points go through the choose template, which lists the legal plays once and hands
 * them on. The scores hold pointers into that list, so it must stay unchanged until the result has
 * been copied out.
 */
#include "games/bigtwo/BigTwoBot.h"

#include <algorithm>
#include <array>

namespace zv::bigtwo {

namespace {

constexpr double kEasyPassChance = 0.25;
constexpr double kEasyRandomChance = 0.3;
constexpr std::size_t kNormalKeepTwosFrom = 9;  // hand size from which normal saves its 2s
constexpr std::size_t kHardCarefulFrom = 7;     // hand size from which hard may pass

bool holdsRank(const Combo& combo, std::int64_t rank) {
    return std::any_of(combo.cards.begin(), combo.cards.end(), [rank](const Card& c) { return c.rank == rank; });
}

struct Scored {
    const Combo* combo;
    std::int64_t after;
};

// Smallest `after`, then the cheapest, then the first.
const Scored* bestOf(const std::vector<Scored>& scored, bool (*admit)(const Combo&)) {
    // Stays null when admit turns every entry down, which is how the caller learns that it holds
    // nothing but singles.
    const Scored* best = nullptr;
    for (const Scored& s : scored) {
        if (!admit(*s.combo)) continue;
        if (!best || s.after < best->after || (s.after == best->after && isCheaper(*s.combo, *best->combo))) {
            best = &s;
        }
    }
    return best;
}

template <class NextWord>
std::optional<Combo> chooseEasy(const BigTwoGame& game, std::vector<Combo>& legal, NextWord&& nextWord) {
    if (legal.empty()) return std::nullopt;
    // The lead is tested first, so a seat that leads uses up no draw here and a seeded sequence
    // stays in step.
    if (game.lead && drawUnitDouble(nextWord) < kEasyPassChance) return std::nullopt;
    if (drawUnitDouble(nextWord) < kEasyRandomChance) {
        const auto index = static_cast<std::size_t>(boundedDraw(legal.size(), nextWord));
        return std::move(legal[index]);
    }
    return cheapest(legal);
}

std::optional<Combo> chooseThoughtful(const BigTwoGame& game, Difficulty difficulty, const std::vector<Combo>& legal) {
    if (legal.empty()) return std::nullopt;
    const auto seat = static_cast<std::size_t>(game.turn);
    const std::vector<Card>& hand = game.hands[seat];
    const std::int64_t before = playsToGoOut(hand);
    const auto counts = game.cardCounts();
    std::int64_t fewestElsewhere = static_cast<std::int64_t>(kHandSize);
    for (std::size_t other = 0; other < counts.size(); ++other) {
        if (other != seat) fewestElsewhere = std::min(fewestElsewhere, counts[other]);
    }

    for (const Combo& candidate : legal) {
        // A play as large as the hand empties it, so the scores no longer matter.
        if (candidate.cards.size() == hand.size()) return candidate;
    }

    std::vector<Scored> scored;
    scored.reserve(legal.size());
    for (const Combo& candidate : legal) scored.push_back({&candidate, playsLeftAfter(candidate, hand)});
    // legal is not empty and this filter admits everything, so the pointer is never null here.
    const Scored& best = *bestOf(scored, [](const Combo&) { return true; });

    if (!game.lead) {
        if (fewestElsewhere >= 2) return *best.combo;
        if (const Scored* longer = bestOf(scored, [](const Combo& c) { return c.kind != Kind::single; })) {
            return *longer->combo;
        }
        // Only singles are left at this point, so their keys compare directly.
        const Combo* highest = &legal.front();
        for (const Combo& candidate : legal) {
            if (candidate.key > highest->key) highest = &candidate;
        }
        return *highest;
    }

    // This comes before the checks that can pass, so an opponent close to going out is met with a
    // play whatever it costs.
    if (fewestElsewhere < 3) return cheapest(legal);
    const bool spendsTwo = holdsRank(*best.combo, kTwoRank) && !holdsRank(*game.lead, kTwoRank) &&
                           !holdsRank(*game.lead, kAceRank);
    if (difficulty == Difficulty::hard) {
        // With 3 4 5 6 7 9 9 before is 2, one straight and one pair. Playing the 5 would leave
        // five ranks without a run, an estimate of 5, so hard would rather pass than make that
        // play.
        if (hand.size() >= kHardCarefulFrom && (spendsTwo || best.after > before)) return std::nullopt;
        return *best.combo;
    }
    if (spendsTwo && hand.size() >= kNormalKeepTwosFrom) return std::nullopt;
    return *best.combo;
}

template <class NextWord>
std::optional<Combo> choose(const BigTwoGame& game, Difficulty difficulty, NextWord&& nextWord) {
    std::vector<Combo> legal = game.legalPlays();
    if (difficulty == Difficulty::easy) return chooseEasy(game, legal, nextWord);
    return chooseThoughtful(game, difficulty, legal);
}

}  // namespace

std::int64_t playsToGoOut(std::span<const Card> hand) {
    if (hand.empty()) return 0;
    std::array<std::int64_t, kAceRank + 1> perRank{};
    for (const Card& card : hand) {
        if (card.rank >= kTwoRank && card.rank <= kAceRank) ++perRank[static_cast<std::size_t>(card.rank)];
    }
    std::int64_t ranks = 0;
    std::int64_t threes = 0;
    std::int64_t pairs = 0;
    std::int64_t run = 0;
    // The loop goes one rank past the ace to close a run that ends there. The ace counts only as
    // high, so A 2 3 4 5 earns no straight discount.
    for (std::size_t rank = kTwoRank; rank <= kAceRank + 1; ++rank) {
        const std::int64_t count = rank <= kAceRank ? perRank[rank] : 0;
        if (count > 0) {
            ++ranks;
            ++run;
            threes += count == 3 ? 1 : 0;
            pairs += count == 2 ? 1 : 0;
        } else {
            // Integer division: a run of 5 to 9 ranks saves 4 plays and a run of 10 saves 8.
            ranks -= 4 * (run / 5);
            run = 0;
        }
    }
    ranks -= std::min(threes, pairs);
    // A card can count towards both a run and a full house: 3 3 3 4 4 5 6 7 gives 5 - 4 - 1 = 0,
    // which is raised to 1.
    return std::max<std::int64_t>(ranks, 1);
}

std::int64_t playsLeftAfter(const Combo& combo, std::span<const Card> hand) {
    std::vector<Card> rest(hand.begin(), hand.end());
    removeCardsOnce(rest, combo.cards);
    return playsToGoOut(rest);
}

bool isCheaper(const Combo& a, const Combo& b) noexcept {
    const bool smallA = isSmallKind(a.kind);
    const bool smallB = isSmallKind(b.kind);
    if (smallA != smallB) return smallA;
    // Keys are built differently for different kinds, so they are compared only within one kind.
    if (a.kind != b.kind) return kindRaw(a.kind) < kindRaw(b.kind);
    return a.key < b.key;
}

const Combo& cheapest(std::span<const Combo> combos) {
    requireOrAbort(!combos.empty());
    const Combo* kept = &combos.front();
    for (const Combo& candidate : combos.subspan(1)) {
        if (isCheaper(candidate, *kept)) kept = &candidate;
    }
    return *kept;
}

std::optional<Combo> choosePlay(const BigTwoGame& game, Difficulty difficulty, const RandomSource& source) {
    return choose(game, difficulty, source);
}

std::optional<Combo> choosePlaySeeded(const BigTwoGame& game, Difficulty difficulty, SeededGenerator& rng) {
    return choose(game, difficulty, rng);
}

}  // namespace zv::bigtwo
