// The table stage and its parts: the scene state read from a table's wire
// form, the turn ring's countdown on the Scheduler, and the stage built
// from a state with its seats where the seat layout puts them.
#include "../../support/SteppedAnimations.h"

#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "platform/ManualScheduler.h"
#include "stores/PaletteObject.h"
#include "ui/kit/KitInfo.h"
#include "ui/progress/ProgressViews.h"
#include "ui/table/TableSceneLayout.h"
#include "ui/table/TableSceneState.h"
#include "ui/table/TableViews.h"
#include "ui/table/TurnRing.h"

#include <QColor>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv::table {
namespace {

// A six-seat Hold'em table on the flop, the viewer in seat 2, seat 4 to act.
TableState stageTable() {
    TableState state = TableState::initial(GameMode::cash(6, PokerVariant::holdem));
    state.mySeat = 2;
    state.phase = PhaseInfo::waiting(4);
    state.board = Card::parseList("Ah Kd 7c");
    state.pot = 300;
    state.button = 1;
    state.turnSecondsLeft = 20;
    state.turnTotal = 30;
    for (std::int64_t id = 0; id < 6; ++id) {
        SeatInfo seat;
        seat.id = id;
        seat.name = "Seat " + std::to_string(id);
        seat.stack = 1000 + id;
        seat.bet = id == 3 ? 40 : 0;
        seat.inHand = true;
        seat.hasCards = true;
        state.seats.push_back(std::move(seat));
    }
    state.seats[2].cards = Card::parseList("As Qc");
    return state;
}

QVariantMap wireOf(const TableState& state) {
    const std::string text = nlohmann::json(state).dump();
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).toVariant().toMap();
}

TEST(TableSceneStateTest, ReadsTheWireFormAndDrawsNothingOfAnUnreadableState) {
    TableSceneState scene;
    QSignalSpy seats(&scene, &TableSceneState::seatsChanged);
    scene.setState(wireOf(stageTable()));
    ASSERT_TRUE(scene.valid());
    EXPECT_EQ(scene.seatCount(), 6);
    EXPECT_EQ(scene.mySeat(), 2);
    EXPECT_EQ(scene.phase(), QStringLiteral("waiting"));
    EXPECT_EQ(scene.bets().value(3).toDouble(), 40);
    ASSERT_EQ(scene.seats().size(), 6);
    const QVariantMap me = scene.seats().value(2).toMap();
    EXPECT_TRUE(me.value(QStringLiteral("isMe")).toBool());
    EXPECT_EQ(me.value(QStringLiteral("cards")).toList().size(), 2);
    EXPECT_EQ(scene.seats().value(4).toMap().value(QStringLiteral("turnMark")).toString(), QStringLiteral("ring"));
    EXPECT_EQ(scene.centre().value(QStringLiteral("board")).toList().size(), 3);
    EXPECT_EQ(seats.count(), 1);

    // The effects model holds the flop back: no board card yet.
    scene.setShownBoard(0);
    EXPECT_TRUE(scene.centre().value(QStringLiteral("board")).toList().isEmpty());

    // The same state again changes nothing.
    scene.setState(wireOf(stageTable()));
    EXPECT_EQ(seats.count(), 1);

    // Malformed states: the table is empty.
    QVariantMap broken = wireOf(stageTable());
    broken.remove(QStringLiteral("seats"));
    scene.setState(broken);
    EXPECT_FALSE(scene.valid());
    EXPECT_TRUE(scene.seats().isEmpty());
    EXPECT_TRUE(scene.bets().isEmpty());
    QVariantMap wrongType = wireOf(stageTable());
    wrongType.insert(QStringLiteral("pot"), QStringLiteral("lots"));
    scene.setState(wrongType);
    EXPECT_FALSE(scene.valid());
    // More seats than a table holds, or a seat whose id is not its place.
    TableState crowded = stageTable();
    while (crowded.seats.size() < 10) {
        SeatInfo extra = crowded.seats.back();
        extra.id = static_cast<std::int64_t>(crowded.seats.size());
        crowded.seats.push_back(extra);
    }
    scene.setState(wireOf(crowded));
    EXPECT_FALSE(scene.valid());
    TableState shuffled = stageTable();
    std::swap(shuffled.seats[0], shuffled.seats[1]);
    scene.setState(wireOf(shuffled));
    EXPECT_FALSE(scene.valid());
    scene.setState(wireOf(stageTable()));
    EXPECT_TRUE(scene.valid());
}

