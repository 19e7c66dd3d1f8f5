// Many seeded deals played from the shuffle to the outcome with random legal
// declarations, burials and plays, checking after every step what every deal
// keeps: the 108 cards, the 200 points, the shape the validator asks of a
// whole deal, and at the end the level table.

#include "games/shengji/ShengjiGame.h"

#include "ShengjiGameTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace zv::shengji {
namespace {

using Phase = ShengjiGame::Phase;
using Completeness = ShengjiGame::Completeness;

// The thresholds at the end of the seeded test are fractions of this number, so they move with it.
constexpr std::uint64_t kDeals = 300;

// Every card of the deal, wherever it is now.
std::vector<Card> everyCard(const ShengjiGame& game) {
    // The stock keeps its dealt cards, and `dealt` marks how many have gone to the hands. Only the
    // cards after that mark are still in it.
    std::vector<Card> all(game.stock.begin() + game.dealt, game.stock.end());
    // Once the banker has taken the kitty, its cards are counted in the banker's hand, the bottom
    // or the played cards. Adding the kitty list as well would count those 8 twice.
    const bool kittyTaken = game.phase == Phase::kitty || game.phase == Phase::playing || game.phase == Phase::finished;
    if (!kittyTaken) all.insert(all.end(), game.kitty.begin(), game.kitty.end());
    for (const auto& hand : game.hands) all.insert(all.end(), hand.begin(), hand.end());
    all.insert(all.end(), game.bottom.begin(), game.bottom.end());
    all.insert(all.end(), game.playedCards.begin(), game.playedCards.end());
    return all;
}

// The outcome the level table gives, written out row by row.
struct Expected {
    // True when the banker's team keeps the bank, which takes fewer than 80 attacker points.
    bool held;
    std::int64_t gained;
};

// The first matching row decides, so each limit belongs to the row after it: 39 gives the banker's
// team 2 levels and 40 gives it 1. It is written apart from the game's own table, so that a
// mistake in one does not hide in the other.
Expected levelRow(std::int64_t points) {
    if (points == 0) return {true, 3};
    if (points < 40) return {true, 2};
    if (points < 80) return {true, 1};
    if (points < 120) return {false, 0};
    if (points < 160) return {false, 1};
    if (points < 200) return {false, 2};
    return {false, 3};
}

// Counts how often the random deals reached a case, so that a run which misses the interesting
// ones does not pass quietly.
struct Tally {
    std::uint64_t plays = 0;
    std::uint64_t failedThrows = 0;
    std::uint64_t throwsStood = 0;
    std::uint64_t bonuses = 0;
    std::uint64_t held = 0;
    std::uint64_t declared = 0;
    std::uint64_t noTrump = 0;
};

// A failed ASSERT leaves this function only, so the caller has to ask HasFatalFailure before it
// goes on to another step or deal.
void checkStep(const ShengjiGame& game, const std::vector<Card>& deck, std::uint64_t step) {
    ASSERT_EQ(testing::countsById(everyCard(game)), testing::countsById(deck)) << "the 108 cards";
    const auto error = game.validationError(Completeness::whole);
    ASSERT_FALSE(error) << *error;
    // The largest hand is the banker's with the kitty taken up: 25 + 8 = 33.
    for (std::size_t seat = 0; seat < 4; ++seat) ASSERT_LE(game.hands[seat].size(), 33u);
    // The fourth play ends the trick and clears the table within the same call, so between steps
    // at most three plays lie there.
    ASSERT_LE(game.plays.size(), 3u);

    if (game.phase == Phase::playing || game.phase == Phase::finished) {
        const std::int64_t bankerTeam = *game.bankerSeat % 2;
        // Before the bonus, the buried points count for the banker's side, whoever wins the last
        // trick.
        std::int64_t bankerSide = cardPoints(game.bottom);
        std::int64_t attackers = 0;
        for (const auto& trick : game.tricks) (trick.winner % 2 == bankerTeam ? bankerSide : attackers) += trick.points;
        // attackerPoints includes the bonus once the deal is over. The bonus multiplies points
        // that are already in the bottom, so it is taken out before the deck's 200 are added up.
        ASSERT_EQ(game.attackerPoints - game.bonusPoints, attackers);
        std::int64_t outstanding = 0;
        for (const auto& hand : game.hands) outstanding += cardPoints(hand);
        for (const auto& play : game.plays) outstanding += cardPoints(play.cards);
        // Points are either taken in tricks, buried, in the hands or on the table, and these must
        // sum to the deck's total after every step.
        ASSERT_EQ(attackers + bankerSide + outstanding, kDeckPoints) << "before the bonus";
    }
    // Now and then the whole deal and every copy go through their JSON form.
    if (step % 101 == 0) {
        // This covers step 0 and then each 101st step. Going through the dumped text, and not the
        // JSON value alone, also tests that the written form parses.
        const nlohmann::json written = game;
        const auto back = ShengjiGame::fromJson(nlohmann::json::parse(written.dump()), Completeness::whole);
        ASSERT_TRUE(back);
        ASSERT_EQ(nlohmann::json(*back), written);
        for (std::int64_t viewer = 0; viewer < 4; ++viewer) {
            // The flag is true only for viewer 3 on an even step, so both forms of a copy are read
            // back: step 0 sets it and step 101 does not.
            const ShengjiGame copy = game.redacted(viewer, viewer == 3 && step % 2 == 0);
            ASSERT_TRUE(ShengjiGame::fromJson(nlohmann::json(copy), Completeness::viewerCopy));
        }
    }
}

// Works the result out again from the tricks, the bottom and the starting levels, and compares it
// with what the game stored.
void checkOutcome(const ShengjiGame& game, Tally& tally) {
    ASSERT_EQ(game.phase, Phase::finished);
    ASSERT_TRUE(game.outcome);
    const auto& outcome = *game.outcome;
    for (const auto& hand : game.hands) ASSERT_TRUE(hand.empty());
    ASSERT_TRUE(game.plays.empty());
    // 108 cards less the 8 in the bottom have all been played.
    ASSERT_EQ(game.playedCards.size(), 100u);

    for (const auto& trick : game.tricks) {
        std::int64_t points = 0;
        for (const auto& play : trick.plays) points += cardPoints(play.cards);
        ASSERT_EQ(trick.points, points);
        ASSERT_EQ(trick.winner, game.rules().trickWinner(trick.plays));
    }
    const std::int64_t banker = *game.bankerSeat;
    const std::int64_t bankerTeam = banker % 2;
    const auto& last = game.tricks.back();
    const bool attackersTookLast = last.winner % 2 != bankerTeam;
    if (attackersTookLast) {
        // The multiplier comes from the winning play alone, split by the rules. If its largest
        // component is a tractor of 4 cards, a bottom of 15 points gives 15 x 2 x 4 = 120.
        std::size_t largest = 0;
        for (const auto& play : last.plays) {
            if (play.seat != last.winner) continue;
            for (const auto& comp : game.rules().decompose(play.cards)) largest = std::max(largest, comp.cards.size());
            break;
        }
        ASSERT_EQ(game.bonusPoints, cardPoints(game.bottom) * 2 * static_cast<std::int64_t>(largest));
    } else {
        ASSERT_EQ(game.bonusPoints, 0);
    }
    if (game.bonusPoints > 0) ++tally.bonuses;

    const Expected row = levelRow(game.attackerPoints);
    // This is the team whose level the row moves. Between 80 and 119 it is the attackers, with a
    // gain of 0.
    const std::int64_t mover = row.held ? bankerTeam : 1 - bankerTeam;
    ASSERT_EQ(outcome.attackerPoints, game.attackerPoints);
    ASSERT_EQ(outcome.bonusPoints, game.bonusPoints);
    ASSERT_EQ(outcome.bankerHeld, row.held);
    ASSERT_EQ(outcome.levelsGained, row.gained);
    ASSERT_EQ(outcome.winningTeam, mover);
    // The partner sits two seats on and the next seat one on, modulo 4: from seat 3 the bank goes
    // to 1 if held and to 0 if lost.
    ASSERT_EQ(outcome.nextBanker, (banker + (row.held ? 2 : 1)) % 4);
    std::array<std::int64_t, 2> levels = game.teamLevel;
    std::optional<std::int64_t> matchWinner;
    // game.teamLevel still has the levels from before the deal, so this asks whether the team was
    // at the Ace already. Reaching the Ace in this deal does not win the match.
    if (row.held && levels[static_cast<std::size_t>(mover)] == 14) {
        matchWinner = mover;
    } else {
        levels[static_cast<std::size_t>(mover)] = std::min<std::int64_t>(levels[static_cast<std::size_t>(mover)] + row.gained, 14);
    }
    ASSERT_EQ(outcome.teamLevel, levels);
    ASSERT_EQ(outcome.matchWinner, matchWinner);
    if (row.held) ++tally.held;
}

TEST(ShengjiProperty, SeededRandomDealsKeepCardsPointsAndTheLevelTable) {
    Tally tally;
    for (std::uint64_t seed = 1; seed <= kDeals; ++seed) {
        SCOPED_TRACE(seed);
        // The levels and the banker come from a generator of their own, so drawing more or fewer
        // of them does not shift the random play that follows.
        SeededGenerator setup(seed * 7919);
        const std::vector<Card> deck = testing::shuffledDeck(seed);
        // Levels from 2 to the Ace, equal when the match starts without a banker.
        const std::int64_t level0 = 2 + static_cast<std::int64_t>(setup.nextBelow(13));
        const std::int64_t level1 = 2 + static_cast<std::int64_t>(setup.nextBelow(13));
        const bool firstDeal = setup.nextBelow(4) == 0;
        const std::optional<std::int64_t> banker =
            firstDeal ? std::nullopt : std::optional<std::int64_t>(static_cast<std::int64_t>(setup.nextBelow(4)));
        const std::int64_t fallback = static_cast<std::int64_t>(setup.nextBelow(4));
        // Without a banker nobody's level could set the trump rank if the two differed, so a first
        // deal gives both teams level0.
        ShengjiGame game = testing::newDeal(deck, firstDeal ? std::array<std::int64_t, 2>{level0, level0}
                                                            : std::array<std::int64_t, 2>{level0, level1},
                                            banker, fallback);
        std::uint64_t step = 0;
        // The position before the first card is checked here, as the callback runs only after a
        // step.
        checkStep(game, deck, step);
        SeededGenerator rng(seed);
        const bool finished = playOutRandomly(game, rng, [&](const ShengjiGame& now) {
            ++step;
            checkStep(now, deck, step);
        });
        // Without this, the loop would go on into further deals after a failed check and bury the
        // first failure under later ones.
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(finished);
        checkOutcome(game, tally);
        if (::testing::Test::HasFatalFailure()) return;
        if (game.declaration) ++tally.declared;
        if (!game.trump) ++tally.noTrump;
        for (const auto& trick : game.tricks) {
            tally.plays += 4;
            const auto& lead = trick.plays[0].cards;
            // A failed throw is recorded as the one component it was forced to play, so a recorded
            // lead of several components is a throw that stood.
            if (game.rules().decompose(lead).size() > 1) ++tally.throwsStood;
        }
    }
    // The random player reaches the cases the checks are about.
    EXPECT_GT(tally.bonuses, kDeals / 20);
    EXPECT_GT(tally.held, kDeals / 10);
    EXPECT_LT(tally.held, kDeals - kDeals / 10);
    EXPECT_GT(tally.throwsStood, kDeals / 10);
    EXPECT_GT(tally.declared, kDeals / 2);
    EXPECT_GT(tally.noTrump, 0u);
}

// At every lead of these deals the seat tries to throw all its cards of one
// class: what stands is played whole, a failed throw plays the weakest
// beatable component, and the tried cards are reported.
TEST(ShengjiProperty, ThrowsStandOrPlayTheirWeakestBeatableComponent) {
    std::uint64_t failed = 0;
    std::uint64_t stood = 0;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        ShengjiGame game = testing::newDeal(testing::shuffledDeck(seed + 1000), {5, 5}, 0, 0);
        testing::dealAll(game);
        game.finishDeclaring();
        // Nobody declares in these deals, so banker 0 names the trump, and the seed takes it
        // through the four suits in turn.
        game.chooseTrump(kAllSuits[seed % 4]);
        ASSERT_TRUE(game.bury(std::vector<Card>(game.hands[0].begin(), game.hands[0].begin() + 8)));
        SeededGenerator rng(seed);
        while (game.phase == Phase::playing) {
            const auto& hand = game.hands[static_cast<std::size_t>(game.turn)];
            const SJRules rules = game.rules();
            if (game.plays.empty()) {
                std::vector<Card> cls;
                // The class of the last card in the hand is tried, and its cards are gathered in
                // hand order. The exact comparisons with `tried` and with the recorded play below
                // rely on that order.
                for (const Card& c : hand)
                    if (rules.cardClass(c) == rules.cardClass(hand.back())) cls.push_back(c);
                const auto comps = rules.decompose(cls);
                if (comps.size() > 1) {
                    const auto beatable = game.checkThrow(cls, game.turn);
                    // The throw is tried on a copy. The real deal stays untouched and goes on with
                    // a random play, whatever the throw did.
                    ShengjiGame next = game;
                    const ShengjiPlayResult result = next.play(cls);
                    if (beatable.empty()) {
                        ++stood;
                        ASSERT_EQ(result, ShengjiPlayResult::accept());
                        ASSERT_EQ(next.plays.back().cards, cls);
                    } else {
                        ++failed;
                        ASSERT_EQ(result.kind, ShengjiPlayResult::Kind::throwFailed);
                        ASSERT_EQ(result.tried, cls);
                        // The forced cards must be one of the components that checkThrow reported,
                        // card for card.
                        const auto forced = std::find_if(beatable.begin(), beatable.end(),
                                                         [&](const auto& comp) { return comp.cards == result.forced; });
                        ASSERT_NE(forced, beatable.end());
                        // No beatable component may have a lower top than the forced one, and none
                        // with an equal top may have fewer cards.
                        for (const auto& comp : beatable) {
                            ASSERT_GE(comp.top, forced->top);
                            if (comp.top == forced->top) {
                                ASSERT_GE(comp.cards.size(), forced->cards.size());
                            }
                        }
                        ASSERT_EQ(next.plays.back().cards, result.forced);
                        // `hand` still refers to the original deal, so its size is the count
                        // before the throw. Only the forced cards may have left the copy.
                        ASSERT_EQ(next.hands[static_cast<std::size_t>(game.turn)].size(), hand.size() - forced->cards.size());
                    }
                }
            }
            const auto cards = randomPlay(game, rng);
            ASSERT_TRUE(cards);
            // A random lead may itself be a throw that fails, which still plays cards and moves
            // the deal on. A refusal would leave this loop on the same position.
            ASSERT_NE(game.play(*cards).kind, ShengjiPlayResult::Kind::refused);
        }
        ASSERT_EQ(game.phase, Phase::finished);
    }
    // Both branches above must have run often enough for their assertions to mean something.
    EXPECT_GT(failed, 100u);
    EXPECT_GT(stood, 10u);
}

}  // namespace
}  // namespace zv::shengji
