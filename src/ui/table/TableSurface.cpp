/*
 * Paints the table in two stages: a setter or a size change marks the cached image stale and asks
 * for a repaint, and the next paint renders a new image if needed and copies it to the item.
 * Rendering depends on its arguments alone and works from the bottom layer up, so each layer must
 * come after those it covers. Measurements are in points, and the felt and the lines on rail and
 * felt take their insets from one length based on the shorter side.
 */
#include "ui/table/TableSurface.h"

#include "core/Palette.h"
#include "core/SeededGenerator.h"
#include "stores/PaletteObject.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace zv::table {

namespace {

QColor colour(const Rgba& c, double opacity = 1.0) {
    QColor q = PaletteObject::toQColor(c);
    q.setAlphaF(static_cast<float>(q.alphaF() * opacity));
    return q;
}

QColor grey(double level, double opacity) { return QColor::fromRgbF(float(level), float(level), float(level), float(opacity)); }

// A capsule of w × h centred on c.
QPainterPath capsule(QPointF c, double w, double h) {
    QPainterPath path;
    if (w <= 0 || h <= 0) return path;
    const double r = std::min(w, h) / 2.0;
    path.addRoundedRect(QRectF(c.x() - w / 2.0, c.y() - h / 2.0, w, h), r, r);
    return path;
}

// A border `lineWidth` wide lying inside the capsule's edge.
void strokeInside(QPainter& p, QPointF c, double w, double h, double lineWidth, const QBrush& brush) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(brush, lineWidth));
    // A pen straddles its path, so the path is shrunk by one line width: at w = 100 and a width of
    // 2 it is 98 wide and the stroke ends exactly at 100.
    p.drawPath(capsule(c, w - lineWidth, h - lineWidth));
}

// A soft halo round a capsule: rings of falling opacity out to `radius`.
void halo(QPainter& p, QPointF c, double w, double h, double radius, const QColor& colourAtEdge) {
    if (colourAtEdge.alpha() == 0) return;
    const int steps = std::max(4, static_cast<int>(radius / 2));
    p.setPen(Qt::NoPen);
    // Largest ring first. The capsules are filled and overlap, so the opacity builds up towards
    // the shape, and the factor 2 / steps makes the rings' alphas add up to the colour's own. For
    // radius 20 and alpha 0.6 there are 10 rings, from about 0.011 outside to 0.109 inside.
    for (int i = steps; i >= 1; --i) {
        const double grow = radius * i / steps;
        QColor c2 = colourAtEdge;
        c2.setAlphaF(static_cast<float>(colourAtEdge.alphaF() * 2.0 / steps * (1.0 - double(i) / (steps + 1))));
        p.setBrush(c2);
        p.drawPath(capsule(c, w + 2 * grow, h + 2 * grow));
    }
}

struct RailColours {
    Rgba top;
    Rgba middle;
};

RailColours railColours(FeltStyle style) {
    switch (style) {
    case FeltStyle::midnight: return {Rgba::rgb(0.3, 0.26, 0.3), Rgba::rgb(0.1, 0.08, 0.1)};
    case FeltStyle::burgundy:
    case FeltStyle::charcoal: return {Rgba::rgb(0.3, 0.24, 0.22), Rgba::rgb(0.09, 0.07, 0.07)};
    case FeltStyle::amethyst: return {Rgba::rgb(0.34, 0.26, 0.38), Rgba::rgb(0.12, 0.08, 0.14)};
    case FeltStyle::jade:
    case FeltStyle::ember: break;
    }
    return {Palette::railLight, Palette::railDark};
}

QImage loadPicture(const QString& source) {
    if (source.isEmpty()) return {};
    const QUrl url(source);
    QString path = source;
    // QImage opens resources by a ':' path and not by URL, so qrc:/a/b.png becomes :/a/b.png. Text
    // with neither a qrc nor a file scheme is used as a path unchanged.
    if (url.scheme() == QLatin1String("qrc")) path = QLatin1Char(':') + url.path();
    else if (url.isLocalFile()) path = url.toLocalFile();
    return QImage(path);
}

}  // namespace

