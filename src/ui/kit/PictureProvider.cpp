#include "ui/kit/PictureProvider.h"

#include "platform/ImageCatalog.h"

#include <QImageReader>
#include <QQmlEngine>

#include <cmath>

namespace zv::ui {

PictureProvider::PictureProvider(const ImageCatalog& catalog)
    : QQuickImageProvider(QQuickImageProvider::Image), catalog_(catalog) {}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QStringList parts = id.split(QLatin1Char('/'));
    if (parts.size() != 3 || parts[0] != QLatin1String("desaturated")) return {};
    bool ok = false;
    const double amount = parts[1].toDouble(&ok);
    if (!ok || !(amount >= 0 && amount <= 1)) return {};
    const QString file = catalog_.file(parts[2]);
    if (file.isEmpty()) return {};

    QImageReader reader(file);
    const QSize full = reader.size();
    if (size) *size = full;
    // As an Image decodes a file for PreserveAspectCrop: scaled to cover the
    // requested size, never to a size of nothing.
    if (full.isValid() && requestedSize.width() > 0 && requestedSize.height() > 0) {
        const double ratio = std::max(double(requestedSize.width()) / full.width(),
                                      double(requestedSize.height()) / full.height());
        const QSize scaled(qRound(full.width() * ratio), qRound(full.height() * ratio));
        if (!scaled.isEmpty()) reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    if (image.isNull()) return {};
    desaturate(image, amount);
    return image;
}

void PictureProvider::desaturate(QImage& image, double amount) {
    if (amount <= 0) return;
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

void installPictures(QQmlEngine& engine, const ImageCatalog& catalog) {
    engine.addImageProvider(QString::fromLatin1(ImageCatalog::kPictureHost), new PictureProvider(catalog));
}

}  // namespace zv::ui
