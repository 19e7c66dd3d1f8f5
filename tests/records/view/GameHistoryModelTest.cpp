/*
 * Checks a list of stored card game replays by saving real logs into a temporary store and reading
 * back what the model makes of them. The usual path is to save logs, hand the store to the model,
 * reload, and then compare rows through role names as QML would see them. Time is driven by hand
 * through a shared scheduler, so a notice that clears itself can be checked to the hundredth of a
 * second. A second fixture plugs another game in through its registration and follows its logs
 * from saving to opening. The tests at the end need no store: they check sample ids and how start
 * times read in several locales.
 */
#include "records/view/GameHistoryModel.h"

#include "../UnremovableFile.h"
#include "HistoryFixture.h"
#include "games/bigtwo/view/BigTwoReplayModel.h"
#include "platform/ManualScheduler.h"
#include "records/view/ReplayGames.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace zv::ui {
namespace {

using zv::testing::bigTwoLog;
using zv::testing::otherLog;
using zv::testing::TemporaryStore;
using zv::testing::uuid;

// Looks the role up by its name, the way a QML delegate does, so the tests do not depend on role
// numbers. The value goes through toString(), which is why boolean roles are compared with "true"
// and "false".
QString role(const GameHistoryModel& model, int row, const char* name) {
    const auto roles = model.roleNames();
    for (auto it = roles.begin(); it != roles.end(); ++it) {
        if (it.value() == name) return model.data(model.index(row), it.key()).toString();
    }
    // A misspelt role is recorded as a failure without ending the test; the empty string returned
    // next merely lets the caller go on.
    ADD_FAILURE() << "no role " << name;
    return {};
}

// The ids in row order, so one comparison checks which logs are listed, how many, and in what
// order.
QStringList ids(const GameHistoryModel& model) {
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) out << role(model, i, "replayId");
    return out;
}

QString qid(int n) { return QString::fromStdString(uuid(n)); }

// A reader for Twenty-One logs as a later game would install it: the names
// and a fixed result.
std::optional<history::HistoryRow> twentyOneRow(const nlohmann::json& log) {
    // The order of these checks matters: operator[] on a const json object must not be asked for a
    // missing key, so contains() comes first. A log without a string id gives no row.
    if (!log.is_object() || !log.contains("id") || !log["id"].is_string()) return std::nullopt;
    history::HistoryRow row;
    row.id = log["id"].get<std::string>();
    row.result = history::netResult(0, history::ResultTone::even);
    row.summary = history::roundsText(0);
    // A fixed text that no log supplies. The registration test reuses this reader and recognises
    // its rows by this value.
    row.players = "twenty-one";
    row.logText = "{}";
    return row;
}

// The order of the members matters. storeObject is built from the store inside temp, so temp has
// to come first; members are destroyed in reverse, so the model goes before the store and the
// scheduler it works with.
class GameHistoryModelTest : public ::testing::Test {
protected:
    void SetUp() override { Scheduler::setShared(&scheduler); }
    // The shared pointer refers to a member of this fixture, so it has to be cleared before the
    // fixture is destroyed or it would dangle into the next test.
    void TearDown() override { Scheduler::setShared(nullptr); }

    // Three Big Two logs and five Twenty-One logs. A higher number means a later start, so newest
    // first reads 14 down to 10, then 5, 3, 1. Log 3 is the unfinished one.
    void fill() {
        saveBigTwo(*temp.store, bigTwoLog(1));
        saveBigTwo(*temp.store, bigTwoLog(3, 1, 0));
        saveBigTwo(*temp.store, bigTwoLog(5));
        for (int n = 10; n < 15; ++n) temp.store->save(otherLog(CardGameKind::blackjack, n), true);
    }

    ManualScheduler scheduler;
    TemporaryStore temp;
    ReplayStoreObject storeObject{*temp.store};
    GameHistoryModel model;
};

