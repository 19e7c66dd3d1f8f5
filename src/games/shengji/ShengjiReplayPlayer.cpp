/*
 * Turns a recorded Shengji deal into table frames that can be stepped through, and gives the pause
 * and sound that go with a frame. The player's constructor only lays out positions and boundaries
 * from the event lists; frames are built later, when a lookup first reaches a deal, and then
 * cached. That build first tries to deal the recorded deck again and run the events through the
 * game, and falls back to following the log alone when the deck or seats cannot be used. Both
 * routes produce one frame per step starting at step 0, so a step number is also a frame index.
 * Sample matches are generated here too, from a seed.
 */
#include "games/shengji/ShengjiReplayPlayer.h"

#include "core/SeededGenerator.h"
#include "games/shengji/ShengjiRandomPlay.h"
#include "games/shengji/ShengjiRecorder.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace zv::shengji {

namespace {

using Phase = SJReplayFrame::Phase;
using Type = ReplayEvent::Type;

bool isSeat(std::int64_t seat) noexcept { return seat >= 0 && seat < kSeats; }
bool isLevel(std::int64_t level) noexcept { return level >= kLowestLevel && level <= kAceLevel; }
// Converts a seat or index for subscripting without a range check. A negative value would wrap to
// a huge index, so callers test with isSeat or clamp first.
std::size_t at(std::int64_t seat) noexcept { return static_cast<std::size_t>(seat); }

// Whether every seat the event names is a seat.
bool namesSeatsOnly(const ReplayEvent& event) noexcept {
    switch (event.type) {
        case Type::declare: return isSeat(event.declaration.seat);
        // The winner is optional in the log, so it is tested only when present; a play in the
        // middle of a trick passes on its own seat alone.
        case Type::play: return isSeat(event.play.seat) && (!event.play.winner || isSeat(*event.play.winner));
        case Type::chooseTrump:
        case Type::bury:
        case Type::finishDeclaring: break;
    }
    return true;
}

bool endsTrick(const ReplayEvent& event) noexcept { return event.type == Type::play && event.play.winner.has_value(); }

// The game made from the deal's deck with every stock card dealt; nothing
// when the deal cannot be dealt again.
std::optional<ShengjiGame> dealtGame(const ReplayDeal& deal) {
    if (!deal.deck || deal.deck->size() != kDeckSize) return std::nullopt;
    // Bad seats reject the deal here, while bad levels do not: replayTeamLevels swaps them for
    // usable ones before init sees them.
    if (deal.banker && !isSeat(*deal.banker)) return std::nullopt;
    if (!isSeat(deal.fallbackSeat)) return std::nullopt;
    auto game = ShengjiGame::init(*deal.deck, replayTeamLevels(deal), deal.banker, deal.fallbackSeat);
    if (!game) return std::nullopt;
    // The condition does the dealing. The loop ends when the phase moves on or when dealNextCard
    // returns false, so a game that can deal no more cannot keep it spinning.
    while (game->phase == ShengjiGame::Phase::dealing && game->dealNextCard()) {
    }
    return game;
}

// Applies one recorded event; false when the rules refuse it (the game is
// then as it was).
bool applyEvent(ShengjiGame& game, const ReplayEvent& event) {
    if (!namesSeatsOnly(event)) return false;
    switch (event.type) {
        case Type::declare: {
            const auto legal = game.legalDeclarations(event.declaration.seat);
            // The recorded declaration must equal one of the legal ones as a whole; a matching
            // seat is not enough.
            if (std::find(legal.begin(), legal.end(), event.declaration) == legal.end()) return false;
            return game.declare(event.declaration);
        }
        case Type::chooseTrump:
            game.chooseTrump(event.trump);  // out of its phase: nothing happens, nothing refused
            return true;
        case Type::bury: return game.bury(event.buried);
        case Type::play:
            // play() is given only the cards, not who played them. Without this turn check, cards
            // recorded for one seat would be played for whichever seat the game has on turn.
            if (game.phase != ShengjiGame::Phase::playing || game.turn != event.play.seat) return false;
            return game.play(event.play.cards).kind != ShengjiPlayResult::Kind::refused;
        case Type::finishDeclaring:
            game.finishDeclaring();  // out of its phase: nothing happens, nothing refused
            return true;
    }
    return false;
}

// Frames have no dealing phase of their own, so a game still dealing shows as declaring. The
// return after the switch covers a value outside the enumerators.
Phase framePhase(ShengjiGame::Phase phase) noexcept {
    switch (phase) {
        case ShengjiGame::Phase::dealing:
        case ShengjiGame::Phase::declaring: return Phase::declaring;
        case ShengjiGame::Phase::choosingTrump: return Phase::choosingTrump;
        case ShengjiGame::Phase::kitty: return Phase::burying;
        case ShengjiGame::Phase::playing: return Phase::playing;
        case ShengjiGame::Phase::finished: return Phase::finished;
    }
    return Phase::declaring;
}

// Takes a snapshot of the game after `step` events. The event that led here is events[step - 1],
// so `step` must not exceed the number of events.
SJReplayFrame frameFromState(const ReplayDeal& deal, std::int64_t dealIndex, std::size_t step, const ShengjiGame& game,
                             bool damaged) {
    SJReplayFrame frame;
    frame.dealIndex = dealIndex;
    frame.step = static_cast<std::int64_t>(step);
    frame.phase = framePhase(game.phase);
    for (std::size_t seat = 0; seat < 4; ++seat) {
        frame.hands[seat] = game.hands[seat];
        frame.counts[seat] = static_cast<std::int64_t>(game.hands[seat].size());
        frame.known[seat] = true;
    }
    if (step > 0) frame.last = deal.events[step - 1];
    // A completed trick is read from the game's trick records, which also hold its winner and
    // points; a trick still in progress is read from the current plays.
    if (frame.last && endsTrick(*frame.last) && !game.tricks.empty()) {
        const ShengjiTrickRecord& finished = game.tricks.back();
        frame.trick = finished.plays;
        frame.trickWinner = finished.winner;
        frame.trickPoints = finished.points;
    } else {
        frame.trick = game.plays;
    }
    frame.trump = game.trump;
    frame.level = game.level;
    frame.banker = game.bankerSeat;
    frame.declaration = game.declaration;
    frame.attackerPoints = game.attackerPoints;
    frame.tricksPlayed = static_cast<std::int64_t>(game.tricks.size());
    frame.bottom = game.bottom;
    frame.outcome = game.outcome;
    // While playing, the turn is the game's own. Before that the banker's seat is shown, and a
    // finished deal shows none.
    if (game.phase == ShengjiGame::Phase::playing) frame.turn = game.turn;
    else if (game.phase != ShengjiGame::Phase::finished) frame.turn = game.bankerSeat;
    frame.damaged = damaged;
    return frame;
}

// The deal's frames through the rules, built state by state (no list of
// states is kept); nothing when the deal cannot be dealt again.
std::optional<std::pair<std::vector<SJReplayFrame>, std::int64_t>> framesThroughRules(const ReplayDeal& deal,
                                                                                      std::int64_t dealIndex) {
    auto game = dealtGame(deal);
    if (!game) return std::nullopt;
    std::vector<SJReplayFrame> frames;
    frames.reserve(deal.events.size() + 1);
    frames.push_back(frameFromState(deal, dealIndex, 0, *game, false));
    std::int64_t refused = 0;
    for (std::size_t i = 0; i < deal.events.size(); ++i) {
        if (!applyEvent(*game, deal.events[i])) ++refused;
        // A frame is added even after a refused event, so three events give four frames and the
        // index keeps matching the step.
        frames.push_back(frameFromState(deal, dealIndex, i + 1, *game, false));
    }
    // Whether the deal is damaged is known only after its last event, so the mark is set in a
    // second pass. A refusal at event 5 therefore also marks frame 0.
    if (refused > 0) {
        for (SJReplayFrame& frame : frames) frame.damaged = true;
    }
    return std::make_pair(std::move(frames), refused);
}

}  // namespace

