/*
 * Drives the solitaire table screen in a real Qt Quick window with simulated mouse and key input,
 * then checks the session's moves and score against what the items on screen show. The fixture
 * registers the QML modules and publishes the shared objects as context properties; open() then
 * takes over a session, builds a window around it and waits until it is shown, so it has to run
 * before an item is looked up or input is sent. Items are found by their object names. Game time
 * comes from the manual clock, while animations take real time and have to be waited for.
 */
#include "../../../support/RunningWork.h"
#include "../session/SolitaireFixture.h"

#include "games/solitaire/view/SolitaireLauncher.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "stores/PaletteObject.h"
#include "stores/SettingsStore.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace zv;
using zv::solitaire::testing::klondikeJson;

// Searches depth first through the visual children and returns the first match. QObject::findChild
// follows object ownership instead, which can miss items that a Repeater creates. A null start
// gives null, so callers check the result and not the path to it.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// A solitaire table screen in a real window over a session on the manual clock.
struct SolitaireTableView : zv::testing::SolitaireFixture {
    // The base class is built first, so prefs is ready to be used here.
    SettingsStore settings{*prefs};
    QQmlEngine engine;
    PaletteObject palette;
    QTemporaryDir pictures;
    std::unique_ptr<ImageCatalog> images;
    std::unique_ptr<IconRegistry> icons;
    std::unique_ptr<SolitaireSession> session;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* table = nullptr;

    SolitaireTableView() {
        ui::registerKit();
        ui::registerTable();
        ui::registerSolitaire();
        // Lets the engine look for QML modules among the compiled-in resources, which the import
        // in open() relies on.
        engine.addImportPath(QStringLiteral("qrc:/"));
        images = std::make_unique<ImageCatalog>(pictures.path());
        icons = std::make_unique<IconRegistry>(QStringLiteral(ZVC_SOURCE_DIR "/resources/icons"));
        // The context keeps plain pointers and owns none of these objects. They are members of the
        // fixture, so they live until the destructor has taken the window down.
        engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
        engine.rootContext()->setContextProperty(QStringLiteral("images"), images.get());
        engine.rootContext()->setContextProperty(QStringLiteral("icons"), icons.get());
        engine.rootContext()->setContextProperty(QStringLiteral("settings"), &settings);
    }

    ~SolitaireTableView() override {
        // The window goes first because its bindings still read the session. Items that Qt has put
        // off deleting are then flushed by hand, as no event loop runs here to do it, and only
        // after that may the session go.
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session.reset();
    }

    // Returns void because the ASSERT macros need that. Call it once per test: a second call would
    // free the first session while the first window still shows it.
    void open(std::unique_ptr<SolitaireSession> made, int width = 760, int height = 720) {
        session = std::move(made);
        ASSERT_TRUE(session);
        // Has to be set before create(), which evaluates the binding to testSession while it
        // builds the table.
        engine.rootContext()->setContextProperty(QStringLiteral("testSession"), session.get());
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Solitaire\n"
                                         "Window { width: %1; height: %2; visible: true\n"
                                         "  property alias table: t\n"
                                         "  SolitaireTable { id: t; anchors.fill: parent; session: testSession }\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/solitaire-test/Table.qml")));
        // create() gives null when the QML does not compile or load, and errorString() then says
        // why.
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The alias in the QML above exposes the table, so it is reached without a search by name.
        table = root->property("table").value<QQuickItem*>();
        ASSERT_TRUE(table);
        settle();
        // A wait in real time: the manual clock does not drive the animations, and a card still
        // turning could spoil the first click.
        QTest::qWait(400);  // cards turning over as the deal appears
    }

    QQuickItem* item(const QString& name) const { return findItem(table, name); }

    // What a screen reader reads as the name of the item that has the keyboard.
    QString focusedName() const {
        QQuickItem* focused = window->activeFocusItem();
        if (!focused) return {};
        // Without a focused item or an accessible interface the name comes back empty, so a
        // comparison fails with a readable message instead of crashing.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }
    QString spoken() const { return item(QStringLiteral("spokenLine"))->property("text").toString(); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window, k, modifiers);
        settle();
    }
    QQuickItem* card(const Card& c) const { return item(QStringLiteral("card-%1").arg(c.id())); }

    // Scene coordinates are the window's own, which is what the QTest mouse calls expect. The
    // point is taken afresh on each call, so for a card in flight it is where the card is now.
    QPoint centreOf(QQuickItem* target) const {
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    }

    void drag(QPoint from, QPoint to) {
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 8; ++step) {
            // Eight even steps, the last exactly on the target. A drag of 120 pixels down moves 15
            // at a time, so the table sees a travelling pointer and not one jump.
            const QPoint at = from + (to - from) * step / 8;
            QTest::mouseMove(window, at);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        settle();
    }

    // The two red Queens, the Queen of spades and both black Kings left: the
    // Queen of spades lies on the King of hearts, the Queen of hearts in the
    // stock (so the deal does not finish by itself).
    std::unique_ptr<SolitaireSession> queenOnKing() {
        // The foundations hold 13 + 13 + 11 + 11 = 48 cards and the four named here make 52.
        // Hearts and spades are built up to the Jack, so the Queen of spades can go home at once,
        // while the King of spades has to wait for her.
        return resume(CardGameKind::solitaire,
                      saved(klondikeJson({.columns = {"Ks", "", "Kh Qs"}, .stock = "Qh", .found = {13, 13, 11, 11}})));
    }
};

