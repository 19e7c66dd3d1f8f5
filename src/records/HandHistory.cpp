/*
 * Keeps the recorded hands in memory and mirrors them into one JSON file, written by a background
 * thread. The constructor loads the file before that thread starts; afterwards each change edits
 * the list, emits changed() and hands a full copy to the writer, so the thread never reads the
 * live list. The writer shares only a one-place queue and two flags with the callers, all under
 * one mutex. Decoding is strict for each record but forgiving for the file: a bad record throws,
 * and load() drops it and carries on. The last function turns a record into text to share.
 */
#include "records/HandHistory.h"

#include "platform/AppData.h"
#include "platform/Scheduler.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "platform/base/Uuid.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#if defined(__linux__)
#include <pthread.h>
#endif

namespace zv {

namespace {

using Json = nlohmann::json;

[[noreturn]] void failDecode(std::string message) { throw json::DecodeError(std::move(message)); }

// For amounts that cannot be below zero: an absent key gives 0, while -5 rejects the whole record.
std::int64_t readCount(const Json& object, std::string_view key) {
    const std::int64_t value = json::optionalInt64(object, key).value_or(0);
    if (value < 0) failDecode("A negative " + std::string(key) + ".");
    return value;
}

std::vector<Card> readHoleCards(const Json& value) {
    const Json& array = json::asArray(value);
    if (array.size() > kMaxRecordedHoleCards) failDecode("Too many hole cards.");
    std::vector<Card> cards = json::readList<Card>(array, [](const Json& element) { return element.get<Card>(); });
    // Two cards with the same id() are the same card, and insert reports the second one by
    // returning false.
    std::set<std::int64_t> seen;
    for (const Card& card : cards) {
        // Poker is played without jokers.
        if (!card.isPlayingCard() || card.rank > 14) failDecode("A hole card outside the deck.");
        if (!seen.insert(card.id()).second) failDecode("A hole card twice.");
    }
    return cards;
}

std::vector<ReplayFrame> readFrames(const Json& value) {
    const Json& array = json::asArray(value);
    // Checked before anything is decoded, so a huge list costs nothing.
    if (array.size() > kMaxReplayFrames) failDecode("Too many replay frames.");
    return json::readList<ReplayFrame>(array, [](const Json& element) { return element.get<ReplayFrame>(); });
}

// The first record with that id, or nullptr. Ids are kept in upper case; one
// given in lower case still finds its record.
template <class Records>
auto findById(Records& records, std::string_view id) -> decltype(records.data()) {
    // Text that is not a UUID is compared as it stands, which simply finds nothing among canonical
    // ids.
    const std::string wanted = canonicalUuidText(id).value_or(std::string(id));
    const auto it = std::find_if(records.begin(), records.end(), [&](const HandRecord& r) { return r.id == wanted; });
    // Points into the vector itself, const or not as the vector is, so it is valid only until the
    // list is next changed.
    return it == records.end() ? nullptr : &*it;
}

}  // namespace

// ---------------------------------------------------------------------------
// JSON

void to_json(nlohmann::json& out, const ReplayFrame& frame) {
    out = Json::object();
    out["state"] = frame.state;
    out["caption"] = frame.caption;
}

void from_json(const nlohmann::json& in, ReplayFrame& frame) {
    // Decoded into a local first: if a key is missing and the read throws, the caller's frame
    // stays untouched.
    ReplayFrame read;
    read.state = json::requireKey(in, "state").get<TableState>();
    read.caption = json::requireString(in, "caption");
    frame = std::move(read);
}

void to_json(nlohmann::json& out, const HandRecord& record) {
    out = Json::object();
    out["id"] = record.id;
    out["date"] = record.date;
    out["handNumber"] = record.handNumber;
    out["modeTitle"] = record.modeTitle;
    out["smallBlind"] = record.smallBlind;
    out["bigBlind"] = record.bigBlind;
    out["holeCards"] = record.holeCards;
    out["won"] = record.won;
    out["net"] = record.net;
    out["pot"] = record.pot;
    out["summary"] = record.summary;
    out["frames"] = record.frames;
    out["favorite"] = record.favorite;
    out["vpip"] = record.vpip;
    out["pfr"] = record.pfr;
    out["sawFlop"] = record.sawFlop;
    out["showdown"] = record.showdown;
    out["postflopRaises"] = record.postflopRaises;
    out["postflopCalls"] = record.postflopCalls;
}

void from_json(const nlohmann::json& in, HandRecord& record) {
    json::asObject(in);
    // Filled completely before it is moved out, so a throw halfway leaves the caller's record as
    // it was.
    HandRecord read;
    if (const auto id = json::optionalString(in, "id")) {
        // Stored in the canonical form because findById compares ids as plain text.
        auto canonical = canonicalUuidText(*id);
        if (!canonical) failDecode("An id that is not a UUID.");
        read.id = std::move(*canonical);
    } else {
        // Loading does not write the file, so a record without an id gets a different one at each
        // start until some change saves the list.
        read.id = newUuidText();
    }
    if (const auto date = json::optionalDouble(in, "date")) {
        if (!std::isfinite(*date)) failDecode("A date that is not finite.");
        read.date = *date;
    } else {
        read.date = Scheduler::shared().now();
    }
    read.handNumber = json::requireInt64(in, "handNumber");
    read.modeTitle = json::optionalString(in, "modeTitle").value_or(std::string());
    read.smallBlind = readCount(in, "smallBlind");
    read.bigBlind = readCount(in, "bigBlind");
    if (const Json* cards = json::findKey(in, "holeCards")) read.holeCards = readHoleCards(*cards);
    read.won = json::optionalBool(in, "won").value_or(false);
    // Not read with readCount, since a lost hand has a negative net.
    read.net = json::optionalInt64(in, "net").value_or(0);
    read.pot = readCount(in, "pot");
    read.summary = json::optionalString(in, "summary").value_or(std::string());
    if (const Json* frames = json::findKey(in, "frames")) read.frames = readFrames(*frames);
    read.favorite = json::optionalBool(in, "favorite").value_or(false);
    read.vpip = json::optionalBool(in, "vpip").value_or(false);
    read.pfr = json::optionalBool(in, "pfr").value_or(false);
    read.sawFlop = json::optionalBool(in, "sawFlop").value_or(false);
    read.showdown = json::optionalBool(in, "showdown").value_or(false);
    read.postflopRaises = readCount(in, "postflopRaises");
    read.postflopCalls = readCount(in, "postflopCalls");
    record = std::move(read);
}

// Walks from newest to oldest and counts each kind separately, so what falls beyond a limit is the
// oldest of its kind. With 50 unstarred records present, a new unstarred one makes 51, and the
// last of them is left out. The order of the kept records does not change.
std::vector<HandRecord> withAddedHand(std::vector<HandRecord> records, HandRecord record) {
    records.insert(records.begin(), std::move(record));
    std::vector<HandRecord> kept;
    kept.reserve(std::min(records.size(), kMaxStarredHands + kMaxUnstarredHands));
    std::size_t starred = 0;
    std::size_t unstarred = 0;
    for (HandRecord& each : records) {
        // The counter goes up before the comparison, so the 50th record of a kind still passes and
        // the 51st does not.
        const bool keep = each.favorite ? ++starred <= kMaxStarredHands : ++unstarred <= kMaxUnstarredHands;
        if (keep) kept.push_back(std::move(each));
    }
    return kept;
}

// ---------------------------------------------------------------------------
// The writer thread

// One thread that writes the file, one whole list at a time, in the order
// the lists were handed over. Only the newest list that has not started yet
// waits: a newer one replaces it, since it holds everything the older one
// would have written.
class HandHistoryStore::Writer {
public:
    // `unreadable`: the bytes of a file that could not be read, until they are
    // kept aside (the writer thread alone touches them from now on).
    Writer(QString path, appdata::UnreadableFile unreadable)
        : path_(std::move(path)), unreadable_(std::move(unreadable)), thread_([this] { run(); }) {}

