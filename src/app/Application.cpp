#include "app/Application.h"

#include "app/AppInfo.h"
#include "platform/AppLanguage.h"
#include "platform/IconRegistry.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace zv {

void exposeToViews(QQmlApplicationEngine& engine, AppInfo& appInfo, const QString& initialScreen) {
    QObject::connect(&Localization::shared(), &Localization::languageChanged, &engine, &QQmlEngine::retranslate);
    engine.rootContext()->setContextProperty(QStringLiteral("appInfo"), &appInfo);
    engine.rootContext()->setContextProperty(QStringLiteral("icons"), &IconRegistry::shared());
    engine.rootContext()->setContextProperty(QStringLiteral("initialScreen"), initialScreen);
}

QUrl rootViewUrl() { return QUrl(QStringLiteral("qrc:/ZanvikCards/Main.qml")); }

}  // namespace zv
