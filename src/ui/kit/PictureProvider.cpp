/*
 * Draws pictures on request from an identifier split by slashes: the first part picks the recipe,
 * the others carry its numbers, colours and picture name. A part that can't be read gives a null
 * image. A texture request draws the image through requestImage and wraps it in a PictureTexture,
 * which gives its pixels away when the window's texture is made and draws them again from the
 * identifier if asked later. Textures reach the provider through a shared Link, which tells them
 * when it is gone. The pixel helpers change images in place and keep colours premultiplied.
 */
#include "ui/kit/PictureProvider.h"

#include "platform/ImageCatalog.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QThread>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace zv::ui {

namespace {

// A finite number that reads whole, or nothing.
bool readNumber(const QString& text, double* out) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return false;
    *out = value;
    return true;
}

int clampedSide(double side) {
    // Clamping comes before rounding, so the result fits an int and a side of 0.2 becomes 1, not
    // 0.
    return static_cast<int>(std::lround(std::clamp(side, 1.0, double(PictureProvider::kMaxShapeSide))));
}

// "AARRGGBB" as a colour, or nothing.
bool readColour(const QString& text, QRgb* out) {
    if (text.size() != 8) return false;
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok) return false;
    *out = value;
    return true;
}

// One to kMaxShapeColours colours, comma-separated.
bool readColours(const QString& text, QList<QRgb>* out) {
    // Splitting an empty text gives one empty name, which readColour refuses, so success means at
    // least one colour.
    const QStringList names = text.split(QLatin1Char(','));
    if (names.size() > PictureProvider::kMaxShapeColours) return false;
    for (const QString& name : names) {
        QRgb colour = 0;
        if (!readColour(name, &colour)) return false;
        out->append(colour);
    }
    return true;
}

// The colour at `t` (0 … 1) of a gradient through `colours`, spaced evenly.
QRgb gradientAt(const QList<QRgb>& colours, double t) {
    // With a single colour there is no pair to mix, and the index below would become -1.
    if (colours.size() == 1) return colours[0];
    const double at = std::clamp(t, 0.0, 1.0) * double(colours.size() - 1);
    // The upper limit keeps the end of the gradient in the last pair. With three colours, t = 0.75
    // gives 1.5, halfway from the second to the third; t = 1 gives pair 1 with a share of 1,
    // exactly the third.
    const int i = std::min(int(colours.size()) - 2, int(at));
    const double f = at - i;
    auto mix = [&](int a, int b) { return int(std::lround(a + (b - a) * f)); };
    const QRgb a = colours[i];
    const QRgb b = colours[i + 1];
    return qRgba(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)), mix(qAlpha(a), qAlpha(b)));
}

QPainterPath roundedPath(const QRectF& box, double radius) {
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

}  // namespace

PictureProvider::PictureProvider(const ImageCatalog& catalog, const IconRegistry& icons)
    : QQuickImageProvider(QQuickImageProvider::Texture), catalog_(catalog), icons_(icons), link_(std::make_shared<Link>()) {
    // Textures share this link instead of holding the provider itself, so they may outlive it.
    link_->provider = this;
}

// Size and byte count are read from the member, as the parameter has been moved from by then. The
// byte count is capped because it is stored as an int.
PictureTexture::PictureTexture(QImage image, QString id, QSize requestedSize,
                               std::shared_ptr<PictureProvider::Link> link)
    : image_(std::move(image)),
      size_(image_.size()),
      bytes_(static_cast<int>(std::min<qsizetype>(image_.sizeInBytes(), INT_MAX))),
      id_(std::move(id)),
      requestedSize_(requestedSize),
      link_(std::move(link)) {}

QSGTexture* PictureTexture::createTexture(QQuickWindow* window) const {
    // Taking the pixels lets go of the factory's copy once the texture has its own. A second call
    // finds none and has them drawn again.
    QImage picture = takeImage();
    if (picture.isNull() || !window) return nullptr;
    // As Qt's own pictures are made: small ones share the window's atlas.
    return window->createTextureFromImage(picture, QQuickWindow::TextureCanUseAtlas);
}

