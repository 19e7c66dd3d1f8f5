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

TEST(AppDataTest, UnreadableBytesWaitUntilACopyNameIsFree) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.json"));
    QString last = path + QStringLiteral(".unreadable");
    ASSERT_TRUE(zv::appdata::writeAtomically(last, "other"));
    for (int n = 2; n <= 100; ++n) {
        last = path + QStringLiteral(".unreadable.") + QString::number(n);
        ASSERT_TRUE(zv::appdata::writeAtomically(last, "other"));
    }
    zv::appdata::UnreadableFile unreadable;
    EXPECT_TRUE(unreadable.keptAside());  // nothing held
    unreadable.hold(path, "unread");
    EXPECT_FALSE(unreadable.keptAside());
    EXPECT_FALSE(unreadable.keptAside());
    ASSERT_TRUE(QFile::remove(last));
    EXPECT_TRUE(unreadable.keptAside());
    EXPECT_EQ(zv::appdata::readFile(last), QByteArray("unread"));
    EXPECT_TRUE(unreadable.keptAside());
}

}  // namespace
