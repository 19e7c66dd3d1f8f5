#pragma once
// The poker table scene's geometry for QML: the stage's unit, rail and
// points, and the whole table laid out (the seats, their bets, the board
// and the pot), all computed from the stage's size by the scene geometry.

#include "holdem/session/TableSceneGeometry.h"

#include <QObject>
#include <QPointF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zv::table {

// The table laid out on a stage of width × height for `count` seats, the
// local player at seat number `mySeat` (−1 for a watcher), at an Omaha
// table or not, with the local player's seat drawn large or not. The last
// few layouts asked for are kept, so the stage and its effects share them.
const scene::TableLayout& sceneLayout(double width, double height, int count, int mySeat, bool omaha, bool largeCards);

class TableSceneLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // unit, portrait, railWidth, railHeight, dealerPoint, tableCentre,
    // dealerRoom, boardCardWidth of a stage of width × height points.
    Q_INVOKABLE QVariantMap stage(double width, double height) const;
    // The table laid out (see sceneLayout): seatUnit, board and potRow
    // (rectangles), boardCardWidth, pot (where bets are collected), and
    // seats, by seat number: {point, unit, chip, chipSize, bet (rectangle),
    // local}.
    Q_INVOKABLE QVariantMap table(double width, double height, int count, int mySeat, bool omaha,
                                  bool largeCards) const;
    // The measures a seat view of unit `unit` draws to: height, plateWidth,
    // nameLine, chipLine, badgeHeight, nameBoxTop, nameBoxPadBelow,
    // cardWidth and cardReach (face down; shownCardWidth and shownCardReach
    // shown), and for the local player localCardWidth, localCardsGap,
    // localCardsWidth, localCardsHeight, handNameGap, handNameHeight and
    // handNameMaxWidth.
    Q_INVOKABLE QVariantMap seatBox(double unit, bool local, int holeCards) const;
};

}  // namespace zv::table
