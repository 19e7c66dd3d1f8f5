// The per-viewer copy, the option keys, the JSON form and the one check of a
// game read from outside.

#include "games/shengji/ShengjiGame.h"

#include "ShengjiGameTestSupport.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace zv::shengji {
namespace {

using testing::cards;
using testing::dumped;
using testing::inPhase;
using testing::reached;
using Json = nlohmann::json;
using Phase = ShengjiGame::Phase;
using DeclKind = ShengjiGame::DeclKind;
using Completeness = ShengjiGame::Completeness;

// The expected value for a hidden pile. Comparing against it checks the count as well as the
// content, because a hidden hand keeps its real size and gives away only that.
std::vector<Card> placeholders(std::size_t n) { return std::vector<Card>(n, kPlaceholder); }

// Seed 21 is part of the contract: the first test below relies on this deal having its banker at
// seat 3, and on the banker's hand already holding the eight kitty cards.
ShengjiGame inKitty() { return reached(21, [](const ShengjiGame& g) { return inPhase(g, Phase::kitty); }); }

// Seat 0 leads the trick in progress, two plays made (so seats 3 and 0 map to
// 1 and 2 for seat 2).
ShengjiGame midTrick() {
    return reached(22, [](const ShengjiGame& g) {
        // A lead from seat 3 puts the second play at seat 0, so turning the seats has to wrap past
        // the end. The last condition makes sure there is a finished trick, since otherwise the
        // loop over tricks in the seat two test would check nothing.
        return g.phase == Phase::playing && g.plays.size() == 2 && g.plays[0].seat == 3 && !g.tricks.empty();
    });
}

TEST(ShengjiRedacted, TheCopyForSeatOneOfABankerAtSeatThree) {
    const ShengjiGame game = inKitty();
    ASSERT_EQ(game.bankerSeat, 3);
    ASSERT_EQ(game.teamLevel, (std::array<std::int64_t, 2>{4, 7}));
    // For viewer v a seat s becomes (s + 4 - v) % 4, so with v = 1 seat 3 turns into 2. Teams are
    // the seats' parity, so an odd viewer also swaps the two team entries and {4, 7} becomes {7,
    // 4}.
    const ShengjiGame copy = game.redacted(1, false);
    EXPECT_EQ(copy.bankerSeat, 2);
    EXPECT_EQ(copy.teamLevel, (std::array<std::int64_t, 2>{7, 4}));
    EXPECT_EQ(copy.hands[0], game.hands[1]);
    // Hand k of the copy is hand (k + 1) % 4 of the game, so index 2 is the banker at seat 3. It
    // counts 33 because the banker has picked up the kitty: 25 dealt cards plus 8. Index 1 is seat
    // 2 with the plain 25.
    EXPECT_EQ(copy.hands[2], placeholders(33));
    EXPECT_EQ(copy.hands[1], placeholders(25));
    EXPECT_EQ(copy.turn, 2);
    EXPECT_EQ(copy.dealStart, 2);
    // The level is a card rank and not a seat or a team index, so it passes through unturned. It
    // matches the level of the banker's team, which the copy now holds at index 0.
    EXPECT_EQ(copy.level, 7);
}

TEST(ShengjiRedacted, TheCopyForSeatTwoTurnsSeatsButNotTeams) {
    const ShengjiGame game = midTrick();
    // An even viewer keeps the parity of each seat, so the team entries stay in place while the
    // seats still move by two: 3 becomes 1 and 0 becomes 2.
    const ShengjiGame copy = game.redacted(2, false);
    EXPECT_EQ(copy.teamLevel, game.teamLevel);
    EXPECT_EQ(copy.bankerSeat, 1);
    EXPECT_EQ(copy.fallbackSeat, 1);
    EXPECT_EQ(copy.dealStart, 1);
    ASSERT_EQ(copy.plays.size(), 2u);
    EXPECT_EQ(copy.plays[0], (SJRules::Play{1, game.plays[0].cards}));
    EXPECT_EQ(copy.plays[1], (SJRules::Play{2, game.plays[1].cards}));
    // Seats 3 and 0 have played, so seat 1 is due, and (1 + 4 - 2) % 4 = 3.
    EXPECT_EQ(copy.turn, 3);
    ASSERT_EQ(copy.tricks.size(), game.tricks.size());
    for (std::size_t i = 0; i < game.tricks.size(); ++i) {
        // For viewer 2, adding 2 is the same turn as adding 4 - 2. The winner and the four play
        // seats must turn together, or a record would name a winner who does not match its plays.
        EXPECT_EQ(copy.tricks[i].winner, (game.tricks[i].winner + 2) % 4);
        EXPECT_EQ(copy.tricks[i].points, game.tricks[i].points);
        for (std::size_t p = 0; p < 4; ++p) {
            EXPECT_EQ(copy.tricks[i].plays[p].seat, (game.tricks[i].plays[p].seat + 2) % 4);
            EXPECT_EQ(copy.tricks[i].plays[p].cards, game.tricks[i].plays[p].cards);
        }
    }
    // Cards already played are open to the whole table, so this list and the points are copied
    // without hiding or turning.
    EXPECT_EQ(copy.playedCards, game.playedCards);
    EXPECT_EQ(copy.attackerPoints, game.attackerPoints);
}

// Every viewer and the spectators, at every phase of one deal.
TEST(ShengjiRedacted, WhatEachViewerSeesThroughADeal) {
    ShengjiGame game = testing::newDeal(testing::shuffledDeck(23), {4, 7}, 3, 3);
    SeededGenerator rng(23);
    int positions = 0;
    // Works out by hand what each viewer may see at one position and compares it with the copy.
    // The rules are written again here, independently of redacted(), so a change to what is shown
    // has to be made in both places.
    const auto check = [&](const ShengjiGame& now) {
        ++positions;
        // All hands open as soon as the leader of the current trick has run out of cards, which
        // happens only in the last trick. Between tricks, with no play on the table, they stay
        // closed even if one trick is left.
        const bool revealAll = now.phase == Phase::playing && !now.plays.empty() &&
                               now.hands[static_cast<std::size_t>(now.plays[0].seat)].empty();
        // Viewer 4 stands for the spectators. They look from seat 0, so v becomes 0 and nothing
        // turns, but hand 0 is hidden from them too.
        for (std::int64_t viewer = 0; viewer <= 4; ++viewer) {
            const bool spectator = viewer == 4;
            const std::int64_t v = spectator ? 0 : viewer;
            const ShengjiGame copy = now.redacted(v, spectator);
            EXPECT_TRUE(copy.stock.empty());
            EXPECT_EQ(copy.dealt, now.dealt);
            for (std::int64_t k = 0; k < 4; ++k) {
                // This is the turn read backwards: place k of the copy comes from seat (k + v) %
                // 4. With v = 3, place 0 is seat 3 and place 1 is seat 0.
                const auto& real = now.hands[static_cast<std::size_t>((k + v) % 4)];
                const bool shown = revealAll || (k == 0 && !spectator);
                EXPECT_EQ(copy.hands[static_cast<std::size_t>(k)], shown ? real : placeholders(real.size()));
                // Voids are public, so they turn with the seats and are not hidden, unlike the
                // hands beside them.
                EXPECT_EQ(copy.voids[static_cast<std::size_t>(k)], now.voids[static_cast<std::size_t>((k + v) % 4)]);
            }
            const bool banker = !spectator && now.bankerSeat == v;
            // The kitty is open to the banker in the kitty phase alone. In all other cases the
            // copy still holds eight placeholders, since the validator wants a kitty of eight in a
            // copy as well.
            EXPECT_EQ(copy.kitty, banker && now.phase == Phase::kitty ? now.kitty : placeholders(8));
            // The bottom is empty until the banker buries, and then this expects zero
            // placeholders. Taking the count from the game covers both states without asking for
            // the phase.
            EXPECT_EQ(copy.bottom,
                      banker || now.phase == Phase::finished ? now.bottom : placeholders(now.bottom.size()));
            EXPECT_EQ(copy.teamLevel[0], now.teamLevel[static_cast<std::size_t>(v % 2)]);
            // The added 4 keeps the left side of % from going negative: banker 0 seen by viewer 3
            // gives (0 + 4 - 3) % 4 = 1, where 0 - 3 would give -3. The value can be read without
            // a check because this deal starts with a banker.
            EXPECT_EQ(copy.bankerSeat, (*now.bankerSeat + 4 - v) % 4);

            const auto error = copy.validationError(Completeness::viewerCopy);
            EXPECT_FALSE(error) << *error;
            // A client receives the copy as JSON, so the copy must survive the lenient reading
            // unchanged. The strict reading must refuse it, because without the stock the cards
            // cannot be accounted for.
            const auto back = ShengjiGame::fromJson(Json(copy), Completeness::viewerCopy);
            ASSERT_TRUE(back);
            EXPECT_EQ(dumped(*back), dumped(copy));
            EXPECT_FALSE(ShengjiGame::fromJson(Json(copy), Completeness::whole)) << "a copy is no whole deal";
        }
    };
    ASSERT_TRUE(playOutRandomly(game, rng, [&](const ShengjiGame& now) {
        // Every position before play and in the last trick; now and then between.
        const bool handEmpty =
            std::any_of(now.hands.begin(), now.hands.end(), [](const auto& hand) { return hand.empty(); });
        // Each check builds and reads back five copies, so the middle of play is thinned out to
        // positions where the number of cards played is a multiple of 7. The phases before play
        // and the end are kept in full, since the visibility rules change there.
        if (now.phase != Phase::playing || handEmpty || now.playedCards.size() % 7 == 0) check(now);
    }));
    // Guards against a playout that stops early or skips the callback, which would let the test
    // pass with hardly anything checked.
    EXPECT_GT(positions, 100);
}

TEST(ShengjiRedacted, TheKittyAndTheBottom) {
    ShengjiGame game = inKitty();
    const std::int64_t banker = *game.bankerSeat;
    const std::int64_t other = (banker + 1) % 4;
    EXPECT_EQ(game.redacted(banker, false).kitty, game.kitty);
    EXPECT_EQ(game.redacted(other, false).kitty, placeholders(8));
    // The spectator flag wins over the seat: even with the banker's own number, the kitty stays
    // hidden.
    EXPECT_EQ(game.redacted(banker, true).kitty, placeholders(8));
    EXPECT_TRUE(game.redacted(banker, false).bottom.empty());

    // Held in a vector of its own, so that the expected bottom does not depend on what bury()
    // leaves in the hand.
    const std::vector<Card> buried(game.hands[static_cast<std::size_t>(banker)].begin(),
                                   game.hands[static_cast<std::size_t>(banker)].begin() + 8);
    ASSERT_TRUE(game.bury(buried));
    EXPECT_EQ(game.redacted(banker, false).bottom, buried);
    // The kitty list itself stays in the game after the burying, but the banker sees placeholders
    // again. From here on the bottom is what the banker may look at.
    EXPECT_EQ(game.redacted(banker, false).kitty, placeholders(8)) << "the kitty shows only while burying";
    EXPECT_EQ(game.redacted(other, false).bottom, placeholders(8));
    EXPECT_EQ(game.redacted(0, true).bottom, placeholders(8));

    SeededGenerator rng(3);
    ASSERT_TRUE(playOutRandomly(game, rng));
    // Once the deal is finished the bottom is open to everybody, including the opponent and the
    // spectators who saw only placeholders a moment ago.
    EXPECT_EQ(game.redacted(other, false).bottom, buried);
    EXPECT_EQ(game.redacted(0, true).bottom, buried);
}

TEST(ShengjiRedacted, EveryHandShowsOnceTheLastLeaderHasPlayedItsLastCard) {
    ShengjiGame game = testing::newDeal(testing::shuffledDeck(24), {4, 7}, 3, 3);
    SeededGenerator rng(24);
    ShengjiGame previous = game;
    std::optional<ShengjiGame> before;
    std::optional<ShengjiGame> after;
    playOutRandomly(game, rng, [&](const ShengjiGame& now) {
        // Catches the first position where the leader's single play has emptied its hand. The test
        // for !after keeps that first hit if a later position would match as well.
        if (!after && now.phase == Phase::playing && now.plays.size() == 1 &&
            now.hands[static_cast<std::size_t>(now.plays[0].seat)].empty()) {
            after = now;
            before = previous;
        }
        // Has to come after the test above. If it ran first, `before` would be the same position
        // as `after` and the closed hands could not be seen.
        previous = now;
    });
    ASSERT_TRUE(after);
    const std::int64_t leader = after->plays[0].seat;
    const std::int64_t other = (leader + 1) % 4;
    // With no play on the table, `before` lies right between two tricks, so the pair differs by
    // just the leader's last play. That one play is what must open the hands.
    ASSERT_TRUE(before->plays.empty());
    ASSERT_FALSE(before->hands[static_cast<std::size_t>(other)].empty());
    // Place 1 from the leader's view is the next seat, (1 + leader) % 4. It is still hidden
    // although only one trick remains.
    EXPECT_EQ(before->redacted(leader, false).hands[1],
              placeholders(before->hands[static_cast<std::size_t>(other)].size()));
    EXPECT_EQ(before->redacted(leader, false).hands[0], before->hands[static_cast<std::size_t>(leader)]);
    for (std::int64_t viewer = 0; viewer < 4; ++viewer) {
        // The hands open for spectators as well. The flag hides cards but does not change the
        // viewpoint: with viewer 3 and the flag set, place 0 is still seat 3.
        for (bool hideAll : {false, true}) {
            const ShengjiGame copy = after->redacted(viewer, hideAll);
            for (std::int64_t k = 0; k < 4; ++k)
                EXPECT_EQ(copy.hands[static_cast<std::size_t>(k)], after->hands[static_cast<std::size_t>((k + viewer) % 4)]);
        }
    }
}

TEST(ShengjiRedacted, TheOutcomeTurnsRoundForAnOddSeat) {
    ShengjiGame game = reached(25, [](const ShengjiGame& g) { return inPhase(g, Phase::finished); });
    // The fields are overwritten so that the expected numbers do not depend on how seed 25 plays
    // out.
    game.outcome->winningTeam = 0;
    game.outcome->nextBanker = 1;
    game.outcome->matchWinner = 0;
    game.outcome->teamLevel = {14, 9};
    const ShengjiGame copy = game.redacted(3, false);
    // For viewer 3 the team flips, 0 to 1, and so does the pair of levels. The next banker turns
    // as a seat: (1 + 4 - 3) % 4 = 2. Points belong to no seat and stay as they are.
    EXPECT_EQ(copy.outcome->winningTeam, 1);
    EXPECT_EQ(copy.outcome->nextBanker, 2);
    EXPECT_EQ(copy.outcome->matchWinner, 1);
    EXPECT_EQ(copy.outcome->teamLevel, (std::array<std::int64_t, 2>{9, 14}));
    EXPECT_EQ(copy.outcome->attackerPoints, game.outcome->attackerPoints);
    // For viewer 2 the teams stay, but the next banker still turns: (1 + 4 - 2) % 4 = 3.
    const ShengjiGame even = game.redacted(2, false);
    EXPECT_EQ(even.outcome->winningTeam, 0);
    EXPECT_EQ(even.outcome->nextBanker, 3);
    EXPECT_EQ(even.outcome->matchWinner, 0);
    // Hands are empty after the last trick, so there must be no placeholders either, even for a
    // spectator.
    for (const auto& hand : game.redacted(0, true).hands) EXPECT_TRUE(hand.empty());
}

TEST(ShengjiRedacted, AViewerOutOfRangeGetsTheSpectatorsCopy) {
    const ShengjiGame game = midTrick();
    // A bad seat number falls back to the view with the least in it, rather than failing or being
    // wrapped into a real seat whose hand would then show.
    for (std::int64_t viewer : {-1, 4, 99}) EXPECT_EQ(dumped(game.redacted(viewer, false)), dumped(game.redacted(0, true)));
}

TEST(ShengjiRotatePlays, SeatsRelativeToTheViewer) {
    const std::vector<SJRules::Play> plays{{3, cards("As")}, {0, cards("Ks")}, {1, cards("Qs")}};
    // Only the seat numbers change: 3, 0, 1 become 2, 3, 0. The order of the list is the order of
    // play and must stay, since the first entry is the lead.
    const auto turned = ShengjiGame::rotatePlays(plays, 1);
    ASSERT_EQ(turned.size(), 3u);
    EXPECT_EQ(turned[0], (SJRules::Play{2, cards("As")}));
    EXPECT_EQ(turned[1], (SJRules::Play{3, cards("Ks")}));
    EXPECT_EQ(turned[2], (SJRules::Play{0, cards("Qs")}));
    EXPECT_EQ(ShengjiGame::rotatePlays(plays, 0), plays);
}

TEST(ShengjiDeclaration, OptionKeys) {
    using Decl = ShengjiGame::Declaration;
    const struct {
        Decl declaration;
        std::string key;
    } cases[] = {
        {{0, DeclKind::single, Suit::hearts}, "1-\u2665"},
        {{1, DeclKind::pair, Suit::clubs}, "2-\u2663"},
        {{3, DeclKind::pair, Suit::clubs}, "2-\u2663"},
        {{2, DeclKind::single, Suit::diamonds}, "1-\u2666"},
        {{2, DeclKind::pair, Suit::spades}, "2-\u2660"},
        {{0, DeclKind::smallJokers, std::nullopt}, "3-jokers"},
        {{2, DeclKind::bigJokers, std::nullopt}, "4-jokers"},
    };
    // The key is the number of the kind, a dash, and the suit sign or the word for jokers. The
    // seat is left out on purpose of the comparison: seats 1 and 3 give the same key for a pair of
    // clubs.
    for (const auto& c : cases) EXPECT_EQ(c.declaration.optionKey(), c.key);
}

// --- JSON --------------------------------------------------------------------------

TEST(ShengjiJson, ADealWithoutBankerDeclarationTrumpOrOutcomeLeavesTheirKeysOut) {
    ShengjiGame game = testing::newDeal(testing::shuffledDeck(30), {3, 3}, std::nullopt, 2);
    // Thirty of the hundred cards keep the deal in the dealing phase, and nobody declares on the
    // way, so all five optional values are still unset.
    for (int i = 0; i < 30; ++i) game.dealNextCard();
    const Json written = game;
    for (const char* key : {"bankerSeat", "declaration", "declaredAt", "trump", "outcome"})
        EXPECT_FALSE(written.contains(key)) << key;
    // Counts the required keys, the same 17 that EveryRequiredKeyIsRequired removes one by one. A
    // new field in the JSON form has to be added in both places.
    EXPECT_EQ(written.size(), 17u);
    EXPECT_EQ(written["phase"], Json::parse(R"({"dealing":{}})"));
    const auto back = ShengjiGame::fromJson(written, Completeness::whole);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->bankerSeat);
    EXPECT_FALSE(back->trump);
    EXPECT_EQ(dumped(*back), dumped(game));

