// What the Shengji replay screen says about a frame: the seat names, the
// caption, the narration of each event, the pills, the trick's winner line,
// the outcome card, the controls' labels and the help sheet, in English and
// in the interface language.

#include "games/shengji/view/ShengjiReplayTexts.h"
#include "platform/AppLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv::shengji {
namespace shengji_replay_texts_test {

using Phase = SJReplayFrame::Phase;

// Builds the smallest log the texts need: four stored names, a human seat or none, and a number of
// deals. Seat 0 is Ann, 1 Bo, 2 Cy and 3 Di, and the expected sentences below rely on that order.
ShengjiReplay logWith(std::optional<std::int64_t> humanSeat, std::size_t deals = 3) {
    ShengjiReplay log;
    log.names = {"Ann", "Bo", "Cy", "Di"};
    log.humanSeat = humanSeat;
    // The deals stay default-made, because the caption needs only how many there are.
    log.deals.resize(deals);
    return log;
}

// A nine of clubs is worth no points, so a winning play carries 0 trick points. Winner and points
// are set together or both left empty.
ReplayEvent play(std::int64_t seat, std::optional<std::int64_t> winner = std::nullopt) {
    // The 0 is wrapped in an optional because a plain number and std::nullopt have no common type
    // for the conditional.
    return ReplayEvent::makePlay({seat, {Card{9, Suit::clubs}}, winner, winner ? std::optional<std::int64_t>(0) : std::nullopt});
}

// Makes one play lying on the table. The card is the same each time, since the tests that use it
// depend on how many plays there are and not on what was played.
SJRules::Play onTable(std::int64_t seat) { return {seat, {Card{9, Suit::clubs}}}; }

TEST(ShengjiReplayTexts, TheRecordedHumanSeatIsYouAndTheOthersKeepTheirStoredNames) {
    const ShengjiReplay log = logWith(2);
    EXPECT_EQ(replaySeatName(log, 0), "Ann");
    // Seat 2 has the stored name Cy, but being the human seat comes first.
    EXPECT_EQ(replaySeatName(log, 2), "You");
    // Seats run from 0 to 3. A seat beyond either end gives an empty text instead of reading
    // outside the names.
    EXPECT_EQ(replaySeatName(log, 4), "");
    EXPECT_EQ(replaySeatName(log, -1), "");
    EXPECT_EQ(replaySeatName(logWith(std::nullopt), 0), "Ann") << "no human seat: nobody is You";
    EXPECT_EQ(replaySeatName(logWith(7), 3), "Di") << "a human seat out of range counts as none";
    ShengjiReplay short_ = logWith(std::nullopt);
    // With one stored name, seats 1 to 3 have nothing to read, so each falls back to the default
    // name for its own position.
    short_.names = {"Ann"};
    EXPECT_EQ(replaySeatName(short_, 1), "West") << "a missing name reads as the log's default";
    EXPECT_EQ(replaySeatName(short_, 3), "East");
}

// The trick number is the count of tricks played, plus one while cards lie on the table without a
// winner, held at 25. With 1 trick played and two cards down it is 2; with 1 played and the four
// cards of a won trick still shown it stays 1, because that trick is already counted.
TEST(ShengjiReplayTexts, TheCaptionCountsTheTrickInProgressAndNeverPassesTwentyFive) {
    struct Case {
        const char* what;
        std::int64_t tricksPlayed;
        std::size_t onTable;
        std::optional<std::int64_t> winner;
        const char* caption;
    };
    const std::vector<Case> cases{
        {"before the first lead", 0, 0, std::nullopt, "Deal 2 of 3 · trick 0"},
        {"the first trick in progress", 0, 1, std::nullopt, "Deal 2 of 3 · trick 1"},
        {"a trick in progress after one", 1, 2, std::nullopt, "Deal 2 of 3 · trick 2"},
        {"a won trick still shown", 1, 4, 3, "Deal 2 of 3 · trick 1"},
        {"the last trick won", 25, 4, 1, "Deal 2 of 3 · trick 25"},
        {"never above 25", 25, 1, std::nullopt, "Deal 2 of 3 · trick 25"},
    };
    for (const Case& k : cases) {
        SJReplayFrame frame;
        // The deal index counts from 0 and the caption from 1, so index 1 of three deals reads
        // "Deal 2 of 3".
        frame.dealIndex = 1;
        frame.tricksPlayed = k.tricksPlayed;
        for (std::size_t i = 0; i < k.onTable; ++i) frame.trick.push_back(onTable(static_cast<std::int64_t>(i)));
        frame.trickWinner = k.winner;
        EXPECT_EQ(replayCaption(logWith(0), frame), k.caption) << k.what;
    }
    // A default frame stands at the first deal with nothing played. The subtitle is the caption
    // with "Replay · " in front.
    SJReplayFrame first;
    EXPECT_EQ(replaySubtitle(logWith(0, 1), first), "Replay · Deal 1 of 1 · trick 0");
}

TEST(ShengjiReplayTexts, EachEventIsNarratedInOneSentence) {
    const ShengjiReplay log = logWith(0);
    // A king counts 10, a five 5 and a three nothing, so burying two kings, a five and five threes
    // gives 10 + 10 + 5 = 25.
    const Card king{13, Suit::hearts};
    const Card five{5, Suit::spades};
    const Card three{3, Suit::spades};
    struct Case {
        const char* what;
        // Empty at a deal's opening position, where no event has happened yet and the narration
        // describes the dealt cards instead.
        std::optional<ReplayEvent> last;
        std::optional<std::int64_t> banker;
        // Read when declaring ends. Without a declaration the banker still has to choose, one
        // without a suit means no trump, and one with a suit names it.
        std::optional<ShengjiDeclaration> declaration;
        std::optional<Suit> trump;
        // Includes the play being narrated, so its size tells a lead from a follow: one play reads
        // "leads", two or more read "plays".
        std::vector<SJRules::Play> trick;
        std::optional<std::int64_t> trickWinner;
        const char* sentence;
    };
    // Rows fill the fields by position, and {} leaves an optional or a list empty. An empty bury
    // means the cards are unknown, so the points are left out, while eight threes are known cards
    // and say "(0 points)".
    const std::vector<Case> cases{
        {"the deal", std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}, std::nullopt,
         "The cards are dealt. Everyone's hand is face up."},
        {"small jokers", ReplayEvent::makeDeclare({1, ShengjiDeclKind::smallJokers, std::nullopt}), {}, {}, {}, {}, {},
         "Bo declared no trump"},
        {"big jokers by you", ReplayEvent::makeDeclare({0, ShengjiDeclKind::bigJokers, std::nullopt}), {}, {}, {}, {}, {},
         "You declared no trump"},
        {"a single", ReplayEvent::makeDeclare({3, ShengjiDeclKind::single, Suit::hearts}), {}, {}, {}, {}, {},
         "Di declared ♥"},
        {"a pair", ReplayEvent::makeDeclare({2, ShengjiDeclKind::pair, Suit::clubs}), {}, {}, {}, {}, {},
         "Cy doubled ♣"},
        {"declaring over without a banker", ReplayEvent::makeFinishDeclaring(), std::nullopt, {}, {}, {}, {}, ""},
        {"declaring over, nobody declared", ReplayEvent::makeFinishDeclaring(), 1, std::nullopt, std::nullopt, {}, {},
         "Nobody declared. Bo is the banker and chooses the trump suit."},
        {"declaring over on jokers", ReplayEvent::makeFinishDeclaring(), 2,
         ShengjiDeclaration{2, ShengjiDeclKind::bigJokers, std::nullopt}, std::nullopt, {}, {},
         "No trump · Cy is the banker"},
        {"declaring over on a suit", ReplayEvent::makeFinishDeclaring(), 0,
         ShengjiDeclaration{0, ShengjiDeclKind::single, Suit::diamonds}, Suit::diamonds, {}, {},
         "♦ is trump · You are the banker"},
        {"declaring over on jokers, your bank", ReplayEvent::makeFinishDeclaring(), 0,
         ShengjiDeclaration{0, ShengjiDeclKind::bigJokers, std::nullopt}, std::nullopt, {}, {},
         "No trump · You are the banker"},
        {"declaring over, nobody declared, your bank", ReplayEvent::makeFinishDeclaring(), 0, std::nullopt,
         std::nullopt, {}, {}, "Nobody declared. You are the banker and choose the trump suit."},
        {"no trump chosen", ReplayEvent::makeChooseTrump(std::nullopt), 3, {}, {}, {}, {}, "Di chose no trump suit"},
        {"a trump chosen", ReplayEvent::makeChooseTrump(Suit::spades), 3, {}, Suit::spades, {}, {}, "Di chose ♠ as trump"},
        {"two kings and a five buried", ReplayEvent::makeBury({king, king, five, three, three, three, three, three}), 1,
         {}, {}, {}, {}, "Bo buried the bottom (25 points)"},
        {"no point card buried", ReplayEvent::makeBury(std::vector<Card>(8, three)), 1, {}, {}, {}, {},
         "Bo buried the bottom (0 points)"},
        {"a hidden bury", ReplayEvent::makeBury({}), 1, {}, {}, {}, {}, "Bo buried the bottom"},
        {"your lead", play(0), 1, {}, {}, {onTable(0)}, {}, "You lead"},
        {"another's lead", play(3), 1, {}, {}, {onTable(3)}, {}, "Di leads"},
        {"your follow", play(0), 1, {}, {}, {onTable(3), onTable(0)}, {}, "You play"},
        {"another's follow", play(1), 1, {}, {}, {onTable(0), onTable(1)}, {}, "Bo plays"},
        {"the play that wins a trick", play(3, 2), 1, {}, {}, {onTable(0), onTable(1), onTable(2), onTable(3)}, 2,
         "Di plays"},
    };
    for (const Case& k : cases) {
        // A new frame for each row keeps one case's banker, trump or trick from leaking into the
        // next.
        SJReplayFrame frame;
        frame.last = k.last;
        frame.banker = k.banker;
        frame.declaration = k.declaration;
        frame.trump = k.trump;
        frame.trick = k.trick;
        frame.trickWinner = k.trickWinner;
        EXPECT_EQ(replayNarration(log, frame), k.sentence) << k.what;
    }
    // Without a human seat every play names its seat.
    SJReplayFrame lead;
    // Seat 0 led here as in the "You lead" row above. Without a human seat both the name and the
    // verb change to the third person.
    lead.last = play(0);
    lead.trick = {onTable(0)};
    EXPECT_EQ(replayNarration(logWith(std::nullopt), lead), "Ann leads");
}

