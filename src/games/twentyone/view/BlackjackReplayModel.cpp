/*
 * Turns a loaded Twenty-One replay into what the replay screen draws. The ways to open one end in
 * open(), which refuses a damaged log before the player in replay_ is built. The readings then
 * start from shownFrame(), which reads through replay_ and so needs a loaded replay, and take
 * wagers and nets from currentRoundLog(). That is why the readings and the sound cue test replay_
 * or settled() first and give an empty value without one.
 */
#include "games/twentyone/view/BlackjackReplayModel.h"

#include "games/twentyone/session/BlackjackReplayStore.h"
#include "games/twentyone/view/BlackjackReplayGame.h"
#include "records/ReplayStore.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

namespace zv::ui {

namespace {

using twentyone::BJAction;
using twentyone::BJEvent;
using twentyone::BJResult;
using twentyone::BlackjackRound;
using Phase = BlackjackRound::Phase;

// The key is the English text itself, looked up in the "ZanvikCards" context. Qt gives the key
// back when it finds no translation, so the English shows then.
QString text(const char* key) { return QCoreApplication::translate("ZanvikCards", key); }

// Signed, because seats() does its modulo with values that can go below zero.
constexpr int kSeatCount = static_cast<int>(twentyone::kSeats);

// Rank and suit are filled in for a face-down card too, so a reader of the map has to look at
// faceDown before it draws the face.
QVariantMap cardMap(const Card& card, bool faceDown = false) {
    return QVariantMap{{QStringLiteral("rank"), static_cast<int>(card.rank)},
                       {QStringLiteral("suit"), static_cast<int>(card.suit)},
                       {QStringLiteral("faceDown"), faceDown}};
}

QVariantList cardList(std::span<const Card> cards) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(cards.size()));
    for (const Card& card : cards) out.append(cardMap(card));
    return out;
}

// Nets are whole numbers, so the two tests leave exactly 0 as "even": 1 is "good" and -1 is "bad".
QString toneOf(std::int64_t net) {
    if (net >= 1) return QStringLiteral("good");
    if (net < 0) return QStringLiteral("bad");
    return QStringLiteral("even");
}

QVariantMap tag(const QString& label, const char* tone) {
    return QVariantMap{{QStringLiteral("text"), label}, {QStringLiteral("tone"), QString::fromLatin1(tone)}};
}

}  // namespace

// A sound log gives the empty string, and open() passes the result straight to refuseDamaged().
// The return after the switch serves a value outside the enumerators.
QString BlackjackReplayModel::damageMessage(twentyone::BJReplayDamage damage) {
    using twentyone::BJReplayDamage;
    switch (damage) {
        case BJReplayDamage::none:
            return {};
        case BJReplayDamage::noFrames:
            return noFramesMessage();
        case BJReplayDamage::wagersNotThree:
            return text("This replay is damaged: a round's stakes are not one for each of the three seats.");
        case BJReplayDamage::humanSeatOutOfRange:
            return text("This replay is damaged: its player's seat is not one of the three seats.");
    }
    return {};
}

// The damage check has to come first: it reads the log, which the next step moves into the player.
// The peek switch is reset only once a replay is really on show.
bool BlackjackReplayModel::open(twentyone::BJReplay replay) {
    if (refuseDamaged(damageMessage(twentyone::replayDamage(replay)))) return false;
    if (!startPlayer(replay_, std::move(replay), noFramesMessage())) return false;
    setShowAll(false);  // the hole card stays down until asked
    return true;
}

// JSON that does not read as a Twenty-One log returns false before open() is reached; one that
// reads still has to pass the damage check there.
bool BlackjackReplayModel::openLog(const nlohmann::json& log) {
    auto replay = twentyone::BJReplay::fromJson(log);
    return replay && open(std::move(*replay));
}

// Hands the shared opener two ways to find a log, the newest one or the one with a given id, and
// the step that shows it, so a stored log passes the same checks as any other. The last text is
// the message for a store without a Twenty-One log.
bool BlackjackReplayModel::openStored(const QString& id) {
    ReplayStore& store = ReplayStore::shared();
    return openStoredLog(
        id, [&] { return twentyone::newestBlackjack(store); },
        [&](const std::string& logId) { return twentyone::loadBlackjack(store, logId); },
        [this](auto log) { return open(std::move(log)); },
        text("There is no stored Blackjack replay yet. Turn on recording in the settings and play a round."));
}

// The sample is dated two hours before now and goes through the same damage check as a stored log.
bool BlackjackReplayModel::openSample(int index) { return open(blackjackSampleLog(index, 2.0)); }

// The log must hold at least one round, or the upper bound of the clamp would be -1. In a log of 5
// rounds a frame that names round 7 reads index 4. The reference points into replay_ and lasts
// only as long as that replay is loaded.
const twentyone::BJRoundLog& BlackjackReplayModel::currentRoundLog() const {
    const auto& rounds = replay_->log().rounds;
    const auto position = std::clamp<std::int64_t>(shownFrame().round, 0, static_cast<std::int64_t>(rounds.size()) - 1);
    return rounds[static_cast<std::size_t>(position)];
}