    // Null optional keys read as absent.
    Json nulls = written;
    for (const char* key : {"bankerSeat", "declaration", "declaredAt", "trump", "outcome"}) nulls[key] = nullptr;
    const auto fromNulls = ShengjiGame::fromJson(nulls, Completeness::whole);
    ASSERT_TRUE(fromNulls);
    EXPECT_EQ(dumped(*fromNulls), dumped(game));
}

TEST(ShengjiJson, WholeDealsRoundTripInEveryPhase) {
    for (Phase phase : {Phase::dealing, Phase::declaring, Phase::choosingTrump, Phase::kitty, Phase::playing,
                        Phase::finished}) {
        SCOPED_TRACE(static_cast<int>(phase));
        const ShengjiGame game =
            phase == Phase::choosingTrump
                ? testing::undeclared(31, std::nullopt)
                : reached(31, [phase](const ShengjiGame& g) {
                      // Play begins with both lists empty, so the first playing position would not
                      // test them. Waiting for two plays and three tricks puts entries in each.
                      return g.phase == phase && (phase != Phase::playing || (g.plays.size() == 2 && g.tricks.size() == 3));
                  });
        const Json written = game;
        // Goes through text and not just the Json value, as a saved or sent game does.
        const auto back = ShengjiGame::fromJson(Json::parse(written.dump()), Completeness::whole);
        ASSERT_TRUE(back);
        EXPECT_EQ(Json(*back), written);
        // Equal JSON alone would not notice a field that the writer drops, because it would be
        // missing on both sides. These compare the values themselves.
        EXPECT_EQ(back->outcome, game.outcome);
        EXPECT_EQ(back->declaration, game.declaration);
        EXPECT_EQ(back->tricks, game.tricks);
        EXPECT_EQ(back->voids, game.voids);
    }
}