    ~Writer() {
        {
            // The flag changes under the mutex, so the thread cannot miss it between testing its
            // condition and going to sleep.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();  // the loop finishes the pending write first
    }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void write(std::vector<HandRecord> records) {
        {
            std::lock_guard lock(mutex_);
            // Overwrites a list that is still waiting; one already being written has left pending_
            // and is not affected.
            pending_ = std::move(records);
        }
        wake_.notify_all();
    }

    void flush() {
        std::unique_lock lock(mutex_);
        // Both conditions are needed: pending_ is emptied as soon as a write starts, and busy_
        // covers the time until that write is over.
        idle_.wait(lock, [this] { return !pending_ && !busy_; });
    }

private:
    void run() {
#if defined(__linux__)
        pthread_setname_np(pthread_self(), "zvc.history");
#endif
        // The mutex is held throughout the loop, except while waiting and while the file is being
        // written.
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return pending_ || stopping_; });
            // Tested before stopping_ matters, so a list handed over just before shutdown is still
            // written.
            if (!pending_) return;  // stopping, nothing left to write
            std::vector<HandRecord> records = std::move(*pending_);
            // Moving from the value leaves the optional engaged; without the reset the loop would
            // go on to write an emptied list.
            pending_.reset();
            // Set under the same lock that emptied pending_, so flush() never sees a moment that
            // looks idle before the write.
            busy_ = true;
            // Released during the slow part, so write() on another thread does not wait for the
            // disk.
            lock.unlock();
            writeFile(records);
            // Destroys the records while the mutex is still free, as a long history takes time to
            // tear down.
            records.clear();
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    // A write that cannot be encoded or stored is dropped; the next one
    // brings the file up to date. An unreadable file stays until its bytes
    // are safe beside it.
    void writeFile(const std::vector<HandRecord>& records) {
        if (!unreadable_.keptAside()) return;
        QByteArray bytes;
        // An exception leaving the thread's function would end the program, so encoding errors
        // stop here.
        try {
            const Json array = records;
            bytes = QByteArray::fromStdString(json::dump(array));
        } catch (const std::exception&) {
            return;
        }
        appdata::writeAtomically(path_, bytes);
    }

