/*
 * Draws card faces and backs as vector shapes sized in fractions of the card width, and caches the
 * finished images. The public paint functions clip to the card outline and pick a joker, standard,
 * picture or pattern painter. Those fill plain rectangles and rely on that clip for the round
 * corners. For cached use, makeCardArtKey reduces a request to what affects the pixels, and
 * CardArtCache looks the key up, renders on a miss and drops the least recently used entries. A
 * mutex guards the cache but is not held while drawing.
 */
#include "ui/kit/CardArt.h"

#include "core/Palette.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace zv::ui {

namespace {

// The opacity multiplies the colour's own alpha: an alpha of 0.5 with opacity 0.7 gives 0.35.
QColor qc(const Rgba& c, double opacity = 1.0) {
    return QColor::fromRgbF(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                            static_cast<float>(c.a * opacity));
}

// The stops run between two painter coordinates, not relative to a shape, so callers pass the top
// and bottom of whatever they are about to paint.
QLinearGradient verticalGradient(const LinearGradient& g, double top, double bottom) {
    QLinearGradient out(0, top, 0, bottom);
    for (std::size_t i = 0; i < g.stopCount; ++i) out.setColorAt(g.location(i), qc(g.stops()[i]));
    return out;
}

const Rgba kCreamTop = Rgba::rgb(0.995, 0.97, 0.9);
const Rgba kCreamBottom = Rgba::rgb(0.92, 0.87, 0.75);
const Rgba kSmallJokerInk = Rgba::rgb(0.16, 0.18, 0.22);
const Rgba kEmblemShadow = Rgba::rgb(0.42, 0.25, 0.05);

// Outlines are taken from glyphs at this size and scaled, so small cards keep
// the same shapes as large ones.
constexpr double kGlyphEm = 200.0;

// The text is laid out with its baseline at the origin, so the result still has to be positioned,
// which the place functions do. An em of 50 scales the 200-pixel outline by 0.25.
QPainterPath glyphPath(const QString& text, const QString& family, QFont::Weight weight, double em) {
    QFont font(family);
    font.setPixelSize(static_cast<int>(kGlyphEm));
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferOutline);
    QPainterPath path;
    path.addText(0, 0, font, text);
    QTransform scale;
    scale.scale(em / kGlyphEm, em / kGlyphEm);
    return scale.map(path);
}

QPainterPath serifGlyph(const QString& text, double em) {
    return glyphPath(text, QStringLiteral("Noto Serif"), QFont::Black, em);
}

QPainterPath suitGlyph(Suit suit, double em) {
    // If this family is not installed, Qt substitutes another font, and the symbol's shape and
    // bounds change with it. The layout measures the outline, so it adapts.
    return glyphPath(suitSymbolText(suit), QStringLiteral("DejaVu Sans"), QFont::Normal, em);
}

// Moves a path so that its bounding box's top-left corner lands on `at`.
QPainterPath placeTopLeft(const QPainterPath& path, QPointF at) {
    // The box surrounds the drawn outline, not the font's line height, so margins are measured to
    // the visible ink.
    const QRectF box = path.boundingRect();
    return path.translated(at - box.topLeft());
}

QPainterPath placeBottomRight(const QPainterPath& path, QPointF at) {
    const QRectF box = path.boundingRect();
    return path.translated(at - box.bottomRight());
}

QPainterPath placeCenter(const QPainterPath& path, QPointF at) {
    const QRectF box = path.boundingRect();
    return path.translated(at - box.center());
}

void paintCream(QPainter& p, double w) {
    // Runs from corner to corner over the full rectangle; the rounding comes from the clip set in
    // paintFace.
    QLinearGradient cream(0, 0, w, w * kCardAspect);
    cream.setColorAt(0, qc(kCreamTop));
    cream.setColorAt(1, qc(kCreamBottom));
    p.fillRect(QRectF(0, 0, w, w * kCardAspect), cream);
}

