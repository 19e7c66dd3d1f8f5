/*
 * Applies the Big Two rules to a card table. A move from a person, the computer player, the clock
 * or a remote seat is tried on a copy of the game, and the copy replaces game_ only when the rules
 * accept it. After construction every replacement goes through setGame, and a move then calls
 * advance() so the table can carry on. A guest takes its game from host snapshots instead.
 * Recording, saving and the property readers all work from game_.
 */
#include "games/bigtwo/session/BigTwoSession.h"

#include "core/Palette.h"
#include "core/SeededGenerator.h"
#include "games/bigtwo/BigTwoBot.h"
#include "games/bigtwo/session/BigTwoReplayStore.h"
#include "platform/base/Text.h"

#include <utility>

namespace zv {

using bigtwo::BigTwoAction;
using bigtwo::BigTwoGame;
using bigtwo::BigTwoSnapshot;
using bigtwo::Combo;
using bigtwo::Refusal;

namespace {

constexpr const char* kTimeUpIcon = "clock.badge.exclamationmark";

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Turns a refusal into text for the person. roundOver and notInHand leave the switch and share the
// general sentence at the end.
std::string playProblem(Refusal refusal, const BigTwoGame& game) {
    switch (refusal) {
        case Refusal::notACombination:
            return zv::tr("Those cards do not make a play. Try a single, pair, three, or five cards.");
        case Refusal::needsThreeOfClubs: return zv::tr("The first play must include the 3 of clubs.");
        case Refusal::doesNotBeat:
            // Only a lead has a kind to name; without one the general text is used.
            if (game.lead) return fillIn(zv::tr("Beat the %1 or pass."), {bigtwo::kindDisplayName(game.lead->kind)});
            return zv::tr("That play is not available.");
        case Refusal::roundOver:
        case Refusal::notInHand: break;
    }
    return zv::tr("That play is not available.");
}

}  // namespace

// ---- Creation ---------------------------------------------------------------

BigTwoSession::BigTwoSession(Options options, BigTwoServices services, QObject* parent)
    : CardRoundSession({CardGameKind::bigTwo, bigtwo::kSeats, kBannerSeconds}, options, services, options.autopilot,
                       parent),
      choose_(std::move(services.choose)) {
    // The first deal. The recorder first looks at the table when it starts,
    // so a table that is restored instead never logs this discarded deal.
    if (auto dealt = BigTwoGame::deal(freshDeck(options.seed))) game_ = std::move(*dealt);
}

// The same seed gives the same order each time, while no seed means a shuffle drawn from random().
// Only the constructor passes a seed on; dealNext passes none, so later rounds do not repeat the
// seeded first deal.
std::vector<Card> BigTwoSession::freshDeck(std::optional<std::uint64_t> seed) const {
    std::vector<Card> deck = Card::standardDeck();
    if (seed) {
        SeededGenerator generator(*seed);
        shuffleSeeded(deck, generator);
    } else {
        shuffleSystem(deck, random());
    }
    return deck;
}

// game_ is replaced before gameAssigned() runs, so whatever that call sets off already sees the
// new state.
void BigTwoSession::setGame(BigTwoGame game) {
    game_ = std::move(game);
    gameAssigned();
}

// ---- Moves ------------------------------------------------------------------

void BigTwoSession::computerMove(std::int64_t, Difficulty strength) {
    // No choice means the computer wants to pass. A choice the rules refuse ends up in the same
    // place: apply then leaves game_ as it was, so fallbackMove starts from the same position.
    const std::optional<Combo> choice = computerChoice(strength);
    if (choice && apply(choice->cards)) return;
    fallbackMove();
}

std::optional<Combo> BigTwoSession::computerChoice(Difficulty strength) const {
    if (choose_) return choose_(game_, strength);
    return bigtwo::choosePlay(game_, strength, random());
}

bool BigTwoSession::apply(const std::vector<Card>& cards) {
    // play() works on a copy, so a refused move returns false with no change to the game, no sound
    // and no advance().
    BigTwoGame next = game_;
    const bigtwo::PlayResult result = next.play(cards);
    const Combo* combo = std::get_if<Combo>(&result);
    if (!combo) return false;
    const bigtwo::Kind kind = combo->kind;
    setGame(std::move(next));
    play(SoundCue::deal);
    if (kind == bigtwo::Kind::fourKind) {
        showBanner(std::nullopt, [](std::int64_t) {
            return GameBanner::make(zv::tr("Four of a kind!"), "flame.fill", Palette::bad);
        });
        play(SoundCue::allIn);
    } else if (kind == bigtwo::Kind::straightFlush) {
        showBanner(std::nullopt, [](std::int64_t) {
            return GameBanner::make(zv::tr("Straight flush!"), "bolt.fill", Palette::gold);
        });
        play(SoundCue::allIn);
    }
    // Comes last: the new game, its sound and any banner are in place before the table moves on.
    advance();
    return true;
}

bool BigTwoSession::applyPass(bool withSound) {
    // Same pattern as apply: a refused pass is lost with the copy, and false tells the caller that
    // nothing happened.
    BigTwoGame next = game_;
    if (!next.pass()) return false;
    setGame(std::move(next));
    if (withSound) play(SoundCue::check);
    advance();
    return true;
}

// Finds some move for a seat whose choice was empty or refused. Following a trick it passes;
// leading one it skips the pass, since game_.lead is empty, and plays the first legal combination.
// If neither works, advance() still runs so that control returns to the table.
void BigTwoSession::fallbackMove() {
    if (game_.lead && !game_.winner && applyPass(true)) return;
    const std::vector<Combo> plays = game_.legalPlays();
    if (!plays.empty() && apply(plays.front().cards)) return;
    advance();
}

void BigTwoSession::turnTimedOut(std::int64_t seat) {
    // The person's own seat hears its pass; a remote seat's is silent here.
    if (game_.lead && !game_.winner) {
        showBanner(seat, [](std::int64_t) {
            return GameBanner::make(zv::tr("Time's up · passed"), kTimeUpIcon, Palette::bad);
        });
        // Not done through applyPass, because the sound depends on the seat here and advance() has
        // to run even if the pass is refused.
        BigTwoGame next = game_;
        if (next.pass()) setGame(std::move(next));
        if (seat == 0) play(SoundCue::check);
        advance();
        return;
    }
    // Reached when there is no lead to pass on, so the clock has to put cards down for the seat.
    // The banner is set before the move, so one for four of a kind or a straight flush is
    // requested after it.
    showBanner(seat, [](std::int64_t) {
        return GameBanner::make(zv::tr("Time's up · played for you"), kTimeUpIcon, Palette::bad);
    });
    computerMove(seat, Difficulty::hard);
}

// ---- The person's operations ------------------------------------------------

std::optional<std::string> BigTwoSession::playSelected(const std::vector<Card>& cards) {
    if (!isHumanTurn()) return zv::tr("Not your turn.");
    // The selection is judged before movePerson is reached, so a refusal is answered here with its
    // reason and no action is encoded or applied.
    const bigtwo::PlayResult result = game_.comboForSelection(cards, 0);
    if (const Refusal* refusal = std::get_if<Refusal>(&result)) return refuse(playProblem(*refusal, game_));
    // movePerson receives the move in both forms, as an encoded action and as a local apply. Both
    // lambdas hold cards by reference, so they must run before this method returns.
    return movePerson([&cards] { return bigtwo::encodeAction(BigTwoAction::play(cards)); }, SoundCue::deal,
                      [this, &cards] { apply(cards); });
}

void BigTwoSession::passTurn() {
    // A pass needs a lead to pass on: whoever opens a trick has to play. Otherwise the call does
    // nothing.
    if (!isHumanTurn() || !game_.lead || game_.winner) return;
    movePerson([] { return bigtwo::encodeAction(BigTwoAction::pass()); }, SoundCue::check,
               [this] { applyPass(true); });
}

std::optional<PlayGuide> BigTwoSession::playGuide() const {
    if (!isHumanTurn()) return std::nullopt;
    // Opening a later trick leaves the choice free. The very first play has no lead either, but it
    // must contain the 3 of clubs, so it goes on to the list of legal plays.
    if (!game_.lead && !game_.isFirstPlay) return PlayGuide::unrestricted();
    std::vector<std::vector<Card>> plays;
    for (const Combo& combo : game_.legalPlays()) plays.push_back(combo.cards);
    // The flag is true under the same condition that lets fallbackMove try a pass: a lead on the
    // table and no winner yet.
    return PlayGuide::forClimbingGame(plays, game_.lead.has_value() && !game_.winner);
}

// ---- Rounds -----------------------------------------------------------------

void BigTwoSession::dealNext(bool) {
    // If the deal yields nothing, the finished game stays in place.
    if (std::optional<BigTwoGame> dealt = BigTwoGame::deal(freshDeck(std::nullopt))) setGame(std::move(*dealt));
}

// ---- Replay -----------------------------------------------------------------

void BigTwoSession::recordState() {
    if (!wantsRecording_ || watch_ || isWatching_ || isGuest()) return;
    const double now = scheduler().now();
    // Made at the first recorded state and then kept, so later rounds go into the same log. Seat 0
    // is the recorded seat.
    if (!recorder_) recorder_.emplace(names_, 0, now);
    recorder_->observe(game_, round(), now);
    // Must follow observe(), which adds the winning play to the log that is stored here.
    if (game_.winner) storeReplay();
}

void BigTwoSession::storeReplay() {
    if (!recorder_) return;
    // Works on a copy. The recorder got its names when it was made, so the copy takes the table's
    // current ones before it is saved.
    bigtwo::Replay log = recorder_->log();
    log.names = names_;
    saveBigTwo(replays(), log);
}

// ---- Saved game -------------------------------------------------------------

std::optional<Bytes> BigTwoSession::savedPayload() const {
    // The settlement has to be present exactly when the game has a winner; decodeSaved refuses any
    // other payload when the table is restored.
    bigtwo::BigTwoSaved saved;
    saved.game = game_;
    saved.names = names_;
    saved.scores = scores();
    saved.round = round();
    saved.settlement = settlement();
    saved.roundsWon = roundsWon();
    return bigtwo::encodeSaved(saved);
}

bool BigTwoSession::restore(const Bytes& payload) {
    // Everything that can fail is checked before setGame, so a false result leaves the session
    // untouched.
    if (isGuest() || started_) return false;
    const std::optional<bigtwo::BigTwoSaved> saved = bigtwo::decodeSaved(payload);
    if (!saved) return false;
    setGame(saved->game);
    restoreTable(saved->names, saved->scores, saved->round, saved->settlement, saved->roundsWon);
    resumedFinished_ = saved->game.winner.has_value();
    return true;
}

// ---- Hosting ----------------------------------------------------------------

std::optional<Bytes> BigTwoSession::snapshotFor(const CardRoundFrame& frame) const {
    BigTwoSnapshot snapshot;
    // The game is cut down to what this receiver may see before encoding. frame.fill then adds the
    // table fields for the same receiver.
    snapshot.game = game_.guestView(frame.seat, frame.watching);
    frame.fill(snapshot);
    return bigtwo::encodeSnapshot(snapshot);
}

void BigTwoSession::seatAction(std::int64_t, const Bytes& bytes) {
    const std::optional<BigTwoAction> action = bigtwo::decodeAction(bytes);
    // Bytes that do not decode are dropped without a reply. A decoded move that is refused calls
    // publish() on the unchanged game instead of advance(), so the turn stays where it was.
    if (!action) return;
    switch (action->type) {
        case BigTwoAction::Type::moreTime: grantRemoteMoreTime(kMoreTimeSeconds); return;
        case BigTwoAction::Type::pass:
            if (!game_.lead || !applyPass(true)) publish();
            return;
        case BigTwoAction::Type::play:
            if (!apply(action->cards)) publish();
            return;
    }
}

// ---- Guest ------------------------------------------------------------------

void BigTwoSession::applySnapshot(const Bytes& bytes) {
    if (!isGuest() || stopped_) return;
    std::optional<BigTwoSnapshot> snapshot = bigtwo::decodeSnapshot(bytes);
    if (!snapshot) return;
    // Kept for comparison, since mirror() overwrites game_ through setGame.
    const BigTwoGame previous = game_;
    mirror(*snapshot, [this](BigTwoGame game) { setGame(std::move(game)); });
    // Both the play count and the turn must differ, so a snapshot that repeats the known state
    // makes no sound.
    if (game_.plays != previous.plays && game_.turn != previous.turn) play(SoundCue::deal);
    mirrorTurn();
}

// ---- Property readers -------------------------------------------------------

QVariantList BigTwoSession::leadCards() const { return game_.lead ? cardList(game_.lead->cards) : QVariantList(); }

QString BigTwoSession::leadText() const { return game_.lead ? qs(game_.lead->describe()) : QString(); }

QVariantList BigTwoSession::handCards() const { return cardList(game_.hands[0]); }

QVariantList BigTwoSession::handsList() const {
    QVariantList out;
    // The QVariant wrapper keeps each hand as one nested entry. Appending a bare QVariantList
    // would join its elements on, turning four hands of 13 into 52 loose cards.
    for (const auto& hand : game_.hands) out.append(QVariant(cardList(hand)));
    return out;
}

QVariantList BigTwoSession::cardCountsList() const {
    QVariantList out;
    // The cast picks one QVariant constructor on every platform; where std::int64_t is long, the
    // conversion would be ambiguous.
    for (std::int64_t count : game_.cardCounts()) out.append(static_cast<qlonglong>(count));
    return out;
}

QVariantList BigTwoSession::shownList() const {
    QVariantList out;
    // A seat with nothing shown still adds an empty list, so the index in the result remains the
    // seat number.
    for (const auto& shown : game_.shown) out.append(QVariant(shown ? cardList(shown->cards) : QVariantList()));
    return out;
}

QVariantList BigTwoSession::passedList() const {
    QVariantList out;
    for (bool passed : game_.passed) out.append(passed);
    return out;
}

}  // namespace zv
