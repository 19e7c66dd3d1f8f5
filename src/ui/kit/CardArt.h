#pragma once
// The drawing of one playing card, face or back, at any size, and the cache
// of rendered cards that every card view shares.
//
// Every measure of a card is a fraction of its width w; the card is 1.4 w
// high with corners of radius 0.11 w. The art is painted with vector paths
// only (suit and rank glyphs are turned into outlines), so a card looks the
// same on every screen and scale. The cache holds the face or back alone,
// already clipped to the rounded card; borders, highlight and dim veil are
// laid over by the view.

#include "core/Card.h"
#include "core/Cosmetics.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>

class QPainter;

namespace zv::ui {

inline constexpr double kCardAspect = 1.4;
inline constexpr double kCardCornerFraction = 0.11;

// The rounded outline of a card of width w (height 1.4 w), at the origin.
QPainterPath cardOutline(double width);
// A rounded rectangle with continuous (smoothed) corners.
QPainterPath smoothRoundedRect(const QRectF& rect, double radius);

// The colour of a card's marks: jokers take their own ink (the big joker red,
// the small joker dark slate) whatever the four-colour choice; other cards
// take the suit colour.
QColor cardInk(const Card& card, bool fourColor);

// "♣", "♦", "♥", "♠" for clubs … spades.
QString suitSymbolText(Suit suit);
// The corner rank text: "2"…"10", "J", "Q", "K", "A", "JK".
QString rankText(std::int64_t rank);
// A card's full name in the interface language: "Ace of spades", "7 of
// hearts", "Big joker".
QString spokenName(const Card& card);
// What a screen reader says: the card's full name, or the localised
// "Face-down card" when the back is shown (or the card is none).
QString spokenLabel(const std::optional<Card>& card, bool faceDown);

// The face of `card` (rank 2–16) drawn into a w × 1.4 w card at the origin.
void paintFace(QPainter& painter, double width, const Card& card, bool fourColor);
// The back of the given style drawn into a w × 1.4 w card at the origin.
void paintBack(QPainter& painter, double width, CardBackStyle style);

// Which picture a card shows; equal keys give the same image.
struct CardArtKey {
    bool faceUp = true;
    std::int64_t rank = 0;
    Suit suit = Suit::clubs;
    bool fourColor = false;
    CardBackStyle back = CardBackStyle::lacquer;
    int pixelWidth = 0;   // device pixels
    int pixelHeight = 0;  // device pixels
    int dprPercent = 100;

    friend bool operator==(const CardArtKey&, const CardArtKey&) = default;
};

struct CardArtKeyHash {
    std::size_t operator()(const CardArtKey& key) const noexcept;
};

// Builds the key of a card drawn at `logicalWidth` points on a screen of the
// given device pixel ratio. For a back, rank, suit and fourColor are ignored
// (left at their defaults) so every back of one style shares one picture; for
// a face, the style is ignored likewise.
CardArtKey makeCardArtKey(const std::optional<Card>& faceCard, bool fourColor, CardBackStyle back,
                          double logicalWidth, double devicePixelRatio);

// Rendered cards, least recently used dropped first. One per process (the
// render thread and the GUI thread both paint through it, so it locks).
class CardArtCache {
public:
    explicit CardArtCache(std::size_t capacity = 600);

    static CardArtCache& shared();

    // The picture for the key, rendered on first use. The image has the key's
    // device pixel ratio, so it covers pixelWidth / dpr logical points.
    QImage image(const CardArtKey& key);

    std::size_t size() const;
    std::size_t renderCount() const;
    void clear();

    // Renders a key without the cache.
    static QImage render(const CardArtKey& key);

private:
    struct Entry {
        QImage image;
        std::list<CardArtKey>::iterator use;
    };
    mutable std::mutex mutex_;
    std::size_t capacity_;
    std::size_t renders_ = 0;
    std::list<CardArtKey> order_;  // most recent first
    std::unordered_map<CardArtKey, Entry, CardArtKeyHash> entries_;
};

}  // namespace zv::ui
