#pragma once
// What the Dou Dizhu table screen keeps of its own and works out from its
// session, on the kit's HandTableModel (the selection, the play guide, the
// automatic pass, the actions): the state of the bid and action buttons, and
// every composed text of the screen (status line, seat tags, round result).
// The QML only binds to these and calls the actions.
//
// The guide key (turn, cards played, phase, "-", cards in hand, whether it is
// the person's turn: "00playing-17true") changes whenever the turn moves,
// cards are played, the phase changes, the hand changes size or the person's
// turn begins or ends.
//
// Main thread only; delayed work runs on the given scheduler (the shared one
// unless told otherwise).

#include "games/doudizhu/session/DouDizhuSession.h"
#include "platform/Scheduler.h"
#include "ui/kit/CardTableModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace zv::ui {

class DouDizhuTableModel : public HandTableModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zv::DouDizhuSession* session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(QString guideKey READ guideKey NOTIFY changed)
    Q_PROPERTY(bool bidding READ bidding NOTIFY changed)
    Q_PROPERTY(bool roundOver READ roundOver NOTIFY changed)
    Q_PROPERTY(bool guest READ guest NOTIFY changed)
    Q_PROPERTY(bool passEnabled READ passEnabled NOTIFY changed)
    // Seats 1 and 2 (index 0 unused): the tag on the plate, whether it is
    // drawn in gold, and "Landlord", "Peasant" or "" before the bidding ends.
    Q_PROPERTY(QStringList seatTags READ seatTags NOTIFY changed)
    Q_PROPERTY(QVariantList seatTagsGold READ seatTagsGold NOTIFY changed)
    Q_PROPERTY(QStringList seatDetails READ seatDetails NOTIFY changed)
    // Per seat: the kind's name under a shown play ("" for singles and
    // pairs), and whether it is a bomb or the rocket.
    Q_PROPERTY(QStringList shownKinds READ shownKinds NOTIFY changed)
    Q_PROPERTY(QVariantList shownBombs READ shownBombs NOTIFY changed)
    // Seat 0's play area without a shown play: "Pass", "You bid 2", …
    Q_PROPERTY(QString ownPlayText READ ownPlayText NOTIFY changed)
    // "You lead", "Mei leads", or "" while there is a lead.
    Q_PROPERTY(QString leadLabel READ leadLabel NOTIFY changed)
    // The round result: who won, the stakes, and a row per seat.
    Q_PROPERTY(bool iWon READ iWon NOTIFY changed)
    Q_PROPERTY(QString resultTitle READ resultTitle NOTIFY changed)
    // {text, symbol, tint: "white" | "red" | "green"} per pill.
    Q_PROPERTY(QVariantList roundPills READ roundPills NOTIFY changed)
    // {name, detail, delta, total, highlighted} per seat.
    Q_PROPERTY(QVariantList scoreRows READ scoreRows NOTIFY changed)

public:
    explicit DouDizhuTableModel(QObject* parent = nullptr);
    DouDizhuTableModel(Scheduler& scheduler, QObject* parent = nullptr);

    DouDizhuSession* session() const { return static_cast<DouDizhuSession*>(roundSession()); }
    void setSession(DouDizhuSession* session) { setRoundSession(session); }

    QString guideKey() const override;
    bool bidding() const;
    bool roundOver() const;
    bool guest() const;
    bool passEnabled() const;
    QString statusText() const override;
    QStringList seatTags() const;
    QVariantList seatTagsGold() const;
    QStringList seatDetails() const;
    QStringList shownKinds() const;
    QVariantList shownBombs() const;
    QString ownPlayText() const;
    QString leadLabel() const;
    bool iWon() const;
    QString resultTitle() const;
    QVariantList roundPills() const;
    QVariantList scoreRows() const;

    // Whether the bid button of `amount` (0 passes) can be pressed now.
    Q_INVOKABLE bool bidEnabled(int amount) const;
    Q_INVOKABLE void bid(int amount);
    Q_INVOKABLE void hint();

    // The hand's card width for the frame's width and a number of cards: the
    // largest for which the hand stands in one row across the frame (less 12
    // points each side) and within `heightBudget` points of height, at most
    // `largest` (the kit's handCardLimit) and at least 44.
    Q_INVOKABLE static double handCardWidth(double frameWidth, int cards, double heightBudget, double largest);
    // The width of the cards on a felt of this size (plays and the bottom
    // cards): a share of the felt (larger with large cards), no larger than
    // keeps the side seats' plays above the person's own; 22 … 60.
    Q_INVOKABLE static double seatCardWidth(double areaWidth, double areaHeight, bool largeCards);
    // The card width of a side seat's play of `cards` cards that must stand
    // in `room` points across: the felt's card width, smaller for a long
    // play, but not below 18.
    Q_INVOKABLE static double sidePlayCardWidth(double cardWidth, int cards, double room);

private:
    bool playable(const std::vector<Card>& cards) const override;
    QString seatName(std::int64_t seat) const;
};

}  // namespace zv::ui
