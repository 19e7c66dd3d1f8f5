/*
 * Tests the file helpers of zv::appdata: replacing a whole file, reading with a limit, and keeping
 * unreadable content under names of its own. The copy names run .unreadable, .unreadable.2 and so
 * on, and the tests hold them to one rule, that a name in use is left as it is. Apart from the
 * first, the tests work in a QTemporaryDir.
 */
#include "platform/AppData.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(AppDataTest, FolderIsNamedForTheApplicationAndCanBeMovedForTests) {
    EXPECT_TRUE(zv::appdata::folder().endsWith(QStringLiteral("/ZanvikCards")));
    zv::appdata::setFolderForTesting(QStringLiteral("/tmp/elsewhere"));
    EXPECT_EQ(zv::appdata::folder(), QStringLiteral("/tmp/elsewhere"));
    // The folder setting outlives the test, so the override is taken off again for the tests that
    // follow.
    zv::appdata::setFolderForTesting({});
    EXPECT_TRUE(zv::appdata::folder().endsWith(QStringLiteral("/ZanvikCards")));
}

TEST(AppDataTest, AtomicWriteCreatesFoldersAndReplacesTheWholeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Replays/a/b.json"));
    ASSERT_TRUE(zv::appdata::writeAtomically(path, QByteArray("first, longer content")));
    // The second content is shorter, so bytes left over from the first would show in the
    // comparison below.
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
    // The file is still at path, so keepAside copies here rather than moves; its bytes are already
    // in the first copy, and that name is returned again.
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
    // Together with the plain name this takes 100 names, up to .unreadable.100, and leaves none
    // free.
    for (int n = 2; n <= 100; ++n) {
        last = path + QStringLiteral(".unreadable.") + QString::number(n);
        ASSERT_TRUE(zv::appdata::writeAtomically(last, "other"));
    }
    zv::appdata::UnreadableFile unreadable;
    EXPECT_TRUE(unreadable.keptAside());  // nothing held
    unreadable.hold(path, "unread");
    EXPECT_FALSE(unreadable.keptAside());
    // Asked twice because a failed call must go on holding the bytes; freeing .unreadable.100 is
    // what lets the next one succeed.
    EXPECT_FALSE(unreadable.keptAside());
    ASSERT_TRUE(QFile::remove(last));
    EXPECT_TRUE(unreadable.keptAside());
    EXPECT_EQ(zv::appdata::readFile(last), QByteArray("unread"));
    EXPECT_TRUE(unreadable.keptAside());
}

TEST(AppDataTest, LimitedReadTellsAbsentReadTooLargeAndUnreadableApart) {
    QTemporaryDir dir;
    using Status = zv::appdata::FileRead::Status;
    const QString path = dir.filePath(QStringLiteral("records.json"));
    EXPECT_EQ(zv::appdata::readFileLimited(path, 10).status, Status::absent);
    ASSERT_TRUE(zv::appdata::writeAtomically(path, "0123456789"));
    // The limit itself is still allowed: 10 bytes pass at 10 and are too large at 9, where no part
    // of them is handed out.
    const auto exact = zv::appdata::readFileLimited(path, 10);
    EXPECT_EQ(exact.status, Status::read);
    EXPECT_EQ(exact.bytes, QByteArray("0123456789"));
    const auto over = zv::appdata::readFileLimited(path, 9);
    EXPECT_EQ(over.status, Status::tooLarge);
    EXPECT_TRUE(over.bytes.isEmpty());
    EXPECT_TRUE(over.isDamaged());
    // Something at the path that is not a file cannot be opened as one: it is
    // there, so it is not absent.
    const QString folderPath = dir.filePath(QStringLiteral("saved.json"));
    ASSERT_TRUE(QDir().mkpath(folderPath));
    EXPECT_EQ(zv::appdata::readFileLimited(folderPath, 100).status, Status::unreadable);
}

TEST(AppDataTest, ReadAtMostStopsOneBytePastTheLimit) {
    struct Case {
        qint64 limit;
        qint64 expected;
    };
    // One byte past the limit is enough to tell "too long" from "just fits". Of 10 bytes, limit 4
    // gives 5 and limit 0 gives 1, while 10 and 100 both give 10, the end of the data.
    for (const Case c : {Case{100, 10}, Case{10, 10}, Case{9, 10}, Case{4, 5}, Case{0, 1}}) {
        QByteArray data("0123456789");
        QBuffer buffer(&data);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(zv::appdata::readAtMost(buffer, c.limit), data.left(c.expected)) << c.limit;
    }
}

TEST(AppDataTest, AFileTooLargeToReadIsMovedAsideBeforeAnyWrite) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hands.json"));
    ASSERT_TRUE(zv::appdata::writeAtomically(path + QStringLiteral(".unreadable"), "earlier"));
    ASSERT_TRUE(zv::appdata::writeAtomically(path, "far too large"));
    const auto read = zv::appdata::readFileLimited(path, 4);
    zv::appdata::UnreadableFile unreadable;
    // The limited read kept no bytes, so there is nothing to write out as a copy; the file itself
    // has to be moved, which is why path is gone afterwards.
    unreadable.hold(path, read);
    EXPECT_TRUE(unreadable.keptAside());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(zv::appdata::readFile(path + QStringLiteral(".unreadable")), QByteArray("earlier"));
    EXPECT_EQ(zv::appdata::readFile(path + QStringLiteral(".unreadable.2")), QByteArray("far too large"));
}

TEST(AppDataTest, AnAsideNameThatCannotBeReadIsNeverWrittenOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.json"));
    // A folder holds the first copy's name: it is taken, not free.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral(".unreadable")));
    // keepAsideBytes takes the bytes from its caller; there is no file at path here.
    EXPECT_EQ(zv::appdata::keepAsideBytes(path, "unread"), path + QStringLiteral(".unreadable.2"));
    EXPECT_TRUE(QFileInfo(path + QStringLiteral(".unreadable")).isDir());
}

}  // namespace
