// Shengji tables recording their replay logs: a solo deal's log is written
// when the deal ends and when the table is left, never once per event; a
// watched table and a table made with recording off record nothing; a
// restored match continues its log (or starts a new one when the log is
// gone); the match end finishes the log and a new match begins another; a
// guest writes a partial log of what it saw.

#include "ShengjiFixture.h"
#include "ShengjiHostHarness.h"

#include "games/shengji/ShengjiBot.h"
#include "games/shengji/session/ShengjiReplayStore.h"
#include "games/shengji/session/ShengjiWire.h"

#include <QDir>

namespace zv::testing {
namespace shengji_recording_test {

using shengji::ReplayDeal;
using shengji::ReplayEvent;
using shengji::ShengjiReplay;
namespace Bot = shengji::ShengjiBot;

const std::string kMissingId = "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3";

struct ShengjiRecording : shengji_host_harness::ShengjiHostHarness {
    ShengjiRecording() {
        settings.setRecordGames(true);
        installShengjiReplayReader(replays);
    }

    // Runs the table on, the person at seat 0 choosing at once (the trump
    // and bottom the computer suggests, its fallback play), until `done`.
    template <class Done>
    bool playOn(ShengjiSession& session, Done&& done, int limit = 200000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (session.isHumanToChooseTrump()) {
                session.chooseTrump(Bot::chooseTrump(session.game(), 0));
            } else if (session.isHumanToBury()) {
                if (session.buryPicked(Bot::buryByWeights(session.game(), 0, Bot::BuryWeights::fromKnobs())))
                    return false;
            } else if (session.isHumanToPlay()) {
                if (session.playSelected(Bot::fallbackPlay(session.game()))) return false;
            } else if (!clock.runNext()) {
                return done();
            }
        }
        return done();
    }

    bool toDealEnd(ShengjiSession& session) {
        return playOn(session, [&] { return session.game().phase == ShengjiPhase::finished; });
    }
    bool toTricks(ShengjiSession& session, std::size_t tricks) {
        return playOn(session, [&] {
            return session.game().phase == ShengjiPhase::playing && session.game().tricks.size() >= tricks;
        });
    }
    // The deal ends, its summary shows, and the next deal is dealt.
    bool toNextDeal(ShengjiSession& session) {
        if (!playOn(session, [&] { return session.hasSettlement(); })) return false;
        const std::int64_t deal = session.dealNumber();
        session.startNextDeal();
        return session.dealNumber() == deal + 1 || (session.dealNumber() == 1 && !session.matchWinner());
    }

    std::size_t filesStored() const {
        return static_cast<std::size_t>(
            QDir(folder.filePath(QStringLiteral("Replays"))).entryList(QDir::Files | QDir::NoDotAndDotDot).size());
    }
    std::optional<ShengjiReplay> stored(const std::string& id) { return loadShengji(replays, id); }
    // A log as the file holds it (dates in whole seconds); "" for none.
    static std::string text(const std::optional<ShengjiReplay>& log) {
        return log ? log->jsonData(false).value_or("unencodable") : std::string();
    }
    std::string storedText(const std::string& id) { return text(stored(id)); }

    static std::optional<std::string> savedReplayID(const ShengjiSession& session) {
        const auto payload = session.savedPayload();
        if (!payload) return std::nullopt;
        const auto saved = shengji::decodeSaved(*payload);
        return saved ? saved->replayID : std::nullopt;
    }

