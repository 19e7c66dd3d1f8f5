/*
 * Keeps saved card games in memory and mirrors them to one JSON file. The constructor loads the
 * file; save, remove and refuse change the lists, announce it with changed() and schedule a
 * delayed writeFile, which flush brings forward at quit or destruction. Records pass through
 * to_json and from_json, with the payload as base64 text. A file that cannot be read or decoded is
 * handed to unreadable_, and writeFile replaces nothing until that has been kept aside. Refused
 * games stay in memory for the views but are left out of the file.
 */
#include "records/SavedCardGames.h"

#include "platform/AppData.h"
#include "platform/base/Json.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QThread>
#include <QVariantMap>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace zv {

namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The cast to unsigned char keeps bytes of 0x80 and above from being sign-extended over
        // the other bits of n.
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += kBase64Alphabet[(n >> 6) & 63];
        out += kBase64Alphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // A short last group is filled up with zero bits and "=". The single byte "M" (0x4D) gives
        // n = 0x4D0000, whose top two sextets are 19 and 16, so the text is "TQ==".
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += rest == 2 ? kBase64Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

int base64Value(char c) noexcept {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Standard base64 with padding, in its one canonical form.
std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::size_t padding = 0;
        // Padding is looked for in the last group only. An "=" anywhere else goes to base64Value,
        // which gives -1 and fails the decode.
        if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        std::array<int, 4> v{};
        for (std::size_t k = 0; k < 4 - padding; ++k) {
            v[k] = base64Value(text[i + k]);
            if (v[k] < 0) return std::nullopt;
        }
        const unsigned n = (static_cast<unsigned>(v[0]) << 18) | (static_cast<unsigned>(v[1]) << 12) |
                           (static_cast<unsigned>(v[2]) << 6) | static_cast<unsigned>(v[3]);
        out += static_cast<char>((n >> 16) & 0xFF);
        if (padding == 2) {
            // "TQ==" leaves these bits zero, while "TR==" has the same first byte but leaves
            // 0x1000 and is refused. Without the test several texts would decode to one payload.
            if ((n & 0xFFFF) != 0) return std::nullopt;  // stray low bits
        } else {
            out += static_cast<char>((n >> 8) & 0xFF);
            if (padding == 1) {
                if ((n & 0xFF) != 0) return std::nullopt;
            } else {
                out += static_cast<char>(n & 0xFF);
            }
        }
    }
    return out;
}

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Refuses leading zeros so that each seat has one spelling: "1" is seat 1 and "01" is none, while
// "0" itself passes. The limit of three digits also keeps the sum from overflowing an int.
std::optional<int> seatFromKey(std::string_view key, std::size_t seatCount) noexcept {
    if (key.empty() || key.size() > 3) return std::nullopt;
    if (key.size() > 1 && key.front() == '0') return std::nullopt;
    int seat = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        seat = seat * 10 + (c - '0');
    }
    if (static_cast<std::size_t>(seat) >= seatCount) return std::nullopt;
    return seat;
}

// ---------------------------------------------------------------------------
// SavedCardGame

bool SavedCardGame::isWellFormed() const noexcept {
    if (seatNames.size() < kMinSeats || seatNames.size() > kMaxSeats) return false;
    // A NaN would break the ordering that load sorts by, and JSON has no number for NaN or
    // infinity.
    if (!std::isfinite(savedAt)) return false;
    for (const auto& [seat, name] : humanSeats)
        if (seat < 0 || static_cast<std::size_t>(seat) >= seatNames.size()) return false;
    for (const auto& [seat, peer] : humanPeers)
        if (seat < 0 || static_cast<std::size_t>(seat) >= seatNames.size()) return false;
    return true;
}

void to_json(nlohmann::json& out, const SavedCardGame& game) {
    nlohmann::json humans = nlohmann::json::object();
    for (const auto& [seat, name] : game.humanSeats) humans[std::to_string(seat)] = name;
    out = nlohmann::json{
        {"kind", game.kind},
        {"goal", game.goal},
        {"hosted", game.hosted},
        {"tableName", game.tableName},
        {"hostName", game.hostName},
        {"seatNames", game.seatNames},
        {"humanSeats", std::move(humans)},
        {"payload", toBase64(game.payload)},
        {"summary", game.summary},
        {"savedAt", game.savedAt},
    };
    // Left out when empty; from_json takes a missing key as an empty map.
    if (!game.humanPeers.empty()) {
        nlohmann::json peers = nlohmann::json::object();
        for (const auto& [seat, peer] : game.humanPeers) peers[std::to_string(seat)] = peer;
        out["humanPeers"] = std::move(peers);
    }
}

