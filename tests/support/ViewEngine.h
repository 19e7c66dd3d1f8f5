#pragma once
// The QML engine of a view's window test: the application's modules on the
// import path, the palette, pictures and icons the views draw with, the
// player's settings as the window hands them over, and the engine's
// warnings collected (a test fails on any) instead of printed.
//   struct MyTableView : MyFixture, zv::testing::ViewEngine {
//       MyTableView() : ViewEngine(settings) { zv::ui::registerKit(); … }
//   };

#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "stores/PaletteObject.h"
#include "ui/kit/PictureProvider.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace zv::testing {

struct ViewEngine {
    QQmlEngine engine;
    QStringList warnings;
    zv::PaletteObject palette;
    QTemporaryDir pictures;
    std::unique_ptr<zv::ImageCatalog> images;
    std::unique_ptr<zv::IconRegistry> icons;

    explicit ViewEngine(QObject& settings) {
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.setOutputWarningsToStandardError(false);
        images = std::make_unique<zv::ImageCatalog>(pictures.path());
        icons = std::make_unique<zv::IconRegistry>(QStringLiteral(ZVC_SOURCE_DIR "/resources/icons"));
        engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
        engine.rootContext()->setContextProperty(QStringLiteral("images"), images.get());
        zv::ui::installPictures(engine, *images, *icons);
        engine.rootContext()->setContextProperty(QStringLiteral("icons"), icons.get());
        engine.rootContext()->setContextProperty(QStringLiteral("settings"), &settings);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
    }
    ViewEngine(const ViewEngine&) = delete;
    ViewEngine& operator=(const ViewEngine&) = delete;
};

}  // namespace zv::testing