TEST_F(SolitaireTableView, TapOnACardPlaysItsMove) {
    open(queenOnKing());
    QQuickItem* queen = card(Card{12, Suit::spades});
    ASSERT_TRUE(queen);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(queen));
    settle();
    EXPECT_EQ(session->moves(), 1);
    EXPECT_EQ(session->score(), 10);  // home to its foundation
}

// The clock of seconds changes the time in the pills and nothing on the
// board: no card moves and nothing keeps running, so the board's picture
// need not be drawn again every second.
TEST_F(SolitaireTableView, TheClockOfSecondsLeavesTheBoardAlone) {
    open(queenOnKing());
    QQuickItem* queen = card(Card{12, Suit::spades});
    ASSERT_TRUE(queen);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(queen));  // home, gliding
    settle();
    ASSERT_EQ(session->moves(), 1);
    // The glide home has to end before the spies are attached, or its last position changes would
    // be counted as movement caused by the clock.
    EXPECT_TRUE(QTest::qWaitFor([this] { return zv::testing::runningWork(table).isEmpty(); }, 3000))
        << zv::testing::runningWork(table).join(QLatin1Char('\n')).toStdString();

    // Held by pointer so that each spy keeps its address while the vector grows.
    std::vector<std::unique_ptr<QSignalSpy>> moves;
    QQuickItem* board = item(QStringLiteral("board"));
    ASSERT_TRUE(board);
    for (QQuickItem* each : board->childItems()) {
        if (!each->objectName().startsWith(QLatin1String("card-"))) continue;
        moves.push_back(std::make_unique<QSignalSpy>(each, &QQuickItem::xChanged));
        moves.push_back(std::make_unique<QSignalSpy>(each, &QQuickItem::yChanged));
    }
    // Two spies per card, so ten means at least five cards are watched. Without this check a
    // renamed card item would leave nothing to count and the test would pass emptily.
    ASSERT_GE(moves.size(), 10u);
    for (int second = 1; second <= 3; ++second) {
        // Kept to prove below that the second did reach the view's text; a clock that stood still
        // would also leave the cards alone.
        const QString time = session->timeText();
        clock.advance(1);
        settle();
        QTest::qWait(50);  // a glide, had one started, would be under way
        EXPECT_NE(session->timeText(), time) << "the clock ticked";
        int moved = 0;
        // The spies are never cleared, so the sum covers all seconds so far and a card that moved
        // in the first one fails the later ones too.
        for (const auto& spy : moves) moved += static_cast<int>(spy->count());
        EXPECT_EQ(moved, 0) << second << ": a card moved";
        EXPECT_TRUE(zv::testing::runningWork(table).isEmpty())
            << second << ":\n" << zv::testing::runningWork(table).join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(SolitaireTableView, DragOntoAPileMovesTheCardAndOntoNothingSpringsBack) {
    open(queenOnKing());
    QQuickItem* queen = card(Card{12, Suit::spades});
    ASSERT_TRUE(queen);
    const QPoint start = centreOf(queen);
    // Down the same column, onto nothing: back it goes.
    drag(start, start + QPoint(0, 120));
    EXPECT_EQ(session->moves(), 0);
    // A refused drop gives one haptic pulse and does not count as a move.
    EXPECT_EQ(haptics, 1);
    // Polls until the card has sprung back. The next drag presses at the same point and would miss
    // a card still on its way.
    QTRY_COMPARE(centreOf(queen), start);
    // Onto the empty column 1: a Queen may not start a column.
    QQuickItem* emptyColumn = item(QStringLiteral("slot-p1"));
    ASSERT_TRUE(emptyColumn);
    drag(start, centreOf(emptyColumn));
    EXPECT_EQ(session->moves(), 0);
    EXPECT_EQ(haptics, 2);
    QTRY_COMPARE(centreOf(queen), start);
    // Onto the foundations: home.
    QQuickItem* spadesHome = item(QStringLiteral("slot-f3"));
    ASSERT_TRUE(spadesHome);
    drag(start, centreOf(spadesHome));
    // The two refused drags left no trace in the count, so this is the first move.
    EXPECT_EQ(session->moves(), 1);
    EXPECT_EQ(session->score(), 10);
}

TEST_F(SolitaireTableView, TheCardsOnTheGrabbedOneFollowThePointer) {
    open(queenOnKing());
    QQuickItem* king = card(Card{13, Suit::hearts});
    QQuickItem* queen = card(Card{12, Suit::spades});
    ASSERT_TRUE(king && queen);
    // Grips the King 8 pixels below his top edge, because the Queen lies over the lower part and a
    // press at his centre could take her instead.
    const QPoint grip = king->mapToScene(QPointF(king->width() / 2, 8)).toPoint();
    const QPointF queenBefore = queen->position();
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    for (int step = 1; step <= 8; ++step) QTest::mouseMove(window, grip + QPoint(step * 5, 0));
    settle();
    // Eight moves of 5 pixels make 40. The Queen has to cover the whole distance, with nothing
    // lost to a drag threshold; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(queen->position().x() - queenBefore.x(), 40, 1);
    // While dragged, the cards are lifted above the rest of the board so that they do not slide
    // beneath other columns.
    EXPECT_GT(queen->z(), 10000);
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(40, 0));
    settle();
    EXPECT_EQ(session->moves(), 0);
}

