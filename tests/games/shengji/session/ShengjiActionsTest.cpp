// The person's operations at a Shengji table (declaring, naming trump,
// burying, playing, the guide and the hint), what the table does for the
// person when their clock runs out in each phase, and the computer players'
// turns: results that come back after the table moved on (a guest took the
// seat, or the person left), and the strength the computer plays seat 0 with.
// Solo tables, but for the hosted ones a guest takes a seat at.

#include "ShengjiHostHarness.h"

#include "core/Palette.h"
#include "games/guide/PlayGuide.h"

#include <chrono>

namespace zv::testing {
namespace shengji_actions_test {

using namespace shengji_host_harness;
namespace Bot = shengji::ShengjiBot;

// Haptics are switched on before each test because refused plays are checked through the haptics
// list. With the setting off a refusal adds nothing to it, as the test of refused leads shows
// halfway through.
struct ShengjiActions : ShengjiHostHarness {
    ShengjiActions() { settings.setHapticsOn(true); }
};

// Stands in a fixed text when there is no banner, so that a failed comparison prints something
// readable and an empty banner is never dereferenced.
std::string bannerText(const ShengjiSession& session) {
    return session.banner() ? session.banner()->text : std::string("(no banner)");
}

// ---- Declaring ----------------------------------------------------------------

TEST_F(ShengjiActions, ADeclarationIsRecordedWithItsLineOnlyWhenItIsOneOfTheOptions) {
    auto session = withDeal(playDeal());
    session->start();
    // The deal runs on the manual clock, so this stops at the first moment the heart single is on
    // offer. The cards for the stronger declarations below have not all arrived by then.
    const Decl single{0, DeclKind::single, Suit::hearts};
    ASSERT_TRUE(runUntil([&] { return offers(*session, single); }));

    // Options seat 0 does not have yet: nothing changes, nothing sounds.
    session->declare({0, DeclKind::single, Suit::spades});
    session->declare({0, DeclKind::pair, Suit::hearts});
    session->declare({0, DeclKind::smallJokers, std::nullopt});
    EXPECT_FALSE(session->game().declaration);
    EXPECT_FALSE(session->declareLine());
    EXPECT_EQ(count(SoundCue::chip), 0);

    // One rung of the ladder: what seat 0 declares, the line then shown, and the trump that
    // results. An empty trump stands for a deal without a trump suit.
    struct Step {
        Decl declaration;
        std::string line;
        std::optional<Suit> trump;
    };
    // The order matters: every entry has to overturn the one before it, from single to pair to
    // small jokers to big jokers. In another order a later declaration would not be on offer and
    // the wait below would fail.
    const std::vector<Step> steps{
        {single, "You declared ♥", Suit::hearts},
        {{0, DeclKind::pair, Suit::hearts}, "You doubled ♥", Suit::hearts},
        {{0, DeclKind::smallJokers, std::nullopt}, "You declared no trump", std::nullopt},
        {{0, DeclKind::bigJokers, std::nullopt}, "You declared no trump", std::nullopt},
    };
    std::int64_t chips = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        // Waiting for the offer is fatal on failure, since declaring something not on offer
        // changes nothing and the checks after it would then describe the previous step.
        ASSERT_TRUE(runUntil([&] { return offers(*session, step.declaration); }));
        ASSERT_EQ(session->game().phase, ShengjiPhase::dealing);
        session->declare(step.declaration);
        EXPECT_EQ(session->game().declaration, step.declaration);
        // The declaration is stamped with the number of cards dealt so far. The clock does not
        // move between the call and this check, so the two counts are still equal.
        EXPECT_EQ(session->game().declaredAt, session->game().dealt);
        EXPECT_EQ(session->game().trump, step.trump);
        EXPECT_EQ(session->declareLine(), step.line);
        // The expected count goes up before the comparison, so the four steps must give 1, 2, 3
        // and 4: one chip sound for each accepted declaration, none missing and none doubled.
        EXPECT_EQ(count(SoundCue::chip), ++chips);
    }

    // Nothing overturns the big jokers.
    session->declare(single);
    // The heart single was accepted at the start of the ladder but is ignored now. The
    // declaration, its line and the count of four chip sounds all stay as the last step left them.
    EXPECT_EQ(session->game().declaration, steps.back().declaration);
    EXPECT_EQ(session->declareLine(), "You declared no trump");
    EXPECT_EQ(count(SoundCue::chip), chips);