TableSurface::TableSurface(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &TableSurface::invalidate);
    connect(this, &QQuickItem::heightChanged, this, &TableSurface::invalidate);
}

void TableSurface::invalidate() {
    dirty_ = true;
    update();
}

void TableSurface::setGlow(bool glow) {
    if (glow_ == glow) return;
    glow_ = glow;
    invalidate();
    emit glowChanged();
}

void TableSurface::setFeltStyle(const QString& style) {
    if (feltStyle_ == style) return;
    feltStyle_ = style;
    invalidate();
    emit feltStyleChanged();
}

void TableSurface::setPicture(const QString& picture) {
    if (picture_ == picture) return;
    picture_ = picture;
    // Loaded here and not in paint; a picture that cannot be read gives a null image, which leaves
    // the gradient alone.
    pictureImage_ = loadPicture(picture);
    invalidate();
    emit pictureChanged();
}

void TableSurface::paint(QPainter* painter) {
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The pixel ratio is compared too, because moving the window to another screen can change it
    // without any setter being called.
    if (dirty_ || cache_.isNull() || !qFuzzyCompare(cache_.devicePixelRatio(), ratio)) {
        const FeltStyle style = feltStyleFromRaw(feltStyle_.toStdString()).value_or(FeltStyle::jade);
        // The item includes the margin and render adds it again: an 872 × 572 item holds an 800 ×
        // 500 table.
        cache_ = render(width() - 2 * kMargin, height() - 2 * kMargin, glow_, style, style == FeltStyle::jade ? pictureImage_ : QImage(), ratio);
        dirty_ = false;
    }
    if (!cache_.isNull()) painter->drawImage(QPointF(0, 0), cache_);
}

std::vector<TableSurface::Speck> TableSurface::specks(double width, double height) {
    std::vector<Speck> out;
    if (!(width > 0) || !(height > 0)) return out;
    const double area = width * height / 90.0;
    if (!(area >= 1) || area > 1e7) return out;
    const auto count = static_cast<std::size_t>(area);
    out.reserve(count);
    // The fixed seed and the order of the three draws fix the pattern. Positions are drawn as
    // fractions, so after a resize the specks present at both sizes keep their relative places.
    SeededGenerator rng(42);
    for (std::size_t i = 0; i < count; ++i) {
        const double fx = rng.nextUnitDouble();
        const double fy = rng.nextUnitDouble();
        const double tone = rng.nextUnitDouble();
        out.push_back({fx * width, fy * height, tone > 0.5});
    }
    return out;
}

