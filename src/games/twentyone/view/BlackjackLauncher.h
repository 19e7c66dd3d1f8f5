#pragma once
// Makes Twenty-One tables for the screens that open one: a solo table (the
// person in the middle seat against two computer players) or a watched table
// of three. The table belongs to the given owner (usually the screen).

#include "games/twentyone/session/BlackjackSession.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace zv::ui {

BlackjackSession* newSoloBlackjack(QObject* owner, std::optional<std::uint64_t> shoeSeed = std::nullopt);
BlackjackSession* newWatchedBlackjack(QObject* owner);

class BlackjackLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit BlackjackLauncher(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE zv::BlackjackSession* newSolo(QObject* owner) { return newSoloBlackjack(owner); }
    // The same shoe every time for one seed (reference pages, screenshots).
    Q_INVOKABLE zv::BlackjackSession* newSoloSeeded(QObject* owner, int seed) {
        return newSoloBlackjack(owner, static_cast<std::uint64_t>(seed));
    }
    Q_INVOKABLE zv::BlackjackSession* newWatched(QObject* owner) { return newWatchedBlackjack(owner); }
};

}  // namespace zv::ui