TEST_F(GameHistoryModelTest, ListsTheChosenGamesNewestFirst) {
    fill();
    model.setStore(&storeObject);
    model.setRowReader(CardGameKind::blackjack, twentyOneRow, false);
    EXPECT_FALSE(model.sharedStore());

    // The Card Room's games: the three Big Two games, not the five Twenty-One ones.
    model.setKinds({QStringLiteral("shengji"), QStringLiteral("douDizhu"), QStringLiteral("bigTwo")});
    model.reload();
    EXPECT_EQ(ids(model), (QStringList{qid(5), qid(3), qid(1)}));
    EXPECT_EQ(model.count(), 3);

    // All four: the Twenty-One games are newer and come first.
    model.setKinds({});
    // An empty list of kinds means no filter, so all 3 + 5 = 8 logs are listed.
    model.reload();
    EXPECT_EQ(ids(model), (QStringList{qid(14), qid(13), qid(12), qid(11), qid(10), qid(5), qid(3), qid(1)}));

    // A kind with no logs and a name that is no kind at all add nothing and do not spoil the
    // filter: the five Twenty-One logs remain.
    model.setKinds({QStringLiteral("blackjack"), QStringLiteral("spider"), QStringLiteral("nonsense")});
    model.reload();
    EXPECT_EQ(model.count(), 5);
    EXPECT_EQ(role(model, 0, "kind"), QStringLiteral("blackjack"));
    EXPECT_EQ(role(model, 0, "canWatch"), QStringLiteral("false"));
}

// A new model can already describe Big Two but not Twenty-One, so five of the eight saved logs
// stay out of the list. Setting an empty reader takes a game away again, and the count falls from
// 3 to 0.
TEST_F(GameHistoryModelTest, AGameWithoutAReaderHasNoRows) {
    fill();
    model.setStore(&storeObject);
    model.reload();
    EXPECT_EQ(ids(model), (QStringList{qid(5), qid(3), qid(1)}));
    model.setRowReader(CardGameKind::bigTwo, {}, false);
    model.reload();
    EXPECT_EQ(model.count(), 0);
}

TEST_F(GameHistoryModelTest, RowsSayWhatTheLogHolds) {
    model.setStore(&storeObject);
    saveBigTwo(*temp.store, bigTwoLog(3, 1, 0));
    model.reload();
    ASSERT_EQ(model.count(), 1);
    EXPECT_EQ(role(model, 0, "kind"), QStringLiteral("bigTwo"));
    EXPECT_EQ(role(model, 0, "result"), QStringLiteral("Unfinished"));
    EXPECT_EQ(role(model, 0, "resultTone"), QStringLiteral("unfinished"));
    EXPECT_EQ(role(model, 0, "summary"), QStringLiteral("0 rounds"));
    EXPECT_EQ(role(model, 0, "players"), QString::fromStdString(history::joinedNames(bigTwoLog(3).names)));
    EXPECT_EQ(role(model, 0, "chineseTitle"), QStringLiteral("大老二"));
    EXPECT_EQ(role(model, 0, "gameTitle"), QStringLiteral("Big Two"));
    EXPECT_EQ(role(model, 0, "canWatch"), QStringLiteral("true"));
    EXPECT_EQ(role(model, 0, "shareSubject"), QStringLiteral("Big Two log"));
    EXPECT_EQ(role(model, 0, "fileName"), QStringLiteral("Big Two log ") + qid(3) + QStringLiteral(".json"));
    // Compares the parsed replays and not the text, so the log's layout may change without
    // breaking this.
    EXPECT_EQ(bigtwo::Replay::fromText(role(model, 0, "logText").toStdString()), bigTwoLog(3, 1, 0));
    // Checked just for being there; the exact wording is tested further down with a fixed locale
    // and time zone.
    EXPECT_FALSE(role(model, 0, "started").isEmpty());
}

TEST_F(GameHistoryModelTest, DeleteRemovesTheFileAndTheRowAtOnce) {
    fill();
    model.setStore(&storeObject);
    model.reload();
    // Attached after the reload, so the signals counted come from the deletes alone.
    QSignalSpy counts(&model, &GameHistoryModel::countChanged);
    // A replay stored after the list was read stays out of it until a reload.
    saveBigTwo(*temp.store, bigTwoLog(7));

    EXPECT_TRUE(model.remove(qid(3)));
    // Log 7 is in the store by now but missing here, which shows that remove() takes out the one
    // row and does not read the store again.
    EXPECT_EQ(ids(model), (QStringList{qid(5), qid(1)}));
    EXPECT_FALSE(QFile::exists(temp.fileFor("bigtwo-", uuid(3))));
    EXPECT_TRUE(QFile::exists(temp.fileFor("bigtwo-", uuid(5))));
    EXPECT_EQ(counts.count(), 1);

    // An id that is not listed does nothing, not even to the store.
    EXPECT_FALSE(model.remove(qid(7)));
    EXPECT_TRUE(QFile::exists(temp.fileFor("bigtwo-", uuid(7))));
    EXPECT_EQ(model.count(), 2);

    // A file already gone: the row goes all the same.
    QFile::remove(temp.fileFor("bigtwo-", uuid(5)));
    EXPECT_TRUE(model.remove(qid(5)));
    EXPECT_EQ(ids(model), QStringList{qid(1)});
    // Neither successful delete leaves a notice; the failing one in the next test does.
    EXPECT_EQ(model.copied(), QString());
}

