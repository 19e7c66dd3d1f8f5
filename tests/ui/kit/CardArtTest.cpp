/*
 * Checks how a card becomes a key, a picture, a cached picture, a spoken name and a CardFace item.
 * The drawing tests render a key straight to an image and count pixels near a known colour inside
 * a chosen rectangle, so small changes of shape do not break them. The cache tests look at image
 * identity and the render count instead, because equal pixels would not show that a picture was
 * reused. The fixed rectangles assume a card 200 wide and 280 high at a pixel ratio of 1. The
 * interface language is state shared by the whole process: one test switches it and must leave
 * English behind for the others.
 */
#include "ui/kit/CardArt.h"
#include "ui/kit/CardFace.h"

#include "core/Cosmetics.h"
#include "core/Palette.h"
#include "platform/AppLanguage.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using zv::Card;
using zv::CardBackStyle;
using zv::Suit;
using zv::ui::CardArtCache;
using zv::ui::makeCardArtKey;

// Only red, green and blue are carried over, so the result is opaque. Channels run from 0 to 1
// here and end as 8-bit values: 0.36 becomes 92 of 255.
QColor toQColor(const zv::Rgba& c) {
    return QColor::fromRgbF(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b));
}

// How many pixels of `rect` lie within `tolerance` (per channel, 0–255) of `color`.
int pixelsNear(const QImage& image, const QRect& rect, const QColor& color, int tolerance = 18) {
    int count = 0;
    // Converted once to 8-bit channels not multiplied by alpha, so the differences below are in
    // the same 0–255 units as the tolerance.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    // QRect's bottom() and right() are the last row and column inside it, hence <=. A rectangle at
    // x 130 with width 60 covers 130 to 189. It must lie within the image, since pixelColor has no
    // valid colour to give outside it.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            // See-through pixels, such as those cut off at the rounded corners, never count
            // whatever colour they hold. Each channel has to be close by itself; with a tolerance
            // of 18, a red of 200 accepts 182 to 218.
            if (p.alpha() > 250 && std::abs(p.red() - color.red()) <= tolerance &&
                std::abs(p.green() - color.green()) <= tolerance && std::abs(p.blue() - color.blue()) <= tolerance)
                ++count;
        }
    return count;
}

// Draws anew on each call, past any cache. The back style is only a filler, since a face's key
// ignores it, and the ratio of 1 makes one image pixel one unit of card width.
QImage face(const Card& card, bool fourColor, int width = 200) {
    return CardArtCache::render(makeCardArtKey(card, fourColor, CardBackStyle::lacquer, width, 1.0));
}

// No card in the key means the back; the four-colour flag then has no effect.
QImage back(CardBackStyle style, int width = 200) {
    return CardArtCache::render(makeCardArtKey(std::nullopt, false, style, width, 1.0));
}

TEST(CardArtCache, SameKeyGivesTheSameRenderedImage) {
    CardArtCache cache;
    const auto key = makeCardArtKey(Card{12, Suit::hearts}, false, CardBackStyle::jade, 80, 2.0);
    const QImage first = cache.image(key);
    // The key is built a second time from the same values, so the lookup has to succeed by value
    // and not by being handed the same object.
    const QImage second = cache.image(makeCardArtKey(Card{12, Suit::hearts}, false, CardBackStyle::jade, 80, 2.0));
    // QImage's cacheKey is shared by copies of one image but differs between images painted
    // separately, even when their pixels match. Equality therefore shows that the stored picture
    // came back.
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    EXPECT_EQ(cache.renderCount(), 1u);
    EXPECT_EQ(cache.size(), 1u);
}

