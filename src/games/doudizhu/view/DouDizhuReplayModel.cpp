/*
 * Turns a recorded Dou Dizhu log into the texts, cards and sounds of a replay screen. Logs from
 * JSON, from the store and from the sample generator all pass through open(), which refuses a
 * damaged one before the player is started. From then on the readers keep no state of their own:
 * they derive what they return from the frame now shown, and the recorded human seat decides
 * between "you" and a name, and between a win and a loss. The text and list readers return nothing
 * while no replay is open.
 */
#include "games/doudizhu/view/DouDizhuReplayModel.h"

#include "games/doudizhu/session/DouDizhuReplayStore.h"
#include "net/CardSessionSupport.h"
#include "records/ReplayStore.h"
#include "platform/AppLanguage.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace zv::ui {

namespace {

using doudizhu::Phase;
using doudizhu::ReplayEvent;

// Every text is looked up in the one context "ZanvikCards". The key is the source text itself, so
// rewording it here without changing the translations makes the lookup fall back to the
// untranslated text.
QString text(const char* key) { return QCoreApplication::translate("ZanvikCards", key); }

QVariantList cardList(const std::vector<Card>& cards) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(cards.size()));
    for (const Card& card : cards) out.append(cardForViews(card));
    return out;
}

constexpr int kSeatCount = static_cast<int>(doudizhu::kSeats);

// Cards that form no combination are simply not a bomb; the sound and the event line then treat
// them as an ordinary play.
bool isBombPlay(const ReplayEvent& event) {
    const auto combo = doudizhu::classify(event.cards);
    return combo && doudizhu::isBomb(combo->kind);
}

std::size_t seatIndex(std::int64_t seat) { return static_cast<std::size_t>(seat); }

}  // namespace

// An empty message stands for an undamaged log, so each kind of damage needs a text of its own to
// be refused with a reason.
QString DouDizhuReplayModel::damageMessage(doudizhu::ReplayDamage damage) {
    switch (damage) {
        case doudizhu::ReplayDamage::none:
            return {};
        case doudizhu::ReplayDamage::humanSeatOutOfRange:
            return text("This replay is damaged: its player's seat is not one of the three seats.");
        case doudizhu::ReplayDamage::badDeal:
            return text("This replay is damaged: a deal's cards are not three hands of 17 and a bottom of 3 from one deck.");
        case doudizhu::ReplayDamage::badOutcome:
            return text("This replay is damaged: a deal's result does not name its seats or score every seat.");
        case doudizhu::ReplayDamage::noFrames:
            return noFramesMessage();
    }
    return {};
}

// The damage check has to come first: it reads the log before it is moved into the player, and the
// readers below index seats and settlements relying on what it has checked.
bool DouDizhuReplayModel::open(doudizhu::Replay replay) {
    if (refuseDamaged(damageMessage(doudizhu::replayDamage(replay)))) return false;
    return startPlayer(replay_, std::move(replay), noFramesMessage());
}

// JSON that does not read as a log gives false without reaching open(), so no damage message is
// chosen for it.
bool DouDizhuReplayModel::openLog(const nlohmann::json& log) {
    auto replay = doudizhu::Replay::fromJson(log);
    return replay && open(std::move(*replay));
}

// Supplies two ways to find a log, the newest one or one by its id, and sends the log found
// through open(), so that a stored replay gets the same damage check as the others. The last text
// is for a store that holds no Dou Dizhu replay.
bool DouDizhuReplayModel::openStored(const QString& id) {
    ReplayStore& store = ReplayStore::shared();
    return openStoredLog(
        id, [&] { return newestDouDizhu(store); }, [&](const std::string& logId) { return loadDouDizhu(store, logId); },
        [this](auto log) { return open(std::move(log)); },
        text("There is no stored Dou Dizhu replay yet. Turn on recording in the settings and play a round."));
}

// At least one round is generated: 0 or -2 rounds both become 1.
bool DouDizhuReplayModel::openSample(int seed, int rounds) {
    return open(doudizhu::sampleReplay(static_cast<std::uint64_t>(seed), std::max(1, rounds)));
}

double DouDizhuReplayModel::holdSeconds() const { return doudizhu::replayHoldSeconds(shownFrame()); }

