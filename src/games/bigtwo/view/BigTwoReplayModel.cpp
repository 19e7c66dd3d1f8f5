#include "games/bigtwo/view/BigTwoReplayModel.h"

#include "games/bigtwo/session/BigTwoReplayStore.h"
#include "records/ReplayStore.h"
#include "stores/SoundManager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zv::ui {

namespace {

QString text(const char* key) { return QCoreApplication::translate("ZanvikCards", key); }

QVariantList cardList(const std::vector<Card>& cards) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(cards.size()));
    for (const Card& card : cards) {
        out.append(QVariantMap{{QStringLiteral("rank"), static_cast<int>(card.rank)},
                               {QStringLiteral("suit"), static_cast<int>(suitRaw(card.suit))}});
    }
    return out;
}

void playOnSoundManager(SoundCue cue) { SoundManager::shared().play(cue, 1.0f, 0.0); }

constexpr int kSeatCount = static_cast<int>(bigtwo::kSeats);

}  // namespace

BigTwoReplayModel::BigTwoReplayModel(QObject* parent)
    : BigTwoReplayModel(Scheduler::shared(), playOnSoundManager, parent) {}

BigTwoReplayModel::BigTwoReplayModel(Scheduler& scheduler, CueSink cues, QObject* parent)
    : QObject(parent), scheduler_(scheduler), cues_(std::move(cues)) {}

BigTwoReplayModel::~BigTwoReplayModel() { task_.cancel(); }

QString BigTwoReplayModel::damageMessage(bigtwo::ReplayDamage damage) {
    switch (damage) {
    case bigtwo::ReplayDamage::none:
        return {};
    case bigtwo::ReplayDamage::humanSeatOutOfRange:
        return text("This replay is damaged: its player's seat is not one of the four seats.");
    case bigtwo::ReplayDamage::badHands:
        return text("This replay is damaged: a round's dealt hands are not four hands of 13 different cards.");
    case bigtwo::ReplayDamage::badSettlement:
        return text("This replay is damaged: a round's result does not have a score for every seat.");
    case bigtwo::ReplayDamage::noFrames:
        return text("This replay is damaged: it holds no round that can be shown.");
    }
    return {};
}

void BigTwoReplayModel::refuse(const QString& message) {
    stopPlayback();
    player_.reset();
    problem_ = message;
    index_ = 0;
    emit replayChanged();
    emit indexChanged();
    emit frameChanged();
}

bool BigTwoReplayModel::open(bigtwo::Replay replay) {
    const auto damage = bigtwo::replayDamage(replay);
    if (damage != bigtwo::ReplayDamage::none) {
        refuse(damageMessage(damage));
        return false;
    }
    stopPlayback();
    bigtwo::ReplayPlayer player(std::move(replay));
    if (player.empty()) {
        refuse(damageMessage(bigtwo::ReplayDamage::noFrames));
        return false;
    }
    player_ = std::move(player);
    problem_.clear();
    index_ = 0;
    const bool speedWas = speed_ != 1;
    const bool showAllWas = !showAll_;
    speed_ = 1;
    showAll_ = true;
    emit replayChanged();
    emit indexChanged();
    if (speedWas) emit speedChanged();
    if (showAllWas) emit showAllChanged();
    emit frameChanged();
    return true;
}

bool BigTwoReplayModel::openStored(const QString& id) {
    ReplayStore& store = ReplayStore::shared();
    if (id.isEmpty()) {
        auto logs = listBigTwo(store);
        if (logs.empty()) {
            refuse(text("There is no stored Big Two replay yet. Turn on recording in the settings and play a round."));
            return false;
        }
        return open(std::move(logs.front()));
    }
    auto log = loadBigTwo(store, id.toStdString());
    if (!log) {
        refuse(text("This replay could not be found or read."));
        return false;
    }
    return open(std::move(*log));
}

bool BigTwoReplayModel::openSample(int seed, int rounds) {
    return open(bigtwo::sampleReplay(static_cast<std::uint64_t>(seed), std::max(1, rounds)));
}

int BigTwoReplayModel::frameCount() const { return player_ ? static_cast<int>(player_->frames().size()) : 0; }
int BigTwoReplayModel::boundaryCount() const {
    return player_ ? static_cast<int>(player_->boundaries().size()) : 0;
}
int BigTwoReplayModel::failures() const { return player_ ? static_cast<int>(player_->failures()) : 0; }
int BigTwoReplayModel::humanSeat() const { return player_ ? static_cast<int>(player_->replay().humanSeat) : 0; }
int BigTwoReplayModel::roundCount() const {
    return player_ ? static_cast<int>(player_->replay().rounds.size()) : 0;
}

QVariantList BigTwoReplayModel::rounds() const {
    QVariantList out;
    if (!player_) return out;
    const auto& logRounds = player_->replay().rounds;
    for (std::size_t i = 0; i < logRounds.size(); ++i) {
        const auto start = player_->firstFrameOfRound(static_cast<std::int64_t>(i));
        out.append(QVariantMap{{QStringLiteral("number"), QString::number(logRounds[i].number)},
                               {QStringLiteral("start"), start ? static_cast<int>(*start) : -1}});
    }
    return out;
}

