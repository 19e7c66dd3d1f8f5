#pragma once
// Makes Twenty-One tables for the screens that open one: a solo table (the
// person in the middle seat against two computer players) or a watched table
// of three. The table belongs to the given owner (usually the screen).

#include "games/twentyone/session/BlackjackSession.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace zv::ui {

BlackjackSession* newSoloBlackjack(QObject* owner, std::optional<std::uint64_t> shoeSeed = std::nullopt);
BlackjackSession* newWatchedBlackjack(QObject* owner);

// The first shoe seed from 1 on whose opening round, with all three seats
// betting, gives the middle seat a hand to play against a dealer without an
// ace up: "pair" a pair it may split (not aces), anything else a hard 12 to
// 16. For the reference pages of the table.
std::uint64_t openingSeed(std::string_view kind);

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
    Q_INVOKABLE int openingSeed(const QString& kind) const {
        return static_cast<int>(zv::ui::openingSeed(kind.toStdString()));
    }
};

}  // namespace zv::ui
