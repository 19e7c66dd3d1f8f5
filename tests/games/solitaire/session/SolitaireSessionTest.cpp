/*
 * Runs solitaire sessions through their public calls and checks which deal they choose, how they
 * undo, hint, finish and play by themselves, and what reaches the stores. A session starts from
 * chosen options, from a position handed to resume, or from launch, which reads the saved deal
 * first. Sessions made from the fixture's services share its stores, so a test can look there for
 * the save or record a session left behind. Timed work moves when the test advances the fixture's
 * clock or calls settle(), so a result is checked after that step and not right after the request.
 */
#include "SolitaireFixture.h"

#include "platform/AppLanguage.h"
#include "platform/base/Text.h"
#include "stores/WatchPlay.h"

#include <limits>

namespace {

using namespace zv;
using zv::solitaire::testing::klondikeJson;
using zv::testing::SolitaireFixture;

// A Klondike deal whose last card, the King of spades, lies alone in column 0.
nlohmann::json lastCardLeft() { return klondikeJson({.columns = {"Ks"}, .found = {13, 13, 13, 12}}); }

TEST_F(SolitaireFixture, RandomDealNumbersRunFromOneToTheLargest) {
    struct Case {
        std::uint64_t word;
        std::uint64_t seed;
    };
    // Both ends of the range must pass from the random word to the seed unchanged: 1 stays 1, and
    // 2^64 - 1 stays 18446744073709551615. A signed or floating-point step on the way would spoil
    // the large one, an added or subtracted one would spoil both.
    for (const Case c : {Case{1, 1}, Case{std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::uint64_t>::max()}}) {
        SolitaireServices s = services();
        // The word is copied into the function, which gives the same answer however often the
        // session asks.
        s.random = [word = c.word] { return word; };
        SolitaireOptions options;
        options.kind = CardGameKind::solitaire;
        const auto session = SolitaireSession::make(options, s);
        ASSERT_TRUE(session);
        EXPECT_EQ(session->seed(), c.seed) << c.word;
    }
}

TEST_F(SolitaireFixture, DailyDealIsTheSameAllDayAndWatchingAlwaysDealsWinnable) {
    // Two separate sessions on the same day must agree, so the number may not come from the random
    // source.
    const auto first = deal(CardGameKind::spider, SolitaireMode::daily, "2");
    const auto second = deal(CardGameKind::spider, SolitaireMode::daily, "2");
    EXPECT_EQ(first->seed(), second->seed());
    // The suit count and the day alone lead to the expected number, taken from the game's own
    // winnable deals.
    EXPECT_EQ(first->seed(), Spider::winnableSeed(Spider::Suits::two, progress.today()));
    EXPECT_EQ(first->mode(), SolitaireMode::daily);

    // The last argument asks for a watched session. Random was requested, yet the session reports
    // winnable, because the computer needs a deal it can finish.
    const auto watched = deal(CardGameKind::freecell, SolitaireMode::random, {}, true);
    EXPECT_EQ(watched->mode(), SolitaireMode::winnable);
    // A later request for the daily deal is overruled in the same way, so the rule holds for new
    // deals and not just for the first.
    watched->newGame(-1, QStringLiteral("daily"));
    EXPECT_EQ(watched->mode(), SolitaireMode::winnable);
}

TEST_F(SolitaireFixture, VariantKeysPickTheVariantAndUnknownKeysTheDefault) {
    // Random mode adds no word to the subtitle, so the variant stands alone; the daily mode is
    // joined to it with a middle dot.
    EXPECT_EQ(deal(CardGameKind::solitaire, SolitaireMode::random, "3")->subtitle(), QStringLiteral("Draw 3"));
    EXPECT_EQ(deal(CardGameKind::solitaire, SolitaireMode::daily, "3")->subtitle(),
              QStringLiteral("Draw 3 \u00B7 Daily"));
    // There is no variant with key "7", so the session falls back to Draw 1 instead of failing.
    EXPECT_EQ(deal(CardGameKind::solitaire, SolitaireMode::random, "7")->subtitle(), QStringLiteral("Draw 1"));
    // Standard FreeCell names no variant and random names no mode, which leaves the subtitle
    // empty. With winnable, the mode stands without a dot before it.
    EXPECT_EQ(deal(CardGameKind::freecell)->subtitle(), QString());
    EXPECT_EQ(deal(CardGameKind::freecell, SolitaireMode::winnable)->subtitle(), QStringLiteral("Winnable"));
}

// The Chinese name on the table follows the interface's script: a Simplified
// interface never shows the Traditional forms.
TEST_F(SolitaireFixture, ChineseTitleFollowsTheInterfaceScript) {
    struct Case {
        AppLanguage language;
        CardGameKind kind;
        const char* chinese;
    };
    // The English row shows that an interface in neither Chinese script gets the Traditional form.
    const Case cases[] = {
        {AppLanguage::zhHans, CardGameKind::freecell, "空当接龙"}, {AppLanguage::zhHans, CardGameKind::spider, "蜘蛛纸牌"},
        {AppLanguage::zhHant, CardGameKind::freecell, "空當接龍"}, {AppLanguage::en, CardGameKind::solitaire, "紙牌接龍"},
    };
    for (const Case& c : cases) {
        Localization::shared().apply(c.language);
        EXPECT_EQ(deal(c.kind)->chineseTitle(), QString::fromUtf8(c.chinese)) << c.chinese;
    }
    // The localization is shared by the whole process, and other tests compare English texts. A
    // failed EXPECT does not leave the test, so this line is still reached after one.
    Localization::shared().apply(AppLanguage::en);
}

TEST_F(SolitaireFixture, AbandonedDealCountsFromTheEighthMove) {
    // Seven and eight lie on either side of the limit: after 7 moves a dropped deal leaves no
    // trace, after 8 it counts as played.
    for (const int moves : {7, 8}) {
        // Each pass gets its own stores, or the counts of one pass would show up in the next.
        SolitaireStore fresh(nullptr);
        const auto local = Preferences::temporary();
        CardGameStore games(*local);
        SolitaireServices s = services();
        s.store = &fresh;
        s.cardGames = &games;
        // The default options give Draw 1 Klondike, which is why the record is looked up under
        // "solitaire.1".
        SolitaireOptions options;
        const auto session = SolitaireSession::make(options, s);
        // Each turn of the stock is one move. Klondike leaves 24 cards in the stock, so eight taps
        // cannot empty it.
        for (int i = 0; i < moves; ++i) ASSERT_TRUE(session->tapStock());
        session->newGame();
        const std::int64_t counted = moves >= 8 ? 1 : 0;
        // Looking up a missing key adds an entry of zeros, so the expected 0 also holds when
        // nothing was recorded.
        EXPECT_EQ(fresh.records().entries["solitaire.1"].played, counted) << moves;
        EXPECT_EQ(games.record(CardGameKind::solitaire).played, counted) << moves;
        session->newGame();  // the fresh deal has no moves: nothing more
        EXPECT_EQ(fresh.records().entries["solitaire.1"].played, counted) << moves;
    }
}

TEST_F(SolitaireFixture, UndoStepsBackAndNeverPastTheDealOrAWin) {
    const auto session = deal(CardGameKind::solitaire);
    EXPECT_FALSE(session->canUndo());
    const nlohmann::json before = session->positionJSON();
    // With no move made, undo must leave the position as dealt.
    session->undo();
    EXPECT_EQ(session->positionJSON(), before);
    ASSERT_TRUE(session->tapStock());
    ASSERT_TRUE(session->canUndo());
    session->undo();
    EXPECT_EQ(session->positionJSON(), before);
    // Undo takes the move off the count too; it is not a move of its own.
    EXPECT_EQ(session->moves(), 0);

    const auto won = resume(CardGameKind::solitaire, saved(lastCardLeft()));
    // The foundations hold 13 + 13 + 13 + 12 = 51 cards, so this tap plays the 52nd and wins. A
    // move has now been made, yet undo stays closed because the deal is over.
    ASSERT_TRUE(won->tapCard(static_cast<int>(Card{13, Suit::spades}.id())));
    EXPECT_TRUE(won->won());
    EXPECT_FALSE(won->canUndo());
}

TEST_F(SolitaireFixture, TrailKeepsFourHundredAndTheSaveTheNewestSixty) {
    SolitaireStore unsaved(nullptr);
    SolitaireServices s = services();
    s.store = &unsaved;
    const auto long_ = SolitaireSession::make(SolitaireOptions{}, s);
    // One tap more than the trail holds. A round is 24 cards and one tap to turn the waste back,
    // 25 taps in all, so 401 taps go through the stock 16 times and start again; the oldest
    // position falls out and 400 remain.
    for (int i = 0; i < 401; ++i) ASSERT_TRUE(long_->tapStock());
    EXPECT_EQ(long_->trailSize(), 400u);

    const auto session = deal(CardGameKind::solitaire);
    // The saved trail has its own, shorter limit: of 61 earlier positions the store gets 60.
    for (int i = 0; i < 61; ++i) ASSERT_TRUE(session->tapStock());
    const auto stored = store.savedDeal(CardGameKind::solitaire);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("trail").size(), 60u);
    // Nothing asked for a save, so the session must have written one by itself, with the position
    // after the last tap.
    EXPECT_EQ(stored->at("game"), session->positionJSON());
}