// A gold plate: body in the palette's gold gradient with a darker rim.
void paintGoldShape(QPainter& p, const QPainterPath& shape, double w) {
    const QRectF box = shape.boundingRect();
    // The end point lies 30% of the way across the box, so the shading leans slightly: a box from
    // 0 to 100 ends at x = 30.
    QLinearGradient gold(box.left(), box.top(), box.right() * 0.3 + box.left() * 0.7, box.bottom());
    gold.setColorAt(0.0, qc(Palette::goldLight));
    gold.setColorAt(0.45, qc(Palette::gold));
    gold.setColorAt(1.0, qc(Palette::goldDeep));
    // The rim follows the card width, not the shape, so crown, star and shield get equal rims. The
    // lower bound keeps it visible on small cards: a width of 40 would give 0.48 and gets 0.6.
    p.setPen(QPen(qc(kEmblemShadow), std::max(0.012 * w, 0.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(shape);
}

void paintJewel(QPainter& p, QPointF c, double r, const Rgba& color) {
    // The centre of the glow sits up and to the left of the jewel's own centre, which places the
    // highlight there.
    QRadialGradient glow(c + QPointF(-r * 0.35, -r * 0.35), r * 1.4);
    glow.setColorAt(0, qc(Rgba::rgb(1.0, 0.72, 0.66)));
    glow.setColorAt(0.35, qc(color));
    glow.setColorAt(1, qc(Palette::lacquerDeep));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r, r);
}

// King: a three-pointed crown with pearls on its tips and jewels on its band.
void paintCrown(QPainter& p, QRectF box, double w) {
    const double x = box.left(), y = box.top(), bw = box.width(), bh = box.height();
    QPainterPath crown;
    // The points are fractions of the box, going over the three tips and back along the base,
    // where the band joins at 0.76 of the height.
    crown.moveTo(x + 0.06 * bw, y + 0.30 * bh);
    crown.lineTo(x + 0.28 * bw, y + 0.56 * bh);
    crown.lineTo(x + 0.50 * bw, y + 0.14 * bh);
    crown.lineTo(x + 0.72 * bw, y + 0.56 * bh);
    crown.lineTo(x + 0.94 * bw, y + 0.30 * bh);
    crown.lineTo(x + 0.86 * bw, y + 0.76 * bh);
    crown.lineTo(x + 0.14 * bw, y + 0.76 * bh);
    crown.closeSubpath();
    QPainterPath band;
    band.addRoundedRect(QRectF(x + 0.12 * bw, y + 0.76 * bh, 0.76 * bw, 0.18 * bh), 0.04 * bw, 0.04 * bw);
    // Crown and band are merged first, so a single rim runs around both and no line shows where
    // they meet.
    paintGoldShape(p, crown.united(band), w);
    const double pearl = 0.075 * bw;
    // Drawn after the crown so that the pearls cover its sharp tips.
    for (QPointF tip : {QPointF(x + 0.06 * bw, y + 0.28 * bh), QPointF(x + 0.50 * bw, y + 0.11 * bh),
                        QPointF(x + 0.94 * bw, y + 0.28 * bh)}) {
        p.setPen(QPen(qc(kEmblemShadow), std::max(0.008 * w, 0.5)));
        p.setBrush(qc(Palette::goldLight));
        p.drawEllipse(tip, pearl, pearl);
    }
    paintJewel(p, QPointF(x + 0.50 * bw, y + 0.85 * bh), 0.065 * bw, Palette::lacquer);
    paintJewel(p, QPointF(x + 0.28 * bw, y + 0.85 * bh), 0.045 * bw, Palette::cardGreen);
    paintJewel(p, QPointF(x + 0.72 * bw, y + 0.85 * bh), 0.045 * bw, Palette::cardGreen);
    paintJewel(p, QPointF(x + 0.50 * bw, y + 0.52 * bh), 0.06 * bw, Palette::lacquer);
}

// Queen: a four-pointed star with a ruby at its heart and a fine halo.
void paintStar4(QPainter& p, QRectF box, double w) {
    const QPointF c = box.center();
    const double r = box.width() * 0.5, inner = r * 0.3;
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        // Starts straight up, since y grows downwards, and turns 45 degrees per step. Even steps
        // are tips and odd ones the notches, so i = 2 is the right-hand tip.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 4;
        const double radius = (i % 2 == 0) ? r : inner;
        const QPointF pt(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        if (i == 0) star.moveTo(pt);
        else star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(qc(Palette::goldDeep, 0.7), std::max(0.008 * w, 0.5)));
    p.setBrush(Qt::NoBrush);
    // Drawn before the star, so the arms lie over the halo.
    p.drawEllipse(c, r * 0.62, r * 0.62);
    paintGoldShape(p, star, w);
    paintJewel(p, c, r * 0.16, Palette::lacquer);
}

// Jack: a heater shield, lacquer field under a gold chevron, gold rim.
void paintShield(QPainter& p, QRectF box, double w) {
    const double x = box.left(), y = box.top(), bw = box.width(), bh = box.height();
    // Builds the outline pulled inwards by `inset`. The tip moves 1.5 times as far, because a
    // point needs more vertical travel than a flat edge for a similar rim width.
    auto shieldPath = [&](double inset) {
        QPainterPath s;
        const double l = x + 0.12 * bw + inset, r = x + 0.88 * bw - inset, t = y + 0.06 * bh + inset;
        const double mid = y + 0.55 * bh, tip = y + 0.97 * bh - inset * 1.5;
        s.moveTo(l, t);
        s.lineTo(r, t);
        s.lineTo(r, mid);
        s.cubicTo(r, y + 0.78 * bh, x + 0.66 * bw, y + 0.88 * bh, x + 0.5 * bw, tip);
        s.cubicTo(x + 0.34 * bw, y + 0.88 * bh, l, y + 0.78 * bh, l, mid);
        s.closeSubpath();
        return s;
    };
    const QPainterPath outer = shieldPath(0);
    paintGoldShape(p, outer, w);
    // The smaller copy is painted over the gold one, leaving a band of gold about 9% of the box
    // width along the sides.
    const QPainterPath field = shieldPath(0.09 * bw);
    QLinearGradient red(0, y, 0, y + bh);
    red.setColorAt(0, qc(Rgba::rgb(0.9, 0.22, 0.16)));
    red.setColorAt(1, qc(Palette::lacquerDeep));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(field);
    QPainterPath chevron;
    chevron.moveTo(x + 0.2 * bw, y + 0.62 * bh);
    chevron.lineTo(x + 0.5 * bw, y + 0.3 * bh);
    chevron.lineTo(x + 0.8 * bw, y + 0.62 * bh);
    // setClipPath replaces the card's clip instead of narrowing it, so the state is saved here and
    // restored after the chevron.
    p.save();
    p.setClipPath(field);
    // The chevron starts at 0.2 of the box width while the field begins at 0.12 + 0.09 = 0.21, so
    // the clip trims its flat ends along the field's edge. The red brush is still set, but it
    // fills with the same gradient as the field beneath.
    p.setPen(QPen(qc(Palette::goldLight), 0.13 * bw, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(chevron);
    p.restore();
}

// Alternates outer and inner radius around the centre, starting at the top. Five points give ten
// corners, 36 degrees apart.
QPainterPath starPath(QPointF c, double outer, double inner, int points) {
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double radius = (i % 2 == 0) ? outer : inner;
        const QPointF pt(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        if (i == 0) star.moveTo(pt);
        else star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}

void paintJoker(QPainter& p, double w, bool big) {
    paintCream(p, w);
    const double h = w * kCardAspect;
    const QColor ink = big ? qc(Palette::cardRed) : qc(kSmallJokerInk);

    // "JOKER" down the leading edge, one letter per line, centred on its axis.
    const QString word = QStringLiteral("JOKER");
    const double em = 0.17 * w;
    const double column = 0.1 * w + 0.07 * w;  // axis of the letter column
    double top = 0.08 * w;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (const QChar letter : word) {
        const QPainterPath glyph = serifGlyph(QString(letter), em);
        // The outline's own box both centres the letter on the column and sets the step to the
        // next one, so the gaps stay at 0.03 of the width whatever the letters' heights.
        const QRectF box = glyph.boundingRect();
        p.drawPath(glyph.translated(QPointF(column - box.center().x(), top - box.top())));
        top += box.height() + 0.03 * w;
    }

    // A star in a circle at the bottom-trailing corner.
    const double d = 0.55 * w;
    // Leaves margins of 0.08 w at the right and 0.1 w at the bottom. At a width of 100 the disc is
    // 55 across and its centre is at x = 64.5.
    const QPointF c(w - 0.08 * w - d / 2, h - 0.1 * w - d / 2);
    if (big) {
        QLinearGradient coral(0, c.y() - d / 2, 0, c.y() + d / 2);
        for (std::size_t i = 0; i < Palette::coralGradient.stopCount; ++i)
            coral.setColorAt(Palette::coralGradient.location(i), qc(Palette::coralGradient.stops()[i]));
        QPainterPath disc;
        disc.addEllipse(c, d / 2, d / 2);
        const QPainterPath star = starPath(c, d * 0.33, d * 0.14, 5);
        p.setPen(QPen(qc(Palette::goldDeep), std::max(0.014 * w, 0.7)));
        p.setBrush(coral);
        // The star is cut out of the disc, so the cream shows through and the pen outlines both
        // edges. The smaller gold star drawn next leaves a cream border inside the hole.
        p.drawPath(disc.subtracted(star));
        p.setPen(Qt::NoPen);
        p.setBrush(qc(Palette::goldLight, 0.95));
        p.drawPath(starPath(c, d * 0.2, d * 0.085, 5));
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, std::max(0.028 * w, 1.0)));
        // The radius gives up half of the 0.028 w pen, so the stroke's outer edge meets the
        // intended circle: at a width of 100, 27.5 - 1.4 = 26.1.
        p.drawEllipse(c, d / 2 - 0.014 * w, d / 2 - 0.014 * w);
        p.setPen(QPen(ink, std::max(0.024 * w, 0.9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(starPath(c, d * 0.33, d * 0.14, 5));
    }
    // Harlequin diamonds at the top-trailing corner, the jester's own mark.
    const double dw = 0.075 * w, dh = 0.11 * w;
    const double right = w - 0.09 * w, topY = 0.09 * w;
    for (int i = 0; i < 3; ++i) {
        // Placed from the right edge leftwards. A pitch of 1.05 diamond widths leaves a small gap
        // between neighbours.
        const QPointF c(right - dw / 2 - i * dw * 1.05, topY + dh / 2);
        QPainterPath diamond;
        diamond.moveTo(c.x(), c.y() - dh / 2);
        diamond.lineTo(c.x() + dw / 2, c.y());
        diamond.lineTo(c.x(), c.y() + dh / 2);
        diamond.lineTo(c.x() - dw / 2, c.y());
        diamond.closeSubpath();
        const bool filled = i != 1;
        if (big) {
            p.setPen(QPen(qc(Palette::goldDeep), std::max(0.008 * w, 0.5)));
            // The outer two are lacquer and the middle one gold.
            p.setBrush(filled ? qc(Palette::lacquer) : qc(Palette::gold));
        } else {
            p.setPen(QPen(ink, std::max(0.01 * w, 0.6)));
            p.setBrush(filled ? ink : Qt::NoBrush);
        }
        p.drawPath(diamond);
    }
}

void paintStandard(QPainter& p, double w, const Card& card, bool fourColor) {
    paintCream(p, w);
    const double h = w * kCardAspect;
    const QColor ink = qc(suitColor(card.suit, fourColor));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);

    // Large suit symbol at the bottom-trailing corner.
    p.drawPath(placeBottomRight(suitGlyph(card.suit, 0.66 * w), QPointF(w - 0.08 * w, h - 0.08 * w)));

    // Corner index: rank over suit, aligned to the leading edge.
    const double rankEm = card.rank == 10 ? 0.4 * w : 0.5 * w;
    // A 10 is set at 0.4 of the width instead of 0.5, because its two digits take more room.
    QPainterPath rank = serifGlyph(rankText(card.rank), rankEm);
    if (card.rank == 10) {
        // Two digits sit a little closer together than the font sets them.
        rank = glyphPath(QStringLiteral("10"), QStringLiteral("Noto Serif"), QFont::Black, rankEm);
    }
    const QPainterPath placedRank = placeTopLeft(rank, QPointF(0.08 * w, 0.08 * w));
    p.drawPath(placedRank);
    // Measured after placement, because the small suit hangs from the rank's real bottom edge and
    // centre.
    const QRectF rankBox = placedRank.boundingRect();
    const QPainterPath suit = suitGlyph(card.suit, 0.3 * w);
    const double suitWidth = suit.boundingRect().width();
    // Centred under a narrow rank, flush with the leading edge under a wide one.
    const double suitLeft = std::max(0.08 * w, rankBox.center().x() - suitWidth / 2);
    // The two limits keep the left edge between 0.08 w and 0.10 w, so centring can shift it by
    // 0.02 w at most. At a width of 100, a rank centred at 20 over a suit 22 wide gives 9, which
    // stands; a centre at 25 gives 14, which is cut to 10.
    p.drawPath(placeTopLeft(suit, QPointF(std::min(suitLeft, 0.08 * w + 0.02 * w), rankBox.bottom() + 0.05 * w)));

    // Court emblem at the top-trailing corner.
    if (card.rank >= 11 && card.rank <= 13) {
        // The emblem gets a square of 24% of the card width, 7% in from the top and right edges.
        const double s = 0.24 * w;
        const QRectF box(w - 0.07 * w - s, 0.07 * w, s, s);
        p.save();
        if (card.rank == 13) paintCrown(p, box, w);
        else if (card.rank == 12) paintStar4(p, box, w);
        else paintShield(p, box, w);
        p.restore();
    }
}

QColor backDetail(CardBackStyle style) {
    switch (style) {
        case CardBackStyle::jade: return qc(Palette::goldLight);
        case CardBackStyle::midnight: return qc(Rgba::rgb(0.8, 0.9, 1.0));
        case CardBackStyle::amethyst: return qc(Rgba::rgb(0.95, 0.82, 1.0));
        case CardBackStyle::ink: return qc(Palette::gold);
        case CardBackStyle::lacquer: return qc(Palette::goldLight);
    }
    // Reached only by a value outside the listed styles. With no default case, the compiler can
    // still warn when a new style is left out.
    return qc(Palette::gold);
}

// Replaces the alpha, unlike qc(), which multiplies it.
QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

void paintPatternBack(QPainter& p, double w, CardBackStyle style) {
    const double h = w * kCardAspect;
    QLinearGradient fill(0, 0, w, h);
    fill.setColorAt(0, qc(primaryColor(style)));
    fill.setColorAt(1, qc(secondaryColor(style)));
    p.fillRect(QRectF(0, 0, w, h), fill);

    const QColor detail = backDetail(style);
    // The lattice: one path of crossing 45-degree lines, stroked once.
    QPainterPath lattice;
    const double step = w / 4.5;
    // Starts a full height to the left, because a line leaving the top edge at -h reaches the
    // bottom-left corner. Starting at 0 would leave the left side without part of its lattice.
    for (double x = -h; x < w + h; x += step) {
        lattice.moveTo(x, 0);
        lattice.lineTo(x + h, h);
        lattice.moveTo(x + h, 0);
        lattice.lineTo(x, h);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(detail, 0.22), 0.7));
    p.drawPath(lattice);

    const LinearGradient trim = trimGradient(style);
    // Trim frame.
    const double trimWidth = std::max(0.02 * w, 1.0);
    // Half the stroke is added so that its outer edge lands at 0.06 w. At a width of 100 the
    // stroke is 2 wide, its path lies at 7 and it covers 6 to 8.
    const double trimInset = 0.06 * w + trimWidth / 2;
    p.setPen(QPen(QBrush(verticalGradient(trim, 0, h)), trimWidth));
    p.drawPath(smoothRoundedRect(QRectF(trimInset, trimInset, w - 2 * trimInset, h - 2 * trimInset),
                                 0.07 * w - trimWidth / 2));
    // Inner frame.
    const double innerInset = 0.11 * w + 0.3;
    // The 0.3 in the inset is half of this 0.6 pen, which puts the outer edge of the line at 0.11
    // w.
    p.setPen(QPen(withAlpha(detail, 0.35), 0.6));
    p.drawPath(smoothRoundedRect(QRectF(innerInset, innerInset, w - 2 * innerInset, h - 2 * innerInset), 0.04 * w));

    // Medallion.
    const QPointF c(w / 2, h / 2);
    const double r = 0.25 * w;
    // The gradient reaches further than the disc, 0.3 w against 0.25 w, so the rim stops about 83%
    // of the way to the dark end.
    QRadialGradient medal(c, 0.3 * w);
    medal.setColorAt(0, qc(medallionColor(style)));
    medal.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.6f));
    p.setPen(Qt::NoPen);
    p.setBrush(medal);
    p.drawEllipse(c, r, r);
    const double ringWidth = std::max(0.02 * w, 1.0);
    p.setBrush(Qt::NoBrush);
    // The trim gradient is stretched over the medallion alone, so its whole colour range shows on
    // the ring. The radius is reduced by half the stroke to keep the ring inside the disc.
    p.setPen(QPen(QBrush(verticalGradient(trim, c.y() - r, c.y() + r)), ringWidth));
    p.drawEllipse(c, r - ringWidth / 2, r - ringWidth / 2);
    const QString monogram = QCoreApplication::translate("ZanvikCards", "\u01B5");
    const QPainterPath mono = placeCenter(serifGlyph(monogram, 0.28 * w), c);
    p.setPen(Qt::NoPen);
    // The gradient takes its ends from the placed outline, so the monogram has to be positioned
    // first.
    p.setBrush(QBrush(verticalGradient(trim, mono.boundingRect().top(), mono.boundingRect().bottom())));
    p.drawPath(mono);
}

const QImage& dragonImage() {
    // Loaded on first use and kept for the process. If loading fails the image is null, which
    // paintBack() checks for.
    static const QImage image(QStringLiteral(":/zvc/images/CardBackDragon.png"));
    return image;
}

}  // namespace

QPainterPath smoothRoundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    // Each corner takes up 1.3 r of its edges, so r is limited to keep two corners from
    // overlapping: a 100 by 140 rectangle allows at most 50 / 1.3, about 38.5. The rectangle's
    // sides must not be negative, since std::clamp needs an upper bound of at least 0.
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2 / 1.3);
    const double k = 1.3 * r;   // where the curve leaves the straight edge
    const double c = 0.34 * r;  // its control arm, for a continuous curvature look
    const double l = rect.left(), t = rect.top(), rt = rect.right(), b = rect.bottom();
    path.moveTo(l + k, t);
    path.lineTo(rt - k, t);
    // Both control points lie on the straight edges, so the curve joins them without a kink. With
    // r = 10 it leaves the edge 13 before the corner, and its control points are 3.4 from the
    // corner.
    path.cubicTo(rt - c, t, rt, t + c, rt, t + k);
    path.lineTo(rt, b - k);
    path.cubicTo(rt, b - c, rt - c, b, rt - k, b);
    path.lineTo(l + k, b);
    path.cubicTo(l + c, b, l, b - c, l, b - k);
    path.lineTo(l, t + k);
    path.cubicTo(l, t + c, l + c, t, l + k, t);
    path.closeSubpath();
    return path;
}

