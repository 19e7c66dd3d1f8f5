#include "ui/kit/PictureProvider.h"

#include "platform/ImageCatalog.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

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

// A catalogue of plain pictures and an icon folder in a scratch folder.
class DrawnPictures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const struct {
            const char* name;
            QSize size;
            QRgb colour;
        } pictures[] = {{"Wide", {40, 20}, qRgb(200, 100, 30)}, {"White", {8, 8}, qRgb(255, 255, 255)}};
        for (const auto& p : pictures) {
            QImage image(p.size, QImage::Format_RGB32);
            image.fill(p.colour);
            ASSERT_TRUE(image.save(dir.filePath(QString::fromLatin1(p.name) + QStringLiteral(".png"))));
        }
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("icons")));
        QFile icon(dir.filePath(QStringLiteral("icons/dot.svg")));
        ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
        icon.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                   R"(<rect x="0" y="0" width="5" height="10" fill="#ff0000"/></svg>)");
        icon.close();
        catalog = std::make_unique<zv::ImageCatalog>(dir.path());
        icons = std::make_unique<zv::IconRegistry>(dir.filePath(QStringLiteral("icons")));
        provider = std::make_unique<zv::ui::PictureProvider>(*catalog, *icons);
    }
    QImage request(const char* id, QSize requested = {}) {
        QSize size;
        QImage image = provider->requestImage(QString::fromLatin1(id), &size, requested);
        if (!image.isNull()) {
            EXPECT_EQ(size, image.size()) << id;
        }
        return image;
    }

    QTemporaryDir dir;
    std::unique_ptr<zv::ImageCatalog> catalog;
    std::unique_ptr<zv::IconRegistry> icons;
    std::unique_ptr<zv::ui::PictureProvider> provider;
};

TEST_F(DrawnPictures, BadIdsGiveNoPicture) {
    for (const char* id :
         {"shape/10/10/0/0/0/GG000000", "shape/10/10/0/0/0/FF00000", "shape/10/10/0/0/0/#FF000000",
          "shape/x/10/0/0/0/FF000000", "shape/10/10/-1/0/0/FF000000", "shape/10/10/0/-2/0/FF000000",
          "shape/10/10/0/0/nan/FF000000", "shape/10/10/0/0/inf/FF000000", "shape/10/10/0/0/0/",
          "shape/10/10/0/0/0/FF000000,FF000000,FF000000,FF000000,FF000000", "shape/10/10/0/0/0",
          "shape/10/10/0/0/0/FF000000/extra", "rounded/10/10/5/Missing", "rounded/10/10/5/../Wide",
          "rounded/10/x/5/Wide", "rounded/10/10/5", "framed/10/10/5/0/0/10/10/1.5/FF000000/Wide",
          "framed/10/10/5/0/0/10/10/0/FF000000/Missing", "framed/10/10/5/0/0/10/10/0/Wide",
          "shaded/8/8/0/FF808080/Missing", "shaded/8/8/-0.5/FF808080/White", "shaded/8/8/0/80808080x/White",
          "icon/FF00FF00/missing", "icon/FF00FF00/../dot", "icon/green/dot", "icon/FF00FF00"}) {
        EXPECT_TRUE(request(id, QSize(8, 8)).isNull()) << id;
    }
}

TEST_F(DrawnPictures, ShapeSizesAndReachAreClamped) {
    const struct {
        const char* id;
        QSize size;
    } rows[] = {
        {"shape/100000/5/0/0/0/FF000000", {4096, 5}},
        {"shape/0/5/0/0/0/FF000000", {1, 5}},
        {"shape/-20/5/0/0/0/FF000000", {1, 5}},
        {"shape/4/4/0/0/1000/FF000000", {4 + 2 * 64, 4 + 2 * 64}},  // the blur's reach at most 64
        {"shape/4/4/0/0/2.5/FF000000", {4 + 2 * 3, 4 + 2 * 3}},
    };
    for (const auto& row : rows) EXPECT_EQ(request(row.id).size(), row.size) << row.id;
}

