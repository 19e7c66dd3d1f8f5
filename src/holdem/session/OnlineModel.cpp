/*
 * Takes one online game from sign-in to a table, as a host who invites friends or as a guest who
 * answers an invitation. check repeats until the player is signed in; signedIn then opens the
 * sheet and, for a guest, accepts the invitation at once, while a host goes on through play. Both
 * ways meet in matchFound, which puts a TableHost or a GuestLobby on a new link. Callbacks handed
 * to the scheduler, the account or the link hold a QPointer, because they can run after the model
 * is gone.
 */
#include "holdem/session/OnlineModel.h"

#include "net/GameCenter.h"
#include "platform/base/Text.h"
#include "stores/SettingsStore.h"

#include <QPointer>
#include <QVariantList>

#include <algorithm>
#include <utility>

namespace zv {

namespace {

QString text(std::string_view english) { return QString::fromStdString(zv::tr(english)); }

}  // namespace

OnlineModel::OnlineModel(std::optional<OnlineInvitation> invitation, std::vector<std::string> recipients,
                         OnlineModelServices services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      invitation_(std::move(invitation)),
      recipients_(invitation_ ? std::vector<std::string>{} : std::move(recipients)),
      status_(text(kOnlineConnectingText)) {
    // Sign-in begins now if it has not (after a failure, or a new account).
    center().signIn();
    QPointer<OnlineModel> self(this);
    if (hosting()) {
        connect(&center(), &GameCenter::declined, this, [this](const QString& who) {
            const std::string address = who.toStdString();
            // A decline counts only while the friend is still awaited, so one that follows a
            // timeout adds no second notice.
            if (answered(address))
                addNotice(QString::fromStdString(fillIn(zv::tr(kOnlineInviteDeclinedText), {address})));
        });
        connect(&center(), &GameCenter::invitationFailed, this, [this](const QString& who, const QString& failure) {
            if (answered(who.toStdString())) addNotice(failure);
        });
    }
    // Goes through the scheduler instead of calling check here, so listeners can connect before
    // the first status or failure signal.
    wait_ = scheduler().after(0, [self] {
        if (self) self->check(0);
    });
}

OnlineModel::~OnlineModel() {
    wait_.cancel();
    unanswered_.clear();
    // The tables go before their link.
    host_.reset();
    lobby_.reset();
}

GameCenter& OnlineModel::center() const { return services_.center ? *services_.center : GameCenter::shared(); }
Scheduler& OnlineModel::scheduler() const {
    return services_.scheduler ? *services_.scheduler : Scheduler::shared();
}

int OnlineModel::maxPlayers(int roomLimit) {
    // A limit of zero or less means the account sets none, giving kOnlineMatchPlayers; a limit of
    // 1 is raised to 2, the fewest that make a game.
    return roomLimit > 0 ? std::clamp(roomLimit, 2, kOnlineMatchPlayers) : kOnlineMatchPlayers;
}

void OnlineModel::setStatus(const QString& status) {
    if (status_ == status) return;
    status_ = status;
    emit statusChanged();
}

void OnlineModel::setFailed(const QString& failure) {
    if (failed_ == failure) return;
    failed_ = failure;
    emit failedChanged();
}

void OnlineModel::setSheet(std::optional<MatchmakerSheet> sheet) {
    // Closing a sheet that is not open emits nothing, so cancel, failure and leave can call this
    // without checking. Setting a sheet does emit, even when it equals the old one.
    if (!sheet && !sheet_) return;
    sheet_ = std::move(sheet);
    emit sheetChanged();
}

void OnlineModel::check(int pass) {
    if (left_) return;
    if (center().signedIn()) {
        signedIn();
        return;
    }
    // Passes count from 0 and sign-in is tested first, so there are kSignInPasses + 1 looks,
    // kSignInPause apart, before the model gives up.
    if (pass >= kSignInPasses) {
        const auto& problem = center().problem();
        setFailed(problem ? QString::fromStdString(*problem) : text(kOnlineSignInText));
        return;
    }
    QPointer<OnlineModel> self(this);
    wait_ = scheduler().after(kSignInPause, [self, pass] {
        if (self) self->check(pass + 1);
    });
}

void OnlineModel::signedIn() {
    const std::shared_ptr<OnlineAccount> account = center().account();
    QPointer<OnlineModel> self(this);
    if (invitation_) {
        if (!account) {
            setFailed(text(kOnlineInvalidInvitationText));
            return;
        }
        MatchmakerSheet sheet;
        sheet.id = QUuid::createUuid();
        sheet.hosting = false;
        sheet.inviter = invitation_->from;
        // A guest has nothing to pick, so the sheet is busy from the start.
        sheet.busy = true;
        setStatus(text(kOnlineJoiningText));
        setSheet(std::move(sheet));
        account->accept(*invitation_, [self](std::shared_ptr<OnlineMatch> match, const std::string&) {
            if (!self) {
                if (match) match->disconnect();
                return;
            }
            if (match) {
                self->matchFound(std::move(match));
                return;
            }
            // A failed accept matters only while nothing else has settled the attempt; it must not
            // put an error over a table, a cancellation or a departure.
            if (self->host_ || self->lobby_ || self->cancelled_ || self->left_) return;
            self->setSheet(std::nullopt);
            self->setFailed(text(kOnlineInvalidInvitationText));
        });
        return;
    }
    if (!account) {
        setFailed(text(kOnlineCouldNotStartText));
        return;
    }
    MatchmakerSheet sheet;
    sheet.id = QUuid::createUuid();
    sheet.hosting = true;
    sheet.recipients = recipients_;
    sheet.maxPlayers = maxPlayers(account->roomLimit());
    setStatus(text(kOnlineInviteText));
    setSheet(std::move(sheet));
}

void OnlineModel::play(const QStringList& picked) {
    // The busy test keeps a second press from asking for another match while the first request is
    // pending.
    if (!hosting() || !sheet_ || sheet_->busy || left_) return;
    const std::shared_ptr<OnlineAccount> account = center().account();
    if (!account) return;
    // Only friends can be invited, each once, and no more than the table holds.
    const std::vector<std::string>& friends = center().friends();
    std::vector<std::string> chosen;
    // Recipients fixed at construction take precedence; the picked names are then ignored.
    std::vector<std::string> wanted = recipients_;
    if (wanted.empty())
        for (const QString& address : picked) wanted.push_back(address.trimmed().toStdString());
    for (const std::string& address : wanted) {
        // The host takes one seat: with maxPlayers at 4, three friends can be invited.
        if (static_cast<int>(chosen.size()) >= sheet_->maxPlayers - 1) break;
        const bool isFriend = std::find(friends.begin(), friends.end(), address) != friends.end();
        if (isFriend && std::find(chosen.begin(), chosen.end(), address) == chosen.end()) chosen.push_back(address);
    }
    // Returns before busy is set, so the sheet stays usable for another pick.
    if (chosen.empty()) return;
    sheet_->busy = true;
    emit sheetChanged();
    QPointer<OnlineModel> self(this);
    // The account is given this callback, so a strong pointer inside it could keep the account
    // alive through its own pending request.
    std::weak_ptr<OnlineAccount> weakAccount = account;
    const std::string message = zv::tr(kOnlineInvitationMessage);
    account->hostMatch([self, weakAccount, chosen, message](std::shared_ptr<OnlineMatch> match, const std::string& error) {
        // The player may have left or cancelled while the match was being made; disconnecting it
        // keeps an unwanted room from staying open. A cancellation no longer counts once there is
        // a table.
        if (!self || self->left_ || (self->cancelled_ && !self->host_ && !self->lobby_)) {
            if (match) match->disconnect();
            return;
        }
        if (!match) {
            self->matchmakerFailed(QString::fromStdString(zv::tr(error)));
            return;
        }
        // Invitations go out before matchFound, which takes the match by move and leaves this
        // pointer empty.
        if (const auto account = weakAccount.lock())
            for (const std::string& friendAddress : chosen) account->invite(match, friendAddress, message);
        self->matchFound(std::move(match));
        if (self->host_) self->awaitAnswers(chosen);
    });
}

void OnlineModel::cancelMatchmaker() {
    setSheet(std::nullopt);
    // With a table already there, closing the sheet ends nothing and is not a failure.
    if (host_ || lobby_) return;
    cancelled_ = true;
    setFailed(text(kOnlineCancelledText));
}

void OnlineModel::dismissSheet() { setSheet(std::nullopt); }

void OnlineModel::matchmakerFailed(const QString& description) {
    setSheet(std::nullopt);
    setFailed(description);
}

void OnlineModel::leave() {
    // Stays set for good: check and play stop at it, and a hosted match that arrives later is
    // disconnected.
    left_ = true;
    wait_.cancel();
    unanswered_.clear();
    setSheet(std::nullopt);
    if (link_) link_->disconnect();
}

void OnlineModel::matchFound(std::shared_ptr<OnlineMatch> match) {
    if (!match) return;
    setSheet(std::nullopt);
    // A match in place of an earlier one: the earlier room is left, not
    // kept open behind the new table.
    if (link_) link_->disconnect();
    link_ = GameCenterLink::make(std::move(match), scheduler());
    SettingsStore& settings = services_.settings ? *services_.settings : SettingsStore::shared();
    const std::string name = settings.multiplayerDisplayName().toStdString();
    if (invitation_) {
        RemoteTableServices guest = services_.guest;
        // Fills in the model's scheduler only where the caller gave none, so the lobby's timing
        // follows the same clock as the model's.
        if (!guest.scheduler) guest.scheduler = services_.scheduler;
        auto previous = std::move(lobby_);
        lobby_ = std::make_unique<GuestLobby>(link_, invitation_->from, name, false, guest);
        emit lobbyChanged();
        // Sent after lobbyChanged, so listeners can already be on the new lobby when the host
        // answers.
        lobby_->sendJoin();
        previous.reset();  // the views have let go of it with the change
        return;
    }
    TableHostServices hostServices = services_.host;
    if (!hostServices.table.scheduler) hostServices.table.scheduler = services_.scheduler;
    if (!hostServices.table.settings) hostServices.table.settings = services_.settings;
    auto previous = std::move(host_);
    host_ = std::make_unique<TableHost>(link_, name, std::nullopt, hostServices);
    host_->setOnline(true);
    host_->setWaitMinutes(0);
    // A friend in the room has answered their invitation.
    QPointer<OnlineModel> self(this);
    link_->onPeerConnected = [self](const std::string& peer) {
        if (self) self->answered(peer);
    };
    emit hostChanged();
    previous.reset();  // the views have let go of it with the change
}

// Being in unanswered_ means still awaited, with a timer per friend. An answer and a timeout both
// remove the entry, so whichever comes first decides and the other finds nothing to do.
void OnlineModel::awaitAnswers(const std::vector<std::string>& invited) {
    QPointer<OnlineModel> self(this);
    for (const std::string& who : invited)
        unanswered_[who] = scheduler().after(kInvitationTimeout, [self, who] {
            if (self) self->timedOut(who);
        });
}

bool OnlineModel::answered(const std::string& who) {
    const auto found = unanswered_.find(who);
    if (found == unanswered_.end()) return false;
    found->second.cancel();
    unanswered_.erase(found);
    return true;
}

void OnlineModel::timedOut(const std::string& who) {
    if (unanswered_.erase(who) == 0) return;
    // Withdrawing needs the link's match and a current account; the notice appears even without
    // them.
    if (link_)
        if (const std::shared_ptr<OnlineAccount> account = center().account()) account->withdraw(link_->match(), who);
    addNotice(QString::fromStdString(fillIn(zv::tr(kOnlineInviteTimedOutText), {who})));
}

std::vector<std::string> OnlineModel::awaitedFriends() const {
    std::vector<std::string> friends;
    for (const auto& entry : unanswered_) friends.push_back(entry.first);
    return friends;
}

// Drops the oldest notices beyond kMostNotices. That shifts the positions dismissNotice takes, so
// a view must follow noticesChanged.
void OnlineModel::addNotice(const QString& notice) {
    notices_.append(notice);
    while (notices_.size() > kMostNotices) notices_.removeFirst();
    emit noticesChanged();
}

void OnlineModel::dismissNotice(int index) {
    // The list may have shrunk since the view read its index, so a stale one is ignored.
    if (index < 0 || index >= notices_.size()) return;
    notices_.removeAt(index);
    emit noticesChanged();
}

// An empty map stands for no sheet. play changes busy in place and keeps the id, so a view can
// tell an updated sheet from a new one.
QVariantMap OnlineModel::sheetMap() const {
    if (!sheet_) return {};
    QVariantList recipients;
    for (const std::string& address : sheet_->recipients) recipients.append(QString::fromStdString(address));
    return {
        {QStringLiteral("id"), sheet_->id.toString(QUuid::WithoutBraces)},
        {QStringLiteral("hosting"), sheet_->hosting},
        {QStringLiteral("recipients"), recipients},
        {QStringLiteral("maxPlayers"), sheet_->maxPlayers},
        {QStringLiteral("inviter"), QString::fromStdString(sheet_->inviter)},
        {QStringLiteral("busy"), sheet_->busy},
    };
}

}  // namespace zv