QImage PictureTexture::image() const {
    std::lock_guard lock(mutex_);
    // A picture drawn again is handed out without being stored, so asking for it does not bring
    // back the memory that takeImage gave up.
    return image_.isNull() ? again() : image_;
}

bool PictureTexture::holdsImage() const {
    std::lock_guard lock(mutex_);
    return !image_.isNull();
}

QImage PictureTexture::takeImage() const {
    std::lock_guard lock(mutex_);
    return image_.isNull() ? again() : std::exchange(image_, QImage());
}

// The callers already hold the texture's mutex, so the order is texture first, then link. The link
// stays locked during the drawing, which makes the provider's destructor wait until the drawing is
// done.
QImage PictureTexture::again() const {
    std::lock_guard lock(link_->mutex);
    return link_->provider ? link_->provider->requestImage(id_, nullptr, requestedSize_) : QImage();
}

QQuickTextureFactory* PictureProvider::requestTexture(const QString& id, QSize* size, const QSize& requestedSize) {
    return makeTexture(id, size, requestedSize);
}

PictureTexture* PictureProvider::makeTexture(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage image = requestImage(id, size, requestedSize);
    // A null factory is how the failure reaches Qt; a texture is not made for an empty picture.
    if (image.isNull()) return nullptr;
    return new PictureTexture(std::move(image), id, requestedSize, link_);
}

PictureProvider::~PictureProvider() {
    // Waiting requests are released first. One of them may come from PictureTexture::again, which
    // holds the link's mutex, and the lock below would then wait until its hold ran out.
    setHeld(false);
    std::lock_guard lock(link_->mutex);
    link_->provider = nullptr;
}

void PictureProvider::setHeld(bool held, double maxSeconds) {
    {
        std::lock_guard lock(holdMutex_);
        held_ = held;
        maxHold_ = maxSeconds;
    }
    // Waiters are woken after the lock is given up, so they don't wake just to block on it.
    if (!held) released_.notify_all();
}

bool PictureProvider::held() const {
    std::lock_guard lock(holdMutex_);
    return held_;
}

int PictureProvider::waiting() const {
    std::lock_guard lock(holdMutex_);
    return waiting_;
}

void PictureProvider::waitWhileHeld() {
    const QCoreApplication* app = QCoreApplication::instance();
    // The application's thread goes straight on, since a wait there would freeze the interface.
    if (app && QThread::currentThread() == app->thread()) return;
    std::unique_lock lock(holdMutex_);
    if (!held_) return;
    ++waiting_;
    // The condition is tested again at each wake-up, so a chance one does not end the wait. After
    // maxHold_ seconds the request goes on although the hold still stands. A longer limit set
    // meanwhile does not lengthen a wait already begun.
    released_.wait_for(lock, std::chrono::duration<double>(maxHold_), [this] { return !held_; });
    --waiting_;
}

// Picks the recipe by the first part together with the number of parts, so a missing part or an
// extra slash matches none and gives a null image. For example "shape/40/20/6/0/0/FF000000" is
// read as width, height, corner radius, line width, blur and colours: a filled opaque black box of
// 40 × 20.
QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    waitWhileHeld();
    const QStringList parts = id.split(QLatin1Char('/'));
    if (parts.size() == 5 && parts[0] == QLatin1String("rounded")) return rounded(parts, size);
    if (parts.size() == 11 && parts[0] == QLatin1String("framed")) return framed(parts, size);
    if (parts.size() == 6 && parts[0] == QLatin1String("shaded")) return shaded(parts, size);
    if (parts.size() == 3 && parts[0] == QLatin1String("icon")) return icon(parts, size, requestedSize);
    if (parts.size() == 7 && parts[0] == QLatin1String("shape")) {
        double numbers[5];
        for (int i = 0; i < 5; ++i)
            if (!readNumber(parts[i + 1], &numbers[i])) return {};
        QList<QRgb> colours;
        if (!readColours(parts[6], &colours)) return {};
        QImage image = shape(QSize(clampedSide(numbers[0]), clampedSide(numbers[1])), numbers[2], numbers[3],
                             numbers[4], colours);
        if (size) *size = image.size();
        return image;
    }
    if (parts.size() != 3 || parts[0] != QLatin1String("desaturated")) return {};
    double amount = 0;
    // Outside 0 to 1 one of the two mixing weights in desaturate would turn negative.
    if (!readNumber(parts[1], &amount) || !(amount >= 0 && amount <= 1)) return {};
    QImage image = picture(parts[2], requestedSize, size);
    if (image.isNull()) return {};
    desaturate(image, amount);
    return image;
}

