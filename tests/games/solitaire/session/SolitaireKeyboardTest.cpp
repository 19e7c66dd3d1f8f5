/*
 * Drives sessions through the keyboard cursor and checks what is spoken, how many moves and
 * haptics are counted, and where the cursor ends up. Small, nearly finished positions are loaded
 * as saved deals, so a few key presses reach the wanted situation. The spoken lines are collected
 * by a signal connection made when a position is opened. The last test checks the pile names and
 * boxes against the cursor's rectangle.
 */
#include "SolitaireFixture.h"

#include <QStringList>

#include <string>
#include <vector>

namespace {

using namespace zv;
using zv::solitaire::testing::freeCellJson;
using zv::solitaire::testing::klondikeJson;
using zv::solitaire::testing::spiderJson;
using zv::testing::SolitaireFixture;

// The clubs and diamonds home, the hearts and spades to the Jack: Ks alone in
// column 1, Qs on Kh in column 3, Qh in the stock.
nlohmann::json queenOnKing() {
    // The home piles hold 13 + 13 + 11 + 11 = 48 cards, and the four placed here make up the full
    // 52.
    return klondikeJson({.columns = {"Ks", "", "Kh Qs"}, .stock = "Qh", .found = {13, 13, 11, 11}});
}

// Qs under Kd in column 1 (not a run), 9c in the first free cell, the rest in column 8.
nlohmann::json freeCellSample() {
    return freeCellJson({.columns = {"Qs Kd"}, .cells = "9c", .restIn = 7});
}

// One suit, seven runs completed: the King to the 7 in column 1, the 6 to the Ace in column 2.
nlohmann::json lastSpiderRun() { return spiderJson({.columns = {"13 12 11 10 9 8 7", "6 5 4 3 2 1"}}); }

// The session lives in this derived struct, so it is destroyed before the stores, clock and
// counters of the fixture that its services point to.
struct Keys : SolitaireFixture {
    std::unique_ptr<SolitaireSession> session;
    QStringList said;

    void open(CardGameKind kind, const nlohmann::json& position) {
        session = resume(kind, saved(position));
        ASSERT_TRUE(session);
        // Connected after the resume, so only lines spoken from here on are recorded. Opening
        // another position replaces the session but keeps the earlier lines; a caller that wants a
        // fresh list clears it first.
        QObject::connect(session.get(), &SolitaireSession::spokenChanged,
                         [this] { said.append(session->spoken()); });
    }

