/*
 * Checks a player's statistics from their JSON form up to the store that saves them. Most store
 * tests put an encoded record under the key, build a StatsStore over it, record hands or
 * tournaments, and compare both the record in memory and the one decoded from the preferences.
 * Loading writes nothing; recording an event or resetting saves the whole record. A record that
 * cannot be read counts as zero and is copied to a second key before the first save replaces it.
 * Tables of cases cover reading, hand counts and best places.
 */
#include "stores/StatsStore.h"

#include "holdem/HandValue.h"
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <set>
#include <string>

using zv::HandCategory;
using zv::HandValue;
using zv::PlayerStats;
using zv::Preferences;
using zv::StatsStore;

namespace {

// The largest count a record can hold; counters are expected to stop here instead of overflowing.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
const QString kKey = QStringLiteral("zvc.stats.v1");
// Where an unreadable record is copied before it is replaced.
const QString kAside = QStringLiteral("zvc.stats.v1.unreadable");

// Passes the length explicitly, so the copy does not depend on a terminating zero.
QByteArray bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// Writes straight to the preferences, past StatsStore, so a test chooses exactly what the store
// finds.
void store(Preferences& prefs, const PlayerStats& stats) { prefs.setData(kKey, bytes(stats.encode())); }

// Empty both when the key is absent and when its content is rejected; a test that needs to tell
// the two apart has to look at the key itself.
std::optional<PlayerStats> storedStats(const Preferences& prefs) {
    const auto data = prefs.data(kKey);
    if (!data) return std::nullopt;
    // The view points into the byte array held by data, which lives until decoding has finished.
    return PlayerStats::decode(std::string_view(data->constData(), static_cast<std::size_t>(data->size())));
}

// A record with no field at its zero default, so a field lost in saving or loading makes the
// comparison fail.
PlayerStats sample() {
    PlayerStats s;
    s.handsPlayed = 101;
    s.handsWon = 37;
    // Too large for 32 bits, so a narrower type anywhere on the way would change it.
    s.chipsWonTotal = 123456789012;
    s.biggestPot = 4400;
    s.bestHandScore = HandValue::pack(HandCategory::fullHouse, {13, 2}).score;
    // Derived from the score, so that name and score describe the same hand, as they would after a
    // recorded win.
    s.bestHandName = HandValue::plainDescription(s.bestHandScore);
    s.tournamentsPlayed = 9;
    s.tournamentsWon = 2;
    s.bestPlace = 1;
    s.bestPlacePlayers = 6;
    s.jackpotsPlayed = 4;
    s.jackpotsWon = 1;
    s.bestJackpot = 25;
    return s;
}

// ---- JSON -------------------------------------------------------------------

TEST(PlayerStatsJson, RoundTripsEveryFieldUnderItsOwnKey) {
    const PlayerStats s = sample();
    const std::string document = s.encode();
    // A round trip alone would not notice a misspelled key, since encode and decode could share
    // the mistake. The document is therefore also parsed independently below.
    EXPECT_EQ(PlayerStats::decode(document), s);

    const auto json = nlohmann::json::parse(document);
    std::set<std::string> keys;
    for (const auto& [k, v] : json.items()) keys.insert(k);
    const std::set<std::string> expected{
        "handsPlayed",    "handsWon",       "chipsWonTotal",  "biggestPot",       "bestHandScore",
        "bestHandName",   "tournamentsPlayed", "tournamentsWon", "bestPlace",     "bestPlacePlayers",
        "jackpotsPlayed", "jackpotsWon",    "bestJackpot"};
    // Comparing whole sets catches a superfluous key as well as a missing one.
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json["chipsWonTotal"], 123456789012);
    EXPECT_EQ(json["bestHandScore"], s.bestHandScore);
    EXPECT_EQ(json["bestHandName"], s.bestHandName);
    EXPECT_EQ(json["bestJackpot"], 25);

    // The zero record writes every key too.
    const auto zero = nlohmann::json::parse(PlayerStats{}.encode());
    // One entry for each of the thirteen fields: zeros and the empty name are written out, not
    // left off.
    EXPECT_EQ(zero.size(), 13u);
    EXPECT_EQ(zero["bestHandName"], "");
    EXPECT_EQ(PlayerStats::decode(PlayerStats{}.encode()), PlayerStats{});
}

