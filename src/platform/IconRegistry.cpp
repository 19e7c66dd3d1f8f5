/*
 * Lists a folder's SVG files once, when constructed, and answers lookups from that set, so a file
 * added later stays unknown.
 */
#include "platform/IconRegistry.h"

#include <QDir>

namespace zv {

IconRegistry::IconRegistry(const QString& folder, QObject* parent) : QObject(parent), folder_(folder) {
    const QStringList files = QDir(folder_).entryList({QStringLiteral("*.svg")}, QDir::Files);
    // Cuts the four characters of ".svg", so "person.2.svg" is known as "person.2".
    for (const QString& file : files) names_.insert(file.chopped(4));
}

IconRegistry& IconRegistry::shared() {
    static IconRegistry* registry = new IconRegistry();
    return *registry;
}

bool IconRegistry::has(const QString& name) const { return names_.contains(name); }

QUrl IconRegistry::source(const QString& name) const {
    if (!has(name)) return {};
    const QString path = folder_ + QLatin1Char('/') + name + QStringLiteral(".svg");
    // Resource paths need the qrc scheme in a URL: ":/zvc/icons/a.svg" becomes
    // "qrc:/zvc/icons/a.svg".
    if (path.startsWith(QLatin1Char(':'))) return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(path);
}

QStringList IconRegistry::names() const {
    QStringList list(names_.begin(), names_.end());
    list.sort();
    return list;
}

}  // namespace zv
