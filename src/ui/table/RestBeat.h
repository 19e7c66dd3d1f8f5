#pragma once
// The beat of a table at rest. What moves on its own while a table waits
// (the turn ring running down, the dealer's breathing) changes only on this
// beat, counted from an origin that the table gives (the moment its state
// arrived), so that the changes of all of them fall into the same frames as
// the turn clock's whole seconds, counted from the same moment, instead of
// each drawing frames of its own. Every frame draws the whole window (about
// 30 ms of a core in software), so a waiting table draws about one frame a
// second, and a second one only for a blink of the dealer.
//
// Plain functions of numbers, no Qt.

#include <cmath>

namespace zv::table {

inline constexpr double kRestBeatSeconds = 1.0;

// The first beat after `t` (strictly) of the beat counted from `origin`.
// A beat closer to `t` than a microsecond counts as `t` itself, so that a
// step run on a beat asks for the next one.
inline double beatAfter(double origin, double t) noexcept {
    if (!std::isfinite(origin) || !std::isfinite(t)) return t;
    const double beats = (t - origin) / kRestBeatSeconds;
    double n = std::floor(beats) + 1;
    // floor() of a value a hair below a whole number gives the beat just gone.
    if ((n - beats) * kRestBeatSeconds < 1e-6) n += 1;
    return origin + n * kRestBeatSeconds;
}

// The first beat at or after `t`: `t` itself when it lies on a beat.
inline double beatAtOrAfter(double origin, double t) noexcept {
    if (!std::isfinite(origin) || !std::isfinite(t)) return t;
    const double beats = (t - origin) / kRestBeatSeconds;
    const double n = std::ceil(beats - 1e-6 / kRestBeatSeconds);
    return origin + n * kRestBeatSeconds;
}

}  // namespace zv::table
