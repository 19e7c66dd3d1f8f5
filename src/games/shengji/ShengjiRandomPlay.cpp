/*
 * Picks random moves for a deal, from one lead or follow up to a whole deal played to its end.
 * playOutRandomly drives the game through its phases in order and asks randomPlay for cards once
 * play begins; that one chooses between randomLead and randomFollow by whether the trick already
 * has plays. A follow is built to fit the rules and then tested with isLegalFollow before it is
 * returned. All randomness comes from the one generator passed along by reference, so the number
 * and order of draws determine every later choice.
 */
#include "games/shengji/ShengjiRandomPlay.h"

#include <algorithm>

namespace zv::shengji {

namespace {

// Tries at building a legal follow before giving up.
constexpr int kFollowAttempts = 8;

// The list must not be empty. The result refers into the list, so the list has to outlive its use.
template <class T>
const T& pick(const std::vector<T>& list, SeededGenerator& rng) {
    return list[static_cast<std::size_t>(rng.nextBelow(list.size()))];
}

bool chance(SeededGenerator& rng, std::uint64_t inN) { return rng.nextBelow(inN) == 0; }

// `count` cards of `from` in random order.
std::vector<Card> randomCards(std::vector<Card> from, std::size_t count, SeededGenerator& rng) {
    // `from` is a copy, so shuffling and cutting it leaves the caller's cards alone. With fewer
    // than `count` cards, all of them come back.
    shuffleSeeded(from, rng);
    from.resize(std::min(count, from.size()));
    return from;
}

// The cards of `hand` of class `cls`, and the rest.
void splitByClass(const SJRules& rules, const std::vector<Card>& hand, const SJClass& cls, std::vector<Card>& in,
                  std::vector<Card>& out) {
    // Appends without clearing, so callers pass empty vectors; the order of the hand is kept in
    // both.
    for (const Card& card : hand) (rules.cardClass(card) == cls ? in : out).push_back(card);
}

// One card of each pair of a pair or tractor component, lowest first.
std::vector<Card> pairCardsOf(const SJRules::Comp& comp) {
    std::vector<Card> out;
    // Steps by two because the two copies of a pair lie next to each other in the component.
    for (std::size_t i = 0; i < comp.cards.size(); i += 2) out.push_back(comp.cards[i]);
    return out;
}

// A follow of at least as many cards of the led class as the lead, built the
// way the follow rules read: the lead's tractors from the hand's longest runs
// (taken from one end, so that the rest of a run stays a run), then pairs up
// to the lead's pair count, then random cards of the class.
std::vector<Card> buildSuitedFollow(const SJRules& rules, std::span<const Card> lead, const std::vector<Card>& suited,
                                    SeededGenerator& rng) {
    const std::size_t count = lead.size();
    std::vector<std::int64_t> leadTractors;
    for (const auto& comp : rules.decompose(lead)) {
        if (comp.kind == SJRules::Comp::Kind::tractor) leadTractors.push_back(comp.pairs);
    }
    // Sorting through reverse iterators puts the longest tractor first, so it gets first claim on
    // the longest runs.
    std::sort(leadTractors.rbegin(), leadTractors.rend());

    std::vector<std::vector<Card>> runs;  // the hand's pair runs, lowest pair first
    std::vector<Card> pairCards;          // every pair of the hand, one card each
    for (const auto& comp : rules.decompose(suited)) {
        if (comp.kind == SJRules::Comp::Kind::single) continue;
        runs.push_back(pairCardsOf(comp));
        pairCards.insert(pairCards.end(), runs.back().begin(), runs.back().end());
    }

    std::vector<Card> chosenPairs;
    // Keeps pairCards free of pairs already chosen, so the later fill cannot take one twice.
    const auto takePair = [&chosenPairs, &pairCards](const Card& card) {
        chosenPairs.push_back(card);
        pairCards.erase(std::find(pairCards.begin(), pairCards.end(), card));
    };
    // For a lead tractor of 3 pairs and a run of 5, one pass takes 3 and leaves a run of 2. With
    // runs of 2 and 2, the first pass takes 2, and the remaining 1 is left to the pair fill below.
    for (std::int64_t remaining : leadTractors) {
        while (remaining >= 2 && !runs.empty()) {
            // Sorted again on every pass, since the run just used has become shorter.
            std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
            std::vector<Card>& run = runs.front();
            const auto t = std::min<std::size_t>(static_cast<std::size_t>(remaining), run.size());
            const bool fromTop = chance(rng, 2);
            for (std::size_t i = 0; i < t; ++i) {
                // takePair gets a reference into the run, so the card may be removed from the run
                // only afterwards.
                takePair(fromTop ? run.back() : run.front());
                if (fromTop) {
                    run.pop_back();
                } else {
                    run.erase(run.begin());
                }
            }
            // A single leftover pair is no longer a run, but it stays in pairCards and can still
            // be picked as a plain pair.
            if (run.size() <= 1) runs.erase(runs.begin());
            remaining -= static_cast<std::int64_t>(t);
        }
    }
    // Pairs are owed only as far as the hand has them: a lead with 3 pairs against 2 in hand needs
    // 2.
    const auto need = static_cast<std::size_t>(
        std::min(rules.pairCount(lead), rules.pairCount(suited)));
    shuffleSeeded(pairCards, rng);
    while (chosenPairs.size() < need && !pairCards.empty()) takePair(pairCards.back());

    std::vector<Card> play;
    for (const Card& card : chosenPairs) {
        play.push_back(card);
        play.push_back(card);
    }
    std::vector<Card> rest = suited;
    // Both copies of each chosen pair leave the rest, so the filler cannot use a card the hand no
    // longer has.
    removeCardsOnce(rest, play);
    // The inner min keeps the unsigned subtraction from wrapping if the pairs already reach the
    // count.
    const std::vector<Card> filler = randomCards(std::move(rest), count - std::min(count, play.size()), rng);
    play.insert(play.end(), filler.begin(), filler.end());
    return play;
}

}  // namespace

std::optional<std::vector<Card>> randomLead(const SJRules& rules, const std::vector<Card>& hand,
                                            SeededGenerator& rng) {
    if (hand.empty()) return std::nullopt;
    // The anchor card fixes the class of the lead, so a class is chosen in proportion to its cards
    // in hand.
    const Card anchor = pick(hand, rng);
    std::vector<Card> suited;
    std::vector<Card> others;
    splitByClass(rules, hand, rules.cardClass(anchor), suited, others);
    const std::vector<SJRules::Comp> comps = rules.decompose(suited);
    std::vector<SJRules::Comp> paired;
    std::copy_if(comps.begin(), comps.end(), std::back_inserter(paired),
                 [](const auto& comp) { return comp.kind != SJRules::Comp::Kind::single; });

    const auto roll = rng.nextBelow(10);
    if (roll < 2 && comps.size() >= 2) {
        // A throw: a random selection of two or more components of the class.
        std::vector<SJRules::Comp> shuffled = comps;
        shuffleSeeded(shuffled, rng);
        // Two components give 2, three give 2 or 3, four or more give 2 to 4, so `take` never
        // exceeds the list.
        const auto take = 2 + static_cast<std::size_t>(rng.nextBelow(std::min<std::size_t>(shuffled.size() - 1, 3)));
        std::vector<Card> lead;
        for (std::size_t i = 0; i < take; ++i) lead.insert(lead.end(), shuffled[i].cards.begin(), shuffled[i].cards.end());
        return lead;
    }
    // Rolls 0 and 1 also land here when the class has just one component; without pairs the anchor
    // is led alone.
    if (roll < 6 && !paired.empty()) return pick(paired, rng).cards;
    return std::vector<Card>{anchor};
}

std::optional<std::vector<Card>> randomFollow(const SJRules& rules, std::span<const Card> lead,
                                              const std::vector<Card>& hand, SeededGenerator& rng) {
    const auto leadClass = rules.classOf(lead);
    // A lead without a single class, or a hand shorter than the lead, has no follow to build.
    if (!leadClass || hand.size() < lead.size()) return std::nullopt;
    std::vector<Card> suited;
    std::vector<Card> others;
    splitByClass(rules, hand, *leadClass, suited, others);
    const std::size_t count = lead.size();
    for (int attempt = 0; attempt < kFollowAttempts; ++attempt) {
        std::vector<Card> play;
        // With no more cards of the led class than the lead needs, all of them go in and other
        // classes fill up: 3 suited against a lead of 4 takes 1 other card.
        if (suited.size() <= count) {
            play = suited;
            const std::vector<Card> filler = randomCards(others, count - suited.size(), rng);
            play.insert(play.end(), filler.begin(), filler.end());
        } else {
            play = buildSuitedFollow(rules, lead, suited, rng);
        }
        shuffleSeeded(play, rng);
        if (rules.isLegalFollow(lead, hand, play)) return play;
    }
    return std::nullopt;
}

std::optional<std::vector<Card>> randomPlay(const ShengjiGame& game, SeededGenerator& rng) {
    if (game.phase != ShengjiGame::Phase::playing || game.turn < 0 || game.turn >= kSeats) return std::nullopt;
    const auto& hand = game.hands[static_cast<std::size_t>(game.turn)];
    if (game.plays.empty()) return randomLead(game.rules(), hand, rng);
    return randomFollow(game.rules(), game.plays.front().cards, hand, rng);
}

// Continues from whatever phase the game is in. False means a step was refused or no play was
// found; the game then stays where it stopped, with the earlier steps applied.
bool playOutRandomly(ShengjiGame& game, SeededGenerator& rng, const std::function<void(const ShengjiGame&)>& onStep) {
    const auto stepped = [&] {
        if (onStep) onStep(game);
    };
    // Declaring: now and then a seat makes one of its legal declarations.
    const auto mayDeclare = [&](std::int64_t seat) {
        if (!chance(rng, 6)) return;
        const auto legal = game.legalDeclarations(seat);
        if (legal.empty()) return;
        if (game.declare(pick(legal, rng))) stepped();
    };
    while (game.phase == ShengjiGame::Phase::dealing) {
        // Worked out before dealing, because dealNextCard advances `dealt`. With dealStart 2 and
        // dealt 5 the card goes to seat 3.
        const std::int64_t receiver = (game.dealStart + game.dealt) % kSeats;
        if (!game.dealNextCard()) return false;
        stepped();
        mayDeclare(receiver);
    }
    if (game.phase == ShengjiGame::Phase::declaring) {
        // Every seat gets one more chance once all the cards are out.
        for (std::int64_t seat = 0; seat < kSeats; ++seat) mayDeclare(seat);
        if (!game.finishDeclaring()) return false;
        stepped();
    }
    if (game.phase == ShengjiGame::Phase::choosingTrump) {
        const auto roll = rng.nextBelow(5);
        // Rolls 0 to 3 name a suit and 4 names no trump, each one time in five.
        const std::optional<Suit> suit = roll < 4 ? std::optional<Suit>(kAllSuits[roll]) : std::nullopt;
        if (!game.chooseTrump(suit)) return false;
        stepped();
    }
    if (game.phase == ShengjiGame::Phase::kitty) {
        if (!game.bankerSeat || *game.bankerSeat < 0 || *game.bankerSeat >= kSeats) return false;
        const auto& hand = game.hands[static_cast<std::size_t>(*game.bankerSeat)];
        // randomCards works on its own copy of the hand, so bury can change the hand while reading
        // the chosen cards.
        if (!game.bury(randomCards(hand, kKittySize, rng))) return false;
        stepped();
    }
    while (game.phase == ShengjiGame::Phase::playing) {
        const auto cards = randomPlay(game, rng);
        if (!cards) return false;
        // A failed throw is not a refusal: its forced component has been played, so the deal moves
        // on.
        if (game.play(*cards).kind == ShengjiPlayResult::Kind::refused) return false;
        stepped();
    }
    return game.phase == ShengjiGame::Phase::finished;
}

}  // namespace zv::shengji