TEST(TableSceneStateTest, SeatPlatesComeFromTheShownState) {
    TableSceneState scene;
    scene.setState(wireOf(stageTable()));
    TableState shown = stageTable();
    shown.seats[2].cards.reset();  // the deal is still flying
    shown.seats[2].hasCards = false;
    scene.setShown(wireOf(shown));
    EXPECT_FALSE(scene.seats().value(2).toMap().value(QStringLiteral("cardsShown")).toBool());
    // Bets and the middle still follow the state itself.
    EXPECT_EQ(scene.bets().value(3).toDouble(), 40);
    EXPECT_EQ(scene.centre().value(QStringLiteral("pot")).toDouble(), 300);
}

// ---- The turn ring on a manual clock -------------------------------------------------------

class TurnRingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scheduler::setShared(&clock);
        ring = std::make_unique<TurnRing>();
        ring->setSize(QSizeF(80, 80));
    }
    void TearDown() override {
        ring.reset();
        Scheduler::setShared(nullptr);
    }
    ManualScheduler clock;
    std::unique_ptr<TurnRing> ring;
};

TEST_F(TurnRingTest, CountsDownFromTheStateAndTurnsRedInTheLastQuarter) {
    struct Case {
        double left, total, ago, fraction;
        bool red;
    };
    const Case cases[] = {
        {20, 30, 5, 0.5, false}, {7, 30, 0, 7.0 / 30, true}, {40, 30, 0, 1, false},
        {3, 30, 10, 0, true},    {10, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(TurnRing::ringFraction(c.left, c.total, 100, 100 + c.ago), c.fraction, 1e-12);
        ring->setMode(QStringLiteral("ring"));
        ring->setTotal(c.total);
        ring->setSecondsLeft(c.left);
        ring->setReceivedAt(clock.now() - c.ago);
        EXPECT_NEAR(ring->fraction(), c.fraction, 1e-9);
        EXPECT_EQ(ring->arcColor() == PaletteObject::toQColor(Palette::bad), c.red);
    }
}

// The ring is drawn again only when its arc has moved by a device pixel,
// turned red or run out, and then on a whole second from the moment the
// state arrived, where the turn clock's figure changes too.
TEST_F(TurnRingTest, RedrawsOnlyWhenTheArcMovesAPixelOnTheSecondsOfTheState) {
    struct Case {
        const char* what;
        double left, total, ring;  // ring: the diameter in pixels
        double arrivedAgo;         // the state arrived this long before the ring was set
        std::vector<double> frames;  // seconds after the arrival, within the first 12 s
        bool runningAfter;
    };
    const Case cases[] = {
        {"a ring of 40 moves a pixel every 0.24 s: once a second", 20, 30, 40, 0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true},
        {"a ring of 5 moves a pixel every 1.9 s: every other second", 20, 30, 5, 0, {2, 4, 6, 8, 10, 12}, true},
        {"a state that arrived 0.4 s ago keeps its own seconds", 20, 30, 40, 0.4,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true},
        {"more seconds than the turn: full, then down", 40, 30, 40, 0, {11, 12}, true},
        {"runs out on the second after its end", 2.5, 30, 40, 0, {1, 2, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double arrived = clock.now() - c.arrivedAgo;
        ring->setMode(QString());
        ring->setRing(c.ring);
        ring->setTotal(c.total);
        ring->setSecondsLeft(c.left);
        ring->setReceivedAt(arrived);
        ring->setMode(QStringLiteral("ring"));
        std::vector<double> frames;
        const auto connection = QObject::connect(ring.get(), &TurnRing::frameChanged, [&] {
            frames.push_back(clock.now() - arrived);
            // What is drawn is the state's count at that moment.
            EXPECT_NEAR(ring->fraction(), TurnRing::ringFraction(c.left, c.total, arrived, clock.now()), 1e-12);
        });
        clock.advance(12.0 - c.arrivedAgo + 0.5);
        QObject::disconnect(connection);
        ASSERT_EQ(frames.size(), c.frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_NEAR(frames[i], c.frames[i], 0.01) << i;
        EXPECT_EQ(ring->running(), c.runningAfter);
        clock.advance(30);
    }
}

TEST_F(TurnRingTest, TurnsRedOnTheFirstSecondUnderAQuarter) {
    const double arrived = clock.now();
    ring->setTotal(30);
    ring->setSecondsLeft(8);  // a quarter is left 0.5 s after the arrival
    ring->setReceivedAt(arrived);
    ring->setMode(QStringLiteral("ring"));
    EXPECT_EQ(ring->arcColor(), PaletteObject::toQColor(Palette::gold));
    clock.advance(0.9);
    EXPECT_EQ(ring->arcColor(), PaletteObject::toQColor(Palette::gold));  // nothing drawn since
    clock.advance(0.2);
    EXPECT_EQ(ring->arcColor(), PaletteObject::toQColor(Palette::bad));
    // The times the ring asks for, for rings of every size: never sooner
    // than the next whole second of the state, and on one.
    for (double size : {0.0, 1.0, 40.0, 400.0, 4000.0}) {
        for (double now : {arrived, arrived + 0.25, arrived + 1.0, arrived + 7.9}) {
            const double next = TurnRing::nextRingChange(8, 30, arrived, now, size);
            ASSERT_TRUE(std::isfinite(next)) << size << " " << now - arrived;
            EXPECT_GE(next - now, 1e-6);
            EXPECT_NEAR(next - arrived, std::round(next - arrived), 1e-6);
        }
    }
    EXPECT_TRUE(std::isinf(TurnRing::nextRingChange(8, 30, arrived, arrived + 8, 40)));
    EXPECT_TRUE(std::isinf(TurnRing::nextRingChange(8, 0, arrived, arrived, 40)));
}

TEST_F(TurnRingTest, StopsWhenHiddenFrozenOrEmptyAndTheGlowHoldsStill) {
    ring->setMode(QStringLiteral("ring"));
    ring->setTotal(30);
    ring->setSecondsLeft(20);
    ring->setReceivedAt(clock.now());
    EXPECT_TRUE(ring->running());
    ring->setVisible(false);
    EXPECT_FALSE(ring->running());
    ring->setVisible(true);
    EXPECT_TRUE(ring->running());
    ring->setFrozen(true);
    EXPECT_FALSE(ring->running());
    ring->setFrozen(false);
    EXPECT_TRUE(ring->running());

    // The glow of a computer player's turn and the winner ring draw once and
    // ask for nothing more: a table of computer players draws nothing
    // between their moves.
    for (const char* mode : {"glow", "winner"}) {
        QSignalSpy frames(ring.get(), &TurnRing::frameChanged);
        ring->setMode(QString::fromLatin1(mode));
        EXPECT_EQ(frames.count(), 1) << mode;
        EXPECT_FALSE(ring->running()) << mode;
        EXPECT_EQ(ring->pulse(), 1.0) << mode;
        clock.advance(5);
        EXPECT_EQ(frames.count(), 1) << mode;
        EXPECT_LT(clock.nextDueIn(), 0) << mode;
    }
}

// ---- The stage ---------------------------------------------------------------------------

class TableStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scheduler::setShared(&clock);
        ui::registerKit();
        ui::registerTable();
        ui::registerProgress();
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
        ASSERT_TRUE(emptyFolder.isValid());
        images = std::make_unique<ImageCatalog>(emptyFolder.path());
        engine.rootContext()->setContextProperty(QStringLiteral("images"), images.get());
        icons = std::make_unique<IconRegistry>(QStringLiteral(ZVC_SOURCE_DIR "/resources/icons"));
        engine.rootContext()->setContextProperty(QStringLiteral("icons"), icons.get());
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
    }
    void TearDown() override {
        stage.reset();
        // Delegates a Repeater let go are deleted later: before the clock goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Scheduler::setShared(nullptr);
    }

    QQuickItem* make(const QString& qml) {
        QQmlComponent component(&engine);
        component.setData(("import QtQuick\nimport ZanvikCards.Table\n" + qml).toUtf8(), QUrl(QStringLiteral("qrc:/stage.qml")));
        EXPECT_FALSE(component.isError()) << component.errorString().toStdString();
        stage.reset(qobject_cast<QQuickItem*>(component.create()));
        QCoreApplication::processEvents();
        return stage.get();
    }

    QList<QQuickItem*> itemsOf(QQuickItem* root, const char* type) {
        QList<QQuickItem*> out;
        for (QQuickItem* child : root->childItems()) {
            if (QString::fromUtf8(child->metaObject()->className()).contains(QString::fromUtf8(type))) out << child;
            out << itemsOf(child, type);
        }
        return out;
    }

    ManualScheduler clock;
    PaletteObject palette;
    QTemporaryDir emptyFolder;
    std::unique_ptr<ImageCatalog> images;
    std::unique_ptr<IconRegistry> icons;
    QQmlEngine engine;
    QStringList warnings;
    std::unique_ptr<QQuickItem> stage;
};

TEST_F(TableStageTest, PlacesOneSeatPerSeatAtItsSeatPointWithoutWarnings) {
    QQuickItem* item = make(QStringLiteral("TableStage { width: 1000; height: 700; showDealer: true }"));
    ASSERT_NE(item, nullptr);
    item->setProperty("receivedAt", clock.now());
    item->setProperty("state", wireOf(stageTable()));
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(item->property("u").toDouble(), 92);
    // Each seat is drawn in two parts: all the cards, then all the plates.
    QList<QQuickItem*> seats;
    int fans = 0;
    for (QQuickItem* seat : itemsOf(item, "SeatView")) {
        if (seat->property("part").toString() == QLatin1String("plate")) seats << seat;
        else if (seat->property("part").toString() == QLatin1String("cards")) ++fans;
    }
    ASSERT_EQ(seats.size(), 6);
    EXPECT_EQ(fans, 6);
    const scene::TableLayout& layout = sceneLayout(1000, 700, 6, 2, false, false);
    for (int k = 0; k < 6; ++k) {
        const QPointF at = layout.seats[static_cast<std::size_t>((k - 2 + 6) % 6)].point;
        QQuickItem* seat = seats[k];
        EXPECT_NEAR(seat->x() + seat->width() / 2, at.x(), 1e-6) << k;
        EXPECT_NEAR(seat->y() + seat->height() / 2, at.y(), 1e-6) << k;
    }
    // The viewer's seat sits at the bottom, its plate left of the middle
    // and its cards right of it.
    EXPECT_LT(seats[2]->x() + seats[2]->width() / 2, 500);
    EXPECT_GT(seats[2]->y(), seats[0]->y());
    // One turn ring runs: the seat to act.
    int running = 0;
    for (QQuickItem* ring : itemsOf(item, "TurnRing")) running += ring->property("running").toBool() ? 1 : 0;
    EXPECT_EQ(running, 1);

    // Large cards: the viewer's plate is 1.15 times larger.
    item->setProperty("largeCards", true);
    const double unit = sceneLayout(1000, 700, 6, 2, false, true).seatUnit;
    EXPECT_NEAR(seats[2]->width(), 1.6 * 1.15 * unit, 1e-6);
    EXPECT_NEAR(seats[3]->width(), 1.6 * unit, 1e-6);

    // An unreadable state leaves the felt and the middle, without seats.
    QVariantMap broken = wireOf(stageTable());
    broken.insert(QStringLiteral("seats"), 7);
    item->setProperty("state", broken);
    QCoreApplication::processEvents();
    EXPECT_TRUE(itemsOf(item, "SeatView").isEmpty());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QStringLiteral("\n")).toStdString();
}


TEST_F(TableStageTest, BetsLieOnTheWayToTheCentreAndBoardCardsStartAtTheDealer) {
    QQuickItem* item = make(QStringLiteral("TableStage { width: 1000; height: 700; showDealer: false }"));
    ASSERT_NE(item, nullptr);
    item->setProperty("state", wireOf(stageTable()));
    QCoreApplication::processEvents();
    QList<QQuickItem*> bets;
    for (QQuickItem* chips : itemsOf(item, "ChipStack"))
        if (chips->objectName() == QLatin1String("bet") && chips->property("amount").toDouble() > 0) bets << chips;
    ASSERT_EQ(bets.size(), 1);
    const QPointF centre = bets[0]->mapToItem(item, QPointF(bets[0]->width() / 2, bets[0]->height() / 2));
    const scene::TableLayout& layout = sceneLayout(1000, 700, 6, 2, false, false);
    const QPointF expected = layout.seats[1].chip;
    EXPECT_NEAR(centre.x(), expected.x(), 1e-3);
    EXPECT_NEAR(centre.y(), expected.y(), 1e-3);

    // A new bet changes that bet and remakes no seat.
    const QList<QQuickItem*> seatsBefore = itemsOf(item, "SeatView");
    TableState raised = stageTable();
    raised.seats[3].bet = 120;
    item->setProperty("state", wireOf(raised));
    QCoreApplication::processEvents();
    EXPECT_EQ(itemsOf(item, "SeatView"), seatsBefore);
    EXPECT_EQ(bets[0]->property("amount").toDouble(), 120);
    item->setProperty("state", wireOf(stageTable()));
    QCoreApplication::processEvents();

    // Three board cards dealt in, each from the dealer's point: place i
    // starts (dx0 − 1.12·w·(i − 2), dy0) away from its place, w = 60.72 on
    // this stage, (dx0, dy0) the way from the board's middle to the dealer.
    QList<QQuickItem*> dealt = itemsOf(item, "DealIn");
    ASSERT_EQ(dealt.size(), 3);
    const double w = 60.72;
    EXPECT_NEAR(layout.boardCardWidth, w, 1e-9);
    const double dx0 = 592 - layout.board.center().x();
    const double dy0 = 144.44 - layout.board.center().y();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(dealt[i]->property("dx").toDouble(), dx0 - 1.12 * w * (i - 2), 1e-6) << i;
        EXPECT_NEAR(dealt[i]->property("dy").toDouble(), dy0, 1e-6) << i;
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QStringLiteral("\n")).toStdString();
}

