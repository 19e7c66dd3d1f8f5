#include "ui/kit/PictureProvider.h"

#include "platform/ImageCatalog.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PictureProviderTest, DesaturatingMixesEachColourTowardsTheMeanOfItsThreeComponents) {
    const struct {
        QRgb pixel;
        double amount;
        QRgb expected;
    } rows[] = {
        {qRgb(200, 100, 30), 0.45, qRgb(160, 105, 66)},  // mean 110
        {qRgb(200, 100, 30), 0, qRgb(200, 100, 30)},
        {qRgb(200, 100, 30), 1, qRgb(110, 110, 110)},
        {qRgb(9, 9, 9), 0.6, qRgb(9, 9, 9)},
        {qRgba(100, 40, 10, 128), 0.5, qRgba(75, 45, 30, 128)},  // premultiplied: alpha kept
    };
    for (const auto& row : rows) {
        QImage image(2, 1, qAlpha(row.pixel) == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        image.setPixel(0, 0, row.pixel);
        image.setPixel(1, 0, row.pixel);
        zv::ui::PictureProvider::desaturate(image, row.amount);
        EXPECT_EQ(image.pixel(1, 0), row.expected) << std::hex << row.pixel << " by " << row.amount;
    }
}

TEST(PictureProviderTest, GivesOnlyCataloguePicturesGreyedAtTheSizeThatCoversTheRequest) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage wide(2400, 1500, QImage::Format_RGB32);
    wide.fill(qRgb(200, 100, 30));
    ASSERT_TRUE(wide.save(dir.filePath(QStringLiteral("Wide.png"))));
    const zv::ImageCatalog catalog(dir.path());
    zv::ui::PictureProvider provider(catalog);

    QSize size;
    const QImage image = provider.requestImage(QStringLiteral("desaturated/0.45/Wide"), &size, QSize(1100, 780));
    EXPECT_EQ(size, QSize(2400, 1500));
    EXPECT_EQ(image.size(), QSize(1248, 780));
    EXPECT_EQ(image.pixel(600, 400), qRgb(160, 105, 66));
    EXPECT_EQ(provider.requestImage(QStringLiteral("desaturated/1/Wide"), &size, {}).size(), QSize(2400, 1500));

    for (const char* id : {"desaturated/0.45/Missing", "desaturated/1.5/Wide", "desaturated/-0.1/Wide",
                           "desaturated/nan/Wide", "desaturated/x/Wide", "desaturated/0.45", "greyed/0.45/Wide",
                           "desaturated/0.45/Wide/extra", "desaturated/0.45/../Wide", ""}) {
        EXPECT_TRUE(provider.requestImage(QString::fromLatin1(id), &size, QSize(100, 100)).isNull()) << id;
    }
}

}  // namespace
