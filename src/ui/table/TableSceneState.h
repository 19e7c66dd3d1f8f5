#pragma once
// The poker table scene's view of one table state, for the QML views: the
// look of every seat plate, the middle of the table, and each seat's bet and
// winnings. The stage hands it the state in its wire form (the table
// driver's `state`), the state the effects model lets be seen (`shown`, for
// the seat plates; the state itself when empty) and the model's count of
// board cards on show; everything else follows and is remade only when one
// of them changes. A state that cannot be read draws an empty table.

#include "net/wire/TableState.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zv::table {

class TableSceneState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap shown READ shown WRITE setShown NOTIFY shownChanged)
    // Board cards the effects model lets be seen; negative without a model.
    Q_PROPERTY(int shownBoard READ shownBoard WRITE setShownBoard NOTIFY shownBoardChanged)
    // The length of a turn when the state carries no turn total.
    Q_PROPERTY(int turnLimit READ turnLimit WRITE setTurnLimit NOTIFY turnLimitChanged)

    Q_PROPERTY(bool valid READ valid NOTIFY tableChanged)
    Q_PROPERTY(int seatCount READ seatCount NOTIFY tableChanged)
    Q_PROPERTY(int mySeat READ mySeat NOTIFY tableChanged)  // −1 for none
    Q_PROPERTY(bool omaha READ omaha NOTIFY tableChanged)
    Q_PROPERTY(QString phase READ phase NOTIFY tableChanged)
    Q_PROPERTY(int handNumber READ handNumber NOTIFY tableChanged)
    // Per seat number: the bet and the winnings in front of it.
    Q_PROPERTY(QVariantList bets READ bets NOTIFY betsChanged)
    Q_PROPERTY(QVariantList winnings READ winnings NOTIFY betsChanged)
    // Per seat number: the plate's look (see seatMap in the source).
    Q_PROPERTY(QVariantList seats READ seats NOTIFY seatsChanged)
    // banner (list of texts), pot, board ({rank, suit, highlighted, dimmed}).
    Q_PROPERTY(QVariantMap centre READ centre NOTIFY centreChanged)
    // The board cards picked out at the end of a hand ({rank, suit}).
    Q_PROPERTY(QVariantList highlightCards READ highlightCards NOTIFY centreChanged)

public:
    explicit TableSceneState(QObject* parent = nullptr);

    QVariantMap state() const { return stateMap_; }
    void setState(const QVariantMap& state);
    QVariantMap shown() const { return shownMap_; }
    void setShown(const QVariantMap& shown);
    int shownBoard() const { return shownBoard_; }
    void setShownBoard(int count);
    int turnLimit() const { return turnLimit_; }
    void setTurnLimit(int seconds);

    bool valid() const { return state_.has_value(); }
    int seatCount() const { return state_ ? static_cast<int>(state_->seats.size()) : 0; }
    int mySeat() const;
    bool omaha() const;
    QString phase() const;
    int handNumber() const;
    QVariantList bets() const { return bets_; }
    QVariantList winnings() const { return winnings_; }
    QVariantList seats() const { return seats_; }
    QVariantMap centre() const { return centre_; }
    QVariantList highlightCards() const;

    // A table state read from its wire form; nothing when it is not one, or
    // when it has more seats than a table holds or a seat out of its place.
    static std::optional<TableState> decode(const QVariantMap& map);
    // The plate of seat `index` as the views read it.
    static QVariantMap seatMap(const TableState& state, std::int64_t index, std::int64_t turnLimit);

signals:
    void stateChanged();
    void shownChanged();
    void shownBoardChanged();
    void turnLimitChanged();
    void tableChanged();
    void betsChanged();
    void seatsChanged();
    void centreChanged();

private:
    void rebuildTable();
    void rebuildSeats();
    void rebuildCentre();

    QVariantMap stateMap_;
    QVariantMap shownMap_;
    int shownBoard_ = -1;
    int turnLimit_ = 45;
    std::optional<TableState> state_;
    std::optional<TableState> shownState_;
    QVariantList bets_;
    QVariantList winnings_;
    QVariantList seats_;
    QVariantMap centre_;
};

}  // namespace zv::table