TEST(ShengjiJson, NestedForms) {
    EXPECT_EQ(Json(ShengjiGame::Declaration{2, DeclKind::bigJokers, std::nullopt}), Json::parse(R"({"seat":2,"kind":4})"));
    EXPECT_EQ(Json(ShengjiGame::Declaration{1, DeclKind::pair, Suit::hearts}),
              Json::parse(R"({"seat":1,"kind":2,"suit":2})"));
    EXPECT_EQ(Json(Phase::choosingTrump), Json::parse(R"({"choosingTrump":{}})"));
    ShengjiGame::Outcome outcome;
    outcome.attackerPoints = 85;
    outcome.winningTeam = 1;
    outcome.nextBanker = 2;
    outcome.teamLevel = {3, 5};
    // matchWinner is unset here, so its key is left out instead of being written as null. It is
    // set below so that the round trip covers it too.
    EXPECT_EQ(Json(outcome), Json::parse(R"({"attackerPoints":85,"bonusPoints":0,"bankerHeld":false,"winningTeam":1,
                                             "levelsGained":0,"nextBanker":2,"teamLevel":[3,5]})"));
    outcome.matchWinner = 1;
    EXPECT_EQ(Json(outcome).get<ShengjiGame::Outcome>(), outcome);
    const ShengjiGame::TrickRecord record{{{1, cards("As")}, {2, cards("Ks")}, {3, cards("Qs")}, {0, cards("Js")}}, 1, 10};
    EXPECT_EQ(Json(record).get<ShengjiGame::TrickRecord>(), record);
}