QImage TableSurface::render(double width, double height, bool glow, FeltStyle style, const QImage& picture,
                            qreal pixelRatio) {
    // The negated tests also turn away NaN. The null image makes paint draw nothing, and the upper
    // limit is in points, before the pixel ratio multiplies it.
    if (!(width >= 1) || !(height >= 1) || width > 8192 || height > 8192) return {};
    const QSize pixels(static_cast<int>(std::ceil((width + 2 * kMargin) * pixelRatio)),
                       static_cast<int>(std::ceil((height + 2 * kMargin) * pixelRatio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so everything below can be drawn in points: a 1000 × 500 table
    // at ratio 2 gets 2144 × 1144 pixels.
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const QPointF c(kMargin + width / 2.0, kMargin + height / 2.0);
    // At 1000 × 500 this is 35, which makes the felt 944 × 444, 28 points in from the rail's edge.
    // The minimum of 12 takes over when the shorter side is under about 171.
    const double r = std::max(0.07 * std::min(width, height), 12.0);
    const double feltW = width - 1.6 * r;
    const double feltH = height - 1.6 * r;

    // 1. The floor shadow, a little smaller and moved down.
    halo(p, c + QPointF(0, 16), 0.98 * width - 20, 0.98 * height - 20, 20, QColor::fromRgbF(0, 0, 0, 0.6f));
    // 2. The rail, its glow and its gold border.
    if (glow) halo(p, c, width, height, 14, colour(Palette::gold, 0.5));
    const RailColours rail = railColours(style);
    QLinearGradient railFill(0, kMargin, 0, kMargin + height);
    railFill.setColorAt(0, colour(rail.top));
    railFill.setColorAt(0.5, colour(rail.middle));
    railFill.setColorAt(1, colour(Rgba::rgb(0.09, 0.05, 0.03)));
    p.setPen(Qt::NoPen);
    p.setBrush(railFill);
    p.drawPath(capsule(c, width, height));
    QLinearGradient border(0, kMargin, 0, kMargin + height);
    border.setColorAt(0, colour(Palette::goldLight, 0.9));
    border.setColorAt(1, colour(Palette::goldDeep, 0.45));
    strokeInside(p, c, width, height, 1.6, border);
    // 3, 4. The outer and inner rail lines.
    strokeInside(p, c, width - 0.9 * r, height - 0.9 * r, 1, colour(Palette::gold, 0.55));
    strokeInside(p, c, width - 0.5 * r, height - 0.5 * r, 1, grey(1, 0.13));

    // 5. The felt.
    if (feltW > 0 && feltH > 0) {
        const QPainterPath felt = capsule(c, feltW, feltH);
        const QRectF feltRect(c.x() - feltW / 2, c.y() - feltH / 2, feltW, feltH);
        p.save();
        // The fills up to the restore are rectangles, and the picture may overflow even those; the
        // clip cuts them to the capsule.
        p.setClipPath(felt);
        const double outer = 0.6 * std::max(width, height);
        QRadialGradient base(QPointF(feltRect.left() + 0.5 * feltW, feltRect.top() + 0.35 * feltH), outer);
        const double inner = std::clamp(4.0 / outer, 0.0, 0.5);
        base.setColorAt(inner, colour(centerColor(style)));
        base.setColorAt((inner + 1) / 2, colour(midColor(style)));
        base.setColorAt(1, colour(edgeColor(style)));
        p.fillRect(feltRect, base);
        if (!picture.isNull()) {
            // Fill the felt keeping the picture's aspect ratio.
            const QSizeF scaled = QSizeF(picture.size()).scaled(feltRect.size(), Qt::KeepAspectRatioByExpanding);
            // Centred, with the overflow left to the clip: a square picture on a 944 × 444 felt is
            // drawn 944 × 944 and loses 250 at the top and at the bottom.
            const QRectF target(c.x() - scaled.width() / 2, c.y() - scaled.height() / 2, scaled.width(), scaled.height());
            p.drawImage(target, picture);
        }
        p.setPen(Qt::NoPen);
        const QColor light = grey(1, 0.035);
        const QColor dark = grey(0, 0.06);
        for (const Speck& s : specks(feltW, feltH)) {
            p.setBrush(s.light ? light : dark);
            p.drawEllipse(QRectF(feltRect.left() + s.x, feltRect.top() + s.y, 1.2, 1.2));
        }
        QLinearGradient sheen(QPointF(c.x(), feltRect.top()), QPointF(c.x(), feltRect.top() + 0.55 * feltH));
        sheen.setColorAt(0, grey(1, 0.1));
        sheen.setColorAt(1, grey(1, 0));
        p.fillRect(feltRect, sheen);
        const double vOuter = 0.58 * std::max(width, height);
        QRadialGradient vignette(c, vOuter);
        // Clear up to 0.3 of the shorter side: at 1000 × 500 that is 150 of 580 points, so the
        // stop lies at about 0.26 and the darkening runs outward from there.
        vignette.setColorAt(std::clamp(0.3 * std::min(width, height) / vOuter, 0.0, 1.0), grey(0, 0));
        vignette.setColorAt(1, grey(0, 0.45));
        p.fillRect(feltRect, vignette);
        p.restore();
        strokeInside(p, c, feltW, feltH, 2, grey(0, 0.55));
        // 6. The betting line.
        if (feltW - 2.6 * r > 2 && feltH - 2.6 * r > 2)
            strokeInside(p, c, feltW - 2.6 * r, feltH - 2.6 * r, 1, colour(Palette::gold, 0.18));
    }
    p.end();
    return image;
}

}  // namespace zv::table
