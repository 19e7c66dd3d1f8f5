#pragma once
// The JSON of the replay logs beyond their shared header (ReplayLogHeader):
// the lists of events that drop what they cannot read, and the log's text. A
// game's log type L derives from ReplayLogHeader and has its own to_json and
// from_json (which throw json::DecodeError).
//
// Include it only in a log's coder: it needs the whole JSON library.

#include "core/ReplayLogHeader.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The elements of an array that read as T, in order; an element whose reading
// throws json::DecodeError is left out. Throws when the value is not an array.
template <class T>
std::vector<T> readReadableElements(const nlohmann::json& value) {
    std::vector<T> out;
    for (const nlohmann::json& element : json::asArray(value)) {
        try {
            out.push_back(element.get<T>());
        } catch (const json::DecodeError&) {
            // Unreadable: dropped, the others stay.
        }
    }
    return out;
}

// How many events a log's rounds hold: the lengths of the "events" lists of
// the rounds that have one. Throws when `rounds` is not an array.
inline std::size_t countRoundEvents(const nlohmann::json& rounds) {
    std::size_t count = 0;
    for (const nlohmann::json& round : json::asArray(rounds)) {
        if (!round.is_object()) continue;
        const auto events = round.find("events");
        if (events != round.end() && events->is_array()) count += events->size();
    }
    return count;
}

// A log's rounds as every reader keeps them: each element of the array must
// read as R (json::DecodeError otherwise), and the newest kReplayMaxRounds
// are kept, oldest first. Rounds that hold more than kReplayMaxEvents events
// together make the log unreadable before any round is read.
template <class R>
std::vector<R> readKeptRounds(const nlohmann::json& rounds) {
    const nlohmann::json& list = json::asArray(rounds);
    if (countRoundEvents(list) > kReplayMaxEvents)
        throw json::DecodeError("The log holds more events than any table writes.");
    const std::size_t skip = list.size() > kReplayMaxRounds ? list.size() - kReplayMaxRounds : 0;
    std::vector<R> out;
    out.reserve(list.size() - skip);
    std::size_t index = 0;
    for (const nlohmann::json& element : list) {
        R round = element.template get<R>();
        if (index++ >= skip) out.push_back(std::move(round));
    }
    return out;
}

// The log's text, compact or indented with sorted keys; nothing when it
// cannot be encoded (a date that is not a finite number).
template <class L>
std::optional<std::string> replayLogText(const L& log, bool pretty) {
    if (!log.isEncodable()) return std::nullopt;
    return json::dump(nlohmann::json(log), pretty);
}

// The log a document holds; nothing when it does not read.
template <class L>
std::optional<L> readReplayLog(const nlohmann::json& value) {
    try {
        return value.get<L>();
    } catch (const json::DecodeError&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// The log a text holds; nothing when it is not JSON or does not read.
template <class L>
std::optional<L> readReplayLogText(std::string_view text) {
    const auto parsed = json::parse(text);
    if (!parsed) return std::nullopt;
    return readReplayLog<L>(*parsed);
}

}  // namespace zv
