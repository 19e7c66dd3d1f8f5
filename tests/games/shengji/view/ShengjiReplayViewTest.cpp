// The Shengji replay screen in a real window over made-up matches on the
// manual clock: the wide table from 700 points and the seat list below it,
// the seats around the recorded seat, the trick, its winner and a deal's
// outcome as the frame on show has them, a guest's partial replay, the whole
// screen worked with the keyboard alone; and, at the table, the deal
// summary's replay of a recorded match that has just ended, over the table,
// closing back to the summary with its New Match.

#include "ShengjiViewFixture.h"
#include "../../../support/ViewEngine.h"

#include "games/shengji/ShengjiBot.h"
#include "games/shengji/ShengjiReplayPlayer.h"
#include "games/shengji/session/ShengjiReplayStore.h"
#include "games/shengji/view/ShengjiReplayModel.h"
#include "games/shengji/view/ShengjiViews.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace zv::testing {
namespace shengji_replay_view_test {

using namespace shengji_view_fixture;
using shengji::ReplayPlayer;
using shengji::ShengjiReplay;
using ui::ShengjiReplayModel;
namespace Bot = shengji::ShengjiBot;

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item || !item->isVisible()) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// Every shown item of that name under `item`, in tree order.
void findAll(QQuickItem* item, const QString& name, std::vector<QQuickItem*>& out) {
    if (!item || !item->isVisible()) return;
    if (item->objectName() == name) out.push_back(item);
    for (QQuickItem* child : item->childItems()) findAll(child, name, out);
}