    // The window closes on seat 0 as the banker of a deal without a trump suit.
    ASSERT_TRUE(runUntil([&] { return session->isHumanToBury(); }));
    EXPECT_EQ(session->game().bankerSeat, 0);
    // An empty trump here is a result and not a gap: the joker declaration settled it, so the
    // table went on to burying and seat 0 was not asked to name a suit.
    EXPECT_FALSE(session->game().trump);
    EXPECT_EQ(bannerText(*session), "No trump · You are the banker");
    session->stop();
}

TEST_F(ShengjiActions, NothingIsDeclaredForThePersonWhileTheComputerPlaysTheirSeat) {
    ShengjiSession::Options options;
    // With watch set the computer plays seat 0. The deal and the moment are those of the previous
    // test, where the same single was accepted, so the refusal comes from this option alone.
    options.watch = true;
    auto session = withDeal(playDeal(), options);
    session->start();
    const Decl single{0, DeclKind::single, Suit::hearts};
    ASSERT_TRUE(runUntil([&] { return offers(*session, single); }));
    session->declare(single);
    EXPECT_FALSE(session->game().declaration);
    EXPECT_FALSE(session->declareLine());
    EXPECT_EQ(count(SoundCue::chip), 0);
    session->stop();
}

// The line is asked for directly and the session is never started, so the result rests on the
// arguments and the seat names alone. The viewer who declared reads "You" and others read the
// declarer's name.
TEST_F(ShengjiActions, TheDeclarationLineNamesTheDeclarerToEveryOtherViewer) {
    auto session = make(hostedOneAndThree());
    struct Case {
        std::int64_t seat;
        DeclKind kind;
        std::optional<Suit> suit;
        std::int64_t viewer;
        std::string line;
    };
    // Singles read "declared", pairs "doubled", and both kinds of jokers "declared no trump". Seat
    // 3's hearts pair seen from seat 3 gives "You doubled ♥", while its big jokers seen from seat
    // 0 give "Lin declared no trump".
    const std::vector<Case> cases{
        {0, DeclKind::single, Suit::hearts, 0, "You declared ♥"},
        {0, DeclKind::pair, Suit::clubs, 0, "You doubled ♣"},
        {0, DeclKind::smallJokers, std::nullopt, 0, "You declared no trump"},
        {1, DeclKind::single, Suit::diamonds, 0, "Mei declared ♦"},
        {1, DeclKind::pair, Suit::spades, 0, "Mei doubled ♠"},
        {2, DeclKind::smallJokers, std::nullopt, 0, "Hao declared no trump"},
        {3, DeclKind::bigJokers, std::nullopt, 0, "Lin declared no trump"},
        {3, DeclKind::pair, Suit::hearts, 3, "You doubled ♥"},
        {0, DeclKind::single, Suit::spades, 3, "Ann declared ♠"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(session->declarationLine(c.seat, c.kind, c.suit, c.viewer), c.line);
    }
}

// ---- Naming trump ---------------------------------------------------------------

TEST_F(ShengjiActions, TheBankerNobodyDeclaredForNamesTrumpAndEveryoneIsTold) {
    struct Case {
        std::optional<Suit> suit;
        std::string banner;
    };
    // The second case passes no suit at all. That is a real choice of no trump, and it must move
    // the table on just as naming spades does.
    for (const Case& c : {Case{Suit::spades, "♠ is trump · You are the banker"},
                          Case{std::nullopt, "No trump · You are the banker"}}) {
        SCOPED_TRACE(c.banner);
        // Both rounds share the fixture's record of sounds. Without clearing it, the flip from the
        // first round would break the check for zero flips in the second.
        cues.clear();
        // Nobody can declare in this deal, so the last argument settles who becomes banker: seat 0
        // here, seat 2 in the next test.
        auto session = withDeal(undeclarableDeal(), {}, 0);
        session->start();
        ASSERT_TRUE(runUntil([&] { return session->game().dealt > 0; }));
        // No banker yet: nothing to choose.
        EXPECT_FALSE(session->game().bankerSeat);
        EXPECT_FALSE(session->isHumanToChooseTrump());
        // Called in the middle of the deal, before there is a banker. The request must be dropped,
        // not remembered for later, so the phase and the flip count stay as they were.
        session->chooseTrump(c.suit);
        EXPECT_EQ(session->game().phase, ShengjiPhase::dealing);
        EXPECT_EQ(count(SoundCue::flip), 0);

        ASSERT_TRUE(runUntil([&] { return session->game().phase == ShengjiPhase::choosingTrump; }));
        EXPECT_EQ(session->game().bankerSeat, 0);
        EXPECT_TRUE(session->isHumanToChooseTrump());
        EXPECT_TRUE(session->clock()->isRunning());
        EXPECT_FALSE(session->banner());

        session->chooseTrump(c.suit);
        EXPECT_EQ(session->game().phase, ShengjiPhase::kitty);
        // For the no trump case this compares two empty values, which would also hold before any
        // choice. The phase check just above is what proves that the choice was taken.
        EXPECT_EQ(session->game().trump, c.suit);
        ASSERT_TRUE(session->banner());
        EXPECT_EQ(session->banner()->text, c.banner);
        EXPECT_EQ(session->banner()->icon, "flag.fill");
        EXPECT_EQ(session->banner()->tint, Palette::gold);
        EXPECT_EQ(count(SoundCue::flip), 1);
        // The bury turn follows, at least 90 s long.
        EXPECT_TRUE(session->isHumanToBury());
        EXPECT_DOUBLE_EQ(session->clock()->total(), 90);
        session->stop();
    }
}

// Seat 2 is the banker here. The person's attempt to name trump must change nothing, and no clock
// runs for them because the decision is not theirs.
TEST_F(ShengjiActions, AComputerBankersTrumpIsNotThePersonsToName) {
    auto session = withDeal(undeclarableDeal(), {}, 2);
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->game().phase == ShengjiPhase::choosingTrump; }));
    EXPECT_EQ(session->game().bankerSeat, 2);
    EXPECT_FALSE(session->isHumanToChooseTrump());
    // No time passes between reaching this phase and the checks below. If the clock moved on, the
    // computer could name trump itself and the unchanged phase would prove nothing.
    session->chooseTrump(Suit::clubs);
    EXPECT_EQ(session->game().phase, ShengjiPhase::choosingTrump);
    EXPECT_FALSE(session->clock()->isRunning());
    session->stop();
}

// ---- Burying ----------------------------------------------------------------------

