// The Shengji table screen's model at a live table: declaring through the
// buttons, the selection through phase changes and plays, burying and
// playing the picked cards (a refusal keeps them), the hint, the held trick
// with its winner and the guide key, the trump chooser, more time for a
// guest, a watched table, and the deal summary's next deal.

#include "ShengjiViewFixture.h"

namespace zv::testing {
namespace shengji_table_model_test {

using namespace shengji_view_fixture;
namespace Bot = shengji::ShengjiBot;

// Drives the table model against a running session and checks that the two stay in step. A test
// opens a table on a known deal, runs time or plays until a phase is reached, acts through the
// model and then reads both the model's texts and flags and the session's game. Picked cards live
// in the model as card ids, while the session decides whether a move is allowed. An empty string
// from play() or bury() means the move was accepted; any other text is the refusal.
struct ShengjiTableModelTest : ShengjiViewFixture {
    // The play deal at seat 0's first lead, the 2♥ declared and the kitty buried.
    void toLead() {
        // The steps depend on each other: the table must be open before it can be brought to the
        // lead, and settle() comes last so that pending work is finished before a test reads the
        // model.
        open(withDeal(playDeal()));
        ASSERT_NO_FATAL_FAILURE(toFirstLead(*session, playDealKitty()));
        settle();
    }

