/*
 * Checks the text and byte rules behind nearby tables, with no socket or scheduler involved.
 * advertisedInfo() trims the key and value pairs a host announces, and foundTable() turns such
 * pairs into a table, falling back to defaults for what it cannot read. localPeer() keeps a
 * device's name suffix and key in the preferences. frameBytes() puts a length before a payload and
 * FrameReader takes it off again, also across chunks. Some limits count characters and others
 * bytes, so many inputs sit right at a limit or one past it.
 */
#include "net/NearbyFrames.h"
#include "net/NearbyInfo.h"

#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zv::DiscoveryInfo;
using zv::FoundTable;

TEST(NearbyInfoTest, AdvertisedInfoSetsTheVersionAndCutsNamesAtCharacters) {
    const std::string table41(41, 't');
    // 29 letters, é and x make 31 characters in 32 bytes. The cut keeps 30 characters, which are
    // 31 bytes, so this limit counts characters.
    const std::string host31 = std::string(29, 'h') + "\xC3\xA9" + "x";  // é is the 30th character
    const DiscoveryInfo out = zv::advertisedInfo({{"ver", "7"}, {"table", table41}, {"host", host31}});
    // The caller's "7" is overwritten: the version is not the caller's to choose.
    EXPECT_EQ(out.at("ver"), "2");
    EXPECT_EQ(out.at("table"), std::string(40, 't'));
    EXPECT_EQ(out.at("host"), std::string(29, 'h') + "\xC3\xA9");
    // 25 characters stay whole.
    EXPECT_EQ(zv::advertisedInfo({{"host", std::string(25, 'a')}}).at("host"), std::string(25, 'a'));
}

TEST(NearbyInfoTest, EveryTxtStringFitsItsRecordAtACharacterBoundary) {
    // "goal=" takes 5 bytes; 250 bytes are left: 125 two-byte letters.
    std::string longValue;
    // 200 letters of two bytes make 400 bytes, well over the 250 that fit.
    for (int i = 0; i < 200; ++i) longValue += "\xC3\xA9";
    const DiscoveryInfo out = zv::advertisedInfo({{"goal", longValue}, {std::string(300, 'k'), "x"}});
    EXPECT_EQ(out.at("goal").size(), 250u);
    EXPECT_EQ(out.at("goal").substr(248), "\xC3\xA9");
    // The key alone is longer than the 255 bytes a TXT string can hold, so no entry appears under
    // it.
    EXPECT_EQ(out.count(std::string(300, 'k')), 0u);
    // A family emoji is one character of 25 bytes: it goes whole or not at all.
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\xE2\x80\x8D"
                               "\xF0\x9F\x91\xA6";
    // Four emoji of 4 bytes and three joiners of 3 make 25 bytes, 27 with "ab". At 26 the cut goes
    // back to "ab" instead of splitting the family at a joiner.
    EXPECT_EQ(zv::cutToBytes("ab" + family, 26), "ab");
    EXPECT_EQ(zv::cutToBytes("ab" + family, 27), "ab" + family);
}

TEST(NearbyInfoTest, FoundTableReadsEachKeyByItself) {
    struct Case {
        DiscoveryInfo info;
        bool tournament;
        std::int64_t seats;
        // True where the table found should have no game value.
        bool poker;
    };
    // A leading plus is accepted and a negative number is kept as it stands. Words, an empty
    // string and a number too large for 64 bits all give 0 seats. An unknown game leaves the game
    // unset, and a missing mode means a tournament.
    const Case cases[] = {
        {{}, true, 0, true},
        {{{"mode", "card"}, {"game", "shengji"}, {"seats", "+6"}}, false, 6, false},
        {{{"mode", "cash"}, {"seats", "six"}}, false, 0, true},
        {{{"seats", ""}}, true, 0, true},
        {{{"seats", "99999999999999999999"}}, true, 0, true},
        {{{"game", "chess"}, {"seats", "-2"}}, true, -2, true},
    };
    for (const Case& c : cases) {
        const FoundTable table = zv::foundTable("Zed ~0a1b", c.info);
        EXPECT_EQ(table.tournament, c.tournament);
        EXPECT_EQ(table.seats, c.seats);
        EXPECT_EQ(!table.game.has_value(), c.poker);
    }
    // "fast" and "stud" are not recognised, so the defaults apply. Without "table" and "host"
    // entries, both names fall back to the advertised name, and a missing version reads as 0.
    const FoundTable plain = zv::foundTable("Zed ~0a1b", {{"struct", "fast"}, {"variant", "stud"}});
    EXPECT_EQ(plain.tableName, "Zed ~0a1b");
    EXPECT_EQ(plain.hostName, "Zed ~0a1b");
    EXPECT_EQ(plain.structure, zv::TournamentStructure::standard);
    EXPECT_EQ(plain.variant, zv::PokerVariant::holdem);
    EXPECT_EQ(plain.version, 0);
    const FoundTable live = zv::foundTable(
        "A", {{"live", "1"}, {"vacant", "1"}, {"bots", "2"}, {"joined", "3"}, {"ver", "2"}, {"struct", "turbo"}});
    EXPECT_TRUE(live.inProgress);
    EXPECT_TRUE(live.hasVacancy);
    EXPECT_EQ(live.botSeats, 2);
    EXPECT_EQ(live.joined, 3);
    EXPECT_EQ(live.version, 2);
    EXPECT_EQ(live.structure, zv::TournamentStructure::turbo);
}