double BlackjackReplayModel::holdSeconds() const { return twentyone::replayHoldSeconds(shownFrame()); }

std::optional<std::int64_t> BlackjackReplayModel::humanNet() const {
    if (!replay_) return std::nullopt;
    const auto& nets = currentRoundLog().nets;
    const std::int64_t seat = replay_->log().humanSeat;
    // The sign is tested before the cast, since a negative seat would become a huge unsigned
    // index.
    if (seat < 0 || static_cast<std::size_t>(seat) >= nets.size()) return std::nullopt;
    return nets[static_cast<std::size_t>(seat)];
}

// The order of the tests decides the sound. A settled frame is tested before the action, so a
// stand that ends the round plays "win" or "lose" and not "check". A net of 0, or none at all,
// counts as "lose".
std::optional<SoundCue> BlackjackReplayModel::frameCue() const {
    if (!replay_) return std::nullopt;
    const twentyone::BJFrame& frame = shownFrame();
    if (!frame.last) return SoundCue::shuffle;
    if (frame.state.phase.is(Phase::Kind::settled)) {
        const auto net = humanNet();
        return net && *net > 0 ? SoundCue::win : SoundCue::lose;
    }
    // An insurance answer is told by the event's type, so it must be caught before the switch
    // reads the action.
    if (frame.last->type == BJEvent::Type::insurance) return SoundCue::chip;
    switch (frame.last->action) {
        case BJAction::hit:
        case BJAction::doubleDown:
        case BJAction::split:
            return SoundCue::deal;
        case BJAction::stand:
            return SoundCue::check;
        case BJAction::surrender:
            return SoundCue::fold;
    }
    return std::nullopt;
}

QString BlackjackReplayModel::eventLine() const {
    if (!replay_) return {};
    const auto& last = shownFrame().last;
    if (!last) return text("The cards are dealt.");
    const bool mine = last->seat == replay_->log().humanSeat;
    // The seat is clamped while it still has 64 bits. Narrowed directly, 4294967296 would become 0
    // and name a real seat; clamped, it becomes 3, which stays outside the seats 0 to 2.
    const QString name = seatName(static_cast<int>(std::clamp<std::int64_t>(last->seat, -1, kSeatCount)));
    if (last->type == BJEvent::Type::insurance) {
        if (last->take) return mine ? text("You take insurance") : text("%1 takes insurance").arg(name);
        return mine ? text("You decline insurance") : text("%1 declines insurance").arg(name);
    }
    switch (last->action) {
        case BJAction::hit: return mine ? text("You hit") : text("%1 hits").arg(name);
        case BJAction::stand: return mine ? text("You stand") : text("%1 stands").arg(name);
        case BJAction::doubleDown: return mine ? text("You double down") : text("%1 doubles down").arg(name);
        case BJAction::split: return mine ? text("You split") : text("%1 splits").arg(name);
        case BJAction::surrender: return mine ? text("You surrender") : text("%1 surrenders").arg(name);
    }
    return {};
}

QVariantMap BlackjackReplayModel::dealer() const {
    if (!replay_) return {};
    const BlackjackRound& round = shownFrame().state;
    const auto& cards = round.dealer;
    // At least two cards are required because the covered branch reads cards[0] and cards[1].
    const bool hidden = round.holeHidden && cards.size() >= 2;
    const bool covered = hidden && !showAll();
    QVariantList shown;
    std::span<const Card> counted(cards);
    if (covered) {
        shown.append(cardMap(cards[0]));
        shown.append(cardMap(cards[1], true));
        // Only the up card is counted while the hole card is covered, so the total does not give
        // it away: a king over a six reads 10, and 16 with the peek on.
        counted = counted.first(1);
    } else {
        shown = cardList(cards);
    }
    const auto total = twentyone::handTotal(counted);
    QString totalText = QString::number(total.total);
    if (total.soft) totalText += QStringLiteral(" (soft)");
    // The hole card note needs both the round still hiding the card and the peek switch. Once the
    // round turns the card the note goes, even with the switch left on.
    return QVariantMap{{QStringLiteral("cards"), shown},
                       {QStringLiteral("total"), totalText},
                       {QStringLiteral("holeCard"), hidden && showAll()}};
}

// The plus sign is part of the winning texts, while a loss brings its minus with the number: 15
// gives "+15" and -10 gives "-10". A push shows no amount.
QString BlackjackReplayModel::resultPill(const BJResult& result) {
    const QString net = QString::number(result.net);
    switch (result.outcome) {
        case BJResult::Outcome::blackjack: return text("Blackjack · +%1").arg(net);
        case BJResult::Outcome::win: return text("Win · +%1").arg(net);
        case BJResult::Outcome::push: return text("Push");
        case BJResult::Outcome::lose: return text("Lose · %1").arg(net);
        case BJResult::Outcome::bust: return text("Bust · %1").arg(net);
        case BJResult::Outcome::surrender: return text("Surrender · %1").arg(net);
    }
    return {};
}

