// Whole seeded deals with a computer player in every seat, from the shuffled
// deck to the outcome, at every difficulty: every declaration, trump, bottom
// and play the players choose is one the deal accepts.

#include "games/shengji/ShengjiBot.h"

#include "ShengjiGameTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace zv::shengji::shengji_bot_deals_test {

using Phase = ShengjiGame::Phase;
using ResultKind = ShengjiPlayResult::Kind;
namespace bot = ShengjiBot;

RandomSource seededSource(std::uint64_t seed) {
    auto generator = std::make_shared<SeededGenerator>(seed);
    return [generator] { return generator->next(); };
}

// Search options whose clock is past the time box from its second reading:
// every search makes its six attempts and stops.
bot::SearchOptions sixAttempts() {
    auto readings = std::make_shared<std::atomic<int>>(0);
    bot::SearchOptions options;
    options.now = [readings] {
        const SteadyTime start = SteadyTime{} + std::chrono::hours(1);
        return (*readings)++ == 0 ? start : start + std::chrono::hours(1);
    };
    return options;
}

// A search superseded before it starts: no attempt, candidate 0 is played.
const std::atomic<bool> kSuperseded{true};

// Six attempts over a deal's first plays cost a second or more in a sanitized
// build, so a hard deal searches its bottom (on two threads), the first follow
// of the deal and every play from the last four cards in hand on; its other
// plays go through the same choice with the search superseded at once.
bot::SearchOptions hardPlayOptions(int step, std::size_t handSize) {
    bot::SearchOptions options = sixAttempts();
    if (step != 1 && handSize > 4) options.stop = &kSuperseded;
    return options;
}

bot::SearchOptions hardBuryOptions() {
    bot::SearchOptions options = sixAttempts();
    options.threads = 2;
    return options;
}

struct DealSetup {
    std::uint64_t seed;
    std::array<std::int64_t, 2> levels;
    std::optional<std::int64_t> banker;
    std::int64_t fallback;
};

// The deals of a difficulty: banker or none, low and high levels.
DealSetup setupOf(std::uint64_t seed) {
    const std::array<std::int64_t, 2> levels{2 + static_cast<std::int64_t>((seed * 5) % 13),
                                             2 + static_cast<std::int64_t>((seed * 3 + 4) % 13)};
    const std::optional<std::int64_t> banker =
        seed % 3 == 0 ? std::nullopt : std::optional<std::int64_t>(static_cast<std::int64_t>(seed % 4));
    return {seed, levels, banker, static_cast<std::int64_t>((seed + 1) % 4)};
}

struct Tally {
    int declarations = 0;
    int namedTrump = 0;
    int plays = 0;
    int searches = 0;
};

void playOn(ShengjiGame& game, Difficulty difficulty, const RandomSource& random, Tally& tally);

// One deal played by four computer players, every choice put to the deal.
void playDeal(const DealSetup& setup, Difficulty difficulty, Tally& tally) {
    SCOPED_TRACE("seed " + std::to_string(setup.seed) + ", level " + std::to_string(difficultyRaw(difficulty)));
    ShengjiGame game = testing::newDeal(testing::shuffledDeck(setup.seed), setup.levels, setup.banker, setup.fallback);
    const RandomSource random = seededSource(setup.seed * 7919 + 17);

    const auto offer = [&](std::int64_t seat) {
        const auto declaration = bot::chooseDeclaration(game, seat, difficulty, random);
        if (!declaration) return;
        EXPECT_EQ(declaration->seat, seat);
        EXPECT_TRUE(game.declare(*declaration)) << "refused declaration at card " << game.dealt;
        ++tally.declarations;
    };
    while (game.phase == Phase::dealing) {
        const std::int64_t receiver = (game.dealStart + game.dealt) % kSeats;
        ASSERT_TRUE(game.dealNextCard());
        offer(receiver);
    }
    ASSERT_EQ(game.phase, Phase::declaring);
    for (std::int64_t seat = 0; seat < kSeats; ++seat) offer(seat);
    ASSERT_TRUE(game.finishDeclaring());
    playOn(game, difficulty, random, tally);
}