    static std::size_t playsIn(const ReplayDeal& deal) {
        return static_cast<std::size_t>(std::count_if(deal.events.begin(), deal.events.end(), [](const ReplayEvent& e) {
            return e.type == ReplayEvent::Type::play;
        }));
    }
};

TEST_F(ShengjiRecording, ASoloDealsLogIsStoredAtItsEndAndOnLeavingButNeverPerEvent) {
    auto session = make();
    session->start();
    ASSERT_TRUE(session->recorder());
    const std::string id = session->recorder()->log().id;
    EXPECT_FALSE(session->recorder()->log().resumed);

    // Five tricks in: the log has grown, nothing is written.
    ASSERT_TRUE(toTricks(*session, 5));
    EXPECT_GE(playsIn(session->recorder()->log().deals.front()), 20u);
    EXPECT_EQ(filesStored(), 0u);
    EXPECT_EQ(savedReplayID(*session), id);

    // The deal ends: its log is written with its outcome.
    ASSERT_TRUE(toDealEnd(*session));
    const ShengjiReplay atDealEnd = session->recorder()->log();
    ASSERT_EQ(atDealEnd.deals.size(), 1u);
    EXPECT_EQ(atDealEnd.deals.front().outcome, session->game().outcome);
    EXPECT_EQ(playsIn(atDealEnd.deals.front()), 4 * session->game().tricks.size());
    EXPECT_EQ(storedText(id), text(atDealEnd));
    EXPECT_EQ(filesStored(), 1u);

    // Into the next deal: its events grow the log but reach the file only
    // when the table is left.
    ASSERT_TRUE(toNextDeal(*session));
    ASSERT_TRUE(toTricks(*session, 3));
    ASSERT_EQ(session->recorder()->log().deals.size(), 2u);
    EXPECT_GE(playsIn(session->recorder()->log().deals.back()), 12u);
    EXPECT_EQ(storedText(id), text(atDealEnd));

    session->stop();
    EXPECT_EQ(storedText(id), text(session->recorder()->log()));
    EXPECT_EQ(stored(id)->deals.size(), 2u);
    EXPECT_FALSE(stored(id)->deals.back().outcome);
    EXPECT_EQ(filesStored(), 1u);
}

TEST_F(ShengjiRecording, AWatchedTableRecordsNothing) {
    auto session = watched();
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->game().tricks.size() >= 2; }));
    EXPECT_FALSE(session->recorder());
    EXPECT_FALSE(savedReplayID(*session));
    session->stop();
    EXPECT_EQ(filesStored(), 0u);
}

TEST_F(ShengjiRecording, RecordingFollowsTheSettingAsTheTableWasMade) {
    struct Case {
        bool atMaking;
        bool later;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.atMaking);
        settings.setRecordGames(c.atMaking);
        auto session = make();
        settings.setRecordGames(c.later);
        session->start();
        ASSERT_TRUE(toTricks(*session, 2));
        EXPECT_EQ(session->recorder().has_value(), c.atMaking);
        const std::optional<std::string> id =
            session->recorder() ? std::optional(session->recorder()->log().id) : std::nullopt;
        session->stop();
        EXPECT_EQ(id && stored(*id), c.atMaking);
    }
}

