#pragma once
// Strict readers for values decoded from JSON.
//
// Everything that arrives from outside (preferences, files, peers) is decoded
// with these readers: an integer field takes only a JSON integer that fits the
// target type, a Boolean only a Boolean, a string only a string. A wrong type,
// a missing key or an out-of-range number throws DecodeError, which the
// top-level decoder of a record catches and turns into "unreadable".

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zv::json {

using Json = nlohmann::json;

// The one error type of every decoder in the program.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message of a tagged union that does not hold exactly one case key.
inline constexpr std::string_view kInvalidNumberOfKeys = "Invalid number of keys found, expected one.";

// Values (not keyed). Each throws DecodeError on a wrong type or range.
std::int64_t asInt64(const Json& value);
std::uint64_t asUInt64(const Json& value);
int asInt(const Json& value);
bool asBool(const Json& value);
double asDouble(const Json& value);  // any JSON number
std::string asString(const Json& value);

// The object itself, or DecodeError when the value is not an object.
const Json& asObject(const Json& value);
const Json& asArray(const Json& value);

// Keyed reads from an object. `require…` throws when the key is missing;
// `optional…` gives nothing when the key is missing or null.
const Json& requireKey(const Json& object, std::string_view key);
const Json* findKey(const Json& object, std::string_view key);  // nullptr when missing or null

std::int64_t requireInt64(const Json& object, std::string_view key);
std::uint64_t requireUInt64(const Json& object, std::string_view key);
int requireInt(const Json& object, std::string_view key);
bool requireBool(const Json& object, std::string_view key);
double requireDouble(const Json& object, std::string_view key);
std::string requireString(const Json& object, std::string_view key);

std::optional<std::int64_t> optionalInt64(const Json& object, std::string_view key);
std::optional<int> optionalInt(const Json& object, std::string_view key);
std::optional<bool> optionalBool(const Json& object, std::string_view key);
std::optional<double> optionalDouble(const Json& object, std::string_view key);
std::optional<std::string> optionalString(const Json& object, std::string_view key);

// A list whose every element is read by `read`; throws when the value is not
// an array or an element fails. (J stays a template parameter so that this
// header needs only the forward declaration of the JSON type.)
template <class T, class Read, class J = Json>
std::vector<T> readList(const J& value, Read&& read) {
    const J& array = asArray(value);
    std::vector<T> out;
    out.reserve(array.size());
    for (const J& element : array) out.push_back(read(element));
    return out;
}

template <class T, class Read, class J = Json>
std::vector<T> requireList(const J& object, std::string_view key, Read&& read) {
    return readList<T, Read, J>(requireKey(object, key), std::forward<Read>(read));
}

// Tagged unions: an object that names its case by its one key, with the
// payload (an object, possibly empty) under that key. A payload of unlabeled
// values holds them under "_0", "_1", …
enum class OtherKeys {
    reject,  // any key besides the case key fails
    ignore,  // keys that are not case names are skipped
};

struct TaggedCase {
    std::size_t index = 0;     // position of the case in the list given to readTagged
    std::string_view name;     // the case name
    const Json* payload = nullptr;  // the object under the case key
};

// Reads which case `value` holds among `caseNames`. Throws DecodeError with
// kInvalidNumberOfKeys unless exactly one case key is present (and, with
// OtherKeys::reject, no other key), and when the payload is not an object.
TaggedCase readTagged(const Json& value, std::initializer_list<std::string_view> caseNames,
                      OtherKeys others = OtherKeys::reject);
TaggedCase readTagged(const Json& value, const std::vector<std::string_view>& caseNames,
                      OtherKeys others = OtherKeys::reject);

// Writes {"name": payload}; the payload defaults to the empty object.
Json writeTagged(std::string_view name, Json payload);
Json writeTagged(std::string_view name);

// Parses text as JSON without throwing: nothing when the text is not JSON.
std::optional<Json> parse(std::string_view text);

// Serialises with sorted keys (nlohmann objects are ordered maps by key).
std::string dump(const Json& value, bool pretty = false);

}  // namespace zv::json