    const QString path_;
    appdata::UnreadableFile unreadable_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // The one waiting list; like the two flags below, it is touched only under mutex_.
    std::optional<std::vector<HandRecord>> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

// ---------------------------------------------------------------------------
// The store

HandHistoryStore::HandHistoryStore(const QString& folder, QObject* parent) : QObject(parent) {
    // Without a folder writer_ stays null, which turns save() and flush() into no-ops.
    if (folder.isEmpty()) return;
    filePath_ = folder + QLatin1Char('/') + QLatin1String(kFileName);
    // load() runs to its end before the Writer exists, so reading and writing the file cannot
    // overlap. It relies on filePath_ being set already.
    writer_ = std::make_unique<Writer>(filePath_, load());
    // Quitting must not lose the last hands: finish queued writes first.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &HandHistoryStore::flush);
}

HandHistoryStore::~HandHistoryStore() {
    flush();
    writer_.reset();  // stops and joins the writer thread
}

// The store is a function-local static: the file is read at the first call, not at program start.
HandHistoryStore& HandHistoryStore::shared() {
    static HandHistoryStore store(defaultFilePath().isEmpty() ? QString() : appdata::folder());
    return store;
}

QString HandHistoryStore::defaultFilePath() {
    const QString folder = appdata::folder();
    if (folder.isEmpty()) return {};
    return folder + QLatin1Char('/') + QLatin1String(kFileName);
}

// Fills records_ and returns whatever must be kept aside; the constructor passes that to the
// writer, which settles it before its first write.
appdata::UnreadableFile HandHistoryStore::load() {
    appdata::UnreadableFile unreadable;
    const appdata::FileRead file = appdata::readFileLimited(filePath_, kMaxFileBytes);
    if (file.isDamaged()) {
        unreadable.holdFile(filePath_);  // moved aside unread
        return unreadable;
    }
    const QByteArray& bytes = file.bytes;
    if (bytes.isEmpty()) return unreadable;  // no file, or nothing in it to lose

    const std::optional<Json> parsed = json::parse(std::string_view(bytes.constData(), bytes.size()));
    if (!parsed || !parsed->is_array()) {
        unreadable.hold(filePath_, bytes);
        return unreadable;
    }
    std::vector<HandRecord> read;
    read.reserve(std::min(parsed->size(), kMaxStoredHandRecords));
    // Noted up front because the loop below stops at the limit without looking at the rest.
    bool dropped = parsed->size() > kMaxStoredHandRecords;
    for (const Json& element : *parsed) {
        // Counts the records accepted, not the elements visited: of 1005 elements with 5
        // unreadable, all 1000 good ones are kept.
        if (read.size() == kMaxStoredHandRecords) break;
        try {
            read.push_back(element.get<HandRecord>());
        } catch (const json::DecodeError&) {
            // Two kinds of failure reach this point: the checks in this code throw DecodeError,
            // and the JSON library throws its own exceptions.
            dropped = true;
        } catch (const nlohmann::json::exception&) {
            dropped = true;
        }
    }
    if (dropped) unreadable.hold(filePath_, bytes);
    // No changed() here: load() runs inside the constructor, before anyone can be connected.
    records_ = std::move(read);
    return unreadable;
}

HandRecord* HandHistoryStore::find(std::string_view id) { return findById(records_, id); }

const HandRecord* HandHistoryStore::record(std::string_view id) const { return findById(records_, id); }

std::size_t HandHistoryStore::unstarredCount() const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [](const HandRecord& r) { return !r.favorite; }));
}

