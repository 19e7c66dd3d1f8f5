/*
 * Maps picture names to files in one scan at construction, and works out how large to decode them.
 * Both size methods take the same path: fileSize gives the file's pixels, coverShare the fraction
 * of them the box needs, and logicalSize turns the chosen device width into the caller's units.
 * They differ only in how they round that width up.
 */
#include "platform/ImageCatalog.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// The higher rank wins when files share a name; a suffix other than exactly "png" or "jpg" ranks
// lowest.
int preference(const QString& suffix) {
    if (suffix == QLatin1String("png")) return 3;
    if (suffix == QLatin1String("jpg")) return 2;
    return 1;  // svg
}

// The share of the file a box needs in device pixels, or 0 for no box.
double coverShare(const QSize& file, double width, double height, double scale) {
    if (file.isEmpty() || !(width > 0) || !(height > 0) || !(scale > 0)) return 0;  // also refuses NaN
    // The larger ratio covers both sides: a 1000 x 500 file for a 200 x 200 box at scale 2 needs 2
    // * max(0.2, 0.4) = 0.8 of its pixels. The cap at 1 keeps a large box from asking for more
    // than the file has.
    return std::min(1.0, scale * std::max(width / file.width(), height / file.height()));
}

// A decoding `deviceWidth` wide in the file's proportions, in the units the
// image multiplies by `scale`.
QSize logicalSize(const QSize& file, double deviceWidth, double scale) {
    const double deviceHeight = std::ceil(deviceWidth * file.height() / file.width());
    // Rounded down so that multiplying by `scale` again cannot exceed the device size: 1001 pixels
    // at scale 2 give 500, which is 1000 pixels.
    return {static_cast<int>(std::floor(deviceWidth / scale)), static_cast<int>(std::floor(deviceHeight / scale))};
}

}  // namespace

ImageCatalog::ImageCatalog(const QString& folder, QObject* parent) : QObject(parent) {
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.svg")}, QDir::Files);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.completeBaseName();
        if (name.isEmpty()) continue;
        const auto existing = files_.constFind(name);
        // On equal rank the file found first stays; a better one replaces it in the insert below.
        if (existing != files_.cend() && preference(QFileInfo(*existing).suffix()) >= preference(entry.suffix())) continue;
        files_.insert(name, entry.filePath());
    }
}

ImageCatalog& ImageCatalog::shared() {
    static ImageCatalog* catalog = new ImageCatalog();
    return *catalog;
}

bool ImageCatalog::has(const QString& name) const { return files_.contains(name); }

QUrl ImageCatalog::source(const QString& name) const {
    const auto found = files_.constFind(name);
    if (found == files_.cend()) return {};
    if (found->startsWith(QLatin1Char(':'))) return QUrl(QStringLiteral("qrc") + *found);
    return QUrl::fromLocalFile(*found);
}

QUrl ImageCatalog::greyedSource(const QString& name, double amount) const {
    // Written as a negated range so that NaN is refused too.
    if (!has(name) || !(amount >= 0 && amount <= 1)) return {};
    if (amount == 0) return source(name);
    // All three values go into one arg() call, so a "%1" inside a name is not taken for a
    // placeholder.
    return QUrl(QStringLiteral("image://%1/desaturated/%2/%3")
                    .arg(QLatin1String(kPictureHost), QString::number(amount, 'g', QLocale::FloatingPointShortest), name));
}

QStringList ImageCatalog::names() const {
    QStringList list = files_.keys();
    list.sort();
    return list;
}

QSize ImageCatalog::fileSize(const QString& name) const {
    const auto file = files_.constFind(name);
    if (file == files_.cend()) return {};
    auto known = sizes_.find(name);
    // A failed read is stored as well, so an unreadable file is not opened again at each call.
    if (known == sizes_.end()) known = sizes_.insert(name, QImageReader(*file).size());
    return *known;
}

QSize ImageCatalog::coverSize(const QString& name, double width, double height, double scale) const {
    const QSize file = fileSize(name);
    const double share = coverShare(file, width, height, scale);
    if (share <= 0) return {};
    // A share of 0.8 of 1000 pixels is 6.25 steps, rounded up to 7 * 128 = 896. A share of 0.95
    // would give 1024, which the next line limits to the file's 1000.
    const double stepped = std::ceil(share * file.width() / kDecodeStep) * kDecodeStep;
    return logicalSize(file, std::min<double>(stepped, file.width()), scale);
}

QSize ImageCatalog::mipmapCoverSize(const QString& name, double width, double height, double scale) const {
    const QSize file = fileSize(name);
    const double share = coverShare(file, width, height, scale);
    if (share <= 0) return {};
    // Halves while the result still covers the box: for a file 1000 wide and a share of 0.2, 500
    // and 250 are enough for the 200 needed but 125 is not, so 250 stays.
    double deviceWidth = file.width();
    while (std::floor(deviceWidth / 2) >= share * file.width() && deviceWidth >= 2) deviceWidth = std::floor(deviceWidth / 2);
    return logicalSize(file, deviceWidth, scale);
}

}  // namespace zv
