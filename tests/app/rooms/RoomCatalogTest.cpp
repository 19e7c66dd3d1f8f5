// The rules behind the room pieces: which tiles each room offers, their
// symbols, titles and watch requests, the history counts and the texts of
// the saved-game cards.

#include "app/rooms/RoomCatalog.h"
#include "app/rooms/RoomHistory.h"
#include "platform/AppLanguage.h"
#include "records/HandHistory.h"
#include "records/ReplayStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zv::CardGameKind;
using zv::GameMode;
using zv::TournamentStructure;
using zv::VenueRoom;

// The first rule that fits decides. A cash table with two seats keeps the cash symbol, and a
// two-player turbo shows two people rather than the bolt, so the structure matters just for
// tournaments with more than two seats.
TEST(PokerTileSymbol, FollowsCashThenHeadsUpThenStructure) {
    struct Case {
        GameMode mode;
        std::string_view symbol;
    };
    const std::vector<Case> cases{
        {GameMode::cash(6), "dollarsign.circle.fill"},
        {GameMode::cash(2), "dollarsign.circle.fill"},
        {GameMode::sitAndGo(2, TournamentStructure::standard), "person.2.fill"},
        {GameMode::sitAndGo(2, TournamentStructure::turbo), "person.2.fill"},
        {GameMode::sitAndGo(2, TournamentStructure::deep), "person.2.fill"},
        {GameMode::sitAndGo(6, TournamentStructure::standard), "trophy.fill"},
        {GameMode::sitAndGo(9, TournamentStructure::jackpot), "trophy.fill"},
        {GameMode::sitAndGo(3, TournamentStructure::jackpot), "trophy.fill"},
        {GameMode::sitAndGo(6, TournamentStructure::turbo), "bolt.fill"},
        {GameMode::sitAndGo(6, TournamentStructure::deep), "square.stack.3d.up.fill"},
    };
    // The mode's identifier is printed with a failure, since all cases share this one line.
    for (const Case& c : cases) EXPECT_EQ(zv::pokerTileSymbol(c.mode), c.symbol) << c.mode.identifier();
}

TEST(SplitModeTitle, ShowsTheFirstPartAndTheSecondInThePill) {
    struct Case {
        std::string title;
        std::string lead;
        std::optional<std::string> pill;
    };
    // The separator is a dot with a blank on both sides. A title with two of them loses its last
    // part: "A · B · C" gives the lead "A" and the pill "B". Without a separator the whole title
    // is the lead.
    const std::vector<Case> cases{
        {"Heads-Up", "Heads-Up", std::nullopt},
        {"Sit & Go \u00B7 6 players", "Sit & Go", "6 players"},
        {"A \u00B7 B \u00B7 C", "A", "B"},
        {"A\u00B7B", "A\u00B7B", std::nullopt},  // a dot without blanks is no separator
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const zv::TitleParts parts = zv::splitModeTitle(c.title);
        EXPECT_EQ(parts.lead, c.lead) << c.title;
        EXPECT_EQ(parts.pill, c.pill) << c.title;
    }
}

// A cash table has no structure of its own, but the field must hold something, so it takes
// standard. The tournament flag is then all that tells cash(6) from a standard sit-and-go for six.
TEST(PokerWatchChoice, CashIsNoTournamentWithTheStandardStructure) {
    const zv::TableChoice cash = zv::pokerWatchChoice(GameMode::cash(6));
    // The pointer is checked first, because the next line reads through it.
    ASSERT_NE(cash.asPoker(), nullptr);
    EXPECT_EQ(*cash.asPoker(), (zv::TableChoice::Poker{zv::PokerVariant::holdem, false, TournamentStructure::standard, 6}));

    const zv::TableChoice deep = zv::pokerWatchChoice(GameMode::sitAndGo(9, TournamentStructure::deep));
    ASSERT_NE(deep.asPoker(), nullptr);
    EXPECT_EQ(*deep.asPoker(), (zv::TableChoice::Poker{zv::PokerVariant::holdem, true, TournamentStructure::deep, 9}));
    // Opening the watch choice's table plays the tile's own mode.
    for (const GameMode& mode : zv::roomPokerModes()) EXPECT_EQ(zv::pokerWatchChoice(mode).pokerMode(), mode);
}

