#include "games/doudizhu/view/DouDizhuTableModel.h"

#include "games/doudizhu/DouDizhuCombination.h"
#include "records/FannedRows.h"
#include "ui/kit/HandItem.h"
#include "ui/kit/HandSelection.h"
#include "ui/kit/PlayGuideTracker.h"
#include "ui/kit/TableSizes.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
#include <limits>
#include <string>

namespace zv::ui {

using doudizhu::Phase;

namespace {

QString text(const char* english) { return QCoreApplication::translate("ZanvikCards", english); }

QString qs(const std::string& value) { return QString::fromStdString(value); }

QVariantMap pill(const QString& label, const char* symbol, const char* tint) {
    return {{QStringLiteral("text"), label},
            {QStringLiteral("symbol"), QString::fromLatin1(symbol)},
            {QStringLiteral("tint"), QString::fromLatin1(tint)}};
}

}  // namespace

DouDizhuTableModel::DouDizhuTableModel(QObject* parent) : DouDizhuTableModel(Scheduler::shared(), parent) {}

DouDizhuTableModel::DouDizhuTableModel(Scheduler& scheduler, QObject* parent)
    : QObject(parent), scheduler_(scheduler), tracker_(new PlayGuideTracker(scheduler, this)) {
    tracker_->setComputeFunction([this]() -> std::optional<PlayGuide> {
        if (!session_) return std::nullopt;
        return session_->playGuide();
    });
    connect(tracker_, &PlayGuideTracker::selectedChanged, this, [this] { setSelected(tracker_->selected()); });
    connect(tracker_, &PlayGuideTracker::guideChanged, this, [this] {
        emit guideChanged();
        emit statusChanged();
    });
}

DouDizhuTableModel::~DouDizhuTableModel() { autoPass_.cancel(); }

void DouDizhuTableModel::setSession(DouDizhuSession* session) {
    if (session == session_) return;
    for (const auto& connection : connections_) disconnect(connection);
    connections_.clear();
    session_ = session;
    lastHandSize_ = -1;
    lastKey_.clear();
    if (session_) {
        const auto hook = [this](auto signal) {
            connections_.push_back(connect(session_, signal, this, &DouDizhuTableModel::sessionChangedState));
        };
        hook(&DouDizhuSession::gameChanged);
        hook(&DouDizhuSession::namesChanged);
        hook(&DouDizhuSession::scoresChanged);
        hook(&DouDizhuSession::roundChanged);
        hook(&DouDizhuSession::settlementChanged);
        hook(&DouDizhuSession::noticeChanged);
        hook(&DouDizhuSession::isWatchingChanged);
        hook(&DouDizhuSession::watchChanged);
        hook(&DouDizhuSession::roleChanged);
        hook(&DouDizhuSession::awaitingHostChanged);
    }
    emit sessionChanged();
    sessionChangedState();
}

void DouDizhuTableModel::setSelected(const QStringList& selected) {
    if (sameSelection(selected, selected_)) return;
    selected_ = selected;
    tracker_->setSelected(selected_);
    emit selectedChanged();
    emit selectionStateChanged();
    emit statusChanged();
}

void DouDizhuTableModel::sessionChangedState() {
    syncTracker();
    emit changed();
    emit statusChanged();
    emit selectionStateChanged();
}

void DouDizhuTableModel::syncTracker() {
    const int handSize = session_ ? static_cast<int>(session_->game().hands[0].size()) : 0;
    // A play from the hand, a new deal or the bottom joining it: what was
    // picked no longer applies.
    if (lastHandSize_ >= 0 && handSize != lastHandSize_) setSelected({});
    lastHandSize_ = handSize;
    tracker_->setHand(session_ ? session_->handCards() : QVariantList());
    const QString key = guideKey();
    if (key != lastKey_) {
        lastKey_ = key;
        tracker_->setKey(key);
        if (appeared_) restartAutoPass();
    }
}

void DouDizhuTableModel::restartAutoPass() {
    autoPass_.cancel();
    if (!session_) return;
    const std::optional<PlayGuide> guide = session_->playGuide();
    if (!guide || !guide->mustPass) return;
    QPointer<DouDizhuTableModel> self(this);
    autoPass_ = scheduler_.after(kAutoPassSeconds, [self] {
        if (!self || !self->session_) return;
        const std::optional<PlayGuide> again = self->session_->playGuide();
        if (!again || !again->mustPass) return;
        self->session_->passTurn();
        self->clear();
    });
}

// ---- Reading ----------------------------------------------------------------

QString DouDizhuTableModel::guideKey() const {
    if (!session_) return {};
    const auto& game = session_->game();
    return QStringLiteral("%1%2%3-%4%5")
        .arg(game.turn)
        .arg(game.played.size())
        .arg(session_->phaseText())
        .arg(game.hands[0].size())
        .arg(session_->isHumanTurn() ? QStringLiteral("true") : QStringLiteral("false"));
}

bool DouDizhuTableModel::bidding() const { return session_ && session_->game().phase == Phase::bidding; }
bool DouDizhuTableModel::roundOver() const { return session_ && session_->isRoundOver(); }
bool DouDizhuTableModel::humanTurn() const { return session_ && session_->isHumanTurn(); }
bool DouDizhuTableModel::watched() const { return session_ && session_->watch() != nullptr; }
bool DouDizhuTableModel::seated() const { return session_ && session_->isSeated(); }
bool DouDizhuTableModel::guest() const { return session_ && session_->isGuest(); }
bool DouDizhuTableModel::hasGuide() const { return tracker_->hasGuide(); }
bool DouDizhuTableModel::mustPass() const { return tracker_->guide() && tracker_->guide()->mustPass; }

bool DouDizhuTableModel::passEnabled() const {
    return humanTurn() && session_->game().phase == Phase::playing && session_->game().lead.has_value();
}

bool DouDizhuTableModel::bidEnabled(int amount) const {
    if (!humanTurn() || !bidding()) return false;
    const std::vector<std::int64_t> allowed = session_->game().allowedBids();
    return std::find(allowed.begin(), allowed.end(), amount) != allowed.end();
}

QVariantList DouDizhuTableModel::blocked() const {
    if (!session_) return {};
    return blockedFlags(tracker_->guide(), session_->game().hands[0]);
}

std::vector<Card> DouDizhuTableModel::selectedCardList() const {
    if (!session_) return {};
    return selectedHandCards(session_->game().hands[0], selected_);
}

QVariantList DouDizhuTableModel::selectedCards() const {
    QVariantList out;
    for (const Card& card : selectedCardList()) out.append(DouDizhuSession::cardMap(card));
    return out;
}

bool DouDizhuTableModel::selectionPlayable() const {
    if (!session_) return false;
    const std::vector<Card> cards = selectedCardList();
    if (cards.empty()) return false;
    return std::holds_alternative<doudizhu::Combo>(session_->game().validatePlay(cards, 0));
}

QString DouDizhuTableModel::seatName(std::int64_t seat) const {
    const QStringList names = session_ ? session_->namesList() : QStringList();
    return seat >= 0 && seat < names.size() ? names[static_cast<int>(seat)] : QString();
}

QString DouDizhuTableModel::statusText() const {
    if (!session_) return {};
    if (session_->notice()) return qs(*session_->notice());
    if (session_->isRoundOver()) return text("Round over");
    const auto& game = session_->game();
    const bool isBidding = game.phase == Phase::bidding;
    if (!session_->isHumanTurn()) {
        const QString waiting = isBidding ? text("%1 is deciding\u2026") : text("%1 is thinking\u2026");
        if (game.turn != 0) return waiting.arg(seatName(game.turn));
        if (session_->isSeated()) return text("Autopilot is playing for you\u2026");
        return waiting.arg(seatName(0));
    }
    if (isBidding) {
        if (game.highestBid > 0) return text("Highest bid is %1. Outbid it or pass.").arg(game.highestBid);
        return text("Bid 1, 2 or 3 to be the landlord, or pass");
    }
    const std::vector<Card> cards = selectedCardList();
    if (const std::optional<doudizhu::Combo> combo = doudizhu::classify(cards)) return qs(combo->description());
    if (tracker_->guide()) {
        if (const std::optional<QString> notice = forcedPlayNotice(*tracker_->guide())) return *notice;
    }
    if (game.lead) return text("Beat the %1, or pass").arg(qs(game.lead->description()));
    return text("Your lead. Play anything.");
}

bool DouDizhuTableModel::statusWarning() const { return session_ && session_->notice().has_value(); }

QString DouDizhuTableModel::subtitle() const {
    if (!session_) return {};
    const QString round = QString::number(session_->round());
    if (watched()) return text("Round %1").arg(round);
    const qlonglong mine = session_->scores().empty() ? 0 : session_->scores()[0];
    return text("Round %1 · you %2").arg(round, signedScore(mine));
}

QStringList DouDizhuTableModel::seatTags() const {
    QStringList out{QString(), QString(), QString()};
    if (!session_) return out;
    const auto& game = session_->game();
    for (std::size_t seat = 1; seat < 3; ++seat) {
        const auto& bid = game.bids[seat];
        if (game.phase == Phase::bidding && bid) out[static_cast<int>(seat)] = *bid > 0 ? text("BID %1").arg(*bid) : text("NO BID");
        if (game.landlord && *game.landlord == static_cast<std::int64_t>(seat)) {
            out[static_cast<int>(seat)] = text("LANDLORD");
        } else if (game.landlord && game.passed[seat] && game.phase == Phase::playing) {
            out[static_cast<int>(seat)] = text("PASS");
        }
    }
    return out;
}

QVariantList DouDizhuTableModel::seatTagsGold() const {
    QVariantList out{true, true, true};
    if (!session_) return out;
    const auto& game = session_->game();
    for (std::size_t seat = 1; seat < 3; ++seat) {
        const auto& bid = game.bids[seat];
        bool gold = !(game.phase == Phase::bidding && bid && *bid == 0);
        if (game.landlord && *game.landlord == static_cast<std::int64_t>(seat)) {
            gold = true;
        } else if (game.landlord && game.passed[seat] && game.phase == Phase::playing) {
            gold = false;
        }
        out[static_cast<int>(seat)] = gold;
    }
    return out;
}

QStringList DouDizhuTableModel::seatDetails() const {
    QStringList out{QString(), QString(), QString()};
    if (!session_ || !session_->game().landlord) return out;
    for (std::int64_t seat = 0; seat < 3; ++seat)
        out[static_cast<int>(seat)] = *session_->game().landlord == seat ? text("Landlord") : text("Peasant");
    return out;
}

QStringList DouDizhuTableModel::shownKinds() const {
    QStringList out;
    if (!session_) return out;
    for (const auto& shown : session_->game().shown) {
        const bool named = shown && shown->kind != doudizhu::Kind::single && shown->kind != doudizhu::Kind::pair;
        out.append(named ? qs(doudizhu::kindName(shown->kind)) : QString());
    }
    return out;
}

QVariantList DouDizhuTableModel::shownBombs() const {
    QVariantList out;
    if (!session_) return out;
    for (const auto& shown : session_->game().shown) out.append(shown && doudizhu::isBomb(shown->kind));
    return out;
}

QString DouDizhuTableModel::ownPlayText() const {
    if (!session_) return {};
    const auto& game = session_->game();
    const bool seatedHere = session_->isSeated();
    if (game.phase == Phase::playing && !game.shown[0] && game.passed[0]) return text("Pass");
    if (game.phase != Phase::bidding || !game.bids[0]) return {};
    const std::int64_t bid = *game.bids[0];
    if (bid >= 1) return (seatedHere ? text("You bid %1") : text("Bid %1")).arg(bid);
    return seatedHere ? text("You passed") : text("Pass");
}

QString DouDizhuTableModel::leadLabel() const {
    if (!session_) return {};
    const auto& game = session_->game();
    if (game.phase != Phase::playing || game.lead) return {};
    if (game.turn == 0 && session_->isSeated()) return text("You lead");
    return text("%1 leads").arg(seatName(game.turn));
}

bool DouDizhuTableModel::iWon() const {
    if (!session_ || !session_->settlement() || session_->settlement()->empty()) return false;
    return session_->settlement()->front() > 0;
}

QString DouDizhuTableModel::resultTitle() const {
    if (!session_) return {};
    const auto& game = session_->game();
    const bool landlordWon = game.landlord && game.winner && *game.landlord == *game.winner;
    return landlordWon ? text("The landlord wins") : text("The peasants win");
}

QVariantList DouDizhuTableModel::roundPills() const {
    QVariantList out;
    if (!session_) return out;
    const auto& game = session_->game();
    out.append(pill(text("Bid %1").arg(game.highestBid), "hand.raised.fill", "white"));
    if (game.bombs == 1) {
        out.append(pill(text("1 bomb ×%1").arg(2), "burst.fill", "red"));
    } else if (game.bombs > 1) {
        const qlonglong times = game.bombs >= 62 ? std::numeric_limits<qlonglong>::max() : (1LL << game.bombs);
        out.append(pill(text("%1 bombs ×%2").arg(game.bombs).arg(times), "burst.fill", "red"));
    }
    if (game.isSpring()) out.append(pill(text("Spring ×2"), "leaf.fill", "green"));
    return out;
}

QVariantList DouDizhuTableModel::scoreRows() const {
    QVariantList out;
    if (!session_) return out;
    const auto& game = session_->game();
    const bool landlordWon = game.landlord && game.winner && *game.landlord == *game.winner;
    const auto& settlement = session_->settlement();
    const auto& scores = session_->scores();
    for (std::int64_t seat = 0; seat < 3; ++seat) {
        const auto index = static_cast<std::size_t>(seat);
        const bool isLandlord = game.landlord && *game.landlord == seat;
        QVariantMap row;
        row[QStringLiteral("name")] = seat == 0 && session_->isSeated() ? text("You") : seatName(seat);
        row[QStringLiteral("detail")] = isLandlord ? text("landlord") : text("peasant");
        row[QStringLiteral("delta")] =
            settlement && index < settlement->size() ? static_cast<qlonglong>((*settlement)[index]) : 0LL;
        row[QStringLiteral("total")] = index < scores.size() ? static_cast<qlonglong>(scores[index]) : 0LL;
        row[QStringLiteral("highlighted")] = isLandlord == landlordWon;
        out.append(row);
    }
    return out;
}

QString DouDizhuTableModel::leaveMessage() const {
    if (session_ && session_->isHost()) return text("The table closes for everyone.");
    if (session_ && session_->isGuest()) return text("A computer player takes your seat.");
    return text("The running score will be lost.");
}

// ---- Actions ----------------------------------------------------------------

void DouDizhuTableModel::appear() {
    if (appeared_) return;
    appeared_ = true;
    if (!session_) return;
    session_->start();
    syncTracker();
    tracker_->appear();
    restartAutoPass();
}

void DouDizhuTableModel::disappear() {
    appeared_ = false;
    autoPass_.cancel();
}

void DouDizhuTableModel::bid(int amount) {
    if (session_ && bidEnabled(amount)) session_->humanBid(amount);
}

QString DouDizhuTableModel::play() {
    if (!session_) return {};
    const std::optional<std::string> problem = session_->playSelected(selectedCardList());
    if (problem) return qs(*problem);
    clear();
    return {};
}

void DouDizhuTableModel::pass() {
    if (!session_) return;
    session_->passTurn();
    clear();
}

void DouDizhuTableModel::hint() {
    if (!session_ || !session_->isHumanTurn()) return;
    if (const std::optional<doudizhu::Combo> choice = session_->hint()) {
        setSelected(selectionList(HandItem::idsForCards(choice->cards, session_->game().hands[0])));
        return;
    }
    clear();
    session_->showNotice(text("A sharp player would pass here."));
}

void DouDizhuTableModel::clear() { setSelected({}); }

void DouDizhuTableModel::nextRound() {
    clear();
    if (session_) session_->startRound();
}

void DouDizhuTableModel::requestMoreTime() {
    if (session_) session_->moreTime();
}

// ---- Helpers ----------------------------------------------------------------

double DouDizhuTableModel::handCardWidth(double frameWidth, int cards, double heightBudget, double largest) {
    return fannedHandFitCardWidth(cards, frameWidth - 24, heightBudget, 44.0, largest);
}

double DouDizhuTableModel::seatCardWidth(double areaWidth, double areaHeight, bool largeCards) {
    const double wanted = std::min(0.07 * areaWidth, 0.12 * areaHeight) * largeCardFactor(largeCards);
    // The side plays are centred 0.3 h + 44 down and may carry a 12-point
    // name; the person's play ends 30 points above the bottom edge.
    const double room = (0.7 * areaHeight - 86) / 2.1;
    return std::clamp(std::min(wanted, room), 22.0, 60.0);
}

double DouDizhuTableModel::sidePlayCardWidth(double cardWidth, int cards, double room) {
    // A play's cards overlap by 0.55 of a card.
    const double fit = room / (1 + 0.45 * std::max(cards - 1, 0));
    return std::min(cardWidth, std::max(fit, 18.0));
}

QString DouDizhuTableModel::signedScore(qlonglong score) {
    return score >= 0 ? QStringLiteral("+%1").arg(score) : QString::number(score);
}

}  // namespace zv::ui
