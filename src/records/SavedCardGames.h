#pragma once
// The saved card games: at most one unfinished Big Two, Dou Dizhu or Shengji
// table per game, kept in "saved-games.json" in the application's data folder
// so that the player can come back to it.
//
// - The sessions build a fresh SavedCardGame each time they autosave and hand
//   it to save(); the store keeps the newest record of each game in front,
//   publishes the list and writes the whole list 0.6 s after the last change
//   (a burst of changes gives one write).
// - The file is a JSON array, newest first. It is read strictly: every key is
//   required, and one record that does not decode or does not fit the shape
//   of a table leaves the list empty. Such a file is kept aside as
//   "saved-games.json.unreadable" before anything overwrites it; one larger
//   than kMaxFileBytes, or that is there but does not open, is moved there
//   unread. While no copy can be made, nothing is written.
// - A write still waiting when the store goes away or the application quits
//   is done at once (flush).
// - A record that its game's session refuses (refuse) is set aside: the file
//   as it is goes beside it as "saved-games.json.unreadable", the record
//   leaves the list (and the file at the next write, once the copy exists),
//   and until a new game of its kind is saved or it is removed the views see
//   it marked "refused", so the room can tell the player.

#include "core/CardGames.h"
#include "platform/AppData.h"
#include "platform/Scheduler.h"

#include <nlohmann/json_fwd.hpp>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// One resumable card table.
struct SavedCardGame {
    // The seats a saved card table can have (Dou Dizhu 3, Big Two and Shengji 4).
    static constexpr std::size_t kMinSeats = 3;
    static constexpr std::size_t kMaxSeats = 4;

    CardGameKind kind = CardGameKind::bigTwo;
    std::string goal;  // "quick", or "full" for a full Shengji match
    bool hosted = false;
    std::string tableName;  // empty when the session has none
    std::string hostName;   // empty when the session has none
    std::vector<std::string> seatNames;      // in seat order
    std::map<int, std::string> humanSeats;   // seats held by people on other devices → their names
    std::map<int, std::string> humanPeers;   // the same seats → the peer identity each person joined with
    std::string payload;                     // the session's own saved state (bytes)
    std::string summary;                     // one line for the room screen
    double savedAt = 0;                      // seconds since 2001

    // A record's identity: its kind's raw value.
    std::string id() const { return std::string(rawValue(kind)); }

    // 3 or 4 seat names, every human seat and peer inside them, a finite date.
    bool isWellFormed() const noexcept;

    friend bool operator==(const SavedCardGame&, const SavedCardGame&) = default;
};

// JSON: an object of the ten fields, and "humanPeers" when any seat has a
// peer (files from before seats kept their peer have none); "humanSeats" and
// "humanPeers" objects keyed by seat numbers in decimal, "payload" standard base64 with padding (reading refuses
// missing or misplaced padding, other characters and stray low bits),
// "savedAt" a number. Reading requires every key, ignores others, and throws
// json::DecodeError for a wrong type, an unknown kind, bad base64, a seat key
// that is not the decimal text of a seat, or a record that is not well formed.
void to_json(nlohmann::json& out, const SavedCardGame& game);
void from_json(const nlohmann::json& in, SavedCardGame& game);

// The whole file's list, or nothing when any record fails.
std::optional<std::vector<SavedCardGame>> decodeSavedCardGames(const nlohmann::json& value);

// A seat number written as a JSON object key: decimal digits without sign or
// leading zeros, below `seatCount`; nothing for any other text.
std::optional<int> seatFromKey(std::string_view key, std::size_t seatCount) noexcept;

class SavedGames : public QObject {
    Q_OBJECT
    // For the views: one map per record (kind, goal, hosted, tableName,
    // hostName, seatNames, humanSeats, summary, savedAt), newest first, then
    // the refused records, each with "refused": true.
    Q_PROPERTY(QVariantList games READ gamesForViews NOTIFY changed)
public:
    static constexpr double kWriteDelay = 0.6;
    // The largest file that is read; a larger one is moved aside unread. The
    // file holds one record per game; a record is its names and texts and a
    // payload of a few kilobytes (Big Two's at most about 2.7 KB and Dou
    // Dizhu's 3.3 KB over whole games), so even one record for each of the
    // nine games stays below 100 KB.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    // A store on the file at `filePath`, read now; an empty path keeps the
    // list in memory only. Writes are timed on `scheduler`.
    explicit SavedGames(QString filePath, Scheduler& scheduler = Scheduler::shared(), QObject* parent = nullptr);
    ~SavedGames() override;

    // The store on "saved-games.json" in the application's data folder,
    // made on first use and kept for the life of the process.
    static SavedGames& shared();

    const QString& filePath() const { return filePath_; }
    const std::vector<SavedCardGame>& games() const { return games_; }

    // Keeps `game` as the saved table of its kind, in front of the others,
    // and schedules a write (even when it equals the stored one). A record
    // that is not well formed is refused: it would make the file unreadable.
    void save(SavedCardGame game);
    // Forgets the saved (or refused) table of `kind` and schedules a write;
    // nothing when there is none.
    void remove(CardGameKind kind);
    // The first record of `kind` in the list, or nothing.
    std::optional<SavedCardGame> game(CardGameKind kind) const;

    // The session of its game cannot restore the saved table of `kind`: the
    // file is kept aside as it is (after a waiting write), and the record
    // moves from the list to the refused records, which are never written.
    // While no copy can be made, nothing is written over the file. Nothing
    // when no record of `kind` is saved.
    void refuse(CardGameKind kind);
    // The refused record of `kind`, until a game of that kind is saved again
    // or removed.
    std::optional<SavedCardGame> refusedGame(CardGameKind kind) const;

    // Performs a waiting write at once; nothing when none is waiting.
    Q_INVOKABLE void flush();

    QVariantList gamesForViews() const;
    Q_INVOKABLE void removeKind(const QString& raw);

signals:
    void changed();

private:
    void load();
    void scheduleWrite();
    void writeFile();
    static QVariantMap gameForViews(const SavedCardGame& game, bool refused);

    QString filePath_;
    Scheduler& scheduler_;
    std::vector<SavedCardGame> games_;
    std::vector<SavedCardGame> refused_;
    Task pending_;
    appdata::UnreadableFile unreadable_;
};

}  // namespace zv
