/*
 * Keeps the player's online account signed in and turns its events into published state and
 * signals. The address comes from the preferences and the password from this run's memory or the
 * secret store; then an account object is made, given its callbacks and told to connect. The store
 * and the account answer later, so each sign-in carries a generation number, and an answer with an
 * outdated number is dropped. Saving or forgetting the account first drops the running one, which
 * raises that number and clears what it had published.
 */
#include "net/GameCenter.h"

#include "platform/Preferences.h"
#include "platform/SecretStore.h"
#include "platform/base/Text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace zv {

namespace {

// Accounts that were replaced stay alive: a match of theirs may still be
// held by a table until it lets go, and their threads have ended.
std::vector<std::shared_ptr<OnlineAccount>>& retiredAccounts() {
    static std::vector<std::shared_ptr<OnlineAccount>> accounts;
    return accounts;
}

std::string trimmed(const QString& text) { return text.trimmed().toStdString(); }

}  // namespace

GameCenter& GameCenter::shared() {
    // Made once and never destroyed; the account's thread ends when the
    // application quits.
    static GameCenter* center = [] {
        auto* made = new GameCenter();
        // Without an application object at the first call, nothing closes the accounts at quit, so
        // the application has to exist before this is first used.
        if (auto* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, made, [made] {
                if (made->account_) made->account_->close();
                for (const auto& account : retiredAccounts()) account->close();
            });
        return made;
    }();
    return *center;
}

GameCenter::GameCenter(GameCenterServices services, QObject* parent) : QObject(parent), services_(std::move(services)) {
    signIn();
}

GameCenter::~GameCenter() {
    // The callbacks are cleared before close() because the account lives on in the retired list
    // and must not call into a destroyed service.
    if (account_) {
        account_->onConnected = nullptr;
        account_->onFailed = nullptr;
        account_->onInvitation = nullptr;
        account_->onDeclined = nullptr;
        account_->onInvitationFailed = nullptr;
        account_->onRoomService = nullptr;
        account_->onFriends = nullptr;
        account_->onPhoto = nullptr;
        account_->close();
        // A match of the account may outlive this service in a table.
        retiredAccounts().push_back(std::move(account_));
    }
}

Preferences& GameCenter::preferences() const {
    return services_.preferences ? *services_.preferences : Preferences::standard();
}
SecretStore& GameCenter::secrets() const { return services_.secrets ? *services_.secrets : SecretStore::shared(); }

std::string GameCenter::address() const {
    const std::optional<QString> stored = preferences().string(QString::fromLatin1(kAddressKey));
    if (!stored) return {};
    // Checked again at each read, since the stored text may have been changed elsewhere. An
    // unusable address reads as empty, which signIn() treats as having no account.
    const std::string address = trimmed(*stored);
    return validAddress(address) ? address : std::string();
}

bool GameCenter::validHostName(const std::string& name) {
    return !name.empty() && name.size() <= 253 && std::none_of(name.begin(), name.end(), [](char c) {
        // Through unsigned char, the bytes of non-ASCII letters are 0x80 or more and pass; as a
        // signed char they would be negative and fail the test against 0x20.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '/' || c == '@' || c == '"' || c == '<' || c == '>' || c == '\'' ||
               c == '&';
    });
}

std::string GameCenter::roomService() const {
    const std::optional<QString> stored = preferences().string(QString::fromLatin1(kRoomServiceKey));
    if (!stored) return {};
    const std::string service = trimmed(*stored);
    return validHostName(service) ? service : std::string();
}

bool GameCenter::validAddress(const std::string& address) {
    if (address.empty() || address.size() > kMaxAddressLength) return false;
    const auto at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= address.size()) return false;
    if (address.find('@', at + 1) != std::string::npos) return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '/' || c == '"' || c == '<' || c == '>' || c == '\'' || c == '&';
    });
}

QStringList GameCenter::friendList() const {
    QStringList list;
    for (const std::string& address : friends_) list.append(QString::fromStdString(address));
    return list;
}

// Both flags share one signal, so they are set together and listeners do not see a half-changed
// pair.
void GameCenter::setSignedIn(bool signedIn, bool signingIn) {
    if (signedIn_ == signedIn && signingIn_ == signingIn) return;
    signedIn_ = signedIn;
    signingIn_ = signingIn;
    emit signedInChanged();
}

void GameCenter::setProblem(std::optional<std::string> problem) {
    if (problem_ == problem) return;
    problem_ = std::move(problem);
    emit problemChanged();
}

void GameCenter::setNote(std::string note) {
    if (note_ == note) return;
    note_ = std::move(note);
    emit accountChanged();
}

