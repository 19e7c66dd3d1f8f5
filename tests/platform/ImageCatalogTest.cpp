/*
 * Checks how a folder of pictures becomes a catalogue of names, and at what size a picture is to
 * be decoded for a given box. Each test fills a temporary folder first and then builds the
 * catalogue on it. Name tests get by with one-byte files, while size tests save real images
 * because the answer depends on the file's own dimensions. Greyed pictures are checked as URLs
 * only; nothing is rendered here.
 */
#include "platform/ImageCatalog.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The single byte is no valid picture, so such a file serves for name lookups and as the broken
// picture of the size table. A failed ASSERT leaves only this helper, and the calling test goes
// on.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(ImageCatalogTest, NamesResolveToTheirBitmapAndNothingElseResolves) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // AppLogo exists twice to show that the name is listed once and resolves to the PNG, not the
    // SVG.
    for (const char* file : {"AppLogo.svg", "AppLogo.png", "BgTable.jpg", "Dealer_mei_calm.png", "notes.txt"})
        touch(dir.filePath(QString::fromLatin1(file)));
    zv::ImageCatalog catalog(dir.path());

    EXPECT_EQ(catalog.names(),
              (QStringList{QStringLiteral("AppLogo"), QStringLiteral("BgTable"), QStringLiteral("Dealer_mei_calm")}));
    EXPECT_EQ(catalog.source(QStringLiteral("AppLogo")), QUrl::fromLocalFile(dir.filePath(QStringLiteral("AppLogo.png"))));
    EXPECT_EQ(catalog.source(QStringLiteral("BgTable")), QUrl::fromLocalFile(dir.filePath(QStringLiteral("BgTable.jpg"))));
    // Lookup is case-sensitive and takes the name without its extension, so "dealer_mei_calm" and
    // "BgTable.jpg" both miss.
    for (const char* unknown : {"notes", "dealer_mei_calm", "BgTable.jpg", "../BgTable", "", "/etc/passwd"}) {
        EXPECT_FALSE(catalog.has(QString::fromLatin1(unknown))) << unknown;
        EXPECT_TRUE(catalog.source(QString::fromLatin1(unknown)).isEmpty()) << unknown;
    }
}

// A picture of the given size in `dir`, as the file `name`.
void picture(const QTemporaryDir& dir, const char* name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(dir.filePath(QString::fromLatin1(name))));
}

TEST(ImageCatalogTest, APictureIsDecodedJustLargeEnoughToCoverItsBoxAndNeverAboveItsFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    picture(dir, "Wide.jpg", 2400, 1500);
    picture(dir, "Shop.png", 1240, 800);
    touch(dir.filePath(QStringLiteral("Broken.png")));
    const zv::ImageCatalog catalog(dir.path());
    const double nan = std::nan("");
    const struct {
        const char* name;
        double width, height, scale;
        // Expected sizes without and with mipmaps. Shop at 440 x 284 needs about 440.2 x 284; the
        // width goes up to 512, and the height 330.3 is rounded up to 331. With mipmaps the file
        // is halved while it still covers the box: 620 x 400 does, 310 x 200 would not. An empty
        // pair is an invalid QSize, the answer to a box, scale or file that cannot be used.
        QSize cover, mipmapCover;
    } rows[] = {
        // The height decides: 1248 x 780, rounded up to 1280; with mipmaps
        // the file halved would not cover it.
        {"Wide", 1100, 780, 1, {1280, 800}, {2400, 1500}},
        {"Wide", 1101, 781, 1, {1280, 800}, {2400, 1500}},  // a window a little larger keeps that decoding
        {"Wide", 1300, 780, 1, {1408, 880}, {2400, 1500}},
        {"Wide", 560, 720, 1, {1152, 720}, {1200, 750}},
        {"Wide", 5000, 100, 1, {2400, 1500}, {2400, 1500}},  // never above the file
        {"Wide", 550, 390, 2, {640, 400}, {1200, 750}},     // the image doubles it on a 2x screen
        {"Wide", 2000, 1000, 2, {1200, 750}, {1200, 750}},  // ... and still stays within the file
        {"Shop", 440, 284, 1, {512, 331}, {620, 400}},
        {"Shop", 300, 190, 1, {384, 248}, {310, 200}},
        {"Shop", 1, 1, 1, {128, 83}, {2, 2}},
        {"Wide", 0, 780, 1, {}, {}},
        {"Wide", 1100, -1, 1, {}, {}},
        {"Wide", nan, 780, 1, {}, {}},
        {"Wide", 1100, 780, 0, {}, {}},
        {"Missing", 1100, 780, 1, {}, {}},
        {"Broken", 1100, 780, 1, {}, {}},
    };
    for (const auto& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        EXPECT_EQ(catalog.coverSize(name, row.width, row.height, row.scale), row.cover)
            << row.name << " " << row.width << " x " << row.height << " at " << row.scale;
        EXPECT_EQ(catalog.mipmapCoverSize(name, row.width, row.height, row.scale), row.mipmapCover)
            << row.name << " " << row.width << " x " << row.height << " at " << row.scale << " with mipmaps";
    }
}

