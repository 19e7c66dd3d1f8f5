// The Thirteen table screen's model: the card sizes for the space it has,
// what a settled round shows (tags, notes, score details, the row marks, the
// results' title), and, over a live session on the manual clock, the status
// line, which controls may be pressed, where picked cards may go, the foul
// warning and the special hand's line, the seats through the reveal,
// leaving, and the watched table.

#include "ThirteenViewFixture.h"

#include <cmath>

namespace zv::testing {
namespace thirteen_table_model_test {

using namespace thirteen_view_fixture;

// ---- Sizes ---------------------------------------------------------------------------

TEST(ThirteenSizes, CardWidthsFollowTheTableAndScreenWidthWithinTheirBounds) {
    struct Case {
        double width;
        double opponent, row, watched, hand;
    };
    // Opponents 0.058 W (11…50), rows 0.082 W (26…64), watched seat 0
    // 1.6 × the opponents' (at most 68), hand (w − 32) ÷ 8.5 (30…60).
    const Case cases[] = {
        {100, 11, 26, 17.6, 30},
        {400, 23.2, 32.8, 37.12, 43.294117647},
        {536, 31.088, 43.952, 49.7408, 59.294117647},
        {736, 42.688, 60.352, 68, 60},
        {1000, 50, 64, 68, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_NEAR(ThirteenTableModel::opponentCardWidth(c.width), c.opponent, 1e-9);
        EXPECT_NEAR(ThirteenTableModel::rowCardWidth(c.width), c.row, 1e-9);
        EXPECT_NEAR(ThirteenTableModel::watchedCardWidth(c.width), c.watched, 1e-9);
        EXPECT_NEAR(ThirteenTableModel::handCardWidth(c.width), c.hand, 1e-6);
    }
}

TEST(ThirteenSizes, TheHandIsAtLeastOneCardHighAndGrowsWhenItWraps) {
    // 760 wide: cards of 60 over 728, thirteen in one row (0.34 w above it).
    EXPECT_NEAR(ThirteenTableModel::handHeight(13, 760), 0.34 * 60 + 1.4 * 60, 1e-9);
    // An empty hand is measured as one card.
    EXPECT_DOUBLE_EQ(ThirteenTableModel::handHeight(0, 760), ThirteenTableModel::handHeight(1, 760));
    // 200 wide: cards of 30 over 168 hold ten a row, so thirteen wrap into two.
    EXPECT_NEAR(ThirteenTableModel::handHeight(13, 200), 0.34 * 30 + 1.4 * 30 + 0.6 * 1.4 * 30, 1e-9);
    EXPECT_NEAR(ThirteenTableModel::handHeight(10, 200), 0.34 * 30 + 1.4 * 30, 1e-9);
}

// ---- A settled round --------------------------------------------------------------------

TEST(ThirteenRound, TheKnownRoundIsWhatTheTestsSayItIs) {
    const ThirteenGame game = knownRound();
    ASSERT_TRUE(game.result);
    EXPECT_EQ(game.specials[0], std::nullopt);
    EXPECT_EQ(game.specials[1], std::nullopt);
    EXPECT_EQ(game.specials[2], Thirteen::Special::dragon);
    EXPECT_EQ(game.specials[3], std::nullopt);
    EXPECT_EQ(game.result->net, (std::vector<int>{3, -27, 39, -15}));
    EXPECT_EQ(game.result->homeRun, std::nullopt);
}

TEST(ThirteenRound, SeatTagsNotesAndScoreDetails) {
    const ThirteenGame settled = knownRound();
    ThirteenGame unsettled = knownRound(false);
    unsettled.arrangements[3].reset();

    struct Case {
        int seat;
        const char* hiddenTag;   // not revealed, settled
        const char* shownTag;    // revealed
        bool bad;
        const char* note;        // revealed
        const char* detail;
    };
    const Case cases[] = {
        {0, "Set", "+3", false, "", "2 shots"},
        {1, "Set", "-27", true, "倒水", "Foul"},
        {2, "Set", "+39", false, "一條龍", "Dragon"},
        {3, "Set", "-15", true, "", "1 shot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        EXPECT_EQ(ThirteenTableModel::seatTag(settled, false, c.seat), QString::fromUtf8(c.hiddenTag));
        EXPECT_EQ(ThirteenTableModel::seatTag(settled, true, c.seat), QString::fromUtf8(c.shownTag));
        // The colour is the net's, whether or not the seat is revealed yet.
        EXPECT_EQ(ThirteenTableModel::seatTagBad(settled, c.seat), c.bad);
        EXPECT_EQ(ThirteenTableModel::seatNote(settled, true, c.seat), QString::fromUtf8(c.note));
        EXPECT_EQ(ThirteenTableModel::seatNote(settled, false, c.seat), QString());
        EXPECT_EQ(ThirteenTableModel::scoreDetail(settled, c.seat), QString::fromUtf8(c.detail));
        // Before the settlement nothing is coral and nobody has shot anyone.
        EXPECT_FALSE(ThirteenTableModel::seatTagBad(unsettled, c.seat));
    }
    // A seat that has not set has no tag.
    EXPECT_EQ(ThirteenTableModel::seatTag(unsettled, false, 3), QString());
    EXPECT_EQ(ThirteenTableModel::seatTag(unsettled, false, 0), QStringLiteral("Set"));
    EXPECT_EQ(ThirteenTableModel::scoreDetail(unsettled, 0), QString());
}

TEST(ThirteenRound, RowMarksSumTheDuelsPlayedRowByRow) {
    const Thirteen::Settlement result = *knownRound().result;
    // Against the foul (1, 2, 1) and seat 3 (1, 2, 1); the dragon's duel has no rows.
    EXPECT_EQ(ThirteenTableModel::rowResult(result, CP::Row::front), 2);
    EXPECT_EQ(ThirteenTableModel::rowResult(result, CP::Row::middle), 4);
    EXPECT_EQ(ThirteenTableModel::rowResult(result, CP::Row::back), 2);

    // Every duel decided by a special hand: no mark at all.
    Thirteen::Settlement specials;
    specials.net = {-9, 3, 3, 3};
    specials.duels.assign(4, std::vector<std::optional<Thirteen::Duel>>(4));
    for (std::size_t seat = 1; seat < 4; ++seat) specials.duels[0][seat] = Thirteen::Duel{{}, false, -3};
    for (const CP::Row row : CP::kAllRows) EXPECT_EQ(ThirteenTableModel::rowResult(specials, row), std::nullopt);

    // A row won and lost evenly is marked 0, not left out.
    Thirteen::Settlement even = specials;
    even.duels[0][1] = Thirteen::Duel{{1, -1, 1}, false, 1};
    even.duels[0][2] = Thirteen::Duel{{-1, 1, -1}, false, -1};
    EXPECT_EQ(ThirteenTableModel::rowResult(even, CP::Row::front), 0);
    EXPECT_EQ(ThirteenTableModel::rowResult(Thirteen::Settlement{}, CP::Row::front), std::nullopt);
}

TEST(ThirteenRound, RowsAreDimmedForAFoulWithoutASpecialHand) {
    ThirteenGame game = knownRound();
    EXPECT_FALSE(ThirteenTableModel::rowsDim(game, *game.arrangements[0]));
    const CP::Arrangement foul = board("Ah Ad As", "Qs Qc Qd Jh Js", "9h 9d 2h Kh Kd");
    EXPECT_TRUE(ThirteenTableModel::rowsDim(game, foul));
    EXPECT_TRUE(ThirteenTableModel::rowsDim(game, board("Ah Ad", "Qs Qc Qd Jh Js", "9h 9d 2h Kh Kd")));
    game.specials[0] = Thirteen::Special::sixPairs;
    EXPECT_FALSE(ThirteenTableModel::rowsDim(game, foul));
}

TEST(ThirteenRound, TheResultsTitleByWhoWonAndWhetherWatched) {
    const auto settlement = [](std::vector<int> net, std::optional<int> homeRun) {
        Thirteen::Settlement s;
        s.net = std::move(net);
        s.homeRun = homeRun;
        return s;
    };
    struct Case {
        Thirteen::Settlement result;
        bool watched;
        const char* title;
    };
    const Case cases[] = {
        {settlement({6, -2, -2, -2}, std::nullopt), false, "You win the round"},
        {settlement({-6, 2, 2, 2}, std::nullopt), false, "You lose the round"},
        {settlement({0, 1, -1, 0}, std::nullopt), false, "Even round"},
        {settlement({36, -12, -12, -12}, 0), false, "Home run!"},
        // Another seat's home run is the person's loss.
        {settlement({-12, 36, -12, -12}, 1), false, "You lose the round"},
        {settlement({-12, 36, -12, -12}, 1), true, "Home run!"},
        {settlement({6, -2, -2, -2}, std::nullopt), true, "Round 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(ThirteenTableModel::resultsTitle(c.result, c.watched, 7), QString::fromUtf8(c.title));
    }
}

// ---- A live table ---------------------------------------------------------------------

struct ThirteenModel : ThirteenViewFixture {
    std::uint64_t plainSeed = seedWhere(plain);
};

TEST_F(ThirteenModel, TheStatusLineFollowsTheRound) {
    open(plainSeed);
    EXPECT_EQ(model->stage(), QStringLiteral("arranging"));
    EXPECT_EQ(model->statusText(), QStringLiteral("Tap cards, then a row. 3 in front, 5 in the middle, 5 at the back."));
    EXPECT_FALSE(model->statusWarning());

    pick({0});
    EXPECT_EQ(model->statusText(), QStringLiteral("Tap the row for the 1 selected card."));
    pick({0, 4});
    EXPECT_EQ(model->statusText(), QStringLiteral("Tap the row for the 2 selected cards."));

    session->setSelected({});
    model->tapRow(0);
    EXPECT_EQ(model->statusText(), QStringLiteral("Pick cards first, then tap a row."));
    EXPECT_TRUE(model->statusWarning());
    session->setNoticeText({});

    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    model->autoSet();
    EXPECT_EQ(model->statusText(), QStringLiteral("Thinking…"));
    clock.releaseBackground();  // the computer players' search and Auto's
    ASSERT_TRUE(runUntil([this] { return !session->thinking(); }));
    EXPECT_TRUE(CP::isComplete(session->rows()));

    clock.setBackgroundMode(ManualScheduler::BackgroundMode::inlineWork);
    model->confirm();
    ASSERT_TRUE(runUntil([this] { return session->stage() == Stage::showdown; }));
    EXPECT_EQ(model->statusText(), QStringLiteral("Showdown"));
}

TEST_F(ThirteenModel, WaitingForTheComputerPlayersAfterConfirming) {
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    open(plainSeed);
    const CP::Arrangement best = *Thirteen::bestArrangement(session->game().hands[0]);
    placeRows(best);
    EXPECT_TRUE(model->confirmEnabled());
    model->confirm();
    EXPECT_EQ(model->stage(), QStringLiteral("waiting"));
    EXPECT_EQ(model->statusText(), QStringLiteral("Waiting for the others to set…"));
    EXPECT_FALSE(model->handShown());
    EXPECT_FALSE(model->rowsInteractive());
    EXPECT_EQ(model->handGap(), 38);
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(row(r).value(QStringLiteral("highlight")).toBool());
    clock.releaseBackground();
    ASSERT_TRUE(resultsShown());
}

TEST_F(ThirteenModel, ClearEmptiesTheSelectionFirstThenTheRows) {
    open(plainSeed);
    EXPECT_FALSE(model->clearEnabled());

    pick({0, 1, 2});
    EXPECT_TRUE(model->clearEnabled());
    model->tapRow(0);
    ASSERT_EQ(session->rows().front.size(), 3u);
    pick({0});
    model->clear();
    EXPECT_TRUE(session->selected().empty());
    EXPECT_EQ(session->rows().front.size(), 3u) << "the first press only lets go of the picked cards";
    EXPECT_TRUE(model->clearEnabled());
    model->clear();
    EXPECT_EQ(session->rows().cardCount(), 0u);
    EXPECT_EQ(session->hand().size(), 13u);
    EXPECT_FALSE(model->clearEnabled());
}

TEST_F(ThirteenModel, RowsAreHighlightedWhileThePickedCardsCouldGoThere) {
    open(plainSeed);
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(row(r).value(QStringLiteral("highlight")).toBool()) << r;

    pick({0, 1});
    model->tapRow(0);
    ASSERT_EQ(session->rows().front.size(), 2u);
    pick({0, 1});
    // The front has room for one: still highlighted, and a tap there is refused.
    EXPECT_TRUE(row(0).value(QStringLiteral("highlight")).toBool());
    EXPECT_TRUE(row(1).value(QStringLiteral("highlight")).toBool());
    model->tapRow(0);
    EXPECT_EQ(session->rows().front.size(), 2u);
    // The session's refusal, as it words it.
    EXPECT_TRUE(model->statusText().startsWith(QStringLiteral("Only 1 more fit"))) << model->statusText().toStdString();
    EXPECT_EQ(model->statusText(), session->noticeText());
    EXPECT_TRUE(model->statusWarning());

    pick({0});
    model->tapRow(0);
    ASSERT_EQ(session->rows().front.size(), 3u);
    pick({0});
    EXPECT_FALSE(row(0).value(QStringLiteral("highlight")).toBool()) << "a full row";
    EXPECT_TRUE(row(2).value(QStringLiteral("highlight")).toBool());
}

TEST_F(ThirteenModel, ACardInARowGoesBackToTheHand) {
    open(plainSeed);
    const Card first = session->hand().front();
    pick({0});
    model->tapRow(2);
    ASSERT_EQ(session->rows().back, std::vector<Card>{first});
    const QVariant card = entry(row(2).value(QStringLiteral("cards")).toList(), 0);
    model->takeBack(card);
    EXPECT_TRUE(session->rows().back.empty());
    EXPECT_EQ(session->hand().size(), 13u);
    // Outside data that names no card changes nothing.
    model->takeBack(QVariantMap{{QStringLiteral("rank"), QStringLiteral("x")}});
    EXPECT_EQ(session->hand().size(), 13u);
}

TEST_F(ThirteenModel, ConfirmWantsCompleteRowsAndNoSearchRunning) {
    open(plainSeed);
    EXPECT_FALSE(model->confirmEnabled());
    EXPECT_TRUE(model->autoEnabled());
    CP::Arrangement best = *Thirteen::bestArrangement(session->game().hands[0]);
    const Card last = best.back.back();
    best.back.pop_back();
    placeRows(best);
    EXPECT_FALSE(model->confirmEnabled()) << "twelve cards set";
    pickCards(std::vector<Card>{last});
    model->tapRow(2);
    EXPECT_TRUE(model->confirmEnabled());

    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    model->autoSet();
    EXPECT_TRUE(session->thinking());
    EXPECT_FALSE(model->confirmEnabled());
    EXPECT_FALSE(model->autoEnabled());
    EXPECT_TRUE(model->clearEnabled());
}

TEST_F(ThirteenModel, AFoulIsWarnedWhileArrangingThenDimmedAndStillMarked) {
    search = [](std::span<const Card> dealt) { return Thirteen::bestArrangement(dealt); };
    const std::uint64_t seed = seedWhere([](const ThirteenGame& game) {
        return plain(game) && CP::fouls(upsideDown(game.hands[0]));
    });
    open(seed);
    placeRows(upsideDown(session->game().hands[0]));
    ASSERT_TRUE(session->rowsFoul());
    EXPECT_EQ(model->rulesLine(),
              QStringLiteral("These rows are a foul (倒水): the back must beat the middle and the middle the front."));
    EXPECT_TRUE(model->rulesWarning());
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(row(r).value(QStringLiteral("dim")).toBool());

    model->confirm();
    ASSERT_TRUE(runUntil([this] { return session->stage() == Stage::showdown; }));
    EXPECT_EQ(model->rulesLine(), QString()) << "the warning is for arranging only";
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(row(r).value(QStringLiteral("dim")).toBool()) << r;
        EXPECT_FALSE(row(r).value(QStringLiteral("result")).isValid()) << "no marks before all four are revealed";
    }
    ASSERT_TRUE(resultsShown());
    for (int r = 0; r < 3; ++r) {
        const QVariant mark = row(r).value(QStringLiteral("result"));
        ASSERT_TRUE(mark.isValid()) << r;
        EXPECT_LT(mark.toInt(), 0) << "a foul loses every row";
    }
    EXPECT_EQ(scoreRow(0).value(QStringLiteral("detail")).toString(), QStringLiteral("Foul"));
    EXPECT_EQ(seat(0).value(QStringLiteral("note")).toString(), QStringLiteral("倒水"));
    EXPECT_EQ(model->resultsTitle(), QStringLiteral("You lose the round"));
}

TEST_F(ThirteenModel, ASpecialHandIsAnnouncedMayBeConfirmedAtOnceAndIsNeverDimmed) {
    const std::uint64_t seed = seedWhere([](const ThirteenGame& game) {
        return game.specials[0].has_value() && game.specials[0] != Thirteen::Special::sameColour;
    });
    open(seed);
    const Thirteen::Special special = *session->game().specials[0];
    const QString title = QString::fromStdString(Thirteen::title(special));
    const QString chinese = QString::fromUtf8(Thirteen::chineseTitle(special).data(),
                                              static_cast<qsizetype>(Thirteen::chineseTitle(special).size()));
    EXPECT_EQ(session->bannerMap().value(QStringLiteral("text")).toString(), title + QStringLiteral(" · ") + chinese);
    EXPECT_EQ(model->rulesLine(),
              QStringLiteral("Special hand: %1 · %2. It wins by itself; confirm when ready.").arg(title, chinese));
    EXPECT_FALSE(model->rulesWarning());
    EXPECT_TRUE(model->confirmEnabled()) << "with empty rows";

    // Rows set upside down: the special hand still wins by itself, so the
    // warning of the foul comes first while arranging, and after the
    // showdown nothing is dimmed.
    placeRows(upsideDown(session->game().hands[0]));
    if (session->rowsFoul()) {
        EXPECT_TRUE(model->rulesWarning());
    }
    model->confirm();
    ASSERT_TRUE(resultsShown());
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(row(r).value(QStringLiteral("dim")).toBool()) << r;
    EXPECT_EQ(scoreRow(0).value(QStringLiteral("detail")).toString(), title);
    EXPECT_EQ(seat(0).value(QStringLiteral("note")).toString(), chinese);
}

TEST_F(ThirteenModel, SeatsShowBacksThenSetThenTheirBoardsOneByOne) {
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    // The computer players set every hand upside down: fouls the person shoots.
    search = [](std::span<const Card> dealt) { return std::optional<CP::Arrangement>(upsideDown(dealt)); };
    const std::uint64_t seed = seedWhere([](const ThirteenGame& game) {
        if (!plain(game)) return false;
        for (std::size_t s = 0; s < 4; ++s)
            if (!CP::fouls(upsideDown(game.hands[s]))) return false;
        return Thirteen::bestArrangement(game.hands[0]).has_value();
    });
    open(seed);
    for (int s = 1; s < 4; ++s) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(seat(s).value(QStringLiteral("placeholder")).toBool());
        EXPECT_TRUE(seat(s).value(QStringLiteral("faceDown")).toBool());
        EXPECT_EQ(seat(s).value(QStringLiteral("tag")).toString(), QString());
        EXPECT_EQ(seat(s).value(QStringLiteral("board")).toList().size(), 3);
    }
    clock.releaseBackground();
    clock.runDue();
    for (int s = 1; s < 4; ++s) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(seat(s).value(QStringLiteral("placeholder")).toBool());
        EXPECT_TRUE(seat(s).value(QStringLiteral("faceDown")).toBool());
        EXPECT_EQ(seat(s).value(QStringLiteral("tag")).toString(), QStringLiteral("Set"));
        EXPECT_FALSE(seat(s).value(QStringLiteral("tagBad")).toBool());
    }

    clock.setBackgroundMode(ManualScheduler::BackgroundMode::inlineWork);
    placeRows(*Thirteen::bestArrangement(session->game().hands[0]));
    model->confirm();
    ASSERT_TRUE(runUntil([this] { return session->stage() == Stage::showdown; }));
    // Settled, nobody revealed yet: the losers' "Set" is coral already.
    ASSERT_TRUE(session->revealed().empty());
    for (int s = 1; s < 4; ++s) {
        EXPECT_EQ(seat(s).value(QStringLiteral("tag")).toString(), QStringLiteral("Set"));
        EXPECT_TRUE(seat(s).value(QStringLiteral("tagBad")).toBool());
    }
    ASSERT_TRUE(runUntil([this] { return session->revealed().count(1) > 0; }));
    const int net1 = session->game().result->net[1];
    EXPECT_EQ(seat(1).value(QStringLiteral("tag")).toString(), QString::number(net1));
    EXPECT_FALSE(seat(1).value(QStringLiteral("faceDown")).toBool());
    EXPECT_TRUE(seat(1).value(QStringLiteral("foul")).toBool());
    EXPECT_EQ(seat(1).value(QStringLiteral("note")).toString(), QStringLiteral("倒水"));
    EXPECT_TRUE(seat(2).value(QStringLiteral("faceDown")).toBool());
    EXPECT_EQ(seat(2).value(QStringLiteral("note")).toString(), QString());
    EXPECT_FALSE(model->resultsShown());

    ASSERT_TRUE(resultsShown());
    EXPECT_EQ(model->resultsTitle(), QStringLiteral("Home run!")) << "seat 0 shot all three fouls";
    EXPECT_EQ(scoreRow(0).value(QStringLiteral("detail")).toString(), QStringLiteral("3 shots"));
    EXPECT_EQ(scoreRow(1).value(QStringLiteral("detail")).toString(), QStringLiteral("Foul"));
    EXPECT_TRUE(scoreRow(0).value(QStringLiteral("highlight")).toBool());
    EXPECT_FALSE(scoreRow(1).value(QStringLiteral("highlight")).toBool());
    EXPECT_EQ(scoreRow(2).value(QStringLiteral("delta")).toInt(), session->game().result->net[2]);
    EXPECT_TRUE(model->nextRoundShown());
}

TEST_F(ThirteenModel, LeavingAsksOnlyWhileARoundIsUnderWay) {
    open(plainSeed);
    EXPECT_FALSE(model->leaveAsks()) << "round 1, nothing set";
    pick({0});
    model->tapRow(1);
    EXPECT_TRUE(model->leaveAsks());
    model->clear();
    EXPECT_FALSE(model->leaveAsks()) << "emptied again";

    model->autoSet();
    ASSERT_TRUE(runUntil([this] { return CP::isComplete(session->rows()); }));
    model->confirm();
    ASSERT_TRUE(runUntil([this] { return session->stage() == Stage::showdown; }));
    EXPECT_FALSE(model->leaveAsks()) << "at the showdown";
    ASSERT_TRUE(resultsShown());
    EXPECT_EQ(model->leaveMessage(), QStringLiteral("The running score will be lost."));

    model->nextRound();
    EXPECT_EQ(session->round(), 2);
    EXPECT_EQ(model->stage(), QStringLiteral("arranging"));
    EXPECT_TRUE(model->leaveAsks()) << "a later round, even before a card is set";
}

TEST_F(ThirteenModel, TheSubtitleCarriesTheRunningScore) {
    open(plainSeed);
    EXPECT_EQ(model->subtitle(), QStringLiteral("Round 1 · you 0"));
    model->autoSet();
    ASSERT_TRUE(runUntil([this] { return CP::isComplete(session->rows()); }));
    model->confirm();
    ASSERT_TRUE(resultsShown());
    const std::int64_t mine = session->scores()[0];
    const QString score = mine > 0 ? QStringLiteral("+%1").arg(mine) : QString::number(mine);
    EXPECT_EQ(model->subtitle(), QStringLiteral("Round 1 · you ") + score);
    model->nextRound();
    EXPECT_TRUE(model->subtitle().startsWith(QStringLiteral("Round 2 · you ")));
}

TEST_F(ThirteenModel, AWatchedTableShowsSeatZerosBoardAndNoControls) {
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    open(plainSeed, true);
    EXPECT_TRUE(model->watched());
    EXPECT_EQ(model->subtitle(), QStringLiteral("Round 1"));
    EXPECT_FALSE(model->handShown());
    EXPECT_FALSE(model->rowsInteractive());
    EXPECT_FALSE(model->leaveAsks());
    EXPECT_EQ(model->handGap(), 6);
    EXPECT_EQ(model->statusText(), QStringLiteral("Waiting for the others to set…"));
    EXPECT_TRUE(seat(0).value(QStringLiteral("placeholder")).toBool());

    // The autopilot's pause, then seat 0's search.
    ASSERT_TRUE(runUntil([this] { return session->thinking(); }));
    EXPECT_EQ(model->statusText(), QStringLiteral("Thinking…"));
    clock.releaseBackground();
    ASSERT_TRUE(runUntil([this] { return !seat(0).value(QStringLiteral("placeholder")).toBool(); }));
    EXPECT_EQ(seat(0).value(QStringLiteral("tag")).toString(), QStringLiteral("Set"));

    ASSERT_TRUE(resultsShown());
    EXPECT_FALSE(model->nextRoundShown());
    const QString title = model->resultsTitle();
    EXPECT_TRUE(title == QStringLiteral("Round 1") || title == QStringLiteral("Home run!")) << title.toStdString();
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(scoreRow(s).value(QStringLiteral("highlight")).toBool()) << s;
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(row(r).value(QStringLiteral("highlight")).toBool());

    // Taking a seat: the person plays the next round, from zero.
    model->sitIn();
    EXPECT_FALSE(model->watched());
    EXPECT_EQ(session->round(), 2);
    EXPECT_TRUE(model->handShown());
    EXPECT_EQ(model->subtitle(), QStringLiteral("Round 2 · you 0"));
}

TEST_F(ThirteenModel, AppearingStartsTheRoundOnceAndAgainAfterAStop) {
    open(plainSeed, false, false);
    EXPECT_FALSE(session->isStarted());
    model->appear();
    EXPECT_EQ(shuffles, 1);
    EXPECT_TRUE(session->clock()->isRunning());
    pick({0});
    model->tapRow(0);
    model->appear();
    EXPECT_EQ(shuffles, 1) << "a running table goes on as it is";
    EXPECT_EQ(session->rows().front.size(), 1u);

    model->disappear();
    EXPECT_TRUE(session->isStopped());
    EXPECT_FALSE(session->clock()->isRunning());
    model->appear();
    EXPECT_EQ(shuffles, 2);
    EXPECT_FALSE(session->isStopped());
    EXPECT_TRUE(session->clock()->isRunning());
}

TEST_F(ThirteenModel, ControlsDoNothingOutsideTheirTime) {
    open(plainSeed);
    model->autoSet();
    ASSERT_TRUE(runUntil([this] { return CP::isComplete(session->rows()); }));
    model->confirm();
    ASSERT_TRUE(resultsShown());
    const CP::Arrangement rows = session->rows();
    model->clear();
    model->tapRow(0);
    model->takeBack(entry(row(0).value(QStringLiteral("cards")).toList(), 0));
    model->autoSet();
    EXPECT_EQ(session->rows(), rows);
    EXPECT_FALSE(session->thinking());
    EXPECT_FALSE(model->clearEnabled());
    EXPECT_FALSE(model->autoEnabled());
    EXPECT_FALSE(model->confirmEnabled());
}

}  // namespace thirteen_table_model_test
}  // namespace zv::testing
