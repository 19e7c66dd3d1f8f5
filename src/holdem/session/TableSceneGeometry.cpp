#include "holdem/session/TableSceneGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace zv::scene {

namespace {

constexpr double kPi = std::numbers::pi;

// A stadium's outline length.
double stadiumLength(double w, double h) {
    return kPi * std::min(w, h) + 2.0 * (std::max(w, h) - std::min(w, h));
}

bool overlaps(const QRectF& a, const QRectF& b) { return !a.isEmpty() && !b.isEmpty() && a.intersects(b); }

// `overlaps` and QRectF::contains for rectangles of positive size, inline:
// the bets' search asks them very often.
bool meets(const QRectF& a, const QRectF& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom() &&
           !a.isEmpty() && !b.isEmpty();
}
bool within(const QRectF& outer, const QRectF& r) {
    return r.left() >= outer.left() && r.right() <= outer.right() && r.top() >= outer.top() &&
           r.bottom() <= outer.bottom();
}
double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

QRectF grown(const QRectF& r, double by) { return r.isEmpty() ? r : r.adjusted(-by, -by, by, by); }

QRectF boxAt(QPointF centre, QSizeF size) {
    return {centre.x() - size.width() / 2.0, centre.y() - size.height() / 2.0, size.width(), size.height()};
}

// The width of a fan of n cards of width w whose neighbours overlap by f.
double fanWidth(int n, double w, double f) { return n > 1 ? w * (1.0 + (n - 1) * (1.0 - f)) : w; }

// Room round a fan for its tilt.
double tiltRoom(double u, int holeCards) { return (holeCards > 2 ? 0.12 : 0.06) * u; }

// The pot row's size: the pot pill and its chips, or a banner of two lines.
double potRowWidth(const StageGeometry& g) { return std::min(0.72 * g.railWidth, 2.6 * g.unit); }
double potRowHeight(double u) {
    const double pill = 1.4 * std::max(0.21 * u, 13.0) + 6.0;
    return std::max(pill, 0.42 * u);
}

// The dealer's hands (or the deck pile) at the dealer's point, where there
// is room for them.
QRectF dealerHandsOf(const StageGeometry& g) {
    if (!g.dealerRoom) return {};
    const QPointF d = g.dealerPoint;
    return {d.x() - 0.55 * g.unit, d.y() - 0.4 * g.unit, 1.1 * g.unit, 0.8 * g.unit};
}

// The smallest the player's own seat gets, in stage units.
constexpr double kOwnSeatFloor = 0.8;

// The clearance kept between pieces, for seats of unit u.
double clearance(double u) { return std::max(4.0, 0.06 * u); }

std::string seatName(std::size_t d) { return "seat " + std::to_string(d); }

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

QPointF roundedTrackPoint(double fraction, double width, double height, double radius, QPointF centre) {
    const double cx = centre.x();
    const double cy = centre.y();
    if (!std::isfinite(fraction) || !std::isfinite(width) || !std::isfinite(height) || !std::isfinite(radius))
        return {cx, cy};
    const double r = std::clamp(radius, 0.0, std::min(width, height) / 2.0);
    const double f = fraction - std::floor(fraction);
    const double halfW = width / 2.0;
    const double halfH = height / 2.0;
    const double straightW = width - 2.0 * r;
    const double straightH = height - 2.0 * r;
    const double arc = kPi * r / 2.0;
    double d = f * roundedTrackLength(width, height, radius);
    const auto corner = [r](QPointF c, double t, double sx, double sy, bool swap) {
        const double a = r > 0 ? t / r : 0;
        const double x = swap ? std::cos(a) : std::sin(a);
        const double y = swap ? std::sin(a) : std::cos(a);
        return QPointF(c.x() + sx * r * x, c.y() + sy * r * y);
    };
    if (d < straightW / 2.0) return {cx - d, cy + halfH};
    d -= straightW / 2.0;
    if (d < arc) return corner({cx - halfW + r, cy + halfH - r}, d, -1, 1, false);
    d -= arc;
    if (d < straightH) return {cx - halfW, cy + halfH - r - d};
    d -= straightH;
    if (d < arc) return corner({cx - halfW + r, cy - halfH + r}, d, -1, -1, true);
    d -= arc;
    if (d < straightW) return {cx - halfW + r + d, cy - halfH};
    d -= straightW;
    if (d < arc) return corner({cx + halfW - r, cy - halfH + r}, d, 1, -1, false);
    d -= arc;
    if (d < straightH) return {cx + halfW, cy - halfH + r + d};
    d -= straightH;
    if (d < arc) return corner({cx + halfW - r, cy + halfH - r}, d, 1, 1, true);
    d -= arc;
    return {cx + halfW - r - d, cy + halfH};
}

double roundedTrackLength(double width, double height, double radius) {
    if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(radius)) return 0;
    const double r = std::clamp(radius, 0.0, std::max(0.0, std::min(width, height) / 2.0));
    return 2.0 * (width - 2.0 * r) + 2.0 * (height - 2.0 * r) + 2.0 * kPi * r;
}