TEST(NearbyInfoTest, DisplayNameFitsSixtyThreeBytes) {
    // The suffix " ~0a1b" takes 6 of the 63 bytes, which leaves 57 for the computer name.
    EXPECT_EQ(zv::localDisplayName({}, std::string(70, 'c'), "0a1b"), std::string(57, 'c') + " ~0a1b");
    // The 57th byte falls inside a two-byte letter: the letter goes.
    const std::string computer = std::string(56, 'c') + "\xC3\xA9";
    EXPECT_EQ(zv::localDisplayName({}, computer, "0a1b"), std::string(56, 'c') + " ~0a1b");
    // A name of the user's own gets no suffix, so it may fill all 63 bytes.
    EXPECT_EQ(zv::localDisplayName(std::string(80, 'n'), "box", "0a1b"), std::string(63, 'n'));
    EXPECT_EQ(zv::localDisplayName({}, {}, "0a1b"), "Linux ~0a1b");
}

TEST(NearbyInfoTest, SuffixAndKeyAreMadeOnceAndKept) {
    const auto prefs = zv::Preferences::temporary();
    const zv::LocalPeer first = zv::localPeer(*prefs);
    // Reads back what the first call stored; a key made anew on each call would differ.
    const zv::LocalPeer again = zv::localPeer(*prefs);
    EXPECT_EQ(first.displayName, again.displayName);
    EXPECT_EQ(first.key, again.key);
    EXPECT_TRUE(zv::isPeerKey(first.key));
    EXPECT_EQ(prefs->string("zvc.peerSuffix").value_or("").size(), 4u);
    // A stored key that does not read is kept aside and replaced.
    prefs->setString("zvc.peerKey", "not a key");
    const zv::LocalPeer fresh = zv::localPeer(*prefs);
    EXPECT_TRUE(zv::isPeerKey(fresh.key));
    EXPECT_EQ(prefs->string("zvc.peerKey.unreadable").value_or(""), "not a key");
}

TEST(NearbyFramesTest, ReaderCutsFramesAcrossChunksAndBreaksOnOversizedLengths) {
    // frameBytes() returns an optional, empty for a payload over the limit; these are short enough
    // to dereference directly.
    const std::string a = *zv::frameBytes("first");
    // An empty payload is still a frame: a length of zero with nothing after it.
    const std::string b = *zv::frameBytes("");
    const std::string c = *zv::frameBytes("third");
    const std::string stream = a + b + c;
    zv::FrameReader reader;
    std::vector<std::string> frames;
    // Feeding single bytes splits the stream at every possible place, inside lengths as well as
    // payloads.
    for (const char byte : stream)
        for (auto& frame : reader.add(std::string_view(&byte, 1))) frames.push_back(frame);
    EXPECT_EQ(frames, (std::vector<std::string>{"first", "", "third"}));
    EXPECT_FALSE(reader.partial());

    EXPECT_TRUE(zv::frameBytes(std::string(zv::kMaxFrameBytes, 'x')).has_value());
    EXPECT_FALSE(zv::frameBytes(std::string(zv::kMaxFrameBytes + 1, 'x')).has_value());
    zv::FrameReader oversized;
    // The explicit size 4 is needed because the literal starts with a zero byte, which would
    // otherwise end the string. Read high byte first, the length is 0x00100001, or 1,048,577, one
    // over 1 MiB. The frame before it is still returned; the one after it is lost.
    EXPECT_TRUE(oversized.add(a + std::string("\x00\x10\x00\x01", 4) + c).size() == 1);
    EXPECT_TRUE(oversized.broken());
    // Once broken, a reader stays broken, even for a well-formed frame: after a bad length it
    // cannot tell where the next frame starts.
    EXPECT_TRUE(oversized.add(c).empty());
}

TEST(NearbyFramesTest, TheFirstFrameHasALimitOfItsOwn) {
    const std::string hello(zv::kMaxFirstFrameBytes, 'h');
    const std::string later(zv::kMaxFirstFrameBytes + 1, 'l');
    zv::FrameReader reader(zv::kMaxFirstFrameBytes);
    // Both frames arrive in one chunk, so the smaller limit must end as soon as the first frame is
    // cut, not at the next add().
    EXPECT_EQ(reader.add(*zv::frameBytes(hello) + *zv::frameBytes(later)), (std::vector<std::string>{hello, later}));
    EXPECT_FALSE(reader.broken());

    // Only the length is read: the bytes it promises are never waited for.
    zv::FrameReader stranger(zv::kMaxFirstFrameBytes);
    // The first 4 bytes are the length alone, already one over the limit for a first frame.
    EXPECT_TRUE(stranger.add(zv::frameBytes(later)->substr(0, 4)).empty());
    EXPECT_TRUE(stranger.broken());
    EXPECT_FALSE(stranger.partial());
}

TEST(NearbyFramesTest, HelloReadsOnlyWhatItShould) {
    const std::string key(32, 'a');
    // The second argument says whether a key is required: the host's hello below reads without
    // one, while {"name":"Bo"} is refused when it is true.
    EXPECT_TRUE(zv::decodeLinkHello(zv::encodeLinkHello({"Bo", key}), true));
    EXPECT_TRUE(zv::decodeLinkHello(zv::encodeLinkHello({"Host", {}}), false));
    // The 64-byte name and the name with the invalid byte 0xFF both come with a good key, so the
    // name alone must get them refused.
    const std::string broken[] = {
        "", "{", "[]", "{\"name\":5}", "{\"name\":\"\"}", "{\"name\":\"" + std::string(64, 'n') + "\",\"key\":\"" + key + "\"}",
        "{\"name\":\"Bo\"}", "{\"name\":\"Bo\",\"key\":\"ABC\"}", "{\"name\":\"\xff\",\"key\":\"" + key + "\"}",
    };
    for (const std::string& bytes : broken) EXPECT_FALSE(zv::decodeLinkHello(bytes, true)) << bytes;
}

}  // namespace
