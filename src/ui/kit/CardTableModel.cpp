/*
 * Runs the shared state of a card-table screen: which session it follows, which cards are picked,
 * and a delayed pass when the rules leave no other choice. Signals of the session followed by a
 * hand table all end in sessionStateChanged(), which brings the tracker up to date before telling
 * the screen to read again. The selection is held both here and in the tracker, and setSelected()
 * keeps the two equal. Actions such as play() and pass() go to the session, and every entry point
 * copes with having none.
 */
#include "ui/kit/CardTableModel.h"

#include "platform/AppLanguage.h"
#include "ui/kit/HandSelection.h"
#include "ui/kit/PlayGuideTracker.h"

#include <QCoreApplication>

namespace zv::ui {

namespace {

QString text(const char* english) { return QCoreApplication::translate("ZanvikCards", english); }

}  // namespace

// ---- CardTableModel ---------------------------------------------------------

CardTableModel::CardTableModel(QObject* parent) : QObject(parent) {
    // The lambda calls a virtual method, so a derived model's override adds its own signals.
    connect(&Localization::shared(), &Localization::languageChanged, this, [this] { retranslate(); });
}

CardTableModel::~CardTableModel() = default;

bool CardTableModel::replaceSession(CardTableSession* session) {
    // The stored pointer becomes null by itself when a session is destroyed, so passing null after
    // that counts as no change.
    if (session == table_) return false;
    for (const auto& connection : connections_) disconnect(connection);
    connections_.clear();
    table_ = session;
    return true;
}

bool CardTableModel::watched() const { return table_ && table_->watch() != nullptr; }

QString CardTableModel::leaveMessage() const {
    // Without a session both role checks fail and the solo message is used.
    if (table_ && table_->isGuest()) return text("A computer player takes your seat.");
    if (table_ && table_->isHost()) return text("The table closes for everyone.");
    return soloLeaveMessage();
}

// ---- HandTableModel ---------------------------------------------------------

HandTableModel::HandTableModel(Scheduler& scheduler, QObject* parent)
    : CardTableModel(parent), scheduler_(scheduler), tracker_(new PlayGuideTracker(scheduler, this)) {
    // The tracker asks for the guide through this function, so it needs no knowledge of the
    // session; no session means no guide.
    tracker_->setComputeFunction([this]() -> std::optional<PlayGuide> {
        if (!roundSession()) return std::nullopt;
        return roundSession()->playGuide();
    });
    // The way back from the tracker: cards it drops or picks by itself reach the model through the
    // same setter the screen uses.
    connect(tracker_, &PlayGuideTracker::selectedChanged, this, [this] { setSelected(tracker_->selected()); });
    connect(tracker_, &PlayGuideTracker::guideChanged, this, [this] {
        emit guideChanged();
        emit statusChanged();
    });
}

HandTableModel::~HandTableModel() { autoPass_.cancel(); }

void HandTableModel::setRoundSession(CardRoundSession* session) {
    if (!replaceSession(session)) return;
    // -1 means no hand has been seen yet, so the first sync of a new session is not taken for a
    // resize. Emptying the key makes any non-empty key count as new, even one equal to the last
    // session's.
    lastHandSize_ = -1;
    lastKey_.clear();
    if (session) {
        follow(session, &CardRoundSession::gameChanged);
        follow(session, &CardRoundSession::namesChanged);
        follow(session, &CardRoundSession::scoresChanged);
        follow(session, &CardRoundSession::roundChanged);
        follow(session, &CardRoundSession::settlementChanged);
        follow(session, &CardRoundSession::noticeChanged);
        follow(session, &CardRoundSession::isWatchingChanged);
        follow(session, &CardRoundSession::watchChanged);
        follow(session, &CardRoundSession::roleChanged);
        follow(session, &CardRoundSession::awaitingHostChanged);
    }
    emit sessionChanged();
    sessionStateChanged();
}

void HandTableModel::retranslate() {
    CardTableModel::retranslate();
    emit statusChanged();
    emit selectionStateChanged();
}

QString HandTableModel::soloLeaveMessage() const { return text("The running score will be lost."); }

void HandTableModel::setSelected(const QStringList& selected) {
    // This check also ends the loop with the tracker: its selectedChanged comes back here, and an
    // equal selection stops. For that, selected_ must be stored before the tracker is told.
    if (sameSelection(selected, selected_)) return;
    selected_ = selected;
    tracker_->setSelected(selected_);
    emit selectedChanged();
    emit selectionStateChanged();
    emit statusChanged();
}

void HandTableModel::sessionStateChanged() {
    syncTracker();
    emit changed();
    emit statusChanged();
    emit selectionStateChanged();
}

void HandTableModel::syncTracker() {
    const int handSize = roundSession() ? static_cast<int>(roundSession()->ownHand().size()) : 0;
    // A hand going from 13 cards to 12 is a resize; from -1 to 13 is not. A change that leaves the
    // count the same is not noticed here.
    const bool resized = lastHandSize_ >= 0 && handSize != lastHandSize_;
    lastHandSize_ = handSize;
    setSelected(keptSelection(selected_, resized));
    tracker_->setHand(roundSession() ? roundSession()->handCards() : QVariantList());
    const QString key = guideKey();
    // Many signals leave the key as it was. Skipping those keeps a running automatic pass from
    // having its delay started over by, say, a name change.
    if (key != lastKey_) {
        lastKey_ = key;
        tracker_->setKey(key);
        if (appeared_) restartAutoPass();
    }
}

void HandTableModel::restartAutoPass() {
    // Cancelling first means at most one pass is pending, and that a guide which no longer forces
    // a pass leaves none.
    autoPass_.cancel();
    if (!roundSession()) return;
    const std::optional<PlayGuide> guide = roundSession()->playGuide();
    if (!guide || !guide->mustPass) return;
    // The task may run after the model is gone, so it holds a weak pointer rather than this.
    QPointer<HandTableModel> self(this);
    autoPass_ = scheduler_.after(kAutoPassSeconds, [self] {
        if (!self || !self->roundSession()) return;
        // The guide is asked for again when the delay ends, since the turn may have moved on
        // meanwhile.
        const std::optional<PlayGuide> again = self->roundSession()->playGuide();
        if (!again || !again->mustPass) return;
        self->roundSession()->passTurn();
        self->clear();
    });
}

// ---- Reading ----------------------------------------------------------------

bool HandTableModel::humanTurn() const { return roundSession() && roundSession()->isHumanTurn(); }
bool HandTableModel::seated() const { return roundSession() && roundSession()->isSeated(); }
const std::optional<PlayGuide>& HandTableModel::guide() const { return tracker_->guide(); }
bool HandTableModel::hasGuide() const { return tracker_->hasGuide(); }
bool HandTableModel::mustPass() const { return tracker_->guide() && tracker_->guide()->mustPass; }

QVariantList HandTableModel::blocked() const {
    if (!roundSession()) return {};
    return blockedFlags(tracker_->guide(), roundSession()->ownHand());
}

std::vector<Card> HandTableModel::selectedCardList() const {
    if (!roundSession()) return {};
    return selectedHandCards(roundSession()->ownHand(), selected_);
}

QVariantList HandTableModel::selectedCards() const { return CardRoundSession::cardList(selectedCardList()); }

bool HandTableModel::selectionPlayable() const {
    if (!roundSession()) return false;
    const std::vector<Card> cards = selectedCardList();
    // An empty selection is refused here, so playable() is called only with at least one card.
    return !cards.empty() && playable(cards);
}

bool HandTableModel::statusWarning() const { return roundSession() && roundSession()->notice().has_value(); }

QString HandTableModel::subtitle() const {
    const CardRoundSession* session = roundSession();
    if (!session) return {};
    const QString round = QString::number(session->round());
    if (watched()) return text("Round %1").arg(round);
    // Index 0 is seat 0's score; before any scores exist it reads as 0 and shows as "+0".
    const qlonglong mine = session->scores().empty() ? 0 : session->scores()[0];
    return text("Round %1 · you %2").arg(round, signedScore(mine));
}

QString HandTableModel::signedScore(qlonglong score) {
    return score >= 0 ? QStringLiteral("+%1").arg(score) : QString::number(score);
}

// ---- Actions ----------------------------------------------------------------

void HandTableModel::appear() {
    if (appeared_) return;
    appeared_ = true;
    if (!roundSession()) return;
    roundSession()->start();
    // Runs after start() so that it reads the started table. The restart below is still needed
    // when the key did not change here; if it did, the pass just booked is cancelled and booked
    // anew.
    syncTracker();
    tracker_->appear();
    restartAutoPass();
}

void HandTableModel::disappear() {
    // Gone from the screen: no automatic pass starts again for a table that
    // plays on without it.
    appeared_ = false;
    autoPass_.cancel();
}

QString HandTableModel::play() {
    if (!roundSession()) return {};
    const std::optional<std::string> problem = roundSession()->playSelected(selectedCardList());
    // A refused play returns before clear(), so the picked cards stay selected for another try.
    if (problem) return QString::fromStdString(*problem);
    clear();
    return {};
}

void HandTableModel::pass() {
    if (!roundSession()) return;
    roundSession()->passTurn();
    clear();
}

void HandTableModel::clear() { setSelected({}); }

void HandTableModel::nextRound() {
    clear();
    if (roundSession()) roundSession()->startRound();
}

void HandTableModel::requestMoreTime() {
    if (roundSession()) roundSession()->moreTime();
}

void HandTableModel::takeSeat() {
    if (roundSession()) roundSession()->takeSeat();
}

}  // namespace zv::ui
