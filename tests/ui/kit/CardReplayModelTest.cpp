// The shared part of the card games' replay models, on a made-up game: the
// seat names and recorded seat, the subtitle and round chips, the trick
// stops of a player with and without boundaries of its own, the frame kept
// on show, and the game history's way into a replay screen's model.

#include "ui/kit/CardReplayModel.h"

#include "platform/ManualScheduler.h"

#include <nlohmann/json.hpp>

#include <QVariantMap>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv::ui {
namespace {

// How many frames the made-up players have rebuilt.
int frameBuilds = 0;

struct FakeRound {
    std::int64_t number = 1;
    std::size_t frames = 3;
};

struct FakeLog : ReplayLogHeader {
    std::vector<FakeRound> rounds;
};

struct FakeFrame {
    std::size_t index = 0;
    std::int64_t round = 0;
};

// Frames round after round; no boundaries of its own.
class RoundPlayer {
public:
    explicit RoundPlayer(FakeLog log) : log_(std::move(log)) {
        for (std::size_t r = 0; r < log_.rounds.size(); ++r) {
            if (log_.rounds[r].frames == 0) continue;  // skipped, as a round that cannot be dealt
            starts_.push_back(rounds_.size());
            rounds_.insert(rounds_.end(), log_.rounds[r].frames, static_cast<std::int64_t>(r));
        }
    }
    const FakeLog& replay() const { return log_; }
    std::int64_t failures() const { return 2; }
    const std::vector<std::size_t>& roundStarts() const { return starts_; }
    std::size_t frameCount() const { return rounds_.size(); }
    bool empty() const { return rounds_.empty(); }
    FakeFrame frameAt(std::int64_t index) const {
        ++frameBuilds;
        const auto at = static_cast<std::size_t>(index);
        return FakeFrame{at, rounds_[at]};
    }
    std::int64_t roundOfFrame(std::int64_t index) const { return rounds_[static_cast<std::size_t>(index)]; }

private:
    FakeLog log_;
    std::vector<std::size_t> starts_;
    std::vector<std::int64_t> rounds_;
};

// The same, stopping the trick bar at every second frame.
class TrickPlayer : public RoundPlayer {
public:
    explicit TrickPlayer(FakeLog log) : RoundPlayer(std::move(log)) {
        for (std::size_t i = 0; i < frameCount(); i += 2) stops_.push_back(i);
    }
    const std::vector<std::size_t>& boundaries() const { return stops_; }

private:
    std::vector<std::size_t> stops_;
};

template <class Player>
class FakeModelOf : public CardReplayModel {
public:
    using CardReplayModel::CardReplayModel;

    bool open(FakeLog log) { return startPlayer(replay_, std::move(log), noFramesMessage()); }
    // A log here is an object with "names" and "humanSeat" and one round of
    // three frames per entry of "rounds" (the round's number).
    bool openLog(const nlohmann::json& json) override {
        if (!json.is_object() || !json.contains("rounds")) return false;
        FakeLog log;
        log.names = json.value("names", std::vector<std::string>{});
        log.humanSeat = json.value("humanSeat", 0);
        for (std::int64_t number : json["rounds"].get<std::vector<std::int64_t>>()) log.rounds.push_back({number});
        return open(std::move(log));
    }
    QString eventLine() const override { return {}; }
    QVariantList seats() const override { return {}; }

