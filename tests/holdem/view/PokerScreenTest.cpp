#include "PokerScreenFixture.h"
#include "PokerPageChecks.h"
#include "PokerStates.h"

#include <gtest/gtest.h>

namespace {

using zv::TableSession;
using zv::TableFXModel;
using zv::testing::findNamed;
using zv::testing::PokerScreen;
using zv::ui::PokerControlsModel;
using PhaseKind = TableSession::Phase::Kind;

TEST_F(PokerScreen, PlaysAHandThroughTheButtons) {
    auto session = TableSession::makeSolo(zv::GameMode::cash(3), 7, services());
    TableSession* s = session.get();
    driver = std::move(session);
    open(s);
    ASSERT_TRUE(runTo([&] { return s->phase().kind == PhaseKind::humanTurn; }));
    EXPECT_EQ(model->controls().toStdString(), "action");
    QQuickItem* status = item("statusText");
    ASSERT_TRUE(status);
    EXPECT_TRUE(item("foldButton")->isVisible());

    // Check or call every time the turn comes, until the hand is decided.
    const int hand = s->handNumber();
    int turns = 0;
    while (s->phase().kind != PhaseKind::handOver && s->handNumber() == hand && turns < 10) {
        ASSERT_EQ(s->phase().kind, PhaseKind::humanTurn);
        const std::int64_t before = s->state().action ? s->state().action->seq : -1;
        click("checkCallButton");
        ++turns;
        // The tap reached the table: the player's action is the table's latest.
        ASSERT_TRUE(s->state().action.has_value());
        EXPECT_GT(s->state().action->seq, before);
        EXPECT_EQ(s->state().action->seat, 0);
        runTo([&] { return s->phase().kind == PhaseKind::humanTurn || s->phase().kind == PhaseKind::handOver; });
    }
    EXPECT_GE(turns, 1);
    ASSERT_EQ(s->phase().kind, PhaseKind::handOver);
    EXPECT_EQ(model->controls().toStdString(), "nextHand");
    EXPECT_TRUE(item("nextHandText")->property("text").toString().startsWith("Next hand in"));

    // "Deal Now" starts the next hand at once; there, f folds it.
    click("dealNowButton");
    EXPECT_EQ(s->handNumber(), hand + 1);
    ASSERT_TRUE(runTo([&] { return s->phase().kind == PhaseKind::humanTurn || s->phase().kind == PhaseKind::handOver; }));
    if (s->phase().kind == PhaseKind::humanTurn) {
        table->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_F);
        settle();
        EXPECT_NE(s->phase().kind, PhaseKind::humanTurn);
        EXPECT_TRUE(s->state().seats[0].folded);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(PokerScreen, TheRaisePanelComposesTheAmountItSends) {
    auto* scripted = new zv::ui::ScriptedTableDriver(clock);
    driver.reset(scripted);
    zv::TableState state = zv::TableState::initial(zv::GameMode::sitAndGo(6));
    for (int i = 0; i < 6; ++i) {
        zv::SeatInfo seat;
        seat.id = i;
        seat.name = i == 0 ? "You" : "Bot";
        seat.stack = 1500;
        seat.inHand = true;
        seat.hasCards = true;
        state.seats.push_back(seat);
    }
    state.mySeat = 0;
    state.pot = 30;
    state.bigBlind = 20;
    state.phase = zv::PhaseInfo::myTurn();
    state.options = zv::OptionsInfo{false, 20, true, 40, 1500, 20, 10};
    scripted->setState(state);
    open(scripted);
    runTo([] { return true; });
    // The stage draws the table the driver shows.
    QQuickItem* stage = item("stage");
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->property("seatCount").toInt(), 6);
    EXPECT_EQ(stage->property("mySeat").toInt(), 0);
    click("preset-pot");  // 20 + (30 + 20) = 70
    EXPECT_EQ(item("raiseAmountText")->property("text").toString().toStdString(), "70");
    click("stepUp");
    click("double");
    EXPECT_EQ(model->raiseAmount(), 180);
    click("raiseButton");
    click("foldButton");
    EXPECT_EQ(scripted->calls(), (QStringList{"start", "raise 180", "fold"}));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(PokerScreen, KeysWaitForTheDealLikeTheButtons) {
    // The first to act before the flop: the turn arrives with the deal.
    auto* scripted = new zv::ui::ScriptedTableDriver(clock);
    driver.reset(scripted);
    scripted->setState(zv::testing::myTurn(zv::testing::raiseOptions(40, 1000)));
    open(scripted);
    settle();
    ASSERT_TRUE(fx->dealing());
    QQuickItem* controls = item("controls");
    ASSERT_TRUE(controls);
    EXPECT_FALSE(controls->isEnabled());
    table->forceActiveFocus();
    for (Qt::Key key : {Qt::Key_F, Qt::Key_C, Qt::Key_R}) QTest::keyClick(window, key);
    settle();
    EXPECT_EQ(scripted->calls(), QStringList{"start"});

    ASSERT_TRUE(runTo([] { return true; }));
    EXPECT_TRUE(controls->isEnabled());
    QTest::keyClick(window, Qt::Key_C);
    settle();
    EXPECT_EQ(scripted->calls(), (QStringList{"start", "call"}));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(PokerScreen, LeavingAsksFirstAndStopsTheTable) {
    auto* scripted = new zv::ui::ScriptedTableDriver(clock);
    scripted->setHost(false);
    driver.reset(scripted);
    open(scripted);
    QSignalSpy exits(table, SIGNAL(exitRequested()));
    click("backButton");
    QQuickItem* dialog = item("leaveDialog");
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->property("presented").toBool());
    // It says what leaving does to this table (here a guest's seat).
    EXPECT_EQ(dialog->property("message").toString().toStdString(),
              "A bot takes your seat and the others keep playing.");
    // The dialog fades in on the animation clock; its button is pressed as a
    // person would once it is there.
    QQuickItem* leave = item("leaveGameButton");
    ASSERT_TRUE(leave);
    QMetaObject::invokeMethod(leave, "clicked");
    settle();
    EXPECT_EQ(exits.count(), 1);
    EXPECT_FALSE(dialog->property("presented").toBool());
    close();
    EXPECT_TRUE(scripted->calls().contains("stop"));
}

TEST_F(PokerScreen, SheetsAndTheTrayOpenFromTheTopBar) {
    auto* scripted = new zv::ui::ScriptedTableDriver(clock);
    driver.reset(scripted);
    zv::TableState state = zv::TableState::initial(zv::GameMode::cash(2));
    for (int i = 0; i < 2; ++i) {
        zv::SeatInfo seat;
        seat.id = i;
        seat.name = i == 0 ? "You" : "Bot";
        seat.stack = 1000;
        state.seats.push_back(seat);
    }
    state.mySeat = 0;
    state.bigBlind = 10;
    state.phase = zv::PhaseInfo::handOver();
    scripted->setState(state);
    open(scripted);
    click("reactionsButton");
    EXPECT_TRUE(table->property("showEmotes").toBool());
    QQuickItem* symbol = item("reactionsSymbol");
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->property("name").toString(), "xmark");
    // Between hands with more than three big blinds the tray offers the tip;
    // tipping closes the tray.
    QQuickItem* tray = item("emoteTray");
    ASSERT_TRUE(tray);
    EXPECT_TRUE(tray->property("canTip").toBool());
    QMetaObject::invokeMethod(tray, "tipped");
    settle();
    EXPECT_FALSE(table->property("showEmotes").toBool());
    EXPECT_EQ(scripted->calls(), (QStringList{"start", "tip"}));
    click("titlePlaque");
    EXPECT_TRUE(table->property("showInfo").toBool());
    QObject* sheet = nullptr;
    for (QObject* o : window->findChildren<QObject*>(QStringLiteral("tournamentSheet"))) sheet = o;
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->property("info").toMap().value("playersLeft").toString(), "2");

    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

}  // namespace

