/*
 * Drives DouDizhuTableModel over a solo or watched session and checks the texts, button states,
 * selection and result rows it offers the screen. The fixture owns both objects, but the model
 * only gets a plain pointer to the session, so the session must outlive it. Tests queue a deck and
 * script the computers first, open the table, then run the manual clock until the wanted turn
 * comes up. From there they act through the model or the session and check that both agree. The
 * card width tests call static functions and need no table.
 */
#include "../session/DouDizhuFixture.h"

#include "games/doudizhu/view/DouDizhuTableModel.h"
#include "ui/kit/HandItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zv::Card;
using zv::DouDizhuSession;
using zv::doudizhu::Phase;
using zv::ui::DouDizhuTableModel;

// Ids are worked out against a hand, so pass the one the person holds at the moment of selecting.
QStringList idsOf(const std::vector<Card>& cards, const std::vector<Card>& hand) {
    QStringList out;
    for (const std::string& id : zv::ui::HandItem::idsForCards(cards, hand)) out.append(QString::fromStdString(id));
    return out;
}

// A solo table and the screen's model over it, both on the manual clock.
struct DouDizhuTableModelTest : zv::testing::DouDizhuFixture {
    std::unique_ptr<DouDizhuSession> session;
    std::unique_ptr<DouDizhuTableModel> model;

    // Takes over the table and puts a new model on it; appear() comes last, once the model has its
    // session. The first assignment destroys any earlier session, so a test that opens twice must
    // reset the old model before calling this again.
    void open(std::unique_ptr<DouDizhuSession> table) {
        session = std::move(table);
        model = std::make_unique<DouDizhuTableModel>(clock);
        model->setSession(session.get());
        model->appear();
    }

    ~DouDizhuTableModelTest() override {
        model.reset();
        if (session) session->stop();
    }

    // Seat 1 holds the four 3s and takes the landlord's bid (and with the
    // bottom the rocket); the computers follow the script (the landlord opens
    // with its bombs, peasants pass).
    void openBombTable() {
        // Both are in place before solo() makes the session, since the deal and the computers'
        // moves depend on them.
        scriptedComputers = true;
        decks.push_back(zv::testing::bombDeck(1));
        open(solo());
    }

    // Runs the clock until the person is to play with the guide in place, the
    // person passing every bid on the way.
    bool untilHumanPlays() {
        return runUntil([this] {
            if (session->isHumanTurn() && session->game().phase == Phase::bidding) session->humanBid(0);
            // Compares the model's guide with the session's instead of demanding one: they agree
            // when both have a guide and when neither has. Without this a test could read the
            // model while it still lags behind the session.
            return session->isHumanTurn() && session->game().phase == Phase::playing &&
                   model->hasGuide() == session->playGuide().has_value();
        });
    }
};

TEST_F(DouDizhuTableModelTest, GuideKeyJoinsTurnPlayedPhaseHandSizeAndTurnFlag) {
    scriptedComputers = true;
    decks.push_back(zv::testing::quietDeck());
    open(solo());
    ASSERT_TRUE(runUntil([this] { return session->isHumanTurn(); }));
    // Reads as turn 0, 0 plays made, the phase, a dash, 17 cards in hand and true for the person's
    // turn. Winning the bid adds the 3 bottom cards, hence 17 + 3 = 20 below.
    EXPECT_EQ(model->guideKey(), QStringLiteral("00bidding-17true"));
    session->humanBid(3);
    ASSERT_TRUE(runUntil([this] { return session->isHumanTurn(); }));
    EXPECT_EQ(model->guideKey(), QStringLiteral("00playing-20true"));
}