TEST(CardArtCache, SizeDprCardStyleAndColoursMakeDistinctPictures) {
    struct Row {
        const char* what;
        std::optional<Card> card;
        bool fourColor;
        CardBackStyle back;
        double width;
        double dpr;
    };
    // Each row below differs from this base in a single field. If that field were missing from the
    // key, the row would hit the reference picture and fail under its own name.
    const Row base{"base", Card{2, Suit::diamonds}, false, CardBackStyle::jade, 80, 1.0};
    const Row rows[] = {
        {"wider", Card{2, Suit::diamonds}, false, CardBackStyle::jade, 81, 1.0},
        {"higher dpr", Card{2, Suit::diamonds}, false, CardBackStyle::jade, 80, 2.0},
        {"fractional dpr", Card{2, Suit::diamonds}, false, CardBackStyle::jade, 80, 1.25},
        {"other rank", Card{3, Suit::diamonds}, false, CardBackStyle::jade, 80, 1.0},
        {"other suit", Card{2, Suit::hearts}, false, CardBackStyle::jade, 80, 1.0},
        {"four colours", Card{2, Suit::diamonds}, true, CardBackStyle::jade, 80, 1.0},
        {"back", std::nullopt, false, CardBackStyle::jade, 80, 1.0},
    };
    CardArtCache cache;
    const QImage reference = cache.image(makeCardArtKey(base.card, base.fourColor, base.back, base.width, base.dpr));
    // The reference above is the first render; each row must add exactly one more.
    std::size_t expectedRenders = 1;
    for (const Row& row : rows) {
        const auto key = makeCardArtKey(row.card, row.fourColor, row.back, row.width, row.dpr);
        const QImage image = cache.image(key);
        ++expectedRenders;
        EXPECT_NE(image.cacheKey(), reference.cacheKey()) << row.what;
        EXPECT_EQ(cache.renderCount(), expectedRenders) << row.what;
        // Image sizes are in device pixels, rounded to the nearest whole one: 80 wide at 1.25
        // gives 100 by 140, and 81 wide at 1 gives 81 by 113, from 113.4.
        EXPECT_EQ(image.width(), static_cast<int>(std::lround(row.width * row.dpr))) << row.what;
        EXPECT_EQ(image.height(), static_cast<int>(std::lround(row.width * 1.4 * row.dpr))) << row.what;
        // The ratio is expected in whole hundredths, so 1.25 goes through 125 and comes back as
        // 1.25.
        EXPECT_DOUBLE_EQ(image.devicePixelRatio(), std::lround(row.dpr * 100) / 100.0) << row.what;
    }
}

TEST(CardArtCache, BacksIgnoreTheCardAndJokersIgnoreFourColours) {
    // Settings that cannot change the picture must not change the key, or the cache would render
    // and hold the same picture twice.
    EXPECT_EQ(makeCardArtKey(std::nullopt, true, CardBackStyle::ink, 60, 1),
              makeCardArtKey(std::nullopt, false, CardBackStyle::ink, 60, 1));
    EXPECT_NE(makeCardArtKey(std::nullopt, false, CardBackStyle::ink, 60, 1),
              makeCardArtKey(std::nullopt, false, CardBackStyle::midnight, 60, 1));
    // Both the four-colour flag and the back style differ here, and a joker's key has to ignore
    // the two together.
    EXPECT_EQ(makeCardArtKey(Card::bigJoker(), true, CardBackStyle::ink, 60, 1),
              makeCardArtKey(Card::bigJoker(), false, CardBackStyle::jade, 60, 1));
    // A face ignores the back style.
    EXPECT_EQ(makeCardArtKey(Card{5, Suit::spades}, false, CardBackStyle::ink, 60, 1),
              makeCardArtKey(Card{5, Suit::spades}, false, CardBackStyle::jade, 60, 1));
}

TEST(CardArtCache, DropsTheLeastRecentlyUsedPictureWhenFull) {
    CardArtCache cache(2);
    const auto a = makeCardArtKey(Card{2, Suit::clubs}, false, CardBackStyle::jade, 40, 1);
    const auto b = makeCardArtKey(Card{3, Suit::clubs}, false, CardBackStyle::jade, 40, 1);
    const auto c = makeCardArtKey(Card{4, Suit::clubs}, false, CardBackStyle::jade, 40, 1);
    cache.image(a);
    cache.image(b);
    cache.image(a);  // a is now the most recent
    cache.image(c);  // b goes
    EXPECT_EQ(cache.size(), 2u);
    // The three renders are a, b and c; the second request for a was served from the cache.
    EXPECT_EQ(cache.renderCount(), 3u);
    // a is asked for before b on purpose. The cache holds a and c at this point, so asking for b
    // first would push out a and make this check fail.
    cache.image(a);
    EXPECT_EQ(cache.renderCount(), 3u);
    cache.image(b);
    EXPECT_EQ(cache.renderCount(), 4u);
}