QRectF placeOf(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

QString spoken(QQuickItem* item) {
    QAccessibleInterface* face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return face ? face->text(QAccessible::Name) : QString();
}

struct ShengjiReplayView : ShengjiViewFixture, ViewEngine {
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* screen = nullptr;
    ShengjiReplayModel* replay = nullptr;

    ShengjiReplayView() : ViewEngine(settings) {
        ui::registerKit();
        ui::registerTable();
        ui::registerShengji();
    }
    ~ShengjiReplayView() override { hide(); }

    void hide() {
        root.reset();
        window = nullptr;
        screen = nullptr;
        replay = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The replay screen on the made-up match of `seed` (as a guest recorded
    // it when `partial`), at `start`, in a shown window of that size.
    void show(int width, int height, bool partial = false, int start = 0, int seed = 11) {
        hide();
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Shengji\n"
                                         "Window { width: %1; height: %2; visible: true\n"
                                         "  property alias screen: s\n"
                                         "  ShengjiReplayScreen { id: s; anchors.fill: parent; sample: true\n"
                                         "    sampleSeed: %3; samplePartial: %4; startFrame: %5 }\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .arg(seed)
                              .arg(partial ? QStringLiteral("true") : QStringLiteral("false"))
                              .arg(start)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/shengji-replay-test/Replay.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        screen = root->property("screen").value<QQuickItem*>();
        ASSERT_TRUE(screen);
        replay = qobject_cast<ShengjiReplayModel*>(screen->property("model").value<QObject*>());
        ASSERT_TRUE(replay);
        ASSERT_TRUE(replay->loaded()) << replay->problem().toStdString();
        settle();
    }

    void settle() {
        clock.advance(0);
        QCoreApplication::processEvents();
    }
    QQuickItem* item(const QString& name) const { return findItem(screen, name); }
    std::vector<QQuickItem*> items(const QString& name) const {
        std::vector<QQuickItem*> out;
        findAll(screen, name, out);
        return out;
    }
    QString text(const QString& name, const char* property = "text") const {
        QQuickItem* found = item(name);
        return found ? found->property(property).toString() : QString();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window, k, modifiers);
        settle();
    }
    void click(const QString& name) {
        QQuickItem* found = item(name);
        ASSERT_TRUE(found) << name.toStdString();
        QMetaObject::invokeMethod(found, "clicked");
        settle();
    }
    // The player the model shows, made again from its log.
    ReplayPlayer player() const { return ReplayPlayer(*replay->replay()); }
    // The first position after `from` where `when` holds for the frame.
    int firstWhere(const std::function<bool(const shengji::SJReplayFrame&)>& when, int from = 0) const {
        const ReplayPlayer p = player();
        for (std::size_t i = static_cast<std::size_t>(from); i < p.positionCount(); ++i)
            if (when(p.frame(static_cast<std::int64_t>(i)))) return static_cast<int>(i);
        ADD_FAILURE() << "no such position";
        return 0;
    }
    // The open help sheet's paragraphs, in order.
    QStringList helpParagraphs() const {
        QStringList out;
        auto* loader = screen->findChild<QQuickItem*>(QStringLiteral("helpLoader"));
        auto* sheet = loader ? loader->property("item").value<QObject*>() : nullptr;
        auto* content = sheet ? sheet->property("contentItem").value<QQuickItem*>() : nullptr;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            if (at->objectName() == QStringLiteral("helpParagraph")) out << at->property("text").toString();
            for (QQuickItem* child : at->childItems()) walk(child);
        };
        if (content) walk(content);
        return out;
    }
    std::string warningText() const { return warnings.join(QLatin1Char('\n')).toStdString(); }
};

// From 700 points the felt holds the partner's row at the top, the recorded
// seat's at the bottom and the opponents upright beside the trick; at 699 the
// seats are a list (top, left, right, bottom) over the trick. A window wider
// than 1240 keeps the content 1240 wide and centred.
TEST_F(ShengjiReplayView, TheTableIsWideFrom700PointsAndAListBelow) {
    ASSERT_NO_FATAL_FAILURE(show(700, 780, false, 42));
    ASSERT_TRUE(item(QStringLiteral("wideLayout")));
    EXPECT_FALSE(item(QStringLiteral("narrowLayout")));
    const QVariantList seats = replay->seats();
    const auto nameAt = [&](int relative) { return seats[replay->seatAt(relative)].toMap().value("name").toString(); };
    EXPECT_EQ(nameAt(0), QStringLiteral("You"));
    QQuickItem* top = item(QStringLiteral("seatPanel2"));
    QQuickItem* bottom = item(QStringLiteral("seatPanel0"));
    QQuickItem* left = item(QStringLiteral("sidePanel1"));
    QQuickItem* right = item(QStringLiteral("sidePanel3"));
    ASSERT_TRUE(top && bottom && left && right);
    EXPECT_TRUE(spoken(bottom).startsWith(QStringLiteral("You, ")));
    EXPECT_TRUE(spoken(top).startsWith(nameAt(2) + QStringLiteral(", ")));
    EXPECT_TRUE(spoken(left).startsWith(nameAt(1) + QStringLiteral(", ")));
    EXPECT_LT(placeOf(top).bottom(), placeOf(left).top());
    EXPECT_LT(placeOf(left).right(), placeOf(item(QStringLiteral("trickArea"))).left());
    EXPECT_LT(placeOf(item(QStringLiteral("trickArea"))).right(), placeOf(right).left());
    EXPECT_LT(placeOf(right).bottom(), placeOf(bottom).top());
    // Every hand stands inside the window.
    for (QQuickItem* hand : items(QStringLiteral("hand")))
        EXPECT_TRUE(QRectF(0, 0, 700, 780).contains(placeOf(hand))) << placeOf(hand).x() << "," << placeOf(hand).width();

    window->setWidth(699);
    settle();
    ASSERT_TRUE(item(QStringLiteral("narrowLayout")));
    EXPECT_FALSE(item(QStringLiteral("wideLayout")));
    EXPECT_FALSE(item(QStringLiteral("sidePanel1")));
    std::vector<double> tops;
    for (int relative : {2, 1, 3, 0}) {
        QQuickItem* panel = item(QStringLiteral("seatPanel%1").arg(relative));
        ASSERT_TRUE(panel) << relative;
        tops.push_back(placeOf(panel).top());
    }
    EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
    EXPECT_LT(tops.back(), placeOf(item(QStringLiteral("trickArea"))).top());
    EXPECT_EQ(item(QStringLiteral("trickArea"))->height(), 168);

    window->setWidth(1400);
    settle();
    QQuickItem* content = screen->findChild<QQuickItem*>(QStringLiteral("frameContent"));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->width(), 1240);
    EXPECT_EQ(placeOf(content).left(), 80);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// The trick on show: each play at its seat's point, the seats still to play
// by name, and once the trick is won the line naming who took it; a finished
// deal's outcome card only on its last position.
TEST_F(ShengjiReplayView, TheTrickItsWinnerAndADealsOutcomeFollowTheFrame) {
    ASSERT_NO_FATAL_FAILURE(show(1100, 780));
    const int midTrick = firstWhere([](const shengji::SJReplayFrame& f) { return f.trick.size() == 2 && !f.trickWinner; });
    replay->seek(midTrick);
    settle();
    const auto frame = replay->currentFrame();
    // The plays grow in.
    QTest::qWait(300);
    int shown = 0;
    for (int relative = 0; relative < 4; ++relative) {
        QQuickItem* play = item(QStringLiteral("trickPlay%1").arg(relative));
        const int seat = replay->seatAt(relative);
        const bool played = std::any_of(frame.trick.begin(), frame.trick.end(), [&](const auto& p) { return p.seat == seat; });
        EXPECT_EQ(play != nullptr && play->opacity() > 0, played) << relative;
        EXPECT_EQ(item(QStringLiteral("waitingName%1").arg(relative)) != nullptr, !played) << relative;
        shown += played ? 1 : 0;
    }
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(item(QStringLiteral("trickWinnerLine")));
    EXPECT_FALSE(item(QStringLiteral("outcomePanel")));
    EXPECT_EQ(text(QStringLiteral("narration")), replay->eventLine());

    const int won = firstWhere([](const shengji::SJReplayFrame& f) { return f.trickWinner.has_value(); }, midTrick);
    replay->seek(won);
    settle();
    ASSERT_TRUE(item(QStringLiteral("trickWinnerLine")));
    EXPECT_EQ(text(QStringLiteral("trickWinnerText")), replay->trickWinnerText());
    EXPECT_EQ(spoken(item(QStringLiteral("trickWinnerLine"))).startsWith(replay->trickWinnerText()), true);
    // The line sits in the middle of the trick area.
    EXPECT_NEAR(placeOf(item(QStringLiteral("trickWinnerLine"))).center().y(),
                placeOf(item(QStringLiteral("trickArea"))).center().y(), 1);

    const int outcome = firstWhere([](const shengji::SJReplayFrame& f) { return f.outcome.has_value(); });
    replay->seek(outcome);
    settle();
    QQuickItem* card = item(QStringLiteral("outcomePanel"));
    ASSERT_TRUE(card);
    EXPECT_EQ(text(QStringLiteral("outcomeTitle")), replay->outcomeTitle());
    EXPECT_EQ(items(QStringLiteral("outcomeValue")).size(), 3u);
    EXPECT_LE(card->width(), 520);
    EXPECT_TRUE(spoken(card).startsWith(replay->outcomeTitle()));
    EXPECT_TRUE(QRectF(0, 0, 1100, 780).contains(placeOf(card)));
    replay->seek(outcome + 1);
    settle();
    EXPECT_FALSE(item(QStringLiteral("outcomePanel")));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// A guest's log: no hands switch, only the guest's own hand face up, the
// other seats as backs with their counts, and the help's fourth paragraph.
TEST_F(ShengjiReplayView, AGuestsPartialReplayShowsOnlyItsOwnHandAndNoSwitch) {
    ASSERT_NO_FATAL_FAILURE(show(1100, 780, true, 42));
    ASSERT_TRUE(replay->partial());
    EXPECT_FALSE(item(QStringLiteral("faceUpSwitch")));
    QQuickItem* mine = findItem(item(QStringLiteral("seatPanel0")), QStringLiteral("hand"));
    QQuickItem* partner = findItem(item(QStringLiteral("seatPanel2")), QStringLiteral("hand"));
    ASSERT_TRUE(mine && partner);
    EXPECT_FALSE(mine->property("faceDown").toBool());
    EXPECT_TRUE(partner->property("faceDown").toBool());
    EXPECT_EQ(partner->property("cards").toList().size(),
              static_cast<qsizetype>(replay->currentFrame().counts[static_cast<std::size_t>(replay->seatAt(2))]));
    screen->setProperty("showHelp", true);
    settle();
    const QStringList paragraphs = helpParagraphs();
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_EQ(paragraphs, replay->helpParagraphs());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// The keyboard alone: Right and Left step a play, Shift+Right a trick,
// Space plays and pauses; Tab goes from the top bar through the deal chips,
// the trick bar, the five transport buttons, the speed and the hands switch,
// each with its name; a button the keyboard is on takes Space itself; the
// help opens from the top bar and Escape closes it.
TEST_F(ShengjiReplayView, TheWholeScreenWorksWithTheKeyboardAlone) {
    ASSERT_NO_FATAL_FAILURE(show(1100, 780));
    ASSERT_EQ(replay->index(), 0);
    key(Qt::Key_Right);
    EXPECT_EQ(replay->index(), 1);
    key(Qt::Key_Left);
    EXPECT_EQ(replay->index(), 0);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(replay->index(), static_cast<int>(player().nextBoundary(0)));
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(replay->index(), 0);
    key(Qt::Key_Space);
    EXPECT_TRUE(replay->playing());
    EXPECT_EQ(spoken(item(QStringLiteral("playPause"))), QStringLiteral("Pause"));
    clock.advance(1.2);
    settle();
    EXPECT_EQ(replay->index(), 1) << "the first move comes one pause after Play";
    key(Qt::Key_Space);
    EXPECT_FALSE(replay->playing());
    EXPECT_EQ(spoken(item(QStringLiteral("playPause"))), QStringLiteral("Play"));

    // Tab's round, in order, every stop named.
    QStringList order;
    for (int i = 0; i < 16; ++i) {
        key(Qt::Key_Tab);
        QQuickItem* at = window->activeFocusItem();
        ASSERT_TRUE(at);
        const QString name = at->objectName();
        if (!order.isEmpty() && name == order.first()) break;
        order << name;
        EXPECT_FALSE(spoken(at).trimmed().isEmpty()) << name.toStdString();
    }
    const QStringList wanted = {QStringLiteral("leaveButton"), QStringLiteral("helpButton"), QStringLiteral("roundButton"),
                                QStringLiteral("trickBar"),    QStringLiteral("previousTrick"), QStringLiteral("previousPlay"),
                                QStringLiteral("playPause"),   QStringLiteral("nextPlay"), QStringLiteral("nextTrick"),
                                QStringLiteral("speedButton"), QStringLiteral("faceUpSwitch")};
    qsizetype from = 0;
    for (const QString& name : wanted) {
        const qsizetype at = order.indexOf(name, from);
        EXPECT_GE(at, from) << name.toStdString() << " in " << order.join(QLatin1Char(' ')).toStdString();
        if (at >= 0) from = at + 1;
    }

    // A button the keyboard is on presses on Space; the arrows still step.
    while (window->activeFocusItem()->objectName() != QStringLiteral("nextPlay")) key(Qt::Key_Tab);
    const int before = replay->index();
    key(Qt::Key_Space);
    EXPECT_EQ(replay->index(), before + 1);
    EXPECT_FALSE(replay->playing());
    key(Qt::Key_Right);
    EXPECT_EQ(replay->index(), before + 2);
    // The trick bar takes the arrows for itself: one trick on.
    while (window->activeFocusItem()->objectName() != QStringLiteral("trickBar")) key(Qt::Key_Tab);
    const int trick = replay->trickPosition();
    key(Qt::Key_Right);
    EXPECT_EQ(replay->trickPosition(), trick + 1);

    while (window->activeFocusItem()->objectName() != QStringLiteral("helpButton")) key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_TRUE(screen->property("showHelp").toBool());
    EXPECT_EQ(helpParagraphs(), replay->helpParagraphs());
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->property("showHelp").toBool(); }));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// The deal chips: one per deal, the current deal's selected; a chip starts
// its deal. The speed button cycles, the hands switch hides the other hands,
// and leaving stops the playback and asks the opener to close the screen.
TEST_F(ShengjiReplayView, TheChipsSpeedAndHandsSwitchWorkAndLeavingStops) {
    ASSERT_NO_FATAL_FAILURE(show(1100, 780));
    std::vector<QQuickItem*> chips = items(QStringLiteral("roundButton"));
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_TRUE(chips[0]->property("selected").toBool());
    EXPECT_FALSE(chips[1]->property("selected").toBool());
    QMetaObject::invokeMethod(chips[1], "clicked");
    settle();
    EXPECT_EQ(replay->dealIndex(), 1);
    EXPECT_EQ(replay->index(), static_cast<int>(player().dealStarts()[1]));
    EXPECT_TRUE(chips[1]->property("selected").toBool());

    EXPECT_EQ(text(QStringLiteral("speedButton")), QStringLiteral("1\u00d7"));
    click(QStringLiteral("speedButton"));
    EXPECT_EQ(text(QStringLiteral("speedButton")), QStringLiteral("2\u00d7"));

    QQuickItem* partner = findItem(item(QStringLiteral("seatPanel2")), QStringLiteral("hand"));
    ASSERT_TRUE(partner);
    EXPECT_FALSE(partner->property("faceDown").toBool());
    EXPECT_EQ(spoken(item(QStringLiteral("faceUpSwitch"))), QStringLiteral("Hide other hands"));
    click(QStringLiteral("faceUpSwitch"));
    EXPECT_TRUE(partner->property("faceDown").toBool());
    EXPECT_FALSE(findItem(item(QStringLiteral("seatPanel0")), QStringLiteral("hand"))->property("faceDown").toBool());
    EXPECT_EQ(spoken(item(QStringLiteral("faceUpSwitch"))), QStringLiteral("Show all hands"));

    click(QStringLiteral("playPause"));
    ASSERT_TRUE(replay->playing());
    QSignalSpy closed(screen, SIGNAL(closed()));
    click(QStringLiteral("leaveButton"));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(replay->playing());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// ---- The replay from the table ------------------------------------------------

struct ShengjiTableReplay : ShengjiReplayView {
    QQuickItem* table = nullptr;

    ShengjiTableReplay() { installShengjiReplayReader(replays); }

    // Runs the table on, the person at seat 0 choosing at once, until `done`.
    bool playOn(ShengjiSession& table, const std::function<bool()>& done) {
        for (int i = 0; i < 200000; ++i) {
            if (done()) return true;
            if (table.isHumanToChooseTrump()) {
                table.chooseTrump(Bot::chooseTrump(table.game(), 0));
            } else if (table.isHumanToBury()) {
                if (table.buryPicked(Bot::buryByWeights(table.game(), 0, Bot::BuryWeights::fromKnobs()))) return false;
            } else if (table.isHumanToPlay()) {
                if (table.playSelected(Bot::fallbackPlay(table.game()))) return false;
            } else if (!clock.runNext()) {
                return done();
            }
        }
        return done();
    }

    // A quick match restored at deal `dealNumber` with both teams at
    // `level`, dealt from the deck of `seed`, and started.
    std::unique_ptr<ShengjiSession> matchAt(std::int64_t level, std::int64_t dealNumber, std::uint64_t seed,
                                            bool record) {
        settings.setRecordGames(record);
        shengji::ShengjiSaved saved;
        std::vector<Card> deck = shengji::shengjiDeck();
        SeededGenerator shuffler(seed);
        shuffleSeeded(deck, shuffler);
        saved.game = *ShengjiGame::init(deck, {level, level}, 0, 0);
        saved.names = kNames;
        saved.dealNumber = dealNumber;
        auto made = make();
        EXPECT_TRUE(made->restore(*shengji::encodeSaved(saved)));
        made->start();
        return made;
    }
    // Plays deals until the match is won, its last summary showing.
    bool toMatchEnd(ShengjiSession& match) {
        for (int deal = 0; deal < 8; ++deal) {
            if (!playOn(match, [&] { return match.hasSettlement(); })) return false;
            if (match.matchWinner()) return true;
            match.startNextDeal();
        }
        return false;
    }

    void showTable(std::unique_ptr<ShengjiSession> made) {
        hide();
        close();
        session = std::move(made);
        engine.rootContext()->setContextProperty(QStringLiteral("testSession"), session.get());
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Shengji\n"
                          "Window { width: 1100; height: 780; visible: true\n"
                          "  property alias table: t\n"
                          "  ShengjiTable { id: t; anchors.fill: parent; session: testSession }\n"
                          "}",
                          QUrl(QStringLiteral("qrc:/shengji-replay-test/Table.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        table = root->property("table").value<QQuickItem*>();
        ASSERT_TRUE(table);
        screen = table;
        settle();
    }
    QQuickItem* replayScreen() const { return findItem(table, QStringLiteral("replayScreen")); }
};

// Once a recorded match is over the summary offers its replay: it opens over
// the table at the first deal's first position, on a copy of the log as it
// stood; closing it shows the summary as it was, whose New Match starts a new
// match. Watching changes nothing at the table.
TEST_F(ShengjiTableReplay, ARecordedMatchsReplayOpensOverTheTableAndClosesBackToTheSummary) {
    // A quick match one deal from its end: both teams at 5.
    auto made = matchAt(5, 6, 5, true);
    ShengjiSession& match = *made;
    ASSERT_TRUE(toMatchEnd(match));
    ASSERT_TRUE(match.recorder());
    const ShengjiReplay recorded = match.recorder()->log();
    const std::int64_t dealNumber = match.dealNumber();
    ASSERT_NO_FATAL_FAILURE(showTable(std::move(made)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(table, QStringLiteral("watchReplayButton")) != nullptr; }));
    QQuickItem* button = findItem(table, QStringLiteral("watchReplayButton"));
    EXPECT_EQ(spoken(button), QStringLiteral("Watch replay"));
    EXPECT_EQ(findItem(table, QStringLiteral("nextDealButton"))->property("text").toString(), QStringLiteral("New Match"));
    EXPECT_FALSE(replayScreen());

    QMetaObject::invokeMethod(button, "clicked");
    settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return replayScreen() != nullptr; }));
    auto* watched = qobject_cast<ShengjiReplayModel*>(replayScreen()->property("model").value<QObject*>());
    ASSERT_TRUE(watched);
    ASSERT_TRUE(watched->loaded()) << watched->problem().toStdString();
    EXPECT_EQ(watched->index(), 0);
    EXPECT_FALSE(replayScreen()->property("showHelp").toBool());
    EXPECT_EQ(*watched->replay(), recorded);
    // The replay covers the whole table and has the keyboard.
    EXPECT_EQ(placeOf(replayScreen()), QRectF(0, 0, 1100, 780));
    QQuickItem* focused = window->activeFocusItem();
    bool inside = false;
    for (QQuickItem* at = focused; at; at = at->parentItem()) inside = inside || at == replayScreen();
    EXPECT_TRUE(inside);
    QMetaObject::invokeMethod(watched, "step", Q_ARG(int, 1));
    EXPECT_EQ(watched->index(), 1);

    QMetaObject::invokeMethod(replayScreen(), "leave");
    settle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return replayScreen() == nullptr; }));
    EXPECT_EQ(match.dealNumber(), dealNumber);
    ASSERT_TRUE(findItem(table, QStringLiteral("dealSummary"))->property("shown").toBool());
    QQuickItem* newMatch = findItem(table, QStringLiteral("nextDealButton"));
    ASSERT_TRUE(newMatch);
    QMetaObject::invokeMethod(newMatch, "clicked");
    settle();
    EXPECT_EQ(match.dealNumber(), 1);
    EXPECT_FALSE(match.matchWinner());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// No replay is offered after a deal that does not end the match, nor after
