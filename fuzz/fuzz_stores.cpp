// Feeds arbitrary bytes to the readers of what the player's stores keep in
// the preferences: the preferences file itself (its JSON format, and the
// typed readings of its values), the progress record and the card-game
// records. Nothing may crash, hang or leak, and what a reader accepts must be
// written and read back equal. A record that reads is also played on: its
// store loads it, takes the results of games, rounds, hands, tournaments and
// the daily bonus, saves it, and what it saved must read back as what it
// holds.

#include "FuzzChecks.h"

#include "core/Achievements.h"
#include "core/CardGames.h"
#include "core/Missions.h"
#include "holdem/GameMode.h"
#include "holdem/HandValue.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "platform/base/Json.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();

zv::ManualScheduler* gScheduler = nullptr;
zv::Preferences* gPreferences = nullptr;

QString progressKey() { return QString::fromLatin1(zv::kProgressKey.data(), static_cast<qsizetype>(zv::kProgressKey.size())); }

void readPreferencesFile(const QByteArray& bytes) {
    const std::optional<QVariantMap> values = zv::Preferences::readFileBytes(bytes);
    if (!values) return;
    zv::fuzz::expectRoundTrip(
        *values, [](const QVariantMap& v) { return std::optional<QByteArray>(zv::Preferences::fileBytes(v)); },
        [](const QByteArray& b) { return zv::Preferences::readFileBytes(b); }, "preferences changed through their file");
    for (auto it = values->begin(); it != values->end(); ++it) {
        zv::Preferences::integerValue(it.value());
        zv::Preferences::booleanValue(it.value());
        zv::Preferences::realValue(it.value());
        zv::Preferences::stringValue(it.value());
        zv::Preferences::holdsNumber(it.value());
    }
}

// The store on the record: everything that reports to it, then its saved
// bytes read back.
void playProgress(const QByteArray& bytes) {
    gPreferences->setData(progressKey(), bytes);
    zv::ProgressStore store(*gPreferences, *gScheduler, QTimeZone::utc());
    {
        zv::Preferences::Batch batch(*gPreferences);
        store.dataVariant();
        store.todaysMissions();
        store.level();
        store.canClaimDailyBonus();
        store.currentStreak();
        store.nextBonusXP();
        store.claimDailyBonus();
        store.recordHand(true, kMost, 10, true, zv::HandCategory::straightFlush, true);
        store.recordHand(false, 40, kLeast, false, std::nullopt, false);
        store.recordTournament(1, 2, zv::TournamentStructure::jackpot, 25);
        store.recordTournament(4, 9, zv::TournamentStructure::turbo, std::nullopt);
        store.recordTip();
        for (zv::MissionKind kind : zv::kAllMissionKinds) store.advanceMission(kind, kMost);
        store.addXP(kMost);
        store.dataVariant();
        store.toastsVariant();
        store.save();
    }
    const std::optional<QByteArray> saved = gPreferences->data(progressKey());
    const std::optional<zv::ProgressData> back =
        saved ? zv::decodeProgressData(std::string_view(saved->constData(), static_cast<std::size_t>(saved->size())))
              : std::nullopt;
    if (!back || !(*back == store.data())) zv::fuzz::fail("a progress record played on does not read back");
}

void readProgress(std::string_view bytes) {
    const std::optional<zv::ProgressData> data = zv::decodeProgressData(bytes);
    if (!data) return;
    zv::fuzz::expectRoundTrip(
        *data, [](const zv::ProgressData& d) { return std::optional<std::string>(zv::encodeProgressData(d)); },
        [](const std::string& text) { return zv::decodeProgressData(text); }, "a progress record changed through its JSON form");
    playProgress(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// As CardGameStore reads its key: JSON holding a map of records.
std::optional<zv::CardGameRecords> decodeRecords(std::string_view bytes) {
    const auto parsed = zv::json::parse(bytes);
    if (!parsed) return std::nullopt;
    try {
        return zv::decodeCardGameRecords(*parsed);
    } catch (const zv::json::DecodeError&) {
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

std::optional<std::string> encodeRecords(const zv::CardGameRecords& records) {
    try {
        return zv::encodeCardGameRecords(records).dump();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // a name that is not UTF-8: the store keeps such a map in memory only
    }
}

void playCardGames(const QByteArray& bytes) {
    gPreferences->setData(QString::fromLatin1(zv::CardGameStore::kKey), bytes);
    zv::CardGameStore store(*gPreferences);
    {
        zv::Preferences::Batch batch(*gPreferences);
        store.recordsForViews();
        for (zv::CardGameKind kind : zv::kAllCardGameKinds) {
            const QString raw = QString::fromLatin1(zv::rawValue(kind).data());
            store.recordFor(raw);
            store.recordGame(kind, true, kMost);
            store.recordGame(kind, false, kLeast);
        }
    }
    if (!encodeRecords(store.records())) return;
    const std::optional<QByteArray> saved = gPreferences->data(QString::fromLatin1(zv::CardGameStore::kKey));
    const auto back = saved ? decodeRecords(std::string_view(saved->constData(), static_cast<std::size_t>(saved->size())))
                            : std::nullopt;
    if (!back || !(*back == store.records())) zv::fuzz::fail("card-game records played on do not read back");
}

void readCardGames(std::string_view bytes) {
    const std::optional<zv::CardGameRecords> records = decodeRecords(bytes);
    if (!records) return;
    if (encodeRecords(*records)) {
        zv::fuzz::expectRoundTrip(*records, encodeRecords, [](const std::string& text) { return decodeRecords(text); },
                                  "card-game records changed through their JSON form");
    }
    for (const auto& [name, record] : *records) {
        record.adding(true, kMost);
        record.adding(false, kLeast);
    }
    playCardGames(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Time stands still on a fixed day; the preferences live in a file of their own.
    static zv::ManualScheduler scheduler;
    zv::Scheduler::setShared(&scheduler);
    gScheduler = &scheduler;
    // The file is written and flushed at every save: kept in memory (tmpfs)
    // where there is one, or the disk's flushes set the pace.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/zvc-fuzz-XXXXXX")
                                                                          : QDir::tempPath() + QStringLiteral("/zvc-fuzz-XXXXXX"));
    static zv::Preferences preferences(folder.filePath(QStringLiteral("preferences.json")));
    gPreferences = &preferences;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readPreferencesFile(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    readProgress(bytes);
    readCardGames(bytes);
    return 0;
}
