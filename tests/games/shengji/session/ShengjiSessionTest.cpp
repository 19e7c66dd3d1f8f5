// The Shengji table run by its session: a watched match from the first dealt
// card to its end, and a solo deal played by the person through the
// session's operations.

#include "ShengjiFixture.h"

namespace zv::testing {
namespace shengji_session_test {

TEST_F(ShengjiFixture, WatchedMatchRunsToItsEndAndIntoANewMatch) {
    auto session = watched();
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->matchWinner().has_value(); }));
    EXPECT_TRUE(session->hasSettlement());
    // Read before the run goes on, because the deal number starts again at 1 with the next match.
    const std::int64_t deals = session->dealNumber();
    EXPECT_GE(deals, 2);
    // A watched table records nothing.
    EXPECT_EQ(cardGames.record(CardGameKind::shengji).played, 0);
    // Nothing here asks for a new deal: the watched table starts it as the clock runs. The last
    // match ended on deal 2 or later, so deal 1 with no winner can only be the new match.
    ASSERT_TRUE(runUntil([&] { return session->dealNumber() == 1 && !session->matchWinner(); }));
    EXPECT_EQ(session->game().teamLevel, (std::array<std::int64_t, 2>{2, 2}));
    session->stop();
}

TEST_F(ShengjiFixture, SoloDealPlayedThroughTheSessionIsCountedOnce) {
    auto session = make();
    session->start();
    const auto settled = [&] { return session->hasSettlement(); };
    // The step limit turns a deal that never settles into a failure at the check after the loop
    // instead of an endless run.
    for (int step = 0; step < 1000000 && !settled(); ++step) {
        if (session->isHumanToChooseTrump()) {
            session->chooseTrump(shengji::ShengjiBot::chooseTrump(session->game(), 0));
        } else if (session->isHumanToBury()) {
            std::optional<std::vector<Card>> hint;
            session->suggest([&](std::optional<std::vector<Card>> cards) { hint = std::move(cards); });
            ASSERT_TRUE(hint);
            // A false result means the bury was accepted; the hint must be legal as it stands.
            EXPECT_FALSE(session->buryPicked(*hint));
        } else if (session->isHumanToPlay()) {
            std::optional<std::vector<Card>> hint;
            session->suggest([&](std::optional<std::vector<Card>> cards) { hint = std::move(cards); });
            // Unlike the bury hint, this one is checked only after work due at the current time
            // has run. `hint` is captured by reference, so it has to outlive that step.
            clock.advance(0);
            ASSERT_TRUE(hint);
            EXPECT_FALSE(session->playSelected(*hint));
        } else {
            // Seat 0 has nothing to decide, so the next scheduled step must exist, or the table
            // has stalled.
            ASSERT_TRUE(clock.runNext());
        }
    }
    ASSERT_TRUE(settled());
    EXPECT_EQ(cardGames.record(CardGameKind::shengji).played, 1);
    // Leaves the summary up for a minute to show that later timers do not count the deal again.
    clock.advance(60);
    EXPECT_EQ(cardGames.record(CardGameKind::shengji).played, 1);
    session->stop();
}

}  // namespace shengji_session_test
}  // namespace zv::testing