void GameCenter::signIn() {
    if (signedIn_ || signingIn_) return;
    const std::string me = address();
    if (me.empty()) {
        setProblem(std::nullopt);
        return;
    }
    setSignedIn(false, true);
    // Raising the number makes any answer still on its way to an earlier sign-in outdated.
    const int generation = ++generation_;
    // The password kept for this run goes first: it is set when the secret store failed to keep
    // it, so asking the store would not find it.
    if (sessionPassword_) {
        connectWith(me, *sessionPassword_);
        return;
    }
    QPointer<GameCenter> self(this);
    secrets().read(me, [self, generation, me](SecretStatus status, const std::string& secret) {
        if (!self || self->generation_ != generation) return;
        // An empty secret counts as no password, even when the store reports success.
        if (status == SecretStatus::ok && !secret.empty()) {
            self->connectWith(me, secret);
            return;
        }
        self->setSignedIn(false, false);
        self->setProblem(zv::tr(status == SecretStatus::unavailable ? kOnlineKeychainReadText : kOnlineNoPasswordText));
    });
}

void GameCenter::connectWith(const std::string& me, const std::string& password) {
    XmppSettings settings;
    settings.address = me;
    settings.password = password;
    Preferences& prefs = preferences();
    if (const auto server = prefs.string(QString::fromLatin1(kServerKey))) {
        const std::string host = trimmed(*server);
        if (validHostName(host)) settings.server = host;
    }
    settings.roomService = roomService();
    const qint64 port = prefs.integer(QString::fromLatin1(kPortKey));
    // The range is tested on the 64-bit value before the cast. A port outside 1 to 65535 leaves
    // the default of the settings in place.
    if (port >= 1 && port <= 65535) settings.port = static_cast<int>(port);
    if (const auto authority = prefs.string(QString::fromLatin1(kAuthorityKey))) settings.caFile = trimmed(*authority);

    account_ = services_.makeAccount ? services_.makeAccount(settings) : makeXmppAccount(settings);
    if (!account_) {
        setSignedIn(false, false);
        return;
    }
    const int generation = generation_;
    QPointer<GameCenter> self(this);
    // Tests the pointer before the number, so a callback arriving after the service is gone stops
    // without touching it.
    const auto current = [self, generation] { return self && self->generation_ == generation; };
    account_->onConnected = [self, current] {
        if (!current()) return;
        self->setProblem(std::nullopt);
        self->setSignedIn(true, false);
    };
    account_->onFailed = [self, current](const std::string& text) {
        // Moved to the list rather than released, because the callback running now belongs to this
        // account.
        if (!current()) return;
        // The account is done; the next sign-in makes a new one.
        if (self->account_) retiredAccounts().push_back(std::move(self->account_));
        // From here on current() is false for this account's callbacks, so a late event cannot
        // change the state set below.
        ++self->generation_;
        self->setProblem(zv::tr(text));
        self->setSignedIn(false, false);
    };
    account_->onInvitation = [self, current](const OnlineInvitation& invitation) {
        if (!current()) return;
        // The friend's text is shown as it came, within reason.
        OnlineInvitation shown = invitation;
        // Cut as a QString, not as UTF-8 bytes, so that a letter of several bytes such as é is not
        // split at the limit.
        shown.reason = QString::fromStdString(invitation.reason).left(kMaxInvitationText).toStdString();
        self->pending_ = std::move(shown);
        emit self->invitationChanged();
    };
    account_->onDeclined = [self, current](const std::string& who) {
        if (current()) emit self->declined(QString::fromStdString(who));
    };
    account_->onInvitationFailed = [self, current](const std::string& who, const std::string& text) {
        if (!current()) return;
        // Translated first and filled in afterwards, because the text with its gap still open is
        // the key of the translation.
        emit self->invitationFailed(QString::fromStdString(who), QString::fromStdString(fillIn(zv::tr(text), {who})));
    };
    account_->onRoomService = [self, current](const std::string& service) {
        if (!current()) return;
        // Set for an empty service too: known and empty together are what make cannotHost() true.
        self->roomServiceKnown_ = true;
        self->hostingService_ = service;
        emit self->roomServiceChanged();
    };
    account_->onFriends = [self, current](const std::vector<std::string>& friends) {
        if (!current()) return;
        self->friends_ = friends;
        emit self->friendsChanged();
    };
    account_->onPhoto = [self, current](const std::string& bytes) {
        if (!current()) return;
        QImage picture = decodePhoto(QByteArray::fromStdString(bytes));
        // A picture that cannot be decoded leaves the earlier one in place.
        if (picture.isNull()) return;
        self->photo_ = std::move(picture);
        emit self->photoChanged();
    };
    // Last, so that every callback is in place before the first event can arrive.
    account_->connect();
}