TEST_F(SolitaireFixture, FirstCountedWinBreaksEveryRecordAndClearsTheSave) {
    const auto session = resume(CardGameKind::solitaire, saved(lastCardLeft()));
    // This tap must not count as a move, or the best of 1 move checked below would be 2.
    session->tapStock();  // the stock is empty: nothing
    // Puts a deal into the store just before the win, so its absence afterwards shows that the win
    // cleared it.
    store.saveDeal(CardGameKind::solitaire, saved(lastCardLeft()));
    ASSERT_TRUE(session->tapCard(static_cast<int>(Card{13, Suit::spades}.id())));
    ASSERT_TRUE(session->won());
    ASSERT_TRUE(session->broke());
    // The store had no record for this variant, so time, moves and score are all new bests.
    EXPECT_EQ(*session->broke(), (SolitaireRecordBreaks{true, true, true}));
    // Three records fell, but the line names the time.
    EXPECT_EQ(session->recordLine(), QStringLiteral("New best time!"));
    const SolitaireRecordEntry entry = store.records().entries["solitaire.1"];
    EXPECT_EQ(entry.wins, 1);
    // The clock was not advanced, so the 42 seconds came with the resumed deal: time played before
    // a restart counts.
    EXPECT_EQ(entry.bestSeconds, 42);
    EXPECT_EQ(entry.bestMoves, 1);
    EXPECT_EQ(entry.bestScore, 10);
    EXPECT_EQ(cardGames.record(CardGameKind::solitaire).won, 1);
    EXPECT_FALSE(store.savedDeal(CardGameKind::solitaire));
    // A second store on the same preferences reads equal records, so the win was written out and
    // not just held in memory.
    EXPECT_EQ(SolitaireStore(prefs.get()).records(), store.records());
}