TEST_F(ShengjiActions, BuryingTakesExactlyEightCardsAndOnlyEightClearTheNotice) {
    auto session = withDeal(playDeal());
    // A fatal assertion inside a helper only returns from the helper. This wrapper is what ends
    // the test when the bury turn is not reached. The other tests wrap their helpers for the same
    // reason.
    ASSERT_NO_FATAL_FAILURE(toBury(*session));
    // A copy, because it serves as the pick and is compared with the bottom after the session has
    // changed its own state.
    const std::vector<Card> kitty = session->game().kitty;
    const std::vector<Card> expectedKitty = playDealKitty();
    // The kitty must hold the expected cards, but their order is left open. Passing both ends of
    // each range also makes a difference in length fail.
    ASSERT_TRUE(std::is_permutation(kitty.begin(), kitty.end(), expectedKitty.begin(), expectedKitty.end()));
    // The kitty has 8 cards, so 7 and 0 take a part of it. For 9, min(9, 8) keeps all 8 and the 2♥
    // is added as the ninth, so the range never runs past the end.
    for (const std::size_t picked : {std::size_t{7}, std::size_t{0}, std::size_t{9}}) {
        const auto kept = static_cast<std::ptrdiff_t>(std::min(picked, kitty.size()));
        std::vector<Card> pick(kitty.begin(), kitty.begin() + kept);
        if (picked > kitty.size()) pick.push_back(Card{2, Suit::hearts});
        const std::string message =
            "Pick exactly 8 cards to put in the bottom (" + std::to_string(picked) + " picked).";
        EXPECT_EQ(session->buryPicked(pick), message);
        EXPECT_EQ(session->notice(), message);
        EXPECT_TRUE(session->isHumanToBury());
        // The banker holds its 25 dealt cards and the 8 of the kitty. A refused pick must leave
        // all 33 in the hand.
        EXPECT_EQ(session->game().hands[0].size(), 33u);
    }
    // A wrong count when burying is told by the notice alone, unlike a refused play, which also
    // gives a haptic.
    EXPECT_TRUE(haptics.empty());
    EXPECT_EQ(count(SoundCue::chips), 0);

    // An empty result means the pick was accepted. The bottom then equals the pick in the same
    // order, the hand drops from 33 to 25, and the banker leads at once.
    EXPECT_EQ(session->buryPicked(kitty), std::nullopt);
    EXPECT_FALSE(session->notice());
    EXPECT_EQ(count(SoundCue::chips), 1);
    EXPECT_EQ(session->game().bottom, kitty);
    EXPECT_EQ(session->game().phase, ShengjiPhase::playing);
    EXPECT_EQ(session->game().hands[0].size(), 25u);
    EXPECT_TRUE(session->isHumanToPlay());
    EXPECT_TRUE(haptics.empty());
    // Not the person's to bury any more: nothing happens, nothing is said.
    EXPECT_EQ(session->buryPicked(cards("8c")), std::nullopt);
    EXPECT_FALSE(session->notice());
    session->stop();
}

// ---- Playing ----------------------------------------------------------------------

struct Refusal {
    // The pick and the exact message it must be refused with, used for leading and for following.
    std::vector<Card> cards;
    std::string message;
};

TEST_F(ShengjiActions, APlayRefusedAtTheLeadIsExplainedWithAHaptic) {
    auto session = withDeal(playDeal());
    // Seat 0 buries the original kitty, so it leads with the 25 cards it was dealt and the picks
    // below can be written against a known hand.
    ASSERT_NO_FATAL_FAILURE(toFirstLead(*session, playDealKitty()));
    // Copies count, not just faces: seat 0 holds two A♠, so three of them are refused as not in
    // the hand. The last pick is held but mixes spades with clubs.
    const std::vector<Refusal> refusals{
        {{}, "Pick the cards to play."},
        {cards("Jd"), "Those cards are not in your hand."},
        {cards("As As As"), "Those cards are not in your hand."},
        {cards("As 8c"), "A lead must be one suit. All trumps count as one suit."},
    };
    std::size_t buzzes = 0;
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.message);
        EXPECT_EQ(session->playSelected(refusal.cards), refusal.message);
        EXPECT_EQ(session->notice(), refusal.message);
        // One haptic per refusal. The turn, the 25 cards and the running clock stay as they were,
        // so the person can simply pick again.
        EXPECT_EQ(haptics.size(), ++buzzes);
        EXPECT_TRUE(session->isHumanToPlay());
        EXPECT_EQ(session->game().hands[0].size(), 25u);
        EXPECT_TRUE(session->clock()->isRunning());
    }
    // Without haptics the message alone.
    settings.setHapticsOn(false);
    EXPECT_EQ(session->playSelected(cards("Jd")), "Those cards are not in your hand.");
    EXPECT_EQ(haptics.size(), buzzes);

    // An accepted play clears the notice; then it is seat 1's turn, and a try
    // is answered without publishing anything.
    settings.setHapticsOn(true);
    EXPECT_EQ(session->playSelected(cards("Ts")), std::nullopt);
    EXPECT_FALSE(session->notice());
    EXPECT_FALSE(session->clock()->isRunning());
    EXPECT_EQ(session->playSelected(cards("Js")), "Not your turn.");
    EXPECT_FALSE(session->notice());
    EXPECT_EQ(haptics.size(), buzzes);
    // Just the T♠ has left the hand, 25 down to 24. The J♠ tried out of turn is still there.
    EXPECT_EQ(session->game().hands[0].size(), 24u);
    session->stop();
}

