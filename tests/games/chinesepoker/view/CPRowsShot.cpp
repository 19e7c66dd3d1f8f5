// Renders the reference page of the Chinese-poker rows to a PNG for the
// screen reviews: the row widgets in their states, or the shared table frame
// filled with sample rows (with its results panel up).
//   cp_rows_shot <out.png> [width height [rows|frame|results [language]]]
// Run it in a real window (xvfb-run with QT_QPA_PLATFORM=xcb) so effects show.

#include "games/chinesepoker/view/CPViews.h"
#include "platform/AppLanguage.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "platform/Preferences.h"
#include "stores/PaletteObject.h"
#include "stores/SettingsStore.h"
#include "ui/kit/KitInfo.h"
#include "ui/kit/PictureProvider.h"
#include "ui/table/TableViews.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <memory>

// Reads size, page and language from the command line, builds an engine with the objects the QML
// expects, shows the gallery and saves a grab of the window. The language and the context
// properties are set before the component is created, so its first bindings already see them. Bad
// arguments end with exit code 2, QML that does not load with 1.
int main(int argc, char** argv) {
    // Sends the standard paths to test locations, so a run does not touch the user's own settings;
    // this has to come before anything asks for a path.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: cp_rows_shot out.png [width height [rows|frame|results [language]]]\n");
        return 2;
    }
    // Width and height count only as a pair: with "out.png 800" argc is 3, and the default of 1100
    // by 780 stays.
    const int width = argc > 3 ? std::atoi(argv[2]) : 1100;
    const int height = argc > 3 ? std::atoi(argv[3]) : 780;
    const QString page = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("rows");
    // Declared before the store that is built from it, so it is also destroyed after it.
    auto prefs = zv::Preferences::temporary();
    zv::Preferences::setStandardForTesting(prefs.get());
    zv::SettingsStore settings(*prefs);
    // After the settings, which apply the language they hold.
    if (argc > 5) {
        const auto language = zv::appLanguageFromRaw(argv[5]);
        if (!language) {
            std::fprintf(stderr, "unknown language %s\n", argv[5]);
            return 2;
        }
        zv::Localization::shared().apply(*language);
        // Only a message: the picture is still rendered without a translation table, while an
        // unknown language ends the run above.
        if (!zv::Localization::shared().bundleCode())
            std::fprintf(stderr, "no translation table for %s\n", argv[5]);
    }

    zv::ui::registerKit();
    zv::ui::registerTable();
    zv::ui::registerChinesePoker();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    zv::PaletteObject palette;
    zv::ImageCatalog images(QStringLiteral(ZVC_SOURCE_DIR "/resources/images"));
    zv::IconRegistry icons(QStringLiteral(ZVC_SOURCE_DIR "/resources/icons"));
    engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
    engine.rootContext()->setContextProperty(QStringLiteral("images"), &images);
    zv::ui::installPictures(engine, images, icons);
    engine.rootContext()->setContextProperty(QStringLiteral("icons"), &icons);
    engine.rootContext()->setContextProperty(QStringLiteral("settings"), &settings);

    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.ChinesePoker\n"
                                     "Window { width: %1; height: %2; visible: true; color: \"black\"\n"
                                     "  CPRowsGallery { anchors.fill: parent; page: \"%3\" }\n"
                                     "}")
                          .arg(width)
                          .arg(height)
                          .arg(page)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/cp-shot/Shot.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QElapsedTimer t;
    t.start();
    // One frame is not enough for pictures and animations to settle. For 1.5 seconds each round
    // asks for a new frame and handles events for up to 20 ms.
    while (t.elapsed() < 1500) {
        window->requestUpdate();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    window->grabWindow().save(QString::fromLocal8Bit(argv[1]));
    root.reset();
    return 0;
}
