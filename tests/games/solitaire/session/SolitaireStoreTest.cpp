/*
 * Checks what the solitaire store keeps in the preferences: records, the saved deal of a game and
 * the last choice of variant and mode. A restart is played by building a second store on the same
 * preferences and comparing the two. Much of it is about values that cannot be read: they are
 * first copied to a side key, and while no side key is free the original must stay untouched. The
 * remaining tests cover recordWin, which updates an entry and tells which bests fell, and sessions
 * that use the store.
 */
#include "SolitaireFixture.h"

namespace {

using namespace zv;
using zv::testing::SolitaireFixture;

TEST_F(SolitaireFixture, RecordsOfEveryVariantSurviveARestart) {
    const char* keys[] = {"solitaire.1", "solitaire.3", "freecell.standard", "spider.1", "spider.2", "spider.4"};
    std::int64_t n = 1;
    for (const char* key : keys) {
        // Every field of every variant gets a different number, 1 to 5 for the first key and 51 to
        // 55 for the last, so swapped fields or mixed-up keys cannot compare equal.
        store.records().entries[key] = SolitaireRecordEntry{n, n + 1, n + 2, n + 3, n + 4};
        n += 10;
    }
    // The entries were changed in place through records(); this call puts them into the
    // preferences that the second store reads.
    store.writeRecords();
    EXPECT_EQ(SolitaireStore(prefs.get()).records(), store.records());
}

const QString kRecordsKey = QString::fromLatin1(SolitaireStore::kRecordsKey);

// Writes the JSON bytes past the store, so a test can plant values that the store itself would not
// write.
void storeRecords(Preferences& prefs, const nlohmann::json& value) {
    const std::string text = value.dump();
    prefs.setData(kRecordsKey, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

// Fills "<key>.unreadable" and ".unreadable.2" … ".100" with other values;
// returns the last of them.
QString takeEverySideKey(Preferences& prefs, const QString& key) {
    QString last = key + QStringLiteral(".unreadable");
    prefs.setString(last, QStringLiteral("other"));
    // The first side key has no number and the next is 2, so the plain key and 2 to 100 make 100
    // places in all.
    for (int n = 2; n <= 100; ++n) {
        last = key + QStringLiteral(".unreadable.") + QString::number(n);
        prefs.setString(last, QStringLiteral("other %1").arg(n));
    }
    return last;
}

// One entry that cannot be read is left out; the others are kept, and the
// stored value is kept aside before the records are written again.
TEST_F(SolitaireFixture, AnUnreadableEntryIsLeftOutAndTheOthersAreKept) {
    struct Case {
        const char* name;
        nlohmann::json entry;
    };
    const nlohmann::json good{{"wins", 6}, {"played", 7}, {"bestSeconds", 8}, {"bestMoves", 9}, {"bestScore", 10}};
    // Both helpers change a copy of the good entry, so each case has exactly one fault.
    auto without = [&](const char* key) {
        nlohmann::json entry = good;
        entry.erase(key);
        return entry;
    };
    auto with = [&](const char* key, nlohmann::json value) {
        nlohmann::json entry = good;
        entry[key] = std::move(value);
        return entry;
    };
    // The largest unsigned value, 18446744073709551615, is a valid JSON number but does not fit
    // the signed 64-bit counts. It must be refused, not wrapped round to -1.
    const Case cases[] = {
        {"a count missing", without("bestScore")},
        {"negative wins", with("wins", -1)},
        {"negative played", with("played", -3)},
        {"a negative time", with("bestSeconds", -60)},
        {"negative moves", with("bestMoves", -2)},
        {"a negative score", with("bestScore", -5)},
        {"a fraction", with("played", 2.5)},
        {"a count as text", with("wins", "6")},
        {"beyond 64 bits", with("played", nlohmann::json(18446744073709551615ull))},
        {"not an object", nlohmann::json::array({1, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->clear();
        const nlohmann::json value{{"entries", {{"solitaire.1", good}, {"spider.2", c.entry}}}};
        storeRecords(*prefs, value);
        // Taken before a store reads the records, as the measure for the copy under the side key.
        const QVariant stored = prefs->object(kRecordsKey);

        SolitaireStore reread(prefs.get());
        EXPECT_EQ(reread.records().entries,
                  (std::map<std::string, SolitaireRecordEntry>{{"solitaire.1", SolitaireRecordEntry{6, 7, 8, 9, 10}}}));
        // The copy is there before writeRecords is called, so reading is enough to set the damaged
        // value aside.
        EXPECT_EQ(prefs->object(kRecordsKey + QStringLiteral(".unreadable")), stored);
        // The damaged entry was left out, so this starts a new one from zeros. Writing it must not
        // touch the copy made earlier.
        reread.records().entries["spider.2"].played = 1;
        reread.writeRecords();
        EXPECT_EQ(SolitaireStore(prefs.get()).records(), reread.records());
        EXPECT_EQ(prefs->object(kRecordsKey + QStringLiteral(".unreadable")), stored);
    }
}

TEST_F(SolitaireFixture, UnreadableRecordsAreNotWrittenOverUntilASideKeyTakesThem) {
    // JSON that breaks off after the key: here nothing can be saved entry by entry.
    const QByteArray broken("{\"entries\": ");
    prefs->setData(kRecordsKey, broken);
    const QString last = takeEverySideKey(*prefs, kRecordsKey);
    SolitaireStore reread(prefs.get());
    EXPECT_TRUE(reread.records().entries.empty());
    reread.records().entries["freecell.standard"] = SolitaireRecordEntry{1, 1, 90, 80, 0};
    reread.writeRecords();
    // All 100 side keys are taken, so the write is given up and the old bytes stay. The new
    // records live on in memory.
    EXPECT_EQ(prefs->data(kRecordsKey), broken);

    prefs->remove(last);
    // With one place free, the same store tries again: the old bytes move to the last key, number
    // 100, and the records held back are written.
    reread.writeRecords();
    EXPECT_EQ(prefs->data(last), broken);
    EXPECT_EQ(SolitaireStore(prefs.get()).records(), reread.records());
}

TEST_F(SolitaireFixture, AnUnreadableSavedDealStaysUntilASideKeyTakesIt) {
    const QString key = SolitaireStore::dealKey(CardGameKind::freecell);
    prefs->setData(key, QByteArray("not a deal"));
    const QString last = takeEverySideKey(*prefs, key);
    // An unreadable save does not stop the launch; a new deal is started.
    const auto session = SolitaireSession::launch(CardGameKind::freecell, services());
    ASSERT_TRUE(session);
    // Neither saving over the key nor clearing it may destroy bytes that have not been set aside.
    store.saveDeal(CardGameKind::freecell, saved(nlohmann::json(FreeCell::deal(7, FreeCell::Variant::standard))));
    store.clearDeal(CardGameKind::freecell);
    EXPECT_EQ(prefs->data(key), QByteArray("not a deal"));

    prefs->remove(last);
    // Now clearing does both steps: the bytes go to the free side key, then the deal's own key is
    // removed.
    store.clearDeal(CardGameKind::freecell);
    EXPECT_EQ(prefs->data(last), QByteArray("not a deal"));
    EXPECT_FALSE(prefs->contains(key));
}

TEST_F(SolitaireFixture, RecordWinSetsTheBestsItBeats) {
    struct Case {
        const char* name;
        SolitaireRecordEntry before;
        std::int64_t seconds, moves, score;
        SolitaireRecordBreaks breaks;
        SolitaireRecordEntry after;
    };
    // The entries list wins, played, seconds, moves and score. Fewer seconds and moves are better,
    // a higher score is better, and a 0 in seconds or moves means no best yet. In the last row 59
    // beats 60, while 120 moves and 500 points do not beat 100 and 700, so {1, 3, 60, 100, 700}
    // becomes {2, 4, 59, 100, 700}.
    const Case cases[] = {
        {"first win", {}, 90, 120, 500, {true, true, true}, {1, 1, 90, 120, 500}},
        {"first win without a score", {}, 90, 120, 0, {true, true, false}, {1, 1, 90, 120, 0}},
        {"a win at 0 s stores 1 s", {}, 0, 10, 0, {true, true, false}, {1, 1, 1, 10, 0}},
        {"slower and longer", {1, 3, 60, 100, 700}, 90, 120, 500, {}, {2, 4, 60, 100, 700}},
        {"only faster", {1, 3, 60, 100, 700}, 59, 120, 500, {true, false, false}, {2, 4, 59, 100, 700}},
    };
    for (const Case& c : cases) {
        SolitaireRecordEntry entry = c.before;
        // The call changes the entry in place and returns the broken bests, so both results are
        // checked.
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
    // Stands for a value that is no known mode: it reads as random, just like a missing one.
    prefs->setString(QStringLiteral("zvc.solitaire.spider.mode"), QStringLiteral("weekly"));
    EXPECT_EQ(store.rememberedMode(CardGameKind::spider), SolitaireMode::random);
}

TEST_F(SolitaireFixture, AStoreWithoutPreferencesNeverResumes) {
    // This deal goes into the fixture's store, while the session below is given the other one. It
    // must not find its way there.
    store.saveDeal(CardGameKind::freecell, saved(nlohmann::json(FreeCell::deal(7, FreeCell::Variant::standard))));
    ASSERT_TRUE(store.savedDeal(CardGameKind::freecell));
    SolitaireStore none(nullptr);
    SolitaireServices s = services();
    s.store = &none;
    const auto session = SolitaireSession::launch(CardGameKind::freecell, s);
    ASSERT_TRUE(session);
    // A clock at 0 shows a new deal.
    EXPECT_EQ(session->elapsed(), 0);
    EXPECT_FALSE(none.savedDeal(CardGameKind::freecell));
}

TEST_F(SolitaireFixture, ChoosingADealRemembersVariantAndMode) {
    const auto session = deal(CardGameKind::solitaire);
    // The index is stored as the variant's key, so index 1 becomes "3".
    session->rememberChoice(1, QStringLiteral("random"));
    EXPECT_EQ(prefs->string(QStringLiteral("zvc.solitaire.solitaire.variant")), QStringLiteral("3"));
    EXPECT_EQ(prefs->string(QStringLiteral("zvc.solitaire.solitaire.mode")), QStringLiteral("random"));
    // An index of -1 picks no variant and stores the default key "1", replacing the "3" from
    // before.
    session->rememberChoice(-1, QStringLiteral("winnable"));
    EXPECT_EQ(prefs->string(QStringLiteral("zvc.solitaire.solitaire.variant")), QStringLiteral("1"));
    EXPECT_EQ(session->rememberedMode(), QStringLiteral("winnable"));
}

}  // namespace