TEST(RoomTiles, WesternHallOffersItsSixTablesAndTwentyOne) {
    std::vector<std::string> ids;
    for (const GameMode& mode : zv::roomPokerModes()) ids.push_back(mode.identifier());
    // The order counts as well as the content. The view test below picks tiles by position and
    // relies on sng2 being fifth and cash6 last.
    EXPECT_EQ(ids, (std::vector<std::string>{"sng6", "sng9", "sng6t", "sng6d", "sng2", "cash6"}));
    EXPECT_EQ(zv::roomCardTiles(VenueRoom::westernHall),
              (std::vector<zv::CardTile>{{CardGameKind::blackjack, zv::ShengjiGoal::quick}}));
}

// Every tile carries a goal, also for games other than Shengji. Just the Shengji tile asks for the
// full match; the others hold quick.
TEST(RoomTiles, CardRoomOffersEightGamesWithShengjiAsAFullMatchFirst) {
    const std::vector<zv::CardTile> tiles = zv::roomCardTiles(VenueRoom::cardRoom);
    const std::vector<std::pair<CardGameKind, std::string_view>> expected{
        {CardGameKind::shengji, "arrow.up.right.circle.fill"},
        {CardGameKind::douDizhu, "crown.fill"},
        {CardGameKind::bigTwo, "2.square.fill"},
        {CardGameKind::thirteen, "water.waves"},
        {CardGameKind::pineapple, "leaf.fill"},
        {CardGameKind::solitaire, "rectangle.portrait.on.rectangle.portrait.fill"},
        {CardGameKind::freecell, "square.grid.4x3.fill"},
        {CardGameKind::spider, "ladybug.fill"},
    };
    // A wrong size stops the test here, since the loop reads both lists with one index.
    ASSERT_EQ(tiles.size(), expected.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].kind, expected[i].first) << i;
        EXPECT_EQ(zv::cardGameSymbol(tiles[i].kind), expected[i].second) << i;
        EXPECT_EQ(tiles[i].goal, i == 0 ? zv::ShengjiGoal::full : zv::ShengjiGoal::quick) << i;
    }
    // Blackjack is no Card Room tile, so the loop above does not reach its symbol.
    EXPECT_EQ(zv::cardGameSymbol(CardGameKind::blackjack), "21.circle.fill");
}

TEST(RoomCatalogForViews, TilesCarryTheChoiceThatStartsAndWatchesThem) {
    zv::RoomCatalog catalog;
    const QVariantList poker = catalog.pokerTiles();
    ASSERT_EQ(poker.size(), 6);
    // The tiles follow roomPokerModes, so the last one is the cash table and index 4 is the
    // two-player game.
    const QVariantMap cash = poker.last().toMap();
    EXPECT_EQ(cash.value("symbol").toString(), "dollarsign.circle.fill");
    // The choice reaches the views as a map: enum values become texts, while tournament stays a
    // bool and seats a number.
    EXPECT_EQ(cash.value("choice").toMap(),
              (QVariantMap{{"type", "poker"}, {"variant", "holdem"}, {"tournament", false}, {"structure", "standard"}, {"seats", 6}}));
    const QVariantMap headsUp = poker.at(4).toMap();
    EXPECT_EQ(headsUp.value("title").toString(), QString::fromStdString(GameMode::sitAndGo(2).title()));
    // Views get an empty text where splitModeTitle gives no value.
    EXPECT_EQ(headsUp.value("pill").toString(), "");

    const QVariantList cards = catalog.cardTiles("cardRoom");
    ASSERT_EQ(cards.size(), 8);
    EXPECT_EQ(cards.first().toMap().value("choice").toMap(),
              (QVariantMap{{"type", "cards"}, {"kind", "shengji"}, {"goal", "full"}}));
    // An unknown room name yields an empty list, not an error.
    EXPECT_TRUE(catalog.cardTiles("lobby").isEmpty());
    EXPECT_EQ(catalog.replayKinds("westernHall"), QStringList{"blackjack"});
    // Three of the eight Card Room games have replays to list.
    EXPECT_EQ(catalog.replayKinds("cardRoom"), (QStringList{"shengji", "douDizhu", "bigTwo"}));
    EXPECT_TRUE(catalog.replayKinds("").isEmpty());
}

