#pragma once
// What the poker screen drives: one table as the local viewer sees it, the
// local user's actions and the seat-request conversation. The screen is
// written once for every table it shows: a table this device runs
// (TableSession) and a table another device hosts (the guest's remote table).
//
// - `state` is the local viewer's TableState; `receivedAt` the moment it was
//   made or received, from which the screen counts its seconds (turn seconds
//   left, next hand in). For the views the state is offered as its wire form
//   (a QVariantMap of the TableState's JSON), remade only when it changes.
// - `isHost` is true when this device runs the table (the game-over panel
//   offers a rematch only then).
// - An implementer that does not run the table answers `isHost` with false
//   and `watch` with nothing, does nothing on start, dealNow, rematch and
//   refresh, and passes the other actions to the host.
// - Actions that do not fit the moment are ignored; the outcome shows in the
//   next state.
//
// Main thread only.

#include "holdem/HoldemHand.h"
#include "net/wire/TableState.h"
#include "stores/WatchPlay.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <string>

namespace zv {

// A state in its wire form, as the views read it.
QVariantMap tableStateMap(const TableState& state);

class TableDriver : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap state READ stateMap NOTIFY stateChanged)
    Q_PROPERTY(double receivedAt READ receivedAt NOTIFY stateChanged)
    Q_PROPERTY(bool isHost READ isHost CONSTANT)
    Q_PROPERTY(bool canSitIn READ canSitIn NOTIFY stateChanged)
    Q_PROPERTY(bool hasSeatPrompt READ hasSeatPrompt NOTIFY seatPromptChanged)
    Q_PROPERTY(QString seatPrompt READ seatPromptText NOTIFY seatPromptChanged)
    Q_PROPERTY(bool hasSeatNotice READ hasSeatNotice NOTIFY seatNoticeChanged)
    Q_PROPERTY(QString seatNotice READ seatNoticeText NOTIFY seatNoticeChanged)
    Q_PROPERTY(zv::WatchPlay* watch READ watch NOTIFY watchChanged)
    Q_PROPERTY(bool watched READ watched NOTIFY watchChanged)

public:
    explicit TableDriver(QObject* parent = nullptr);
    ~TableDriver() override;

    // ---- What the screen reads --------------------------------------------------
    virtual const TableState& state() const = 0;
    virtual double receivedAt() const = 0;
    virtual bool isHost() const = 0;
    // The local user watches and may take a computer player's seat.
    virtual bool canSitIn() const = 0;
    // The name of a person asking for the local player's seat.
    virtual std::optional<std::string> seatPrompt() const = 0;
    // A one-line notice about the local user's own seat request.
    virtual std::optional<std::string> seatNotice() const = 0;
    // The watch controls of a computer-only table the user watches, or nullptr.
    virtual WatchPlay* watch() const = 0;

    // What leaving now keeps of the table: `saved` when the table saves
    // itself and the room will offer to resume it; `notYet` when it saves
    // itself but its first hand is not over; `nothing` otherwise (a table that
    // is not saved, or a game that is over). A table another device runs
    // keeps nothing here.
    enum class Kept { nothing, notYet, saved };
    virtual Kept keptOnLeaving() const { return Kept::nothing; }

    QVariantMap stateMap() const;
    bool watched() const { return watch() != nullptr; }
    bool hasSeatPrompt() const { return seatPrompt().has_value(); }
    bool hasSeatNotice() const { return seatNotice().has_value(); }
    QString seatPromptText() const;
    QString seatNoticeText() const;

    // ---- The local user's actions -------------------------------------------------
    Q_INVOKABLE virtual void start() = 0;
    Q_INVOKABLE virtual void stop() = 0;
    // The local player's betting action.
    virtual void act(PokerAction action) = 0;
    Q_INVOKABLE void fold() { act(PokerAction::fold()); }
    Q_INVOKABLE void check() { act(PokerAction::check()); }
    Q_INVOKABLE void call() { act(PokerAction::call()); }
    // A raise to `total` chips on this street (the hand bounds it).
    Q_INVOKABLE void raiseTo(qint64 total) { act(PokerAction::raise(total)); }
    Q_INVOKABLE virtual void dealNow() = 0;
    Q_INVOKABLE virtual void rebuy() = 0;
    Q_INVOKABLE virtual void rematch() = 0;
    Q_INVOKABLE virtual void useTimeBank() = 0;
    Q_INVOKABLE virtual void emote(qint64 code) = 0;
    Q_INVOKABLE virtual void tip() = 0;
    Q_INVOKABLE virtual void sitIn() = 0;
    Q_INVOKABLE virtual void askForSeat(qint64 seat) = 0;
    Q_INVOKABLE virtual void answerSeatAsk(bool accept) = 0;
    // Rebuild and send out the state after a viewing option changed.
    Q_INVOKABLE virtual void refresh() = 0;

signals:
    void stateChanged();
    void seatPromptChanged();
    void seatNoticeChanged();
    void watchChanged();

protected:
    // Every change of what the views read goes out through here: the views'
    // copy of the state is dropped before anyone hears of the change (QML
    // bindings hear stateChanged before connected slots do).
    void announceState();

private:
    mutable std::optional<QVariantMap> stateCache_;
};

}  // namespace zv