TEST_F(DouDizhuTableModelTest, ForcedPassComesAfterTheFixedPauseUnlessThePersonPassedFirst) {
    for (const bool personPassesFirst : {false, true}) {
        SCOPED_TRACE(personPassesFirst);
        openBombTable();
        ASSERT_TRUE(untilHumanPlays());
        ASSERT_TRUE(model->mustPass());
        EXPECT_TRUE(model->passEnabled());
        EXPECT_EQ(model->statusText(), QStringLiteral("No play beats that. Passing for you\u2026"));
        ASSERT_TRUE(model->autoPassPending());
        // A pass adds nothing to the played list, so this count must still hold afterwards.
        const auto played = session->game().played.size();

        // Stops 0.05 short of the pause, where the turn must still be the person's; the other
        // branch adds the missing 0.05.
        clock.advance(DouDizhuTableModel::kAutoPassSeconds - 0.05);
        EXPECT_TRUE(session->isHumanTurn());
        if (personPassesFirst) {
            model->pass();
            EXPECT_FALSE(model->autoPassPending());
        } else {
            clock.advance(0.05);
            EXPECT_FALSE(session->isHumanTurn());
        }
        // Passed: the landlord, whose bomb stood, leads again.
        EXPECT_EQ(session->game().turn, 1);
        EXPECT_FALSE(session->game().lead.has_value());
        EXPECT_EQ(session->game().played.size(), played);
        // Nothing left over passes again in a later turn.
        EXPECT_FALSE(model->autoPassPending());
        // The model goes first, because the next round of the loop opens a new session in place of
        // this one.
        model.reset();
        session->stop();
        session.reset();
    }
}

TEST_F(DouDizhuTableModelTest, BidButtonsFollowTheAllowedBidsOnlyOnThePersonsTurn) {
    auto s = services();
    // Every computer bids 2 when it may.
    s.bid = [](const zv::doudizhu::DouDizhuGame& game, zv::Difficulty) -> std::int64_t {
        return game.highestBid < 2 ? 2 : 0;
    };
    open(std::make_unique<DouDizhuSession>(DouDizhuSession::Options{}, s));
    ASSERT_TRUE(runUntil([this] { return session->isHumanTurn(); }));
    // The person may be asked first, with nothing bid yet, or after a computer has bid 2. After a
    // 2 only 0 (pass) and 3 remain open; otherwise all of 0 to 3 do.
    const bool outbid = session->game().highestBid == 2;
    for (int amount = 0; amount <= 3; ++amount) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(model->bidEnabled(amount), !outbid || amount == 0 || amount == 3);
    }
    EXPECT_EQ(model->statusText(), outbid ? QStringLiteral("Highest bid is 2. Outbid it or pass.")
                                          : QStringLiteral("Bid 1, 2 or 3 to be the landlord, or pass"));
    // The bid ends the person's turn and the clock is not moved on, so even the pass at 0 must be
    // disabled.
    model->bid(0);
    for (int amount = 0; amount <= 3; ++amount) EXPECT_FALSE(model->bidEnabled(amount)) << amount;
}

TEST_F(DouDizhuTableModelTest, ARefusedSelectionShowsItsKindKeepsTheSelectionAndWarns) {
    scriptedComputers = true;
    decks.push_back(zv::testing::quietDeck());
    open(solo());
    ASSERT_TRUE(runUntil([this] {
        if (session->isHumanTurn() && session->game().phase == Phase::bidding) session->humanBid(3);
        return session->isHumanTurn() && session->game().phase == Phase::playing;
    }));
    // Leading: a single is a combination, two different ranks are none.
    const std::vector<Card>& hand = session->game().hands[0];
    const std::vector<Card> single{hand.front()};
    model->setSelected(idsOf(single, hand));
    EXPECT_TRUE(model->selectionPlayable());
    EXPECT_EQ(model->statusText(), QString::fromStdString(zv::doudizhu::classify(single)->description()));

    const std::vector<Card> mixed{hand.front(), hand.back()};
    model->setSelected(idsOf(mixed, hand));
    EXPECT_FALSE(model->selectionPlayable());
    // Selecting cards that form no combination is not yet a warning: the usual lead text stays
    // until play() is tried.
    EXPECT_EQ(model->statusText(), QStringLiteral("Your lead. Play anything."));
    EXPECT_FALSE(model->statusWarning());
    // play() returns the reason for a refusal, and an empty string when the cards were played.
    const QString refusal = model->play();
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(model->selected().size(), 2);
    EXPECT_TRUE(model->statusWarning());
    EXPECT_EQ(model->statusText(), refusal);

    model->setSelected(idsOf(single, hand));
    EXPECT_TRUE(model->play().isEmpty());
    // The hand shrank: the selection is gone.
    EXPECT_TRUE(model->selected().isEmpty());
    EXPECT_EQ(session->game().hands[0].size(), 19u);
}