QPainterPath cardOutline(double width) {
    return smoothRoundedRect(QRectF(0, 0, width, width * kCardAspect), kCardCornerFraction * width);
}

QColor cardInk(const Card& card, bool fourColor) {
    // Jokers are settled before the suit is looked at, so neither their suit field nor the
    // four-colour setting affects their ink.
    if (card.rank == Card::kBigJokerRank) return qc(Palette::cardRed);
    if (card.rank == Card::kSmallJokerRank) return qc(kSmallJokerInk);
    return qc(suitColor(card.suit, fourColor));
}

QString suitSymbolText(Suit suit) { return QString::fromUtf8(suitSymbol(suit).data(), static_cast<qsizetype>(suitSymbol(suit).size())); }

QString rankText(std::int64_t rank) { return QString::fromStdString(Card::rankText(rank)); }

QString spokenName(const Card& card) { return QString::fromStdString(spokenCardName(card)); }

QString spokenLabel(const std::optional<Card>& card, bool faceDown) {
    // A missing card, a hidden one and one that is not a playing card share this label, so the
    // spoken text does not give away a face-down card.
    if (!card || faceDown || !card->isPlayingCard()) return QCoreApplication::translate("ZanvikCards", "Face-down card");
    return spokenName(*card);
}

void paintFace(QPainter& painter, double width, const Card& card, bool fourColor) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Replaces any clip the caller had set, until restore() brings it back. The card is drawn from
    // the painter's origin, so callers translate first.
    painter.setClipPath(cardOutline(width));
    if (card.rank == Card::kSmallJokerRank || card.rank == Card::kBigJokerRank)
        paintJoker(painter, width, card.rank == Card::kBigJokerRank);
    else
        paintStandard(painter, width, card, fourColor);
    painter.restore();
}