// The outcome is tested before the last event, so a frame that carries both sounds the result and
// not the closing play. Without an outcome the event decides: a bid of 0 sounds like a pass, and a
// bomb gets a stronger cue than other plays.
std::optional<SoundCue> DouDizhuReplayModel::frameCue() const {
    if (!replay_) return std::nullopt;
    const doudizhu::ReplayFrame& frame = shownFrame();
    if (frame.outcome) {
        // Outcomes without the recorded seat's amount are refused on opening.
        const auto seat = seatIndex(replay_->log().humanSeat);
        const auto& settlement = frame.outcome->settlement;
        // Only a positive amount counts as a win; an amount of 0 would sound as a loss.
        const bool won = seat < settlement.size() && settlement[seat] > 0;
        return won ? SoundCue::win : SoundCue::lose;
    }
    if (!frame.last) return std::nullopt;
    switch (frame.last->type) {
        case ReplayEvent::Type::bid:
            return frame.last->amount > 0 ? SoundCue::chip : SoundCue::check;
        case ReplayEvent::Type::pass:
            return SoundCue::check;
        case ReplayEvent::Type::play:
            return isBombPlay(*frame.last) ? SoundCue::allIn : SoundCue::deal;
    }
    return std::nullopt;
}

QString DouDizhuReplayModel::eventLine() const {
    if (!replay_) return {};
    const auto& last = shownFrame().last;
    if (!last) return text("The cards are dealt. Everyone's hand is face up.");
    const bool mine = last->seat == replay_->log().humanSeat;
    const QString name = seatName(static_cast<int>(last->seat));
    switch (last->type) {
        case ReplayEvent::Type::bid:
            if (last->amount < 1) return mine ? text("You pass on the bid") : text("%1 passes on the bid").arg(name);
            return mine ? text("You bid %1").arg(last->amount) : text("%1 bids %2").arg(name).arg(last->amount);
        case ReplayEvent::Type::pass:
            return mine ? text("You pass") : text("%1 passes").arg(name);
        case ReplayEvent::Type::play:
            if (isBombPlay(*last)) return mine ? text("You play a bomb!") : text("%1 plays a bomb!").arg(name);
            return mine ? text("You play") : text("%1 plays").arg(name);
    }
    return {};
}

QString DouDizhuReplayModel::winnerLine() const {
    if (!replay_) return {};
    const auto& outcome = shownFrame().outcome;
    if (!outcome) return {};
    // The winner is a single seat, so with the landlord at seat 2 a winner at seat 0 means that
    // both peasants have won.
    if (outcome->winner == outcome->landlord) {
        if (outcome->landlord == replay_->log().humanSeat) return text("You win as landlord");
        return text("%1 wins as landlord").arg(seatName(static_cast<int>(outcome->landlord)));
    }
    return text("The peasants win");
}

bool DouDizhuReplayModel::hasLandlord() const { return replay_ && shownFrame().game.landlord.has_value(); }

// A highest bid below 1 means that nobody has bid yet, which includes the case that the seats so
// far have passed.
QString DouDizhuReplayModel::bidLine() const {
    if (!replay_) return {};
    const std::int64_t highest = shownFrame().game.highestBid;
    return highest < 1 ? text("Bidding") : text("Bid %1").arg(highest);
}

QString DouDizhuReplayModel::landlordLine() const {
    if (!hasLandlord()) return {};
    return text("Landlord: %1").arg(seatName(static_cast<int>(*shownFrame().game.landlord)));
}

QString DouDizhuReplayModel::multiplierLine() const {
    if (!hasLandlord()) return {};
    return QStringLiteral("\u00d7") + QString::number(shownFrame().game.multiplier());
}

// The multiplier starts from the bid, so it counts as raised only above it: with a bid of 2, a
// multiplier of 2 gives false and 4 gives true.
bool DouDizhuReplayModel::multiplierRaised() const {
    if (!hasLandlord()) return false;
    const auto& game = shownFrame().game;
    return game.multiplier() > game.highestBid;
}

// A hidden bottom is sent as the same number of placeholder cards, so its size stays right while
// its cards are not given away.
QVariantList DouDizhuReplayModel::bottomCards() const {
    if (!replay_) return {};
    const auto& game = shownFrame().game;
    if (bottomFaceUp()) return cardList(game.bottom);
    return cardList(std::vector<Card>(game.bottom.size(), doudizhu::kHiddenCard));
}

// The bottom turns up as soon as the phase leaves bidding, or from the beginning when all cards
// are shown.
bool DouDizhuReplayModel::bottomFaceUp() const {
    return replay_ && (showAll() || shownFrame().game.phase != Phase::bidding);
}

