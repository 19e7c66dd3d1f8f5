#pragma once
// The hand history: the last Hold'em hands the player took part in, each a
// HandRecord with its steps as ReplayFrames, kept by the one process-wide
// HandHistoryStore and mirrored into "hands.json" in the application's folder.
//
// The store
// - holds the records newest first, in the order they were added (never
//   sorted), and announces every change with changed();
// - after every add keeps at most 50 starred and 50 unstarred records: a new
//   record pushes out the oldest records of its own kind beyond the 50th,
//   never one of the other kind. Starring does not trim, and neither does
//   reading the file;
// - reads the file once, when it is made, and rewrites it whole after every
//   change on its own writer thread, so writes reach the file in the order
//   they were asked for. A write that is overtaken by a newer one before it
//   starts is skipped (the newer one holds everything it would have
//   written). Writes still pending when the store goes away or the
//   application quits are finished first (flush).
//
// The file is a JSON array of record objects, newest first, one key per
// field of HandRecord (see to_json / from_json below).
//
// Reading the file. The file is outside data, so:
// - a file larger than kMaxFileBytes, or something there that does not open
//   as a file, is not read: it is moved aside as "hands.json.unreadable" and
//   the store starts empty;
// - text that is not a JSON array is unreadable: the store starts empty and
//   the file is kept aside as "hands.json.unreadable" before any write can
//   replace it. While that copy cannot be made (every copy name taken, a
//   full disk) nothing is written: each later write tries the copy again;
// - in an array, every record is read on its own; one that cannot be read
//   (a wrong JSON type, no handNumber, a frame without state or caption, or
//   a shape that fails the checks below) is dropped and the others are kept.
//   When anything was dropped the original file is kept aside as well;
// - at most kMaxStoredHandRecords records are read; any beyond are dropped
//   the same way.

#include "core/Card.h"
#include "net/wire/TableState.h"
#include "platform/AppData.h"

#include <nlohmann/json_fwd.hpp>

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// One step of a recorded hand: the table as the player saw it, and what
// happened, in words.
struct ReplayFrame {
    TableState state;
    std::string caption;

    friend bool operator==(const ReplayFrame&, const ReplayFrame&) = default;
};

// One recorded Hold'em hand.
struct HandRecord {
    std::string id;            // UUID text, upper case
    double date = 0;           // when the hand began, seconds since 1 January 2001 UTC
    std::int64_t handNumber = 0;
    std::string modeTitle;     // the table mode's title, in the language of that moment
    std::int64_t smallBlind = 0;
    std::int64_t bigBlind = 0;
    std::vector<Card> holeCards;  // the player's own cards; may be empty
    bool won = false;
    std::int64_t net = 0;      // the player's chip change; 0 when the table reported no result
    std::int64_t pot = 0;
    std::string summary;       // one-line outcome; empty until the hand ends
    std::vector<ReplayFrame> frames;  // deal first, end of the hand last
    bool favorite = false;     // starred; starred records have their own limit
    bool vpip = false;         // put chips in voluntarily before the flop
    bool pfr = false;          // raised before the flop
    bool sawFlop = false;
    bool showdown = false;
    std::int64_t postflopRaises = 0;
    std::int64_t postflopCalls = 0;

    friend bool operator==(const HandRecord&, const HandRecord&) = default;
};

// Limits of the stored history.
inline constexpr std::size_t kMaxStarredHands = 50;
inline constexpr std::size_t kMaxUnstarredHands = 50;
// Shapes accepted from the file. A Hold'em hand is a deal, one frame per
// action, one per street and one for the end: even a nine-seat hand with
// long raising wars stays far below 400 frames. Hole cards: Omaha deals four,
// the cap leaves room.
inline constexpr std::size_t kMaxReplayFrames = 400;
inline constexpr std::size_t kMaxRecordedHoleCards = 6;
// Far more than the store ever writes (at most 100 after any add).
inline constexpr std::size_t kMaxStoredHandRecords = 1000;

// JSON: {"state": <table state>, "caption": "…"}, both required.
void to_json(nlohmann::json& out, const ReplayFrame& frame);
void from_json(const nlohmann::json& in, ReplayFrame& frame);

// JSON: one key per field, under the field's name; the date as seconds since
// 2001 (a number), the id as UUID text, hole cards as card objects.
// Reading: only "handNumber" is required. A missing or null key takes its
// default: a new random id, the scheduler's "now" for the date, "", 0, false
// or an empty list. A key of the wrong JSON type, an id that is not a UUID, a
// date that is not finite, a negative blind, pot or count, hole cards that
// are not distinct ordinary cards or more than kMaxRecordedHoleCards of them,
// or more than kMaxReplayFrames frames throw json::DecodeError.
void to_json(nlohmann::json& out, const HandRecord& record);
void from_json(const nlohmann::json& in, HandRecord& record);

// The plain-text summary of a recorded hand that the replay offers to copy
// or save: a title line, the player's cards and the last board when there
// are any, an empty line, every step's caption, an empty line and the
// result. Lines end with "\n" except the last. Looked up in the current
// language; main thread.
std::string shareText(const HandRecord& record);

// `records` after putting `record` in front and trimming each kind to its limit.
std::vector<HandRecord> withAddedHand(std::vector<HandRecord> records, HandRecord record);

class HandHistoryStore : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kFileName = "hands.json";
    // The largest file that is read; a larger one is moved aside unread. The
    // store keeps at most 100 hands of at most kMaxReplayFrames frames, and a
    // frame of a nine-seat table with long names and every card shown takes
    // at most about 4.5 KB: never more than about 180 MB, and a usual history
    // (hands of 20 to 60 frames) stays below 30 MB.
    static constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;

    // A store whose file is "hands.json" in `folder`, read now; an empty
    // folder gives a store that works in memory only.
    explicit HandHistoryStore(const QString& folder, QObject* parent = nullptr);
    // Finishes pending writes, then stops the writer thread.
    ~HandHistoryStore() override;

    HandHistoryStore(const HandHistoryStore&) = delete;
    HandHistoryStore& operator=(const HandHistoryStore&) = delete;

    // The store in the application's folder, made on first use. Main thread only.
    static HandHistoryStore& shared();
    // "hands.json" in the application's folder, or empty when there is none.
    static QString defaultFilePath();

    // Empty for a store in memory only.
    const QString& filePath() const { return filePath_; }

    // The history, newest first.
    const std::vector<HandRecord>& records() const { return records_; }
    // The record with that id, or nullptr.
    const HandRecord* record(std::string_view id) const;
    // How many records are not starred.
    std::size_t unstarredCount() const;

    // A finished hand goes in front; each kind is trimmed to its limit; saved.
    void add(HandRecord record);
    // Flips the star of the record with that id and saves; an unknown id
    // changes and writes nothing.
    void toggleFavorite(std::string_view id);
    // Replaces the whole history and announces it; does not write (see save).
    // Deleting every recording is setRecords({}) followed by save().
    void setRecords(std::vector<HandRecord> records);
    // Writes the current history in the background.
    void save();
    // Blocks until every write asked for so far has reached the file (or failed).
    void flush();

signals:
    void changed();

private:
    class Writer;

    // Reads the file; the bytes of a file not read whole, to be kept aside.
    appdata::UnreadableFile load();
    HandRecord* find(std::string_view id);

    QString filePath_;
    std::vector<HandRecord> records_;
    std::unique_ptr<Writer> writer_;
};

}  // namespace zv
