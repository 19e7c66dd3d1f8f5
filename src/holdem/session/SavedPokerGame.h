#pragma once
// The saved poker table: the one unfinished Hold'em table the player can
// resume, kept in "saved-poker.json" in the application's data folder; and
// relativeTimeText, the age of a saved table as a localised text.
//
// - The table session hands the store a fresh SavedPokerGame whenever it
//   autosaves; a record that differs from the stored one only in `savedAt`
//   changes nothing. The store publishes the table and writes it 0.6 s after
//   the last change; when the store is empty that write removes the file.
// - The file is one JSON object, read strictly: every key is required except
//   "jackpot" and each seat's "place" and "peer" (files written before seats
//   kept their peer still load). A file that does not decode, or whose
//   table does not fit its shape (2 to 9 seats, stacks not negative, the
//   button and the time-bank keys inside the seats), leaves the store empty
//   and is kept aside as "saved-poker.json.unreadable" before anything
//   overwrites or removes it; one larger than kMaxFileBytes, or that is there
//   but does not open, is moved there unread.
// - A write still waiting when the store goes away or the application quits
//   is done at once (flush).
// - A table that cannot be resumed is refused (refuse): its file is kept
//   aside as it is, the store empties (so its next write removes the file,
//   once the copy exists), and until a new table is saved or the store is
//   cleared the views see the refused table, marked "refused".

#include "holdem/GameMode.h"
#include "net/wire/TableState.h"
#include "platform/AppData.h"
#include "platform/Scheduler.h"

#include <nlohmann/json_fwd.hpp>

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct SavedPokerSeat {
    // Who held the seat. A computer player that keeps the seat of a person
    // who left a hosted table is stored as `person`, with its style.
    enum class Role { local, person, bot };

    std::string name;
    Role role = Role::bot;
    std::int64_t stack = 0;
    std::optional<std::int64_t> place;  // the finishing place, once out
    double looseness = 0;
    double aggression = 0.5;
    double bluff = 0.1;
    // A person's seat at a hosted table: the peer identifier of the person
    // who held it, when known, so that they alone can take it back.
    std::optional<std::string> peer;

    friend bool operator==(const SavedPokerSeat&, const SavedPokerSeat&) = default;
};

// "local", "person", "bot"; nothing for any other text.
std::string_view rawValue(SavedPokerSeat::Role role) noexcept;
std::optional<SavedPokerSeat::Role> savedPokerRoleFromRaw(std::string_view raw) noexcept;

// One resumable poker table.
struct SavedPokerGame {
    using Seat = SavedPokerSeat;

    GameMode mode = GameMode::sitAndGo(6);
    bool hosted = false;
    std::string tableName;
    std::string hostName;
    std::vector<Seat> seats;                    // in seat order
    std::int64_t button = 0;                    // the dealer button's seat
    std::int64_t handNumber = 0;                // the last finished hand
    std::int64_t placed = 0;                    // players already finished in a place
    std::map<int, std::int64_t> timeBanks;      // seat → time banks left
    std::optional<JackpotInfo> jackpot;
    std::string summary;
    double savedAt = 0;                         // seconds since 2001

    // Seat number → name of every seat whose role is `person`.
    std::map<int, std::string> personSeats() const;
    // Seat number → peer of every seat saved with a peer.
    std::map<int, std::string> seatPeers() const;

    // 2 to 9 seats; stacks, places, `placed` and time banks not negative and
    // in range; the button and every time-bank seat inside the seats; every
    // number finite.
    bool isWellFormed() const noexcept;

    // Equal in everything but `savedAt`.
    bool sameTableAs(const SavedPokerGame& other) const;

    friend bool operator==(const SavedPokerGame&, const SavedPokerGame&) = default;
};

// JSON: an object of the twelve fields; seats as objects with the role's raw
// text, and "place" and "peer" left out when absent; "timeBanks" keyed by seat numbers
// in decimal; "jackpot" left out when absent. Reading ignores other keys and
// throws json::DecodeError for a missing key, a wrong type, an unknown role
// or mode, or a table that is not well formed.
void to_json(nlohmann::json& out, const SavedPokerSeat& seat);
void from_json(const nlohmann::json& in, SavedPokerSeat& seat);
void to_json(nlohmann::json& out, const SavedPokerGame& game);
void from_json(const nlohmann::json& in, SavedPokerGame& game);

// The table in `value`, or nothing when it does not decode.
std::optional<SavedPokerGame> decodeSavedPokerGame(const nlohmann::json& value);

// The age of a date as the room screen shows it, localised: "just now" up to
// 89 s (and for dates in the future), "%n minutes ago" from 90 s, "1 hour ago"
// from 1 h, "%n hours ago" from 2 h, "yesterday" from 1 day, "%1 days ago" from
// 2 days; counts rounded down. Both dates are seconds since 2001. A difference
// that is not a finite number counts as 0 ("just now"); a finite one beyond
// the 64-bit range is clamped to it.
std::string relativeTimeText(double date, double now);

class SavedPokerStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasGame READ hasGame NOTIFY changed)
    // A refused table is waiting to be told about (see refuse).
    Q_PROPERTY(bool refused READ hasRefused NOTIFY changed)
    // For the views: {mode, modeTitle, hosted, tableName, hostName,
    // handNumber, summary, savedAt, personSeats, refused} of the saved table,
    // else of the refused one, else an empty map.
    Q_PROPERTY(QVariantMap game READ gameForViews NOTIFY changed)
public:
    static constexpr double kWriteDelay = 0.6;
    // The largest file that is read; a larger one is moved aside unread. One
    // table of nine seats takes about 5.5 KB even with every name and text
    // 160 bytes long.
    static constexpr qint64 kMaxFileBytes = 256 * 1024;

    // A store on the file at `filePath`, read now; an empty path keeps the
    // table in memory only. Writes are timed on `scheduler`.
    explicit SavedPokerStore(QString filePath, Scheduler& scheduler = Scheduler::shared(),
                             QObject* parent = nullptr);
    ~SavedPokerStore() override;

    // The store on "saved-poker.json" in the application's data folder, made
    // on first use and kept for the life of the process.
    static SavedPokerStore& shared();

    const QString& filePath() const { return filePath_; }
    const std::optional<SavedPokerGame>& game() const { return game_; }
    bool hasGame() const { return game_.has_value(); }
    const std::optional<SavedPokerGame>& refusedGame() const { return refused_; }
    bool hasRefused() const { return refused_.has_value(); }

    // Keeps `game` as the saved table and schedules a write, unless it differs
    // from the stored one only in `savedAt` (then nothing changes). A table
    // that is not well formed is refused: it would make the file unreadable.
    // A new table replaces a refused one.
    void save(SavedPokerGame game);
    // Forgets the saved (or refused) table and schedules a write (which
    // removes the file); nothing when no table is stored.
    Q_INVOKABLE void clear();

    // Performs a waiting write at once; nothing when none is waiting.
    Q_INVOKABLE void flush();
    // The stored table was read but cannot be resumed: its file is kept
    // beside it as it is, and the table moves from `game` to `refusedGame`.
    // While no copy can be made (every copy name taken, a full disk) nothing
    // is written over the file. Nothing when no table is stored.
    void refuse();

    QVariantMap gameForViews() const;

signals:
    void changed();

private:
    void load();
    void scheduleWrite();
    void write();

    QString filePath_;
    Scheduler& scheduler_;
    std::optional<SavedPokerGame> game_;
    std::optional<SavedPokerGame> refused_;
    Task pending_;
    appdata::UnreadableFile unreadable_;
};

}  // namespace zv
