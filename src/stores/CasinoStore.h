#pragma once
// The play-money bank of Twenty-One: one bank of chips that lasts across
// games and restarts, with how often it was refilled, the biggest single win
// and the highest balance reached. Each figure is an integer under its own
// key; every change writes all four at once, in one write of the file. A
// stored figure that cannot be read is kept aside under "<key>.unreadable";
// while no side key can take it, that key is not written.
//
// A watched Twenty-One table makes its own store on a separate, emptied
// preferences domain, so watched play never touches the player's chips.

#include "platform/Preferences.h"

#include <QObject>
#include <QString>

#include <QtGlobal>

#include <map>

namespace zv {

class CasinoStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 chips READ chips WRITE setChips NOTIFY chipsChanged)
    Q_PROPERTY(qint64 refills READ refills WRITE setRefills NOTIFY refillsChanged)
    Q_PROPERTY(qint64 biggestWin READ biggestWin WRITE setBiggestWin NOTIFY biggestWinChanged)
    Q_PROPERTY(qint64 peakChips READ peakChips WRITE setPeakChips NOTIFY peakChipsChanged)
public:
    static constexpr const char* kChipsKey = "zvc.casino.chips";
    static constexpr const char* kRefillsKey = "zvc.casino.refills";
    static constexpr const char* kBiggestWinKey = "zvc.casino.bigWin";
    static constexpr const char* kPeakKey = "zvc.casino.peak";

    static constexpr qint64 kStartingChips = 1000;
    // Below this many chips a forced refill tops the bank up.
    static constexpr qint64 kRefillThreshold = 5;

    // Loads the four figures from `preferences`; writes nothing. A stored
    // value that is not a whole number, or is negative, is kept aside under
    // "<key>.unreadable" and its first-start value is used instead.
    explicit CasinoStore(Preferences& preferences, QObject* parent = nullptr);

    // The store on the standard preferences, created on first use. Main thread only.
    static CasinoStore& shared();

    Preferences& preferences() const { return preferences_; }

    qint64 chips() const { return chips_; }
    qint64 refills() const { return refills_; }
    qint64 biggestWin() const { return biggestWin_; }
    qint64 peakChips() const { return peakChips_; }

    // Each assignment publishes a change and then saves all four figures.
    void setChips(qint64 value);
    void setRefills(qint64 value);
    void setBiggestWin(qint64 value);
    void setPeakChips(qint64 value);

    // Writes chips, refills, biggest win and peak in one write of the file.
    void save();

    // Takes `amount` from the bank. False, with nothing changed, for a
    // negative amount or one larger than the bank; 0 succeeds (and saves).
    Q_INVOKABLE bool spend(qint64 amount);
    // One settled round: `payout` chips come back to the bank, `net` is the
    // round's gain. Raises the biggest win and the peak when they are beaten.
    // The sum saturates at the 64-bit limit instead of overflowing.
    Q_INVOKABLE void win(qint64 payout, qint64 net);
    // Tops the bank up to the starting chips when it holds fewer than the
    // threshold: 5 when `force` or `minimumBet` ≤ 5, else `minimumBet`.
    Q_INVOKABLE void refill(qint64 minimumBet, bool force);
    // Back to the first-start figures, each saved as it is set.
    Q_INVOKABLE void reset();

signals:
    void chipsChanged();
    void refillsChanged();
    void biggestWinChanged();
    void peakChipsChanged();

private:
    qint64 loadFigure(const char* key, qint64 fallback);

    Preferences& preferences_;
    std::map<QString, UnreadableValue> unreadable_;  // by key
    qint64 chips_ = kStartingChips;
    qint64 refills_ = 0;
    qint64 biggestWin_ = 0;
    qint64 peakChips_ = kStartingChips;
};

}  // namespace zv