TEST(ShengjiJson, ThePhaseReadsExactlyOneKnownKey) {
    const struct {
        const char* text;
        std::optional<Phase> phase;  // none: fails with the tagged unions' message
    } cases[] = {
        {R"({"kitty":{},"playing":{}})", std::nullopt},
        {R"({})", std::nullopt},
        {R"({"burying":{}})", std::nullopt},
        {R"({"kitty":{},"later":{}})", Phase::kitty},
        {R"({"finished":{"why":1}})", Phase::finished},
    };
    // The rule counts known keys only. An unknown key beside a known one is ignored, and so is
    // anything inside the payload, but two known keys or none at all fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Json value = Json::parse(c.text);
        if (c.phase) {
            EXPECT_EQ(value.get<Phase>(), *c.phase);
            continue;
        }
        // Written out instead of using EXPECT_THROW because the message is compared as well.
        try {
            (void)value.get<Phase>();
            ADD_FAILURE() << "read";
        } catch (const json::DecodeError& error) {
            EXPECT_EQ(std::string(error.what()), json::kInvalidNumberOfKeys);
        }
    }
    EXPECT_THROW((void)Json::parse(R"({"kitty":1})").get<Phase>(), json::DecodeError);
    EXPECT_THROW((void)Json::parse(R"("kitty")").get<Phase>(), json::DecodeError);
}