TEST(ShengjiReplayTexts, BottomPointsCountFivesTensAndKings) {
    // 5 + 10 + 10 = 25: the queen, the big joker and the ace add nothing.
    EXPECT_EQ(replayBottomPoints(std::vector<Card>{{5, Suit::clubs}, {10, Suit::hearts}, {13, Suit::spades},
                                                   {12, Suit::spades}, Card::bigJoker(), {14, Suit::clubs}}),
              25);
    EXPECT_EQ(replayBottomPoints(std::vector<Card>{}), 0);
}

TEST(ShengjiReplayTexts, ThePillsFollowTheDeclaringThenTheTrumpTheBankerAndThePoints) {
    const ShengjiReplay log = logWith(0);
    using Pills = std::vector<ReplayPill>;
    // The level pill comes first in every list below, and level 11 is written as J.
    const ReplayPill level{"Level J", "arrow.up.circle.fill", "gold"};
    SJReplayFrame frame;
    frame.level = 11;
    EXPECT_EQ(replayHeaderPills(log, frame), (Pills{level, {"No trump yet", "", "dimWhite"}}));
    // A joker declaration has no suit, so the pill says "No trump" where a suit declaration shows
    // its symbol.
    frame.declaration = ShengjiDeclaration{1, ShengjiDeclKind::smallJokers, std::nullopt};
    EXPECT_EQ(replayHeaderPills(log, frame), (Pills{level, {"No trump, declared by Bo", "", "lightGold"}}));
    frame.declaration = ShengjiDeclaration{0, ShengjiDeclKind::single, Suit::spades};
    EXPECT_EQ(replayHeaderPills(log, frame), (Pills{level, {"♠ declared by You", "", "lightGold"}}));

    // Once the banker is known: the trump, the banker and the points.
    frame.banker = 3;
    frame.trump = Suit::hearts;
    // One point short of 80, so the points pill stays white. At 80 it turns red.
    frame.attackerPoints = 79;
    EXPECT_EQ(replayHeaderPills(log, frame),
              (Pills{level, {"Trump ♥", "", "red"}, {"Banker: Di", "flag.fill", "white"}, {"79/80", "bolt.fill", "white"}}));
    frame.attackerPoints = 80;
    // The trump pill's colour follows the suit: red for hearts, light gold for clubs.
    frame.trump = Suit::clubs;
    // The phase has to leave declaring before the banker is cleared below, or the missing banker
    // would bring back the declaration pill.
    frame.phase = Phase::playing;
    EXPECT_EQ(replayHeaderPills(log, frame),
              (Pills{level, {"Trump ♣", "", "lightGold"}, {"Banker: Di", "flag.fill", "white"}, {"80/80", "bolt.fill", "red"}}));
    // Past declaring without a banker: the trump pill alone.
    frame.banker.reset();
    // The spade declaration and the 80 points are still in the frame, yet neither is shown without
    // a banker.
    frame.trump.reset();
    EXPECT_EQ(replayHeaderPills(log, frame), (Pills{level, {"No trump suit", "", "lightGold"}}));
}