TEST_F(DrawnPictures, ShapesAreFilledRingedRoundedAndSoftened) {
    // Filled in one colour.
    const QImage plain = request("shape/10/6/0/0/0/FF102030");
    ASSERT_EQ(plain.size(), QSize(10, 6));
    EXPECT_EQ(plain.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
    EXPECT_EQ(plain.pixel(9, 5), qRgb(0x10, 0x20, 0x30));

    // A radius past half the side makes a circle.
    const QImage circle = request("shape/20/20/1000/0/0/FFFFFFFF");
    EXPECT_EQ(qAlpha(circle.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(circle.pixel(10, 10)), 255);
    EXPECT_NEAR(qAlpha(circle.pixel(0, 10)), qAlpha(circle.pixel(19, 10)), 2);

    // A ring 3 wide inside the edge.
    const QImage ring = request("shape/20/20/0/3/0/FFFFFFFF");
    EXPECT_EQ(qAlpha(ring.pixel(1, 10)), 255);
    EXPECT_EQ(qAlpha(ring.pixel(10, 1)), 255);
    EXPECT_EQ(qAlpha(ring.pixel(10, 10)), 0);
    EXPECT_EQ(qAlpha(ring.pixel(4, 10)), 0);

    // A gradient from black at the top to white at the bottom.
    const QImage gradient = request("shape/4/10/0/0/0/FF000000,FFFFFFFF");
    EXPECT_LT(qRed(gradient.pixel(2, 0)), 20);
    EXPECT_GT(qRed(gradient.pixel(2, 9)), 235);
    for (int y = 1; y < 10; ++y) EXPECT_GE(qRed(gradient.pixel(2, y)), qRed(gradient.pixel(2, y - 1)));

    // Softened: a margin of the blur's reach, solid far inside, half at the
    // shape's edge, fading out towards the margin, the same on every side.
    const QImage soft = request("shape/12/12/0/0/4/FF000000");
    ASSERT_EQ(soft.size(), QSize(20, 20));
    EXPECT_EQ(qAlpha(soft.pixel(10, 10)), 255);
    EXPECT_GT(qAlpha(soft.pixel(4, 10)), 100);
    EXPECT_LT(qAlpha(soft.pixel(4, 10)), 200);
    EXPECT_LT(qAlpha(soft.pixel(0, 10)), 20);
    for (int x = 1; x <= 10; ++x) EXPECT_GE(qAlpha(soft.pixel(x, 10)), qAlpha(soft.pixel(x - 1, 10)));
    EXPECT_EQ(soft.pixel(2, 10), soft.pixel(17, 10));
    EXPECT_EQ(soft.pixel(10, 2), soft.pixel(10, 17));
    // A translucent colour stays premultiplied within its alpha.
    const QImage faint = request("shape/12/12/0/0/4/80FF0000");
    EXPECT_EQ(qAlpha(faint.pixel(10, 10)), 128);
    EXPECT_EQ(qRed(faint.pixel(10, 10)), 128);
}

TEST_F(DrawnPictures, PicturesAreCutRoundFramedShadedAndIconsColoured) {
    // Covering 10 x 10, cut to a circle.
    const QImage round = request("rounded/10/10/5/Wide");
    ASSERT_EQ(round.size(), QSize(10, 10));
    EXPECT_EQ(qAlpha(round.pixel(0, 0)), 0);
    EXPECT_EQ(round.pixel(5, 5), qRgb(200, 100, 30));

    // Fitted into (5, 5, 10, 10) of a blue canvas 20 x 20: 10 x 5 in the
    // middle of the box, blue around it; greyed as a whole.
    const QImage framed = request("framed/20/20/0/5/5/10/10/0/FF0000FF/Wide");
    ASSERT_EQ(framed.size(), QSize(20, 20));
    EXPECT_EQ(framed.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(framed.pixel(10, 10), qRgb(200, 100, 30));
    EXPECT_EQ(framed.pixel(10, 6), qRgb(0, 0, 255));
    const QImage grey = request("framed/20/20/0/5/5/10/10/1/FF0000FF/Wide");
    EXPECT_EQ(grey.pixel(1, 1), qRgb(85, 85, 85));
    EXPECT_EQ(grey.pixel(10, 10), qRgb(110, 110, 110));

    // Multiplied by a shade: white takes the shade's colour.
    const QImage shaded = request("shaded/8/8/0/FF804020/White");
    ASSERT_EQ(shaded.size(), QSize(8, 8));
    EXPECT_EQ(shaded.pixel(4, 4), qRgb(0x80, 0x40, 0x20));
    const QImage fading = request("shaded/8/8/0/FF000000,FFFFFFFF/White");
    EXPECT_LT(qRed(fading.pixel(4, 0)), qRed(fading.pixel(4, 7)));

    // The icon's left half is red; coloured over in green, it keeps its shape.
    const QImage icon = request("icon/FF00FF00/dot", QSize(20, 20));
    ASSERT_EQ(icon.size(), QSize(20, 20));
    EXPECT_EQ(icon.pixel(4, 10), qRgb(0, 255, 0));
    EXPECT_EQ(qAlpha(icon.pixel(15, 10)), 0);
    // Half the colour's opacity mixes half of it in.
    const QImage half = request("icon/8000FF00/dot", QSize(20, 20));
    EXPECT_EQ(half.pixel(4, 10), qRgb(127, 128, 0));
}

// ---- Holding the pictures asked for in the background ----------------------

// A catalogue of one small picture.
struct HeldPictures : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<zv::ImageCatalog> catalog;
    std::unique_ptr<zv::ui::PictureProvider> provider;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QImage small(8, 8, QImage::Format_RGB32);
        small.fill(qRgb(200, 100, 30));
        ASSERT_TRUE(small.save(dir.filePath(QStringLiteral("Small.png"))));
        catalog = std::make_unique<zv::ImageCatalog>(dir.path());
        provider = std::make_unique<zv::ui::PictureProvider>(*catalog);
    }
    QImage request() {
        QSize size;
        return provider->requestImage(QStringLiteral("desaturated/1/Small"), &size, {});
    }
    // Until `done` or a long while has passed (a stuck thread fails the test
    // instead of hanging it).
    template <typename Done>
    static bool until(Done done) {
        const auto give = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < give) std::this_thread::yield();
        return done();
    }
};