TEST(ShengjiJson, TheDeclarationKindReadsOnlyOneToFour) {
    for (const char* text : {"1", "2", "3", "4"}) EXPECT_NO_THROW((void)Json::parse(text).get<DeclKind>()) << text;
    // The reader takes whole numbers only, so 2.0 fails although it equals 2, and true does not
    // count as 1. The last value is one above the largest signed 64-bit number and must not wrap
    // round to a negative one.
    for (const char* text : {"0", "5", "-1", "2.0", "2.5", "\"2\"", "true", "null", "9223372036854775808"})
        EXPECT_THROW((void)Json::parse(text).get<DeclKind>(), json::DecodeError) << text;
}

// The tests below reach into this deal by index: a play, two tricks, a declaration and its kind.
// The conditions guarantee that those places exist, so loosening them would break the tests that
// damage them.
ShengjiGame sample() {
    return reached(32, [](const ShengjiGame& g) {
        return g.phase == Phase::playing && g.plays.size() == 1 && g.tricks.size() == 2 && g.declaration;
    }, std::nullopt);
}

TEST(ShengjiJson, EveryRequiredKeyIsRequired) {
    const Json full = sample();
    // The untouched deal has to read first. Otherwise each failure below could come from something
    // other than the missing key.
    ASSERT_TRUE(ShengjiGame::fromJson(full, Completeness::whole));
    for (const char* key : {"teamLevel", "fallbackSeat", "phase", "hands", "kitty", "bottom", "stock", "dealt",
                            "dealStart", "turn", "plays", "tricks", "attackerPoints", "bonusPoints", "voids",
                            "playedCards", "level"}) {
        Json damaged = full;
        damaged.erase(key);
        // Uses the lenient check, so the refusal comes from the missing key and not from the card
        // accounts. fromJson reports it as an empty result, while get() throws.
        EXPECT_FALSE(ShengjiGame::fromJson(damaged, Completeness::viewerCopy)) << key;
        EXPECT_THROW((void)damaged.get<ShengjiGame>(), json::DecodeError) << key;
    }
}

