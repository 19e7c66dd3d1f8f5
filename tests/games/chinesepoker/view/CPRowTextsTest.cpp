// The texts the Chinese-poker tables write about rows and scores: the name
// of the hand a row makes (only for a full row, a front row never a straight
// or a flush), scores with their sign and the result mark beside a row.

#include "../ChinesePokerTestSupport.h"

#include "games/chinesepoker/view/CPRowTexts.h"

#include <QVariantList>

#include <gtest/gtest.h>

namespace zv::testing {
namespace {

using cptest::cards;
using ui::CPText;

TEST(CPRowTexts, NamesTheHandOfAFullRowOnly) {
    struct Case {
        CP::Row row;
        const char* codes;
        bool showName;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        // An unfinished middle row has no name, even when names are shown.
        {CP::Row::middle, "Ah Kh", true, std::nullopt},
        {CP::Row::back, "Ah Kh Qh Jh", true, std::nullopt},
        // The front row is valued with three cards: a suited run is only its high card.
        {CP::Row::front, "Qh Jh Th", true, "Queen-high"},
        {CP::Row::front, "9c 9d 2s", true, "Pair of Nines"},
        {CP::Row::front, "5c 5d 5s", true, "Three Fives"},
        {CP::Row::middle, "2h 7h 9h Jh Kh", true, "King-high Flush"},
        {CP::Row::back, "4c 5d 6h 7s 8c", true, "Eight-high Straight"},
        // Names only when asked for.
        {CP::Row::middle, "2h 7h 9h Jh Kh", false, std::nullopt},
        // Counts that do not fit the row: five cards in front, three in the back.
        {CP::Row::front, "2h 7h 9h Jh Kh", true, std::nullopt},
        {CP::Row::back, "9c 9d 2s", true, std::nullopt},
        {CP::Row::front, "", true, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::vector<Card> row = cards(c.codes);
        EXPECT_EQ(ui::handName(c.row, row, c.showName), c.name) << c.codes;
    }
}

TEST(CPRowTexts, WritesScoresAndRowResultsWithTheirSigns) {
    struct Case {
        std::int64_t value;
        const char* points;
        const char* mark;
    };
    const Case cases[] = {
        {2, "+2", "+2"},
        {1, "+1", "+1"},
        {0, "0", "="},
        {-3, "-3", "-3"},
        {-18, "-18", "-18"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808", "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::signedPoints(c.value), c.points) << c.value;
        EXPECT_EQ(ui::resultMark(c.value), c.mark) << c.value;
    }
}

// QML hands the helpers rows as numbers and cards as maps it may have built
// wrongly: nothing out of range is named or indexed.
TEST(CPRowTexts, RefusesRowsAndCardsThatAreNotThere) {
    const CPText text;
    const QVariantList flush = ui::cpCardList(cards("2h 7h 9h Jh Kh"));
    EXPECT_EQ(text.handName(1, flush, true), QStringLiteral("King-high Flush"));
    EXPECT_EQ(text.handName(3, flush, true), QString());
    EXPECT_EQ(text.handName(-1, flush, true), QString());
    EXPECT_EQ(text.slotCount(0), 3);
    EXPECT_EQ(text.slotCount(2), 5);
    EXPECT_EQ(text.slotCount(7), 0);
    EXPECT_EQ(text.caption(1), QStringLiteral("MIDDLE"));
    EXPECT_EQ(text.caption(9), QString());

    QVariantList broken = flush;
    broken[2] = QVariantMap{{QStringLiteral("rank"), 9}, {QStringLiteral("suit"), 7}};
    EXPECT_EQ(text.handName(1, broken, true), QString());
    broken[2] = QStringLiteral("9h");
    EXPECT_EQ(text.handName(1, broken, true), QString());
    broken[2] = QVariantMap{{QStringLiteral("rank"), 99}, {QStringLiteral("suit"), 2}};
    EXPECT_EQ(text.handName(1, broken, true), QString());
}

TEST(CPRowTexts, ReadsARowAsItsCaptionCardsEmptyPlacesAndHand) {
    const std::vector<Card> two = cards("Ah Kh");
    EXPECT_EQ(ui::spokenRow(CP::Row::middle, two, false, std::nullopt),
              QStringLiteral("MIDDLE, Ace of hearts, King of hearts, 3 empty places"));
    EXPECT_EQ(ui::spokenRow(CP::Row::middle, two, true, std::nullopt),
              QStringLiteral("MIDDLE, Face-down card, Face-down card, 3 empty places"));
    const CPText text;
    EXPECT_EQ(text.spokenRow(0, ui::cpCardList(cards("Qh Jh Th")), false, true),
              QStringLiteral("FRONT, Queen of hearts, Jack of hearts, 10 of hearts, Queen-high"));
    // A face-down row is still named: the name does not look at the backs.
    EXPECT_EQ(text.spokenRow(0, ui::cpCardList(cards("9c 9d 2s")), true, true),
              QStringLiteral("FRONT, Face-down card, Face-down card, Face-down card, Pair of Nines"));
    EXPECT_EQ(text.spokenRow(2, ui::cpCardList(cards("4c")), false, true),
              QStringLiteral("BACK, 4 of clubs, 4 empty places"));
}

}  // namespace
}  // namespace zv::testing