void from_json(const nlohmann::json& in, SavedCardGame& game) {
    json::asObject(in);
    // Everything is read into a local, so a throw halfway leaves the caller's `game` as it was.
    SavedCardGame read;
    CardGameKind kind{};
    from_json(json::requireKey(in, "kind"), kind);
    read.kind = kind;
    read.goal = json::requireString(in, "goal");
    read.hosted = json::requireBool(in, "hosted");
    read.tableName = json::requireString(in, "tableName");
    read.hostName = json::requireString(in, "hostName");
    read.seatNames = json::requireList<std::string>(in, "seatNames", [](const nlohmann::json& v) { return json::asString(v); });
    // The count is checked before the seat maps are read, because their keys are tested against
    // it.
    if (read.seatNames.size() < SavedCardGame::kMinSeats || read.seatNames.size() > SavedCardGame::kMaxSeats)
        throw json::DecodeError("Unexpected number of seats.");
    for (const auto& [key, value] : json::asObject(json::requireKey(in, "humanSeats")).items()) {
        const auto seat = seatFromKey(key, read.seatNames.size());
        if (!seat) throw json::DecodeError("Seat key \"" + key + "\" names no seat.");
        read.humanSeats[*seat] = json::asString(value);
    }
    if (const nlohmann::json* peers = json::findKey(in, "humanPeers")) {
        for (const auto& [key, value] : json::asObject(*peers).items()) {
            const auto seat = seatFromKey(key, read.seatNames.size());
            if (!seat) throw json::DecodeError("Seat key \"" + key + "\" names no seat.");
            read.humanPeers[*seat] = json::asString(value);
        }
    }
    auto payload = fromBase64(json::requireString(in, "payload"));
    if (!payload) throw json::DecodeError("Payload is not valid base64.");
    read.payload = std::move(*payload);
    read.summary = json::requireString(in, "summary");
    read.savedAt = json::requireDouble(in, "savedAt");
    if (!read.isWellFormed()) throw json::DecodeError("Saved card game is not well formed.");
    game = std::move(read);
}