QImage PictureProvider::picture(const QString& name, const QSize& requestedSize, QSize* size) const {
    const QString file = catalog_.file(name);
    if (file.isEmpty()) return {};

    QImageReader reader(file);
    const QSize full = reader.size();
    // The size reported is the file's own, before any scaling.
    if (size) *size = full;
    // As an Image decodes a file for PreserveAspectCrop: scaled to cover the
    // requested size, never to a size of nothing.
    if (full.isValid() && requestedSize.width() > 0 && requestedSize.height() > 0) {
        // The larger ratio makes both sides reach the request: a file of 200 × 100 asked for at 50
        // × 50 is scaled by 0.5 to 100 × 50, and the extra width is left for the caller to crop.
        const double ratio = std::max(double(requestedSize.width()) / full.width(),
                                      double(requestedSize.height()) / full.height());
        const QSize scaled(qRound(full.width() * ratio), qRound(full.height() * ratio));
        if (!scaled.isEmpty()) reader.setScaledSize(scaled);
    }
    return reader.read();
}

QImage PictureProvider::rounded(const QStringList& parts, QSize* size) const {
    double numbers[3];
    for (int i = 0; i < 3; ++i)
        if (!readNumber(parts[i + 1], &numbers[i])) return {};
    QImage image = covering(parts[4], QSize(clampedSide(numbers[0]), clampedSide(numbers[1])));
    if (image.isNull()) return {};
    roundCorners(image, numbers[2]);
    if (size) *size = image.size();
    return image;
}

// Returns an image of exactly the box's size. From 100 × 50 scaled for a box of 50 × 50, the copy
// starts at x = 25. Where rounding or an unscaled file leaves the picture smaller than the box,
// the uncovered pixels are filled with zero.
QImage PictureProvider::covering(const QString& name, QSize box) const {
    const QImage image = picture(name, box, nullptr);
    if (image.isNull()) return {};
    // Cropped about the centre, as a cropped Image shows it.
    return image.copy((image.width() - box.width()) / 2, (image.height() - box.height()) / 2, box.width(),
                      box.height());
}

QImage PictureProvider::shaded(const QStringList& parts, QSize* size) const {
    double numbers[3];
    for (int i = 0; i < 3; ++i)
        if (!readNumber(parts[i + 1], &numbers[i])) return {};
    const double amount = numbers[2];
    QList<QRgb> colours;
    if (!(amount >= 0 && amount <= 1) || !readColours(parts[4], &colours)) return {};
    QImage image = covering(parts[5], QSize(clampedSide(numbers[0]), clampedSide(numbers[1])));
    if (image.isNull()) return {};
    // Greying comes before the tint; the other way round it would drain the tint as well.
    desaturate(image, amount);
    multiply(image, colours);
    if (size) *size = image.size();
    return image;
}

// Scales each colour channel by the gradient's: 200 under 128 becomes 200 × 128 / 255, rounded to
// 100. No factor exceeds 1, so colours stay within the pixel's alpha, which is kept. The
// gradient's own alpha plays no part.
void PictureProvider::multiply(QImage& image, const QList<QRgb>& colours) {
    if (colours.isEmpty()) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        // The gradient at the middle of the row, as the gradient is drawn.
        const QRgb m = gradientAt(colours, h > 0 ? (y + 0.5) / h : 0);
        const double mr = qRed(m) / 255.0;
        const double mg = qGreen(m) / 255.0;
        const double mb = qBlue(m) / 255.0;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(int(std::lround(qRed(p) * mr)), int(std::lround(qGreen(p) * mg)),
                            int(std::lround(qBlue(p) * mb)), qAlpha(p));
        }
    }
}