TEST(ShengjiReplayTexts, TheWinnerLineShowsWhoTookTheTrickAndForWhichSide) {
    const ShengjiReplay log = logWith(0);
    EXPECT_EQ(replayTrickWinnerText(log, 0), "You take it");
    EXPECT_EQ(replayTrickWinnerText(log, 1), "Bo takes it");
    EXPECT_EQ(replayTrickWinnerText(logWith(std::nullopt), 0), "Ann takes it");
    struct Case {
        const char* what;
        std::optional<std::int64_t> winner;
        std::int64_t points;
        // Partners sit two seats apart, so with banker 0 seat 2 is on the banker's side and seats
        // 1 and 3 attack. Attackers' points get a plus sign. Without a banker the winner gets the
        // banker badge and no plus.
        std::optional<std::int64_t> banker;
        const char* badge;
        const char* text;
    };
    const std::vector<Case> cases{
        {"no trick won", std::nullopt, 0, 0, "", ""},
        {"no points", 1, 0, 0, "", ""},
        {"the banker's partner", 2, 15, 0, "banker", "15"},
        {"an attacker", 3, 20, 0, "attackers", "+20"},
        {"no banker yet", 3, 10, std::nullopt, "banker", "10"},
    };
    for (const Case& k : cases) {
        // The badge and its text are empty together, both when no one has won the trick and when
        // it is worth 0 points.
        SJReplayFrame frame;
        frame.trickWinner = k.winner;
        frame.trickPoints = k.points;
        frame.banker = k.banker;
        EXPECT_EQ(replayTrickBadge(frame), k.badge) << k.what;
        EXPECT_EQ(replayTrickBadgeText(frame), k.text) << k.what;
    }
}

