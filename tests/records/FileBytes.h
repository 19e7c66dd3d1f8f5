#pragma once
// Reading and writing a test's files byte for byte, bypassing the stores.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace zv::testing {

// The whole file, or nothing when it cannot be read.
inline QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Writes `bytes` as the whole file, making its folder when needed.
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Puts at `path` something a store cannot read whole: a file one byte past
// `limit` (sparse, so it costs no disk) or a folder.
enum class Damage { tooLarge, folder };

inline void plant(const QString& path, Damage damage, qint64 limit) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (damage == Damage::folder) {
        ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.write("[") == 1);
    ASSERT_TRUE(file.resize(limit + 1));
}

inline const char* nameOf(Damage damage) { return damage == Damage::folder ? "a folder" : "too large"; }

// Whether what was at `path` now lies at `aside` as it was (moved, not
// read and copied): the same kind of entry and, for a file, the same size.
inline void expectMovedAside(const QString& path, const QString& aside, Damage damage, qint64 limit) {
    const QFileInfo moved(aside);
    ASSERT_TRUE(moved.exists()) << aside.toStdString();
    EXPECT_EQ(moved.isDir(), damage == Damage::folder);
    if (damage == Damage::tooLarge) {
        EXPECT_EQ(moved.size(), limit + 1);
    }
    EXPECT_FALSE(QFileInfo(path).isDir());
}

}  // namespace zv::testing