QVariantList BlackjackReplayModel::seats() const {
    QVariantList out;
    if (!replay_) return out;
    const twentyone::BJFrame& frame = shownFrame();
    const BlackjackRound& round = frame.state;
    const twentyone::BJRoundLog& log = currentRoundLog();
    const std::int64_t human = replay_->log().humanSeat;
    const bool playing = round.phase.is(Phase::Kind::playing);
    for (int position = 0; position < kSeatCount; ++position) {
        // Rotates the seats so the recorded one lands on position 1, the middle. For seat 2 the
        // order is 1, 2, 0. For seat 0 the first position gives -1, which the added kSeatCount
        // turns into 2, so the order is 2, 0, 1.
        const int seat = static_cast<int>(((position + human - 1) % kSeatCount + kSeatCount) % kSeatCount);
        const auto index = static_cast<std::size_t>(seat);
        // A seat plays only with a wager above 0. The two size tests also guard the reads of the
        // wagers and of round.seats below.
        const bool plays = index < log.wagers.size() && log.wagers[index] > 0 && index < round.seats.size();
        const bool acting = playing && round.phase.seat == seat;
        QVariantList hands;
        std::int64_t insurance = 0;
        if (plays) {
            const twentyone::BJSeat& state = round.seats[index];
            insurance = state.insurance.value_or(0);
            const auto results = round.results(seat);
            for (std::size_t k = 0; k < state.hands.size(); ++k) {
                const twentyone::BJHand& hand = state.hands[k];
                const auto total = twentyone::handTotal(hand.cards);
                QVariantList tags;
                if (hand.doubled) tags.append(tag(text("DOUBLE"), "gold"));
                if (hand.surrendered) tags.append(tag(text("SURRENDER"), "gold"));
                // Two cards worth 21 are a blackjack only in a hand that was dealt, so an ace and
                // a king after a split get no tag.
                if (!hand.fromSplit && hand.cards.size() == 2 && total.total == 21)
                    tags.append(tag(text("BLACKJACK"), "gold"));
                // Taken from the cards and not from the result, so the tag is there as soon as the
                // hand passes 21.
                if (total.total > 21) tags.append(tag(text("BUST"), "bad"));
                QString pill;
                QString pillTone;
                // Results are matched to hands by position; a hand without one keeps an empty pill
                // and tone.
                if (k < results.size()) {
                    pill = resultPill(results[k]);
                    pillTone = toneOf(results[k].net);
                }
                hands.append(QVariantMap{
                    {QStringLiteral("cards"), cardList(hand.cards)},
                    {QStringLiteral("total"), static_cast<int>(total.total)},
                    {QStringLiteral("bet"), static_cast<qlonglong>(hand.bet)},
                    {QStringLiteral("tags"), tags},
                    {QStringLiteral("active"), acting && round.phase.hand == static_cast<std::int64_t>(k)},
                    {QStringLiteral("pill"), pill},
                    {QStringLiteral("pillTone"), pillTone},
                });
            }
        }
        // A seat that sat the round out still gets its panel, with no hands and never marked as
        // acting, so the row keeps its three places. A negative insurance amount is shown as 0,
        // which means no tag.
        out.append(QVariantMap{
            {QStringLiteral("seat"), seat},
            {QStringLiteral("name"), seatName(seat)},
            {QStringLiteral("human"), seat == human},
            {QStringLiteral("acting"), acting && plays},
            {QStringLiteral("plays"), plays},
            {QStringLiteral("insurance"), static_cast<qlonglong>(std::max<std::int64_t>(0, insurance))},
            {QStringLiteral("hands"), hands},
        });
    }
    return out;
}

bool BlackjackReplayModel::settled() const {
    return replay_ && shownFrame().state.phase.is(Phase::Kind::settled);
}

QString BlackjackReplayModel::roundResult() const {
    if (!settled()) return {};
    // A recorded seat without a net in this round reads as breaking even, and roundResultTone()
    // falls back to 0 in the same way so that text and tone agree.
    const std::int64_t net = humanNet().value_or(0);
    if (net > 0) return text("You won %1").arg(net);
    if (net < 0) {
        // The magnitude of the lowest 64-bit value does not fit: say the largest.
        const std::int64_t lost = net == std::numeric_limits<std::int64_t>::min()
                                      ? std::numeric_limits<std::int64_t>::max()
                                      : -net;
        return text("You lost %1").arg(lost);
    }
    return text("You broke even");
}

QString BlackjackReplayModel::roundResultTone() const {
    if (!settled()) return {};
    return toneOf(humanNet().value_or(0));
}

}  // namespace zv::ui
