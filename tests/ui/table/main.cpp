/*
 * Runs the linked GoogleTest tests without a display, with temporary preferences installed as the
 * standard ones.
 */
#include "platform/Preferences.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    // Must precede QGuiApplication, whose constructor reads this to pick the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    auto preferences = zv::Preferences::temporary();
    zv::Preferences::setStandardForTesting(preferences.get());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