// a match played with recording off.
TEST_F(ShengjiTableReplay, NoReplayIsOfferedBeforeTheMatchEndsOrWithoutARecording) {
    {
        SCOPED_TRACE("recorded, a deal that does not end the match");
        auto made = matchAt(2, 1, 7, true);
        ASSERT_TRUE(playOn(*made, [&] { return made->hasSettlement(); }));
        ASSERT_FALSE(made->matchWinner());
        ASSERT_TRUE(made->recorder());
        ASSERT_NO_FATAL_FAILURE(showTable(std::move(made)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(table, QStringLiteral("nextDealButton")) != nullptr; }));
        EXPECT_FALSE(findItem(table, QStringLiteral("watchReplayButton")));
        EXPECT_FALSE(findItem(table, QStringLiteral("replaySlot")));
    }
    {
        SCOPED_TRACE("not recorded, the match over");
        auto made = matchAt(5, 6, 5, false);
        ASSERT_TRUE(toMatchEnd(*made));
        ASSERT_FALSE(made->recorder());
        ASSERT_NO_FATAL_FAILURE(showTable(std::move(made)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(table, QStringLiteral("nextDealButton")) != nullptr; }));
        EXPECT_EQ(findItem(table, QStringLiteral("nextDealButton"))->property("text").toString(), QStringLiteral("New Match"));
        EXPECT_FALSE(findItem(table, QStringLiteral("watchReplayButton")));
        EXPECT_FALSE(findItem(table, QStringLiteral("replaySlot")));
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace shengji_replay_view_test
}  // namespace zv::testing
