// The effect views fed by the table effects model on a manual clock: the
// cards in the air during a deal, and the celebration the model publishes.
#include "../../holdem/session/TableFXTestStates.h"

#include "holdem/session/TableFXModel.h"
#include "platform/ManualScheduler.h"
#include "ui/table/CelebrationLayer.h"
#include "ui/table/TableEffectsLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace zv::table {
namespace {

using zv::testing::fxCash;

struct TableEffectsModelTest : ::testing::Test {
    void SetUp() override { Scheduler::setShared(&clock); }
    void TearDown() override {
        fx.reset();
        Scheduler::setShared(nullptr);
    }

    ManualScheduler clock;
    double t0 = clock.now();
    std::unique_ptr<TableFXModel> fx = [this] {
        TableFXServices services;
        services.scheduler = &clock;
        services.sound = [](SoundCue, float, double) {};
        services.haptic = [](Haptics::Pattern) {};
        return std::make_unique<TableFXModel>(services);
    }();
    const TableEffectsLayout layout;

    void at(double seconds) { clock.advance(seconds - (clock.now() - t0) + 1e-6); }
    std::set<qint64> seatsInTheAir() const {
        std::set<qint64> seats;
        const QVariantList list = layout.dealFlights(1000, 700, fx->flightsList(), fx->launchedCount(),
                                                     fx->unlockedList(), 6, 2, false);
        for (const QVariant& f : list) seats.insert(f.toMap().value(QStringLiteral("seat")).toLongLong());
        return seats;
    }
    std::size_t cardsInTheAir() const {
        return static_cast<std::size_t>(layout.dealFlights(1000, 700, fx->flightsList(), fx->launchedCount(),
                                                           fx->unlockedList(), 6, 2, false)
                                            .size());
    }
};

TEST_F(TableEffectsModelTest, CardsFlyFromLaunchUntilTheirSeatUnlocks) {
    TableState state = fxCash(6, 2, 1);
    state.button = 3;
    fx->ingest(fxCash(6, 2, 0), SettingsStore::Speed::normal);
    fx->ingest(state, SettingsStore::Speed::normal);
    // Nothing flies during the shuffle; then one card every 0.07 s, seat 4 first.
    EXPECT_EQ(cardsInTheAir(), 0u);
    at(0.45 + 0.07 * 3);
    EXPECT_EQ(cardsInTheAir(), 3u);
    EXPECT_EQ(seatsInTheAir(), (std::set<qint64>{4, 5, 0}));
    at(0.45 + 0.07 * 9);
    EXPECT_EQ(cardsInTheAir(), 9u);
    // Seat 4's second card (flight 6) leaves at 0.94 and the seat unlocks
    // 0.27 s later: both of its cards are gone from the air at once.
    at(0.52 + 0.07 * 6 + 0.27 - 0.002);
    EXPECT_EQ(cardsInTheAir(), 10u);
    EXPECT_EQ(seatsInTheAir().count(4), 1u);
    at(0.52 + 0.07 * 6 + 0.27);
    EXPECT_EQ(cardsInTheAir(), 8u);
    EXPECT_EQ(seatsInTheAir().count(4), 0u);
    at(3);
    EXPECT_EQ(cardsInTheAir(), 0u);
}

TEST_F(TableEffectsModelTest, TheModelsCelebrationPlaysFromItsStartAndEndsWithIt) {
    TableState state = fxCash(3, 0, 4);
    fx->ingest(state, SettingsStore::Speed::normal);
    state.banner = {"won"};
    state.seats[0].isWinner = true;
    state.seats[0].won = 100;
    fx->ingest(state, SettingsStore::Speed::normal);

    CelebrationLayer layer;
    layer.setSize(QSizeF(1000, 700));
    layer.setUnit(92);
    QObject::connect(fx.get(), &TableFXModel::celebrationChanged, &layer, [&] {
        layer.setCelebration(fx->celebrationMap());
        layer.setPoints(layout.celebrationPoints(1000, 700, fx->celebrationMap().value(QStringLiteral("seats")).toList(), 3, 0));
    });
    at(0.5);
    ASSERT_TRUE(fx->celebration().has_value());
    EXPECT_TRUE(layer.running());
    EXPECT_NEAR(layer.time(), 0, 1e-5);
    ASSERT_EQ(layer.points().size(), 1);
    EXPECT_EQ(layer.points()[0].toPointF(), layout.celebrationPoints(1000, 700, {0}, 3, 0)[0].toPointF());
    at(1.5);
    EXPECT_NEAR(layer.time(), 1.0, CelebrationLayer::kFrameSeconds);
    // The model takes the celebration away after 3.2 s: the layer stops.
    at(0.5 + 3.2);
    EXPECT_FALSE(fx->celebration().has_value());
    EXPECT_FALSE(layer.running());
    EXPECT_LT(layer.time(), 0);
}

}  // namespace
}  // namespace zv::table
