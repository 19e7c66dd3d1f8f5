#pragma once
// Makes Big Two tables for the screens that open one: a solo table against
// three computer players, or a watched table of four. The table belongs to
// the given owner (usually the screen), so it goes when the screen goes.

#include "games/bigtwo/session/BigTwoSession.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace zv::ui {

// A solo table with the shared stores: difficulty from the settings, a
// freshly shuffled deck unless a seed is given, no clock of its own beyond
// the settings' solo clock.
BigTwoSession* newSoloBigTwo(QObject* owner, std::optional<std::uint64_t> seed = std::nullopt);
// Four computer players, watched.
BigTwoSession* newWatchedBigTwo(QObject* owner);

class BigTwoLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit BigTwoLauncher(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE zv::BigTwoSession* newSolo(QObject* owner) { return newSoloBigTwo(owner); }
    // The same deal every time for one seed (reference pages, screenshots).
    Q_INVOKABLE zv::BigTwoSession* newSoloSeeded(QObject* owner, int seed) {
        return newSoloBigTwo(owner, static_cast<std::uint64_t>(seed));
    }
    Q_INVOKABLE zv::BigTwoSession* newWatched(QObject* owner) { return newWatchedBigTwo(owner); }
};

}  // namespace zv::ui
