#pragma once
// Pictures made for this project (backdrops, felt, card backs, shop fronts,
// dealer portraits), looked up by name ("BgTable", "Dealer_mei_calm") in the
// resource folder :/zvc/images. Only names found in the folder resolve, so a
// name read from a file or a peer can never become a path of its own.

#include <QHash>
#include <QObject>
#include <QSize>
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
    // The same picture with its saturation lowered by `amount` (0 … 1) as
    // it is decoded, drawn by the views' picture provider (host
    // kPictureHost); the plain picture for an amount of 0, and an empty URL
    // for an unknown name or an amount outside 0 … 1.
    Q_INVOKABLE QUrl greyedSource(const QString& name, double amount) const;
    static constexpr const char* kPictureHost = "zvc";
    Q_INVOKABLE bool has(const QString& name) const;
    // The file of the picture with this name (for reading it), or "".
    QString file(const QString& name) const { return files_.value(name); }
    // Every name in the catalogue, sorted.
    Q_INVOKABLE QStringList names() const;

    // The size to decode a picture at (an Image's sourceSize, in the units of
    // the box; the image multiplies it by the screen's device pixel ratio,
    // `scale`) so that it covers a box of `width` x `height` (the fill of
    // PreserveAspectCrop): in the picture's own proportions, never more
    // device pixels than its file has, and its width rounded up to a multiple
    // of kDecodeStep device pixels, so that a box that changes a little (a
    // window being resized) keeps the picture decoded already and screens
    // showing one picture in boxes of about one size share it. An empty size
    // for an unknown or unreadable picture and for an empty box.
    Q_INVOKABLE QSize coverSize(const QString& name, double width, double height, double scale = 1) const;
    // The same for a picture drawn with mipmaps: the file's size halved as
    // often as it still covers the box. Drawn smaller than that, it looks as
    // the whole file did, since its mipmap levels are the file's own.
    Q_INVOKABLE QSize mipmapCoverSize(const QString& name, double width, double height, double scale = 1) const;
    static constexpr int kDecodeStep = 128;

    // Scans a folder for .png, .jpg and .svg files. Where one name has
    // several files, the rendered bitmap wins over its drawing.
    explicit ImageCatalog(const QString& folder = QStringLiteral(":/zvc/images"), QObject* parent = nullptr);

private:
    // The size of the file's picture, read once; empty when unreadable.
    QSize fileSize(const QString& name) const;

    QHash<QString, QString> files_;  // name -> path
    mutable QHash<QString, QSize> sizes_;  // name -> size of the file's picture, read once
};

}  // namespace zv