TEST_F(SolitaireFixture, WinAfterTheComputerPlayedCountsNothing) {
    const auto session = deal(CardGameKind::freecell, SolitaireMode::random, {}, true);
    session->start();
    settle();
    clock.advance(0.5);  // the first move of the plan
    session->stopWatching();
    settle();
    // The mark stays after the player has taken over, and it is what keeps the coming win out of
    // the records.
    ASSERT_TRUE(session->botTouched());
    // The player plays the rest.
    const auto rest = FreeCell::solve(*FreeCell::decode(session->positionJSON()), SolitaireGame::solveBudget);
    ASSERT_TRUE(rest);
    // The plan starts from the position the computer left. The session can finish the deal by
    // itself once the rest is plain, so the loop stops at the win instead of performing moves that
    // no longer fit.
    for (const FreeCell::Move& move : *rest) {
        if (session->won()) break;
        ASSERT_TRUE(session->perform(nlohmann::json(move)));
    }
    clock.advance(30);  // any finishing run
    ASSERT_TRUE(session->won());
    EXPECT_FALSE(store.savedDeal(CardGameKind::solitaire));
    // No record is reported as broken, and no variant gets an entry.
    EXPECT_FALSE(session->broke());
    EXPECT_TRUE(store.records().entries.empty());
    EXPECT_EQ(cardGames.record(CardGameKind::solitaire).played, 0);
}