TEST(ShengjiJson, WrongTypesAndShapesFail) {
    const Json full = sample();
    const struct {
        const char* pointer;
        const char* value;
    } cases[] = {
        {"/dealt", R"("50")"},
        {"/dealt", "50.5"},
        {"/dealt", "100.0"},
        {"/bankerSeat", "true"},
        {"/teamLevel", "[2]"},
        {"/teamLevel", "[2,2,2]"},
        {"/teamLevel", R"([2,"2"])"},
        {"/hands", "[[],[],[]]"},
        {"/hands", "[[],[],[],[],[]]"},
        {"/hands/0", "{}"},
        {"/hands/0/0", R"({"rank":5})"},
        {"/hands/0/0", R"({"rank":5,"suit":4})"},
        {"/voids", "[[],[],[]]"},
        {"/voids/0", R"([{"trump":{},"plain":{"_0":1}}])"},
        {"/voids/0", R"([{"plain":{}}])"},
        {"/voids/0", R"([{}])"},
        {"/trump", "4"},
        {"/trump", R"("hearts")"},
        {"/declaration/kind", "5"},
        {"/declaration/seat", "null"},
        {"/plays/0/seat", R"("1")"},
        {"/plays/0", R"({"seat":1})"},
        {"/tricks/0/winner", "1.5"},
        {"/tricks/0", R"({"plays":[],"winner":1})"},
        {"/phase", R"({"playing":{},"kitty":{}})"},
        {"/phase", "{}"},
        {"/attackerPoints", "false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value);
        Json damaged = full;
        // Replaces one value inside an otherwise good deal. Writing through a pointer creates a
        // missing object key rather than failing, so a misspelt path would leave the deal readable
        // and show up as a failed expectation.
        damaged[Json::json_pointer(c.pointer)] = Json::parse(c.value);
        EXPECT_FALSE(ShengjiGame::fromJson(damaged, Completeness::viewerCopy));
    }
}

TEST(ShengjiJson, AnOutcomeMustBeWhole) {
    const Json finished = reached(33, [](const ShengjiGame& g) { return inPhase(g, Phase::finished); });
    ASSERT_TRUE(ShengjiGame::fromJson(finished, Completeness::whole));
    // matchWinner is not in this list because it is the one optional part of an outcome.
    for (const char* key : {"attackerPoints", "bonusPoints", "bankerHeld", "winningTeam", "levelsGained", "nextBanker",
                            "teamLevel"}) {
        Json damaged = finished;
        damaged["outcome"].erase(key);
        EXPECT_FALSE(ShengjiGame::fromJson(damaged, Completeness::viewerCopy)) << key;
    }
    Json typed = finished;
    typed["outcome"]["bankerHeld"] = 1;
    EXPECT_FALSE(ShengjiGame::fromJson(typed, Completeness::viewerCopy));
}

// --- The validator -----------------------------------------------------------------

TEST(ShengjiValidator, RefusesWhatNoDealHolds) {
    const ShengjiGame base = sample();
    const ShengjiGame finished = reached(34, [](const ShengjiGame& g) { return inPhase(g, Phase::finished); });
    const ShengjiGame choosing = testing::undeclared(35, 2);
    // All three starting deals must pass the strict check, so that a refusal further down can only
    // come from the damage done to them.
    ASSERT_FALSE(base.validationError(Completeness::whole));
    ASSERT_FALSE(finished.validationError(Completeness::whole));
    ASSERT_FALSE(choosing.validationError(Completeness::whole));
    // Each case breaks one rule on a copy of the deal it names. Limits are tried just outside the
    // range: levels run from 2 to 14, ranks from 2 to 16 with 15 and 16 for the suitless jokers, a
    // hand holds at most 33 cards and a deal at most 25 tricks. The damage is a plain function
    // pointer, so its lambda cannot capture anything.
    const struct {
        const char* what;
        const ShengjiGame* from;
        void (*damage)(ShengjiGame&);
    } cases[] = {
        {"a team level of 1", &base, [](ShengjiGame& g) { g.teamLevel[0] = 1; }},
        {"a team level of 15", &base, [](ShengjiGame& g) { g.teamLevel[1] = 15; }},
        {"level 15", &base, [](ShengjiGame& g) { g.level = 15; }},
        {"level 1", &base, [](ShengjiGame& g) { g.level = 1; }},
        {"banker 4", &base, [](ShengjiGame& g) { g.bankerSeat = 4; }},
        {"fallback -1", &base, [](ShengjiGame& g) { g.fallbackSeat = -1; }},
        {"deal start 4", &base, [](ShengjiGame& g) { g.dealStart = 4; }},
        {"turn 4", &base, [](ShengjiGame& g) { g.turn = 4; }},
        {"a play's seat", &base, [](ShengjiGame& g) { g.plays[0].seat = 5; }},
        {"an empty play", &base, [](ShengjiGame& g) { g.plays[0].cards.clear(); }},
        {"a trick's play's seat", &base, [](ShengjiGame& g) { g.tricks[0].plays[1].seat = -1; }},
        {"a trick's winner", &base, [](ShengjiGame& g) { g.tricks[1].winner = 4; }},
        {"a trick of three plays", &base, [](ShengjiGame& g) { g.tricks[1].plays.pop_back(); }},
        {"the next banker", &finished, [](ShengjiGame& g) { g.outcome->nextBanker = 4; }},
        {"the winning team", &finished, [](ShengjiGame& g) { g.outcome->winningTeam = 2; }},
        {"the match winner", &finished, [](ShengjiGame& g) { g.outcome->matchWinner = -1; }},
        {"an outcome level", &finished, [](ShengjiGame& g) { g.outcome->teamLevel[0] = 15; }},
        {"no outcome when finished", &finished, [](ShengjiGame& g) { g.outcome.reset(); }},
        {"an outcome in play", &base, [](ShengjiGame& g) { g.outcome = ShengjiGame::Outcome{}; }},
        {"the declaration's seat", &base, [](ShengjiGame& g) { g.declaration->seat = 4; }},
        {"dealt 101", &base, [](ShengjiGame& g) { g.dealt = 101; }},
        {"dealt -1", &base, [](ShengjiGame& g) { g.dealt = -1; }},
        {"dealt 99 in play", &base, [](ShengjiGame& g) { g.dealt = 99; }},
        {"four plays in progress", &base,
         [](ShengjiGame& g) { g.plays.assign(4, g.plays[0]); }},
        {"26 tricks", &base, [](ShengjiGame& g) { g.tricks.resize(26, g.tricks[0]); }},
        {"a rank of 1", &base, [](ShengjiGame& g) { g.hands[2][0].rank = 1; }},
        {"a rank of 17", &base, [](ShengjiGame& g) { g.hands[2][0].rank = 17; }},
        {"a small joker of hearts", &base, [](ShengjiGame& g) { g.hands[1][0] = Card{15, Suit::hearts}; }},
        {"a big joker of spades in a play", &base, [](ShengjiGame& g) { g.plays[0].cards[0] = Card{16, Suit::spades}; }},
        {"a suit of 4 in the stock", &base,
         [](ShengjiGame& g) { g.stock[3].suit = static_cast<Suit>(4); }},
        {"a rank of 0 in the kitty", &base, [](ShengjiGame& g) { g.kitty[0].rank = 0; }},
        {"a single without a suit", &base,
         [](ShengjiGame& g) { g.declaration = ShengjiGame::Declaration{0, DeclKind::single, std::nullopt}; }},
        {"a pair without a suit", &base,
         [](ShengjiGame& g) { g.declaration = ShengjiGame::Declaration{0, DeclKind::pair, std::nullopt}; }},
        {"big jokers with a suit", &base,
         [](ShengjiGame& g) { g.declaration = ShengjiGame::Declaration{0, DeclKind::bigJokers, Suit::hearts}; }},
        {"no banker choosing trump", &choosing, [](ShengjiGame& g) { g.bankerSeat.reset(); }},
        {"no banker in play", &base, [](ShengjiGame& g) { g.bankerSeat.reset(); }},
        {"a hand of 34 cards", &base, [](ShengjiGame& g) { g.hands[0].resize(34, kPlaceholder); }},
        {"a kitty of 7", &base, [](ShengjiGame& g) { g.kitty.pop_back(); }},
        {"no bottom in play", &base, [](ShengjiGame& g) { g.bottom.clear(); }},
        {"negative points", &base, [](ShengjiGame& g) { g.attackerPoints = -5; }},
        {"a declaration time after the dealing", &base, [](ShengjiGame& g) { g.declaredAt = 101; }},
        {"a trick's plays skipping a seat", &base, [](ShengjiGame& g) { std::swap(g.tricks[0].plays[1], g.tricks[0].plays[2]); }},
        {"the wrong seat on turn in a trick", &base, [](ShengjiGame& g) { g.turn = (g.turn + 1) % 4; }},
        {"the wrong seat to lead", &base,
         [](ShengjiGame& g) {
             // With the plays cleared, the seat on turn is the one to lead, which must be the
             // winner of the last trick. Left in place, the play would have the turn checked
             // against the trick in progress.
             g.plays.clear();
             g.turn = (g.tricks.back().winner + 1) % 4;
         }},
        {"the banker not on turn with the kitty", &choosing,
         [](ShengjiGame& g) {
             // Choosing trump moves the deal on to the kitty, where the banker has to be on turn.
             // The next line then hands the turn to the neighbour.
             g.chooseTrump(Suit::clubs);
             g.turn = (*g.bankerSeat + 1) % 4;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShengjiGame game = *c.from;
        c.damage(game);
        // These rules hold without knowing the hidden cards, so the lenient check must refuse the
        // damage as well as the strict one.
        EXPECT_TRUE(game.validationError(Completeness::viewerCopy));
        EXPECT_TRUE(game.validationError(Completeness::whole));
        EXPECT_FALSE(ShengjiGame::fromJson(Json(game), Completeness::viewerCopy));
    }
}

// Built once and kept for the whole run, because the test below holds its address in a list. A
// deal returned by value would leave nothing lasting to point to.
const ShengjiGame& choosingWhole() {
    static const ShengjiGame game = testing::undeclared(36, 1);
    return game;
}

const ShengjiGame& inKittyWhole() {
    static const ShengjiGame game = inKitty();
    return game;
}

// The first card of the list that differs from `card`.
Card otherThan(const std::vector<Card>& list, const Card& card) {
    for (const Card& c : list) {
        if (!(c == card)) return c;
    }
    // Reached only if the whole list is one card repeated. Two decks hold each card twice, so any
    // real pile of three or more has a different one.
    std::abort();
}

TEST(ShengjiValidator, AWholeDealAccountsForEveryCard) {
    // The strict check can do this because a whole deal keeps its stock after the dealing: 100
    // stock cards and 8 in the kitty make two decks of 54. Hands, bottom and played cards are then
    // compared with what the stock gave out.
    const ShengjiGame base = sample();
    const struct {
        const char* what;
        void (*damage)(ShengjiGame&);
    } cases[] = {
        {"no stock", [](ShengjiGame& g) { g.stock.clear(); }},
        {"a card three times in stock and kitty", [](ShengjiGame& g) { g.stock[0] = otherThan(g.stock, g.stock[0]); }},
        {"a hand card swapped for another of the hand",
         [](ShengjiGame& g) { g.hands[1][0] = otherThan(g.hands[1], g.hands[1][0]); }},
        {"a bottom card doubled", [](ShengjiGame& g) { g.bottom[0] = otherThan(g.bottom, g.bottom[0]); }},
        {"a played card missing from its trick", [](ShengjiGame& g) { g.playedCards.erase(g.playedCards.begin()); }},
        {"placeholders for a hand", [](ShengjiGame& g) { g.hands[2].assign(g.hands[2].size(), kPlaceholder); }},
        {"a card moved from one hand to another",
         [](ShengjiGame& g) {
             // The card is copied before it is removed. The total over all hands stays right, so
             // only an account kept for each seat can notice the move.
             g.hands[0].push_back(g.hands[1].back());
             g.hands[1].pop_back();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShengjiGame game = base;
        c.damage(game);
        EXPECT_TRUE(game.validationError(Completeness::whole));
        EXPECT_FALSE(ShengjiGame::fromJson(Json(game), Completeness::whole));
    }
    // Until play every hand is exactly what was dealt to it, in order.
    for (const ShengjiGame* before : {&choosingWhole(), &inKittyWhole()}) {
        ShengjiGame game = *before;
        // Sizes and the overall set of cards stay the same, so the lenient check has nothing to
        // object to. The swap matters only if the two cards differ, which depends on the seeds of
        // these deals.
        std::swap(game.hands[0][3], game.hands[2][5]);
        EXPECT_TRUE(game.validationError(Completeness::whole));
        EXPECT_FALSE(game.validationError(Completeness::viewerCopy));
        game = *before;
        // Even two neighbours within one hand may not change places, since the hand is compared in
        // the order in which it was dealt.
        std::swap(game.hands[1][3], game.hands[1][4]);
        EXPECT_TRUE(game.validationError(Completeness::whole));
    }
    // A per-viewer copy holds placeholders and no stock.
    ShengjiGame copy = base;
    copy.stock.clear();
    copy.hands[2].assign(copy.hands[2].size(), kPlaceholder);
    // Kitty and bottom are still in clear here. The lenient check accepts placeholders where they
    // stand but does not ask for them, so it cannot tell whether a copy hides enough.
    EXPECT_FALSE(copy.validationError(Completeness::viewerCopy));
}

}  // namespace
}  // namespace zv::shengji
