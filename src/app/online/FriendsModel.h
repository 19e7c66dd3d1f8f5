#pragma once
// The friends of the online account for the friends sheet: waits a short
// while for sign-in, loads the roster friends, then asks for each friend's
// picture; holds the friends the player has ticked. Made anew each time the
// sheet opens; everything here runs and changes on the main thread.
//
// The online service has no per-application permission to read the friend
// list: the two states that stand for one here mean "no online account set
// up" (`needsPermission`) and "signing in failed" (`denied`).

#include "platform/OnlineMatch.h"
#include "platform/Scheduler.h"

#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv {

class GameCenter;

// What the model asks of the online service. Completions run on the main
// thread; a photo completion may never come.
struct FriendsSource {
    std::function<bool()> signedIn;
    // Whether an online account is set up at all.
    std::function<bool()> hasAccount;
    // Whether the last sign-in failed.
    std::function<bool()> signInFailed;
    // The friend list, or an error text (possibly empty).
    using FriendsReady = std::function<void(std::vector<OnlinePlayer> friends, std::optional<std::string> error)>;
    std::function<void(FriendsReady)> loadFriends;
    // The bytes of one friend's picture.
    std::function<void(const std::string& id, std::function<void(const std::string& bytes)>)> loadPhoto;

    // The source over the program's online service.
    static FriendsSource of(GameCenter& center);
};

class FriendsModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString status READ statusName NOTIFY statusChanged)
    Q_PROPERTY(QString failure READ failureText NOTIFY statusChanged)
    Q_PROPERTY(QVariantList friends READ friendRows NOTIFY friendsChanged)
    Q_PROPERTY(QStringList selected READ selectedIds NOTIFY selectedChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedChanged)

public:
    enum class Status { failed, loading, signedOut, needsPermission, denied, empty, ready };

    struct Friend {
        std::optional<OnlinePlayer> player;  // none: listed, never invited
        std::string id;
        std::string name;
        QImage photo;  // null until it has arrived
        QString photoUrl;  // the photo as a data address for the views
    };

    // Sign-in is checked this many times, this far apart, before giving up.
    static constexpr int kSignInChecks = 12;
    static constexpr double kSignInPause = 0.25;

    explicit FriendsModel(FriendsSource source, Scheduler* scheduler = nullptr, QObject* parent = nullptr);

    Status status() const { return status_; }
    const std::string& failure() const { return failure_; }
    const std::vector<Friend>& friends() const { return friends_; }
    const QSet<QString>& selected() const { return selected_; }

    // Starts the load (once; later calls do nothing).
    Q_INVOKABLE void load();
    // The sheet went away: the rest of the sign-in wait ends at once and the
    // load finishes without waiting.
    Q_INVOKABLE void cancel();
    // Ticks or unticks a friend by id.
    Q_INVOKABLE void toggle(const QString& id);
    Q_INVOKABLE bool isSelected(const QString& id) const { return selected_.contains(id); }
    // The players of the ticked friends that have one, in list order.
    std::vector<OnlinePlayer> selectedPlayers() const;
    // Their addresses, for the root view's invitation.
    Q_INVOKABLE QStringList selectedAddresses() const;

    QString statusName() const;
    QString failureText() const { return QString::fromStdString(failure_); }
    QVariantList friendRows() const;
    QStringList selectedIds() const;
    int selectedCount() const { return int(selected_.size()); }

    // Decodes a friend's picture with the service's limits; null for a bad one.
    static QImage decodePhoto(const std::string& bytes);

signals:
    void statusChanged();
    void friendsChanged();
    void selectedChanged();

private:
    void check(int made);
    void afterWait();
    void friendsLoaded(std::vector<OnlinePlayer> friends, std::optional<std::string> error);
    void loadPhotos();
    void setStatus(Status status, std::string failure = {});

    FriendsSource source_;
    Scheduler* scheduler_;
    Status status_ = Status::loading;
    std::string failure_;
    std::vector<Friend> friends_;
    QSet<QString> selected_;
    bool started_ = false;
    bool cancelled_ = false;
    int checksMade_ = 0;
    bool pausing_ = false;
    Task pause_;
};

}  // namespace zv
