#pragma once
// Where things stand on the poker table scene: the stage's unit, rail and
// special points, the seats round the rail, the chips in front of them, the
// board's card width, the targets of dealt cards, and the fixed hash that
// drives the winners' celebration. Pure arithmetic on the stage's size; the
// QML scene and its tests share it.

#include <QPointF>

#include <cstdint>
#include <optional>

namespace zv::scene {

// The point at `fraction` of the way round a stadium (a rectangle whose two
// shorter ends are semicircles) of `width` × `height` centred at `centre`:
// 0 is the bottom centre, the fraction grows clockwise on screen (along the
// bottom to the left first), 0.5 is the top centre, and only the fraction's
// part after the decimal point counts.
QPointF railPoint(double fraction, double width, double height, QPointF centre);

// The share of the seat track left free for the dealer at the top: 4.6
// units of a track of length `trackLength`, kept within 8 % to 24 %; 0.12
// for a track of length zero or less (or not a number).
double dealerGap(double unit, double trackLength);

// The rail fraction of the seat with display index `d` among `n` seats,
// with the dealer's gap `gap` (0 ≤ result < 1).
double seatRailFraction(std::int64_t d, std::int64_t n, double gap);

// The display index of seat number `seat`: the local player's seat is 0,
// the others follow; without a local player the seat number itself. Seat
// numbers outside 0…n−1 give nothing.
std::optional<std::int64_t> displayIndex(std::int64_t seat, std::int64_t n, std::optional<std::int64_t> mySeat);

// The geometry of a table stage of width × height points.
struct StageGeometry {
    double width = 0;
    double height = 0;
    double unit = 48;       // the size of one seat plate
    bool portrait = false;  // height > width
    QPointF centre;         // (W/2, H/2)
    double railWidth = 120;
    double railHeight = 120;
    QPointF dealerPoint;  // just inside the top of the rail
    QPointF tableCentre;  // the middle column's centre
    bool dealerRoom = false;  // room for the dealer's hands and the deck pile

    static StageGeometry of(double width, double height);

    // The seat track: the stadium 0.1 unit inside the rail's outer edge.
    double trackWidth() const { return railWidth - 0.2 * unit; }
    double trackHeight() const { return railHeight - 0.2 * unit; }
    double trackLength() const;
    double seatGap() const { return dealerGap(unit, trackLength()); }

    // The centre of the seat with display index `d` among `n` seats (n < 1
    // counts as 1); the local seat (d = 0) is lifted and keeps room below.
    QPointF seatPoint(std::int64_t d, std::int64_t n) const;

    // The point between a seat and the stage's centre where its bet, its
    // winnings and its all-in stamp are drawn.
    QPointF chipPoint(std::int64_t d, std::int64_t n) const;

    // The width of one board card (1.4 times as tall).
    double boardCardWidth() const;

    // Where the card of deal round `round` lands for a seat at `seat` (its
    // seat point) and the angle it turns to, in degrees.
    struct FlightEnd {
        QPointF target;
        double angle = 0;
    };
    FlightEnd dealTarget(QPointF seat, bool mine, bool omaha, std::int64_t round) const;
};

// The celebration's particle hash: a value from 0 to 0.9999 in steps of
// 0.0001 for a 64-bit seed (SplitMix64's finaliser, shortened).
double celebrationRand(std::uint64_t seed) noexcept;

// The seed of particle `index` of stream `stream`.
std::uint64_t celebrationSeed(std::uint64_t stream, std::uint64_t index) noexcept;

}  // namespace zv::scene