QImage PictureProvider::framed(const QStringList& parts, QSize* size) const {
    // In order: canvas width and height, corner radius, the slot's left and top, its width and
    // height, and the share of grey. The slot's position may be negative or off the canvas; the
    // painter then clips the picture.
    double numbers[8];
    for (int i = 0; i < 8; ++i)
        if (!readNumber(parts[i + 1], &numbers[i])) return {};
    const double amount = numbers[7];
    QList<QRgb> colours;
    if (!(amount >= 0 && amount <= 1) || !readColours(parts[9], &colours)) return {};
    const QString file = catalog_.file(parts[10]);
    if (file.isEmpty()) return {};
    const QSize canvas(clampedSide(numbers[0]), clampedSide(numbers[1]));
    const QSizeF slot(std::clamp(numbers[5], 1.0, double(kMaxShapeSide)), std::clamp(numbers[6], 1.0, double(kMaxShapeSide)));
    QImageReader reader(file);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty()) return {};
    // The smaller ratio fits the picture whole into the slot, where covering fills and crops: 200
    // × 100 in a slot of 50 × 50 becomes 50 × 25 and is drawn 12.5 below the slot's top.
    const double ratio = std::min(slot.width() / full.width(), slot.height() / full.height());
    // A very long, thin picture would otherwise round to a side of 0.
    const QSize fitted(std::max(1, qRound(full.width() * ratio)), std::max(1, qRound(full.height() * ratio)));
    reader.setScaledSize(fitted);
    const QImage picture = reader.read();
    if (picture.isNull()) return {};

    // Without radius, line and blur this is a plain box with the gradient, and no margin is added
    // around the canvas.
    QImage image = shape(canvas, 0, 0, 0, colours);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPointF at(numbers[3] + (slot.width() - fitted.width()) / 2, numbers[4] + (slot.height() - fitted.height()) / 2);
        painter.drawImage(at, picture);
    }
    // Greying after the drawing affects the background as well as the picture, and rounding last
    // cuts the corners out of both.
    desaturate(image, amount);
    roundCorners(image, numbers[2]);
    if (size) *size = image.size();
    return image;
}

QImage PictureProvider::icon(const QStringList& parts, QSize* size, const QSize& requestedSize) const {
    QList<QRgb> colours;
    if (!readColours(parts[1], &colours) || !icons_.has(parts[2])) return {};
    const QUrl url = icons_.source(parts[2]);
    // QImageReader takes file names, not URLs, so qrc:/a/b becomes the resource path :/a/b and
    // other URLs become local paths.
    QImageReader reader(url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile());
    const QSize full = reader.size();
    if (full.isValid() && !full.isEmpty() && requestedSize.width() > 0 && requestedSize.height() > 0) {
        const QSize bounded = requestedSize.boundedTo(QSize(kMaxShapeSide, kMaxShapeSide));
        // The icon keeps its proportions inside the bounded request, and each side stays at least
        // 1. When the file tells no size, it is decoded as it is.
        reader.setScaledSize(full.scaled(bounded, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    if (image.isNull()) return {};
    colourOver(image, colours);
    // Here the size reported is that of the drawn icon, not of the file as in picture.
    if (size) *size = image.size();
    return image;
}

// Lays the gradient over the icon's colours but keeps its alpha, so the outline stays. The
// gradient's alpha is the strength: 0 leaves the icon's colours, 255 replaces them. A pixel of
// alpha 128 and red 64 under opaque red 255 gets straight red 255, stored premultiplied as 128.
void PictureProvider::colourOver(QImage& image, const QList<QRgb>& colours) {
    if (colours.isEmpty()) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        const QRgb colour = gradientAt(colours, h > 0 ? (y + 0.5) / h : 0);
        const float mix = float(qAlpha(colour)) / 255.0f;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]);
            // A fully transparent pixel has no straight colour, and finding one would divide by
            // zero.
            if (a == 0) continue;
            // Straight colours mixed, then premultiplied again.
            auto mixed = [&](int own, int over) {
                const float straight = float(own) * 255.0f / float(a);
                const float value = (straight + (float(over) - straight) * mix) * float(a) / 255.0f;
                // A premultiplied colour must not exceed its alpha, which rounding could otherwise
                // cause.
                return std::clamp(static_cast<int>(std::lround(value)), 0, a);
            };
            line[x] = qRgba(mixed(qRed(line[x]), qRed(colour)), mixed(qGreen(line[x]), qGreen(colour)),
                            mixed(qBlue(line[x]), qBlue(colour)), a);
        }
    }
}

