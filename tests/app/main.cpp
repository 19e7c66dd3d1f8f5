#include "app/Games.h"
#include "platform/Preferences.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    // Every store of this test run keeps its preferences in a temporary file.
    auto preferences = zv::Preferences::temporary();
    zv::Preferences::setStandardForTesting(preferences.get());
    // The root view knows the games only through their registrations.
    zv::registerGames();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