TEST(ImageCatalogTest, TheDecodingAlwaysCoversTheBoxInThePicturesProportions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    picture(dir, "Wide.jpg", 2400, 1500);
    const zv::ImageCatalog catalog(dir.path());
    const QSize file(2400, 1500);
    // The sweep runs past 2400 x 1500 on both sides, so it also meets boxes that the file cannot
    // cover and that get the whole file.
    for (int width = 40; width <= 2600; width += 37) {
        for (int height = 30; height <= 1700; height += 41) {
            const QString where = QStringLiteral("%1 x %2").arg(width).arg(height);
            const QSize cover = catalog.coverSize(QStringLiteral("Wide"), width, height);
            const QSize mipmapCover = catalog.mipmapCoverSize(QStringLiteral("Wide"), width, height);
            for (const QSize& size : {cover, mipmapCover}) {
                EXPECT_TRUE(size == file || (size.width() >= width && size.height() >= height)) << where.toStdString();
                // Sizes are whole pixels, so the height may be off the exact proportion by up to
                // one.
                EXPECT_NEAR(size.width() * 1500.0 / 2400.0, size.height(), 1.0) << where.toStdString();
            }
            EXPECT_TRUE(cover == file || cover.width() % zv::ImageCatalog::kDecodeStep == 0) << where.toStdString();
            // Halving 2400 gives 1200, 600, 300, 150 and 75, which all divide it; 37.5 would not,
            // but the narrowest box here is 40 wide.
            EXPECT_EQ(2400 % mipmapCover.width(), 0) << where.toStdString() << ": the file halved";
        }
    }
}

TEST(ImageCatalogTest, AGreyedPictureIsTheProvidersFormOfACatalogueNameOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    touch(dir.filePath(QStringLiteral("BgMenu.jpg")));
    const zv::ImageCatalog catalog(dir.path());
    EXPECT_EQ(catalog.greyedSource(QStringLiteral("BgMenu"), 0.45), QUrl(QStringLiteral("image://zvc/desaturated/0.45/BgMenu")));
    // With nothing to grey, the plain file URL is given and the image provider is not involved.
    EXPECT_EQ(catalog.greyedSource(QStringLiteral("BgMenu"), 0), catalog.source(QStringLiteral("BgMenu")));
    // NaN needs its own case because it compares false with both limits, so a check for "below 0
    // or above 1" would let it through.
    for (double amount : {-0.1, 1.5, std::nan("")})
        EXPECT_TRUE(catalog.greyedSource(QStringLiteral("BgMenu"), amount).isEmpty()) << amount;
    for (const char* unknown : {"Missing", "../BgMenu", ""})
        EXPECT_TRUE(catalog.greyedSource(QString::fromLatin1(unknown), 0.45).isEmpty()) << unknown;
}

}  // namespace
