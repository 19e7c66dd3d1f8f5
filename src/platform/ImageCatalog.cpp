#include "platform/ImageCatalog.h"

#include <QDir>
#include <QFileInfo>

namespace zv {

namespace {

int preference(const QString& suffix) {
    if (suffix == QLatin1String("png")) return 3;
    if (suffix == QLatin1String("jpg")) return 2;
    return 1;  // svg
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

QStringList ImageCatalog::names() const {
    QStringList list = files_.keys();
    list.sort();
    return list;
}

}  // namespace zv