TEST(PlayerStatsJson, ExtremesRoundTrip) {
    PlayerStats s;
    // 9223372036854775807 has no exact floating-point form, so a detour through a double would not
    // bring it back.
    s.handsPlayed = kMax;
    s.chipsWonTotal = kMax;
    // 4294967295 is the highest score accepted; the next number up is among the rejected documents
    // further down.
    s.bestHandScore = std::numeric_limits<std::uint32_t>::max();
    // The quotes need escaping in JSON and the middle dot lies outside ASCII, so both have to
    // survive encoding.
    s.bestHandName = "Straight Flush, Ace high \u00b7 \"quoted\"";
    EXPECT_EQ(PlayerStats::decode(s.encode()), s);
}

struct LenientCase {
    const char* name;
    const char* document;
    PlayerStats expected;
};
// Without this, Google Test would print the bytes of the structure when a case fails.
void PrintTo(const LenientCase& c, std::ostream* out) { *out << c.name; }


class PlayerStatsLenientRead : public ::testing::TestWithParam<LenientCase> {};

// Fields the document does not supply keep their zero defaults, which lets older or partial
// records load.
TEST_P(PlayerStatsLenientRead, MissingNullAndUnknownKeysAreFine) {
    EXPECT_EQ(PlayerStats::decode(GetParam().document), GetParam().expected);
}

// Builds a record that is zero except for what the given function sets, so a case names only the
// fields it is about.
PlayerStats with(auto&& change) {
    PlayerStats s;
    change(s);
    return s;
}

