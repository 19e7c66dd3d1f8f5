/*
 * Paints a card in layers: a picture from the shared cache, then the border, then the dim veil.
 * Each setter stores its value and emits a signal only on a real change, and the constructor ties
 * both signals to update(), so a new property needs one of them to be repainted. The readings are
 * worked out from the stored values on each call, with card() deciding what counts as a card and
 * shownCard() adding the face-up test.
 */
#include "ui/kit/CardFace.h"

#include "core/Palette.h"
#include "ui/kit/CardArt.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>

namespace zv::ui {

CardFace::CardFace(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setImplicitWidth(80);
    setImplicitHeight(80 * kCardAspect);
    setAntialiasing(true);
    connect(this, &CardFace::cardChanged, this, [this] { update(); });
    connect(this, &CardFace::lookChanged, this, [this] { update(); });
}

// Jokers are tested before the suit, so they stay valid with a suit outside 0…3; their fixed suit
// makes every joker of one rank the same Card.
std::optional<Card> CardFace::card() const {
    if (rank_ == Card::kSmallJokerRank || rank_ == Card::kBigJokerRank) return Card{rank_, Suit::clubs};
    const auto suit = suitFromRaw(suit_);
    if (!suit) return std::nullopt;
    const Card c{rank_, *suit};
    if (!c.isPlayingCard()) return std::nullopt;
    return c;
}

std::optional<Card> CardFace::shownCard() const { return faceUp_ ? card() : std::nullopt; }

CardBackStyle CardFace::backStyle() const {
    // The bytes need a named local: the string_view below doesn't own them.
    const QByteArray raw = back_.toUtf8();
    return cardBackStyleFromRaw(std::string_view(raw.constData(), static_cast<std::size_t>(raw.size())))
        .value_or(CardBackStyle::lacquer);
}

QString CardFace::spokenLabel() const { return ui::spokenLabel(card(), !faceUp_); }

QString CardFace::rankText() const {
    const auto c = card();
    return c ? ui::rankText(c->rank) : QString();
}

QString CardFace::suitText() const {
    const auto c = card();
    if (!c || c->rank > 14) return QString();
    return suitSymbolText(c->suit);
}

void CardFace::setRank(int rank) {
    if (rank_ == rank) return;
    rank_ = rank;
    emit cardChanged();
}

void CardFace::setSuit(int suit) {
    if (suit_ == suit) return;
    suit_ = suit;
    emit cardChanged();
}

void CardFace::setFaceUp(bool up) {
    if (faceUp_ == up) return;
    faceUp_ = up;
    emit cardChanged();
}

void CardFace::setFourColor(bool on) {
    if (fourColor_ == on) return;
    fourColor_ = on;
    emit lookChanged();
}

void CardFace::setBack(const QString& raw) {
    if (back_ == raw) return;
    back_ = raw;
    emit lookChanged();
}

void CardFace::setHighlighted(bool on) {
    if (highlighted_ == on) return;
    highlighted_ = on;
    emit lookChanged();
}

void CardFace::setDimmed(bool on) {
    if (dimmed_ == on) return;
    dimmed_ = on;
    emit lookChanged();
}

void CardFace::paint(QPainter* painter) {
    const double w = width();
    if (w <= 0) return;
    const double h = w * kCardAspect;
    // Negative when the item is too short: width 80 gives height 112, so an item 100 high has top
    // -6 and the card overhangs both ends equally.
    const double top = (height() - h) / 2;
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;

    const QImage art = CardArtCache::shared().image(makeCardArtKey(shownCard(), fourColor_, backStyle(), w, dpr));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(0, top);
    painter->drawImage(QRectF(0, 0, w, h), art);

    // Border, stroked inside the card's edge.
    const double lineWidth = highlighted_ ? std::max(0.045 * w, 2.0) : 0.7;
    const QColor lineColor = highlighted_ ? QColor::fromRgbF(1.0f, 0.92f, 0.62f) : QColor::fromRgbF(0, 0, 0, 0.4f);
    QPen pen(lineColor, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A stroke straddles its path, so moving the path in by half the line puts the outer edge on
    // the card's edge. Highlighted at width 80, the line is 3.6, the inset 1.8 and the radius 8.8
    // - 1.8 = 7.
    const double inset = lineWidth / 2;
    painter->drawPath(smoothRoundedRect(QRectF(inset, inset, w - 2 * inset, h - 2 * inset),
                                        kCardCornerFraction * w - inset));

    // Painted last, so the veil darkens the border too.
    if (dimmed_) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromRgbF(0, 0, 0, 0.5f));
        painter->drawPath(cardOutline(w));
    }
    painter->restore();
}

}  // namespace zv::ui
