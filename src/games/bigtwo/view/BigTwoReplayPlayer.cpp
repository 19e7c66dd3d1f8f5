#include "games/bigtwo/view/BigTwoReplayPlayer.h"

#include "core/Difficulty.h"
#include "core/SeededGenerator.h"
#include "games/bigtwo/BigTwoBot.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <string>
#include <utility>

namespace zv::bigtwo {

namespace {

// The four recorded hands as the rules take them, or none unless the round
// holds exactly four.
std::optional<std::array<std::vector<Card>, 4>> fourHands(const ReplayRound& round) {
    if (round.dealt.size() != static_cast<std::size_t>(kSeats)) return std::nullopt;
    std::array<std::vector<Card>, 4> hands;
    std::copy(round.dealt.begin(), round.dealt.end(), hands.begin());
    return hands;
}

// True for four hands of 13 cards that hold the 52 cards of one deck once each.
bool isOneDeck(const std::array<std::vector<Card>, 4>& hands) {
    std::set<std::int64_t> seen;
    for (const auto& hand : hands) {
        if (hand.size() != kHandSize) return false;
        for (const Card& card : hand) {
            if (!card.isPlayingCard() || card.rank > 14) return false;
            if (!seen.insert(card.id()).second) return false;
        }
    }
    return seen.size() == 52;
}

}  // namespace

bool applyRecordedEvent(BigTwoGame& game, const ReplayEvent& event) {
    if (event.seat != game.turn) return false;
    switch (event.type) {
    case ReplayEvent::Type::play:
        return std::holds_alternative<Combo>(game.play(event.cards));
    case ReplayEvent::Type::pass:
        if (!game.lead || game.winner) return false;
        return game.pass();
    }
    return false;
}

double replayHoldSeconds(const ReplayFrame& frame) noexcept {
    if (frame.settlement) return 3.0;
    if (!frame.last) return 1.0;
    return frame.last->type == ReplayEvent::Type::play ? 0.95 : 0.6;
}

ReplayPlayer::ReplayPlayer(Replay replay) : replay_(std::move(replay)) {
    for (std::size_t position = 0; position < replay_.rounds.size(); ++position) {
        const ReplayRound& round = replay_.rounds[position];
        const auto hands = fourHands(round);
        if (!hands) continue;
        auto dealt = BigTwoGame::dealHands(*hands);
        if (!dealt) continue;  // not one deck: the rules cannot deal it
        BigTwoGame game = std::move(*dealt);

        const std::size_t start = frameCount_;
        roundStarts_.push_back(start);
        roundPositions_.push_back(position);
        boundaries_.push_back(start);
        snapshots_.push_back(Snapshot{start, game});
        ++frameCount_;

        for (const ReplayEvent& event : round.events) {
            if (!applyRecordedEvent(game, event)) ++failures_;
            const std::size_t frame = frameCount_++;
            if ((frame - start) % kSnapshotEvery == 0) snapshots_.push_back(Snapshot{frame, game});
            if (game.winner || (!game.lead && game.plays > 0)) boundaries_.push_back(frame);
        }
    }
}

std::size_t ReplayPlayer::clamped(std::int64_t index) const noexcept {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(lastIndex())));
}

std::size_t ReplayPlayer::replayedRoundOf(std::size_t frame) const {
    const auto after = std::upper_bound(roundStarts_.begin(), roundStarts_.end(), frame);
    return static_cast<std::size_t>(after - roundStarts_.begin()) - 1;
}

ReplayFrame ReplayPlayer::frameAt(std::int64_t index) const {
    const std::size_t at = clamped(index);
    const std::size_t replayed = replayedRoundOf(at);
    const std::size_t start = roundStarts_[replayed];
    const ReplayRound& round = replay_.rounds[roundPositions_[replayed]];
    // The last copy at or before the frame; each round has one at its deal.
    const auto copy = std::prev(std::upper_bound(snapshots_.begin(), snapshots_.end(), at,
                                                 [](std::size_t frame, const Snapshot& s) { return frame < s.frame; }));
    ReplayFrame out{static_cast<std::int64_t>(roundPositions_[replayed]), copy->game, std::nullopt, std::nullopt};
    for (std::size_t frame = copy->frame + 1; frame <= at; ++frame)
        applyRecordedEvent(out.game, round.events[frame - start - 1]);
    if (at > start) {
        out.last = round.events[at - start - 1];
        if (out.game.winner) out.settlement = round.settlement;
    }
    return out;
}

std::int64_t ReplayPlayer::roundOfFrame(std::int64_t index) const {
    return static_cast<std::int64_t>(roundPositions_[replayedRoundOf(clamped(index))]);
}

std::optional<std::size_t> ReplayPlayer::firstFrameOfRound(std::int64_t round) const {
    for (std::size_t i = 0; i < roundStarts_.size(); ++i) {
        if (static_cast<std::int64_t>(roundPositions_[i]) == round) return roundStarts_[i];
    }
    return std::nullopt;
}

std::size_t ReplayPlayer::trickPosition(std::int64_t index) const {
    std::size_t position = 0;
    for (std::size_t i = 0; i < boundaries_.size(); ++i) {
        if (static_cast<std::int64_t>(boundaries_[i]) <= index) position = i;
        else break;
    }
    return position;
}

ReplayDamage replayDamage(const Replay& replay) {
    if (replay.humanSeat < 0 || replay.humanSeat >= kSeats) return ReplayDamage::humanSeatOutOfRange;
    bool anyDeal = false;
    for (const ReplayRound& round : replay.rounds) {
        const auto hands = fourHands(round);
        if (!hands) continue;
        if (!isOneDeck(*hands)) return ReplayDamage::badHands;
        anyDeal = true;
    }
    for (const ReplayRound& round : replay.rounds) {
        if (round.settlement && round.settlement->size() != static_cast<std::size_t>(kSeats)) {
            return ReplayDamage::badSettlement;
        }
    }
    return anyDeal ? ReplayDamage::none : ReplayDamage::noFrames;
}

Replay sampleReplay(std::uint64_t seed, std::int64_t rounds) {
    constexpr double kStart = 788918400.0;  // 2026-01-01T00:00:00Z
    ReplayRecorder recorder({"Mara", "Basil", "Odette", "Kenji"}, 0, kStart, "sample",
                            "5A3E1C2B-7D4F-4E6A-9B8C-0D1E2F3A4B5C");
    SeededGenerator rng(seed);
    double now = kStart;
    for (std::int64_t number = 1; number <= rounds; ++number) {
        std::vector<Card> deck = Card::standardDeck();
        shuffleSeeded(deck, rng);
        auto dealt = BigTwoGame::deal(deck);
        if (!dealt) break;
        BigTwoGame game = std::move(*dealt);
        recorder.observe(game, number, now);
        while (!game.winner) {
            const Difficulty level = game.turn % 2 == 0 ? Difficulty::normal : Difficulty::easy;
            const auto choice = choosePlaySeeded(game, level, rng);
            bool moved = false;
            if (choice) moved = std::holds_alternative<Combo>(game.play(choice->cards));
            else moved = game.pass();
            if (!moved) {
                // A leader cannot pass: it plays its cheapest legal play.
                const auto plays = game.legalPlays();
                if (plays.empty()) break;
                game.play(cheapest(plays).cards);
            }
            now += 2;
            recorder.observe(game, number, now);
        }
        now += 10;
    }
    return recorder.log();
}

}  // namespace zv::bigtwo
