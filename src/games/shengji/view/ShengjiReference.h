#pragma once
// Shengji matches for the reference pages of the table: a solo match dealt
// from a fixed seed and played on, the person's moves made by the computer
// player's rules, to a scene:
//
//   declare    the cards being dealt, the person holding a card to declare with
//   trump      nobody could declare and the person, as banker, names the trump
//   bury       the person took the bottom and buries 8 cards
//   trick      a finished trick with points held on the felt
//   lasttrick  the last trick, the person to play before another seat, every
//              hand shown
//   summary    the first deal over, its summary shown
//   matchover  a recorded quick match won, its last summary offering the
//              match's replay
//
// The match runs on a clock of its own that stands still once there (so the
// page holds the scene) and with settings, records, progress, saved games and
// replays of its own (nothing reaches the user's). The table's time is set
// so that the scene's moment is now, which the turn clock's bar reads.

#include "games/shengji/session/ShengjiSession.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string_view>

namespace zv::ui {

// The match at `scene`, owned by `owner`; nothing for an unknown scene or
// when the match never comes to it.
ShengjiSession* newReferenceShengji(QObject* owner, std::string_view scene);

class ShengjiReference : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ShengjiReference(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE zv::ShengjiSession* newTable(QObject* owner, const QString& scene) {
        return newReferenceShengji(owner, scene.toStdString());
    }
};

}  // namespace zv::ui
