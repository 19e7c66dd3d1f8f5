/*
 * Takes one load() through three stages: waiting for sign-in, fetching the friend list, and
 * collecting pictures. check() polls the source and pauses on the scheduler, then afterWait()
 * either settles on a status for a player who is not signed in or requests the list.
 * friendsLoaded() turns the answer into rows, publishes them and starts the picture requests,
 * whose results are written into those rows later. Callbacks hold weak pointers, so the model may
 * be destroyed while a pause or request is outstanding. Ticks are kept apart from the rows, as a
 * set of ids, and are matched to them only when players are asked for.
 */
#include "app/online/FriendsModel.h"

#include "net/GameCenter.h"

#include <QBuffer>
#include <QByteArray>
#include <QPointer>
#include <QVariantMap>

#include <utility>

namespace zv {

namespace {

// The name shown for a friend known only by address: its local part.
std::string shownName(const std::string& address) {
    // With the @ at index 3 the first three characters are kept. A leading @ would leave an empty
    // name, so that text is shown whole, as is one without an @.
    const auto at = address.find('@');
    return at == std::string::npos || at == 0 ? address : address.substr(0, at);
}

}  // namespace

// Each closure copies the weak pointer, so the source may outlive the service; the three questions
// then answer false.
FriendsSource FriendsSource::of(GameCenter& center) {
    QPointer<GameCenter> weak(&center);
    FriendsSource source;
    source.signedIn = [weak] { return weak && weak->signedIn(); };
    source.hasAccount = [weak] { return weak && !weak->address().empty(); };
    // A recorded problem does not count as a failure while another sign-in attempt is running.
    source.signInFailed = [weak] { return weak && weak->problem().has_value() && !weak->signingIn(); };
    source.loadFriends = [weak](FriendsReady done) {
        std::vector<OnlinePlayer> players;
        // If the service is gone, `done` still gets an empty list, so the load ends instead of
        // staying at loading. This source calls `done` before returning and passes no error.
        if (weak)
            for (const std::string& address : weak->friends()) players.push_back({address, shownName(address)});
        done(std::move(players), std::nullopt);
    };
    source.loadPhoto = [weak](const std::string& id, std::function<void(const std::string&)> done) {
        // Without an account `done` is dropped uncalled, and the row simply stays without a photo.
        if (!weak || !weak->account()) return;
        weak->account()->loadPhoto(id, std::move(done));
    };
    return source;
}

// The scheduler is held as a plain pointer and has to stay alive for as long as the model may
// still start a pause.
FriendsModel::FriendsModel(FriendsSource source, Scheduler* scheduler, QObject* parent)
    : QObject(parent), source_(std::move(source)), scheduler_(scheduler ? scheduler : &Scheduler::shared()) {}

void FriendsModel::load() {
    if (started_) return;
    started_ = true;
    check(0);
}

// Also works before load(): the flag stays set, so the checks then run through without any pause.
void FriendsModel::cancel() {
    if (cancelled_) return;
    cancelled_ = true;
    // A pause still running ends now; the checks carry on without sleeping.
    if (pausing_) {
        // The timer is cancelled before checking resumes, otherwise it could start a second run of
        // checks. After 4 checks, for instance, the remaining 8 run here at once.
        pausing_ = false;
        pause_.cancel();
        check(checksMade_);
    }
}

void FriendsModel::check(int made) {
    // The checks run one after another; only a check that finds the player
    // not signed in is followed by a pause (none once the sheet has gone).
    for (checksMade_ = made; checksMade_ < kSignInChecks;) {
        const bool in = source_.signedIn && source_.signedIn();
        // Counted before the pause, so the timer and cancel() both resume with the next check. If
        // the player never signs in, each of the 12 checks is followed by 0.25 seconds, about 3
        // seconds in all.
        ++checksMade_;
        // Being signed in does not leave the loop; the remaining checks follow immediately and the
        // count still runs to its limit.
        if (in || cancelled_) continue;
        QPointer<FriendsModel> self(this);
        pausing_ = true;
        pause_ = scheduler_->after(kSignInPause, [self] {
            if (!self) return;
            self->pausing_ = false;
            self->check(self->checksMade_);
        });
        return;
    }
    afterWait();
}

void FriendsModel::afterWait() {
    // Asked once more because the last check is followed by a pause too, and a sign-in during it
    // should count. The account is looked at before the failure, so a player without one gets
    // needsPermission whatever signInFailed would say. A callback that is not set counts as no.
    if (!(source_.signedIn && source_.signedIn())) {
        if (!(source_.hasAccount && source_.hasAccount()))
            setStatus(Status::needsPermission);
        else if (source_.signInFailed && source_.signInFailed())
            setStatus(Status::denied);
        else
            setStatus(Status::signedOut);
        return;
    }
    if (!source_.loadFriends) return friendsLoaded({}, std::nullopt);
    QPointer<FriendsModel> self(this);
    source_.loadFriends([self](std::vector<OnlinePlayer> friends, std::optional<std::string> error) {
        if (self) self->friendsLoaded(std::move(friends), std::move(error));
    });
}

void FriendsModel::friendsLoaded(std::vector<OnlinePlayer> friends, std::optional<std::string> error) {
    // Only the first answer is used: it moves the status away from loading, so a repeated
    // completion stops here.
    if (status_ != Status::loading) return;
    if (error) {
        if (error->empty())
            setStatus(Status::needsPermission);
        else
            setStatus(Status::failed, *error);
        return;
    }
    std::vector<Friend> list;
    list.reserve(friends.size());
    for (OnlinePlayer& player : friends) {
        Friend row;
        // The id and name are copied first because the player is moved into the row afterwards.
        row.id = player.gamePlayerID;
        row.name = player.displayName;
        row.player = std::move(player);
        list.push_back(std::move(row));
    }
    // The rows are in place and announced before the status changes, so a view reacting to ready
    // already finds them. Pictures come last, since their answers look up rows in friends_.
    friends_ = std::move(list);
    emit friendsChanged();
    setStatus(friends_.empty() ? Status::empty : Status::ready);
    loadPhotos();
}

void FriendsModel::loadPhotos() {
    if (!source_.loadPhoto) return;
    const std::size_t count = friends_.size();
    // Rows are reached by index and the size is read again on each pass, because a source may
    // answer inside the call and run signal handlers before the loop goes on.
    for (std::size_t i = 0; i < count && i < friends_.size(); ++i) {
        if (!friends_[i].player) continue;
        QPointer<FriendsModel> self(this);
        source_.loadPhoto(friends_[i].id, [self, id = friends_[i].id](const std::string& bytes) {
            if (!self) return;
            QImage photo = decodePhoto(bytes);
            if (photo.isNull()) return;  // a bad picture: the initials stay
            // The row is looked up again by id when the picture arrives, so the callback holds no
            // pointer into the list.
            for (Friend& row : self->friends_) {
                if (row.id != id) continue;
                // Re-encoding as PNG lets the address name one fixed type, whatever format the
                // bytes arrived in.
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                photo.save(&buffer, "PNG");
                row.photoUrl = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
                row.photo = std::move(photo);
                emit self->friendsChanged();
                return;
            }
        });
    }
}

QImage FriendsModel::decodePhoto(const std::string& bytes) {
    // The size is tested before any decoding; a picture of exactly the limit is still accepted.
    if (bytes.empty() || bytes.size() > kOnlinePhotoLimit) return {};
    return GameCenter::decodePhoto(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

void FriendsModel::toggle(const QString& id) {
    // remove() reports whether the id was present, so one call both tests and unticks. The id is
    // not compared with the list: an unknown one counts in selectedCount but yields no player.
    if (!selected_.remove(id)) selected_.insert(id);
    emit selectedChanged();
}

std::vector<OnlinePlayer> FriendsModel::selectedPlayers() const {
    std::vector<OnlinePlayer> players;
    // Walking the rows rather than the set gives list order and passes over ticked ids that have
    // no row.
    for (const Friend& row : friends_)
        if (row.player && selected_.contains(QString::fromStdString(row.id))) players.push_back(*row.player);
    return players;
}

QStringList FriendsModel::selectedAddresses() const {
    QStringList addresses;
    for (const OnlinePlayer& player : selectedPlayers()) addresses.push_back(QString::fromStdString(player.gamePlayerID));
    return addresses;
}

void FriendsModel::setStatus(Status status, std::string failure) {
    // Views are notified only of a real change. Leaving out the failure text clears an earlier
    // one.
    if (status_ == status && failure_ == failure) return;
    status_ = status;
    failure_ = std::move(failure);
    emit statusChanged();
}

QString FriendsModel::statusName() const {
    switch (status_) {
        case Status::failed: return QStringLiteral("failed");
        case Status::loading: return QStringLiteral("loading");
        case Status::signedOut: return QStringLiteral("signedOut");
        case Status::needsPermission: return QStringLiteral("needsPermission");
        case Status::denied: return QStringLiteral("denied");
        case Status::empty: return QStringLiteral("empty");
        case Status::ready: return QStringLiteral("ready");
    }
    return QStringLiteral("loading");
}

QVariantList FriendsModel::friendRows() const {
    QVariantList rows;
    for (const Friend& row : friends_) {
        QVariantMap map;
        map.insert(QStringLiteral("id"), QString::fromStdString(row.id));
        map.insert(QStringLiteral("name"), QString::fromStdString(row.name));
        map.insert(QStringLiteral("photo"), row.photoUrl);
        map.insert(QStringLiteral("hasPlayer"), row.player.has_value());
        rows.push_back(map);
    }
    return rows;
}

QStringList FriendsModel::selectedIds() const {
    QStringList ids(selected_.begin(), selected_.end());
    // A QSet has no dependable order; sorting gives the same list for the same ticks.
    ids.sort();
    return ids;
}

}  // namespace zv