std::array<std::int64_t, 2> replayTeamLevels(const ReplayDeal& deal) noexcept {
    // The two levels stand or fall together: 5 and 1 become 2 and 2, not 5 and 2.
    if (isLevel(deal.teamLevel[0]) && isLevel(deal.teamLevel[1])) return deal.teamLevel;
    return {kLowestLevel, kLowestLevel};
}

ReplayPlayer::ReplayPlayer(ShengjiReplay replay) : replay_(std::move(replay)) {
    if (replay_.humanSeat && isSeat(*replay_.humanSeat)) humanSeat_ = replay_.humanSeat;
    for (std::size_t d = 0; d < replay_.deals.size(); ++d) {
        const std::vector<ReplayEvent>& events = replay_.deals[d].events;
        // Runs to events.size() inclusive, because step 0 is the table before any event. With
        // three events, the last a play with a winner, the first deal takes positions 0 to 3 and
        // boundaries 0 and 3; the next deal starts at 4. The single test below lists position 3
        // once, though it both ends the deal and follows a won trick.
        for (std::size_t step = 0; step <= events.size(); ++step) {
            const std::size_t index = positions_.size();
            if (step == 0) dealStarts_.push_back(index);
            if (step == 0 || step == events.size() || endsTrick(events[step - 1])) boundaries_.push_back(index);
            positions_.push_back({static_cast<std::int64_t>(d), static_cast<std::int64_t>(step)});
        }
    }
}