TEST_F(GameHistoryModelTest, ADeleteThatLeavesTheFileKeepsTheRowAndSaysSo) {
    fill();
    model.setStore(&storeObject);
    model.reload();
    const QStringList before = ids(model);
    const QString file = temp.fileFor("bigtwo-", uuid(3));
    // Made after the logs are saved and the list is read, since its folder may become read-only.
    // As a local it is destroyed before the fixture's members, so the file is removable again by
    // the time the temporary store goes, even if an assertion ends the test early.
    zv::testing::UnremovableFile stuck(file);
    if (!stuck.held()) GTEST_SKIP() << "no way here to keep a file from being removed";
    QSignalSpy counts(&model, &GameHistoryModel::countChanged);

    EXPECT_FALSE(model.remove(qid(3)));
    // The row has to stay with its file. Dropping it would hide a replay that comes back at the
    // next reload.
    EXPECT_EQ(ids(model), before);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(counts.count(), 0);
    EXPECT_EQ(model.copied(), QStringLiteral("The replay could not be deleted."));
    // It flashes as "Log copied" does: gone 1.6 seconds later.
    scheduler.advance(1.59);
    // The two steps straddle the limit: at 1.59 seconds the notice still stands, at 1.59 + 0.02 =
    // 1.61 it is gone.
    EXPECT_FALSE(model.copied().isEmpty());
    scheduler.advance(0.02);
    EXPECT_EQ(model.copied(), QString());

    // Once the file can go, the same row deletes.
    stuck.release();
    EXPECT_TRUE(model.remove(qid(3)));
    EXPECT_FALSE(ids(model).contains(qid(3)));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(model.copied(), QString());
}

// The file is named for id 8 but holds log 2. The row takes its id from the log, so opening and
// deleting by id 2 must still find the file under its other name.
TEST_F(GameHistoryModelTest, ALogInAFileOfAnotherNameIsListedOpenedAndDeleted) {
    saveBigTwo(*temp.store, bigTwoLog(2, 2, 2));
    const QString renamed = temp.fileFor("bigtwo-", uuid(8));
    ASSERT_TRUE(QFile::rename(temp.fileFor("bigtwo-", uuid(2)), renamed));
    model.setStore(&storeObject);
    model.reload();
    EXPECT_EQ(ids(model), QStringList{qid(2)});

    // The replay model wants somewhere to send its sound cues; the empty lambda drops them.
    BigTwoReplayModel replay(scheduler, [](SoundCue) {});
    EXPECT_TRUE(model.openReplay(&replay, qid(2)));
    ASSERT_TRUE(replay.loaded());
    EXPECT_EQ(replay.player()->replay(), bigTwoLog(2, 2, 2));

    model.remove(qid(2));
    EXPECT_EQ(model.count(), 0);
    EXPECT_FALSE(QFile::exists(renamed));
}

// A store with no folder is a valid, empty one: the reload gives no rows, and the cap still reads
// 20.
TEST_F(GameHistoryModelTest, AStoreWithoutAFolderListsNothing) {
    ReplayStore nowhere{QString()};
    ReplayStoreObject object{nowhere};
    model.setStore(&object);
    model.reload();
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.cap(), 20);
}

