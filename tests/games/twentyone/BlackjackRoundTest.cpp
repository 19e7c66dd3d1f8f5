/*
 * Plays rounds of blackjack from known cards and checks phase, cards, payouts and history along
 * the way. dealRound takes the stakes, the opening cards in deal order (betting seats, then the
 * dealer, twice) and then the cards to be drawn later, so each outcome can be worked out by hand.
 * A round starts with insurance if the dealer shows an ace and somebody bets, goes on to
 * playing(seat, hand) and ends settled. answerInsurance and apply move it on, and both ignore a
 * call that does not fit the phase or the turn.
 */
#include "games/twentyone/BlackjackRound.h"

#include "TwentyOneTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace zv::twentyone {
namespace {

using testing::card;
using testing::cards;
using testing::dealRound;
using Phase = BlackjackRound::Phase;
using Outcome = BJResult::Outcome;
using Results = std::vector<BJResult>;

TEST(BlackjackRoundStart, DealsTwoPassesToTheBettingSeatsThenTheDealer) {
    const BJShoe shoe(kDecks, 7);
    // The shoe is drawn from the back, so this copy is compared through rbegin(): the last card
    // stored is the first one dealt.
    const std::vector<Card> before(shoe.cards().begin(), shoe.cards().end());
    const BlackjackRound round = BlackjackRound::start({25, 50, 10}, shoe);

    EXPECT_EQ(round.dealOrder, (std::vector<std::int64_t>{0, 1, 2, -1, 0, 1, 2, -1}));
    // shoeTop holds 80 cards in draw order, counted from before the deal: entries 0 to 7 are the
    // eight cards already on the table.
    ASSERT_EQ(round.shoeTop.size(), 80u);
    EXPECT_TRUE(std::equal(round.shoeTop.begin(), round.shoeTop.end(), before.rbegin()));
    EXPECT_EQ(round.shoeTop[0], round.seats[0].hands[0].cards[0]);
    EXPECT_EQ(round.shoeTop[1], round.seats[1].hands[0].cards[0]);
    EXPECT_EQ(round.shoeTop[2], round.seats[2].hands[0].cards[0]);
    EXPECT_EQ(round.shoeTop[3], round.dealer[0]);
    EXPECT_EQ(round.shoeTop[4], round.seats[0].hands[0].cards[1]);
    EXPECT_EQ(round.shoeTop[7], round.dealer[1]);
    // A full shoe of 312 cards less the eight dealt.
    EXPECT_EQ(round.shoe.size(), 304u);
    EXPECT_EQ(round.wagers, (std::vector<std::int64_t>{25, 50, 10}));
    EXPECT_TRUE(round.history.empty());
    EXPECT_EQ(round.seats[1].hands[0].bet, 50);

    const BlackjackRound sitOut = BlackjackRound::start({25, 0, 10}, shoe);
    EXPECT_EQ(sitOut.dealOrder, (std::vector<std::int64_t>{0, 2, -1, 0, 2, -1}));
    // A seat that sits out still owns one hand, so hands[0] exists for it too. The hand is marked
    // surrendered with a bet of 0, which later makes its result a surrender worth 0.
    const BJHand& empty = sitOut.seats[1].hands.at(0);
    EXPECT_TRUE(empty.cards.empty());
    EXPECT_TRUE(empty.surrendered);
    EXPECT_EQ(empty.bet, 0);
    EXPECT_EQ(sitOut.seats[1].insurance, 0);
}

TEST(BlackjackRoundInsurance, WaitsForEveryBettingSeatThenPaysTwoToOneOnADealerBlackjack) {
    // Seat 0 bets 25, seat 1 sits out, seat 2 bets 10; the dealer shows an ace over a king.
    BlackjackRound round = dealRound({25, 0, 10}, "9s 5d Ah 7c 6h Kd");
    // Seat 0 holds 16 and seat 2 holds 11. The king under the ace makes a blackjack, which must
    // not show in the phase until both have answered.
    ASSERT_EQ(round.phase, Phase::insurance());
    EXPECT_TRUE(round.holeHidden);
    EXPECT_TRUE(round.legalActions(0, 0).empty());

    round.answerInsurance(0, true);
    // The stake is half the bet, rounded down: 25 / 2 = 12.
    EXPECT_EQ(round.seats[0].insurance, 12);
    EXPECT_EQ(round.phase, Phase::insurance());
    round.answerInsurance(0, false);  // a second answer is ignored
    round.answerInsurance(1, true);   // a seat that sits out has answered already
    EXPECT_EQ(round.seats[0].insurance, 12);
    // The two ignored calls leave no event behind.
    EXPECT_EQ(round.history.size(), 1u);
    EXPECT_TRUE(round.results(0).empty());
    EXPECT_EQ(round.insuranceNet(0), 0);

    // The last missing answer ends the phase. The dealer has blackjack, so the round goes straight
    // to settled and no seat gets to act.
    round.answerInsurance(2, false);
    EXPECT_EQ(round.phase, Phase::settled());
    EXPECT_FALSE(round.holeHidden);
    // 12 at two to one pays 24. With the lost bet of 25 the seat ends at 24 - 25 = -1; the missing
    // chip comes from the rounding.
    EXPECT_EQ(round.insuranceNet(0), 24);
    EXPECT_EQ(round.results(0), (Results{{Outcome::lose, -25}}));
    EXPECT_EQ(round.seatNet(0), -1);
    EXPECT_EQ(round.results(1), (Results{{Outcome::surrender, 0}}));
    EXPECT_EQ(round.seatNet(2), -10);
    EXPECT_EQ(round.history,
              (std::vector<BJEvent>{BJEvent::insuranceAnswer(0, true), BJEvent::insuranceAnswer(2, false)}));
}

TEST(BlackjackRoundInsurance, LostWhenTheDealerHasNoBlackjackAndPlayGoesOn) {
    BlackjackRound round = dealRound({25, 1, 0}, "9s 10d Ah 7c 6h 7d", "Kc");
    // Seats may answer out of order. Saying yes counts as an answer even when it stakes nothing,
    // so seat 0's reply below completes the phase.
    round.answerInsurance(1, true);
    EXPECT_EQ(round.seats[1].insurance, 0);  // half of a bet of 1 is nothing
    round.answerInsurance(0, true);
    ASSERT_EQ(round.phase, Phase::playing(0, 0));
    // The insurance is already decided, yet the hole card stays face down while the seats play.
    EXPECT_TRUE(round.holeHidden);
    round.apply(BJAction::stand, 0, 0);
    round.apply(BJAction::stand, 1, 0);
    // The dealer's soft 18 stands; seat 0's 16 and seat 1's 16 lose.
    ASSERT_EQ(round.phase, Phase::settled());
    // The king is still waiting in the draw string, so a dealer who drew to soft 18 would show a
    // third card here.
    EXPECT_EQ(round.dealer.size(), 2u);
    EXPECT_EQ(round.insuranceNet(0), -12);
    EXPECT_EQ(round.insuranceNet(1), 0);
    EXPECT_EQ(round.seatNet(0), -25 - 12);
}

TEST(BlackjackRoundStart, TenUpWithADealerBlackjackSettlesAtOnce) {
    // The king is the up card and the ace lies under it, so no insurance is offered: the blackjack
    // is found at the start and no seat gets a turn. Seat 0's ace and king tie it, seat 1's 18
    // loses.
    const BlackjackRound round = dealRound({25, 10, 0}, "As 9d Kh Kd 9c Ac");
    EXPECT_EQ(round.phase, Phase::settled());
    EXPECT_FALSE(round.holeHidden);
    EXPECT_EQ(round.results(0), (Results{{Outcome::push, 0}}));
    EXPECT_EQ(round.results(1), (Results{{Outcome::lose, -10}}));
}

TEST(BlackjackRoundStart, NaturalsAreNeverAskedAndSettleWithoutTheDealerDrawing) {
    const BlackjackRound round = dealRound({25, 0, 10}, "As Kc 9h Kd Ah 7c", "5s");
    EXPECT_EQ(round.phase, Phase::settled());
    EXPECT_FALSE(round.holeHidden);
    // The dealer holds 9 and 7. A 16 would normally draw the waiting 5, so two cards prove that
    // the dealer did not play once both bettors had naturals.
    EXPECT_EQ(round.dealer.size(), 2u);
    // A natural of 25 wins 37 (3 to 2 rounded down), of 10 wins 15.
    EXPECT_EQ(round.results(0), (Results{{Outcome::blackjack, 37}}));
    EXPECT_EQ(round.results(2), (Results{{Outcome::blackjack, 15}}));
}

TEST(BlackjackRoundStart, WithNoStakeTheRoundSettlesAtOnceEvenWithAnAceUp) {
    // Nobody bets, so nobody can answer the insurance offer.
    for (const char* deal : {"As Kd", "As 5d", "9h 7c"}) {
        // No seat is dealt in, so both cards are the dealer's: a blackjack, a soft 16 and a hard
        // 16. The last two would draw the king if the dealer played on.
        BlackjackRound round = dealRound({0, 0, 0}, deal, "Kc");
        EXPECT_EQ(round.phase, Phase::settled()) << deal;
        EXPECT_FALSE(round.holeHidden) << deal;
        EXPECT_EQ(round.dealer.size(), 2u) << deal;
        EXPECT_EQ(round.dealOrder, (std::vector<std::int64_t>{-1, -1})) << deal;
        for (std::int64_t seat = 0; seat < 3; ++seat) {
            EXPECT_EQ(round.results(seat), (Results{{Outcome::surrender, 0}})) << deal;
            EXPECT_EQ(round.seatNet(seat), 0) << deal;
        }
        // Nothing is accepted afterwards.
        round.answerInsurance(1, true);
        EXPECT_TRUE(round.apply(BJAction::hit, 1, 0).empty());
        // The empty list from apply is not proof enough, as an accepted surrender returns one too;
        // the empty history is.
        EXPECT_TRUE(round.history.empty());
    }
    // An empty list of stakes counts as nobody betting.
    EXPECT_EQ(BlackjackRound::start({}, BJShoe(kDecks, 1)).phase, Phase::settled());
}

TEST(BlackjackRoundDealer, StandsOnSoft17AndDrawsToHard16) {
    BlackjackRound soft = dealRound({10, 0, 0}, "10s 6h 8d As");
    ASSERT_EQ(soft.phase, Phase::playing(0, 0));
    // Seat 0 stands on 18. The dealer's 6 and ace make 17 with the ace as 11, which is enough to
    // stand, so 18 wins.
    soft.apply(BJAction::stand, 0, 0);
    EXPECT_EQ(soft.dealer, cards("6h As"));
    EXPECT_EQ(soft.results(0), (Results{{Outcome::win, 10}}));

    // 10 and 6 must draw; the 5 makes 21 and beats seat 0's 18.
    BlackjackRound hard = dealRound({10, 0, 0}, "10s 10h 8d 6c", "5d");
    hard.apply(BJAction::stand, 0, 0);
    EXPECT_EQ(hard.dealer, cards("10h 6c 5d"));
    EXPECT_EQ(hard.results(0), (Results{{Outcome::lose, -10}}));
}

TEST(BlackjackRoundDealer, DrawsNothingWhenEveryHandIsBustOrSurrendered) {
    // The dealer holds 15 and would have to draw if one hand were still left to beat.
    BlackjackRound round = dealRound({25, 10, 0}, "10s 10c 10h 6d 6c 5c", "Kc");
    ASSERT_EQ(round.phase, Phase::playing(0, 0));
    // 10 + 6 + 10 = 26. The bust finishes the hand, so the turn passes without a stand.
    EXPECT_EQ(round.apply(BJAction::hit, 0, 0), cards("Kc"));
    EXPECT_EQ(round.phase, Phase::playing(1, 0));
    round.apply(BJAction::surrender, 1, 0);
    EXPECT_EQ(round.phase, Phase::settled());
    EXPECT_FALSE(round.holeHidden);
    EXPECT_EQ(round.dealer.size(), 2u);
    EXPECT_EQ(round.results(0), (Results{{Outcome::bust, -25}}));
    EXPECT_EQ(round.results(1), (Results{{Outcome::surrender, -5}}));
}

TEST(BlackjackRoundSplit, EightsMakeTwoHandsThatMayDoubleButNotSurrender) {
    BlackjackRound round = dealRound({25, 0, 0}, "8s 9h 8d 7c", "3c Kd Kh 2s");
    EXPECT_EQ(round.legalActions(0, 0), (std::vector<BJAction>{BJAction::hit, BJAction::stand, BJAction::doubleDown,
                                                               BJAction::split, BJAction::surrender}));
    // A split deals one card to each half at once, the first half first, which is why two cards
    // come back.
    EXPECT_EQ(round.apply(BJAction::split, 0, 0), cards("3c Kd"));
    const auto& hands = round.seats[0].hands;
    ASSERT_EQ(hands.size(), 2u);
    EXPECT_EQ(hands[0].cards, cards("8s 3c"));
    EXPECT_EQ(hands[1].cards, cards("8d Kd"));
    for (const BJHand& h : hands) {
        EXPECT_TRUE(h.fromSplit);
        EXPECT_FALSE(h.splitAces);
        // Each half carries the full first bet, so the split puts 50 at risk.
        EXPECT_EQ(h.bet, 25);
    }
    EXPECT_EQ(round.phase, Phase::playing(0, 0));
    EXPECT_EQ(round.legalActions(0, 0),
              (std::vector<BJAction>{BJAction::hit, BJAction::stand, BJAction::doubleDown}));

    // 8 + 3 + 10 = 21 for twice the bet. A doubled hand takes no further card, so the turn moves
    // to hand 1 by itself.
    EXPECT_EQ(round.apply(BJAction::doubleDown, 0, 0), cards("Kh"));
    EXPECT_EQ(round.seats[0].hands[0].bet, 50);
    EXPECT_EQ(round.phase, Phase::playing(0, 1));
    round.apply(BJAction::stand, 0, 1);
    // Dealer 16 draws a 2: 18. The doubled 21 wins 50, the 18 pushes.
    EXPECT_EQ(round.dealer, cards("9h 7c 2s"));
    EXPECT_EQ(round.results(0), (Results{{Outcome::win, 50}, {Outcome::push, 0}}));
}

TEST(BlackjackRoundSplit, UpToFourHandsNeverAFifth) {
    // The stacked draws are all eights, so hand 0 is a pair again after each split and the limit,
    // not the cards, stops the fourth one.
    BlackjackRound round = dealRound({10, 0, 0}, "8s 9h 8d 7c", "8c 8h 8h 8s 8c 8d");
    round.apply(BJAction::split, 0, 0);
    round.apply(BJAction::split, 0, 0);
    ASSERT_EQ(round.seats[0].hands.size(), 3u);
    round.apply(BJAction::split, 0, 0);
    ASSERT_EQ(round.seats[0].hands.size(), 4u);
    // A new hand goes directly behind the one it came from. The first split gives 8s 8c | 8d 8h,
    // the second 8s 8h | 8c 8s | 8d 8h, and the third puts 8h 8d in second place.
    EXPECT_EQ(round.seats[0].hands[0].cards, cards("8s 8c"));
    EXPECT_EQ(round.seats[0].hands[1].cards, cards("8h 8d"));
    EXPECT_EQ(round.seats[0].hands[2].cards, cards("8c 8s"));
    EXPECT_EQ(round.seats[0].hands[3].cards, cards("8d 8h"));
    EXPECT_EQ(round.legalActions(0, 0),
              (std::vector<BJAction>{BJAction::hit, BJAction::stand, BJAction::doubleDown}));
    EXPECT_TRUE(round.apply(BJAction::split, 0, 0).empty());
    EXPECT_EQ(round.seats[0].hands.size(), 4u);
}

TEST(BlackjackRoundSplit, AcesTakeOneCardEachAndTwentyOnePaysEvenMoney) {
    BlackjackRound round = dealRound({25, 0, 0}, "As 9h Ad 7c", "Kc 5d 3s");
    round.apply(BJAction::split, 0, 0);
    const auto& hands = round.seats[0].hands;
    ASSERT_EQ(hands.size(), 2u);
    EXPECT_TRUE(hands[0].splitAces && hands[1].splitAces);
    EXPECT_TRUE(hands[0].isDone() && hands[1].isDone());
    // Both hands are done at once: the dealer plays 16 + 3 = 19.
    EXPECT_EQ(round.phase, Phase::settled());
    EXPECT_EQ(round.dealer, cards("9h 7c 3s"));
    // Ace and king after a split are a plain 21: they win 25, not the 37 of a natural. The other
    // hand, ace and 5, is 16 and loses to 19.
    EXPECT_EQ(round.results(0), (Results{{Outcome::win, 25}, {Outcome::lose, -25}}));
}

TEST(BlackjackRoundSplit, AcesAreNeverSplitAgain) {
    // Each split ace draws another ace: the pairs are done, nothing more is offered.
    BlackjackRound round = dealRound({25, 10, 0}, "As 9c 9h Ad 9d 7c", "Ac Ah");
    round.apply(BJAction::split, 0, 0);
    const auto& hands = round.seats[0].hands;
    ASSERT_EQ(hands.size(), 2u);
    EXPECT_EQ(hands[0].cards, cards("As Ac"));
    EXPECT_EQ(hands[1].cards, cards("Ad Ah"));
    EXPECT_TRUE(round.legalActions(0, 0).empty());
    EXPECT_TRUE(round.legalActions(0, 1).empty());
    // Seat 0 has no move left in either hand, so the split has already passed the turn to seat 1.
    EXPECT_EQ(round.phase, Phase::playing(1, 0));
    EXPECT_TRUE(round.apply(BJAction::split, 0, 1).empty());
}

TEST(BlackjackRoundSplit, TenValuedCardsSplitOtherPairsDoNot) {
    const BlackjackRound kingTen = dealRound({10, 0, 0}, "Ks 9h 10d 7c");
    // Five actions means that split is among them: king and ten pair by value, not by rank.
    EXPECT_EQ(kingTen.legalActions(0, 0).size(), 5u);
    const BlackjackRound kingNine = dealRound({10, 0, 0}, "Ks 9h 9d 7c");
    EXPECT_EQ(kingNine.legalActions(0, 0),
              (std::vector<BJAction>{BJAction::hit, BJAction::stand, BJAction::doubleDown, BJAction::surrender}));
}

TEST(BlackjackRoundDouble, DoublesTheBetForOneCard) {
    struct Case {
        const char* draw;
        BJResult result;
    };
    // Seat 0 has 11 and the dealer stands on 18, so the one drawn card decides: 11 + 9 = 20 wins,
    // 11 + 2 = 13 loses and may not be improved.
    for (const Case& c : {Case{"9c", {Outcome::win, 50}}, Case{"2c", {Outcome::lose, -50}}}) {
        BlackjackRound round = dealRound({25, 0, 0}, "5s 10h 6d 8c", c.draw);
        EXPECT_EQ(round.apply(BJAction::doubleDown, 0, 0), cards(c.draw));
        const BJHand& h = round.seats[0].hands[0];
        EXPECT_TRUE(h.doubled);
        EXPECT_EQ(h.bet, 50);
        EXPECT_EQ(h.cards.size(), 3u);
        EXPECT_EQ(round.phase, Phase::settled());
        EXPECT_EQ(round.results(0), (Results{c.result})) << c.draw;
    }
}

TEST(BlackjackRoundApply, RefusesWhatIsNotLegalWithoutAnyChange) {
    BlackjackRound round = dealRound({25, 25, 0}, "5s 9d 10h 6d 9c 8c", "2c");
    // 5 + 6 + 2 = 13 keeps the hand in play, so the refusals below come from the calls themselves
    // and not from a finished round.
    round.apply(BJAction::hit, 0, 0);
    ASSERT_EQ(round.seats[0].hands[0].cards.size(), 3u);
    // Copied before the refused calls and compared once after all of them.
    const BlackjackRound before = round;
    EXPECT_TRUE(round.apply(BJAction::doubleDown, 0, 0).empty());   // three cards
    EXPECT_TRUE(round.apply(BJAction::surrender, 0, 0).empty());    // three cards
    EXPECT_TRUE(round.apply(BJAction::stand, 1, 0).empty());        // not this seat's turn
    EXPECT_TRUE(round.apply(BJAction::hit, 0, 1).empty());          // no such hand
    EXPECT_TRUE(round.apply(BJAction::hit, 7, 0).empty());          // no such seat
    round.answerInsurance(1, true);                                  // not the insurance phase
    EXPECT_EQ(round, before);
}

TEST(BlackjackRoundSurrender, LosesHalfTheBetRoundedDown) {
    BlackjackRound round = dealRound({25, 0, 0}, "10s 9h 6d 8c");
    // Surrender draws no card, so this empty list belongs to an accepted action; the settled phase
    // shows the difference.
    EXPECT_TRUE(round.apply(BJAction::surrender, 0, 0).empty());
    EXPECT_EQ(round.phase, Phase::settled());
    // The rounding favours the seat: of 25 it loses 12 and keeps 13.
    EXPECT_EQ(round.results(0), (Results{{Outcome::surrender, -12}}));
}

TEST(BlackjackRoundNatural, WinsThreeToTwoAgainstTwentyAndPushesADealerBlackjack) {
    const BlackjackRound twenty = dealRound({25, 10, 0}, "As 10c Kh Kd 9c Qc");
    // Seat 0's natural is done; seat 1 acts first.
    BlackjackRound round = twenty;
    ASSERT_EQ(round.phase, Phase::playing(1, 0));
    // The natural is paid when the round settles, after seat 1's stand. Seat 1's 19 loses to the
    // dealer's 20.
    round.apply(BJAction::stand, 1, 0);
    EXPECT_EQ(round.results(0), (Results{{Outcome::blackjack, 37}}));
    EXPECT_EQ(round.results(1), (Results{{Outcome::lose, -10}}));

    BlackjackRound aceUp = dealRound({25, 0, 0}, "As Ah Kd Kc");
    // With an ace up even a natural has to answer first, while under a ten the round settles at
    // once.
    aceUp.answerInsurance(0, false);
    EXPECT_EQ(aceUp.results(0), (Results{{Outcome::push, 0}}));
}

TEST(BlackjackRoundChips, HugeStakesSaturateInsteadOfOverflowing) {
    // With the largest possible stake any plain doubling or tripling would overflow, which is
    // undefined behaviour for signed integers.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const BlackjackRound natural = dealRound({kMax, 0, 0}, "As 9h Kd 7c");
    ASSERT_EQ(natural.phase, Phase::settled());
    // One and a half times kMax does not fit. kMax / 2 is the value that comes out when the
    // tripling stops at kMax and the halving follows.
    EXPECT_EQ(natural.results(0), (Results{{Outcome::blackjack, kMax / 2}}));

    BlackjackRound doubled = dealRound({kMax, 0, 0}, "5s 10h 6d 8c", "9c");
    doubled.apply(BJAction::doubleDown, 0, 0);
    // Twice kMax stays at kMax. 11 + 9 = 20 then beats 18 and wins the capped bet.
    EXPECT_EQ(doubled.seats[0].hands[0].bet, kMax);
    EXPECT_EQ(doubled.results(0), (Results{{Outcome::win, kMax}}));

    BlackjackRound insured = dealRound({kMax, 0, 0}, "9s Ah 7c Kd");
    insured.answerInsurance(0, true);
    ASSERT_EQ(insured.phase, Phase::settled());
    // kMax is odd, so twice its rounded half is kMax - 1; after the lost bet of kMax the seat is
    // down by 1.
    EXPECT_EQ(insured.insuranceNet(0), kMax / 2 * 2);
    EXPECT_EQ(insured.seatNet(0), -1);
}

// One round through every decision, worked out by hand. Stakes 20, 25 and 50;
// the dealer shows an ace over a six (soft 17, no blackjack).
TEST(BlackjackRoundWorked, EveryDecisionWithItsPayout) {
    // Seat 0 opens with 8 8, seat 1 with 10 6, seat 2 with 4 3. The five later cards go, in order,
    // to the split (two), the double, seat 0's hit and seat 2's hit.
    BlackjackRound round = dealRound({20, 25, 50}, "8s 10c 4d Ah 8d 6h 3s 6c", "3c 2d 10d 5h 9h");
    ASSERT_EQ(round.phase, Phase::insurance());
    round.answerInsurance(0, true);   // stakes 10
    round.answerInsurance(1, false);
    round.answerInsurance(2, true);   // stakes 25
    ASSERT_EQ(round.phase, Phase::playing(0, 0));

    EXPECT_EQ(round.apply(BJAction::split, 0, 0), cards("3c 2d"));      // 8 3 | 8 2
    EXPECT_EQ(round.apply(BJAction::doubleDown, 0, 0), cards("10d"));   // 8 3 10 = 21 for 40
    EXPECT_EQ(round.phase, Phase::playing(0, 1));
    EXPECT_EQ(round.apply(BJAction::hit, 0, 1), cards("5h"));           // 8 2 5 = 15
    EXPECT_EQ(round.phase, Phase::playing(0, 1));
    round.apply(BJAction::stand, 0, 1);
    EXPECT_EQ(round.phase, Phase::playing(1, 0));
    round.apply(BJAction::surrender, 1, 0);                             // 10 6 against an ace
    EXPECT_EQ(round.apply(BJAction::hit, 2, 0), cards("9h"));           // 4 3 9 = 16
    round.apply(BJAction::stand, 2, 0);

    // The dealer's soft 17 stands.
    ASSERT_EQ(round.phase, Phase::settled());
    EXPECT_EQ(round.dealer, cards("Ah 6c"));
    EXPECT_EQ(round.results(0), (Results{{Outcome::win, 40}, {Outcome::lose, -20}}));
    EXPECT_EQ(round.insuranceNet(0), -10);
    // 40 - 20 from the two hands, less the insurance stake of 10.
    EXPECT_EQ(round.seatNet(0), 10);
    EXPECT_EQ(round.results(1), (Results{{Outcome::surrender, -12}}));
    EXPECT_EQ(round.seatNet(1), -12);
    EXPECT_EQ(round.results(2), (Results{{Outcome::lose, -50}}));
    // 50 for the hand and 25 for the insurance, which loses because the ace covers a 6.
    EXPECT_EQ(round.seatNet(2), -75);
    // The history holds the accepted calls in the order they were made. Automatic turn changes and
    // the dealer's play leave no event.
    EXPECT_EQ(round.history, (std::vector<BJEvent>{
                                 BJEvent::insuranceAnswer(0, true),
                                 BJEvent::insuranceAnswer(1, false),
                                 BJEvent::insuranceAnswer(2, true),
                                 BJEvent::act(0, 0, BJAction::split),
                                 BJEvent::act(0, 0, BJAction::doubleDown),
                                 BJEvent::act(0, 1, BJAction::hit),
                                 BJEvent::act(0, 1, BJAction::stand),
                                 BJEvent::act(1, 0, BJAction::surrender),
                                 BJEvent::act(2, 0, BJAction::hit),
                                 BJEvent::act(2, 0, BJAction::stand),
                             }));
}

}  // namespace
}  // namespace zv::twentyone
