#include "games/doudizhu/view/DouDizhuReplayModel.h"

#include "games/doudizhu/session/DouDizhuReplayStore.h"
#include "net/CardSessionSupport.h"
#include "records/ReplayStore.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace zv::ui {

namespace {

using doudizhu::Phase;
using doudizhu::ReplayEvent;

QString text(const char* key) { return QCoreApplication::translate("ZanvikCards", key); }

QVariantList cardList(const std::vector<Card>& cards) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(cards.size()));
    for (const Card& card : cards) out.append(cardForViews(card));
    return out;
}

constexpr int kSeatCount = static_cast<int>(doudizhu::kSeats);

bool isBombPlay(const ReplayEvent& event) {
    const auto combo = doudizhu::classify(event.cards);
    return combo && doudizhu::isBomb(combo->kind);
}

std::size_t seatIndex(std::int64_t seat) { return static_cast<std::size_t>(seat); }

}  // namespace

DouDizhuReplayModel::DouDizhuReplayModel(QObject* parent)
    : DouDizhuReplayModel(Scheduler::shared(), playOnSoundManager, parent) {}

DouDizhuReplayModel::DouDizhuReplayModel(Scheduler& scheduler, CueSink cues, QObject* parent)
    : ReplayPlaybackModel(scheduler, std::move(cues), parent) {}

DouDizhuReplayModel::~DouDizhuReplayModel() = default;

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
            return text("This replay is damaged: it holds no round that can be shown.");
    }
    return {};
}

bool DouDizhuReplayModel::open(doudizhu::Replay replay) {
    const auto damage = doudizhu::replayDamage(replay);
    if (damage != doudizhu::ReplayDamage::none) {
        refuse(damageMessage(damage));
        return false;
    }
    return startPlayer(player_, std::move(replay), damageMessage(doudizhu::ReplayDamage::noFrames));
}

bool DouDizhuReplayModel::openStored(const QString& id) {
    ReplayStore& store = ReplayStore::shared();
    return openStoredLog(
        id, [&] { return newestDouDizhu(store); }, [&](const std::string& logId) { return loadDouDizhu(store, logId); },
        [this](auto log) { return open(std::move(log)); },
        text("There is no stored Dou Dizhu replay yet. Turn on recording in the settings and play a round."));
}

bool DouDizhuReplayModel::openSample(int seed, int rounds) {
    return open(doudizhu::sampleReplay(static_cast<std::uint64_t>(seed), std::max(1, rounds)));
}

int DouDizhuReplayModel::failures() const { return player_ ? static_cast<int>(player_->failures()) : 0; }
int DouDizhuReplayModel::humanSeat() const { return player_ ? static_cast<int>(player_->replay().humanSeat) : 0; }
int DouDizhuReplayModel::roundCount() const {
    return player_ ? static_cast<int>(player_->replay().rounds.size()) : 0;
}

const doudizhu::ReplayFrame& DouDizhuReplayModel::shownFrame() const {
    const std::size_t at = clampedIndex();
    if (!shown_ || shown_->first != at) shown_.emplace(at, player_->frameAt(static_cast<std::int64_t>(at)));
    return shown_->second;
}

void DouDizhuReplayModel::dropReplay() {
    shown_.reset();
    player_.reset();
}

std::size_t DouDizhuReplayModel::frameTotal() const { return player_ ? player_->frameCount() : 0; }

const std::vector<std::size_t>& DouDizhuReplayModel::boundaries() const {
    static const std::vector<std::size_t> kNone;
    return player_ ? player_->boundaries() : kNone;
}

const std::vector<std::size_t>& DouDizhuReplayModel::roundStarts() const {
    static const std::vector<std::size_t> kNone;
    return player_ ? player_->roundStarts() : kNone;
}

std::int64_t DouDizhuReplayModel::roundOfFrame(std::size_t index) const {
    return player_ ? player_->roundOfFrame(static_cast<std::int64_t>(index)) : 0;
}

// Chips count positions in the log, not the table's round numbers.
QString DouDizhuReplayModel::roundLabel(int position) const { return QString::number(position + 1); }

double DouDizhuReplayModel::holdSeconds() const { return doudizhu::replayHoldSeconds(shownFrame()); }

