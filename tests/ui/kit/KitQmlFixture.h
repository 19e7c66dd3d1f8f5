#pragma once
// A QML engine with the kit's module, for tests that build kit views from a
// few lines of QML and check that nothing warned.

#include "ui/kit/KitInfo.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <string>

struct KitQmlFixture : ::testing::Test {
    QQmlEngine engine;
    QList<QQmlError> warnings;

    KitQmlFixture() {
        zv::ui::registerKit();
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.setOutputWarningsToStandardError(false);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& w) { warnings += w; });
    }

    // Creates the object described by `body` (QML after the imports).
    std::unique_ptr<QObject> make(const QString& body) {
        QQmlComponent component(&engine);
        const QString source = QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport ZanvikCards.Kit\n") + body;
        component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/kit-test/Test.qml")));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    std::string warningText() const {
        std::string out;
        for (const QQmlError& e : warnings) out += e.toString().toStdString() + "\n";
        return out;
    }
};