TEST_F(GameHistoryModelTest, CopyPutsTheLogOnTheClipboardAndFlashesTheNotice) {
    model.copyLog(QStringLiteral("{\n  \"id\": 1\n}"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("{\n  \"id\": 1\n}"));
    EXPECT_EQ(model.copied(), QStringLiteral("Log copied"));

    // A second copy a second later does not put off the first one's clear.
    scheduler.advance(1.0);
    model.copyLog(QStringLiteral("second"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("second"));
    // The first copy set its clear for 1.6 seconds. The second came at 1.0, so the notice still
    // stands at 1.59 and goes by 1.61, a mere 0.61 seconds after the second copy.
    scheduler.advance(0.59);
    EXPECT_EQ(model.copied(), QStringLiteral("Log copied"));
    scheduler.advance(0.02);
    EXPECT_EQ(model.copied(), QString());
}

TEST_F(GameHistoryModelTest, TheClearAfterACopyOutlivesNoModel) {
    // Held by pointer so that it can be destroyed while its clear is still waiting in the
    // scheduler. Advancing past 1.6 seconds then runs that clear; if it touched the dead model,
    // the test would show it by crashing, not by a failed expectation.
    auto doomed = std::make_unique<GameHistoryModel>();
    doomed->copyLog(QStringLiteral("x"));
    doomed.reset();
    scheduler.advance(2.0);  // the pending clear finds its model gone
    SUCCEED();
}

TEST_F(GameHistoryModelTest, SaveWritesTheLogToTheChosenFile) {
    QTemporaryDir out;
    const QString path = out.path() + QStringLiteral("/Big Two log.json");
    // The name outside ASCII makes sure that the text is written as UTF-8.
    EXPECT_TRUE(model.saveLog(QUrl::fromLocalFile(path), QStringLiteral("{\"names\": [\"Mei 美\"]}")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("{\"names\": [\"Mei 美\"]}"));
    // Saving reports false for an address that is no local file, and below for a folder that does
    // not exist, which it does not create.
    EXPECT_FALSE(model.saveLog(QUrl(QStringLiteral("https://example.invalid/log.json")), QStringLiteral("{}")));
    EXPECT_FALSE(model.saveLog(QUrl::fromLocalFile(out.path() + QStringLiteral("/missing/dir/log.json")),
                               QStringLiteral("{}")));
    EXPECT_TRUE(model.suggestedFile(QStringLiteral("Big Two log.json")).isLocalFile());
}

TEST_F(GameHistoryModelTest, OpensAListedBigTwoLogInAReplayModel) {
    saveBigTwo(*temp.store, bigTwoLog(2, 2, 2));
    model.setStore(&storeObject);
    BigTwoReplayModel replay(scheduler, [](SoundCue) {});
    // There is no reload() between setStore() and this call: a log can be opened by id straight
    // after the store is set.
    EXPECT_TRUE(model.openReplay(&replay, qid(2)));
    ASSERT_TRUE(replay.loaded());
    EXPECT_EQ(replay.player()->replay(), bigTwoLog(2, 2, 2));
    EXPECT_FALSE(model.openReplay(&replay, qid(9)));
    // A target of the wrong type, here the history model itself, is turned down with false.
    EXPECT_FALSE(model.openReplay(&model, qid(2)));
}

TEST_F(GameHistoryModelTest, AFileTooLargeOrALogWithTooManyEventsIsLeftOutLikeAnUnreadableOne) {
    saveBigTwo(*temp.store, bigTwoLog(1));
    const QString tooLarge = temp.fileFor("bigtwo-", uuid(2));
    const QString tooLong = temp.fileFor("bigtwo-", uuid(3));
    const QByteArray tooLargeBytes = zv::testing::oversizedBigTwoFile(2);
    const QByteArray tooLongBytes = zv::testing::overlongBigTwoFile(3);
    // The bytes are written straight into the store's folder, not through save(). Each QFile
    // closes at the end of its turn, so the contents are on disk before the reload.
    for (const auto& [path, bytes] : {std::pair{tooLarge, tooLargeBytes}, std::pair{tooLong, tooLongBytes}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    model.setStore(&storeObject);
    model.reload();
    EXPECT_EQ(ids(model), QStringList{qid(1)});
    BigTwoReplayModel replay(scheduler, [](SoundCue) {});
    for (int n : {2, 3}) {
        // Leaving a log out of the list is not enough: asking for it by id must fail too, and
        // leave the replay model unloaded.
        EXPECT_FALSE(model.openReplay(&replay, qid(n))) << n;
        EXPECT_FALSE(replay.loaded()) << n;
    }
    // The files stay as they are.
    EXPECT_EQ(QFileInfo(tooLarge).size(), tooLargeBytes.size());
    EXPECT_EQ(QFileInfo(tooLong).size(), tooLongBytes.size());
}

// A game plugged in through its registration alone, beside Big Two. Its
// registration is undone afterwards: a registration with nothing set is none.
class RegisteredGameTest : public GameHistoryModelTest {
protected:
    // Registrations outlive a single test, and this one's open callback holds the fixture's
    // address, so it has to be replaced before the fixture goes. The base class then clears the
    // shared scheduler.
    void TearDown() override {
        ReplayGame none;
        none.kind = CardGameKind::douDizhu;
        registerReplayGame(none);
        GameHistoryModelTest::TearDown();
    }

    // Dou Dizhu logs in this test carry their landlord's seat; the game's
    // header reader refuses any log without one.
    static StoredReplay douDizhuLog(int n) {
        StoredReplay replay = otherLog(CardGameKind::douDizhu, n);
        replay.log["landlord"] = 1;
        return replay;
    }

    // Stands in for the game's replay model. The open callback compares addresses, so any plain
    // object will do.
    QObject douDizhuModel;
    // The ids the open callback accepted, in order; a refused target adds nothing.
    std::vector<std::string> opened;

    void registerDouDizhu() {
        ReplayGame game;
        game.kind = CardGameKind::douDizhu;
        game.readHeader = [](const nlohmann::json& log) -> std::optional<ReplayHeader> {
            if (!log.is_object() || !log.contains("landlord")) return std::nullopt;
            return readSharedReplayHeader(log);
        };
        // Borrowed from Twenty-One on purpose: a row whose players read "twenty-one" must have
        // come through this registration.
        game.describeRow = twentyOneRow;
        game.screen = QStringLiteral("qrc:/DouDizhu/DouDizhuReplayScreen.qml");
        game.open = [this](QObject* model, const nlohmann::json& log) {
            if (model != &douDizhuModel) return false;
            opened.push_back(log.at("id").get<std::string>());
            return true;
        };
        // Numbers from 100 up keep the samples apart from one another: index 0 gives log 100,
        // index 1 gives log 101.
        game.sample = [](int index, double) -> std::optional<StoredReplay> { return douDizhuLog(100 + index); };
        registerReplayGame(std::move(game));
    }
};

TEST_F(RegisteredGameTest, ItsLogsAreReadListedAndOpenedThroughIt) {
    registerDouDizhu();
    // Belongs between the registration and the saves: the store was made with the fixture, before
    // the game was registered, and needs the game's header reader to refuse log 6 below.
    installReplayHeaderReaders(*temp.store);
    saveBigTwo(*temp.store, bigTwoLog(1));
    temp.store->save(douDizhuLog(4), true);
    temp.store->save(otherLog(CardGameKind::douDizhu, 6), true);  // no landlord: refused by its reader
    EXPECT_FALSE(QFile::exists(temp.fileFor("doudizhu-", uuid(6))));

    // A model made after the registration lists the game with a Watch button.
    GameHistoryModel later;
    later.setStore(&storeObject);
    later.reload();
    EXPECT_EQ(ids(later), (QStringList{qid(4), qid(1)}));
    EXPECT_EQ(role(later, 0, "kind"), QStringLiteral("douDizhu"));
    EXPECT_EQ(role(later, 0, "players"), QStringLiteral("twenty-one"));
    EXPECT_EQ(role(later, 0, "canWatch"), QStringLiteral("true"));
    EXPECT_EQ(later.replayScreen(QStringLiteral("douDizhu")), QStringLiteral("qrc:/DouDizhu/DouDizhuReplayScreen.qml"));
    EXPECT_FALSE(later.replayScreen(QStringLiteral("bigTwo")).isEmpty());
    EXPECT_TRUE(later.replayScreen(QStringLiteral("blackjack")).isEmpty());
    EXPECT_TRUE(later.replayScreen(QStringLiteral("nonsense")).isEmpty());

    // Each log opens through its own game only.
    EXPECT_TRUE(later.openReplay(&douDizhuModel, qid(4)));
    EXPECT_EQ(opened, std::vector<std::string>{uuid(4)});
    EXPECT_FALSE(later.openReplay(&douDizhuModel, qid(1)));
    BigTwoReplayModel replay(scheduler, [](SoundCue) {});
    EXPECT_FALSE(later.openReplay(&replay, qid(4)));
    EXPECT_TRUE(later.openReplay(&replay, qid(1)));
    // Still the one log from before: neither the refused attempts nor the Big Two replay reached
    // the end of this game's callback.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(RegisteredGameTest, SamplesComeFromEveryGameWithSamplesInTurn) {
    registerDouDizhu();
    TemporaryReplayStore samples;
    // Two games offer samples here, Big Two and the registered one, so four samples taken in turn
    // make two of each.
    samples.setSamples(4);
    std::vector<CardGameKind> kinds;
    for (const StoredReplay& replay : samples.store().allLocked()) kinds.push_back(replay.kind);
    std::sort(kinds.begin(), kinds.end());
    std::vector<CardGameKind> expected{CardGameKind::douDizhu, CardGameKind::douDizhu, CardGameKind::bigTwo,
                                       CardGameKind::bigTwo};
    // Both lists are sorted, so neither the store's order nor the order of the enum values
    // matters.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kinds, expected);
}

TEST(SampleLogs, IdsAreTheGamesPrefixAndTheIndexPlusOneInTwelveHexDigits) {
    struct Case {
        int index;
        const char* id;
    };
    // Index 41 gives 42, which is 2A in hex. The last two cases fit an index cut to its low 16
    // bits before one is added: 0x1FFFF and -1 both become FFFF, and so both end in 10000. A
    // negative or huge index therefore still gives a well-formed id.
    for (const Case& c : {Case{0, "2B7C4D1E-8F3A-4C5B-9D6E-000000000001"},
                          Case{41, "2B7C4D1E-8F3A-4C5B-9D6E-00000000002A"},
                          Case{0x1FFFF, "2B7C4D1E-8F3A-4C5B-9D6E-000000010000"},
                          Case{-1, "2B7C4D1E-8F3A-4C5B-9D6E-000000010000"}})
        EXPECT_EQ(zv::ui::sampleLogId("2B7C4D1E-8F3A-4C5B-9D6E-", c.index), c.id) << c.index;
}

// Taiwan's short time carries a day period, which must read as a word and not
// as the pattern letter.
TEST(GameHistoryDates, DayPeriodReadsAsMorningOrAfternoon) {
    const QLocale taiwan(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    EXPECT_EQ(shortTimeText(QTime(9, 5), taiwan), QStringLiteral("上午9:05"));
    EXPECT_EQ(shortTimeText(QTime(21, 35), taiwan), QStringLiteral("下午9:35"));
    // German uses the 24-hour clock and has no day period, so the hour stays 21 where Taiwan's
    // reads 9.
    EXPECT_EQ(shortTimeText(QTime(21, 35), QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("21:35"));
    const QString started = GameHistoryModel::startedText(zv::testing::kDay0 + 9 * 3600.0, taiwan, QTimeZone::utc());
    // B is the pattern letter for the day period; finding it in the text would mean the pattern
    // had leaked through unreplaced.
    EXPECT_FALSE(started.contains(u'B')) << started.toStdString();
}

TEST(GameHistoryDates, StartDatesReadInTheLocale) {
    const QTimeZone utc = QTimeZone::utc();
    // kDay0 is midnight UTC on 1 January 2026, so 14 days on is the 15th, and 9 hours and 5
    // minutes more make 09:05.
    const double when = zv::testing::kDay0 + 14 * 86400.0 + 9 * 3600.0 + 5 * 60.0;  // 2026-01-15 09:05
    const QString english = GameHistoryModel::startedText(when, QLocale(QStringLiteral("en_US")), utc);
    // The start and the end are checked apart because the space before AM differs between versions
    // of the locale data and may be a no-break one.
    EXPECT_TRUE(english.startsWith(QStringLiteral("Jan 15, 2026, 9:05"))) << english.toStdString();
    EXPECT_TRUE(english.endsWith(QStringLiteral("AM"))) << english.toStdString();
    const QString german = GameHistoryModel::startedText(when, QLocale(QStringLiteral("de_DE")), utc);
    EXPECT_EQ(german, QStringLiteral("15. Jan. 2026, 09:05")) << german.toStdString();
    const QString japanese = GameHistoryModel::startedText(when, QLocale(QStringLiteral("ja_JP")), utc);
    EXPECT_TRUE(japanese.startsWith(QStringLiteral("2026年1月15日 "))) << japanese.toStdString();
    // These locales must join date and time without the comma that the English and German forms
    // have.
    for (const char* name : {"ja_JP", "ko_KR", "zh_CN", "zh_TW"}) {
        const QString cjk = GameHistoryModel::startedText(when, QLocale(QString::fromLatin1(name)), utc);
        EXPECT_FALSE(cjk.contains(QLatin1Char(','))) << name << ": " << cjk.toStdString();
    }
}

}  // namespace
}  // namespace zv::ui
