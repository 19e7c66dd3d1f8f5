#pragma once
// Makes Pineapple tables for the screens that open one: a solo table against
// two computer players, a watched table of three, or a table for the
// reference pictures played from a fixed seed to a scene and held there:
//
//   midhand       the first hand's third street, the person's turn: one card
//                 of the three placed, another picked
//   result        the first hand settled, its results panel up (the person's
//                 board earned Fantasyland)
//   fantasyland   the second hand, the person in Fantasyland (the first
//                 hand set a board that earned it): the strongest five of the
//                 fourteen cards set at the back, another one picked
//
// A reference table runs on a clock of its own that stands still once there
// (so the page holds the scene) and with settings, records and progress of
// its own (nothing reaches the user's); its time is set so that the scene's
// moment is now, which the turn clock's bar reads. The person's moves are
// made by a plan worked out from the cards the seed deals it.
//
// Every table belongs to the given owner (usually the screen), so it goes
// when the screen goes.

#include "games/chinesepoker/session/PineappleSession.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace zv::ui {

// A solo table with the shared stores, dealt from a fresh seed.
PineappleSession* newSoloPineapple(QObject* owner);
// Three computer players, watched.
PineappleSession* newWatchedPineapple(QObject* owner);
// The table at `scene`; nothing for an unknown scene or when no seed tried
// comes to it.
PineappleSession* newReferencePineapple(QObject* owner, std::string_view scene);

class PineappleLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PineappleLauncher(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE zv::PineappleSession* newSolo(QObject* owner) { return newSoloPineapple(owner); }
    Q_INVOKABLE zv::PineappleSession* newWatched(QObject* owner) { return newWatchedPineapple(owner); }
    Q_INVOKABLE zv::PineappleSession* newReference(QObject* owner, const QString& scene) {
        return newReferencePineapple(owner, scene.toStdString());
    }
};

}  // namespace zv::ui
