#pragma once
// The online service of the whole program: the player's online account
// (an XMPP address in the preferences, its password in the desktop's
// secret store, never in the preferences file), whether it is signed in,
// why sign-in failed, the roster friends, an invitation waiting for the
// player's answer, and the invitation the player accepted last.
//
// Sign-in begins when the service is made (the root view makes it) and
// again whenever online play asks for it after a failure or a change of
// the account. The account runs on a thread of its own; every field here
// changes on the main thread.
//
// Tables are hosted on a room service: the one the preferences name, or
// the one the server lists; where it lists none, tables can be joined but
// not hosted from the account, and `cannotHost` says so once known.
//
// Only invitations from roster friends reach the player; the player
// accepts or declines them. An accepted one waits in `acceptedInvite` until
// the root view takes it; a later one replaces it.

#include "platform/OnlineMatch.h"
#include "platform/Xmpp.h"
#include "platform/base/Text.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv {

class Preferences;
class SecretStore;

// What the service uses of the program; an unset member is the shared one.
struct GameCenterServices {
    Preferences* preferences = nullptr;
    SecretStore* secrets = nullptr;
    // Makes the account for the settings (default: the XMPP account).
    std::function<std::shared_ptr<OnlineAccount>(const XmppSettings&)> makeAccount;
};

class GameCenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY signedInChanged)
    Q_PROPERTY(QString problem READ problemText NOTIFY problemChanged)
    Q_PROPERTY(QString address READ addressText NOTIFY accountChanged)
    Q_PROPERTY(QString accountNote READ accountNote NOTIFY accountChanged)
    Q_PROPERTY(QStringList friends READ friendList NOTIFY friendsChanged)
    Q_PROPERTY(bool invited READ invited NOTIFY invitationChanged)
    Q_PROPERTY(QString invitationFrom READ invitationFrom NOTIFY invitationChanged)
    Q_PROPERTY(QString invitationText READ invitationText NOTIFY invitationChanged)
    Q_PROPERTY(QImage photo READ photo NOTIFY photoChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY photoChanged)
    Q_PROPERTY(QString roomService READ roomServiceText NOTIFY accountChanged)
    Q_PROPERTY(QString hostingService READ hostingServiceText NOTIFY roomServiceChanged)
    Q_PROPERTY(bool cannotHost READ cannotHost NOTIFY roomServiceChanged)

