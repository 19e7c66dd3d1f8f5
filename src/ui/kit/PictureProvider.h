#pragma once
// Catalogue pictures with a colour change made once, when they are decoded,
// instead of by an effect that draws over the whole picture at every frame:
// "image://zvc/desaturated/<amount>/<name>" (ImageCatalog::greyedSource) is
// the picture `name` of the catalogue with its saturation lowered by
// `amount` (0 … 1) the way the Desaturate effect does it (each colour mixed
// towards the mean of its three components). A name is only ever looked up in the catalogue, never
// taken as a path; an unknown name, a bad amount or another form gives no
// picture. The picture is decoded at the requested size, covering it in its
// own proportions as a cropped Image asks for.

#include <QQuickImageProvider>

class QQmlEngine;

namespace zv {

class ImageCatalog;

namespace ui {

class PictureProvider : public QQuickImageProvider {
public:
    explicit PictureProvider(const ImageCatalog& catalog);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Lowers the saturation of every pixel of `image` by `amount`.
    static void desaturate(QImage& image, double amount);

private:
    const ImageCatalog& catalog_;
};

// Makes the pictures available to the views of `engine` (under
// ImageCatalog::kPictureHost).
void installPictures(QQmlEngine& engine, const ImageCatalog& catalog);

}  // namespace ui
}  // namespace zv