TEST_F(SolitaireFixture, StaleHintIsDroppedAndASecondRequestIgnored) {
    // Held work waits until releaseBackground(), which gives the test time to act while the search
    // is still pending.
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    const auto session = deal(CardGameKind::solitaire);
    session->requestHint();
    ASSERT_TRUE(session->hinting());
    session->requestHint();
    // One piece of held work means that the second request started no second search.
    EXPECT_EQ(clock.heldBackgroundCount(), 1u);
    // The board stays live while the search runs.
    ASSERT_TRUE(session->tapStock());
    // The search now answers for the position before the tap. Its answer no longer fits the board,
    // so the session ends the hint without marking a card or showing a text.
    clock.releaseBackground();
    settle();
    EXPECT_FALSE(session->hinting());
    EXPECT_TRUE(session->hintIDs().isEmpty());
    EXPECT_EQ(session->notice(), QString());
}

TEST_F(SolitaireFixture, HintShowsItsMoveAndText) {
    // Three cards are left: hearts need their King and spades their Queen, and both lie in the
    // stock. The King of spades in the column cannot go home before the Queen, so turning the
    // stock is the way forward.
    const auto session = resume(CardGameKind::solitaire,
                                saved(klondikeJson({.columns = {"Ks"}, .stock = "Kh Qs", .found = {13, 13, 12, 11}})));
    session->requestHint();
    settle();
    EXPECT_FALSE(session->hinting());
    EXPECT_EQ(session->hintIDs(), QVariantList{QVariant::fromValue(Card{12, Suit::spades}.id())});
    EXPECT_EQ(session->notice(), QStringLiteral("Turn over the stock."));
}

// The hint's notice, the subtitle and the pile names are reworded when the
// language changes while they are on screen.
TEST_F(SolitaireFixture, AnotherLanguageRewordsTheNoticeAndTitlesOnScreen) {
    // Restores English even when an ASSERT leaves the test early. Being declared first, it is
    // destroyed last, when the counters and the local session pointer are already gone.
    struct Reset {
        ~Reset() { Localization::shared().apply(AppLanguage::en); }
    } reset;
    const auto session = resume(CardGameKind::solitaire,
                                saved(klondikeJson({.columns = {"Ks"}, .stock = "Kh Qs", .found = {13, 13, 12, 11}})));
    session->requestHint();
    settle();
    ASSERT_EQ(session->notice(), QStringLiteral("Turn over the stock."));
    const QVariantList piles = session->pileList();
    int changed = 0;
    int board = 0;
    // The counters start after the hint has arrived, so they count the language change and not the
    // hint's own signals.
    QObject::connect(session.get(), &SolitaireSession::changed, [&changed] { ++changed; });
    QObject::connect(session.get(), &SolitaireSession::boardChanged, [&board] { ++board; });
    Localization::shared().apply(AppLanguage::de);
    // Each signal must come once for one change of language; more would mean needless redrawing.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(board, 1);
    EXPECT_EQ(session->notice(), QString::fromStdString(zv::tr("Turn over the stock.")));
    // Without this check a missing German text would go unnoticed, since the comparison above
    // would then find English on both sides.
    EXPECT_NE(session->notice(), QStringLiteral("Turn over the stock."));
    EXPECT_NE(session->pileList(), piles);
    Localization::shared().apply(AppLanguage::en);
    EXPECT_EQ(session->notice(), QStringLiteral("Turn over the stock."));
    EXPECT_EQ(session->pileList(), piles);
}

TEST_F(SolitaireFixture, StopEndsTheFinishingRunSoTheNextStartFinishes) {
    const auto session = resume(CardGameKind::solitaire,
                                saved(klondikeJson({.columns = {"Ks", "Kh"}, .found = {13, 13, 12, 12}})));
    session->start();
    // Two face-up Kings are left and both fit their foundations, so start() begins to play them
    // home by itself.
    ASSERT_TRUE(session->autoFinishing());
    session->stop();
    EXPECT_FALSE(session->autoFinishing());
    EXPECT_FALSE(session->hinting());
    // Stopping must not leave the run marked as going, or this start would not begin another. One
    // second is enough for the two cards.
    session->start();
    clock.advance(1);
    EXPECT_TRUE(session->won());
}

