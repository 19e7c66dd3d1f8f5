#pragma once
// The figures the settings, statistics and rewards sheets show, worked out
// from the stores' data: the play-style analysis of the recorded Hold'em
// hands, the texts of rates and signed totals, and the style items that
// levelling up opens next. No views here.

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

struct HandRecord;

// The play style of a list of recorded hands.
struct PlayStyleStats {
    std::int64_t hands = 0;
    double vpipRate = 0;      // hands with chips put in voluntarily before the flop ÷ hands
    double pfrRate = 0;       // hands raised before the flop ÷ hands
    double sawFlopRate = 0;   // hands still held at the flop ÷ hands
    std::int64_t showdowns = 0;
    double showdownWinRate = 0;                    // 0 without showdowns
    std::optional<double> raisesPerCall;           // none without a postflop call
};

PlayStyleStats playStyleStats(const std::vector<HandRecord>& records);
// One localised sentence; "Play 10 hands to see your style." below 10 hands.
QString playStyleVerdict(const PlayStyleStats& stats);

// A rate (0…1) as a whole percent, halves away from zero, "%" after it ("13%").
QString ratePercentText(double rate);
// "—" when nothing was played, else won ÷ played as a whole percent ("67%").
QString winRateText(std::int64_t played, std::int64_t won);
// "+1,234" from 1 on; the grouped value alone from 0 down ("0", "-250").
QString signedText(std::int64_t value, const QLocale& locale = QLocale());
// The ratio with one decimal and always a point ("1.5").
QString ratioText(double ratio);

// A style item that a later level opens.
struct UpcomingUnlock {
    int level = 0;
    QString label;  // "Burgundy felt", "Midnight cards", "Bronze avatar frame"
    friend bool operator==(const UpcomingUnlock&, const UpcomingUnlock&) = default;
};
// Every felt, card back and avatar frame above `level`, by unlock level;
// items of one level keep the order felts, backs, frames, each in its own
// declared order.
std::vector<UpcomingUnlock> upcomingUnlocks(int level);

// The turn-clock choices of the settings sheet, in seconds, and the one a
// stored value shows as (the first for a value that is none of them).
inline constexpr int kClockChoices[] = {30, 60, 120};
int clockChoice(std::int64_t seconds) noexcept;

}  // namespace zv
