#pragma once
// The local player's poker career numbers (Hold'em, Omaha and Short Deck
// alike) and the shared store that keeps them.
//
// The numbers live as one JSON document (UTF-8 bytes stored as data) under
// "zvc.stats.v1" and are rewritten in full after every change. The table
// session reports each finished hand and sit-and-go of the local player; the
// statistics and settings screens read and reset them. Main thread only.

#include "holdem/HandValue.h"
#include "platform/Preferences.h"

#include <nlohmann/json_fwd.hpp>

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

struct PlayerStats {
    std::int64_t handsPlayed = 0;        // hands of the local player that reached their end
    std::int64_t handsWon = 0;           // of those, the ones won wholly or in part
    std::int64_t chipsWonTotal = 0;      // sum of the positive net results of won hands
    std::int64_t biggestPot = 0;         // largest pot of a won hand
    std::uint32_t bestHandScore = 0;     // best hand won with, as a standard-deck score; 0 when none
    std::string bestHandName;            // its plain English description; empty when none
    std::int64_t tournamentsPlayed = 0;  // sit-and-go tournaments finished
    std::int64_t tournamentsWon = 0;     // of those, finished in first place
    std::int64_t bestPlace = 0;          // best finish relative to the field; 0 when none
    std::int64_t bestPlacePlayers = 0;   // the field of that tournament
    std::int64_t jackpotsPlayed = 0;     // jackpot tournaments finished
    std::int64_t jackpotsWon = 0;        // jackpot tournaments won
    std::int64_t bestJackpot = 0;        // largest prize multiplier of a jackpot tournament played

    friend bool operator==(const PlayerStats&, const PlayerStats&) = default;

    // Where a finish stands in its field: 0 for a win, 1 for last, as
    // (place − 1) / (players − 1); 1 when the field has fewer than two.
    static double relativePlace(std::int64_t place, std::int64_t players) noexcept;

    // The UTF-8 JSON document with all thirteen keys.
    std::string encode() const;
    // The record a stored document holds, or nothing when it is unreadable.
    static std::optional<PlayerStats> decode(std::string_view document);
};

// JSON: every key is written. Reading takes a missing or null key as 0 (or
// the empty name) and ignores unknown keys; a value of the wrong type, a
// negative number, or a best-hand score outside 32 bits throws
// json::DecodeError.
void to_json(nlohmann::json& out, const PlayerStats& stats);
void from_json(const nlohmann::json& in, PlayerStats& stats);

class StatsStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(qint64 handsPlayed READ handsPlayed NOTIFY statsChanged)
    Q_PROPERTY(qint64 handsWon READ handsWon NOTIFY statsChanged)
    Q_PROPERTY(qint64 chipsWonTotal READ chipsWonTotal NOTIFY statsChanged)
    Q_PROPERTY(qint64 biggestPot READ biggestPot NOTIFY statsChanged)
    Q_PROPERTY(uint bestHandScore READ bestHandScore NOTIFY statsChanged)
    Q_PROPERTY(QString bestHandName READ bestHandName NOTIFY statsChanged)
    Q_PROPERTY(QString bestHandDisplayName READ bestHandDisplayName NOTIFY statsChanged)
    Q_PROPERTY(qint64 tournamentsPlayed READ tournamentsPlayed NOTIFY statsChanged)
    Q_PROPERTY(qint64 tournamentsWon READ tournamentsWon NOTIFY statsChanged)
    Q_PROPERTY(qint64 bestPlace READ bestPlace NOTIFY statsChanged)
    Q_PROPERTY(qint64 bestPlacePlayers READ bestPlacePlayers NOTIFY statsChanged)
    Q_PROPERTY(qint64 jackpotsPlayed READ jackpotsPlayed NOTIFY statsChanged)
    Q_PROPERTY(qint64 jackpotsWon READ jackpotsWon NOTIFY statsChanged)
    Q_PROPERTY(qint64 bestJackpot READ bestJackpot NOTIFY statsChanged)

public:
    static constexpr char kKey[] = "zvc.stats.v1";

    // The one instance of the process, on the standard preferences.
    static StatsStore& shared();

    // A store on the given preferences (tests use temporary ones). Reads the
    // stored record; an unreadable one leaves the zero record, and is kept
    // aside under "<key>.unreadable" just before the first save replaces it.
    // Nothing is written here.
    explicit StatsStore(Preferences& preferences, QObject* parent = nullptr);
    ~StatsStore() override;

    const PlayerStats& stats() const { return stats_; }

    // One finished hand of the local player: whether they won it, their net
    // result, the pot, and their hand when it was shown or evaluated.
    void recordHand(bool won, std::int64_t net, std::int64_t pot, std::optional<HandValue> handScore);
    // One finished sit-and-go: the place (1 = winner), the number of seats,
    // and the prize multiplier when it was a jackpot tournament.
    void recordTournament(std::int64_t place, std::int64_t players, std::optional<std::int64_t> jackpot);
    // Back to the zero record, saved at once.
    void reset();
    // Writes the record under the key.
    void save();

    QString key() const { return QString::fromLatin1(kKey); }
    qint64 handsPlayed() const { return stats_.handsPlayed; }
    qint64 handsWon() const { return stats_.handsWon; }
    qint64 chipsWonTotal() const { return stats_.chipsWonTotal; }
    qint64 biggestPot() const { return stats_.biggestPot; }
    uint bestHandScore() const { return stats_.bestHandScore; }
    QString bestHandName() const { return QString::fromStdString(stats_.bestHandName); }
    // The best hand's description in the interface language.
    QString bestHandDisplayName() const;
    qint64 tournamentsPlayed() const { return stats_.tournamentsPlayed; }
    qint64 tournamentsWon() const { return stats_.tournamentsWon; }
    qint64 bestPlace() const { return stats_.bestPlace; }
    qint64 bestPlacePlayers() const { return stats_.bestPlacePlayers; }
    qint64 jackpotsPlayed() const { return stats_.jackpotsPlayed; }
    qint64 jackpotsWon() const { return stats_.jackpotsWon; }
    qint64 bestJackpot() const { return stats_.bestJackpot; }

signals:
    void statsChanged();

private:
    // Replaces the record, saves it, and publishes it when it changed.
    void commit(const PlayerStats& next);

    Preferences& preferences_;
    PlayerStats stats_;
    bool keepStoredAside_ = false;  // the stored record was unreadable: kept aside at the first save
    UnreadableValue unreadable_;    // … and held until that worked
};

}  // namespace zv