const std::vector<SJReplayFrame>& ReplayPlayer::frames(std::size_t deal) const {
    if (const auto found = cache_.find(deal); found != cache_.end()) return found->second;
    // at() throws std::out_of_range for a deal the log does not have, before anything is built or
    // cached.
    const ReplayDeal& recorded = replay_.deals.at(deal);
    const auto index = static_cast<std::int64_t>(deal);
    std::vector<SJReplayFrame> built;
    if (auto replayed = framesThroughRules(recorded, index)) {
        // Reached only when the deal is not in the cache, which is why asking for it again does
        // not count its refusals twice.
        failures_ += replayed->second;
        built = std::move(replayed->first);
    } else {
        built = partialFrames(recorded, index, humanSeat_.value_or(0));
    }
    // std::map keeps its elements in place when others are inserted, so a reference returned
    // earlier stays valid while further deals are built.
    return cache_.emplace(deal, std::move(built)).first->second;
}

const SJReplayFrame& ReplayPlayer::frame(std::int64_t index) const {
    const auto last = static_cast<std::int64_t>(positions_.size()) - 1;
    // The lower limit is applied last. Without positions `last` is -1, the index comes out as 0
    // and at() throws; std::clamp with such crossed limits would be undefined.
    const Position& position = positions_.at(at(std::max<std::int64_t>(std::min(index, last), 0)));
    return frames(at(position.deal)).at(at(position.step));
}

std::size_t ReplayPlayer::nextBoundary(std::int64_t index) const {
    for (std::size_t boundary : boundaries_) {
        // Boundaries were added in rising order, so the first match is the nearest. The comparison
        // is strict so that a step from a boundary moves on: with boundaries 0, 3 and 4, index 3
        // gives 4.
        if (static_cast<std::int64_t>(boundary) > index) return boundary;
    }
    return positions_.empty() ? 0 : positions_.size() - 1;
}

std::int64_t ReplayPlayer::dealOfPosition(std::int64_t index) const {
    if (positions_.empty()) return 0;
    const auto last = static_cast<std::int64_t>(positions_.size()) - 1;
    return positions_[at(std::clamp<std::int64_t>(index, 0, last))].deal;
}

// Follows the same course as framesThroughRules but keeps a full copy of the game per step. A
// change to how events are applied or counted there belongs here as well.
std::optional<ReplayPlayer::Simulation> ReplayPlayer::simulate(const ReplayDeal& deal) {
    auto game = dealtGame(deal);
    if (!game) return std::nullopt;
    Simulation out;
    out.states.reserve(deal.events.size() + 1);
    out.states.push_back(*game);
    for (const ReplayEvent& event : deal.events) {
        if (!applyEvent(*game, event)) ++out.refused;
        out.states.push_back(*game);
    }
    return out;
}

std::vector<SJReplayFrame> ReplayPlayer::framesFromStates(const ReplayDeal& deal, std::int64_t dealIndex,
                                                          const std::vector<ShengjiGame>& states, bool damaged) {
    std::vector<SJReplayFrame> frames;
    frames.reserve(states.size());
    // Stops at the shorter of the two lists, since frameFromState reads the event before each step
    // and surplus states have none.
    for (std::size_t step = 0; step < states.size() && step <= deal.events.size(); ++step)
        frames.push_back(frameFromState(deal, dealIndex, step, states[step], damaged));
    return frames;
}

