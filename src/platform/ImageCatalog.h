#pragma once
// Pictures made for this project (backdrops, felt, card backs, shop fronts,
// dealer portraits), looked up by name ("BgTable", "Dealer_mei_calm") in the
// resource folder :/zvc/images. Only names found in the folder resolve, so a
// name read from a file or a peer can never become a path of its own.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace zv {

class ImageCatalog : public QObject {
    Q_OBJECT
public:
    static ImageCatalog& shared();

    // The URL of the picture with this name, or an empty URL.
    Q_INVOKABLE QUrl source(const QString& name) const;
    Q_INVOKABLE bool has(const QString& name) const;
    // Every name in the catalogue, sorted.
    Q_INVOKABLE QStringList names() const;

    // Scans a folder for .png, .jpg and .svg files. Where one name has
    // several files, the rendered bitmap wins over its drawing.
    explicit ImageCatalog(const QString& folder = QStringLiteral(":/zvc/images"), QObject* parent = nullptr);

private:
    QHash<QString, QString> files_;  // name -> path
};

}  // namespace zv