    const FakeFrame& shown() const { return replay_->frame(clampedIndex()); }
    QVariantList rows(const std::vector<std::int64_t>& amounts, std::size_t seats) const {
        return settlementRows(amounts, seats);
    }

protected:
    const ReplayPositions* positions() const override { return replay_ ? &*replay_ : nullptr; }
    double holdSeconds() const override { return 1.0; }
    std::optional<SoundCue> frameCue() const override { return std::nullopt; }
    void dropReplay() override { replay_.reset(); }

private:
    std::optional<ShownReplay<Player>> replay_;
};

class FakeReplayModel : public FakeModelOf<RoundPlayer> {
    Q_OBJECT

public:
    using FakeModelOf::FakeModelOf;
};

class TrickReplayModel : public FakeModelOf<TrickPlayer> {
    Q_OBJECT

public:
    using FakeModelOf::FakeModelOf;

protected:
    int humanSeatWhenEmpty() const override { return 1; }
};

FakeLog logOf(std::vector<FakeRound> rounds, std::int64_t humanSeat = 0) {
    FakeLog log;
    log.names = {"Mei", "Hao", "Lin"};
    log.humanSeat = humanSeat;
    log.rounds = std::move(rounds);
    return log;
}

class CardReplayModelTest : public ::testing::Test {
protected:
    ManualScheduler scheduler;
    FakeReplayModel model{scheduler, nullptr};
    TrickReplayModel tricks{scheduler, nullptr};
};

TEST_F(CardReplayModelTest, NamesTheSeatsFromTheLog) {
    EXPECT_EQ(model.seatName(0), QStringLiteral("?"));
    EXPECT_EQ(model.humanSeat(), 0);
    EXPECT_EQ(tricks.humanSeat(), 1);  // the game's seat while nothing is shown

    ASSERT_TRUE(model.open(logOf({{1}}, 1)));
    ASSERT_TRUE(tricks.open(logOf({{1}}, 2)));
    EXPECT_EQ(model.humanSeat(), 1);
    EXPECT_EQ(tricks.humanSeat(), 2);
    struct Case {
        int seat;
        const char* name;
    };
    for (const Case& c : {Case{0, "Mei"}, Case{1, "You"}, Case{2, "Lin"}, Case{3, "?"}, Case{-1, "?"}})
        EXPECT_EQ(model.seatName(c.seat), QString::fromUtf8(c.name)) << c.seat;

    // Only the recorded seat's hand shows once the face-up switch is off.
    EXPECT_TRUE(model.showsHand(0));
    model.setShowAll(false);
    EXPECT_FALSE(model.showsHand(0));
    EXPECT_TRUE(model.showsHand(1));
}

TEST_F(CardReplayModelTest, CountsTheLogsRoundsAndLabelsThemWithTheTablesNumbers) {
    EXPECT_EQ(model.subtitle(), QStringLiteral("Replay"));
    // The second round cannot be shown: it keeps its place but has no chip start.
    ASSERT_TRUE(model.open(logOf({{4}, {5, 0}, {7}})));
    EXPECT_EQ(model.roundCount(), 3);
    EXPECT_EQ(model.failures(), 2);
    EXPECT_EQ(model.frameCount(), 6);
    const QVariantList rounds = model.rounds();
    ASSERT_EQ(rounds.size(), 3);
    const std::vector<std::pair<QString, int>> expected{{"4", 0}, {"5", -1}, {"7", 3}};
    for (int i = 0; i < 3; ++i) {
        const QVariantMap chip = rounds[i].toMap();
        EXPECT_EQ(chip.value("number").toString(), expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(chip.value("start").toInt(), expected[static_cast<std::size_t>(i)].second);
    }
    model.setIndex(4);
    EXPECT_EQ(model.currentRound(), 2);
    EXPECT_EQ(model.subtitle(), QStringLiteral("Replay · Round 3 of 3"));
}

TEST_F(CardReplayModelTest, StopsTheTrickBarAtThePlayersBoundariesOrElseAtItsRounds) {
    ASSERT_TRUE(model.open(logOf({{1}, {2}, {3}})));
    ASSERT_TRUE(tricks.open(logOf({{1}, {2}, {3}})));
    EXPECT_EQ(model.boundaryCount(), 3);  // 0, 3, 6
    EXPECT_EQ(tricks.boundaryCount(), 5);  // 0, 2, 4, 6, 8
    model.nextTrick();
    tricks.nextTrick();
    EXPECT_EQ(model.index(), 3);
    EXPECT_EQ(tricks.index(), 2);
    model.setTrickPosition(2);
    EXPECT_EQ(model.index(), 6);
}

TEST_F(CardReplayModelTest, RebuildsTheFrameOnShowOnlyWhenItMovesAndDropsItWithTheReplay) {
    ASSERT_TRUE(model.open(logOf({{1}, {2}})));
    frameBuilds = 0;
    EXPECT_EQ(model.shown().index, 0u);
    EXPECT_EQ(model.shown().index, 0u);
    EXPECT_EQ(frameBuilds, 1);
    model.setIndex(4);
    EXPECT_EQ(model.shown().index, 4u);
    EXPECT_EQ(model.shown().round, 1);
    EXPECT_EQ(frameBuilds, 2);

    // A new replay starts from its own first frame, not the one kept.
    ASSERT_TRUE(model.open(logOf({{9}})));
    EXPECT_EQ(model.shown().index, 0u);
    EXPECT_EQ(model.shown().round, 0);
    EXPECT_EQ(frameBuilds, 3);

    // A replay without a frame is refused and leaves nothing on show.
    EXPECT_FALSE(model.open(logOf({{1, 0}})));
    EXPECT_FALSE(model.loaded());
    EXPECT_EQ(model.problem(), CardReplayModel::noFramesMessage());
    EXPECT_EQ(model.roundCount(), 0);
    EXPECT_EQ(model.seatName(0), QStringLiteral("?"));
}

TEST_F(CardReplayModelTest, OpensAStoredLogOnlyInTheGamesOwnModel) {
    const auto openFake = CardReplayModel::opener(FakeReplayModel::staticMetaObject);
    const nlohmann::json log{{"names", {"A", "B"}}, {"humanSeat", 1}, {"rounds", {3, 4}}};
    QObject plain;
    EXPECT_FALSE(openFake(nullptr, log));
    EXPECT_FALSE(openFake(&plain, log));
    EXPECT_FALSE(openFake(&tricks, log));  // another game's model
    EXPECT_FALSE(tricks.loaded());

    ASSERT_TRUE(openFake(&model, log));
    EXPECT_EQ(model.roundCount(), 2);
    EXPECT_EQ(model.seatName(0), QStringLiteral("A"));
    // A log that does not read leaves the replay on show as it was.
    model.setIndex(2);
    EXPECT_FALSE(openFake(&model, nlohmann::json::array()));
    EXPECT_TRUE(model.loaded());
    EXPECT_EQ(model.index(), 2);
}

TEST_F(CardReplayModelTest, ListsOneSettlementRowPerSeatWithItsSign) {
    ASSERT_TRUE(model.open(logOf({{1}}, 1)));
    const QVariantList rows = model.rows({5, 0, -3, 8}, 3);
    ASSERT_EQ(rows.size(), 3);  // the amount past the table's seats is left out
    const std::vector<std::pair<QString, QString>> expected{{"Mei", "+5"}, {"You", "+0"}, {"Lin", "-3"}};
    for (int i = 0; i < 3; ++i) {
        const QVariantMap row = rows[i].toMap();
        EXPECT_EQ(row.value("seat").toInt(), i);
        EXPECT_EQ(row.value("name").toString(), expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(row.value("text").toString(), expected[static_cast<std::size_t>(i)].second);
    }
    EXPECT_EQ(rows[2].toMap().value("amount").toLongLong(), -3);
    EXPECT_TRUE(model.rows({1, 2}, 0).isEmpty());
}

}  // namespace
}  // namespace zv::ui

#include "CardReplayModelTest.moc"