TEST(CardInk, SuitColoursInTwoAndFourColours) {
    struct Row {
        Suit suit;
        bool fourColor;
        zv::Rgba expected;
    };
    // The diamond's blue is written out in numbers, which pins the colour itself. The four-colour
    // club is taken from suitColor, so that row only shows that cardInk agrees with it.
    const Row rows[] = {
        {Suit::clubs, false, zv::Palette::cardGreen},   {Suit::diamonds, false, zv::Palette::cardRed},
        {Suit::hearts, false, zv::Palette::cardRed},    {Suit::spades, false, zv::Palette::cardBlack},
        {Suit::clubs, true, zv::suitColor(Suit::clubs, true)},
        {Suit::diamonds, true, zv::Rgba::rgb(0.10, 0.36, 0.86)},
        {Suit::hearts, true, zv::Palette::cardRed},     {Suit::spades, true, zv::Palette::cardBlack},
    };
    // Colours are compared as packed 8-bit values, so tiny floating-point differences do not
    // matter.
    for (const Row& row : rows)
        EXPECT_EQ(zv::ui::cardInk(Card{9, row.suit}, row.fourColor).rgb(), toQColor(row.expected).rgb())
            << int(row.suit) << " four=" << row.fourColor;
    // Jokers keep their own ink whatever the four-colour choice.
    for (bool four : {false, true}) {
        EXPECT_EQ(zv::ui::cardInk(Card::bigJoker(), four).rgb(), toQColor(zv::Palette::cardRed).rgb());
        EXPECT_EQ(zv::ui::cardInk(Card::smallJoker(), four).rgb(), toQColor(zv::Rgba::rgb(0.16, 0.18, 0.22)).rgb());
    }
}

TEST(CardTexts, RankAndSuitTexts) {
    const std::pair<int, const char*> ranks[] = {{2, "2"},  {9, "9"},  {10, "10"}, {11, "J"}, {12, "Q"},
                                                 {13, "K"}, {14, "A"}, {15, "JK"}, {16, "JK"}};
    // Ranks 15 and 16 share one text, so the rank text alone cannot tell the two jokers apart.
    for (const auto& [rank, text] : ranks) EXPECT_EQ(zv::ui::rankText(rank), QString::fromUtf8(text)) << rank;
    EXPECT_EQ(zv::ui::suitSymbolText(Suit::clubs), QStringLiteral("\u2663"));
    EXPECT_EQ(zv::ui::suitSymbolText(Suit::diamonds), QStringLiteral("\u2666"));
    EXPECT_EQ(zv::ui::suitSymbolText(Suit::hearts), QStringLiteral("\u2665"));
    EXPECT_EQ(zv::ui::suitSymbolText(Suit::spades), QStringLiteral("\u2660"));
}

