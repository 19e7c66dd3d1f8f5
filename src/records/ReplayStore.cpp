/*
 * Keeps replays as JSON files and treats the folder as the only record of them: no index is held
 * in memory, so queries read the files again. A query runs scan, which passes matching files
 * through readFile and the game's header reader, then newestOfEach, which orders the entries and
 * drops repeats. A save checks the log, then writes it and prunes under one hold of the mutex. The
 * plain query methods take no lock and the Locked ones wrap them, because locking a std::mutex
 * twice on one thread is undefined behaviour.
 */
#include "records/ReplayStore.h"

#include "platform/AppData.h"
#include "platform/base/Dates.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>

namespace zv {

namespace {

constexpr std::string_view kExtension = ".json";

// The index found here also picks the entry of readers_, so the order of kReplayKinds ties a game
// to its reader.
std::optional<std::size_t> replayKindIndex(CardGameKind kind) noexcept {
    for (std::size_t i = 0; i < kReplayKinds.size(); ++i)
        if (kReplayKinds[i] == kind) return i;
    return std::nullopt;
}

// What tells one replay from another: its id as upper-case UUID text, or the
// id as it is when it is no UUID.
std::string replayKey(std::string_view id) { return canonicalUuidText(id).value_or(std::string(id)); }

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A date field of the shared header: nothing when missing or null, the date
// when it is ISO-8601 text; anything else makes the log unreadable.
std::optional<double> headerDate(const nlohmann::json& log, std::string_view key) {
    const nlohmann::json* value = json::findKey(log, key);
    if (!value) return std::nullopt;
    const auto date = parseIso8601(json::asString(*value));
    // Throws instead of returning nothing, since nothing means an absent date and would make the
    // caller fall back to "started" or 1970. The exception ends the whole header read.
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
        // With both dates absent the value is 1 January 1970 in seconds since 2001, -978307200,
        // which puts the log behind those with later dates.
        return ReplayHeader{*id, updated.value_or(started.value_or(referenceSecondsFromUnix(0)))};
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

// No prefix is the beginning of another, so a file name matches one game at most. A game must also
// stand in kReplayKinds, which scanAll and the readers go by.
std::optional<std::string_view> replayFilePrefix(CardGameKind kind) noexcept {
    switch (kind) {
        case CardGameKind::shengji: return "shengji-";
        case CardGameKind::douDizhu: return "doudizhu-";
        case CardGameKind::blackjack: return "blackjack-";
        case CardGameKind::bigTwo: return "bigtwo-";
        default: return std::nullopt;
    }
}

// Two entries with the same date and the same id compare false both ways, which listedBefore
// relies on to reach its tie-breaks.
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
    // An empty function puts the shared reader back, so readers_ has a callable entry for each
    // game at all times.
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

// The log is tested and encoded before the lock is taken, so other threads wait only for the file
// work.
void ReplayStore::save(const StoredReplay& replay, bool worthKeeping) {
    if (folder_.isEmpty()) return;
    const auto prefix = replayFilePrefix(replay.kind);
    const auto id = canonicalUuidText(replay.id);
    if (!prefix || !id) return;
    if (!worthKeeping) return;
    // A log whose own id differs from the one it is saved under would leave
    // a file that no later save of that log replaces. Refuse it instead.
    const auto header = readHeader(replay.kind, replay.log);
    // Both sides are optionals: a header id that is no UUID gives an empty one, which differs from
    // `id` and is refused too. Letter case does not matter, since both are canonical.
    if (!header || canonicalUuidText(header->id) != id) return;
    const std::string bytes = json::dump(replay.log);
    // A file the store could not read back would never be listed or pruned.
    if (bytes.empty() || static_cast<std::int64_t>(bytes.size()) > kReplayMaxFileBytes) return;

    const QString target = ownPath(replay.kind, *id);
    // One hold covers the check, the move, the write and the prune, so no other save or delete
    // comes in between.
    std::lock_guard guard(lock_);
    // A file in the way that does not read (damaged, or grown past the limit)
    // is moved aside first; while that fails, nothing is written over it.
    const bool inTheWay = QFileInfo(target).isFile() && !readFile(replay.kind, target);
    // An empty result from moveAside means the old file is still in place, so the write is
    // skipped.
    if (!inTheWay || !appdata::moveAside(target).isEmpty())
        appdata::writeAtomically(target, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    pruneToLimit();
}

// Id and date come from the content, not from the file name. A missing, damaged or oversized file
// gives the same empty result.
std::optional<StoredReplay> ReplayStore::readFile(CardGameKind kind, const QString& path) const {
    // A file larger than any log a table writes is not read at all.
    const appdata::FileRead read = appdata::readFileLimited(path, kReplayMaxFileBytes);
    if (!read.isRead()) return std::nullopt;
    const QByteArray& bytes = read.bytes;
    auto log = json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!log) return std::nullopt;
    const auto header = readHeader(kind, *log);
    if (!header) return std::nullopt;
    return StoredReplay{kind, header->id, header->updated, std::move(*log)};
}

std::vector<ListedReplay> ReplayStore::scan(CardGameKind kind, Keep keep, std::string_view key) const {
    std::vector<ListedReplay> out;
    // An index, not a pointer, because push_back may move the elements.
    std::optional<std::size_t> first;  // the entry that comes first so far, for Keep::first
    const auto prefix = replayFilePrefix(kind);
    if (folder_.isEmpty() || !prefix) return out;
    const QString qPrefix = fromUtf8(*prefix);
    const QString qExtension = fromUtf8(kExtension);
    const QFileInfoList entries = QDir(folder_).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!name.startsWith(qPrefix, Qt::CaseSensitive) || !name.endsWith(qExtension, Qt::CaseSensitive)) continue;
        auto replay = readFile(kind, entry.filePath());
        if (!replay) continue;
        out.push_back(ListedReplay{std::move(*replay), entry.filePath()});
        ListedReplay& added = out.back();
        switch (keep) {
            case Keep::every: break;
            // Null marks a log as dropped, and replayOf takes it as the sign to read the file
            // again.
            case Keep::none: added.replay.log = nullptr; break;
            case Keep::ofKey:
                if (replayKey(added.replay.id) != key) added.replay.log = nullptr;
                break;
            case Keep::first:
                // With files dated 5, 9 and 7 in that order, 5 is kept, 9 takes over and clears 5,
                // and 7 is cleared on arrival, so one log is left at the end.
                if (!first || listedBefore(added, out[*first])) {
                    if (first) out[*first].replay.log = nullptr;
                    first = out.size() - 1;
                } else {
                    added.replay.log = nullptr;
                }
                break;
        }
    }
    return out;
}

std::vector<ListedReplay> ReplayStore::scanAll(Keep keep) const {
    std::vector<ListedReplay> out;
    for (CardGameKind kind : kReplayKinds) {
        auto one = scan(kind, keep);
        out.insert(out.end(), std::make_move_iterator(one.begin()), std::make_move_iterator(one.end()));
    }
    return out;
}

std::optional<StoredReplay> ReplayStore::replayOf(ListedReplay& entry) const {
    // Moves the log out, so an entry can be asked for its replay only once.
    if (!entry.replay.log.is_null()) return std::move(entry.replay);
    auto replay = readFile(entry.replay.kind, entry.path);
    // Only the id is compared, not the date: a later version of the same replay, written since the
    // scan, is returned as it now stands.
    if (!replay || replayKey(replay->id) != replayKey(entry.replay.id)) return std::nullopt;
    return replay;
}

QString ReplayStore::ownPath(CardGameKind kind, std::string_view id) const {
    const auto prefix = replayFilePrefix(kind);
    const auto canonical = canonicalUuidText(id);
    if (folder_.isEmpty() || !prefix || !canonical) return {};
    return folder_ + QLatin1Char('/') + fromUtf8(*prefix) + fromUtf8(*canonical) + fromUtf8(kExtension);
}

bool ReplayStore::listedBefore(const ListedReplay& a, const ListedReplay& b) const {
    // Newest first; of two files holding the same log at the same date the
    // one saves replace comes first, then the lesser path.
    if (replayComesBefore(a.replay, b.replay)) return true;
    if (replayComesBefore(b.replay, a.replay)) return false;
    const bool aOwn = a.path == ownPath(a.replay.kind, a.replay.id);
    const bool bOwn = b.path == ownPath(b.replay.kind, b.replay.id);
    if (aOwn != bOwn) return aOwn;
    // Paths in one folder differ, so two files never tie and the result does not depend on the
    // order in which the directory gave them.
    return a.path < b.path;
}

// Sorting first makes the first entry met for an id the one to keep: X at 30, Y at 20 and X at 10
// give X at 30, then Y.
std::vector<ListedReplay> ReplayStore::newestOfEach(std::vector<ListedReplay> entries) const {
    std::sort(entries.begin(), entries.end(),
              [this](const ListedReplay& a, const ListedReplay& b) { return listedBefore(a, b); });
    std::set<std::string> seen;
    std::vector<ListedReplay> out;
    out.reserve(entries.size());
    for (ListedReplay& entry : entries)
        if (seen.insert(replayKey(entry.replay.id)).second) out.push_back(std::move(entry));
    return out;
}

std::vector<ListedReplay> ReplayStore::listedAll() const { return newestOfEach(scanAll(Keep::every)); }

std::vector<StoredReplay> ReplayStore::all() const {
    std::vector<StoredReplay> out;
    for (ListedReplay& entry : listedAll()) out.push_back(std::move(entry.replay));
    return out;
}

std::vector<StoredReplay> ReplayStore::allLocked() {
    std::lock_guard guard(lock_);
    return all();
}

std::vector<StoredReplay> ReplayStore::listLocked(CardGameKind kind) {
    std::lock_guard guard(lock_);
    return list(kind);
}

std::optional<StoredReplay> ReplayStore::loadLocked(CardGameKind kind, std::string_view id) {
    std::lock_guard guard(lock_);
    return load(kind, id);
}

// `accept` runs while the mutex is held, so it must not call a method of this store that locks.
std::optional<StoredReplay> ReplayStore::newestLocked(CardGameKind kind,
                                                      const std::function<bool(const nlohmann::json& log)>& accept) {
    std::lock_guard guard(lock_);
    return newest(kind, accept);
}

std::vector<StoredReplay> ReplayStore::list(CardGameKind kind) const {
    std::vector<StoredReplay> out;
    for (ListedReplay& entry : newestOfEach(scan(kind, Keep::every))) out.push_back(std::move(entry.replay));
    return out;
}

std::optional<StoredReplay> ReplayStore::load(CardGameKind kind, std::string_view id) const {
    const std::string key = replayKey(id);
    for (ListedReplay& entry : newestOfEach(scan(kind, Keep::ofKey, key)))
        if (replayKey(entry.replay.id) == key) return replayOf(entry);
    return std::nullopt;
}

std::optional<StoredReplay> ReplayStore::newest(CardGameKind kind,
                                                const std::function<bool(const nlohmann::json& log)>& accept) const {
    // The newest file's log is kept from the scan; the next ones are read
    // again only when it is not taken.
    for (ListedReplay& entry : newestOfEach(scan(kind, Keep::first))) {
        auto replay = replayOf(entry);
        if (replay && (!accept || accept(replay->log))) return replay;
    }
    return std::nullopt;
}

// Files are found by the id inside them, not by ownPath, so copies under other names go too.
bool ReplayStore::remove(CardGameKind kind, std::string_view id) {
    if (folder_.isEmpty() || !replayFilePrefix(kind)) return true;
    const std::string key = replayKey(id);
    std::lock_guard guard(lock_);
    bool removed = true;
    for (const ListedReplay& entry : scan(kind, Keep::none)) {
        if (replayKey(entry.replay.id) != key) continue;
        // A file that went away by other means meanwhile is removed all the same.
        if (!QFile::remove(entry.path) && QFileInfo::exists(entry.path)) removed = false;
    }
    return removed;
}

void ReplayStore::pruneToLimit() {
    std::vector<ListedReplay> files = scanAll(Keep::none);
    // Passes a copy, because the last loop needs `files` with its repeats.
    const std::vector<ListedReplay> listed = newestOfEach(files);
    if (listed.size() <= kLimit) return;
    std::set<std::string> gone;
    // The limit counts replays, not files: with 22 of them, positions 20 and 21 are marked and
    // every file holding either id goes.
    for (std::size_t i = kLimit; i < listed.size(); ++i) gone.insert(replayKey(listed[i].replay.id));
    for (const ListedReplay& file : files)
        if (gone.contains(replayKey(file.replay.id))) QFile::remove(file.path);
}

void ReplayStore::deleteAll() {
    std::lock_guard guard(lock_);
    // Without this test an empty folder would mean the working directory to QDir, and the ".json"
    // files there would be deleted.
    if (folder_.isEmpty()) return;
    const QString qExtension = fromUtf8(kExtension);
    const QFileInfoList entries = QDir(folder_).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    // Files set aside as ".unreadable" do not end in ".json" and so stay.
    for (const QFileInfo& entry : entries)
        if (entry.fileName().endsWith(qExtension, Qt::CaseSensitive)) QFile::remove(entry.filePath());
}

}  // namespace zv