TEST_F(DouDizhuTableModelTest, HintWhileLeadingSelectsAPlayAndWithNothingToPlaySaysSo) {
    openBombTable();
    ASSERT_TRUE(untilHumanPlays());
    model->hint();
    EXPECT_TRUE(model->selected().isEmpty());
    EXPECT_EQ(model->statusText(), QStringLiteral("A sharp player would pass here."));
    EXPECT_TRUE(model->statusWarning());
    session->stop();
    model.reset();
    session.reset();

    scriptedComputers = true;
    decks.push_back(zv::testing::quietDeck());
    open(solo());
    ASSERT_TRUE(runUntil([this] {
        if (session->isHumanTurn() && session->game().phase == Phase::bidding) session->humanBid(3);
        return session->isHumanTurn() && session->game().phase == Phase::playing;
    }));
    model->hint();
    EXPECT_FALSE(model->selected().isEmpty());
    EXPECT_TRUE(model->selectionPlayable());
}

TEST_F(DouDizhuTableModelTest, RoundResultNamesTheSidesTheStakesAndTheWinners) {
    openBombTable();
    ASSERT_TRUE(runUntil([this] {
        if (session->isHumanTurn() && session->game().phase == Phase::bidding) session->humanBid(0);
        // With the scripted peasant passing too, neither peasant plays a card before the landlord
        // is out, which is what earns the Spring pill below.
        if (session->isHumanTurn() && model->passEnabled()) model->pass();
        return session->settlement().has_value();
    }));
    EXPECT_EQ(model->resultTitle(), QStringLiteral("The landlord wins"));
    EXPECT_FALSE(model->iWon());
    const QVariantList pills = model->roundPills();
    ASSERT_EQ(pills.size(), 3);
    EXPECT_EQ(pills[0].toMap()[QStringLiteral("text")].toString(), QStringLiteral("Bid 3"));
    // The four 3s and the rocket count as two bombs, and each doubles the stakes: 2 × 2 = 4.
    EXPECT_EQ(pills[1].toMap()[QStringLiteral("text")].toString(), QStringLiteral("2 bombs ×4"));
    EXPECT_EQ(pills[2].toMap()[QStringLiteral("text")].toString(), QStringLiteral("Spring ×2"));
    const QVariantList rows = model->scoreRows();
    ASSERT_EQ(rows.size(), 3);
    const QStringList details{QStringLiteral("peasant"), QStringLiteral("landlord"), QStringLiteral("peasant")};
    for (int seat = 0; seat < 3; ++seat) {
        SCOPED_TRACE(seat);
        const QVariantMap row = rows[seat].toMap();
        EXPECT_EQ(row[QStringLiteral("detail")].toString(), details[seat]);
        EXPECT_EQ(row[QStringLiteral("highlighted")].toBool(), seat == 1);
        EXPECT_EQ(row[QStringLiteral("delta")].toLongLong(), (*session->settlement())[static_cast<std::size_t>(seat)]);
    }
    EXPECT_EQ(rows[0].toMap()[QStringLiteral("name")].toString(), QStringLiteral("You"));
    EXPECT_EQ(model->statusText(), QStringLiteral("Round over"));
}

TEST_F(DouDizhuTableModelTest, AWatchedTableNamesSeatZeroAndLosesOnlyTheScore) {
    open(watched());
    EXPECT_TRUE(model->watched());
    EXPECT_EQ(model->leaveMessage(), QStringLiteral("The running score will be lost."));
    EXPECT_NE(model->scoreRows()[0].toMap()[QStringLiteral("name")].toString(), QStringLiteral("You"));
    for (int amount = 0; amount <= 3; ++amount) EXPECT_FALSE(model->bidEnabled(amount));
}