TEST_F(SolitaireFixture, StopEndsAHintSearch) {
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    const auto session = deal(CardGameKind::solitaire);
    session->requestHint();
    session->stop();
    EXPECT_FALSE(session->hinting());
    session->start();
    // The first search is still held and was never answered. A new request must start its own
    // search all the same, which brings the held count to 2.
    session->requestHint();
    EXPECT_TRUE(session->hinting());
    EXPECT_EQ(clock.heldBackgroundCount(), 2u);  // a second search started
}

TEST_F(SolitaireFixture, WatchedDealIsPlayedToTheEndAndTheNextDealFollows) {
    const auto session = deal(CardGameKind::freecell, SolitaireMode::random, {}, true);
    session->watch()->setSpeed(WatchPlay::Speed::turbo);
    session->start();
    // The limit of 4000 steps, 500 seconds on the manual clock, turns a deal that never ends into
    // a failed assertion instead of an endless loop.
    for (int i = 0; i < 4000 && !session->won(); ++i) clock.advance(0.125);
    ASSERT_TRUE(session->won());
    EXPECT_EQ(session->recordLine(), QString());
    EXPECT_TRUE(store.records().entries.empty());
    const std::uint64_t solved = session->seed();
    // The win may lie up to one step of 0.125 s back, so at most 1.925 s of the 2 s pause have
    // passed here. The next 0.4 s bring it to at least 2.2 s, and the new deal must be there.
    clock.advance(1.8);
    EXPECT_EQ(session->seed(), solved);  // 8 s at turbo speed: 2 s
    clock.advance(0.4);
    EXPECT_FALSE(session->won());
    EXPECT_NE(session->seed(), solved);
}

TEST_F(SolitaireFixture, TakingOverAWonWatchedDealStartsARandomDeal) {
    const auto session = deal(CardGameKind::solitaire);
    // The session began as the player's own deal and is handed to the computer here, unlike the
    // sessions that are made for watching.
    session->watchItSolve();
    session->start();
    settle();
    for (int i = 0; i < 2000 && !session->won(); ++i) clock.advance(0.5);
    ASSERT_TRUE(session->won());
    // Nothing is left to play in a won deal, so taking over deals a new one. It is a random deal,
    // although watched deals are winnable ones.
    session->stopWatching();
    settle();
    EXPECT_FALSE(session->isWatching());
    EXPECT_FALSE(session->won());
    EXPECT_EQ(session->mode(), SolitaireMode::random);
}

TEST_F(SolitaireFixture, ClockCountsSecondsAndReadsMinutesUncapped) {
    const auto session = deal(CardGameKind::spider);
    session->start();
    clock.advance(3.5);
    // Seconds are whole and cut off, not rounded: 3.5 reads as 3.
    EXPECT_EQ(session->elapsed(), 3);
    // 3725 is 62 x 60 + 5. There is no hour part, and the seconds are padded to two digits, as
    // 3603 shows with 60:03.
    EXPECT_EQ(SolitaireSession::clockText(3725), QStringLiteral("62:05"));
    EXPECT_EQ(SolitaireSession::clockText(3603), QStringLiteral("60:03"));
}

TEST_F(SolitaireFixture, DropMovesTheLiftedRunOrSpringsBack) {
    const auto session = resume(CardGameKind::solitaire,
                                saved(klondikeJson({.columns = {"Ks", "", "Kh Qs"}, .found = {13, 13, 12, 11}})));
    session->setBoardWidth(700);
    session->setBoardHeight(600);
    // Built from the same position and the same 700 by 600 board as the session's, so the points
    // computed from it mean the same place to both.
    const KlondikeLayout layout(*Klondike::decode(session->positionJSON()), 700, 600);
    const int queen = static_cast<int>(Card{12, Suit::spades}.id());
    // Over empty table space nowhere near a column that takes it: back with a haptic.
    EXPECT_FALSE(session->dropCard(queen, layout.margin + 2.5 * (layout.cw + layout.gap), 590));
    EXPECT_EQ(haptics, 1);
    // Onto the foundations: the Queen of spades goes home.
    EXPECT_TRUE(session->dropCard(queen, layout.margin + 6 * (layout.cw + layout.gap), layout.top + layout.ch / 2));
    // The refused drop did not count as a move; the one to the foundation did.
    EXPECT_EQ(session->moves(), 1);
}

