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

// One deal played by four computer players, every choice put to the deal.
void playDeal(const DealSetup& setup, Difficulty difficulty, Tally& tally) {
    SCOPED_TRACE("seed " + std::to_string(setup.seed) + ", level " + std::to_string(difficultyRaw(difficulty)));
    ShengjiGame game = testing::newDeal(testing::shuffledDeck(setup.seed), setup.levels, setup.banker, setup.fallback);
    const RandomSource random = seededSource(setup.seed * 7919 + 17);
    const bool hard = difficulty == Difficulty::hard;
    const auto options = [hard] { return hard ? sixAttempts() : bot::SearchOptions{}; };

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
    if (game.phase == Phase::choosingTrump) {
        ASSERT_TRUE(game.bankerSeat);
        ASSERT_TRUE(game.chooseTrump(bot::chooseTrump(game, *game.bankerSeat)));
        ++tally.namedTrump;
    }
    ASSERT_EQ(game.phase, Phase::kitty);
    const std::int64_t banker = *game.bankerSeat;
    bot::SearchReport buryReport;
    const auto bottom = bot::chooseBury(game, banker, difficulty, random, options(), &buryReport);
    ASSERT_TRUE(game.bury(bottom)) << "refused bury of " << bottom.size() << " cards";
    if (hard) {
        EXPECT_TRUE(buryReport.attempts == 0 || buryReport.attempts == 6) << buryReport.attempts;
    }

    for (int step = 0; game.phase == Phase::playing; ++step) {
        ASSERT_LT(step, 100) << "a deal has at most 100 plays";
        bot::SearchReport report;
        const auto cards = bot::choosePlay(game, difficulty, random, options(), &report);
        const auto code = game.checkPlay(cards, game.turn);
        const auto result = game.play(cards);
        ASSERT_NE(result.kind, ResultKind::refused)
            << "refused play (code " << static_cast<int>(code) << ") in " << testing::dumped(game);
        ++tally.plays;
        if (report.attempts > 0) {
            ++tally.searches;
            EXPECT_EQ(report.attempts, 6);
        }
    }
    ASSERT_EQ(game.phase, Phase::finished);
    ASSERT_TRUE(game.outcome);
    for (const auto& hand : game.hands) EXPECT_TRUE(hand.empty());
}

TEST(ShengjiBotDeals, FourComputerPlayersPlayWholeDeals) {
    const struct {
        Difficulty difficulty;
        std::uint64_t firstSeed;
        std::uint64_t deals;
    } levels[] = {
        {Difficulty::easy, 1, 24},
        {Difficulty::normal, 101, 24},
        {Difficulty::hard, 201, 3},
    };
    for (const auto& level : levels) {
        Tally tally;
        for (std::uint64_t seed = level.firstSeed; seed < level.firstSeed + level.deals; ++seed) {
            playDeal(setupOf(seed), level.difficulty, tally);
            if (HasFatalFailure()) return;
        }
        SCOPED_TRACE("level " + std::to_string(difficultyRaw(level.difficulty)));
        EXPECT_GE(tally.plays, static_cast<int>(level.deals) * 40);
        if (level.difficulty == Difficulty::hard) {
            EXPECT_GT(tally.searches, 0) << "the hard level searched";
        } else {
            EXPECT_EQ(tally.searches, 0) << "only the hard level searches";
            EXPECT_GT(tally.declarations, 0) << "the computer players declare";
        }
    }
}

}  // namespace zv::shengji::shengji_bot_deals_test