TEST(DouDizhuHandCardWidth, FitsTheFrameBetweenItsBounds) {
    constexpr double kFree = 1e9;  // no height limit
    struct Case {
        double frame;
        int cards;
        double budget;
        double largest;
        double width;
    };
    // The widths fit (frame − 24) / (1 + (cards − 1) / 2), each card after the first adding half a
    // width: 560 with 17 cards gives 536 / 9, with 20 cards 536 / 10.5, about 51. The result is
    // held between 44 and largest, so 300 with 20 cards, about 26, becomes 44. A height budget of
    // 87 lowers 51 to 50, yet one of 40 still gives 44: the lower bound wins over the height. No
    // cards gives largest.
    for (const Case& c : {Case{760, 17, kFree, 56, 56}, Case{560, 17, kFree, 69.2, 536 / 9.0},
                          Case{560, 20, kFree, 69.2, 536 / 10.5}, Case{560, 20, 87, 69.2, 50},
                          Case{1046, 20, kFree, 87.2, 87.2}, Case{1046, 17, kFree, 104.6, 104.6},
                          Case{560, 0, kFree, 56, 56}, Case{150, 2, kFree, 100, 126 / 1.5},
                          Case{300, 20, kFree, 56, 44}, Case{560, 20, 40, 69.2, 44}}) {
        SCOPED_TRACE(c.frame);
        SCOPED_TRACE(c.cards);
        SCOPED_TRACE(c.budget);
        EXPECT_NEAR(DouDizhuTableModel::handCardWidth(c.frame, c.cards, c.budget, c.largest), c.width, 1e-9);
    }
}

TEST(DouDizhuTableSizes, FeltCardsFollowTheFeltAndLongSidePlaysShrink) {
    struct Felt {
        double width;
        double height;
        bool large;
        double card;
    };
    // The widths fit the smaller of 7% of the felt's width and 12% of its height: 536 × 346 gives
    // 37.52 rather than 41.52, 878 × 407 gives 48.84 rather than 61.46. The large flag adds a
    // fifth: 37.52 × 1.2 = 45.024. Without it the bounds are 22 and 60, so 200 × 150, which would
    // give 14, becomes 22.
    for (const Felt& f : {Felt{536, 346, false, 37.52}, Felt{536, 346, true, 45.024}, Felt{878, 407, false, 48.84},
                          Felt{1022, 506, false, 60}, Felt{536, 200, false, 24}, Felt{200, 150, false, 22}}) {
        SCOPED_TRACE(f.width);
        SCOPED_TRACE(f.height);
        EXPECT_NEAR(DouDizhuTableModel::seatCardWidth(f.width, f.height, f.large), f.card, 0.01);
    }
    struct Side {
        double card;
        int cards;
        double room;
        double width;
    };
    // Ten cards of 36 need 36 × 5.05 = 181.8 points.
    for (const Side& s : {Side{36, 10, 200, 36}, Side{36, 10, 132, 132 / 5.05}, Side{36, 1, 20, 20},
                          Side{36, 20, 132, 18}, Side{16, 20, 132, 16}}) {
        SCOPED_TRACE(s.cards);
        SCOPED_TRACE(s.room);
        // Each card after the first adds 0.45 of a width, so ten take 1 + 9 × 0.45 = 5.05 widths.
        // Twenty take 9.55, and 132 / 9.55 is about 13.8, which is raised to 18. A card that
        // starts at 16 keeps 16: the lower bound never enlarges it.
        EXPECT_NEAR(DouDizhuTableModel::sidePlayCardWidth(s.card, s.cards, s.room), s.width, 0.01);
    }
}

}  // namespace

namespace {

TEST_F(DouDizhuTableModelTest, PlatesTagTheLandlordAndAPassAndTheBombIsNamed) {
    openBombTable();
    ASSERT_TRUE(untilHumanPlays());
    // The landlord opened with its bomb; seat 2 passed on it.
    EXPECT_EQ(model->seatTags()[1], QStringLiteral("LANDLORD"));
    EXPECT_EQ(model->seatTags()[2], QStringLiteral("PASS"));
    EXPECT_TRUE(model->seatTagsGold()[1].toBool());
    EXPECT_FALSE(model->seatTagsGold()[2].toBool());
    EXPECT_EQ(model->seatDetails(), (QStringList{QStringLiteral("Peasant"), QStringLiteral("Landlord"),
                                                 QStringLiteral("Peasant")}));
    EXPECT_EQ(model->shownKinds()[1], QStringLiteral("Bomb"));
    EXPECT_TRUE(model->shownBombs()[1].toBool());
    // The bomb still stands here, so nobody is named as leading. The person's pass is the second
    // in a row and gives the lead back to seat 1.
    EXPECT_TRUE(model->leadLabel().isEmpty());
    model->pass();
    EXPECT_EQ(model->leadLabel(), QString::fromStdString(session->names()[1]) + QStringLiteral(" leads"));
}

}  // namespace