TEST_F(SolitaireFixture, LaunchResumesTheSavedDealWithItsOwnVariant) {
    // 2^53 + 3 is 9007199254740995, which a double cannot hold; it would come back as
    // 9007199254740996. The seed must therefore stay an integer all the way through the save.
    const std::uint64_t bigSeed = (1ull << 53) + 3;
    Klondike game = Klondike::deal(bigSeed, Klondike::Draw::three);
    // The position before the draw serves as the saved trail, so undo has one step to go back to
    // after the launch.
    const nlohmann::json first = game;
    ASSERT_TRUE(game.apply(Klondike::Move::draw()));
    store.saveDeal(CardGameKind::solitaire,
                   saved(nlohmann::json(game), bigSeed, "winnable", 77, nlohmann::json::array({first})));
    // The remembered choice is Draw 1 and daily, the saved deal Draw 3 and winnable. Index 1 and
    // winnable below thus show that the saved deal wins over the choice.
    store.remember(CardGameKind::solitaire, "1", SolitaireMode::daily);
    const auto session = SolitaireSession::launch(CardGameKind::solitaire, services());
    ASSERT_TRUE(session);
    EXPECT_EQ(session->seed(), bigSeed);
    EXPECT_EQ(session->mode(), SolitaireMode::winnable);
    EXPECT_EQ(session->elapsed(), 77);
    EXPECT_EQ(session->variantIndex(), 1);
    EXPECT_EQ(session->positionJSON(), nlohmann::json(game));
    session->undo();
    EXPECT_EQ(session->positionJSON(), first);
}

TEST_F(SolitaireFixture, UnreadableSavedDealIsKeptAsideAndANewDealComesFromTheChoice) {
    struct Case {
        const char* name;
        nlohmann::json stored;
    };
    const nlohmann::json position = Klondike::deal(9, Klondike::Draw::one);
    nlohmann::json noElapsed = saved(position);
    noElapsed.erase("elapsed");
    nlohmann::json negativeSeed = saved(position);
    negativeSeed["seed"] = -4;
    // Each case spoils one thing in a save that is otherwise complete, so every check has to
    // reject the deal by itself.
    for (const Case& c : {Case{"unknown mode", saved(position, 5, "weekly")}, Case{"missing key", noElapsed},
                          Case{"bad position", saved(nlohmann::json{{"tableau", 3}})},
                          Case{"negative seed", negativeSeed}}) {
        // Removes the copy set aside in the previous pass, which would otherwise satisfy the last
        // check of this one.
        prefs->clear();
        store.saveDeal(CardGameKind::solitaire, c.stored);
        store.remember(CardGameKind::solitaire, "3", SolitaireMode::random);
        const auto session = SolitaireSession::launch(CardGameKind::solitaire, services());
        ASSERT_TRUE(session) << c.name;
        // The stored position is Draw 1 and the remembered choice Draw 3, so index 1 can come from
        // the choice alone.
        EXPECT_EQ(session->variantIndex(), 1) << c.name;
        EXPECT_EQ(session->moves(), 0) << c.name;
        EXPECT_TRUE(prefs->contains(SolitaireStore::dealKey(CardGameKind::solitaire) + QStringLiteral(".unreadable")))
            << c.name;
    }
}

TEST_F(SolitaireFixture, SpiderStockTapDealsOrSaysWhyNot) {
    const auto session = deal(CardGameKind::spider);
    ASSERT_TRUE(session->tapSlot(QStringLiteral("stock")));
    // A whole row dealt from the stock counts as a single move.
    EXPECT_EQ(session->moves(), 1);
    EXPECT_FALSE(session->tapSlot(QStringLiteral("p0")));
}

}  // namespace
