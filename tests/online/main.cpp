#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    // A store that falls back to the shared preferences keeps them in a
    // temporary file.
    auto preferences = zv::Preferences::temporary();
    zv::Preferences::setStandardForTesting(preferences.get());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