// No rules are consulted. One running frame is updated event by event and copied into the result
// after each.
std::vector<SJReplayFrame> ReplayPlayer::partialFrames(const ReplayDeal& deal, std::int64_t dealIndex,
                                                       std::int64_t recordingSeat) {
    if (!isSeat(recordingSeat)) recordingSeat = 0;
    const std::optional<std::int64_t> dealBanker =
        deal.banker && isSeat(*deal.banker) ? deal.banker : std::optional<std::int64_t>();
    const std::int64_t fallback = isSeat(deal.fallbackSeat) ? deal.fallbackSeat : 0;
    const auto levels = replayTeamLevels(deal);

    SJReplayFrame state;
    state.dealIndex = dealIndex;
    state.phase = Phase::declaring;
    // Teams are the seat number modulo 2, so banker 3 takes levels[1]. Without a usable banker,
    // the fallback seat's team decides.
    state.level = levels[at(dealBanker.value_or(fallback) % 2)];
    state.banker = dealBanker;
    state.counts.fill(static_cast<std::int64_t>(kHandSize));
    // Every frame copies the table, so nothing on it may grow past what a
    // deal holds: a hand longer than the banker's 33 cards is not shown, a
    // bury of more than 8 cards buries nothing that shows, and a fifth play
    // without a trick winner starts a new trick.
    const bool handKnown = deal.myHand && deal.myHand->size() <= kHandSize + kKittySize;
    if (handKnown) {
        state.hands[at(recordingSeat)] = *deal.myHand;
        state.known[at(recordingSeat)] = true;
    }
    // A won trick stays on the table in its own frame; this flag makes the next play clear it
    // first.
    bool trickDone = false;

    // The seat to act after `event` (none before the first).
    const auto turnAfter = [](const SJReplayFrame& frame, const ReplayEvent* event) -> std::optional<std::int64_t> {
        switch (frame.phase) {
            case Phase::declaring:
            case Phase::finished: return std::nullopt;
            case Phase::playing:
                if (event && event->type == Type::play && isSeat(event->play.seat)) {
                    if (event->play.winner) return event->play.winner;
                    // Play passes to the next seat number and wraps: after seat 3 comes (3 + 1) %
                    // 4 = 0. A trick winner, when recorded, leads instead.
                    return (event->play.seat + 1) % kSeats;
                }
                // No play came just before, as after the bury, so the banker leads.
                return frame.banker;
            case Phase::choosingTrump:
            case Phase::burying: break;
        }
        return frame.banker;
    };

    std::vector<SJReplayFrame> frames;
    frames.reserve(deal.events.size() + 1);
    state.turn = turnAfter(state, nullptr);
    frames.push_back(state);
    for (std::size_t i = 0; i < deal.events.size(); ++i) {
        const ReplayEvent& event = deal.events[i];
        state.step = static_cast<std::int64_t>(i + 1);
        state.last = event;
        if (!namesSeatsOnly(event)) {  // skipped: the table stays as it was
            // The step and last event have already been updated; pushing the frame anyway keeps
            // frame indices equal to step numbers.
            frames.push_back(state);
            continue;
        }
        {
            switch (event.type) {
                case Type::declare:
                    state.declaration = event.declaration;
                    state.trump = event.declaration.suit;
                    break;
                case Type::chooseTrump:
                    state.trump = event.trump;
                    state.phase = Phase::burying;
                    break;
                case Type::bury:
                    if (event.buried.size() <= kKittySize) state.bottom = event.buried;
                    // The phase moves on even when the bury was too large to show, so the plays
                    // that follow still get a turn.
                    state.phase = Phase::playing;
                    break;
                case Type::finishDeclaring:
                    if (state.declaration) {
                        state.trump = state.declaration->suit;
                        state.phase = Phase::burying;
                    } else {
                        state.phase = Phase::choosingTrump;
                    }
                    // A banker from the deal is kept. Otherwise the declarer becomes banker, and
                    // with no declaration the fallback seat does.
                    if (!state.banker) state.banker = state.declaration ? state.declaration->seat : fallback;
                    break;
                case Type::play: {
                    const ReplayPlay& play = event.play;
                    if (trickDone || state.trick.size() >= static_cast<std::size_t>(kSeats)) {
                        state.trick.clear();
                        state.trickWinner.reset();
                        state.trickPoints = 0;
                        trickDone = false;
                    }
                    state.trick.push_back({play.seat, play.cards});
                    std::int64_t& count = state.counts[at(play.seat)];
                    // Held at 0 because the log may play more cards than the seat has left: 2 held
                    // and 3 played gives 0, not -1.
                    count = std::max<std::int64_t>(0, count - static_cast<std::int64_t>(play.cards.size()));
                    if (play.seat == recordingSeat && handKnown) {
                        std::vector<Card>& hand = state.hands[at(recordingSeat)];
                        for (const Card& card : play.cards) {
                            // Removes one matching card per card played. The deck has each card
                            // twice, so playing one of a pair must leave the other in the hand; a
                            // card not found is ignored.
                            if (const auto found = std::find(hand.begin(), hand.end(), card); found != hand.end())
                                hand.erase(found);
                        }
                    }
                    if (play.winner) {
                        trickDone = true;
                        state.trickWinner = play.winner;
                        state.trickPoints = play.points.value_or(0);
                        state.tricksPlayed += 1;
                        // Points count for the attackers only when the winner sits on the other
                        // team: with banker 1, a trick won by seat 2 counts and one won by seat 3
                        // does not. With no banker known, nothing is added.
                        if (state.banker && (*play.winner % 2) != (*state.banker % 2))
                            state.attackerPoints += play.points.value_or(0);
                    }
                    break;
                }
            }
        }
        // Worked out after the switch, because it depends on the phase the event may just have
        // changed.
        state.turn = turnAfter(state, &event);
        frames.push_back(state);
    }
    if (deal.outcome) {
        // The step 0 frame is always present, so back() is valid even for a deal without events.
        // Only this last frame takes the outcome, whose attacker points replace the running sum.
        SJReplayFrame& end = frames.back();
        end.phase = Phase::finished;
        end.outcome = deal.outcome;
        end.attackerPoints = deal.outcome->attackerPoints;
        if (deal.bottom) end.bottom = *deal.bottom;
        end.turn.reset();
    }
    return frames;
}