TEST(RoomCatalogForViews, NoTileShowsAChineseNameInAChineseInterface) {
    zv::RoomCatalog catalog;
    // The spy has to be in place before the first apply, or that change would go uncounted.
    QSignalSpy changed(&catalog, &zv::RoomCatalog::languageChanged);
    // The tiles are fetched anew on each call, because their texts depend on the language of that
    // moment.
    const auto chineseNames = [&catalog] {
        QStringList names;
        for (const QVariant& tile : catalog.cardTiles("cardRoom")) names << tile.toMap().value("chineseTitle").toString();
        return names;
    };
    for (const zv::AppLanguage language : {zv::AppLanguage::zhHans, zv::AppLanguage::zhHant}) {
        zv::Localization::shared().apply(language);
        EXPECT_TRUE(catalog.languageCode().startsWith("zh"));
        for (const QString& name : chineseNames()) EXPECT_EQ(name, "") << catalog.languageCode().toStdString();
    }
    // The language is shared by the whole process, so English is put back here; the subtitle test
    // further down expects English texts.
    zv::Localization::shared().apply(zv::AppLanguage::en);
    // Three languages are applied in turn. Asking for two announcements keeps the check
    // independent of the language the process began with.
    EXPECT_GE(changed.size(), 2);
    const QStringList names = chineseNames();
    ASSERT_EQ(names.size(), 8);
    EXPECT_EQ(names.at(2), QString::fromUtf8("大老二"));
    for (const QString& name : names) EXPECT_FALSE(name.isEmpty());
}

TEST(KeptSeatNames, AreInAscendingSeatOrderAndSkipWhatIsNoSeat) {
    EXPECT_EQ(zv::keptSeatNamesInOrder({{"3", "Cy"}, {"1", "Ana"}}), (QStringList{"Ana", "Cy"}));
    // Seat order is numeric, not the order of the texts.
    EXPECT_EQ(zv::keptSeatNamesInOrder({{"10", "Ten"}, {"2", "Two"}}), (QStringList{"Two", "Ten"}));
    // Three entries drop out: "x" is no number, -1 is no seat, and seat 0 holds a number instead
    // of a name. Bo in seat 1 remains.
    EXPECT_EQ(zv::keptSeatNamesInOrder({{"x", "Bad"}, {"-1", "Neg"}, {"0", 42}, {"1", "Bo"}}), QStringList{"Bo"});
    EXPECT_TRUE(zv::keptSeatNamesInOrder({}).isEmpty());
}

TEST(SavedGameSubtitle, IsTheSummaryAndTheAgeOfTheSave) {
    // The present is passed in, so the age does not depend on the machine's clock.
    const double now = 800000000;
    EXPECT_EQ(zv::savedGameSubtitle("Hand 12 · 3 left", now - 10, now), QString("Hand 12 · 3 left · just now"));
    // This save is 7205 seconds old. The five seconds beyond two hours do not show, as the age is
    // given in whole hours.
    EXPECT_EQ(zv::savedGameSubtitle("Round 2", now - 2 * 3600 - 5, now), QString("Round 2 · 2 hours ago"));
}

// ---- History counts ---------------------------------------------------------------------

struct RoomHistoryCounts : ::testing::Test {
    // Members are built in the order they are declared, and the replay store takes its path from
    // this folder, so the folder must stay first. It is then also the last to be destroyed.
    QTemporaryDir folder;
    zv::ReplayStore replays{folder.path() + "/Replays"};
    zv::HandHistoryStore hands{QString()};

