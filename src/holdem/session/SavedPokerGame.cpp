/*
 * Converts a poker table to and from JSON and keeps one such table in memory and in a file. The
 * store loads the file when it is made; after that save, clear and refuse change memory at once
 * and schedule the write, which flush brings forward. Decoding and save both apply isWellFormed,
 * so a table outside its ranges neither enters from the file nor from a caller. File contents that
 * could not be used are held aside before a write may replace them.
 */
#include "holdem/session/SavedPokerGame.h"

#include "platform/AppData.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "records/SavedCardGames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QThread>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv {

namespace {

bool isFiniteNumber(double value) noexcept { return std::isfinite(value); }

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// These words are stored in the file, so changing one makes existing saves with that role fail to
// decode.
std::string_view rawValue(SavedPokerSeat::Role role) noexcept {
    switch (role) {
        case SavedPokerSeat::Role::local: return "local";
        case SavedPokerSeat::Role::person: return "person";
        case SavedPokerSeat::Role::bot: return "bot";
    }
    // Reached only by a value outside the enum.
    return "bot";
}

// Searches through rawValue, so the spelling lives in one place. A new role must be added to this
// list too, or it could be written but not read back. The match is exact, including case.
std::optional<SavedPokerSeat::Role> savedPokerRoleFromRaw(std::string_view raw) noexcept {
    for (auto role : {SavedPokerSeat::Role::local, SavedPokerSeat::Role::person, SavedPokerSeat::Role::bot})
        if (rawValue(role) == raw) return role;
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// SavedPokerGame

std::map<int, std::string> SavedPokerGame::personSeats() const {
    // Keys are positions in the seat list, counted from 0: a table of local, person and bot gives
    // a single entry with key 1.
    std::map<int, std::string> out;
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (seats[i].role == Seat::Role::person) out[static_cast<int>(i)] = seats[i].name;
    return out;
}

// Goes by the stored peer alone, whatever the seat's role.
std::map<int, std::string> SavedPokerGame::seatPeers() const {
    std::map<int, std::string> out;
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (seats[i].peer) out[static_cast<int>(i)] = *seats[i].peer;
    return out;
}

// Checks the seat count first, because the ranges below are measured against it.
bool SavedPokerGame::isWellFormed() const noexcept {
    const auto count = static_cast<std::int64_t>(seats.size());
    if (count < kMinPlayers || count > kMaxPlayers) return false;
    for (const Seat& seat : seats) {
        if (seat.stack < 0) return false;
        // Places count from 1 while seats count from 0: at a table of 6, a place is 1 to 6 and the
        // button 0 to 5.
        if (seat.place && (*seat.place < 1 || *seat.place > count)) return false;
        // JSON has no form for infinity or NaN, so such a number could not be stored and read
        // back.
        if (!isFiniteNumber(seat.looseness) || !isFiniteNumber(seat.aggression) || !isFiniteNumber(seat.bluff)) return false;
    }
    if (button < 0 || button >= count) return false;
    if (placed < 0 || placed > count) return false;
    for (const auto& [seat, banks] : timeBanks)
        if (seat < 0 || seat >= count || banks < 0) return false;
    return std::isfinite(savedAt);
}

bool SavedPokerGame::sameTableAs(const SavedPokerGame& other) const {
    // The copy takes the other's time so that the comparison covers the rest of the record and
    // ignores only when it was saved.
    SavedPokerGame copy = *this;
    copy.savedAt = other.savedAt;
    return copy == other;
}

void to_json(nlohmann::json& out, const SavedPokerSeat& seat) {
    out = nlohmann::json{
        {"name", seat.name},
        {"role", rawValue(seat.role)},
        {"stack", seat.stack},
        {"looseness", seat.looseness},
        {"aggression", seat.aggression},
        {"bluff", seat.bluff},
    };
    // An absent value leaves its key out, which the reader takes as unset.
    if (seat.place) out["place"] = *seat.place;
    if (seat.peer) out["peer"] = *seat.peer;
}

void from_json(const nlohmann::json& in, SavedPokerSeat& seat) {
    json::asObject(in);
    // Fields are read into a local seat, so an exception partway leaves the caller's seat as it
    // was.
    SavedPokerSeat read;
    read.name = json::requireString(in, "name");
    const auto role = savedPokerRoleFromRaw(json::requireString(in, "role"));
    if (!role) throw json::DecodeError("Cannot initialize Role from invalid String value.");
    read.role = *role;
    read.stack = json::requireInt64(in, "stack");
    read.place = json::optionalInt64(in, "place");
    read.looseness = json::requireDouble(in, "looseness");
    read.aggression = json::requireDouble(in, "aggression");
    read.bluff = json::requireDouble(in, "bluff");
    read.peer = json::optionalString(in, "peer");
    seat = std::move(read);
}

void to_json(nlohmann::json& out, const SavedPokerGame& game) {
    // JSON object keys are text, so seat 2 with 3 time banks is stored as "2": 3.
    nlohmann::json banks = nlohmann::json::object();
    for (const auto& [seat, count] : game.timeBanks) banks[std::to_string(seat)] = count;
    out = nlohmann::json{
        {"mode", game.mode},
        {"hosted", game.hosted},
        {"tableName", game.tableName},
        {"hostName", game.hostName},
        {"seats", game.seats},
        {"button", game.button},
        {"handNumber", game.handNumber},
        {"placed", game.placed},
        {"timeBanks", std::move(banks)},
        {"summary", game.summary},
        {"savedAt", game.savedAt},
    };
    if (game.jackpot) {
        nlohmann::json jackpot;
        to_json(jackpot, *game.jackpot);
        out["jackpot"] = std::move(jackpot);
    }
}

void from_json(const nlohmann::json& in, SavedPokerGame& game) {
    json::asObject(in);
    SavedPokerGame read;
    from_json(json::requireKey(in, "mode"), read.mode);
    read.hosted = json::requireBool(in, "hosted");
    read.tableName = json::requireString(in, "tableName");
    read.hostName = json::requireString(in, "hostName");
    read.seats = json::requireList<SavedPokerSeat>(in, "seats", [](const nlohmann::json& v) {
        SavedPokerSeat seat;
        from_json(v, seat);
        return seat;
    });
    // The count is settled before the time banks are read, because their keys are checked against
    // it.
    if (read.seats.size() < static_cast<std::size_t>(kMinPlayers) ||
        read.seats.size() > static_cast<std::size_t>(kMaxPlayers))
        throw json::DecodeError("Unexpected number of seats.");
    read.button = json::requireInt64(in, "button");
    read.handNumber = json::requireInt64(in, "handNumber");
    read.placed = json::requireInt64(in, "placed");
    for (const auto& [key, value] : json::asObject(json::requireKey(in, "timeBanks")).items()) {
        const auto seat = seatFromKey(key, read.seats.size());
        if (!seat) throw json::DecodeError("Seat key \"" + key + "\" names no seat.");
        read.timeBanks[*seat] = json::asInt64(value);
    }
    if (const nlohmann::json* jackpot = json::findKey(in, "jackpot")) {
        JackpotInfo info;
        from_json(*jackpot, info);
        read.jackpot = info;
    }
    read.summary = json::requireString(in, "summary");
    read.savedAt = json::requireDouble(in, "savedAt");
    // The reads above settle types and keys; this settles ranges, such as a negative stack or a
    // button beyond the last seat.
    if (!read.isWellFormed()) throw json::DecodeError("Saved poker game is not well formed.");
    game = std::move(read);
}

std::optional<SavedPokerGame> decodeSavedPokerGame(const nlohmann::json& value) {
    // Both the decoder's own errors and those of the JSON library become an empty result; other
    // exceptions pass through.
    try {
        SavedPokerGame game;
        from_json(value, game);
        return game;
    } catch (const json::DecodeError&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
// Age text

std::string relativeTimeText(double date, double now) {
    // The age is in whole seconds, with the fraction cut off. A date in the future gives a
    // negative age and ends as "just now".
    const double difference = std::trunc(now - date);
    std::int64_t s = 0;
    if (!std::isfinite(difference)) {
        s = 0;  // no meaningful age: an absurd date in a damaged record
    } else if (difference >= 9223372036854775808.0) {
        // Converting a double outside the range of a 64-bit integer is undefined behaviour, so the
        // limits are tested first. The bound is 2 to the power 63, which a double holds exactly,
        // unlike the largest integer just below it.
        s = std::numeric_limits<std::int64_t>::max();
    } else if (difference < -9223372036854775808.0) {
        s = std::numeric_limits<std::int64_t>::min();
    } else {
        s = static_cast<std::int64_t>(difference);
    }
    if (s < 90) return tr("just now");
    // Division rounds down: 90 seconds is 1 minute, 3,599 is 59 minutes. Starting at 90 rather
    // than 60 means the count is never 0.
    if (s < 3600) return trPlural("%n minutes ago", "1 minute ago", s / 60);
    if (s < 86400) return trPlural("%n hours ago", "1 hour ago", s / 3600);
    if (s < 172800) return tr("yesterday");
    // The count goes in as %1: it can be larger than the tables' counts go,
    // and a count that large takes the same form as the largest they take.
    const std::int64_t days = s / 86400;
    // Only the choice of plural form uses the capped count; the number shown is the full one. From
    // 172,800 seconds on, days is at least 2.
    const std::int64_t formCount = std::min<std::int64_t>(days, std::numeric_limits<int>::max());
    return fillIn(trPlural("%1 days ago", "%1 day ago", formCount), {std::to_string(days)});
}

// ---------------------------------------------------------------------------
// SavedPokerStore

SavedPokerStore::SavedPokerStore(QString filePath, Scheduler& scheduler, QObject* parent)
    : QObject(parent), filePath_(std::move(filePath)), scheduler_(scheduler) {
    load();
    // Quitting within the write delay would lose the last change, and the shared store is never
    // destroyed, so its destructor cannot save it.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SavedPokerStore::flush);
}

SavedPokerStore::~SavedPokerStore() { flush(); }

SavedPokerStore& SavedPokerStore::shared() {
    static SavedPokerStore* store = [] {
        const QString folder = appdata::folder();
        // Without a data folder the path stays empty, and the store then works in memory only.
        if (!folder.isEmpty()) QDir().mkpath(folder);
        auto* made =
            new SavedPokerStore(folder.isEmpty() ? QString() : folder + QStringLiteral("/saved-poker.json"));
        // The first call may come from another thread; the store is moved so that its queued
        // signals and events are handled on the application's thread.
        if (auto* app = QCoreApplication::instance(); app && made->thread() != app->thread())
            made->moveToThread(app->thread());
        return made;
    }();
    return *store;
}

void SavedPokerStore::load() {
    if (filePath_.isEmpty()) return;
    const appdata::FileRead read = appdata::readFileLimited(filePath_, kMaxFileBytes);
    if (!read.isRead()) {
        unreadable_.hold(filePath_, read);  // moved aside when it is there but was not read
        return;
    }
    const QByteArray& bytes = read.bytes;
    const auto parsed = json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    auto decoded = parsed ? decodeSavedPokerGame(*parsed) : std::nullopt;
    if (!decoded) {
        // The raw bytes are held because a later save would otherwise replace a record that did
        // not decode.
        unreadable_.hold(filePath_, bytes);
        return;
    }
    game_ = std::move(decoded);
}

void SavedPokerStore::save(SavedPokerGame game) {
    if (!game.isWellFormed()) return;
    // An unchanged table is neither announced nor written, so the stored time stays that of the
    // last real change.
    if (game_ && game_->sameTableAs(game)) return;
    refused_.reset();
    game_ = std::move(game);
    emit changed();
    scheduleWrite();
}

void SavedPokerStore::clear() {
    if (!game_ && !refused_) return;
    // When only a refused table is left, refuse has already scheduled the file's removal, so
    // dropping it from memory is enough.
    const bool stored = game_.has_value();
    game_.reset();
    refused_.reset();
    emit changed();
    if (stored) scheduleWrite();
}

void SavedPokerStore::scheduleWrite() {
    if (filePath_.isEmpty()) return;
    // The guarded pointer turns null when the store is destroyed, so a late callback does nothing.
    QPointer<SavedPokerStore> self(this);
    pending_ = scheduler_.after(kWriteDelay, [self] {
        if (self) self->write();
    });
}

void SavedPokerStore::flush() {
    if (!pending_.isPending()) return;
    // Cancelled before writing, so the delayed callback does not write a second time.
    pending_.cancel();
    write();
}

void SavedPokerStore::refuse() {
    if (!game_) return;
    if (!filePath_.isEmpty()) {
        // The copy holds the table as the file has it.
        flush();
        // The file is read back after the flush and held before game_ is emptied, because the
        // write scheduled below removes the file.
        unreadable_.hold(filePath_, appdata::readFileLimited(filePath_, kMaxFileBytes));
    }
    refused_ = std::move(game_);
    // Moving from an optional leaves it engaged, so it must be reset for game_ to count as empty.
    game_.reset();
    emit changed();
    scheduleWrite();
}

void SavedPokerStore::write() {
    if (filePath_.isEmpty()) return;
    // The unreadable file stays until its bytes are safe beside it.
    if (!unreadable_.keptAside()) return;
    // The file mirrors game_: a table is written whole, and no table means no file. A refused
    // table is therefore not written here.
    if (game_) {
        const std::string bytes = json::dump(nlohmann::json(*game_));
        appdata::writeAtomically(filePath_, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    } else {
        QFile::remove(filePath_);
    }
}

QVariantMap SavedPokerStore::gameForViews() const {
    // The current table comes first and the refused one only in its absence; with neither, the map
    // is empty. The "refused" entry below follows the same choice.
    const SavedPokerGame* shown = game_ ? &*game_ : refused_ ? &*refused_ : nullptr;
    if (!shown) return {};
    QVariantMap persons;
    for (const auto& [seat, name] : shown->personSeats()) persons.insert(QString::number(seat), fromUtf8(name));
    return QVariantMap{
        {QStringLiteral("mode"), fromUtf8(shown->mode.identifier())},
        {QStringLiteral("modeTitle"), fromUtf8(shown->mode.title())},
        {QStringLiteral("hosted"), shown->hosted},
        {QStringLiteral("tableName"), fromUtf8(shown->tableName)},
        {QStringLiteral("hostName"), fromUtf8(shown->hostName)},
        {QStringLiteral("handNumber"), static_cast<qlonglong>(shown->handNumber)},
        {QStringLiteral("summary"), fromUtf8(shown->summary)},
        {QStringLiteral("savedAt"), shown->savedAt},
        {QStringLiteral("personSeats"), persons},
        {QStringLiteral("refused"), !game_},
    };
}

}  // namespace zv