void PictureProvider::roundCorners(QImage& image, double radius) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // A radius beyond half the shorter side has no meaning: 40 × 20 allows at most 10. The
    // conversion above runs even when the radius is 0, so the format is the same either way.
    radius = std::clamp(radius, 0.0, std::min(image.width(), image.height()) / 2.0);
    if (radius <= 0) return;
    QImage mask(image.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        // The block ends this painter before the mask is read below.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(roundedPath(QRectF(QPointF(0, 0), image.size()), radius), Qt::black);
    }
    QPainter painter(&image);
    // This mode keeps the image in proportion to the mask's alpha, which gives smooth corners. The
    // mask covers the whole image, so the pixels outside the rounded box are cleared too.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
}

// A Gaussian blur done as two passes, along the rows and then along the columns, which gives the
// same result as one square kernel with far fewer reads. A blur of 2 reaches 2 pixels each way: 5
// + 5 reads for a pixel instead of 25. The image keeps its size, so room for the soft edge must
// already be there.
void PictureProvider::blur(QImage& image, double blur) {
    if (!(blur > 0)) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    blur = std::min(blur, kMaxBlur);
    const int reach = static_cast<int>(std::ceil(blur));
    const double deviation = (blur + 1) / 3.3333;
    std::vector<float> kernel(2 * reach + 1);
    float total = 0;
    for (int i = -reach; i <= reach; ++i) {
        kernel[i + reach] = static_cast<float>(std::exp(-double(i * i) / (2 * deviation * deviation)));
        total += kernel[i + reach];
    }
    // Weights that add up to 1 leave an evenly coloured area as it was.
    for (float& weight : kernel) weight /= total;

    const int w = image.width();
    const int h = image.height();
    // Floats carry the values between the passes, so rounding happens once, at the end.
    // Premultiplied channels can be averaged directly: transparent pixels add no colour of their
    // own.
    std::vector<float> channels(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            float* out = &channels[(size_t(y) * w + x) * 4];
            out[0] = float(qAlpha(line[x]));
            out[1] = float(qRed(line[x]));
            out[2] = float(qGreen(line[x]));
            out[3] = float(qBlue(line[x]));
        }
    }
    // One pass along a line of `count` pixels `step` apart.
    std::vector<float> scratch(size_t(std::max(w, h)) * 4);
    // Results go to scratch first, because pixels further along still need their unblurred
    // neighbours. For a row the step is 1, for a column it is the image width.
    auto pass = [&](size_t first, int count, size_t step) {
        for (int i = 0; i < count; ++i) {
            float sum[4] = {0, 0, 0, 0};
            for (int k = -reach; k <= reach; ++k) {
                const int j = i + k;
                // Neighbours beyond the edge count as transparent, and the weights are not
                // adjusted, so the picture fades towards its border.
                if (j < 0 || j >= count) continue;
                const float* in = &channels[(first + size_t(j) * step) * 4];
                const float weight = kernel[k + reach];
                for (int c = 0; c < 4; ++c) sum[c] += weight * in[c];
            }
            std::copy(sum, sum + 4, &scratch[size_t(i) * 4]);
        }
        for (int i = 0; i < count; ++i)
            std::copy(&scratch[size_t(i) * 4], &scratch[size_t(i) * 4] + 4, &channels[(first + size_t(i) * step) * 4]);
    };
    for (int y = 0; y < h; ++y) pass(size_t(y) * w, w, 1);
    for (int x = 0; x < w; ++x) pass(size_t(x), h, size_t(w));
    auto level = [](float value) { return std::clamp(static_cast<int>(std::lround(value)), 0, 255); };
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float* in = &channels[(size_t(y) * w + x) * 4];
            const int a = level(in[0]);
            // Alpha and colours are rounded separately; the limit keeps each colour within its
            // alpha.
            line[x] = qRgba(std::min(a, level(in[1])), std::min(a, level(in[2])), std::min(a, level(in[3])), a);
        }
    }
}