double replayStepDelay(const SJReplayFrame& frame) noexcept {
    // Tested before the event type: the play that ends a deal may also win a trick, and the
    // outcome's longer pause must prevail.
    if (frame.outcome) return 3.0;
    if (!frame.last) return 1.2;
    switch (frame.last->type) {
        case Type::declare: return 1.2;
        case Type::chooseTrump:
        case Type::bury:
        case Type::finishDeclaring: return 0.9;
        case Type::play: return frame.last->play.winner ? 1.7 : 0.85;
    }
    return 0.85;
}

std::optional<SoundCue> replayCue(const SJReplayFrame& frame) noexcept {
    // The outcome comes first here too, so a deal's final play gives the result's sound and not
    // the one for a won trick.
    if (frame.outcome) return frame.outcome->winningTeam == 0 ? SoundCue::win : SoundCue::lose;
    if (!frame.last) return std::nullopt;
    switch (frame.last->type) {
        case Type::declare: return SoundCue::chip;
        case Type::chooseTrump:
        case Type::bury:
        case Type::finishDeclaring: return SoundCue::flip;
        case Type::play: return frame.last->play.winner ? SoundCue::chips : SoundCue::deal;
    }
    return std::nullopt;
}

ShengjiReplay sampleReplay(std::uint64_t seed, int deals, bool partial) {
    deals = std::clamp(deals, 1, 20);
    // This one generator feeds the shuffle, the fallback seat and the random play in turn. An
    // added, removed or reordered draw changes everything after it for the same seed.
    SeededGenerator rng(seed);
    const std::vector<std::string> names{"You", "West", "Partner", "East"};
    // A fixed id of its own for each seed: UUID text as every stored log has.
    char id[40];
    // The mask keeps the low 48 bits, which fill exactly 12 hex digits; seed 255 ends in
    // 0000000000FF. The text is then 36 characters and fits the buffer with its terminator.
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012llX",
                  static_cast<unsigned long long>(seed & 0xFFFFFFFFFFFFull));
    ShengjiRecorder recorder("full", names, partial, 0, "sample", id);
    std::array<std::int64_t, 2> levels{kLowestLevel, kLowestLevel};
    std::optional<std::int64_t> banker;
    const auto record = [&](const ShengjiGame& game, std::int64_t number, bool summary, double now) {
        recorder.record(partial ? game.redacted(0, false) : game, names, number, std::nullopt, summary, now);
    };
    // A counter stands in for the clock, so that times in the log do not differ between runs.
    double now = 0;
    for (int d = 1; d <= deals; ++d) {
        std::vector<Card> deck = shengjiDeck();
        shuffleWith(deck, [&](std::uint64_t bound) { return rng.nextBelow(bound); });
        auto game = ShengjiGame::init(deck, levels, banker, static_cast<std::int64_t>(rng.nextBelow(kSeats)));
        if (!game) break;
        record(*game, d, false, now += 1);  // the deal from its first card: the log is not a resumed one
        const bool played = playOutRandomly(*game, rng, [&](const ShengjiGame& step) {
            // Dealing one card at a time changes nothing the log keeps.
            if (step.phase == ShengjiGame::Phase::dealing) return;
            record(step, d, false, now += 1);
        });
        // The next deal takes its levels and banker from this outcome, so without one the match
        // stops and the log holds what was recorded so far.
        if (!played || !game->outcome) break;
        record(*game, d, true, now += 1);
        levels = game->outcome->teamLevel;
        banker = game->outcome->nextBanker;
    }
    return recorder.log();
}

}  // namespace zv::shengji