// Null counts as missing. Keys are matched with their case, so "handsplayed" is an unknown key,
// and its text value does no harm; under "handsPlayed" the same text would have the document
// rejected.
INSTANTIATE_TEST_SUITE_P(
    PlayerStats, PlayerStatsLenientRead,
    ::testing::Values(
        LenientCase{"onlyHandsPlayed", R"({"handsPlayed": 12})", with([](PlayerStats& s) { s.handsPlayed = 12; })},
        LenientCase{"empty", "{}", PlayerStats{}},
        LenientCase{"nulls", R"({"handsWon": null, "bestHandName": null, "bestHandScore": null})", PlayerStats{}},
        LenientCase{"unknownKeys", R"({"bestJackpot": 7, "favouriteColour": [1, "x"], "handsplayed": "no"})",
                    with([](PlayerStats& s) { s.bestJackpot = 7; })},
        LenientCase{"nameOnly", R"({"bestHandName": "Pair of Sixes"})",
                    with([](PlayerStats& s) { s.bestHandName = "Pair of Sixes"; })}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnreadableCase {
    const char* name;
    const char* document;
};
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }


class PlayerStatsUnreadable : public ::testing::TestWithParam<UnreadableCase> {};

// Decoding is all or nothing: one bad field discards the good ones too, so a half-read record
// cannot be saved over the original.
TEST_P(PlayerStatsUnreadable, WholeDocumentIsRejected) {
    EXPECT_EQ(PlayerStats::decode(GetParam().document), std::nullopt) << GetParam().document;
}

// The first case has a usable handsPlayed of 4 and is refused for the text beside it. Counts must
// be written as integers, so even 3.0 fails. The limits are tested one step outside:
// 9223372036854775808 is one more than a signed 64-bit integer holds, and 4294967296 one more than
// 32 bits hold.
INSTANTIATE_TEST_SUITE_P(
    PlayerStats, PlayerStatsUnreadable,
    ::testing::Values(UnreadableCase{"textCount", R"({"handsPlayed": 4, "handsWon": "3"})"},
                      UnreadableCase{"boolCount", R"({"tournamentsWon": true})"},
                      UnreadableCase{"fractionalCount", R"({"biggestPot": 12.5})"},
                      UnreadableCase{"realCount", R"({"handsPlayed": 3.0})"},
                      UnreadableCase{"negativeCount", R"({"handsPlayed": -1})"},
                      UnreadableCase{"negativeBestPlace", R"({"bestPlace": -2, "bestPlacePlayers": 6})"},
                      UnreadableCase{"countBeyondInt64", R"({"chipsWonTotal": 9223372036854775808})"},
                      UnreadableCase{"hugeReal", R"({"handsPlayed": 1e300})"},
                      UnreadableCase{"scoreBeyond32Bits", R"({"bestHandScore": 4294967296})"},
                      UnreadableCase{"negativeScore", R"({"bestHandScore": -1})"},
                      UnreadableCase{"numericName", R"({"bestHandName": 5})"},
                      UnreadableCase{"objectCount", R"({"jackpotsWon": {"n": 1}})"},
                      UnreadableCase{"array", "[1, 2, 3]"},
                      UnreadableCase{"null", "null"},
                      UnreadableCase{"number", "42"},
                      UnreadableCase{"truncated", R"({"handsPlayed": 1)"},
                      UnreadableCase{"empty", ""},
                      UnreadableCase{"notJson", "hands=12"}),
    [](const auto& info) { return std::string(info.param.name); });

// The values fit (place - 1) / (players - 1): third of nine gives 2 / 8 = 0.25, second of three 1
// / 2. With a single player that would divide by zero, so fields of one or none give 1.0, the
// worst result. These fractions are exact in binary, so plain equality is enough.
TEST(PlayerStatsRelativePlace, WinIsZeroLastIsOneTinyFieldsAreOne) {
    EXPECT_EQ(PlayerStats::relativePlace(1, 9), 0.0);
    EXPECT_EQ(PlayerStats::relativePlace(9, 9), 1.0);
    EXPECT_EQ(PlayerStats::relativePlace(3, 9), 0.25);
    EXPECT_EQ(PlayerStats::relativePlace(2, 3), 0.5);
    EXPECT_EQ(PlayerStats::relativePlace(1, 1), 1.0);
    EXPECT_EQ(PlayerStats::relativePlace(0, 0), 1.0);
}

// ---- Loading and saving -----------------------------------------------------

TEST(StatsStore, ReadsTheStoredRecordAndWritesNothingAtConstruction) {
    auto prefs = Preferences::temporary();
    {
        // Scoped so that this store is gone before a record is placed under its key.
        StatsStore fresh(*prefs);
        EXPECT_EQ(fresh.stats(), PlayerStats{});
        EXPECT_FALSE(prefs->contains(kKey));
    }
    store(*prefs, sample());
    StatsStore loaded(*prefs);
    EXPECT_EQ(loaded.stats(), sample());
    // Ties the constant used by these tests to the key the store really uses.
    EXPECT_EQ(loaded.key(), kKey);
}

TEST(StatsStore, EveryOperationRewritesTheWholeRecord) {
    auto prefs = Preferences::temporary();
    StatsStore stats(*prefs);
    stats.recordHand(true, 40, 90, HandValue::pack(HandCategory::twoPair, {9, 4, 13}));
    // Compares storage with memory after each operation, so a save that was delayed or partial
    // would show.
    EXPECT_EQ(storedStats(*prefs), stats.stats());
    stats.recordTournament(2, 6, 5);
    EXPECT_EQ(storedStats(*prefs), stats.stats());

    // A second store has only the preferences to go by, which proves that the record can be loaded
    // as well as decoded.
    StatsStore again(*prefs);
    EXPECT_EQ(again.stats(), stats.stats());
    EXPECT_EQ(again.stats().handsPlayed, 1);
    EXPECT_EQ(again.stats().bestPlace, 2);
}

TEST(StatsStore, ResetStoresTheZeroRecordAtOnce) {
    auto prefs = Preferences::temporary();
    store(*prefs, sample());
    StatsStore stats(*prefs);
    // Attached after loading, so the single count belongs to the reset.
    QSignalSpy changed(&stats, &StatsStore::statsChanged);
    stats.reset();
    EXPECT_EQ(stats.stats(), PlayerStats{});
    EXPECT_EQ(storedStats(*prefs), PlayerStats{});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(StatsStore(*prefs).stats(), PlayerStats{});

    // With nothing stored yet the reset still writes the zero record.
    auto empty = Preferences::temporary();
    // The record is already zero here, so saving cannot depend on whether anything changed.
    StatsStore(*empty).reset();
    EXPECT_EQ(storedStats(*empty), PlayerStats{});
}

struct HostileCase {
    const char* name;
    // A QVariant, because some cases store the wrong type altogether and not just bad bytes.
    QVariant stored;
};
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }


class StatsStoreHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(StatsStoreHostile, UnreadableRecordIsKeptAsideThenReplaced) {
    auto prefs = Preferences::temporary();
    prefs->setObject(kKey, GetParam().stored);
    // Read back through the preferences, so later comparisons use the form in which they return
    // the value and not the one the test passed in.
    const QVariant original = prefs->object(kKey);

