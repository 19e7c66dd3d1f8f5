/*
 * Turns recorded hands, counts and the player's level into rates and short localised texts.
 * Nothing is kept between calls: playStyleStats folds the hand records into rates, and
 * playStyleVerdict picks a sentence from those rates. winRateText goes through ratePercentText, so
 * both round alike.
 */
#include "app/sheets/SheetFigures.h"

#include "app/venue/VenueRoom.h"
#include "core/Cosmetics.h"
#include "platform/AppLanguage.h"
#include "platform/base/Saturating.h"
#include "platform/base/Text.h"
#include "records/HandHistory.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {


// A rate (0…1) as a whole percent, halves away from zero.
long long wholePercent(double rate) { return std::llround(rate * 100.0); }

}  // namespace

PlayStyleStats playStyleStats(const std::vector<HandRecord>& records) {
    PlayStyleStats out;
    std::int64_t vpip = 0, pfr = 0, sawFlop = 0, showdownsWon = 0, raises = 0, calls = 0;
    for (const HandRecord& hand : records) {
        vpip += hand.vpip ? 1 : 0;
        pfr += hand.pfr ? 1 : 0;
        sawFlop += hand.sawFlop ? 1 : 0;
        if (hand.showdown) {
            ++out.showdowns;
            showdownsWon += hand.won ? 1 : 0;
        }
        // Saturating, because one record can carry any number of raises or calls; the counters
        // above grow by at most one a hand.
        raises = saturatingAdd(raises, hand.postflopRaises);
        calls = saturatingAdd(calls, hand.postflopCalls);
    }
    out.hands = static_cast<std::int64_t>(records.size());
    if (out.hands > 0) {
        const auto n = static_cast<double>(out.hands);
        out.vpipRate = static_cast<double>(vpip) / n;
        out.pfrRate = static_cast<double>(pfr) / n;
        out.sawFlopRate = static_cast<double>(sawFlop) / n;
    }
    // Divided by showdowns, not hands: 3 won of 4 showdowns gives 0.75, however many hands were
    // recorded.
    if (out.showdowns > 0) out.showdownWinRate = static_cast<double>(showdownsWon) / static_cast<double>(out.showdowns);
    if (calls > 0) out.raisesPerCall = static_cast<double>(raises) / static_cast<double>(calls);
    return out;
}

// The limits themselves count as loose and as not passive: a vpipRate of exactly 0.25 is loose, a
// pfrRate of exactly 0.15 is not passive.
QString playStyleVerdict(const PlayStyleStats& stats) {
    if (stats.hands < 10) return localized("Play 10 hands to see your style.");
    const bool loose = stats.vpipRate >= 0.25;
    const bool passive = stats.pfrRate < 0.15;
    // The combined case comes first; after it, `passive` alone means tight and `loose` alone means
    // aggressive.
    if (loose && passive) return localized("Loose and passive: you see many flops and call a lot.");
    if (passive) return localized("Tight and careful: you wait for good hands.");
    if (loose) return localized("Loose and aggressive: you play many hands and push.");
    return localized("Tight and aggressive: few hands, played hard.");
}

QString ratePercentText(double rate) {
    // llround has no defined result for NaN or infinity, so these show as "0%"; the clamp below
    // keeps the product within 64 bits.
    if (!std::isfinite(rate)) rate = 0;
    return QString::number(wholePercent(std::clamp(rate, -1e12, 1e12))) + QLatin1Char('%');
}

QString winRateText(std::int64_t played, std::int64_t won) {
    if (played <= 0) return QStringLiteral("—");
    return ratePercentText(static_cast<double>(won) / static_cast<double>(played));
}

QString signedText(std::int64_t value, const QLocale& locale) {
    const QString grouped = locale.toString(static_cast<qlonglong>(value));
    return value >= 1 ? QLatin1Char('+') + grouped : grouped;
}

QString ratioText(double ratio) { return QString::number(ratio, 'f', 1); }

std::vector<UpcomingUnlock> upcomingUnlocks(int level) {
    std::vector<UpcomingUnlock> out;
    for (FeltStyle felt : kAllFeltStyles)
        if (unlockLevel(felt) > level)
            out.push_back({unlockLevel(felt), QString::fromStdString(fillIn(tr("%1 felt"), {title(felt)}))});
    for (CardBackStyle back : kAllCardBackStyles)
        if (unlockLevel(back) > level)
            out.push_back({unlockLevel(back), QString::fromStdString(fillIn(tr("%1 cards"), {title(back)}))});
    for (AvatarFrame frame : kAllAvatarFrames)
        if (unlockLevel(frame) > level)
            out.push_back({unlockLevel(frame), QString::fromStdString(fillIn(tr("%1 avatar frame"), {title(frame)}))});
    // Stable, so items of equal level stay in the order the three loops added them.
    std::stable_sort(out.begin(), out.end(), [](const UpcomingUnlock& a, const UpcomingUnlock& b) { return a.level < b.level; });
    return out;
}

// Compared in 64 bits, so a huge stored value cannot wrap round to a valid choice; 45 gives 30.
int clockChoice(std::int64_t seconds) noexcept {
    for (int choice : kClockChoices)
        if (seconds == choice) return choice;
    return kClockChoices[0];
}

}  // namespace zv