    // Presses keys by name: left, right, up, down, press (Space), back (Escape), draw.
    void keys(const std::vector<std::string>& names) {
        // Results of press, back and draw are ignored because refusals are expected there and show
        // up in the spoken lines and haptics. An arrow that does not move the cursor is a mistake
        // in the key list and fails at once.
        for (const std::string& name : names) {
            if (name == "press")
                session->pressCursor();
            else if (name == "back")
                session->putBack();
            else if (name == "draw")
                session->drawStock();
            else
                ASSERT_TRUE(session->moveCursor(QString::fromStdString(name))) << "the cursor did not move: " << name;
        }
    }
};

// Each row is a key sequence with everything it should say, its move count and its haptics. The
// cursor starts on the top card of column 1, so in the Klondike rows two steps right reach the
// Queen of spades in column 3.
TEST_F(Keys, PickUpAndPutDownMakeTheMovesATapOrADropMakes) {
    struct Case {
        const char* what;
        CardGameKind kind;
        nlohmann::json position;
        std::vector<std::string> keys;
        QStringList said;
        // Picking up, putting back and refusals leave this count alone; drawing and turning the
        // waste over each add one, so the stock row expects 3.
        qint64 moves;
        int haptics;
    };
    // Spider with a row left in the stock: every column holding cards, or only two.
    const nlohmann::json spiderFull = spiderJson({.columns = {"13", "12", "11", "10", "9", "8", "7", "6", "5", "4"},
                                                  .stock = "1 1 1 1 1 1 1 1 2 2",
                                                  .restIn = 0});
    // The ten stock cards make one row, a card for each of the ten columns. Here eight columns are
    // empty, so the deal is refused with a haptic and no move.
    const nlohmann::json spiderGaps = spiderJson({.columns = {"13", "12"}, .stock = "1 1 1 1 1 1 1 1 2 2", .restIn = 0});
    // In the refused-pile row the Queen stays held, and four steps right from the refusing pile
    // reach Foundation 4, where the spades stand at the Jack and accept her. In the Spider row
    // five steps up go from the Ace to the 6; those six cards join the seven in column 1 and
    // complete the 13.
    const Case cases[] = {
        {"a second press plays the card where a tap sends it", CardGameKind::solitaire, queenOnKing(),
         {"right", "right", "press", "press"},
         {"Picked up Queen of spades", "Moved Queen of spades to Foundation 4"}, 1, 0},
        {"another card of the same pile is picked up instead", CardGameKind::solitaire, queenOnKing(),
         {"right", "right", "press", "up", "press", "left", "press"},
         {"Picked up Queen of spades", "Picked up King of hearts and 1 card on it",
          "Moved King of hearts to Column 2"}, 1, 0},
        {"a refused pile keeps the card held for the next", CardGameKind::solitaire, queenOnKing(),
         {"right", "right", "press", "up", "up", "press", "right", "right", "right", "right", "press"},
         {"Picked up Queen of spades", "Queen of spades cannot go there", "Moved Queen of spades to Foundation 4"},
         1, 1},
        {"Escape puts the card back", CardGameKind::solitaire, queenOnKing(),
         {"right", "right", "press", "back", "press"},
         {"Picked up Queen of spades", "Put back Queen of spades", "Picked up Queen of spades"}, 0, 0},
        {"a card with nowhere to go says so", CardGameKind::solitaire, queenOnKing(),
         {"press", "press"}, {"Picked up King of spades", "No move for King of spades"}, 0, 1},
        {"the stock draws and turns over", CardGameKind::solitaire, queenOnKing(),
         {"up", "press", "press", "draw"},
         {"Drew Queen of hearts", "The waste is turned back over", "Drew Queen of hearts"}, 3, 0},
        {"a card under a non-run cannot be lifted", CardGameKind::freecell, freeCellSample(),
         {"up", "press"}, {"Queen of spades cannot be moved"}, 0, 1},
        {"a card goes into the free cell chosen", CardGameKind::freecell, freeCellSample(),
         {"press", "up", "up", "right", "press"},
         {"Picked up King of diamonds", "Moved King of diamonds to Free cell 2"}, 1, 0},
        {"the stock key deals a row", CardGameKind::spider, spiderFull, {"draw"}, {"Dealt a new row"}, 1, 0},
        {"a refused deal says why", CardGameKind::spider, spiderGaps, {"up", "press"},
         {"Fill every empty column before you deal."}, 0, 1},
        {"FreeCell has no stock to draw from", CardGameKind::freecell, freeCellSample(), {"draw"}, {}, 0, 0},
        {"a run that completes goes to the completed runs", CardGameKind::spider, lastSpiderRun(),
         {"right", "up", "up", "up", "up", "up", "press", "left", "press"},
         {"Picked up 6 of spades and 5 cards on it", "Moved 6 of spades to Finished suits", "You won!"}, 1,
         1},  // the win's own haptic
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one fixture, so the spoken lines and the haptic count have to be cleared
        // before each position is opened.
        said.clear();
        haptics = 0;
        open(c.kind, c.position);
        session->start();
        keys(c.keys);
        // The session does not speak this line; the test adds it so that a win, expected or not,
        // shows in the comparison.
        if (session->won()) said.append(QStringLiteral("You won!"));
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(session->moves(), c.moves);
        EXPECT_EQ(haptics, c.haptics);
        session.reset();
    }
}

// Pile numbers count the stock as 0 and the columns from 6, so 7 is column 2 and 8 is column 3.
TEST_F(Keys, TheCursorLandsWhereTheCardsWentOrStaysOnItsPile) {
    open(CardGameKind::solitaire, queenOnKing());
    const int kingOfHearts = static_cast<int>(Card{13, Suit::hearts}.id());
    const int queenOfSpades = static_cast<int>(Card{12, Suit::spades}.id());
    keys({"right", "right", "press", "up", "press", "left", "press"});
    // Put down: the cursor is on the column the run went to, on its top card.
    EXPECT_EQ(session->cursorPile(), 7);
    EXPECT_EQ(session->cursorCard(), queenOfSpades);
    EXPECT_EQ(session->cursorText(), QStringLiteral("Column 2, 2 cards, Queen of spades on top"));
    keys({"up"});
    EXPECT_EQ(session->cursorText(), QStringLiteral("King of hearts, Column 2"));
    // The card on it leaves by a tap: the cursor keeps its card.
    ASSERT_TRUE(session->tapCard(queenOfSpades));
    // The Queen went home from on top of the King, so the cursor's card is now the top of column
    // 2.
    EXPECT_EQ(session->cursorCard(), kingOfHearts);

    // A second press sends the card where a tap would; the cursor stays on its pile.
    open(CardGameKind::solitaire, queenOnKing());
    keys({"right", "right", "press", "press"});
    EXPECT_EQ(session->cursorPile(), 8);
    // The Queen under the cursor has left column 3, so the cursor falls back to the card she lay
    // on.
    EXPECT_EQ(session->cursorCard(), kingOfHearts);
}

// Held cards are only a selection, so a draw or an undo must drop them, or a later press could act
// on a position that has changed.
TEST_F(Keys, HeldCardsAreLetGoByAnyMoveAndNothingIsPlayedWhileWatching) {
    open(CardGameKind::solitaire, queenOnKing());
    keys({"right", "right", "press"});
    EXPECT_EQ(session->heldIDs().size(), 1);
    ASSERT_TRUE(session->tapStock());  // a tap on the stock
    EXPECT_TRUE(session->heldIDs().isEmpty());
    // The tap on the stock left the cursor on the Queen, so one press picks her up again.
    keys({"press"});
    EXPECT_EQ(session->heldIDs().size(), 1);
    // Takes back the stock draw, the only move made so far.
    session->undo();
    EXPECT_TRUE(session->heldIDs().isEmpty());
    EXPECT_EQ(said.last(), QStringLiteral("Move undone"));
    // Nothing is held any more, so there is nothing to put back.
    EXPECT_FALSE(session->putBack());

    const auto watched = deal(CardGameKind::solitaire, SolitaireMode::random, {}, true);
    // The whole position is compared, so a change to any pile it records would show, not only one
    // under the cursor.
    const nlohmann::json before = watched->positionJSON();
    watched->pressCursor();
    watched->drawStock();
    EXPECT_TRUE(watched->heldIDs().isEmpty());
    EXPECT_EQ(watched->positionJSON(), before);
}

TEST_F(Keys, PilesAreListedWithTheirNamesAndBoxes) {
    open(CardGameKind::solitaire, queenOnKing());
    const QVariantList piles = session->pileList();
    // Stock, waste, four foundations and seven columns.
    ASSERT_EQ(piles.size(), 13);
    // Column 3 follows the six other piles, at index 6 + 2, while its id counts columns from zero.
    // The map is a copy, so the later cursor steps do not alter it.
    const QVariantMap column3 = piles[8].toMap();
    EXPECT_EQ(column3.value("id").toString(), QStringLiteral("p2"));
    EXPECT_EQ(column3.value("name").toString(), QStringLiteral("Column 3, 2 cards, Queen of spades on top"));
    EXPECT_EQ(piles[0].toMap().value("name").toString(), QStringLiteral("Stock, 1 card"));
    // The box holds the outline and both cards; the cursor's ring only the Queen.
    keys({"right", "right"});
    const QVariantMap ring = session->cursorRect();
    EXPECT_DOUBLE_EQ(ring.value("width").toDouble(), session->cardWidth());
    EXPECT_DOUBLE_EQ(ring.value("height").toDouble(), session->cardHeight());
    EXPECT_GT(column3.value("height").toDouble(), session->cardHeight());
    // The bottom edges agree because the Queen is the last card in the column.
    EXPECT_DOUBLE_EQ(column3.value("y").toDouble() + column3.value("height").toDouble(),
                     ring.value("y").toDouble() + ring.value("height").toDouble());
    // On the King the ring also takes in the Queen lying on him, so it grows to the height of the
    // whole column.
    keys({"up"});
    EXPECT_DOUBLE_EQ(session->cursorRect().value("height").toDouble(), column3.value("height").toDouble());
}

}  // namespace
