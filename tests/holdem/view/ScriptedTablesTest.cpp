// The scripted tables of the poker screen's reference pages: real tables whose
// pages add up and show what their names say.
#include "PokerPageChecks.h"

#include "holdem/session/TableEffects.h"
#include "holdem/view/ScriptedTables.h"
#include "platform/AppLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zv::testing {
namespace {

using ui::ScriptedTable;
using ui::playScriptedTable;

// Each seat's chips as hand `hand` was dealt: stack and blind in the first
// state the table published of it (Hold'em takes no antes).
std::optional<std::vector<std::int64_t>> dealtWith(const ScriptedTable& table, std::int64_t hand) {
    for (const TableState& s : table.published) {
        if (s.handNumber != hand) continue;
        std::vector<std::int64_t> chips;
        for (const SeatInfo& seat : s.seats) chips.push_back(seat.stack + seat.bet);
        return chips;
    }
    return std::nullopt;
}

constexpr const char* kScenes[] = {"preflop", "showdown", "end", "bust"};

// Not only the pages: every state the scripted tables published adds up.
TEST(ScriptedTables, EveryStateOfEveryTableAddsUp) {
    for (const char* scene : kScenes) {
        SCOPED_TRACE(scene);
        const auto table = playScriptedTable(scene);
        ASSERT_TRUE(table);
        ASSERT_FALSE(table->pages.empty());
        for (std::size_t i = 0; i < table->published.size(); ++i) {
            const TableState& s = table->published[i];
            const auto problems = pageProblems(s, dealtWith(*table, s.handNumber));
            EXPECT_TRUE(problems.empty()) << "state " << i << " of hand " << s.handNumber << listed(problems);
        }
    }
}

TEST(ScriptedTables, TheSameScenePlaysTheSameWay) {
    for (const char* scene : kScenes) {
        const auto a = playScriptedTable(scene);
        const auto b = playScriptedTable(scene);
        ASSERT_TRUE(a && b) << scene;
        EXPECT_EQ(a->pages, b->pages) << scene;
        EXPECT_EQ(a->published, b->published) << scene;
    }
    EXPECT_FALSE(playScriptedTable("river"));
    EXPECT_FALSE(playScriptedTable(""));
}

// The pages are drawn in the interface language: the table's own scratch
// settings do not put another language in force.
TEST(ScriptedTables, PlayingASceneKeepsTheInterfaceLanguage) {
    Localization& localization = Localization::shared();
    localization.apply(AppLanguage::de);
    ASSERT_TRUE(playScriptedTable("preflop"));
    EXPECT_EQ(localization.currentLanguageCode(), QStringLiteral("de"));
    localization.apply(AppLanguage::en);
}

// The pages show what their names promise.
TEST(ScriptedTables, EachSceneShowsWhatItsNameSays) {
    struct Page {
        PhaseInfo phase;
        std::int64_t hand;
        std::int64_t bigBlind;
        std::optional<std::int64_t> place;
    };
    struct Case {
        const char* scene;
        std::vector<Page> pages;
        bool multiplayer;
    };
    const Case cases[] = {
        {"preflop", {{PhaseInfo::myTurn(), 6, 20, std::nullopt}}, false},
        {"showdown",
         {{PhaseInfo::waiting(2), 6, 20, std::nullopt}, {PhaseInfo::handOver(), 6, 20, std::nullopt}},
         false},
        {"end", {{PhaseInfo::gameOver(), 41, 200, 1}}, false},
        {"bust", {{PhaseInfo::waiting(2), 27, 100, 4}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const auto table = playScriptedTable(c.scene);
        ASSERT_TRUE(table);
        ASSERT_EQ(table->pages.size(), c.pages.size());
        for (std::size_t i = 0; i < c.pages.size(); ++i) {
            const TableState& s = table->page(i);
            EXPECT_EQ(s.phase, c.pages[i].phase) << "page " << i;
            EXPECT_EQ(s.handNumber, c.pages[i].hand) << "page " << i;
            EXPECT_EQ(s.bigBlind, c.pages[i].bigBlind) << "page " << i;
            EXPECT_EQ(s.myPlace, c.pages[i].place) << "page " << i;
            EXPECT_EQ(s.multiplayer, c.multiplayer);
            EXPECT_EQ(s.mySeat, 0);
            EXPECT_EQ(s.seats.size(), 6u);
        }
    }
}

// A page is drawn as the table looks when first seen: one that opened on a
// fresh deal would be caught with the cards still in flight.
TEST(ScriptedTables, NoSceneOpensOnADeal) {
    for (const char* scene : kScenes) {
        const auto table = playScriptedTable(scene);
        ASSERT_TRUE(table) << scene;
        for (const FXEvent& event : FXEvent::diff(nullptr, table->page(0)))
            EXPECT_FALSE(event.is<FXEvent::NewHand>()) << scene;
    }
}

// The hand the pages are known for: A♠ K♦ on A♥ K♣ 7♣ 7♠ 2♥ is aces and
// kings (the seven only kicks), won against Otto's kings and sevens.
TEST(ScriptedTables, TheShowdownIsAcesAndKings) {
    const auto preflop = playScriptedTable("preflop");
    const auto showdown = playScriptedTable("showdown");
    ASSERT_TRUE(preflop && showdown);
    const TableState& turn = preflop->page(0);
    EXPECT_EQ(turn.seats[0].cards, Card::parseList("As Kd"));
    ASSERT_TRUE(turn.coach);
    EXPECT_EQ(turn.coach->handName, "Ace-King offsuit");
    // The preflop page is the showdown's hand at the player's first turn.
    const auto firstTurn = std::find_if(showdown->published.begin(), showdown->published.end(),
                                        [](const TableState& s) { return s.phase == PhaseInfo::myTurn(); });
    ASSERT_NE(firstTurn, showdown->published.end());
    EXPECT_EQ(turn.seats, firstTurn->seats);

    const TableState& end = showdown->page(1);
    EXPECT_EQ(end.board, Card::parseList("Ah Kc 7c 7s 2h"));
    ASSERT_TRUE(end.seats[2].cards);
    EXPECT_EQ(*end.seats[2].cards, Card::parseList("Kh Qh"));
    EXPECT_TRUE(end.seats[0].isWinner);
    EXPECT_FALSE(end.seats[2].isWinner);
    ASSERT_EQ(end.banner.size(), 1u);
    EXPECT_EQ(end.banner[0], "You win " + std::to_string(end.seats[0].won) + " with Aces and Kings");
    ASSERT_TRUE(end.myResult && end.myResult->handScore);
    EXPECT_EQ(*end.myResult->handScore, HandValue::pack(HandCategory::twoPair, {14, 13, 7}).score);
    // The river page is the moment before Otto's call: the same pot less his call.
    const TableState& river = showdown->page(0);
    EXPECT_EQ(river.pot + river.seats[0].bet, end.pot);
    EXPECT_EQ(end.seats[0].won, end.pot);
}

}  // namespace
}  // namespace zv::testing