void paintBack(QPainter& painter, double width, CardBackStyle style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipPath(cardOutline(width));
    const double height = width * kCardAspect;
    const QImage& dragon = dragonImage();
    // Without a loaded picture, the lacquer style falls through to the drawn pattern in its own
    // colours.
    if (style == CardBackStyle::lacquer && !dragon.isNull()) {
        // Scaled to fill the card, keeping its proportions, centred and clipped.
        const double scale = std::max(width / dragon.width(), height / dragon.height());
        // The larger ratio covers both directions. A 200 by 200 picture on a 100 by 140 area has
        // ratios 0.5 and 0.7; at 0.7 it is drawn 140 by 140, starting at x = -20.
        const QSizeF drawn(dragon.width() * scale, dragon.height() * scale);
        painter.drawImage(QRectF(QPointF((width - drawn.width()) / 2, (height - drawn.height()) / 2), drawn), dragon);
    } else {
        paintPatternBack(painter, width, style);
    }
    painter.restore();
}

std::size_t CardArtKeyHash::operator()(const CardArtKey& key) const noexcept {
    std::size_t h = std::hash<std::int64_t>{}(key.rank);
    // The shifts make the result depend on the order of the fields, so equal values in two fields
    // do not cancel out as in a plain xor. Keys that compare equal must hash equal, so a field
    // mixed in here must also take part in the comparison.
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(key.faceUp));
    mix(static_cast<std::size_t>(key.suit));
    mix(static_cast<std::size_t>(key.fourColor));
    mix(static_cast<std::size_t>(key.back));
    mix(static_cast<std::size_t>(key.pixelWidth));
    mix(static_cast<std::size_t>(key.pixelHeight));
    mix(static_cast<std::size_t>(key.dprPercent));
    return h;
}

