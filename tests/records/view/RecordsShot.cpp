// Renders a records view to a PNG for screen reviews (a tool, not a test).
//   records_shot <out.png> "<QML body>" [width height [milliseconds]]
// The body is QML after the imports of the kit, the table, Big Two and the
// records, for example "RecordsGallery { anchors.fill: parent }". Run it in a
// real window (xvfb-run with QT_QPA_PLATFORM=xcb) so effects show.

#include "games/bigtwo/view/BigTwoReplayGame.h"
#include "games/bigtwo/view/BigTwoViews.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "ui/kit/PictureProvider.h"
#include "platform/Preferences.h"
#include "records/view/RecordsViews.h"
#include "records/view/ReplayGames.h"
#include "stores/PaletteObject.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Keeps the window alive for at least `ms` milliseconds. Asking for an update on every turn keeps
// frames coming, so animations and effects move on even when nothing else calls for a redraw. The
// 20 ms cap on event handling lets the clock be checked in between.
void let(QQuickWindow* window, int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        window->requestUpdate();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Set before anything asks for a standard path, so the tool works in Qt's test folders and not
    // in the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: records_shot out.png \"QML body\" [width height]\n");
        return 2;
    }
    // The size counts only when both numbers are given: with a width alone argc is 4 and both
    // defaults stay.
    const int width = argc > 4 ? std::atoi(argv[3]) : 1100;
    const int height = argc > 4 ? std::atoi(argv[4]) : 780;
    auto prefs = zv::Preferences::temporary();
    // In place before the views are registered and created, so whatever reads the standard
    // preferences gets this temporary set.
    zv::Preferences::setStandardForTesting(prefs.get());

    zv::ui::registerKit();
    zv::ui::registerTable();
    zv::ui::registerBigTwo();
    zv::ui::registerRecords();
    zv::ui::registerReplayGame(zv::ui::bigTwoReplayGame());
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    zv::PaletteObject palette;
    zv::ImageCatalog images(QStringLiteral(ZVC_SOURCE_DIR "/resources/images"));
    zv::IconRegistry icons(QStringLiteral(ZVC_SOURCE_DIR "/resources/icons"));
    engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
    engine.rootContext()->setContextProperty(QStringLiteral("images"), &images);
    zv::ui::installPictures(engine, images, icons);
    engine.rootContext()->setContextProperty(QStringLiteral("icons"), &icons);

    QQmlComponent component(&engine);
    // The body is filled in last, so a "%1" inside it stays plain text and is not taken for a
    // placeholder.
    const QString source =
        QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Kit\nimport ZanvikCards.Table\n"
                       "import ZanvikCards.BigTwo\nimport ZanvikCards.Records\n"
                       "Window { width: %1; height: %2; visible: true; color: \"#101512\"\n %3 }")
            .arg(width)
            .arg(height)
            .arg(QString::fromLocal8Bit(argv[2]));
    component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/records-shot/Shot.qml")));
    // Declared after the engine and the context objects, so it is destroyed before them, while its
    // bindings can still reach them.
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    // Gives opening animations and late pictures time to finish before the grab; 2.5 seconds
    // unless a fifth argument says otherwise.
    let(window, argc > 5 ? std::atoi(argv[5]) : 2500);
    const QImage shot = window->grabWindow();
    // The image format follows from the extension of the file name. The exit code is 1 for a
    // failed load or save and 2 for missing arguments.
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) return 1;
    std::printf("%s\n", argv[1]);
    return 0;
}