TEST_F(SolitaireTableView, TapOnTheStockPassesThroughItsTopCard) {
    open(deal(CardGameKind::solitaire));
    QQuickItem* stock = item(QStringLiteral("slot-stock"));
    ASSERT_TRUE(stock);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(stock));
    settle();
    EXPECT_EQ(session->moves(), 1);
}

TEST_F(SolitaireTableView, WonDealShowsTheBannerWithItsRecord) {
    // The foundations hold 13 + 13 + 13 + 12 = 51 cards, which leaves the King of spades as the
    // only one to play.
    open(resume(CardGameKind::solitaire, saved(klondikeJson({.columns = {"Ks"}, .found = {13, 13, 13, 12}}))));
    clock.advance(1);  // the last card plays home by itself
    settle();
    ASSERT_TRUE(session->won());
    QQuickItem* banner = item(QStringLiteral("winBanner"));
    ASSERT_TRUE(banner);
    // The session is already won at this point, but the banner may take a moment to appear, so its
    // visibility is polled.
    QTRY_VERIFY(banner->isVisible());
    EXPECT_EQ(item(QStringLiteral("winTitle"))->property("text").toString(), QStringLiteral("You won!"));
    EXPECT_EQ(item(QStringLiteral("recordLine"))->property("text").toString(), QStringLiteral("New best time!"));
}