std::optional<SoundCue> DouDizhuReplayModel::frameCue() const {
    if (!player_) return std::nullopt;
    const doudizhu::ReplayFrame& frame = shownFrame();
    if (frame.outcome) {
        // Outcomes without the recorded seat's amount are refused on opening.
        const auto seat = seatIndex(player_->replay().humanSeat);
        const auto& settlement = frame.outcome->settlement;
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

QString DouDizhuReplayModel::seatName(int seat) const {
    if (!player_) return QStringLiteral("?");
    const doudizhu::Replay& log = player_->replay();
    if (seat == log.humanSeat) return text("You");
    if (seat < 0 || static_cast<std::size_t>(seat) >= log.names.size()) return QStringLiteral("?");
    return QString::fromStdString(log.names[static_cast<std::size_t>(seat)]);
}

bool DouDizhuReplayModel::showsHand(int seat) const {
    return showAll() || (player_ && seat == player_->replay().humanSeat);
}

QString DouDizhuReplayModel::subtitle() const {
    if (!player_) return text("Replay");
    return text("Replay") + QStringLiteral(" · ") +
           text("Round %1 of %2").arg(currentRound() + 1).arg(roundCount());
}

QString DouDizhuReplayModel::eventLine() const {
    if (!player_) return {};
    const auto& last = shownFrame().last;
    if (!last) return text("The cards are dealt. Everyone's hand is face up.");
    const bool mine = last->seat == player_->replay().humanSeat;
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
    if (!player_) return {};
    const auto& outcome = shownFrame().outcome;
    if (!outcome) return {};
    if (outcome->winner == outcome->landlord) {
        if (outcome->landlord == player_->replay().humanSeat) return text("You win as landlord");
        return text("%1 wins as landlord").arg(seatName(static_cast<int>(outcome->landlord)));
    }
    return text("The peasants win");
}

bool DouDizhuReplayModel::hasLandlord() const { return player_ && shownFrame().game.landlord.has_value(); }

QString DouDizhuReplayModel::bidLine() const {
    if (!player_) return {};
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

bool DouDizhuReplayModel::multiplierRaised() const {
    if (!hasLandlord()) return false;
    const auto& game = shownFrame().game;
    return game.multiplier() > game.highestBid;
}

QVariantList DouDizhuReplayModel::bottomCards() const {
    if (!player_) return {};
    const auto& game = shownFrame().game;
    if (bottomFaceUp()) return cardList(game.bottom);
    return cardList(std::vector<Card>(game.bottom.size(), doudizhu::kHiddenCard));
}

bool DouDizhuReplayModel::bottomFaceUp() const {
    return player_ && (showAll() || shownFrame().game.phase != Phase::bidding);
}

QVariantList DouDizhuReplayModel::seats() const {
    QVariantList out;
    if (!player_) return out;
    const doudizhu::DouDizhuGame& game = shownFrame().game;
    const auto human = player_->replay().humanSeat;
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
            if (const auto& bid = game.bids[s]) {
                const bool passed = *bid < 1;
                spotText = passed ? text("%1: no bid").arg(name) : text("%1: bid %2").arg(name).arg(*bid);
                tone = passed ? QStringLiteral("passed") : QStringLiteral("bid");
            }
        } else if (game.shown[s]) {
            spot = QStringLiteral("combo");
            spotCards = cardList(game.shown[s]->cards);
            spotHighlight = game.leadPlayer == seat && game.lead && game.phase != Phase::finished;
        } else if (game.passed[s]) {
            spot = QStringLiteral("pass");
            spotText = text("Pass");
            tone = QStringLiteral("passed");
        }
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
    if (!player_) return {};
    const auto& outcome = shownFrame().outcome;
    if (!outcome) return {};
    return outcome->winner == outcome->landlord ? text("The landlord wins the round")
                                                : text("The peasants win the round");
}

QString DouDizhuReplayModel::summaryBid() const {
    if (!player_) return {};
    const auto& outcome = shownFrame().outcome;
    if (!outcome) return {};
    QString value = QString::number(outcome->multiplier) + QStringLiteral("\u00d7");
    if (outcome->bombs >= 1) value += QStringLiteral(" ") + text("(%1 bombs)").arg(outcome->bombs);
    if (outcome->spring) value += QStringLiteral(" \u00b7 ") + text("spring");
    return value;
}

QVariantList DouDizhuReplayModel::settlement() const {
    QVariantList out;
    if (!player_) return out;
    const auto& outcome = shownFrame().outcome;
    if (!outcome) return out;
    const auto& amounts = outcome->settlement;
    for (std::size_t seat = 0; seat < amounts.size() && seat < static_cast<std::size_t>(kSeatCount); ++seat) {
        const std::int64_t amount = amounts[seat];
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
