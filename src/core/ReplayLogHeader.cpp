/*
 * Converts the header that replay logs share to and from JSON, along with the card lists and round
 * numbers inside the rounds. replayLogText asks isEncodable before anything is written, since a
 * date that is not finite cannot be written. On reading, a missing key takes a default, but a
 * malformed one throws json::DecodeError, which readReplayLog turns into an empty result. Card
 * tokens are treated more gently: an unreadable one is dropped and its list stays.
 */
#include "core/ReplayLogHeader.h"

#include "core/ReplayNotation.h"
#include "core/Version.h"
#include "platform/base/Dates.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zv {

namespace {

using Json = nlohmann::json;

// Nothing for a missing key, so the caller's default applies; text that does not parse throws, so
// a bad date never passes for a missing one.
std::optional<double> optionalDate(const Json& object, std::string_view key) {
    const auto text = json::optionalString(object, key);
    if (!text) return std::nullopt;
    const auto seconds = parseIso8601(*text);
    if (!seconds) throw json::DecodeError("Expected date string to be ISO8601-formatted.");
    return seconds;
}

}  // namespace

ReplayLogHeader ReplayLogHeader::fresh(std::vector<std::string> names, std::int64_t humanSeat, double now,
                                       std::string app, std::string id) {
    ReplayLogHeader header;
    header.app = std::move(app);
    header.id = std::move(id);
    header.started = now;
    header.updated = now;
    header.names = std::move(names);
    header.humanSeat = humanSeat;
    return header;
}

ReplayLogHeader ReplayLogHeader::fresh(std::vector<std::string> names, std::int64_t humanSeat, double now) {
    return fresh(std::move(names), humanSeat, now, appVersionString(), newUuidText());
}

bool ReplayLogHeader::isEncodable() const noexcept { return std::isfinite(started) && std::isfinite(updated); }

void writeReplayLogHeader(Json& out, const ReplayLogHeader& header) {
    out["version"] = header.version;
    out["app"] = header.app;
    out["id"] = header.id;
    out["started"] = iso8601Text(header.started);
    out["updated"] = iso8601Text(header.updated);
    out["names"] = header.names;
    out["humanSeat"] = header.humanSeat;
}

ReplayLogHeader readReplayLogHeader(const Json& in, std::vector<std::string> defaultNames,
                                    std::int64_t defaultHumanSeat) {
    json::asObject(in);
    ReplayLogHeader h;
    h.version = json::optionalInt64(in, "version").value_or(ReplayLogHeader::kVersion);
    h.app = json::optionalString(in, "app").value_or("unknown");
    if (const auto id = json::optionalString(in, "id")) {
        const auto canonical = canonicalUuidText(*id);
        if (!canonical) throw json::DecodeError("A replay id must be UUID text.");
        h.id = *canonical;
    } else {
        // Each reading of a document without an id makes a new one, so two readings of it compare
        // unequal.
        h.id = newUuidText();
    }
    h.started = optionalDate(in, "started").value_or(referenceSecondsFromUnix(0));
    // Must follow the line above, because started is the default here.
    h.updated = optionalDate(in, "updated").value_or(h.started);
    if (const auto* names = json::findKey(in, "names")) {
        h.names = json::readList<std::string>(*names, [](const Json& n) { return json::asString(n); });
    } else {
        h.names = std::move(defaultNames);
    }
    h.humanSeat = json::optionalInt64(in, "humanSeat").value_or(defaultHumanSeat);
    return h;
}

// ["HQ", "X9"] gives the queen alone, while ["HQ", 5] throws because 5 is not a string.
std::vector<Card> readCardTokenList(const Json& value) {
    const auto texts = json::readList<std::string>(value, [](const Json& t) { return json::asString(t); });
    return parseCardTokens(texts);
}

Json cardTokenList(const std::vector<Card>& cards) { return cardTokens(cards); }

Json dealtHandList(const std::vector<std::vector<Card>>& hands) {
    // Starts as an array so that an empty deal is written as [] and not as null.
    auto out = Json::array();
    for (const auto& hand : hands) out.push_back(cardTokenList(hand));
    return out;
}

std::vector<std::vector<Card>> readDealtHandList(const Json& value) {
    // A hand that loses all its tokens stays as an empty list, so the hands after it keep their
    // positions.
    return json::readList<std::vector<Card>>(value, [](const Json& hand) { return readCardTokenList(hand); });
}

std::int64_t readRoundNumber(const Json& round) { return json::optionalInt64(round, "number").value_or(1); }

}  // namespace zv
