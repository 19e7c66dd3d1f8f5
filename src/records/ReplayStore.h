#pragma once
// The replay logs of Big Two, Twenty-One, Dou Dizhu and Shengji games: one
// JSON file per log in the folder "Replays" of the application's data folder.
//
// - The sessions hand the store their whole log again each time it grows;
//   each save replaces that log's file atomically. Of all four games together
//   only the 20 most recently updated readable logs remain.
// - A save names its file by the game's prefix ("bigtwo-", "blackjack-",
//   "doudizhu-", "shengji-"), the log's id in upper-case UUID text, and
//   ".json". An id that is not UUID text never becomes a file name: saves of
//   such a log do nothing, and no path is ever built from an id.
// - The content of a log and its JSON coding belong to its game; the store
//   writes the JSON it is given compactly (keys sorted, slashes unescaped).
//   The game's coder writes its dates as ISO-8601 text in UTC to the second.
// - Reading takes every file of the folder whose name begins with a game's
//   prefix and ends in ".json", whatever stands between: a log copied or
//   renamed by hand is listed from the file it is in. A replay is known by
//   its log's id (as upper-case UUID text when it is one). A log found in
//   several files is listed once, from its newest file (on equal dates the
//   file its saves replace); loads return that one, and deletes and the prune
//   remove every file of that log.
// - Reading is tolerant: a file that cannot be read or decoded is skipped and
//   stays on disk (only deleteAll removes it). So is a file larger than
//   kReplayMaxFileBytes, which is not read at all; a log that would encode
//   larger is not written. A save whose file is taken by one that does not
//   read moves that one aside ("<name>.unreadable", see appdata::moveAside)
//   first, and writes nothing while it cannot.
// - Order: newest `updated` first; on equal dates the greater id first.
//
// Memory: lists hold every listed log; a load, `newest`, a delete and the
// prune read the files one at a time and keep no more than what they return.
//
// Thread safety: one non-recursive mutex guards the folder. Saves, deletes and
// deleteAll take it themselves; `all` and `list` do not, and callers outside
// the store hold `lock()` around them (or call allLocked, listLocked and
// loadLocked). Never call a save
// or a delete while holding the lock.

#include "core/CardGames.h"
#include "core/ReplayLogHeader.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// One stored replay of any of the four recorded card games. `id` and
// `updated` are the log's own (the header fields "id" and "updated");
// `updated` is in seconds since 2001.
struct StoredReplay {
    CardGameKind kind = CardGameKind::bigTwo;
    std::string id;
    double updated = 0;
    nlohmann::json log;

    friend bool operator==(const StoredReplay&, const StoredReplay&) = default;
};

// A listed replay together with the file it was read from.
struct ListedReplay {
    StoredReplay replay;
    QString path;
};

// The header of a log as the store needs it.
struct ReplayHeader {
    std::string id;
    double updated = 0;
};

// Reads the id and the `updated` date of a decoded log; nothing when the log
// is not readable as its game's log.
using ReplayHeaderReader = std::function<std::optional<ReplayHeader>(const nlohmann::json& log)>;

// The header shared by the four games' logs: an object whose "id" is a string
// and whose "updated" is whole-second ISO-8601 UTC text (a missing or null
// "updated" takes "started", and a missing or null "started" 1 January 1970).
// A log without an id would get a fresh one each time it is read, so it has
// no header here. Any other value of a wrong type gives nothing.
std::optional<ReplayHeader> readSharedReplayHeader(const nlohmann::json& log);

// The games that keep replays.
inline constexpr std::array<CardGameKind, 4> kReplayKinds{CardGameKind::shengji, CardGameKind::douDizhu,
                                                          CardGameKind::blackjack, CardGameKind::bigTwo};

// "bigtwo-", "blackjack-", "doudizhu-", "shengji-"; nothing for the games
// that keep no replays.
std::optional<std::string_view> replayFilePrefix(CardGameKind kind) noexcept;

// True when a comes before b in the store's order: later `updated` first,
// then the greater id.
bool replayComesBefore(const StoredReplay& a, const StoredReplay& b) noexcept;

class ReplayStore {
public:
    static constexpr std::size_t kLimit = 20;

    // A store on `folder` (created here when missing; an error is ignored).
    // An empty folder gives a store that touches no disk: lists are empty,
    // loads give nothing, saves and deletes do nothing.
    explicit ReplayStore(QString folder);