TEST_F(ShengjiActions, APlayRefusedWhenFollowingNamesTheNumberOfCardsLed) {
    auto session = withDeal(playDeal());
    ASSERT_NO_FATAL_FAILURE(toFirstLead(*session, playDealKitty()));
    ASSERT_FALSE(session->playSelected(cards("Ts")));

    // Seat 1 wins the T♠ and leads its pair of 3♣.
    ASSERT_TRUE(runUntil([&] { return session->isHumanToPlay(); }));
    // Seats 1, 2 and 3 have played, so seat 0 is last to this trick and must answer the pair of
    // 3♣.
    ASSERT_EQ(session->game().plays.size(), 3u);
    ASSERT_EQ(session->game().plays.front().seat, 1);
    ASSERT_EQ(session->game().plays.front().cards, cards("3c 3c"));
    // The picks show the order of the checks. An empty pick gets its own message and not the one
    // about the count. "Js Js" has the right count but leaves the clubs in hand unplayed, and "8c
    // 8c" asks for a second 8♣ seat 0 does not hold.
    const std::vector<Refusal> pairLed{
        {cards("8c"), "Play 2 cards to match the lead."},
        {cards("8c 9c Js"), "Play 2 cards to match the lead."},
        {cards("Js Js"), "Follow the suit led, and match pairs or a tractor if you can."},
        {cards("8c 8c"), "Those cards are not in your hand."},
        {{}, "Pick the cards to play."},
    };
    std::size_t buzzes = 0;
    for (const Refusal& refusal : pairLed) {
        SCOPED_TRACE(refusal.message);
        EXPECT_EQ(session->playSelected(refusal.cards), refusal.message);
        EXPECT_EQ(session->notice(), refusal.message);
        EXPECT_EQ(haptics.size(), ++buzzes);
    }
    // Seat 0 has no pair of clubs, so two single clubs are a legal answer to the pair led.
    ASSERT_EQ(session->playSelected(cards("8c 9c")), std::nullopt);
    EXPECT_FALSE(session->notice());

    // Seat 1 wins again and leads one diamond.
    ASSERT_TRUE(runUntil([&] { return session->isHumanToPlay(); }));
    ASSERT_EQ(session->game().plays.front().seat, 1);
    ASSERT_EQ(session->game().plays.front().cards.size(), 1u);
    // Two spades against one diamond would also be wrong in suit, but the count is reported first,
    // and with "card" in the singular for a lead of one.
    EXPECT_EQ(session->playSelected(cards("Js Qs")), "Play 1 card to match the lead.");
    EXPECT_EQ(session->notice(), "Play 1 card to match the lead.");
    EXPECT_EQ(haptics.size(), ++buzzes);
    session->stop();
}

// The banner depends on how many parts the lead breaks into, not on how many cards it has. Four
// cards forming one tractor show none, while a pair with a single beside it counts as a throw.
TEST_F(ShengjiActions, ALeadOfSeveralPartsNobodyCanBeatShowsTheThrowBanner) {
    struct Case {
        std::string lead;
        std::optional<std::string> banner;
    };
    const std::vector<Case> cases{
        {"As As Ks", "You threw 3 cards"},
        {"Qs Qs", std::nullopt},        // one pair
        {"Js Js Qs Qs", std::nullopt},  // one tractor
        {"Ts", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lead);
        // Every lead gets a table of its own, so each starts from the same full hand with seat 0
        // to lead.
        auto session = withDeal(playDeal());
        ASSERT_NO_FATAL_FAILURE(toFirstLead(*session, playDealKitty()));
        // Lets the banner left over from burying run out, so that any banner seen after the lead
        // was raised by the lead.
        clock.advance(ShengjiSession::kBannerSeconds);
        ASSERT_FALSE(session->banner());
        cues.clear();
        ASSERT_EQ(session->playSelected(cards(c.lead)), std::nullopt);
        ASSERT_EQ(session->game().plays.size(), 1u);
        EXPECT_EQ(session->game().plays.front().cards, cards(c.lead));
        EXPECT_EQ(cues, std::vector<SoundCue>{SoundCue::deal});
        if (c.banner) {
            ASSERT_TRUE(session->banner());
            EXPECT_EQ(session->banner()->text, *c.banner);
            EXPECT_EQ(session->banner()->tint, Palette::neon);
            // It goes after its 2 s.
            clock.advance(ShengjiSession::kBannerSeconds - 0.01);
            // At 1.99 s the banner is still up, and the next 0.02 s takes it to 2.01 s, past its
            // end. The check after this block then serves both kinds of case: no banner raised, or
            // one that has gone.
            EXPECT_TRUE(session->banner());
            clock.advance(0.02);
        }
        EXPECT_FALSE(session->banner());
        session->stop();
    }
}

