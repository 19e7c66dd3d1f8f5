// What the Shengji table screen says about a deal as it stands: the title
// and deal line, the trump and level pills, the prompt and the declare
// explainer, the declare buttons and the cards that glow for them, the seat
// plates, the countdown, the open hands of the last trick, the deal summary
// and the leave message. Each deal is built with the rules and resumed into a
// table that is not started, or mirrored by a guest or a spectator.

#include "ShengjiViewFixture.h"

#include "ui/kit/PlayGuideTracker.h"

namespace zv::testing {
namespace shengji_table_texts_test {

using namespace shengji_view_fixture;
using shengji::testing::dealAll;
using shengji::testing::deckDealing;
using shengji::testing::newDeal;

// Compares the model's texts, pills, buttons and flags with fixed expectations for one position at
// a time. A position is built with the rules, found by a search through played deals, or made from
// a finished deal with its outcome overwritten. It then goes to at(), which puts it on the
// person's own table, or to asGuest(), which mirrors a snapshot of it. The model is read straight
// afterwards, except where the play guide is involved: there appear() and settle() have to come
// first. Lists of pills and buttons are compared whole, so their order and number count too.
struct ShengjiTableTexts : ShengjiViewFixture {};

// A level-7 deal with seat 0 holding `mine` and seats 1, 2, 3 the listed
// cards (no other 7s or jokers in the hands), all dealt: the declaring phase.
ShengjiGame levelSeven(const std::string& mine, const std::string& left = "", const std::string& partner = "",
                       const std::string& right = "") {
    // Both teams are at level 7, so the level is the same whichever side ends up with the bank.
    // Seats left empty are filled with other cards, which means the lists alone settle who can
    // declare.
    ShengjiGame g = newDeal(deckDealing({cards(mine), cards(left), cards(partner), cards(right)}, 7, 0), {7, 7},
                            std::nullopt, 0);
    dealAll(g);
    // EXPECT and not ASSERT, because a fatal GoogleTest assertion can't be used in a function that
    // returns a value.
    EXPECT_EQ(g.phase, ShengjiPhase::declaring);
    return g;
}

// Takes the game by value and returns the changed copy, so a declaration can be written inside a
// table of cases.
ShengjiGame declared(ShengjiGame g, const Decl& made) {
    // A declaration the rules turn down fails the test here instead of passing on an undeclared
    // deal.
    EXPECT_TRUE(g.declare(made));
    return g;
}

// Builds the full map of one pill. Equality of maps covers all keys, so a pill with an extra or a
// missing entry doesn't match. The text is read as UTF-8 for its suit signs.
QVariantMap pillMap(const char* text, const char* symbol, const char* tint) {
    return {{QStringLiteral("text"), QString::fromUtf8(text)},
            {QStringLiteral("symbol"), QString::fromLatin1(symbol)},
            {QStringLiteral("tint"), QString::fromLatin1(tint)}};
}

// The key is what declare() takes: a number for the kind, then the suit or the word jokers. The
// index is the button's place in the row, counted from 0.
QVariantMap buttonMap(const char* key, int index, const char* title, const char* detail, const char* style) {
    return {{QStringLiteral("key"), QString::fromUtf8(key)},
            {QStringLiteral("index"), index},
            {QStringLiteral("title"), QString::fromUtf8(title)},
            {QStringLiteral("detail"), QString::fromUtf8(detail)},
            {QStringLiteral("style"), QString::fromLatin1(style)}};
}

// ---- Frame ----------------------------------------------------------------------

TEST_F(ShengjiTableTexts, TheTitleNamesTheGoalAndTheDealLineTheDealAndBothTeamsLevels) {
    // Level 14 is shown as A. Which cards are dealt doesn't matter here; a fixed deck keeps the
    // deal the same from run to run.
    const ShengjiGame g = newDeal(shengji::testing::shuffledDeck(1), {5, 14}, std::nullopt, 0);
    at(g, {.dealNumber = 3, .showSummary = false, .matchWinner = std::nullopt, .goal = ShengjiGoal::full});
    EXPECT_EQ(model->title(), QStringLiteral("Shengji · to Ace"));
    EXPECT_EQ(model->dealLine(), QStringLiteral("Deal 3 · levels 5 – A"));
    // Goal and deal number change while the levels stay, so the title follows the goal and the
    // line follows the deal.
    at(g, {.dealNumber = 1, .showSummary = false, .matchWinner = std::nullopt, .goal = ShengjiGoal::quick});
    EXPECT_EQ(model->title(), QStringLiteral("Shengji · to 6"));
    EXPECT_EQ(model->dealLine(), QStringLiteral("Deal 1 · levels 5 – A"));
}

TEST_F(ShengjiTableTexts, LeavingWarnsEachRoleOfWhatItCosts) {
    const ShengjiGame g = newDeal(shengji::testing::shuffledDeck(1), {2, 2}, std::nullopt, 0);
    at(g);
    EXPECT_EQ(model->leaveMessage(), QStringLiteral("Your progress in the match will be lost."));
    // A host is warned about the others, since leaving ends the table for them as well.
    at(g, {}, hostedOneAndThree());
    EXPECT_EQ(model->leaveMessage(), QStringLiteral("The table closes for everyone."));
    open(watched(), false);
    EXPECT_EQ(model->leaveMessage(), QStringLiteral("Your progress in the match will be lost."));
    asGuest(snapshotOf(g));
    EXPECT_EQ(model->leaveMessage(), QStringLiteral("A computer player takes your seat."));
    // A spectator gets the same words as a seated guest.
    asGuest(snapshotOf(g, true));
    EXPECT_EQ(model->leaveMessage(), QStringLiteral("A computer player takes your seat."));
}

// ---- The trump and level header -------------------------------------------------------

TEST_F(ShengjiTableTexts, WhileDeclaringThePillsSayWhoDeclaredWhat) {
    // The whole list is compared below, so the level and the declaration are the only two pills
    // while declaring lasts.
    struct Case {
        const char* what;
        ShengjiGame game;
        QVariantMap declaration;
    };
    const Case cases[] = {
        {"nothing yet", levelSeven("7s"), pillMap("No trump yet", "", "dimWhite")},
        {"jokers by seat 0", declared(levelSeven("sj sj"), {0, DeclKind::smallJokers, std::nullopt}),
         pillMap("No trump, declared by you", "", "lightGold")},
        {"hearts by seat 3", declared(levelSeven("", "", "", "7h"), {3, DeclKind::single, Suit::hearts}),
         pillMap("♥ declared by Lin", "", "lightGold")},
        {"spades by seat 0", declared(levelSeven("7s"), {0, DeclKind::single, Suit::spades}),
         pillMap("♠ declared by you", "", "lightGold")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        at(c.game);
        EXPECT_EQ(model->headerPills(),
                  (QVariantList{pillMap("Level 7", "arrow.up.circle.fill", "gold"), c.declaration}));
    }
}

TEST_F(ShengjiTableTexts, OnceDeclaringIsOverThePillsGiveTrumpTheBankerAndTheAttackersPoints) {
    // Nobody declared: the banker has yet to name trump.
    at(shengji::testing::undeclared(1, std::nullopt));
    // The order is fixed: level, trump, banker, points. Trump reads as no suit although the choice
    // is still open, and the bank is with seat 1.
    EXPECT_EQ(model->headerPills(), (QVariantList{pillMap("Level 7", "arrow.up.circle.fill", "gold"),
                                                  pillMap("No trump suit", "", "lightGold"),
                                                  pillMap("Banker: Mei", "flag.fill", "white"),
                                                  pillMap("0/80", "bolt.fill", "white")}));

    // In play, a red trump is red and a black one light gold; the points
    // turn red at 80.
    for (const bool red : {true, false}) {
        // Searches for a position in play whose trump has the wanted colour. The 0 asks for seat 0
        // as banker, which is why the banker's pill reads you.
        const auto playing = findPosition([red](const ShengjiGame& g) {
            return g.phase == ShengjiPhase::playing && g.trump && isRed(*g.trump) == red;
        }, 0);
        ASSERT_TRUE(playing);
        // 75 and 80 lie on either side of the threshold: at 75 the pill is still white, at 80 it
        // is red.
        for (const std::int64_t points : {75, 80}) {
            SCOPED_TRACE(::testing::Message() << (red ? "red" : "black") << " trump, " << points << " points");
            ShengjiGame g = *playing;
            // The points are set on a copy, so one found position serves both scores.
            g.attackerPoints = points;
            at(g);
            // A string_view need not end in a null character, so its length is passed along when
            // the text is made.
            const std::string_view symbol = suitSymbol(*g.trump);
            const QString trump = QStringLiteral("Trump ") + QString::fromUtf8(symbol.data(), symbol.size());
            EXPECT_EQ(model->headerPills(),
                      (QVariantList{pillMap("Level 4", "arrow.up.circle.fill", "gold"),
                                    QVariantMap{{QStringLiteral("text"), trump},
                                                {QStringLiteral("symbol"), QString()},
                                                {QStringLiteral("tint"), red ? QStringLiteral("red")
                                                                             : QStringLiteral("lightGold")}},
                                    pillMap("Banker: you", "flag.fill", "white"),
                                    pillMap(points == 80 ? "80/80" : "75/80", "bolt.fill", points == 80 ? "red" : "white")}));
        }
    }
}

// ---- Declaring ---------------------------------------------------------------------------

TEST_F(ShengjiTableTexts, TheDeclareExplainerAndButtonsFollowWhoDeclaredAndWhatSeatZeroCanStillDo) {
    // The explainer depends on who declared and on what seat 0 can still do about it. With 7♠ 7♠
    // against a single 7♥ there is one button, the pair, because a single doesn't beat a single.
    // With one 7♠ against a pair there is none.
    struct Case {
        const char* what;
        ShengjiGame game;
        const char* explainer;
        QVariantList buttons;
    };
    const Case cases[] = {
        {"seat 0 holds a 7", levelSeven("7s"), "You hold a 7: declare it to name the trump suit.",
         {buttonMap("1-♠", 0, "Declare", "7♠", "call")}},
        {"nobody can", levelSeven("", "7h"), "Nobody has declared yet. Anyone holding a 7 may name the trump suit.", {}},
        {"seat 0 declared", declared(levelSeven("7s"), {0, DeclKind::single, Suit::spades}),
         "♠ is trump, declared by you. Others can overturn it with a pair.", {}},
        {"seat 0 declared no trump", declared(levelSeven("sj sj"), {0, DeclKind::smallJokers, std::nullopt}),
         "No trump, declared by you. Others can overturn it with a pair.", {}},
        {"seat 0 can overturn", declared(levelSeven("7s 7s", "7h"), {1, DeclKind::single, Suit::hearts}),
         "Mei declared. ♥ is trump. You can overturn it.",
         {buttonMap("2-♠", 0, "Overturn with a pair", "7♠ 7♠", "gold")}},
        {"big jokers", declared(levelSeven("7s", "", "bj bj"), {2, DeclKind::bigJokers, std::nullopt}),
         "Hao declared. No trump. Nothing beats it.", {}},
        {"a pair seat 0 cannot beat", declared(levelSeven("7s", "", "", "7d 7d"), {3, DeclKind::pair, Suit::diamonds}),
         "Lin declared. ♦ is trump. Only a higher pair can overturn it.", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        at(c.game);
        EXPECT_EQ(model->declareExplainer(), QString::fromUtf8(c.explainer));
        // During declaring the prompt is the explainer itself.
        EXPECT_EQ(model->phasePrompt(), QString::fromUtf8(c.explainer));
        EXPECT_EQ(model->declareButtons(), c.buttons);
        // The controls follow the buttons: with none to show there is no declare row at all.
        EXPECT_EQ(model->controls(), c.buttons.isEmpty() ? QStringLiteral("none") : QStringLiteral("declare"));
    }
}

TEST_F(ShengjiTableTexts, EveryDeclarationKindHasItsButtonAndEachCardToDeclareWithGlowsOnce) {
    // Seat 0 holds both 2♥, both 2♠, one 2♣, one 2♦ and all four jokers.
    at(dealtOut(deckFor(playDeal(), 0), {2, 2}, 0));
    // Four singles, two pairs and two pairs of jokers make eight buttons, numbered 0 to 7. Suits
    // run ♣ ♦ ♥ ♠, each single before its pair, and the jokers close the row. The title says
    // declare and not overturn, because nobody has declared yet.
    EXPECT_EQ(model->declareButtons(), (QVariantList{
                                           buttonMap("1-♣", 0, "Declare", "2♣", "call"),
                                           buttonMap("1-♦", 1, "Declare", "2♦", "call"),
                                           buttonMap("1-♥", 2, "Declare", "2♥", "call"),
                                           buttonMap("2-♥", 3, "Declare with a pair", "2♥ 2♥", "gold"),
                                           buttonMap("1-♠", 4, "Declare", "2♠", "call"),
                                           buttonMap("2-♠", 5, "Declare with a pair", "2♠ 2♠", "gold"),
                                           buttonMap("3-jokers", 6, "No trump, small jokers", "JK JK", "gold"),
                                           buttonMap("4-jokers", 7, "No trump, big jokers", "JK JK", "gold"),
                                       }));
    // The 2♥ and 2♠ are offered as a single and as a pair, but listed once.
    EXPECT_EQ(labelsOf(model->declarableCards()),
              (QStringList{"2♣", "2♦", "2♥", "2♠", "small joker", "big joker"}));
    // Every copy of those cards in the hand glows, and nothing else.
    const std::vector<Card> hand = session->ownHand();
    // One flag for each card of the hand, in the hand's order. The two lists are read side by
    // side, so their sizes must agree before the loop.
    const QVariantList glow = model->declarableFlags();
    ASSERT_EQ(glow.size(), static_cast<qsizetype>(hand.size()));
    QStringList glowing;
    for (std::size_t i = 0; i < hand.size(); ++i)
        if (glow[static_cast<qsizetype>(i)].toBool()) glowing.append(QString::fromStdString(hand[i].label()));
    // Both lists are sorted, since the hand's order on the table is not the point. The six cards
    // listed above come to ten glowing ones, because the 2♥, the 2♠ and both jokers are there
    // twice.
    glowing.sort();
    QStringList expected = labelsOf(cards("2c 2d 2h 2h 2s 2s sj sj bj bj"));
    expected.sort();
    EXPECT_EQ(glowing, expected);

    // Once declaring is over, nothing glows and no button is left.
    ShengjiGame over = dealtOut(deckFor(playDeal(), 0), {2, 2}, 0);
    // Seat 0 declares, so it becomes the banker and takes the bottom. That is why the controls
    // below read bury and not none.
    ASSERT_TRUE(over.declare({0, DeclKind::bigJokers, std::nullopt}));
    ASSERT_TRUE(over.finishDeclaring());
    at(over);
    EXPECT_TRUE(model->declarableCards().isEmpty());
    EXPECT_FALSE(model->declarableFlags().contains(true));
    EXPECT_TRUE(model->declareButtons().isEmpty());
    EXPECT_EQ(model->controls(), QStringLiteral("bury"));
}

TEST_F(ShengjiTableTexts, ASpectatorSeesBacksAndIsOfferedNothingToDeclare) {
    // At level 2 a spectator's seat 0 holds placeholder twos of clubs, which
    // the rules would let it declare with.
    ShengjiGame g = newDeal(deckFor(playDeal(), 0), {2, 2}, std::nullopt, 0);
    // Forty cards go round four seats, which gives each 10. The total in the dealing text is 100,
    // as the 8 cards of the bottom are not dealt out.
    for (int i = 0; i < 40; ++i) g.dealNextCard();
    asGuest(snapshotOf(g, true));
    ASSERT_TRUE(session->isWatching());
    // The rules do offer seat 0 something at this point, so the empty lists below are the model's
    // doing and not an accident of the deal.
    ASSERT_FALSE(session->game().legalDeclarations(0).empty());
    EXPECT_TRUE(model->handHidden());
    EXPECT_FALSE(model->handEnabled());
    // The number of backs is still the true size of the hand.
    EXPECT_EQ(model->myHand().size(), 10);
    EXPECT_TRUE(model->declareButtons().isEmpty());
    EXPECT_TRUE(model->declarableCards().isEmpty());
    EXPECT_FALSE(model->declarableFlags().contains(true));
    EXPECT_FALSE(model->trumpMarks().contains(true));
    EXPECT_EQ(model->controls(), QStringLiteral("none"));
    EXPECT_EQ(model->phasePrompt(),
              QStringLiteral("Nobody has declared yet. Anyone holding a 2 may name the trump suit."));
    EXPECT_EQ(model->dealingText(), QStringLiteral("Dealing… 40/100"));

    // The same deal at the person's own seat offers the declarations.
    asGuest(snapshotOf(g));
    // Without the spectator flag, the snapshot of the same deal shows the hand and brings the
    // buttons back.
    EXPECT_FALSE(model->handHidden());
    EXPECT_FALSE(model->declareButtons().isEmpty());
    EXPECT_EQ(model->controls(), QStringLiteral("declare"));
}

TEST_F(ShengjiTableTexts, TheCountdownShowsTheDealingThenTheLastCallAndTheDeclarationLine) {
    ShengjiGame g = newDeal(deckFor(playDeal(), 0), {2, 2}, std::nullopt, 0);
    // Stops in the middle of a round: 37 is no multiple of 4, so the count shown is of cards and
    // not of rounds.
    for (int i = 0; i < 37; ++i) g.dealNextCard();
    at(g);
    EXPECT_TRUE(model->countdownShown());
    EXPECT_TRUE(model->dealing());
    EXPECT_EQ(model->dealtCards(), 37);
    EXPECT_EQ(model->dealingText(), QStringLiteral("Dealing… 37/100"));
    // The last call belongs to the declaring phase and stays empty while cards are still coming.
    EXPECT_EQ(model->lastCallText(), QString());

    // A guest is told the seconds left and who declared.
    while (g.phase == ShengjiPhase::dealing) g.dealNextCard();
    ASSERT_TRUE(g.declare({2, DeclKind::single, Suit::clubs}));
    ShengjiSnapshot snapshot = snapshotOf(g);
    // A guest runs no countdown of its own in this test; the seconds are put into the snapshot,
    // and 4 comes out as 4s.
    snapshot.declareLeft = 4;
    asGuest(snapshot);
    EXPECT_TRUE(model->countdownShown());
    EXPECT_FALSE(model->dealing());
    // The countdown area stays up but changes what it says: the dealing text goes and the last
    // call takes its place.
    EXPECT_EQ(model->dealingText(), QString());
    EXPECT_EQ(model->lastCallText(), QStringLiteral("Last chance to declare · 4s"));
    EXPECT_EQ(model->declareLine(), QStringLiteral("Hao declared ♣"));

    // Without a running countdown, the last call has no seconds.
    at(g);
    // The same deal at a table that is not started has no seconds to show, so the text ends before
    // the dot.
    EXPECT_EQ(model->lastCallText(), QStringLiteral("Last chance to declare"));

    // After declaring, no countdown.
    ASSERT_TRUE(g.finishDeclaring());
    at(g);
    EXPECT_FALSE(model->countdownShown());
    EXPECT_EQ(model->lastCallText(), QString());
    // The declaration line goes with the countdown. From then on the header's pills carry the
    // trump.
    EXPECT_EQ(model->declareLine(), QString());
}

// ---- The prompt and the seats -----------------------------------------------------------------

TEST_F(ShengjiTableTexts, ThePromptSaysWhatIsHappeningOrWhatThePersonIsToDo) {
    using When = std::function<bool(const ShengjiGame&)>;
    // Makes a test for one phase. The inner function keeps its own copy of the phase, because it
    // is called after phaseIs() has returned.
    const auto phaseIs = [](ShengjiPhase phase) { return [phase](const ShengjiGame& g) { return g.phase == phase; }; };
    struct Case {
        const char* what;
        When when;
        std::optional<std::int64_t> banker;
        const char* prompt;
    };
    // The banker is chosen to suit the prompt: seat 0 when the person is to bury, seat 3 when
    // somebody else is. The last trick has its own texts, so the ordinary wait for seat 2 leaves
    // it out.
    const Case cases[] = {
        {"the person buries", phaseIs(ShengjiPhase::kitty), 0, "You took the bottom. Put 8 cards back (tap to pick)."},
        {"another buries", phaseIs(ShengjiPhase::kitty), 3, "Lin is burying the bottom…"},
        {"the person leads",
         [](const ShengjiGame& g) { return g.phase == ShengjiPhase::playing && g.plays.empty() && g.turn == 0; }, 3,
         "Your lead: a single, pair, tractor, or a throw of top cards"},
        {"another plays",
         [](const ShengjiGame& g) { return g.phase == ShengjiPhase::playing && g.turn == 2 && !isLastTrick(g); }, 3,
         "Hao is thinking…"},
        {"the person plays in the last trick", [](const ShengjiGame& g) { return isLastTrick(g) && g.turn == 0; }, 3,
         "Last trick: everyone's cards are shown. All of yours go."},
        {"another plays in the last trick", [](const ShengjiGame& g) { return isLastTrick(g) && g.turn != 0; }, 3,
         "Last trick: everyone's cards are shown."},
        {"the deal is over", phaseIs(ShengjiPhase::finished), 3, "Deal over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The search may find nothing, hence the check that follows before the position is read.
        const auto position = findPosition(c.when, c.banker);
        ASSERT_TRUE(position);
        at(*position);
        EXPECT_EQ(model->phasePrompt(), QString::fromUtf8(c.prompt));
        // None of these prompts is a refusal, so none may be shown as a warning.
        EXPECT_FALSE(model->statusWarning());
    }

    // Nobody declared: the banker names trump.
    at(shengji::testing::undeclared(1, 0));
    EXPECT_EQ(model->phasePrompt(), QStringLiteral("Nobody declared. You are the banker: pick the trump suit."));
    // The chooser opens for the person as banker and stays shut when seat 1 is the one choosing.
    EXPECT_TRUE(model->chooserShown());
    at(shengji::testing::undeclared(1, std::nullopt));
    EXPECT_EQ(model->phasePrompt(), QStringLiteral("Mei is choosing the trump suit…"));
    EXPECT_FALSE(model->chooserShown());
}

TEST_F(ShengjiTableTexts, AFollowNamesTheCardsLedUnlessTheGuideRestrictsTheHand) {
    // Seat 0 follows, holding nothing of the class led: every card may go.
    for (const std::size_t led : {std::size_t{1}, std::size_t{2}}) {
        // Leads of one and of two cards are tried because the wording changes with the number: 1
        // card, 2 cards.
        SCOPED_TRACE(led);
        const auto position = findPosition([led](const ShengjiGame& g) {
            // Leaves out leads, other seats' turns and the last trick, which would bring up other
            // prompts.
            if (g.phase != ShengjiPhase::playing || g.turn != 0 || g.plays.empty() || isLastTrick(g)) return false;
            const auto& lead = g.plays.front().cards;
            if (lead.size() != led) return false;
            // classOf() gives nothing when the cards don't share one class, so the result is
            // tested before it is used.
            const auto cls = g.rules().classOf(lead);
            return cls && std::none_of(g.hands[0].begin(), g.hands[0].end(),
                                       [&](const Card& c) { return g.rules().cardClass(c) == *cls; });
        });
        ASSERT_TRUE(position);
        at(*position);
        // The guide starts with appear(), and settle() lets its work finish. Read any earlier, the
        // prompt could not take the guide into account.
        model->appear();
        settle();
        // With no card held back the guide has nothing to point out, so the prompt falls back to
        // how many cards to play.
        EXPECT_EQ(model->phasePrompt(), led == 1 ? QStringLiteral("Play 1 card. Follow the suit led if you can.")
                                                 : QStringLiteral("Play 2 cards. Follow the suit led if you can."));
    }

    // Holding more of the class led than the lead: only some cards may go.
    const auto restricted = findPosition([](const ShengjiGame& g) {
        // Exactly one play on the table, a single, with seat 0 next: the plainest case of having
        // to follow.
        if (g.phase != ShengjiPhase::playing || g.turn != 0 || g.plays.size() != 1) return false;
        const auto& lead = g.plays.front().cards;
        const auto cls = g.rules().classOf(lead);
        if (!cls || lead.size() != 1) return false;
        // Two or more cards of the class led mean that a card of that class has to be played,
        // while cards of other classes are shut out.
        return std::count_if(g.hands[0].begin(), g.hands[0].end(),
                             [&](const Card& c) { return g.rules().cardClass(c) == *cls; }) > 1;
    });
    ASSERT_TRUE(restricted);
    at(*restricted);
    model->appear();
    settle();
    // Without a guide the prompt would be the counting one, so this is settled before the text is
    // compared.
    ASSERT_TRUE(model->hasGuide());
    EXPECT_EQ(model->phasePrompt(), QStringLiteral("Only the bright cards can be played."));
    // The flags behind the prompt: at least one card of the hand is dimmed.
    EXPECT_TRUE(model->blocked().contains(true));
}

TEST_F(ShengjiTableTexts, TheSeatPlatesMarkTheBankerAndWhoseTurnItIs) {
    struct Case {
        const char* what;
        ShengjiPhase phase;
        std::optional<std::int64_t> banker;
        // Burying marks the banker's plate, here seat 3. Choosing trump marks nobody, although
        // seat 1 is the banker who is choosing.
        std::vector<bool> turns;  // seats 1, 2, 3
    };
    const Case cases[] = {
        {"the banker buries", ShengjiPhase::kitty, 3, {false, false, true}},
        {"the banker names trump", ShengjiPhase::choosingTrump, std::nullopt, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The choice of trump comes up only when nobody declares, so that position comes from its
        // own builder and not from the search. The explicit optional gives both branches the same
        // type.
        const auto position = c.phase == ShengjiPhase::choosingTrump
                                  ? std::optional<ShengjiGame>(shengji::testing::undeclared(1, c.banker))
                                  : findPosition([&](const ShengjiGame& g) { return g.phase == c.phase; }, c.banker);
        ASSERT_TRUE(position);
        at(*position);
        const QVariantList plates = model->seatPlates();
        ASSERT_EQ(plates.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QVariantMap plate = plates[i].toMap();
            // The list starts with seat 1, so entry 0 is seat 1. Seat 0 has no plate.
            const int seat = i + 1;
            SCOPED_TRACE(seat);
            EXPECT_EQ(plate.value(QStringLiteral("seat")).toInt(), seat);
            EXPECT_EQ(plate.value(QStringLiteral("name")).toString(), QString::fromStdString(kNames[seat]));
            EXPECT_EQ(plate.value(QStringLiteral("isTurn")).toBool(), c.turns[static_cast<std::size_t>(i)]);
            EXPECT_EQ(plate.value(QStringLiteral("tag")).toString(),
                      position->bankerSeat == seat ? QStringLiteral("BANKER") : QString());
            // Seat 2 sits opposite seat 0 and is its partner whoever holds the bank.
            EXPECT_EQ(plate.value(QStringLiteral("detail")).toString(),
                      seat == 2 ? QStringLiteral("Your partner") : QString());
            EXPECT_EQ(plate.value(QStringLiteral("cardsLeft")).toInt(),
                      static_cast<int>(position->hands[static_cast<std::size_t>(seat)].size()));
        }
    }
}

TEST_F(ShengjiTableTexts, InTheLastTrickTheOtherHandsShowLeftPartnerRight) {
    const auto position = findPosition([](const ShengjiGame& g) { return isLastTrick(g) && g.turn == 2; });
    ASSERT_TRUE(position);
    at(*position);
    EXPECT_TRUE(model->lastTrick());
    const QVariantList hands = model->openHands();
    EXPECT_EQ(valuesOf(hands, QStringLiteral("name")), (QStringList{"Mei", "Hao", "Lin"}));
    for (int i = 0; i < 3; ++i) {
        // Sorted as a copy with the rules' own display order, which the model's open hands are
        // expected to follow. The found position itself stays untouched.
        std::vector<Card> hand = position->hands[static_cast<std::size_t>(i + 1)];
        position->rules().sortForDisplay(hand);
        EXPECT_EQ(labelsOf(hands[i].toMap().value(QStringLiteral("cards")).toList()), labelsOf(hand)) << i + 1;
    }

    // A trick under way that is not the last one, to show that the flag isn't simply true whenever
    // cards lie on the table.
    const auto before = findPosition([](const ShengjiGame& g) {
        return g.phase == ShengjiPhase::playing && !g.plays.empty() && !isLastTrick(g);
    });
    ASSERT_TRUE(before);
    at(*before);
    EXPECT_FALSE(model->lastTrick());
}

TEST_F(ShengjiTableTexts, TheTrickInProgressHighlightsThePlayWinningItSoFar) {
    const auto position = findPosition([](const ShengjiGame& g) { return g.phase == ShengjiPhase::playing && g.plays.size() == 3; });
    ASSERT_TRUE(position);
    at(*position);
    // The rules judge the three plays made so far and name a seat. The fourth play may still
    // change the winner, so this is the lead of the moment.
    const std::int64_t winner = position->rules().trickWinner(position->plays);
    const QVariantList trick = model->trickShown();
    ASSERT_EQ(trick.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QVariantMap play = trick[i].toMap();
        const auto& expected = position->plays[static_cast<std::size_t>(i)];
        // Plays keep the order they were made in, while the cards inside a play are sorted for
        // display.
        EXPECT_EQ(play.value(QStringLiteral("seat")).toInt(), expected.seat);
        EXPECT_EQ(play.value(QStringLiteral("highlighted")).toBool(), expected.seat == winner);
        std::vector<Card> sorted = expected.cards;
        position->rules().sortForDisplay(sorted);
        EXPECT_EQ(labelsOf(play.value(QStringLiteral("cards")).toList()), labelsOf(sorted));
    }
    // An unfinished trick has a highlighted play but no winner line and no badge; those wait until
    // the trick is held.
    EXPECT_FALSE(model->trickWinnerShown());
    EXPECT_EQ(model->trickBadge(), QString());
}

// ---- The deal summary ----------------------------------------------------------------------

struct Settled {
    std::int64_t attackerPoints = 0;
    std::int64_t bonusPoints = 0;
    bool bankerHeld = false;
    std::int64_t winningTeam = 0;
    std::int64_t levelsGained = 0;
    std::int64_t nextBanker = 0;
    // The person's team comes first, so the default reads 4 for you and 7 for them. A case that
    // moves a level gives both numbers again.
    std::array<std::int64_t, 2> teamLevel{4, 7};
    // Left empty while the match goes on; otherwise the number of the team that won it.
    std::optional<std::int64_t> matchWinner;
};

// A finished deal (banker 3) whose outcome reads as given.
ShengjiGame finishedAs(const ShengjiGame& finished, const Settled& s) {
    // Works on a copy and needs a finished deal, because the outcome is written to directly and
    // exists only once the deal is over.
    ShengjiGame g = finished;
    // The points stand both in the game and in its outcome. Both are set, so the two agree
    // whichever one a text is made from.
    g.attackerPoints = s.attackerPoints;
    g.bonusPoints = s.bonusPoints;
    g.outcome->attackerPoints = s.attackerPoints;
    g.outcome->bonusPoints = s.bonusPoints;
    g.outcome->bankerHeld = s.bankerHeld;
    g.outcome->winningTeam = s.winningTeam;
    g.outcome->levelsGained = s.levelsGained;
    g.outcome->nextBanker = s.nextBanker;
    g.outcome->teamLevel = s.teamLevel;
    g.outcome->matchWinner = s.matchWinner;
    return g;
}

using Rows = std::vector<std::pair<QString, QString>>;

// Reduces the model's rows to pairs of label and value in the order given, so a whole table can be
// compared at once.
Rows rowsOf(const QVariantList& list) {
    Rows out;
    for (const QVariant& entry : list) {
        const QVariantMap map = entry.toMap();
        out.emplace_back(map.value(QStringLiteral("label")).toString(), map.value(QStringLiteral("value")).toString());
    }
    return out;
}

TEST_F(ShengjiTableTexts, TheLevelsTableListsTheScoringOfTheDeal) {
    // One finished deal serves all the cases below: what differs between them is written over it,
    // so no case has to be played out.
    const auto finished = findPosition([](const ShengjiGame& g) { return g.phase == ShengjiPhase::finished; });
    ASSERT_TRUE(finished);
    struct Case {
        const char* what;
        Settled settled;
        // The match winner is given twice, in the outcome and here for the session's own state,
        // and the two have to match.
        std::optional<std::int64_t> matchWinner;
        Rows rows;
        const char* title;
        const char* icon;
        const char* button;
    };
    // With no level gained the row is labelled Levels and says no change. With a gain it carries
    // the names of the team that climbs, and the word is level for 1 and levels for more. When the
    // match is won, the row for the next banker is left out and the button offers a new match.
    const Case cases[] = {
        {"85 points: the bank passes, nobody moves",
         {.attackerPoints = 85, .winningTeam = 0, .levelsGained = 0, .nextBanker = 0, .matchWinner = std::nullopt},
         std::nullopt,
         {{"Attackers' points", "85"}, {"Banker side", "was broken"}, {"Levels", "no change"},
          {"Levels now", "4 (you) · 7 (them)"}, {"Next banker", "You"}},
         "Your team wins the deal", "trophy.fill", "Next Deal"},
        {"the banker's side holds and climbs one level",
         {.attackerPoints = 45, .bankerHeld = true, .winningTeam = 1, .levelsGained = 1, .nextBanker = 1,
          .teamLevel = {4, 8}, .matchWinner = std::nullopt},
         std::nullopt,
         {{"Attackers' points", "45"}, {"Banker side", "held on"}, {"Mei & Lin", "+1 level"},
          {"Levels now", "4 (you) · 8 (them)"}, {"Next banker", "Mei"}},
         "Their team wins the deal", "flag.checkered", "Next Deal"},
        {"the attackers climb two levels to the Ace",
         {.attackerPoints = 170, .winningTeam = 0, .levelsGained = 2, .nextBanker = 0, .teamLevel = {14, 9}, .matchWinner = std::nullopt},
         std::nullopt,
         {{"Attackers' points", "170"}, {"Banker side", "was broken"}, {"You & Hao", "+2 levels"},
          {"Levels now", "A (you) · 9 (them)"}, {"Next banker", "You"}},
         "Your team wins the deal", "trophy.fill", "Next Deal"},
        {"the other team wins the match",
         {.attackerPoints = 20, .bankerHeld = true, .winningTeam = 1, .levelsGained = 2, .nextBanker = 1,
          .teamLevel = {9, 14}, .matchWinner = 1},
         1,
         {{"Attackers' points", "20"}, {"Banker side", "held on"}, {"Mei & Lin", "+2 levels"},
          {"Levels now", "9 (you) · A (them)"}},
         "They win the match", "flag.checkered", "New Match"},
        {"the person's team wins the match",
         {.attackerPoints = 0, .bankerHeld = true, .winningTeam = 0, .levelsGained = 3, .nextBanker = 2,
          .teamLevel = {14, 9}, .matchWinner = 0},
         0,
         {{"Attackers' points", "0"}, {"Banker side", "held on"}, {"You & Hao", "+3 levels"},
          {"Levels now", "A (you) · 9 (them)"}},
         "You win the match!", "trophy.fill", "New Match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        at(finishedAs(*finished, c.settled), {.dealNumber = 1, .showSummary = true, .matchWinner = c.matchWinner, .goal = ShengjiGoal::quick});
        EXPECT_TRUE(model->summaryShown());
        Rows expected;
        for (const auto& [label, value] : c.rows) expected.emplace_back(label, value);
        EXPECT_EQ(rowsOf(model->levelsRows()), expected);
        // Title and icon follow the winning side, not the bank: the trophy is for the person's
        // team and the flag for the other one.
        EXPECT_EQ(model->summaryTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(model->summaryIcon(), QString::fromUtf8(c.icon));
        EXPECT_EQ(model->summaryButtonText(), QString::fromUtf8(c.button));
        EXPECT_TRUE(model->showsNextButton());
        // None of these cases has bonus points, so there is nothing to say about the bottom.
        EXPECT_EQ(model->bottomNote(), QString());
    }

    // A guest, or a spectator, waits for the host.
    for (const bool spectator : {false, true}) {
        SCOPED_TRACE(spectator ? "spectator" : "guest");
        // Reuses the case in which the other team wins the match, seen first from a seat and then
        // by a spectator.
        ShengjiSnapshot snapshot = snapshotOf(finishedAs(*finished, cases[3].settled), spectator);
        // The summary and the match winner are part of the session's state and not of the deal, so
        // they are set on the snapshot by hand.
        snapshot.showSummary = true;
        snapshot.matchWinner = 1;
        asGuest(snapshot);
        EXPECT_TRUE(model->summaryShown());
        EXPECT_EQ(model->summaryTitle(), QStringLiteral("They win the match"));
        // The host decides when play goes on, so the text on the button becomes a note about
        // waiting.
        EXPECT_FALSE(model->showsNextButton());
        EXPECT_EQ(model->summaryButtonText(), QStringLiteral("Waiting for the host…"));
    }

    // A spectator's next banker is named, never "You".
    ShengjiSnapshot watching = snapshotOf(finishedAs(*finished, cases[0].settled), true);
    watching.showSummary = true;
    asGuest(watching);
    // The first case made seat 0 the next banker, which read as You for the person at the table.
    // The row is the last one, because the match is not over.
    EXPECT_EQ(rowsOf(model->levelsRows()).back(), std::make_pair(QStringLiteral("Next banker"), QStringLiteral("Ann")));
}

TEST_F(ShengjiTableTexts, TheSummaryCoversTheTableOnlyWhileTheSessionShowsIt) {
    const auto finished = findPosition([](const ShengjiGame& g) { return g.phase == ShengjiPhase::finished; });
    ASSERT_TRUE(finished);
    at(*finished);
    // A finished deal alone doesn't bring up the summary; the session's flag does. Between the two
    // the table stays in view with its hand switched off.
    EXPECT_FALSE(model->summaryShown());
    EXPECT_EQ(model->phasePrompt(), QStringLiteral("Deal over"));
    EXPECT_FALSE(model->handEnabled());
    at(*finished, {.dealNumber = 1, .showSummary = true, .matchWinner = std::nullopt, .goal = ShengjiGoal::quick});
    EXPECT_TRUE(model->summaryShown());
}

TEST_F(ShengjiTableTexts, TheBottomNoteSaysDoubledOnlyForASingleAndNamesAnyOtherMultiplier) {
    // A bottom without points would leave nothing to multiply, so the search insists on one that
    // is worth something.
    const auto finished = findPosition([](const ShengjiGame& g) {
        return g.phase == ShengjiPhase::finished && shengji::cardPoints(g.bottom) > 0;
    });
    ASSERT_TRUE(finished);
    const std::int64_t worth = shengji::cardPoints(finished->bottom);
    // The four multipliers share one finished deal and differ in the bonus alone, so the number in
    // the note has to follow from the bonus and the worth of the bottom.
    for (const std::int64_t times : {2, 4, 8, 12}) {
        SCOPED_TRACE(times);
        // With a bottom worth 10 and a multiplier of 4 the bonus is 40. The attackers then have 60
        // + 40 = 100 points, and the first row reads 100 with 40 from the bottom.
        const std::int64_t bonus = worth * times;
        at(finishedAs(*finished, {.attackerPoints = 60 + bonus, .bonusPoints = bonus, .winningTeam = 0,
                                  .levelsGained = 0, .nextBanker = 0, .matchWinner = std::nullopt}),
           {.dealNumber = 1, .showSummary = true, .matchWinner = std::nullopt, .goal = ShengjiGoal::quick});
        // A factor of 2 is put as doubled; 4, 8 and 12 are given as numbers.
        const QString note =
            times == 2 ? QStringLiteral("The bottom was worth %1 points: doubled by the last trick.").arg(worth)
                       : QStringLiteral("The bottom was worth %1 points, multiplied by %2 by the last trick.")
                             .arg(worth)
                             .arg(times);
        EXPECT_EQ(model->bottomNote(), note);
        EXPECT_EQ(rowsOf(model->levelsRows()).front(),
                  std::make_pair(QStringLiteral("Attackers' points"),
                                 QStringLiteral("%1  (%2 from the bottom)").arg(60 + bonus).arg(bonus)));
    }
}

}  // namespace shengji_table_texts_test
}  // namespace zv::testing