TEST(ShengjiReplayTexts, TheOutcomeCardGivesTheWinnerThePointsTheBankAndTheLevels) {
    ShengjiOutcome outcome;
    outcome.winningTeam = 1;
    outcome.attackerPoints = 85;
    // The bonus is already part of the attackers' 85 and is only repeated in brackets, not added
    // again. At 0 the brackets disappear.
    outcome.bonusPoints = 20;
    outcome.bankerHeld = false;
    outcome.teamLevel = {11, 14};
    EXPECT_EQ(replayOutcomeTitle(outcome), "The second team wins the deal");
    EXPECT_EQ(replayOutcomeRows(outcome), (std::vector<ReplayOutcomeRow>{{"Attackers' points", "85  (20 from the bottom)"},
                                                                         {"Banker side", "was broken"},
                                                                         {"Levels now", "J · A"}}));
    outcome.winningTeam = 0;
    outcome.attackerPoints = 35;
    outcome.bonusPoints = 0;
    outcome.bankerHeld = true;
    // Level 16 has no card rank to name it, so it shows as a dash, while 14 above reads as A.
    outcome.teamLevel = {5, 16};
    EXPECT_EQ(replayOutcomeTitle(outcome), "The first team wins the deal");
    EXPECT_EQ(replayOutcomeRows(outcome), (std::vector<ReplayOutcomeRow>{{"Attackers' points", "35"},
                                                                         {"Banker side", "held on"},
                                                                         {"Levels now", "5 · –"}}));
}