// A decode error that leaves the list reader gives nothing for the whole value, so load sets the
// file aside rather than take a part of it.
std::optional<std::vector<SavedCardGame>> decodeSavedCardGames(const nlohmann::json& value) {
    try {
        return json::readList<SavedCardGame>(value, [](const nlohmann::json& element) {
            SavedCardGame game;
            from_json(element, game);
            return game;
        });
    } catch (const json::DecodeError&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
// SavedGames

SavedGames::SavedGames(QString filePath, Scheduler& scheduler, QObject* parent)
    : QObject(parent), filePath_(std::move(filePath)), scheduler_(scheduler) {
    load();
    // The last change may still be waiting out its delay when the event loop ends, so quitting
    // flushes it.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SavedGames::flush);
}

SavedGames::~SavedGames() { flush(); }

SavedGames& SavedGames::shared() {
    // This object is never deleted, so its destructor does not run and the aboutToQuit connection
    // is what writes the last change.
    static SavedGames* store = [] {
        const QString folder = appdata::folder();
        if (!folder.isEmpty()) QDir().mkpath(folder);
        auto* made = new SavedGames(folder.isEmpty() ? QString() : folder + QStringLiteral("/saved-games.json"));
        // The first call may come from another thread. Moving the object is allowed here because
        // it still lives in the thread that just made it.
        if (auto* app = QCoreApplication::instance(); app && made->thread() != app->thread())
            made->moveToThread(app->thread());
        return made;
    }();
    return *store;
}

void SavedGames::load() {
    if (filePath_.isEmpty()) return;
    const appdata::FileRead read = appdata::readFileLimited(filePath_, kMaxFileBytes);
    if (!read.isRead()) {
        unreadable_.hold(filePath_, read);  // moved aside when it is there but was not read
        return;
    }
    const QByteArray& bytes = read.bytes;
    const auto parsed = json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    auto decoded = parsed ? decodeSavedCardGames(*parsed) : std::nullopt;
    if (!decoded) {
        unreadable_.hold(filePath_, bytes);
        return;
    }
    // Lets game() find the newest record first should the file hold two of one kind; equal dates
    // keep the file's order.
    std::stable_sort(decoded->begin(), decoded->end(),
                     [](const SavedCardGame& a, const SavedCardGame& b) { return a.savedAt > b.savedAt; });
    games_ = std::move(*decoded);
}

// An ill-formed game is dropped without a signal, and the earlier save of its kind stays. A good
// one clears its kind from both lists, so a refusal ends here too.
void SavedGames::save(SavedCardGame game) {
    if (!game.isWellFormed()) return;
    const CardGameKind kind = game.kind;
    std::erase_if(games_, [kind](const SavedCardGame& g) { return g.kind == kind; });
    std::erase_if(refused_, [kind](const SavedCardGame& g) { return g.kind == kind; });
    // Goes to the front whatever its savedAt says; the next load sorts by date.
    games_.insert(games_.begin(), std::move(game));
    emit changed();
    scheduleWrite();
}

void SavedGames::remove(CardGameKind kind) {
    const auto count = std::erase_if(games_, [kind](const SavedCardGame& g) { return g.kind == kind; });
    const auto refused = std::erase_if(refused_, [kind](const SavedCardGame& g) { return g.kind == kind; });
    if (count == 0 && refused == 0) return;
    emit changed();
    // Refused games are not in the file, so dropping only those needs no write.
    if (count > 0) scheduleWrite();
}

void SavedGames::refuse(CardGameKind kind) {
    const auto it = std::find_if(games_.begin(), games_.end(), [kind](const SavedCardGame& g) { return g.kind == kind; });
    if (it == games_.end()) return;
    if (!filePath_.isEmpty()) {
        // The copy holds the record as the file has it.
        flush();
        // The whole file is held before the write that drops the record is scheduled; in the other
        // order the refused game could be gone from disk before it was copied.
        unreadable_.hold(filePath_, appdata::readFileLimited(filePath_, kMaxFileBytes));
    }
    std::erase_if(refused_, [kind](const SavedCardGame& g) { return g.kind == kind; });
    // flush does not change games_, so `it` is still valid here. The record must be moved out
    // before the erase.
    refused_.push_back(std::move(*it));
    games_.erase(it);
    emit changed();
    scheduleWrite();
}

std::optional<SavedCardGame> SavedGames::refusedGame(CardGameKind kind) const {
    for (const SavedCardGame& g : refused_)
        if (g.kind == kind) return g;
    return std::nullopt;
}

std::optional<SavedCardGame> SavedGames::game(CardGameKind kind) const {
    for (const SavedCardGame& g : games_)
        if (g.kind == kind) return g;
    return std::nullopt;
}

void SavedGames::scheduleWrite() {
    if (filePath_.isEmpty()) return;
    // The QPointer turns null when this object is destroyed, so a late callback does nothing. The
    // write takes games_ as it is when it runs, not as it was when scheduled.
    QPointer<SavedGames> self(this);
    pending_ = scheduler_.after(kWriteDelay, [self] {
        if (self) self->writeFile();
    });
}

void SavedGames::flush() {
    if (!pending_.isPending()) return;
    // Cancelled first, so that the timer does not write the same list again.
    pending_.cancel();
    writeFile();
}

// Giving up leaves games_ as it is, so the next write that goes through carries these changes too.
void SavedGames::writeFile() {
    if (filePath_.isEmpty()) return;
    // The unreadable file stays until its bytes are safe beside it.
    if (!unreadable_.keptAside()) return;
    // Removing the last game writes an empty array instead of deleting the file.
    nlohmann::json list = nlohmann::json::array();
    for (const SavedCardGame& g : games_) list.push_back(g);
    const std::string bytes = json::dump(list);
    appdata::writeAtomically(filePath_, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QVariantList SavedGames::gamesForViews() const {
    QVariantList out;
    for (const SavedCardGame& g : games_) out.append(gameForViews(g, false));
    for (const SavedCardGame& g : refused_) out.append(gameForViews(g, true));
    return out;
}

// The payload and the peers are left out, and `refused` is what tells the views which list a game
// came from. Seat numbers become text because the keys of a QVariantMap are strings.
QVariantMap SavedGames::gameForViews(const SavedCardGame& g, bool refused) {
    QVariantMap humans;
    for (const auto& [seat, name] : g.humanSeats) humans.insert(QString::number(seat), fromUtf8(name));
    QStringList names;
    for (const std::string& name : g.seatNames) names.append(fromUtf8(name));
    return QVariantMap{
        {QStringLiteral("kind"), fromUtf8(g.id())},
        {QStringLiteral("goal"), fromUtf8(g.goal)},
        {QStringLiteral("hosted"), g.hosted},
        {QStringLiteral("tableName"), fromUtf8(g.tableName)},
        {QStringLiteral("hostName"), fromUtf8(g.hostName)},
        {QStringLiteral("seatNames"), names},
        {QStringLiteral("humanSeats"), humans},
        {QStringLiteral("summary"), fromUtf8(g.summary)},
        {QStringLiteral("savedAt"), g.savedAt},
        {QStringLiteral("refused"), refused},
    };
}

void SavedGames::removeKind(const QString& raw) {
    // Text that names no kind does nothing; otherwise a refused game of that kind goes as well.
    if (const auto kind = cardGameKindFromRaw(raw.toStdString())) remove(*kind);
}

}  // namespace zv
