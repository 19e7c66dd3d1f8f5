#include "games/bigtwo/view/BigTwoReplayModel.h"

#include "games/bigtwo/session/BigTwoReplayStore.h"
#include "records/ReplayStore.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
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

constexpr int kSeatCount = static_cast<int>(bigtwo::kSeats);

}  // namespace

BigTwoReplayModel::BigTwoReplayModel(QObject* parent)
    : BigTwoReplayModel(Scheduler::shared(), playOnSoundManager, parent) {}

BigTwoReplayModel::BigTwoReplayModel(Scheduler& scheduler, CueSink cues, QObject* parent)
    : ReplayPlaybackModel(scheduler, std::move(cues), parent) {}

BigTwoReplayModel::~BigTwoReplayModel() = default;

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

bool BigTwoReplayModel::open(bigtwo::Replay replay) {
    const auto damage = bigtwo::replayDamage(replay);
    if (damage != bigtwo::ReplayDamage::none) {
        refuse(damageMessage(damage));
        return false;
    }
    return startPlayer(player_, std::move(replay), damageMessage(bigtwo::ReplayDamage::noFrames));
}

bool BigTwoReplayModel::openStored(const QString& id) {
    ReplayStore& store = ReplayStore::shared();
    return openStoredLog(
        id, [&] { return newestBigTwo(store); }, [&](const std::string& logId) { return loadBigTwo(store, logId); },
        [this](auto log) { return open(std::move(log)); },
        text("There is no stored Big Two replay yet. Turn on recording in the settings and play a round."));
}

bool BigTwoReplayModel::openSample(int seed, int rounds) {
    return open(bigtwo::sampleReplay(static_cast<std::uint64_t>(seed), std::max(1, rounds)));
}

int BigTwoReplayModel::failures() const { return player_ ? static_cast<int>(player_->failures()) : 0; }
int BigTwoReplayModel::humanSeat() const { return player_ ? static_cast<int>(player_->replay().humanSeat) : 0; }
int BigTwoReplayModel::roundCount() const {
    return player_ ? static_cast<int>(player_->replay().rounds.size()) : 0;
}

const bigtwo::ReplayFrame& BigTwoReplayModel::shownFrame() const {
    const std::size_t at = clampedIndex();
    if (!shown_ || shown_->first != at) shown_.emplace(at, player_->frameAt(static_cast<std::int64_t>(at)));
    return shown_->second;
}

void BigTwoReplayModel::dropReplay() {
    shown_.reset();
    player_.reset();
}

std::size_t BigTwoReplayModel::frameTotal() const { return player_ ? player_->frameCount() : 0; }

const std::vector<std::size_t>& BigTwoReplayModel::boundaries() const {
    static const std::vector<std::size_t> kNone;
    return player_ ? player_->boundaries() : kNone;
}

const std::vector<std::size_t>& BigTwoReplayModel::roundStarts() const {
    static const std::vector<std::size_t> kNone;
    return player_ ? player_->roundStarts() : kNone;
}

std::int64_t BigTwoReplayModel::roundOfFrame(std::size_t index) const {
    return player_ ? player_->roundOfFrame(static_cast<std::int64_t>(index)) : 0;
}

QString BigTwoReplayModel::roundLabel(int position) const {
    if (!player_ || position < 0 || static_cast<std::size_t>(position) >= player_->replay().rounds.size()) return {};
    return QString::number(player_->replay().rounds[static_cast<std::size_t>(position)].number);
}

double BigTwoReplayModel::holdSeconds() const { return bigtwo::replayHoldSeconds(shownFrame()); }

std::optional<SoundCue> BigTwoReplayModel::frameCue() const {
    if (!player_) return std::nullopt;
    const bigtwo::ReplayFrame& frame = shownFrame();
    if (frame.settlement) {
        // A settlement without the recorded seat's amount is refused on
        // opening; reading it as no gain keeps a stray one quiet about it.
        const auto seat = static_cast<std::size_t>(player_->replay().humanSeat);
        const bool won = seat < frame.settlement->size() && (*frame.settlement)[seat] > 0;
        return won ? SoundCue::win : SoundCue::lose;
    }
    if (!frame.last) return std::nullopt;
    return frame.last->type == bigtwo::ReplayEvent::Type::play ? SoundCue::deal : SoundCue::check;
}

QString BigTwoReplayModel::seatName(int seat) const {
    if (!player_) return QStringLiteral("?");
    const bigtwo::Replay& log = player_->replay();
    if (seat == log.humanSeat) return text("You");
    if (seat < 0 || static_cast<std::size_t>(seat) >= log.names.size()) return QStringLiteral("?");
    return QString::fromStdString(log.names[static_cast<std::size_t>(seat)]);
}

bool BigTwoReplayModel::showsHand(int seat) const {
    return showAll() || (player_ && seat == player_->replay().humanSeat);
}

std::vector<Card> BigTwoReplayModel::shownCards(int seat) const {
    if (!player_ || seat < 0 || seat >= kSeatCount) return {};
    const auto& hand = shownFrame().game.hands[static_cast<std::size_t>(seat)];
    if (showsHand(seat)) return hand;
    return std::vector<Card>(hand.size(), bigtwo::kHiddenCard);
}

QString BigTwoReplayModel::subtitle() const {
    if (!player_) return text("Replay");
    return text("Replay") + QStringLiteral(" · ") +
           text("Round %1 of %2").arg(currentRound() + 1).arg(roundCount());
}

QString BigTwoReplayModel::eventLine() const {
    if (!player_) return {};
    const auto& last = shownFrame().last;
    if (!last) return text("The cards are dealt. Everyone's hand is face up.");
    const bool mine = last->seat == player_->replay().humanSeat;
    const QString name = seatName(static_cast<int>(last->seat));
    if (last->type == bigtwo::ReplayEvent::Type::pass) return mine ? text("You pass") : text("%1 passes").arg(name);
    return mine ? text("You play") : text("%1 plays").arg(name);
}

QString BigTwoReplayModel::winnerLine() const {
    if (!player_) return {};
    const bigtwo::ReplayFrame& frame = shownFrame();
    if (!frame.settlement || !frame.game.winner) return {};
    const auto winner = *frame.game.winner;
    if (winner == player_->replay().humanSeat) return text("You win the round");
    return text("%1 wins the round").arg(seatName(static_cast<int>(winner)));
}

QVariantList BigTwoReplayModel::seats() const {
    QVariantList out;
    if (!player_) return out;
    const bigtwo::BigTwoGame& game = shownFrame().game;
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
    const auto& amounts = shownFrame().settlement;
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
