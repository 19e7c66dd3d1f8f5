/*
 * Checks how card lobbies and banners are turned into JSON for peers, plus the seat helpers around
 * them. Sample lobbies start from annsLobby(), go out through Json(...) and come back through
 * decodeCardLobby(), which must either rebuild an equal value or throw json::DecodeError. Banner
 * tests follow a colour from GameBanner to BannerInfo and back. The remaining tests feed tables of
 * inputs to the naming and rotation functions and compare CardSeatKind values. No mutable state is
 * shared, so the tests can run in any order.
 */
#include "net/wire/CardLobby.h"

#include "core/Palette.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zv {
namespace {

using Json = nlohmann::json;
using Kind = CardLobbySeat::Kind;
using Tint = BannerInfo::Tint;

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

// The Big Two lobby of Ann with Bo in seat 2 and a computer player in seat 3.
CardLobbyInfo annsLobby() {
    // goal is not set here, so the lobby carries the default, which the first JSON test pins as
    // "quick".
    CardLobbyInfo lobby;
    lobby.game = CardGameKind::bigTwo;
    lobby.tableName = "Ann's table";
    lobby.hostName = "Ann";
    // Each id equals its position in the list, because decoding refuses a lobby where they differ.
    // Open and computer seats carry an empty name, which is valid; a missing name is not.
    lobby.seats = {{0, "Ann", Kind::host}, {1, "", Kind::open}, {2, "Bo", Kind::guest}, {3, "", Kind::bot}};
    return lobby;
}

CardLobbyInfo decodeCardLobby(const Json& json) { return json.get<CardLobbyInfo>(); }

// ---------------------------------------------------------------------------
// JSON

TEST(CardLobbyTest, TheLobbyTravelsAsItsDocumentedObject) {
    // Both directions are held against a hand-written object, not only against each other. A key
    // renamed in the encoder and the decoder alike would still round-trip, but fail here.
    const Json expected = Json::parse(R"({
        "game": "bigTwo", "goal": "quick", "tableName": "Ann's table", "hostName": "Ann",
        "seats": [{"id": 0, "name": "Ann", "kind": "host"}, {"id": 1, "name": "", "kind": "open"},
                  {"id": 2, "name": "Bo", "kind": "guest"}, {"id": 3, "name": "", "kind": "bot"}]})");
    EXPECT_EQ(Json(annsLobby()), expected);
    EXPECT_EQ(decodeCardLobby(expected), annsLobby());
}

TEST(CardLobbyTest, EveryHostableGameAndGoalReadsBackEqual) {
    for (CardGameKind game : {CardGameKind::bigTwo, CardGameKind::douDizhu, CardGameKind::shengji,
                              CardGameKind::blackjack}) {
        for (const char* goal : {"quick", "full"}) {
            CardLobbyInfo lobby = annsLobby();
            lobby.game = game;
            lobby.goal = goal;
            // Going through text, not just a Json value, also covers the dump and parse helpers.
            // The parse result may be empty, so the ASSERT has to stand before *parsed is read.
            const auto parsed = json::parse(json::dump(Json(lobby)));
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(decodeCardLobby(*parsed), lobby) << rawValue(game) << ' ' << goal;
        }
    }
    // A three-seat table reads back as well.
    CardLobbyInfo threeSeats = annsLobby();
    threeSeats.game = CardGameKind::douDizhu;
    // Dropping the last seat leaves ids 0, 1 and 2, which still match their positions; removing a
    // middle one would not.
    threeSeats.seats.pop_back();
    EXPECT_EQ(decodeCardLobby(Json(threeSeats)), threeSeats);
}

// Every hostable card table has three or four seats; a lobby from a peer with
// any other number is refused.
TEST(CardLobbyTest, LobbiesWithoutThreeOrFourSeatsAreRefused) {
    // Builds a lobby in which only the seat count varies: ids run in step with the index and seat
    // 0 is the host. A refusal can then be put down to the count.
    auto withSeats = [](std::size_t count) {
        CardLobbyInfo lobby = annsLobby();
        lobby.seats.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const bool host = i == 0;
            lobby.seats.push_back({static_cast<std::int64_t>(i), host ? "Ann" : "", host ? Kind::host : Kind::open});
        }
        return Json(lobby);
    };
    for (std::size_t count : {0u, 1u, 2u, 5u, 9u, 200u})
        EXPECT_THROW(decodeCardLobby(withSeats(count)), json::DecodeError) << count << " seats";
    for (std::size_t count : {3u, 4u}) EXPECT_EQ(decodeCardLobby(withSeats(count)).seats.size(), count);
}

