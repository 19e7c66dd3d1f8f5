/*
 * Checks that the colours Qt code reads from PaletteObject agree with the core tables they come
 * from. Two tests walk Palette::colors() and Palette::gradients() and look each entry up by name
 * through Qt's property system, so an entry without a matching property fails. The other two call
 * the lookup methods with raw text or numbers and pin the fallbacks for values that match no style
 * or suit.
 */
#include "stores/PaletteObject.h"

#include "core/Cosmetics.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

#include <string>

namespace zv {
namespace {

QColor qcolor(const Rgba& c) { return PaletteObject::toQColor(c); }

TEST(PaletteObjectTest, EveryPaletteColourIsAConstantPropertyOfTheSameName) {
    PaletteObject palette;
    const QMetaObject* meta = palette.metaObject();
    for (const Palette::NamedColor& entry : Palette::colors()) {
        const std::string name(entry.name);
        const int index = meta->indexOfProperty(name.c_str());
        // An index of -1 means there is no such property, so the test stops before asking the meta
        // object about it.
        ASSERT_GE(index, 0) << name;
        EXPECT_TRUE(meta->property(index).isConstant()) << name;
        const QColor value = palette.property(name.c_str()).value<QColor>();
        EXPECT_EQ(value, qcolor(entry.color)) << name;
        // QColor keeps 16 bits per RGB channel, a step of about 0.000015, so 1e-4 leaves room for
        // rounding. An 8-bit conversion could be off by nearly 0.002 and would fail. These checks
        // also test toQColor itself, which the equality above cannot.
        EXPECT_NEAR(value.redF(), entry.color.r, 1e-4) << name;
        EXPECT_NEAR(value.greenF(), entry.color.g, 1e-4) << name;
        EXPECT_NEAR(value.blueF(), entry.color.b, 1e-4) << name;
        EXPECT_EQ(value.alphaF(), 1.0f) << name;
    }
}

TEST(PaletteObjectTest, GradientsAreTheirStopsTopToBottom) {
    PaletteObject palette;
    for (const Palette::NamedGradient& entry : Palette::gradients()) {
        const std::string name(entry.name);
        const QVariantList stops = palette.property(name.c_str()).toList();
        ASSERT_EQ(static_cast<std::size_t>(stops.size()), entry.gradient.stops().size()) << name;
        for (qsizetype i = 0; i < stops.size(); ++i)
            EXPECT_EQ(stops[i].value<QColor>(), qcolor(entry.gradient.stops()[static_cast<std::size_t>(i)])) << name;
    }
    EXPECT_EQ(palette.goldGradient().first().value<QColor>(), palette.goldLight());
    EXPECT_EQ(palette.goldGradient().last().value<QColor>(), palette.goldDeep());
}

TEST(PaletteObjectTest, CosmeticColoursByRawValue) {
    PaletteObject palette;
    const QVariantList ember = palette.feltColors(QStringLiteral("ember"));
    ASSERT_EQ(ember.size(), 3);
    EXPECT_EQ(ember[0].value<QColor>(), qcolor(centerColor(FeltStyle::ember)));
    EXPECT_EQ(ember[2].value<QColor>(), qcolor(edgeColor(FeltStyle::ember)));
    // Unknown raw values draw the first case, as the settings read them.
    EXPECT_EQ(palette.feltColors(QStringLiteral("Ember")), palette.feltColors(QStringLiteral("jade")));

    const QVariantMap ink = palette.cardBackColors(QStringLiteral("ink"));
    EXPECT_EQ(ink.value(QStringLiteral("primary")).value<QColor>(), qcolor(primaryColor(CardBackStyle::ink)));
    EXPECT_EQ(ink.value(QStringLiteral("medallion")).value<QColor>(), qcolor(Rgba::grey(0.06)));
    EXPECT_EQ(ink.value(QStringLiteral("trim")).toList(), palette.goldGradient());
    EXPECT_EQ(palette.cardBackColors(QStringLiteral("?")), palette.cardBackColors(QStringLiteral("lacquer")));

    // Felts and card backs fall back to jade and lacquer, but an unknown frame gives the same
    // empty list as no frame.
    EXPECT_TRUE(palette.frameColors(QStringLiteral("none")).isEmpty());
    EXPECT_TRUE(palette.frameColors(QStringLiteral("unknown")).isEmpty());
    const QVariantList gold = palette.frameColors(QStringLiteral("gold"));
    ASSERT_EQ(gold.size(), 2);
    EXPECT_EQ(gold[0].value<QColor>(), palette.goldLight());
    EXPECT_EQ(gold[1].value<QColor>(), palette.goldDeep());
}

TEST(PaletteObjectTest, SuitColourChecksTheSuitNumber) {
    PaletteObject palette;
    EXPECT_EQ(palette.suitColor(0, false), palette.cardGreen());
    EXPECT_EQ(palette.suitColor(1, false), palette.cardRed());
    EXPECT_EQ(palette.suitColor(1, true), qcolor(Rgba::rgb(0.10, 0.36, 0.86)));
    EXPECT_EQ(palette.suitColor(3, true), palette.cardBlack());
    // -1 and 4 lie just outside the suit numbers 0 to 3; both must give black and not be cast to a
    // suit.
    for (int raw : {-1, 4, 1000}) EXPECT_EQ(palette.suitColor(raw, true), palette.cardBlack()) << raw;
}

}  // namespace
}  // namespace zv