TEST_F(ShengjiRecording, ARestoredMatchContinuesItsLog) {
    auto first = make();
    first->start();
    const std::string id = first->recorder()->log().id;
    ASSERT_TRUE(toNextDeal(*first));
    ASSERT_TRUE(toTricks(*first, 4));
    const Bytes payload = *first->savedPayload();
    const ShengjiReplay atFirstEnd = *stored(id);
    ASSERT_EQ(atFirstEnd.deals.size(), 1u);
    first->stop();
    const ShengjiReplay onLeaving = *stored(id);
    ASSERT_EQ(onLeaving.deals.size(), 2u);
    first.reset();

    // Left through the table: the log holds the deal's first tricks, and the
    // restored table goes on in that deal.
    {
        auto again = make();
        ASSERT_TRUE(again->restore(payload));
        EXPECT_EQ(again->resumeReplayID(), id);
        EXPECT_EQ(savedReplayID(*again), id);
        again->start();
        ASSERT_TRUE(again->recorder());
        EXPECT_FALSE(again->resumeReplayID());
        EXPECT_EQ(again->recorder()->log().id, id);
        EXPECT_EQ(savedReplayID(*again), id);
        ASSERT_TRUE(toDealEnd(*again));
        const ShengjiReplay& log = again->recorder()->log();
        ASSERT_EQ(log.deals.size(), 2u);
        EXPECT_FALSE(log.resumed);
        EXPECT_EQ(log.deals.front(), onLeaving.deals.front());
        const auto& before = onLeaving.deals.back().events;
        const auto& after = log.deals.back().events;
        ASSERT_GT(after.size(), before.size());
        EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
        EXPECT_EQ(playsIn(log.deals.back()), 4 * again->game().tricks.size());
        EXPECT_EQ(storedText(id), text(log));
        again->stop();
    }

    // The application quit: the log was last written at the first deal's
    // end, so the second deal is added again from what the table shows.
    saveShengji(replays, atFirstEnd);
    {
        auto again = make();
        ASSERT_TRUE(again->restore(payload));
        again->start();
        EXPECT_EQ(again->recorder()->log().id, id);
        ASSERT_EQ(again->recorder()->log().deals.size(), 2u);
        EXPECT_FALSE(again->recorder()->log().resumed);
        EXPECT_EQ(again->recorder()->log().deals.back().deck, onLeaving.deals.back().deck);
        EXPECT_EQ(playsIn(again->recorder()->log().deals.back()), playsIn(onLeaving.deals.back()));
        ASSERT_TRUE(toDealEnd(*again));
        EXPECT_EQ(playsIn(again->recorder()->log().deals.back()), 4 * again->game().tricks.size());
        EXPECT_EQ(storedText(id), text(again->recorder()->log()));
        again->stop();
    }

    // The log is gone: a new one begins, marked as joined late.
    {
        auto saved = shengji::decodeSaved(payload);
        ASSERT_TRUE(saved);
        saved->replayID = kMissingId;
        auto again = make();
        ASSERT_TRUE(again->restore(*shengji::encodeSaved(*saved)));
        again->start();
        ASSERT_TRUE(again->recorder());
        const ShengjiReplay& log = again->recorder()->log();
        EXPECT_NE(log.id, kMissingId);
        EXPECT_NE(log.id, id);
        EXPECT_TRUE(log.resumed);
        EXPECT_FALSE(again->resumeReplayID());
        EXPECT_EQ(savedReplayID(*again), log.id);
        ASSERT_EQ(log.deals.size(), 1u);
        EXPECT_EQ(log.deals.front().dealNumber, 2);
        again->stop();
    }
}

TEST_F(ShengjiRecording, TheMatchEndFinishesTheLogAndANewMatchStartsAnother) {
    // A match one deal from its end: both teams at 5 of a quick match.
    shengji::ShengjiSaved saved;
    std::vector<Card> deck = shengji::shengjiDeck();
    SeededGenerator shuffler(5);
    shuffleSeeded(deck, shuffler);
    saved.game = *ShengjiGame::init(deck, {5, 5}, 0, 0);
    saved.names = {"Ann", "Mei", "Hao", "Lin"};
    saved.dealNumber = 6;
    auto session = make();
    ASSERT_TRUE(session->restore(*shengji::encodeSaved(saved)));
    session->start();
    const std::string id = session->recorder()->log().id;
    EXPECT_FALSE(session->recorder()->log().resumed);
    for (int deal = 0; deal < 6 && !session->matchWinner(); ++deal) {
        ASSERT_TRUE(playOn(*session, [&] { return session->hasSettlement(); }));
        if (!session->matchWinner()) session->startNextDeal();
    }
    ASSERT_TRUE(session->matchWinner());
    const std::optional<ShengjiReplay> finished = stored(id);
    ASSERT_TRUE(finished);
    EXPECT_TRUE(finished->finished);
    EXPECT_EQ(finished->matchWinner, session->matchWinner());
    EXPECT_EQ(finished->finalLevels, session->game().outcome->teamLevel);
    EXPECT_EQ(finished->deals.front().dealNumber, 6);
    EXPECT_EQ(text(finished), text(session->recorder()->log()));

    // A new match at the same table: the finished log stays as it was, a
    // fresh log records the new match from its first card.
    session->startNextDeal();
    ASSERT_EQ(session->dealNumber(), 1);
    ASSERT_TRUE(session->recorder());
    const ShengjiReplay& next = session->recorder()->log();
    EXPECT_NE(next.id, id);
    EXPECT_FALSE(next.resumed);
    ASSERT_EQ(next.deals.size(), 1u);
    EXPECT_EQ(next.deals.front().dealNumber, 1);
    EXPECT_FALSE(next.deals.front().banker);
    EXPECT_EQ(storedText(id), text(finished));
    ASSERT_TRUE(toTricks(*session, 1));
    const std::string nextId = session->recorder()->log().id;
    session->stop();
    EXPECT_EQ(storedText(id), text(finished));
    EXPECT_TRUE(stored(nextId));
}

