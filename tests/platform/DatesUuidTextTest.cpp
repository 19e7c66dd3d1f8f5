/*
 * Checks the platform's small text helpers. Dates are seconds counted from the start of 2001 in
 * UTC, and number and text must convert back into each other. UUID text is built from 64-bit words
 * and compared in upper case. The display text lookup is shared state, so the test that replaces
 * it puts the old one back.
 */
#include "platform/base/Dates.h"
#include "platform/base/Text.h"
#include "platform/base/Uuid.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

TEST(DatesTest, ReferenceDateAndIsoTextRoundTrip) {
    EXPECT_EQ(zv::iso8601Text(0), "2001-01-01T00:00:00Z");
    EXPECT_EQ(zv::iso8601Text(-1), "2000-12-31T23:59:59Z");
    EXPECT_EQ(zv::iso8601Text(788918400.9), "2026-01-01T00:00:00Z");  // fractions dropped
    // Unix second 951782400 lies 307 days before the reference date, so it becomes -26524800 and
    // must still land on the leap day.
    EXPECT_EQ(zv::iso8601Text(zv::referenceSecondsFromUnix(951782400)), "2000-02-29T00:00:00Z");
    for (double t : {0.0, 123456789.0, -978307200.0, 1e9})
        EXPECT_EQ(zv::parseIso8601(zv::iso8601Text(t)), t) << t;
}

TEST(DatesTest, ParsingRefusesAnythingButWholeSecondUtcText) {
    for (const char* bad : {"2001-02-29T00:00:00Z", "2001-01-01T00:00:00.5Z", "2001-01-01T00:00:00+01:00",
                            "2001-01-01 00:00:00Z", "2001-13-01T00:00:00Z", "2001-01-01T24:00:00Z", "", "garbage"})
        EXPECT_FALSE(zv::parseIso8601(bad).has_value()) << bad;
    EXPECT_EQ(zv::parseIso8601("2004-02-29T12:00:00Z"), zv::referenceSecondsFromUnix(1078056000));
}

TEST(UuidTest, NewIdentifiersAreUpperCaseVersionFourText) {
    std::deque<std::uint64_t> words{0xFFFFFFFFFFFFFFFFull, 0x0ull};
    // Two words fill the 128 bits; a third call would read the front of an empty deque.
    const std::string id = zv::newUuidText([&] {
        auto w = words.front();
        words.pop_front();
        return w;
    });
    // The version digit 4 replaces an F of the first word, and the variant bits turn the leading 0
    // of the second into 8.
    EXPECT_EQ(id, "FFFFFFFF-FFFF-4FFF-8000-000000000000");
    const std::string fresh = zv::newUuidText();
    EXPECT_TRUE(zv::isUuidText(fresh));
    EXPECT_EQ(zv::canonicalUuidText(fresh), fresh);
    EXPECT_NE(fresh, zv::newUuidText());
}

TEST(UuidTest, OnlyUuidTextCanBecomeAFileName) {
    EXPECT_EQ(zv::canonicalUuidText("3f2504e0-4f89-11d3-9a0c-0305e82c3301"), "3F2504E0-4F89-11D3-9A0C-0305E82C3301");
    for (const char* bad : {"../../etc/passwd", "3F2504E0-4F89-11D3-9A0C-0305E82C330", "3F2504E0-4F89-11D3-9A0C-0305E82C3301/",
                            "3F2504E0_4F89-11D3-9A0C-0305E82C3301", "3F2504E0-4F89-11D3-9A0C-0305E82C330G", ""})
        EXPECT_FALSE(zv::isUuidText(bad)) << bad;
}

TEST(TextTest, FillInReplacesNumberedPlaceholdersOnce) {
    EXPECT_EQ(zv::fillIn("%1 ran out of time", {"Mei"}), "Mei ran out of time");
    EXPECT_EQ(zv::fillIn("%2 before %1", {"a", "b"}), "b before a");
    // An inserted value is not scanned again, so the "%2" put in for %1 stays.
    EXPECT_EQ(zv::fillIn("%1 and %2", {"%2", "x"}), "%2 and x");
    EXPECT_EQ(zv::fillIn("100% sure, %3 missing", {"a"}), "100% sure, %3 missing");
}

TEST(TextTest, LookupFallsBackToEnglish) {
    const zv::TextLookup saved = zv::textLookup();
    zv::setTextLookup({});
    EXPECT_EQ(zv::tr("Fold"), "Fold");
    // An empty answer means no translation, which is why "Call" comes back unchanged.
    zv::setTextLookup([](std::string_view s) { return s == "Fold" ? std::string("Passer") : std::string(); });
    EXPECT_EQ(zv::tr("Fold"), "Passer");
    EXPECT_EQ(zv::tr("Call"), "Call");
    zv::setTextLookup(saved);
}

}  // namespace
