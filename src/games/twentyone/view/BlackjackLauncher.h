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

// A solo table for the reference pages, already at the person's first
// turn: the opening round of openingSeed(`scene` "split" ? "pair" : "play"),
// dealt and played up to the person, who has split the pair in "split". It
// runs on a clock of its own that stands still (so the page stays at that
// turn) and with settings, chips, records and progress of its own (nothing
// reaches the user's). Nothing when the round does not come to the person.
BlackjackSession* newReferenceBlackjack(QObject* owner, std::string_view scene);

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
    // "midround" or "split" (newReferenceBlackjack).
    Q_INVOKABLE zv::BlackjackSession* newReference(QObject* owner, const QString& scene) {
        return newReferenceBlackjack(owner, scene.toStdString());
    }
    Q_INVOKABLE int openingSeed(const QString& kind) const {
        return static_cast<int>(zv::ui::openingSeed(kind.toStdString()));
    }
};

}  // namespace zv::ui
