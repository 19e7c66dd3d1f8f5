#include "platform/AppData.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(AppDataTest, FolderIsNamedForTheApplicationAndCanBeMovedForTests) {
    EXPECT_TRUE(zv::appdata::folder().endsWith(QStringLiteral("/ZanvikCards")));
    zv::appdata::setFolderForTesting(QStringLiteral("/tmp/elsewhere"));
    EXPECT_EQ(zv::appdata::folder(), QStringLiteral("/tmp/elsewhere"));
    zv::appdata::setFolderForTesting({});
    EXPECT_TRUE(zv::appdata::folder().endsWith(QStringLiteral("/ZanvikCards")));
}

TEST(AppDataTest, AtomicWriteCreatesFoldersAndReplacesTheWholeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Replays/a/b.json"));
    ASSERT_TRUE(zv::appdata::writeAtomically(path, QByteArray("first, longer content")));
    ASSERT_TRUE(zv::appdata::writeAtomically(path, QByteArray("second")));
    EXPECT_EQ(zv::appdata::readFile(path), QByteArray("second"));
    EXPECT_FALSE(zv::appdata::readFile(dir.filePath(QStringLiteral("missing.json"))).has_value());
}

TEST(AppDataTest, KeepAsideNeverOverwritesEarlierUnreadableCopies) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hands.json"));
    EXPECT_TRUE(zv::appdata::keepAside(path).isEmpty());  // nothing to keep
    zv::appdata::writeAtomically(path, "bad one");
    EXPECT_EQ(zv::appdata::keepAside(path), path + QStringLiteral(".unreadable"));
    EXPECT_EQ(zv::appdata::keepAside(path), path + QStringLiteral(".unreadable"));  // same bytes kept once
    zv::appdata::writeAtomically(path, "bad two");
    EXPECT_EQ(zv::appdata::keepAside(path), path + QStringLiteral(".unreadable.2"));
    EXPECT_EQ(zv::appdata::readFile(path + QStringLiteral(".unreadable")), QByteArray("bad one"));
    EXPECT_EQ(zv::appdata::readFile(path + QStringLiteral(".unreadable.2")), QByteArray("bad two"));
}

}  // namespace