QImage GameCenter::decodePhoto(const QByteArray& bytes) {
    if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) > kOnlinePhotoLimit) return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(16);  // MB: a picture claiming more is refused
    // Asks for the size before decoding the pixels, so an oversized picture is refused early; a
    // format that does not tell its size is refused as well.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > 4096 || size.height() > 4096) return {};
    // Can still fail within 4096 by 4096: at four bytes a pixel, 2048 by 2048 already fills the 16
    // MB.
    QImage picture = reader.read();
    if (picture.isNull()) return {};
    // Shrinks with the proportions kept, so 512 by 256 becomes 128 by 64; a smaller picture is not
    // enlarged.
    if (picture.width() > kPhotoSize || picture.height() > kPhotoSize)
        picture = picture.scaled(kPhotoSize, kPhotoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

void GameCenter::dropAccount() {
    // Raised before close(), so that whatever the old account still reports is ignored. The
    // accepted invitation, the note, the problem and this run's password are left to the callers.
    ++generation_;
    if (account_) {
        account_->close();
        retiredAccounts().push_back(std::move(account_));
    }
    setSignedIn(false, false);
    if (roomServiceKnown_) {
        roomServiceKnown_ = false;
        hostingService_.clear();
        emit roomServiceChanged();
    }
    if (!photo_.isNull()) {
        photo_ = QImage();
        emit photoChanged();
    }
    if (!friends_.empty()) {
        friends_.clear();
        emit friendsChanged();
    }
    if (pending_) {
        pending_.reset();
        emit invitationChanged();
    }
}

bool GameCenter::saveAccount(const QString& addressText, const QString& passwordText) {
    const std::string me = trimmed(addressText);
    if (!validAddress(me)) {
        setProblem(zv::tr(kOnlineBadAddressText));
        return false;
    }
    // Taken as typed, without trimming, since spaces may belong to a password.
    const std::string password = passwordText.toStdString();
    // Compared before the new address is stored; afterwards the two would be equal every time.
    const bool sameAddress = me == address();
    preferences().setString(QString::fromLatin1(kAddressKey), QString::fromStdString(me));
    // signIn() prefers this password to the store, so one typed for another address must not
    // remain.
    if (!sameAddress) sessionPassword_.reset();
    dropAccount();
    setProblem(std::nullopt);
    emit accountChanged();
    if (password.empty()) {
        signIn();
        return true;
    }
    // Sign-in waits for the secret store's answer.
    setSignedIn(false, true);
    // dropAccount() has just raised this number, so saving again or forgetting the account before
    // the store answers makes this answer outdated.
    const int generation = generation_;
    QPointer<GameCenter> self(this);
    secrets().write(me, password, [self, generation, password](SecretStatus status) {
        if (!self || self->generation_ != generation) return;
        if (status == SecretStatus::ok) {
            // An older password kept for this run would otherwise win over the one just stored.
            self->sessionPassword_.reset();
            self->setNote(zv::tr(kOnlineSavedInKeychainText));
        } else {
            // Nothing is written anywhere: the password lives only as long
            // as this run of the program.
            self->sessionPassword_ = password;
            self->setNote(zv::tr(kOnlineNoKeychainText));
        }
        // signIn() returns at once while the signing-in flag is set, so the flag is taken back
        // first.
        self->setSignedIn(false, false);
        self->signIn();
    });
    return true;
}

bool GameCenter::saveRoomService(const QString& serviceText) {
    const std::string service = trimmed(serviceText);
    if (!service.empty() && !validHostName(service)) return false;
    if (service == roomService()) return true;
    if (service.empty())
        preferences().remove(QString::fromLatin1(kRoomServiceKey));
    else
        preferences().setString(QString::fromLatin1(kRoomServiceKey), QString::fromStdString(service));
    emit accountChanged();
    return true;
}

void GameCenter::forgetAccount() {
    // Read before the preference is removed, because the secret is filed under this address.
    const std::string me = address();
    // Also outdates a pending read or write of the secret, whose answer could otherwise sign in
    // again. The server, port and authority preferences stay.
    dropAccount();
    sessionPassword_.reset();
    preferences().remove(QString::fromLatin1(kAddressKey));
    preferences().remove(QString::fromLatin1(kRoomServiceKey));
    if (!me.empty()) secrets().remove(me, nullptr);
    setProblem(std::nullopt);
    // Cleared without setNote(), since the one signal below covers the address, the note and the
    // room service together.
    note_.clear();
    emit accountChanged();
}

void GameCenter::acceptInvitation() {
    if (!pending_) return;
    accepted_ = std::move(pending_);
    // A moved-from optional still holds a value, so without the reset invited() would stay true.
    pending_.reset();
    emit invitationChanged();
    emit acceptedInviteChanged();
}

void GameCenter::declineInvitation() {
    if (!pending_) return;
    // After a failed sign-in there is no account to send the answer; the invitation is then just
    // put away.
    if (account_) account_->decline(*pending_, std::string());
    pending_.reset();
    emit invitationChanged();
}

std::optional<OnlineInvitation> GameCenter::takeAcceptedInvite() {
    std::optional<OnlineInvitation> taken = std::move(accepted_);
    // Reset for the same reason as in acceptInvitation(): a second call has to return nothing. No
    // signal is sent here.
    accepted_.reset();
    return taken;
}

}  // namespace zv
