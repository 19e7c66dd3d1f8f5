// Feeds arbitrary bytes to the readers of the files the application keeps:
// the hand history ("hands.json"), the saved card games ("saved-games.json"),
// the saved poker table ("saved-poker.json"), the header of a replay log in
// the replay folder, and the poker statistics document of the preferences.
// Each reader is given the bytes as its whole file, and fails the way its
// store expects (the hand history drops a record only on a decoding error).
// Nothing may crash, hang or leak, and what a reader accepts must be written
// and read back equal.

#include "FuzzChecks.h"

#include "holdem/session/SavedPokerGame.h"
#include "platform/ManualScheduler.h"
#include "platform/base/Json.h"
#include "records/HandHistory.h"
#include "records/ReplayStore.h"
#include "records/SavedCardGames.h"
#include "stores/StatsStore.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zv::json::Json;

// Every record of the array the way HandHistoryStore reads its file.
void readHandHistory(const Json& document) {
    if (!document.is_array()) return;
    for (const Json& element : document) {
        std::optional<zv::HandRecord> record;
        try {
            record = element.get<zv::HandRecord>();
        } catch (const zv::json::DecodeError&) {
        } catch (const nlohmann::json::exception&) {
        }
        if (!record) continue;
        zv::fuzz::expectRoundTrip(
            *record, [](const zv::HandRecord& r) { return std::optional<Json>(r); },
            [](const Json& j) { return std::optional<zv::HandRecord>(j.get<zv::HandRecord>()); },
            "a hand record changed through its JSON form");
    }
}

void readSavedCardGames(const Json& document) {
    if (const auto games = zv::decodeSavedCardGames(document)) {
        zv::fuzz::expectRoundTrip(
            *games, [](const std::vector<zv::SavedCardGame>& g) { return std::optional<Json>(g); },
            [](const Json& j) { return zv::decodeSavedCardGames(j); }, "saved card games changed through their JSON form");
    }
}

void readSavedPokerGame(const Json& document) {
    if (const auto game = zv::decodeSavedPokerGame(document)) {
        zv::fuzz::expectRoundTrip(
            *game, [](const zv::SavedPokerGame& g) { return std::optional<Json>(g); },
            [](const Json& j) { return zv::decodeSavedPokerGame(j); }, "a saved poker table changed through its JSON form");
    }
}

void readStats(std::string_view bytes) {
    if (const auto stats = zv::PlayerStats::decode(bytes)) {
        zv::fuzz::expectRoundTrip(
            *stats, [](const zv::PlayerStats& s) { return std::optional<std::string>(s.encode()); },
            [](const std::string& text) { return zv::PlayerStats::decode(text); },
            "the poker statistics changed through their JSON form");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A record without a date takes the scheduler's "now": keep it fixed.
    static zv::ManualScheduler scheduler;
    zv::Scheduler::setShared(&scheduler);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readStats(bytes);
    const std::optional<Json> document = zv::json::parse(bytes);
    if (!document) return 0;
    readHandHistory(*document);
    readSavedCardGames(*document);
    readSavedPokerGame(*document);
    zv::readSharedReplayHeader(*document);
    return 0;
}
