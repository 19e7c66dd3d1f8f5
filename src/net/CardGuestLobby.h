#pragma once
// A guest's end of a card table hosted on another device. Besides what every
// guest lobby does (GuestDoor.h: the join and its repeats, the reasons a join
// ends), it keeps the lobby the host sends, turns the first snapshot into a
// session of the host's game (made through the game's registration,
// CardTableGames.h) and hands that session every later snapshot, and shows
// a watcher's request for this guest's seat and the answer to the guest's own
// seat request. A snapshot that arrives with neither a lobby nor a hint (the
// game a browser found the table as) is dropped.

#include "core/CardGames.h"
#include "net/CardTableCore.h"
#include "net/CardTableGames.h"
#include "net/GuestDoor.h"
#include "net/wire/CardLobby.h"
#include "platform/Scheduler.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace zv {

// The game and goal a table announced, for when no lobby arrives (a watcher
// or a latecomer at a running game).
struct CardTableHint {
    CardGameKind game = CardGameKind::bigTwo;
    std::string goal = "quick";
};

struct CardGuestServices {
    CardTableGameFinder games;  // unset: the registered games
    Scheduler* scheduler = nullptr;
};

class CardGuestLobby : public GuestDoor {
    Q_OBJECT
    Q_PROPERTY(QObject* session READ sessionObject NOTIFY sessionChanged)
    Q_PROPERTY(QString seatPrompt READ seatPromptText NOTIFY seatPromptChanged)
    Q_PROPERTY(QString seatNotice READ seatNoticeText NOTIFY seatNoticeChanged)

public:
    CardGuestLobby(std::shared_ptr<PeerLink> link, std::string hostID, std::string name, bool spectate,
                   std::optional<CardTableHint> hint = std::nullopt, CardGuestServices services = {},
                   QObject* parent = nullptr);
    ~CardGuestLobby() override;

    const std::optional<CardLobbyInfo>& lobby() const { return lobby_; }
    CardGuestable* session() const { return session_.get(); }
    QObject* sessionObject() const;
    const std::optional<std::string>& seatPrompt() const { return seatPrompt_; }
    const std::optional<std::string>& seatNotice() const { return seatNotice_; }
    // The table's goal text: the lobby's, else the hint's, else "".
    std::string gameInfo() const;

    // Leaves the table: the session's stop (which tells the host and ends the
    // link), or without a session `leave` and the end of the link.
    Q_INVOKABLE void leave();
    // The answer to a watcher who asks for this guest's seat.
    Q_INVOKABLE void answerSeatAsk(bool accept);
    // Asks the host for a seat (a table seat, as the session's tableSeat
    // gives it) under this guest's name.
    Q_INVOKABLE void askForSeat(int tableSeat);
    // A watcher's hello under this guest's name: the host seats it in place of
    // a computer player or answers with a notice.
    Q_INVOKABLE void sitIn();

    QString seatPromptText() const { return seatPrompt_ ? QString::fromStdString(*seatPrompt_) : QString(); }
    QString seatNoticeText() const { return seatNotice_ ? QString::fromStdString(*seatNotice_) : QString(); }

signals:
    void lobbyChanged();
    void sessionChanged();
    void seatPromptChanged();
    void seatNoticeChanged();

private:
    bool joinAnswered() const override { return lobby_.has_value() || session_ != nullptr; }
    void hostMessage(const NetMessage& message) override;
    void hostLost() override { stopSession(); }
    void makeSession(CardGameKind game, const std::string& goal);
    void stopSession();
    void setSeatPrompt(std::optional<std::string> prompt);
    void setSeatNotice(std::optional<std::string> notice);

    std::optional<CardTableHint> hint_;
    CardGuestServices services_;
    std::optional<CardLobbyInfo> lobby_;
    std::unique_ptr<CardGuestable> session_;
    std::optional<std::string> seatPrompt_;
    std::optional<std::string> seatNotice_;
};

}  // namespace zv
