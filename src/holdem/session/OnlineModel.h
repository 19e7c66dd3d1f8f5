#pragma once
// One online poker table being set up with friends: waits for the online
// account to be signed in, shows the matchmaker sheet (the host picks friends
// and presses Play; a guest sees "Joining the table…" with Cancel), then
// wraps the match in a GameCenterLink and makes a TableHost (hosting) or a
// GuestLobby (joining) over it. From then on the table runs like a nearby
// one, never advertised and never saved.
//
// The wait: 40 passes, 0.25 s apart, each reading `signedIn`; the first pass
// runs at once, so a player signed in already meets the matchmaker without
// a pause, and one who never signs in sees the failure after 10 s.
//
// A host's invitations wait for an answer: a friend who joins the table has
// answered; one who declines, one whose invitation comes back undelivered
// and one who has not answered after kInvitationTimeout seconds each leave
// a notice for the host, and the unanswered invitation is withdrawn.
//
// A second match in place of the first disconnects the first link, so no
// room is left behind. Main thread only; tasks hold the model weakly.

#include "holdem/session/GuestLobby.h"
#include "holdem/session/TableHost.h"
#include "net/GameCenterLink.h"
#include "platform/OnlineMatch.h"
#include "platform/Scheduler.h"
#include "platform/base/Text.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariantMap>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv {

class GameCenter;
class SettingsStore;

struct OnlineModelServices {
    GameCenter* center = nullptr;
    SettingsStore* settings = nullptr;
    Scheduler* scheduler = nullptr;
    TableHostServices host;
    RemoteTableServices guest;
};

// The matchmaker on screen: a fresh id for every sheet, who it is for, the
// friends to invite (hosting) and the inviter (joining).
struct MatchmakerSheet {
    QUuid id;
    bool hosting = true;
    std::vector<std::string> recipients;
    int maxPlayers = 2;
    std::string inviter;
    bool busy = false;  // Play was pressed; the table is being set up
};

class OnlineModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString status READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString failed READ failedText NOTIFY failedChanged)
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY failedChanged)
    Q_PROPERTY(QVariantMap sheet READ sheetMap NOTIFY sheetChanged)
    Q_PROPERTY(bool sheetShown READ sheetShown NOTIFY sheetChanged)
    Q_PROPERTY(QObject* host READ hostObject NOTIFY hostChanged)
    Q_PROPERTY(QObject* lobby READ lobbyObject NOTIFY lobbyChanged)
    Q_PROPERTY(bool hosting READ hosting CONSTANT)
    Q_PROPERTY(QStringList notices READ notices NOTIFY noticesChanged)

public:
    static constexpr int kSignInPasses = 40;
    static constexpr double kSignInPause = 0.25;
    // How long an invitation waits for the friend to join or decline.
    static constexpr double kInvitationTimeout = 90;
    // The most notices kept; older ones go first.
    static constexpr qsizetype kMostNotices = 6;

    // Joins the inviter's match when an invitation is given; otherwise hosts
    // a new one inviting the recipients (bare addresses of friends; when
    // empty, the sheet lets the player pick). Starts at once.
    OnlineModel(std::optional<OnlineInvitation> invitation, std::vector<std::string> recipients,
                OnlineModelServices services = {}, QObject* parent = nullptr);
    ~OnlineModel() override;

    // The most players of a match: the smaller of 8 and the server's limit
    // (0: the server names none).
    static int maxPlayers(int roomLimit);

    const QString& status() const { return status_; }
    const std::optional<QString>& failed() const { return failed_; }
    const std::optional<MatchmakerSheet>& sheet() const { return sheet_; }
    TableHost* host() const { return host_.get(); }
    GuestLobby* lobby() const { return lobby_.get(); }
    const std::shared_ptr<GameCenterLink>& link() const { return link_; }
    bool hosting() const { return !invitation_; }
    const std::vector<std::string>& recipients() const { return recipients_; }
    // The friends whose invitations wait for an answer, in address order.
    std::vector<std::string> awaitedFriends() const;
    // What became of invitations, newest last, in the interface language.
    const QStringList& notices() const { return notices_; }
    Q_INVOKABLE void dismissNotice(int index);

    // The host's Play: invites the recipients, or the friends picked in the
    // sheet when there are none (friends only, at most maxPlayers - 1),
    // and sets up the match.
    Q_INVOKABLE void play(const QStringList& picked);
    // The sheet's Cancel.
    Q_INVOKABLE void cancelMatchmaker();
    // The sheet was closed from outside: it goes, nothing else changes.
    Q_INVOKABLE void dismissSheet();
    // Leaving online play: the sheet goes and the match is disconnected.
    void leave();

    // The matchmaker's reports (also what the account's answers turn into).
    void matchFound(std::shared_ptr<OnlineMatch> match);
    void matchmakerFailed(const QString& description);

    QString statusText() const { return status_; }
    QString failedText() const { return failed_.value_or(QString()); }
    bool hasFailed() const { return failed_.has_value(); }
    QVariantMap sheetMap() const;
    bool sheetShown() const { return sheet_.has_value(); }
    QObject* hostObject() const { return host_.get(); }
    QObject* lobbyObject() const { return lobby_.get(); }

signals:
    void statusChanged();
    void failedChanged();
    void sheetChanged();
    void hostChanged();
    void lobbyChanged();
    void noticesChanged();

private:
    void check(int pass);
    void signedIn();
    void awaitAnswers(const std::vector<std::string>& invited);
    // The invitation to `who` got its answer (or its end): true when it
    // was still waiting.
    bool answered(const std::string& who);
    void timedOut(const std::string& who);
    void addNotice(const QString& text);
    void setStatus(const QString& status);
    void setFailed(const QString& text);
    void setSheet(std::optional<MatchmakerSheet> sheet);
    GameCenter& center() const;
    Scheduler& scheduler() const;

    OnlineModelServices services_;
    std::optional<OnlineInvitation> invitation_;
    std::vector<std::string> recipients_;
    QString status_;
    std::optional<QString> failed_;
    std::optional<MatchmakerSheet> sheet_;
    std::unique_ptr<TableHost> host_;
    std::unique_ptr<GuestLobby> lobby_;
    std::shared_ptr<GameCenterLink> link_;
    bool left_ = false;
    bool cancelled_ = false;
    Task wait_;
    std::map<std::string, Task> unanswered_;  // friend → the end of the wait
    QStringList notices_;
};

// The texts of online play, in English (the keys of their translations).
inline constexpr std::string_view kOnlineConnectingText = englishText("Connecting to your online account…");
inline constexpr std::string_view kOnlineSignInText =
    englishText("Sign in to your online account in Settings to play online.");
inline constexpr std::string_view kOnlineInvalidInvitationText = englishText("That invitation is no longer valid.");
inline constexpr std::string_view kOnlineJoiningText = englishText("Joining the table…");
inline constexpr std::string_view kOnlineCouldNotStartText = englishText("Online play could not start.");
inline constexpr std::string_view kOnlineInviteText = englishText("Invite your friends, then press Play.");
inline constexpr std::string_view kOnlineInvitationMessage = englishText("Join my Zanvik Cards poker table!");
inline constexpr std::string_view kOnlineCancelledText = englishText("The invitation was cancelled.");
// What became of an invitation; %1 is the friend's address.
inline constexpr std::string_view kOnlineInviteTimedOutText =
    englishText("%1 did not answer your invitation in time, so it was withdrawn.");
inline constexpr std::string_view kOnlineInviteDeclinedText = englishText("%1 declined your invitation.");

}  // namespace zv
