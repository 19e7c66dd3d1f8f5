#include "games/bigtwo/view/BigTwoTableModel.h"

#include "games/bigtwo/BigTwoBot.h"
#include "games/bigtwo/BigTwoCombination.h"
#include "records/FannedRows.h"
#include "ui/kit/HandItem.h"
#include "ui/kit/HandSelection.h"
#include "ui/kit/PlayGuideTracker.h"
#include "ui/kit/TableSizes.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>
#include <string>

namespace zv::ui {

namespace {

QString text(const char* english) { return QCoreApplication::translate("ZanvikCards", english); }

QString qs(const std::string& value) { return QString::fromStdString(value); }

}  // namespace

BigTwoTableModel::BigTwoTableModel(QObject* parent) : BigTwoTableModel(Scheduler::shared(), parent) {}

BigTwoTableModel::BigTwoTableModel(Scheduler& scheduler, QObject* parent)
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

BigTwoTableModel::~BigTwoTableModel() { autoPass_.cancel(); }

void BigTwoTableModel::setSession(BigTwoSession* session) {
    if (session == session_) return;
    for (const auto& connection : connections_) disconnect(connection);
    connections_.clear();
    session_ = session;
    lastHandSize_ = -1;
    lastKey_.clear();
    if (session_) {
        const auto hook = [this](auto signal) {
            connections_.push_back(connect(session_, signal, this, &BigTwoTableModel::sessionChangedState));
        };
        hook(&BigTwoSession::gameChanged);
        hook(&BigTwoSession::namesChanged);
        hook(&BigTwoSession::scoresChanged);
        hook(&BigTwoSession::roundChanged);
        hook(&BigTwoSession::settlementChanged);
        hook(&BigTwoSession::noticeChanged);
        hook(&BigTwoSession::isWatchingChanged);
        hook(&BigTwoSession::watchChanged);
        hook(&BigTwoSession::roleChanged);
        hook(&BigTwoSession::awaitingHostChanged);
    }
    emit sessionChanged();
    sessionChangedState();
}

void BigTwoTableModel::setSelected(const QStringList& selected) {
    if (sameSelection(selected, selected_)) return;
    selected_ = selected;
    tracker_->setSelected(selected_);
    emit selectedChanged();
    emit selectionStateChanged();
    emit statusChanged();
}

void BigTwoTableModel::sessionChangedState() {
    syncTracker();
    emit changed();
    emit statusChanged();
    emit selectionStateChanged();
}

void BigTwoTableModel::syncTracker() {
    const int handSize = session_ ? static_cast<int>(session_->game().hands[0].size()) : 0;
    // A play of the person's or a new deal: what was picked no longer applies.
    if (lastHandSize_ >= 0 && handSize != lastHandSize_) setSelected({});
    lastHandSize_ = handSize;
    tracker_->setHand(session_ ? session_->handCards() : QVariantList());
    const QString key = turnKey();
    if (key != lastKey_) {
        lastKey_ = key;
        tracker_->setKey(key);
        if (appeared_) restartAutoPass();
    }
}

void BigTwoTableModel::restartAutoPass() {
    autoPass_.cancel();
    if (!session_) return;
    const std::optional<PlayGuide> guide = session_->playGuide();
    if (!guide || !guide->mustPass) return;
    QPointer<BigTwoTableModel> self(this);
    autoPass_ = scheduler_.after(kAutoPassSeconds, [self] {
        if (!self || !self->session_) return;
        const std::optional<PlayGuide> again = self->session_->playGuide();
        if (!again || !again->mustPass) return;
        self->session_->passTurn();
        self->clear();
    });
}

// ---- Reading ----------------------------------------------------------------

QString BigTwoTableModel::turnKey() const {
    if (!session_) return {};
    const auto& game = session_->game();
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(game.turn)
        .arg(game.plays)
        .arg(game.winner ? *game.winner : -1)
        .arg(game.hands[0].size())
        .arg(session_->isHumanTurn() ? QStringLiteral("true") : QStringLiteral("false"));
}

bool BigTwoTableModel::roundOver() const { return session_ && session_->game().winner.has_value(); }
bool BigTwoTableModel::humanTurn() const { return session_ && session_->isHumanTurn(); }
bool BigTwoTableModel::watched() const { return session_ && session_->watch() != nullptr; }
bool BigTwoTableModel::seated() const { return session_ && session_->isSeated(); }
bool BigTwoTableModel::hasGuide() const { return tracker_->hasGuide(); }
bool BigTwoTableModel::mustPass() const { return tracker_->guide() && tracker_->guide()->mustPass; }

QVariantList BigTwoTableModel::blocked() const {
    if (!session_) return {};
    return blockedFlags(tracker_->guide(), session_->game().hands[0]);
}

std::vector<Card> BigTwoTableModel::selectedCardList() const {
    if (!session_) return {};
    return selectedHandCards(session_->game().hands[0], selected_);
}

QVariantList BigTwoTableModel::selectedCards() const {
    QVariantList out;
    for (const Card& card : selectedCardList()) out.append(BigTwoSession::cardMap(card));
    return out;
}

bool BigTwoTableModel::selectionPlayable() const {
    if (!session_) return false;
    const std::vector<Card> cards = selectedCardList();
    if (cards.empty()) return false;
    const bigtwo::PlayResult result = session_->game().comboForSelection(cards, 0);
    return std::holds_alternative<bigtwo::Combo>(result);
}

QString BigTwoTableModel::statusText() const {
    if (!session_) return {};
    if (session_->notice()) return qs(*session_->notice());
    const auto& game = session_->game();
    if (game.winner) return text("Round over");
    if (session_->isHumanTurn()) {
        const std::vector<Card> cards = selectedCardList();
        if (const std::optional<bigtwo::Combo> combo = bigtwo::combo(cards)) return qs(combo->describe());
        if (tracker_->guide()) {
            if (const std::optional<QString> notice = forcedPlayNotice(*tracker_->guide())) return *notice;
        }
        if (game.isFirstPlay) return text("You hold the 3 of clubs: lead with it");
        if (!game.lead) return text("Your lead. Play anything.");
        return text("Beat the %1, or pass").arg(qs(game.lead->describe()));
    }
    if (game.turn == 0 && session_->isSeated()) return text("Autopilot is playing for you\u2026");
    const QStringList names = session_->namesList();
    const QString name = game.turn >= 0 && game.turn < names.size() ? names[static_cast<int>(game.turn)] : QString();
    return text("%1 is thinking\u2026").arg(name);
}

bool BigTwoTableModel::statusWarning() const { return session_ && session_->notice().has_value(); }

QString BigTwoTableModel::subtitle() const {
    if (!session_) return {};
    const QString round = QString::number(session_->round());
    if (watched()) return text("Round %1").arg(round);
    const qlonglong mine = session_->scores().empty() ? 0 : session_->scores()[0];
    return text("Round %1 · you %2").arg(round, signedScore(mine));
}

QString BigTwoTableModel::leadCaption() const {
    if (!session_) return {};
    const auto& game = session_->game();
    if (game.lead || game.winner) return {};
    if (game.turn == 0 && session_->isSeated())
        return game.isFirstPlay ? text("You lead with the 3 of clubs") : text("You lead");
    const QStringList names = session_->namesList();
    const QString name = game.turn >= 0 && game.turn < names.size() ? names[static_cast<int>(game.turn)] : QString();
    return (game.isFirstPlay ? text("%1 leads with the 3 of clubs") : text("%1 leads")).arg(name);
}

QStringList BigTwoTableModel::shownKinds() const {
    QStringList out;
    if (!session_) return out;
    for (const auto& shown : session_->game().shown) {
        out.append(shown && !bigtwo::isSmallKind(shown->kind) ? qs(bigtwo::kindDisplayName(shown->kind)) : QString());
    }
    return out;
}

QString BigTwoTableModel::winnerLine() const {
    if (!session_ || !session_->game().winner) return {};
    const std::int64_t winner = *session_->game().winner;
    if (winner == 0 && session_->isSeated()) return text("You went out first!");
    const QStringList names = session_->namesList();
    const QString name = winner >= 0 && winner < names.size() ? names[static_cast<int>(winner)] : QString();
    return text("%1 went out first").arg(name);
}

QStringList BigTwoTableModel::resultNames() const {
    QStringList names = session_ ? session_->namesList() : QStringList();
    if (!names.isEmpty() && session_->isSeated()) names[0] = text("You");
    return names;
}

QString BigTwoTableModel::leaveMessage() const {
    if (session_ && session_->isGuest()) return text("A computer player takes your seat.");
    if (session_ && session_->isHost()) return text("The table closes for everyone.");
    return text("The running score will be lost.");
}

// ---- Actions ----------------------------------------------------------------

void BigTwoTableModel::appear() {
    if (appeared_) return;
    appeared_ = true;
    if (!session_) return;
    session_->start();
    syncTracker();
    tracker_->appear();
    restartAutoPass();
}

void BigTwoTableModel::disappear() {
    // Gone from the screen: no automatic pass starts again for a table that
    // plays on without it.
    appeared_ = false;
    autoPass_.cancel();
}

QString BigTwoTableModel::play() {
    if (!session_) return {};
    const std::optional<std::string> problem = session_->playSelected(selectedCardList());
    if (problem) return qs(*problem);
    clear();
    return {};
}

void BigTwoTableModel::pass() {
    if (!session_) return;
    session_->passTurn();
    clear();
}

void BigTwoTableModel::hint() {
    if (!session_ || !session_->isHumanTurn()) return;
    const auto& game = session_->game();
    if (const std::optional<bigtwo::Combo> choice = bigtwo::choosePlay(game, Difficulty::hard)) {
        setSelected(selectionList(HandItem::idsForCards(choice->cards, game.hands[0])));
        return;
    }
    clear();
    session_->showNotice(text("A sharp player would pass here."));
}

void BigTwoTableModel::clear() { setSelected({}); }

void BigTwoTableModel::nextRound() {
    clear();
    if (session_) session_->startRound();
}

void BigTwoTableModel::requestMoreTime() {
    if (session_) session_->moreTime();
}

void BigTwoTableModel::takeSeat() {
    if (session_) session_->takeSeat();
}

// ---- Helpers ----------------------------------------------------------------

QString BigTwoTableModel::cardsLeftLabel(int cards) {
    if (cards <= 0) return text("out");
    if (cards == 1) return text("1 card left");
    return text("%1 cards left").arg(cards);
}

QString BigTwoTableModel::signedScore(qlonglong score) {
    return score >= 0 ? QStringLiteral("+%1").arg(score) : QString::number(score);
}

double BigTwoTableModel::handCardWidth(double columnWidth, int cards, double heightBudget, double largest) {
    return fannedHandFitCardWidth(cards, columnWidth - 24, heightBudget, 36.0, largest);
}

double BigTwoTableModel::smallCardWidth(double areaWidth, double areaHeight, bool largeCards) {
    const double wanted = std::min(0.07 * areaWidth, 0.12 * areaHeight) * largeCardFactor(largeCards);
    // A side play is centred at most 100 + 1.6 w from its edge and a five-card
    // play is 3 w wide; the top play starts about 117 points down, the bottom
    // one ends 26 points above the edge, and each may carry a 12-point name.
    const double room = std::min((areaWidth / 2 - 100) / 4.6, (areaHeight - 167) / 2.8);
    return std::clamp(std::min(wanted, room), 22.0, 60.0);
}

}  // namespace zv::ui
