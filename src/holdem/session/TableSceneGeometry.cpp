#include "holdem/session/TableSceneGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv::scene {

namespace {

constexpr double kPi = std::numbers::pi;

// A stadium's outline length.
double stadiumLength(double w, double h) {
    return kPi * std::min(w, h) + 2.0 * (std::max(w, h) - std::min(w, h));
}

}  // namespace

QPointF railPoint(double fraction, double width, double height, QPointF centre) {
    const double cx = centre.x();
    const double cy = centre.y();
    if (!std::isfinite(fraction) || !std::isfinite(width) || !std::isfinite(height)) return {cx, cy};
    const double f = fraction - std::floor(fraction);
    const double r = std::min(width, height) / 2.0;
    const double s = std::abs(width - height);
    const double perimeter = 2.0 * s + 2.0 * kPi * r;
    const double d = f * perimeter;
    if (width >= height) {
        if (d < s / 2.0) return {cx - d, cy + r};
        if (d < s / 2.0 + kPi * r) {
            const double t = (d - s / 2.0) / r;
            return {cx - s / 2.0 - r * std::sin(t), cy + r * std::cos(t)};
        }
        if (d < s / 2.0 + kPi * r + s) return {cx - s / 2.0 + (d - s / 2.0 - kPi * r), cy - r};
        if (d < s / 2.0 + 2.0 * kPi * r + s) {
            const double t = (d - s / 2.0 - kPi * r - s) / r;
            return {cx + s / 2.0 + r * std::sin(t), cy - r * std::cos(t)};
        }
        return {cx + s / 2.0 - (d - s / 2.0 - 2.0 * kPi * r - s), cy + r};
    }
    if (d < kPi * r / 2.0) {
        const double t = d / r;
        return {cx - r * std::sin(t), cy + s / 2.0 + r * std::cos(t)};
    }
    if (d < kPi * r / 2.0 + s) return {cx - r, cy + s / 2.0 - (d - kPi * r / 2.0)};
    if (d < 3.0 * kPi * r / 2.0 + s) {
        const double t = (d - kPi * r / 2.0 - s) / r;
        return {cx - r * std::cos(t), cy - s / 2.0 - r * std::sin(t)};
    }
    if (d < 3.0 * kPi * r / 2.0 + 2.0 * s) return {cx + r, cy - s / 2.0 + (d - 3.0 * kPi * r / 2.0 - s)};
    const double t = (d - 3.0 * kPi * r / 2.0 - 2.0 * s) / r;
    return {cx + r * std::cos(t), cy + s / 2.0 + r * std::sin(t)};
}

double dealerGap(double unit, double trackLength) {
    if (!(trackLength > 0)) return 0.12;
    return std::clamp(4.6 * unit / trackLength, 0.08, 0.24);
}

double seatRailFraction(std::int64_t d, std::int64_t n, double gap) {
    if (n < 2) return 0;
    if (n == 2) return d == 0 ? 0.0 : 0.5 + gap / 2.0 + 0.03;
    double f = static_cast<double>(d) / static_cast<double>(n) * (1.0 - gap);
    // f ≥ 0.5 − gap/2 is d/n ≥ 1/2: tested on the integers so that the seat
    // opposite the local one at an even table never falls short of the gap
    // through rounding.
    if (2 * d >= n) f += gap;
    return f - std::floor(f);
}

std::optional<std::int64_t> displayIndex(std::int64_t seat, std::int64_t n, std::optional<std::int64_t> mySeat) {
    if (n < 1 || seat < 0 || seat >= n) return std::nullopt;
    if (!mySeat || *mySeat < 0 || *mySeat >= n) return seat;
    return (seat - *mySeat + n) % n;
}

StageGeometry StageGeometry::of(double width, double height) {
    StageGeometry g;
    g.width = std::isfinite(width) ? std::max(width, 0.0) : 0.0;
    g.height = std::isfinite(height) ? std::max(height, 0.0) : 0.0;
    const double w = g.width;
    const double h = g.height;
    g.unit = std::max(std::min(w / 7.2, 92.0), 48.0);
    const double u = g.unit;
    g.portrait = h > w;
    g.centre = {w / 2.0, h / 2.0};
    g.railWidth = std::max(w - (g.portrait ? 1.3 : 1.5) * u, 120.0);
    g.railHeight = std::max(h - 1.9 * u, 120.0);
    g.dealerPoint = {g.portrait ? w / 2.0 : w / 2.0 + u, g.centre.y() - g.railHeight / 2.0 + 0.62 * u};
    g.tableCentre = g.portrait ? g.centre : QPointF{g.centre.x(), g.centre.y() - 0.14 * u};
    g.dealerRoom = g.railHeight / 2.0 > 1.6 * u;
    return g;
}

double StageGeometry::trackLength() const { return stadiumLength(trackWidth(), trackHeight()); }

QPointF StageGeometry::seatPoint(std::int64_t d, std::int64_t n) const {
    n = std::max<std::int64_t>(n, 1);
    const double f = seatRailFraction(d, n, seatGap());
    QPointF p = railPoint(f, trackWidth(), trackHeight(), centre);
    if (d == 0) p.setY(std::min(p.y() - 0.16 * unit, height - (0.77 * unit + 36.0)));
    return p;
}

QPointF StageGeometry::chipPoint(std::int64_t d, std::int64_t n) const {
    const QPointF s = seatPoint(d, n);
    const double t = d == 0 ? 0.36 : 0.4;
    return s + t * (centre - s);
}

double StageGeometry::boardCardWidth() const { return std::min(railWidth / 7.2, 0.66 * unit); }

StageGeometry::FlightEnd StageGeometry::dealTarget(QPointF seat, bool mine, bool omaha, std::int64_t round) const {
    const double w = (mine ? 0.5 : 0.44) * unit;
    const double lift = (mine ? 0.78 : 0.48) * unit;
    const double c = omaha ? 1.5 : 0.5;
    const double spread = omaha ? 0.4 : 0.56;
    const double tilt = omaha ? 5.0 : 14.0;
    const double r = static_cast<double>(round) - c;
    return {{seat.x() + spread * w * r, seat.y() - lift}, r * tilt};
}

double celebrationRand(std::uint64_t seed) noexcept {
    constexpr std::uint64_t kM = 0xBF58476D1CE4E5B9ull;
    const std::uint64_t z = (seed ^ (seed >> 29)) * kM;
    const std::uint64_t v = z ^ (z >> 32);
    return static_cast<double>(v % 10000) / 10000.0;
}

std::uint64_t celebrationSeed(std::uint64_t stream, std::uint64_t index) noexcept {
    constexpr std::uint64_t kB = 0x14E43F7B6E83AB0Dull;
    constexpr std::uint64_t kG = 0x360E611891144D9Bull;
    return stream * kB + index * kG;
}

}  // namespace zv::scene