QImage PictureProvider::shape(QSize size, double radius, double line, double blurRadius, const QList<QRgb>& colours) {
    // Written as negated comparisons so that a NaN is refused as well.
    if (!(radius >= 0) || !(line >= 0) || !(blurRadius >= 0) || colours.isEmpty()) return {};
    size = size.boundedTo(QSize(kMaxShapeSide, kMaxShapeSide)).expandedTo(QSize(1, 1));
    const double half = std::min(size.width(), size.height()) / 2.0;
    radius = std::min(radius, half);
    line = std::min(line, half);
    blurRadius = std::min(blurRadius, kMaxBlur);
    // The blur spreads past the box, so the image grows by the reach on each side: a blur of 2.5
    // on 40 × 20 gives a margin of 3 and an image of 46 × 26, if the limits allow that blur.
    const int margin = static_cast<int>(std::ceil(blurRadius));
    QImage image(size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(margin, margin, size.width(), size.height());
        QPainterPath path = roundedPath(box, radius);
        if (line > 0) {
            // The inner corner is smaller by the line width, which keeps the line equally wide
            // around the bend. A line of half the shorter side leaves no hole, and a line of 0
            // means a filled shape.
            const double inner = std::max(0.0, radius - line);
            path = path.subtracted(roundedPath(box.adjusted(line, line, -line, -line), inner));
        }
        // The gradient runs over the box without the margin, with its colours evenly spaced: three
        // stand at 0, 0.5 and 1. A single one is put at 0 to avoid dividing 0 by 0.
        QLinearGradient fill(0, box.top(), 0, box.bottom());
        for (int i = 0; i < colours.size(); ++i)
            fill.setColorAt(colours.size() == 1 ? 0 : double(i) / (colours.size() - 1), QColor::fromRgba(colours[i]));
        painter.fillPath(path, fill);
    }
    blur(image, blurRadius);
    return image;
}

// Moves each channel towards the mean of the three by the given share: (200, 100, 0) has the mean
// 100 and at 0.5 becomes (150, 100, 50). Premultiplied colours can be mixed as they are, since the
// mean scales with alpha just as they do.
void PictureProvider::desaturate(QImage& image, double amount) {
    if (amount <= 0) return;
    // Both formats hold 32-bit pixels that can be read as QRgb. An opaque image goes to RGB32, so
    // it does not gain an alpha channel.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const float keep = static_cast<float>(1 - amount);
    const float mixIn = static_cast<float>(amount);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int r = qRed(pixel);
            const int g = qGreen(pixel);
            const int b = qBlue(pixel);
            const float grey = float(r + g + b) / 3.0f;
            auto mixed = [&](int c) { return static_cast<int>(std::lround(keep * float(c) + mixIn * grey)); };
            line[x] = qRgba(mixed(r), mixed(g), mixed(b), qAlpha(pixel));
        }
    }
}

void installPictures(QQmlEngine& engine, const ImageCatalog& catalog, const IconRegistry& icons) {
    // The engine takes ownership of the provider and deletes it.
    engine.addImageProvider(QString::fromLatin1(ImageCatalog::kPictureHost), new PictureProvider(catalog, icons));
    engine.rootContext()->setContextProperty(QStringLiteral("drawnPictures"), true);
}

PictureProvider* installedPictures(QQmlEngine& engine) {
    // The result is null both when no provider is registered under this name and when it is of
    // another type.
    return dynamic_cast<PictureProvider*>(engine.imageProvider(QString::fromLatin1(ImageCatalog::kPictureHost)));
}

}  // namespace zv::ui
