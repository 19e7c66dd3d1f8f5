/*
 * Turns round logs into history rows and fills in the entry through which replays are read,
 * described, opened, sampled and demonstrated. A row made from JSON is parsed first and then takes
 * the same path as one made from a log. Samples are really played: a seeded shoe deals,
 * playByAdvice finishes the round, and the recorder logs it before the next deal. The index picks
 * the names, the shoe seed and the number of rounds, while hoursAgo only sets the times.
 */
#include "games/twentyone/view/BlackjackReplayGame.h"

#include "games/twentyone/BlackjackAdvice.h"
#include "games/twentyone/BlackjackDemonstration.h"
#include "games/twentyone/session/BlackjackReplayStore.h"
#include "games/twentyone/view/BlackjackReplayModel.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace zv::history {

HistoryRow blackjackRow(const twentyone::BJReplay& log) {
    HistoryRow row = headerRow(log, log.exportJson(true));
    std::int64_t net = 0;
    // Rounds are folded into one net for humanSeat, so nets of 25, -15 and 10 give a single result
    // of 20.
    for (const twentyone::BJRoundLog& round : log.rounds) net = addSeatAmount(net, round.nets, log.humanSeat);
    row.result = netResult(net, ResultTone::even);
    row.summary = roundsText(static_cast<std::int64_t>(log.rounds.size()));
    return row;
}

std::optional<HistoryRow> blackjackRowFromJson(const nlohmann::json& log) {
    const auto replay = twentyone::BJReplay::fromJson(log);
    if (!replay) return std::nullopt;
    return blackjackRow(*replay);
}

}  // namespace zv::history

namespace zv::ui {

namespace {

using twentyone::BJAction;
using twentyone::BlackjackRound;
using Phase = BlackjackRound::Phase;

// Plays a dealt round to its end: nobody takes insurance and every hand
// follows the basic-strategy advice.
void playByAdvice(BlackjackRound& round) {
    while (round.phase.is(Phase::Kind::insurance)) {
        for (std::size_t seat = 0; seat < round.seats.size(); ++seat) {
            if (!round.seats[seat].insurance) round.answerInsurance(static_cast<std::int64_t>(seat), false);
        }
    }
    // The dealer check guards front() against an empty hand, and a hand with no legal action ends
    // the loop instead of repeating it for ever.
    while (round.phase.is(Phase::Kind::playing) && !round.dealer.empty()) {
        const std::int64_t seat = round.phase.seat;
        const std::int64_t hand = round.phase.hand;
        const auto allowed = round.legalActions(seat, hand);
        if (allowed.empty()) break;
        const twentyone::BJHand& cards =
            round.seats[static_cast<std::size_t>(seat)].hands[static_cast<std::size_t>(hand)];
        round.apply(twentyone::advice(cards, round.dealer.front().rank, allowed), seat, hand);
    }
}

std::optional<StoredReplay> storedSample(int index, double hoursAgo) {
    return twentyone::storedBlackjackReplay(blackjackSampleLog(index, hoursAgo));
}

}  // namespace

twentyone::BJReplay blackjackSampleLog(int index, double hoursAgo) {
    static const std::array<std::array<const char*, 3>, 3> kTables{{
        {"Mei", "You", "Hao"},
        {"Wei", "You", "Lan"},
        {"Odette", "You", "Kenji"},
    }};
    // Adding 3 before the second remainder keeps a negative index inside the table: -1 stays -1,
    // then becomes 2. Kinds 0, 1 and 2 play 3, 5 and 7 rounds.
    const int kind = ((index % 3) + 3) % 3;
    const std::vector<std::string> names(kTables[static_cast<std::size_t>(kind)].begin(),
                                         kTables[static_cast<std::size_t>(kind)].end());
    double now = sampleLogStart(hoursAgo);
    twentyone::BJRecorder recorder(names, now, "sample", sampleLogId("2B7C4D1E-8F3A-4C5B-9D6E-", index));

    twentyone::BJShoe shoe(twentyone::kDecks, static_cast<std::uint64_t>(31 + index));
    const std::int64_t rounds = 3 + 2 * kind;
    for (std::int64_t number = 1; number <= rounds; ++number) {
        if (shoe.needsRefill()) shoe.refill();
        // The middle seat's stake cycles through 15, 20 and 10 with the round number.
        BlackjackRound round = BlackjackRound::start({25, 10 + 5 * (number % 3), 50}, shoe);
        playByAdvice(round);
        now += 45;
        recorder.record(round, number, names, now);
        // The round deals from its own copy, so the used shoe is taken back here; otherwise the
        // next round would start from the same cards.
        shoe = round.shoe;
    }
    return recorder.log();
}

ReplayGame blackjackReplayGame() {
    ReplayGame game;
    game.kind = CardGameKind::blackjack;
    game.readHeader = twentyone::readBlackjackReplayHeader;
    game.describeRow = history::blackjackRowFromJson;
    game.screen = QStringLiteral("qrc:/ZanvikCards/TwentyOne/BlackjackReplayScreen.qml");
    game.open = CardReplayModel::opener(BlackjackReplayModel::staticMetaObject);
    game.sample = storedSample;
    game.demonstration = [](ReplayStore& store, double now) {
        const std::string id(twentyone::kDemonstrationReplayId);
        // Saves only when this id cannot be loaded, so later calls keep the stored replay and
        // ignore their own time.
        if (!twentyone::loadBlackjack(store, id)) twentyone::saveBlackjack(store, twentyone::demonstrationReplay(now));
        return id;
    };
    game.demonstrationPreference = QStringLiteral("zvc.bjreplay");
    return game;
}

}  // namespace zv::ui
