/*
 * Decides the bid or play of the seat to act, from a game it only reads. The entry points hand
 * either a random source or a seeded generator to the same templates, so both follow one path. A
 * play starts from the legal candidates; one that empties the hand ends the search before any
 * draw, and the rest go to the easy chooser or to the one normal and hard share. The number and
 * order of draws are part of the result: adding or moving one changes what a given seed produces.
 */
#include "games/doudizhu/DouDizhuChoice.h"

#include "games/doudizhu/DouDizhuBot.h"

#include <algorithm>
#include <limits>

namespace zv::doudizhu {

namespace {

// Bounds the leads that pickBest has to compare. The cut falls on generation order after the kind
// filters, so it is the later runs and fours that go.
constexpr std::size_t kLeadPoolLimit = 60;

bool isSeat(std::int64_t seat) noexcept { return seat >= 0 && seat < kSeats; }

std::int64_t cardsHeld(const DouDizhuGame& game, std::int64_t seat) {
    return static_cast<std::int64_t>(game.hands[static_cast<std::size_t>(seat)].size());
}

// The candidates outside the bomb class, or all of them when none is.
std::vector<Combo> nonBombsOrAll(const std::vector<Combo>& candidates) {
    std::vector<Combo> pool;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(pool),
                 [](const Combo& c) { return !isBomb(c.kind); });
    return pool.empty() ? candidates : pool;
}

// Needs at least one combination, since the first is read unchecked. On a tie the earlier one
// stays.
const Combo& cheapestOf(std::span<const Combo> combos) {
    const Combo* kept = &combos.front();
    for (const Combo& c : combos.subspan(1))
        if (isCheaper(c, *kept)) kept = &c;
    return *kept;
}

// Drops the combinations of `kind` unless that would leave nothing; false
// when it would.
bool dropKind(std::vector<Combo>& pool, Kind kind) {
    std::vector<Combo> kept;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(kept), [kind](const Combo& c) { return c.kind != kind; });
    if (kept.empty()) return false;
    pool = std::move(kept);
    return true;
}

// Expects candidates to be non-empty; a lead must be a play, so that branch never returns a pass.
template <class NextWord>
std::optional<Combo> chooseEasy(const DouDizhuGame& game, const std::vector<Combo>& candidates, NextWord& nextWord) {
    if (!game.lead) {
        const std::vector<Combo> pool = nonBombsOrAll(candidates);
        return pool[static_cast<std::size_t>(boundedDraw(pool.size(), nextWord))];
    }
    // This draw is made before the candidates are looked at, so with only bombs to follow the
    // chance of bombing is 0.7 × 0.4 = 0.28.
    if (drawUnitDouble(nextWord) < 0.3) return std::nullopt;
    std::vector<Combo> nonBombs;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(nonBombs),
                 [](const Combo& c) { return !isBomb(c.kind); });
    if (!nonBombs.empty()) return cheapestOf(nonBombs);
    if (drawUnitDouble(nextWord) < 0.4) return cheapestOf(candidates);
    return std::nullopt;
}

