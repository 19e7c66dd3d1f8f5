#pragma once
// What the poker screen's bars and panels say and do, worked out from one
// TableState: the top bar's plaque, the status strip with the turn clock and
// the odds coach, the choice of bottom controls, the action area with its
// raise sizing, the next-hand bar and the three end panels.
//
// Texts are in the interface language. Amounts that come from a table (a
// host can be anyone) are combined with saturating arithmetic, so no sum,
// double or average overflows.
//
// Main thread (texts are looked up in the current language).

#include "holdem/GameMode.h"
#include "net/wire/TableState.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zv::poker {

// ---- Top bar ---------------------------------------------------------------------

// "德州扑克" for a Simplified Chinese interface, else "德州撲克"; never translated.
QString plaqueTitle(const QString& languageCode);
// The mode's title, "Jackpot ×N" (or "Jackpot" while the spin shows), with " · nearby".
QString modeLine(const TableState& state, bool jackpotSpinShowing);
// "Blinds s/b · Ante a · Hand h", the rise and the watchers, or "Watching · …".
QString blindsLine(const TableState& state);

// The seat of the viewer, or nullptr (no seat, or an index outside the seats).
const SeatInfo* mySeatInfo(const TableState& state);
// Tipping is offered between hands to a seated viewer whose stack (already
// net of the tips given this hand) is more than three big blinds.
bool canTip(const TableState& state);

// ---- Status strip ----------------------------------------------------------------

inline constexpr std::int64_t kTimeBankSeconds = 20;

QString statusLine(const TableState& state);

// Whole seconds left of a count of `seconds` given at `receivedAt`, at `now`:
// elapsed time is cut towards zero and the result never falls below 0.
std::int64_t secondsLeft(std::int64_t seconds, double receivedAt, double now);

// The turn clock's countdown text for the seconds left.
QString countdownText(const TableState& state, std::int64_t remaining);
// The tick's volume for the seconds left: 0.6 from 10 to 6, 1.0 from 5 to 1, none otherwise.
std::optional<float> tickVolume(std::int64_t remaining);
// "+20s · N".
QString timeBankLabel(std::int64_t banksLeft);

// A share from 0 to 1 as a whole percentage of the current locale ("47%"),
// rounded half away from zero.
QString percentText(double share);
// "good" above 0.5, "gold" above 0.3, else "bad".
QString equityLevel(double equity);

// ---- Bottom controls ------------------------------------------------------------

enum class Controls { watch, spectator, gameOver, busted, outOfChips, action, nextHand, preActions, empty };
const char* rawValue(Controls controls);
Controls controlsFor(const TableState& state, bool watched, bool canPreAct);

// ---- Action area -----------------------------------------------------------------

// min(maxRaiseTo, max(x, minRaiseTo)).
std::int64_t clampRaise(std::int64_t x, const OptionsInfo& options);
// The raise-to amount for a fraction of the pot (pot + call), clamped.
std::int64_t potFractionRaiseTo(const TableState& state, const OptionsInfo& options, double fraction);
// The chips the "−" and "+" chips move by: max(1, big blind, small blind).
std::int64_t raiseStep(const TableState& state, const OptionsInfo& options);
std::int64_t sliderIncrement(const OptionsInfo& options);

QString callText(const TableState& state, const OptionsInfo& options);
QString raiseText(const TableState& state, const OptionsInfo& options, std::int64_t clamped);

struct Preset {
    QString key;    // "min", "half", "threeQuarters", "pot", "allIn"
    QString label;  // localised
    std::int64_t value = 0;   // the chip's own value
    std::int64_t target = 0;  // what a tap sets the amount to
};
// The preset chips; "All-in" is left out at an Omaha table.
std::vector<Preset> presets(const TableState& state, const OptionsInfo& options);

// ---- Next hand and the end panels ----------------------------------------------

QString nextHandText(std::int64_t remaining);

// The chips a player sits down with: the sit-and-go's stack, or 1,000 at a cash table.
std::int64_t rebuyChips(const GameMode& mode);
QString rebuyLabel(const GameMode& mode);

struct EndPanel {
    QString title;
    QString subtitle;
    bool rebuy = false;         // "Rebuy N" (kind call)
    bool rematch = false;       // "Play Again" / "Rematch" (kind gold)
    QString rematchLabel;
    bool hostNote = false;      // "The host can start a rematch." instead
    QString leaveLabel;         // "Menu" or "Leave Table" (kind quiet)
};
EndPanel gameOverPanel(const TableState& state, bool isHost);
EndPanel bustedPanel(std::int64_t place);
EndPanel outOfChipsPanel(const TableState& state);

}  // namespace zv::poker
