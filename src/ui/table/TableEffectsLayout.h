#pragma once
// Where the table effects stand on the poker table stage: the cards flying
// from the dealer to the seats, the tip chips flying back, the all-in stamp,
// the emote bubbles and the points the celebration is drawn round, each
// taken from what the effects model publishes and placed by the scene
// geometry. Effects that name a seat outside the table are left out.
//
// Also the emote catalogue for the tray, and when the tray offers a tip.

#include "net/wire/TableState.h"

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zv::table {

// Whether the emote tray's tip button is enabled: the hand is over, the
// viewer has a seat, and three big blinds are strictly less than that
// seat's stack (a seat outside the table counts as a stack of 0).
bool emoteTrayCanTip(const TableState& state);

class TableEffectsLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Every place is taken from the table laid out on a stage of width ×
    // height for `count` seats, the local player at `mySeat` (−1: none),
    // at an Omaha table or not, the local seat drawn large or not
    // (sceneLayout).

    // The cards in the air: one entry per flight ({id, seat, round})
    // launched (id below `launched`) whose seat is on the table and not yet
    // `unlocked`: {id, seat, width, origin, target, angle}.
    Q_INVOKABLE QVariantList dealFlights(double width, double height, const QVariantList& flights, int launched,
                                         const QVariantList& unlocked, int count, int mySeat, bool omaha,
                                         bool largeCards = false) const;
    // The tips in the air ({id, seat, amount}): {id, amount, size, origin, target}.
    Q_INVOKABLE QVariantList tipFlights(double width, double height, const QVariantList& tips, int count, int mySeat,
                                        bool omaha = false, bool largeCards = false) const;
    // The all-in stamp of `seat`: {centre, size}; empty for no seat or one
    // outside the table.
    Q_INVOKABLE QVariantMap allInStamp(double width, double height, int seat, int count, int mySeat, bool omaha = false,
                                       bool largeCards = false) const;
    // The bubbles (seat number → emote code), in ascending seat order:
    // {seat, code, text, phrase, centre, seatOnLeft}; seats outside the
    // table and codes outside the catalogue are left out.
    Q_INVOKABLE QVariantList bubbles(double width, double height, const QVariantMap& bubbles, int count, int mySeat,
                                     bool omaha = false, bool largeCards = false) const;
    // The seat points of the celebration's seats, in their order.
    Q_INVOKABLE QVariantList celebrationPoints(double width, double height, const QVariantList& seats, int count,
                                               int mySeat, bool omaha = false, bool largeCards = false) const;
    // The emote catalogue: {code, text, phrase} in code order.
    Q_INVOKABLE QVariantList emotes() const;
    // The Scheduler's time, the clock of a celebration's start.
    Q_INVOKABLE double now() const;
};

}  // namespace zv::table
