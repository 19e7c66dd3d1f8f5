#include "platform/AppData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace zv::appdata {

namespace {
QString& folderOverride() {
    static QString path;
    return path;
}
}  // namespace

QString folder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ZanvikCards");
}

void setFolderForTesting(const QString& path) { folderOverride() = path; }

bool writeAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

QByteArray readAtMost(QIODevice& device, qint64 maxBytes) {
    // As a rule the whole file comes in the first read; one that grew since
    // its size was taken comes in pieces, up to one byte past the limit.
    QByteArray bytes = device.read(std::clamp<qint64>(device.size() - device.pos(), 0, maxBytes) + 1);
    while (bytes.size() <= maxBytes) {
        const QByteArray more = device.read(std::min<qint64>(maxBytes + 1 - bytes.size(), 64 * 1024));
        if (more.isEmpty()) break;
        bytes += more;
    }
    return bytes;
}

FileRead readFileLimited(const QString& path, qint64 maxBytes) {
    FileRead result;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return result;
    if (!info.isFile()) {
        result.status = FileRead::Status::unreadable;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = FileRead::Status::unreadable;
        return result;
    }
    // The size is checked on the open file, and the read stops one byte past
    // the limit anyway, in case the file grows in between.
    if (file.size() > maxBytes) {
        result.status = FileRead::Status::tooLarge;
        return result;
    }
    QByteArray bytes = readAtMost(file, maxBytes);
    if (bytes.size() > maxBytes) {
        result.status = FileRead::Status::tooLarge;
        return result;
    }
    if (file.error() != QFileDevice::NoError) {
        result.status = FileRead::Status::unreadable;
        return result;
    }
    result.status = FileRead::Status::read;
    result.bytes = std::move(bytes);
    return result;
}

namespace {
QString asideName(const QString& path, int n) {
    return n <= 1 ? path + QStringLiteral(".unreadable") : path + QStringLiteral(".unreadable.") + QString::number(n);
}
}  // namespace

QString moveAside(const QString& path) {
    for (int n = 1; n <= 100; ++n) {
        const QString aside = asideName(path, n);
        if (QFileInfo::exists(aside)) continue;
        return QFile::rename(path, aside) ? aside : QString();
    }
    return {};
}

QString keepAsideBytes(const QString& path, const QByteArray& bytes) {
    for (int n = 1; n <= 100; ++n) {
        const QString aside = asideName(path, n);
        const QFileInfo info(aside);
        if (!info.exists() && !info.isSymLink()) return writeAtomically(aside, bytes) ? aside : QString();
        // A name already taken is compared only when it could hold the same bytes.
        if (info.isFile() && info.size() == bytes.size()) {
            const FileRead existing = readFileLimited(aside, bytes.size());
            if (existing.isRead() && existing.bytes == bytes) return aside;  // already kept
        }
    }
    return {};
}

QString keepAside(const QString& path) {
    const auto bytes = readFile(path);
    if (!bytes) return {};
    return keepAsideBytes(path, *bytes);
}

void UnreadableFile::hold(const QString& path, QByteArray bytes) {
    path_ = path;
    bytes_ = std::move(bytes);
    wholeFile_ = false;
    keptAside();
}

void UnreadableFile::holdFile(const QString& path) {
    path_ = path;
    bytes_.reset();
    wholeFile_ = true;
    keptAside();
}

void UnreadableFile::hold(const QString& path, const FileRead& read) {
    if (read.isRead()) hold(path, read.bytes);
    else if (read.isDamaged()) holdFile(path);
}

bool UnreadableFile::keptAside() {
    if (wholeFile_) {
        // Moved aside already, or gone by other hands: nothing left to lose.
        if (!QFileInfo::exists(path_) || !moveAside(path_).isEmpty()) wholeFile_ = false;
        return !wholeFile_;
    }
    if (!bytes_) return true;
    if (keepAsideBytes(path_, *bytes_).isEmpty()) return false;
    bytes_.reset();
    return true;
}

}  // namespace zv::appdata
