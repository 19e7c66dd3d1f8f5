#include "SolitaireFixture.h"

namespace {

using namespace zv;
using zv::testing::SolitaireFixture;

TEST_F(SolitaireFixture, RecordsOfEveryVariantSurviveARestart) {
    const char* keys[] = {"solitaire.1", "solitaire.3", "freecell.standard", "spider.1", "spider.2", "spider.4"};
    std::int64_t n = 1;
    for (const char* key : keys) {
        store.records().entries[key] = SolitaireRecordEntry{n, n + 1, n + 2, n + 3, n + 4};
        n += 10;
    }
    store.writeRecords();
    EXPECT_EQ(SolitaireStore(prefs.get()).records(), store.records());
}

TEST_F(SolitaireFixture, RecordsMissingOneFieldAreUnreadableAsAWhole) {
    nlohmann::json value = encodeSolitaireRecords(
        {{{"solitaire.1", SolitaireRecordEntry{1, 2, 3, 4, 5}}, {"spider.2", SolitaireRecordEntry{6, 7, 8, 9, 10}}}});
    ASSERT_TRUE(decodeSolitaireRecords(value));
    value["entries"]["spider.2"].erase("bestScore");
    EXPECT_FALSE(decodeSolitaireRecords(value));
    const std::string text = value.dump();
    prefs->setData(QString::fromLatin1(SolitaireStore::kRecordsKey), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    EXPECT_TRUE(SolitaireStore(prefs.get()).records().entries.empty());
}

TEST_F(SolitaireFixture, RecordWinSetsTheBestsItBeats) {
    struct Case {
        const char* name;
        SolitaireRecordEntry before;
        std::int64_t seconds, moves, score;
        SolitaireRecordBreaks breaks;
        SolitaireRecordEntry after;
    };
    const Case cases[] = {
        {"first win", {}, 90, 120, 500, {true, true, true}, {1, 1, 90, 120, 500}},
        {"first win without a score", {}, 90, 120, 0, {true, true, false}, {1, 1, 90, 120, 0}},
        {"a win at 0 s stores 1 s", {}, 0, 10, 0, {true, true, false}, {1, 1, 1, 10, 0}},
        {"slower and longer", {1, 3, 60, 100, 700}, 90, 120, 500, {}, {2, 4, 60, 100, 700}},
        {"only faster", {1, 3, 60, 100, 700}, 59, 120, 500, {true, false, false}, {2, 4, 59, 100, 700}},
    };
    for (const Case& c : cases) {
        SolitaireRecordEntry entry = c.before;
        EXPECT_EQ(recordWin(entry, c.seconds, c.moves, c.score), c.breaks) << c.name;
        EXPECT_EQ(entry, c.after) << c.name;
    }
}

TEST_F(SolitaireFixture, ChoicesAreRememberedAndUnknownOnesReadAsRandom) {
    EXPECT_EQ(store.rememberedMode(CardGameKind::spider), SolitaireMode::random);
    store.remember(CardGameKind::spider, "2", SolitaireMode::daily);
    EXPECT_EQ(prefs->string(QStringLiteral("zvc.solitaire.spider.variant")), QStringLiteral("2"));
    EXPECT_EQ(prefs->string(QStringLiteral("zvc.solitaire.spider.mode")), QStringLiteral("daily"));
    EXPECT_EQ(store.rememberedMode(CardGameKind::spider), SolitaireMode::daily);
    prefs->setString(QStringLiteral("zvc.solitaire.spider.mode"), QStringLiteral("weekly"));
    EXPECT_EQ(store.rememberedMode(CardGameKind::spider), SolitaireMode::random);
}

TEST_F(SolitaireFixture, AStoreWithoutPreferencesNeverResumes) {
    store.saveDeal(CardGameKind::freecell, saved(nlohmann::json(FreeCell::deal(7, FreeCell::Variant::standard))));
    ASSERT_TRUE(store.savedDeal(CardGameKind::freecell));
    SolitaireStore none(nullptr);
    SolitaireServices s = services();
    s.store = &none;
    const auto session = SolitaireSession::launch(CardGameKind::freecell, s);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->elapsed(), 0);
    EXPECT_FALSE(none.savedDeal(CardGameKind::freecell));
}

TEST_F(SolitaireFixture, ChoosingADealRemembersVariantAndMode) {
    const auto session = deal(CardGameKind::solitaire);
    session->rememberChoice(1, QStringLiteral("random"));
    EXPECT_EQ(prefs->string(QStringLiteral("zvc.solitaire.solitaire.variant")), QStringLiteral("3"));
    EXPECT_EQ(prefs->string(QStringLiteral("zvc.solitaire.solitaire.mode")), QStringLiteral("random"));
    session->rememberChoice(-1, QStringLiteral("winnable"));
    EXPECT_EQ(prefs->string(QStringLiteral("zvc.solitaire.solitaire.variant")), QStringLiteral("1"));
    EXPECT_EQ(session->rememberedMode(), QStringLiteral("winnable"));
}

}  // namespace
