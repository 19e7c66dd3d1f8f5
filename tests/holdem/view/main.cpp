#include "platform/Preferences.h"

#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Amounts are grouped as in English (1,500).
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Nothing here may touch the real preferences, even through a shared store.
    auto preferences = zv::Preferences::temporary();
    zv::Preferences::setStandardForTesting(preferences.get());
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    zv::Preferences::setStandardForTesting(nullptr);
    return result;
}
