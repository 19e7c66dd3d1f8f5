/*
 * Checks the fixed table of emotes: codes 0 to 13, eight pictures followed by six phrases, with
 * empty text for a code outside it. Phrases pass through the installed text lookup and pictures
 * bypass it. The lookup is shared state, so the test that replaces it must restore it.
 */
#include "net/wire/Emotes.h"

#include "platform/base/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace zv {
namespace {

TEST(EmoteCatalogueTest, FourteenEmotesInCodeOrderPicturesThenPhrases) {
    const auto& all = Emote::all();
    ASSERT_EQ(all.size(), 14u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].code, static_cast<std::int64_t>(i));
        EXPECT_EQ(all[i].isPhrase, i >= 8) << i;
    }
    EXPECT_EQ(&Emote::all(), &all);  // built once
}

TEST(EmoteCatalogueTest, TextOfEveryCode) {
    struct Case {
        std::int64_t code;
        std::string text;
    };
    const Case cases[] = {
        {0, "\U0001F44D"}, {1, "\U0001F602"}, {2, "\U0001F62E"}, {3, "\U0001F60E"}, {4, "\U0001F62D"},
        {5, "\U0001F525"}, {6, "\U0001F91D"}, {7, "\u23F0"},     {8, "Nice hand!"}, {9, "Good luck"},
        {10, "Well played"}, {11, "Oops"}, {12, "Hurry up!"}, {13, "Thanks!"},
        {14, ""}, {-1, ""}, {1'000'000'000'000, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Emote::text(c.code), c.text) << c.code;
}

TEST(EmoteCatalogueTest, PhrasesAreLocalisedAndPicturesNever) {
    const TextLookup previous = textLookup();
    setTextLookup([](std::string_view english) { return "[" + std::string(english) + "]"; });
    EXPECT_EQ(Emote::text(10), "[Well played]");
    EXPECT_EQ(Emote::text(5), "\U0001F525");
    EXPECT_EQ(Emote::text(20), "");
    // The test of every code expects plain English phrases, so the bracketing lookup must not
    // outlive this test.
    setTextLookup(previous);
}

TEST(EmoteCatalogueTest, OnlyCataloguedCodesAreAccepted) {
    // Both edges are crossed: -1 and 14 are refused, 0 and 13 accepted.
    for (std::int64_t code = -3; code < 17; ++code) EXPECT_EQ(Emote::isCatalogued(code), code >= 0 && code <= 13);
    EXPECT_EQ((Emote{3, false}), (Emote{3, false}));
    EXPECT_NE((Emote{3, false}), (Emote{3, true}));
}

}  // namespace
}  // namespace zv
