/*
 * Checks the strict JSON readers: a value of the wrong type or out of range raises DecodeError
 * instead of being converted. Single values come first, then members of an object, lists, and
 * tagged unions, where one key names the case and its value is the payload. The last test covers
 * the project's own parse, which reports bad text as an empty optional, and the key order of dump.
 */
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using zv::json::DecodeError;
using zv::json::Json;

namespace {

struct IntCase {
    const char* text;
    bool accepted;
    // Compared only when the text is accepted; refused rows carry a 0 that is not looked at.
    std::int64_t value;
};

class StrictIntegers : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrictIntegers, TakeOnlyJsonIntegersInRange) {
    const IntCase& c = GetParam();
    // This is the library's own parse, which throws on malformed text, so each row has to be valid
    // JSON even when the reader refuses it.
    const Json j = Json::parse(c.text);
    if (c.accepted) {
        EXPECT_EQ(zv::json::asInt64(j), c.value);
    } else {
        EXPECT_THROW(zv::json::asInt64(j), DecodeError);
    }
}

// "8.0" is refused although its value is whole, because the parser stores a number with a decimal
// point as floating point.
INSTANTIATE_TEST_SUITE_P(Table, StrictIntegers,
                         ::testing::Values(IntCase{"8", true, 8}, IntCase{"-5", true, -5},
                                           IntCase{"9223372036854775807", true, INT64_MAX},
                                           IntCase{"9223372036854775808", false, 0},  // 2^63 would wrap
                                           IntCase{"8.5", false, 0}, IntCase{"8.0", false, 0},
                                           IntCase{"\"8\"", false, 0}, IntCase{"true", false, 0},
                                           IntCase{"null", false, 0}, IntCase{"[8]", false, 0}));

TEST(JsonTest, NarrowAndUnsignedReadersRefuseWhatDoesNotFit) {
    EXPECT_THROW(zv::json::asInt(Json(int64_t{1} << 40)), DecodeError);
    EXPECT_EQ(zv::json::asInt(Json(-2147483648LL)), INT32_MIN);
    EXPECT_THROW(zv::json::asUInt64(Json(-1)), DecodeError);
    EXPECT_EQ(zv::json::asUInt64(Json::parse("18446744073709551615")), UINT64_MAX);
    EXPECT_THROW(zv::json::asBool(Json(1)), DecodeError);
    EXPECT_THROW(zv::json::asString(Json(1)), DecodeError);
    // Widening is allowed in this direction: an integer reads as a double, while 8.0 does not read
    // as an integer.
    EXPECT_DOUBLE_EQ(zv::json::asDouble(Json(3)), 3.0);
}

TEST(JsonTest, KeyedReadersTellMissingFromNull) {
    const Json o = Json::parse(R"({"a": 1, "n": null, "s": "x"})");
    EXPECT_EQ(zv::json::requireInt(o, "a"), 1);
    EXPECT_THROW(zv::json::requireInt(o, "b"), DecodeError);
    EXPECT_THROW(zv::json::requireInt(o, "n"), DecodeError);
    // The optional reader treats null and a missing key alike, where the required one throws for
    // both.
    EXPECT_EQ(zv::json::optionalInt(o, "n"), std::nullopt);
    EXPECT_EQ(zv::json::optionalInt(o, "b"), std::nullopt);
    EXPECT_THROW(zv::json::optionalInt(o, "s"), DecodeError);  // present but wrong type still fails
    EXPECT_THROW(zv::json::requireInt(Json::array(), "a"), DecodeError);
}

TEST(JsonTest, ListsFailWholeWhenOneElementFails) {
    auto readInt = [](const Json& j) { return zv::json::asInt(j); };
    EXPECT_EQ(zv::json::readList<int>(Json::parse("[1,2,3]"), readInt), (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(zv::json::readList<int>(Json::parse("[1,2.5]"), readInt), DecodeError);
    EXPECT_THROW(zv::json::readList<int>(Json::parse("{}"), readInt), DecodeError);
}

TEST(JsonTest, TaggedUnionsHoldExactlyOneCaseKey) {
    // Each document has its own heap allocation, so growing the vector moves the pointers and not
    // the documents, and earlier payload pointers stay valid.
    std::vector<std::unique_ptr<Json>> docs;  // the case's payload points into its document
    const auto read = [&docs](const char* text, zv::json::OtherKeys others = zv::json::OtherKeys::reject) {
        docs.push_back(std::make_unique<Json>(Json::parse(text)));
        return zv::json::readTagged(*docs.back(), {"fold", "check", "raise"}, others);
    };
    const auto raise = read(R"({"raise":{"_0":40}})");
    EXPECT_EQ(raise.index, 2u);
    EXPECT_EQ(raise.name, "raise");
    EXPECT_EQ((*raise.payload)["_0"], 40);
    EXPECT_EQ(read(R"({"fold":{}})").index, 0u);

    // Caught by hand because the message matters too: two case keys must give the fixed text for a
    // wrong number of keys.
    try {
        read(R"({"fold":{},"check":{}})");
        FAIL() << "two case keys must be refused";
    } catch (const DecodeError& e) {
        EXPECT_EQ(std::string(e.what()), zv::json::kInvalidNumberOfKeys);
    }
    EXPECT_THROW(read(R"({})"), DecodeError);
    EXPECT_THROW(read(R"({"bet":{}})"), DecodeError);
    EXPECT_THROW(read(R"({"fold":{},"extra":1})"), DecodeError);
    EXPECT_EQ(read(R"({"fold":{},"extra":1})", zv::json::OtherKeys::ignore).index, 0u);
    // Ignoring other keys does not lift the need for a case key: with "extra" skipped, none is
    // left.
    EXPECT_THROW(read(R"({"extra":1})", zv::json::OtherKeys::ignore), DecodeError);
    EXPECT_THROW(read(R"({"fold":3})"), DecodeError);  // payload must be an object
    EXPECT_THROW(read(R"([1])"), DecodeError);

    EXPECT_EQ(zv::json::dump(zv::json::writeTagged("check")), R"({"check":{}})");
}

TEST(JsonTest, ParseNeverThrowsAndDumpSortsKeys) {
    EXPECT_FALSE(zv::json::parse("{oops").has_value());
    EXPECT_FALSE(zv::json::parse("").has_value());
    const auto v = zv::json::parse(R"({"suit":2,"rank":12})");
    ASSERT_TRUE(v.has_value());
    // The input has "suit" first; sorted output gives equal values equal text.
    EXPECT_EQ(zv::json::dump(*v), R"({"rank":12,"suit":2})");
}

}  // namespace