const bigtwo::ReplayFrame& BigTwoReplayModel::currentFrame() const { return player_->frameAt(index_); }

void BigTwoReplayModel::setIndex(int index) {
    const int before = index_;
    if (index == before) return;
    index_ = index;
    emit indexChanged();
    emit frameChanged();
    if (before < index && index - before == 1) announceFrame();
}

void BigTwoReplayModel::setClampedIndex(std::int64_t index) {
    const auto last = player_ ? static_cast<std::int64_t>(player_->lastIndex()) : 0;
    setIndex(static_cast<int>(std::clamp<std::int64_t>(index, 0, last)));
}

void BigTwoReplayModel::setShowAll(bool showAll) {
    if (showAll == showAll_) return;
    showAll_ = showAll;
    emit showAllChanged();
    emit frameChanged();
}

void BigTwoReplayModel::announceFrame() {
    if (!player_ || !cues_) return;
    const bigtwo::ReplayFrame& frame = currentFrame();
    if (frame.settlement) {
        // A settlement without the recorded seat's amount is refused on
        // opening; reading it as no gain keeps a stray one quiet about it.
        const auto seat = static_cast<std::size_t>(player_->replay().humanSeat);
        const bool won = seat < frame.settlement->size() && (*frame.settlement)[seat] > 0;
        cues_(won ? SoundCue::win : SoundCue::lose);
        return;
    }
    if (!frame.last) return;
    cues_(frame.last->type == bigtwo::ReplayEvent::Type::play ? SoundCue::deal : SoundCue::check);
}

void BigTwoReplayModel::setPlaying(bool playing) {
    if (playing == playing_) return;
    playing_ = playing;
    emit playingChanged();
}

void BigTwoReplayModel::step(int count) {
    stopPlayback();
    setClampedIndex(static_cast<std::int64_t>(index_) + count);
}

void BigTwoReplayModel::stopPlayback() {
    if (task_.token()) {
        task_.cancel();
        // Like a sleeping task woken by its cancellation, the stopped loop
        // still takes one last turn on the main thread to wind down.
        QPointer<BigTwoReplayModel> self(this);
        const std::uint64_t generation = generation_;
        scheduler_.detach(0, [self, generation] {
            if (self) self->windDown(generation);
        });
    }
    setPlaying(false);
}

void BigTwoReplayModel::windDown(std::uint64_t generation) {
    if (generation != generation_) return;  // a newer loop owns playback now
    task_.cancel();
    setPlaying(false);
}

void BigTwoReplayModel::nextTrick() {
    stopPlayback();
    if (!player_) return;
    for (std::size_t boundary : player_->boundaries()) {
        if (static_cast<std::int64_t>(boundary) > index_) {
            setIndex(static_cast<int>(boundary));
            return;
        }
    }
    setIndex(static_cast<int>(player_->lastIndex()));
}

void BigTwoReplayModel::previousTrick() {
    stopPlayback();
    if (!player_) return;
    std::int64_t target = 0;
    for (std::size_t boundary : player_->boundaries()) {
        if (static_cast<std::int64_t>(boundary) < index_) target = static_cast<std::int64_t>(boundary);
    }
    setClampedIndex(target);
}

void BigTwoReplayModel::togglePlay() {
    if (playing_) {
        stopPlayback();
        return;
    }
    if (!player_) return;
    if (index_ >= static_cast<int>(player_->lastIndex())) setIndex(0);
    setPlaying(true);
    const std::uint64_t generation = ++generation_;
    holdThenAdvance(generation);
}

void BigTwoReplayModel::holdThenAdvance(std::uint64_t generation) {
    if (generation != generation_ || !player_ || index_ >= static_cast<int>(player_->lastIndex())) {
        windDown(generation);
        return;
    }
    const double hold = bigtwo::replayHoldSeconds(currentFrame()) / std::max(1, speed_);
    QPointer<BigTwoReplayModel> self(this);
    // Replacing the handle from inside the step that owns it is safe.
    task_ = scheduler_.after(hold, [self, generation] {
        if (self) self->advanceLoop(generation);
    });
}

void BigTwoReplayModel::advanceLoop(std::uint64_t generation) {
    if (generation != generation_ || !playing_) return;
    setIndex(index_ + 1);
    holdThenAdvance(generation);
}

void BigTwoReplayModel::cycleSpeed() {
    speed_ = speed_ == 1 ? 2 : (speed_ == 2 ? 4 : 1);
    emit speedChanged();
}

void BigTwoReplayModel::jumpToRound(int round) {
    stopPlayback();
    if (!player_) return;
    if (const auto start = player_->firstFrameOfRound(round)) setIndex(static_cast<int>(*start));
}