// From the end of declaring to the outcome.
void playOn(ShengjiGame& game, Difficulty difficulty, const RandomSource& random, Tally& tally) {
    const bool hard = difficulty == Difficulty::hard;
    if (game.phase == Phase::choosingTrump) {
        ASSERT_TRUE(game.bankerSeat);
        ASSERT_TRUE(game.chooseTrump(bot::chooseTrump(game, *game.bankerSeat)));
        ++tally.namedTrump;
    }
    ASSERT_EQ(game.phase, Phase::kitty);
    const std::int64_t banker = *game.bankerSeat;
    bot::SearchReport buryReport;
    const auto buryOptions = hard ? hardBuryOptions() : bot::SearchOptions{};
    const auto bottom = bot::chooseBury(game, banker, difficulty, random, buryOptions, &buryReport);
    ASSERT_TRUE(game.bury(bottom)) << "refused bury of " << bottom.size() << " cards";
    if (hard) {
        EXPECT_TRUE(buryReport.attempts == 0 || buryReport.attempts == 6) << buryReport.attempts;
    }

    for (int step = 0; game.phase == Phase::playing; ++step) {
        ASSERT_LT(step, 100) << "a deal has at most 100 plays";
        bot::SearchReport report;
        const auto handSize = game.hands[static_cast<std::size_t>(game.turn)].size();
        const auto options = hard ? hardPlayOptions(step, handSize) : bot::SearchOptions{};
        const auto cards = bot::choosePlay(game, difficulty, random, options, &report);
        const auto code = game.checkPlay(cards, game.turn);
        const auto result = game.play(cards);
        ASSERT_NE(result.kind, ResultKind::refused)
            << "refused play (code " << static_cast<int>(code) << ") in " << testing::dumped(game);
        ++tally.plays;
        if (report.attempts > 0) {
            ++tally.searches;
            EXPECT_EQ(report.attempts, 6);
        }
        if (options.stop) {
            EXPECT_EQ(report.attempts, 0);
        }
    }
    ASSERT_EQ(game.phase, Phase::finished);
    ASSERT_TRUE(game.outcome);
    for (const auto& hand : game.hands) EXPECT_TRUE(hand.empty());
}

// Deals from `firstSeed` on at one difficulty.
void playDeals(Difficulty difficulty, std::uint64_t firstSeed, std::uint64_t deals) {
    Tally tally;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + deals; ++seed) {
        playDeal(setupOf(seed), difficulty, tally);
        if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GE(tally.plays, static_cast<int>(deals) * 40);
    if (difficulty == Difficulty::hard) {
        EXPECT_GT(tally.searches, 0) << "the hard level searched";
    } else {
        EXPECT_EQ(tally.searches, 0) << "only the hard level searches";
    }
    EXPECT_GT(tally.declarations, 0) << "the players declare";
}

TEST(ShengjiBotDeals, EasyPlayers) { playDeals(Difficulty::easy, 1, 60); }

TEST(ShengjiBotDeals, NormalPlayers) { playDeals(Difficulty::normal, 101, 60); }

// Every deal above has a declaration; these have none, and the banker (or
// the fallback seat) names trump.
TEST(ShengjiBotDeals, BankersNameTrumpWhenNobodyDeclared) {
    for (const Difficulty difficulty : {Difficulty::easy, Difficulty::normal}) {
        Tally tally;
        for (std::uint64_t seed = 301; seed < 313; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", level " + std::to_string(difficultyRaw(difficulty)));
            const std::optional<std::int64_t> banker =
                seed % 2 == 0 ? std::nullopt : std::optional<std::int64_t>(static_cast<std::int64_t>(seed % 4));
            ShengjiGame game = testing::undeclared(seed, banker);
            ASSERT_EQ(game.phase, Phase::choosingTrump);
            playOn(game, difficulty, seededSource(seed), tally);
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(tally.namedTrump, 12);
    }
}

// The searches make six attempts each (the clock says the time box is over):
// the deals check that every choice is accepted, not how strong it is.
TEST(ShengjiBotDeals, HardPlayers) { playDeals(Difficulty::hard, 201, 4); }

}  // namespace zv::shengji::shengji_bot_deals_test
