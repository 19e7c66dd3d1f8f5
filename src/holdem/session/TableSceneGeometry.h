#pragma once
// Where things stand on the poker table scene: the stage's unit, rail and
// special points, the seats round the table, the chips in front of them, the
// board and the pot, the targets of dealt cards, and the fixed hash that
// drives the winners' celebration. Pure arithmetic on the stage's size; the
// QML scene and its tests share it.
//
// The table is laid out so that it reads at every size the window allows:
// nothing lies on the board, no seat's plate touches another's, and every
// bet lies in the open, inside the stage. Each seat takes the room its
// pieces need (its plate, its cards, the local player's hand name); the
// local player's cards stand beside the plate, so that they never rise into
// the board; the board moves up or down to the free band between the seats;
// every bet goes to the nearest free place between its seat and the pot;
// and on a crowded or small table the seats are drawn smaller rather than
// on top of each other (TableLayout).

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv::scene {

// The point at `fraction` of the way round a stadium (a rectangle whose two
// shorter ends are semicircles) of `width` × `height` centred at `centre`:
// 0 is the bottom centre, the fraction grows clockwise on screen (along the
// bottom to the left first), 0.5 is the top centre, and only the fraction's
// part after the decimal point counts.
QPointF railPoint(double fraction, double width, double height, QPointF centre);

// The point at `fraction` of the way round a rectangle of `width` × `height`
// centred at `centre` whose corners are rounded with `radius` (at most half
// the shorter side, where it is the stadium of railPoint), and the length
// of that outline. Fractions run as in railPoint.
QPointF roundedTrackPoint(double fraction, double width, double height, double radius, QPointF centre);
double roundedTrackLength(double width, double height, double radius);

// The share of the seat track left free for the dealer at the top: 4.6
// units of a track of length `trackLength`, kept within 8 % to 24 %; 0.12
// for a track of length zero or less (or not a number).
double dealerGap(double unit, double trackLength);

// The fraction of the way round the seat track of the seat with display
// index `d` among `n` seats, with the dealer's gap `gap` (0 ≤ result < 1).
// The seats share the track outside the gap, the local seat (d = 0, at the
// bottom centre) taking `localShare` times a seat's share; with a share of
// 1 the n seats are spread evenly. At an even table with equal shares the
// seat opposite the local one sits just right of the opening; two seats
// sit at the bottom centre and just right of the opening.
double seatRailFraction(std::int64_t d, std::int64_t n, double gap, double localShare = 1.0);

// The display index of seat number `seat`: the local player's seat is 0,
// the others follow; without a local player the seat number itself. Seat
// numbers outside 0…n−1 give nothing.
std::optional<std::int64_t> displayIndex(std::int64_t seat, std::int64_t n, std::optional<std::int64_t> mySeat);

// The geometry of a table stage of width × height points.
struct StageGeometry {
    double width = 0;
    double height = 0;
    double unit = 48;       // the size of one seat plate on a roomy table
    bool portrait = false;  // height > width
    QPointF centre;         // (W/2, H/2)
    double railWidth = 120;
    double railHeight = 120;
    QPointF dealerPoint;  // just inside the top of the rail
    QPointF tableCentre;  // where the board goes when nothing is in its way
    bool dealerRoom = false;  // room for the dealer's hands and the deck pile

    static StageGeometry of(double width, double height);

    // The seat track: the stadium 0.1 unit inside the rail's outer edge.
    double trackWidth() const { return railWidth - 0.2 * unit; }
    double trackHeight() const { return railHeight - 0.2 * unit; }
    double trackLength() const;
    double seatGap() const { return dealerGap(unit, trackLength()); }
    double railTop() const { return centre.y() - railHeight / 2.0; }

    // The width of one board card (1.4 times as tall).
    double boardCardWidth() const;
};

// ---- Seats -------------------------------------------------------------------------

// Measures of the seat views, for a seat of unit u. Lengths that have a
// floor in points (the fonts) are worked out for the unit. The seat views
// draw to these measures (SeatView.qml); the layout keeps the room they
// give clear.
namespace seatbox {
double height(double u, bool local);      // H, the avatar's side: 0.62 u for the local seat, 0.66 u for others
double plateWidth(double u);              // the widest name box (and the seat box): 1.6 u, at least 80 points
double nameLine(double u);                // the name's line
double chipLine(double u);                // the chip count's line
double badgeHeight(double u);
double nameBoxTop(double u, bool local);  // from the seat point down
// Under the chip line: 0.06 u, or as much as the badge reaches into the box
// (its lower edge lies 0.14 u below the box's), so it never covers the chips.
double nameBoxPadBelow(double u);
double nameBoxHeight(double u, bool local);
double plateBelow(double u, bool local);  // from the seat point to the badge's lower edge
// The other seats' cards, fanned above the plate: shown (wider) or face down.
double cardWidth(double u, bool shown);
double cardReach(double u, bool shown);   // how far their lower edge lies below the avatar's top
// The local player's cards, in a row beside the plate on its right.
double localCardWidth(double u, int holeCards);
double localCardsGap(double u);           // between the name box and the cards
double localCardsWidth(double u, int holeCards);
double localCardsHeight(double u, int holeCards);
// The local player's hand name, under the cards, its left edge on theirs.
double handNameGap(double u);
double handNameHeight(double u);
double handNameMaxWidth(double u, int holeCards);
}  // namespace seatbox

// What a seat view draws round its seat point (the centre of its avatar),
// in stage points: the plate (the avatar with its turn ring, the name box
// and the badge under it), the cards in the widest form they take in a
// hand (face down, or shown at the showdown) with room for their tilt, and
// for the local player the hand name at its widest.
struct SeatFootprint {
    QRectF plate;
    QRectF cards;
    QRectF pill;  // empty for the other seats

    QRectF all() const;
};
SeatFootprint seatFootprint(QPointF point, double unit, bool local, int holeCards);

// The chip size of a bet for seats of unit `seatUnit`, and the rectangle a
// bet, winnings or all-in stamp takes at most (chips three columns wide and
// six high, and the amount under them).
double chipSize(double seatUnit);
QSizeF chipStackBox(double seatUnit);

struct LayoutOptions {
    bool local = false;       // a local player sits at the bottom (else a watcher)
    int holeCards = 2;        // 4 at Omaha
    bool largeCards = false;  // the local player's seat drawn 1.15 times larger than it would be
};

// One seat as laid out: its point, its unit, its pieces, and its bet.
struct SeatPlace {
    QPointF point;
    double unit = 48;
    SeatFootprint parts;
    QRectF bet;   // where its bet, its winnings and its all-in stamp are drawn
    QPointF chip; // the centre of `bet`
};

// The whole table on a stage of width × height for `count` seats.
struct TableLayout {
    StageGeometry stage;
    LayoutOptions options;
    std::int64_t count = 1;
    double seatUnit = 48;    // the unit of the other seats (the stage's unit or less); the
                             // player's own keeps at least 0.8 of the stage's unit
    double gap = 0.12;       // the dealer's share of the seat track
    double localShare = 1;   // the local seat's share of the track, in seats
    double boardCardWidth = 40;
    QRectF board;            // the board's five places
    QRectF potRow;           // the pot and its chips, or the banner, over the board
    QPointF pot;             // where bets are collected into and winnings come from
    std::vector<SeatPlace> seats;       // by display index
    std::vector<std::string> problems;  // what still overlaps when nothing fits; empty when all is clear

    static TableLayout of(double width, double height, std::int64_t count, LayoutOptions options = {});

    // Where the card of deal round `round` lands for the seat with display
    // index `d`, the angle it turns to (degrees), and the width of the
    // flying card: on the local player's row beside the plate, or fanned
    // over another seat's plate.
    struct FlightEnd {
        QPointF target;
        double angle = 0;
        double width = 0;
    };
    FlightEnd dealTarget(std::int64_t d, std::int64_t round) const;
};

// What a layout leaves overlapping or outside the stage, in words; empty
// when the table reads clearly.
std::vector<std::string> layoutProblems(const TableLayout& layout);

// The celebration's particle hash: a value from 0 to 0.9999 in steps of
// 0.0001 for a 64-bit seed (SplitMix64's finaliser, shortened).
double celebrationRand(std::uint64_t seed) noexcept;

// The seed of particle `index` of stream `stream`.
std::uint64_t celebrationSeed(std::uint64_t stream, std::uint64_t index) noexcept;

}  // namespace zv::scene