TEST(CardLobbyTest, BannersReadBackEqualInEveryTint) {
    for (Tint tint : {Tint::gold, Tint::bad, Tint::neon, Tint::white}) {
        const BannerInfo banner{"Bomb!", "flame.fill", tint};
        const Json json = Json(banner);
        EXPECT_EQ(json.at("tint"), std::string(rawValue(tint)));
        EXPECT_EQ(json.get<BannerInfo>(), banner);
    }
    // The loop takes its expected text from rawValue itself, so a respelled tint would pass it;
    // these literals pin two of the strings.
    EXPECT_EQ(rawValue(Tint::neon), "neon");
    EXPECT_EQ(rawValue(Kind::open), "open");
}

TEST(CardLobbyTest, MalformedLobbiesAndBannersAreRefused) {
    // Each entry makes one edit to a valid lobby. Swapping seats 1 and 2 leaves the ids 0, 2, 1,
    // 3, which breaks the same id-equals-index rule as the entry that sets id 5. The number
    // 18446744073709551615 is 2^64 − 1, more than a signed 64-bit id can hold. Games and seat
    // kinds are matched with their case, so "Host" and "BigTwo" are unknown.
    const std::vector<std::pair<const char*, std::function<void(Json&)>>> brokenLobbies{
        {"no game", [](Json& j) { j.erase("game"); }},
        {"no goal", [](Json& j) { j.erase("goal"); }},
        {"no table name", [](Json& j) { j.erase("tableName"); }},
        {"no host name", [](Json& j) { j.erase("hostName"); }},
        {"no seats", [](Json& j) { j.erase("seats"); }},
        {"seat without id", [](Json& j) { j["seats"][1].erase("id"); }},
        {"seat without name", [](Json& j) { j["seats"][1].erase("name"); }},
        {"seat without kind", [](Json& j) { j["seats"][1].erase("kind"); }},
        {"unknown seat kind", [](Json& j) { j["seats"][3]["kind"] = "computer"; }},
        {"seat kind in other case", [](Json& j) { j["seats"][0]["kind"] = "Host"; }},
        {"unknown game", [](Json& j) { j["game"] = "poker"; }},
        {"game in other case", [](Json& j) { j["game"] = "BigTwo"; }},
        {"a game nobody hosts", [](Json& j) { j["game"] = "solitaire"; }},
        {"goal as number", [](Json& j) { j["goal"] = 1; }},
        {"null name", [](Json& j) { j["seats"][0]["name"] = nullptr; }},
        {"id as text", [](Json& j) { j["seats"][0]["id"] = "0"; }},
        {"id beyond 64 bits", [](Json& j) { j["seats"][0]["id"] = 18446744073709551615ULL; }},
        {"seat id not its index", [](Json& j) { j["seats"][2]["id"] = 5; }},
        {"seats out of order", [](Json& j) { std::swap(j["seats"][1], j["seats"][2]); }},
        {"seats not a list", [](Json& j) { j["seats"] = Json::object(); }},
        {"not an object", [](Json& j) { j = Json::array(); }},
    };
    const Json good = Json(annsLobby());
    for (const auto& [what, breakIt] : brokenLobbies) {
        // Every edit gets its own copy; otherwise the damage would add up and a later entry could
        // throw for an earlier reason.
        Json broken = good;
        breakIt(broken);
        EXPECT_THROW(decodeCardLobby(broken), json::DecodeError) << what;
    }

    // Unknown keys are ignored at the top level and inside a seat, so a lobby from a peer that
    // sends more fields can still be read.
    Json extra = good;
    extra["future"] = 1;
    extra["seats"][0]["avatar"] = "fox";
    EXPECT_EQ(decodeCardLobby(extra), annsLobby());

    const Json banner = Json(BannerInfo{"Bomb!", "flame.fill", Tint::gold});
    const std::vector<std::pair<const char*, std::function<void(Json&)>>> brokenBanners{
        {"no text", [](Json& j) { j.erase("text"); }},
        {"no icon", [](Json& j) { j.erase("icon"); }},
        {"no tint", [](Json& j) { j.erase("tint"); }},
        {"unknown tint", [](Json& j) { j["tint"] = "red"; }},
        {"tint in other case", [](Json& j) { j["tint"] = "Gold"; }},
        {"tint as number", [](Json& j) { j["tint"] = 0; }},
        {"text as number", [](Json& j) { j["text"] = 3; }},
    };
    for (const auto& [what, breakIt] : brokenBanners) {
        Json broken = banner;
        breakIt(broken);
        EXPECT_THROW((void)broken.get<BannerInfo>(), json::DecodeError) << what;
    }
}