void BigTwoReplayModel::setTrickPosition(double value) {
    stopPlayback();
    if (!player_) return;
    const auto& boundaries = player_->boundaries();
    if (boundaries.empty()) {
        setIndex(0);
        return;
    }
    const double rounded = std::isfinite(value) ? std::round(value) : 0.0;
    const double top = static_cast<double>(boundaries.size() - 1);
    const auto position = static_cast<std::size_t>(std::clamp(rounded, 0.0, top));
    setIndex(static_cast<int>(boundaries[position]));
}

QString BigTwoReplayModel::seatName(int seat) const {
    if (!player_) return QStringLiteral("?");
    const bigtwo::Replay& log = player_->replay();
    if (seat == log.humanSeat) return text("You");
    if (seat < 0 || static_cast<std::size_t>(seat) >= log.names.size()) return QStringLiteral("?");
    return QString::fromStdString(log.names[static_cast<std::size_t>(seat)]);
}

bool BigTwoReplayModel::showsHand(int seat) const {
    return showAll_ || (player_ && seat == player_->replay().humanSeat);
}

std::vector<Card> BigTwoReplayModel::shownCards(int seat) const {
    if (!player_ || seat < 0 || seat >= kSeatCount) return {};
    const auto& hand = currentFrame().game.hands[static_cast<std::size_t>(seat)];
    if (showsHand(seat)) return hand;
    return std::vector<Card>(hand.size(), bigtwo::kHiddenCard);
}

int BigTwoReplayModel::currentRound() const { return player_ ? static_cast<int>(currentFrame().round) : 0; }

int BigTwoReplayModel::trickPosition() const {
    return player_ ? static_cast<int>(player_->trickPosition(index_)) : 0;
}

QString BigTwoReplayModel::subtitle() const {
    if (!player_) return text("Replay");
    return text("Replay") + QStringLiteral(" · ") +
           text("Round %1 of %2").arg(currentRound() + 1).arg(roundCount());
}

QString BigTwoReplayModel::eventLine() const {
    if (!player_) return {};
    const auto& last = currentFrame().last;
    if (!last) return text("The cards are dealt. Everyone's hand is face up.");
    const bool mine = last->seat == player_->replay().humanSeat;
    const QString name = seatName(static_cast<int>(last->seat));
    if (last->type == bigtwo::ReplayEvent::Type::pass) return mine ? text("You pass") : text("%1 passes").arg(name);
    return mine ? text("You play") : text("%1 plays").arg(name);
}

QString BigTwoReplayModel::winnerLine() const {
    if (!player_) return {};
    const bigtwo::ReplayFrame& frame = currentFrame();
    if (!frame.settlement || !frame.game.winner) return {};
    const auto winner = *frame.game.winner;
    if (winner == player_->replay().humanSeat) return text("You win the round");
    return text("%1 wins the round").arg(seatName(static_cast<int>(winner)));
}

QVariantList BigTwoReplayModel::seats() const {
    QVariantList out;
    if (!player_) return out;
    const bigtwo::BigTwoGame& game = currentFrame().game;
    const auto human = player_->replay().humanSeat;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        const auto cards = shownCards(seat);
        QString slot = QStringLiteral("name");
        QVariantList slotCards;
        bool slotHighlight = false;
        // A pass since the last play shows over the seat's earlier
        // combination of the trick, which comes back with the next play.
        if (game.passed[s]) {
            slot = QStringLiteral("pass");
        } else if (game.shown[s]) {
            slot = QStringLiteral("combo");
            slotCards = cardList(game.shown[s]->cards);
            slotHighlight = game.leadPlayer == seat && game.lead && !game.winner;
        }
        out.append(QVariantMap{
            {QStringLiteral("seat"), seat},
            {QStringLiteral("relative"), static_cast<int>((seat - human + 4) % 4)},
            {QStringLiteral("name"), seatName(seat)},
            {QStringLiteral("faceUp"), showsHand(seat)},
            {QStringLiteral("cards"), cardList(cards)},
            {QStringLiteral("count"), static_cast<int>(cards.size())},
            {QStringLiteral("onTurn"), game.turn == seat && !game.winner},
            {QStringLiteral("slot"), slot},
            {QStringLiteral("slotCards"), slotCards},
            {QStringLiteral("slotHighlight"), slotHighlight},
        });
    }
    return out;
}

QVariantList BigTwoReplayModel::settlement() const {
    QVariantList out;
    if (!player_) return out;
    const auto& amounts = currentFrame().settlement;
    if (!amounts) return out;
    for (std::size_t seat = 0; seat < amounts->size() && seat < static_cast<std::size_t>(kSeatCount); ++seat) {
        const std::int64_t amount = (*amounts)[seat];
        out.append(QVariantMap{
            {QStringLiteral("seat"), static_cast<int>(seat)},
            {QStringLiteral("name"), seatName(static_cast<int>(seat))},
            {QStringLiteral("amount"), static_cast<qlonglong>(amount)},
            {QStringLiteral("text"), (amount >= 0 ? QStringLiteral("+") : QString()) + QString::number(amount)},
        });
    }
    return out;
}

}  // namespace zv::ui
