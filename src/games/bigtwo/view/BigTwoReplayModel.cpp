/*
 * Presents one Big Two replay to its screen: a log is checked, turned into a player and then read
 * one frame at a time. The JSON, stored and sample entries all end in open, the one place where
 * damage is judged. The readings are worked out afresh from the replay and the base class's
 * clamped index, so they hold no state that could fall out of step. Most return something empty
 * when no replay is loaded, but holdSeconds reads the frame directly and needs one.
 */
#include "games/bigtwo/view/BigTwoReplayModel.h"

#include "games/bigtwo/session/BigTwoReplayStore.h"
#include "records/ReplayStore.h"

#include <nlohmann/json.hpp>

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
        return noFramesMessage();
    }
    // Reached only by a value outside the enumeration. With no default case in the switch,
    // compilers can warn when a new kind of damage has no message.
    return {};
}

bool BigTwoReplayModel::open(bigtwo::Replay replay) {
    // The check has to come before the move below, which empties the local replay, and it keeps a
    // refused log from ever being built into frames.
    if (refuseDamaged(damageMessage(bigtwo::replayDamage(replay)))) return false;
    return startPlayer(replay_, std::move(replay), noFramesMessage());
}

bool BigTwoReplayModel::openLog(const nlohmann::json& log) {
    auto replay = bigtwo::Replay::fromJson(log);
    // A log that does not parse stops here without reaching open, so a replay already on show is
    // left as it was.
    return replay && open(std::move(*replay));
}

bool BigTwoReplayModel::openStored(const QString& id) {
    ReplayStore& store = ReplayStore::shared();
    // The two lookups cover the newest log and the log with a given id; whichever is found goes
    // through open, so a stored log meets the same damage check as a sample.
    return openStoredLog(
        id, [&] { return newestBigTwo(store); }, [&](const std::string& logId) { return loadBigTwo(store, logId); },
        [this](auto log) { return open(std::move(log)); },
        text("There is no stored Big Two replay yet. Turn on recording in the settings and play a round."));
}

bool BigTwoReplayModel::openSample(int seed, int rounds) {
    // At least one round is asked for, because a log without rounds would be refused as having no
    // frames: 0 and -2 both play one round.
    return open(bigtwo::sampleReplay(static_cast<std::uint64_t>(seed), std::max(1, rounds)));
}

double BigTwoReplayModel::holdSeconds() const { return bigtwo::replayHoldSeconds(shownFrame()); }

std::optional<SoundCue> BigTwoReplayModel::frameCue() const {
    if (!replay_) return std::nullopt;
    const bigtwo::ReplayFrame& frame = shownFrame();
    // The settlement is looked at before the event, since the play that ends a round carries both
    // and should sound as the result. An amount of exactly 0 counts as lost.
    if (frame.settlement) {
        // A settlement without the recorded seat's amount is refused on
        // opening; reading it as no gain keeps a stray one quiet about it.
        const auto seat = static_cast<std::size_t>(replay_->log().humanSeat);
        const bool won = seat < frame.settlement->size() && (*frame.settlement)[seat] > 0;
        return won ? SoundCue::win : SoundCue::lose;
    }
    if (!frame.last) return std::nullopt;
    return frame.last->type == bigtwo::ReplayEvent::Type::play ? SoundCue::deal : SoundCue::check;
}

std::vector<Card> BigTwoReplayModel::shownCards(int seat) const {
    if (!replay_ || seat < 0 || seat >= kSeatCount) return {};
    const auto& hand = shownFrame().game.hands[static_cast<std::size_t>(seat)];
    if (showsHand(seat)) return hand;
    // A hidden hand keeps its length, so the card count taken from it in seats stays right while
    // the ranks and suits never reach the view.
    return std::vector<Card>(hand.size(), bigtwo::kHiddenCard);
}

QString BigTwoReplayModel::eventLine() const {
    if (!replay_) return {};
    const auto& last = shownFrame().last;
    // A frame without an event is a round's deal. An event the rules refused is still set here, so
    // it is narrated just like an accepted one.
    if (!last) return text("The cards are dealt. Everyone's hand is face up.");
    const bool mine = last->seat == replay_->log().humanSeat;
    const QString name = seatName(static_cast<int>(last->seat));
    if (last->type == bigtwo::ReplayEvent::Type::pass) return mine ? text("You pass") : text("%1 passes").arg(name);
    return mine ? text("You play") : text("%1 plays").arg(name);
}

QString BigTwoReplayModel::winnerLine() const {
    if (!replay_) return {};
    const bigtwo::ReplayFrame& frame = shownFrame();
    // Both are needed: a round can be won in the rebuilt game without a recorded settlement, and
    // then no banner is shown.
    if (!frame.settlement || !frame.game.winner) return {};
    const auto winner = *frame.game.winner;
    if (winner == replay_->log().humanSeat) return text("You win the round");
    return text("%1 wins the round").arg(seatName(static_cast<int>(winner)));
}

QVariantList BigTwoReplayModel::seats() const {
    QVariantList out;
    if (!replay_) return out;
    const bigtwo::BigTwoGame& game = shownFrame().game;
    const auto human = replay_->log().humanSeat;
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
            // The highlight marks the play that has to be beaten, so it needs a standing lead made
            // by this seat and ends when the round is won.
            slotHighlight = game.leadPlayer == seat && game.lead && !game.winner;
        }
        // The relative place counts onward from the recorded seat, with 4 added so that the
        // difference cannot go negative: for recorded seat 2, seat 1 gives (1 - 2 + 4) % 4 = 3.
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
    if (!replay_) return {};
    const auto& amounts = shownFrame().settlement;
    if (!amounts) return {};
    return settlementRows(*amounts, static_cast<std::size_t>(kSeatCount));
}

}  // namespace zv::ui