// With a K♠ beside the aces the throw stood in the test above; with a Q♠ it fails. The call still
// returns no message, because a failed throw is a play that was made and not a refusal.
TEST_F(ShengjiActions, AThrowAnotherSeatCanBeatFailsAndItsWeakestPartIsPlayed) {
    auto session = withDeal(playDeal());
    ASSERT_NO_FATAL_FAILURE(toFirstLead(*session, playDealKitty()));
    clock.advance(ShengjiSession::kBannerSeconds);
    cues.clear();
    ASSERT_EQ(session->playSelected(cards("As As Qs")), std::nullopt);
    ASSERT_TRUE(session->banner());
    EXPECT_EQ(session->banner()->text, "Your throw failed");
    EXPECT_EQ(session->banner()->icon, "xmark.octagon.fill");
    EXPECT_EQ(session->banner()->tint, Palette::bad);
    // The order is part of the check: the card lands first, then the losing sound follows.
    EXPECT_EQ(cues, (std::vector<SoundCue>{SoundCue::deal, SoundCue::lose}));
    ASSERT_EQ(session->game().plays.size(), 1u);
    EXPECT_EQ(session->game().plays.front().seat, 0);
    EXPECT_EQ(session->game().plays.front().cards, cards("Qs"));
    const auto& hand = session->game().hands[0];
    EXPECT_EQ(hand.size(), 24u);
    EXPECT_EQ(std::count(hand.begin(), hand.end(), card("As")), 2);
    // Seat 0 held two Q♠ and one was played, so one is left. Both aces went back to the hand,
    // which makes 25 - 1 = 24 cards.
    EXPECT_EQ(std::count(hand.begin(), hand.end(), card("Qs")), 1);
    EXPECT_EQ(session->game().turn, 1);
    session->stop();
}

TEST_F(ShengjiActions, TheFourthPlayOfATwentyFivePointTrickHoldsItWithTheChips) {
    auto session = withDeal(playDeal());
    ASSERT_NO_FATAL_FAILURE(toFirstLead(*session, playDealKitty()));
    ASSERT_EQ(session->playSelected(cards("Ts")), std::nullopt);
    // Stops with three plays on the table and clears the sounds there, so that the record below
    // holds the fourth play alone.
    ASSERT_TRUE(runUntil([&] { return session->game().plays.size() == 3; }));
    cues.clear();
    ASSERT_TRUE(runUntil([&] { return session->heldTrick().has_value(); }));
    EXPECT_EQ(cues, (std::vector<SoundCue>{SoundCue::deal, SoundCue::chips}));
    // The checks through this reference come before the clock moves, since the held trick is gone
    // 1.4 s later.
    const auto& held = *session->heldTrick();
    EXPECT_EQ(held.points, 25);
    EXPECT_EQ(held.winner, 1);
    EXPECT_EQ(seatsOf(held.plays), (std::vector<std::int64_t>{0, 1, 2, 3}));
    EXPECT_EQ(held.plays[3].cards, cards("3s"));
    // The game has already taken the trick in and emptied the table. What stays on show is the
    // session's held trick, and nobody is asked to play while it is there.
    EXPECT_TRUE(session->game().plays.empty());
    EXPECT_FALSE(session->isHumanToPlay());

    // Held 1.4 s at normal speed, then seat 1 leads.
    clock.advance(1.4 - 0.001);
    EXPECT_TRUE(session->heldTrick());
    clock.advance(0.002);
    EXPECT_FALSE(session->heldTrick());
    EXPECT_EQ(session->game().turn, 1);
    ASSERT_TRUE(runUntil([&] { return !session->game().plays.empty(); }));
    EXPECT_EQ(session->game().plays.front().seat, 1);
    session->stop();
}

TEST_F(ShengjiActions, ThePlayGuideForcesTheWholeHandOnlyWhenItHoldsJustTheLeadsCount) {
    auto session = withDeal(playDeal());
    ASSERT_NO_FATAL_FAILURE(toFirstLead(*session, playDealKitty()));
    EXPECT_FALSE(session->playGuide());  // seat 0 leads
    ASSERT_EQ(session->playSelected(cards("Ts")), std::nullopt);
    EXPECT_FALSE(session->playGuide());  // another seat's turn

    // These count how often the two kinds of following turn come up, so the test cannot pass by
    // never reaching one of them.
    int forced = 0;
    int guided = 0;
    while (session->game().phase != ShengjiPhase::finished) {
        if (!session->isHumanToPlay()) {
            // Runs the next scheduled event while others play. If nothing is left to run, the test
            // fails here instead of looping forever.
            ASSERT_TRUE(clock.runNext());
            continue;
        }
        // A copy, so the guide is judged against the position it was made for. The hand below
        // refers into this copy and stays valid when the session moves on.
        const ShengjiGame game = session->game();
        const auto guide = session->playGuide();
        const auto& hand = game.hands[0];
        if (game.plays.empty()) {
            EXPECT_FALSE(guide);
        } else if (hand.size() == game.plays.front().cards.size()) {
            // The hand is exactly as long as the lead, say one card left against a single, so
            // there is no choice. The forced cards are the whole hand and no eligible set is
            // given.
            ASSERT_TRUE(guide);
            EXPECT_FALSE(guide->eligible);
            EXPECT_EQ(guide->forced, PlayGuide::cardCounts(hand));
            EXPECT_TRUE(guide->onlyPlay);
            EXPECT_FALSE(guide->mustPass);
            ++forced;
        } else {
            // With cards to spare, the session must pass on what the guide works out from the
            // lead, the hand, the level and trump, without changing it.
            EXPECT_EQ(guide, PlayGuide::forShengji(game.plays.front().cards, hand, game.level, game.trump));
            ++guided;
        }
        // Any acceptable play would do here. It serves to carry the deal to its end through as
        // many following turns as possible.
        ASSERT_EQ(session->playSelected(Bot::fallbackPlay(game)), std::nullopt);
    }
    EXPECT_GE(forced, 1);
    EXPECT_GE(guided, 1);
    session->stop();
}

// ---- The hint -----------------------------------------------------------------------