CardArtKey makeCardArtKey(const std::optional<Card>& faceCard, bool fourColor, CardBackStyle back,
                          double logicalWidth, double devicePixelRatio) {
    CardArtKey key;
    const double dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Stored as a whole percentage, 1.5 becoming 150, so ratios that differ by a rounding error
    // share an entry.
    key.dprPercent = static_cast<int>(std::lround(dpr * 100));
    // At least one pixel, because a QImage with a zero side is null and cannot be painted on. A
    // width of 50 at ratio 1.5 gives 75.
    key.pixelWidth = std::max(1, static_cast<int>(std::lround(logicalWidth * dpr)));
    key.pixelHeight = std::max(1, static_cast<int>(std::lround(logicalWidth * kCardAspect * dpr)));
    if (faceCard) {
        key.faceUp = true;
        key.rank = faceCard->rank;
        key.suit = faceCard->suit;
        const bool joker = faceCard->rank == Card::kSmallJokerRank || faceCard->rank == Card::kBigJokerRank;
        // The joker painter takes no four-colour flag, so it is cleared here and one image serves
        // both settings.
        key.fourColor = joker ? false : fourColor;
    } else {
        key.faceUp = false;
        // Rank, suit and colour setting stay at their defaults, so hidden cards of the same size
        // and style share one image. Face-up keys likewise leave the back style alone, and
        // changing it does not render the faces again.
        key.back = back;
    }
    return key;
}