// Builds one entry per seat in the log's own seat order. What lies before a seat is chosen by
// priority: bids while they are shown, then its last combination, then a pass, and otherwise just
// its name.
QVariantList DouDizhuReplayModel::seats() const {
    QVariantList out;
    if (!replay_) return out;
    const doudizhu::DouDizhuGame& game = shownFrame().game;
    const auto human = replay_->log().humanSeat;
    const bool noPlays = std::all_of(game.playsBySeat.begin(), game.playsBySeat.end(), [](auto n) { return n == 0; });
    const bool noneShown = std::none_of(game.shown.begin(), game.shown.end(), [](const auto& c) { return c.has_value(); });
    // Bids stay in the middle until the landlord's first play.
    const bool showBids = game.phase == Phase::bidding || (game.landlord && noPlays && noneShown);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        const auto& hand = game.hands[s];
        const bool faceUp = showsHand(seat);
        const QString name = seatName(seat);
        QString spot = QStringLiteral("name");
        QString spotText = name;
        QString tone = QStringLiteral("faint");
        QVariantList spotCards;
        bool spotHighlight = false;
        if (showBids) {
            spot = QStringLiteral("bid");
            // A seat that has not bid yet keeps the spot "bid" but with its plain name in the
            // faint tone set above.
            if (const auto& bid = game.bids[s]) {
                const bool passed = *bid < 1;
                spotText = passed ? text("%1: no bid").arg(name) : text("%1: bid %2").arg(name).arg(*bid);
                tone = passed ? QStringLiteral("passed") : QStringLiteral("bid");
            }
        } else if (game.shown[s]) {
            spot = QStringLiteral("combo");
            spotCards = cardList(game.shown[s]->cards);
            // The highlight marks the combination to beat, so it needs a standing lead by this
            // very seat and goes out once the deal is finished.
            spotHighlight = game.leadPlayer == seat && game.lead && game.phase != Phase::finished;
        } else if (game.passed[s]) {
            spot = QStringLiteral("pass");
            spotText = text("Pass");
            tone = QStringLiteral("passed");
        }
        // The relative place counts from the human seat and is kept non-negative by the added seat
        // count: with the human at 2, seat 0 gives -2 + 3 = 1. A face-down hand is replaced by as
        // many placeholders, so its cards still agree with the count.
        out.append(QVariantMap{
            {QStringLiteral("seat"), seat},
            {QStringLiteral("relative"), static_cast<int>(((seat - human) % kSeatCount + kSeatCount) % kSeatCount)},
            {QStringLiteral("name"), name},
            {QStringLiteral("faceUp"), faceUp},
            {QStringLiteral("cards"),
             cardList(faceUp ? hand : std::vector<Card>(hand.size(), doudizhu::kHiddenCard))},
            {QStringLiteral("count"), static_cast<int>(hand.size())},
            {QStringLiteral("onTurn"), game.turn == seat && game.phase != Phase::finished},
            {QStringLiteral("landlord"), game.landlord == seat},
            {QStringLiteral("spot"), spot},
            {QStringLiteral("spotText"), spotText},
            {QStringLiteral("spotTone"), tone},
            {QStringLiteral("spotCards"), spotCards},
            {QStringLiteral("spotHighlight"), spotHighlight},
        });
    }
    return out;
}

QString DouDizhuReplayModel::summaryTitle() const {
    if (!replay_) return {};
    const auto& outcome = shownFrame().outcome;
    if (!outcome) return {};
    return outcome->winner == outcome->landlord ? text("The landlord wins the round")
                                                : text("The peasants win the round");
}

// Bombs and spring are appended only when there were some: a multiplier of 12 with two bombs and
// no spring reads "12× (2 bombs)" in English.
QString DouDizhuReplayModel::summaryBid() const {
    if (!replay_) return {};
    const auto& outcome = shownFrame().outcome;
    if (!outcome) return {};
    QString value = QString::number(outcome->multiplier) + QStringLiteral("\u00d7");
    if (outcome->bombs >= 1) value += QStringLiteral(" ") + localizedPlural("(%n bombs)", "(1 bomb)", outcome->bombs);
    if (outcome->spring) value += QStringLiteral(" \u00b7 ") + text("spring");
    return value;
}

QVariantList DouDizhuReplayModel::settlement() const {
    if (!replay_) return {};
    const auto& outcome = shownFrame().outcome;
    if (!outcome) return {};
    return settlementRows(outcome->settlement, static_cast<std::size_t>(kSeatCount));
}

}  // namespace zv::ui