TEST(ShengjiReplayTexts, TheControlsAndTheHelpSheetHaveTheirLabels) {
    EXPECT_EQ(replayPlayLabel(false), "Play");
    EXPECT_EQ(replayPlayLabel(true), "Pause");
    // The argument is whether playback is running, and it changes only the middle label, which
    // follows replayPlayLabel.
    EXPECT_EQ(replayTransportLabels(true),
              (std::vector<std::string>{"Previous trick", "Previous play", "Pause", "Next play", "Next trick"}));
    EXPECT_EQ(replayHandsToggleLabel(true), "Hide other hands");
    EXPECT_EQ(replayHandsToggleLabel(false), "Show all hands");
    EXPECT_EQ(replayHelpTitle(), "Replay");
    EXPECT_EQ(replayHelpParagraphs(false).size(), 3u);
    const auto partial = replayHelpParagraphs(true);
    // An assertion that stops the test, because the next line reads index 3 and must not run on a
    // shorter list.
    ASSERT_EQ(partial.size(), 4u);
    EXPECT_EQ(partial[3], "This game was recorded on a friend's device, so only that player's own cards are known.");
}

TEST(ShengjiReplayTexts, TheTextsComeInTheInterfaceLanguage) {
    // The language is shared by the whole process and is looked up when a text is made, so the
    // same log and frame give German here without being rebuilt.
    Localization::shared().apply(AppLanguage::de);
    SJReplayFrame frame;
    frame.dealIndex = 0;
    frame.banker = 1;
    frame.last = ReplayEvent::makeChooseTrump(Suit::hearts);
    const ShengjiReplay log = logWith(0);
    EXPECT_EQ(replayCaption(log, frame), "Runde 1 von 3 · Stich 0");
    // Stored names such as Bo stay as recorded. Only the sentence around them and the word for
    // "You" are translated.
    EXPECT_EQ(replayNarration(log, frame), "Bo hat ♥ als Trumpf gewählt");
    EXPECT_EQ(replaySeatName(log, 0), "Du");
    EXPECT_EQ(replayHelpParagraphs(true).size(), 4u);
    Localization::shared().apply(AppLanguage::ja);
    EXPECT_EQ(replayNoDealsText(), "このリプレイには表示できる局がありません。");
    // Puts English back for the tests that run afterwards in this process, which compare English
    // texts. The checks above are EXPECTs, so a failed one does not skip this line.
    Localization::shared().apply(AppLanguage::en);
    EXPECT_EQ(replayNoDealsText(), "This replay holds no deal to show.");
}

}  // namespace shengji_replay_texts_test
}  // namespace zv::shengji