TEST_F(ShengjiRecording, AGuestWritesAPartialLogOfWhatItSawAndASpectatorNone) {
    std::unique_ptr<ShengjiSession> guest;
    std::unique_ptr<ShengjiSession> spectator;
    ShengjiSession::Options hostOptions =
        hosted({CardSeatKind::local(), CardSeatKind::remote("p1"), CardSeatKind::bot(), CardSeatKind::bot()});
    hostOptions.table->send = [&](const std::string& peer, const Bytes& bytes) {
        if (peer == "p1" && guest) guest->applySnapshot(bytes);
        if (peer == "w1" && spectator) spectator->applySnapshot(bytes);
    };
    auto host = make(std::move(hostOptions));
    ShengjiSession::Options guestOptions;
    guestOptions.port = std::make_shared<CardGuestPort>();
    guest = make(guestOptions);
    spectator = make(guestOptions);
    host->addWatcher("w1");
    host->start();
    ASSERT_TRUE(host->recorder());
    const std::string hostId = host->recorder()->log().id;

    ASSERT_TRUE(toDealEnd(*host));
    ASSERT_TRUE(playOn(*host, [&] { return host->hasSettlement(); }));
    ASSERT_TRUE(guest->recorder());
    const ShengjiReplay& log = guest->recorder()->log();
    EXPECT_TRUE(log.partial);
    EXPECT_FALSE(log.resumed);
    EXPECT_NE(log.id, hostId);
    EXPECT_EQ(log.names, (std::vector<std::string>{"Mei", "Hao", "Lin", "Ann"}));
    ASSERT_EQ(log.deals.size(), 1u);
    const ReplayDeal& deal = log.deals.front();
    const ReplayDeal& full = host->recorder()->log().deals.front();
    EXPECT_FALSE(deal.deck);
    ASSERT_TRUE(deal.myHand);
    EXPECT_EQ(deal.myHand->size(), shengji::kHandSize);
    EXPECT_EQ(deal.bottom, host->game().bottom);
    EXPECT_EQ(deal.outcome, host->game().redacted(1, false).outcome);

    // The host's plays, turned to the guest's seat; the bottom only when
    // the guest buried it.
    std::vector<ReplayEvent> plays;
    for (ReplayEvent event : full.events) {
        if (event.type != ReplayEvent::Type::play) continue;
        event.play.seat = (event.play.seat + 3) % 4;
        if (event.play.winner) event.play.winner = (*event.play.winner + 3) % 4;
        plays.push_back(event);
    }
    std::vector<ReplayEvent> guestPlays;
    std::optional<std::vector<Card>> buried;
    for (const ReplayEvent& event : deal.events) {
        if (event.type == ReplayEvent::Type::play) guestPlays.push_back(event);
        if (event.type == ReplayEvent::Type::bury) buried = event.buried;
    }
    EXPECT_EQ(guestPlays, plays);
    ASSERT_TRUE(buried);
    if (host->game().bankerSeat == 1) {
        EXPECT_EQ(*buried, host->game().bottom);
    } else {
        EXPECT_TRUE(buried->empty());
    }
    // The guest's log was written at the deal's end.
    EXPECT_EQ(storedText(log.id), text(log));

    // The next deal is a deal of its own in the guest's log.
    const ShengjiReplay atDealEnd = log;
    host->startNextDeal();
    ASSERT_TRUE(toTricks(*host, 1));
    ASSERT_EQ(log.deals.size(), 2u);
    EXPECT_EQ(log.deals.front(), atDealEnd.deals.front());
    EXPECT_EQ(log.deals.back().dealNumber, 2);
    EXPECT_EQ(playsIn(log.deals.back()), 4 * host->game().tricks.size() + host->game().plays.size());

    ASSERT_TRUE(spectator->isWatching());
    EXPECT_FALSE(spectator->recorder());
    spectator->stop();
    guest->stop();
    host->stop();
}

}  // namespace shengji_recording_test
}  // namespace zv::testing