TEST_F(ShengjiActions, TheHintBuriesTheDefaultBottomAndPlaysTheHardPlayOnlyOnSeatZerosTurn) {
    auto session = withDeal(playDeal());
    // Two layers tell two things apart: the outer one is empty until the callback has run, the
    // inner one is empty when the answer was that there is no hint.
    std::optional<std::optional<std::vector<Card>>> hint;
    // Forgets the last answer before asking, so an old hint cannot pass for a new one, then runs
    // the work that is due so the answer can arrive.
    const auto ask = [&] {
        hint.reset();
        session->suggest([&](std::optional<std::vector<Card>> cards) { hint = std::move(cards); });
        clock.runDue();
    };

    ASSERT_NO_FATAL_FAILURE(toBury(*session));
    ask();
    ASSERT_TRUE(hint && *hint);
    EXPECT_EQ(**hint, Bot::buryByWeights(session->game(), 0, Bot::BuryWeights{}));
    EXPECT_EQ((*hint)->size(), 8u);
    ASSERT_EQ(session->buryPicked(**hint), std::nullopt);
    ASSERT_TRUE(session->isHumanToPlay());

    // Seat 0's lead: the hard player's choice, with the seed the hint draws.
    SeededGenerator draws = generator;
    const std::uint64_t seed = randomSeed([&draws] { return draws.next(); });
    // Shared, so that copies of the callable that draws from it continue one sequence instead of
    // each starting again.
    auto samples = std::make_shared<SeededGenerator>(seed);
    std::chrono::steady_clock::time_point searchAt{};
    Bot::SearchOptions search;
    // Each reading moves this clock on by one second. Together with the single thread, that makes
    // the search repeatable however fast the machine is.
    search.now = [&searchAt] { return searchAt += std::chrono::seconds(1); };
    search.threads = 1;
    const std::vector<Card> hard =
        Bot::choosePlay(session->game(), Difficulty::hard, [samples] { return samples->next(); }, search);
    ask();
    ASSERT_TRUE(hint && *hint);
    EXPECT_EQ(**hint, hard);
    EXPECT_EQ(session->game().checkPlay(**hint, 0), shengji::PlayCheck::acceptable);

    // Another seat's turn: no hint.
    ASSERT_EQ(session->playSelected(**hint), std::nullopt);
    // After the accepted lead it is another seat's turn. The callback must still be called, but
    // with an empty answer.
    ASSERT_NE(session->game().turn, 0);
    ask();
    ASSERT_TRUE(hint);
    EXPECT_FALSE(*hint);
    session->stop();
}

// ---- Time running out ---------------------------------------------------------------

TEST_F(ShengjiActions, WhenThePersonsTimeRunsOutWhilePlayingALegalPlayIsMadeForThem) {
    auto session = withDeal(playDeal());
    ASSERT_NO_FATAL_FAILURE(toFirstLead(*session, playDealKitty()));
    // Taken before the banner is waited out. Those 2 s count towards the 30 s of the turn, so the
    // advance below covers the 27.99 s that remain.
    const double turnStarted = clock.now();
    clock.advance(ShengjiSession::kBannerSeconds);
    ASSERT_FALSE(session->banner());
    bannerTexts.clear();
    // What the hard heuristic leads, applied to the deal as it is.
    ShengjiGame expected = session->game();
    const std::vector<Card> lead = Bot::lead(expected, Difficulty::hard);
    ASSERT_EQ(expected.checkPlay(lead, 0), shengji::PlayCheck::acceptable);
    // The expected game is played forward by hand from a copy. Comparing the full dumps then shows
    // that the automatic play made this lead and changed nothing else.
    expected.play(lead);

    clock.advance(turnStarted + 30 - 0.01 - clock.now());
    EXPECT_TRUE(session->isHumanToPlay());
    EXPECT_EQ(session->game().hands[0].size(), 25u);
    clock.advance(0.02);
    ASSERT_FALSE(bannerTexts.empty());
    EXPECT_EQ(bannerTexts.front(), "Time's up · played for you");
    EXPECT_EQ(dumped(session->game()), dumped(expected));
    EXPECT_FALSE(session->isHumanToPlay());
    // The clock counts the turn that ran out; nothing else changes for the
    // person, and their next move of their own starts the count again.
    EXPECT_EQ(session->clock()->expiredInARow(), 1);
    EXPECT_FALSE(session->autopilot());
    ASSERT_TRUE(runUntil([&] { return session->isHumanToPlay(); }));
    // The other seats' turns leave the count at one. It goes back to zero with the play the person
    // makes below.
    EXPECT_EQ(session->clock()->expiredInARow(), 1);
    ASSERT_EQ(session->playSelected(Bot::fallbackPlay(session->game())), std::nullopt);
    EXPECT_EQ(session->clock()->expiredInARow(), 0);
    session->stop();
}

// The turn that runs out here is a following one, and the banner is looked at while it is on show,
// not through the record of banner texts.
TEST_F(ShengjiActions, TheTimeOutBannerOfPlayIsRedWithTheClock) {
    auto session = withDeal(playDeal());
    ASSERT_NO_FATAL_FAILURE(toFirstLead(*session, playDealKitty()));
    // Lead, then let seat 1's trick come back round to seat 0's next turn.
    ASSERT_EQ(session->playSelected(cards("Ts")), std::nullopt);
    ASSERT_TRUE(runUntil([&] { return session->isHumanToPlay(); }));
    const double turnStarted = clock.now();
    clock.advance(ShengjiSession::kBannerSeconds);
    ASSERT_FALSE(session->banner());
    clock.advance(turnStarted + 30 + 0.01 - clock.now());
    ASSERT_TRUE(session->banner());
    EXPECT_EQ(session->banner()->text, "Time's up · played for you");
    EXPECT_EQ(session->banner()->icon, "clock.badge.exclamationmark");
    EXPECT_EQ(session->banner()->tint, Palette::bad);
    // Seat 0 followed the pair of clubs with its two clubs.
    ASSERT_TRUE(session->heldTrick());
    EXPECT_EQ(session->heldTrick()->plays.back().seat, 0);
    EXPECT_EQ(session->heldTrick()->plays.back().cards.size(), 2u);
    session->stop();
}