namespace {

// The reference pages draw a whole table from their scripted tables, every
// screen name its own, and each page they show adds up.
TEST_F(PokerScreen, ReferencePagesDrawTheirTablesAndAddUp) {
    struct Case {
        const char* screen;
        const char* table;
        const char* sheet;  // the sheet open over the table, or nullptr
    };
    for (const Case c : {Case{"preflop", "preflop", nullptr}, Case{"showdown", "showdown", nullptr},
                         Case{"end", "end", nullptr}, Case{"bust", "bust", nullptr},
                         Case{"info", "preflop", "tournamentSheet"}, Case{"help", "preflop", "howToPlaySheet"}}) {
        SCOPED_TRACE(c.screen);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Poker\n"
                                         "Window { width: 1100; height: 780; visible: true\n"
                                         "  PokerScreenGallery { anchors.fill: parent; scene: \"%1\" }\n"
                                         "}")
                              .arg(QLatin1String(c.screen))
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/poker-test/Gallery.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
        settle();
        QQuickItem* stage = findNamed(window->contentItem(), QStringLiteral("stage"));
        ASSERT_TRUE(stage);
        EXPECT_EQ(stage->property("seatCount").toInt(), 6);

        auto* scripted = root->findChild<zv::ui::ScriptedTableDriver*>(QStringLiteral("scriptedDriver"));
        ASSERT_TRUE(scripted);
        EXPECT_EQ(scripted->scene().toStdString(), c.table);
        ASSERT_TRUE(scripted->scriptedTable());
        ASSERT_GE(scripted->pageCount(), 1);
        // The pages still to come are shown at once rather than on the timer.
        do {
            settle();
            const auto problems = zv::testing::pageProblems(scripted->state());
            EXPECT_TRUE(problems.empty()) << "hand " << scripted->state().handNumber << zv::testing::listed(problems);
        } while (scripted->showNextPage());
        if (c.sheet) {
            QObject* sheet = window->findChild<QObject*>(QLatin1String(c.sheet));
            ASSERT_TRUE(sheet);
            EXPECT_TRUE(sheet->property("visible").toBool());
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        close();
        // The how-to-play sheet, still open as the window goes, hears its
        // screen go first: a warning of the teardown, not of the page.
        if (QLatin1String(c.screen) == QLatin1String("help")) warnings.clear();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        warnings.clear();
    }
}

// A sit-and-go's first hand, with the player to act, for the top bar.
zv::TableState firstHandOfASitAndGo() {
    zv::TableState state = zv::testing::pokerState();
    for (zv::SeatInfo& seat : state.seats) seat.stack = 1500;
    state.phase = zv::PhaseInfo::waiting(3);
    return state;
}

QRectF sceneRectOf(const QQuickItem* item) {
    return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
}

// The title plaque holds its three lines whole at every window width: the
// blinds line at the table's caption size, inside the plaque, and the
// mode line clear of the information symbol after it.
TEST_F(PokerScreen, TheTitlePlaqueHoldsItsLinesAtTheirSize) {
    auto* scripted = new zv::ui::ScriptedTableDriver(clock);
    driver.reset(scripted);
    scripted->setState(firstHandOfASitAndGo());
    open(scripted);
    for (int width : {560, 1100, 1400}) {
        SCOPED_TRACE(width);
        window->setWidth(width);
        settle();
        QQuickItem* plaque = item("titlePlaque");
        QQuickItem* blinds = item("blindsLine");
        QQuickItem* mode = item("modeLine");
        ASSERT_TRUE(plaque && blinds && mode);
        // The information symbol follows the mode line in its row.
        const QList<QQuickItem*> row = mode->parentItem()->childItems();
        ASSERT_EQ(row.size(), 2);
        QQuickItem* symbol = row[1];
        EXPECT_EQ(blinds->property("text").toString(), "Blinds 10/20 · Hand 1 · up in 8");
        EXPECT_GE(blinds->property("fontInfo").toMap().value("pixelSize").toInt(), 11);
        EXPECT_FALSE(blinds->property("truncated").toBool());
        const QRectF box = sceneRectOf(plaque);
        const QRectF line = sceneRectOf(blinds);
        const double written = blinds->property("contentWidth").toDouble();
        const double left = line.x() + (line.width() - written) / 2;
        EXPECT_GE(left, box.left() + 8);
        EXPECT_LE(left + written, box.right() - 8);
        EXPECT_LE(line.bottom(), box.bottom());
        EXPECT_GE(mode->property("fontInfo").toMap().value("pixelSize").toInt(), 10);
        EXPECT_FALSE(mode->property("truncated").toBool());
        const QRectF modeLine = sceneRectOf(mode);
        EXPECT_LE(modeLine.x() + mode->property("contentWidth").toDouble(), sceneRectOf(symbol).left());
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// The sheets of the table open over the screen, below whatever stands over
// it in the window (the menu bar), even in the smallest window.
TEST_F(PokerScreen, SheetsOpenBelowTheMenuBar) {
    auto* scripted = new zv::ui::ScriptedTableDriver(clock);
    driver.reset(scripted);
    scripted->setState(firstHandOfASitAndGo());
    engine.rootContext()->setContextProperty(QStringLiteral("testDriver"), scripted);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Poker\n"
                      "Window { width: 560; height: 720; visible: true\n"
                      "  property alias table: t\n"
                      "  Rectangle { id: bar; width: parent.width; height: 30; color: 'grey' }\n"
                      "  PokerTable { id: t; anchors.fill: parent; anchors.topMargin: 30; driver: testDriver }\n"
                      "}",
                      QUrl(QStringLiteral("qrc:/poker-test/MenuBarScreen.qml")));
    root.reset(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    table = root->property("table").value<QQuickItem*>();
    ASSERT_TRUE(table);
    settle();
    struct Sheet {
        const char* flag;
        const char* name;
    };
    for (const Sheet& sheet : {Sheet{"showInfo", "tournamentSheet"}, Sheet{"showLog", "handHistorySheet"},
                               Sheet{"showHelp", "howToPlaySheet"}}) {
        SCOPED_TRACE(sheet.name);
        table->setProperty(sheet.flag, true);
        settle();
        QObject* popup = nullptr;
        for (QObject* o : window->findChildren<QObject*>(QString::fromLatin1(sheet.name))) popup = o;
        ASSERT_TRUE(popup);
        // Where the sheet rests (its entrance scales it a little).
        auto* over = popup->property("parent").value<QQuickItem*>();
        ASSERT_TRUE(over);
        const QRectF at(over->mapToScene(QPointF(popup->property("x").toDouble(), popup->property("y").toDouble())),
                        QSizeF(popup->property("width").toDouble(), popup->property("height").toDouble()));
        EXPECT_GE(at.top(), 30);
        EXPECT_LE(at.bottom(), 720);
        EXPECT_GE(at.left(), 0);
        EXPECT_LE(at.right(), 560);
        table->setProperty(sheet.flag, false);
        settle();
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// The reference pages of the live table: the engine plays a sit-and-go to
// the player's turn on each street, with the turn beginning now.
TEST_F(PokerScreen, TheStreetTableWaitsForThePlayerOnItsStreetAndPlaysOn) {
    for (const auto& [street, cards] : {std::pair{"flop", 3}, std::pair{"turn", 4}, std::pair{"river", 5}}) {
        SCOPED_TRACE(street);
        zv::ui::StreetTable table;
        table.setStreet(QString::fromLatin1(street));
        auto* session = qobject_cast<TableSession*>(table.driver());
        ASSERT_TRUE(session);
        const zv::TableState& state = session->state();
        EXPECT_EQ(state.phase.kind, zv::PhaseInfo::Kind::myTurn);
        EXPECT_EQ(static_cast<int>(state.board.size()), cards);
        EXPECT_TRUE(state.coach.has_value());
        EXPECT_EQ(state.handNumber, 1);
        EXPECT_DOUBLE_EQ(session->receivedAt(), clock.now());
        EXPECT_EQ(state.turnSecondsLeft, std::optional<std::int64_t>(30));
        int betting = 0;
        for (const zv::SeatInfo& seat : state.seats) betting += seat.bet > 0 && seat.id != 0 ? 1 : 0;
        EXPECT_GE(betting, 1);
    }
    // The player acts; the computer players answer as the clock goes on.
    zv::ui::StreetTable table;
    table.setStreet(QStringLiteral("flop"));
    auto* session = qobject_cast<TableSession*>(table.driver());
    ASSERT_TRUE(session);
    session->act(zv::PokerAction::call());
    EXPECT_EQ(session->state().phase.kind, zv::PhaseInfo::Kind::waiting);
    const auto acted = session->state().seats;
    for (int i = 0; i < 40 && session->state().seats == acted; ++i) {
        clock.advance(0.25);
        table.catchUp();
    }
    EXPECT_NE(session->state().seats, acted);
    // Streets that are none make no table.
    table.setStreet(QStringLiteral("showdown"));
    EXPECT_EQ(table.driver(), nullptr);
}

}  // namespace