// ---------------------------------------------------------------------------
// Banners

TEST(CardLobbyTest, BannerColoursTravelAsTheirPaletteTint) {
    const Rgba white = Rgba::rgb(1, 1, 1);
    struct Case {
        Rgba colour;
        Tint tint;
        Rgba shown;
    };
    // A colour must equal Palette::gold, bad or neon to keep its own tint; the others here fall
    // back to white. Opacity counts too: gold at 0.5 travels as white, so both its hue and its
    // transparency are lost on the way.
    const std::vector<Case> cases{
        {Palette::gold, Tint::gold, Palette::gold},
        {Palette::bad, Tint::bad, Palette::bad},
        {Palette::neon, Tint::neon, Palette::neon},
        {white, Tint::white, white},
        {Palette::good, Tint::white, white},
        {Palette::goldLight, Tint::white, white},
        {Palette::gold.withOpacity(0.5), Tint::white, white},
        {Rgba::rgb(0.97, 0.79, 0.35), Tint::white, white},
    };
    for (const Case& c : cases) {
        const GameBanner local = GameBanner::make("Four of a kind!", "star.fill", c.colour);
        const BannerInfo wire = BannerInfo::fromGameBanner(local);
        EXPECT_EQ(wire, (BannerInfo{"Four of a kind!", "star.fill", c.tint}));

        const GameBanner shown = Json(wire).get<BannerInfo>().toGameBanner();
        EXPECT_EQ(shown.text, local.text);
        EXPECT_EQ(shown.icon, local.icon);
        EXPECT_EQ(shown.tint, c.shown);
        EXPECT_TRUE(isUuidText(shown.id)) << shown.id;
        // BannerInfo carries text, icon and tint but no id, so toGameBanner makes a new one on
        // each call. An id therefore cannot link the shown banner to the sender's.
        EXPECT_NE(shown.id, local.id);
    }
    const BannerInfo twice{"Pass", "hand.raised", Tint::white};
    EXPECT_NE(twice.toGameBanner().id, twice.toGameBanner().id);
}

// ---------------------------------------------------------------------------
// Seat names