TEST_F(ShengjiActions, WhenThePersonsTimeRunsOutWhileBuryingTheDefaultBottomIsBuried) {
    for (const int soloClock : {30, 120}) {
        SCOPED_TRACE(soloClock);
        settings.setSoloClock(soloClock);
        auto session = withDeal(playDeal());
        ASSERT_NO_FATAL_FAILURE(toBury(*session));
        // The longer of the two times holds for burying: max(90, 30) = 90 and max(90, 120) = 120.
        // The lead afterwards goes back to 30 or 120.
        const double turn = std::max(90, soloClock);
        EXPECT_DOUBLE_EQ(session->clock()->total(), turn);
        // Worked out before the time runs out, while the hand still has its 33 cards. Afterwards
        // the same call would start from a different hand.
        const std::vector<Card> bottom = Bot::buryByWeights(session->game(), 0, Bot::BuryWeights{});
        // The record of sounds is not cleared between the two rounds, so the check below asks for
        // one more than this and not for a fixed number.
        const std::int64_t chips = count(SoundCue::chips);
        bannerTexts.clear();

        clock.advance(turn - 0.01);
        EXPECT_TRUE(session->isHumanToBury());
        EXPECT_TRUE(bannerTexts.empty());
        clock.advance(0.02);
        EXPECT_EQ(session->game().phase, ShengjiPhase::playing);
        EXPECT_EQ(session->game().bottom, bottom);
        EXPECT_EQ(count(SoundCue::chips), chips + 1);
        EXPECT_EQ(bannerTexts, std::vector<std::string>{"Time's up · bottom buried for you"});
        EXPECT_EQ(bannerText(*session), "Time's up · bottom buried for you");
        // Seat 0 leads next, on the ordinary clock.
        EXPECT_TRUE(session->isHumanToPlay());
        EXPECT_DOUBLE_EQ(session->clock()->total(), soloClock);
        session->stop();
    }
}

TEST_F(ShengjiActions, WhenThePersonsTimeRunsOutWhileNamingTrumpItIsNamedForThem) {
    auto session = withDeal(undeclarableDeal(), {}, 0);
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->isHumanToChooseTrump(); }));
    // The choice is computed from the position before it is made, and the banner text is built
    // from it. The test therefore holds whether a suit or no trump comes out.
    const std::optional<Suit> trump = Bot::chooseTrump(session->game(), 0);
    const std::string announced = trump ? std::string(suitSymbol(*trump)) + " is trump · You are the banker"
                                        : std::string("No trump · You are the banker");
    bannerTexts.clear();
    clock.advance(30 - 0.01);
    EXPECT_TRUE(session->isHumanToChooseTrump());
    clock.advance(0.02);
    EXPECT_EQ(session->game().phase, ShengjiPhase::kitty);
    EXPECT_EQ(session->game().trump, trump);
    // Two banners in a row: the one for the clock, then the ordinary trump announcement, which
    // replaces it. That is why the banner on show is the second.
    EXPECT_EQ(bannerTexts, (std::vector<std::string>{"Time's up · trump chosen for you", announced}));
    EXPECT_EQ(bannerText(*session), announced);
    EXPECT_TRUE(session->isHumanToBury());
    EXPECT_EQ(session->clock()->expiredInARow(), 1);
    // The bury turn began with the expired count still at one. Burying a pick of their own sets it
    // back to zero.
    ASSERT_EQ(session->buryPicked(Bot::buryByWeights(session->game(), 0, Bot::BuryWeights{})), std::nullopt);
    EXPECT_EQ(session->clock()->expiredInARow(), 0);
    session->stop();
}

// ---- Computer turns -------------------------------------------------------------------

// Seat 2 is the banker nobody declared for; it names trump and starts
// working out its bottom, which the test holds back.
struct ComputerBury {
    ShengjiHostHarness& t;
    std::unique_ptr<ShengjiSession> session;

    // Sets up the table with seat 2 as banker but does not start it. The harness is kept by
    // reference and has to outlive this object.
    ComputerBury(ShengjiHostHarness& harness, ShengjiSession::Options options)
        : t(harness), session(harness.withDeal(undeclarableDeal(), std::move(options), 2)) {}

    // Returns false instead of asserting, so each test checks the result itself. It fails when the
    // kitty phase is not reached, the banker is another seat, or no work gets held.
    bool heldBury() {
        session->start();
        if (!t.runUntil([&] { return session->game().phase == ShengjiPhase::kitty; })) return false;
        // Holding begins only once the kitty phase is reached. Background work up to then passes
        // as usual, and the next piece to be held is seat 2's bottom.
        t.clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
        return session->game().bankerSeat == 2 && t.runUntil([&] { return t.clock.heldBackgroundCount() > 0; });
    }
};

