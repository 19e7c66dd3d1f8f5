#pragma once
// The records of the nine card games besides poker, kept as one JSON map
// under "zvc.cardgames.v1". The game sessions update a game's record when a
// round, deal or match ends (recordGame, or setRecords followed by save);
// the statistics screen reads them.

#include "core/CardGames.h"
#include "platform/Preferences.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace zv {

class CardGameStore : public QObject {
    Q_OBJECT
    // For the views: raw value → {"played", "won", "points", "bestPoints"}.
    Q_PROPERTY(QVariantMap records READ recordsForViews NOTIFY recordsChanged)
public:
    static constexpr const char* kKey = "zvc.cardgames.v1";

    // Loads the records stored in `preferences`. Stored data that cannot be
    // read gives an empty map; it is kept aside under "<key>.unreadable" and
    // left in place until the next save replaces it. While no side key can
    // take it, nothing is written over it (saves and reset change memory only).
    explicit CardGameStore(Preferences& preferences, QObject* parent = nullptr);

    // The store on the standard preferences, created on first use. Main thread only.
    static CardGameStore& shared();

    QString key() const { return QString::fromLatin1(kKey); }
    Preferences& preferences() const { return preferences_; }

    const CardGameRecords& records() const { return records_; }
    // Replaces the whole map and publishes the change (does not write; see save).
    void setRecords(CardGameRecords records);

    // The record of a game, all zero when it was never played. Adds no entry.
    CardGameRecord record(CardGameKind kind) const;

    // Writes the whole map as JSON data under the key. When the map cannot be
    // encoded nothing is written and the change stays in memory only.
    void save();

    // One finished game of `kind`: takes its record, adds the game (played +1,
    // won +1 when the local player won, points + result, best result kept),
    // stores it in the map (publishing the change) and saves.
    void recordGame(CardGameKind kind, bool localPlayerWon, std::int64_t result);

    // The statistics reset: no records, and the key removed from the preferences.
    void reset();

    QVariantMap recordsForViews() const;
    // The record of the game with raw value `raw` for the views (zeros when
    // none or when `raw` names no game).
    Q_INVOKABLE QVariantMap recordFor(const QString& raw) const;

signals:
    void recordsChanged();

private:
    void load();

    Preferences& preferences_;
    CardGameRecords records_;
    UnreadableValue unreadable_;
};

}  // namespace zv