double dealerGap(double unit, double trackLength) {
    if (!(trackLength > 0)) return 0.12;
    return std::clamp(4.6 * unit / trackLength, 0.08, 0.24);
}

double seatRailFraction(std::int64_t d, std::int64_t n, double gap, double localShare) {
    if (n < 2) return 0;
    if (n == 2) return d == 0 ? 0.0 : 0.5 + gap / 2.0 + 0.03;
    if (d == 0) return 0;
    const double share = std::isfinite(localShare) && localShare > 0 ? localShare : 1.0;
    const double step = (1.0 - gap) / (static_cast<double>(n - 1) + share);
    double f = (share / 2.0 + static_cast<double>(d) - 0.5) * step;
    // Past the middle of the shares (2d ≥ n, whatever the local share) the
    // seat moves past the gap: tested on the integers so that the seat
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

double StageGeometry::boardCardWidth() const { return std::min(railWidth / 7.2, 0.66 * unit); }

// ---- Seat measures -------------------------------------------------------------------

namespace seatbox {

double height(double u, bool local) { return (local ? 0.62 : 0.66) * u; }
double plateWidth(double u) { return std::max(1.6 * u, 80.0); }
double nameLine(double u) { return 1.2 * std::max(0.185 * u, 11.0); }
double chipLine(double u) { return 1.2 * std::max(0.21 * u, 12.0); }
double badgeHeight(double u) { return 1.3 * std::max(0.14 * u, 9.0) + 4.0; }
double nameBoxTop(double u, bool local) { return 0.08 * height(u, local); }
double nameBoxPadBelow(double u) { return std::max(0.06 * u, badgeHeight(u) - 0.14 * u); }
double nameBoxHeight(double u, bool local) {
    return 0.56 * height(u, local) + nameLine(u) + chipLine(u) + nameBoxPadBelow(u);
}
double plateBelow(double u, bool local) { return nameBoxTop(u, local) + nameBoxHeight(u, local) + 0.14 * u; }

double cardWidth(double u, bool shown) { return (shown ? 0.56 : 0.44) * u; }
double cardReach(double u, bool shown) { return (shown ? 0.04 : 0.16) * u; }

double localCardWidth(double u, int holeCards) { return (holeCards < 3 ? 1.0 : 0.82) * 0.76 * u; }
double localCardsGap(double u) { return 0.08 * u; }
double localCardsWidth(double u, int holeCards) {
    return fanWidth(std::max(holeCards, 1), localCardWidth(u, holeCards), holeCards == 2 ? 0.28 : 0.42);
}
double localCardsHeight(double u, int holeCards) { return 1.42 * localCardWidth(u, holeCards); }

double handNameGap(double u) { return 0.05 * u; }
double handNameHeight(double u) { return 1.3 * std::max(0.19 * u, 11.0) + 6.0; }
double handNameMaxWidth(double u, int holeCards) { return std::max({2.1 * u, 168.0, localCardsWidth(u, holeCards)}); }

}  // namespace seatbox

QRectF SeatFootprint::all() const {
    QRectF r = plate;
    for (const QRectF& part : {cards, pill})
        if (!part.isEmpty()) r = r.isEmpty() ? part : r.united(part);
    return r;
}

SeatFootprint seatFootprint(QPointF point, double u, bool local, int holeCards) {
    using namespace seatbox;
    const double x = point.x();
    const double y = point.y();
    const double h = height(u, local);
    const double half = plateWidth(u) / 2.0;
    SeatFootprint f;
    // The turn ring reaches a little past the avatar's square.
    const double top = y - 0.62 * h;
    f.plate = QRectF(x - half, top, 2.0 * half, y + plateBelow(u, local) - top);
    const double room = tiltRoom(u, holeCards);
    if (local) {
        const double left = x + half + localCardsGap(u);
        const double cardsTop = y - h / 2.0;
        const double w = localCardsWidth(u, holeCards);
        const double hh = localCardsHeight(u, holeCards);
        f.cards = QRectF(left - room, cardsTop - 0.04 * u, w + 2.0 * room, hh + 0.08 * u);
        f.pill = QRectF(left, cardsTop + hh + handNameGap(u), handNameMaxWidth(u, holeCards), handNameHeight(u));
        return f;
    }
    const int n = std::max(holeCards, 1);
    const double shownW = cardWidth(u, true);
    const double hiddenW = cardWidth(u, false);
    const double wide = std::max(fanWidth(n, shownW, n > 2 ? 0.45 : 0.3), fanWidth(n, hiddenW, n > 2 ? 0.6 : 0.42));
    const double avatarTop = y - h / 2.0;
    const double cardsTop = avatarTop + cardReach(u, true) - 1.4 * shownW;
    const double cardsBottom = avatarTop + cardReach(u, false);
    f.cards = QRectF(x - wide / 2.0 - room, cardsTop - 0.04 * u, wide + 2.0 * room, cardsBottom - cardsTop + 0.04 * u);
    return f;
}

double chipSize(double seatUnit) { return std::max(0.23 * seatUnit, 12.0); }

QSizeF chipStackBox(double seatUnit) {
    const double s = chipSize(seatUnit);
    const double label = std::max(0.6 * s, 10.0);
    // Six chips high, the amount (up to seven figures with their commas)
    // under them.
    const double width = std::max(3.08 * s, 5.0 * label + 0.6 * s);
    const double height = (0.72 + 5 * 0.14) * s + 0.05 * s + 1.4 * label + 0.12 * s;
    return {width, height};
}

// ---- The layout --------------------------------------------------------------------

namespace {

// How far a seat's bet is from where a reader looks for it: two when it is
// nearer another seat than its own, one when it is off the felt (outside
// the rail's outline) and one when it lies on the dealer's hands.
int untidiness(const TableLayout& l, std::size_t d) {
    const StageGeometry& g = l.stage;
    const SeatPlace& s = l.seats[d];
    const double r = std::min(g.railWidth, g.railHeight) / 2.0;
    const QPointF c = s.chip - g.centre;
    const double dx = std::max(std::abs(c.x()) - std::max(g.railWidth / 2.0 - r, 0.0), 0.0);
    const double dy = std::max(std::abs(c.y()) - std::max(g.railHeight / 2.0 - r, 0.0), 0.0);
    int score = std::hypot(dx, dy) > r ? 1 : 0;
    if (meets(dealerHandsOf(g), s.bet)) ++score;
    const double own = distance(s.point, s.chip);
    for (std::size_t e = 0; e < l.seats.size(); ++e) {
        if (e != d && distance(l.seats[e].point, s.chip) < own) return score + 2;
    }
    return score;
}

// The open interval of board centres that a rectangle forbids.
struct Span {
    double from;
    double to;
};

// The allowed value in [lo, hi] outside every span nearest to `want`;
// nothing when the spans cover it all.
std::optional<double> nearestFree(double want, double lo, double hi, const std::vector<Span>& spans) {
    if (!(lo <= hi)) return std::nullopt;
    std::vector<double> candidates{std::clamp(want, lo, hi), lo, hi};
    for (const Span& s : spans) {
        candidates.push_back(s.from);
        candidates.push_back(s.to);
    }
    std::optional<double> best;
    for (double c : candidates) {
        if (c < lo || c > hi) continue;
        const bool blocked =
            std::any_of(spans.begin(), spans.end(), [c](const Span& s) { return c > s.from && c < s.to; });
        if (blocked) continue;
        if (!best || std::abs(c - want) < std::abs(*best - want)) best = c;
    }
    return best;
}

class Builder {
public:
    // One way to lay the table out.
    struct Try {
        double seatUnit;
        bool wideOpening;    // the dealer's opening as wide as the board, else the usual one
        bool fillStage;      // the seat track as large as the stage allows, else inside the rail
        double corner;       // the track's corners: 1 a stadium, less a squarer one
        bool localBetAbove;  // the local player's bet over its plate, else wherever it fits
        double boardScale;   // the board's cards at this share of their size
        int untidyBudget;    // the bets' untidiness past which the layout is given up
    };

    Builder(const StageGeometry& stage, std::int64_t count, LayoutOptions options, Try t)
        : stage_(stage),
          count_(count),
          options_(options),
          seatUnit_(t.seatUnit),
          wide_(t.wideOpening),
          fill_(t.fillStage),
          corner_(t.corner),
          betAbove_(t.localBetAbove),
          boardScale_(t.boardScale),
          budget_(t.untidyBudget) {}

    TableLayout build() {
        TableLayout l;
        l.stage = stage_;
        l.options = options_;
        l.count = count_;
        l.seatUnit = seatUnit_;
        l.boardCardWidth = boardScale_ * stage_.boardCardWidth();
        const QSizeF track = trackSize();
        const double radius = corner_ * std::min(track.width(), track.height()) / 2.0;
        const double length = roundedTrackLength(track.width(), track.height(), radius);
        l.gap = dealerGap(seatUnit_, length);
        if (wide_) {
            // The seats next to the dealer stand clear of the board's ends.
            const double reach =
                5.48 * l.boardCardWidth / 2.0 + clearance(seatUnit_) + seatbox::plateWidth(seatUnit_) / 2.0;
            l.gap = std::clamp(2.0 * reach / length, l.gap, 0.45);
        }
        placeSeats(l, track, radius);
        placeBoard(l);
        // The bets are only placed round seats that read clearly.
        l.problems = layoutProblems(l);
        if (!l.problems.empty()) return l;
        if (!placeBets(l)) {
            l.problems.push_back("the bets lie untidily");
            return l;
        }
        l.problems = layoutProblems(l);
        return l;
    }

private:
    // The player's own seat shrinks less than the others: its cards are the
    // ones read most.
    double unitOf(std::int64_t d) const {
        if (d != 0 || !options_.local) return seatUnit_;
        const double own = std::max(seatUnit_, std::min(stage_.unit, kOwnSeatFloor * stage_.unit));
        return options_.largeCards ? 1.15 * own : own;
    }

    // The seat track: the stadium 0.1 unit inside the rail's outer edge, or
    // on a crowded table the largest one that keeps the seats inside the
    // stage (the plates then stand over the rail).
    QSizeF trackSize() const {
        const StageGeometry& g = stage_;
        QSizeF track(g.trackWidth(), g.trackHeight());
        if (!fill_) return track;
        const SeatFootprint at = seatFootprint({0, 0}, seatUnit_, false, options_.holeCards);
        const QRectF all = at.all();
        const double width = g.width - 2.0 * std::max(-all.left(), all.right()) - 4.0;
        const double height = g.height - 2.0 * std::max(-all.top(), all.bottom()) - 4.0;
        return {std::max(track.width(), width), std::max(track.height(), height)};
    }

    void placeSeats(TableLayout& l, QSizeF track, double radius) const {
        const StageGeometry& g = stage_;
        const bool local = options_.local;
        const int holes = options_.holeCards;
        // The local seat's pieces run from its plate's left edge to the
        // right of its cards and hand name; its plate moves left so that
        // they are centred, and it takes their width's share of the track.
        double shift = 0;
        if (local) {
            const double lu = unitOf(0);
            const double half = seatbox::plateWidth(lu) / 2.0;
            const double right = half + seatbox::localCardsGap(lu) +
                                 std::max(seatbox::localCardsWidth(lu, holes) + tiltRoom(lu, holes),
                                          seatbox::handNameMaxWidth(lu, holes));
            shift = (right - half) / 2.0;
            l.localShare = std::max(1.0, (half + right) / seatbox::plateWidth(seatUnit_));
        }
        l.seats.resize(static_cast<std::size_t>(count_));
        for (std::int64_t d = 0; d < count_; ++d) {
            SeatPlace& s = l.seats[static_cast<std::size_t>(d)];
            s.unit = unitOf(d);
            const bool mine = local && d == 0;
            const double f = seatRailFraction(d, count_, l.gap, l.localShare);
            QPointF p = roundedTrackPoint(f, track.width(), track.height(), radius, g.centre);
            if (d == 0) {
                p.setY(p.y() - 0.16 * g.unit);
                p.setX(p.x() - shift);
            }
            // Every seat keeps its pieces inside the stage.
            const QRectF all = seatFootprint({0, 0}, s.unit, mine, holes).all();
            p.setX(std::clamp(p.x(), 2.0 - all.left(), std::max(2.0 - all.left(), g.width - 2.0 - all.right())));
            p.setY(std::clamp(p.y(), 2.0 - all.top(), std::max(2.0 - all.top(), g.height - 2.0 - all.bottom())));
            s.point = p;
            s.parts = seatFootprint(p, s.unit, mine, holes);
        }
    }

    // The board goes to the place nearest the table's centre where neither
    // it nor the pot row over it meets a seat (or the local player's bet,
    // when it stands over the plate).
    void placeBoard(TableLayout& l) const {
        const StageGeometry& g = stage_;
        const double u = g.unit;
        const double bw = 5.48 * l.boardCardWidth;
        const double bh = 1.4 * l.boardCardWidth;
        const double pw = potRowWidth(g);
        const double ph = potRowHeight(u);
        const double between = 0.1 * u;
        const double m = clearance(seatUnit_);
        const double cx = g.centre.x();
        const double boardLeft = cx - bw / 2.0 - m;
        const double boardRight = cx + bw / 2.0 + m;
        const double potLeft = cx - pw / 2.0 - m;
        const double potRight = cx + pw / 2.0 + m;

        std::vector<QRectF> obstacles;
        for (const SeatPlace& s : l.seats)
            for (const QRectF& r : {s.parts.plate, s.parts.cards, s.parts.pill})
                if (!r.isEmpty()) obstacles.push_back(r);
        if (betAbove_ && options_.local && !l.seats.empty()) obstacles.push_back(localBetAbove(l.seats[0]));

        const auto spansOf = [&](const std::vector<QRectF>& rects) {
            std::vector<Span> spans;
            for (const QRectF& r : rects) {
                if (r.right() > boardLeft && r.left() < boardRight)
                    spans.push_back({r.top() - m - bh / 2.0, r.bottom() + m + bh / 2.0});
                if (r.right() > potLeft && r.left() < potRight)
                    spans.push_back({r.top() - m + bh / 2.0 + between, r.bottom() + m + bh / 2.0 + between + ph});
            }
            return spans;
        };
        const double lo = g.railTop() + 0.05 * u + ph + between + bh / 2.0;
        const double hi = g.height - 2.0 - bh / 2.0;
        const double want = g.tableCentre.y();
        // The dealer's hands (or the deck pile) at the dealer's point are
        // kept clear too where there is room for that.
        std::vector<QRectF> withHands = obstacles;
        if (g.dealerRoom) withHands.push_back(dealerHands());
        std::optional<double> free = nearestFree(want, lo, hi, spansOf(withHands));
        if (!free) free = nearestFree(want, lo, hi, spansOf(obstacles));
        const double y = free.value_or(std::clamp(want, lo, std::max(lo, hi)));
        l.board = QRectF(cx - bw / 2.0, y - bh / 2.0, bw, bh);
        l.potRow = QRectF(cx - pw / 2.0, l.board.top() - between - ph, pw, ph);
        l.pot = {cx, l.potRow.bottom() - std::min(ph, 0.42 * u) / 2.0};
    }

    // The local player's bet over the middle of its plate.
    QRectF localBetAbove(const SeatPlace& s) const {
        const QSizeF box = chipStackBox(s.unit);
        const double m = clearance(s.unit);
        return boxAt({s.point.x(), s.parts.plate.top() - m - box.height() / 2.0}, box);
    }

    QRectF dealerHands() const { return dealerHandsOf(stage_); }

    // Every bet goes to the first free place from its seat towards the pot,
    // else the nearest free place round its seat, nearest the pot's side
    // first: nearest its own seat and clear of the dealer's hands if it can
    // be, else nearest its own seat, else anywhere free.
    // False when a bet finds no place, or the bets grow untidier than the
    // budget allows.
    bool placeBets(TableLayout& l) const {
        const double m = clearance(seatUnit_);
        int untidy = 0;
        const QRectF inside = QRectF(0, 0, stage_.width, stage_.height).adjusted(2, 2, -2, -2);
        const QRectF hands = dealerHands();
        for (std::size_t d = 0; d < l.seats.size(); ++d) {
            SeatPlace& s = l.seats[d];
            const QSizeF box = chipStackBox(s.unit);
            // What a bet must not meet: its own seat's pieces (the likeliest,
            // first), the middle, the other seats' pieces and the bets
            // placed before it.
            std::vector<QRectF> blocks;
            for (const QRectF& r : {s.parts.plate, s.parts.cards, s.parts.pill})
                if (!r.isEmpty()) blocks.push_back(grown(r, m / 2.0));
            blocks.push_back(grown(l.board, m));
            blocks.push_back(grown(l.potRow, m));
            for (std::size_t e = 0; e < l.seats.size(); ++e) {
                const SeatPlace& o = l.seats[e];
                if (e == d) continue;
                for (const QRectF& r : {o.parts.plate, o.parts.cards, o.parts.pill})
                    if (!r.isEmpty()) blocks.push_back(grown(r, m / 2.0));
                if (e < d) blocks.push_back(grown(o.bet, m / 2.0));
            }
            // The first place found at each grade of fit: 2 nearest its own
            // seat and clear of the hands, 1 nearest its own seat, 0 free.
            std::array<std::optional<QRectF>, 3> firstAt;
            const auto tryAt = [&](QPointF c) {
                const QRectF b = boxAt(c, box);
                if (!within(inside, b)) return false;
                for (const QRectF& r : blocks)
                    if (meets(r, b)) return false;
                const double own = distance(s.point, c);
                bool nearest = true;
                for (std::size_t e = 0; e < l.seats.size() && nearest; ++e)
                    if (e != d && distance(l.seats[e].point, c) < own) nearest = false;
                const int grade = nearest ? (meets(hands, b) ? 1 : 2) : 0;
                auto& first = firstAt[static_cast<std::size_t>(grade)];
                if (!first) first = b;
                return grade == 2;
            };
            const QPointF to = l.pot - s.point;
            const double length = std::hypot(to.x(), to.y());
            const QPointF v = length > 0 ? to / length : QPointF(0, -1);
            bool done = d == 0 && options_.local && betAbove_ && tryAt(localBetAbove(s).center());
            for (double t = 0; t <= length && !done; t += 0.05 * s.unit) done = tryAt(s.point + t * v);
            if (!done) {
                // The directions round the seat, the pot's first, then
                // turning away from it by 15 degrees a side at a time.
                std::array<QPointF, 25> around;
                const double base = std::atan2(v.y(), v.x());
                for (int k = 0; k < 25; ++k) {
                    const double a = base + (k % 2 == 1 ? 1 : -1) * ((k + 1) / 2) * kPi / 12.0;
                    around[static_cast<std::size_t>(k)] = {std::cos(a), std::sin(a)};
                }
                for (double r = 0.8 * s.unit; r <= 3.6 * s.unit && !done; r += 0.15 * s.unit)
                    for (const QPointF& dir : around)
                        if ((done = tryAt(s.point + r * dir))) break;
            }
            const std::optional<QRectF> found = firstAt[2] ? firstAt[2] : firstAt[1] ? firstAt[1] : firstAt[0];
            s.bet = found.value_or(boxAt(s.point + 0.4 * to, box));
            s.chip = s.bet.center();
            // A bet with no place leaves the layout unclear: no need to go on.
            if (!found) return false;
            untidy += untidiness(l, d);
            if (untidy > budget_) return false;
        }
        return true;
    }

    const StageGeometry& stage_;
    std::int64_t count_;
    LayoutOptions options_;
    double seatUnit_;
    bool wide_;
    bool fill_;
    double corner_;
    bool betAbove_;
    double boardScale_;
    int budget_;
};

}  // namespace

TableLayout TableLayout::of(double width, double height, std::int64_t count, LayoutOptions options) {
    const StageGeometry stage = StageGeometry::of(width, height);
    count = std::clamp<std::int64_t>(count, 1, 64);
    options.holeCards = std::clamp(options.holeCards, 2, 4);
    // The seats are drawn at the stage's unit when they fit, else a little
    // smaller, step by step, down to 0.55 of it; the board's cards shrink
    // to 0.85 of their size only where that spares the seats three steps.
    // At each size the seats go round the rail with the usual dealer's
    // opening, then one as wide as the board, then spread out to the
    // stage's edges, then on a squarer track; and the local player's bet
    // stands over its plate before anywhere else. Of the layouts that read
    // clearly, the one whose bets are tidiest wins (the first, the largest,
    // among equals), looking a few steps past the first.
    constexpr int kSteps = 10;
    constexpr int kBoardCost = 3;
    std::optional<TableLayout> best;
    std::optional<TableLayout> clear;
    int clearScore = 0;
    std::optional<int> lastCost;
    for (int cost = 0; cost < kSteps + kBoardCost; ++cost) {
        if (lastCost && cost > *lastCost) break;
        for (int smaller : {0, 1}) {
            const int step = cost - smaller * kBoardCost;
            if (step < 0 || step >= kSteps) continue;
            const double unit = stage.unit * (1.0 - 0.05 * step);
            const double board = smaller ? 0.85 : 1.0;
            for (int shape = 0; shape < 6; ++shape) {
                const bool wide = shape % 2 == 1;
                const bool fill = shape >= 2;
                const double corner = shape >= 4 ? 0.5 : 1.0;
                for (bool above : {true, false}) {
                    if (above && !options.local) continue;
                    const int budget = clear ? clearScore - 1 : std::numeric_limits<int>::max();
                    const Builder::Try t{unit, wide, fill, corner, above, board, budget};
                    TableLayout layout = Builder(stage, count, options, t).build();
                    if (layout.problems.empty()) {
                        int score = 0;
                        for (std::size_t d = 0; d < layout.seats.size(); ++d) score += untidiness(layout, d);
                        if (score == 0) return layout;
                        if (!clear || score < clearScore) {
                            clear = layout;
                            clearScore = score;
                        }
                        if (!lastCost) lastCost = cost + 4;
                        continue;
                    }
                    if (!best || layout.problems.size() < best->problems.size()) best = std::move(layout);
                }
            }
        }
    }
    if (clear) return *clear;
    return *best;
}

TableLayout::FlightEnd TableLayout::dealTarget(std::int64_t d, std::int64_t round) const {
    if (d < 0 || d >= static_cast<std::int64_t>(seats.size())) return {};
    const SeatPlace& s = seats[static_cast<std::size_t>(d)];
    const int n = options.holeCards;
    const double r = static_cast<double>(round);
    const double u = s.unit;
    if (d == 0 && options.local) {
        const double w = seatbox::localCardWidth(u, n);
        const double step = w * (1.0 - (n == 2 ? 0.28 : 0.42));
        const double left = s.point.x() + seatbox::plateWidth(u) / 2.0 + seatbox::localCardsGap(u);
        const double top = s.point.y() - seatbox::height(u, true) / 2.0;
        const double tilt = n == 2 ? 6.0 : 5.0;
        return {{left + w / 2.0 + r * step, top + seatbox::localCardsHeight(u, n) / 2.0},
                (r - (n - 1) / 2.0) * tilt, w};
    }
    const bool omaha = n > 2;
    const double w = 0.44 * u;
    const double c = omaha ? 1.5 : 0.5;
    const double spread = omaha ? 0.4 : 0.56;
    const double tilt = omaha ? 5.0 : 14.0;
    return {{s.point.x() + spread * w * (r - c), s.point.y() - 0.48 * u}, (r - c) * tilt, w};
}

std::vector<std::string> layoutProblems(const TableLayout& l) {
    std::vector<std::string> problems;
    const QRectF stageRect(0, 0, l.stage.width, l.stage.height);
    const auto say = [&problems](std::string text) { problems.push_back(std::move(text)); };
    for (std::size_t d = 0; d < l.seats.size(); ++d) {
        const SeatPlace& s = l.seats[d];
        const std::string who = seatName(d);
        const std::array<std::pair<const char*, QRectF>, 4> pieces{
            {{"plate", s.parts.plate}, {"cards", s.parts.cards}, {"hand name", s.parts.pill}, {"bet", s.bet}}};
        for (const auto& [what, r] : pieces) {
            if (r.isEmpty()) continue;
            if (overlaps(r, l.board)) say(who + "'s " + what + " lies on the board");
            if (overlaps(r, l.potRow)) say(who + "'s " + what + " lies on the pot");
            if (!stageRect.contains(r)) say(who + "'s " + what + " reaches out of the stage");
        }
        for (std::size_t e = 0; e < l.seats.size(); ++e) {
            if (e == d) continue;
            const SeatPlace& o = l.seats[e];
            const std::string other = seatName(e);
            if (e > d && overlaps(s.parts.plate.adjusted(-1, -1, 1, 1), o.parts.plate))
                say(who + "'s plate touches " + other + "'s");
            if (d == 0 && l.options.local && overlaps(s.parts.cards, o.parts.plate))
                say(who + "'s cards lie under " + other + "'s plate");
            if (overlaps(s.parts.pill, o.parts.plate)) say(who + "'s hand name lies under " + other + "'s plate");
            if (e > d && overlaps(s.bet, o.bet)) say(who + "'s bet meets " + other + "'s");
        }
        for (const SeatPlace& o : l.seats)
            for (const auto& [what, r] : {std::pair<const char*, QRectF>{"plate", o.parts.plate},
                                          {"cards", o.parts.cards}, {"hand name", o.parts.pill}})
                if (overlaps(s.bet, r)) say(who + "'s bet lies under a " + what);
    }
    return problems;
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
