#include "records/ReplayStore.h"

#include "platform/AppData.h"
#include "platform/base/Dates.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace zv {

namespace {

constexpr std::string_view kExtension = ".json";

std::optional<std::size_t> replayKindIndex(CardGameKind kind) noexcept {
    for (std::size_t i = 0; i < kReplayKinds.size(); ++i)
        if (kReplayKinds[i] == kind) return i;
    return std::nullopt;
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A date field of the shared header: nothing when missing or null, the date
// when it is ISO-8601 text; anything else makes the log unreadable.
std::optional<double> headerDate(const nlohmann::json& log, std::string_view key) {
    const nlohmann::json* value = json::findKey(log, key);
    if (!value) return std::nullopt;
    const auto date = parseIso8601(json::asString(*value));
    if (!date) throw json::DecodeError("Expected date string to be ISO8601-formatted.");
    return date;
}

}  // namespace

std::optional<ReplayHeader> readSharedReplayHeader(const nlohmann::json& log) {
    if (!log.is_object()) return std::nullopt;
    try {
        const auto id = json::optionalString(log, "id");
        if (!id) return std::nullopt;
        const auto started = headerDate(log, "started");
        const auto updated = headerDate(log, "updated");
        return ReplayHeader{*id, updated.value_or(started.value_or(referenceSecondsFromUnix(0)))};
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

std::optional<std::string_view> replayFilePrefix(CardGameKind kind) noexcept {
    switch (kind) {
        case CardGameKind::shengji: return "shengji-";
        case CardGameKind::douDizhu: return "doudizhu-";
        case CardGameKind::blackjack: return "blackjack-";
        case CardGameKind::bigTwo: return "bigtwo-";
        default: return std::nullopt;
    }
}

bool replayComesBefore(const StoredReplay& a, const StoredReplay& b) noexcept {
    if (a.updated != b.updated) return a.updated > b.updated;
    return a.id > b.id;
}

ReplayStore::ReplayStore(QString folder) : folder_(std::move(folder)) {
    readers_.fill(readSharedReplayHeader);
    if (!folder_.isEmpty()) QDir().mkpath(folder_);
}

ReplayStore& ReplayStore::shared() {
    static ReplayStore* store = [] {
        const QString base = appdata::folder();
        return new ReplayStore(base.isEmpty() ? QString() : base + QStringLiteral("/Replays"));
    }();
    return *store;
}

void ReplayStore::setHeaderReader(CardGameKind kind, ReplayHeaderReader reader) {
    const auto index = replayKindIndex(kind);
    if (!index) return;
    readers_[*index] = reader ? std::move(reader) : ReplayHeaderReader(readSharedReplayHeader);
}

std::optional<ReplayHeader> ReplayStore::readHeader(CardGameKind kind, const nlohmann::json& log) const {
    const auto index = replayKindIndex(kind);
    if (!index) return std::nullopt;
    try {
        return readers_[*index](log);
    } catch (const std::exception&) {
        return std::nullopt;  // a game's reader that throws reads nothing
    }
}

void ReplayStore::save(const StoredReplay& replay, bool worthKeeping) {
    if (folder_.isEmpty()) return;
    const auto prefix = replayFilePrefix(replay.kind);
    const auto id = canonicalUuidText(replay.id);
    if (!prefix || !id) return;
    if (!worthKeeping) return;
    // A log whose own id differs from the file's would be skipped by every
    // later listing: never pruned, never counted. Refuse it instead.
    const auto header = readHeader(replay.kind, replay.log);
    if (!header || canonicalUuidText(header->id) != id) return;
    const std::string bytes = json::dump(replay.log);
    if (bytes.empty()) return;

    const QString target = folder_ + QLatin1Char('/') + fromUtf8(*prefix) + fromUtf8(*id) + fromUtf8(kExtension);
    std::lock_guard guard(lock_);
    appdata::writeAtomically(target, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    pruneToLimit();
}

std::optional<StoredReplay> ReplayStore::readFile(CardGameKind kind, const QString& path,
                                                  std::string_view fileId) const {
    const auto bytes = appdata::readFile(path);
    if (!bytes) return std::nullopt;
    auto log = json::parse(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (!log) return std::nullopt;
    const auto header = readHeader(kind, *log);
    if (!header) return std::nullopt;
    const auto id = canonicalUuidText(header->id);
    if (!id || *id != fileId) return std::nullopt;
    return StoredReplay{kind, header->id, header->updated, std::move(*log)};
}

std::vector<ListedReplay> ReplayStore::listed(CardGameKind kind) const {
    std::vector<ListedReplay> out;
    const auto prefix = replayFilePrefix(kind);
    if (folder_.isEmpty() || !prefix) return out;
    const QString qPrefix = fromUtf8(*prefix);
    const QString qExtension = fromUtf8(kExtension);
    const QFileInfoList entries = QDir(folder_).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!name.startsWith(qPrefix, Qt::CaseSensitive) || !name.endsWith(qExtension, Qt::CaseSensitive)) continue;
        if (name.size() < qPrefix.size() + qExtension.size()) continue;
        const std::string fileId =
            name.mid(qPrefix.size(), name.size() - qPrefix.size() - qExtension.size()).toStdString();
        // Only names the store itself writes: the prefix, an upper-case UUID, ".json".
        if (canonicalUuidText(fileId) != fileId) continue;
        if (auto replay = readFile(kind, entry.filePath(), fileId))
            out.push_back(ListedReplay{std::move(*replay), entry.filePath()});
    }
    return out;
}

std::vector<ListedReplay> ReplayStore::listedAll() const {
    std::vector<ListedReplay> out;
    for (CardGameKind kind : kReplayKinds) {
        auto one = listed(kind);
        out.insert(out.end(), std::make_move_iterator(one.begin()), std::make_move_iterator(one.end()));
    }
    std::stable_sort(out.begin(), out.end(), [](const ListedReplay& a, const ListedReplay& b) {
        return replayComesBefore(a.replay, b.replay);
    });
    return out;
}

std::vector<StoredReplay> ReplayStore::all() const {
    std::vector<StoredReplay> out;
    for (ListedReplay& entry : listedAll()) out.push_back(std::move(entry.replay));
    return out;
}

std::vector<StoredReplay> ReplayStore::allLocked() {
    std::lock_guard guard(lock_);
    return all();
}

std::vector<StoredReplay> ReplayStore::list(CardGameKind kind) const {
    auto entries = listed(kind);
    std::stable_sort(entries.begin(), entries.end(), [](const ListedReplay& a, const ListedReplay& b) {
        return replayComesBefore(a.replay, b.replay);
    });
    std::vector<StoredReplay> out;
    out.reserve(entries.size());
    for (ListedReplay& entry : entries) out.push_back(std::move(entry.replay));
    return out;
}

std::optional<StoredReplay> ReplayStore::load(CardGameKind kind, std::string_view id) const {
    if (folder_.isEmpty()) return std::nullopt;
    const auto prefix = replayFilePrefix(kind);
    const auto canonical = canonicalUuidText(id);
    if (!prefix || !canonical) return std::nullopt;
    const QString path = folder_ + QLatin1Char('/') + fromUtf8(*prefix) + fromUtf8(*canonical) + fromUtf8(kExtension);
    return readFile(kind, path, *canonical);
}

void ReplayStore::remove(CardGameKind kind, std::string_view id) {
    if (folder_.isEmpty()) return;
    const auto canonical = canonicalUuidText(id);
    if (!canonical || !replayFilePrefix(kind)) return;
    std::lock_guard guard(lock_);
    for (const ListedReplay& entry : listed(kind))
        if (canonicalUuidText(entry.replay.id) == canonical) QFile::remove(entry.path);
}

void ReplayStore::pruneToLimit() {
    const auto entries = listedAll();
    for (std::size_t i = kLimit; i < entries.size(); ++i) QFile::remove(entries[i].path);
}

void ReplayStore::deleteAll() {
    std::lock_guard guard(lock_);
    if (folder_.isEmpty()) return;
    const QString qExtension = fromUtf8(kExtension);
    const QFileInfoList entries = QDir(folder_).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries)
        if (entry.fileName().endsWith(qExtension, Qt::CaseSensitive)) QFile::remove(entry.filePath());
}

}  // namespace zv