// With a capacity of 0, the eviction loop in image() would drop an entry as soon as it was stored.
CardArtCache::CardArtCache(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

CardArtCache& CardArtCache::shared() {
    static CardArtCache cache;
    return cache;
}

QImage CardArtCache::render(const CardArtKey& key) {
    QImage image(key.pixelWidth, key.pixelHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the area outside the rounded corners is not
    // painted.
    image.fill(Qt::transparent);
    const double dpr = key.dprPercent / 100.0;
    image.setDevicePixelRatio(dpr);
    QPainter painter(&image);
    // Logical width: the pixel width in points, so the art fills the image exactly.
    const double width = key.pixelWidth / dpr;
    if (key.faceUp) paintFace(painter, width, Card{key.rank, key.suit}, key.fourColor);
    else paintBack(painter, width, key.back);
    return image;
}

QImage CardArtCache::image(const CardArtKey& key) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = entries_.find(key); it != entries_.end()) {
            // Moves the key to the front as most recently used. Splicing keeps list iterators
            // valid, so the one held by the entry still points at its node.
            order_.splice(order_.begin(), order_, it->second.use);
            return it->second.image;
        }
    }
    // Drawn without the lock, so a slow render does not hold up lookups from other threads.
    QImage rendered = render(key);
    std::lock_guard lock(mutex_);
    // Two threads can miss on the same key and both draw it. The later one discards its copy,
    // which keeps one list node per key and leaves the render count alone.
    if (auto it = entries_.find(key); it != entries_.end()) return it->second.image;  // another thread won
    ++renders_;
    order_.push_front(key);
    // The key was pushed just before, so order_.begin() is its own node, and the entry can be
    // moved within the list without a search.
    entries_.emplace(key, Entry{rendered, order_.begin()});
    while (entries_.size() > capacity_) {
        // The map entry goes first, because the key is read from the list node that pop_back()
        // destroys.
        entries_.erase(order_.back());
        order_.pop_back();
    }
    return rendered;
}

std::size_t CardArtCache::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::size_t CardArtCache::renderCount() const {
    std::lock_guard lock(mutex_);
    return renders_;
}

void CardArtCache::clear() {
    std::lock_guard lock(mutex_);
    // Both containers are emptied under one lock, since the entries hold iterators into the list.
    // The render count is not reset.
    entries_.clear();
    order_.clear();
}

}  // namespace zv::ui
