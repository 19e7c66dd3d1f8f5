// What both Chinese-poker tables share: the cards a view may name, and the
// banner, notice and `thinking` fields, kept in common but told through each
// table's own property signals (the ones its view binds to).

#include "core/Palette.h"
#include "core/SeededGenerator.h"
#include "games/chinesepoker/ArrangementSearch.h"
#include "games/chinesepoker/session/ChinesePokerSession.h"
#include "games/chinesepoker/session/PineappleSession.h"
#include "games/chinesepoker/session/ThirteenSession.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace zv::testing {
namespace {

// The view hands over two plain integers, so both need checking: ranks 2 to 14 with suits 0 to 3
// give a card, and other pairs give nullopt. The cases touch the limits from both sides, for
// example rank 14 against 15 and suit 3 against 4.
TEST(ChinesePokerCards, AViewNamesOnlyTheFiftyTwoCardsOfAPack) {
    struct Case {
        int rank;
        int suit;
        std::optional<Card> card;
    };
    const Case cases[] = {
        {2, 0, Card{2, Suit::clubs}},      {14, 3, Card{14, Suit::spades}}, {10, 1, Card{10, Suit::diamonds}},
        {11, 2, Card{11, Suit::hearts}},   {1, 0, std::nullopt},            {0, 2, std::nullopt},
        {-3, 1, std::nullopt},             {15, 0, std::nullopt},           {16, 0, std::nullopt},
        {15, 2, std::nullopt},             {1000, 3, std::nullopt},         {14, 4, std::nullopt},
        {14, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChinesePokerSession::cardFromView(c.rank, c.suit), c.card) << c.rank << "/" << c.suit;
    }
}

struct SharedFields : ::testing::Test {
    // Members are built in this order and destroyed in reverse. The stores take *prefs and
    // progress also takes the clock, so these two must stay above them.
    ManualScheduler clock;
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    SeededGenerator generator{31};

    SharedFields() {
        // The shared scheduler now points at this fixture's own clock, which is why the destructor
        // sets it back to null before the clock goes away.
        Scheduler::setShared(&clock);
        settings.setSoloClock(20);
    }
    ~SharedFields() override { Scheduler::setShared(nullptr); }

    // Fills in what the services of both tables have in common. The pointers aim at fixture
    // members and the random source captures the fixture, so a table must be gone before the
    // fixture is.
    void fill(ChinesePokerServices& s) {
        s.settings = &settings;
        s.cardGames = &cardGames;
        s.progress = &progress;
        s.scheduler = &clock;
        s.random = [this] { return generator.next(); };
        s.sound = [](SoundCue, float) {};
        s.haptic = [] {};
    }

    // How often the notify signal of `property` fired, as a binding sees it.
    static std::unique_ptr<QSignalSpy> notifications(QObject& table, const char* property) {
        // The lookup goes by name at run time: an unknown property fails the test and yields null,
        // and a property without a notify signal fails the later check.
        const QMetaObject* meta = table.metaObject();
        const int index = meta->indexOfProperty(property);
        EXPECT_GE(index, 0) << property;
        if (index < 0) return nullptr;
        const QMetaMethod signal = meta->property(index).notifySignal();
        EXPECT_TRUE(signal.isValid()) << property;
        return std::make_unique<QSignalSpy>(&table, signal);
    }

    static QVariant read(const QObject& table, const char* property) { return table.property(property); }

    // The banner clears after 1.8 s, the notice follows the view's text, and
    // a search for seat 0 raises `thinking` until it lands; each change once.
    void expectNotified(ChinesePokerSession& table, const char* hasBanner, const char* hasNotice,
                        const std::function<void()>& startSearch) {
        // The spies count from their creation, so they must exist before the first change.
        // hasBanner and hasNotice may be null for a table without such a property, and their
        // counts are then skipped.
        auto banner = notifications(table, "banner");
        auto notice = notifications(table, "notice");
        auto thinking = notifications(table, "thinking");
        auto shown = hasBanner ? notifications(table, hasBanner) : nullptr;
        auto noted = hasNotice ? notifications(table, hasNotice) : nullptr;
        ASSERT_TRUE(banner && notice && thinking);

        table.showBanner(GameBanner::make("Shown", "sparkles", Palette::gold));
        EXPECT_EQ(banner->count(), 1);
        EXPECT_EQ(read(table, "banner").toMap().value(QStringLiteral("text")).toString(), QStringLiteral("Shown"));
        // Stops 1 ms short of the removal and then steps 2 ms, so the check does not depend on two
        // floating-point times being equal.
        clock.advance(ChinesePokerSession::kBannerSeconds - 1e-3);
        EXPECT_EQ(banner->count(), 1);
        clock.advance(2e-3);
        EXPECT_EQ(banner->count(), 2);
        EXPECT_TRUE(read(table, "banner").toMap().isEmpty());
        if (shown) { EXPECT_EQ(shown->count(), 2); }

        table.setNoticeText(QStringLiteral("Not now."));
        // The repeated text must not signal again, which keeps the count at 1. The empty string
        // further down removes the notice, so notice() then holds no value instead of an empty
        // text.
        table.setNoticeText(QStringLiteral("Not now."));
        EXPECT_EQ(notice->count(), 1);
        EXPECT_EQ(read(table, "notice").toString(), QStringLiteral("Not now."));
        table.setNoticeText(QString());
        EXPECT_EQ(notice->count(), 2);
        EXPECT_FALSE(table.notice().has_value());
        if (noted) { EXPECT_EQ(noted->count(), 2); }

        startSearch();
        // The search raises `thinking` before startSearch returns; its result lands when runDue
        // runs the waiting work.
        EXPECT_TRUE(read(table, "thinking").toBool());
        EXPECT_EQ(thinking->count(), 1);
        clock.runDue();
        EXPECT_FALSE(read(table, "thinking").toBool());
        EXPECT_EQ(thinking->count(), 2);
    }
};

TEST_F(SharedFields, AThirteenTableTellsThemThroughItsOwnSignals) {
    ThirteenServices services;
    fill(services);
    // A fixed split takes the place of the search, so the test does not depend on which
    // arrangement a real search would find.
    services.search = [](std::span<const Card> cards) { return CP::fixedSplit(cards); };
    ThirteenOptions options;
    options.seed = 5;
    ThirteenSession table(options, services);
    table.startRound();
    expectNotified(table, nullptr, nullptr, [&] { table.autoSet(false); });
}

TEST_F(SharedFields, APineappleTableTellsThemThroughItsOwnSignals) {
    PineappleServices services;
    fill(services);
    PineappleOptions options;
    options.seed = 5;
    PineappleSession table(options, services);
    table.advance();
    // A hint outside the person's turn does nothing, so without this check the failure would show
    // up later as a missing `thinking`.
    ASSERT_TRUE(table.isHumanTurn());
    expectNotified(table, "hasBanner", "hasNotice", [&] { table.hint(); });
    table.stop();
}

}  // namespace
}  // namespace zv::testing