TEST_F(TableStageTest, BannerIsItsRowWithThePaddingAndShowsItsTextsAsTheyCome) {
    QQuickItem* banner = make(QStringLiteral(
        "TableBannerView { banner: ({ icon: 'flag.fill', title: 'POT', subtitle: 'Blinds 100 / 200' }) }"));
    ASSERT_NE(banner, nullptr);
    QQuickItem* row = nullptr;
    QStringList texts;
    for (QQuickItem* child : itemsOf(banner, "QQuickRow")) row = child;
    for (QQuickItem* text : itemsOf(banner, "QQuickText")) texts << text->property("text").toString();
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(banner->width(), row->width() + 32);
    EXPECT_DOUBLE_EQ(banner->height(), row->height() + 18);
    // "POT" is a key with translations; the banner shows it unchanged.
    EXPECT_TRUE(texts.contains(QStringLiteral("POT")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Blinds 100 / 200")));
    EXPECT_TRUE(banner->property("shown").toBool());
    banner->setProperty("banner", QVariantMap{});
    EXPECT_FALSE(banner->property("shown").toBool());
}


TEST_F(TableStageTest, SeatPlateStandsWhereItsUnitSays) {
    QQuickItem* seat = make(QStringLiteral(
        "SeatView { unit: 100; look: ({ name: 'Al', stack: 500, isMe: true, height: 0.62, cardWidth: 0.76, reach: 0.06,\n"
        "  cardsShown: true, overlap: 0.28, tilt: 6, badge: 'check', badgeText: 'CHECK',\n"
        "  cards: [{ rank: 14, suit: 3, offset: 0 }, { rank: 13, suit: 3, offset: -0.02 }] }) }"));
    ASSERT_NE(seat, nullptr);
    EXPECT_DOUBLE_EQ(seat->width(), 160);
    EXPECT_DOUBLE_EQ(seat->height(), 62);
    QQuickItem* cards = seat->findChild<QQuickItem*>(QStringLiteral("cards"));
    QQuickItem* box = seat->findChild<QQuickItem*>(QStringLiteral("nameBox"));
    QQuickItem* badge = seat->findChild<QQuickItem*>(QStringLiteral("badge"));
    ASSERT_TRUE(cards && box && badge);
    // The player's cards stand beside the plate, their top on the seat's.
    EXPECT_NEAR(cards->x(), 160 + 8, 1e-6);
    EXPECT_NEAR(cards->y(), 0, 1e-6);
    // Two cards of 76 points overlapping by 0.28 of a card.
    QQuickItem* fan = seat->findChild<QQuickItem*>(QStringLiteral("fan"));
    ASSERT_NE(fan, nullptr);
    EXPECT_NEAR(fan->width(), 76 + 76 * 0.72, 1e-6);
    // The name box 0.58 H below the top, at least 1.15 u wide; the badge's
    // bottom 0.14 u below the box's.
    EXPECT_NEAR(box->y(), 0.58 * 62, 1e-6);
    EXPECT_GE(box->width(), 115 - 1e-3);
    EXPECT_NEAR(badge->y() + badge->height(), box->height() + 14, 1e-6);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QStringLiteral("\n")).toStdString();
}


TEST_F(TableStageTest, TheBadgeLeavesTheChipCountReadable) {
    // The badge's text keeps its size on small seats while the box's
    // measures shrink: the box keeps room under the chips for the badge.
    for (int unit : {44, 60, 92}) {
        SCOPED_TRACE(unit);
        QQuickItem* seat = make(QStringLiteral("SeatView { unit: %1; look: ({ name: 'Al', stack: 1460, height: 0.66,\n"
                                               "  badge: 'bet', badgeText: 'RAISE 20' }) }")
                                    .arg(unit));
        ASSERT_NE(seat, nullptr);
        QQuickItem* box = seat->findChild<QQuickItem*>(QStringLiteral("nameBox"));
        QQuickItem* chips = seat->findChild<QQuickItem*>(QStringLiteral("chipLine"));
        QQuickItem* badge = seat->findChild<QQuickItem*>(QStringLiteral("badge"));
        ASSERT_TRUE(box && chips && badge);
        const double chipsBottom = chips->mapToItem(box, QPointF(0, chips->height())).y();
        EXPECT_GE(badge->y() + 0.5, chipsBottom);
        EXPECT_NEAR(badge->y() + badge->height(), box->height() + 0.14 * unit, 1e-6);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QStringLiteral("\n")).toStdString();
}


TEST_F(TableStageTest, OnlyTheNewBoardCardIsDealtIn) {
    QQuickItem* item = make(QStringLiteral("TableStage { width: 1000; height: 700; showDealer: false }"));
    ASSERT_NE(item, nullptr);
    TableState state = stageTable();
    item->setProperty("state", wireOf(state));
    QCoreApplication::processEvents();
    const QList<QQuickItem*> flop = itemsOf(item, "DealIn");
    ASSERT_EQ(flop.size(), 3);
    for (QQuickItem* card : flop) EXPECT_GT(card->property("progress").toDouble(), 0);

    // The turn: one more dealt card; the flop's cards stay the same views
    // and are not dealt again.
    state.board.push_back(Card{12, Suit::hearts});
    item->setProperty("state", wireOf(state));
    QCoreApplication::processEvents();
    const QList<QQuickItem*> turn = itemsOf(item, "DealIn");
    ASSERT_EQ(turn.size(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(turn[i], flop[i]) << i;
    EXPECT_GT(turn[3]->property("progress").toDouble(), 0);

    // The same state again (a redraw) replays nothing.
    item->setProperty("state", wireOf(state));
    QCoreApplication::processEvents();
    EXPECT_EQ(itemsOf(item, "DealIn"), turn);
}


// ---- Nothing hides the board or a bet ---------------------------------------------------

// A hand on the river in which every seat has bet and still holds its cards;
// the viewer (when there is one) holds the bottom seat with a long hand name.
TableState crowdedRiver(int count, std::optional<std::int64_t> mySeat, PokerVariant variant) {
    TableState state = TableState::initial(GameMode::cash(count, variant));
    state.mySeat = mySeat;
    state.phase = mySeat ? PhaseInfo::myTurn() : PhaseInfo::waiting(1);
    state.board = Card::parseList("Ah Kd 7c 7s 2h");
    state.pot = 12'345;
    state.button = 0;
    state.myHandName = mySeat ? "Queen-high Straight Flush" : "";
    const auto hole = Card::parseList(variant == PokerVariant::omaha ? "Qs Qc Jd Td" : "Qs Qc");
    for (std::int64_t id = 0; id < count; ++id) {
        SeatInfo seat;
        seat.id = id;
        seat.name = "Player " + std::to_string(id);
        seat.stack = 123'456;
        seat.bet = 12'345;
        seat.inHand = true;
        seat.hasCards = true;
        seat.lastAction = "Raise to 12,345";
        if (mySeat && id == *mySeat) seat.cards = hole;
        state.seats.push_back(std::move(seat));
    }
    return state;
}

// Where an item rests in `root`: its place and size, without the
// transforms its entrance animations move it by.
QRectF restingRect(const QQuickItem* item, const QQuickItem* root) {
    QPointF at;
    for (const QQuickItem* i = item; i && i != root; i = i->parentItem()) at += i->position();
    return {at, item->size()};
}

std::string show(const QRectF& r) {
    return "(" + std::to_string(int(r.x())) + ", " + std::to_string(int(r.y())) + " " + std::to_string(int(r.width())) + "x" +
           std::to_string(int(r.height())) + ")";
}

// Lays out the rows and columns below `root` as a window would before
// drawing (the stage under test has no window): children first, until
// nothing moves.
void settleLayout(QQuickItem* root) {
    for (int pass = 0; pass < 4; ++pass) {
        std::function<void(QQuickItem*)> polish = [&polish](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) polish(child);
            item->ensurePolished();
        };
        polish(root);
    }
}

bool shows(const QQuickItem* item) {
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible()) return false;
    return item->opacity() > 0 && item->width() > 0;
}

TEST_F(TableStageTest, NothingTheViewsDrawCoversTheBoardOrABet) {
    // The stage sizes the poker screen gives it on the player's turn at the
    // narrowest window (560 × 720), the first one (1100 × 780) and at
    // 1400 × 900, with the fewest seats, the usual six and the most. (The
    // layout's own tests go through every size and seat count; this one
    // checks that the views draw what the layout keeps clear.)
    const std::vector<QSizeF> sizes{{560, 400}, {1100, 460}, {1400, 580}};
    struct Viewer {
        std::optional<std::int64_t> seat;
        PokerVariant variant;
        bool large;
    };
    const std::vector<Viewer> viewers{{0, PokerVariant::holdem, false}, {2, PokerVariant::omaha, false},
                                      {0, PokerVariant::holdem, true}, {std::nullopt, PokerVariant::holdem, false}};
    for (const QSizeF& size : sizes) {
        QQuickItem* item = make(QStringLiteral("TableStage { showDealer: true }"));
        ASSERT_NE(item, nullptr);
        item->setSize(size);
        for (int count : {2, 6, 9}) {
            for (const Viewer& viewer : viewers) {
                if (viewer.seat && *viewer.seat >= count) continue;
                SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height() << ", " << count
                                                << " seats, viewer " << (viewer.seat ? int(*viewer.seat) : -1)
                                                << (viewer.variant == PokerVariant::omaha ? " omaha" : "")
                                                << (viewer.large ? " large" : ""));
                item->setProperty("largeCards", viewer.large);
                item->setProperty("state", wireOf(crowdedRiver(count, viewer.seat, viewer.variant)));
                QCoreApplication::processEvents();
                settleLayout(item);

                const QQuickItem* boardRow = item->findChild<QQuickItem*>(QStringLiteral("board"));
                ASSERT_NE(boardRow, nullptr);
                const QRectF board = restingRect(boardRow, item);
                QList<QRectF> plates, covers, bets;
                for (QQuickItem* seat : itemsOf(item, "SeatView")) {
                    const QString part = seat->property("part").toString();
                    for (const char* name : {"fan", "handName", "nameBox", "badge"}) {
                        const auto* piece = seat->findChild<QQuickItem*>(QString::fromLatin1(name));
                        if (!piece || !shows(piece)) continue;
                        if (part == QLatin1String("cards") && (name == std::string("fan") || name == std::string("handName")))
                            covers << restingRect(piece, item);
                        if (part == QLatin1String("plate") && (name == std::string("nameBox") || name == std::string("badge")))
                            covers << restingRect(piece, item);
                    }
                    if (part == QLatin1String("plate")) {
                        const auto* box = seat->findChild<QQuickItem*>(QStringLiteral("nameBox"));
                        QRectF plate = restingRect(box, item);
                        for (QQuickItem* avatar : itemsOf(seat, "SeatAvatar")) plate |= restingRect(avatar, item);
                        plates << plate;
                        covers << plate;
                    }
                }
                for (QQuickItem* chips : itemsOf(item, "ChipStack"))
                    if (chips->objectName() == QLatin1String("bet") && chips->property("amount").toDouble() > 0)
                        bets << restingRect(chips, item);
                ASSERT_EQ(plates.size(), count);
                ASSERT_EQ(bets.size(), count);

                const QRectF stageRect(QPointF(0, 0), size);
                for (const QRectF& r : covers) EXPECT_FALSE(r.intersects(board)) << "covers the board: " << show(r);
                for (const QRectF& bet : bets) {
                    EXPECT_FALSE(bet.intersects(board)) << "bet on the board: " << show(bet);
                    EXPECT_TRUE(stageRect.contains(bet)) << "bet outside the stage: " << show(bet);
                    for (const QRectF& r : covers) EXPECT_FALSE(r.intersects(bet)) << "bet " << show(bet) << " under " << show(r);
                }
                for (int a = 0; a < plates.size(); ++a)
                    for (int b = a + 1; b < plates.size(); ++b)
                        EXPECT_FALSE(plates[a].adjusted(-1, -1, 1, 1).intersects(plates[b]))
                            << "plates touch: " << show(plates[a]) << " " << show(plates[b]);
                if (HasFailure()) return;
            }
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QStringLiteral("\n")).toStdString();
}


// ---- A bet's entrance -----------------------------------------------------------------

using zv::testing::SteppedAnimations;

TEST_F(TableStageTest, ABetMadeAfterTheBetsWereCollectedGrowsAtItsSeat) {
    SteppedAnimations animations;
    QQuickItem* item = make(QStringLiteral("TableStage { width: 1000; height: 700; showDealer: false }"));
    ASSERT_NE(item, nullptr);
    TableState state = stageTable();
    item->setProperty("state", wireOf(state));
    QCoreApplication::processEvents();
    animations.step(1000);
    QQuickItem* chips = nullptr;
    for (QQuickItem* stack : itemsOf(item, "ChipStack"))
        if (stack->objectName() == QLatin1String("bet") && stack->property("amount").toDouble() > 0) chips = stack;
    ASSERT_NE(chips, nullptr);
    QQuickItem* bet = chips->parentItem();
    const auto centreOf = [&] { return chips->mapToItem(item, QPointF(chips->width() / 2, chips->height() / 2)); };
    const QPointF seatChips = centreOf();

    // The street ends: the bet slides into the pot and fades.
    state.seats[3].bet = 0;
    item->setProperty("state", wireOf(state));
    animations.step(1000);
    EXPECT_LT(bet->opacity(), 0.01);

    // The next street's bet: it appears at its seat, fading in and growing
    // from 0.4, and never travels out of the pot.
    state.seats[3].bet = 80;
    item->setProperty("state", wireOf(state));
    for (int ms = 0; ms <= 480; ms += 32) {
        SCOPED_TRACE(ms);
        const QPointF at = centreOf();
        EXPECT_NEAR(at.x(), seatChips.x(), 1.0);
        EXPECT_NEAR(at.y(), seatChips.y(), 1.0);
        if (ms == 0) {
            EXPECT_LT(bet->opacity(), 0.2);
            EXPECT_NEAR(chips->scale(), 0.4, 0.05);
        }
        animations.step(32);
    }
    EXPECT_NEAR(bet->opacity(), 1, 1e-6);
    EXPECT_NEAR(chips->scale(), 1, 1e-6);
    EXPECT_EQ(chips->property("amount").toDouble(), 80);
}

}  // namespace
}  // namespace zv::table