void HandHistoryStore::add(HandRecord record) {
    // The list is moved through withAddedHand and back, so the existing records are not copied.
    records_ = withAddedHand(std::move(records_), std::move(record));
    emit changed();
    save();
}

void HandHistoryStore::toggleFavorite(std::string_view id) {
    HandRecord* found = find(id);
    if (!found) return;
    found->favorite = !found->favorite;
    // The pointer is not used after this: a slot may change the list and leave it dangling.
    emit changed();
    save();
}

// Takes the list as given, without trimming; limits are applied by the next add().
void HandHistoryStore::setRecords(std::vector<HandRecord> records) {
    records_ = std::move(records);
    emit changed();
}

void HandHistoryStore::save() {
    // Passes a copy, so the list here can go on changing while the thread writes.
    if (writer_) writer_->write(records_);
}

void HandHistoryStore::flush() {
    if (writer_) writer_->flush();
}

std::string shareText(const HandRecord& record) {
    const auto cards = [](const std::vector<Card>& list) {
        std::string out;
        for (const Card& card : list) {
            if (!out.empty()) out += ' ';
            out += card.label();
        }
        return out;
    };
    std::vector<std::string> lines;
    lines.push_back(fillIn(tr("Zanvik Cards · Hand %1 · %2 · blinds %3/%4"),
                           {std::to_string(record.handNumber), record.modeTitle,
                            std::to_string(record.smallBlind), std::to_string(record.bigBlind)}));
    if (!record.holeCards.empty()) lines.push_back(fillIn(tr("My cards: %1"), {cards(record.holeCards)}));
    // The last frame carries the board as it stood at the end of the hand.
    if (!record.frames.empty() && !record.frames.back().state.board.empty())
        lines.push_back(fillIn(tr("Board: %1"), {cards(record.frames.back().state.board)}));
    lines.emplace_back();
    for (const ReplayFrame& frame : record.frames) lines.push_back(frame.caption);
    lines.emplace_back();
    // The win is tested first, then a negative net; a hand that is neither reads as no change. For
    // a net of -5 the unsigned subtraction from 0 gives 5.
    if (record.won)
        lines.push_back(fillIn(tr("I won %1 (pot %2)"), {std::to_string(record.net), std::to_string(record.pot)}));
    else if (record.net < 0)
        // The magnitude, written from the unsigned value so the lowest net has one too.
        lines.push_back(fillIn(tr("I lost %1"), {std::to_string(0 - static_cast<std::uint64_t>(record.net))}));
    else
        lines.push_back(tr("No change"));
    std::string out;
    // The break goes before each line but the first, so the text does not end with one.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

}  // namespace zv
