/*
 * Reads typed values out of parsed JSON and throws DecodeError on whatever does not fit exactly.
 * The value readers check the stored type and range; the keyed readers first find the member
 * through requireKey or findKey and then hand it to the matching value reader, so both report the
 * same errors. readTagged picks the one case key of a tagged union, and writeTagged builds the
 * shape it reads. Only parse reports bad input by an empty result instead of an exception.
 */
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace zv::json {

namespace {

[[noreturn]] void fail(std::string message) { throw DecodeError(std::move(message)); }

std::string typeMismatch(std::string_view wanted, const Json& value) {
    return "Expected to decode " + std::string(wanted) + " but found " + std::string(value.type_name()) + ".";
}

}  // namespace

std::int64_t asInt64(const Json& value) {
    // nlohmann calls unsigned numbers integers too, and its parser stores every non-negative
    // integer as unsigned, so 5 from a text takes the branch below and -5 this one.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        // Compared before the cast, which would otherwise turn 9223372036854775808 into a negative
        // number.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            fail("Number " + std::to_string(u) + " does not fit in Int.");
        return static_cast<std::int64_t>(u);
    }
    fail(typeMismatch("Int", value));
}

std::uint64_t asUInt64(const Json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>();
    // A signed number here is a negative one from a text, or one that code built from a signed
    // type; the latter may still fit.
    if (value.is_number_integer()) {
        const auto i = value.get<std::int64_t>();
        if (i < 0) fail("Number " + std::to_string(i) + " does not fit in UInt64.");
        return static_cast<std::uint64_t>(i);
    }
    fail(typeMismatch("UInt64", value));
}

// Narrows in two steps: 3000000000 passes asInt64 and fails here, while 1.0 already fails there
// because it is stored as a float.
int asInt(const Json& value) {
    const std::int64_t v = asInt64(value);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        fail("Number " + std::to_string(v) + " does not fit in Int32.");
    return static_cast<int>(v);
}

bool asBool(const Json& value) {
    if (!value.is_boolean()) fail(typeMismatch("Bool", value));
    return value.get<bool>();
}

// Integers are taken as well; beyond 2^53 they may be rounded to the nearest double.
double asDouble(const Json& value) {
    if (!value.is_number()) fail(typeMismatch("Double", value));
    return value.get<double>();
}

std::string asString(const Json& value) {
    if (!value.is_string()) fail(typeMismatch("String", value));
    return value.get<std::string>();
}

const Json& asObject(const Json& value) {
    if (!value.is_object()) fail(typeMismatch("a keyed object", value));
    return value;
}

const Json& asArray(const Json& value) {
    if (!value.is_array()) fail(typeMismatch("an array", value));
    return value;
}

// The result refers into `object` and lives no longer than it. A null member counts as present
// here, so the typed readers then fail with a type mismatch rather than a missing key.
const Json& requireKey(const Json& object, std::string_view key) {
    const Json& obj = asObject(object);
    auto it = obj.find(key);
    if (it == obj.end()) fail("No value associated with key \"" + std::string(key) + "\".");
    return *it;
}

// The pointer leads into `object`. A value that is not an object still throws, even for the
// optional readers.
const Json* findKey(const Json& object, std::string_view key) {
    const Json& obj = asObject(object);
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

std::int64_t requireInt64(const Json& o, std::string_view k) { return asInt64(requireKey(o, k)); }
std::uint64_t requireUInt64(const Json& o, std::string_view k) { return asUInt64(requireKey(o, k)); }
int requireInt(const Json& o, std::string_view k) { return asInt(requireKey(o, k)); }
bool requireBool(const Json& o, std::string_view k) { return asBool(requireKey(o, k)); }
double requireDouble(const Json& o, std::string_view k) { return asDouble(requireKey(o, k)); }
std::string requireString(const Json& o, std::string_view k) { return asString(requireKey(o, k)); }

// Only a missing or null member gives nothing; one of the wrong type or range throws, as in the
// other optional readers.
std::optional<std::int64_t> optionalInt64(const Json& o, std::string_view k) {
    if (const Json* v = findKey(o, k)) return asInt64(*v);
    return std::nullopt;
}
std::optional<int> optionalInt(const Json& o, std::string_view k) {
    if (const Json* v = findKey(o, k)) return asInt(*v);
    return std::nullopt;
}
std::optional<bool> optionalBool(const Json& o, std::string_view k) {
    if (const Json* v = findKey(o, k)) return asBool(*v);
    return std::nullopt;
}
std::optional<double> optionalDouble(const Json& o, std::string_view k) {
    if (const Json* v = findKey(o, k)) return asDouble(*v);
    return std::nullopt;
}
std::optional<std::string> optionalString(const Json& o, std::string_view k) {
    if (const Json* v = findKey(o, k)) return asString(*v);
    return std::nullopt;
}

namespace {

// Counts the members whose keys are case names and remembers the last one. `name` views the
// characters given in caseNames and `payload` points into `value`, so both must outlive the
// result. With cases a and b, {"b":{},"x":1} fails under reject and gives index 1 under ignore.
template <class Names>
TaggedCase readTaggedImpl(const Json& value, const Names& caseNames, OtherKeys others) {
    const Json& obj = asObject(value);
    TaggedCase found;
    std::size_t caseKeys = 0;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        auto pos = std::find(caseNames.begin(), caseNames.end(), std::string_view(key));
        if (pos == caseNames.end()) {
            if (others == OtherKeys::reject) fail(std::string(kInvalidNumberOfKeys));
            continue;
        }
        ++caseKeys;
        found.index = static_cast<std::size_t>(pos - caseNames.begin());
        found.name = *pos;
        found.payload = &it.value();
    }
    // Must come before the payload is read, which is still null when no case key was found.
    if (caseKeys != 1) fail(std::string(kInvalidNumberOfKeys));
    asObject(*found.payload);
    return found;
}

}  // namespace

TaggedCase readTagged(const Json& value, std::initializer_list<std::string_view> caseNames, OtherKeys others) {
    return readTaggedImpl(value, caseNames, others);
}

TaggedCase readTagged(const Json& value, const std::vector<std::string_view>& caseNames, OtherKeys others) {
    return readTaggedImpl(value, caseNames, others);
}

Json writeTagged(std::string_view name, Json payload) {
    Json out = Json::object();
    out[std::string(name)] = std::move(payload);
    return out;
}

// An empty object rather than null, because readTagged refuses a payload that is not an object.
Json writeTagged(std::string_view name) { return writeTagged(name, Json::object()); }

std::optional<Json> parse(std::string_view text) {
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    // The text "null" is valid JSON and gives a null value, not an empty result.
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string dump(const Json& value, bool pretty) {
    // An indent of -1 writes everything on one line. Invalid UTF-8 in a string becomes the
    // replacement character, where the default handler would throw.
    return value.dump(pretty ? 2 : -1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace zv::json