    // Picks cards by their codes, a code given twice standing for two copies. The ids come from
    // the hand as it is now, so the cards must already be dealt. Returns the ids for later
    // comparison with the selection.
    QStringList pick(const std::string& codes) {
        const QStringList ids = idsOf(cards(codes), session->ownHand());
        model->setSelected(ids);
        return ids;
    }
};

TEST_F(ShengjiTableModelTest, DeclaringThroughAButtonNamesTrumpAndTheLineSaysWhoDeclared) {
    open(withDeal(playDeal()));
    const Decl hearts{0, DeclKind::single, Suit::hearts};
    // Dealing is still going on here: a declaration can be made as soon as seat 0 has been dealt
    // the card for it.
    ASSERT_TRUE(runUntil([&] { return offers(*session, hearts); }));
    EXPECT_EQ(model->controls(), QStringLiteral("declare"));
    EXPECT_TRUE(valuesOf(model->declareButtons(), QStringLiteral("key")).contains(QStringLiteral("1-♥")));

    // A key that is not offered changes nothing.
    model->declare(QStringLiteral("2-♥"));
    // One key is well formed but not on offer, the other is no key at all. Both must be dropped
    // without a declaration reaching the game.
    model->declare(QStringLiteral("nonsense"));
    EXPECT_FALSE(session->game().declaration);

    model->declare(QStringLiteral("1-♥"));
    EXPECT_EQ(session->game().declaration, hearts);
    EXPECT_EQ(model->declareLine(), QStringLiteral("You declared ♥"));
    // Pill 0 is the level, pill 1 the declaration or, later, the trump.
    EXPECT_EQ(model->headerPills().at(1).toMap().value(QStringLiteral("text")).toString(),
              QStringLiteral("♥ declared by you"));
    EXPECT_EQ(model->phasePrompt(), QStringLiteral("♥ is trump, declared by you. Others can overturn it with a pair."));

    // The declare window counts down once all is dealt.
    ASSERT_TRUE(runUntil([&] { return session->game().phase == ShengjiPhase::declaring && session->declareSecondsLeft(); }));
    // The seconds are read from the session again instead of being written out, so the check
    // doesn't depend on how far the countdown has run.
    EXPECT_EQ(model->lastCallText(), QStringLiteral("Last chance to declare · %1s").arg(*session->declareSecondsLeft()));
}

TEST_F(ShengjiTableModelTest, ThePhaseChangingEmptiesTheSelectionAndCardsComingOrGoingKeepTheRest) {
    open(withDeal(playDeal()));
    // By the fourth card seat 0 holds both 2♥, which the size check below relies on.
    ASSERT_TRUE(runUntil([&] { return session->game().hands[0].size() >= 4; }));
    const QStringList picked = pick("2h 2h");
    ASSERT_EQ(picked.size(), 2);
    // Cards keep arriving: what was picked stays picked.
    ASSERT_TRUE(runUntil([&] { return session->game().hands[0].size() >= 12; }));
    EXPECT_EQ(model->selected(), picked);
    // The last card is dealt and declaring begins: the selection goes.
    ASSERT_TRUE(runUntil([&] { return session->game().phase == ShengjiPhase::declaring; }));
    EXPECT_TRUE(model->selected().isEmpty());
    // The second half needs a deal in play, so this table is closed and toLead() opens another.
    close();

    // In play, a card that leaves the hand leaves the selection; the others stay.
    ASSERT_NO_FATAL_FAILURE(toLead());
    pick("Ts Ts Js");
    // Played straight through the session, because the model's own play() would empty the whole
    // selection. A false result means there was no refusal.
    ASSERT_FALSE(session->playSelected(cards("Ts")));
    // Of the two tens picked, one is gone and the other is still selected, so copies of a card are
    // told apart. The ids are looked up in the hand after the play, and compared as sets because
    // order doesn't matter.
    EXPECT_EQ(ui::selectionSet(model->selected()), ui::selectionSet(idsOf(cards("Ts Js"), session->ownHand())));
    EXPECT_EQ(model->pickedCount(), 2);
}

TEST_F(ShengjiTableModelTest, BuryingSevenCardsIsRefusedWithTheNoticeAndKeepsThemPickedEightGoAndEmptyIt) {
    open(withDeal(playDeal()));
    ASSERT_NO_FATAL_FAILURE(toBury(*session));
    EXPECT_EQ(model->controls(), QStringLiteral("bury"));
    EXPECT_EQ(model->phasePrompt(), QStringLiteral("You took the bottom. Put 8 cards back (tap to pick)."));
    EXPECT_EQ(model->buryText(), QStringLiteral("Bury 0/8"));

    const QStringList seven = pick("3s 4s 4s 5s 6s 6s 7s");
    EXPECT_EQ(model->buryText(), QStringLiteral("Bury 7/8"));
    EXPECT_FALSE(model->buryReady());
    // A refusal shows in three places: the returned text, the notice and the prompt, which it
    // replaces while the warning stands. The phase stays at kitty, so nothing was buried.
    const QString refusal = model->bury();
    EXPECT_EQ(refusal, QStringLiteral("Pick exactly 8 cards to put in the bottom (7 picked)."));
    EXPECT_EQ(model->selected(), seven);
    EXPECT_TRUE(model->statusWarning());
    EXPECT_EQ(model->phasePrompt(), refusal);
    EXPECT_EQ(model->notice(), refusal);
    EXPECT_EQ(session->game().phase, ShengjiPhase::kitty);

    // The new pick replaces the old one: the same seven cards and the second 7♠ make 8, not 15.
    pick("3s 4s 4s 5s 6s 6s 7s 7s");
    EXPECT_EQ(model->buryText(), QStringLiteral("Bury 8/8"));
    EXPECT_TRUE(model->buryReady());
    EXPECT_EQ(model->bury(), QString());
    EXPECT_TRUE(model->selected().isEmpty());
    EXPECT_EQ(session->game().phase, ShengjiPhase::playing);
    // An accepted move also takes the warning down.
    EXPECT_FALSE(model->statusWarning());
}

TEST_F(ShengjiTableModelTest, SuggestPicksTheEightCardsOfTheSuggestedBottom) {
    open(withDeal(playDeal()));
    ASSERT_NO_FATAL_FAILURE(toBury(*session));
    // A card picked beforehand must give way to the suggestion, which leaves exactly the suggested
    // eight selected.
    pick("2s");
    model->hint();
    EXPECT_FALSE(model->hinting());
    // The expected bottom is worked out here with the bot's own function. That can be done after
    // the hint, since a hint picks cards but leaves the game as it was.
    const std::vector<Card> bottom = Bot::buryByWeights(session->game(), 0, Bot::BuryWeights::fromKnobs());
    EXPECT_EQ(model->pickedCount(), 8);
    EXPECT_EQ(ui::selectionSet(model->selected()), ui::selectionSet(idsOf(bottom, session->ownHand())));
    EXPECT_TRUE(model->buryReady());
}

TEST_F(ShengjiTableModelTest, AHintIsWorkedOutOnceAtATimeAndPicksAPlayThatGoes) {
    ASSERT_NO_FATAL_FAILURE(toLead());
    EXPECT_TRUE(model->hintEnabled());
    // Held mode keeps the background work waiting, which makes the state between asking for a hint
    // and getting it visible to the test.
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    model->hint();
    EXPECT_TRUE(model->hinting());
    EXPECT_FALSE(model->hintEnabled());
    model->hint();  // ignored while the first is worked out
    EXPECT_EQ(clock.heldBackgroundCount(), 1u);
    EXPECT_TRUE(model->selected().isEmpty());

    // Releasing runs the one waiting job and its result is in the model when the call returns, so
    // no settling is needed.
    EXPECT_EQ(clock.releaseBackground(), 1u);
    EXPECT_FALSE(model->hinting());
    EXPECT_TRUE(model->hintEnabled());
    EXPECT_GT(model->pickedCount(), 0);
    EXPECT_TRUE(model->selectionPlayable());
    EXPECT_TRUE(model->playEnabled());
    EXPECT_EQ(model->play(), QString());
    EXPECT_TRUE(model->selected().isEmpty());
}

TEST_F(ShengjiTableModelTest, AHintThatBringsNothingLeavesTheSelection) {
    ASSERT_NO_FATAL_FAILURE(toLead());
    // Once seat 0 has led, the turn is elsewhere and a hint has nothing to work on.
    ASSERT_FALSE(session->playSelected(cards("Ts")));
    ASSERT_FALSE(session->isHumanToPlay());
    const QStringList picked = pick("Js 9s");
    EXPECT_FALSE(model->hintEnabled());
    model->hint();
    EXPECT_FALSE(model->hinting());
    EXPECT_EQ(model->selected(), picked);
}

TEST_F(ShengjiTableModelTest, ARefusedPlayKeepsThePickedCardsAndAnAcceptedOneEmptiesThem) {
    ASSERT_NO_FATAL_FAILURE(toLead());
    EXPECT_EQ(model->controls(), QStringLiteral("play"));
    EXPECT_FALSE(model->playEnabled());
    EXPECT_FALSE(model->clearEnabled());

    // Two classes at once is no lead.
    const QStringList mixed = pick("As 8c");
    // The Play button is live even for cards the rules will refuse. The refusal comes from play()
    // itself, with a reason to show.
    EXPECT_TRUE(model->playEnabled());
    EXPECT_TRUE(model->clearEnabled());
    const QString refusal = model->play();
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(model->selected(), mixed);
    EXPECT_TRUE(model->statusWarning());
    EXPECT_EQ(model->phasePrompt(), refusal);
    // All 25 cards are still in the hand; the accepted single below brings it to 24.
    EXPECT_EQ(session->game().hands[0].size(), 25u);

    model->clear();
    EXPECT_TRUE(model->selected().isEmpty());
    pick("Ts");
    EXPECT_EQ(model->play(), QString());
    EXPECT_TRUE(model->selected().isEmpty());
    EXPECT_EQ(session->game().hands[0].size(), 24u);
    EXPECT_FALSE(model->playEnabled());
}

TEST_F(ShengjiTableModelTest, AHeldTrickNamesItsWinnerWithThePointsForTheSideThatTookThem) {
    // Seat 0 is the banker in both cases, so seats 0 and 2 are the banker's side and seats 1 and 3
    // attack. Points won by the attackers carry a plus sign in the badge, points kept by the
    // banker's side don't.
    struct Case {
        const char* what;
        Hands hands;
        std::vector<Card> bottom;
        Fill fill;
        const char* badge;
        const char* badgeText;
        int winningSeat;
    };
    const Case cases[] = {
        // Seat 1, an attacker, takes the 25 points of the ten of spades.
        {"an attacker", playDeal(), playDealKitty(), isPlain, "attackers", "+25", 1},
        // Seat 2, the banker's partner, takes them.
        {"the partner", hostDeal(), hostDealBottom(), isPlainNoSpade, "banker", "25", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(withDeal(c.hands, {}, std::nullopt, c.fill));
        ASSERT_NO_FATAL_FAILURE(toFirstLead(*session, c.bottom));
        pick("Ts");
        ASSERT_EQ(model->play(), QString());
        // The other three seats play on their own while time runs, until the finished trick is
        // held for show.
        ASSERT_TRUE(runUntil([&] { return session->heldTrick().has_value(); }));
        settle();
        EXPECT_TRUE(model->trickWinnerShown());
        EXPECT_EQ(model->trickWinnerText(), QStringLiteral("%1 takes it").arg(session->namesList().at(c.winningSeat)));
        EXPECT_EQ(model->trickPoints(), 25);
        EXPECT_EQ(model->trickBadge(), QString::fromLatin1(c.badge));
        EXPECT_EQ(model->trickBadgeText(), QString::fromLatin1(c.badgeText));
        // The held trick is on show: no prompt, nobody marked on turn, the
        // winner's play highlighted.
        EXPECT_EQ(model->phasePrompt(), QString());
        // The plates cover seats 1 to 3, and valuesOf() gives flags as the words true and false.
        EXPECT_FALSE(valuesOf(model->seatPlates(), QStringLiteral("isTurn")).contains(QStringLiteral("true")));
        const QVariantList trick = model->trickShown();
        ASSERT_EQ(trick.size(), 4);
        for (const QVariant& play : trick) {
            const QVariantMap map = play.toMap();
            EXPECT_EQ(map.value(QStringLiteral("highlighted")).toBool(),
                      map.value(QStringLiteral("seat")).toInt() == c.winningSeat);
        }

        // When the hold ends, only the held part of the guide key changes.
        const QString held = model->guideKey();
        EXPECT_TRUE(held.endsWith(QStringLiteral("-true"))) << held.toStdString();
        ASSERT_TRUE(runUntil([&] { return !session->heldTrick(); }));
        const QString after = model->guideKey();
        // The last dash cuts off the held flag. What stands before it must match, so the end of a
        // hold by itself moves neither the turn nor the counts in the key.
        EXPECT_EQ(after.left(after.lastIndexOf(QLatin1Char('-'))), held.left(held.lastIndexOf(QLatin1Char('-'))));
        EXPECT_TRUE(after.endsWith(QStringLiteral("-false"))) << after.toStdString();
        EXPECT_FALSE(model->trickWinnerShown());
        EXPECT_EQ(model->trickBadge(), QString());
        // The next case opens its own table with another deal.
        close();
    }
}

TEST_F(ShengjiTableModelTest, TheGuideKeyJoinsTurnPlaysCardsPlayedPhaseHandAndTheTwoFlags) {
    ASSERT_NO_FATAL_FAILURE(toLead());
    // Read from the left: seat 0 to play, no plays in the trick, no cards played, the phase, 25
    // cards in hand, the person may play, no trick held.
    EXPECT_EQ(model->guideKey(), QStringLiteral("0-0-0-playing-25-true-false"));
    pick("Ts");
    ASSERT_EQ(model->play(), QString());
    // A single from seat 0 moves the turn to seat 1, raises both counts to 1, leaves 24 cards and
    // turns the sixth part false.
    EXPECT_EQ(model->guideKey(), QStringLiteral("1-1-1-playing-24-false-false"));
}

TEST_F(ShengjiTableModelTest, TheBankerNamesTrumpThroughTheChooser) {
    // With seat 0 as banker and nobody able to declare, the choice of trump falls to the person.
    open(withDeal(undeclarableDeal(), {}, 0));
    ASSERT_TRUE(runUntil([&] { return session->isHumanToChooseTrump(); }));
    EXPECT_TRUE(model->chooserShown());
    EXPECT_EQ(valuesOf(ShengjiTableModel::chooserSuits(), QStringLiteral("symbol")),
              (QStringList{"♣", "♦", "♥", "♠"}));
    EXPECT_EQ(valuesOf(ShengjiTableModel::chooserSuits(), QStringLiteral("red")),
              (QStringList{"false", "true", "true", "false"}));
    // No plate is marked while trump is being chosen.
    EXPECT_TRUE(valuesOf(model->seatPlates(), QStringLiteral("isTurn")).indexOf(QStringLiteral("true")) < 0);

    model->chooseTrump(4);  // no suit of that number: nothing happens
    EXPECT_TRUE(session->isHumanToChooseTrump());
    // The number is a place in the chooser's row ♣ ♦ ♥ ♠ counted from 0, so 2 is hearts and 4
    // above lies just past the end.
    model->chooseTrump(2);
    EXPECT_FALSE(model->chooserShown());
    EXPECT_EQ(session->game().trump, Suit::hearts);
    EXPECT_EQ(session->game().phase, ShengjiPhase::kitty);
}

TEST_F(ShengjiTableModelTest, NoTrumpSuitIsNamedWithMinusOne) {
    open(withDeal(undeclarableDeal(), {}, 0));
    ASSERT_TRUE(runUntil([&] { return session->isHumanToChooseTrump(); }));
    model->chooseTrump(-1);
    EXPECT_EQ(session->game().phase, ShengjiPhase::kitty);
    // The phase moves on although trump stays unset, so an empty trump after this point is a
    // choice made, not one still to come.
    EXPECT_FALSE(session->game().trump);
    EXPECT_EQ(model->headerPills().at(1).toMap().value(QStringLiteral("text")).toString(),
              QStringLiteral("No trump suit"));
}

TEST_F(ShengjiTableModelTest, AGuestsMoreTimeExtendsItsClockAndAsksTheHostOnceATurn) {
    asGuest(snapshotOf(shengji::testing::undeclared(1, 0)));
    ASSERT_TRUE(session->isHumanToChooseTrump());
    ASSERT_TRUE(session->clock()->isRunning());
    EXPECT_TRUE(model->moreTimeOffered());
    // Taken before the request; no time is run between the readings, so the whole difference is
    // the extension.
    const double before = session->clock()->secondsLeft();

    model->moreTime();
    EXPECT_NEAR(session->clock()->secondsLeft(), before + ShengjiSession::kMoreTimeSeconds, 1e-6);
    ASSERT_EQ(guestActions.size(), 1u);
    // The guest extends its own clock at once and also sends the request to the host as an encoded
    // action, decoded here to check its type.
    const auto action = shengji::decodeAction(guestActions.front());
    ASSERT_TRUE(action);
    EXPECT_EQ(action->type, shengji::ShengjiAction::Type::moreTime);
    EXPECT_FALSE(model->moreTimeOffered());

    // A second request in the same turn is dropped whole: nothing more is sent and the clock gains
    // nothing.
    model->moreTime();
    EXPECT_EQ(guestActions.size(), 1u);
    EXPECT_NEAR(session->clock()->secondsLeft(), before + ShengjiSession::kMoreTimeSeconds, 1e-6);
}

TEST_F(ShengjiTableModelTest, AWatchedTableShowsNoControlsAndNamesSeatZerosWinnerByName) {
    open(watched());
    // After five cards each seat has at least one, so the missing buttons are not just due to an
    // empty hand.
    ASSERT_TRUE(runUntil([&] { return session->game().dealt > 4; }));
    EXPECT_EQ(model->controls(), QStringLiteral("watch"));
    EXPECT_TRUE(model->declareButtons().isEmpty());
    EXPECT_FALSE(model->handHidden());
    // Seat 0 is the seat that the texts elsewhere call you, so its win is the one that shows
    // whether a watched table uses the name.
    ASSERT_TRUE(runUntil([&] { return session->heldTrick() && session->heldTrick()->winner == 0; }));
    EXPECT_EQ(model->controls(), QStringLiteral("watch"));
    EXPECT_EQ(model->trickWinnerText(), QStringLiteral("%1 takes it").arg(session->namesList().at(0)));

    // Seat 0 is a computer player here: the header names it as banker.
    ASSERT_TRUE(runUntil([&] {
        return session->game().phase == ShengjiPhase::playing && session->game().bankerSeat == 0;
    }));
    // The banker's pill is found by its symbol, not by its place in the row. If there is none, the
    // text stays empty and the check below fails.
    QString banker;
    for (const QVariant& pill : model->headerPills()) {
        const QVariantMap map = pill.toMap();
        if (map.value(QStringLiteral("symbol")) == QStringLiteral("flag.fill")) {
            banker = map.value(QStringLiteral("text")).toString();
        }
    }
    EXPECT_EQ(banker, QStringLiteral("Banker: %1").arg(session->namesList().at(0)));
}

TEST_F(ShengjiTableModelTest, TheSummaryAfterADealLeadsToTheNextDeal) {
    open(withDeal(playDeal()));
    // The whole deal is played out, the person's moves included, until the summary comes up.
    ASSERT_TRUE(playUntil(*session, [&] { return model->summaryShown(); }));
    EXPECT_EQ(model->phasePrompt(), QStringLiteral("Deal over"));
    EXPECT_FALSE(model->matchOver());
    EXPECT_EQ(model->summaryButtonText(), QStringLiteral("Next Deal"));
    EXPECT_EQ(valuesOf(model->levelsRows(), QStringLiteral("label")).front(), QStringLiteral("Attackers' points"));
    EXPECT_EQ(valuesOf(model->levelsRows(), QStringLiteral("label")).back(), QStringLiteral("Next banker"));
    model->nextDeal();
    EXPECT_FALSE(model->summaryShown());
    EXPECT_EQ(session->dealNumber(), 2);
    // Just the start of the line is checked, because the levels depend on how the first deal went.
    EXPECT_TRUE(model->dealLine().startsWith(QStringLiteral("Deal 2 · levels ")));
    EXPECT_EQ(session->game().phase, ShengjiPhase::dealing);
}

}  // namespace shengji_table_model_test
}  // namespace zv::testing
