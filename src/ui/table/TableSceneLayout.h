#pragma once
// The poker table scene's geometry for QML: the stage's unit, rail and
// points, and where each seat, its chips and its dealt cards stand, all
// computed from the stage's size by the scene geometry.

#include <QObject>
#include <QPointF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zv::table {

class TableSceneLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // unit, portrait, railWidth, railHeight, dealerPoint, tableCentre,
    // dealerRoom, boardCardWidth of a stage of width × height points.
    Q_INVOKABLE QVariantMap stage(double width, double height) const;
    // The centre of seat number `seat` among `count` seats, with the local
    // player at `mySeat` (−1 for none); (−1, −1) for a seat outside the table.
    Q_INVOKABLE QPointF seatPoint(double width, double height, int seat, int count, int mySeat) const;
    // Where that seat's bet, winnings and all-in stamp lie.
    Q_INVOKABLE QPointF chipPoint(double width, double height, int seat, int count, int mySeat) const;
};

}  // namespace zv::table
