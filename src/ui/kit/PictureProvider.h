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
//
// Two more forms are drawn once and cached by the views like any picture, so
// that rounded pictures, soft shadows and glows need no effect over the
// window (all numbers in device pixels):
// - "rounded/<w>/<h>/<radius>/<name>": the picture `name` covering w x h
//   (cropped about its centre), its corners cut to `radius` (w / 2 of a
//   square gives a circle), antialiased;
// - "shape/<w>/<h>/<radius>/<line>/<blur>/<colours>": a w x h rounded
//   rectangle (a ring `line` wide inside its edge, or filled for a line of 0),
//   filled with a vertical gradient through `colours` (one to
//   kMaxShapeColours, comma-separated, each #AARRGGBB without the '#',
//   spaced evenly from top to bottom), softened by the Gaussian that the shadow
//   effects use for a blur radius of `blur` (deviation (blur + 1) / 3.3333).
//   The picture has a margin of ceil(blur) on each side for the softened edge.
// - "framed/<w>/<h>/<radius>/<x>/<y>/<pw>/<ph>/<amount>/<colours>/<name>": a
//   w x h canvas filled as a shape of `colours` is, the picture `name` fitted
//   (in its proportions, centred) into the box (x, y, pw, ph) over it, the
//   whole greyed by `amount` as above and its corners cut to `radius`;
// - "shaded/<w>/<h>/<amount>/<colours>/<name>": the picture `name` covering
//   w x h (cropped about its centre), greyed by `amount` as above, then each
//   colour multiplied by a vertical gradient through `colours` (opaque
//   multipliers, as a shade laid over in multiply mode);
// - "icon/<colours>/<name>": the icon `name` of the icon registry at the
//   requested size (in its proportions), coloured over as the ColorOverlay
//   effect does it (the colour mixed in by its opacity, the icon's own
//   opacity kept), in a vertical gradient through `colours` if more than one.
// Sizes are clamped to 1 … kMaxShapeSide, the radius and line to half the
// shorter side and the blur to 0 … kMaxBlur; a number that does not read
// gives no picture.
//
// The views get each picture as a texture made from it: once the texture
// is made the picture itself is let go (the window's copy of it is all that
// is drawn), and drawn again in the rare case another texture is asked for.
//
// The provider can be held (setHeld): a picture asked for in the background
// then waits until it is let go (at most kMaxHoldSeconds), so that decoding
// pictures and softening shapes do not compete with making the window's
// first frame, which shows none of the pictures asked for in the background
// anyway. A picture asked for on the main thread never waits.

#include "platform/IconRegistry.h"

#include <QList>
#include <QQuickImageProvider>

#include <condition_variable>
#include <memory>
#include <mutex>

class QQmlEngine;

namespace zv {

class ImageCatalog;

namespace ui {

class PictureTexture;

class PictureProvider : public QQuickImageProvider {
public:
    explicit PictureProvider(const ImageCatalog& catalog, const IconRegistry& icons = IconRegistry::shared());
    ~PictureProvider() override;

    // The picture `id` (the forms above), or a null image.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
    // The same as a texture of the views; null for a null image.
    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;
    PictureTexture* makeTexture(const QString& id, QSize* size, const QSize& requestedSize);

    // Lowers the saturation of every pixel of `image` by `amount`.
    static void desaturate(QImage& image, double amount);
    // Cuts the corners of `image` (made premultiplied ARGB) to `radius`.
    static void roundCorners(QImage& image, double radius);
    // Multiplies each colour of `image` by a vertical gradient through `colours`.
    static void multiply(QImage& image, const QList<QRgb>& colours);
    // Colours `image` over as the ColorOverlay effect does, with the colour
    // of a vertical gradient through `colours` (one colour: all alike).
    static void colourOver(QImage& image, const QList<QRgb>& colours);
    // Softens a premultiplied ARGB `image` with the shadow effects' Gaussian
    // for a blur radius of `blur`, in place (the edge counts as transparent).
    static void blur(QImage& image, double blur);
    // A shape as described above; a null image for numbers out of reach.
    static QImage shape(QSize size, double radius, double line, double blur, const QList<QRgb>& colours);

    static constexpr int kMaxShapeSide = 4096;
    static constexpr double kMaxBlur = 64;
    static constexpr int kMaxShapeColours = 4;

    // Holds or lets go the pictures asked for in the background; a held
    // request waits at most `maxSeconds`.
    void setHeld(bool held, double maxSeconds = kMaxHoldSeconds);
    bool held() const;
    // How many background requests wait now.
    int waiting() const;
    static constexpr double kMaxHoldSeconds = 5;

private:
    // Waits while held, unless called on the main thread.
    void waitWhileHeld();

    QImage picture(const QString& name, const QSize& requestedSize, QSize* size) const;
    QImage rounded(const QStringList& parts, QSize* size) const;
    QImage framed(const QStringList& parts, QSize* size) const;
    QImage shaded(const QStringList& parts, QSize* size) const;
    // The picture `name` covering `box`, cropped about its centre.
    QImage covering(const QString& name, QSize box) const;
    QImage icon(const QStringList& parts, QSize* size, const QSize& requestedSize) const;

    const ImageCatalog& catalog_;
    const IconRegistry& icons_;
    // The textures' way back to this provider while it lives.
    struct Link {
        std::mutex mutex;
        PictureProvider* provider = nullptr;
    };
    std::shared_ptr<Link> link_;
    friend class PictureTexture;
    mutable std::mutex holdMutex_;
    std::condition_variable released_;
    bool held_ = false;
    double maxHold_ = kMaxHoldSeconds;
    int waiting_ = 0;
};

// A picture of the provider handed to the views: it lets its image go once
// a texture has been made of it (takeImage), and asks the provider for the
// image again should another texture or the image be wanted later (a null
// image once the provider is gone).
class PictureTexture final : public QQuickTextureFactory {
public:
    QSGTexture* createTexture(QQuickWindow* window) const override;
    QSize textureSize() const override { return size_; }
    // The size of the image as decoded, kept after it has been let go.
    int textureByteCount() const override { return bytes_; }
    QImage image() const override;

    // The image, which the texture no longer keeps.
    QImage takeImage() const;
    bool holdsImage() const;

private:
    friend class PictureProvider;
    PictureTexture(QImage image, QString id, QSize requestedSize, std::shared_ptr<PictureProvider::Link> link);
    QImage again() const;

    mutable std::mutex mutex_;
    mutable QImage image_;
    const QSize size_;
    const int bytes_;
    const QString id_;
    const QSize requestedSize_;
    std::shared_ptr<PictureProvider::Link> link_;
};

// Makes the pictures available to the views of `engine` (under
// ImageCatalog::kPictureHost), with the icons of `icons`, and tells the views
// so (the context property `drawnPictures` is true): views shown without it
// draw their pictures plainly.
void installPictures(QQmlEngine& engine, const ImageCatalog& catalog,
                     const IconRegistry& icons = IconRegistry::shared());
// The provider installPictures gave `engine`, or null.
PictureProvider* installedPictures(QQmlEngine& engine);

}  // namespace ui
}  // namespace zv