TEST(CardTexts, SpokenLabelSaysTheFullNameAndHidesAFaceDownCard) {
    EXPECT_EQ(zv::ui::spokenLabel(std::nullopt, false), QStringLiteral("Face-down card"));
    EXPECT_EQ(zv::ui::spokenLabel(std::nullopt, true), QStringLiteral("Face-down card"));
    // The second argument hides the card: a real queen must not give her name away while face
    // down.
    EXPECT_EQ(zv::ui::spokenLabel(Card{12, Suit::hearts}, true), QStringLiteral("Face-down card"));
    // Rank 99 is no card, so it reads as face down even though the flag says face up.
    EXPECT_EQ(zv::ui::spokenLabel(Card{99, Suit::hearts}, false), QStringLiteral("Face-down card")) << "no card";
    const struct {
        Card card;
        const char* name;
    } rows[] = {
        {{14, Suit::spades}, "Ace of spades"},   {{13, Suit::hearts}, "King of hearts"},
        {{12, Suit::hearts}, "Queen of hearts"}, {{11, Suit::diamonds}, "Jack of diamonds"},
        {{10, Suit::spades}, "10 of spades"},    {{2, Suit::clubs}, "2 of clubs"},
        {Card::bigJoker(), "Big joker"},         {Card::smallJoker(), "Small joker"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(zv::ui::spokenLabel(row.card, false), QString::fromLatin1(row.name)) << row.name;
        EXPECT_EQ(zv::ui::spokenName(row.card), QString::fromLatin1(row.name)) << row.name;
    }
}

// A card's name is read in the interface language.
TEST(CardTexts, SpokenNamesFollowTheInterfaceLanguage) {
    const struct {
        zv::AppLanguage language;
        const char* ace;
        const char* seven;
        const char* joker;
    } rows[] = {
        {zv::AppLanguage::de, "Pik Ass", "Herz 7", "Großer Joker"},
        {zv::AppLanguage::fr, "As de pique", "7 de cœur", "Grand joker"},
        {zv::AppLanguage::ja, "スペードのエース", "ハートの7", "大ジョーカー"},
        {zv::AppLanguage::en, "Ace of spades", "7 of hearts", "Big joker"},
    };
    for (const auto& row : rows) {
        zv::Localization::shared().apply(row.language);
        EXPECT_EQ(zv::ui::spokenName(Card{14, Suit::spades}), QString::fromUtf8(row.ace));
        EXPECT_EQ(zv::ui::spokenName(Card{7, Suit::hearts}), QString::fromUtf8(row.seven));
        EXPECT_EQ(zv::ui::spokenLabel(Card::bigJoker(), false), QString::fromUtf8(row.joker));
    }
    // English is set again explicitly, so the tests that run later and expect English names do not
    // depend on which row stands last.
    zv::Localization::shared().apply(zv::AppLanguage::en);
}

TEST(CardDrawing, MarksAreDrawnInTheSuitColourOfTheChosenScheme) {
    // A diamond is red with two colours and blue with four; the marks show it.
    const QRect whole(0, 0, 200, 280);
    const QColor red = toQColor(zv::Palette::cardRed);
    const QColor blue = toQColor(zv::suitColor(Suit::diamonds, true));
    const QImage two = face(Card{7, Suit::diamonds}, false);
    const QImage four = face(Card{7, Suit::diamonds}, true);
    // The whole card has 56000 pixels, so the marks must fill more than about 3.6 percent of it.
    // The matching zero checks allow not a single pixel near the other scheme's colour.
    EXPECT_GT(pixelsNear(two, whole, red), 2000);
    EXPECT_EQ(pixelsNear(two, whole, blue), 0);
    EXPECT_GT(pixelsNear(four, whole, blue), 2000);
    EXPECT_EQ(pixelsNear(four, whole, red), 0);
    // Hearts stay red in both schemes.
    EXPECT_GT(pixelsNear(face(Card{7, Suit::hearts}, true), whole, red), 2000);
}

TEST(CardDrawing, OnlyCourtCardsCarryAGoldEmblem) {
    // The emblem sits in the top-trailing corner, where other cards are plain cream.
    const QRect emblemCorner(130, 10, 60, 60);
    const QColor gold = toQColor(zv::Palette::gold);
    // The ace, rank 14, ranks above the king but counts as a plain card here.
    for (int rank : {2, 10, 14})
        EXPECT_EQ(pixelsNear(face(Card{rank, Suit::spades}, false), emblemCorner, gold, 30), 0) << rank;
    for (int rank : {11, 12, 13})
        EXPECT_GT(pixelsNear(face(Card{rank, Suit::spades}, false), emblemCorner, gold, 30), 40) << rank;
    // And each court has its own emblem.
    const QImage jack = face(Card{11, Suit::spades}, false).copy(emblemCorner);
    // Only the emblem's corner is compared, because whole faces would differ through their rank
    // texts anyway. Comparing QImages compares their contents, not their identity.
    const QImage queen = face(Card{12, Suit::spades}, false).copy(emblemCorner);
    const QImage king = face(Card{13, Suit::spades}, false).copy(emblemCorner);
    EXPECT_NE(jack, queen);
    EXPECT_NE(queen, king);
    EXPECT_NE(jack, king);
}

TEST(CardDrawing, TheCardIsClippedToItsRoundedCorners) {
    // Lacquer and jade are both tried because the two backs are drawn differently, and each has to
    // be clipped.
    for (const QImage& image : {face(Card{5, Suit::clubs}, false), back(CardBackStyle::lacquer), back(CardBackStyle::jade)}) {
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(image.pixelColor(199, 279).alpha(), 0);
        EXPECT_EQ(image.pixelColor(100, 140).alpha(), 255);
    }
}

TEST(CardDrawing, JokersDifferFromEachOtherAndIgnoreFourColours) {
    const QImage big = face(Card::bigJoker(), false);
    EXPECT_EQ(big, face(Card::bigJoker(), true));
    EXPECT_NE(big, face(Card::smallJoker(), false));
    // The big joker's star medallion carries the coral gradient; the small one's does not.
    const QRect starCorner(80, 150, 110, 110);
    const QColor coralTop = toQColor(zv::Rgba::rgb(0.98, 0.5, 0.44));
    const QColor coralBottom = toQColor(zv::Rgba::rgb(0.68, 0.14, 0.16));
    // The two ends of the gradient are counted separately and added. No pixel counts twice: their
    // reds are 250 and 173, so with a tolerance of 30 one accepts 220 and up, the other at most
    // 203.
    EXPECT_GT(pixelsNear(big, starCorner, coralTop, 30) + pixelsNear(big, starCorner, coralBottom, 30), 300);
    const QImage small = face(Card::smallJoker(), false);
    EXPECT_EQ(pixelsNear(small, starCorner, coralTop, 30) + pixelsNear(small, starCorner, coralBottom, 30), 0);
}

TEST(CardDrawing, LacquerIsThePictureAndTheOtherBacksThePattern) {
    const QImage lacquer = back(CardBackStyle::lacquer);
    for (CardBackStyle style : {CardBackStyle::jade, CardBackStyle::midnight, CardBackStyle::ink, CardBackStyle::amethyst}) {
        const QImage patterned = back(style);
        EXPECT_NE(patterned, lacquer) << int(style);
        // The patterned back's fill starts from the style's primary colour near its top-leading corner.
        EXPECT_GT(pixelsNear(patterned, QRect(20, 6, 30, 4), toQColor(zv::primaryColor(style)), 40), 0) << int(style);
    }
    // The picture is not the patterned back drawn in lacquer colours.
    QImage fallback(200, 280, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it is cleared before anything is painted on it.
    fallback.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&fallback);
        zv::ui::paintBack(painter, 200, CardBackStyle::jade);
    }
    EXPECT_NE(lacquer, fallback);
}