    // Saves a replay with a fresh id, so several of one kind can lie side by side. The id stands
    // both in the record and in its log.
    void store(CardGameKind kind) {
        const std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString();
        nlohmann::json log{{"id", id}, {"updated", "2026-01-01T00:00:00Z"}, {"started", "2026-01-01T00:00:00Z"}};
        replays.save(zv::StoredReplay{kind, id, 0, log}, true);
    }
    // Hands the store a complete list in one call; the hands are numbered from 1 and each has its
    // own id.
    void recordHands(int count) {
        std::vector<zv::HandRecord> records;
        for (int i = 0; i < count; ++i) {
            zv::HandRecord record;
            record.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString();
            record.handNumber = i + 1;
            records.push_back(record);
        }
        hands.setRecords(records);
    }
    // Reads the counts through a new RoomHistory each time, so nothing is carried over from an
    // earlier call. Stores and room have to be set before refresh, which does the counting. The
    // pair holds replays first, hands second.
    std::pair<int, int> counts(const QString& room) {
        zv::RoomHistory history;
        history.setStores(&replays, &hands);
        history.setRoom(room);
        history.refresh();
        return {history.historyCount(), history.handCount()};
    }
};

TEST_F(RoomHistoryCounts, EachReplayCountsOnlyInItsOwnRoom) {
    EXPECT_EQ(counts("cardRoom"), std::make_pair(0, 0));
    EXPECT_EQ(counts("westernHall"), std::make_pair(0, 0));
    store(CardGameKind::blackjack);
    EXPECT_EQ(counts("cardRoom").first, 0);
    EXPECT_EQ(counts("westernHall").first, 1);
    store(CardGameKind::bigTwo);
    store(CardGameKind::douDizhu);
    store(CardGameKind::shengji);
    EXPECT_EQ(counts("cardRoom").first, 3);
    EXPECT_EQ(counts("westernHall").first, 1);
    // A room that does not exist has no kinds, so nothing counts for it.
    EXPECT_EQ(counts("nowhere").first, 0);
}

// The hand count does not depend on the room. Hiding the hand row in the Card Room is left to the
// screen.
TEST_F(RoomHistoryCounts, BothRoomsCountEveryRecordedHand) {
    recordHands(3);
    EXPECT_EQ(counts("cardRoom").second, 3);
    EXPECT_EQ(counts("westernHall").second, 3);
}

TEST_F(RoomHistoryCounts, AreReadOnlyWhenRefreshedAndFollowDeletions) {
    store(CardGameKind::bigTwo);
    zv::RoomHistory history;
    history.setStores(&replays, &hands);
    history.setRoom("cardRoom");
    // The spy starts after the stores and the room are set, so it sees just what refresh
    // announces.
    QSignalSpy changed(&history, &zv::RoomHistory::countsChanged);
    history.refresh();
    EXPECT_EQ(history.historyCount(), 1);
    EXPECT_EQ(changed.size(), 1);

    const auto stored = replays.allLocked();
    // The list must hold its one replay before front() may be called.
    ASSERT_EQ(stored.size(), 1u);
    replays.remove(stored.front().kind, stored.front().id);
    EXPECT_EQ(history.historyCount(), 1);  // not observed
    history.refresh();
    EXPECT_EQ(history.historyCount(), 0);
    EXPECT_EQ(changed.size(), 2);
    history.refresh();
    EXPECT_EQ(changed.size(), 2);  // nothing changed, nothing announced
}

TEST(CountRoomReplays, CountsTheRoomsKindsInAnyList) {
    // The function needs no store, and the kind is the one field set here. The other fields keep
    // their defaults.
    std::vector<zv::StoredReplay> list(5);
    list[0].kind = CardGameKind::blackjack;
    list[1].kind = CardGameKind::bigTwo;
    list[2].kind = CardGameKind::blackjack;
    list[3].kind = CardGameKind::shengji;
    list[4].kind = CardGameKind::douDizhu;
    // Two blackjack replays here and three of the other kinds below account for all five entries.
    EXPECT_EQ(zv::countRoomReplays(VenueRoom::westernHall, list), 2);
    EXPECT_EQ(zv::countRoomReplays(VenueRoom::cardRoom, list), 3);
    EXPECT_EQ(zv::countRoomReplays(VenueRoom::cardRoom, {}), 0);
}

}  // namespace
