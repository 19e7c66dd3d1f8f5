#include "stores/CasinoStore.h"
#include "platform/base/Saturating.h"

#include "platform/Preferences.h"

#include <QVariant>

#include <algorithm>
#include <limits>

namespace zv {

namespace {

// Whether the integer conversion of the preferences reads a number from the
// stored value, rather than falling back to 0 for something that is none
// (a list, a map, data, a text without leading digits).
bool holdsInteger(const QVariant& value) {
    if (value.metaType().id() == QMetaType::Bool || Preferences::holdsNumber(value)) return true;
    if (value.metaType().id() != QMetaType::QString) return false;
    // Leading white space, an optional sign, then at least one digit.
    const QString text = value.toString();
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) ++i;
    return i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9';
}

}  // namespace

CasinoStore::CasinoStore(Preferences& preferences, QObject* parent) : QObject(parent), preferences_(preferences) {
    chips_ = loadFigure(kChipsKey, kStartingChips);  // a stored 0 stays 0
    refills_ = loadFigure(kRefillsKey, 0);
    biggestWin_ = loadFigure(kBiggestWinKey, 0);
    peakChips_ = std::max(loadFigure(kPeakKey, 0), chips_);
}

CasinoStore& CasinoStore::shared() {
    static CasinoStore* store = new CasinoStore(Preferences::standard());
    return *store;
}

qint64 CasinoStore::loadFigure(const char* key, qint64 fallback) {
    const QString k = QString::fromLatin1(key);
    if (!preferences_.contains(k)) return fallback;
    const QVariant stored = preferences_.object(k);
    if (holdsInteger(stored)) {
        const qint64 value = Preferences::integerValue(stored);
        if (value >= 0) return value;
    }
    unreadable_[k].hold(preferences_, k);
    return fallback;
}

void CasinoStore::save() {
    const Preferences::Batch batch(preferences_);  // one write of the file for all four
    const auto write = [this](const char* key, qint64 value) {
        const QString k = QString::fromLatin1(key);
        // An unread figure stays until it is safe under a side key.
        if (const auto held = unreadable_.find(k); held != unreadable_.end() && !held->second.keptAside()) return;
        preferences_.setInteger(k, value);
    };
    write(kChipsKey, chips_);
    write(kRefillsKey, refills_);
    write(kBiggestWinKey, biggestWin_);
    write(kPeakKey, peakChips_);
}

void CasinoStore::setChips(qint64 value) {
    if (chips_ != value) {
        chips_ = value;
        emit chipsChanged();
    }
    save();
}

void CasinoStore::setRefills(qint64 value) {
    if (refills_ != value) {
        refills_ = value;
        emit refillsChanged();
    }
    save();
}

void CasinoStore::setBiggestWin(qint64 value) {
    if (biggestWin_ != value) {
        biggestWin_ = value;
        emit biggestWinChanged();
    }
    save();
}

void CasinoStore::setPeakChips(qint64 value) {
    if (peakChips_ != value) {
        peakChips_ = value;
        emit peakChipsChanged();
    }
    save();
}

bool CasinoStore::spend(qint64 amount) {
    if (amount < 0 || amount > chips_) return false;
    setChips(chips_ - amount);
    return true;
}

void CasinoStore::win(qint64 payout, qint64 net) {
    setChips(saturatingAdd(chips_, payout));
    if (net > biggestWin_) setBiggestWin(net);
    if (chips_ > peakChips_) setPeakChips(chips_);
}

void CasinoStore::refill(qint64 minimumBet, bool force) {
    const qint64 threshold = (force || minimumBet <= kRefillThreshold) ? kRefillThreshold : minimumBet;
    if (chips_ >= threshold) return;
    setChips(kStartingChips);
    setRefills(saturatingAdd(refills_, 1));
}

void CasinoStore::reset() {
    setChips(kStartingChips);
    setRefills(0);
    setBiggestWin(0);
    setPeakChips(kStartingChips);
}

}  // namespace zv