TEST(CardFaceItem, ShowsTheBackForFaceDownCardsAndForValuesThatAreNoCard) {
    struct Row {
        int rank;
        int suit;
        bool faceUp;
        bool showsBack;
        const char* label;
    };
    // Ranks 1 and 17 lie just outside 2 to 16, and suits -1 and 4 just outside 0 to 3. Such values
    // must show the back even when the card is face up.
    const Row rows[] = {
        {12, 2, true, false, "Queen of hearts"},  {12, 2, false, true, "Face-down card"},
        {16, 3, true, false, "Big joker"},  // jokers always carry clubs
        {1, 0, true, true, "Face-down card"},  {17, 0, true, true, "Face-down card"},
        {5, 4, true, true, "Face-down card"},  {5, -1, true, true, "Face-down card"},
    };
    for (const Row& row : rows) {
        // A new item for each row, so no value carries over from the row before.
        zv::ui::CardFace item;
        item.setRank(row.rank);
        item.setSuit(row.suit);
        item.setFaceUp(row.faceUp);
        EXPECT_EQ(item.showsBack(), row.showsBack) << row.rank << "/" << row.suit;
        if (!row.faceUp || row.showsBack) {
            EXPECT_EQ(item.spokenLabel(), QStringLiteral("Face-down card")) << row.rank << "/" << row.suit;
        } else {
            EXPECT_EQ(item.spokenLabel(), QString::fromUtf8(row.label)) << row.rank << "/" << row.suit;
        }
    }
}

TEST(CardFaceItem, UnknownBackStyleDrawsLacquer) {
    // One item serves all rows: after amethyst, an unknown name has to fall back to lacquer and
    // not keep the style set before. Names are case-sensitive, so "Jade" is unknown.
    zv::ui::CardFace item;
    const std::pair<const char*, CardBackStyle> rows[] = {{"jade", CardBackStyle::jade},
                                                          {"amethyst", CardBackStyle::amethyst},
                                                          {"Jade", CardBackStyle::lacquer},
                                                          {"../../etc", CardBackStyle::lacquer},
                                                          {"", CardBackStyle::lacquer}};
    for (const auto& [raw, style] : rows) {
        item.setBack(QString::fromUtf8(raw));
        EXPECT_EQ(item.backStyle(), style) << raw;
    }
}

}  // namespace