// Relies on choose for a valid turn, a non-empty candidate list and a hand that no single play
// empties.
template <class NextWord>
std::optional<Combo> chooseThoughtful(const DouDizhuGame& game, Difficulty difficulty,
                                      const std::vector<Combo>& candidates, NextWord& nextWord) {
    const std::int64_t seat = game.turn;
    const auto& hand = game.hands[static_cast<std::size_t>(seat)];
    const auto handSize = static_cast<std::int64_t>(hand.size());
    // The landlord's seat, or -1 while there is none.
    const std::int64_t landlord = game.landlord && isSeat(*game.landlord) ? *game.landlord : -1;
    const bool hasLandlord = landlord >= 0;
    const bool isLandlord = landlord == seat;

    // Without a landlord nobody counts as an opponent, the maximum stays, and none of the
    // nearly-out rules below apply.
    std::int64_t fewestOpponent = std::numeric_limits<std::int64_t>::max();
    for (std::int64_t other = 0; other < kSeats; ++other) {
        const bool opponent = other != seat && (isLandlord || other == landlord);
        if (opponent) fewestOpponent = std::min(fewestOpponent, cardsHeld(game, other));
    }
    const std::int64_t myPlays = minimumPlays(hand);

    if (!game.lead) {
        std::vector<Combo> pool = nonBombsOrAll(candidates);
        // An opponent with two cards could go out on a pair. If pairs are all there is, dropKind
        // leaves the pool as it was.
        if (fewestOpponent == 2) dropKind(pool, Kind::pair);
        // An opponent with one card can only answer a single, so singles go first; when nothing
        // else is left, the highest is hardest to beat.
        if (fewestOpponent == 1 && !dropKind(pool, Kind::single)) {
            return *std::max_element(pool.begin(), pool.end(),
                                     [](const Combo& a, const Combo& b) { return a.key < b.key; });
        }
        if (pool.size() > kLeadPoolLimit) pool.resize(kLeadPoolLimit);
        return pickBest(pool, hand)->first;
    }

    const std::optional<std::int64_t> leader =
        game.leadPlayer && isSeat(*game.leadPlayer) ? game.leadPlayer : std::nullopt;
    // The lead belongs to the other peasant, so this one passes.
    if (!isLandlord && hasLandlord && leader && *leader != seat && *leader != landlord) return std::nullopt;
    // An unknown leader counts as holding 0 cards, which rules out holding back and releases a
    // bomb below.
    const std::int64_t leaderCards = leader ? cardsHeld(game, *leader) : 0;

    std::vector<Combo> nonBombs;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(nonBombs),
                 [](const Combo& c) { return !isBomb(c.kind); });
    if (const auto best = pickBest(nonBombs, hand)) {
        const Combo& play = best->first;
        // A run's key is at most 14, so runs are never held back. A single 2 (key 15) on a 9 is,
        // with 12 cards in hand and 8 at the leader.
        const bool holdBack = play.key >= kTwoValue && game.lead->key <= 10 && handSize >= 7 && leaderCards >= 5;
        if (difficulty == Difficulty::normal) {
            if (holdBack && drawUnitDouble(nextWord) < 0.7) return std::nullopt;
            return play;
        }
        if (holdBack) return std::nullopt;
        // The hand would need more plays after this one than it needs now, say 5 instead of 4, so
        // the play breaks it up.
        if (myPlays < best->second && leaderCards >= 5 && handSize >= 9) return std::nullopt;
        // When the next seat is not the landlord it is the partner, who still gets a chance to
        // answer.
        const std::int64_t after = (seat + 1) % kSeats;
        if (!isLandlord && hasLandlord && after != landlord && leaderCards >= 5 && play.key >= 13) {
            if (cardsHeld(game, after) >= handSize) return play;
            return std::nullopt;
        }
        return play;
    }

    // No non-bomb was found, so each candidate here is a bomb or the rocket.
    std::vector<Combo> bombs = candidates;
    std::stable_sort(bombs.begin(), bombs.end(), [](const Combo& a, const Combo& b) { return isCheaper(a, b); });
    const Combo& bomb = bombs.front();
    if (leaderCards < 5 || playsAfter(bomb.cards, hand) < 3 || fewestOpponent < 4) return bomb;
    if (difficulty == Difficulty::normal && drawUnitDouble(nextWord) < 0.2) return bomb;
    return std::nullopt;
}

template <class NextWord>
std::optional<Combo> choose(const DouDizhuGame& game, Difficulty difficulty, NextWord& nextWord) {
    if (game.phase != Phase::playing || !isSeat(game.turn)) return std::nullopt;
    const auto& hand = game.hands[static_cast<std::size_t>(game.turn)];
    const std::vector<Combo> candidates = legalPlays(hand, game.lead);
    if (candidates.empty()) return std::nullopt;
    // Candidates come from the hand, so equal size means the whole hand.
    for (const Combo& c : candidates)
        if (c.cards.size() == hand.size()) return c;
    if (difficulty == Difficulty::easy) return chooseEasy(game, candidates, nextWord);
    return chooseThoughtful(game, difficulty, candidates, nextWord);
}

template <class NextWord>
std::int64_t chooseBid(const DouDizhuGame& game, Difficulty difficulty, NextWord& nextWord) {
    // Hard makes no draw. A strength of 6.5 bids 1 there, while at normal a noise of +0.6 makes it
    // 7.1 and bids 2.
    if (!isSeat(game.turn)) return 0;
    double strength = handStrength(game.hands[static_cast<std::size_t>(game.turn)]);
    if (difficulty == Difficulty::easy) strength += drawDoubleInClosedRange(-3.0, 3.0, nextWord);
    if (difficulty == Difficulty::normal) strength += drawDoubleInClosedRange(-1.0, 1.0, nextWord);
    std::int64_t bid = 0;
    if (strength >= 10) bid = 3;
    else if (strength >= 7) bid = 2;
    else if (strength >= 4.5) bid = 1;
    const auto allowed = game.allowedBids();
    return std::find(allowed.begin(), allowed.end(), bid) != allowed.end() ? bid : 0;
}

}  // namespace

// Must stay a strict ordering, because the bombs are sorted with it. At equal keys more cards are
// cheaper: three 5s with one go before three 5s alone.
bool isCheaper(const Combo& a, const Combo& b) noexcept {
    if (isBomb(a.kind) != isBomb(b.kind)) return !isBomb(a.kind);
    if (a.key != b.key) return a.key < b.key;
    return a.cards.size() > b.cards.size();
}

std::int64_t botBid(const DouDizhuGame& game, Difficulty difficulty, const RandomSource& source) {
    return chooseBid(game, difficulty, source);
}

std::int64_t botBidSeeded(const DouDizhuGame& game, Difficulty difficulty, SeededGenerator& rng) {
    return chooseBid(game, difficulty, rng);
}

std::optional<Combo> suggestPlay(const DouDizhuGame& game, Difficulty difficulty, const RandomSource& source) {
    return choose(game, difficulty, source);
}

std::optional<Combo> suggestPlaySeeded(const DouDizhuGame& game, Difficulty difficulty, SeededGenerator& rng) {
    return choose(game, difficulty, rng);
}

}  // namespace zv::doudizhu
