#pragma once
// Makes Thirteen tables for the screens that open one: a table against
// three computer players, a watched table of four, and the tables of the
// reference pages. A table belongs to the given owner (usually the screen),
// so it goes when the screen goes.
//
// A reference table is a round dealt from a fixed seed and played on to a
// scene, where it stands still:
//
//   arranging  the computer players have set; the person has put five cards
//              at the back and two in the middle and picked two more
//   results    the round settled and every seat revealed, the results panel
//              shown and the result's banner gone
//
// It runs on a clock of its own that only moves while the scene is made,
// with settings, records and progress of its own (nothing reaches the
// user's); its time is set so that the scene's moment is now, which the turn
// clock's bar reads.

#include "games/chinesepoker/session/ThirteenSession.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string_view>

namespace zv::ui {

// A table with the shared stores, against three computer players.
ThirteenSession* newSoloThirteen(QObject* owner);
// Four computer players, watched.
ThirteenSession* newWatchedThirteen(QObject* owner);
// The table at `scene`; nothing for an unknown scene or when no seed tried
// comes there.
ThirteenSession* newReferenceThirteen(QObject* owner, std::string_view scene);

class ThirteenLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ThirteenLauncher(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE zv::ThirteenSession* newSolo(QObject* owner) { return newSoloThirteen(owner); }
    Q_INVOKABLE zv::ThirteenSession* newWatched(QObject* owner) { return newWatchedThirteen(owner); }
    Q_INVOKABLE zv::ThirteenSession* newReference(QObject* owner, const QString& scene) {
        return newReferenceThirteen(owner, scene.toStdString());
    }
};

}  // namespace zv::ui
