#pragma once
// A real solo table played up to a moment of its first hand, for the poker
// screen's reference pages: a sit-and-go against computer players with a
// fixed seed, run by the engine (TableSession) until it is the local
// player's turn on the chosen street, the local player checking or calling
// on the streets before. From then on the table plays on in real time.
//
// The table keeps a clock of its own, which runs the hand up to that moment
// at once and then follows the application's clock, so that the turn the
// screen shows began just now. Main thread only.
//   StreetTable { id: table; street: "flop" }
//   PokerTable { driver: table.driver }

#include "holdem/session/TableSession.h"
#include "platform/ManualScheduler.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace zv::ui {

class StreetTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "preflop", "flop", "turn" or "river"; the table is made when it is set.
    Q_PROPERTY(QString street READ street WRITE setStreet NOTIFY driverChanged)
    Q_PROPERTY(zv::TableDriver* driver READ driver NOTIFY driverChanged)

public:
    // The seed of the reference pages' table (with the default settings):
    // three computer players stay in the hand to the river, and three bets
    // are out on each street when the local player's turn comes. Where the
    // settings make that hand end early the next seeds are tried.
    static constexpr std::uint64_t kSeed = 508;
    static constexpr int kSeats = 6;

    explicit StreetTable(QObject* parent = nullptr);
    ~StreetTable() override;

    QString street() const { return street_; }
    void setStreet(const QString& street);
    TableDriver* driver() const { return session_.get(); }

    // The number of board cards of a street name (0 for "preflop"), or
    // nothing for a name that is none.
    static std::optional<int> boardCards(const QString& street);

    // Plays a fresh table of seed `seed` on `scheduler` until the local
    // player's turn with `cards` board cards; the table, or nullptr when
    // the hand ends before that (or runs on too long).
    static std::unique_ptr<TableSession> playTo(int cards, std::uint64_t seed, ManualScheduler& scheduler);

    // Brings the table's clock up to the application's, running what fell
    // due; a timer calls it while the table lives.
    void catchUp();

signals:
    void driverChanged();

private:
    QString street_;
    std::unique_ptr<ManualScheduler> clock_;
    std::unique_ptr<TableSession> session_;
    QTimer ticker_;
};

}  // namespace zv::ui