    StatsStore stats(*prefs);
    EXPECT_EQ(stats.stats(), PlayerStats{});
    // Nothing is touched until the first save.
    EXPECT_EQ(prefs->object(kKey), original);
    EXPECT_FALSE(prefs->contains(kAside));

    // The first save: the old content goes to the second key, then the new record takes its place.
    stats.recordHand(false, -10, 30, std::nullopt);
    EXPECT_EQ(prefs->object(kAside), original);
    const auto saved = storedStats(*prefs);
    ASSERT_TRUE(saved.has_value());
    // One, not eight: the 7 found in some of these records is not carried over, even where it
    // could be made out.
    EXPECT_EQ(saved->handsPlayed, 1);

    // Later saves leave the kept copy alone and make no second one.
    stats.recordHand(false, 0, 0, std::nullopt);
    EXPECT_EQ(prefs->object(kAside), original);
    // The key now holds a readable record, so the second save has nothing to put aside.
    EXPECT_FALSE(prefs->contains(kAside + QStringLiteral(".2")));
    EXPECT_EQ(storedStats(*prefs)->handsPlayed, 2);
}

// The text case contains JSON that would decode, yet it was stored as text and not as bytes, and
// so counts as unreadable too.
INSTANTIATE_TEST_SUITE_P(
    Stats, StatsStoreHostile,
    ::testing::Values(HostileCase{"wrongType", QVariant(QByteArray(R"({"handsPlayed": 7, "handsWon": "3"})"))},
                      HostileCase{"negative", QVariant(QByteArray(R"({"handsPlayed": -7})"))},
                      HostileCase{"notJson", QVariant(QByteArray("\xff\xfe garbage"))},
                      HostileCase{"textInsteadOfData", QVariant(QStringLiteral(R"({"handsPlayed": 7})"))},
                      HostileCase{"numberInsteadOfData", QVariant(qlonglong(12))}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Hands --------------------------------------------------------------------

TEST(StatsStoreHands, LostHandOnlyCountsAsPlayed) {
    auto prefs = Preferences::temporary();
    // Starts from a filled record, so that a change to any other field would be seen.
    store(*prefs, sample());
    StatsStore stats(*prefs);
    // A lost hand with a shown hand better than the stored best and a big pot.
    stats.recordHand(false, -500, 1'000'000, HandValue::pack(HandCategory::straightFlush, {14}));
    PlayerStats expected = sample();
    // From 101 to 102. The big pot and the straight flush are ignored because the hand was lost.
    expected.handsPlayed += 1;
    EXPECT_EQ(stats.stats(), expected);
}

struct HandCase {
    const char* name;
    bool won;
    std::int64_t net, pot;
    // The totals expected after the hand, not the amounts it adds.
    std::int64_t handsWon, chipsWonTotal, biggestPot;
};
void PrintTo(const HandCase& c, std::ostream* out) { *out << c.name; }


class StatsStoreHandCounts : public ::testing::TestWithParam<HandCase> {};

TEST_P(StatsStoreHandCounts, FromAStoredRecordOf3Won100Chips500Pot) {
    const HandCase& c = GetParam();
    auto prefs = Preferences::temporary();
    PlayerStats before;
    before.handsPlayed = 10;
    before.handsWon = 3;
    before.chipsWonTotal = 100;
    before.biggestPot = 500;
    store(*prefs, before);
    StatsStore stats(*prefs);
    // No hand value is passed, as when a pot is won without showing; the best hand must stay at
    // zero.
    stats.recordHand(c.won, c.net, c.pot, std::nullopt);
    EXPECT_EQ(stats.handsPlayed(), 11);
    EXPECT_EQ(stats.handsWon(), c.handsWon);
    EXPECT_EQ(stats.chipsWonTotal(), c.chipsWonTotal);
    EXPECT_EQ(stats.biggestPot(), c.biggestPot);
    EXPECT_EQ(stats.stats().bestHandScore, 0u);
}

// Winnings add up only when the net is positive: 100 + 300 gives 400, but -20 leaves 100 and still
// counts as a win. The pot is a maximum, so 120 leaves 500 and 600 replaces it. A lost hand
// changes neither, whatever its net or pot, and a negative pot cannot lower the record.
INSTANTIATE_TEST_SUITE_P(
    Stats, StatsStoreHandCounts,
    ::testing::Values(HandCase{"wonBigger", true, 300, 800, 4, 400, 800},
                      HandCase{"wonSmaller", true, 50, 120, 4, 150, 500},
                      HandCase{"wonBackLessThanPutIn", true, -20, 600, 4, 100, 600},
                      HandCase{"wonNothingNet", true, 0, 0, 4, 100, 500},
                      HandCase{"lostBigPot", false, -700, 5000, 3, 100, 500},
                      HandCase{"lostPositiveNet", false, 40, 900, 3, 100, 500},
                      HandCase{"wonNegativePot", true, 10, -50, 4, 110, 500}),
    [](const auto& info) { return std::string(info.param.name); });

// Short-deck and standard hands are compared on one scale, while the name is taken from the hand
// as it was played. The hands come in an order that makes a comparison of raw scores fail.
TEST(StatsStoreHands, BestHandComparesAcrossDecksByStandardScore) {
    auto prefs = Preferences::temporary();
    StatsStore stats(*prefs);

    const HandValue straight = HandValue::pack(HandCategory::straight, {10});
    const HandValue shortFlush = HandValue::pack(HandCategory::flush, {14, 12, 10, 8, 7}, true);
    const HandValue fullHouse = HandValue::pack(HandCategory::fullHouse, {13, 2});
    const HandValue shortFullHouse = HandValue::pack(HandCategory::fullHouse, {14, 6}, true);
    // The test rests on this: comparing raw scores would let the short-deck flush keep its place
    // above the full house.
    ASSERT_GT(shortFlush.score, fullHouse.score);  // raw short-deck scores sit above every standard one

    stats.recordHand(true, 10, 20, straight);
    EXPECT_EQ(stats.bestHandScore(), straight.score);
    EXPECT_EQ(stats.bestHandName().toStdString(), HandValue::plainDescription(straight.score));

    // A short-deck flush beats a standard straight; the name is the hand as played.
    stats.recordHand(true, 10, 20, shortFlush);
    // The converted score is what is kept, so later hands can be compared with it directly.
    EXPECT_EQ(stats.bestHandScore(), HandValue::standardScore(shortFlush.score));
    EXPECT_EQ(HandValue::category(stats.bestHandScore()), HandCategory::flush);
    // Described from the raw score, which still tells that the hand was played by short-deck
    // rules.
    EXPECT_EQ(stats.stats().bestHandName, HandValue::plainDescription(shortFlush.score));

    stats.recordHand(true, 10, 20, fullHouse);
    EXPECT_EQ(stats.bestHandScore(), fullHouse.score);
    EXPECT_EQ(stats.stats().bestHandName, HandValue::plainDescription(fullHouse.score));

    // The short-deck flush scores higher raw but not on the standard scale.
    stats.recordHand(true, 10, 20, shortFlush);
    // Offered again, the flush loses on the common scale, so the full house stays.
    EXPECT_EQ(stats.bestHandScore(), fullHouse.score);

    // A short-deck aces full beats kings full.
    stats.recordHand(true, 10, 20, shortFullHouse);
    EXPECT_EQ(stats.bestHandScore(), HandValue::standardScore(shortFullHouse.score));
    EXPECT_EQ(stats.stats().bestHandName, HandValue::plainDescription(shortFullHouse.score));
    EXPECT_EQ(storedStats(*prefs)->bestHandScore, HandValue::standardScore(shortFullHouse.score));
}

TEST(StatsStoreHands, EqualOrLowerScoreKeepsTheStoredName) {
    auto prefs = Preferences::temporary();
    const HandValue flush = HandValue::pack(HandCategory::flush, {14, 12, 10, 8, 7});
    PlayerStats before;
    before.bestHandScore = flush.score;
    // A text that no description would produce, so any rewriting of the name is visible.
    before.bestHandName = "kept name";
    store(*prefs, before);
    StatsStore stats(*prefs);

    stats.recordHand(true, 5, 5, flush);
    // The same flush scored by short-deck rules is no better.
    stats.recordHand(true, 5, 5, HandValue::pack(HandCategory::flush, {14, 12, 10, 8, 7}, true));
    // Lower only in its last card, 6 against 7, so the kickers take part in the comparison.
    stats.recordHand(true, 5, 5, HandValue::pack(HandCategory::flush, {14, 12, 10, 8, 6}));
    stats.recordHand(true, 5, 5, HandValue{});
    EXPECT_EQ(stats.bestHandScore(), flush.score);
    EXPECT_EQ(stats.stats().bestHandName, "kept name");
    // All four hands were won and are counted, although none improved the best hand.
    EXPECT_EQ(stats.handsWon(), 4);
}

// ---- Tournaments --------------------------------------------------------------

struct PlaceCase {
    const char* name;
    // A stored place of 0 stands for no result so far.
    std::int64_t storedPlace, storedPlayers;
    std::int64_t place, players;
    std::int64_t bestPlace, bestPlayers;
};
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }


class StatsStoreBestPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(StatsStoreBestPlace, JudgedRelativeToTheField) {
    const PlaceCase& c = GetParam();
    auto prefs = Preferences::temporary();
    PlayerStats before;
    // Keeps the record consistent: one tournament has been played exactly when there is a best
    // place.
    before.tournamentsPlayed = c.storedPlace == 0 ? 0 : 1;
    before.bestPlace = c.storedPlace;
    before.bestPlacePlayers = c.storedPlayers;
    store(*prefs, before);
    StatsStore stats(*prefs);
    stats.recordTournament(c.place, c.players, std::nullopt);
    EXPECT_EQ(stats.bestPlace(), c.bestPlace);
    EXPECT_EQ(stats.bestPlacePlayers(), c.bestPlayers);
    EXPECT_EQ(stats.tournamentsPlayed(), before.tournamentsPlayed + 1);
    // Wins are counted by place alone. First place in a field of none or one adds a win even where
    // it does not become the best place.
    EXPECT_EQ(stats.tournamentsWon(), c.place == 1 ? 1 : 0);
}

// The lower relative place wins: third of nine is 0.25 and beats second of three at 0.5. On a tie
// the bigger field wins: second of five is also 0.25, so it loses to third of nine. A lone player
// scores 1.0, the same as last place, and therefore loses to ninth of nine but is replaced by
// second of two. Places below 1 and empty fields are not considered.
INSTANTIATE_TEST_SUITE_P(
    Stats, StatsStoreBestPlace,
    ::testing::Values(PlaceCase{"firstResultIsBest", 0, 0, 7, 9, 7, 9},
                      PlaceCase{"quarterBeatsHalf", 2, 3, 3, 9, 3, 9},
                      PlaceCase{"sameRelativeSmallerFieldStays", 3, 9, 2, 5, 3, 9},
                      PlaceCase{"sameRelativeBiggerFieldWins", 2, 5, 3, 9, 3, 9},
                      PlaceCase{"worseStays", 2, 9, 4, 9, 2, 9},
                      PlaceCase{"winInBiggerField", 1, 6, 1, 9, 1, 9},
                      PlaceCase{"winInSmallerFieldStays", 1, 9, 1, 6, 1, 9},
                      PlaceCase{"lonePlayerFirstResult", 0, 0, 1, 1, 1, 1},
                      PlaceCase{"lonePlayerAfterABest", 5, 9, 1, 1, 5, 9},
                      PlaceCase{"lonePlayerDoesNotBeatLast", 9, 9, 1, 1, 9, 9},
                      PlaceCase{"lastOfTwoBeatsLonePlayer", 1, 1, 2, 2, 2, 2},
                      PlaceCase{"noPlaceIsNoBest", 0, 0, 0, 6, 0, 0},
                      PlaceCase{"negativePlaceIsNoBest", 3, 6, -1, 6, 3, 6},
                      PlaceCase{"emptyFieldIsNoBest", 0, 0, 1, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatsStoreTournaments, JackpotCountsAndBestMultiplier) {
    auto prefs = Preferences::temporary();
    StatsStore stats(*prefs);

    // The multiplier is kept for taking part; only the jackpot win count asks for first place.
    stats.recordTournament(5, 9, 10);  // not won, still the best multiplier
    EXPECT_EQ(stats.jackpotsPlayed(), 1);
    EXPECT_EQ(stats.jackpotsWon(), 0);
    EXPECT_EQ(stats.bestJackpot(), 10);
    EXPECT_EQ(stats.tournamentsWon(), 0);

    // A lower multiplier of 2 leaves the best at 10, but the first place counts as a jackpot win.
    stats.recordTournament(1, 3, 2);
    EXPECT_EQ(stats.jackpotsPlayed(), 2);
    EXPECT_EQ(stats.jackpotsWon(), 1);
    EXPECT_EQ(stats.bestJackpot(), 10);
    EXPECT_EQ(stats.tournamentsWon(), 1);

    // Without a multiplier the tournament and its win are counted, and the jackpot figures stay as
    // they were.
    stats.recordTournament(1, 6, std::nullopt);  // no jackpot
    EXPECT_EQ(stats.jackpotsPlayed(), 2);
    EXPECT_EQ(stats.jackpotsWon(), 1);
    EXPECT_EQ(stats.tournamentsPlayed(), 3);
    EXPECT_EQ(stats.tournamentsWon(), 2);
    EXPECT_EQ(storedStats(*prefs), stats.stats());
}

// ---- Saturation ---------------------------------------------------------------

TEST(StatsStore, CountersSaturateAtTheLargestInteger) {
    auto prefs = Preferences::temporary();
    PlayerStats full;
    full.handsPlayed = kMax;
    full.handsWon = kMax;
    // Five below the limit, so the next win has to be cut off partway. Adding the amounts directly
    // would overflow a signed integer, which C++ leaves undefined.
    full.chipsWonTotal = kMax - 5;
    full.biggestPot = kMax;
    full.tournamentsPlayed = kMax;
    full.tournamentsWon = kMax;
    full.jackpotsPlayed = kMax;
    full.jackpotsWon = kMax;
    full.bestJackpot = kMax;
    full.bestPlace = 1;
    // The win in a field of nine recorded below ties at 0 with this one, and the bigger field
    // keeps its place.
    full.bestPlacePlayers = kMax;
    store(*prefs, full);

    StatsStore stats(*prefs);
    stats.recordHand(true, kMax, kMax, std::nullopt);
    stats.recordTournament(1, 9, kMax);
    // The winnings are the only field with room left, so nothing else may move.
    PlayerStats expected = full;
    expected.chipsWonTotal = kMax;
    EXPECT_EQ(stats.stats(), expected);
    EXPECT_EQ(StatsStore(*prefs).stats(), stats.stats());
}

// ---- Published properties -----------------------------------------------------

TEST(StatsStore, PropertiesFollowTheRecordAndAnnounceEachChange) {
    auto prefs = Preferences::temporary();
    StatsStore stats(*prefs);
    const QMetaObject* meta = stats.metaObject();
    // Begins at the class's own properties; the ones inherited from QObject are not under test.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        // The key stays the same during a store's life, so it needs no change signal.
        if (QByteArray(p.name()) == "key") continue;
        EXPECT_TRUE(p.hasNotifySignal()) << p.name();
    }

    QSignalSpy changed(&stats, &StatsStore::statsChanged);
    const HandValue quads = HandValue::pack(HandCategory::fourOfAKind, {6, 14});
    stats.recordHand(true, 250, 400, quads);
    // Several properties changed, but they share one signal, sent once for each operation.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(stats.property("handsPlayed").toLongLong(), 1);
    EXPECT_EQ(stats.property("chipsWonTotal").toLongLong(), 250);
    EXPECT_EQ(stats.property("bestHandScore").toUInt(), quads.score);
    EXPECT_EQ(stats.property("bestHandName").toString().toStdString(), HandValue::plainDescription(quads.score));
    // Worked out from the stored plain name when asked for, so the record itself does not depend
    // on the language.
    EXPECT_EQ(stats.property("bestHandDisplayName").toString().toStdString(),
              HandValue::localizedFromPlain(HandValue::plainDescription(quads.score)));
    EXPECT_EQ(stats.property("key").toString(), kKey);

    stats.recordTournament(2, 6, 3);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(stats.property("bestPlace").toLongLong(), 2);
    EXPECT_EQ(stats.property("bestPlacePlayers").toLongLong(), 6);
    EXPECT_EQ(stats.property("bestJackpot").toLongLong(), 3);

    // Resetting a record that is already zero still saves but announces nothing.
    stats.reset();
    // The first reset changes the record and is the third announcement; the second finds it
    // already zero.
    EXPECT_EQ(changed.count(), 3);
    stats.reset();
    EXPECT_EQ(changed.count(), 3);
}

}  // namespace