TEST_F(SolitaireTableView, KeysAlonePlayAKlondikeCardHome) {
    // Deal 1: the Ace of clubs lies on top of column 5.
    ASSERT_EQ(Klondike::deal(1, Klondike::Draw::one).tableau(4).back(), (Card{14, Suit::clubs}));
    // The session is made from options to fix the seed at 1, the deal whose column 5 was just
    // checked. Piles count from 0 in code and from 1 in speech, so tableau(4) is pile-p4 and is
    // read out as Column 5.
    SolitaireOptions options;
    options.kind = CardGameKind::solitaire;
    options.seed = 1;
    open(SolitaireSession::make(options, services()));
    table->forceActiveFocus();
    QQuickItem* ring = item(QStringLiteral("cursorRing"));
    ASSERT_TRUE(ring);
    EXPECT_FALSE(ring->isVisible());  // no ring before the keyboard is used

    // Four presses go from the first column to the fifth, so the first key already moves the
    // cursor as well as showing the ring.
    for (int i = 0; i < 4; ++i) key(Qt::Key_Right);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(window->activeFocusItem()->objectName(), QStringLiteral("pile-p4"));
    EXPECT_EQ(focusedName(), QStringLiteral("Column 5, 5 cards, Ace of clubs on top"));
    key(Qt::Key_Space);
    EXPECT_EQ(spoken(), QStringLiteral("Picked up Ace of clubs"));
    key(Qt::Key_Up);  // to the foundation above, the diamonds
    EXPECT_EQ(focusedName(), QStringLiteral("Foundation 2, empty"));
    // One step left of the diamonds is the clubs foundation, where the Ace that was picked up
    // belongs.
    key(Qt::Key_Left);
    key(Qt::Key_Return);
    EXPECT_EQ(session->moves(), 1);
    // 10 for the card played home, as in the mouse tests, and 5 for the card turned over.
    EXPECT_EQ(session->score(), 15);  // home, and the card under it turned over
    EXPECT_EQ(spoken(), QStringLiteral("Moved Ace of clubs to Foundation 1"));
    EXPECT_EQ(focusedName(), QStringLiteral("Foundation 1, 1 card, Ace of clubs on top"));

    // A press on the felt puts the ring away until the next key.
    QQuickItem* board = item(QStringLiteral("board"));
    // Aims 4 pixels above the bottom edge, at half the width, to hit the felt and not a card.
    QTest::mouseClick(window, Qt::LeftButton, {},
                      board->mapToScene(QPointF(board->width() / 2, board->height() - 4)).toPoint());
    settle();
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(session->moves(), 1);
    key(Qt::Key_Down);
    EXPECT_TRUE(ring->isVisible());
}

TEST_F(SolitaireTableView, LetterKeysDrawUndoHintAndOpenTheNewGameChoice) {
    open(deal(CardGameKind::solitaire));
    table->forceActiveFocus();
    key(Qt::Key_D);
    EXPECT_EQ(session->moves(), 1);
    EXPECT_TRUE(spoken().startsWith(QStringLiteral("Drew ")));
    key(Qt::Key_U);
    EXPECT_EQ(session->moves(), 0);
    EXPECT_EQ(spoken(), QStringLiteral("Move undone"));
    key(Qt::Key_D);
    // Ctrl+Z has to take back a draw just as U did above.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(session->moves(), 0);
    key(Qt::Key_H);
    // Any one of the three will do, so the check does not depend on how far the hint has come or
    // on whether one was found.
    EXPECT_TRUE(session->hinting() || !session->hintIDs().isEmpty() || !session->notice().isEmpty());
    EXPECT_TRUE(item(QStringLiteral("keyHelp"))->isVisible());
    key(Qt::Key_N);
    EXPECT_TRUE(table->property("showNew").toBool());
    // The choice is up: the board's keys wait.
    const int pile = session->cursorPile();
    // An arrow key would normally move the cursor, so an unchanged pile shows that the key did not
    // reach the board.
    key(Qt::Key_Left);
    EXPECT_EQ(session->cursorPile(), pile);
}

}  // namespace