TEST_F(ShengjiActions, AComputerBottomWorkedOutWhileAGuestTookTheSeatIsDropped) {
    ComputerBury table(*this, hostedOneAndThree());
    ShengjiSession& session = *table.session;
    ASSERT_TRUE(table.heldBury());
    const std::int64_t chips = count(SoundCue::chips);
    // The guest sits down while the answer for the seat is still being held, and the remote clock
    // starts for them.
    ASSERT_TRUE(session.seatNewcomer("p2", "Bo"));
    EXPECT_TRUE(session.net().remoteClock().isRunning());
    // Exactly one piece of work was held. Releasing it finishes the calculation, and running what
    // is due gives the session its chance to use the result, which it must not do.
    EXPECT_EQ(clock.releaseBackground(), 1u);
    clock.runDue();
    EXPECT_EQ(session.game().phase, ShengjiPhase::kitty);
    EXPECT_TRUE(session.game().bottom.empty());
    // Still 25 dealt cards and 8 from the kitty: the bottom is left for the guest to choose.
    EXPECT_EQ(session.game().hands[2].size(), 33u);
    EXPECT_EQ(count(SoundCue::chips), chips);
    EXPECT_TRUE(session.net().remoteClock().isRunning());
    session.stop();
}

TEST_F(ShengjiActions, AComputerPlayWorkedOutWhileAGuestTookTheSeatIsDropped) {
    ComputerBury table(*this, hostedOneAndThree());
    ShengjiSession& session = *table.session;
    ASSERT_TRUE(table.heldBury());
    // Let the bottom through; seat 2 then leads, held back in turn.
    EXPECT_EQ(clock.releaseBackground(), 1u);
    clock.runDue();
    ASSERT_EQ(session.game().phase, ShengjiPhase::playing);
    ASSERT_EQ(session.game().turn, 2);
    // Background work is still held from before, so the wait ends when seat 2's lead has been
    // handed over and is stuck there.
    ASSERT_TRUE(runUntil([&] { return clock.heldBackgroundCount() > 0; }));
    ASSERT_TRUE(session.seatNewcomer("p2", "Bo"));
    EXPECT_EQ(clock.releaseBackground(), 1u);
    clock.runDue();
    EXPECT_TRUE(session.game().plays.empty());
    // 33 less the 8 buried. The computer's lead was dropped, so the table is empty and the turn
    // stays with the guest in seat 2.
    EXPECT_EQ(session.game().hands[2].size(), 25u);
    EXPECT_EQ(session.game().turn, 2);
    EXPECT_TRUE(session.net().remoteClock().isRunning());
    session.stop();
}

TEST_F(ShengjiActions, LeavingTheTableWhileAComputerWorksOutItsBottomKeepsTheKittyPhase) {
    ComputerBury table(*this, {});
    ShengjiSession& session = *table.session;
    ASSERT_TRUE(table.heldBury());
    // The hint goes by the phase alone: seat 0's default bottom.
    std::optional<std::optional<std::vector<Card>>> hint;
    session.suggest([&](std::optional<std::vector<Card>> cards) { hint = std::move(cards); });
    // The answer is there as soon as the call returns, without running what is due and although
    // the background work is held.
    ASSERT_TRUE(hint && *hint);
    EXPECT_EQ(**hint, Bot::buryByWeights(session.game(), 0, Bot::BuryWeights{}));

    const std::int64_t chips = count(SoundCue::chips);
    session.stop();
    // The result arrives after the person has left. The 5 s that follow give anything it might
    // have scheduled time to run before the state is checked.
    EXPECT_EQ(clock.releaseBackground(), 1u);
    clock.advance(5);
    EXPECT_EQ(session.game().phase, ShengjiPhase::kitty);
    EXPECT_TRUE(session.game().bottom.empty());
    EXPECT_EQ(session.game().hands[2].size(), 33u);
    EXPECT_EQ(count(SoundCue::chips), chips);
}

TEST_F(ShengjiActions, AtTheEasyLevelTheComputerStillPlaysSeatZeroAtTheHardLevel) {
    // The hard player's search reads its clock; the heuristics below it never
    // do. Each reading is put down to the seat whose decision is searched.
    ShengjiSession::Options options;
    options.watch = true;
    options.difficulty = Difficulty::easy;
    // The clock callback needs the session, which does not exist yet when the callback is made.
    // The pointer is filled in after construction and before the start, ahead of any reading.
    ShengjiSession* table = nullptr;
    std::array<int, 4> readings{};
    ShengjiServices s = services();
    s.searchClock = [&] {
        const ShengjiGame& game = table->game();
        // While the kitty is open the decision belongs to the banker, otherwise to the seat whose
        // turn it is. With no banker the value is -1, which the range check below leaves out.
        const std::int64_t seat = game.phase == ShengjiPhase::kitty ? game.bankerSeat.value_or(-1) : game.turn;
        if (seat >= 0 && seat < 4) ++readings[static_cast<std::size_t>(seat)];
        // Time moves on by a second with each reading, so a search that watches its clock sees
        // time pass although the real clock plays no part.
        searchTime += std::chrono::seconds(1);
        return searchTime;
    };
    auto session = std::make_unique<ShengjiSession>(std::move(options), std::move(s));
    table = session.get();
    session->start();
    // Every seat has played, and seat 0 has searched at least once.
    ASSERT_TRUE(runUntil([&] { return !session->game().tricks.empty() && readings[0] > 0; }));
    // A finished trick means seats 1 to 3 have each made a play, so zero readings show that they
    // decided without searching, and not that they had nothing to decide.
    EXPECT_EQ(readings[1], 0);
    EXPECT_EQ(readings[2], 0);
    EXPECT_EQ(readings[3], 0);
    session->stop();
}

}  // namespace shengji_actions_test
}  // namespace zv::testing
