#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    // Nothing here may touch the real preferences, even through a shared store.
    auto preferences = zv::Preferences::temporary();
    zv::Preferences::setStandardForTesting(preferences.get());
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    zv::Preferences::setStandardForTesting(nullptr);
    return result;
}