TEST(CardLobbyTest, SeatNamesAreTrimmedCutAndNumbered) {
    struct Case {
        std::string name;
        std::vector<std::string> taken;
        std::string expected;
    };
    // Names are trimmed, cut to 20 characters and, if nothing is left, replaced by "Player"; the
    // number comes last. The 25 letters become A to T, and if that is taken " 2" follows, 22
    // characters in all. Numbering starts at 2 and takes the first free one: with "Ann" and "Ann
    // 3" taken the result is "Ann 2". Each line break or control character inside a name turns
    // into one space, so three in a row give three spaces. The literal before "E" is split because
    // E would otherwise be read as part of the hex escape.
    const std::vector<Case> cases{
        {"  Ann  ", {}, "Ann"},
        {"\t\nAnn\r\n", {}, "Ann"},
        {"\u3000Ann\u00A0\u2028", {}, "Ann"},  // ideographic space, no-break space, line separator
        {"Ann Lee", {}, "Ann Lee"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", {}, "ABCDEFGHIJKLMNOPQRST"},
        {"   ", {}, "Player"},
        {"", {}, "Player"},
        {"\n\u2003\n", {"Player"}, "Player 2"},
        {"Ann", {"Ann"}, "Ann 2"},
        {"Ann", {"Ann", "Ann 2"}, "Ann 3"},
        {"Ann", {"Ann 2", "Ann"}, "Ann 3"},
        {"Ann", {"Ann", "Ann 3"}, "Ann 2"},
        {"ann", {"Ann"}, "ann"},
        {"Ann 2", {"Ann 2"}, "Ann 2 2"},
        {" Ann ", {"Ann"}, "Ann 2"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", {"ABCDEFGHIJKLMNOPQRST"}, "ABCDEFGHIJKLMNOPQRST 2"},
        {"Bo", {"Ann", "Cy"}, "Bo"},
        // A name stays on one line: it cannot start a line of a table's log.
        {"Bo\nAnn wins 9999", {}, "Bo Ann wins 9999"},
        {"Bo\r\n\tCy", {}, "Bo   Cy"},
        {"A\u2028B\u2029C\u0085D\x07" "E", {}, "A B C D E"},
        {"Ann\n", {"Ann"}, "Ann 2"},
    };
    for (const Case& c : cases) EXPECT_EQ(uniqueSeatName(c.name, c.taken), c.expected) << c.name;
    // cutSeatName on its own replaces the line break but keeps the leading spaces; trimming is
    // uniqueSeatName's part.
    EXPECT_EQ(cutSeatName("  Bo\nCy"), "  Bo Cy");
}

TEST(CardLobbyTest, SeatNamesAreCutAtUserPerceivedCharacters) {
    auto repeat = [](const std::string& unit, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += unit;
        return out;
    };
    struct Case {
        const char* what;
        std::string unit;  // one user-perceived character
    };
    // A unit may be several code points but counts once. One flag is two regional indicators of 4
    // bytes each, so 25 flags are 200 bytes and the cut keeps 160, which is 20 whole flags.
    // Counting bytes or code points could split a unit and leave a stray mark or half a flag.
    const std::vector<Case> cases{
        {"two-byte letters", "é"},
        {"letter and combining accent", "e\u0301"},
        {"letter with two marks", "a\u0308\u0323"},
        {"CJK", "漢"},
        {"emoji", "😀"},
        {"emoji with skin tone", "👍🏽"},
        {"emoji with variation selector", "❤\uFE0F"},
        {"family joined by ZWJ", "👨\u200D👩\u200D👧"},
        {"flag", "🇯🇵"},
        {"keycap", "1\uFE0F\u20E3"},
        {"Devanagari consonant with spacing vowel sign", "कि"},
        {"Devanagari consonant with vowel sign and nasal mark", "कीं"},
        {"Thai consonant with spacing vowel sign", "กำ"},
        {"Thai consonant with vowel and tone marks", "ดี่"},
        {"Hangul syllable from conjoining jamo", "\u1100\u1161\u11A8"},
        {"Hangul syllable with a trailing jamo", "\uAC00\u11A8"},
        {"precomposed Hangul syllable", "한"},
        {"emoji with skin tone in a ZWJ sequence", "🧑🏽\u200D💻"},
        {"rainbow flag", "🏳\uFE0F\u200D🌈"},
        {"tag sequence flag", "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(uniqueSeatName(repeat(c.unit, 25), {}), repeat(c.unit, 20)) << c.what;
        EXPECT_EQ(uniqueSeatName(repeat(c.unit, 20), {}), repeat(c.unit, 20)) << c.what;
        EXPECT_EQ(uniqueSeatName(repeat(c.unit, 15), {}), repeat(c.unit, 15)) << c.what;
    }
    // Three flags in a row pair up as flags, not across them.
    EXPECT_EQ(uniqueSeatName(repeat("x", 18) + "🇯🇵🇫🇷🇩🇪", {}), repeat("x", 18) + "🇯🇵🇫🇷");
}

TEST(CardLobbyTest, MalformedUtf8NamesGiveValidText) {
    const std::vector<std::string> names{
        std::string("\xFF\xFE"),
        std::string("Ann\xC3"),
        std::string("\xE2\x82"),
        std::string("\xF0\x9F\x98"),
        std::string("\xC0\xAF"),          // overlong "/"
        std::string("\xED\xA0\x80"),      // a surrogate
        std::string("\xF4\x90\x80\x80"),  // past U+10FFFF
        std::string("\x80\x80\x80"),
        std::string(30, '\xBF'),
    };
    for (const std::string& name : names) {
        const std::string seated = uniqueSeatName(name, {});
        EXPECT_FALSE(seated.empty());
        // Text that JSON can carry: dumping without replacement would throw on bad UTF-8.
        EXPECT_NO_THROW((void)Json(seated).dump()) << seated;
    }
    EXPECT_EQ(uniqueSeatName("Ann\xC3", {}), "Ann\uFFFD");
    // Each of the 30 stray bytes becomes its own replacement character, of which the limit leaves
    // 20; the lambda builds those 20 as the expected text.
    EXPECT_EQ(uniqueSeatName(std::string(30, '\xBF'), {}), [] {
        std::string out;
        for (int i = 0; i < 20; ++i) out += "\uFFFD";
        return out;
    }());
}

// ---------------------------------------------------------------------------
// Seat rotation

TEST(CardLobbyTest, RelativeSeatRotatesForTheViewer) {
    struct Case {
        std::optional<std::int64_t> seat;
        std::int64_t viewer;
        std::int64_t count;
        std::optional<std::int64_t> expected;
    };
    // The result is seat − viewer, wrapped into 0 … count − 1. Seat 1 for viewer 3 of 4 is −2,
    // wrapped to 2; seat 5 for viewer 1 is 4, wrapped to 0. A count of zero or less has no answer.
    // For kMax64, kMin64 and kMax64 the true difference is 2^64 − 1, or 2 · kMax64 + 1, hence 1.
    // That difference does not fit in a signed 64-bit integer, so a plain subtraction would
    // overflow.
    const std::vector<Case> cases{
        {1, 3, 4, 2},
        {0, 1, 4, 3},
        {2, 2, 4, 0},
        {3, 0, 4, 3},
        {std::nullopt, 1, 4, std::nullopt},
        {0, 0, 1, 0},
        {5, 1, 4, 0},
        {-1, 0, 4, 3},
        {1, 2, 0, std::nullopt},
        {1, 2, -4, std::nullopt},
        {1, 2, kMin64, std::nullopt},
        {kMax64, kMin64, kMax64, 1},
        {kMin64, kMax64, kMax64, kMax64 - 1},
        {kMax64, kMin64, 4, 3},
        {kMin64, kMin64, kMax64, 0},
        {kMax64, 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(relativeSeat(c.seat, c.viewer, c.count), c.expected)
            << (c.seat ? std::to_string(*c.seat) : "none") << " for " << c.viewer << " of " << c.count;
    }
    // Every seat of a table maps one-to-one onto 0 … count − 1, the viewer at 0.
    for (std::int64_t viewer = 0; viewer < 6; ++viewer) {
        std::vector<bool> hit(6, false);
        // With 6 seats and 6 slots, two seats landing on one slot would leave another false, so an
        // all-true vector proves the mapping one-to-one.
        for (std::int64_t seat = 0; seat < 6; ++seat) hit[static_cast<std::size_t>(*relativeSeat(seat, viewer, 6))] = true;
        EXPECT_EQ(hit, std::vector<bool>(6, true));
        EXPECT_EQ(relativeSeat(viewer, viewer, 6), 0);
    }
}

TEST(CardLobbyTest, SeatKindsCompareByCaseAndPeer) {
    EXPECT_EQ(CardSeatKind::remote("peer-a"), CardSeatKind::remote("peer-a"));
    EXPECT_NE(CardSeatKind::remote("peer-a"), CardSeatKind::remote("peer-b"));
    EXPECT_NE(CardSeatKind::local(), CardSeatKind::bot());
    EXPECT_EQ(CardSeatKind{}, CardSeatKind::bot());
    // peer() gives a pointer that is null for a local seat, so it has to be checked before it is
    // read.
    ASSERT_NE(CardSeatKind::remote("peer-a").peer(), nullptr);
    EXPECT_EQ(*CardSeatKind::remote("peer-a").peer(), "peer-a");
    EXPECT_EQ(CardSeatKind::local().peer(), nullptr);
    // The case decides, not the text: a remote seat with an empty peer string is still remote.
    EXPECT_TRUE(CardSeatKind::remote("").isRemote());
    EXPECT_TRUE(CardSeatKind::local().isLocal());
    EXPECT_TRUE(CardSeatKind::bot().isBot());
}

}  // namespace
}  // namespace zv