    ReplayStore(const ReplayStore&) = delete;
    ReplayStore& operator=(const ReplayStore&) = delete;

    // The store on "Replays" inside the application's data folder, decided
    // once on first use and kept for the life of the process.
    static ReplayStore& shared();

    const QString& folder() const { return folder_; }
    // The lock that guards the folder; hold it around `all` and `list`.
    std::mutex& lock() { return lock_; }

    // Replaces the header reader of one game (the games install their own
    // decoders; by default every game uses readSharedReplayHeader). Call it
    // before the store is used from other threads.
    void setHeaderReader(CardGameKind kind, ReplayHeaderReader reader);

    // Writes the log's file when `worthKeeping` (the game's keep test: some
    // round or deal holds a play), then prunes to the 20 newest (removing
    // every file of each replay past them). Does nothing
    // when the kind keeps no replays, the id is not UUID text, the log's own
    // header disagrees with `replay.id`, or the log cannot be encoded or
    // encodes larger than the store reads. A file of that name that does not
    // read is moved aside first, and while it cannot be, nothing is written.
    // A failed write is ignored and the prune still runs. Takes the lock.
    void save(const StoredReplay& replay, bool worthKeeping);

    // Every readable replay of the four games, newest first. Takes no lock.
    std::vector<StoredReplay> all() const;
    // The same while holding the lock.
    std::vector<StoredReplay> allLocked();
    // One game's readable replays, newest first. Takes no lock.
    std::vector<StoredReplay> list(CardGameKind kind) const;
    // As `all`, with the file each replay was read from.
    std::vector<ListedReplay> listedAll() const;

    // That game's replay with `id` as `list` gives it, or nothing. Takes no lock.
    std::optional<StoredReplay> load(CardGameKind kind, std::string_view id) const;
    // The first of that game's replays, in `list` order, whose log `accept`
    // takes (the first at all without `accept`), or nothing. Takes no lock.
    std::optional<StoredReplay> newest(CardGameKind kind,
                                       const std::function<bool(const nlohmann::json& log)>& accept = {}) const;
    // `list`, `load` and `newest` while holding the lock.
    std::vector<StoredReplay> listLocked(CardGameKind kind);
    std::optional<StoredReplay> loadLocked(CardGameKind kind, std::string_view id);
    std::optional<StoredReplay> newestLocked(CardGameKind kind,
                                             const std::function<bool(const nlohmann::json& log)>& accept = {});

    // Removes every file of that game that holds the replay with `id`. An id
    // that no readable replay of the game has does nothing. True when no file
    // that held it is still there afterwards (a file already gone counts as
    // removed); false when one could not be removed, so the replay is listed
    // again. Takes the lock.
    bool remove(CardGameKind kind, std::string_view id);

    // Removes every file in the folder whose name ends in ".json" (exact
    // case), readable or not, whatever its prefix. Takes the lock.
    void deleteAll();

private:
    // Which logs a scan keeps; the others are dropped as soon as their header
    // is read (the entry's `log` is then null, which no read log is), so a
    // scan looking for one replay holds at most two logs, however many files
    // there are.
    enum class Keep {
        every,
        none,
        ofKey,   // the files of one replay
        first,   // the file that comes first in the store's order
    };
    // Every readable file of one game, or of all four, in no order and with
    // every file of a log found twice.
    std::vector<ListedReplay> scan(CardGameKind kind, Keep keep, std::string_view key = {}) const;
    std::vector<ListedReplay> scanAll(Keep keep) const;
    // True when a's file comes before b's in the store's order.
    bool listedBefore(const ListedReplay& a, const ListedReplay& b) const;
    // The replay of a scanned entry: its log as kept, or read again from its
    // file; nothing when the file no longer holds that replay.
    std::optional<StoredReplay> replayOf(ListedReplay& entry) const;
    // The files in the store's order, each replay once.
    std::vector<ListedReplay> newestOfEach(std::vector<ListedReplay> entries) const;
    // The file a save of that log writes; empty when the id is not UUID text.
    QString ownPath(CardGameKind kind, std::string_view id) const;
    std::optional<StoredReplay> readFile(CardGameKind kind, const QString& path) const;
    std::optional<ReplayHeader> readHeader(CardGameKind kind, const nlohmann::json& log) const;
    void pruneToLimit();  // caller holds the lock

    QString folder_;
    std::mutex lock_;
    std::array<ReplayHeaderReader, 4> readers_;  // in the order of kReplayKinds
};

}  // namespace zv