public:
    // The preferences of the account (the password is never among them).
    static constexpr const char* kAddressKey = "zvc.onlineAddress";
    // Where to connect when not the address's own domain, and an extra
    // authority to trust (a PEM file), for servers with their own CA.
    static constexpr const char* kServerKey = "zvc.onlineServer";
    static constexpr const char* kPortKey = "zvc.onlinePort";
    static constexpr const char* kAuthorityKey = "zvc.onlineAuthority";
    // The room service to host tables on, where not the one the server lists.
    static constexpr const char* kRoomServiceKey = "zvc.onlineRoomService";
    static constexpr std::size_t kMaxAddressLength = 256;
    // The longest invitation text shown (characters); the rest is cut.
    static constexpr qsizetype kMaxInvitationText = 300;
    // The player's picture is kept at most this many pixels on a side.
    static constexpr int kPhotoSize = 128;

    static GameCenter& shared();
    explicit GameCenter(GameCenterServices services = {}, QObject* parent = nullptr);
    ~GameCenter() override;

    bool signedIn() const { return signedIn_; }
    bool signingIn() const { return signingIn_; }
    const std::optional<std::string>& problem() const { return problem_; }
    std::string address() const;
    const std::vector<std::string>& friends() const { return friends_; }
    const std::optional<OnlineInvitation>& pendingInvitation() const { return pending_; }
    const std::optional<OnlineInvitation>& acceptedInvite() const { return accepted_; }
    // The account while there is one (signed in or signing in).
    const std::shared_ptr<OnlineAccount>& account() const { return account_; }

    // Begins signing in unless signed in or signing in already.
    Q_INVOKABLE void signIn();
    // Keeps the address in the preferences and the password in the secret
    // store (an empty password keeps the one stored), then signs in anew.
    // False, with `problem` set, for an address that cannot be one.
    Q_INVOKABLE bool saveAccount(const QString& address, const QString& password);
    // Signs out and forgets the address, the room service and the stored
    // password.
    Q_INVOKABLE void forgetAccount();
    // Keeps the room service to host on (empty: the one the server lists);
    // it counts from the next sign-in. False, keeping nothing, for a text
    // that cannot be a service's address.
    Q_INVOKABLE bool saveRoomService(const QString& service);
    // The room service in the preferences; empty when none is set.
    std::string roomService() const;
    // The room service this account hosts on, once known; empty while
    // unknown or when there is none.
    const std::string& hostingService() const { return hostingService_; }
    // Known that this account has no room service to host on.
    bool cannotHost() const { return roomServiceKnown_ && hostingService_.empty(); }

    // The player's answer to the waiting invitation.
    Q_INVOKABLE void acceptInvitation();
    Q_INVOKABLE void declineInvitation();
    // Takes the accepted invitation and sets it back to none.
    std::optional<OnlineInvitation> takeAcceptedInvite();

    // The player's own picture from the online account; null until loaded.
    const QImage& photo() const { return photo_; }
    bool hasPhoto() const { return !photo_.isNull(); }
    // A picture from outside, decoded with a memory limit and scaled down to
    // kPhotoSize; null for anything that is not a picture of sensible size.
    static QImage decodePhoto(const QByteArray& bytes);

    // Whether a text is a bare address (name@domain).
    static bool validAddress(const std::string& address);
    // Whether a text is a plain host name (a server or service address).
    static bool validHostName(const std::string& name);

    QString problemText() const { return problem_ ? QString::fromStdString(*problem_) : QString(); }
    QString addressText() const { return QString::fromStdString(address()); }
    QString accountNote() const { return QString::fromStdString(note_); }
    QStringList friendList() const;
    bool invited() const { return pending_.has_value(); }
    QString invitationFrom() const { return pending_ ? QString::fromStdString(pending_->from) : QString(); }
    QString invitationText() const { return pending_ ? QString::fromStdString(pending_->reason) : QString(); }
    QString roomServiceText() const { return QString::fromStdString(roomService()); }
    QString hostingServiceText() const { return QString::fromStdString(hostingService_); }

signals:
    void signedInChanged();
    void problemChanged();
    void accountChanged();
    void friendsChanged();
    void invitationChanged();
    void acceptedInviteChanged();
    void photoChanged();
    // A friend declined an invitation to the table this player hosts.
    void declined(const QString& who);
    // An invitation to the table this player hosts did not reach the
    // friend; the text says so in the interface language.
    void invitationFailed(const QString& who, const QString& text);
    void roomServiceChanged();

private:
    void connectWith(const std::string& address, const std::string& password);
    void dropAccount();
    void setSignedIn(bool signedIn, bool signingIn);
    void setProblem(std::optional<std::string> problem);
    void setNote(std::string note);
    Preferences& preferences() const;
    SecretStore& secrets() const;

    GameCenterServices services_;
    std::shared_ptr<OnlineAccount> account_;
    bool signedIn_ = false;
    bool signingIn_ = false;
    std::optional<std::string> problem_;
    std::string note_;
    // The password typed this session where no secret store could keep it.
    std::optional<std::string> sessionPassword_;
    std::vector<std::string> friends_;
    std::optional<OnlineInvitation> pending_;
    std::optional<OnlineInvitation> accepted_;
    QImage photo_;
    bool roomServiceKnown_ = false;
    std::string hostingService_;
    int generation_ = 0;  // answers for an older sign-in are dropped
};

// The texts of the online service, in English (the keys of their translations).
inline constexpr std::string_view kOnlineNoPasswordText =
    englishText("Enter the password of your online account in Settings to play online.");
inline constexpr std::string_view kOnlineNoKeychainText =
    englishText("No keychain is available on this desktop, so your password is kept only until you quit.");
inline constexpr std::string_view kOnlineKeychainReadText =
    englishText("The password could not be read from the desktop's keychain. Enter it again in Settings.");
inline constexpr std::string_view kOnlineBadAddressText =
    englishText("That is not an online address. It looks like name@example.org.");
inline constexpr std::string_view kOnlineSavedInKeychainText =
    englishText("Your password is kept in the desktop's keychain.");

}  // namespace zv