TEST_F(HeldPictures, ABackgroundRequestWaitsWhileHeldAndGetsItsPictureOnceLetGo) {
    provider->setHeld(true, 600);
    EXPECT_TRUE(provider->held());
    QImage got;
    std::atomic<bool> answered = false;
    // A thread of Qt's own, as the views' image reader is.
    std::unique_ptr<QThread> background(QThread::create([&] {
        got = request();
        answered = true;
    }));
    background->start();
    ASSERT_TRUE(until([&] { return provider->waiting() == 1; }));
    EXPECT_FALSE(answered);
    provider->setHeld(false);
    background->wait();
    EXPECT_TRUE(answered);
    EXPECT_EQ(provider->waiting(), 0);
    ASSERT_EQ(got.size(), QSize(8, 8));
    EXPECT_EQ(got.pixel(4, 4), qRgb(110, 110, 110));
}

TEST_F(HeldPictures, ARequestOnTheMainThreadNeverWaits) {
    // (Were it to wait, the hold of ten minutes would stop the test.)
    provider->setHeld(true, 600);
    EXPECT_EQ(request().size(), QSize(8, 8));
    provider->setHeld(false);
}

TEST_F(HeldPictures, ATextureLetsItsPictureGoAndDrawsItAgainWhileTheProviderLives) {
    QSize size;
    EXPECT_EQ(provider->makeTexture(QStringLiteral("desaturated/1/Missing"), &size, {}), nullptr);
    std::unique_ptr<zv::ui::PictureTexture> texture(provider->makeTexture(QStringLiteral("desaturated/1/Small"), &size, {}));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(size, QSize(8, 8));
    EXPECT_EQ(texture->textureSize(), QSize(8, 8));
    EXPECT_TRUE(texture->holdsImage());
    // What the window makes its texture of is let go.
    const QImage taken = texture->takeImage();
    EXPECT_EQ(taken.pixel(4, 4), qRgb(110, 110, 110));
    EXPECT_FALSE(texture->holdsImage());
    EXPECT_EQ(texture->textureSize(), QSize(8, 8));
    EXPECT_EQ(texture->textureByteCount(), 8 * 8 * 4);
    // Wanted again, it is drawn again, and not kept.
    EXPECT_EQ(texture->image().pixel(4, 4), qRgb(110, 110, 110));
    EXPECT_EQ(texture->takeImage().pixel(4, 4), qRgb(110, 110, 110));
    EXPECT_FALSE(texture->holdsImage());
    // Once the provider is gone there is nothing to draw it with.
    provider.reset();
    EXPECT_TRUE(texture->image().isNull());
    EXPECT_TRUE(texture->takeImage().isNull());
}

}  // namespace
